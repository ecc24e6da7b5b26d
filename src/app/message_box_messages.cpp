/*
 * Shows each message in a modal box titled with the application name, over the active window, and
 * blocks until OK is pressed.
 */
#include "app/message_box_messages.h"

#include "db/qt_strings.h"

#include <QApplication>
#include <QMessageBox>

namespace zarira {

void MessageBoxMessages::show(std::string_view text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), db::toQString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

}  // namespace zarira
