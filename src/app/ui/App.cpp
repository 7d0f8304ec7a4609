#include "app/ui/App.h"

#include "db/db_routines.h"
#include "ui/MainMenuBar.h"
#include "ui/mainWin.h"
#include "ui/message.h"

#include <QEvent>
#include <QIcon>
#include <QTimer>

#include <functional>
#include <utility>

App::App(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Brevanto"));
    setApplicationDisplayName(QStringLiteral("Brevanto"));
    setOrganizationDomain(QStringLiteral("brevanto.org"));
    setApplicationVersion(QStringLiteral("1"));
    // Ties the windows to the desktop entry, so the taskbar shows the program's own icon.
    setDesktopFileName(QString::fromLatin1(db_routines::kAppId));
    Constructor();
}

namespace {

// Runs a step once the watched window has painted for the first time, after that paint.
class AfterFirstPaint : public QObject {
  public:
    AfterFirstPaint(QWidget* window, std::function<void()> step)
        : QObject(window), step_(std::move(step)) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                step_();
                deleteLater();
            });
        }
        return false;
    }

  private:
    std::function<void()> step_;
};

}  // namespace

void App::Event_Open() { show_message(db_routines::create_db()); }

void App::start() {
    MainMenuBar();
    Event_Open();
    // The installed icon also marks the windows themselves, for docks that do not read desktop
    // entries. Finding it searches the icon theme's folders, which costs a fifth of start-up,
    // so it is looked up once the window is on screen; the title bar's icon follows at once.
    new AfterFirstPaint(mainWin(), [] {
        QApplication::setWindowIcon(QIcon::fromTheme(QString::fromLatin1(db_routines::kAppId)));
    });
}
