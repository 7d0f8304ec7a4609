/*
 * Exercises the food diary from typed texts to the database file and back to the texts shown.
 * Input passes from log_entry() or log_foods() into diary_entries; read_day(), read_totals() and
 * read_suggestions() bring it back, and day_totals() and DiaryModel turn it into sentences and
 * cells. Edits, removals and undos take the entry as read together with the file identity from the
 * same read, and are refused when either no longer matches. init() gives each test and each data
 * row a new home with one saved food, an allowance of 1500 and no diary tables. Many checks
 * compare the file's bytes, so that a refusal or a read can't write unnoticed.
 */
#include "calc/number.h"
#include "dialogs/save_options.h"
#include "diary/day_totals.h"
#include "diary/diary.h"
#include "diary/diary_model.h"
#include "meals/food_delete.h"
#include "support/test_support.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <optional>
#include <thread>

using namespace diary;

// QTest's columns need these types registered, and the registration must stand at global scope.
// LogInput is found through the using directive above.
Q_DECLARE_METATYPE(LogInput)
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// The day before kToday. Tests on allowances need both, since a new allowance reaches the record
// of today but not that of an earlier day.
const QString kDay = QStringLiteral("2024-05-01");
const QString kToday = QStringLiteral("2024-05-02");

// Builds the smallest valid input: portion "1" stores the leucine as typed, while servings,
// protein and exchanges are left empty. The exchanges are then worked out from the leucine, so
// "30" gives 1.
LogInput typed(const QString& food, const QString& leucine, const QString& time = "12:00",
               const QString& day = kDay) {
    // Filled by position: day, time, meal, food, portion, servings, leucine, protein, exchanges.
    // Two texts swapped here would still compile.
    return {day, time, QStringLiteral("Lunch"), food, QStringLiteral("1"), {}, leucine, {}, {}, {}};
}

// What the diary is asked to do in writesActOnlyOnTheEntryRead(). The undo values first carry out
// the removal or edit, then take it back.
enum class Action { Remove, Edit, UndoRemove, UndoEdit };
// What happens to the data between the read and the write. CopyInPlace and OlderFile put another
// file at the data path; the other changes stay within the same file, and so call for a different
// refusal.
enum class Meanwhile { Nothing, CopyInPlace, OlderFile, EntryChanged, IdReused, EntryDeleted };

// The pattern matches indexes as well as tables, so a complete diary gives three names: two tables
// and the index on the entries.
QStringList diaryTables(const TempDataHome& home) {
    return queryRows(home.dataFile(),
                     "SELECT name FROM sqlite_master WHERE name LIKE 'diary%' ORDER BY name");
}

// SQLite keeps this number in the file's header and reports 0 where none was ever set.
QString userVersion(const TempDataHome& home) {
    return queryRows(home.dataFile(), "PRAGMA user_version").value(0);
}

// The entries' isoleucine and valine columns the file holds.
QStringList aminoAcidColumns(const TempDataHome& home) {
    return queryRows(home.dataFile(),
                     "SELECT name FROM pragma_table_info('diary_entries') WHERE name IN "
                     "('isoleucine', 'valine') ORDER BY cid");
}

// Adds the two optional figures to typed(). An empty text stands for not known, which is different
// from "0".
LogInput withAminoAcids(const QString& food, const QString& leucine, const QString& isoleucine,
                        const QString& valine, const QString& time = "12:00",
                        const QString& day = kDay) {
    LogInput in = typed(food, leucine, time, day);
    in.isoleucine = isoleucine;
    in.valine = valine;
    return in;
}

// Gives the value the exact type of the column. QTest checks the type of each value streamed into
// a row, and a plain double would not match std::optional<double>.
std::optional<double> mg(double value) { return value; }

}  // namespace

// Each test works on the home that init() has just made. IDs therefore start at 1, and the tests
// can run singly or in any order.
class TestDiaryCore : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDataHome> home_;

  private slots:
    // QTest calls this before every test function, and before each row of one with data. The home
    // has the schema, Rice under ID 1 with 2 servings, 240 mg leucine, 2 g protein per serving and
    // 8 exchanges, and no diary, so the first entry logged has to create the tables.
    void init() {
        home_ = std::make_unique<TempDataHome>();
        home_->makeSchema();
        home_->exec(
            "INSERT INTO options VALUES (1, '1500');"
            "INSERT INTO foods VALUES (1, '2024-04-30', 'Rice', 'Dinner', '2', '240', '2', '8');");
    }
    void cleanup() { home_.reset(); }

    // A file of the earlier version stays byte for byte as it was through reads; the first
    // entry brings the tables and the version, and every food and the allowance stay.
    void tablesComeWithTheFirstEntry() {
        const QByteArray before = home_->fileBytes();
        // The diary tables don't exist yet. All three reads must treat that as an empty diary: no
        // message, no entries and, as the comparison after them shows, no table made on the way.
        const DayRead read = read_day(kDay, kToday);
        QVERIFY(read.message.isNull());
        QVERIFY(read.entries.empty());
        QVERIFY(read_totals(kDay, kToday).message.isNull());
        QVERIFY(read_suggestions().message.isNull());
        QCOMPARE(home_->fileBytes(), before);

        qint64 id = 0;
        QVERIFY(log_entry(typed("Apple", "20"), &id));
        QVERIFY(id > 0);
        QCOMPARE(diaryTables(*home_),
                 (QStringList{"diary_days", "diary_entries", "diary_entries_day_idx"}));
        // Version 1 stands for the diary without the isoleucine and valine columns;
        // aminoAcidColumnsComeWhenNeeded() covers the step to 3.
        QCOMPARE(userVersion(*home_), QStringLiteral("1"));
        QCOMPARE(queryRows(home_->dataFile(), "SELECT * FROM foods"),
                 QStringList{"1|2024-04-30|Rice|Dinner|2|240|2|8"});
        QCOMPARE(queryRows(home_->dataFile(), "SELECT * FROM options"), QStringList{"1|1500"});
        QCOMPARE(queryRows(home_->dataFile(), "PRAGMA integrity_check"), QStringList{"ok"});
    }

    // Features are independent: a newer feature's higher version neither stops the diary's
    // tables from being made nor is lowered by them.
    void schemaVersionOnlyRises() {
        // Seven is above both versions the diary sets in these tests, 1 and 3, so writing its own
        // number here would lower the version.
        home_->exec("PRAGMA user_version = 7");
        QVERIFY(log_entry(typed("Apple", "20")));
        QCOMPARE(diaryTables(*home_).size(), 3);
        QCOMPARE(userVersion(*home_), QStringLiteral("7"));
    }

    void savingOptionsNeverMakesDiaryTables() {
        // Passing the day makes save_options() look after that day's recorded allowance too. With
        // no diary in the file there is nothing to record, and the tables must not be made for it.
        QCOMPARE(save_options(QStringLiteral("1200"), kToday).outcome, SaveOutcome::Stored);
        QCOMPARE(diaryTables(*home_), QStringList());
        QCOMPARE(userVersion(*home_), QStringLiteral("0"));
    }

    // The first entry of a day records the allowance in force; a new allowance changes today's
    // only, and a day's later entries keep what was recorded.
    void eachDayKeepsItsAllowance() {
        // The order matters. Both days record 1500 with their first entry, then the allowance
        // changes, and only then does Plum go into the earlier day. If a later entry wrote the
        // allowance again, 2024-05-01 would show 1200.
        QVERIFY(log_entry(typed("Apple", "20", "08:00", kDay)));
        QVERIFY(log_entry(typed("Pear", "30", "08:00", kToday)));
        QCOMPARE(save_options(QStringLiteral("1200"), kToday).outcome, SaveOutcome::Stored);
        QVERIFY(log_entry(typed("Plum", "10", "09:00", kDay)));
        QCOMPARE(queryRows(home_->dataFile(), "SELECT * FROM diary_days ORDER BY day"),
                 (QStringList{"2024-05-01|1500", "2024-05-02|1200"}));
        QCOMPARE(read_day(kDay, kToday).allowance, std::optional<double>(1500));
        QCOMPARE(read_day(kToday, kToday).allowance, std::optional<double>(1200));
        // A later day not begun shows the allowance it will record; an earlier one has none.
        QCOMPARE(read_day("2024-05-09", kToday).allowance, std::optional<double>(1200));
        // An earlier day without a record can't borrow today's allowance, which may not have been
        // in force then, so it reads as unknown.
        QCOMPARE(read_day("2024-04-01", kToday).allowance, std::optional<double>());
    }

    void dayWithoutAllowance() {
        // Leaves the options table in place but empty. An entry must still be accepted, with the
        // day's allowance unknown.
        home_->exec("DELETE FROM options");
        QVERIFY(log_entry(typed("Apple", "20", "08:00", kToday)));
        const DayRead read = read_day(kToday, kToday);
        QCOMPARE(read.allowance, std::optional<double>());
        const DayTotals t = day_totals(read.entries, read.allowance);
        QCOMPARE(t.leucine_text, QStringLiteral("20 mg, no allowance set"));
        QCOMPARE(t.remaining_text, QString());
        // No allowance is a level of its own. An allowance of 0 is a real limit, and totals()
        // expects 1 mg over it to count as Over.
        QCOMPARE(t.level, Level::NoAllowance);
    }

    void entryFromPanel_data() {
        QTest::addColumn<LogInput>("input");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("stored");  // servings|protein|leucine|exchanges|meal|time

        // The defaults are valid, so each row below breaks at most one thing. The time "7:05" is
        // typed without a leading zero and must be stored as "07:05"; otherwise times would not
        // sort correctly as text.
        const auto in = [](const char* portion, const char* servings, const char* leucine,
                           const char* protein, const char* exchanges, const char* time = "7:05",
                           const char* food = "Milk", const char* meal = "Breakfast") {
            return LogInput{kDay,     time,    meal,    food,      portion,
                            servings, leucine, protein, exchanges, {}};
        };
        // Leucine divided by 30 gives the exchanges, 120 / 30 = 4. Empty protein is stored as
        // NULL, not 0, while empty servings count as one per portion.
        QTest::newRow("typed leucine, exchanges worked out")
            << in("1", "", "120", "", "") << QString() << "1.0|NULL|120.0|4.0|Breakfast|07:05";
        // The portion of 1.5 applies to every figure: servings 2 give 3, protein 2 gives 3,
        // leucine 120 gives 180 and exchanges 4 give 6.
        QTest::newRow("portion multiplies every figure")
            << in("1.5", "2", "120", "2", "4") << QString() << "3.0|3.0|180.0|6.0|Breakfast|07:05";
        // The portion reads as 0.5 in spite of the comma and the spaces, so protein becomes 0.75
        // and leucine 45. The exchanges follow from the leucine already multiplied: 45 / 30 = 1.5.
        QTest::newRow("decimal comma, spaces")
            << in(" 0,5 ", "", "90", "1.5", "") << QString() << "0.5|0.75|45.0|1.5|Breakfast|07:05";
        // Zero is a figure and gets stored, whereas an empty leucine in the next row is refused:
        // leucine is the one figure an entry can't do without.
        QTest::newRow("zero leucine is a real entry")
            << in("1", "", "0", "", "") << QString() << "1.0|NULL|0.0|0.0|Breakfast|07:05";
        QTest::newRow("leucine empty") << in("1", "", "", "", "") << kBadLeucine << QString();
        QTest::newRow("leucine letters") << in("1", "", "lots", "", "") << kBadLeucine << QString();
        QTest::newRow("leucine negative") << in("1", "", "-5", "", "") << kBadLeucine << QString();
        QTest::newRow("leucine nan") << in("1", "", "nan", "", "") << kBadLeucine << QString();
        QTest::newRow("portion zero") << in("0", "", "5", "", "") << kBadPortion << QString();
        QTest::newRow("portion empty") << in("", "", "5", "", "") << kBadPortion << QString();
        QTest::newRow("servings letters")
            << in("1", "two", "5", "", "") << kBadServings << QString();
        QTest::newRow("protein letters") << in("1", "", "5", "x", "") << kBadProtein << QString();
        QTest::newRow("exchanges negative")
            << in("1", "", "5", "", "-1") << kBadExchanges << QString();
        // Each text is a valid double, but their product of 1e600 is not finite. The check
        // therefore has to look at the multiplied figure as well as the typed one.
        QTest::newRow("overflow") << in("1e300", "", "1e300", "", "") << kTooLarge << QString();
        // A food of spaces only counts as no name.
        QTest::newRow("no name") << in("1", "", "5", "", "", "7:05", "  ") << kNoFood << QString();
        QTest::newRow("bad time") << in("1", "", "5", "", "", "25:00") << kBadTime << QString();
        QTest::newRow("unknown meal")
            << in("1", "", "5", "", "", "7:05", "Milk", "Supper") << kBadMeal << QString();
    }

    void entryFromPanel() {
        QFETCH(LogInput, input);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        // Taken before the first entry, so a refusal must also leave the diary tables unmade.
        const QByteArray before = home_->fileBytes();
        const Result result = log_entry(input);
        QCOMPARE(result.message, message);
        // A null message marks an accepted entry; a refused one ends here, since it has no row to
        // look at.
        if (!message.isNull()) {
            QCOMPARE(result.outcome, Outcome::Rejected);
            QCOMPARE(home_->fileBytes(), before);
            return;
        }
        QCOMPARE(queryRows(home_->dataFile(),
                           "SELECT servings, protein, leucine, exchanges, meal, time FROM "
                           "diary_entries"),
                 QStringList{stored});
    }

    // A figure goes into the file and back bit for bit, as the number text writes it.
    void figuresRoundTrip() {
        // Portion 3 times 0.1 is 0.30000000000000004 in binary, not 0.3, which makes it a good
        // probe for digits lost on the way. The expected values repeat the same multiplication for
        // that reason.
        QVERIFY(log_entry({kDay, "12:00", "Lunch", "Odd", "3", "", "0.1", "0.1", "", {}}));
        const DayRead read = read_day(kDay, kToday);
        QCOMPARE(read.entries.size(), size_t(1));
        const Entry& e = read.entries[0];
        QCOMPARE(e.leucine, 3 * 0.1);
        QCOMPARE(*e.protein, 3 * 0.1);
        QCOMPARE(e.exchanges, 3 * 0.1 / 30.0);
        // The cell's text is held against number::text(), which keeps all the digits, and not
        // against shown(), which would round to 0.3.
        QCOMPARE(DiaryModel::cellText(e, DiaryModel::Leucine), number::text(3 * 0.1));
    }

    // The day's rows come by the (day, time) index, already in order: no sort step.
    void dayQueryUsesTheIndex() {
        // The entry carries isoleucine and valine so that the file has both columns. Without them
        // kDayQueryAminoAcids could not even be prepared.
        QVERIFY(log_entry(withAminoAcids("Apple", "20", "1", "2")));
        for (const char* query : {kDayQuery, kDayQueryAminoAcids}) {
            // queryRows() is given no values to bind, so the placeholder is replaced by a literal
            // day. SQLite still prints "day=?" in the plan, which is what the check looks for.
            const QStringList plan = queryRows(
                home_->dataFile(),
                QStringLiteral("EXPLAIN QUERY PLAN ") +
                    QString::fromLatin1(query).replace('?', QStringLiteral("'2024-05-01'")));
            const QString joined = plan.join('\n');
            QVERIFY2(joined.contains("USING INDEX diary_entries_day_idx (day=?)"),
                     qPrintable(joined));
            // SQLite names a temporary B-tree in the plan when it has to sort the rows itself. Its
            // absence shows that the index already delivers them by time.
            QVERIFY2(!joined.contains("TEMP B-TREE"), qPrintable(joined));
        }
    }

    void dayIsOrderedByTime() {
        // Logged out of order on purpose. The two entries at 12:00 must come back in the order
        // they were logged, and the 01:00 entry of the other day must not appear at all.
        QVERIFY(log_entry(typed("Late", "1", "21:00")));
        QVERIFY(log_entry(typed("Early", "2", "06:30")));
        QVERIFY(log_entry(typed("Noon", "3", "12:00")));
        QVERIFY(log_entry(typed("Noon again", "4", "12:00")));
        QVERIFY(log_entry(typed("Other day", "5", "01:00", kToday)));
        QStringList foods;
        for (const Entry& e : read_day(kDay, kToday).entries) foods << e.food;
        QCOMPARE(foods, (QStringList{"Early", "Noon", "Noon again", "Late"}));
    }

    // Entries own their figures: the food they came from may go or change.
    void entriesOwnTheirFigures() {
        // The texts are the saved food's name, category, servings, leucine, protein per serving,
        // exchanges and ID. Leucine and exchanges already cover the whole food and stay 240 and 8;
        // only protein is multiplied by the servings.
        QVERIFY(log_foods({{"Rice", "Dinner", "2", "240", "2", "8", "1"}}, kDay, "18:30"));
        const QString logged =
            QStringLiteral("Rice|Dinner|2.0|4.0|240.0|8.0|1");  // protein eaten: 2 x 2 g
        const char* query =
            "SELECT food_nm, meal, servings, protein, leucine, exchanges, food_id FROM "
            "diary_entries";
        QCOMPARE(queryRows(home_->dataFile(), query), QStringList{logged});
        // Changes the food the entry came from and then deletes it. The query includes food_id, so
        // the entry must keep even the ID of a food that no longer exists.
        home_->exec("UPDATE foods SET food_leu = '999', food_nm = 'Renamed'");
        QCOMPARE(queryRows(home_->dataFile(), query), QStringList{logged});
        QCOMPARE(meals::delete_food("1", "Dinner", data_identity::current()).outcome,
                 meals::DeleteOutcome::Deleted);
        QCOMPARE(queryRows(home_->dataFile(), query), QStringList{logged});
    }

    void tickedFoodsAllOrNone_data() {
        QTest::addColumn<QString>("leucine");
        QTest::addColumn<QString>("message");
        QTest::newRow("all good") << "180" << QString();
        QTest::newRow("one leucine empty") << "" << kBadFoodLeucine.arg("Bread");
        QTest::newRow("one leucine letters") << "abc" << kBadFoodLeucine.arg("Bread");
        QTest::newRow("one leucine negative") << "-3" << kBadFoodLeucine.arg("Bread");
    }

    void tickedFoodsAllOrNone() {
        QFETCH(QString, leucine);
        QFETCH(QString, message);
        const QByteArray before = home_->fileBytes();
        // The food with the varying leucine stands in the middle. When Bread is refused, Rice
        // before it was good, so unchanged bytes prove that nothing was stored piecemeal.
        const Result result = log_foods({{"Rice", "Dinner", "2", "240", "2", "8", "1"},
                                         {"Bread", "Lunch", "", leucine, "1.5", "", "2"},
                                         {"Odd", "Supper", "x", "30", "x", "x", "x"}},
                                        kDay, "13:00");
        // The message names the food at fault, so the user can find it among several ticked ones.
        QCOMPARE(result.message, message);
        if (!message.isNull()) {
            QCOMPARE(home_->fileBytes(), before);
            return;
        }
        // Unknown servings leave protein unknown; missing exchanges are leucine / 30; a category
        // that is none of the seven takes the meal of the time.
        QCOMPARE(
            queryRows(home_->dataFile(),
                      "SELECT food_nm, meal, servings, protein, leucine, exchanges, food_id "
                      "FROM diary_entries ORDER BY ID"),
            (QStringList{"Rice|Dinner|2.0|4.0|240.0|8.0|1", "Bread|Lunch|NULL|NULL|180.0|6.0|2",
                         "Odd|Lunch|NULL|NULL|30.0|1.0|NULL"}));
    }

    void nothingTicked() {
        // An empty list is refused with its own message before anything is written, so not even
        // the empty tables appear.
        QCOMPARE(log_foods({}, kDay, "13:00").message, kNothingTicked);
        QCOMPARE(diaryTables(*home_), QStringList());
    }

    // Removing and putting back keeps the ID; an edit changes the figures, not the day.
    void removeRestoreAndEdit() {
        qint64 first = 0;
        qint64 second = 0;
        QVERIFY(log_entry(typed("Apple", "20", "08:00"), &first));
        QVERIFY(log_entry(typed("Pear", "30", "09:00"), &second));
        // read.file identifies the file the entries came from. Every later write passes it on, so
        // it has to come from the same read as the entries.
        const DayRead read = read_day(kDay, kToday);
        QVERIFY(read.file.known);
        // A copy, kept because the entry is about to be removed: restore_entry() puts it back from
        // these values alone.
        const Entry apple = read.entries.at(0);
        QCOMPARE(apple.id, first);
        QVERIFY(remove_entry(apple, read.file));
        QCOMPARE(read_day(kDay, kToday).entries.size(), size_t(1));
        QVERIFY(restore_entry(apple, read.file));
        const auto back = read_day(kDay, kToday).entries;
        QCOMPARE(back.size(), size_t(2));
        // The old ID returns, so anything that still refers to the entry by it, such as another
        // undo step, goes on working.
        QCOMPARE(back[0].id, first);
        QCOMPARE(back[0].leucine, 20.0);

        EntryTexts texts = texts_of(back[1]);
        texts.leucine = "45";
        // Emptied so that the exchanges are worked out again from the new leucine, 45 / 30 = 1.5.
        texts.exchanges = "";
        texts.time = "7:15";
        // Only checks the texts and builds the new entry; the file changes with update_entry(). A
        // refused text leaves `entry` empty and fills `message`.
        const EntryCheck edited = edited_entry(back[1], texts);
        QVERIFY(edited.entry);
        QVERIFY(update_entry(back[1], *edited.entry, read.file));
        const auto after = read_day(kDay, kToday).entries;
        // Moved from 09:00 to 07:15, Pear now comes before Apple at 08:00, which is why it is
        // found at index 0.
        QCOMPARE(after[0].id, second);
        QCOMPARE(after[0].time, QStringLiteral("07:15"));
        QCOMPARE(after[0].leucine, 45.0);
        QCOMPARE(after[0].exchanges, 1.5);

        texts.leucine = "much";
        QCOMPARE(edited_entry(back[1], texts).message, kBadLeucine);
    }

    // A write acts only on the entry as it was read, in the file it was read from. Another copy
    // of the program may meanwhile have restored a backup (the data path then names another
    // file, possibly with another entry under the same ID) or changed the entry in the same
    // file; the write then writes nothing and says why. Each row acts on Pear (ID 2).
    void writesActOnlyOnTheEntryRead_data() {
        // The enums travel as int because they aren't registered as metatypes; the test casts them
        // back.
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("meanwhile");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("stored");  // ID|food|leucine afterwards

        const QString apple = "1|Apple|20.0";
        const QString pear = "2|Pear|30.0";
        const QString edited =
            QStringLiteral("2|Pear \uFFFD|45.0");  // a lone surrogate kept as U+FFFD
        // What ID 2 holds after another entry has taken it over. A write that went by the ID alone
        // would hit Rice instead of Pear.
        const QString rice = "2|Rice|240.0";
        const QString changed = "2|Pear|31.0";
        const auto row = [](const char* name, Action action, Meanwhile meanwhile, Outcome outcome,
                            const QStringList& stored) {
            QTest::newRow(name) << int(action) << int(meanwhile) << int(outcome) << stored;
        };
        row("remove", Action::Remove, Meanwhile::Nothing, Outcome::Done, {apple});
        // The copy holds the very same rows, yet the write is refused: what counts is the identity
        // of the file, not what is in it.
        row("remove/file replaced by a copy", Action::Remove, Meanwhile::CopyInPlace,
            Outcome::Replaced, {apple, pear});
        row("remove/older file, ID now another entry's", Action::Remove, Meanwhile::OlderFile,
            Outcome::Replaced, {apple, rice});
        row("remove/entry changed", Action::Remove, Meanwhile::EntryChanged, Outcome::Changed,
            {apple, changed});
        // The same rows as with the older file, but in the file that was read, so the refusal
        // comes from comparing the entry and is Changed rather than Replaced.
        row("remove/entry deleted, ID now another entry's", Action::Remove, Meanwhile::IdReused,
            Outcome::Changed, {apple, rice});
        row("remove/entry deleted", Action::Remove, Meanwhile::EntryDeleted, Outcome::Changed,
            {apple});
        row("edit", Action::Edit, Meanwhile::Nothing, Outcome::Done, {apple, edited});
        row("edit/file replaced by a copy", Action::Edit, Meanwhile::CopyInPlace, Outcome::Replaced,
            {apple, pear});
        row("edit/older file, ID now another entry's", Action::Edit, Meanwhile::OlderFile,
            Outcome::Replaced, {apple, rice});
        row("edit/entry changed", Action::Edit, Meanwhile::EntryChanged, Outcome::Changed,
            {apple, changed});
        row("edit/entry deleted, ID now another entry's", Action::Edit, Meanwhile::IdReused,
            Outcome::Changed, {apple, rice});
        row("edit/entry deleted", Action::Edit, Meanwhile::EntryDeleted, Outcome::Changed, {apple});
        // Undo: the removal or edit was made first, in the file read.
        row("undo removal", Action::UndoRemove, Meanwhile::Nothing, Outcome::Done, {apple, pear});
        // Pear was removed before the file was copied, so the copy lacks it too, and the refused
        // undo leaves Apple alone.
        row("undo removal/file replaced", Action::UndoRemove, Meanwhile::CopyInPlace,
            Outcome::Replaced, {apple});
        // The ID is taken, so putting Pear back would collide with Rice. The undo gives way and
        // the newer entry stays.
        row("undo removal/ID now another entry's", Action::UndoRemove, Meanwhile::IdReused,
            Outcome::Changed, {apple, rice});
        row("undo edit", Action::UndoEdit, Meanwhile::Nothing, Outcome::Done, {apple, pear});
        row("undo edit/file replaced", Action::UndoEdit, Meanwhile::CopyInPlace, Outcome::Replaced,
            {apple, edited});
        // Another copy wrote 31 mg after this one's edit. Undoing would throw that change away, so
        // the undo is refused.
        row("undo edit/entry changed", Action::UndoEdit, Meanwhile::EntryChanged, Outcome::Changed,
            {apple, changed});
    }
    void writesActOnlyOnTheEntryRead() {
        QFETCH(int, action);
        QFETCH(int, meanwhile);
        QFETCH(int, outcome);
        QFETCH(QStringList, stored);
        QVERIFY(log_entry(typed("Apple", "20", "08:00")));
        QVERIFY(log_entry(typed("Pear", "30", "09:00")));
        const DayRead read = read_day(kDay, kToday);
        QVERIFY(read.file.known);
        // Entries come by time, so Pear at 09:00 is the second one and has ID 2, the ID that the
        // SQL below is written for.
        const Entry pear = read.entries.at(1);
        EntryTexts texts = texts_of(pear);
        // A lone surrogate has no UTF-8 form and reaches the file as U+FFFD. "undo edit" must
        // still succeed, so the edited entry in memory has to match what was stored.
        texts.food = QStringLiteral("Pear ") + QChar(0xD800);
        texts.leucine = "45";
        // Prepared before anything is written. Taking the value without a check relies on these
        // texts being valid.
        const Entry edited = *edited_entry(pear, texts).entry;

        // What this copy did first, for an undo.
        if (Action(action) == Action::UndoRemove) QVERIFY(remove_entry(pear, read.file));
        // Must use the identity from the first read. The other copy's change comes afterwards, so
        // the undo meets a file or row that has moved on since.
        if (Action(action) == Action::UndoEdit) QVERIFY(update_entry(pear, edited, read.file));

        // What another copy did meanwhile.
        const QString reused =
            "DELETE FROM diary_entries WHERE ID = 2; INSERT INTO diary_entries (ID, day, time, "
            "meal, food_nm, leucine, exchanges) VALUES (2, '2024-05-01', '18:00', 'Dinner', "
            "'Rice', 240, 8)";
        switch (Meanwhile(meanwhile)) {
            case Meanwhile::Nothing:
                break;
            case Meanwhile::CopyInPlace:
                home_->putCopyInPlace();
                break;
            case Meanwhile::OlderFile:
                // The SQL goes with the copy, so the file now at the data path has Rice under ID 2
                // while the file that was read still had Pear there.
                home_->putCopyInPlace(reused);
                break;
            case Meanwhile::EntryChanged:
                // The name is written back as 'Pear' too, so that one expected row serves both the
                // plain edit and the undo of an edit, where the name had become something else.
                home_->exec("UPDATE diary_entries SET food_nm = 'Pear', leucine = 31 WHERE ID = 2");
                break;
            case Meanwhile::IdReused:
                home_->exec(reused);
                break;
            case Meanwhile::EntryDeleted:
                home_->exec("DELETE FROM diary_entries WHERE ID = 2");
                break;
        }
        // Taken after the other copy's change, so a difference later can only come from the write
        // under test.
        const QByteArray before = home_->fileBytes();

        Result result;
        switch (Action(action)) {
            case Action::Remove:
                result = remove_entry(pear, read.file);
                break;
            case Action::Edit:
                result = update_entry(pear, edited, read.file);
                break;
            case Action::UndoRemove:
                result = restore_entry(pear, read.file);
                break;
            case Action::UndoEdit:
                // The arguments swap places for an undo: the entry expected in the file is the
                // edited one, and the one to write is the original.
                result = update_entry(edited, pear, read.file);
                break;
        }
        QCOMPARE(int(result.outcome), outcome);
        const QString message = Outcome(outcome) == Outcome::Replaced  ? data_identity::kReplaced
                                : Outcome(outcome) == Outcome::Changed ? data_identity::kRowChanged
                                                                       : QString();
        // Replaced and Changed each have a fixed message, and a finished write has none, so the
        // user learns which of the two happened.
        QCOMPARE(result.message, message);
        QCOMPARE(queryRows(home_->dataFile(),
                           "SELECT ID, food_nm, leucine FROM diary_entries ORDER BY ID"),
                 stored);
        // A refused write leaves the file byte for byte as it was.
        if (Outcome(outcome) != Outcome::Done) QCOMPARE(home_->fileBytes(), before);
    }

    // A log that waits for the lock of another copy's restore opened the earlier file; once it
    // has the lock, that file is no longer the data file. It writes nothing and says the file
    // was replaced (not SQLite's "attempt to write a readonly database").
    void logWaitingThroughARestoreIsNotLost() {
        QVERIFY(log_entry(typed("Apple", "20", "08:00")));
        // The links under /proc/self/fd name resolved paths. A temporary folder reached through a
        // symbolic link would never match without this step.
        const QString file = QFileInfo(home_->dataFile()).canonicalFilePath();
        // How many descriptors of this process have the data file open.
        const auto open_here = [&] {
            int n = 0;
            const QDir fds("/proc/self/fd");
            for (const QString& fd :
                 fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
                if (QFile::symLinkTarget(fds.filePath(fd)) == file) ++n;
            }
            return n;
        };
        std::optional<HeldLock> restoring;
        // Stands for the other copy, which holds the lock while it restores a backup.
        restoring.emplace(home_->dataFile(), true);
        QVERIFY(restoring->held());
        // Counted with the lock already held, so any descriptor that HeldLock has open is part of
        // the baseline, and a rise can only come from the thread.
        const int before = open_here();
        // Written by the thread and read only after join(), so it needs no mutex.
        Result logged;
        std::thread other([&] { logged = log_entry(typed("Pear", "30", "09:00")); });
        // The log has opened the file and waits for the lock.
        const bool waiting = QTest::qWaitFor([&] { return open_here() > before; });
        // The file is swapped while the log still waits, and only then is the lock let go. The
        // other way round, the log could finish in the old file before the swap and there would be
        // nothing to detect.
        home_->putCopyInPlace();
        restoring.reset();
        other.join();
        // Checked only after the join. A failing QVERIFY returns from the function, and destroying
        // a std::thread that is still joinable ends the program.
        QVERIFY(waiting);
        QCOMPARE(int(logged.outcome), int(Outcome::Replaced));
        QCOMPARE(logged.message, data_identity::kReplaced);
        // The file now in place holds just what the copy brought. Pear is absent, but the caller
        // has been told so and can log it again.
        QCOMPARE(queryRows(home_->dataFile(), "SELECT food_nm FROM diary_entries"),
                 QStringList{"Apple"});
    }

    // The entries' isoleucine and valine columns come with the first entry that carries either,
    // in its transaction; an entry without them leaves the table as it was. Reads work on a
    // file with or without the columns, and the earlier entries read as not known.
    void aminoAcidColumnsComeWhenNeeded_data() {
        QTest::addColumn<QString>("file");  // "new": no diary yet; "earlier": version 1's
        QTest::addColumn<QString>("isoleucine");
        QTest::addColumn<QString>("valine");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QString>("version");
        // One figure is enough to add both columns, so the table never has just one of them.
        const QStringList both{"isoleucine", "valine"};
        // A plain entry leaves the file at version 1 without the columns; the first entry with
        // either figure raises it to 3.
        QTest::newRow("earlier file, plain entry") << "earlier"
                                                   << ""
                                                   << "" << QStringList() << "1";
        QTest::newRow("earlier file, with both") << "earlier"
                                                 << "90"
                                                 << "110" << both << "3";
        QTest::newRow("earlier file, valine only") << "earlier"
                                                   << ""
                                                   << "110" << both << "3";
        QTest::newRow("new file, plain entry") << "new"
                                               << ""
                                               << "" << QStringList() << "1";
        QTest::newRow("new file, with isoleucine") << "new"
                                                   << "90"
                                                   << "" << both << "3";
        // A newer feature's version stays.
        QTest::newRow("version 7 file, with both") << "v7"
                                                   << "90"
                                                   << "110" << both << "7";
    }
    void aminoAcidColumnsComeWhenNeeded() {
        QFETCH(QString, file);
        QFETCH(QString, isoleucine);
        QFETCH(QString, valine);
        // The plain Apple creates the tables without the two columns, which is the state of an
        // earlier file. For "new", Pear itself has to create everything.
        if (file != QLatin1String("new")) QVERIFY(log_entry(typed("Apple", "20", "08:00")));
        if (file == QLatin1String("v7")) home_->exec("PRAGMA user_version = 7");
        QVERIFY(log_entry(withAminoAcids("Pear", "30", isoleucine, valine, "09:00")));
        // QTEST compares the value with the column of that name in the current data row, without a
        // QFETCH.
        QTEST(aminoAcidColumns(*home_), "columns");
        QTEST(userVersion(*home_), "version");
        QCOMPARE(queryRows(home_->dataFile(), "PRAGMA integrity_check"), QStringList{"ok"});

        // Every read, with or without the columns.
        const DayRead read = read_day(kDay, kToday);
        QVERIFY(read.message.isNull());
        // Pear at 09:00 is last, whether or not Apple at 08:00 comes before it.
        const Entry& pear = read.entries.back();
        // An empty text parses to no value, so this one line covers the known figure and the
        // unknown one.
        QCOMPARE(pear.isoleucine, number::parse(isoleucine));
        QCOMPARE(pear.valine, number::parse(valine));
        if (read.entries.size() == 2) QVERIFY(!read.entries[0].has_amino_acids());
        const RangeRead totals = read_totals(kDay, kToday);
        QVERIFY(totals.message.isNull());
        // The sum is 0.0 where no entry has the figure, so the number of entries that have it is
        // what separates "not known" from a true zero.
        QCOMPARE(totals.days.at(0).isoleucine_entries, isoleucine.isEmpty() ? 0 : 1);
        QCOMPARE(totals.days.at(0).valine, valine.isEmpty() ? 0.0 : 110.0);
        const SuggestionsRead suggestions = read_suggestions();
        QVERIFY(suggestions.message.isNull());
        // Names logged most recently come first, so Pear leads even where Apple was logged before
        // it, and it offers its two figures again as text.
        QCOMPARE(suggestions.suggestions.at(0).food, QStringLiteral("Pear"));
        QCOMPARE(suggestions.suggestions.at(0).isoleucine, isoleucine);
        QCOMPARE(suggestions.suggestions.at(0).valine, valine);

        // Once there, a plain entry stores them as not known.
        QVERIFY(log_entry(typed("Plum", "10", "10:00")));
        // From now on the columns are there, and an entry without figures must leave them empty
        // rather than at 0.
        QCOMPARE(read_day(kDay, kToday).entries.back().has_amino_acids(), false);
    }

    // Isoleucine and valine are optional, multiplied by the portion like every figure, and
    // refused with their own message when they are no figure.
    void aminoAcidsFromPanel_data() {
        QTest::addColumn<QString>("portion");
        QTest::addColumn<QString>("isoleucine");
        QTest::addColumn<QString>("valine");
        QTest::addColumn<QString>("message");
        QTest::addColumn<std::optional<double>>("storedIsoleucine");
        QTest::addColumn<std::optional<double>>("storedValine");
        const std::optional<double> none;
        // With the portion 1.5, isoleucine 60 becomes 90, and valine "0,5" reads as 0.5 and
        // becomes 0.75.
        QTest::newRow("portion multiplies them") << "1.5"
                                                 << "60"
                                                 << "0,5" << QString() << mg(90) << mg(0.75);
        QTest::newRow("spaces are empty") << "2"
                                          << " "
                                          << "40" << QString() << none << mg(80);
        // A typed 0 is stored as a known zero, while the empty valine beside it stays unknown.
        QTest::newRow("zero is known") << "1"
                                       << "0"
                                       << "" << QString() << mg(0) << none;
        QTest::newRow("isoleucine letters") << "1"
                                            << "some"
                                            << "" << kBadIsoleucine << none << none;
        QTest::newRow("isoleucine negative") << "1"
                                             << "-1"
                                             << "" << kBadIsoleucine << none << none;
        QTest::newRow("valine nan") << "1"
                                    << ""
                                    << "nan" << kBadValine << none << none;
        // The test's leucine of 1 times 1e300 still fits a double, so it is the valine, 1e300
        // times 1e300, that overflows.
        QTest::newRow("valine overflows with the portion") << "1e300"
                                                           << ""
                                                           << "1e300" << kTooLarge << none << none;
    }
    void aminoAcidsFromPanel() {
        QFETCH(QString, portion);
        QFETCH(QString, message);
        QFETCH(std::optional<double>, storedIsoleucine);
        QFETCH(std::optional<double>, storedValine);
        // Everything else in the input is valid, so a message can only come from the portion,
        // isoleucine or valine filled in below.
        LogInput in = withAminoAcids("Milk", "1", QString(), QString());
        QFETCH(QString, isoleucine);
        QFETCH(QString, valine);
        in.portion = portion;
        in.isoleucine = isoleucine;
        in.valine = valine;
        const QByteArray before = home_->fileBytes();
        const Result result = log_entry(in);
        QCOMPARE(result.message, message);
        if (!message.isNull()) {
            QCOMPARE(home_->fileBytes(), before);
            return;
        }
        const Entry e = read_day(kDay, kToday).entries.at(0);
        QCOMPARE(e.isoleucine, storedIsoleucine);
        QCOMPARE(e.valine, storedValine);
    }

    // Edits and undos carry the new figures; the row check compares them too (NULL-aware), so
    // an entry whose isoleucine another copy changed is left alone.
    void editsCarryAminoAcids_data() {
        QTest::addColumn<QString>("start");  // the entry's isoleucine|valine as logged
        QTest::addColumn<QString>("edit");   // as edited in the table
        QTest::addColumn<bool>("changedMeanwhile");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("stored");  // isoleucine|valine afterwards
        QTest::addColumn<QString>("undone");  // after undoing the edit
        // The entry was logged without figures, so its table lacks the columns and the edit has to
        // add them. After the undo the columns remain, holding NULL again.
        QTest::newRow("adds them to an earlier file")
            << "|"
            << "45|" << false << int(Outcome::Done) << "45.0|NULL"
            << "NULL|NULL";
        QTest::newRow("changes one") << "40|50"
                                     << "40|55" << false << int(Outcome::Done) << "40.0|55.0"
                                     << "40.0|50.0";
        // Emptying a field in an edit makes the figure unknown again; it neither keeps the old
        // value nor stores 0.
        QTest::newRow("clears both") << "40|50"
                                     << "|" << false << int(Outcome::Done) << "NULL|NULL"
                                     << "40.0|50.0";
        // The 99 written by the other copy must survive. The last text is unused, as a refused
        // edit has nothing to undo.
        QTest::newRow("isoleucine changed meanwhile")
            << "40|50"
            << "41|50" << true << int(Outcome::Changed) << "99.0|50.0"
            << "";
        // The entry was read with isoleucine NULL. In SQL "= NULL" is never true, so the row check
        // needs a comparison that treats NULL as a value, both to match an unchanged entry and to
        // notice this 99.
        QTest::newRow("isoleucine set meanwhile, shown unknown")
            << "|50"
            << "|51" << true << int(Outcome::Changed) << "99.0|50.0"
            << "";
    }
    void editsCarryAminoAcids() {
        QFETCH(QString, start);
        QFETCH(QString, edit);
        QFETCH(bool, changedMeanwhile);
        QFETCH(int, outcome);
        QFETCH(QString, undone);
        // split() keeps empty parts, so "|50" gives "" and "50", and "|" gives two empty texts.
        const QStringList first = start.split('|'), edited = edit.split('|');
        QVERIFY(log_entry(withAminoAcids("Pear", "30", first[0], first[1])));
        const DayRead read = read_day(kDay, kToday);
        const Entry before = read.entries.at(0);
        EntryTexts texts = texts_of(before);
        texts.isoleucine = edited[0];
        texts.valine = edited[1];
        const EntryCheck check = edited_entry(before, texts);
        QVERIFY(check.entry);
        // Works only where the column exists. Both rows that set the flag log a valine, which
        // brings the two columns along.
        if (changedMeanwhile) home_->exec("UPDATE diary_entries SET isoleucine = 99");
        const QByteArray unchanged = home_->fileBytes();
        const char* query = "SELECT isoleucine, valine FROM diary_entries";
        const Result result = update_entry(before, *check.entry, read.file);
        QCOMPARE(int(result.outcome), outcome);
        QTEST(queryRows(home_->dataFile(), query).value(0), "stored");
        if (Outcome(outcome) != Outcome::Done) {
            QCOMPARE(home_->fileBytes(), unchanged);
            return;
        }
        // Undoes the edit by updating in reverse. The row check passes only if the edited entry in
        // memory equals what was stored, NULLs included.
        QVERIFY(update_entry(*check.entry, before, read.file));
        QCOMPARE(queryRows(home_->dataFile(), query).value(0), undone);
    }

    // A removed entry put back keeps its isoleucine and valine, under its own ID.
    void removeAndRestoreKeepAminoAcids() {
        // One figure known and one not, so the round trip shows that NULL comes back as NULL and
        // not as 0.
        QVERIFY(log_entry(withAminoAcids("Pear", "30", "40", "")));
        const DayRead read = read_day(kDay, kToday);
        const Entry pear = read.entries.at(0);
        QVERIFY(remove_entry(pear, read.file));
        QVERIFY(restore_entry(pear, read.file));
        QCOMPARE(queryRows(home_->dataFile(), "SELECT ID, isoleucine, valine FROM diary_entries"),
                 QStringList{QString::number(pear.id) + "|40.0|NULL"});
    }

    // A day's isoleucine and valine are the sums of the entries that have them; a sum of some of
    // the entries says so, and a day where none has them shows nothing.
    void aminoAcidTotals_data() {
        QTest::addColumn<QStringList>("entries");  // isoleucine|valine per entry
        QTest::addColumn<QString>("isoleucine");
        QTest::addColumn<QString>("valine");
        QTest::newRow("none has them") << QStringList{"|", "|"} << QString() << QString();
        // The sums are 40 + 0.1 and 50 + 0.2. As both entries have the figures, the text leaves
        // out the count of entries.
        QTest::newRow("every entry has them")
            << QStringList{"40|50", "0.1|0.2"} << "Isoleucine 40.1 mg"
            << "Valine 50.2 mg";
        // Isoleucine adds 40 and 2 from two entries, valine has 50 from one. The count tells the
        // reader that the true total may be higher.
        QTest::newRow("some have them")
            << QStringList{"40|50", "|", "2|"} << "Isoleucine 42 mg in 2 of 3 entries"
            << "Valine 50 mg in 1 of 3 entries";
    }
    void aminoAcidTotals() {
        QFETCH(QStringList, entries);
        // Gives the entries the times 08:00, 08:01 and so on, padded to two digits so that they
        // are valid and stay in order.
        int minute = 0;
        for (const QString& figures : entries) {
            const QStringList f = figures.split('|');
            QVERIFY(log_entry(
                withAminoAcids("Food", "10", f[0], f[1],
                               QStringLiteral("08:%1").arg(minute++, 2, 10, QLatin1Char('0')))));
        }
        const DayTotals t = day_totals(read_day(kDay, kToday).entries, 1500.0);
        QTEST(t.isoleucine_text, "isoleucine");
        QTEST(t.valine_text, "valine");
        // History's day totals count the same entries.
        const DayTotal day = read_totals(kDay, kDay).days.at(0);
        // The same sentence built from read_totals(), which sums the range, must equal the one
        // day_totals() built from single entries, so the day view and the history can't drift
        // apart.
        QCOMPARE(amino_acid_text("Isoleucine", day.isoleucine, day.isoleucine_entries, day.entries,
                                 [](double v) { return diary::shown(v); }),
                 t.isoleucine_text);
    }

    void totals_data() {
        QTest::addColumn<double>("eaten");
        QTest::addColumn<double>("allowance");
        QTest::addColumn<QString>("leucine");
        QTest::addColumn<QString>("remaining");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("percent");
        QTest::newRow("within") << 345.0 << 1500.0 << "345 of 1500 mg"
                                << "1155 mg left" << int(Level::Within) << 23;
        // 1349 of 1500 is 89.9 percent and shows as 89: the percentage is cut off, not rounded.
        // Otherwise it would read 90 while the level is still Within.
        QTest::newRow("just under 90 %") << 1349.0 << 1500.0 << "1349 of 1500 mg"
                                         << "151 mg left" << int(Level::Within) << 89;
        QTest::newRow("90 % is near") << 1350.0 << 1500.0 << "1350 of 1500 mg"
                                      << "150 mg left, near the limit" << int(Level::Near) << 90;
        // Reaching the allowance exactly is near the limit, not over it; Over needs more than the
        // allowance.
        QTest::newRow("exactly the allowance")
            << 1500.0 << 1500.0 << "1500 of 1500 mg"
            << "0 mg left, near the limit" << int(Level::Near) << 100;
        // 1700.5 / 1500 is 113.4 percent, shown as 113. The figure isn't capped at 100, so
        // whatever displays it must cope with more.
        QTest::newRow("over") << 1700.5 << 1500.0 << "1700.5 of 1500 mg"
                              << "200.5 mg over the limit" << int(Level::Over) << 113;
        // An allowance of 0 can't be divided by, so the percentage is 0. Nothing eaten counts as
        // Within, although 0 is also 90 percent of 0.
        QTest::newRow("nothing eaten, allowance 0") << 0.0 << 0.0 << "0 of 0 mg"
                                                    << "0 mg left" << int(Level::Within) << 0;
        QTest::newRow("anything over an allowance of 0")
            << 1.0 << 0.0 << "1 of 0 mg"
            << "1 mg over the limit" << int(Level::Over) << 0;
    }

    void totals() {
        QFETCH(double, eaten);
        QFETCH(double, allowance);
        Entry a;
        // Splits the amount into two equal entries. Halving and doubling are exact in binary, so
        // the sum is the figure of the data row again.
        a.leucine = eaten / 2;
        a.exchanges = 1.5;
        // With 0.2 in the second entry the sum is 0.30000000000000004, which must show as 0.3.
        a.protein = 0.1;
        Entry b = a;
        b.protein = 0.2;
        const DayTotals t = day_totals({a, b}, allowance);
        QTEST(t.leucine_text, "leucine");
        QTEST(t.remaining_text, "remaining");
        QTEST(int(t.level), "level");
        QTEST(t.percent, "percent");
        // Sums of tenths show as the user adds them, not as binary fractions do.
        QCOMPARE(t.protein_text, QStringLiteral("Protein 0.3 g"));
        QCOMPARE(t.exchanges_text, QStringLiteral("Exchanges 3"));
    }

    void totalsPerDayForHistory() {
        QVERIFY(log_entry(typed("Apple", "20", "08:00", kDay)));
        QVERIFY(log_entry(typed("Pear", "30", "09:00", kDay)));
        QVERIFY(log_entry(typed("Plum", "15", "09:00", kToday)));
        // Lies after the range and must not add a third day. Both ends of the range count, as
        // entries on kDay and kToday are expected back.
        QVERIFY(log_entry(typed("Outside", "99", "09:00", "2024-06-01")));
        const RangeRead read = read_totals(kDay, kToday);
        QVERIFY(read.message.isNull());
        QCOMPARE(read.days.size(), size_t(2));
        QCOMPARE(read.days[0].day, kDay);
        // The sum of the day's two entries, 20 + 30. Days come in ascending order, and only days
        // with entries appear.
        QCOMPARE(read.days[0].leucine, 50.0);
        QCOMPARE(read.days[0].entries, 2);
        QCOMPARE(read.days[0].allowance, std::optional<double>(1500));
        QCOMPARE(read.days[1].leucine, 15.0);
    }

    // Logged names first, most recent first, then saved foods; a saved food's name offers its
    // figures for one portion (protein eaten = servings x protein per serving).
    void suggestions() {
        // Apple is logged twice, with Pear in between. It must be offered once, ahead of Pear, and
        // with the later figure of 25.
        QVERIFY(log_entry(typed("Apple", "20", "08:00")));
        QVERIFY(log_entry(typed("Pear", "30", "08:00")));
        QVERIFY(log_entry(typed("Apple", "25", "09:00")));
        const SuggestionsRead read = read_suggestions();
        QVERIFY(read.message.isNull());
        QStringList names;
        for (const Suggestion& s : read.suggestions) names << s.food;
        QCOMPARE(names, (QStringList{"Apple", "Pear", "Rice"}));
        QCOMPARE(read.suggestions[0].leucine, QStringLiteral("25"));
        // Comes from the foods row of init(), as Rice was never logged. Its protein is 2 servings
        // times 2 g = 4, while the leucine of 240 is already that of the whole food.
        const Suggestion& rice = read.suggestions[2];
        QCOMPARE(rice.food_id, std::optional<qint64>(1));
        QCOMPARE(rice.meal, QStringLiteral("Dinner"));
        QCOMPARE(rice.servings, QStringLiteral("2"));
        QCOMPARE(rice.protein, QStringLiteral("4"));
        QCOMPARE(rice.leucine, QStringLiteral("240"));
    }

    // Figures show to two decimals at most, however many digits the stored double has.
    void shownFigures_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // 23 / 30 is 0.7666..., which rounds to 0.77.
        QTest::newRow("exchanges of 23 mg") << number::text(23.0 / 30.0) << "0.77";
        QTest::newRow("sum with a binary tail") << number::text(0.1 + 0.2) << "0.3";
        QTest::newRow("two decimals stay") << "345.15"
                                           << "345.15";
        QTest::newRow("whole number") << "120"
                                      << "120";
        // 0.125 is exact in binary, so this is a true tie: rounding half to even would give 0.12.
        QTest::newRow("rounds half up") << "0.125"
                                        << "0.13";
        // Rounding a small negative number leaves a negative zero, whose sign must not reach the
        // screen.
        QTest::newRow("tiny negative is 0, not -0") << "-0.001"
                                                    << "0";
        QTest::newRow("beyond rounding") << "1e+300"
                                         << "1e+300";
        // A text that doesn't parse is shown as it is instead of being replaced by 0 or nothing.
        QTest::newRow("not a number stays") << "abc"
                                            << "abc";
    }

    void shownFigures() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        // Qualified because the local variable fetched as `shown` hides the function of that name.
        QCOMPARE(diary::shown(text), shown);
    }

    void mealByTimeOfDay_data() {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("meal");
        QTest::newRow("early morning") << QTime(6, 0) << "Breakfast";
        QTest::newRow("late morning") << QTime(10, 45) << "Brunch";
        QTest::newRow("midday") << QTime(12, 30) << "Lunch";
        QTest::newRow("afternoon") << QTime(15, 30) << "Snack";
        QTest::newRow("evening") << QTime(19, 0) << "Dinner";
        // Snack serves both the afternoon and the night, so the meal can't be turned back into a
        // time of day.
        QTest::newRow("night") << QTime(23, 30) << "Snack";
    }
    void mealByTimeOfDay() {
        QFETCH(QTime, time);
        QTEST(meal_for_time(time), "meal");
    }

    void modelServesViews() {
        QVERIFY(log_entry(typed("Apple", "20", "08:00")));
        QVERIFY(log_entry(typed("Pear", "30", "09:00")));
        DiaryModel model;
        // Attached while the model is still empty, so that the tester follows the reset made by
        // setEntries() and checks the indexes and signals of each later change.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        std::vector<std::pair<int, EntryTexts>> edits;
        // The model doesn't write to the diary itself. setData() passes the row and its texts to
        // this callback, which is where a real view would check and store the edit.
        model.setEditor([&](int row, const EntryTexts& texts) { edits.push_back({row, texts}); });
        model.setEntries(read_day(kDay, kToday).entries);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Leucine (mg)"));
        QCOMPARE(model.index(1, DiaryModel::Food).data().toString(), QStringLiteral("Pear"));
        QCOMPARE(model.index(1, DiaryModel::Exchanges).data().toString(), QStringLiteral("1"));
        // Returns true because the edit was handed on. The texts cover the whole row: the changed
        // leucine along with the unchanged food, so that the entry can be rebuilt from them.
        QVERIFY(model.setData(model.index(1, DiaryModel::Leucine), "33", Qt::EditRole));
        QCOMPARE(edits.size(), size_t(1));
        QCOMPARE(edits[0].first, 1);
        QCOMPARE(edits[0].second.leucine, QStringLiteral("33"));
        QCOMPARE(edits[0].second.food, QStringLiteral("Pear"));
        // The same text again is no edit.
        QVERIFY(!model.setData(model.index(1, DiaryModel::Food), "Pear", Qt::EditRole));
    }

    // Under another language the day's texts are whole translated sentences, the amino acids'
    // names inside them translated too, with the user's decimal comma; the messages are
    // translated before the food's name goes in. What an edit starts from and what is stored
    // keep the point.
    void translatedTextsAndFigures() {
        // Logged before the language changes, so the points in "20.5" and "1.5" are read under the
        // default locale.
        QVERIFY(log_entry(withAminoAcids("Apple", "20.5", "1.5", "")));
        QVERIFY(log_entry(typed("Pear", "10")));
        // From here on each translated text comes in brackets and figures take a decimal comma. A
        // text without brackets was never translated; nested brackets mean that a translated name
        // was put into a translated sentence.
        const BracketedLanguage bracketed;
        const std::vector<Entry> day = read_day(kDay, kToday).entries;
        const DayTotals t = day_totals(day, 1500.5);
        // Leucine is 20.5 + 10 = 30.5 of 1500.5, which leaves 1470. The exchanges are 30.5 / 30 =
        // 1.0167, shown as 1,02.
        QCOMPARE(t.leucine_text, QStringLiteral("[30,5 of 1500,5 mg]"));
        QCOMPARE(t.remaining_text, QStringLiteral("[1470 mg left]"));
        QCOMPARE(t.exchanges_text, QStringLiteral("[Exchanges 1,02]"));
        QCOMPARE(t.isoleucine_text, QStringLiteral("[[Isoleucine] 1,5 mg in 1 of 2 entries]"));
        QCOMPARE(day_totals(day, std::nullopt).leucine_text,
                 QStringLiteral("[30,5 mg, no allowance set]"));
        // With 2 of 2 entries the sentence has no count. `shown` supplies the decimal comma, since
        // the figure is written by the function passed in.
        QCOMPARE(amino_acid_text(QStringLiteral("Valine"), 2.25, 2, 2, shown),
                 QStringLiteral("[[Valine] 2,25 mg]"));

        // make_entry() checks the input without touching the file. The constant holds the English
        // text, which is translated only when the message is made.
        QCOMPARE(make_entry(typed("Apple", "20", "12:00", "no day")).message,
                 QStringLiteral("[") + kBadDay + QStringLiteral("]"));
        // The name contains "%1" on purpose. It must appear as typed, so it goes in after the
        // translation and is not itself treated as a place to fill.
        const Result bad = log_foods({{"Rice %1", "Dinner", "1", "much", "", "", ""}}, kDay,
                                     QStringLiteral("12:00"));
        QCOMPARE(bad.message, QStringLiteral("[") + kBadFoodLeucine.arg("Rice %1") + "]");

        // Typed with a comma, stored as a number; the edit's texts keep the point.
        QVERIFY(log_entry(typed("Plum", "2,5")));
        QCOMPARE(queryRows(home_->dataFile(),
                           "SELECT leucine FROM diary_entries WHERE food_nm = 'Plum'"),
                 QStringList{"2.5"});
        // All entries of this test are at 12:00, and equal times keep the order of logging, so
        // Apple is first.
        const Entry apple = read_day(kDay, kToday).entries.front();
        // texts_of() feeds an edit and keeps the point in every language; shown() is for display
        // only and follows the locale.
        QCOMPARE(texts_of(apple).leucine, QStringLiteral("20.5"));
        QCOMPARE(shown(apple.leucine), QStringLiteral("20,5"));
    }

    // The table shows a meal in the language in force and figures with the decimal comma; an
    // edit starts from that, and a meal typed as shown is stored under its English name.
    void modelSpeaksTheUsersLanguage() {
        QVERIFY(log_entry(typed("Apple", "20.25")));
        const BracketedLanguage bracketed;
        DiaryModel model;
        std::vector<EntryTexts> edits;
        // Ignores the row, as there is only one; the tests below look at the texts alone.
        model.setEditor([&](int, const EntryTexts& texts) { edits.push_back(texts); });
        model.setEntries(read_day(kDay, kToday).entries);
        QCOMPARE(model.headerData(DiaryModel::Leucine, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("[Leucine (mg)]"));
        QCOMPARE(model.index(0, DiaryModel::Meal).data().toString(), QStringLiteral("[Lunch]"));
        QCOMPARE(model.index(0, DiaryModel::Leucine).data().toString(), QStringLiteral("20,25"));
        // The editor starts from the text that is shown. Comparing with that same text is what
        // lets an untouched cell count as no edit.
        QCOMPARE(model.index(0, DiaryModel::Leucine).data(Qt::EditRole).toString(),
                 QStringLiteral("20,25"));
        // Left as the editor showed them: no edit.
        QVERIFY(!model.setData(model.index(0, DiaryModel::Leucine), "20,25", Qt::EditRole));
        QVERIFY(!model.setData(model.index(0, DiaryModel::Meal), "[Lunch]", Qt::EditRole));
        QVERIFY(edits.empty());
        // "[Desert]" is the translated form. The model has to turn it back into the English name,
        // the form in which meals are stored and checked.
        QVERIFY(model.setData(model.index(0, DiaryModel::Meal), "[Desert]", Qt::EditRole));
        QCOMPARE(edits.size(), size_t(1));
        QCOMPARE(edits[0].meal, QStringLiteral("Desert"));
        // The leucine cell shows "20,25", but the texts handed on keep the point, so editing the
        // meal can't alter how the figure is read.
        QCOMPARE(edits[0].leucine, QStringLiteral("20.25"));
    }
};

// The model and the translations need no window, so the whole class runs on a QCoreApplication.
QTEST_GUILESS_MAIN(TestDiaryCore)
#include "tst_diary_core.moc"
