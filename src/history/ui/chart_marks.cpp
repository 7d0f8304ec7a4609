#include "history/ui/chart_marks.h"

#include "calc/number.h"

#include <QBarSet>
#include <QChart>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace history_chart {

namespace {

constexpr qreal kSpacing = 8.0;    // pixels from one stripe to the next, across the stripes' run
constexpr qreal kThickness = 1.5;  // pixels
constexpr qreal kGap = 4.0;        // pixels between the plot, the labels and the title
constexpr qreal kTick = 5.0;       // pixels: the length of an axis's tick marks
constexpr qreal kTopMark = 4.0;    // pixels: the height of the mark over the days over

// `fill` with stripes, `width` by `height` device pixels: a pixel (x, y) lies on a stripe by
// (x + y) modulo `period`, so any piece of it lines up with any other, and a square `period`
// wide repeats without a seam.
QPixmap striped(int width, int height, int period, qreal ratio, QColor fill, QColor stripe) {
    QPixmap tile(width, height);
    tile.fill(fill);
    QPainter t(&tile);
    t.setRenderHint(QPainter::Antialiasing);
    t.setPen(QPen(stripe, kThickness * ratio, Qt::SolidLine, Qt::FlatCap));
    // Lines x + y = c through the pixels' centres, for every c a multiple of the period.
    for (int c = 0; c <= width + height + period; c += period) {
        t.drawLine(QPointF(c + 0.5, 0.5),
                   QPointF(c + 0.5 - height - period, height + period + 0.5));
    }
    t.end();
    tile.setDevicePixelRatio(ratio);
    return tile;
}

// Device pixels from one stripe to the next at `ratio` device pixels per pixel.
int period_at(qreal ratio) { return std::max(2, int(std::lround(kSpacing * ratio))); }

}  // namespace

// ---- PlotMark -------------------------------------------------------------------------------

PlotMark::PlotMark(QChart* chart) : QGraphicsItem(chart), chart_(chart) {
    setAcceptedMouseButtons(Qt::NoButton);
}

void PlotMark::setArea(const QRectF& area) {
    if (area == area_) return;
    prepareGeometryChange();
    area_ = area;
}

// ---- OverStripes ----------------------------------------------------------------------------

OverStripes::OverStripes(QChart* chart, QStackedBarSeries* bars, QBarSet* over, QColor fill,
                         QColor stripe)
    : PlotMark(chart), bars_(bars), over_(over), fill_(fill), stripe_(stripe) {}

void OverStripes::setShown(bool shown) {
    shown_ = shown;
    update();
}

void OverStripes::reshape() { setArea(chart_->plotArea()); }

QBrush OverStripes::swatch(qreal ratio) const {
    const int period = period_at(ratio);
    return QBrush(striped(period, period, period, ratio, fill_, stripe_));
}

void OverStripes::drawSwatch(QPainter& p, const QRectF& box, const QColor& border,
                             qreal ratio) const {
    p.setPen(border);
    if (shown_) {
        p.setBrush(swatch(ratio));
        p.drawRect(box);
        return;
    }
    p.setBrush(fill_);
    const qreal gap = box.height() / 4;
    p.drawRect(box.adjusted(0, gap + kTopMark / 2, 0, 0));
    p.fillRect(QRectF(box.left(), box.top(), box.width(), kTopMark / 2), fill_);
}

std::vector<QRectF> OverStripes::topMarks() const {
    std::vector<QRectF> marks;
    if (shown_) return marks;
    const QRectF plot = chart_->plotArea();
    const int count = over_->count();
    for (int i = 0; i < count; ++i) {
        if (!(over_->at(i) > 0)) continue;
        int end = i + 1;
        while (end < count && over_->at(end) > 0) ++end;
        // From the middle of the gap before the run's first bar to that after its last.
        qreal left = chart_->mapToPosition(QPointF(i - 0.5, 0), bars_).x();
        qreal right = chart_->mapToPosition(QPointF(end - 0.5, 0), bars_).x();
        if (right - left < 1.0) {  // a pixel at least, so a single day shows
            const qreal middle = (left + right) / 2;
            left = middle - 0.5;
            right = middle + 0.5;
        }
        marks.push_back(QRectF(left, plot.top() + 1, right - left, kTopMark).intersected(plot));
        i = end;
    }
    return marks;
}

void OverStripes::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    if (!shown_) {
        for (const QRectF& mark : topMarks()) p->fillRect(mark, fill_);
        return;
    }
    const QTransform to = p->deviceTransform();
    const qreal ratio = to.m11();
    // The picture is copied only where a pixel of it is a pixel of the device.
    const bool pixels = to.type() <= QTransform::TxScale && ratio == to.m22() &&
                        ratio == p->device()->devicePixelRatioF();
    const qreal half = bars_->barWidth() / 2;
    for (int i = 0; i < over_->count(); ++i) {
        const qreal value = over_->at(i);
        if (!(value > 0)) continue;
        // Inside the bar's border, where the chart lays the bar out: an over-day's bar stands
        // on nothing, its other part being 0.
        const QRectF bar = QRectF(chart_->mapToPosition(QPointF(i - half, value), bars_),
                                  chart_->mapToPosition(QPointF(i + half, 0), bars_))
                               .normalized()
                               .adjusted(1, 1, -1, -1)
                               .intersected(boundingRect());
        if (bar.isEmpty()) continue;
        if (pixels) {
            copyInto(p, bar, to, ratio);
        } else {
            drawInto(p, bar);
        }
    }
}

// The whole device pixels inside the bar, copied from the picture at the phase that lines the
// stripes up across bars: a pixel (x, y) lies on a stripe by (x + y) modulo the period.
void OverStripes::copyInto(QPainter* p, const QRectF& bar, const QTransform& to, qreal ratio) {
    const QRectF device = to.mapRect(bar);
    const QRect whole(
        QPoint(int(std::ceil(device.left())), int(std::ceil(device.top()))),
        QPoint(int(std::floor(device.right())) - 1, int(std::floor(device.bottom())) - 1));
    if (whole.isEmpty()) return;
    const int period = period_at(ratio);
    if (tileRatio_ != ratio) tile_ = QPixmap();
    if (tile_.width() < whole.width() + period || tile_.height() < whole.height()) {
        // Grown, never shrunk: the bars of one range differ in height.
        tile_ = striped(std::max(tile_.width(), whole.width() + period),
                        std::max(tile_.height(), whole.height()), period, ratio, fill_, stripe_);
        tileRatio_ = ratio;
    }
    const int phase = ((whole.left() + whole.top()) % period + period) % period;
    p->drawPixmap(to.inverted().mapRect(QRectF(whole)), tile_,
                  QRectF(phase, 0, whole.width(), whole.height()));
}

// The stripes as shapes, for a page: bands along x + y = c for every multiple of the spacing.
void OverStripes::drawInto(QPainter* p, const QRectF& bar) const {
    p->save();
    p->setClipRect(bar, Qt::IntersectClip);
    p->setPen(Qt::NoPen);
    p->setBrush(stripe_);
    const qreal top = bar.top() - 1, bottom = bar.bottom() + 1;
    const qreal wide = kThickness * std::numbers::sqrt2;
    const qreal from = std::floor((bar.left() + top) / kSpacing) * kSpacing;
    for (qreal c = from; c <= bar.right() + bottom; c += kSpacing) {
        const QPointF stripe[] = {{c - bottom, bottom},
                                  {c - bottom + wide, bottom},
                                  {c - top + wide, top},
                                  {c - top, top}};
        p->drawConvexPolygon(stripe, 4);
    }
    p->restore();
}

// ---- DayLabels ------------------------------------------------------------------------------

DayLabels::DayLabels(QChart* chart) : PlotMark(chart) {}

void DayLabels::setLabels(std::vector<std::pair<int, QString>> labels, int count) {
    if (labels == labels_ && count == count_) return;
    labels_ = std::move(labels);
    count_ = count;
    update();
}

void DayLabels::setTitle(const QString& title) {
    if (title == title_) return;
    title_ = title;
    update();
}

void DayLabels::setLook(const QFont& labels, const QFont& title, const QColor& colour) {
    font_ = labels;
    titleFont_ = title;
    colour_ = colour;
    reshape();
    update();
}

int DayLabels::room() const {
    return int(std::ceil(kGap + QFontMetricsF(font_).height() + kGap +
                         QFontMetricsF(titleFont_).height() + kGap));
}

void DayLabels::reshape() {
    setArea(QRectF(0, chart_->plotArea().bottom(), chart_->size().width(), room()));
}

void DayLabels::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF plot = chart_->plotArea();
    if (count_ <= 0 || plot.isEmpty()) return;
    p->save();
    p->setPen(colour_);
    p->setFont(font_);
    const qreal height = QFontMetricsF(font_).height();
    const qreal top = plot.bottom() + kGap;
    const qreal slot = plot.width() / count_;
    for (const auto& [index, text] : labels_) {
        const qreal centre = std::round(plot.left() + (index + 0.5) * slot);
        p->drawLine(QPointF(centre, plot.bottom()), QPointF(centre, plot.bottom() + kGap - 1));
        p->drawText(QRectF(centre - plot.width(), top, 2 * plot.width(), height),
                    Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text);
    }
    p->setFont(titleFont_);
    p->drawText(
        QRectF(plot.left(), top + height + kGap, plot.width(), QFontMetricsF(titleFont_).height()),
        Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, title_);
    p->restore();
}

// ---- ValueLabels ----------------------------------------------------------------------------

ValueLabels::ValueLabels(QChart* chart, QValueAxis* axis, Qt::Alignment side)
    : PlotMark(chart), axis_(axis), side_(side) {}

void ValueLabels::setLook(const QFont& labels, const QFont& title, const QColor& colour,
                          const QColor& grid) {
    font_ = labels;
    titleFont_ = title;
    colour_ = colour;
    grid_ = grid;
    labels_.clear();  // measured again in the new font
    refresh();
    update();
}

void ValueLabels::setScale(int ticks) {
    ticks_ = std::max(2, ticks);
    refresh();
}

void ValueLabels::refresh() {
    QStringList labels;
    const QByteArray format = axis_->labelFormat().toLatin1();
    for (int i = 0; axis_->isVisible() && i < ticks_; ++i) {
        const double value = axis_->min() + (axis_->max() - axis_->min()) * i / (ticks_ - 1);
        // With the user's decimal separator: "0,5" on a German desktop.
        labels << number::shown(QString::asprintf(format.constData(), value));
    }
    const QString title = axis_->isVisible() ? axis_->titleText() : QString();
    if (labels == labels_ && title == title_ && (room_ > 0) == axis_->isVisible()) {
        update();  // the same labels on another range
        return;
    }
    labels_ = labels;
    title_ = title;
    qreal widest = 0;
    const QFontMetricsF metrics(font_);
    for (const QString& label : labels_)
        widest = std::max(widest, metrics.horizontalAdvance(label));
    room_ = axis_->isVisible() ? int(std::ceil(kTick + kGap / 2 + widest + kGap +
                                               QFontMetricsF(titleFont_).height() + kGap / 2))
                               : 0;
    reshape();
    update();
}

void ValueLabels::reshape() {
    const QRectF plot = chart_->plotArea();
    const qreal height = QFontMetricsF(font_).height();
    // Beside the plot, and across it for the grid.
    setArea(QRectF(plot.left() - (side_ == Qt::AlignLeft ? room_ : 0), plot.top() - height,
                   plot.width() + room_, plot.height() + 2 * height));
}

void ValueLabels::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF plot = chart_->plotArea();
    if (room_ == 0 || plot.isEmpty()) return;
    const bool left = side_ == Qt::AlignLeft;
    p->save();
    p->setPen(colour_);
    p->setFont(font_);
    const qreal height = QFontMetricsF(font_).height();
    const qreal edge = left ? plot.left() - kTick - kGap / 2 : plot.right() + kTick + kGap / 2;
    const qreal wide = room_;
    const qreal line = left ? plot.left() : plot.right();
    for (int i = 0; i < labels_.size(); ++i) {
        const qreal y = std::round(plot.bottom() -
                                   plot.height() * i / std::max<qsizetype>(1, labels_.size() - 1));
        if (grid_.isValid() && i > 0) {
            p->setPen(grid_);
            p->drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        }
        p->setPen(colour_);
        p->drawLine(QPointF(line, y), QPointF(left ? line - kTick : line + kTick, y));
        const QRectF box(left ? edge - wide : edge, y - height / 2, wide, height);
        p->drawText(box, (left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, labels_[i]);
    }
    // The title along the axis, read from below on either side, as the chart's own.
    p->setFont(titleFont_);
    const qreal titleHeight = QFontMetricsF(titleFont_).height();
    const qreal across = left ? plot.left() - room_ + kGap / 2 + titleHeight / 2
                              : plot.right() + room_ - kGap / 2 - titleHeight / 2;
    p->translate(across, plot.center().y());
    p->rotate(-90);
    p->drawText(QRectF(-plot.height() / 2, -titleHeight / 2, plot.height(), titleHeight),
                Qt::AlignCenter | Qt::TextSingleLine, title_);
    p->restore();
}

// ---- SampleMarks ----------------------------------------------------------------------------

SampleMarks::SampleMarks(QChart* chart, QAbstractSeries* onAxes)
    : PlotMark(chart), onAxes_(onAxes) {}

void SampleMarks::setMarks(std::vector<Mark> marks) {
    marks_ = std::move(marks);
    update();
}

void SampleMarks::reshape() {
    // Marks on the plot's edge reach half their size beyond it.
    setArea(chart_->plotArea().adjusted(-10, -10, 10, 10));
}

void SampleMarks::draw(QPainter& p, const QRectF& box, const Mark& mark) {
    p.setPen(QPen(mark.border, 1.0));
    p.setBrush(mark.fill);
    switch (mark.shape) {
        case Shape::Circle:
            p.drawEllipse(box);
            break;
        case Shape::Triangle:
            p.drawPolygon(
                QPolygonF{{box.center().x(), box.top()}, box.bottomRight(), box.bottomLeft()});
            break;
        case Shape::Diamond:
            p.drawPolygon(QPolygonF{{box.center().x(), box.top()},
                                    {box.right(), box.center().y()},
                                    {box.center().x(), box.bottom()},
                                    {box.left(), box.center().y()}});
            break;
    }
}

void SampleMarks::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    if (marks_.empty()) return;
    const QRectF plot = chart_->plotArea();
    p->save();
    p->setClipRect(plot, Qt::IntersectClip);
    p->setRenderHint(QPainter::Antialiasing);
    for (const Mark& mark : marks_) {
        const QPointF at = chart_->mapToPosition(mark.value, onAxes_);
        const qreal half = mark.size / 2;
        draw(*p, QRectF(at - QPointF(half, half), QSizeF(mark.size, mark.size)), mark);
    }
    p->restore();
}

}  // namespace history_chart
