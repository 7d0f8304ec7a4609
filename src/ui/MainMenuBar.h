#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// The one menu bar of the application: File (Options, the data's copies, Quit), Diary (the Diary,
// History, Blood Levels, the Food Reference and Recipes) and Help (Legal and About). The main
// window connects the commands.
class MainMenuBar : public QMenuBar {
    Q_OBJECT
  public:
    MainMenuBar();

    QMenu* FileMenu = nullptr;
    QAction* mnuOptions = nullptr;
    // Copies of the data, between Options and Quit.
    QAction* mnuExport = nullptr;
    QAction* mnuClinicReport = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuBackUp = nullptr;
    QAction* mnuRestore = nullptr;
    QAction* FileQuit = nullptr;
    QMenu* DiaryMenu = nullptr;
    QAction* mnuOpenDiary = nullptr;       // Ctrl+D
    QAction* mnuLogCalculation = nullptr;  // Ctrl+L
    QAction* mnuLogTicked = nullptr;       // Ctrl+Shift+L
    QAction* mnuHistory = nullptr;         // Ctrl+H
    QAction* mnuBloodLevels = nullptr;
    QAction* mnuFoodReference = nullptr;  // Ctrl+F
    QAction* mnuRecipes = nullptr;
    QMenu* AboutMenu = nullptr;
    QAction* HelpAbout = nullptr;

  private:
    void Untitled0();
    void DiaryItems();
    void Untitled1();
};

// The shared instance, created on first use and kept for the process.
class MainMenuBar* MainMenuBar();
