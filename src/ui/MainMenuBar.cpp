#include "ui/MainMenuBar.h"

#include <QCoreApplication>
#include <QPointer>

MainMenuBar::MainMenuBar() : QMenuBar(nullptr) {
    setObjectName(QStringLiteral("MainMenuBar"));
    Untitled0();
    DiaryItems();
    Untitled1();
}

void MainMenuBar::Untitled0() {
    //: Menu title in the main window's menu bar, which is 318 pixels wide with three menus: at
    //: most about 10 characters. & marks the Alt key letter; use one not used by the other menus.
    FileMenu = addMenu(tr("&File"));
    FileMenu->setObjectName(QStringLiteral("FileMenu"));

    mnuOptions = FileMenu->addAction(tr("Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));

    FileMenu->addSeparator();
    mnuExport = FileMenu->addAction(tr("Export…"));
    mnuExport->setObjectName(QStringLiteral("mnuExport"));
    mnuClinicReport = FileMenu->addAction(tr("Clinic Report…"));
    mnuClinicReport->setObjectName(QStringLiteral("mnuClinicReport"));
    mnuPrint = FileMenu->addAction(tr("Print…"));
    mnuPrint->setObjectName(QStringLiteral("mnuPrint"));
    mnuPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuBackUp = FileMenu->addAction(tr("Back Up Data…"));
    mnuBackUp->setObjectName(QStringLiteral("mnuBackUp"));
    mnuRestore = FileMenu->addAction(tr("Restore Data…"));
    mnuRestore->setObjectName(QStringLiteral("mnuRestore"));
    FileMenu->addSeparator();

    //: & marks the letter that chooses the item while the File menu is open.
    FileQuit = FileMenu->addAction(tr("&Quit"));
    FileQuit->setObjectName(QStringLiteral("FileQuit"));
    FileQuit->setMenuRole(QAction::QuitRole);
    // Ctrl+Q everywhere (Qt maps Ctrl to Cmd on a Mac), also where the platform theme binds no
    // Quit key, and from every window of the program.
    FileQuit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    FileQuit->setShortcutContext(Qt::ApplicationShortcut);
    // exit, not quit: quit first asks every window to close, and the main window refuses, as it
    // has no close button of its own. Quit ends the program at once and asks nothing.
    connect(
        FileQuit, &QAction::triggered, qApp, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
}

void MainMenuBar::DiaryItems() {
    //: Menu title beside File and Help in a 318-pixel menu bar: at most about 10 characters.
    //: & marks the Alt key letter (Alt+D).
    DiaryMenu = addMenu(tr("&Diary"));
    DiaryMenu->setObjectName(QStringLiteral("DiaryMenu"));
    const auto item = [this](const char* name, const QString& caption, QKeySequence keys) {
        QAction* action = DiaryMenu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        // From every window of the program, the Diary included.
        action->setShortcutContext(Qt::ApplicationShortcut);
        return action;
    };
    mnuOpenDiary = item("mnuOpenDiary", tr("Open Diary"), Qt::CTRL | Qt::Key_D);
    mnuLogCalculation = item("mnuLogCalculation", tr("Log Calculation…"), Qt::CTRL | Qt::Key_L);
    mnuLogTicked = item("mnuLogTicked", tr("Log Ticked Foods"), Qt::CTRL | Qt::SHIFT | Qt::Key_L);
    mnuHistory = item("mnuHistory", tr("History"), Qt::CTRL | Qt::Key_H);
    mnuBloodLevels = item("mnuBloodLevels", tr("Blood Levels"), {});
    mnuFoodReference = item("mnuFoodReference", tr("Food Reference"), Qt::CTRL | Qt::Key_F);
    mnuRecipes = item("mnuRecipes", tr("Recipes"), {});
}

void MainMenuBar::Untitled1() {
    // Shown as "Help"; Alt+H opens it, as Alt+F and Alt+D open theirs.
    //: Menu title beside File and Diary in a 318-pixel menu bar: at most about 10 characters.
    //: & marks the Alt key letter (Alt+H).
    AboutMenu = addMenu(tr("&Help"));
    AboutMenu->setObjectName(QStringLiteral("AboutMenu"));

    HelpAbout = AboutMenu->addAction(tr("Legal and About"));
    HelpAbout->setObjectName(QStringLiteral("HelpAbout"));
}

class MainMenuBar* MainMenuBar() {
    static QPointer<class MainMenuBar> instance;
    if (!instance) instance = new class MainMenuBar();
    return instance;
}
