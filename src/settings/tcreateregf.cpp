/*
 * Builds a fixed-size dialog that shows and edits three values, ConnectStr, SolName and WorkPath,
 * of the key SettingsKey opens in the given RegistryStore. The constructor lays out the widgets,
 * routes both buttons through onClick, then calls formCreate. formCreate fills the boxes from the
 * key and falls back to a default connect string and work path for the platform. button1Click
 * writes all three boxes back as text, but only when the key could be created, and closes.
 * button2Click closes without writing. The solution name box is disabled, so its stored value goes
 * back as it was read.
 */
#include "settings/tcreateregf.h"

#include "app/click_handler.h"
#include "app/window_style.h"
#include "db/qt_strings.h"
#include "settings/settings_key.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

namespace zarira::settings {

TCreateRegF::TCreateRegF(RegistryStore& registry, Messages& messages, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags), registry_(registry), messages_(messages)
{
    setWindowTitle(QStringLiteral("Register Zezod Ovaroz"));
    setFont(designFont(12));
    setFixedSize(688, 170);

    auto label = [this](const QString& text, int left, int top) {
        auto* l = new QLabel(text, this);
        l->move(left, top);
        l->adjustSize();
        return l;
    };
    auto edit = [this](int top) {
        auto* e = new QLineEdit(this);
        e->setGeometry(120, top, 545, 28);
        return e;
    };
    Label1 = label(QStringLiteral("Connect String"), 8, 18);
    Label2 = label(QStringLiteral("Solution Name"), 8, 54);
    Label3 = label(QStringLiteral("Work Path"), 38, 91);
    Edit1 = edit(16);
    Edit2 = edit(52);
    Edit2->setEnabled(false);
    Edit3 = edit(88);

    Button1 = makeButton(this, QStringLiteral("更新"), QRect(8, 128, 75, 25));
    Button2 = makeButton(this, QStringLiteral("放棄"), QRect(592, 128, 75, 25));
    onClick(Button1, messages_, [this] { button1Click(); });
    onClick(Button2, messages_, [this] { button2Click(); });

    formCreate();
}

QString TCreateRegF::defaultConnectString()
{
    // The local server as a client on this machine reaches it: "." names the
    // default instance on Windows; elsewhere the local host by name.
#ifdef _WIN32
    const QString localServer = QStringLiteral(".");
#else
    const QString localServer = QStringLiteral("localhost");
#endif
    return QStringLiteral("Data Source=%1;Initial Catalog=TESTDB;Integrated Security=True").arg(localServer);
}

QString TCreateRegF::defaultWorkPath()
{
#ifdef _WIN32
    return QStringLiteral("C:\\TESTWEB");
#else
    // The same folder name, in the user's home folder, where a user may write.
    return QDir::homePath() + QStringLiteral("/TESTWEB");
#endif
}

void TCreateRegF::formCreate()
{
    SettingsKey key(registry_);
    key.open();  // when it fails, every value reads as empty text
    const std::pair<const char*, QLineEdit*> values[] = {
        {"ConnectStr", Edit1}, {"SolName", Edit2}, {"WorkPath", Edit3}};
    for (const auto& [name, box] : values) {
        try {
            // readText throws for a value that is not text, such as a DWORD; the box then stays
            // empty.
            box->setText(db::toQString(key.readText(name)));
        } catch (const std::exception&) {
            // A value of another type: the box keeps what it had.
        }
    }
    // Only the connect string and work path have defaults; an empty or wrongly typed SolName stays
    // empty.
    if (Edit1->text().isEmpty())
        Edit1->setText(defaultConnectString());
    if (Edit3->text().isEmpty())
        Edit3->setText(defaultWorkPath());
    key.close();
}

void TCreateRegF::button1Click()
{
    SettingsKey key(registry_);
    // When create throws, as it does for a store file that cannot be parsed, nothing is written
    // and the dialog still closes without a message.
    bool created = true;
    try {
        key.create();
    } catch (const std::exception&) {
        created = false;
    }
    key.close();
    key.open();
    if (created) {
        // An exception from writeText leaves this method before close(), so the dialog stays open;
        // the read-only registry test shows the error text reaching Messages.
        key.writeText("ConnectStr", db::fromQString(Edit1->text()));
        key.writeText("SolName", db::fromQString(Edit2->text()));
        key.writeText("WorkPath", db::fromQString(Edit3->text()));
    }
    close();
}

void TCreateRegF::button2Click()
{
    close();
}

}  // namespace zarira::settings
