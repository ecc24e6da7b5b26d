// The main window's "下一步": the table selection step, the column selection step,
// then the generator; the main window closes after every run that ends normally.
#include "app/data_module_x.h"
#include "app/tstep1f.h"
#include "db/qt_strings.h"
#include "dictionary/dictionary_query.h"
#include "generator/generate_web_form.h"
#include "generator/output_files.h"
#include "wizard/tstep2f.h"
#include "wizard/tstep3f.h"

#include <QLineEdit>

namespace zarira {
namespace {

struct GridWidth {
    Column column;
    int width;
};

constexpr GridWidth kColumnSelectionWidths[] = {
    {Column::FLD_NAME, 80}, {Column::CAPTION, 80}, {Column::FLD_TYPE, 60}, {Column::FLDLEN, 35},
    {Column::FLD_LEN, 55},  {Column::FLD_DEC, 30}, {Column::ISKEY, 30},
};

}  // namespace

void TSTEP1F::button1Click()
{
    tableName.clear();
    // A run that stopped on an error must not leave its descriptors to this one.
    MasterDT.empty();

    bool accepted = false;
    {
        TSTEP2F step(dataModule_.ADOConnect, messages_, this);
        step.accepted = false;
        step.chosenTableName.clear();
        showModal(step);
        accepted = step.accepted;
        if (accepted)
            tableName = step.chosenTableName;
    }

    if (accepted) {
        TSTEP3F step(dataModule_.ADOConnect, messages_, this);
        step.tableName = tableName;
        dictionary::setDictionaryQuery(step.WORKQ, step.tableName);
        step.WORKQ.open();
        step.WT1.define();
        step.WT2.define(FieldDescriptorSet::SecRule::Optional);
        for (step.WORKQ.first(); !step.WORKQ.atEnd(); step.WORKQ.next())
            CopyDescriptor(step.WORKQ, step.WT1);
        step.WORKQ.close();
        step.WT1.first();
        step.accepted = false;
        for (const auto& [column, width] : kColumnSelectionWidths)
            step.setGridColumnWidth(column, width);

        showModal(step);

        if (step.accepted) {
            for (step.WT1.first(); !step.WT1.atEnd(); step.WT1.next())
                CopyDescriptor(step.WT1, MasterDT);
            auto files = generator::diskFiles();
            generator::GenerateWebForm(MasterDT, tableName, db::fromQString(Edit1->text()), registry_, messages_,
                                       *files);
        }
    }
    close();
}

}  // namespace zarira
