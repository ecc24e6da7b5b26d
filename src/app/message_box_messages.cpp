#include "app/message_box_messages.h"

#include "app/qt_text.h"

#include <QApplication>
#include <QMessageBox>

namespace zarira {

void MessageBoxMessages::show(std::string_view text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), toQString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

}  // namespace zarira
