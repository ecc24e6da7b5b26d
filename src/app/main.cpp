/*
 * Starts the program: builds the shared connection, the message-box output, the machine settings
 * store and the main window. It exits with code 1, without showing the window, when the window's
 * start-up checks fail.
 */
#include "app/data_module_x.h"
#include "app/message_box_messages.h"
#include "app/tstep1f.h"
#include "settings/registry_store.h"

#include <QApplication>

#include <cstdio>
#include <exception>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zarira"));

    zarira::TDataModuleX DataModuleX;
    zarira::MessageBoxMessages messages;
    auto registry = zarira::settings::machineStore();
    zarira::TSTEP1F mainWindow(DataModuleX, *registry, messages);
    if (mainWindow.startupFailed())
        return 1;
    mainWindow.show();
    return application.exec();
}
