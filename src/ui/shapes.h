#pragma once

#include <QColor>
#include <QWidget>

// A filled rectangle, optionally bordered and with rounded corners; children draw on top.
class Shape : public QWidget {
    Q_OBJECT
  public:
    Shape(QColor fill, QColor border, int border_width, QSize corner, QWidget* parent);

    QColor fill() const { return fill_; }
    QColor border() const { return border_; }
    int borderWidth() const { return border_width_; }
    QSize corner() const { return corner_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor fill_;
    QColor border_;
    int border_width_;
    QSize corner_;
};
