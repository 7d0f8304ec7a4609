/*
 * Checks the non-visual rules behind the meal list: reading and deleting stored foods, turning
 * cell texts into whole numbers, keeping running totals, comparing rows and choosing row colours.
 * The database tests build a temporary data home, bring its file into one of several states and
 * compare the rows, outcome and message that come back. The others call plain functions with
 * values from data tables. Exact texts, limits and roundings are fixed here, so a change to any of
 * them shows up as a failed row.
 */
#include "meals/food_delete.h"
#include "meals/food_list.h"
#include "meals/meal_totals.h"
#include "meals/row_order.h"
#include "support/test_support.h"

#include <QFile>
#include <QTest>

#include <limits>

using namespace meals;

namespace {

// The ends of the 32-bit range, where rounded cells and running totals stop instead of wrapping.
constexpr qint32 kMax = std::numeric_limits<qint32>::max();
constexpr qint32 kMin = std::numeric_limits<qint32>::min();

// Stores the figures as quoted texts, exactly as given, so that entries such as "2,5" or "abc"
// reach the table unchanged. No ID is named, which leaves SQLite to number the rows.
void insertFood(const TempDataHome& home, const QString& name, const QString& ctg,
                const QString& srv, const QString& leu, const QString& pro, const QString& exc) {
    // SQL writes a quote inside a text as two quotes: d'or becomes 'd''or'. The replacement works
    // on a copy because QString::replace changes the string it is called on.
    const auto quote = [](const QString& t) {
        return QLatin1Char('\'') + QString(t).replace(QLatin1Char('\''), QLatin1String("''")) +
               QLatin1Char('\'');
    };
    // All six texts go into one arg call, which fills the places in a single pass. With chained
    // calls, a "%2" inside a name would be taken for the next place.
    home.exec(QStringLiteral("INSERT INTO foods (entry_dt, food_nm, food_ctg, food_srv, food_leu, "
                             "food_pro, leuc_exc) VALUES ('2024-05-01', %1, %2, %3, %4, %5, %6)")
                  .arg(quote(name), quote(ctg), quote(srv), quote(leu), quote(pro), quote(exc)));
}

// Each way the data file can be set up for a read or a delete.
enum class Setup {
    Foods,
    Empty,
    Reordered,
    MissingTable,
    NotDatabase,
    FolderAtFile,
    // For prepare this state and the next are no different from Foods. The tests take the lock or
    // swap the file themselves once the data is in place.
    Locked,
    Replaced,  // the foods, then a copy of the file renamed into place after the list was read
};

// Brings the data file into the wanted state. The two cases where the path holds no database
// return at once, since no table can be created there; the others start from the normal schema and
// then leave out, drop or rebuild what the state calls for.
void prepare(TempDataHome& home, Setup setup) {
    switch (setup) {
        case Setup::FolderAtFile:
            home.putFolderAtDataFile();
            return;
        case Setup::NotDatabase:
            home.putNonDatabaseAtDataFile();
            return;
        default:
            break;
    }
    home.makeSchema();
    if (setup == Setup::Empty) return;
    if (setup == Setup::MissingTable) {
        home.dropTable("foods");
        return;
    }
    if (setup == Setup::Reordered) {
        // Another program rebuilt the table with its columns in another order.
        home.dropTable("foods");
        // Here leuc_exc comes first and food_nm next to last, so a read that went by column
        // position would mix up the fields.
        home.exec(
            "CREATE TABLE foods (leuc_exc TEXT, food_pro TEXT, ID INTEGER PRIMARY KEY, "
            "food_leu TEXT, food_srv TEXT, food_ctg TEXT, food_nm TEXT, entry_dt DATE)");
    }
    insertFood(home, "Rice milk", "Breakfast", "1", "120", "2", "4");
    // Outer spaces, an empty serving, a decimal comma and letters must all come back from a read
    // as they were stored. Making numbers of them is left to later steps.
    insertFood(home, " Apple sauce ", "Snack", "", "150.5", "2,5", "abc");
    insertFood(home, "Crème fraîche ✓", "Dinner", "0.5", "1e400", "-3", "");
    // Only the name is given, and it is NULL. The read must turn the missing values into empty
    // texts and still return the row, with ID 4.
    home.exec("INSERT INTO foods (food_nm) VALUES (NULL)");
}

}  // namespace

// Lets QtTest carry these enums in data columns and QFETCH. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(DeleteOutcome)

class TestMealsCore : public QObject {
    Q_OBJECT
  private slots:
    void readFoodList_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("message");
        // One line per row, with the fields joined by bars: name, category, servings, leucine,
        // protein, exchanges, ID. Empty fields leave bars side by side, so a value in the wrong
        // place is noticed.
        const QStringList foods = {
            "Rice milk|Breakfast|1|120|2|4|1",
            " Apple sauce |Snack||150.5|2,5|abc|2",
            "Crème fraîche ✓|Dinner|0.5|1e400|-3||3",
            "||||||4",
        };
        QTest::newRow("stored texts in query order") << Setup::Foods << foods << QString();
        QTest::newRow("columns found by name") << Setup::Reordered << foods << QString();
        QTest::newRow("empty table") << Setup::Empty << QStringList() << QString();
        QTest::newRow("missing table")
            << Setup::MissingTable << QStringList() << "Error: no such table: foods";
        // SQLite looks at the file's content only when it is first used, so a file of the wrong
        // kind opens and then fails in the query. A folder at the path already fails at opening,
        // hence the longer message in the next row.
        QTest::newRow("not a database")
            << Setup::NotDatabase << QStringList() << "Error: file is not a database";
        QTest::newRow("folder at the data file")
            << Setup::FolderAtFile << QStringList()
            << "The database couldn't be opened. Error: unable to open database file";
        QTest::newRow("locked by another copy")
            << Setup::Locked << QStringList() << "Error: database is locked";
    }
    void readFoodList() {
        QFETCH(Setup, setup);
        QFETCH(QStringList, rows);
        QFETCH(QString, message);
        TempDataHome home;
        // The locked case needs only a valid file, as no rows are expected from it.
        prepare(home, setup == Setup::Locked ? Setup::Empty : setup);
        BusyTimeout quick(50);
        // The lock is optional so that only one data row takes it. Being declared after the data
        // home, it is released before the home is destroyed.
        std::optional<HeldLock> lock;
        if (setup == Setup::Locked) lock.emplace(home.dataFile(), true);

        const FoodListRead read = read_food_list();
        QStringList got;
        for (const FoodRecord& r : read.rows) got << QStringList(r.begin(), r.end()).join('|');
        QCOMPARE(got, rows);
        QCOMPARE(read.message, message);
    }

    // A read that breaks off part way keeps the rows it read before the failure.
    void readFoodListKeepsRowsBeforeFailure() {
        TempDataHome home;
        home.makeSchema();
        // With the index gone, its pages cannot be the ones damaged below.
        home.exec("DROP INDEX food_idx");
        // Writes 200 rows with names of 300 characters, at least 60,000 bytes, so the table fills
        // well over ten pages of 4096 bytes. Leucine counts from 0 to 199 and later shows which
        // rows were read.
        home.exec(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199) "
            "INSERT INTO foods (food_nm, food_ctg, food_leu) SELECT printf('%.300c', 'x'), "
            "'Lunch', i FROM n");
        // Rebuilds the file without the free pages left by the dropped index, so that its middle
        // falls within the rows.
        home.exec("VACUUM");
        {
            // Break a table page in the middle of the file: SQLite reads up to it, then fails.
            QFile file(home.dataFile());
            // The block closes the file at its end, so the damage is written out before the list
            // is read.
            QVERIFY(file.open(QIODevice::ReadWrite));
            const qint64 pages = file.size() / 4096;
            // Lands on the start of a page as long as the database uses 4096-byte pages.
            // Overwriting the whole page also destroys its header, which SQLite checks before
            // using the rows in it.
            QVERIFY(file.seek((pages / 2) * 4096));
            QVERIFY(file.write(QByteArray(4096, '\xAB')) == 4096);
        }
        const FoodListRead read = read_food_list();
        QCOMPARE(read.message, QStringLiteral("Error: database disk image is malformed"));
        // How many rows precede the damage depends on how they fall on the pages, so only bounds
        // are checked: clearly more than none, and fewer than all.
        QVERIFY(read.rows.size() > 10);
        QVERIFY(read.rows.size() < 200);
        // The rows kept must be the first ones without a gap, so row i still has leucine i.
        for (size_t i = 0; i < read.rows.size(); ++i) {
            QCOMPARE(read.rows[i][Leucine], QString::number(i));
        }
    }

    void wholeNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint32>("value");
        QTest::newRow("whole") << "120" << 120;
        QTest::newRow("below half") << "2.4" << 2;
        // Halves go away from zero on both sides: 1.5 gives 2 and -2.5 gives -3, not -2.
        QTest::newRow("half away from zero") << "1.5" << 2;
        QTest::newRow("negative half away from zero") << "-2.5" << -3;
        QTest::newRow("decimal comma") << "2,5" << 3;
        QTest::newRow("spaces") << " 7 " << 7;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("letters") << "abc" << 0;
        // A text too large for a double counts as no number and gives 0, while 1e12, which a
        // double can hold, is cut to the 32-bit maximum.
        QTest::newRow("beyond double range") << "1e400" << 0;
        QTest::newRow("infinity text") << "inf" << 0;
        QTest::newRow("nan text") << "nan" << 0;
        QTest::newRow("largest 32-bit") << "2147483647" << kMax;
        QTest::newRow("huge held to max") << "1e12" << kMax;
        // Rounding gives 2147483648, one more than the type can hold, so the result has to be held
        // to the maximum.
        QTest::newRow("rounds past max") << "2147483647.5" << kMax;
        QTest::newRow("smallest 32-bit") << "-2147483648" << kMin;
        QTest::newRow("huge negative held to min") << "-1e300" << kMin;
        QTest::newRow("negative zero") << "-0" << 0;
    }
    void wholeNumber() {
        QFETCH(QString, text);
        QFETCH(qint32, value);
        QCOMPARE(whole_number(text), value);
    }

    // The cells and totals are listed as leucine, protein, exchanges, but the labels as protein,
    // leucine, exchanges. Keep the two orders apart when adding a row.
    void applyTick_data() {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QStringList>("cells");  // leucine, protein, exchanges
        QTest::addColumn<QList<qint32>>("before");
        QTest::addColumn<QList<qint32>>("after");  // leucine, protein, exchanges
        QTest::addColumn<QStringList>("labels");   // protein, leucine, exchanges label texts
        QTest::newRow("tick adds") << true << QStringList{"120", "2", "4"} << QList<qint32>{0, 0, 0}
                                   << QList<qint32>{120, 2, 4} << QStringList{"2", "120", "4"};
        QTest::newRow("untick takes away")
            << false << QStringList{"120", "2", "4"} << QList<qint32>{150, 3, 5}
            << QList<qint32>{30, 1, 1} << QStringList{"1", "30", "1"};
        QTest::newRow("not a number adds nothing, the rest still counts")
            << true << QStringList{"abc", "2", ""} << QList<qint32>{10, 10, 10}
            << QList<qint32>{10, 12, 10} << QStringList{"12", "10", "10"};
        // Each cell is rounded before it is added: 150.5 counts as 151, 0.4 as 0, and 1.5 as 2,
        // which on top of 1 makes 3.
        QTest::newRow("fractions made whole")
            << true << QStringList{"150.5", "0.4", "1.5"} << QList<qint32>{0, 0, 1}
            << QList<qint32>{151, 0, 3} << QStringList{"0", "151", "3"};
        QTest::newRow("negative labels")
            << false << QStringList{"20", "0", "1"} << QList<qint32>{5, 0, 0}
            << QList<qint32>{-15, 0, -1} << QStringList{"0", "-15", "-1"};
        // Leucine would pass the top by 4. The protein cell is itself first held to the maximum,
        // and adding it to 1 must then stop there too.
        QTest::newRow("stops at the top instead of wrapping")
            << true << QStringList{"5", "1e12", "0"} << QList<qint32>{kMax - 1, 1, 0}
            << QList<qint32>{kMax, kMax, 0} << QStringList{"2147483647", "2147483647", "0"};
        // Taking away the protein cell, held to -2147483648, would give 2147483648, one above the
        // top, so it stops at the maximum. The exchanges reach the bottom exactly: -1 less
        // 2147483647.
        QTest::newRow("stops at the bottom instead of wrapping")
            << false << QStringList{"5", "-1e12", "1e12"} << QList<qint32>{kMin + 1, 0, -1}
            << QList<qint32>{kMin, kMax, kMin}
            << QStringList{"2147483647", "-2147483648", "-2147483648"};
    }
    void applyTick() {
        QFETCH(bool, ticked);
        QFETCH(QStringList, cells);
        QFETCH(QList<qint32>, before);
        QFETCH(QList<qint32>, after);
        QFETCH(QStringList, labels);
        MealTotals totals{before[0], before[1], before[2]};
        // The totals are changed in place, while the returned labels are their new values as text,
        // so both are checked.
        const TotalLabels got = apply_tick(ticked, cells[0], cells[1], cells[2], totals);
        QCOMPARE((QList<qint32>{totals.leucine, totals.protein, totals.exchanges}), after);
        QCOMPARE((QStringList{got.protein, got.leucine, got.exchanges}), labels);
    }

    // Whatever the cells hold, an untick takes away exactly what the tick added.
    void tickThenUntickRestores() {
        // 0.49999999999999994 is the largest double below one half; rounding by adding 0.5 and
        // cutting off would wrongly make it 1.
        const QStringList texts = {"0",    "7",    "-7",  "2.5", "-2.5",  "0.49999999999999994",
                                   "1e9",  "-1e9", "abc", "",    "1e400", "1e-9",
                                   "99,5", "+3",   " 12 "};
        for (const QString& leu : texts) {
            for (const QString& pro : texts) {
                // The starting totals lie far enough from the limits that even 1e9 cannot reach
                // them. A total that stops at a limit does not come back: from 2147483646, a tick
                // of 5 gives 2147483647 and the untick then 2147483642.
                MealTotals totals{1000, -1000, 0};
                apply_tick(true, leu, pro, pro, totals);
                apply_tick(false, leu, pro, pro, totals);
                QCOMPARE(totals.leucine, 1000);
                QCOMPARE(totals.protein, -1000);
                QCOMPARE(totals.exchanges, 0);
            }
        }
    }

    void deleteFood_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("category");
        QTest::addColumn<DeleteOutcome>("outcome");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("ids");  // IDs stored afterwards; empty: file not checked
        QTest::newRow("deleted") << Setup::Foods << "2"
                                 << "Snack" << DeleteOutcome::Deleted << QString()
                                 << QStringList{"1", "3", "4"};
        // The ID alone is not enough; the stored category must match too, or nothing is deleted.
        QTest::newRow("category differs") << Setup::Foods << "2"
                                          << "Lunch" << DeleteOutcome::NothingMatched << QString()
                                          << QStringList{"1", "2", "3", "4"};
        QTest::newRow("ID no longer stored") << Setup::Foods << "99"
                                             << "Snack" << DeleteOutcome::NothingMatched
                                             << QString() << QStringList{"1", "2", "3", "4"};
        // The ID text counts as a whole: it is neither cut down to its leading 2 nor run as part
        // of the SQL.
        QTest::newRow("ID text that is no whole number")
            << Setup::Foods << "2 OR 1=1"
            << "Snack" << DeleteOutcome::NothingMatched << QString()
            << QStringList{"1", "2", "3", "4"};
        // SQLite would treat the text 2.0 as equal to 2 when comparing it with an integer column,
        // so the fraction has to be ruled out separately.
        QTest::newRow("ID with a fraction") << Setup::Foods << "2.0"
                                            << "Snack" << DeleteOutcome::NothingMatched << QString()
                                            << QStringList{"1", "2", "3", "4"};
        QTest::newRow("missing table") << Setup::MissingTable << "1"
                                       << "Breakfast" << DeleteOutcome::Failed
                                       << "Error: no such table: foods" << QStringList();
        QTest::newRow("locked by another copy")
            << Setup::Locked << "1"
            << "Breakfast" << DeleteOutcome::Failed << "Error: database is locked"
            << QStringList{"1", "2", "3", "4"};
        QTest::newRow("not a database") << Setup::NotDatabase << "1"
                                        << "Breakfast" << DeleteOutcome::Failed
                                        << "Error: file is not a database" << QStringList();
        // CannotOpen is kept for a file that cannot be opened at all. Errors that appear once a
        // statement runs, such as a lock or a missing table, are reported as Failed.
        QTest::newRow("folder at the data file")
            << Setup::FolderAtFile << "1"
            << "Breakfast" << DeleteOutcome::CannotOpen
            << "The database couldn't be opened. Error: unable to open database file"
            << QStringList();
        // Another running copy restored a backup: the same IDs may now be other foods.
        QTest::newRow("file replaced since the list was read")
            << Setup::Replaced << "2"
            << "Snack" << DeleteOutcome::Replaced << data_identity::kReplaced
            << QStringList{"1", "2", "3", "4"};
    }
    void deleteFood() {
        QFETCH(Setup, setup);
        QFETCH(QString, id);
        QFETCH(QString, category);
        QFETCH(DeleteOutcome, outcome);
        QFETCH(QString, message);
        QFETCH(QStringList, ids);
        TempDataHome home;
        prepare(home, setup == Setup::Locked || setup == Setup::Replaced ? Setup::Foods : setup);
        // The file the list was read from.
        const data_identity::Identity seen = data_identity::current();
        // The swap must come after the identity was taken, otherwise the delete would be given the
        // new file's identity and see no difference.
        if (setup == Setup::Replaced) home.putCopyInPlace();
        BusyTimeout quick(50);
        {
            // The inner block lets go of the lock before the stored IDs are read back.
            std::optional<HeldLock> lock;
            if (setup == Setup::Locked) lock.emplace(home.dataFile());
            const DeleteResult result = delete_food(id, category, seen);
            QCOMPARE(result.outcome, outcome);
            QCOMPARE(result.message, message);
        }
        // In the cases with an empty list there is no foods table to query.
        if (!ids.isEmpty()) QCOMPARE(queryRows(home.dataFile(), "SELECT ID FROM foods"), ids);
    }

    // Columns are given as plain numbers, 0 for the tick up to 7 for the ID. Where handled is
    // false, the 0 in the result column is only a filler and is not compared.
    void compareRows_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("tickA");
        QTest::addColumn<bool>("tickB");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<int>("result");
        QTest::newRow("Sel.: unticked first") << 0 << false << true << ""
                                              << "" << true << -1;
        QTest::newRow("Sel.: ticked after") << 0 << true << false << ""
                                            << "" << true << 1;
        QTest::newRow("Sel.: same tick") << 0 << true << true << ""
                                         << "" << true << 0;
        // Names and categories are handed back as not handled, so that the caller can apply the
        // locale's text order.
        QTest::newRow("Food: the list's text order") << 1 << false << true << "b"
                                                     << "a" << false << 0;
        QTest::newRow("Ctg: the list's text order") << 2 << false << false << "x"
                                                    << "y" << false << 0;
        QTest::newRow("9 before 10") << 4 << false << false << "9"
                                     << "10" << true << -1;
        QTest::newRow("120 after 10") << 4 << false << false << "120"
                                      << "10" << true << 1;
        QTest::newRow("fractions") << 3 << false << false << "0.5"
                                   << "0.25" << true << 1;
        QTest::newRow("negative") << 5 << false << false << "-3"
                                  << "2" << true << -1;
        QTest::newRow("empty orders as 0") << 6 << false << false << ""
                                           << "0" << true << 0;
        QTest::newRow("letters order as 0") << 6 << false << false << "abc"
                                            << "-1" << true << 1;
        QTest::newRow("decimal comma") << 5 << false << false << "2,5"
                                       << "2.5" << true << 0;
        // Subtracting these two would overflow to infinity, yet the comparison must still answer
        // with a plain 1.
        QTest::newRow("difference beyond double range") << 4 << false << false << "1e308"
                                                        << "-1e308" << true << 1;
        QTest::newRow("ticks do not count on a number column") << 4 << true << false << "1"
                                                               << "1" << true << 0;
        QTest::newRow("ID numerically") << 7 << false << false << "10"
                                        << "9" << true << 1;
        // Numbers on either side of the valid columns are not handled, whatever the ticks and
        // texts say.
        QTest::newRow("no such column") << 8 << false << true << "1"
                                        << "2" << false << 0;
        QTest::newRow("no column") << -1 << false << true << "1"
                                   << "2" << false << 0;
    }
    void compareRows() {
        QFETCH(int, column);
        QFETCH(bool, tickA);
        QFETCH(bool, tickB);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, handled);
        QFETCH(int, result);
        const RowCompare got = compare_rows(column, tickA, tickB, a, b);
        QCOMPARE(got.handled, handled);
        if (handled) QCOMPARE(got.result, result);
    }

    // Even rows are the darker grey and odd rows the lighter, counting from 0. Selection overrides
    // both, which is why it is tried on an even and an odd row.
    void rowBackground_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<quint32>("colour");
        QTest::newRow("first row") << 0 << false << 0xD8D8D8u;
        QTest::newRow("second row") << 1 << false << 0xF8F8F8u;
        QTest::newRow("third row") << 2 << false << 0xD8D8D8u;
        QTest::newRow("far down") << 99999 << false << 0xF8F8F8u;
        QTest::newRow("selected even row") << 0 << true << 0x707070u;
        QTest::newRow("selected odd row") << 7 << true << 0x707070u;
    }
    void rowBackground() {
        QFETCH(int, row);
        QFETCH(bool, selected);
        QFETCH(quint32, colour);
        QCOMPARE(row_background(row, selected), colour);
    }
};

QTEST_GUILESS_MAIN(TestMealsCore)
#include "tst_meals_core.moc"
