#include "history/formHistory.h"

#include "dialogs/dialog_controls.h"
#include "diary/formDiary.h"
#include "ui/data_events.h"
#include "ui/message.h"
#include "ui/text_fit.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPointer>
#include <QStackedBarSeries>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

QPointer<class formHistory> g_instance;
QByteArray g_geometry;

constexpr QSize kDefaultSize{820, 560};
constexpr int kCustom = int(std::size(history::kRanges));  // the popup's last item

// The bars' colours read on a light and on a dark background alike; days over the allowance
// are striped as well as red, so they stand out without colour too.
const QColor kEatenColour(0x3b, 0x78, 0xc2);
const QColor kOverColour(0xc0, 0x1c, 0x28);
const QColor kStripeColour(0xff, 0xd0, 0xd0);

QBrush striped(qreal ratio) {
    const int side = int(std::ceil(8 * ratio));
    QImage tile(side, side, QImage::Format_ARGB32_Premultiplied);
    tile.fill(kOverColour);
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kStripeColour, 1.5 * ratio));
    // Three parallel diagonals, so the stripes join across tiles.
    for (int shift : {-side, 0, side}) p.drawLine(shift, side, shift + side, 0);
    p.end();
    tile.setDevicePixelRatio(side / 8.0);
    return QBrush(tile);
}

// Room for one label of the day axis, with a gap to the next.
int label_room(const QFont& font) {
    return QFontMetrics(font).horizontalAdvance(QStringLiteral("30 May")) * 3 / 2;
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
    text_fit::keep_fitting_all(this);
}

formHistory::~formHistory() = default;

void formHistory::CreateControls() {
    auto* outer = new QVBoxLayout(this);

    auto* rangeBar = new QHBoxLayout;
    auto* rangeLabel = new QLabel(QStringLiteral("Range"), this);
    popRange_ = new QComboBox(this);
    popRange_->setObjectName(QStringLiteral("popRange"));
    for (int days : history::kRanges) popRange_->addItem(QStringLiteral("%1 days").arg(days), days);
    popRange_->addItem(QStringLiteral("Custom"), 0);
    rangeLabel->setBuddy(popRange_);
    const auto dateField = [this](const char* name) {
        auto* field = new QDateEdit(this);
        field->setObjectName(QString::fromLatin1(name));
        field->setCalendarPopup(true);
        field->setDisplayFormat(QStringLiteral("d MMM yyyy"));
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
    chart_->legend()->setAlignment(Qt::AlignBottom);
    axisDays_ = new QCategoryAxis(chart_);
    axisDays_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axisLeucine_ = new QValueAxis(chart_);
    axisLeucine_->setTitleText(QStringLiteral("Leucine (mg)"));
    axisLeucine_->setLabelFormat(QStringLiteral("%.0f"));
    chart_->addAxis(axisDays_, Qt::AlignBottom);
    chart_->addAxis(axisLeucine_, Qt::AlignLeft);
    connect(chart_, &QChart::plotAreaChanged, this, [this] { relabel(); });
    chartView_ = new QChartView(chart_, this);
    chartView_->setObjectName(QStringLiteral("chartView"));
    chartView_->setAccessibleName(QStringLiteral("Leucine per day"));
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setFocusPolicy(Qt::NoFocus);
    chartView_->setMinimumSize(360, 240);
    outer->addWidget(chartView_, 1);

    auto* summary = new QGridLayout;
    const auto figure = [this](const char* name) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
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
    showRange(dateFrom_->date(), dateTo_->date());
}

void formHistory::reload() {
    const diary::RangeRead read =
        diary::read_totals(diary::day_text(first()), diary::day_text(last()));
    show_message(read.message);
    days_ = history::days_of(first(), last(), read.days);
    draw();
}

void formHistory::draw() {
    chart_->removeAllSeries();
    allowance_.clear();
    const int count = int(days_.size());

    // Bar i stands at x = i; a day without entries has neither bar nor allowance.
    QList<qreal> eaten, over;
    eaten.reserve(count);
    over.reserve(count);
    double top = 0.0;
    QLineSeries* line = nullptr;
    for (int i = 0; i < count; ++i) {
        const history::Day& day = days_[size_t(i)];
        const double leucine = day.logged() ? day.total->leucine : 0.0;
        eaten << (day.over() ? 0.0 : leucine);
        over << (day.over() ? leucine : 0.0);
        top = std::max(top, leucine);
        const std::optional<double> allowance = day.logged() ? day.total->allowance : std::nullopt;
        if (!allowance) {
            line = nullptr;  // the line breaks where nothing is known
            continue;
        }
        top = std::max(top, *allowance);
        if (!line) {
            line = new QLineSeries;
            line->setName(QStringLiteral("Allowance (mg)"));
            allowance_.push_back(line);
        }
        // Across the whole width of the day's bar, so a single day shows too.
        line->append(i - 0.5, *allowance);
        line->append(i + 0.5, *allowance);
    }

    bars_ = new QStackedBarSeries;
    bars_->setBarWidth(0.8);
    eaten_ = new QBarSet(QStringLiteral("Leucine eaten (mg)"));
    over_ = new QBarSet(QStringLiteral("Over the allowance (mg)"));
    eaten_->append(eaten);
    over_->append(over);
    bars_->append(eaten_);
    bars_->append(over_);
    chart_->addSeries(bars_);
    bars_->attachAxis(axisDays_);
    bars_->attachAxis(axisLeucine_);
    for (QLineSeries* l : allowance_) {
        chart_->addSeries(l);
        l->attachAxis(axisDays_);
        l->attachAxis(axisLeucine_);
    }

    for (QBarSet* set : {eaten_, over_}) {
        connect(set, &QBarSet::clicked, this, &formHistory::openDay);
        connect(set, &QBarSet::hovered, this, [this](bool on, int index) {
            if (!on || index < 0 || index >= int(days_.size())) return QToolTip::hideText();
            QToolTip::showText(QCursor::pos(), history::day_tip(days_[size_t(index)]), chartView_);
        });
    }

    axisDays_->setRange(-0.5, count - 0.5);
    axisDays_->setStartValue(-0.5);
    labelStep_ = 0;
    relabel();
    if (count > 0) {
        const int from = days_.front().date.year(), to = days_.back().date.year();
        axisDays_->setTitleText(from == to ? QStringLiteral("Day (%1)").arg(from)
                                           : QStringLiteral("Day (%1–%2)").arg(from).arg(to));
    }
    axisLeucine_->setRange(0.0, top > 0.0 ? top * 1.1 : 100.0);
    axisLeucine_->applyNiceNumbers();

    const history::Summary s = history::summarise(days_);
    lblLogged_->setText(s.logged_text);
    lblOver_->setText(s.over_text);
    lblAverage_->setText(s.average_text);
    lblDeviation_->setText(s.deviation_text);
    chartView_->setAccessibleDescription(
        QStringList{s.logged_text, s.over_text, s.average_text, s.deviation_text}.join(". "));
    colour();
}

// The chart in the window's own palette, light or dark, and crisp at the screen's pixel ratio.
void formHistory::colour() {
    const QPalette pal = palette();
    const QColor text = pal.color(QPalette::WindowText);
    QColor grid = pal.color(QPalette::Mid);
    chart_->setBackgroundBrush(pal.brush(QPalette::Base));
    chart_->setPlotAreaBackgroundVisible(false);
    chart_->legend()->setLabelColor(text);
    chart_->legend()->setFont(font());
    for (QAbstractAxis* axis : chart_->axes()) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        axis->setLinePenColor(text);
        axis->setGridLineColor(grid);
        axis->setLabelsFont(font());
        QFont title = font();
        title.setBold(true);
        axis->setTitleFont(title);
    }
    if (eaten_) {
        eaten_->setColor(kEatenColour);
        eaten_->setBorderColor(kEatenColour.darker(130));
        over_->setBrush(striped(devicePixelRatioF()));
        over_->setBorderColor(kOverColour.darker(130));
    }
    const QPen line(text, 2.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    for (size_t i = 0; i < allowance_.size(); ++i) {
        allowance_[i]->setPen(line);
        // One entry in the legend for the whole allowance.
        if (i > 0) {
            for (QLegendMarker* m : chart_->legend()->markers(allowance_[i])) m->setVisible(false);
        }
    }
}

// Labels of the day axis as many as fit the plot's width: every day, every other, or on whole
// weeks or months for long ranges.
void formHistory::relabel() {
    const int count = int(days_.size());
    const qreal slot = count > 0 ? chart_->plotArea().width() / count : 0.0;
    const int room = label_room(axisDays_->labelsFont());
    int step = 1;
    for (int candidate : {1, 2, 7, 14, 30, 61, 91, 182, 365}) {
        step = candidate;
        if (slot * candidate >= room) break;
    }
    if (step == labelStep_) return;
    labelStep_ = step;
    for (const QString& label : axisDays_->categoriesLabels()) axisDays_->remove(label);
    // Counted back from the last day, so the day most looked at always has its label; the axis
    // takes its labels in rising order.
    for (int i = (count - 1) % step; i < count; i += step) {
        axisDays_->append(QLocale().toString(days_[size_t(i)].date, QStringLiteral("d MMM")), i);
    }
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
    if (!g_instance) {
        g_instance = new class formHistory();
        g_instance->show();
    }
    return g_instance;
}

class formHistory* openFormHistory() {
    return g_instance;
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
