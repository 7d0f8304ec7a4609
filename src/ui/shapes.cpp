/*
 * Paints a plain or rounded rectangle from values fixed at construction.
 */
#include "ui/shapes.h"

#include <QPainter>

Shape::Shape(QColor fill, QColor border, int border_width, QSize corner, QWidget* parent)
    : QWidget(parent), fill_(fill), border_(border), border_width_(border_width), corner_(corner) {}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, !corner_.isEmpty());
    p.setBrush(fill_);
    if (border_width_ > 0) {
        p.setPen(QPen(border_, border_width_));
    } else {
        p.setPen(Qt::NoPen);
    }
    // A pen is centred on its path, so a border of 3 moves the path in by 1.5; otherwise half the
    // stroke would fall outside the widget.
    const qreal inset = border_width_ / 2.0;
    const QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (corner_.isEmpty()) {
        p.drawRect(r);
    } else {
        p.drawRoundedRect(r, corner_.width() / 2.0, corner_.height() / 2.0);
    }
}
