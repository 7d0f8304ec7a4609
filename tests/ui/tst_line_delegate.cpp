#include "ui/line_delegate.h"

#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTableView>
#include <QTest>

#include <cstdlib>
#include <memory>

namespace {

// Where a cell's painting left anything other than the background.
QRect ink(const QImage& image, QRgb background) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The pixels of `colour` in `area` of `image`.
int pixels(const QImage& image, const QRect& area, const QColor& colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == colour.rgb();
    }
    return count;
}

// A table view whose options for its items the test can take.
class Table : public QTableView {
  public:
    QStyleOptionViewItem itemOption() const {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        return option;
    }
};

}  // namespace

// The plain-line cells must look as the styled ones do: the same text in the same place and
// colour, elided rather than running past the cell, and the chosen row marked as the style
// marks it.
class TestLineDelegate : public QObject {
    Q_OBJECT

  private slots:
    void drawsAsTheStyledItemDoes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("style");
        const int left = int(Qt::AlignLeft | Qt::AlignVCenter);
        QTest::newRow("a name") << "Bananas, raw" << 300 << left << false << "";
        QTest::newRow("a figure, right-aligned")
            << "1.09" << 120 << int(Qt::AlignRight | Qt::AlignVCenter) << false << "";
        QTest::newRow("too long for its column")
            << "Puddings, banana, dry mix, regular, prepared with 2% milk" << 150 << left << false
            << "";
        QTest::newRow("the chosen row") << "Bananas, raw" << 300 << left << true << "";
        // A style that marks a chosen item behind its text alone.
        QTest::newRow("the chosen row, marked behind its text")
            << "Bananas, raw" << 300 << left << true << "Windows";
    }
    void drawsAsTheStyledItemDoes() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, alignment);
        QFETCH(bool, selected);
        QFETCH(QString, style);
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), text);
        model.setData(model.index(0, 0), alignment, Qt::TextAlignmentRole);
        Table view;
        // Lines, not wrapped text, as in the lists the delegate draws.
        view.setWordWrap(false);
        std::unique_ptr<QStyle> own(style.isEmpty() ? nullptr : QStyleFactory::create(style));
        if (!style.isEmpty()) QVERIFY2(own, qPrintable(style));
        if (own) view.setStyle(own.get());
        LineDelegate line(&view);
        QStyledItemDelegate styled(&view);

        const QRect cell(10, 5, width, 23);
        QStyleOptionViewItem option = view.itemOption();
        option.rect = cell;
        option.state |= QStyle::State_Enabled | QStyle::State_Active;
        if (selected) option.state |= QStyle::State_Selected;
        const QColor background = option.palette.color(QPalette::Base);
        QImage drawn[2];
        const QStyledItemDelegate* delegates[2] = {&line, &styled};
        for (int i = 0; i < 2; ++i) {
            drawn[i] = QImage(width + 60, 40, QImage::Format_RGB32);
            drawn[i].fill(background);
            QPainter painter(&drawn[i]);
            delegates[i]->paint(&painter, option, model.index(0, 0));
        }

        const QRect mine = ink(drawn[0], background.rgb());
        const QRect theirs = ink(drawn[1], background.rgb());
        QVERIFY2(!mine.isEmpty(), "nothing drawn");
        QVERIFY2(cell.contains(mine), "drawn outside the cell");
        // The same text in the same place, give or take a pixel of rounding.
        for (int edge : {mine.left() - theirs.left(), mine.right() - theirs.right(),
                         mine.top() - theirs.top(), mine.bottom() - theirs.bottom()}) {
            QVERIFY2(std::abs(edge) <= 2, qPrintable(QStringLiteral("ink %1,%2 %3x%4 against "
                                                                    "%5,%6 %7x%8")
                                                         .arg(mine.x())
                                                         .arg(mine.y())
                                                         .arg(mine.width())
                                                         .arg(mine.height())
                                                         .arg(theirs.x())
                                                         .arg(theirs.y())
                                                         .arg(theirs.width())
                                                         .arg(theirs.height())));
        }
        // The text's colour (the selection's where the row is chosen) and the selection's
        // mark: as much of each as the styled item draws, give or take the rounding.
        const QColor pen = option.palette.color(
            QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text);
        const QColor mark = option.palette.color(QPalette::Active, QPalette::Highlight);
        for (const QColor& colour : {pen, mark}) {
            const int counts[2] = {pixels(drawn[0], cell, colour), pixels(drawn[1], cell, colour)};
            QVERIFY2(counts[0] >= counts[1] * 7 / 10 && counts[0] <= counts[1] * 13 / 10,
                     qPrintable(QStringLiteral("%1: %2 pixels against %3")
                                    .arg(colour.name())
                                    .arg(counts[0])
                                    .arg(counts[1])));
        }
        QVERIFY2(pixels(drawn[1], cell, pen) > 0, "the styled item drew no text to compare");
    }
};

QTEST_MAIN(TestLineDelegate)
#include "tst_line_delegate.moc"
