/*
 * Computes each control's current rectangle from its design rectangle, when it is added and again
 * whenever the content widget is resized. Starting from the design each time keeps repeated
 * resizes from adding up. Items are placed in the order added, since a nested control reads its
 * container's already updated rectangle.
 */
#include "ui/anchors.h"

#include <QEvent>

Anchors::Anchors(QWidget* content, QSize design_size)
    : QObject(content), content_(content), design_size_(design_size) {
    content->installEventFilter(this);
}

void Anchors::add(QWidget* control, QRect design, int edges) {
    items_.push_back({control, design, edges, design});
    Item& item = items_.back();
    item.current = place(item);
    set_geometry(item);
}

const Anchors::Item* Anchors::find(const QWidget* widget) const {
    for (const Item& item : items_) {
        if (item.widget == widget) return &item;
    }
    return nullptr;
}

QRect Anchors::place(const Item& item) const {
    // The container's movement and growth since the design; a container that is not managed
    // here (the content area, a page of a page panel) spans the whole content area.
    QPoint moved;
    // An empty content size counts as the design size, so growth is zero.
    QSize grown = (content_->size().isEmpty() ? design_size_ : content_->size()) - design_size_;
    if (const Item* container = find(item.widget->parentWidget())) {
        moved = container->current.topLeft() - container->design.topLeft();
        grown = container->current.size() - container->design.size();
    }
    QRect r = item.design.translated(moved);
    // With 40 pixels of growth, Left and Right together widen the control by 40, Right alone
    // shifts it by 40, and neither acts like Left.
    if ((item.edges & Left) && (item.edges & Right)) {
        r.setWidth(r.width() + grown.width());
    } else if (item.edges & Right) {
        r.translate(grown.width(), 0);
    }
    if ((item.edges & Top) && (item.edges & Bottom)) {
        r.setHeight(r.height() + grown.height());
    } else if (item.edges & Bottom) {
        r.translate(0, grown.height());
    }
    return r;
}

void Anchors::set_geometry(const Item& item) const {
    QWidget* parent = item.widget->parentWidget();
    QPoint origin;
    if (const Item* container = find(parent)) {
        origin = container->current.topLeft();
    } else if (parent && parent != content_) {
        origin = parent->mapTo(content_, QPoint(0, 0));
    }
    // setGeometry expects parent coordinates, so the parent's content-area origin is subtracted.
    item.widget->setGeometry(item.current.translated(-origin));
}

void Anchors::apply() {
    for (Item& item : items_) {
        // The QPointer turns null once its control is destroyed; the entry stays in the list.
        if (!item.widget) continue;
        item.current = place(item);
        set_geometry(item);
    }
}

bool Anchors::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content_ && event->type() == QEvent::Resize) apply();
    return QObject::eventFilter(watched, event);
}
