/*
 * Builds the about dialog at fixed pixel positions: a text box with the program's description and
 * contact line, and one button that closes the dialog. The fixed-dialog flags give no title-bar
 * buttons, so that button is the intended way out.
 */
#include "app/taboutf.h"

#include "app/window_style.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace zarira {
namespace {

constexpr const char* kContactAddress = "zarira@zezodovaroz.example";

}  // namespace

TAboutF::TAboutF(QWidget* parent)
    : QDialog(parent, kFixedDialogFlags)
{
    setWindowTitle(QStringLiteral("AboutF"));
    setFont(designFont(8));
    setFixedSize(688, 100);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setGeometry(8, 8, 673, 49);
    // With no horizontal scroll bar, long lines wrap within the designed width.
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->document()->setDocumentMargin(2);
    Memo1->setPlainText(QStringLiteral("Rurar Uri Zarira 程式產生器\n"
                                       "ASP.NET Web Form (C#) 產生器，資料來源 SQL Server\n"
                                       "聯絡信箱: %1\n"
                                       "        ")
                            .arg(QLatin1String(kContactAddress)));

    Button1 = new QPushButton(QStringLiteral("結束"), this);
    Button1->setGeometry(608, 64, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &TAboutF::button1Click);
}

void TAboutF::button1Click()
{
    close();
}

}  // namespace zarira
