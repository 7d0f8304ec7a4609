#include "app/App.h"

#include "db/db_routines.h"
#include "ui/MainMenuBar.h"
#include "ui/mainWin.h"
#include "ui/message.h"

#include <QIcon>

App::App(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Brevanto"));
    setApplicationDisplayName(QStringLiteral("Brevanto"));
    setOrganizationDomain(QStringLiteral("brevanto.org"));
    setApplicationVersion(QStringLiteral("1"));
    // Ties the windows to the desktop entry, so the taskbar shows the program's own icon.
    setDesktopFileName(QString::fromLatin1(db_routines::kAppId));
    // The installed icon also marks the windows themselves, for docks that do not read desktop
    // entries.
    setWindowIcon(QIcon::fromTheme(QString::fromLatin1(db_routines::kAppId)));
    Constructor();
}

void App::Event_Open() { show_message(db_routines::create_db()); }

void App::start() {
    MainMenuBar();
    Event_Open();
    mainWin();
}
