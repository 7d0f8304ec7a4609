#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>

class Anchors;

// The "Legal" window: the product name with its version and the legal and acknowledgment text.
class formAbout : public QWidget {
    Q_OBJECT
  public:
    static constexpr QSize kSize{282, 242};

    explicit formAbout(QWidget* parent);

    QPushButton* PushButton1() const { return PushButton1_; }
    QTextEdit* TextArea1() const { return TextArea1_; }
    QLabel* Label1() const { return Label1_; }

    void PushButton1_Action();

  private:
    void Layout();
    void CreateControls();

    Anchors* anchors_ = nullptr;
    QPushButton* PushButton1_ = nullptr;
    QTextEdit* TextArea1_ = nullptr;
    QLabel* Label1_ = nullptr;
};

// The shared About window: the open one, or a new one in front of the main window. (The type
// is spelled `class formAbout` elsewhere.)
class formAbout* formAbout();
