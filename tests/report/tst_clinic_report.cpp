/*
 * Checks what clinic_report computes from fixed diary totals, blood samples and settings. Most
 * tests build those with the small helpers, hand them to clinic_report::make with a fixed today,
 * and compare the returned dates, texts and table cells as exact strings. The tests of read,
 * refusal, write and default_from work on a temporary data home, which has to be set up before the
 * call, and several compare the file's bytes before and after to prove that reading leaves it
 * alone. Expected figures are worked out by hand from the inputs, so changing a helper's fixed
 * values changes the expectations too.
 */
#include "app/dates.h"
#include "report/clinic_report.h"
#include "support/test_support.h"

#include <QTest>

// The clinic report's contents, made without painting: the period, the rows and the texts.
namespace {

// A day as the report's tables show it: the locale's short form.
QString day(const char* iso) { return dates::short_text(QDate::fromString(iso, Qt::ISODate)); }

// Builds one logged day. Leucine and allowance are what the tests vary; the isoleucine and valine
// fields keep their defaults, so a test that needs those columns fills them in afterwards.
diary::DayTotal total(const char* day, double leucine, std::optional<double> allowance) {
    diary::DayTotal t;
    t.day = QString::fromLatin1(day);
    t.leucine = leucine;
    t.protein = 10.0;
    t.exchanges = leucine / 30.0;
    // The isoleucine and valine tests rely on this count: with one of the two entries known, the
    // cell reads "80.3 (1 of 2)".
    t.entries = 2;
    // An empty optional means the day had no allowance: its cell reads "not set", and its
    // difference and "over" cells stay blank.
    t.allowance = allowance;
    return t;
}

// Builds a sample with a leucine level only. The note comes in as a C string and so ends at the
// first NUL; a test of a note holding a NUL has to set the field itself.
blood::Sample sample(const char* day, const char* time, double leucine, const char* note = "") {
    blood::Sample s;
    s.day = QString::fromLatin1(day);
    s.time = QString::fromLatin1(time);
    s.leucine = leucine;
    s.note = QString::fromUtf8(note);
    return s;
}

// The limits are always passed in µmol/L, whatever unit is chosen for display: with mg/dL chosen,
// a low end of 152.476 is shown as 2. An empty optional leaves that end of the range open.
blood::SettingsRead settings(std::optional<double> low, std::optional<double> high,
                             blood::Unit unit = blood::Unit::MicromolPerLitre) {
    blood::SettingsRead s;
    s.unit = unit;
    s.target = {low, high};
    return s;
}

// Passed to the calls in place of the clock, so expected dates hold on whatever day the tests run.
// Three months back from it is 2026-09-16.
const QDate kToday(2026, 12, 16);

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the slot of the same name, which then runs once per row, so the two names must stay matched.
class TestClinicReport : public QObject {
    Q_OBJECT

  private slots:
    // An open end reaches to what is recorded, diary days and blood samples alike.
    void period_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::newRow("both given") << QDate(2026, 11, 1) << QDate(2026, 11, 30)
                                    << QDate(2026, 11, 1) << QDate(2026, 11, 30);
        // The earliest record is the blood sample of 2 October, three days before the first diary
        // day, so a start taken from the diary alone would fail here.
        QTest::newRow("open: first sample to today")
            << QDate() << QDate() << QDate(2026, 10, 2) << kToday;
        QTest::newRow("open end after a given start")
            << QDate(2026, 12, 1) << QDate() << QDate(2026, 12, 1) << kToday;
        // With the end open, today would fall before the given start; the last day moves up to the
        // start, so the period is one day rather than a negative span.
        QTest::newRow("a start after everything and today")
            << QDate(2027, 3, 1) << QDate() << QDate(2027, 3, 1) << QDate(2027, 3, 1);
        // The mirror case: the first record is later than the given end, so the first day moves
        // back to that end.
        QTest::newRow("open start, an end before it all")
            << QDate() << QDate(2026, 9, 1) << QDate(2026, 9, 1) << QDate(2026, 9, 1);
    }
    void period() {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        clinic_report::Range range;
        // An invalid QDate in the table stands for an end the user left open, so the range's own
        // default is kept for it.
        if (from.isValid()) range.from = from;
        if (to.isValid()) range.to = to;
        const clinic_report::Report r = clinic_report::make(
            range, {total("2026-10-05", 100, 200), total("2026-12-10", 100, 200)},
            {sample("2026-10-02", "08:00", 200)}, settings(100, 300), 1500, kToday);
        QCOMPARE(r.first, first);
        QCOMPARE(r.last, last);
        // Both ends count, hence the + 1: 1 to 30 November is 29 days apart but a period of 30
        // days.
        QCOMPARE(r.summary.days, int(first.daysTo(last) + 1));
    }

    void anEmptyFileGivesTodayAlone() {
        // Both ends are open and nothing is recorded, so there is no date to reach to but today.
        // The empty tables must still come with a sentence to show in their place.
        const clinic_report::Report r = clinic_report::make(
            {}, {}, {}, settings(std::nullopt, std::nullopt), std::nullopt, kToday);
        QCOMPARE(r.first, kToday);
        QCOMPARE(r.last, kToday);
        QCOMPARE(r.allowance_text, "Daily leucine allowance now: not set");
        QVERIFY(r.totals.rows.empty());
        QCOMPARE(r.totals.empty_text, "Nothing was logged in the diary in this period.");
        QVERIFY(r.blood.rows.empty());
        QCOMPARE(r.target_text, "Leucine target range: not set");
        QCOMPARE(r.blood_summary_text, "No blood samples in this period.");
    }

    // The daily table gains isoleucine and valine only when a day of the period has them; a
    // day's sum of some of its entries says of how many.
    void isoleucineAndValineColumns_data() {
        QTest::addColumn<QString>("day");  // the day that has them
        QTest::addColumn<int>("isoleucineEntries");
        QTest::addColumn<int>("valineEntries");
        QTest::addColumn<QStringList>("cells");  // that day's last cells; none: no columns
        // The amounts belong to a day before the period, so they must not bring the columns in.
        QTest::newRow("only a day outside the period") << "2026-11-30" << 2 << 2 << QStringList();
        QTest::newRow("every entry") << "2026-12-01" << 2 << 2 << QStringList{"80.3", "95"};
        // Valine has no entries at all here, yet its column is still expected, with a blank cell:
        // the two columns come and go together.
        QTest::newRow("some entries") << "2026-12-01" << 1 << 0 << QStringList{"80.3 (1 of 2)", ""};
    }
    void isoleucineAndValineColumns() {
        // This local hides the day() helper inside the function, so the rows below are picked by
        // position and not by their date text.
        QFETCH(QString, day);
        QFETCH(int, isoleucineEntries);
        QFETCH(int, valineEntries);
        QFETCH(QStringList, cells);
        // The first day lies outside the period passed to make, so rows[0] of the report is
        // 2026-12-01 and rows[1] is 2026-12-02.
        std::vector<diary::DayTotal> totals{total("2026-11-30", 999, 1),
                                            total("2026-12-01", 390, 300),
                                            total("2026-12-02", 250, 300)};
        for (diary::DayTotal& t : totals) {
            if (t.day != day) continue;
            t.isoleucine_entries = isoleucineEntries;
            // Shown to one decimal, 80.25 becomes "80.3", the half rounded up.
            t.isoleucine = 80.25;
            t.valine_entries = valineEntries;
            t.valine = valineEntries ? 95.0 : 0.0;
        }
        const clinic_report::Report r = clinic_report::make(
            {QDate(2026, 12, 1), QDate(2026, 12, 2)}, totals, {}, settings(100, 300), 1500, kToday);
        QStringList header{"Date", "Leucine (mg)", "Allowance (mg)", "Difference (mg)", "Over"};
        if (!cells.isEmpty())
            header << "Isoleucine (mg)"
                   << "Valine (mg)";
        QCOMPARE(r.totals.header, header);
        // Each row must be as wide as the header, also for a day without the amounts, or its cells
        // would no longer line up with the headings.
        for (const QStringList& row : r.totals.rows) QCOMPARE(row.size(), header.size());
        if (!cells.isEmpty()) {
            // The first five cells are the fixed columns; whatever follows them is isoleucine and
            // valine.
            QCOMPARE(r.totals.rows[0].mid(5), cells);
            // A day without known amounts has blanks, not zeros, which would read as a measured
            // nothing.
            QCOMPARE(r.totals.rows[1].mid(5), (QStringList{"", ""}));
        }
    }

    // The figures a clinic reads: each logged day against its allowance, what the period adds
    // up to, and each sample against the target range.
    void contents() {
        // The entries of 30 November, with their 999s, lie just before the period and would upset
        // every average if let in. 0.1 + 0.2 is slightly more than 0.3 in a double, so it shows
        // that such tails don't reach the page. 3 December has a sample but no diary day.
        const clinic_report::Report r = clinic_report::make(
            {QDate(2026, 12, 1), QDate(2026, 12, 4)},
            {total("2026-11-30", 999, 1), total("2026-12-01", 390, 300),
             total("2026-12-02", 250.25, 300), total("2026-12-04", 0.1 + 0.2, std::nullopt)},
            {sample("2026-11-30", "08:00", 999), sample("2026-12-02", "07:15", 310, "fasting"),
             sample("2026-12-03", "18:30", 99.5)},
            settings(100, 300), 1500, kToday);
        QCOMPARE(r.period_text, "Period: " + dates::long_text(QDate(2026, 12, 1)) + " to " +
                                    dates::long_text(QDate(2026, 12, 4)) + " (4 days)");
        QCOMPARE(r.allowance_text, "Daily leucine allowance now: 1500 mg");
        QVERIFY(r.chart.whole);
        QCOMPARE(r.totals.header, (QStringList{"Date", "Leucine (mg)", "Allowance (mg)",
                                               "Difference (mg)", "Over"}));
        // Amounts are rounded to one decimal with halves away from zero: 250.25 gives "250.3" and
        // 250.25 - 300 = -49.75 gives "-49.8". The day without an entry, 3 December, gets no row.
        QCOMPARE(r.totals.rows, (std::vector<QStringList>{
                                    {day("2026-12-01"), "390", "300", "+90", "over"},
                                    {day("2026-12-02"), "250.3", "300", "-49.8", ""},
                                    {day("2026-12-04"), "0.3", "not set", "", ""},
                                }));
        // The average is over the logged days, not the days of the period: (390 + 250.25 + 0.3) /
        // 3 = 213.5. The deviation leaves out the day with no allowance: (90 - 49.75) / 2 = 20.125
        // mg, which is 6.7 % of 300.
        QCOMPARE(r.summary_lines,
                 (QStringList{"Days logged: 3 of 4", "Average daily leucine: 213.5 mg",
                              "Days over the allowance: 1",
                              "Average deviation from the allowance: 20.1 mg over (6.7 %)"}));
        QCOMPARE(r.target_text, QString::fromUtf8("Leucine target range: 100 to 300 µmol/L"));
        // 99.5 is below 100 and 310 is above 300; their mean, 204.75, keeps two decimals, unlike
        // the diary's amounts.
        QCOMPARE(r.blood_summary_text,
                 QString::fromUtf8("Samples: 2, 1 below, 1 above the target range. Average "
                                   "leucine: 204.75 µmol/L"));
        QCOMPARE(r.blood.header.mid(2, 2), (QStringList{QString::fromUtf8("Leucine (µmol/L)"),
                                                        QString::fromUtf8("Isoleucine (µmol/L)")}));
        // Cells 3 to 5 are blank because these samples have a leucine level alone. The sample of
        // 30 November is outside the period and has no row.
        QCOMPARE(r.blood.rows,
                 (std::vector<QStringList>{
                     {day("2026-12-02"), "07:15", "310", "", "", "", "above", "fasting"},
                     {day("2026-12-03"), "18:30", "99.5", "", "", "", "below", ""},
                 }));
    }

    // In another language every heading, sentence and word of the report is the catalogue's,
    // whole sentences rather than glued pieces, and every figure and level has the user's
    // decimal separator.
    void inTheLanguageInForce() {
        // Held in a named variable so that it lives to the end of the function; a temporary would
        // be gone after its own statement. The texts below are expected in square brackets with a
        // decimal comma.
        const BracketedLanguage german;
        std::vector<diary::DayTotal> totals{total("2026-12-01", 390.5, 300.5),
                                            total("2026-12-02", 0.1 + 0.2, std::nullopt)};
        totals[0].isoleucine_entries = 1;
        totals[0].isoleucine = 80.25;
        const clinic_report::Report r = clinic_report::make(
            {QDate(2026, 12, 1), QDate(2026, 12, 2)}, totals,
            {sample("2026-12-01", "07:15", 381.25), sample("2026-12-02", "08:00", 99.75)},
            settings(100.5, 300), 1500.5, kToday);
        QCOMPARE(r.title, "[Clinic report]");
        // One pair of brackets around the whole sentence shows that it was translated in one
        // piece, with the dates put into it, rather than glued from translated parts.
        QCOMPARE(r.period_text, QStringLiteral("[Period: %1 to %2 (2 days)]")
                                    .arg(dates::long_text(QDate(2026, 12, 1)),
                                         dates::long_text(QDate(2026, 12, 2))));
        QCOMPARE(r.made_text, "[Made with Brevanto on " + dates::long_text(kToday) + "]");
        QCOMPARE(r.allowance_text, "[Daily leucine allowance now: 1500,5 mg]");
        QCOMPARE(r.summary_lines.first(), "[Days logged: 2 of 2]");
        QCOMPARE(r.totals.header,
                 (QStringList{"[Date]", "[Leucine (mg)]", "[Allowance (mg)]", "[Difference (mg)]",
                              "[Over]", "[Isoleucine (mg)]", "[Valine (mg)]"}));
        // Figures carry the comma but no brackets, as they are formatted and not looked up; words
        // such as "over" are looked up and so are bracketed.
        QCOMPARE(r.totals.rows,
                 (std::vector<QStringList>{
                     {day("2026-12-01"), "390,5", "300,5", "+90", "[over]", "[80,3 (1 of 2)]", ""},
                     {day("2026-12-02"), "0,3", "[not set]", "", "", "", ""},
                 }));
        // Nested brackets mean a translated phrase placed inside another translated sentence: the
        // range is one catalogue text, the line around it a second.
        QCOMPARE(r.target_text, QString::fromUtf8("[Leucine target range: [100,5 to 300 µmol/L]]"));
        // Each count is a phrase of its own within the sentence. The average is (381.25 + 99.75) /
        // 2 = 240.5, written with the comma.
        QCOMPARE(r.blood_summary_text,
                 QString::fromUtf8("[[Samples: 2, [1 below], [1 above] the target range]. "
                                   "Average leucine: 240,5 µmol/L]"));
        QCOMPARE(r.blood.header.mid(0, 2), (QStringList{"[Date]", "[Time]"}));
        QCOMPARE(r.blood.header.mid(6), (QStringList{"[Target range]", "[Note]"}));
        QCOMPARE(r.blood.rows.front().at(2), "381,25");
        QCOMPARE(r.blood.rows.front().at(6), "[above]");
        QCOMPARE(r.blood.rows.back().at(6), "[below]");
        QCOMPARE(clinic_report::make({}, {}, {}, settings(std::nullopt, std::nullopt), std::nullopt,
                                     kToday)
                     .blood_summary_text,
                 "[No blood samples in this period.]");

        // The messages kept as English constants are handed out translated.
        TempDataHome home;
        home.makeSchema();
        // The path given is the data file's own, so a report saved there would replace the user's
        // data; refusal answers with the reason.
        QCOMPARE(clinic_report::refusal(home.dataFile()),
                 "[" + clinic_report::kReportIsDataFile + "]");
        // The folder "missing" is never created, so the write has to fail and return a message.
        const QString missing = home.root() + "/missing/report.pdf";
        // (The system's reason is Qt's, translated by Qt's own catalogue.)
        const QString failed = clinic_report::write(missing, "%PDF");
        // The expected start is the message with the path filled in, an empty reason and no
        // closing bracket, so the system's own wording is not compared.
        QVERIFY2(failed.startsWith(
                     QStringLiteral("[%1").arg(clinic_report::kReportFailed).arg(missing, "")),
                 qPrintable(failed));
    }

    // A period of centuries is made from its logged days: the rows, the summary and a chart of
    // the days recorded.
    void aPeriodOfCenturies() {
        // The days are passed latest first, and the report must still list 1 December first. The
        // period is the widest that four-digit years allow, so work done for each calendar day
        // would be far too much here.
        const clinic_report::Report r = clinic_report::make(
            {QDate(1, 1, 1), QDate(9999, 12, 31)},
            {total("2026-12-04", 250, 300), total("2026-12-01", 390, 300)},
            {sample("2026-12-06", "08:00", 200)}, settings(100, 300), 1500, kToday);
        QCOMPARE(r.summary_lines.first(), "Days logged: 2 of 3652059");
        QCOMPARE(r.totals.rows.size(), size_t(2));
        QCOMPARE(r.totals.rows.front().front(), day("2026-12-01"));
        QCOMPARE(r.chart.first, QDate(2026, 12, 1));
        // The last charted day comes from the blood sample, two days after the last diary day: the
        // chart spans both kinds of record.
        QCOMPARE(r.chart.last, QDate(2026, 12, 6));
        // The chart covers only part of the asked period, so its text has to tell the reader which
        // days it shows.
        QVERIFY(!r.chart.whole);
        QVERIFY(r.chart.text.startsWith("The chart shows " + dates::long_text(r.chart.first)));
    }

    // A note shows on one line and, when long, in part: the report stays quick to lay out.
    void notesAsTheirRowsShowThem_data() {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("shown");
        QTest::newRow("short") << "Routine clinic visit"
                               << "Routine clinic visit";
        // The length 23 is given because the text holds a NUL, at which fromUtf8 would otherwise
        // stop. A run of several such characters becomes a single space.
        QTest::newRow("line breaks, tabs and NULs are spaces")
            << QString::fromUtf8("two\nlines\r\n\t\0end \xe2\x80\xa8 ok", 23) << "two lines end ok";
        const QString words = QString("word ").repeated(60);  // 300 characters
        // The cut may fall just after a word's space; that space is dropped so that the ellipsis
        // follows the word directly.
        QTest::newRow("long: cut with an ellipsis")
            << words << words.left(clinic_report::kNoteShown).trimmed() + QChar(0x2026);
        QTest::newRow("a megabyte")
            << QString(1 << 20, 'x') << QString(clinic_report::kNoteShown, 'x') + QChar(0x2026);
        // An emoji of three code points (five UTF-16 units) over the cut stays whole or goes.
        const QString family = QString::fromUtf8("\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9");
        // The cut would fall after two of the emoji's five units, between its code points. As it
        // can't be kept whole within the limit, all of it goes and the ellipsis follows the last
        // "a".
        QTest::newRow("a character is not cut in two")
            << QString(clinic_report::kNoteShown - 2, 'a') + family + "and more"
            << QString(clinic_report::kNoteShown - 2, 'a') + QChar(0x2026);
    }
    void notesAsTheirRowsShowThem() {
        QFETCH(QString, note);
        QFETCH(QString, shown);
        blood::Sample s = sample("2026-12-01", "08:00", 200);
        // Set here rather than through sample(), whose C string would lose everything after a NUL.
        s.note = note;
        const clinic_report::Report r = clinic_report::make(
            {QDate(2026, 12, 1), QDate(2026, 12, 1)}, {}, {s}, settings(100, 300), 1500, kToday);
        QCOMPARE(r.blood.rows.at(0).at(7), shown);
    }

    void targetAndLevelsInTheChosenUnit_data() {
        QTest::addColumn<double>("low");  // 0: no end
        QTest::addColumn<double>("high");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("leucine");  // the sample of 381.25 µmol/L
        QTest::addColumn<QString>("standing");
        // The unit travels through the table as an int and is cast back to blood::Unit in the
        // test.
        const int umol = int(blood::Unit::MicromolPerLitre);
        const int mgdl = int(blood::Unit::MilligramPerDecilitre);
        QTest::newRow("both ends") << 100.0 << 300.0 << umol << "100 to 300 µmol/L"
                                   << "381.25"
                                   << "above";
        QTest::newRow("low end only") << 100.0 << 0.0 << umol << "at least 100 µmol/L"
                                      << "381.25"
                                      << "within";
        QTest::newRow("high end only") << 0.0 << 400.0 << umol << "at most 400 µmol/L"
                                       << "381.25"
                                       << "within";
        // Without either limit there is nothing to judge the sample against, so its standing is
        // blank rather than "within".
        QTest::newRow("none") << 0.0 << 0.0 << umol << "not set"
                              << "381.25"
                              << "";
        // 152.476 µmol/L is 2 mg/dL, which makes 381.25 about 5.0008, shown as "5.001". The sample
        // equals the high end exactly and is "within": the limits themselves belong to the range.
        QTest::newRow("mg/dL") << 152.476 << 381.25 << mgdl << "2 to 5.001 mg/dL"
                               << "5.001"
                               << "within";
    }
    void targetAndLevelsInTheChosenUnit() {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(int, unit);
        QFETCH(QString, target);
        QFETCH(QString, leucine);
        QFETCH(QString, standing);
        // Turns the table's 0 into a missing limit. Passed on as it is, 0 would be a real end of
        // the range.
        const auto end = [](double v) { return v > 0 ? std::optional<double>(v) : std::nullopt; };
        const clinic_report::Report r = clinic_report::make(
            {QDate(2026, 12, 1), QDate(2026, 12, 1)}, {}, {sample("2026-12-01", "08:00", 381.25)},
            settings(end(low), end(high), blood::Unit(unit)), 1500, kToday);
        QCOMPARE(r.target_text, "Leucine target range: " + target);
        QCOMPARE(r.blood.rows.at(0).at(2), leucine);
        QCOMPARE(r.blood.rows.at(0).at(6), standing);
    }

    // A data file made before the diary and the blood levels reads as a report with nothing in
    // it, and reading writes nothing.
    void readingAFileWithoutTheNewTables() {
        TempDataHome home;
        home.makeSchema();
        // Taken after the schema is made and before the read, so a table created on the way by the
        // read would show as a difference.
        const QByteArray before = home.fileBytes();
        const clinic_report::Read read =
            clinic_report::read({QDate(2026, 12, 1), QDate(2026, 12, 7)}, kToday);
        // The report is tested before it is used below; on failure, the message gives the reason
        // in the test's output.
        QVERIFY2(read.report, qPrintable(read.message));
        QCOMPARE(read.report->summary_lines.first(), "Days logged: 0 of 7");
        QCOMPARE(home.fileBytes(), before);
    }

    // A file that SQLite does not recognise must give no report and SQLite's own reason after
    // "Error: ", rather than an empty report that looks like a diary with nothing in it.
    void readingAFileThatCannotBeRead() {
        TempDataHome home;
        home.putNonDatabaseAtDataFile();
        const clinic_report::Read read = clinic_report::read({}, kToday);
        QVERIFY(!read.report);
        QCOMPARE(read.message, "Error: file is not a database");
    }

    // The dialog's first day: three months back, or the first day recorded in a younger
    // diary (today at the latest).
    void defaultFrom_data() {
        QTest::addColumn<QString>("seed");
        QTest::addColumn<QDate>("from");
        const QDate months = kToday.addMonths(-3);
        // An empty seed also leaves the diary and blood tables out, so there is no recorded day to
        // shorten the three months.
        QTest::newRow("a file without the diary") << QString() << months;
        QTest::newRow("a diary of ten days")
            << "INSERT INTO diary_entries VALUES (NULL, '2026-12-06', '08:00', 'Lunch', 'Rice', "
               "1, 1, 100, 3, NULL)"
            << QDate(2026, 12, 6);
        // The diary alone would give 6 December; the earlier sample must win, so both tables have
        // to be looked at.
        QTest::newRow("a sample before the first entry")
            << "INSERT INTO diary_entries VALUES (NULL, '2026-12-06', '08:00', 'Lunch', 'Rice', "
               "1, 1, 100, 3, NULL); INSERT INTO blood_samples VALUES (NULL, '2026-11-30', "
               "'08:00', 250, NULL, NULL, NULL, '')"
            << QDate(2026, 11, 30);
        // The first entry is nearly two years back, so the start stays at the three-month limit of
        // 2026-09-16.
        QTest::newRow("older than three months")
            << "INSERT INTO diary_entries VALUES (NULL, '2025-01-01', '08:00', 'Lunch', 'Rice', "
               "1, 1, 100, 3, NULL)"
            << months;
        // The only entry lies after today; without the upper limit the dialog would start on a day
        // to come.
        QTest::newRow("only days to come")
            << "INSERT INTO diary_entries VALUES (NULL, '2027-01-01', '08:00', 'Lunch', 'Rice', "
               "1, 1, 100, 3, NULL)"
            << kToday;
    }
    void defaultFrom() {
        QFETCH(QString, seed);
        QFETCH(QDate, from);
        TempDataHome home;
        home.makeSchema();
        if (!seed.isEmpty()) {
            // The tables must exist before the seed's INSERTs run. They are created from the
            // program's own schema definitions, so the seed's values have to match those columns
            // in number and order.
            for (const schema::Feature* feature : {&diary::kDiarySchema, &blood::kBloodSchema}) {
                for (const schema::Object& object : feature->objects) {
                    home.exec(QString::fromUtf8(object.create));
                }
            }
            home.exec(seed);
        }
        // Read only after the seeding, so that the comparison below covers default_from alone.
        const QByteArray before = home.fileBytes();
        QCOMPARE(clinic_report::default_from(kToday), from);
        QCOMPARE(home.fileBytes(), before);
    }

    void defaultFileName() {
        QCOMPARE(clinic_report::default_file_name(kToday), "brevanto-clinic-report-2026-12-16.pdf");
    }
};

// Runs the tests under a QCoreApplication, with no display needed; a test that painted or used
// widgets would need another main. The .moc include below is needed because the Q_OBJECT class is
// defined in a .cpp file.
QTEST_GUILESS_MAIN(TestClinicReport)
#include "tst_clinic_report.moc"
