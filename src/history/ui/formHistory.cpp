#include "history/ui/formHistory.h"

#include "app/dates.h"
#include "history/ui/history_chart.h"

#include "dialogs/ui/dialog_controls.h"
#include "ui/data_events.h"
#include "ui/message.h"
#include "ui/shared_window.h"
#include "ui/text_fit.h"

#include <QAbstractItemView>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QGraphicsRectItem>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

SharedWindow<class formHistory> g_instance;
QByteArray g_geometry;

constexpr QSize kDefaultSize{820, 560};
constexpr int kCustom = int(std::size(history::kRanges));  // the popup's last item

}  // namespace

formHistory::formHistory() : QWidget(nullptr) {
    setObjectName(QStringLiteral("formHistory"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("History"));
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

const std::vector<history::Day>& formHistory::days() const { return chart_->days(); }
QChart* formHistory::chart() const { return chart_->chart(); }
QBarSet* formHistory::eatenSet() const { return chart_->eatenSet(); }
QBarSet* formHistory::overSet() const { return chart_->overSet(); }
bool formHistory::overStriped() const { return chart_->overStriped(); }
QStackedBarSeries* formHistory::bars() const { return chart_->bars(); }
const std::vector<QLineSeries*>& formHistory::allowanceLines() const {
    return chart_->allowanceLines();
}
const std::vector<QScatterSeries*>& formHistory::sampleSeries() const {
    return chart_->sampleSeries();
}
QAreaSeries* formHistory::targetBand() const { return chart_->targetBand(); }
const history_chart::SampleMarks* formHistory::sampleMarks() const { return chart_->sampleMarks(); }
QValueAxis* formHistory::bloodAxis() const { return chart_->bloodAxis(); }
QValueAxis* formHistory::leucineAxis() const { return chart_->leucineAxis(); }
QValueAxis* formHistory::dayAxis() const { return chart_->dayAxis(); }
const history_chart::DayLabels* formHistory::dayLabels() const { return chart_->dayLabels(); }
const history_chart::ValueLabels* formHistory::leucineLabels() const {
    return chart_->leucineLabels();
}
const history_chart::ValueLabels* formHistory::bloodLabels() const { return chart_->bloodLabels(); }

void formHistory::CreateControls() {
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(CreateRangeBar());
    outer->addWidget(CreateChart(), 1);
    legend_ = new QGridLayout;
    legend_->setHorizontalSpacing(16);
    outer->addLayout(legend_);
    outer->addSpacing(6);
    outer->addLayout(CreateSummary());

    setTabOrder(popRange_, dateFrom_);
    setTabOrder(dateFrom_, dateTo_);

    connect(popRange_, &QComboBox::activated, this, &formHistory::rangeChosen);
    connect(dateFrom_, &QDateEdit::dateChanged, this, &formHistory::datesEdited);
    connect(dateTo_, &QDateEdit::dateChanged, this, &formHistory::datesEdited);
    // A restored data file is another diary.
    connect(dataEvents(), &DataEvents::dataReplaced, this, [this] { reload(); });
}

// The Range popup and the From and To fields.
QLayout* formHistory::CreateRangeBar() {
    auto* rangeBar = new QHBoxLayout;
    //: The label of the popup that chooses how many days the chart shows.
    auto* rangeLabel = new QLabel(tr("Range"), this);
    popRange_ = new QComboBox(this);
    popRange_->setObjectName(QStringLiteral("popRange"));
    for (int days : history::kRanges) popRange_->addItem(tr("%1 days").arg(days), days);
    //: The range popup's item for any dates chosen in the From and To fields.
    popRange_->addItem(tr("Custom"), 0);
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
    auto* fromLabel = new QLabel(tr("From"), this);
    dateFrom_ = dateField("dateFrom");
    fromLabel->setBuddy(dateFrom_);
    auto* toLabel = new QLabel(tr("To"), this);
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
    return rangeBar;
}

// The chart in the view that takes the keyboard; history_chart::Chart draws it.
QWidget* formHistory::CreateChart() {
    chart_ = new history_chart::Chart(this);
    chart_->setLook(palette(), font());
    connect(chart_->chart(), &QChart::plotAreaChanged, this, &formHistory::frameDay);
    connect(chart_, &history_chart::Chart::legendChanged, this, &formHistory::fillLegend);
    connect(chart_, &history_chart::Chart::dayClicked, this, &formHistory::openDay);
    connect(chart_, &history_chart::Chart::dayHovered, this, [this](int index) {
        if (index < 0) return hideTip();
        showTip(history::day_tip(days()[size_t(index)]), chart_->daySlot(index));
    });
    connect(chart_, &history_chart::Chart::sampleHovered, this,
            [this](const QString& tip, const QRectF& area) {
                if (tip.isEmpty()) return hideTip();
                showTip(tip, area);
            });
    chartView_ = new QChartView(chart_->chart(), this);
    chartView_->setObjectName(QStringLiteral("chartView"));
    chartView_->setAccessibleName(tr("Leucine per day"));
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
    dayFrame_ = new QGraphicsRectItem(chart_->chart());
    dayFrame_->setBrush(Qt::NoBrush);
    dayFrame_->setZValue(100);  // over every series
    dayFrame_->setAcceptedMouseButtons(Qt::NoButton);
    dayFrame_->setVisible(false);
    chartView_->setMinimumSize(360, 240);
    return chartView_;
}

// What the range adds up to, under the chart.
QLayout* formHistory::CreateSummary() {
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
    return summary;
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
    if (!days().empty() && days().front().date == first() && days().back().date == last()) return;
    showRange(dateFrom_->date(), dateTo_->date());
}

void formHistory::reload() {
    history::RangeData read = history::read_range(first(), last());
    show_message(read.message);
    // The summary is of the whole range; a range longer than the chart can draw is drawn over
    // the days with anything recorded.
    const history::Summary s = history::summarise(first(), last(), read.totals);
    span_ = history::chart_span(first(), last(), read.totals, read.samples);
    chart_->setData({history::days_of(span_.first, span_.last, read.totals),
                     std::move(read.samples), read.target, read.unit, span_.title});
    lblLogged_->setText(s.logged_text);
    lblOver_->setText(s.over_text);
    lblAverage_->setText(s.average_text);
    lblDeviation_->setText(s.deviation_text);
    // Another range keeps the day in hand when it holds it, otherwise takes its last day.
    if (current_.isValid() && (current_ < first() || current_ > last())) current_ = QDate();
    frameDay();
    fillLegend();
}

// The chart in the window's own palette, light or dark, and crisp at the screen's pixel ratio.
void formHistory::colour() {
    chart_->setLook(palette(), font());
    fillLegend();
}

void formHistory::fillLegend() { chart_->fillLegend(legend_, this); }

int formHistory::currentDay() const {
    if (!current_.isValid() || days().empty()) return -1;
    return int(days().front().date.daysTo(current_));
}

// The frame around the day in hand, while the chart has the keyboard, and that day's figures
// as the chart's description; otherwise the range's summary.
void formHistory::frameDay() {
    if (!dayFrame_) return;  // the chart lays itself out before the view is made
    const int index = chartView_->hasFocus() ? currentDay() : -1;
    if (index < 0 || index >= int(days().size())) {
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
    dayFrame_->setRect(chart_->daySlot(index).adjusted(1, 1, -1, -1));
    dayFrame_->setVisible(true);
    const QString tip = history::day_tip(days()[size_t(index)]);
    chartView_->setAccessibleDescription(
        QString(tip).replace(QLatin1Char('\n'), QStringLiteral(". ")));
}

// Moves the day in hand to `index`, kept within the range, and shows its figures (with `tell`).
void formHistory::goToDay(int index, bool tell) {
    if (days().empty()) return;
    index = std::clamp(index, 0, int(days().size()) - 1);
    current_ = days()[size_t(index)].date;
    frameDay();
    if (!tell) return;
    const QRectF slot = chart_->daySlot(index);
    showTip(history::day_tip(days()[size_t(index)]), slot,
            QPointF(slot.center().x(), slot.top() + slot.height() / 3));
}

// The bar of the day at `at` in the chart view's viewport, or -1.
int formHistory::dayAt(QPoint at) const {
    return chart_->dayAt(chart()->mapFromScene(chartView_->mapToScene(at)));
}

// A tooltip that stays while the pointer rests within `area` (in the chart's coordinates), at
// the pointer or, from the keyboard, at `at`. Qt's own would go after ten seconds, and at once
// when the pointer's rest makes the chart look for an item with a tooltip of its own.
void formHistory::showTip(const QString& text, const QRectF& area, std::optional<QPointF> at) {
    const auto toViewport = [this](const QRectF& r) {
        return chartView_->mapFromScene(chart()->mapToScene(r)).boundingRect();
    };
    tip_ = text;
    tipArea_ = toViewport(area);
    const QPoint where =
        at ? chartView_->viewport()->mapToGlobal(chartView_->mapFromScene(chart()->mapToScene(*at)))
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
                current_ = days()[size_t(index)].date;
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
                if (currentDay() < 0 && !days().empty()) current_ = days().back().date;
                frameDay();
            } else {
                goToDay(currentDay() >= 0 ? currentDay() : int(days().size()) - 1, false);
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
                    goToDay(int(days().size()) - 1);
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
    if (index < 0 || index >= int(days().size())) return;
    emit dayOpened(days()[size_t(index)].date);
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

class ::formHistory* open_history() {
    class formHistory* w = formHistory();
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

}  // namespace history_menu
