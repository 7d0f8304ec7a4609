#pragma once

#include "history/history.h"

#include <QDate>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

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
class Chart;
class DayLabels;
class SampleMarks;
class ValueLabels;
}  // namespace history_chart

// History: each day's leucine as a bar against the day's allowance as a line, over a range of
// days, with what the range adds up to underneath. A click on a day's bar asks for that day to be
// opened in the Diary (dayOpened). One shared instance, not blocking, resizable. The window reads
// the range and keeps the range bar and the keyboard's way through the days; its
// history_chart::Chart draws them.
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
    const std::vector<history::Day>& days() const;
    const history::ChartSpan& span() const { return span_; }
    // Asks for the day of bar `index` to be opened in the Diary, as a click on the bar does.
    void openDay(int index);
    // The bar the keyboard is on (Left and Right move it, Return opens its day), or -1.
    int currentDay() const;

    QComboBox* popRange() const { return popRange_; }
    QDateEdit* dateFrom() const { return dateFrom_; }
    QDateEdit* dateTo() const { return dateTo_; }
    QChartView* chartView() const { return chartView_; }
    QChart* chart() const;
    QLabel* lblLogged() const { return lblLogged_; }
    QLabel* lblOver() const { return lblOver_; }
    QLabel* lblAverage() const { return lblAverage_; }
    QLabel* lblDeviation() const { return lblDeviation_; }
    // What the chart holds, as history_chart::Chart tells it.
    const history_chart::Chart& historyChart() const { return *chart_; }
    QBarSet* eatenSet() const;
    QBarSet* overSet() const;
    bool overStriped() const;
    QStackedBarSeries* bars() const;
    const std::vector<QLineSeries*>& allowanceLines() const;
    const std::vector<QScatterSeries*>& sampleSeries() const;
    QAreaSeries* targetBand() const;
    const history_chart::SampleMarks* sampleMarks() const;
    QValueAxis* bloodAxis() const;
    QValueAxis* leucineAxis() const;
    QValueAxis* dayAxis() const;
    const history_chart::DayLabels* dayLabels() const;
    const history_chart::ValueLabels* leucineLabels() const;
    const history_chart::ValueLabels* bloodLabels() const;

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
    void colour();
    void fillLegend();
    int dayAt(QPoint at) const;
    void frameDay();
    void goToDay(int index, bool tell = true);
    void showTip(const QString& text, const QRectF& area, std::optional<QPointF> at = {});
    void hideTip();
    void rangeChosen(int index);
    void datesEdited();

    QComboBox* popRange_ = nullptr;
    QDateEdit* dateFrom_ = nullptr;
    QDateEdit* dateTo_ = nullptr;
    history_chart::Chart* chart_ = nullptr;
    QChartView* chartView_ = nullptr;
    QGridLayout* legend_ = nullptr;
    QLabel* lblLogged_ = nullptr;
    QLabel* lblOver_ = nullptr;
    QLabel* lblAverage_ = nullptr;
    QLabel* lblDeviation_ = nullptr;

    history::ChartSpan span_;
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
