#pragma once

#include <QAction>
#include <QToolBar>

// The main window's two-button toolbar; the buttons are told apart by their names.
class Toolbar1 : public QToolBar {
    Q_OBJECT
  public:
    explicit Toolbar1(QWidget* parent = nullptr);

    QAction* viewCalc = nullptr;
    QAction* viewMeals = nullptr;
};
