#pragma once

#include "history/history.h"

#include <QChart>
#include <QFont>
#include <QMargins>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QRectF>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QAbstractSeries;
class QAreaSeries;
class QBarSet;
class QGraphicsScene;
class QGridLayout;
class QLineSeries;
class QPainter;
class QScatterSeries;
class QStackedBarSeries;
class QValueAxis;
class QWidget;

namespace history_chart {

class DayLabels;
class OverStripes;
class SampleMarks;
class ValueLabels;

// What a chart is handed to draw.
struct Data {
    // The days drawn, oldest first, one bar each; each logged day with its allowance.
    std::vector<history::Day> days;
    // The blood samples; those outside the days are left out.
    std::vector<blood::Sample> samples;
    blood::Target target;
    blood::Unit unit = blood::Unit::MicromolPerLitre;
    // The day axis's title: "Day (2026)" (history::ChartSpan::title).
    QString title;
};

// One entry of the legend: its words, and its swatch drawn in a box as the chart draws the mark,
// at a number of device pixels per pixel.
struct LegendEntry {
    QString name;
    std::function<void(QPainter&, const QRectF&, qreal)> draw;
};

// The History chart: each day's leucine as a bar against the day's allowance as a line, the
// blood samples beside them against the target range as a band, and a legend in words. It draws
// what it is handed and reads nothing. On a window, a view shows chart() and fillLegend() keeps
// a row of labels under it; onto a page, paint() draws the chart and its legend as text and
// shapes a reader or a search finds.
class Chart : public QObject {
    Q_OBJECT
  public:
    explicit Chart(QObject* parent = nullptr);
    ~Chart() override;

    // The colours and the font, as the window's: labels in `font`, the chart in `palette`.
    void setLook(const QPalette& palette, const QFont& font);
    void setData(Data data);

    QChart* chart() const { return chart_; }
    const std::vector<history::Day>& days() const { return days_; }
    const std::vector<history::SamplePoint>& points() const { return points_; }

    // Where the day of bar `index` stands, from the plot's top to its bottom, in the chart's
    // coordinates; the bar of the day at `at`, or -1.
    QRectF daySlot(int index) const;
    int dayAt(QPointF at) const;

    // The legend's entries for what the chart holds now.
    std::vector<LegendEntry> legend() const;
    // Keeps `grid` a row of the legend's entries, three to a row, its labels children of
    // `owner`: a swatch, and the words in a label named "legend". Remade only when the entries
    // or their colours changed, which lays the whole window out again.
    void fillLegend(QGridLayout* grid, QWidget* owner);

    // Onto a page: lays the chart out off any screen, `size` pixels as on a screen, with its
    // legend under it `legendWidth` wide, and gives the size of that picture in the same pixels.
    QSizeF layOut(QSize size, int legendWidth);
    // The picture layOut() made, scaled into `target`.
    void paint(QPainter& painter, const QRectF& target);

    QBarSet* eatenSet() const { return eaten_; }
    QBarSet* overSet() const { return over_; }
    bool overStriped() const;
    QStackedBarSeries* bars() const { return bars_; }
    const std::vector<QLineSeries*>& allowanceLines() const { return allowance_; }
    const std::vector<QScatterSeries*>& sampleSeries() const { return samples_; }
    QAreaSeries* targetBand() const { return band_; }
    const SampleMarks* sampleMarks() const { return marks_; }
    QValueAxis* bloodAxis() const { return axisBlood_; }
    QValueAxis* leucineAxis() const { return axisLeucine_; }
    QValueAxis* dayAxis() const { return axisDays_; }
    const DayLabels* dayLabels() const { return dayLabels_; }
    const ValueLabels* leucineLabels() const { return leucineLabels_; }
    const ValueLabels* bloodLabels() const { return bloodLabels_; }

  signals:
    // A click on the bar of day `index`.
    void dayClicked(int index);
    // The pointer is on the bar of day `index`; -1 when it left.
    void dayHovered(int index);
    // The pointer is on a sample told by `tip`, whose mark covers `area` in the chart's
    // coordinates; an empty tip when it left.
    void sampleHovered(const QString& tip, const QRectF& area);
    // The legend's entries changed with the chart's layout (the stripes came or went).
    void legendChanged();

  private:
    void draw();
    void drawBlood(int count);
    void markSamples();
    void makeSeries();
    void addSeries(QAbstractSeries* series, QValueAxis* y);
    void fitMargins();
    void styleSeries();
    bool stripeOver();  // whether the stripes came or went
    void outline(bool outlined);
    void relabel();
    QPixmap swatch(const LegendEntry& entry, qreal ratio) const;

    QPointer<QChart> chart_;                 // a view's scene may own it, and delete it first
    std::unique_ptr<QGraphicsScene> scene_;  // for a page: the chart's scene without a view
    QPalette palette_;
    QFont font_;
    QValueAxis* axisDays_ = nullptr;
    DayLabels* dayLabels_ = nullptr;  // owned by the chart, as are the marks below
    ValueLabels* leucineLabels_ = nullptr;
    ValueLabels* bloodLabels_ = nullptr;
    QMargins chartMargins_;  // the chart's own, around its plot and axes
    QValueAxis* axisLeucine_ = nullptr;
    QStackedBarSeries* bars_ = nullptr;
    QBarSet* eaten_ = nullptr;
    QBarSet* over_ = nullptr;
    OverStripes* stripes_ = nullptr;
    SampleMarks* marks_ = nullptr;
    std::vector<QLineSeries*> lines_;      // every allowance line made so far
    std::vector<QLineSeries*> allowance_;  // those in use
    QValueAxis* axisBlood_ = nullptr;
    QAreaSeries* bandSeries_ = nullptr;
    QAreaSeries* band_ = nullptr;           // the band when there is a target
    std::vector<QScatterSeries*> scatter_;  // one for each standing
    std::vector<QScatterSeries*> samples_;  // those with samples in the range
    QStringList legendKey_;                 // what the window's legend shows now

    std::vector<history::Day> days_;
    std::vector<history::SamplePoint> points_;
    blood::Target target_;
    blood::Unit unit_ = blood::Unit::MicromolPerLitre;
    QString title_;

    // The page's picture: the chart, then the legend's rows under it.
    struct Placed {
        LegendEntry entry;
        QRectF swatch, words;
    };
    std::vector<Placed> pageLegend_;
    QRectF pageChart_, page_;
};

}  // namespace history_chart
