/*
 * Compares the sizes PlainLabel reports with those of an ordinary QLabel given the same text,
 * font, alignment, margin, minimum width and wrapping. The expected sizes come from that QLabel at
 * run time, so the test doesn't depend on the machine's fonts. The same two objects then get a
 * longer text, a larger font and no text in turn, so a size remembered from an earlier state shows
 * up as a difference.
 */
#include "ui/plain_label.h"

#include <QFont>
#include <QTest>

// A plain label measures itself once, and what it finds must be what QLabel would have found:
// the layouts size the window by it.
class TestPlainLabel : public QObject {
    Q_OBJECT

  private slots:
    void sizesAreQLabels_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("minimumWidth");
        QTest::addColumn<bool>("wrap");
        QTest::newRow("one line") << "Type part of a food's name to search 5,216 foods." << false
                                  << int(Qt::AlignLeft | Qt::AlignVCenter) << 0 << 0 << false;
        QTest::newRow("two lines of their own")
            << "These are average measurements,\nwhich a product's own label comes before." << false
            << int(Qt::AlignLeft | Qt::AlignVCenter) << 0 << 0 << false;
        QTest::newRow("bold, right, with a margin")
            << "No food chosen yet" << true << int(Qt::AlignRight | Qt::AlignTop) << 3 << 0
            << false;
        QTest::newRow("centred, narrower than its minimum")
            << "1 food" << false << int(Qt::AlignCenter) << 0 << 400 << false;
        // QLabel reads an ampersand as a mnemonic mark only when the label has a buddy. Here it is
        // an ordinary character and must count towards the width.
        QTest::newRow("a tab and an ampersand, no buddy")
            << "Fruits & juices\tfigures" << false << int(Qt::AlignLeft) << 0 << 0 << false;
        QTest::newRow("wrapped, which QLabel measures")
            << "A food's name may be longer than the window is wide, and then it wraps." << false
            << int(Qt::AlignLeft) << 0 << 0 << true;
        QTest::newRow("rich-looking text stays text")
            << "<b>1 g</b> of protein" << false << int(Qt::AlignLeft) << 0 << 0 << false;
    }

    void sizesAreQLabels() {
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QFETCH(int, alignment);
        QFETCH(int, margin);
        QFETCH(int, minimumWidth);
        QFETCH(bool, wrap);
        PlainLabel plain;
        QLabel label;
        // Without this QLabel would guess the format and measure "<b>1 g</b>" as bold text without
        // its tags. PlainLabel gets no such call, so it has to treat text as plain by itself.
        label.setTextFormat(Qt::PlainText);
        // The cast gives both list entries one type, without which the loop would not compile.
        for (QLabel* l : {static_cast<QLabel*>(&plain), &label}) {
            QFont font = l->font();
            font.setBold(bold);
            l->setFont(font);
            l->setAlignment(Qt::Alignment(alignment));
            l->setMargin(margin);
            l->setMinimumWidth(minimumWidth);
            l->setWordWrap(wrap);
            l->setText(text);
        }
        QCOMPARE(plain.sizeHint(), label.sizeHint());
        QCOMPARE(plain.minimumSizeHint(), label.minimumSizeHint());

        // What changes the size is measured again, not taken from before.
        for (QLabel* l : {static_cast<QLabel*>(&plain), &label}) l->setText(text + text);
        QCOMPARE(plain.sizeHint(), label.sizeHint());
        for (QLabel* l : {static_cast<QLabel*>(&plain), &label}) {
            QFont font = l->font();
            // pixelSize() is -1 for a font whose size was set in points, so there is nothing to
            // add to: 13 becomes 18, but -1 becomes 30.
            font.setPixelSize(font.pixelSize() > 0 ? font.pixelSize() + 5 : 30);
            l->setFont(font);
        }
        QCOMPARE(plain.sizeHint(), label.sizeHint());
        QCOMPARE(plain.minimumSizeHint(), label.minimumSizeHint());
        for (QLabel* l : {static_cast<QLabel*>(&plain), &label}) l->clear();
        QCOMPARE(plain.sizeHint(), label.sizeHint());
    }
};

QTEST_MAIN(TestPlainLabel)
#include "tst_plain_label.moc"
