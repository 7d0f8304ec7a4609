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
    FileMenu = addMenu(QStringLiteral("&File"));
    FileMenu->setObjectName(QStringLiteral("FileMenu"));

    mnuOptions = FileMenu->addAction(QStringLiteral("Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));

    FileMenu->addSeparator();
    mnuExport = FileMenu->addAction(QStringLiteral("Export…"));
    mnuExport->setObjectName(QStringLiteral("mnuExport"));
    mnuClinicReport = FileMenu->addAction(QStringLiteral("Clinic Report…"));
    mnuClinicReport->setObjectName(QStringLiteral("mnuClinicReport"));
    mnuPrint = FileMenu->addAction(QStringLiteral("Print…"));
    mnuPrint->setObjectName(QStringLiteral("mnuPrint"));
    mnuPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuBackUp = FileMenu->addAction(QStringLiteral("Back Up Data…"));
    mnuBackUp->setObjectName(QStringLiteral("mnuBackUp"));
    mnuRestore = FileMenu->addAction(QStringLiteral("Restore Data…"));
    mnuRestore->setObjectName(QStringLiteral("mnuRestore"));
    FileMenu->addSeparator();

    FileQuit = FileMenu->addAction(QStringLiteral("&Quit"));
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
    DiaryMenu = addMenu(QStringLiteral("&Diary"));
    DiaryMenu->setObjectName(QStringLiteral("DiaryMenu"));
    const auto item = [this](const char* name, const QString& caption, QKeySequence keys) {
        QAction* action = DiaryMenu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        // From every window of the program, the Diary included.
        action->setShortcutContext(Qt::ApplicationShortcut);
        return action;
    };
    mnuOpenDiary = item("mnuOpenDiary", QStringLiteral("Open Diary"), Qt::CTRL | Qt::Key_D);
    mnuLogCalculation =
        item("mnuLogCalculation", QStringLiteral("Log Calculation…"), Qt::CTRL | Qt::Key_L);
    mnuLogTicked =
        item("mnuLogTicked", QStringLiteral("Log Ticked Foods"), Qt::CTRL | Qt::SHIFT | Qt::Key_L);
    mnuHistory = item("mnuHistory", QStringLiteral("History"), Qt::CTRL | Qt::Key_H);
    mnuBloodLevels = item("mnuBloodLevels", QStringLiteral("Blood Levels"), {});
    mnuFoodReference =
        item("mnuFoodReference", QStringLiteral("Food Reference"), Qt::CTRL | Qt::Key_F);
    mnuRecipes = item("mnuRecipes", QStringLiteral("Recipes"), {});
}

void MainMenuBar::Untitled1() {
    // Shown as "Help"; Alt+H opens it, as Alt+F and Alt+D open theirs.
    AboutMenu = addMenu(QStringLiteral("&Help"));
    AboutMenu->setObjectName(QStringLiteral("AboutMenu"));

    HelpAbout = AboutMenu->addAction(QStringLiteral("Legal and About"));
    HelpAbout->setObjectName(QStringLiteral("HelpAbout"));
}

class MainMenuBar* MainMenuBar() {
    static QPointer<class MainMenuBar> instance;
    if (!instance) instance = new class MainMenuBar();
    return instance;
}
