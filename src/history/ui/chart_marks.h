#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class QAbstractSeries;
class QBarSet;
class QChart;
class QStackedBarSeries;
class QValueAxis;

// What History draws on its chart itself, because Qt Charts draws it far more slowly. All are
// children of the chart, so they go wherever the chart is drawn, onto a page as well.
namespace history_chart {

// A mark History draws on its chart: a child of the chart, in its coordinates, covering an area
// it works out from the plot area, and taking no clicks.
class PlotMark : public QGraphicsItem {
  public:
    QRectF boundingRect() const override { return area_; }
    // Works the area out again, after the plot area moved or changed size.
    virtual void reshape() = 0;

  protected:
    explicit PlotMark(QChart* chart);
    void setArea(const QRectF& area);

    QChart* const chart_;

  private:
    QRectF area_;
};

// The stripes on the bars of the days over the allowance, over the bars' plain fill. A patterned
// brush is filled scanline by scanline, each tall bar handed to worker threads and waited for,
// which took longer than all the rest of a fortnight's chart. On the screen the stripes are
// drawn once into a picture and copied pixel for pixel into each bar; onto a page, as shapes.
// Put in right after the bars' own item and as high, it lies above the bars and below the
// series added later: the allowance line and the samples. It takes no clicks.
//
// Where the bars are too thin for stripes, it marks the days over the allowance along the top
// of the plot instead, a run of such days as one line: there the bars are a pixel or two wide,
// and the mark tells the days over apart from the others at any range, in print and without
// colour too. The leucine axis reaches above every bar, so the mark never covers one.
class OverStripes : public PlotMark {
  public:
    OverStripes(QChart* chart, QStackedBarSeries* bars, QBarSet* over, QColor fill, QColor stripe);

    // Stripes on the bars; otherwise the mark along the top.
    void setShown(bool shown);
    bool shown() const { return shown_; }
    void reshape() override;

    // A swatch's fill for the legend, in the same stripes, at `ratio` device pixels per pixel.
    QBrush swatch(qreal ratio) const;
    // The legend's swatch in `box`: a striped bar, or a plain one under the mark along the top.
    void drawSwatch(QPainter& p, const QRectF& box, const QColor& border, qreal ratio) const;
    // The spans of the plot marked along its top, left to right, in the chart's coordinates.
    std::vector<QRectF> topMarks() const;

    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

  private:
    void copyInto(QPainter* p, const QRectF& bar, const QTransform& to, qreal ratio);
    void drawInto(QPainter* p, const QRectF& bar) const;

    QStackedBarSeries* bars_;
    QBarSet* over_;
    QColor fill_, stripe_;
    bool shown_ = false;
    QPixmap tile_;  // the fill with stripes, in device pixels
    qreal tileRatio_ = 0;
};

// The day axis's labels and title, under the plot area, in the room the chart's bottom margin
// leaves. A label put on a Qt Charts axis is laid out as a rich-text document and every label
// change lays out the whole chart again, which cost more than the rest of a fortnight's chart;
// these are drawn as plain text, and changing them lays nothing out.
class DayLabels : public PlotMark {
  public:
    explicit DayLabels(QChart* chart);

    // `labels`: the text under the bar of each index given, of `count` bars.
    void setLabels(std::vector<std::pair<int, QString>> labels, int count);
    void setTitle(const QString& title);
    void setLook(const QFont& labels, const QFont& title, const QColor& colour);
    const std::vector<std::pair<int, QString>>& labels() const { return labels_; }
    QString title() const { return title_; }
    QColor colour() const { return colour_; }
    // The height the chart leaves free under its plot area for the labels and the title.
    int room() const;
    void reshape() override;

    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

  private:
    std::vector<std::pair<int, QString>> labels_;
    int count_ = 0;
    QString title_;
    QFont font_, titleFont_;
    QColor colour_;
};

// A value axis's labels, ticks, grid lines and title, drawn as plain text and lines for the same
// reason as the day labels: the chart lays all its axes' labels out again whenever one axis's
// range changes, as it does with most changes of range, hidden labels too. The axis keeps its
// range, format and title and only two ticks of its own; this draws the rest from it. It lies
// below the series, so the bars cover the grid as the chart's own grid.
class ValueLabels : public PlotMark {
  public:
    // `side`: Qt::AlignLeft or Qt::AlignRight of the plot.
    ValueLabels(QChart* chart, QValueAxis* axis, Qt::Alignment side);

    // `grid`: the colour of the lines across the plot at each tick; none when invalid.
    void setLook(const QFont& labels, const QFont& title, const QColor& colour, const QColor& grid);
    // `ticks` ticks from the axis's minimum to its maximum, each labelled.
    void setScale(int ticks);
    // Reads the axis again after a change of its range, title or visibility.
    void refresh();
    // The width the chart leaves free beside its plot: none while the axis is hidden.
    int room() const { return room_; }
    const QStringList& labels() const { return labels_; }
    void reshape() override;

    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

  private:
    QValueAxis* axis_;
    Qt::Alignment side_;
    QFont font_, titleFont_;
    QColor colour_, grid_;
    int ticks_ = 2;
    QStringList labels_;  // bottom to top, one at each tick
    QString title_;
    int room_ = 0;
};

// The blood samples' marks, smooth-edged, over a chart drawn without smoothing: smoothing every
// grid line, bar and tick of the chart cost a third of its time, and only the round and slanted
// marks show the difference. The samples' own series stay on the chart, unpainted, for their
// tooltips. Put in right after those series and as high, it lies above the bars and below the
// allowance line. It takes no clicks.
class SampleMarks : public PlotMark {
  public:
    enum class Shape { Circle, Triangle, Diamond };
    struct Mark {
        QPointF value;  // on the series' axes
        QColor fill, border;
        Shape shape = Shape::Circle;
        qreal size = 12;  // pixels across
    };
    // `onAxes`: a series attached to the axes the marks are placed on.
    SampleMarks(QChart* chart, QAbstractSeries* onAxes);

    void setMarks(std::vector<Mark> marks);
    const std::vector<Mark>& marks() const { return marks_; }
    void reshape() override;

    // One mark drawn in `box`, as on the chart; the legend's swatches use it too.
    static void draw(QPainter& p, const QRectF& box, const Mark& mark);

    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

  private:
    QAbstractSeries* onAxes_;
    std::vector<Mark> marks_;
};

}  // namespace history_chart
