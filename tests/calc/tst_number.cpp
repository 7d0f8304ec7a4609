/*
 * Checks how typed or stored text becomes a double and how a double becomes text again. Parsing
 * accepts a point or a comma as the decimal mark and refuses what is not wholly one finite number;
 * value() turns such a refusal into zero. Writing uses the shortest digits that read back as the
 * same double, and a run over random bit patterns tests the two directions together. The stored
 * form is a third step: it changes a typed comma to a point only where the user's locale calls for
 * it.
 */
#include "calc/number.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

#include <bit>
#include <cmath>
#include <limits>

class TestNumber : public QObject {
    Q_OBJECT
  private slots:
    void parse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        // For a text that is no number the expected value is 0, which is what value() gives in its
        // place; isNumber tells that zero from a real one.
        QTest::addColumn<double>("expected");
        QTest::newRow("whole") << "120" << true << 120.0;
        QTest::newRow("fraction") << "2.5" << true << 2.5;
        QTest::newRow("decimal comma") << "2,5" << true << 2.5;
        QTest::newRow("surrounding spaces") << "  7 \t" << true << 7.0;
        QTest::newRow("plus sign") << "+3" << true << 3.0;
        QTest::newRow("negative") << "-2" << true << -2.0;
        QTest::newRow("no leading digit") << ".5" << true << 0.5;
        QTest::newRow("no fraction digits") << "5." << true << 5.0;
        QTest::newRow("exponent") << "1.5e3" << true << 1500.0;
        QTest::newRow("exponent sign") << "25E-1" << true << 2.5;
        // Too small and too large are treated differently: a number below the smallest double is
        // accepted as zero, while 1e400 further down is refused, since it has no finite value.
        QTest::newRow("tiny reads as zero") << "1e-400" << true << 0.0;
        QTest::newRow("largest double")
            << "1.7976931348623157e308" << true << std::numeric_limits<double>::max();
        // Length alone is no reason to refuse: 300 nines round to 1e300, which fits, while the 400
        // nines below go past the largest double, about 1.8e308.
        QTest::newRow("long digit string") << QString(300, QLatin1Char('9')) << true << 1e300;
        QTest::newRow("long zero fraction")
            << "0." + QString(2000, QLatin1Char('0')) + "1" << true << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("spaces") << "   " << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("trailing letters") << "12abc" << false << 0.0;
        QTest::newRow("unit") << "2 g" << false << 0.0;
        QTest::newRow("beyond double range") << "1e400" << false << 0.0;
        QTest::newRow("huge digit string") << QString(400, QLatin1Char('9')) << false << 0.0;
        // Here the exponent itself is too long for an ordinary integer, so it must not wrap round
        // to a small one.
        QTest::newRow("huge exponent") << "1e99999999999999999999" << false << 0.0;
        QTest::newRow("hexadecimal") << "0x10" << false << 0.0;
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("١٢") << false << 0.0;
        QTest::newRow("nan") << "nan" << false << 0.0;
        QTest::newRow("inf") << "inf" << false << 0.0;
        QTest::newRow("-infinity") << "-infinity" << false << 0.0;
        // A comma counts as a decimal mark, so a comma together with a point is refused and not
        // guessed to be grouping. The space in the next row is inside the number, unlike the
        // surrounding ones that are dropped.
        QTest::newRow("digit grouping") << "1,000.5" << false << 0.0;
        QTest::newRow("space grouping") << "1 000" << false << 0.0;
        QTest::newRow("two points") << "1.2.3" << false << 0.0;
        QTest::newRow("sign alone") << "-" << false << 0.0;
        QTest::newRow("double sign") << "--1" << false << 0.0;
        QTest::newRow("exponent without digits") << "1e" << false << 0.0;
        QTest::newRow("exponent alone") << "e5" << false << 0.0;
        QTest::newRow("point alone") << "." << false << 0.0;
        // The length 3 is passed so that the string holds '1', NUL and '2'. Reading that stopped
        // at the NUL would take it for 1.
        QTest::newRow("embedded NUL") << QString::fromUtf16(u"1\u00002", 3) << false << 0.0;
    }
    void parse() {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(double, expected);
        const auto parsed = number::parse(text);
        QCOMPARE(parsed.has_value(), isNumber);
        // value() has to agree with parse() on each row, giving the parsed number or 0. The
        // comparison of bits further down is stricter than one of values, because it tells -0 from
        // 0.
        QCOMPARE(number::value(text), expected);
        if (isNumber) QCOMPARE(*parsed, expected);
        // The stored-bytes form reads every text exactly as the parse does.
        QCOMPARE(std::bit_cast<quint64>(number::value_utf8(text.toUtf8())),
                 std::bit_cast<quint64>(number::value(text)));
    }

    void negativeZeroKeepsItsSign() {
        const auto parsed = number::parse(u"-0");
        // -0.0 == 0.0 is true, so the sign has to be asked for separately.
        QVERIFY(parsed && *parsed == 0.0 && std::signbit(*parsed));
        QCOMPARE(number::text(-0.0), QStringLiteral("-0"));
    }

    void text_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole") << 120.0 << "120";
        QTest::newRow("negative whole") << -260.0 << "-260";
        QTest::newRow("fraction") << 7.5 << "7.5";
        QTest::newRow("shortest for 0.1") << 0.1 << "0.1";
        // This double lies just above 18 and needs all 17 digits; a shorter text would read back
        // as a different double.
        QTest::newRow("not quite 18")
            << 0.30000000000000004 * 1000.0 * 0.06 << "18.000000000000004";
        // Large magnitudes may take the exponent form, which parse() reads as well.
        QTest::newRow("large") << 1e22 << "1e+22";
        QTest::newRow("no grouping") << 1234567.0 << "1234567";
        // Infinity and NaN are written as "0", because parse() would refuse "inf" and "nan" when
        // the text is read again.
        QTest::newRow("infinity has no text") << std::numeric_limits<double>::infinity() << "0";
        QTest::newRow("nan has no text") << std::numeric_limits<double>::quiet_NaN() << "0";
    }
    void text() {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(number::text(value), expected);
    }

    // Stored figures are summed later, so every finite double must come back bit for bit.
    // What the data file keeps of a typed figure: under a decimal-comma locale only a decimal
    // comma changes; under English everything is kept as typed.
    void storedForm_data() {
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        const auto de = QLocale::German;
        QTest::newRow("decimal comma") << de << "2,5"
                                       << "2.5";
        // Only the comma is replaced; the spaces stay, as parsing drops them anyway.
        QTest::newRow("comma, spaces kept") << de << " 0,25 "
                                            << " 0.25 ";
        QTest::newRow("comma first") << de << ",5"
                                     << ".5";
        QTest::newRow("comma and exponent") << de << "1,5e3"
                                            << "1.5e3";
        QTest::newRow("point, as typed") << de << "2.5"
                                         << "2.5";
        QTest::newRow("whole number") << de << "120"
                                      << "120";
        // With its comma changed this would be "1.000.5", which is no number, so the text is kept
        // exactly as typed. The two rows after it follow the same rule.
        QTest::newRow("grouping is no number") << de << "1,000.5"
                                               << "1,000.5";
        QTest::newRow("two commas") << de << "1,2,3"
                                    << "1,2,3";
        QTest::newRow("words with a comma") << de << "a,b"
                                            << "a,b";
        QTest::newRow("empty") << de << ""
                               << "";
        // Under English the comma is not the decimal mark, so the text is kept although parse()
        // would read it as 2.5.
        QTest::newRow("English: comma as typed") << QLocale::English << "2,5"
                                                 << "2,5";
        QTest::newRow("C: comma as typed") << QLocale::C << "0,2e1"
                                           << "0,2e1";
    }
    void storedForm() {
        QFETCH(QLocale::Language, language);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        // A QLocale made without arguments is a copy of the current default, which is what has to
        // be put back.
        const QLocale before;
        QLocale::setDefault(QLocale(language));
        const QString kept = number::stored_form(typed);
        // Put back before the comparison: QCOMPARE leaves the function when it fails, and the
        // changed default would then reach the tests that follow.
        QLocale::setDefault(before);
        QCOMPARE(kept, stored);
    }

    void textRoundTripsEveryFiniteDouble() {
        // The fixed seed draws the same figures in each run, so a failure can be repeated.
        QRandomGenerator random(20261216);
        int checked = 0;
        const auto check = [&](double value) {
            // Random bits also form infinities and NaNs, which have no text of their own. They are
            // left out and not counted.
            if (!std::isfinite(value)) return;
            const auto back = number::parse(number::text(value));
            // Bits are compared because an equality of values would accept 0 for -0.
            if (!back || std::bit_cast<quint64>(*back) != std::bit_cast<quint64>(value)) {
                QFAIL(
                    qPrintable(QStringLiteral("%1 came back as %2")
                                   .arg(number::text(value), back ? number::text(*back) : "none")));
            }
            ++checked;
        };
        // The ends of the range come first: both zeros, the smallest normal and smallest subnormal
        // double, the largest of either sign, and two fractions with no exact binary form.
        for (double edge :
             {0.0, -0.0, std::numeric_limits<double>::min(),
              std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
              -std::numeric_limits<double>::max(), 0.1, 1.0 / 3.0}) {
            check(edge);
        }
        for (int i = 0; i < 200000; ++i) {
            check(std::bit_cast<double>(random.generate64()));  // any bit pattern
            // Spread evenly from -10000 to 10000. Random bit patterns are mostly very large or
            // very small and would seldom land here.
            check((random.generateDouble() - 0.5) * 20000.0);   // everyday figures
        }
        // The loop offers 400000 values. About one bit pattern in 2048 is not finite, so roughly
        // 100 drop out; the limit leaves ample room for that and still fails if the check skips
        // values it should test.
        QVERIFY(checked > 390000);
    }
};

// Only core classes are used, so no GUI application is started.
QTEST_GUILESS_MAIN(TestNumber)
#include "tst_number.moc"
