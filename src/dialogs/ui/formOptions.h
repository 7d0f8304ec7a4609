#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

class Anchors;

// The "Options" dialog: records the recommended daily leucine that the physician set.
class formOptions : public QWidget {
    Q_OBJECT
  public:
    static constexpr QSize kSize{282, 157};

    explicit formOptions(QWidget* parent);

    QPushButton* PushButton1() const { return PushButton1_; }
    QPushButton* PushButton2() const { return PushButton2_; }
    QLabel* Label1() const { return Label1_; }
    QLineEdit* txtRecLue() const { return txtRecLue_; }
    QLabel* Label2() const { return Label2_; }

    void PushButton1_Action();
    void PushButton2_Action();

  private:
    void Layout();
    void CreateControls();

    Anchors* anchors_ = nullptr;
    QPushButton* PushButton1_ = nullptr;
    QPushButton* PushButton2_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLineEdit* txtRecLue_ = nullptr;
    QLabel* Label2_ = nullptr;
};

// The shared dialog: the open one, or a new one (with an empty field) in front of the main
// window. (The type is spelled `class formOptions` elsewhere.)
class formOptions* formOptions();
