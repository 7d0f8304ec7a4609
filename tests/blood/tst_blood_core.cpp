/*
 * Checks how blood samples, the target range and the chosen unit are parsed, converted, stored and
 * changed, against a real SQLite file. Each run starts from a new data home that has an allowance
 * and one food but no blood tables; the first write adds those. Levels go in as typed text in
 * either unit and are stored in µmol/L, then read back through the module's own functions or as
 * raw rows with queryRows(). Changing, removing or restoring a sample takes the sample as it was
 * read and the file identity from that same read. Where a write is to be refused, the file's bytes
 * are often compared before and after.
 */
#include "app/dates.h"
#include "blood/blood.h"
#include "calc/number.h"
#include "diary/diary.h"
#include "support/test_support.h"

#include <QTest>

#include <cmath>

using namespace blood;

// Makes these types known to Qt's meta-type system, so that the data tables can hold them as
// columns.
Q_DECLARE_METATYPE(blood::Acid)
Q_DECLARE_METATYPE(blood::Unit)
Q_DECLARE_METATYPE(blood::SampleInput)
Q_DECLARE_METATYPE(blood::Field)

namespace {

const QString kDay = QStringLiteral("2024-05-01");
constexpr Unit kUmol = Unit::MicromolPerLitre;
constexpr Unit kMg = Unit::MilligramPerDecilitre;

// A sample with leucine alone: the other three levels and the note are left empty. The default
// time, 08:30, matters where a test relies on the order of samples.
SampleInput typed(const QString& leucine, Unit unit = kUmol, const QString& time = "08:30",
                  const QString& day = kDay) {
    return {day, time, leucine, {}, {}, {}, {}, unit};
}

// The write under test in writesActOnlyOnTheSampleRead(). The data rows carry it as an int and the
// test casts it back.
enum class Action { Remove, Edit, UndoRemove };
// What happens to the file or the sample between the read and the write in that same test.
enum class Meanwhile { Nothing, OlderFile, SampleChanged, IdReused };

// sqlite_master lists indexes as well as tables, so the index on samples appears here too. Sorting
// by name gives the fixed order the test compares with.
QStringList bloodTables(const TempDataHome& home) {
    return queryRows(home.dataFile(),
                     "SELECT name FROM sqlite_master WHERE name LIKE 'blood%' ORDER BY name");
}

QString userVersion(const TempDataHome& home) {
    // value(0) gives an empty string if the query returned no row, so the comparison fails instead
    // of the test crashing.
    return queryRows(home.dataFile(), "PRAGMA user_version").value(0);
}

// Equal to 13 significant digits: the constants below are the exact decimal quotients, cut.
bool near(double a, double b) { return std::fabs(a - b) <= 1e-13 * std::max(1.0, std::fabs(b)); }

}  // namespace

// A function ending in _data supplies the rows for the function of the same name. init() and
// cleanup() run around each row, so no row sees what another has written.
class TestBloodCore : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDataHome> home_;

  private slots:
    void init() {
        home_ = std::make_unique<TempDataHome>();
        home_->makeSchema();
        // Earlier data that blood writes must leave alone; tablesComeWithTheFirstWrite() compares
        // these two rows value by value.
        home_->exec(
            "INSERT INTO options VALUES (1, '1500');"
            "INSERT INTO foods VALUES (1, '2024-04-30', 'Rice', 'Dinner', '2', '240', '2', '8');");
    }
    void cleanup() { home_.reset(); }

    // Known conversions, worked out in exact decimal arithmetic: mg/dL times 10,000 ÷ M.
    void conversions_data() {
        // The rows fix M: 3.27925 mg/dL for 250 µmol/L gives 32,792.5 ÷ 250 = 131.17 for leucine,
        // and 2.343 for 200 gives 23,430 ÷ 200 = 117.15 for valine. The two isomers of leucine
        // listed here share its figure.
        QTest::addColumn<Acid>("acid");
        QTest::addColumn<double>("mg_dl");
        QTest::addColumn<double>("umol_l");
        QTest::newRow("1 mg/dL leucine") << Acid::Leucine << 1.0 << 76.2369444232675154;
        QTest::newRow("1 mg/dL isoleucine") << Acid::Isoleucine << 1.0 << 76.2369444232675154;
        QTest::newRow("1 mg/dL alloisoleucine")
            << Acid::Alloisoleucine << 1.0 << 76.2369444232675154;
        QTest::newRow("1 mg/dL valine") << Acid::Valine << 1.0 << 85.3606487409304311;
        QTest::newRow("5 mg/dL leucine") << Acid::Leucine << 5.0 << 381.184722116337577;
        QTest::newRow("3.5 mg/dL valine") << Acid::Valine << 3.5 << 298.762270593256509;
        QTest::newRow("250 µmol/L leucine") << Acid::Leucine << 3.27925 << 250.0;
        QTest::newRow("200 µmol/L valine") << Acid::Valine << 2.343 << 200.0;
        // near() scales its tolerance by the larger of 1 and the expected value, so at zero it is
        // still 1e-13 and does not shrink to nothing.
        QTest::newRow("zero") << Acid::Leucine << 0.0 << 0.0;
    }
    void conversions() {
        QFETCH(Acid, acid);
        QFETCH(double, mg_dl);
        QFETCH(double, umol_l);
        QVERIFY2(near(to_umol(mg_dl, acid, kMg), umol_l),
                 qPrintable(number::text(to_umol(mg_dl, acid, kMg))));
        QVERIFY2(near(from_umol(umol_l, acid, kMg), mg_dl),
                 qPrintable(number::text(from_umol(umol_l, acid, kMg))));
        // Levels are held in µmol/L, so both conversions must hand back a figure in that unit as
        // it is.
        QCOMPARE(to_umol(umol_l, acid, kUmol), umol_l);
        QCOMPARE(from_umol(umol_l, acid, kUmol), umol_l);
    }

    // What is typed reads back as typed in the unit it was typed in, and converts to the
    // other unit's rounded figure.
    void roundTrips_data() {
        QTest::addColumn<Acid>("acid");
        QTest::addColumn<Unit>("unit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("umol");  // as the list shows it in µmol/L
        QTest::addColumn<QString>("mg");    // in mg/dL
        QTest::newRow("µmol/L whole") << Acid::Leucine << kUmol << "250"
                                      << "250"
                                      << "3.279";
        // 250.04 × 131.17 ÷ 10,000 = 3.27977, which rounds to 3.280 at three decimals and is shown
        // without the last zero.
        QTest::newRow("µmol/L two decimals") << Acid::Leucine << kUmol << "250.04"
                                             << "250.04"
                                             << "3.28";
        // 76.2369 is shown with two decimals in µmol/L, while the same stored value still reads as
        // 1 in mg/dL.
        QTest::newRow("mg/dL one") << Acid::Leucine << kMg << "1"
                                   << "76.24"
                                   << "1";
        QTest::newRow("mg/dL three decimals") << Acid::Valine << kMg << "2.343"
                                              << "200"
                                              << "2.343";
        // 0.001 × 76.2369 = 0.0762, which two decimals show as 0.08.
        QTest::newRow("mg/dL small") << Acid::Isoleucine << kMg << "0.001"
                                     << "0.08"
                                     << "0.001";
        // A comma is taken as the decimal mark: 0.7 × 76.2369 = 53.366, shown as 53.37.
        QTest::newRow("mg/dL decimal comma") << Acid::Alloisoleucine << kMg << "0,7"
                                             << "53.37"
                                             << "0.7";
        // Large figures are written out in full, with neither an exponent nor grouping marks.
        QTest::newRow("large") << Acid::Leucine << kUmol << "123456789"
                               << "123456789"
                               << "1619382.701";
    }
    void roundTrips() {
        QFETCH(Acid, acid);
        QFETCH(Unit, unit);
        QFETCH(QString, typed);
        QFETCH(QString, umol);
        QFETCH(QString, mg);
        // The value is kept as converted, unrounded; rounding happens only when level_text() shows
        // it. The dereference needs each row's text to be one that parse() accepts.
        const double stored = to_umol(*number::parse(typed), acid, unit);
        QCOMPARE(level_text(stored, acid, kUmol), umol);
        QCOMPARE(level_text(stored, acid, kMg), mg);
        // Every figure of up to three decimals typed in mg/dL reads back as typed.
        for (int thousandths = 0; thousandths < 20000; thousandths += 7) {
            // Dividing a whole number gives the closest double to each three-decimal figure;
            // adding up steps of 0.007 would drift. The steps run from 0 to 19.999, and as 7
            // shares no factor with 10, each last digit turns up.
            const double v = thousandths / 1000.0;
            QCOMPARE(level_text(to_umol(v, acid, kMg), acid, kMg), number::text(v));
        }
    }

    // A file of the earlier version stays byte for byte as it was through reads; the first
    // write brings the tables and raises the version; foods, the allowance and the diary stay.
    void tablesComeWithTheFirstWrite() {
        // Taken before the first read, so that a read which created tables or raised the version
        // would show at the comparison below.
        const QByteArray before = home_->fileBytes();
        const SamplesRead samples = read_samples("2000-01-01", "2100-01-01");
        QVERIFY(samples.message.isNull());
        QVERIFY(samples.samples.empty());
        QVERIFY(read_all_samples().message.isNull());
        const SettingsRead settings = read_settings();
        QVERIFY(settings.message.isNull());
        // With no settings stored yet, the unit is µmol/L and the range has neither end.
        QCOMPARE(settings.unit, kUmol);
        QVERIFY(!settings.target.low && !settings.target.high);
        QVERIFY(read_target().message.isNull());
        QCOMPARE(home_->fileBytes(), before);

        // The diary writes first and takes the version to 1, so the step to 2 below is due to the
        // blood tables alone.
        QVERIFY(diary::log_entry({kDay, "12:00", "Lunch", "Apple", "1", {}, "20", {}, {}, {}}));
        QCOMPARE(userVersion(*home_), QStringLiteral("1"));
        qint64 id = 0;
        QVERIFY(add_sample(typed("250"), &id));
        QVERIFY(id > 0);
        // Three names for two tables: the third is the index on day and time.
        QCOMPARE(bloodTables(*home_),
                 (QStringList{"blood_samples", "blood_samples_day_idx", "blood_settings"}));
        QCOMPARE(userVersion(*home_), QStringLiteral("2"));
        // A sample alone writes no settings row: the unit and the range are the user's to set.
        QCOMPARE(queryRows(home_->dataFile(), "SELECT count(*) FROM blood_settings"),
                 QStringList{"0"});
        QCOMPARE(queryRows(home_->dataFile(), "SELECT * FROM foods"),
                 QStringList{"1|2024-04-30|Rice|Dinner|2|240|2|8"});
        QCOMPARE(queryRows(home_->dataFile(), "SELECT * FROM options"), QStringList{"1|1500"});
        QCOMPARE(queryRows(home_->dataFile(), "SELECT food_nm FROM diary_entries"),
                 QStringList{"Apple"});
        QCOMPARE(queryRows(home_->dataFile(), "PRAGMA integrity_check"), QStringList{"ok"});
    }

    // The blood tables may come before the diary's: each feature makes its own, and a version
    // already higher stays.
    void featuresAreIndependent() {
        // The order is the reverse of the test above. The version is already 2 when the diary adds
        // its tables, and it must not fall back to the diary's 1.
        QVERIFY(add_sample(typed("250")));
        QCOMPARE(userVersion(*home_), QStringLiteral("2"));
        QVERIFY(diary::log_entry({kDay, "12:00", "Lunch", "Apple", "1", {}, "20", {}, {}, {}}));
        QCOMPARE(userVersion(*home_), QStringLiteral("2"));
        QCOMPARE(queryRows(home_->dataFile(), "SELECT count(*) FROM diary_entries"),
                 QStringList{"1"});
        // A number higher than either feature sets here; a write has to go through and leave it in
        // place.
        home_->exec("PRAGMA user_version = 9");
        QVERIFY(save_unit(kMg));
        QCOMPARE(userVersion(*home_), QStringLiteral("9"));
    }

    void sampleFromPanel_data() {
        QTest::addColumn<SampleInput>("input");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("stored");  // day|time|leu|ile|val|allo|note

        // Builds a row's input from leucine alone, the rest by default. The default time is typed
        // as 8:05, so each accepted row also checks that it is stored as 08:05.
        const auto in = [](const char* leu, const char* ile = "", const char* val = "",
                           const char* allo = "", Unit unit = kUmol, const char* time = "8:05",
                           const char* day = "2024-05-01") {
            return SampleInput{day, time, leu, ile, val, allo, QStringLiteral("fasting"), unit};
        };
        // SQLite writes a real number with a decimal part, hence 250.0 here where level_text()
        // would give 250.
        QTest::newRow("leucine only")
            << in("250") << QString() << "2024-05-01|08:05|250.0|NULL|NULL|NULL|fasting";
        // Spaces around a figure are ignored, and 80,5 is read as 80.5.
        QTest::newRow("all four, spaces and a comma")
            << in(" 250 ", "80,5", "210", "2") << QString()
            << "2024-05-01|08:05|250.0|80.5|210.0|2.0|fasting";
        QTest::newRow("mg/dL stored as µmol/L") << in("3.27925", "", "2.343", "", kMg) << QString()
                                                << "2024-05-01|08:05|250.0|NULL|200.0|NULL|fasting";
        // A typed 0 is stored as 0.0 and an empty box as NULL, so a level of zero stays distinct
        // from one that was not given.
        QTest::newRow("zero is a level")
            << in("0", "0") << QString() << "2024-05-01|08:05|0.0|0.0|NULL|NULL|fasting";
        // Minus zero is not less than zero, so it passes as a level, but it must be stored without
        // its sign.
        QTest::newRow("minus zero is zero")
            << in("-0") << QString() << "2024-05-01|08:05|0.0|NULL|NULL|NULL|fasting";
        QTest::newRow("leucine empty") << in("") << kBadLeucine << QString();
        QTest::newRow("leucine letters") << in("high") << kBadLeucine << QString();
        QTest::newRow("leucine negative") << in("-5") << kBadLeucine << QString();
        QTest::newRow("leucine nan") << in("nan") << kBadLeucine << QString();
        QTest::newRow("leucine inf") << in("inf") << kBadLeucine << QString();
        // As a comma may be the decimal mark, a figure with both a comma and a point is refused
        // and not guessed at.
        QTest::newRow("leucine grouped") << in("1,000.5") << kBadLeucine << QString();
        QTest::newRow("isoleucine letters")
            << in("250", "x") << kBadOther.arg("isoleucine") << QString();
        QTest::newRow("valine negative")
            << in("250", "", "-1") << kBadOther.arg("valine") << QString();
        // 1e400 is beyond the range of a double, so it is refused as typed, with the message that
        // names the acid.
        QTest::newRow("alloisoleucine 1e400")
            << in("250", "", "", "1e400") << kBadOther.arg("alloisoleucine") << QString();
        // 1.7e308 still fits in a double, but multiplied by about 76 it does not. The overflow
        // appears only after the conversion and has a message of its own.
        QTest::newRow("overflow by conversion")
            << in("1.7e308", "", "", "", kMg) << kTooLarge << QString();
        // The day ends at 23:59; 24:00 is not accepted as midnight.
        QTest::newRow("bad time") << in("250", "", "", "", kUmol, "24:00") << kBadTime << QString();
        // The text has the right form, but February 2024 had 29 days.
        QTest::newRow("bad day") << in("250", "", "", "", kUmol, "8:00", "2024-02-30") << kBadDay
                                 << QString();
    }
    void sampleFromPanel() {
        QFETCH(SampleInput, input);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        QVERIFY(add_sample(typed("1")));  // the tables exist: "nothing written" is a real check
        // Empties the table but keeps it, so the file already has its blood tables when the bytes
        // are taken.
        home_->exec("DELETE FROM blood_samples");
        const QByteArray before = home_->fileBytes();
        const Result result = add_sample(input);
        QCOMPARE(result.message, message);
        // A null message marks a row that must succeed. For the others the outcome has to be
        // Rejected and the file the same to the byte.
        if (!message.isNull()) {
            QCOMPARE(result.outcome, Outcome::Rejected);
            QCOMPARE(home_->fileBytes(), before);
            return;
        }
        // ifnull() turns a level that was not given into the word NULL, so that it cannot be
        // mistaken for empty text.
        QCOMPARE(queryRows(home_->dataFile(),
                           "SELECT day, time, leucine, ifnull(isoleucine, 'NULL'), "
                           "ifnull(valine, 'NULL'), ifnull(alloisoleucine, 'NULL'), note "
                           "FROM blood_samples"),
                 QStringList{stored});
    }

    // Samples come oldest first within the range, both ends included, by the (day, time) index.
    void rangeReads() {
        // Added out of order on purpose: 18:00 before 07:00 on the same day, and 30 April after 1
        // May. The order read back can then not be the order of writing.
        QVERIFY(add_sample(typed("300", kUmol, "18:00", "2024-05-01")));
        QVERIFY(add_sample(typed("100", kUmol, "07:00", "2024-05-01")));
        QVERIFY(add_sample(typed("200", kUmol, "09:00", "2024-04-30")));
        QVERIFY(add_sample(typed("400", kUmol, "09:00", "2024-05-02")));
        QVERIFY(add_sample(typed("500", kUmol, "09:00", "2024-05-09")));
        // Both ends are days that have a sample, so leaving out either end would show. The sample
        // of 9 May lies outside and must be missing.
        const SamplesRead read = read_samples("2024-04-30", "2024-05-02");
        QVERIFY(read.message.isNull());
        QStringList got;
        for (const Sample& s : read.samples)
            got << s.day + " " + s.time + " " + number::text(s.leucine);
        QCOMPARE(got, (QStringList{"2024-04-30 09:00 200", "2024-05-01 07:00 100",
                                   "2024-05-01 18:00 300", "2024-05-02 09:00 400"}));
        QCOMPARE(read_all_samples().samples.size(), size_t(5));

        // Asks SQLite for the plan of the module's own query, with sample days put where its
        // placeholders are. The replacement looks for the exact words BETWEEN ? AND ?, so a change
        // to the wording of kRangeQuery has to be followed here.
        const QString plan =
            queryRows(home_->dataFile(),
                      QStringLiteral("EXPLAIN QUERY PLAN ") +
                          QString::fromLatin1(kRangeQuery)
                              .replace(QStringLiteral("BETWEEN ? AND ?"),
                                       QStringLiteral("BETWEEN '2024-04-30' AND '2024-05-02'")))
                .join('\n');
        // Results alone would be right without the index too; only the plan shows that it is used.
        QVERIFY2(plan.contains("USING INDEX blood_samples_day_idx"), qPrintable(plan));
    }

    void standings_data() {
        QTest::addColumn<double>("leucine");
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::addColumn<Standing>("expected");
        // An empty end sets no limit on that side. With both empty there is no target, which is a
        // standing of its own and not Within.
        QTest::newRow("no target") << 250.0 << ""
                                   << "" << Standing::NoTarget;
        QTest::newRow("within") << 250.0 << "100"
                                << "300" << Standing::Within;
        // The ends belong to the range: 100 is within 100 to 300, while 99.9 is below it.
        QTest::newRow("on the low end") << 100.0 << "100"
                                        << "300" << Standing::Within;
        QTest::newRow("on the high end") << 300.0 << "100"
                                         << "300" << Standing::Within;
        QTest::newRow("below") << 99.9 << "100"
                               << "300" << Standing::Below;
        QTest::newRow("above") << 300.01 << "100"
                               << "300" << Standing::Above;
        QTest::newRow("ceiling only, above") << 500.0 << ""
                                             << "400" << Standing::Above;
        // With a ceiling alone, even 5 is within, as there is no low end to fall under.
        QTest::newRow("ceiling only, low") << 5.0 << ""
                                           << "400" << Standing::Within;
        QTest::newRow("floor only, below") << 50.0 << "100"
                                           << "" << Standing::Below;
    }
    void standings() {
        QFETCH(double, leucine);
        QFETCH(QString, low);
        QFETCH(QString, high);
        QFETCH(Standing, expected);
        // The range is saved and read back before it is used, so a missing end is also tested as
        // it comes out of the file.
        QVERIFY(save_target(low, high, kUmol));
        const TargetRead read = read_target();
        QVERIFY(read.message.isNull());
        QCOMPARE(standing(leucine, read.target), expected);
        // NoTarget is the one standing without a text; the other three must have one.
        QCOMPARE(standing_text(expected).isEmpty(), expected == Standing::NoTarget);
    }

    // The unit and the range are kept in the one settings row; a range typed in mg/dL is
    // stored in µmol/L; a bad range changes nothing.
    void settings_data() {
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::addColumn<Unit>("unit");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("stored");  // low|high in µmol/L
        // The test saves the range 50 to 60 first, so the refused rows expect 50.0|60.0 and the
        // accepted ones their own figures.
        QTest::newRow("µmol/L") << "100"
                                << "300" << kUmol << QString() << "100.0|300.0";
        // 3.27925 mg/dL is 250 µmol/L at leucine's M. The high end is left open and stored as
        // NULL.
        QTest::newRow("mg/dL") << "3.27925"
                               << "" << kMg << QString() << "250.0|NULL";
        // A box holding only a space counts as empty, so both ends are cleared and the earlier 50
        // and 60 are gone.
        QTest::newRow("cleared") << ""
                                 << " " << kUmol << QString() << "NULL|NULL";
        // Equal ends are allowed; only a low end above the high one counts as reversed.
        QTest::newRow("one end equal") << "200"
                                       << "200" << kUmol << QString() << "200.0|200.0";
        QTest::newRow("reversed") << "300"
                                  << "100" << kUmol << kTargetReversed << "50.0|60.0";
        QTest::newRow("letters") << "low"
                                 << "300" << kUmol << kBadTarget << "50.0|60.0";
        QTest::newRow("negative") << "100"
                                  << "-300" << kUmol << kBadTarget << "50.0|60.0";
    }
    void settings() {
        QFETCH(QString, low);
        QFETCH(QString, high);
        QFETCH(Unit, unit);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        // The saved unit is mg/dL while the range is typed in µmol/L: save_target() goes by the
        // unit it is given, not by the saved one.
        QVERIFY(save_unit(kMg));
        QVERIFY(save_target("50", "60", kUmol));
        const QByteArray before = home_->fileBytes();
        const Result result = save_target(low, high, unit);
        QCOMPARE(result.message, message);
        if (!message.isNull()) QCOMPARE(home_->fileBytes(), before);
        QCOMPARE(queryRows(home_->dataFile(),
                           "SELECT ifnull(target_low, 'NULL'), ifnull(target_high, 'NULL') "
                           "FROM blood_settings"),
                 QStringList{stored});
        const SettingsRead read = read_settings();
        // Saving a range, or failing to, leaves the chosen unit as it was.
        QCOMPARE(read.unit, kMg);
        QVERIFY(save_unit(kUmol));
        QCOMPARE(read_settings().unit, kUmol);
        // The second save_unit() must change the existing row; a second row would leave two
        // answers to the same question.
        QCOMPARE(queryRows(home_->dataFile(), "SELECT count(*) FROM blood_settings"),
                 QStringList{"1"});
    }

    // An edit changes the one part edited: the others keep their stored values to the bit, even
    // where the list shows them rounded.
    void editOnePart_data() {
        QTest::addColumn<Field>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Unit>("unit");
        QTest::addColumn<QString>("message");
        // Left empty in the refused rows, where the test returns before it looks at this column.
        QTest::addColumn<QString>("shown");  // the part as the list then shows it, in µmol/L
        // The text is read in the unit passed with it: 5 mg/dL is 381.1847 µmol/L, shown as
        // 381.18.
        QTest::newRow("leucine in mg/dL") << Field::Leucine << "5" << kMg << QString() << "381.18";
        // The three levels other than leucine may be emptied again and are then absent. Leucine is
        // required, so the same edit on it is refused further down.
        QTest::newRow("valine emptied") << Field::Valine << "" << kUmol << QString() << "";
        QTest::newRow("isoleucine set") << Field::Isoleucine << "60" << kUmol << QString() << "60";
        // The list shows a day in the locale's short form; an edit takes that form or ISO.
        QTest::newRow("day") << Field::Day << " 2024-06-02 " << kUmol << QString()
                             << dates::short_text(QDate(2024, 6, 2));
        QTest::newRow("day as the list shows it")
            << Field::Day << dates::short_text(QDate(2024, 6, 3)) << kUmol << QString()
            << dates::short_text(QDate(2024, 6, 3));
        // Minutes need two digits: 7:5 is refused, while 7:05 is accepted and shown as 07:05.
        QTest::newRow("time") << Field::Time << "7:5" << kUmol << kBadTime << "";
        QTest::newRow("time short") << Field::Time << "7:05" << kUmol << QString() << "07:05";
        QTest::newRow("note") << Field::Note << "after illness" << kUmol << QString()
                              << "after illness";
        QTest::newRow("leucine emptied") << Field::Leucine << "" << kUmol << kBadLeucine << "";
        QTest::newRow("alloisoleucine bad")
            << Field::Alloisoleucine << "-2" << kUmol << kBadOther.arg("alloisoleucine") << "";
        QTest::newRow("day bad") << Field::Day << "1 May" << kUmol << kBadDay << "";
    }
    void editOnePart() {
        QFETCH(Field, field);
        QFETCH(QString, text);
        QFETCH(Unit, unit);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        qint64 id = 0;
        // Typed in mg/dL so that the stored values have long fractions: leucine 1 becomes 76.2369…
        // and is shown as 76.24. An edit that rebuilt the other levels from the shown text would
        // then be caught.
        QVERIFY(add_sample({kDay, "08:00", "1", "0.1", "0.7", "0.3", "n", kMg}, &id));
        const SamplesRead read = read_all_samples();
        const Sample before = read.samples.at(0);
        // edited_sample() only checks the text and builds the new sample; nothing reaches the file
        // until update_sample() below. A refused edit gives a message and no sample.
        const SampleCheck check = edited_sample(before, field, text, unit);
        QCOMPARE(check.message, message);
        if (!message.isNull()) {
            QVERIFY(!check.sample);
            return;
        }
        // Takes the sample as read, the new one and the file identity from the same read, so that
        // the write can tell whether either has changed since.
        QVERIFY(update_sample(before, *check.sample, read.file));
        const Sample after = read_all_samples().samples.at(0);
        QCOMPARE(after.id, id);
        QCOMPARE(field_text(after, field, kUmol), shown);
        for (Field other : {Field::Day, Field::Time, Field::Note}) {
            if (other != field)
                QCOMPARE(field_text(after, other, kUmol), field_text(before, other, kUmol));
        }
        for (Acid acid : kAcids) {
            // Relies on the levels in Field following Leucine in the same order as in Acid, so
            // that the difference is the acid's number. If either enum is reordered, the wrong
            // level would be skipped here.
            if (int(field) - int(Field::Leucine) == int(acid)) continue;
            QCOMPARE(level(after, acid), level(before, acid));
        }
    }

    // A write acts only on the sample as it was read, in the file it was read from: not after
    // another copy of the program restored a file in which the ID is another sample's, nor on
    // a sample another copy changed or replaced in the same file. Each row acts on ID 2.
    void writesActOnlyOnTheSampleRead_data() {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("meanwhile");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("stored");  // ID|leucine|note afterwards

        // The expected rows afterwards. The sample called other has ID 2 like second but another
        // leucine and note, so an ID alone is not enough to know a sample by.
        const QString first = "1|250.0|first";
        const QString second = "2|300.0|second";
        const QString other = "2|180.0|other";
        const auto row = [](const char* name, Action action, Meanwhile meanwhile, Outcome outcome,
                            const QStringList& stored) {
            QTest::newRow(name) << int(action) << int(meanwhile) << int(outcome) << stored;
        };
        row("remove", Action::Remove, Meanwhile::Nothing, Outcome::Done, {first});
        // Here both the file and the row with ID 2 differ from what was read, and Replaced is
        // expected: the difference in the file is reported ahead of the one in the row.
        row("remove/older file, ID now another sample's", Action::Remove, Meanwhile::OlderFile,
            Outcome::Replaced, {first, other});
        // The leucine is still 300 and only the note differs, yet the removal is refused: the
        // whole sample counts, not just its levels.
        row("remove/sample changed", Action::Remove, Meanwhile::SampleChanged, Outcome::Changed,
            {first, "2|300.0|changed"});
        row("remove/ID now another sample's", Action::Remove, Meanwhile::IdReused, Outcome::Changed,
            {first, other});
        row("edit", Action::Edit, Meanwhile::Nothing, Outcome::Done, {first, "2|320.0|second"});
        row("edit/older file, ID now another sample's", Action::Edit, Meanwhile::OlderFile,
            Outcome::Replaced, {first, other});
        row("edit/ID now another sample's", Action::Edit, Meanwhile::IdReused, Outcome::Changed,
            {first, other});
        row("undo removal", Action::UndoRemove, Meanwhile::Nothing, Outcome::Done, {first, second});
        row("undo removal/older file", Action::UndoRemove, Meanwhile::OlderFile, Outcome::Replaced,
            {first, other});
        // The ID was free after the removal but has been taken since. Undoing must not overwrite
        // the sample that now has it.
        row("undo removal/ID now another sample's", Action::UndoRemove, Meanwhile::IdReused,
            Outcome::Changed, {first, other});
    }
    void writesActOnlyOnTheSampleRead() {
        QFETCH(int, action);
        QFETCH(int, meanwhile);
        QFETCH(int, outcome);
        QFETCH(QStringList, stored);
        QVERIFY(add_sample({kDay, "08:00", "250", {}, {}, {}, "first", kUmol}));
        QVERIFY(add_sample({kDay, "09:00", "300", {}, {}, {}, "second", kUmol}));
        const SamplesRead read = read_all_samples();
        // The rows that expect Replaced depend on the file having a known identity to compare
        // with.
        QVERIFY(read.file.known);
        const Sample second = read.samples.at(1);
        // Built from the sample as first read, before anything is changed behind its back.
        const Sample edited = *edited_sample(second, Field::Leucine, "320", kUmol).sample;
        // There must be a removal to undo, and it comes before the outside change. The same
        // read.file is used again for the undo, so the program's own write must not make that
        // identity out of date.
        if (Action(action) == Action::UndoRemove) QVERIFY(remove_sample(second, read.file));

        // In the undo rows ID 2 is already gone, so the DELETE finds nothing and the INSERT takes
        // the free ID.
        const QString reused =
            "DELETE FROM blood_samples WHERE ID = 2; INSERT INTO blood_samples (ID, day, time, "
            "leucine, note) VALUES (2, '2024-05-01', '09:00', 180, 'other')";
        switch (Meanwhile(meanwhile)) {
            case Meanwhile::Nothing:
                break;
            case Meanwhile::OlderFile:
                // Uses the same SQL as IdReused, but in a copy put in place of the data file. The
                // two cases end with the same rows, and what sets them apart is the file.
                home_->putCopyInPlace(reused);
                break;
            case Meanwhile::SampleChanged:
                home_->exec("UPDATE blood_samples SET note = 'changed' WHERE ID = 2");
                break;
            case Meanwhile::IdReused:
                home_->exec(reused);
                break;
        }
        // Taken after the outside change, so any later difference comes from the write under test.
        const QByteArray before = home_->fileBytes();

        Result result;
        switch (Action(action)) {
            case Action::Remove:
                result = remove_sample(second, read.file);
                break;
            case Action::Edit:
                result = update_sample(second, edited, read.file);
                break;
            case Action::UndoRemove:
                result = restore_sample(second, read.file);
                break;
        }
        QCOMPARE(int(result.outcome), outcome);
        // The message must match the outcome: one text for a replaced file, another for a changed
        // row, and none when the write was done.
        const QString message = Outcome(outcome) == Outcome::Replaced  ? data_identity::kReplaced
                                : Outcome(outcome) == Outcome::Changed ? data_identity::kRowChanged
                                                                       : QString();
        QCOMPARE(result.message, message);
        QCOMPARE(
            queryRows(home_->dataFile(), "SELECT ID, leucine, note FROM blood_samples ORDER BY ID"),
            stored);
        // A refused write leaves no trace at all, not even in parts of the file that the query
        // above does not show.
        if (Outcome(outcome) != Outcome::Done) QCOMPARE(home_->fileBytes(), before);
    }

    void removeAndRestore() {
        qint64 id = 0;
        QVERIFY(add_sample({kDay, "08:00", "1", "", "0.7", "", "keep", kMg}, &id));
        QVERIFY(add_sample(typed("300")));
        const SamplesRead read = read_all_samples();
        QVERIFY(read.file.known);
        // Samples come in order of day and time, so the one at 08:00 is first and the one at 08:30
        // second.
        const Sample s = read.samples.at(0);
        QCOMPARE(s.id, id);
        QVERIFY(remove_sample(s, read.file));
        QCOMPARE(read_all_samples().samples.size(), size_t(1));
        QVERIFY(restore_sample(s, read.file));
        const Sample back = read_all_samples().samples.at(0);
        // The sample returns under its old ID and not as a new row.
        QCOMPARE(back.id, id);
        // The levels are put back from the sample in memory, without a trip through rounded text:
        // valine typed as 0.7 mg/dL is 59.7525 µmol/L.
        QCOMPARE(back.leucine, s.leucine);
        QCOMPARE(back.valine, s.valine);
        // A level that was absent comes back absent and not as zero.
        QCOMPARE(back.isoleucine, std::optional<double>());
        QCOMPARE(back.note, QStringLiteral("keep"));
    }

    // Notes are kept exactly as typed, whatever they hold.
    void notesKeptExactly_data() {
        QTest::addColumn<QString>("note");
        // The text would end the statement early if it were pasted into SQL; it must come back as
        // plain text.
        QTest::newRow("quotes") << QStringLiteral("'; DROP TABLE blood_samples; --\"");
        // The length is given because the text holds a NUL: 6 + 1 + 5 = 12 characters. Without it
        // the string would end after the first word.
        QTest::newRow("NUL") << QString::fromUtf16(u"before\0after", 12);
        // The marks that turn the direction of writing are invisible but part of the note, so they
        // must come back too.
        QTest::newRow("right to left") << QStringLiteral("\u202Eדגימה בצום\u202C");
        QTest::newRow("emoji") << QStringLiteral("🩸 fasting 🧪");
        // 200,000 letters that take two bytes each in UTF-8, so about 400,000 bytes in one note.
        QTest::newRow("very long") << QString(200000, QChar(u'ł'));
        QTest::newRow("empty") << QString();
    }
    void notesKeptExactly() {
        QFETCH(QString, note);
        qint64 id = 0;
        QVERIFY(add_sample({kDay, "08:00", "250", {}, {}, {}, note, kUmol}, &id));
        const Sample s = read_all_samples().samples.at(0);
        QCOMPARE(s.note, note);
        // The length is checked as well, so a note cut at the NUL or at some limit shows up as a
        // plain difference in numbers.
        QCOMPARE(s.note.size(), note.size());
    }

    // Under another language the names, the standings and the messages are translated, the
    // amino acid named in a message as well; levels are read with the decimal comma, typed with
    // either, and stored as numbers. Units stay as they are.
    void translatedTextsAndFigures() {
        // While this object is in scope, translated texts come back in square brackets and figures
        // are shown with a decimal comma. The brackets show which strings went through
        // translation.
        const BracketedLanguage bracketed;
        QCOMPARE(acid_name(Acid::Valine), QStringLiteral("[Valine]"));
        QCOMPARE(standing_text(Standing::Above), QStringLiteral("[above the target range]"));
        // No target gives an empty text, and not a pair of empty brackets.
        QCOMPARE(standing_text(Standing::NoTarget), QString());
        QCOMPARE(unit_text(kMg), QStringLiteral("mg/dL"));
        QCOMPARE(level_text(250.5, Acid::Leucine, kUmol), QStringLiteral("250,5"));
        // 100 × 131.17 ÷ 10,000 = 1.3117, rounded to three decimals and written with a comma.
        QCOMPARE(level_text(100.0, Acid::Leucine, kMg), QStringLiteral("1,312"));

        SampleInput in = typed("250,5");
        in.valine = QStringLiteral("lots");
        // The sentence and the acid's name are translated separately, so brackets appear inside
        // brackets. The name within a sentence is the lower-case one, unlike the [Valine] above.
        QCOMPARE(make_sample(in).message,
                 QStringLiteral("[The %1 level must be a number, 0 or more, or left empty. "
                                "Nothing was saved.]")
                     .arg("[valine]"));
        QCOMPARE(add_sample(typed("x")).message, QStringLiteral("[") + kBadLeucine + "]");
        QCOMPARE(save_target("300", "100", kUmol).message,
                 QStringLiteral("[") + kTargetReversed + "]");

        QVERIFY(add_sample(typed("250,5")));
        QVERIFY(save_target("100,5", "", kUmol));
        // The raw rows show a decimal point: the comma belongs to typing and showing and must not
        // reach the stored number.
        QCOMPARE(queryRows(home_->dataFile(), "SELECT leucine FROM blood_samples"),
                 QStringList{"250.5"});
        QCOMPARE(queryRows(home_->dataFile(), "SELECT target_low FROM blood_settings"),
                 QStringList{"100.5"});
        const Sample s = read_all_samples().samples.at(0);
        QCOMPARE(field_text(s, Field::Leucine, kUmol), QStringLiteral("250,5"));
        // An edit from the text the list showed changes nothing it did not touch.
        const SampleCheck same = edited_sample(s, Field::Leucine, QStringLiteral("250,5"), kUmol);
        // The shown text 250,5 is read back as 250.5, so opening an edit and confirming it without
        // a change leaves the level alone.
        QVERIFY(same.sample);
        QCOMPARE(same.sample->leucine, 250.5);
    }
};

// Runs with a core application and no display, so nothing tested here may need a widget.
QTEST_GUILESS_MAIN(TestBloodCore)
#include "tst_blood_core.moc"
