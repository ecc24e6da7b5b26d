// Renders every window offscreen with realistic content to <Class>.png in the build
// folder, for a person to look at, and checks that each has its designed size and
// that no caption, label or column title is cut off.
#include "../generator/generator_test_support.h"

#include "app/data_module_x.h"
#include "app/taboutf.h"
#include "app/tstep1f.h"
#include "core/cp950.h"
#include "db/connection.h"
#include "db/query.h"
#include "dictionary/dictionary_commands.h"
#include "dictionary/installation.h"
#include "dictionary/tmanddf.h"
#include "settings/tcreateregf.h"
#include "wizard/tstep2f.h"
#include "wizard/tstep3f.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zarira {
namespace {

namespace fs = std::filesystem;

// Builds a real SQLite database in the temporary folder with a described and captioned CUSTOMER
// table, so that every window has data to show.
class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = fs::current_path();
        // The UDL file and shop.db are named by relative paths, so the current folder must be the
        // work root. previous is saved first so TearDown can restore it.
        fs::current_path(work.root);
        work.storeSettings("Data Source=localhost;Initial Catalog=SHOP;Integrated Security=True", work.out.string());
        // The connection string "FILE NAME=ADOCONN.UDL" below reads this file, which names the
        // SQLite provider and shop.db.
        std::ofstream(work.root / "ADOCONN.UDL", std::ios::binary)
            << "[oledb]\r\n; Everything after this line is an OLE DB initstring\r\nProvider=SQLite;Data Source=shop.db\r\n";
        // Creates an empty shop.db for the provider to open.
        std::ofstream(work.root / "shop.db", std::ios::binary);
        db::Connection connection;
        connection.setConnectionString("FILE NAME=ADOCONN.UDL");
        connection.open();
        db::Query query(connection);
        for (const char* statement : {
                 "CREATE TABLE CUSTOMER (CUST_ID INT NOT NULL PRIMARY KEY, CUST_NAME VARCHAR(40) NOT NULL,"
                 " PHONE VARCHAR(20), CREDIT DECIMAL(12,2), NOTE NVARCHAR(200))",
                 "CREATE TABLE PRODUCT (PROD_NO VARCHAR(10) PRIMARY KEY, PROD_NAME VARCHAR(60))",
                 "CREATE TABLE ORDERS (ORDER_NO INT PRIMARY KEY, CUST_ID INT)",
             }) {
            // The SQL is cleared before each statement, so every execute runs exactly one
            // statement.
            query.clearSql();
            query.addSql(statement);
            query.execute();
        }
        dictionary::installDictionary(query, db::Backend::Sqlite);
        dictionary::describeTable(query, db::Backend::Sqlite, "CUSTOMER");
        const char* captions[][2] = {{"CUST_ID", "客戶編號"}, {"CUST_NAME", "客戶名稱"}, {"PHONE", "電話"},
                                     {"CREDIT", "信用額度"}, {"NOTE", "備註"}};
        // Captions are converted from UTF-8 to CP950, then written for the columns of the CUSTOMER
        // table described above.
        for (const auto& [column, caption] : captions)
            dictionary::updateCaption(query, "CUSTOMER", column, cp950::fromUtf8(caption));
        // A second store on the same two hive files as work.registry. The windows receive this
        // one.
        store = std::make_unique<settings::HiveFileStore>(work.root / "HKLM.reg", work.root / "user.reg");
        fs::create_directories(ZARIRA_SCREENSHOT_DIR);
    }
    void TearDown() override { fs::current_path(previous); }

    // Saves the picture and checks every text of the window fits its widget.
    void check(QWidget& window, const char* className, QSize clientSize)
    {
        // The window is shown before its size is checked and it is grabbed.
        window.show();
        EXPECT_EQ(window.size(), clientSize) << className;
        EXPECT_TRUE(window.grab().save(QStringLiteral(ZARIRA_SCREENSHOT_DIR "/%1.png").arg(QLatin1String(className))));
        for (auto* button : window.findChildren<QAbstractButton*>()) {
            if (!button->isVisible())
                continue;
            // 6 pixels of margin beyond the text. Buttons that are not push buttons get 20 more
            // for their indicator.
            int needed = button->fontMetrics().horizontalAdvance(button->text()) + 6;
            if (qobject_cast<const QPushButton*>(button) == nullptr)
                needed += 20;  // a radio button's indicator
            EXPECT_LE(needed, button->width()) << className << ": " << button->text().toStdString();
        }
        for (auto* label : window.findChildren<QLabel*>()) {
            int needed = label->fontMetrics().horizontalAdvance(label->text());
            EXPECT_LE(needed, label->width()) << className << ": " << label->text().toStdString();
            // Nothing sits on top of a label's text.
            for (auto* other : window.findChildren<QWidget*>()) {
                if (other == label || other->parentWidget() != label->parentWidget() || !other->isVisible() ||
                    qobject_cast<QLabel*>(other))
                    continue;
                // The text area runs from the label's left edge for the text width. Only visible
                // siblings with the same parent are compared, so both geometries use the same
                // coordinates.
                QRect text(label->pos(), QSize(needed, label->height()));
                EXPECT_FALSE(text.intersects(other->geometry()))
                    << className << ": " << label->text().toStdString() << " is covered";
            }
        }
        for (auto* group : window.findChildren<QGroupBox*>())
            EXPECT_LE(group->fontMetrics().horizontalAdvance(group->title()) + 16, group->width()) << className;
        for (auto* grid : window.findChildren<QTableView*>()) {
            auto* header = grid->horizontalHeader();
            for (int section = 0; section < header->count(); ++section) {
                if (header->isSectionHidden(section))
                    continue;
                QString title = grid->model()->headerData(section, Qt::Horizontal).toString();
                // Allows 8 pixels of padding per header section; hidden sections are skipped.
                EXPECT_LE(header->fontMetrics().horizontalAdvance(title) + 8, header->sectionSize(section))
                    << className << ": column " << title.toStdString();
            }
        }
    }

    // Members are built in declaration order, so the folder exists before SetUp runs. It is
    // removed last, after dataModule is destroyed.
    testing::GenerationFolder work;
    fs::path previous;
    std::unique_ptr<settings::HiveFileStore> store;
    TDataModuleX dataModule;
};

TEST_F(ScreenshotTest, EveryWindow)
{
    TSTEP1F main(dataModule, *store, work.messages);
    // A main window that failed to start ends the test here, before the other windows are built.
    ASSERT_FALSE(main.startupFailed());
    main.Edit1->setText(QStringLiteral("CustomerForm"));
    check(main, "TSTEP1F", QSize(364, 257));

    TAboutF about(&main);
    check(about, "TAboutF", QSize(688, 100));

    settings::TCreateRegF settingsDialog(*store, work.messages, &main);
    check(settingsDialog, "TCreateRegF", QSize(688, 170));

    TSTEP2F tables(dataModule.ADOConnect, work.messages, &main);
    check(tables, "TSTEP2F", QSize(688, 440));
    EXPECT_EQ(tables.windowTitle(), QStringLiteral("選擇資料表"));
    EXPECT_EQ(tables.DBGrid1->geometry(), QRect(8, 16, 673, 385));
    EXPECT_EQ(tables.DBGrid1->columnWidth(0), 645);
    EXPECT_EQ(tables.DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("資料表名稱"));
    EXPECT_EQ(tables.Button1->geometry(), QRect(520, 408, 75, 25));
    EXPECT_EQ(tables.Button2->geometry(), QRect(608, 408, 75, 25));

    TSTEP3F columns(dataModule.ADOConnect, work.messages, &main);
    columns.tableName = "CUSTOMER";
    columns.WT1.define();
    // WT2 takes SecRule::Optional, the rule the model test accepts for rows without SEC.
    columns.WT2.define(FieldDescriptorSet::SecRule::Optional);
    columns.button4Click();
    // Row 1 is made current before button2Click, so that handler acts on the second row.
    columns.WT1.setCurrentIndex(1);
    columns.button2Click();
    // Widths are set before check, so the header title check judges these widths.
    for (auto [column, width] : {std::pair{Column::FLD_NAME, 80}, {Column::CAPTION, 80}, {Column::FLD_TYPE, 60},
                                 {Column::FLDLEN, 35}, {Column::FLD_LEN, 55}, {Column::FLD_DEC, 30},
                                 {Column::ISKEY, 30}})
        columns.setGridColumnWidth(column, width);
    check(columns, "TSTEP3F", QSize(886, 372));
    EXPECT_EQ(columns.windowTitle(), QStringLiteral("選擇欄位"));
    EXPECT_EQ(columns.DBGrid1->geometry(), QRect(8, 24, 401, 305));
    EXPECT_EQ(columns.DBGrid2->geometry(), QRect(464, 24, 401, 305));
    const std::pair<QPushButton*, QRect> buttons[] = {
        {columns.Button1, QRect(424, 80, 25, 25)},   {columns.Button2, QRect(424, 112, 25, 25)},
        {columns.Button3, QRect(424, 216, 25, 25)},  {columns.Button4, QRect(424, 248, 25, 25)},
        {columns.Button5, QRect(688, 336, 75, 25)},  {columns.Button6, QRect(792, 336, 75, 25)},
    };
    for (const auto& [button, geometry] : buttons)
        EXPECT_EQ(button->geometry(), geometry) << button->text().toStdString();

    dictionary::TMANDDF editor(*store, work.messages, &main);
    ASSERT_FALSE(editor.startupFailed());
    check(editor, "TMANDDF", QSize(831, 609));

    // gtest streams the message only when the expectation fails, so front() is called only on a
    // list that is not empty.
    EXPECT_TRUE(work.messages.texts.empty()) << work.messages.texts.front();
}

}  // namespace
}  // namespace zarira
