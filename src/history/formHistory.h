#pragma once

#include "history/history.h"

#include <QDate>
#include <QMargins>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class QAbstractSeries;
class QAreaSeries;
class QBarSet;
class QChart;
class QChartView;
class QComboBox;
class QDateEdit;
class QGraphicsRectItem;
class QGridLayout;
class QLabel;
class QLayout;
class QLineSeries;
class QScatterSeries;
class QStackedBarSeries;
class QValueAxis;

namespace history_chart {
class DayLabels;
class OverStripes;
class PlotMark;
class SampleMarks;
class ValueLabels;
}  // namespace history_chart

// History: each day's leucine as a bar against the day's allowance as a line, over a range of
// days, with what the range adds up to underneath. A click on a day's bar asks for that day to be
// opened in the Diary (dayOpened). One shared instance, not blocking, resizable.
class formHistory : public QWidget {
    Q_OBJECT
  public:
    formHistory();
    ~formHistory() override;

    // A range of `days` days up to today, as the Range popup offers.
    void showDays(int days);
    // Any range, as the two date fields give it; the popup says "Custom".
    void showRange(QDate first, QDate last);
    QDate first() const;
    QDate last() const;

    // The days drawn, oldest first; bar i is days()[i]. The range's days, or those of span()
    // when the range is longer than the chart draws.
    const std::vector<history::Day>& days() const { return days_; }
    const history::ChartSpan& span() const { return span_; }
    // Asks for the day of bar `index` to be opened in the Diary, as a click on the bar does.
    void openDay(int index);
    // The bar the keyboard is on (Left and Right move it, Return opens its day), or -1.
    int currentDay() const;

    QComboBox* popRange() const { return popRange_; }
    QDateEdit* dateFrom() const { return dateFrom_; }
    QDateEdit* dateTo() const { return dateTo_; }
    QChartView* chartView() const { return chartView_; }
    QChart* chart() const { return chart_; }
    QLabel* lblLogged() const { return lblLogged_; }
    QLabel* lblOver() const { return lblOver_; }
    QLabel* lblAverage() const { return lblAverage_; }
    QLabel* lblDeviation() const { return lblDeviation_; }
    // The bars: days within their allowance (or without one), and days over it, apart.
    QBarSet* eatenSet() const { return eaten_; }
    QBarSet* overSet() const { return over_; }
    // Whether the days over the allowance carry stripes: only where their bars are wide enough.
    bool overStriped() const;
    QStackedBarSeries* bars() const { return bars_; }
    // The allowance, one line for each run of logged days with an allowance.
    const std::vector<QLineSeries*>& allowanceLines() const { return allowance_; }
    // The blood samples of the range, one series for each standing against the target range,
    // on the blood axis beside the target range as a band (none without a target).
    const std::vector<QScatterSeries*>& sampleSeries() const { return samples_; }
    QAreaSeries* targetBand() const { return band_; }
    // What the samples are drawn as, one mark each, over the series that hold them.
    const history_chart::SampleMarks* sampleMarks() const { return marks_; }
    QValueAxis* bloodAxis() const { return axisBlood_; }
    QValueAxis* leucineAxis() const { return axisLeucine_; }
    QValueAxis* dayAxis() const { return axisDays_; }
    // The day axis's labels and its title ("Day (2026)"), drawn under the plot; the leucine
    // and blood axes' beside it.
    const history_chart::DayLabels* dayLabels() const { return dayLabels_; }
    const history_chart::ValueLabels* leucineLabels() const { return leucineLabels_; }
    const history_chart::ValueLabels* bloodLabels() const { return bloodLabels_; }

  signals:
    // A day was chosen to be read in the Diary: its bar clicked, or Return on it.
    void dayOpened(QDate day);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateControls();
    QLayout* CreateRangeBar();
    QWidget* CreateChart();
    QLayout* CreateSummary();
    void reload();
    void draw();
    void drawBlood(int count);
    void markSamples();
    void makeSeries();
    void addSeries(QAbstractSeries* series, QValueAxis* y);
    void colour();
    void fitMargins();
    QRectF daySlot(int index) const;
    int dayAt(QPoint at) const;
    void frameDay();
    void goToDay(int index, bool tell = true);
    void showTip(const QString& text, const QRectF& area, std::optional<QPointF> at = {});
    void hideTip();
    void styleSeries();
    bool stripeOver();  // whether the stripes came or went
    void outline(bool outlined);
    void relabel();
    void fillLegend();
    void rangeChosen(int index);
    void datesEdited();

    QComboBox* popRange_ = nullptr;
    QDateEdit* dateFrom_ = nullptr;
    QDateEdit* dateTo_ = nullptr;
    QChartView* chartView_ = nullptr;
    QChart* chart_ = nullptr;
    QValueAxis* axisDays_ = nullptr;
    history_chart::DayLabels* dayLabels_ = nullptr;  // owned by the chart, as are the two below
    history_chart::ValueLabels* leucineLabels_ = nullptr;
    history_chart::ValueLabels* bloodLabels_ = nullptr;
    QMargins chartMargins_;  // the chart's own, around its plot and axes
    QValueAxis* axisLeucine_ = nullptr;
    QStackedBarSeries* bars_ = nullptr;
    QBarSet* eaten_ = nullptr;
    QBarSet* over_ = nullptr;
    history_chart::OverStripes* stripes_ = nullptr;  // owned by the chart
    history_chart::SampleMarks* marks_ = nullptr;    // owned by the chart
    std::vector<QLineSeries*> lines_;                // every allowance line made so far
    std::vector<QLineSeries*> allowance_;            // those in use
    QValueAxis* axisBlood_ = nullptr;
    QAreaSeries* bandSeries_ = nullptr;
    QAreaSeries* band_ = nullptr;           // the band when there is a target
    std::vector<QScatterSeries*> scatter_;  // one for each standing
    std::vector<QScatterSeries*> samples_;  // those with samples in the range
    QGridLayout* legend_ = nullptr;
    QStringList legendKey_;  // what the legend shows now
    QLabel* lblLogged_ = nullptr;
    QLabel* lblOver_ = nullptr;
    QLabel* lblAverage_ = nullptr;
    QLabel* lblDeviation_ = nullptr;

    std::vector<history::Day> days_;  // those the chart draws: the range's, or span_'s
    history::ChartSpan span_;
    history::Summary summary_;  // of the whole range
    std::vector<history::SamplePoint> points_;
    blood::Target target_;
    blood::Unit unit_ = blood::Unit::MicromolPerLitre;
    bool settingDates_ = false;
    bool left_ = false;  // another window was in front since the last reading
    QDate current_;      // the day the keyboard is on; none before the chart first has it
    QGraphicsRectItem* dayFrame_ = nullptr;  // owned by the chart
    QString tip_;    // the tooltip shown for a day or a sample, while it is shown
    QRect tipArea_;  // where it holds, in the chart view's viewport
};

// The shared History window: the open one, or a new one, shown.
class formHistory* formHistory();
// The open History window, or none; never makes one.
class formHistory* openFormHistory();

namespace history_menu {
// Opens History (on the last 14 days when it was not open), brings it to the front and returns
// it.
class ::formHistory* open_history();
}  // namespace history_menu
