#include "history/ui/history_chart.h"

#include "history/ui/chart_marks.h"
#include "ui/text_fit.h"

#include <QAreaSeries>
#include <QBarSet>
#include <QChart>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace history_chart {

namespace {

// The bars' colours read on a light and on a dark background alike; days over the allowance
// are striped as well as red, so they stand out without colour too.
const QColor kEatenColour(0x3b, 0x78, 0xc2);
const QColor kOverColour(0xc0, 0x1c, 0x28);
const QColor kStripeColour(0xff, 0xd0, 0xd0);
// The samples against the target range, each standing with a shape of its own too.
const QColor kWithinColour(0x1a, 0x8f, 0x3f);
const QColor kBelowColour(0x8a, 0x4f, 0xd6);
const QColor kAboveColour(0xe0, 0x6a, 0x00);

constexpr double kStripedWidth = 6.0;   // pixels
constexpr double kOutlinedWidth = 3.0;  // pixels: a thinner bar would be all outline
// Over more than a year, a day and a month alone no longer say which day: the labels name the
// month and the year.
constexpr int kDayLabelled = 366;

using Mark = SampleMarks::Mark;

// A sample's mark: shape as well as colour tells where it stands against the target range.
Mark sample_mark(blood::Standing standing, const QPalette& pal) {
    Mark mark;
    mark.border = pal.color(QPalette::Base);
    mark.fill = pal.color(QPalette::WindowText);
    mark.size = 14;
    switch (standing) {
        case blood::Standing::Within:
            mark.fill = kWithinColour;
            mark.size = 12;
            break;
        case blood::Standing::Below:
            mark.fill = kBelowColour;
            mark.shape = SampleMarks::Shape::Triangle;
            break;
        case blood::Standing::Above:
            mark.fill = kAboveColour;
            mark.shape = SampleMarks::Shape::Diamond;
            break;
        case blood::Standing::NoTarget:
            break;
    }
    return mark;
}

// Room for one label of the day axis, with a gap to the next.
int label_room(const QFont& font) {
    return QFontMetrics(font).horizontalAdvance(QStringLiteral("30 May")) * 3 / 2;
}

// An axis from 0 to a round number at or above `top`, in 4 to 8 round steps. Set only when it
// changes: each change lays the axis's labels out anew, which costs more than the bars.
void scale(QValueAxis* axis, history_chart::ValueLabels* labels, double top) {
    const double magnitude = std::pow(10.0, std::floor(std::log10(top / 4.0)));
    double step = magnitude;
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        step = m * magnitude;
        if (top / step <= 8.0) break;
    }
    const int steps = std::max(1, int(std::ceil(top / step - 1e-9)));
    if (axis->min() != 0.0 || axis->max() != steps * step) axis->setRange(0.0, steps * step);
    labels->setScale(steps + 1);
}

// The legend on a page, in the chart's pixels, as History's window at its first size spaces
// its labels: its rows share the height of two lines and 45 pixels, whatever their number.
constexpr qreal kLegendGap = 6;  // under the chart, and between two rows
constexpr qreal kLegendRoom = 45;
constexpr qreal kLegendColumnGap = 16;
constexpr qreal kLegendWordsGap = 6;  // between a swatch and its words

}  // namespace

Chart::Chart(QObject* parent) : QObject(parent) {
    chart_ = new QChart;
    chart_->setAnimationOptions(QChart::NoAnimation);
    // The legend is a row of labels under the chart: Qt's own cuts long names short, and these
    // words are what says where a day or a sample stands.
    chart_->legend()->setVisible(false);
    // The day axis's labels and title are drawn under it by dayLabels_; the bars mark the days.
    axisDays_ = new QValueAxis(chart_);
    axisDays_->setLabelsVisible(false);
    axisDays_->setGridLineVisible(false);
    axisDays_->setTickCount(2);
    axisLeucine_ = new QValueAxis(chart_);
    //: The chart's left axis title: leucine eaten per day, in milligrams.
    axisLeucine_->setTitleText(tr("Leucine (mg)"));
    axisLeucine_->setLabelFormat(QStringLiteral("%.0f"));
    chart_->addAxis(axisDays_, Qt::AlignBottom);
    chart_->addAxis(axisLeucine_, Qt::AlignLeft);
    axisBlood_ = new QValueAxis(chart_);
    axisBlood_->setLabelFormat(QStringLiteral("%g"));
    chart_->addAxis(axisBlood_, Qt::AlignRight);
    // Every axis's labels, ticks, grid and title are drawn by the items below; the chart keeps
    // only the axes' lines, and as few labels of its own as it allows, which it lays out again
    // even hidden.
    for (QValueAxis* axis : {axisLeucine_, axisBlood_}) {
        axis->setLabelsVisible(false);
        axis->setTitleVisible(false);
        axis->setGridLineVisible(false);
        axis->setTickCount(2);
    }
    dayLabels_ = new DayLabels(chart_);
    leucineLabels_ = new ValueLabels(chart_, axisLeucine_, Qt::AlignLeft);
    bloodLabels_ = new ValueLabels(chart_, axisBlood_, Qt::AlignRight);
    chartMargins_ = chart_->margins();
    connect(chart_, &QChart::plotAreaChanged, this, [this] {
        for (PlotMark* mark : std::initializer_list<PlotMark*>{dayLabels_, leucineLabels_,
                                                               bloodLabels_, stripes_, marks_}) {
            if (mark) mark->reshape();
        }
        relabel();
        // The legend's swatch follows, once the chart's own layout is over.
        if (stripes_ && stripeOver()) {
            QMetaObject::invokeMethod(this, &Chart::legendChanged, Qt::QueuedConnection);
        }
    });
    makeSeries();
}

Chart::~Chart() { delete chart_.data(); }

bool Chart::overStriped() const { return stripes_ && stripes_->shown(); }

void Chart::setData(Data data) {
    days_ = std::move(data.days);
    target_ = data.target;
    unit_ = data.unit;
    title_ = std::move(data.title);
    points_ = days_.empty() ? std::vector<history::SamplePoint>()
                            : history::sample_points(days_.front().date, int(days_.size()),
                                                     data.samples, target_, unit_);
    draw();
}

void Chart::draw() {
    const int count = int(days_.size());

    // Bar i stands at x = i; a day without entries has neither bar nor allowance.
    QList<qreal> eaten, over;
    eaten.reserve(count);
    over.reserve(count);
    std::vector<QList<QPointF>> runs;  // the allowance line, broken where nothing is known
    bool inRun = false;
    double top = 0.0;
    for (int i = 0; i < count; ++i) {
        const history::Day& day = days_[size_t(i)];
        const double leucine = day.logged() ? day.total->leucine : 0.0;
        eaten << (day.over() ? 0.0 : leucine);
        over << (day.over() ? leucine : 0.0);
        top = std::max(top, leucine);
        const std::optional<double> allowance = day.logged() ? day.total->allowance : std::nullopt;
        if (!allowance) {
            inRun = false;
            continue;
        }
        top = std::max(top, *allowance);
        if (!inRun) runs.emplace_back();
        inRun = true;
        // Across the whole width of the day's bar, so a single day shows too.
        runs.back() << QPointF(i - 0.5, *allowance) << QPointF(i + 0.5, *allowance);
    }

    // Only what changed is set: each change of an axis or a series lays out the chart's labels
    // and every bar on it again, and costs more than drawing them.
    if (axisDays_->min() != -0.5 || axisDays_->max() != count - 0.5) {
        axisDays_->setRange(-0.5, count - 0.5);
    }
    if (count > 0) dayLabels_->setTitle(title_);
    relabel();
    scale(axisLeucine_, leucineLabels_, top > 0.0 ? top * 1.1 : 100.0);
    drawBlood(count);
    fitMargins();

    for (auto [set, values] : {std::pair{eaten_, &eaten}, std::pair{over_, &over}}) {
        bool same = set->count() == values->size();
        for (int i = 0; same && i < count; ++i) same = set->at(i) == (*values)[i];
        if (same) continue;
        if (set->count() > 0) set->remove(0, set->count());
        set->append(*values);
    }
    while (lines_.size() < runs.size()) {
        auto* line = new QLineSeries;
        //: The chart's legend: the line of the day's leucine allowance.
        line->setName(tr("Allowance (mg)"));
        lines_.push_back(line);
        styleSeries();
        addSeries(line, axisLeucine_);
    }
    allowance_.assign(lines_.begin(), lines_.begin() + qsizetype(runs.size()));
    for (size_t i = 0; i < lines_.size(); ++i) {
        const QList<QPointF> points = i < runs.size() ? runs[i] : QList<QPointF>();
        if (lines_[i]->points() != points) lines_[i]->replace(points);
    }
    stripeOver();
    stripes_->update();  // other days, or other figures on them
}
// The chart in the window's own palette, light or dark.
void Chart::setLook(const QPalette& palette, const QFont& font) {
    palette_ = palette;
    font_ = font;
    const QPalette& pal = palette_;
    const QColor text = pal.color(QPalette::WindowText);
    QColor grid = pal.color(QPalette::Mid);
    chart_->setBackgroundBrush(pal.brush(QPalette::Base));
    chart_->setPlotAreaBackgroundVisible(false);
    QFont title = font_;
    title.setBold(true);
    for (QAbstractAxis* axis : chart_->axes()) {
        // Each of these lays the chart out anew, even with the same value: set only changes.
        if (axis->labelsColor() != text) {
            axis->setLabelsColor(text);
            axis->setTitleBrush(text);
            axis->setLinePenColor(text);
            axis->setGridLineColor(grid);
        }
        if (axis->labelsFont() != font_) axis->setLabelsFont(font_);
        if (axis->titleFont() != title) axis->setTitleFont(title);
    }
    dayLabels_->setLook(font_, title, text);
    leucineLabels_->setLook(font_, title, text, grid);  // its lines are the ones to read
    bloodLabels_->setLook(font_, title, text, QColor());
    fitMargins();
    styleSeries();
}

// Room beside and under the plot for the axes' labels and titles, as the axes' own would take.
// Set only when it changes: each change lays the chart out again.
void Chart::fitMargins() {
    const QMargins margins(chartMargins_.left() + leucineLabels_->room(), chartMargins_.top(),
                           chartMargins_.right() + bloodLabels_->room(),
                           chartMargins_.bottom() + dayLabels_->room());
    if (chart_->margins() != margins) chart_->setMargins(margins);
}

// Stripes show on a bar a few pixels wide; on the thin bars of a long range they cannot. There
// a mark along the top of the plot over each such day, the colour, the legend and the tooltip
// tell the days over the allowance. Thinner still, a bar is drawn without its outline, which
// would cover it: the dark red outlines of the days over made every day look over.
bool Chart::stripeOver() {
    const double bar =
        days_.empty() ? 0.0 : chart_->plotArea().width() / double(days_.size()) * bars_->barWidth();
    outline(bar >= kOutlinedWidth);
    const bool wide = bar >= kStripedWidth;
    if (stripes_->shown() == wide) return false;
    stripes_->setShown(wide);
    return true;
}

void Chart::outline(bool outlined) {
    for (QBarSet* set : {eaten_, over_}) {
        QPen pen = set->pen();
        pen.setStyle(outlined ? Qt::SolidLine : Qt::NoPen);
        if (set->pen() != pen) set->setPen(pen);
    }
}

void Chart::styleSeries() {
    const QPalette pal = palette_;
    const QColor text = pal.color(QPalette::WindowText);
    if (eaten_) {
        eaten_->setColor(kEatenColour);
        eaten_->setBorderColor(kEatenColour.darker(130));
        over_->setColor(kOverColour);
        over_->setBorderColor(kOverColour.darker(130));
    }
    if (bandSeries_) {
        // As a light wash of green over the chart's background, but opaque: a see-through fill
        // is blended scanline by scanline and handed to worker threads, which took longer than
        // the rest of a fortnight's chart. The grid is drawn over it.
        const QColor base = pal.color(QPalette::Base);
        const auto wash = [](int over, int under) { return under + (over - under) * 48 / 255; };
        bandSeries_->setBrush(QColor(wash(kWithinColour.red(), base.red()),
                                     wash(kWithinColour.green(), base.green()),
                                     wash(kWithinColour.blue(), base.blue())));
        bandSeries_->setPen(QPen(kWithinColour, 1.0, Qt::DashLine));
    }
    for (QScatterSeries* series : scatter_) {
        const auto standing = blood::Standing(series->property("standing").toInt());
        const Mark mark = sample_mark(standing, pal);
        // The series' own markers are where a tooltip is found; marks_ draws them.
        series->setMarkerShape(mark.shape == SampleMarks::Shape::Triangle
                                   ? QScatterSeries::MarkerShapeTriangle
                               : mark.shape == SampleMarks::Shape::Diamond
                                   ? QScatterSeries::MarkerShapeRotatedRectangle
                                   : QScatterSeries::MarkerShapeCircle);
        series->setMarkerSize(mark.size);
        series->setBrush(Qt::NoBrush);
        series->setPen(Qt::NoPen);
    }
    if (marks_) markSamples();
    const QPen line(text, 2.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    for (QLineSeries* l : lines_) {
        if (l->pen() != line) l->setPen(line);
    }
}

// The chart's series, made once and refilled with each range. Behind to front: the target band,
// the bars, the allowance, the samples, so none hides behind a bar.
void Chart::makeSeries() {
    auto* upper = new QLineSeries;
    auto* lower = new QLineSeries;
    bandSeries_ = new QAreaSeries(upper, lower);
    upper->setParent(bandSeries_);
    lower->setParent(bandSeries_);
    bandSeries_->setVisible(false);

    bars_ = new QStackedBarSeries;
    bars_->setBarWidth(0.8);
    //: The chart's legend: the bars of leucine eaten within the allowance.
    eaten_ = new QBarSet(tr("Leucine eaten (mg)"));
    //: The chart's legend: the striped part of a bar above the day's allowance.
    over_ = new QBarSet(tr("Over the allowance (mg)"));
    bars_->append(eaten_);
    bars_->append(over_);
    for (QBarSet* set : {eaten_, over_}) {
        connect(set, &QBarSet::clicked, this, &Chart::dayClicked);
        connect(set, &QBarSet::hovered, this, [this](bool on, int index) {
            emit dayHovered(on && index >= 0 && index < int(days_.size()) ? index : -1);
        });
    }

    for (blood::Standing standing : {blood::Standing::Within, blood::Standing::Below,
                                     blood::Standing::Above, blood::Standing::NoTarget}) {
        auto* series = new QScatterSeries;
        series->setName(history::samples_name(standing));
        series->setProperty("standing", int(standing));
        connect(series, &QScatterSeries::hovered, this, [this, series](const QPointF& at, bool on) {
            if (!on) return emit sampleHovered({}, {});
            for (const history::SamplePoint& p : points_) {
                if (p.x == at.x() && p.level == at.y()) {
                    const qreal size = series->markerSize();
                    const QPointF centre = chart_->mapToPosition(at, series);
                    emit sampleHovered(
                        p.tip, QRectF(centre - QPointF(size, size) / 2, QSizeF(size, size)));
                    return;
                }
            }
        });
        scatter_.push_back(series);
    }

    // Coloured before they are added, so each is drawn once in its own colours.
    styleSeries();
    // The chart's own item for a series it was just given.
    const auto added = [this](QAbstractSeries* series, QValueAxis* y) {
        const QList<QGraphicsItem*> before = chart_->childItems();
        addSeries(series, y);
        QGraphicsItem* item = nullptr;
        for (QGraphicsItem* child : chart_->childItems()) {
            if (!before.contains(child)) item = child;
        }
        return item;
    };
    QGraphicsItem* bandItem = added(bandSeries_, axisBlood_);
    QGraphicsItem* barsItem = added(bars_, axisLeucine_);
    // Items of the same height stack in the order they came, the later above: the grid goes
    // over the target band and under the bars, the stripes right above the bars.
    stripes_ = new OverStripes(chart_, bars_, over_, kOverColour, kStripeColour);
    stripes_->reshape();
    if (bandItem && barsItem) {
        stripes_->setZValue(barsItem->zValue());
        leucineLabels_->setZValue(barsItem->zValue());
        bandItem->stackBefore(leucineLabels_);
    }
    const QList<QGraphicsItem*> beforeSamples = chart_->childItems();
    for (QScatterSeries* series : scatter_) addSeries(series, axisBlood_);
    marks_ = new SampleMarks(chart_, scatter_.front());
    marks_->reshape();
    for (QGraphicsItem* item : chart_->childItems()) {
        if (item != marks_ && !beforeSamples.contains(item)) marks_->setZValue(item->zValue());
    }
}

void Chart::addSeries(QAbstractSeries* series, QValueAxis* y) {
    chart_->addSeries(series);
    series->attachAxis(axisDays_);
    series->attachAxis(y);
}

// The target range as a band behind the bars, and the samples, on an axis of their own.
void Chart::drawBlood(int count) {
    const bool hasTarget = target_.low || target_.high;
    if (axisBlood_->isVisible() != (hasTarget || !points_.empty())) {
        axisBlood_->setVisible(hasTarget || !points_.empty());
    }
    const QString unit = blood::unit_text(unit_);
    if (!axisBlood_->titleText().contains(unit)) {
        //: The chart's right axis title; %1 the unit of the levels ("µmol/L").
        axisBlood_->setTitleText(tr("Blood leucine (%1)").arg(unit));
        //: The chart's legend: the band of the blood leucine target range; %1 its unit.
        bandSeries_->setName(tr("Target range (%1)").arg(unit));
    }
    const auto shown = [this](double umol) {
        return blood::from_umol(umol, blood::Acid::Leucine, unit_);
    };
    double top = 0.0;
    for (const history::SamplePoint& p : points_) top = std::max(top, p.level);
    for (const std::optional<double>& end : {target_.low, target_.high}) {
        if (end) top = std::max(top, shown(*end));
    }
    if (axisBlood_->isVisible()) scale(axisBlood_, bloodLabels_, top > 0.0 ? top * 1.15 : 1.0);
    bloodLabels_->refresh();

    band_ = hasTarget ? bandSeries_ : nullptr;
    if (bandSeries_->isVisible() != hasTarget) bandSeries_->setVisible(hasTarget);
    if (hasTarget) {
        const double low = target_.low ? shown(*target_.low) : 0.0;
        const double high = target_.high ? shown(*target_.high) : axisBlood_->max();
        const QList<QPointF> upper{{-0.5, high}, {count - 0.5, high}};
        const QList<QPointF> lower{{-0.5, low}, {count - 0.5, low}};
        if (bandSeries_->upperSeries()->points() != upper)
            bandSeries_->upperSeries()->replace(upper);
        if (bandSeries_->lowerSeries()->points() != lower)
            bandSeries_->lowerSeries()->replace(lower);
    }

    samples_.clear();
    for (QScatterSeries* series : scatter_) {
        const auto standing = blood::Standing(series->property("standing").toInt());
        QList<QPointF> points;
        for (const history::SamplePoint& p : points_) {
            if (p.standing == standing) points << QPointF(p.x, p.level);
        }
        if (series->points() != points) series->replace(points);
        if (!points.isEmpty()) samples_.push_back(series);
    }
    markSamples();
}

void Chart::markSamples() {
    std::vector<Mark> marks;
    marks.reserve(points_.size());
    for (const history::SamplePoint& p : points_) {
        Mark mark = sample_mark(p.standing, palette_);
        mark.value = QPointF(p.x, p.level);
        marks.push_back(mark);
    }
    marks_->setMarks(std::move(marks));
}

// Labels of the day axis as many as fit the plot's width: every day, every other, or on whole
// weeks or months for long ranges; counted back from the last day, so the day most looked at
// always has its label. Over more than a year, months and years.
void Chart::relabel() {
    const int count = int(days_.size());
    const qreal slot = count > 0 ? chart_->plotArea().width() / count : 0.0;
    const QLocale locale;
    std::vector<std::pair<int, QString>> labels;
    if (count > kDayLabelled) {
        // On the first of every month, or of every few months or years, as many as fit.
        const QFontMetrics metrics(font_);
        int months = 1;
        for (int candidate : {1, 2, 3, 6, 12, 24, 60, 120, 240}) {
            months = candidate;
            const QString widest =
                candidate < 12 ? locale.toString(QDate(2000, 5, 1), QStringLiteral("MMM yyyy"))
                               : QStringLiteral("2000");
            if (slot * 30.4 * candidate >= metrics.horizontalAdvance(widest) * 3 / 2) break;
        }
        const QDate first = days_.front().date, last = days_.back().date;
        const QString format = months < 12 ? QStringLiteral("MMM yyyy") : QStringLiteral("yyyy");
        // The first labelled month is the first whole one of the range that lies on the step:
        // January, April, July and October for a step of three.
        QDate at(first.year(), first.month(), 1);
        if (at < first) at = at.addMonths(1);
        while ((at.year() * 12 + at.month() - 1) % months != 0) at = at.addMonths(1);
        for (; at <= last; at = at.addMonths(months)) {
            labels.emplace_back(int(first.daysTo(at)), locale.toString(at, format));
        }
        dayLabels_->setLabels(std::move(labels), count);
        return;
    }
    const int room = label_room(font_);
    int step = 1;
    for (int candidate : {1, 2, 7, 14, 30, 61, 91, 182, 365}) {
        step = candidate;
        if (slot * candidate >= room) break;
    }
    for (int i = count > 0 ? (count - 1) % step : 0; i < count; i += step) {
        labels.emplace_back(i, locale.toString(days_[size_t(i)].date, QStringLiteral("d MMM")));
    }
    dayLabels_->setLabels(std::move(labels), count);
}
std::vector<LegendEntry> Chart::legend() const {
    std::vector<LegendEntry> entries;
    const auto bar = [](QBrush brush, QColor border) {
        return [brush, border](QPainter& p, const QRectF& r, qreal) {
            p.setPen(border);
            p.setBrush(brush);
            p.drawRect(r);
        };
    };
    entries.push_back({eaten_->label(), bar(eaten_->brush(), eaten_->borderColor())});
    entries.push_back({over_->label(), [this](QPainter& p, const QRectF& r, qreal ratio) {
                           stripes_->drawSwatch(p, r, over_->borderColor(), ratio);
                       }});
    if (!allowance_.empty()) {
        const QPen pen = allowance_.front()->pen();
        entries.push_back({allowance_.front()->name(), [pen](QPainter& p, const QRectF& r, qreal) {
                               p.setPen(pen);
                               p.drawLine(QPointF(r.left(), r.center().y()),
                                          QPointF(r.right(), r.center().y()));
                           }});
    }
    if (band_) entries.push_back({band_->name(), bar(band_->brush(), band_->pen().color())});
    for (QScatterSeries* series : samples_) {
        const Mark mark =
            sample_mark(blood::Standing(series->property("standing").toInt()), palette_);
        entries.push_back({series->name(), [mark](QPainter& p, const QRectF& r, qreal) {
                               const qreal d = r.height() - 2;
                               SampleMarks::draw(
                                   p, QRectF(r.center() - QPointF(d / 2, d / 2), QSizeF(d, d)),
                                   mark);
                           }});
    }
    return entries;
}

// The swatch as a picture a line of the legend high, at `ratio` device pixels per pixel.
QPixmap Chart::swatch(const LegendEntry& entry, qreal ratio) const {
    const int height = QFontMetrics(font_).height();
    const QSize size(height * 3 / 2, height);
    QPixmap swatch(size * ratio);
    swatch.setDevicePixelRatio(ratio);
    swatch.fill(Qt::transparent);
    QPainter p(&swatch);
    p.setRenderHint(QPainter::Antialiasing);
    entry.draw(p, QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1), ratio);
    p.end();
    return swatch;
}

void Chart::fillLegend(QGridLayout* grid, QWidget* owner) {
    // The same entries in the same colours keep their labels: remaking them lays the whole
    // window out again.
    const qreal ratio = owner->devicePixelRatioF();
    QStringList key{palette_.color(QPalette::WindowText).name(),
                    palette_.color(QPalette::Base).name(), QString::number(ratio)};
    key << eaten_->label() << over_->label() << QString::number(stripes_->shown());
    if (!allowance_.empty()) key << allowance_.front()->name();
    if (band_) key << band_->name();
    for (QScatterSeries* series : samples_) key << series->name();
    if (key == legendKey_) return;
    legendKey_ = key;
    while (QLayoutItem* item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    int at = 0;
    for (const LegendEntry& entry : legend()) {
        auto* mark = new QLabel(owner);
        mark->setPixmap(swatch(entry, ratio));
        auto* words = new QLabel(entry.name, owner);
        words->setObjectName(QStringLiteral("legend"));
        text_fit::keep_fitting(words);
        auto* row = new QHBoxLayout;
        row->addWidget(mark);
        row->addWidget(words, 1);
        auto* item = new QWidget(owner);
        item->setLayout(row);
        row->setContentsMargins(0, 0, 0, 0);
        grid->addWidget(item, at / 3, at % 3);
        ++at;
    }
}

QSizeF Chart::layOut(QSize size, int legendWidth) {
    // On paper: square corners and no shadow.
    chart_->setBackgroundRoundness(0);
    chart_->setDropShadowEnabled(false);
    if (!chart_->scene()) {
        scene_ = std::make_unique<QGraphicsScene>();
        scene_->addItem(chart_);
    }
    chart_->resize(QSizeF(size));
    // Laid out now, not when the chart's layout request comes round: the axes' room follows the
    // labels, and the labels the plot's width, so it settles in a round or two.
    for (int round = 0; round < 3; ++round) {
        chart_->layout()->invalidate();
        chart_->layout()->activate();
    }
    stripeOver();

    // The legend in rows of three under the chart, `legendWidth` wide, spaced as History's
    // window spaces its row of labels: each column as wide as its widest entry, the narrower
    // ones sharing what is left alike.
    const std::vector<LegendEntry> entries = legend();
    const QFontMetricsF metrics(font_);
    const qreal line = QFontMetrics(font_).height();
    const qreal swatchWidth = QFontMetrics(font_).height() * 3 / 2;
    std::vector<qreal> widths(std::min<size_t>(entries.size(), 3), 0.0);
    for (size_t i = 0; i < entries.size(); ++i) {
        widths[i % 3] =
            std::max(widths[i % 3], swatchWidth + kLegendWordsGap +
                                        std::ceil(metrics.horizontalAdvance(entries[i].name)));
    }
    std::vector<bool> kept(widths.size(), false);
    qreal left = legendWidth - kLegendColumnGap * qreal(int(widths.size()) - 1);
    for (bool again = true; again;) {
        again = false;
        const auto open = std::count(kept.begin(), kept.end(), false);
        const qreal fair = open > 0 ? left / qreal(open) : 0.0;
        for (size_t c = 0; c < widths.size(); ++c) {
            if (!kept[c] && widths[c] > fair) {
                kept[c] = true;
                left -= widths[c];
                again = true;
            }
        }
        if (!again) {
            for (size_t c = 0; c < widths.size(); ++c) {
                if (!kept[c]) widths[c] = fair;
            }
        }
    }
    std::vector<qreal> columns{0.0};
    for (qreal w : widths) columns.push_back(columns.back() + w + kLegendColumnGap);
    pageChart_ = QRectF(QPointF(0, 0), QSizeF(size));
    page_ = pageChart_;
    pageLegend_.clear();
    // In whole pixels, as the window lays them out: the first rows take what does not share out.
    const int rows = int((entries.size() + 2) / 3);
    const int room = int(2 * line + kLegendRoom - (rows - 1) * kLegendGap);
    for (size_t i = 0; i < entries.size(); ++i) {
        const int r = int(i / 3);
        const qreal x = columns[i % 3];
        const qreal y =
            size.height() + kLegendGap * (r + 1) + r * (room / rows) + std::min(r, room % rows);
        const qreal row = room / rows + (r < room % rows ? 1 : 0);
        const QRectF swatch(x, y, swatchWidth, row);
        const QRectF words(swatch.right() + kLegendWordsGap, y,
                           widths[i % 3] - swatchWidth - kLegendWordsGap, row);
        page_ |= swatch | words;
        pageLegend_.push_back({entries[i], swatch, words});
    }
    return page_.size();
}

void Chart::paint(QPainter& painter, const QRectF& target) {
    if (page_.isEmpty()) return;
    painter.save();
    painter.translate(target.topLeft());
    const qreal scale = target.width() / page_.width();
    painter.scale(scale, scale);
    painter.translate(-page_.topLeft());
    chart_->scene()->render(&painter, pageChart_, chart_->sceneBoundingRect());
    // The legend's words as text, in the chart's pixels, which the painter's scale carries onto
    // the page; its swatches as the window shows them.
    QFont font = font_;
    font.setPixelSize(QFontInfo(font_).pixelSize());
    for (const Placed& placed : pageLegend_) {
        const QPixmap picture = swatch(placed.entry, 1.0);
        QRectF box(QPointF(), picture.deviceIndependentSize());
        box.moveTopLeft(
            QPointF(placed.swatch.left(), placed.swatch.center().y() - box.height() / 2));
        painter.drawPixmap(box, picture, QRectF(picture.rect()));
        painter.setFont(font);
        painter.setPen(palette_.color(QPalette::WindowText));
        painter.drawText(placed.words, Qt::AlignLeft | Qt::AlignVCenter, placed.entry.name);
    }
    painter.restore();
}

QRectF Chart::daySlot(int index) const {
    const QRectF plot = chart_->plotArea();
    const qreal slot = plot.width() / qreal(days_.size());
    return QRectF(plot.left() + slot * index, plot.top(), slot, plot.height());
}

int Chart::dayAt(QPointF at) const {
    const QRectF plot = chart_->plotArea();
    if (days_.empty() || !plot.contains(at)) return -1;
    const int index = int((at.x() - plot.left()) / (plot.width() / qreal(days_.size())));
    return std::clamp(index, 0, int(days_.size()) - 1);
}

}  // namespace history_chart
