#include "ui/anchors.h"

#include <QEvent>

Anchors::Anchors(QWidget* content, QSize design_size)
    : QObject(content), content_(content), design_size_(design_size) {
    content->installEventFilter(this);
}

void Anchors::add(QWidget* control, QRect design, int edges) {
    items_.push_back({control, design, edges, design});
    Item& item = items_.back();
    item.current = place(item, design_size_);
    control->setGeometry(item.current.translated(-origin_of(control->parentWidget())));
}

QRect Anchors::place(const Item& item, QSize size) const {
    const int dx = size.width() - design_size_.width();
    const int dy = size.height() - design_size_.height();
    QRect r = item.design;
    if ((item.edges & Left) && (item.edges & Right)) {
        r.setWidth(r.width() + dx);
    } else if (item.edges & Right) {
        r.translate(dx, 0);
    }
    if ((item.edges & Top) && (item.edges & Bottom)) {
        r.setHeight(r.height() + dy);
    } else if (item.edges & Bottom) {
        r.translate(0, dy);
    }
    return r;
}

QPoint Anchors::origin_of(QWidget* parent) const {
    for (const Item& item : items_) {
        if (item.widget == parent) return item.current.topLeft();
    }
    // A parent not managed here (the content itself or a page of a page panel) sits at the
    // content's origin, or wherever Qt placed it.
    return parent && parent != content_ ? parent->mapTo(content_, QPoint(0, 0)) : QPoint(0, 0);
}

void Anchors::apply() {
    const QSize size = content_->size();
    for (Item& item : items_) {
        if (!item.widget) continue;
        item.current = place(item, size);
        item.widget->setGeometry(item.current.translated(-origin_of(item.widget->parentWidget())));
    }
}

bool Anchors::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content_ && event->type() == QEvent::Resize) apply();
    return QObject::eventFilter(watched, event);
}
