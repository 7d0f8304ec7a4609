/*
 * Checks the plain arithmetic of the history functions without opening a window. Fixture rows of
 * logged days become diary totals, days_of spreads those over a date range with gaps for days not
 * logged, and summarise, day_tip, chart_span and sample_points turn days, totals and blood samples
 * into figures, positions and sentences. Most tests are data driven: a function ending in _data
 * fills a table, and the test of the same name runs once for each row, fetching columns by name,
 * so the names and types in the two must agree. Expected sentences are compared whole, so a change
 * of wording breaks them as surely as a wrong sum.
 */
#include "app/dates.h"
#include "history/history.h"
#include "support/test_support.h"

#include <QTest>

#include <optional>
#include <vector>

namespace {

// A logged day `offset` days after the range's first, `leucine` mg eaten of `allowance`.
struct Logged {
    // May be negative or past the end of the range under test; that is how totals outside the
    // range are made.
    int offset;
    double leucine;
    // Empty means no allowance was set, which the tests keep apart from an allowance of 0.
    std::optional<double> allowance;
    // Of the day's two entries, how many have isoleucine and valine, and their sums.
    int isoleucine_entries = 0;
    double isoleucine = 0.0;
    int valine_entries = 0;
    double valine = 0.0;
};

// Several tables spell out dates and years that rest on this one, such as "2024-05-03" for the
// third day and "Day (2024–2034)", so moving it means changing them too.
const QDate kFirst(2024, 5, 1);

// Builds one total for each row, in the order given, with no sorting, merging or range check; what
// to do with stray days is left to the functions under test.
std::vector<diary::DayTotal> totals(const std::vector<Logged>& logged) {
    std::vector<diary::DayTotal> out;
    for (const Logged& l : logged) {
        diary::DayTotal t;
        t.day = diary::day_text(kFirst.addDays(l.offset));
        t.leucine = l.leucine;
        // Protein and exchanges are derived from leucine so that a row need not state them, and
        // the expected tooltips depend on these two divisors: 1560 mg gives 1560 / 60 = 26 g and
        // 1560 / 30 = 52 exchanges.
        t.protein = l.leucine / 60.0;
        t.exchanges = l.leucine / 30.0;
        // Fixed at 2 so that a row can choose between an amino acid known for the whole day (2
        // entries) and for part of it (1 entry).
        t.entries = 2;
        t.allowance = l.allowance;
        t.isoleucine_entries = l.isoleucine_entries;
        t.isoleucine = l.isoleucine;
        t.valine_entries = l.valine_entries;
        t.valine = l.valine;
        out.push_back(t);
    }
    return out;
}

using Optional = std::optional<double>;

}  // namespace

Q_DECLARE_METATYPE(std::vector<Logged>)
Q_DECLARE_METATYPE(Optional)

// The arithmetic under the History chart: which days count, and what the range adds up to.
class TestHistoryCore : public QObject {
    Q_OBJECT

  private slots:
    // Every day of the range in order, logged or a gap; totals outside the range are ignored.
    void daysOfARange() {
        // The range holds offsets 0 to 6, so -1 and 7 are the nearest days outside it on either
        // side, and an off-by-one at either end would show up.
        const std::vector<history::Day> days = history::days_of(
            kFirst, kFirst.addDays(6), totals({{-1, 900, 1500}, {2, 1000, 1500}, {7, 1, 1}}));
        QCOMPARE(days.size(), size_t(7));
        QCOMPARE(days.front().date, kFirst);
        QCOMPARE(days.back().date, kFirst.addDays(6));
        for (size_t i = 0; i < days.size(); ++i) QCOMPARE(days[i].logged(), i == 2);
        QCOMPARE(days[2].total->leucine, 1000.0);
        // A range whose last day comes before its first holds no days; it is not swapped round.
        QVERIFY(history::days_of(kFirst, kFirst.addDays(-1), {}).empty());
        // A range of n days ends on its last day and holds n days.
        QCOMPARE(history::first_of(QDate(2024, 5, 14), 14), kFirst);
        // The range includes both ends, so 365 days ending on a date begin 364 days before it.
        QCOMPARE(history::days_of(history::first_of(kFirst, 365), kFirst, {}).size(), size_t(365));
    }

    // An empty Optional in the three figure columns means the summary must have no value there,
    // which is not the same as a value of 0.
    void summary_data() {
        QTest::addColumn<int>("days");
        QTest::addColumn<std::vector<Logged>>("logged");
        QTest::addColumn<int>("over");
        QTest::addColumn<Optional>("average");
        QTest::addColumn<Optional>("deviationMg");
        QTest::addColumn<Optional>("deviationPercent");
        QTest::addColumn<QString>("deviationText");

        // With no logged day there is nothing to divide by, so the average is absent, and the text
        // says so instead of showing 0 mg.
        QTest::newRow("nothing logged: no average, no deviation")
            << 14 << std::vector<Logged>{} << 0 << Optional() << Optional() << Optional()
            << "Average deviation from the allowance: nothing logged";
        // Twelve days of nothing known would pull a zero-filled average down to 214 mg.
        QTest::newRow("gaps are left out, not counted as 0 mg")
            << 14 << std::vector<Logged>{{0, 1000, 1500}, {9, 2000, 1500}} << 1 << Optional(1500)
            << Optional(0) << Optional(0) << "Average deviation from the allowance: 0 mg (0 %)";
        // Over means strictly more than the allowance: 1500 of 1500 is not counted.
        QTest::newRow("exactly the allowance is not over")
            << 7 << std::vector<Logged>{{3, 1500, 1500}} << 0 << Optional(1500) << Optional(0)
            << Optional(0) << "Average deviation from the allowance: 0 mg (0 %)";
        // The two figures divide by different numbers of days. The average is (1200 + 1600) / 2 =
        // 1400, but the deviation uses the second day alone: 1600 - 1500 = 100 mg, and 100 / 1500
        // = 6.7 %.
        QTest::newRow("a day without an allowance counts in the average only")
            << 7 << std::vector<Logged>{{0, 1200, {}}, {1, 1600, 1500}} << 1 << Optional(1400)
            << Optional(100) << Optional(100.0 / 15.0)
            << "Average deviation from the allowance: 100 mg over (6.7 %)";
        // The mean of the daily shares would be -12.5 %; what was eaten against what was
        // allowed over the range is 300 mg short of 2200.
        QTest::newRow("different allowances: the share is of the range's whole allowance")
            << 7 << std::vector<Logged>{{0, 1000, 1000}, {1, 900, 1200}} << 0 << Optional(950)
            << Optional(-150) << Optional(-300.0 / 22.0)
            << "Average deviation from the allowance: 150 mg under (13.6 %)";
        // Anything eaten is over an allowance of 0, so the day counts and the 10 mg stand, but a
        // share would divide by 0; it is left empty and the sentence drops its brackets.
        QTest::newRow("an allowance of 0 has no share")
            << 7 << std::vector<Logged>{{0, 10, 0}} << 1 << Optional(10) << Optional(10)
            << Optional() << "Average deviation from the allowance: 10 mg over";
        // Days were logged, so there is an average, yet none can be compared with an allowance.
        // The sentence must differ from the one for a range with nothing logged.
        QTest::newRow("only days without an allowance")
            << 7 << std::vector<Logged>{{0, 10, {}}} << 0 << Optional(10) << Optional()
            << Optional() << "Average deviation from the allowance: no allowance set";
    }

    void summary() {
        QFETCH(int, days);
        QFETCH(std::vector<Logged>, logged);
        QFETCH(int, over);
        QFETCH(Optional, average);
        QFETCH(Optional, deviationMg);
        QFETCH(Optional, deviationPercent);
        QFETCH(QString, deviationText);
        // The last day is days - 1 after the first because both ends belong to the range.
        const history::Summary s =
            history::summarise(history::days_of(kFirst, kFirst.addDays(days - 1), totals(logged)));
        QCOMPARE(s.days, days);
        // This holds because the rows of the table use different offsets, all inside their range;
        // a new row with a stray or repeated day would need its own expected count.
        QCOMPARE(s.logged, int(logged.size()));
        QCOMPARE(s.over, over);
        // Two empty values match and an empty one never matches a number. Numbers may differ by
        // rounding, since a quotient such as 100.0 / 15.0 can be reached by another order of
        // operations; the test of a comes before the dereferences, which would be invalid on empty
        // values.
        const auto same = [](Optional a, Optional b) {
            return a.has_value() == b.has_value() && (!a || qAbs(*a - *b) < 1e-9);
        };
        QVERIFY(same(s.average, average));
        QVERIFY(same(s.deviation_mg, deviationMg));
        QVERIFY(same(s.deviation_percent, deviationPercent));
        QCOMPARE(s.deviation_text, deviationText);
        QCOMPARE(s.logged_text,
                 QStringLiteral("Days logged: %1 of %2").arg(logged.size()).arg(days));
        QCOMPARE(s.over_text, QStringLiteral("Days over the allowance: %1").arg(over));
        // The same from the logged days alone, without a day for each day of the range.
        const history::Summary alone =
            history::summarise(kFirst, kFirst.addDays(days - 1), totals(logged));
        // The two overloads of summarise must agree, so a change to how one counts or words its
        // result has to be made in both.
        QCOMPARE(alone.days, days);
        QCOMPARE(alone.over, over);
        QCOMPARE(QStringList({alone.logged_text, alone.average_text, alone.deviation_text}),
                 QStringList({s.logged_text, s.average_text, s.deviation_text}));
    }

    // A range of centuries adds up its logged days: what lies outside is left out, and the
    // empty days cost nothing.
    void summaryOfCenturies() {
        // The second total, 400 days after the first, is still inside the range and is under its
        // allowance, so two days are logged and one is over.
        const history::Summary s = history::summarise(QDate(1, 1, 1), QDate(9999, 12, 31),
                                                      totals({{0, 1600, 1500}, {400, 1000, 1500}}));
        // Both ends count: 9999 years of 365 days are 3649635, and 2424 leap days bring that to
        // 3652059.
        QCOMPARE(s.days, 3652059);
        QCOMPARE(s.logged_text, QStringLiteral("Days logged: 2 of 3652059"));
        QCOMPARE(s.over, 1);
        // The total lies on the first day itself, but a reversed range contains no day, so it must
        // not be counted.
        QCOMPARE(history::summarise(kFirst, kFirst.addDays(-1), totals({{0, 1, 1}})).logged, 0);
    }

    // Which days the chart draws: a range up to ten years whole; a longer one over its records
    // (a day that is no date is none), saying so; never more than ten years of bars.
    void chartSpan_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("recorded");  // diary days, then "blood " and a sample's day
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QString>("title");
        // The longest range still drawn whole: with both ends included it holds exactly
        // kMostChartDays days.
        const QDate tenYears = kFirst.addDays(history::kMostChartDays - 1);
        // A single record does not shrink a range that fits; the empty days around it are drawn
        // too.
        QTest::newRow("ten years: whole") << kFirst << tenYears << QStringList{"2024-06-01"}
                                          << kFirst << tenYears << "Day (2024–2034)";
        // One day past the limit switches to the recorded days. The last of them is a blood
        // sample, so samples stretch the span as diary days do.
        QTest::newRow("a day more: from the first record to the last")
            << kFirst << tenYears.addDays(1) << QStringList{"2024-06-01", "blood 2025-01-02"}
            << QDate(2024, 6, 1) << QDate(2025, 1, 2)
            << "Day (2024–2025), first to last day recorded";
        // "2024-13-01" has a month 13 and cannot be read as a date, so it must neither fail nor
        // move the ends.
        QTest::newRow("centuries: records outside are left out")
            << QDate(1, 1, 1) << QDate(9999, 12, 31)
            << QStringList{"2024-06-01", "2024-06-03", "blood 2024-06-02", "2024-13-01"}
            << QDate(2024, 6, 1) << QDate(2024, 6, 3) << "Day (2024), first to last day recorded";
        // All four records are inside the range, but 2020 to 2926 is too long to draw. The window
        // holding three records beats the one holding 2926 alone, and it is then cut to its own
        // first and last record.
        QTest::newRow("a year mistyped: the ten years with the most records")
            << QDate(2000, 1, 1) << QDate(2999, 12, 31)
            << QStringList{"2020-01-01", "2021-01-01", "2022-01-01", "2926-01-01"}
            << QDate(2020, 1, 1) << QDate(2022, 1, 1) << "Day (2020–2022), where most is recorded";
        // Two records against two: a tie goes to the later group.
        QTest::newRow("as many records apart: the later ten years")
            << QDate(2000, 1, 1) << QDate(2999, 12, 31)
            << QStringList{"2020-01-01", "2021-01-01", "2900-01-01", "2901-01-01"}
            << QDate(2900, 1, 1) << QDate(2901, 1, 1) << "Day (2900–2901), where most is recorded";
        // The one record is before the range, so there is nothing to centre on. Adding 1 -
        // kMostChartDays to the last day gives a span of exactly the limit, both ends included.
        QTest::newRow("nothing recorded: its last ten years")
            << QDate(3000, 1, 1) << QDate(9999, 12, 31) << QStringList{"2024-06-01"}
            << QDate(9999, 12, 31).addDays(1 - history::kMostChartDays) << QDate(9999, 12, 31)
            << "Day (9989–9999), nothing recorded";
    }
    void chartSpan() {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, recorded);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QString, title);
        std::vector<diary::DayTotal> days;
        std::vector<blood::Sample> samples;
        for (const QString& day : recorded) {
            if (day.startsWith("blood ")) {
                // The prefix "blood " is six characters long, and what follows is the day. Only
                // the day is filled in, as the span depends on when a record was made and not on
                // its amounts.
                samples.emplace_back().day = day.mid(6);
            } else {
                days.emplace_back().day = day;
            }
        }
        const history::ChartSpan span = history::chart_span(from, to, days, samples);
        QCOMPARE(span.first, first);
        QCOMPARE(span.last, last);
        // Strictly less, because daysTo leaves out one end: a difference of kMostChartDays - 1 is
        // already the full number of bars.
        QVERIFY(span.first.daysTo(span.last) < history::kMostChartDays);
        QCOMPARE(span.title, title);
        QCOMPARE(span.whole, first == from && last == to);
        // The explanation is present exactly when part of the range is not drawn, and it must then
        // name the first day that is.
        QCOMPARE(span.text.isEmpty(), span.whole);
        if (!span.whole)
            QVERIFY2(span.text.contains(dates::long_text(first)), qPrintable(span.text));
    }

    void averageText() {
        const history::Summary s = history::summarise(history::days_of(
            kFirst, kFirst.addDays(2), totals({{0, 100, {}}, {1, 0.1, {}}, {2, 0.2, {}}})));
        // 100.3 / 3, shown to a tenth of a mg.
        QCOMPARE(s.average_text, QStringLiteral("Average daily leucine: 33.4 mg"));
        // An empty list of days gives the same words as a range of gaps, and no division by zero.
        QCOMPARE(history::summarise({}).average_text,
                 QStringLiteral("Average daily leucine: nothing logged"));
    }

    // In another language every sentence is the catalogue's whole, with its words (over,
    // isoleucine, ...) translated too, and every figure has the user's decimal separator.
    void inTheLanguageInForce() {
        // Must stay alive until the end of the test, as the texts below are made while it is in
        // force. The expected strings show its effect: brackets round each translated sentence or
        // phrase, and a decimal comma.
        const BracketedLanguage german;
        std::vector<Logged> logged{{0, 512.5, 500, 2, 40.5}};
        const std::vector<history::Day> days =
            history::days_of(kFirst, kFirst.addDays(1), totals(logged));
        const history::Summary s = history::summarise(days);
        QCOMPARE(s.logged_text, "[Days logged: 1 of 2]");
        QCOMPARE(s.average_text, "[Average daily leucine: 512,5 mg]");
        // The nested brackets show the sentence being put together from phrases that are
        // translated on their own. The share is 12.5 / 500 = 2.5 %.
        QCOMPARE(s.deviation_text,
                 "[Average deviation from the allowance: [[12,5 mg over] (2,5 %)]]");
        const QStringList tip = history::day_tip(days.front()).split('\n');
        QCOMPARE(tip.mid(1, 2),
                 (QStringList{"[Leucine 512,5 of 500 mg, 12,5 mg over the allowance]",
                              "[Protein 8,541667 g, exchanges 17,083333, 2 entries]"}));
        // The line's own sentence is the diary's.
        QVERIFY2(tip.value(3).contains("[Isoleucine]") && tip.value(3).contains("40,5"),
                 qPrintable(tip.value(3)));
        // The second day of the range was not logged; dropping the date line leaves the sentence
        // for a gap.
        QCOMPARE(history::day_tip(days.back()).section('\n', 1), "[Nothing logged]");
        QCOMPARE(history::chart_span(kFirst, kFirst.addDays(1), {}, {}).title, "[Day (2024)]");

        blood::Sample sample;
        sample.day = diary::day_text(kFirst);
        sample.time = QStringLiteral("08:00");
        sample.leucine = 400;
        const std::vector<history::SamplePoint> points = history::sample_points(
            kFirst, 2, {sample}, {100.0, 300.0}, blood::Unit::MilligramPerDecilitre);
        QCOMPARE(points.size(), size_t(1));
        // Asked for while the bracketed language is in force, so the expected texts carry the same
        // translated word that the history functions insert.
        const QString above = blood::standing_text(blood::Standing::Above);
        QCOMPARE(points.front().tip.section('\n', 0, 0),
                 QStringLiteral("[Blood leucine 5,247 mg/dL, %1]").arg(above));
        QCOMPARE(history::samples_name(blood::Standing::Above),
                 QStringLiteral("[Blood leucine %1]").arg(above));
    }

    // The tooltip says what a bar cannot: the exact figures, and for a gap that nothing is known.
    void dayTip_data() {
        // Each expected tip leaves out the date line, which dayTip puts in front.
        QTest::addColumn<std::vector<Logged>>("logged");
        QTest::addColumn<QString>("tip");
        QTest::newRow("gap") << std::vector<Logged>{} << "Nothing logged";
        QTest::newRow("over") << std::vector<Logged>{{0, 1560, 1500}}
                              << "Leucine 1560 of 1500 mg, 60 mg over the allowance\n"
                                 "Protein 26 g, exchanges 52, 2 entries";
        QTest::newRow("within") << std::vector<Logged>{{0, 1200, 1500}}
                                << "Leucine 1200 of 1500 mg, 300 mg left\n"
                                   "Protein 20 g, exchanges 40, 2 entries";
        QTest::newRow("no allowance") << std::vector<Logged>{{0, 1200, {}}}
                                      << "Leucine 1200 mg, no allowance set\n"
                                         "Protein 20 g, exchanges 40, 2 entries";
        // In floating point 0.1 + 0.2 is slightly more than 0.3, so this row fails if the tip
        // prints the raw sum instead of a rounded figure.
        QTest::newRow("isoleucine and valine of every entry")
            << std::vector<Logged>{{0, 1200, 1500, 2, 0.1 + 0.2, 2, 95}}
            << "Leucine 1200 of 1500 mg, 300 mg left\n"
               "Protein 20 g, exchanges 40, 2 entries\nIsoleucine 0.3 mg\nValine 95 mg";
        // 40 mg is known for one entry of two, so it is not the day's total, and the tip has to
        // say so. Valine, known for no entry, gets no line at all.
        QTest::newRow("isoleucine of one entry only")
            << std::vector<Logged>{{0, 1200, 1500, 1, 40}}
            << "Leucine 1200 of 1500 mg, 300 mg left\n"
               "Protein 20 g, exchanges 40, 2 entries\nIsoleucine 40 mg in 1 of 2 entries";
    }

    void dayTip() {
        QFETCH(std::vector<Logged>, logged);
        QFETCH(QString, tip);
        // A range of one day always yields one element, even with nothing logged, so front() is
        // valid for the gap row too.
        const std::vector<history::Day> days = history::days_of(kFirst, kFirst, totals(logged));
        QCOMPARE(history::day_tip(days.front()), dates::long_text(kFirst) + '\n' + tip);
    }

    // Samples sit on their day's bar at their time of day, in the unit shown, and say in words
    // where they stand against the target range; those outside the range are left out.
    void samplePoints_data() {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("time");
        QTest::addColumn<double>("umol");
        QTest::addColumn<bool>("target");
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("x");  // NaN: not on the chart
        QTest::addColumn<double>("level");
        QTest::addColumn<int>("standing");
        QTest::addColumn<QString>("tip");
        // The enum values travel through the table as int, and the test turns them back into their
        // enums.
        const auto umol = int(blood::Unit::MicromolPerLitre);
        const auto mg = int(blood::Unit::MilligramPerDecilitre);
        // Bar i is centred on x = i and reaches half a day to each side, so x is the day's index
        // plus the fraction of the day minus 0.5. Noon on the third day gives 2 + 0.5 - 0.5 = 2.
        QTest::newRow("within, at noon of the third day")
            << "2024-05-03"
            << "12:00" << 200.0 << true << umol << 2.0 << 200.0 << int(blood::Standing::Within)
            << "Blood leucine 200 µmol/L, within the target range";
        // Six in the morning of the first day is 0 + 0.25 - 0.5 = -0.25: negative, yet still
        // within the first day's slot. The level is converted as well: 400 * 131.17 / 10000 =
        // 5.2468, shown as 5.247.
        QTest::newRow("above, shown in mg/dL, at six in the morning")
            << "2024-05-01"
            << "06:00" << 400.0 << true << mg << -0.25 << 400 * 131.17 / 10000
            << int(blood::Standing::Above) << "Blood leucine 5.247 mg/dL, above the target range";
        QTest::newRow("below") << "2024-05-07"
                               << "18:00" << 50.0 << true << umol << 6.25 << 50.0
                               << int(blood::Standing::Below)
                               << "Blood leucine 50 µmol/L, below the target range";
        // Midnight sits on the left edge of its own day's slot, 1 + 0 - 0.5 = 0.5, and does not
        // fall to the day before.
        QTest::newRow("no target: no standing in words")
            << "2024-05-02"
            << "00:00" << 250.0 << false << umol << 0.5 << 250.0 << int(blood::Standing::NoTarget)
            << "Blood leucine 250 µmol/L";
        // One minute before the range begins. The columns after x are placeholders here, as the
        // test stops once it has seen that there is no point.
        QTest::newRow("the day before the range")
            << "2024-04-30"
            << "23:59" << 250.0 << true << umol << qQNaN() << 0.0 << 0 << QString();
        QTest::newRow("the day after the range")
            << "2024-05-08"
            << "00:00" << 250.0 << true << umol << qQNaN() << 0.0 << 0 << QString();
    }

    void samplePoints() {
        QFETCH(QString, day);
        QFETCH(QString, time);
        QFETCH(double, umol);
        QFETCH(bool, target);
        QFETCH(int, unit);
        QFETCH(double, x);
        QFETCH(double, level);
        QFETCH(int, standing);
        QFETCH(QString, tip);
        blood::Sample sample;
        sample.day = day;
        sample.time = time;
        sample.leucine = umol;
        // Two empty limits stand for no target set.
        const blood::Target range =
            target ? blood::Target{100.0, 300.0} : blood::Target{std::nullopt, std::nullopt};
        const std::vector<history::SamplePoint> points =
            history::sample_points(kFirst, 7, {sample}, range, blood::Unit(unit));
        // NaN is unequal even to itself, so the marker has to be found with qIsNaN and not by
        // comparison.
        if (qIsNaN(x)) {
            QVERIFY(points.empty());
            return;
        }
        QCOMPARE(points.size(), size_t(1));
        QCOMPARE(points[0].x, x);
        // Compared with a tolerance because the mg/dL level comes out of a floating-point
        // conversion.
        QVERIFY(qAbs(points[0].level - level) < 1e-9);
        QCOMPARE(int(points[0].standing), standing);
        QCOMPARE(points[0].tip,
                 tip + '\n' + dates::long_text(QDate::fromString(day, Qt::ISODate)) + ' ' + time);
        QVERIFY(history::samples_name(blood::Standing(standing)).startsWith("Blood leucine"));
    }
};

// Runs the tests without a GUI application object, so nothing added to this class may create a
// widget.
QTEST_GUILESS_MAIN(TestHistoryCore)
#include "tst_history_core.moc"
