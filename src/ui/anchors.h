#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

// Keeps the designed absolute geometry of a window's controls and moves or stretches them when
// the window's content area changes size. A control keeps its distance to each edge of its
// container (the window, or the group box or panel it sits in) that it is anchored to, and
// stretches when anchored to both opposite edges. Positions are given in content-area
// coordinates, also for controls nested in a group box or panel.
class Anchors : public QObject {
  public:
    enum Edge { Left = 1, Top = 2, Right = 4, Bottom = 8, All = 15 };

    Anchors(QWidget* content, QSize design_size);

    // Containers must be added before the controls inside them.
    void add(QWidget* control, QRect design, int edges);
    void apply();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Item {
        QPointer<QWidget> widget;
        QRect design;  // in content coordinates, at the design size
        int edges;
        QRect current;  // in content coordinates, now
    };
    const Item* find(const QWidget* widget) const;
    QRect place(const Item& item) const;
    void set_geometry(const Item& item) const;

    QWidget* content_;
    QSize design_size_;
    std::vector<Item> items_;
};
