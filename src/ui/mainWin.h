#pragma once

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>

class Anchors;
class QPainter;
class Shape;
class Toolbar1;
namespace meals {
class FoodListView;
}

// The application's only document window: the calculator page and the meals page on one page
// panel, switched by a two-button toolbar. It has no close button of its own; a request to close
// it (a window manager's button, the end of the desktop session) quits as File > Quit does.
class mainWin : public QMainWindow {
    Q_OBJECT
  public:
    static constexpr QSize kCalcSize{318, 370};
    static constexpr QSize kMealsSize{800, 370};
    static constexpr QSize kMealsMaximum{32000, 32000};

    mainWin();
    ~mainWin() override;

    // Controls, named as the program's handlers know them.
    QStackedWidget* PagePanel1() const { return PagePanel1_; }
    QTableView* lstData() const { return lstData_; }
    Shape* RoundRectangle1() const { return RoundRectangle1_; }
    QLabel* lblOutput() const { return lblOutput_; }
    QPushButton* btnCalc() const { return btnCalc_; }
    QPushButton* PushButton2() const { return PushButton2_; }
    QGroupBox* GroupBox1() const { return GroupBox1_; }
    QLabel* Label1() const { return Label1_; }
    QLineEdit* txtProtein() const { return txtProtein_; }
    QLineEdit* txtServing() const { return txtServing_; }
    QLabel* Label2() const { return Label2_; }
    QGroupBox* GroupBox2() const { return GroupBox2_; }
    QLabel* Label3() const { return Label3_; }
    QLineEdit* txtAlotted() const { return txtAlotted_; }
    Shape* Rectangle1() const { return Rectangle1_; }
    QLabel* Label4() const { return Label4_; }
    QLabel* Label5() const { return Label5_; }
    QLabel* Label6() const { return Label6_; }
    QLabel* lblTotalProtein() const { return lblTotalProtein_; }
    QLabel* lblTotalLeucine() const { return lblTotalLeucine_; }
    QLabel* lblTotalExchange() const { return lblTotalExchange_; }
    Toolbar1* mainToolbar() const { return mainToolbar_; }
    // The food list's model, sort proxy and painter inside lstData.
    meals::FoodListView* foodList() const { return foodList_; }

    // Menu items of the shared menu bar.
    QMenu* AboutMenu() const;
    QAction* HelpAbout() const;
    QMenu* FileMenu() const;
    QAction* FileQuit() const;
    QAction* mnuOptions() const;

    // The content area (below the menu bar and toolbar): its size and its maximum size.
    QSize contentSize() const;
    void setContentSize(QSize size);
    void setContentMaximumSize(QSize size);

    void btnCalc_Action();
    void PushButton2_Action();
    void mainToolbar_Action(QAction* item);
    // The food list's events, with rows as the list shows them. Comparing rows for a sort is
    // the sort proxy's own (meals::FoodSortProxy).
    void lstData_CellAction(int row, int column);
    bool lstData_CellClick(int row, int column, const QPoint& global_pos);
    bool lstData_CellBackgroundPaint(QPainter* g, const QRect& cell, int row, int column);
    bool _mnuOptions_Action();
    bool _HelpAbout_Action();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void Layout();
    void CreateControls();
    void AddMenuHandlers();
    void Event_Open();
    // The data file was replaced: reads again what the window shows from it.
    void Event_DataReplaced();
    QSize chrome() const;
    void keepOnScreen();
    // Reads the food list again, as showing the meals page does; the meal totals start again.
    void loadFoods();

    Anchors* anchors_ = nullptr;
    QStackedWidget* PagePanel1_ = nullptr;
    QTableView* lstData_ = nullptr;
    Shape* RoundRectangle1_ = nullptr;
    QLabel* lblOutput_ = nullptr;
    QPushButton* btnCalc_ = nullptr;
    QPushButton* PushButton2_ = nullptr;
    QGroupBox* GroupBox1_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLineEdit* txtProtein_ = nullptr;
    QLineEdit* txtServing_ = nullptr;
    QLabel* Label2_ = nullptr;
    QGroupBox* GroupBox2_ = nullptr;
    QLabel* Label3_ = nullptr;
    QLineEdit* txtAlotted_ = nullptr;
    Shape* Rectangle1_ = nullptr;
    QLabel* Label4_ = nullptr;
    QLabel* Label5_ = nullptr;
    QLabel* Label6_ = nullptr;
    QLabel* lblTotalProtein_ = nullptr;
    QLabel* lblTotalLeucine_ = nullptr;
    QLabel* lblTotalExchange_ = nullptr;
    Toolbar1* mainToolbar_ = nullptr;
    meals::FoodListView* foodList_ = nullptr;
};

// The shared main window: the open one, or a new one, built and shown. (The accessor carries
// the class's name, so elsewhere the type is spelled `class mainWin`.)
class mainWin* mainWin();
