#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

class Anchors;

// The "Add" dialog: saves the calculator's last result as a named food in a meal category.
class formDBInfo : public QWidget {
    Q_OBJECT
  public:
    static constexpr QSize kSize{282, 182};

    explicit formDBInfo(QWidget* parent);

    QPushButton* btnAddRec() const { return btnAddRec_; }
    QPushButton* PushButton2() const { return PushButton2_; }
    QLineEdit* txtFoodName() const { return txtFoodName_; }
    QComboBox* popFoodCtg() const { return popFoodCtg_; }
    QLabel* Label1() const { return Label1_; }
    QLabel* Label2() const { return Label2_; }

    void btnAddRec_Action();
    void PushButton2_Action();

  private:
    void Layout();
    void CreateControls();

    Anchors* anchors_ = nullptr;
    QPushButton* btnAddRec_ = nullptr;
    QPushButton* PushButton2_ = nullptr;
    QLineEdit* txtFoodName_ = nullptr;
    QComboBox* popFoodCtg_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLabel* Label2_ = nullptr;
};

// The shared dialog: the open one, or a new one in front of the main window. Closing destroys
// it, so the next one starts afresh. (The type is spelled `class formDBInfo` elsewhere.)
class formDBInfo* formDBInfo();
