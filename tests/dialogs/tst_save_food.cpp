/*
 * Runs save_food() against a real SQLite file in a temporary data home and checks the outcome, the
 * message and the rows left behind. Entries are built from rice(), which is valid as it stands,
 * and changed where a case needs it; foods() then reads the table back with its own query,
 * independent of the result save_food() reports. Each data row gets a new home, so an expected ID
 * of 1 means the first insert into an empty table. The failure cases damage or lock the file first
 * and compare its bytes before and after the call.
 */
#include "dialogs/save_food.h"
#include "support/test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTest>

namespace {

// Fixed, so that the expected rows can spell the date out and don't depend on the day the test
// runs.
const QString kToday = QStringLiteral("2026-12-16");

// One calculation of 2 g protein in 1 serving, saved unchanged under `name`.
FoodEntry rice(const QString& name = QStringLiteral("Rice"),
               const QString& category = QStringLiteral("Dinner")) {
    // Filled by position: name, category, servings, protein, leucine, exchanges, then the servings
    // and protein the calculation used, then the day. The two pairs "1", "2" must stay equal, or
    // save_food() answers ChangedSinceCalculation instead of storing.
    return {name,
            category,
            QStringLiteral("1"),
            QStringLiteral("2"),
            QStringLiteral("120"),
            QStringLiteral("4"),
            QStringLiteral("1"),
            QStringLiteral("2"),
            kToday};
}

// Each row comes back as one string with its columns joined by "|", for example
// "1|2026-12-16|Rice|Dinner|1|120|2|4". Ordering by ID gives the order of insertion, which the
// tests with two foods rely on.
QStringList foods(const TempDataHome& home) {
    return queryRows(home.dataFile(),
                     "SELECT ID, entry_dt, food_nm, food_ctg, food_srv, food_leu, food_pro, "
                     "leuc_exc FROM foods ORDER BY ID");
}

}  // namespace

// Needed for the types to travel through QTest's data columns and QFETCH. The macro has to stand
// at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(FoodEntry)
Q_DECLARE_METATYPE(SaveOutcome)

// Saving a food without a window: what is stored, what is refused and why.
class TestSaveFood : public QObject {
    Q_OBJECT
  private slots:
    void save_data() {
        QTest::addColumn<FoodEntry>("entry");
        QTest::addColumn<SaveOutcome>("outcome");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("rows");

        // A stored row expects an empty message and exactly one row in the table, so a double
        // insert fails as well.
        const auto stored = [](const char* tag, const FoodEntry& entry, const QString& row) {
            QTest::newRow(tag) << entry << SaveOutcome::Stored << QString() << QStringList{row};
        };
        // The empty row list makes save() check that a refusal leaves nothing in foods, not only
        // that it reports the right outcome.
        const auto refused = [](const char* tag, const FoodEntry& entry, SaveOutcome outcome,
                                const QString& message) {
            QTest::newRow(tag) << entry << outcome << message << QStringList();
        };

        // Columns in the order of the insert: date, name, category, servings, leucine,
        // protein, exchanges.
        stored("calculation stored", rice(), "1|2026-12-16|Rice|Dinner|1|120|2|4");
        stored("desert spelled so", rice("Pudding", "Desert"),
               "1|2026-12-16|Pudding|Desert|1|120|2|4");
        // Two spaces are not an empty name: the text is neither trimmed nor refused, unlike the ""
        // of the row "empty name".
        stored("name of spaces kept", rice("  "), "1|2026-12-16|  |Dinner|1|120|2|4");
        FoodEntry no_exchanges = rice();
        no_exchanges.exchanges.clear();
        stored("exchanges not required", no_exchanges, "1|2026-12-16|Rice|Dinner|1|120|2|");
        FoodEntry fraction = rice();
        // Both fields change together. With servings alone at "0.5" and calc_servings still "1",
        // the entry would count as changed since the calculation.
        fraction.servings = fraction.calc_servings = QStringLiteral("0.5");
        stored("servings text as typed", fraction, "1|2026-12-16|Rice|Dinner|0.5|120|2|4");

        refused("empty name", rice(""), SaveOutcome::Rejected, kFoodRejected);
        // Leucine and exchanges are both cleared here. Clearing exchanges alone is accepted above,
        // so it is the missing leucine that marks a missing calculation.
        FoodEntry no_calc = rice();
        no_calc.leucine.clear();
        no_calc.exchanges.clear();
        refused("no calculation", no_calc, SaveOutcome::Rejected, kFoodRejected);
        FoodEntry servings = rice();
        // calc_servings stays "1", so the figures of the entry belong to another number of
        // servings than the one now typed.
        servings.servings = QStringLiteral("2");
        refused("servings changed", servings, SaveOutcome::ChangedSinceCalculation, kFoodChanged);
        FoodEntry protein = rice();
        protein.protein.clear();
        refused("protein emptied", protein, SaveOutcome::ChangedSinceCalculation, kFoodChanged);
        // The comparison with the calculation is by text: "2.0" against calc_protein "2" is a
        // change, though the numbers are equal.
        FoodEntry respelled = rice();
        respelled.protein = QStringLiteral("2.0");
        refused("same number spelled otherwise", respelled, SaveOutcome::ChangedSinceCalculation,
                kFoodChanged);
        // Breaks two rules at once, an empty name and servings "2" against a calculated "1". The
        // expected Rejected fixes the order of the checks, and with it the message the user sees.
        FoodEntry both = servings;
        both.name.clear();
        refused("name rule comes first", both, SaveOutcome::Rejected, kFoodRejected);
    }

    void save() {
        // QFETCH finds a column by the variable's name, so these names must match those given to
        // addColumn() in save_data().
        QFETCH(FoodEntry, entry);
        QFETCH(SaveOutcome, outcome);
        QFETCH(QString, message);
        QFETCH(QStringList, rows);
        TempDataHome home;
        home.makeSchema();
        const SaveFoodResult result = save_food(entry);
        QCOMPARE(result.outcome, outcome);
        QCOMPARE(result.message, message);
        QCOMPARE(foods(home), rows);
        // Every value but the key is text, empty ones included.
        QVERIFY(queryRows(home.dataFile(),
                          "SELECT 1 FROM foods WHERE typeof(entry_dt) || typeof(food_nm) || "
                          "typeof(food_ctg) || typeof(food_srv) || typeof(food_leu) || "
                          "typeof(food_pro) || typeof(leuc_exc) != "
                          "'texttexttexttexttexttexttext'")
                    .isEmpty());
    }

    // Typed with a decimal comma where the locale writes one: the file keeps the point. Under
    // English the save() rows show figures stored as typed.
    void decimalCommaStoredAsAPoint() {
        TempDataHome home;
        home.makeSchema();
        FoodEntry comma = rice();
        // The typed and the calculated text get the same comma, so the entry passes the
        // changed-since-calculation check and reaches the conversion.
        comma.servings = comma.calc_servings = QStringLiteral("0,5");
        comma.protein = comma.calc_protein = QStringLiteral("2,5");
        // A default-constructed QLocale holds the default in force now. It is put back before the
        // first QCOMPARE, because a failing QCOMPARE returns at once and would leave German set
        // for the tests that follow.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const SaveFoodResult result = save_food(comma);
        QLocale::setDefault(before);
        QCOMPARE(result.outcome, SaveOutcome::Stored);
        QCOMPARE(foods(home), QStringList{"1|2026-12-16|Rice|Dinner|0.5|120|2.5|4"});
    }

    // After the commit the allowance is read on the same connection; a failing read is not the
    // user's concern, as the food is stored.
    void readsTheAllowanceBack_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<std::optional<QString>>("allowance");
        // The spaces must come back too: the allowance is returned as the stored text, not as a
        // number written out again.
        QTest::newRow("stored allowance")
            << "INSERT INTO options VALUES (1, ' 1500 ')" << std::optional<QString>(" 1500 ");
        // An empty string means the table was read and held no allowance; the empty optional in
        // the next row means the read itself failed. Callers can tell the two apart.
        QTest::newRow("none saved yet") << "" << std::optional<QString>("");
        QTest::newRow("options unreadable") << "DROP TABLE options" << std::optional<QString>();
    }

    void readsTheAllowanceBack() {
        QFETCH(QString, setup);
        QFETCH(std::optional<QString>, allowance);
        TempDataHome home;
        home.makeSchema();
        if (!setup.isEmpty()) home.exec(setup);
        const SaveFoodResult result = save_food(rice());
        QCOMPARE(result.outcome, SaveOutcome::Stored);
        QCOMPARE(result.message, QString());
        QCOMPARE(result.daily_leuc, allowance);
        // Holds for the row that drops the options table as well: the failed read neither undoes
        // the insert nor puts a message in the result.
        QCOMPARE(foods(home).size(), 1);
    }

    void sameFoodAgain_data() {
        QTest::addColumn<QString>("secondDay");
        QTest::addColumn<QStringList>("rows");
        // ID 2 alone in the table shows that the older row gives way to a newly inserted one, so
        // an ID remembered from the first save no longer finds the food.
        QTest::newRow("same day: replaced under the newer ID")
            << "2026-12-16" << QStringList{"2|2026-12-16|Rice|Dinner|1|120|2|4"};
        QTest::newRow("next day: a second food")
            << "2026-12-17"
            << QStringList{"1|2026-12-16|Rice|Dinner|1|120|2|4",
                           "2|2026-12-17|Rice|Dinner|1|120|2|4"};
    }

    void sameFoodAgain() {
        QFETCH(QString, secondDay);
        QFETCH(QStringList, rows);
        TempDataHome home;
        home.makeSchema();
        QCOMPARE(save_food(rice()).outcome, SaveOutcome::Stored);
        FoodEntry again = rice();
        // Only the day differs between the two saves, so the day alone decides between replacing
        // the food and adding a second one.
        again.today = secondDay;
        QCOMPARE(save_food(again).outcome, SaveOutcome::Stored);
        QCOMPARE(foods(home), rows);
    }

    void namesStoredExactly_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("apostrophes") << "Mom's 'best' pie";
        QTest::newRow("double quotes") << "\"Big\" burger";
        QTest::newRow("SQL text") << "x'); DROP TABLE foods; --";
        QTest::newRow("emoji") << "🍓 strawberries 👩‍👧";
        QTest::newRow("right-to-left") << "חלב שקדים";
        QTest::newRow("surrounding spaces") << " rice ";
    }

    void namesStoredExactly() {
        QFETCH(QString, name);
        TempDataHome home;
        home.makeSchema();
        QCOMPARE(save_food(rice(name)).outcome, SaveOutcome::Stored);
        QCOMPARE(queryRows(home.dataFile(), "SELECT food_nm FROM foods"), QStringList{name});
        // Counts the objects in the schema. The "SQL text" name would lower the count if it were
        // run as a statement instead of being stored as a value.
        QCOMPARE(queryRows(home.dataFile(), "SELECT count(*) FROM sqlite_master"),
                 QStringList{"5"});
    }

    // Real SQLite failures: the message names the cause, and the data file is as it was.
    void failures_data() {
        QTest::addColumn<Breakage>("breakage");
        QTest::addColumn<SaveOutcome>("outcome");
        QTest::addColumn<QString>("message");
        QTest::newRow("folder at the data file")
            << Breakage::FolderAtFile << SaveOutcome::CannotOpen
            << "The database couldn't be opened. Error: unable to open database file";
        // SQLite opens a file without reading its header, so a file that is no database passes the
        // open and fails only at the first statement. Hence InsertFailed here and CannotOpen for
        // the folder.
        QTest::newRow("not a database") << Breakage::NotADatabase << SaveOutcome::InsertFailed
                                        << "Error: file is not a database";
        QTest::newRow("foods table missing")
            << Breakage::NoFoodsTable << SaveOutcome::InsertFailed << "Error: no such table: foods";
        QTest::newRow("lock held past the busy timeout")
            << Breakage::LockHeld << SaveOutcome::InsertFailed << "Error: database is locked";
    }

    void failures() {
        QFETCH(Breakage, breakage);
        QFETCH(SaveOutcome, outcome);
        QFETCH(QString, message);
        TempDataHome home;
        BusyTimeout quick(50);
        std::optional<HeldLock> lock;
        // The schema and the "Kept" row must be written before break_data_file(), as the lock
        // would keep this write out too. The row shows at the end that earlier foods survive.
        if (breakage == Breakage::LockHeld) {
            home.makeSchema();
            home.exec(
                "INSERT INTO foods VALUES (NULL, '2026-12-01', 'Kept', 'Lunch', '1', "
                "'60', '1', '2')");
        }
        break_data_file(home, breakage, lock);
        // Taken after the damage is done, so the later comparison covers only what save_food()
        // itself did to the file.
        const QByteArray before = home.fileBytes();
        const SaveFoodResult result = save_food(rice());
        QCOMPARE(result.outcome, outcome);
        QCOMPARE(result.message, message);
        QCOMPARE(result.daily_leuc, std::nullopt);
        // The lock is held throughout save_food() and let go before the file is read back below.
        lock.reset();
        QCOMPARE(home.fileBytes(), before);
        if (breakage == Breakage::FolderAtFile) QVERIFY(QFileInfo(home.dataFile()).isDir());
        if (breakage == Breakage::LockHeld) {
            QCOMPARE(queryRows(home.dataFile(), "SELECT food_nm FROM foods"), QStringList{"Kept"});
        }
    }
};

// Starts with a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestSaveFood)
#include "tst_save_food.moc"
