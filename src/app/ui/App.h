#pragma once

#include "app/app_values.h"

#include <QApplication>

// The application object. The shared values it carries are inherited from AppValues.
class App : public QApplication, public AppValues {
    Q_OBJECT
  public:
    App(int& argc, char** argv);

    // Runs once at start, before the main window exists: makes the data file if it is missing.
    void Event_Open();

    // Start-up in its order: the menu bar, then the data file, then the main window, which
    // reads from the data file as it opens.
    void start();

  private:
    void Constructor() {}
};
