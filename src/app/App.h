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

  private:
    void Constructor() {}
};
