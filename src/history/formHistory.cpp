#include "history/formHistory.h"

#include "app/dates.h"
#include "history/chart_marks.h"

#include "dialogs/dialog_controls.h"
#include "diary/formDiary.h"
#include "ui/data_events.h"
#include "ui/message.h"
#include "ui/shared_window.h"
#include "ui/text_fit.h"

#include <QAbstractItemView>
#include <QAreaSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGraphicsRectItem>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

SharedWindow<class formHistory> g_instance;
QByteArray g_geometry;

constexpr QSize kDefaultSize{820, 560};
constexpr int kCustom = int(std::size(history::kRanges));  // the popup's last item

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

using Mark = history_chart::SampleMarks::Mark;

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
            mark.shape = history_chart::SampleMarks::Shape::Triangle;
            break;
        case blood::Standing::Above:
            mark.fill = kAboveColour;
            mark.shape = history_chart::SampleMarks::Shape::Diamond;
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

}  // namespace

formHistory::formHistory() : QWidget(nullptr) {
    setObjectName(QStringLiteral("formHistory"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("History"));
    setWindowFlags(Qt::Window);
    setFont(dialog_controls::system_font());
    CreateControls();
    resize(kDefaultSize);
    if (!g_geometry.isEmpty()) restoreGeometry(g_geometry);
    showDays(history::kDefaultRange);
    colour();
    text_fit::keep_fitting_all(this);
}

formHistory::~formHistory() = default;

bool formHistory::overStriped() const { return stripes_ && stripes_->shown(); }

void formHistory::CreateControls() {
    auto* outer = new QVBoxLayout(this);

    auto* rangeBar = new QHBoxLayout;
    auto* rangeLabel = new QLabel(QStringLiteral("Range"), this);
    popRange_ = new QComboBox(this);
    popRange_->setObjectName(QStringLiteral("popRange"));
    for (int days : history::kRanges) popRange_->addItem(QStringLiteral("%1 days").arg(days), days);
    popRange_->addItem(QStringLiteral("Custom"), 0);
    rangeLabel->setBuddy(popRange_);
    // The open popup's list is what the reader lands on; it is named like the popup.
    popRange_->view()->setAccessibleName(rangeLabel->text());
    const auto dateField = [this](const char* name) {
        auto* field = new QDateEdit(this);
        field->setObjectName(QString::fromLatin1(name));
        field->setCalendarPopup(true);
        field->setDisplayFormat(dates::short_format());
        field->setMinimumDate(QDate(1900, 1, 1));
        return field;
    };
    auto* fromLabel = new QLabel(QStringLiteral("From"), this);
    dateFrom_ = dateField("dateFrom");
    fromLabel->setBuddy(dateFrom_);
    auto* toLabel = new QLabel(QStringLiteral("To"), this);
    dateTo_ = dateField("dateTo");
    toLabel->setBuddy(dateTo_);
    rangeBar->addWidget(rangeLabel);
    rangeBar->addWidget(popRange_);
    rangeBar->addSpacing(12);
    rangeBar->addWidget(fromLabel);
    rangeBar->addWidget(dateFrom_);
    rangeBar->addWidget(toLabel);
    rangeBar->addWidget(dateTo_);
    rangeBar->addStretch(1);
    outer->addLayout(rangeBar);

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
    axisLeucine_->setTitleText(QStringLiteral("Leucine (mg)"));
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
    dayLabels_ = new history_chart::DayLabels(chart_);
    leucineLabels_ = new history_chart::ValueLabels(chart_, axisLeucine_, Qt::AlignLeft);
    bloodLabels_ = new history_chart::ValueLabels(chart_, axisBlood_, Qt::AlignRight);
    chartMargins_ = chart_->margins();
    connect(chart_, &QChart::plotAreaChanged, this, [this] {
        for (history_chart::PlotMark* mark : std::initializer_list<history_chart::PlotMark*>{
                 dayLabels_, leucineLabels_, bloodLabels_, stripes_, marks_}) {
            if (mark) mark->reshape();
        }
        frameDay();
        relabel();
        // The legend's swatch follows, once the chart's own layout is over.
        if (stripes_ && stripeOver()) {
            QMetaObject::invokeMethod(this, &formHistory::fillLegend, Qt::QueuedConnection);
        }
    });
    chartView_ = new QChartView(chart_, this);
    chartView_->setObjectName(QStringLiteral("chartView"));
    chartView_->setAccessibleName(QStringLiteral("Leucine per day"));
    // A change of range changes most of the chart. Painted as one rectangle, it fills and copies
    // straight into the window; painted as many, each fill is cut into spans and handed to
    // worker threads.
    chartView_->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    // No smoothing: the chart's lines and bars lie along the pixels, and smoothing them all cost
    // a third of a fortnight's chart. The samples' marks smooth their own edges.
    // The keyboard reaches the days as the pointer does: Left and Right (Home, End) go from
    // day to day, marked with a frame, their figures told as the chart's description and in
    // a tooltip, and Return opens the Diary on the day. The view takes the keys, by Tab and by
    // a click; its viewport hands the focus to it. (A focus policy set on the viewport would be
    // passed on to the view as well, so none is.)
    chartView_->setFocusPolicy(Qt::StrongFocus);
    chartView_->viewport()->setAccessibleName(chartView_->accessibleName());
    chartView_->installEventFilter(this);
    chartView_->viewport()->installEventFilter(this);
    dayFrame_ = new QGraphicsRectItem(chart_);
    dayFrame_->setBrush(Qt::NoBrush);
    dayFrame_->setZValue(100);  // over every series
    dayFrame_->setAcceptedMouseButtons(Qt::NoButton);
    dayFrame_->setVisible(false);
    chartView_->setMinimumSize(360, 240);
    outer->addWidget(chartView_, 1);
    legend_ = new QGridLayout;
    legend_->setHorizontalSpacing(16);
    outer->addLayout(legend_);
    outer->addSpacing(6);

    auto* summary = new QGridLayout;
    const auto figure = [this](const char* name) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        // Plain, not selectable: a selectable label is a whole text document, whose layout on
        // every change of range cost more than the bars. The figures go out in the report.
        label->setTextFormat(Qt::PlainText);
        return label;
    };
    lblLogged_ = figure("lblLogged");
    lblOver_ = figure("lblOver");
    lblAverage_ = figure("lblAverage");
    lblDeviation_ = figure("lblDeviation");
    summary->addWidget(lblLogged_, 0, 0);
    summary->addWidget(lblAverage_, 0, 1);
    summary->addWidget(lblOver_, 1, 0);
    summary->addWidget(lblDeviation_, 1, 1);
    summary->setHorizontalSpacing(24);
    summary->setColumnStretch(1, 1);
    outer->addLayout(summary);

    setTabOrder(popRange_, dateFrom_);
    setTabOrder(dateFrom_, dateTo_);

    connect(popRange_, &QComboBox::activated, this, &formHistory::rangeChosen);
    connect(dateFrom_, &QDateEdit::dateChanged, this, &formHistory::datesEdited);
    connect(dateTo_, &QDateEdit::dateChanged, this, &formHistory::datesEdited);
    // A restored data file is another diary.
    connect(dataEvents(), &DataEvents::dataReplaced, this, [this] { reload(); });
}

QDate formHistory::first() const { return dateFrom_->date(); }
QDate formHistory::last() const { return dateTo_->date(); }

void formHistory::showDays(int days) {
    const QDate today = QDate::currentDate();
    settingDates_ = true;
    dateTo_->setDate(today);
    dateFrom_->setDate(history::first_of(today, days));
    settingDates_ = false;
    const int index = popRange_->findData(days);
    popRange_->setCurrentIndex(index >= 0 ? index : kCustom);
    reload();
}

void formHistory::showRange(QDate first, QDate last) {
    if (last < first) std::swap(first, last);
    settingDates_ = true;
    dateFrom_->setDate(first);
    dateTo_->setDate(last);
    settingDates_ = false;
    popRange_->setCurrentIndex(kCustom);
    reload();
}

void formHistory::rangeChosen(int index) {
    const int days = popRange_->itemData(index).toInt();
    if (days > 0) showDays(days);  // "Custom" keeps the dates until they are edited
}

void formHistory::datesEdited() {
    if (settingDates_) return;
    // Return in a date field signals its date again, changed or not: the same dates are the
    // same range, whichever way it was chosen.
    if (!days_.empty() && days_.front().date == first() && days_.back().date == last()) return;
    showRange(dateFrom_->date(), dateTo_->date());
}

void formHistory::reload() {
    history::RangeData read = history::read_range(first(), last());
    show_message(read.message);
    // The summary is of the whole range; a range longer than the chart can draw is drawn over
    // the days with anything recorded.
    summary_ = history::summarise(first(), last(), read.totals);
    span_ = history::chart_span(first(), last(), read.totals, read.samples);
    days_ = history::days_of(span_.first, span_.last, read.totals);
    unit_ = read.unit;
    target_ = read.target;
    points_ = history::sample_points(span_.first, int(days_.size()), read.samples, target_, unit_);
    draw();
}

void formHistory::draw() {
    if (!bars_) makeSeries();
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
    if (count > 0) dayLabels_->setTitle(span_.title);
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
        line->setName(QStringLiteral("Allowance (mg)"));
        lines_.push_back(line);
        styleSeries();
        addSeries(line, axisLeucine_);
    }
    allowance_.assign(lines_.begin(), lines_.begin() + qsizetype(runs.size()));
    for (size_t i = 0; i < lines_.size(); ++i) {
        const QList<QPointF> points = i < runs.size() ? runs[i] : QList<QPointF>();
        if (lines_[i]->points() != points) lines_[i]->replace(points);
    }

    const history::Summary& s = summary_;
    lblLogged_->setText(s.logged_text);
    lblOver_->setText(s.over_text);
    lblAverage_->setText(s.average_text);
    lblDeviation_->setText(s.deviation_text);
    // Another range keeps the day in hand when it holds it, otherwise takes its last day.
    if (current_.isValid() && (current_ < first() || current_ > last())) current_ = QDate();
    frameDay();
    stripeOver();
    stripes_->update();  // other days, or other figures on them
    fillLegend();
}

// The chart in the window's own palette, light or dark, and crisp at the screen's pixel ratio.
void formHistory::colour() {
    const QPalette pal = palette();
    const QColor text = pal.color(QPalette::WindowText);
    QColor grid = pal.color(QPalette::Mid);
    chart_->setBackgroundBrush(pal.brush(QPalette::Base));
    chart_->setPlotAreaBackgroundVisible(false);
    QFont title = font();
    title.setBold(true);
    for (QAbstractAxis* axis : chart_->axes()) {
        // Each of these lays the chart out anew, even with the same value: set only changes.
        if (axis->labelsColor() != text) {
            axis->setLabelsColor(text);
            axis->setTitleBrush(text);
            axis->setLinePenColor(text);
            axis->setGridLineColor(grid);
        }
        if (axis->labelsFont() != font()) axis->setLabelsFont(font());
        if (axis->titleFont() != title) axis->setTitleFont(title);
    }
    dayLabels_->setLook(font(), title, text);
    leucineLabels_->setLook(font(), title, text, grid);  // its lines are the ones to read
    bloodLabels_->setLook(font(), title, text, QColor());
    fitMargins();
    styleSeries();
    fillLegend();
}

// Room beside and under the plot for the axes' labels and titles, as the axes' own would take.
// Set only when it changes: each change lays the chart out again.
void formHistory::fitMargins() {
    const QMargins margins(chartMargins_.left() + leucineLabels_->room(), chartMargins_.top(),
                           chartMargins_.right() + bloodLabels_->room(),
                           chartMargins_.bottom() + dayLabels_->room());
    if (chart_->margins() != margins) chart_->setMargins(margins);
}

// Stripes show on a bar a few pixels wide; on the thin bars of a long range they cannot. There
// a mark along the top of the plot over each such day, the colour, the legend and the tooltip
// tell the days over the allowance. Thinner still, a bar is drawn without its outline, which
// would cover it: the dark red outlines of the days over made every day look over.
bool formHistory::stripeOver() {
    const double bar =
        days_.empty() ? 0.0 : chart_->plotArea().width() / double(days_.size()) * bars_->barWidth();
    outline(bar >= kOutlinedWidth);
    const bool wide = bar >= kStripedWidth;
    if (stripes_->shown() == wide) return false;
    stripes_->setShown(wide);
    return true;
}

void formHistory::outline(bool outlined) {
    for (QBarSet* set : {eaten_, over_}) {
        QPen pen = set->pen();
        pen.setStyle(outlined ? Qt::SolidLine : Qt::NoPen);
        if (set->pen() != pen) set->setPen(pen);
    }
}

void formHistory::styleSeries() {
    const QPalette pal = palette();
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
        series->setMarkerShape(mark.shape == history_chart::SampleMarks::Shape::Triangle
                                   ? QScatterSeries::MarkerShapeTriangle
                               : mark.shape == history_chart::SampleMarks::Shape::Diamond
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
void formHistory::makeSeries() {
    auto* upper = new QLineSeries;
    auto* lower = new QLineSeries;
    bandSeries_ = new QAreaSeries(upper, lower);
    upper->setParent(bandSeries_);
    lower->setParent(bandSeries_);
    bandSeries_->setVisible(false);

    bars_ = new QStackedBarSeries;
    bars_->setBarWidth(0.8);
    eaten_ = new QBarSet(QStringLiteral("Leucine eaten (mg)"));
    over_ = new QBarSet(QStringLiteral("Over the allowance (mg)"));
    bars_->append(eaten_);
    bars_->append(over_);
    for (QBarSet* set : {eaten_, over_}) {
        connect(set, &QBarSet::clicked, this, &formHistory::openDay);
        connect(set, &QBarSet::hovered, this, [this](bool on, int index) {
            if (!on || index < 0 || index >= int(days_.size())) return hideTip();
            showTip(history::day_tip(days_[size_t(index)]), daySlot(index));
        });
    }

    for (blood::Standing standing : {blood::Standing::Within, blood::Standing::Below,
                                     blood::Standing::Above, blood::Standing::NoTarget}) {
        auto* series = new QScatterSeries;
        series->setName(history::samples_name(standing));
        series->setProperty("standing", int(standing));
        connect(series, &QScatterSeries::hovered, this, [this, series](const QPointF& at, bool on) {
            if (!on) return hideTip();
            for (const history::SamplePoint& p : points_) {
                if (p.x == at.x() && p.level == at.y()) {
                    const qreal size = series->markerSize();
                    const QPointF centre = chart_->mapToPosition(at, series);
                    showTip(p.tip, QRectF(centre - QPointF(size, size) / 2, QSizeF(size, size)));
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
    stripes_ = new history_chart::OverStripes(chart_, bars_, over_, kOverColour, kStripeColour);
    stripes_->reshape();
    if (bandItem && barsItem) {
        stripes_->setZValue(barsItem->zValue());
        leucineLabels_->setZValue(barsItem->zValue());
        bandItem->stackBefore(leucineLabels_);
    }
    const QList<QGraphicsItem*> beforeSamples = chart_->childItems();
    for (QScatterSeries* series : scatter_) addSeries(series, axisBlood_);
    marks_ = new history_chart::SampleMarks(chart_, scatter_.front());
    marks_->reshape();
    for (QGraphicsItem* item : chart_->childItems()) {
        if (item != marks_ && !beforeSamples.contains(item)) marks_->setZValue(item->zValue());
    }
}

void formHistory::addSeries(QAbstractSeries* series, QValueAxis* y) {
    chart_->addSeries(series);
    series->attachAxis(axisDays_);
    series->attachAxis(y);
}

// The target range as a band behind the bars, and the samples, on an axis of their own.
void formHistory::drawBlood(int count) {
    const bool hasTarget = target_.low || target_.high;
    if (axisBlood_->isVisible() != (hasTarget || !points_.empty())) {
        axisBlood_->setVisible(hasTarget || !points_.empty());
    }
    const QString unit = blood::unit_text(unit_);
    if (!axisBlood_->titleText().contains(unit)) {
        axisBlood_->setTitleText(QStringLiteral("Blood leucine (%1)").arg(unit));
        bandSeries_->setName(QStringLiteral("Target range (%1)").arg(unit));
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

void formHistory::markSamples() {
    std::vector<Mark> marks;
    marks.reserve(points_.size());
    for (const history::SamplePoint& p : points_) {
        Mark mark = sample_mark(p.standing, palette());
        mark.value = QPointF(p.x, p.level);
        marks.push_back(mark);
    }
    marks_->setMarks(std::move(marks));
}

// Labels of the day axis as many as fit the plot's width: every day, every other, or on whole
// weeks or months for long ranges; counted back from the last day, so the day most looked at
// always has its label. Over more than a year, months and years.
void formHistory::relabel() {
    const int count = int(days_.size());
    const qreal slot = count > 0 ? chart_->plotArea().width() / count : 0.0;
    const QLocale locale;
    std::vector<std::pair<int, QString>> labels;
    if (count > kDayLabelled) {
        // On the first of every month, or of every few months or years, as many as fit.
        const QFontMetrics metrics(font());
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
    const int room = label_room(font());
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

// One entry for each kind of mark the chart holds now, its swatch drawn as the chart draws it.
void formHistory::fillLegend() {
    // The same entries in the same colours keep their labels: remaking them lays the whole
    // window out again.
    QStringList key{palette().color(QPalette::WindowText).name(),
                    palette().color(QPalette::Base).name(), QString::number(devicePixelRatioF())};
    key << eaten_->label() << over_->label() << QString::number(stripes_->shown());
    if (!allowance_.empty()) key << allowance_.front()->name();
    if (band_) key << band_->name();
    for (QScatterSeries* series : samples_) key << series->name();
    if (key == legendKey_) return;
    legendKey_ = key;
    while (QLayoutItem* item = legend_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const qreal ratio = devicePixelRatioF();
    const int height = QFontMetrics(font()).height();
    const QSize size(height * 3 / 2, height);
    int at = 0;
    const auto add = [&](const QString& name, const std::function<void(QPainter&, QRectF)>& draw) {
        QPixmap swatch(size * ratio);
        swatch.setDevicePixelRatio(ratio);
        swatch.fill(Qt::transparent);
        QPainter p(&swatch);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p, QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1));
        p.end();
        auto* mark = new QLabel(this);
        mark->setPixmap(swatch);
        auto* words = new QLabel(name, this);
        words->setObjectName(QStringLiteral("legend"));
        text_fit::keep_fitting(words);
        auto* row = new QHBoxLayout;
        row->addWidget(mark);
        row->addWidget(words, 1);
        auto* item = new QWidget(this);
        item->setLayout(row);
        row->setContentsMargins(0, 0, 0, 0);
        legend_->addWidget(item, at / 3, at % 3);
        ++at;
    };
    const auto bar = [](QBrush brush, QColor border) {
        return [brush, border](QPainter& p, QRectF r) {
            p.setPen(border);
            p.setBrush(brush);
            p.drawRect(r);
        };
    };
    add(eaten_->label(), bar(eaten_->brush(), eaten_->borderColor()));
    add(over_->label(), [this, ratio](QPainter& p, QRectF r) {
        stripes_->drawSwatch(p, r, over_->borderColor(), ratio);
    });
    if (!allowance_.empty()) {
        const QPen pen = allowance_.front()->pen();
        add(allowance_.front()->name(), [pen](QPainter& p, QRectF r) {
            p.setPen(pen);
            p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        });
    }
    if (band_) add(band_->name(), bar(band_->brush(), band_->pen().color()));
    for (QScatterSeries* series : samples_) {
        const Mark mark =
            sample_mark(blood::Standing(series->property("standing").toInt()), palette());
        add(series->name(), [mark](QPainter& p, QRectF r) {
            const qreal d = r.height() - 2;
            history_chart::SampleMarks::draw(
                p, QRectF(r.center() - QPointF(d / 2, d / 2), QSizeF(d, d)), mark);
        });
    }
}

int formHistory::currentDay() const {
    if (!current_.isValid() || days_.empty()) return -1;
    return int(days_.front().date.daysTo(current_));
}

// Where the day of bar `index` stands on the chart, from the plot's top to its bottom.
QRectF formHistory::daySlot(int index) const {
    const QRectF plot = chart_->plotArea();
    const qreal slot = plot.width() / qreal(days_.size());
    return QRectF(plot.left() + slot * index, plot.top(), slot, plot.height());
}

// The frame around the day in hand, while the chart has the keyboard, and that day's figures
// as the chart's description; otherwise the range's summary.
void formHistory::frameDay() {
    if (!dayFrame_) return;  // the chart lays itself out before the view is made
    const int index = chartView_->hasFocus() ? currentDay() : -1;
    if (index < 0 || index >= int(days_.size())) {
        dayFrame_->setVisible(false);
        const QString summary = QStringList{lblLogged_->text(), lblOver_->text(),
                                            lblAverage_->text(), lblDeviation_->text()}
                                    .join(QStringLiteral(". "));
        if (chartView_->accessibleDescription() != summary) {
            chartView_->setAccessibleDescription(summary);
        }
        return;
    }
    dayFrame_->setPen(QPen(palette().color(QPalette::WindowText), 2.0, Qt::DashLine));
    dayFrame_->setRect(daySlot(index).adjusted(1, 1, -1, -1));
    dayFrame_->setVisible(true);
    const QString tip = history::day_tip(days_[size_t(index)]);
    chartView_->setAccessibleDescription(
        QString(tip).replace(QLatin1Char('\n'), QStringLiteral(". ")));
}

// Moves the day in hand to `index`, kept within the range, and shows its figures (with `tell`).
void formHistory::goToDay(int index, bool tell) {
    if (days_.empty()) return;
    index = std::clamp(index, 0, int(days_.size()) - 1);
    current_ = days_[size_t(index)].date;
    frameDay();
    if (!tell) return;
    const QRectF slot = daySlot(index);
    showTip(history::day_tip(days_[size_t(index)]), slot,
            QPointF(slot.center().x(), slot.top() + slot.height() / 3));
}

// The bar of the day at `at` in the chart view's viewport, or -1.
int formHistory::dayAt(QPoint at) const {
    const QPointF in = chart_->mapFromScene(chartView_->mapToScene(at));
    const QRectF plot = chart_->plotArea();
    if (days_.empty() || !plot.contains(in)) return -1;
    const int index = int((in.x() - plot.left()) / (plot.width() / qreal(days_.size())));
    return std::clamp(index, 0, int(days_.size()) - 1);
}

// A tooltip that stays while the pointer rests within `area` (in the chart's coordinates), at
// the pointer or, from the keyboard, at `at`. Qt's own would go after ten seconds, and at once
// when the pointer's rest makes the chart look for an item with a tooltip of its own.
void formHistory::showTip(const QString& text, const QRectF& area, std::optional<QPointF> at) {
    const auto toViewport = [this](const QRectF& r) {
        return chartView_->mapFromScene(chart_->mapToScene(r)).boundingRect();
    };
    tip_ = text;
    tipArea_ = toViewport(area);
    const QPoint where =
        at ? chartView_->viewport()->mapToGlobal(chartView_->mapFromScene(chart_->mapToScene(*at)))
           : QCursor::pos();
    QToolTip::showText(where, tip_, chartView_->viewport(), tipArea_,
                       std::numeric_limits<int>::max());
}

void formHistory::hideTip() {
    tip_.clear();
    QToolTip::hideText();
}

bool formHistory::eventFilter(QObject* watched, QEvent* event) {
    if (watched == chartView_->viewport()) {
        if (event->type() == QEvent::ToolTip) {
            // The pointer rested: the chart would look for an item with a tooltip of its own,
            // find none and hide the day's or the sample's. The one shown stays, or comes back.
            const auto* help = static_cast<QHelpEvent*>(event);
            if (!tip_.isEmpty() && tipArea_.contains(help->pos())) {
                QToolTip::showText(help->globalPos(), tip_, chartView_->viewport(), tipArea_,
                                   std::numeric_limits<int>::max());
            }
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            // A click gives the chart the keyboard on the day clicked.
            const int index = dayAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            if (index >= 0) {
                current_ = days_[size_t(index)].date;
                frameDay();
            }
        }
        return QWidget::eventFilter(watched, event);
    }
    if (watched != chartView_) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::FocusIn:
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
                // The click says which day, and the pointer has its own tooltips.
                if (currentDay() < 0 && !days_.empty()) current_ = days_.back().date;
                frameDay();
            } else {
                goToDay(currentDay() >= 0 ? currentDay() : int(days_.size()) - 1, false);
                // The view passes the focus on to its scene next, and every focus change hides
                // the tooltip shown: the day's figures come once that is over.
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        if (chartView_->hasFocus() && currentDay() >= 0) goToDay(currentDay());
                    },
                    Qt::QueuedConnection);
            }
            break;
        case QEvent::FocusOut:
            frameDay();
            hideTip();
            break;
        case QEvent::KeyPress: {
            const int day = currentDay();
            switch (static_cast<QKeyEvent*>(event)->key()) {
                case Qt::Key_Left:
                    goToDay(day - 1);
                    return true;
                case Qt::Key_Right:
                    goToDay(day + 1);
                    return true;
                case Qt::Key_Home:
                    goToDay(0);
                    return true;
                case Qt::Key_End:
                    goToDay(int(days_.size()) - 1);
                    return true;
                case Qt::Key_Return:
                case Qt::Key_Enter:
                case Qt::Key_Space:
                    openDay(day);
                    return true;
                default:
                    break;
            }
            break;
        }
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void formHistory::openDay(int index) {
    if (index < 0 || index >= int(days_.size())) return;
    const QDate day = days_[size_t(index)].date;
    diary_menu::open_diary();
    if (class formDiary* d = openFormDiary()) d->showDay(day);
}

void formHistory::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    switch (event->type()) {
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
            colour();
            break;
        case QEvent::ActivationChange:
            // What was logged in the Diary meanwhile shows when History comes back to the front.
            if (!isActiveWindow()) {
                left_ = true;
            } else if (left_) {
                left_ = false;
                reload();
            }
            break;
        default:
            break;
    }
}

void formHistory::closeEvent(QCloseEvent* event) {
    g_geometry = saveGeometry();
    QWidget::closeEvent(event);
}

class formHistory* formHistory() {
    return g_instance.get([] { return new class formHistory(); });
}

class formHistory* openFormHistory() {
    return g_instance.open();
}

namespace history_menu {

void open_history() {
    class formHistory* w = formHistory();
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->activateWindow();
}

}  // namespace history_menu
