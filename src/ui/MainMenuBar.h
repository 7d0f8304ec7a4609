#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// The one menu bar of the application: File (Options, the data's copies, Quit) and Help (Legal and
// About).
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
    QMenu* AboutMenu = nullptr;
    QAction* HelpAbout = nullptr;

  private:
    void Untitled0();
    void Untitled1();
};

// The shared instance, created on first use and kept for the process.
class MainMenuBar* MainMenuBar();
