/*
 * Checks the leucine calculation from typed texts to figures and result line. Protein times
 * servings is taken to milligrams and multiplied by 0.06 for the leucine; dividing that by 30
 * gives the exchanges, and subtracting it from the daily allowance gives what remains. Two tables
 * feed the tests: inputs that give a result, with exact figures, and inputs that give none. A
 * separate test covers the line shown in another language.
 */
#include "calc/calc_leucine.h"
#include "support/test_support.h"

#include <QTest>

class TestCalcLeucine : public QObject {
    Q_OBJECT
  private slots:
    void cases_data() {
        QTest::addColumn<QString>("protein");
        QTest::addColumn<QString>("servings");
        QTest::addColumn<QString>("daily");
        QTest::addColumn<double>("leucine");
        QTest::addColumn<double>("exchanges");
        QTest::addColumn<double>("remaining");
        QTest::addColumn<QString>("output");
        // 2 × 1 × 1000 × 0.06 = 120 mg, 120 / 30 = 4 exchanges, and 1500 − 120 = 1380 remain.
        QTest::newRow("label example")
            << "2"
            << "1"
            << "1500" << 120.0 << 4.0 << 1380.0 << "Leu. 120mg, Exchange 4";
        // What remains may go below zero and is not cut off there: 1000 − 1260 = −260.
        QTest::newRow("over the allowance")
            << "7"
            << "3"
            << "1000" << 1260.0 << 42.0 << -260.0 << "Leu. 1260mg, Exchange 42";
        // An empty allowance counts as zero, so the remainder is simply the leucine with its sign
        // turned.
        QTest::newRow("fractions") << "2.5"
                                   << "1.5"
                                   << "" << 225.0 << 7.5 << -225.0 << "Leu. 225mg, Exchange 7.5";
        // 0.1 × 3 is not 0.3 in double precision: the figures come out a hair above.
        const double leucine = ((3.0 * 0.1) * 1000.0) * 0.06;
        // The order of the factors matters to the last bit, so the expected value is worked out in
        // steps and not written as 18. The text shows the tail as it is, without rounding.
        QTest::newRow("inexact product")
            << "0.1"
            << "3"
            << "0" << leucine << leucine / 30.0 << -leucine
            << "Leu. 18.000000000000004mg, Exchange 0.6000000000000001";
        // A negative protein is calculated like any other number, and the remainder grows: 1500 +
        // 120 = 1620.
        QTest::newRow("negative protein")
            << "-2"
            << "1"
            << "1500" << -120.0 << -4.0 << 1620.0 << "Leu. -120mg, Exchange -4";
        QTest::newRow("no allowance stored")
            << "2"
            << "1"
            << "" << 120.0 << 4.0 << -120.0 << "Leu. 120mg, Exchange 4";
        // A word in the allowance does not stop the calculation; it counts as zero, unlike a word
        // in protein or servings.
        QTest::newRow("allowance not a number")
            << "2"
            << "1"
            << "lots" << 120.0 << 4.0 << -120.0 << "Leu. 120mg, Exchange 4";
        QTest::newRow("decimal comma")
            << "2,5"
            << "2"
            << "1000" << 300.0 << 10.0 << 700.0 << "Leu. 300mg, Exchange 10";
    }
    void cases() {
        QFETCH(QString, protein);
        QFETCH(QString, servings);
        QFETCH(QString, daily);
        QFETCH(double, leucine);
        QFETCH(double, exchanges);
        QFETCH(double, remaining);
        QFETCH(QString, output);
        const LeucineResult r = calc_leucine(protein, servings, daily);
        // Comes first because the figures mean something only when there is a result.
        QVERIFY(r.has_result);
        // Exact to the double, not fuzzy: these figures are stored and summed.
        QVERIFY(r.leucine == leucine);
        QVERIFY(r.exchanges == exchanges);
        QVERIFY(r.remaining == remaining);
        QCOMPARE(r.output_text, output);
        QCOMPARE(r.remaining_text.isEmpty(), false);
    }

    void noResult_data() {
        QTest::addColumn<QString>("protein");
        QTest::addColumn<QString>("servings");
        QTest::newRow("servings empty") << "2"
                                        << "";
        QTest::newRow("protein empty") << ""
                                       << "1";
        QTest::newRow("spaces") << "  "
                                << "1";
        QTest::newRow("letters") << "two"
                                 << "1";
        // A product of zero counts as no result, although a negative one is calculated.
        QTest::newRow("zero") << "0"
                              << "3";
        QTest::newRow("negative zero") << "-0"
                                       << "3";
        QTest::newRow("beyond double range") << "1e400"
                                             << "1";
        QTest::newRow("hexadecimal") << "0x10"
                                     << "1";
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("١٢") << "1";
        QTest::newRow("nan") << "nan"
                             << "1";
        QTest::newRow("inf") << "1"
                             << "inf";
        QTest::newRow("huge digit string") << QString(5000, QLatin1Char('9')) << "1";
        // Both texts are valid numbers by themselves; only their product leaves the range of a
        // double. A check on the inputs alone would let infinity through.
        QTest::newRow("product beyond double range") << "1e300"
                                                     << "1e300";
    }
    // The line the calculator shows is in the user's language and decimal separator; the figure
    // texts that are kept and stored stay the number text.
    void resultLineInTheUsersLanguage() {
        // The language object lives only inside the lambda, so the texts must have been made
        // during the call. 1.25 × 1000 × 0.06 = 75, 75 / 30 = 2.5 and 1500.5 − 75 = 1425.5. The
        // allowance is given with a point and is still read.
        const LeucineResult r = [] {
            const BracketedLanguage german;
            return calc_leucine(QStringLiteral("1,25"), QStringLiteral("1"),
                                QStringLiteral("1500.5"));
        }();
        QVERIFY(r.has_result);
        QCOMPARE(r.output_text, QStringLiteral("[Leu. 75mg, Exchange 2,5]"));
        QCOMPARE(r.exchanges_text, QStringLiteral("2.5"));
        QCOMPARE(r.remaining_text, QStringLiteral("1425.5"));
    }

    void noResult() {
        QFETCH(QString, protein);
        QFETCH(QString, servings);
        // The allowance is valid for all rows, so a missing result is due to protein or servings.
        const LeucineResult r = calc_leucine(protein, servings, QStringLiteral("1500"));
        QVERIFY(!r.has_result);
        // Without a result the line still shows "0", while the texts for leucine and exchanges
        // stay empty, so a zero on screen is not kept as a figure.
        QCOMPARE(r.output_text, QStringLiteral("0"));
        QVERIFY(r.leucine_text.isEmpty() && r.exchanges_text.isEmpty());
    }
};

// No window is used, so a QCoreApplication without a display is enough.
QTEST_GUILESS_MAIN(TestCalcLeucine)
#include "tst_calc_leucine.moc"
