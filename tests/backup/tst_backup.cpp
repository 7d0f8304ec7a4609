/*
 * Checks copying the program's SQLite data file out to a backup and putting a backup back in its
 * place. Qt Test builds a new temporary data home with one food and one allowance before each test
 * and drops it afterwards. Backups to restore mostly come from a second, short-lived data home
 * holding different rows, so a query shows at once whose data ended up where. Results are judged
 * from outside: rows read by SQL, raw bytes, permission bits and the folder's listing. Refusal
 * tests take the bytes before the call and expect them unchanged after it.
 */
#include "backup/backup.h"
#include "blood/blood.h"
#include "db/db_routines.h"
#include "diary/diary.h"
#include "recipes/recipes.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QUuid>

#include <QLocale>
#include <QtEndian>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <future>

namespace {

// Leaves out the ID and the second column, the date, so expected rows hold six values, as in
// "Rice|Dinner|1|120|2|4". The order by ID keeps several rows comparable with a list.
const QString kFoods = QStringLiteral(
    "SELECT food_nm, food_ctg, food_srv, food_leu, food_pro, leuc_exc FROM foods ORDER BY ID");
const QString kOptions = QStringLiteral("SELECT ID, rec_daily_leuc FROM options");

// Follows links, since it uses stat and not lstat. The mask drops the file type bits, so a plain
// private file gives exactly 0600; a failed stat gives -1, which no real mode can equal.
int mode_of(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    return int(st.st_mode & 07777);
}

// Hidden names are listed too, so a temporary file under a dot name cannot go unnoticed. The order
// is by name, which lets callers compare with a list written in that order.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

// Runs SQL on any SQLite file, creating it when missing.
void exec_on(const QString& file, const QString& sql) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &raw,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    brevanto::Connection conn(raw);
    // The macro returns from this helper only: on an SQL error the failure is recorded, but the
    // calling test runs on with the file as it then is.
    QVERIFY2(conn.exec(sql.toUtf8().constData()), qPrintable(conn.error_text()));
}

// A umask that would give every other account read access, restored afterwards.
struct OpenUmask {
    // One call both clears the mask and returns the old one. With mask 0, a file created with 0666
    // stays 0666 instead of the usual 0644, so a private mode seen under this guard must come from
    // the code that made the file. The mask belongs to the whole process, hence the restoring
    // destructor.
    OpenUmask() : previous(::umask(0)) {}
    ~OpenUmask() { ::umask(previous); }
    mode_t previous;
};

}  // namespace

// Qt Test runs the private slots in the order they are declared, with init() before and cleanup()
// after each one, and again for each row that a matching _data slot supplies. Helpers must stay
// outside the slots section or they would be taken for tests.
class TestBackup : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDataHome> home_;
    // Lives as long as the test object, so files made here outlast the test that made them.
    // backUpMakesAPrivateCompleteCopy() expects its copy to be the sole entry and therefore has to
    // run before anything else writes here.
    QTemporaryDir elsewhere_;

    // A backup made by the program from a data file holding `allowance`, in its own folder.
    QString makeBackup(const QString& allowance, const QString& name = "backup.sqlite") {
        // back_up() is given a target only; its source is the data home in force, which is this
        // one while it exists. It ends with the function, so the caller's restore() works on home_
        // again.
        TempDataHome other;
        other.makeSchema();
        // Pear and the caller's allowance differ from the Rice and 1500 that init() stores, so a
        // restore that did nothing cannot look like one that worked.
        other.exec(QStringLiteral("INSERT INTO foods VALUES (NULL, '2024-01-02', 'Pear', 'Snack', "
                                  "'1', '60', '1', '2'); INSERT INTO options VALUES (1, '%1');")
                       .arg(allowance));
        const QString target = QDir(elsewhere_.path()).filePath(name);
        const backup::Outcome outcome = backup::back_up(target);
        // QVERIFY2 cannot be used here: on failure it returns without a value, which does not
        // compile in a function that returns a QString. A failed backup is only logged, and the
        // caller's own checks then fail.
        if (!outcome.ok) qWarning("%s", qPrintable(outcome.message));
        return target;
    }

  private slots:
    void init() {
        home_ = std::make_unique<TempDataHome>();
        home_->makeSchema();
        home_->exec(
            "INSERT INTO foods VALUES (NULL, '2024-04-30', 'Rice', 'Dinner', '1', '120', '2', "
            "'4'); INSERT INTO options VALUES (1, '1500');");
    }
    // Ends the old home before init() makes the next. Without this, the assignment in init() would
    // construct the new home first and destroy the old one after it, so the two lifetimes would
    // overlap.
    void cleanup() { home_.reset(); }

    void defaultNameCarriesTheDate() {
        QCOMPARE(backup::default_file_name(QDate(2026, 12, 16)),
                 QStringLiteral("brevanto-backup-2026-12-16.sqlite"));
    }

    // The copy holds the data, passes the check, is private whatever the umask, and nothing
    // but the copy is left in the target folder.
    void backUpMakesAPrivateCompleteCopy() {
        const OpenUmask open;
        const QString target = elsewhere_.filePath(backup::default_file_name());
        const backup::Outcome outcome = backup::back_up(target);
        QVERIFY2(outcome.ok, qPrintable(outcome.message));
        QCOMPARE(outcome.message, QString());
        QCOMPARE(queryRows(target, kFoods), QStringList{"Rice|Dinner|1|120|2|4"});
        QCOMPARE(queryRows(target, kOptions), QStringList{"1|1500"});
        QCOMPARE(queryRows(target, "PRAGMA integrity_check"), QStringList{"ok"});
        QCOMPARE(mode_of(target), 0600);
        // One single name in the folder proves that neither a temporary copy nor a journal was
        // left.
        QCOMPARE(entries(elsewhere_.path()), QStringList{QFileInfo(target).fileName()});
    }

    // A file the user chose to replace keeps the mode they gave it, and its content is the copy.
    void backUpOverAFileKeepsItsMode() {
        const QString target = elsewhere_.filePath("shared.sqlite");
        {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old");
        }
        // Read and write for the owner plus read for the group is 0400 + 0200 + 0040 = 0640. This
        // differs from the 0600 a new backup gets, so the check below can tell a kept mode from a
        // default one.
        QVERIFY(QFile::setPermissions(
            target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
        QVERIFY(backup::back_up(target).ok);
        QCOMPARE(mode_of(target), 0640);
        QCOMPARE(queryRows(target, kOptions), QStringList{"1|1500"});
    }

    // While another copy of the program is in the middle of a write, the copy is the file as it
    // was before that write: one consistent state.
    void backUpDuringAWriteCopiesTheCommittedState() {
        sqlite3* raw = nullptr;
        sqlite3_open_v2(QFile::encodeName(home_->dataFile()).constData(), &raw,
                        SQLITE_OPEN_READWRITE, nullptr);
        brevanto::Connection writer(raw);
        // IMMEDIATE takes the write lock at once, not at the first write. The transaction is
        // neither committed nor rolled back before the backup, so the row 'Half' is pending the
        // whole time and must not appear in the copy.
        QVERIFY(writer.exec("BEGIN IMMEDIATE"));
        QVERIFY(
            writer.exec("INSERT INTO foods VALUES (NULL, '2024-05-01', 'Half', 'Lunch', '1', "
                        "'1', '1', '1')"));
        const QString target = elsewhere_.filePath("during.sqlite");
        QVERIFY(backup::back_up(target).ok);
        QCOMPARE(queryRows(target, kFoods), QStringList{"Rice|Dinner|1|120|2|4"});
    }

    // What a backup or restore killed half-way left beside its target under a temporary name,
    // journal and all, goes with the next one there. A temporary file another copy of the
    // program is still writing stays, and so does anything of another name.
    void leftoversOfAKilledCopyGo() {
        const auto leave = [](const QString& path, int secondsAgo) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("half a copy");
            // The bytes must reach the file before its time is set. Still buffered, they would be
            // written on closing and move the modification time back to now, and the file would no
            // longer look old.
            file.flush();
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo),
                                     QFileDevice::FileModificationTime));
        };
        // Builds a name of the temporary form: the target, then ".new-", then a random UUID of 36
        // characters without braces, as in
        // backup[1].sqlite.new-xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx.
        const auto temp = [](const QString& target) {
            return target + ".new-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
        };
        QTemporaryDir folder;
        // The brackets are deliberate. In a wildcard pattern [1] stands for the single character
        // 1, so a search using the raw name as a pattern would look for backup1.sqlite and miss
        // the leftovers.
        const QString target = folder.filePath("backup[1].sqlite");
        const QString stale = temp(target), fresh = temp(target);
        // Shares the ".new-" prefix but does not end in a UUID, so matching on the prefix alone
        // would delete a file that is not a leftover.
        const QString other = target + ".new-notes";
        leave(stale, 3600);
        leave(stale + "-journal", 3600);
        // Age alone separates this file from the stale one: five seconds counts as still being
        // written, an hour as abandoned.
        leave(fresh, 5);
        leave(other, 3600);
        QVERIFY(backup::back_up(target).ok);
        QStringList expected{"backup[1].sqlite", QFileInfo(fresh).fileName(),
                             QFileInfo(other).fileName()};
        expected.sort();
        QCOMPARE(entries(folder.path()), expected);

        // The same rule applies to restore(), whose target is the data file. Only these two names
        // are checked, because a successful restore also adds the kept earlier file to the folder.
        const QString staleData = temp(home_->dataFile()), freshData = temp(home_->dataFile());
        leave(staleData, 3600);
        leave(freshData, 5);
        QVERIFY(backup::restore(target, QDateTime(QDate(2026, 12, 17), QTime(1, 0))).ok);
        QVERIFY(!QFile::exists(staleData));
        QVERIFY(QFile::exists(freshData));
    }

    void backUpOntoTheDataFileIsRefused() {
        const QByteArray before = home_->fileBytes();
        const backup::Outcome outcome = backup::back_up(home_->dataFile());
        QCOMPARE(outcome.message, backup::kBackupIsDataFile);
        QCOMPARE(home_->fileBytes(), before);
    }

    void restorePutsTheBackupInPlaceAndKeepsTheEarlierFile() {
        const OpenUmask open;
        const QString chosen = makeBackup("2200");
        // Sets 0600 outright, because init() made the file under whatever umask the runner had.
        // With the umask now cleared, the 0600 expected after the restore cannot be an accident of
        // the mask.
        QVERIFY(QFile::setPermissions(home_->dataFile(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        const QByteArray before = home_->fileBytes();
        const QDateTime now(QDate(2026, 12, 16), QTime(9, 30, 5));
        const backup::RestoreOutcome outcome = backup::restore(chosen, now);
        QVERIFY2(outcome.ok, qPrintable(outcome.message));
        // The kept file's name carries the time passed to restore(), with dashes in place of
        // colons: 9:30:05 becomes 09-30-05. Passing the time in makes the name predictable.
        const QString kept = QDir(home_->dataFolder())
                                 .filePath("brevanto-before-restore-2026-12-16T09-30-05.sqlite");
        QCOMPARE(outcome.kept, kept);
        QCOMPARE(outcome.message, backup::kRestored.arg(chosen, kept));
        QCOMPARE(queryRows(home_->dataFile(), kOptions), QStringList{"1|2200"});
        QCOMPARE(queryRows(home_->dataFile(), kFoods), QStringList{"Pear|Snack|1|60|1|2"});
        QCOMPARE(mode_of(home_->dataFile()), 0600);
        QFile earlier(kept);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        // Compared byte for byte, not by query: the kept file has to be the earlier file as it
        // was, not a new database with the same rows.
        QCOMPARE(earlier.readAll(), before);
        QCOMPARE(entries(home_->dataFolder()),
                 (QStringList{QFileInfo(kept).fileName(), "data.sqlite"}));

        // A second restore in the same second keeps a second copy instead of replacing the first.
        const backup::RestoreOutcome again = backup::restore(makeBackup("1800", "b2.sqlite"), now);
        QVERIFY2(again.ok, qPrintable(again.message));
        QCOMPARE(again.kept, QDir(home_->dataFolder())
                                 .filePath("brevanto-before-restore-2026-12-16T09-30-05-2.sqlite"));
        // The second kept copy holds 2200, the data the first restore had put in place, while the
        // first kept copy still holds the original 1500. The suffix -2 stops the later one from
        // overwriting the earlier.
        QCOMPARE(queryRows(again.kept, kOptions), QStringList{"1|2200"});
        QCOMPARE(queryRows(home_->dataFile(), kOptions), QStringList{"1|1800"});
    }

    // A backup with the diary's tables, as the diary makes them, restores with them: as the
    // first version made them, and with the entries' isoleucine and valine added later.
    void restoreKeepsTheDiary_data() {
        QTest::addColumn<bool>("aminoAcids");
        QTest::addColumn<QString>("stored");
        // The entry is inserted with the integer 60 but reads back as 60.0, because the column
        // stores REAL values. In the next row valine is never set and shows as NULL.
        QTest::newRow("earlier version") << false << "2026-12-01|Pear|60.0";
        QTest::newRow("with isoleucine and valine") << true << "2026-12-01|Pear|60.0|31.0|NULL";
    }
    void restoreKeepsTheDiary() {
        QFETCH(bool, aminoAcids);
        const QString chosen = makeBackup("2000");
        for (const schema::Object& object : diary::kDiarySchema.objects) {
            exec_on(chosen, QString::fromUtf8(object.create));
        }
        // The entry is given by position, ten values with no column names, so it must go in before
        // the two columns below are added. SQLite refuses a row whose number of values does not
        // match the table.
        exec_on(chosen,
                "INSERT INTO diary_days VALUES ('2026-12-01', '2000'); INSERT INTO diary_entries "
                "VALUES (NULL, '2026-12-01', '08:00', 'Breakfast', 'Pear', 1, 1, 60, 2, NULL); "
                "PRAGMA user_version = 1;");
        if (aminoAcids) {
            exec_on(chosen,
                    "ALTER TABLE diary_entries ADD COLUMN isoleucine REAL NULL; ALTER TABLE "
                    "diary_entries ADD COLUMN valine REAL NULL; UPDATE diary_entries SET "
                    "isoleucine = 31; PRAGMA user_version = " +
                        QString::number(diary::kAminoAcidsVersion));
        }
        // SQLite's own tables and indexes for the program's are no strangers: the statistics
        // of an ANALYZE someone ran, the primary key's index of diary_days.
        exec_on(chosen, "ANALYZE");
        // Makes sure ANALYZE really left its table behind; otherwise the restore would succeed
        // without having met one of SQLite's own tables.
        QVERIFY(queryRows(chosen, "SELECT name FROM sqlite_master").contains("sqlite_stat1"));
        const backup::RestoreOutcome outcome = backup::restore(chosen);
        QVERIFY2(outcome.ok, qPrintable(outcome.message));
        // Asks the earlier version only for columns it was made with. If no row came back,
        // value(0) gives an empty string, which fails the comparison instead of reading past the
        // list.
        QTEST(queryRows(home_->dataFile(), aminoAcids ? "SELECT day, food_nm, leucine, isoleucine, "
                                                        "valine FROM diary_entries"
                                                      : "SELECT day, food_nm, leucine FROM "
                                                        "diary_entries")
                  .value(0),
              "stored");
    }

    // A backup with the blood tables restores with them; the samples are still in µmol/L.
    void restoreKeepsBloodLevels() {
        const QString chosen = makeBackup("2000");
        for (const schema::Object& object : blood::kBloodSchema.objects) {
            exec_on(chosen, QString::fromUtf8(object.create));
        }
        exec_on(chosen,
                "INSERT INTO blood_samples VALUES (NULL, '2026-12-01', '08:00', 250, NULL, 200, "
                "NULL, 'fasting'); INSERT INTO blood_settings VALUES (1, 'mg/dL', 100, 300); "
                "PRAGMA user_version = 2;");
        const backup::RestoreOutcome outcome = backup::restore(chosen);
        QVERIFY2(outcome.ok, qPrintable(outcome.message));
        // The stored unit is mg/dL, yet 250 and 200 come back as 250.0 and 200.0: the unit setting
        // is restored beside the samples and does not convert them.
        QCOMPARE(
            queryRows(home_->dataFile(), "SELECT day, leucine, valine, note FROM blood_samples"),
            QStringList{"2026-12-01|250.0|200.0|fasting"});
        QCOMPARE(blood::read_settings().unit, blood::Unit::MilligramPerDecilitre);
    }

    // A backup saved with recipes restores with them, every figure as it was.
    void restoreKeepsRecipes() {
        const QString chosen = QDir(elsewhere_.path()).filePath("recipes.sqlite");
        QStringList saved;
        {
            // The recipe calls take no file name for their source and act on the data home in
            // force, so the recipe is built and backed up inside this block. After it, the same
            // calls reach home_.
            TempDataHome other;
            other.makeSchema();
            other.exec("INSERT INTO options VALUES (1, '1800')");
            qint64 id = 0;
            QVERIFY(recipes::new_recipe(&id));
            const recipes::RecipeRead read = recipes::read_recipe(id);
            QVERIFY(recipes::set_portions(*read.recipe, "0.1", read.file));
            // The recipe is read again because `read` was taken before the portions were set and
            // does not show them.
            QVERIFY(recipes::add_typed(*recipes::read_recipe(id).recipe,
                                       {"Flour", "0.1", "0.2", {}, "7"}, read.file));
            // Takes every column of both tables before the backup, so a value dropped or rewritten
            // anywhere on the way shows up in the comparison after the restore.
            saved = queryRows(other.dataFile(), "SELECT * FROM recipes") +
                    queryRows(other.dataFile(), "SELECT * FROM recipe_ingredients");
            const backup::Outcome outcome = backup::back_up(chosen);
            QVERIFY2(outcome.ok, qPrintable(outcome.message));
        }
        const backup::RestoreOutcome outcome = backup::restore(chosen);
        QVERIFY2(outcome.ok, qPrintable(outcome.message));
        QCOMPARE(queryRows(home_->dataFile(), "SELECT * FROM recipes") +
                     queryRows(home_->dataFile(), "SELECT * FROM recipe_ingredients"),
                 saved);
        // The id variable went out of scope with the other home. The number 1 is right because
        // this is the first recipe put into a new table.
        const recipes::RecipeRead restored = recipes::read_recipe(1);
        QVERIFY(restored.recipe);
        QCOMPARE(restored.recipe->portions, 0.1);
        QCOMPARE(restored.recipe->ingredients.at(0).valine, std::optional<double>(7));
    }

    void restoreWithoutADataFile() {
        const QString chosen = makeBackup("900");
        QVERIFY(QFile::remove(home_->dataFile()));
        const backup::RestoreOutcome outcome = backup::restore(chosen);
        // With nothing to set aside, the message has no path of a kept file, `kept` stays empty
        // and the folder holds the new data file alone.
        QCOMPARE(outcome.message, backup::kRestoredNoEarlier.arg(chosen));
        QCOMPARE(outcome.kept, QString());
        QCOMPARE(queryRows(home_->dataFile(), kOptions), QStringList{"1|900"});
        QCOMPARE(entries(home_->dataFolder()), QStringList{"data.sqlite"});
    }

    // A copy saved from a file in write-ahead-log mode becomes the single file the program keeps.
    void restoreOfALoggedFileGivesAPlainOne() {
        const QString chosen = makeBackup("700");
        // This journal mode is recorded in the file itself and outlasts the connection, so a plain
        // copy would carry it along. "delete" below is SQLite's ordinary rollback journal, which
        // needs no lasting files beside the database.
        exec_on(chosen, "PRAGMA journal_mode = WAL");
        QVERIFY(backup::restore(chosen).ok);
        QCOMPARE(queryRows(home_->dataFile(), "PRAGMA journal_mode"), QStringList{"delete"});
        QCOMPARE(queryRows(home_->dataFile(), kOptions), QStringList{"1|700"});
    }

    // Each row supplies either SQL that alters a good backup or the bytes of a whole file, and the
    // exact message expected. The message matters where a file has several things wrong, since it
    // shows which check comes first.
    void restoreRefusesWhatIsNotADataFile_data() {
        QTest::addColumn<QString>("sql");       // run on a good backup first
        QTest::addColumn<QByteArray>("bytes");  // or the file's whole content
        QTest::addColumn<QString>("message");

        // Nine bytes repeated 200 times make 1800, more than SQLite's 100-byte header. There is a
        // full header's worth to read, and it is not that of a database.
        QTest::newRow("text file")
            << QString() << QByteArray("my notes\n").repeated(200) << backup::kNotADatabase;
        // SQLite takes a file of zero bytes for a valid database without tables, so the complaint
        // is about the missing foods table and not about the format.
        QTest::newRow("empty file") << QString() << QByteArray("") << backup::kNoTable.arg("foods");
        // The notes table would be refused too, as the last row shows. Missing tables are reported
        // before foreign ones.
        QTest::newRow("another program's database")
            << "DROP TABLE foods; DROP TABLE options; CREATE TABLE notes (t TEXT);" << QByteArray()
            << backup::kNoTable.arg("foods");
        QTest::newRow("no options table")
            << "DROP TABLE options;" << QByteArray() << backup::kNoTable.arg("options");
        QTest::newRow("a column missing")
            << "ALTER TABLE options DROP COLUMN rec_daily_leuc;" << QByteArray()
            << backup::kNoColumn.arg("options", "rec_daily_leuc");
        // A backup without diary tables is accepted, so they are optional; but one that is present
        // must have its columns. The blood and recipe rows below hold to the same rule.
        QTest::newRow("a diary table lacking a column")
            << "CREATE TABLE diary_days (day TEXT NOT NULL PRIMARY KEY);" << QByteArray()
            << backup::kNoColumn.arg("diary_days", "rec_daily_leuc");
        // Valine is missing as well as isoleucine, but the message names one column only.
        QTest::newRow("a blood table lacking a column")
            << "CREATE TABLE blood_samples (ID INTEGER PRIMARY KEY, day TEXT, time TEXT, leucine "
               "REAL, note TEXT);"
            << QByteArray() << backup::kNoColumn.arg("blood_samples", "isoleucine");
        QTest::newRow("a recipe table lacking a column")
            << "CREATE TABLE recipe_ingredients (ID INTEGER PRIMARY KEY, recipe_id INTEGER, "
               "name TEXT, leucine REAL);"
            << QByteArray() << backup::kNoColumn.arg("recipe_ingredients", "position");
        // Depends on the order of the schema's list: object 1 has to create recipe_ingredients, or
        // the CREATE INDEX after it has no table to work on.
        QTest::newRow("the recipes' index over another column")
            << QString::fromUtf8(recipes::kRecipesSchema.objects[1].create) +
                   "; CREATE INDEX recipe_ingredients_recipe_idx ON recipe_ingredients(name);"
            << QByteArray() << backup::kHoldsIndex.arg("recipe_ingredients_recipe_idx");
        QTest::newRow("from a newer program")
            << "PRAGMA user_version = 999;" << QByteArray() << backup::kNewerFile;

        // What the program never makes: each would run in place of, or beside, its own
        // statements once the file is the data file.
        QString features;
        // Lays down both features complete and correct, which leaves the trigger as the one thing
        // to object to. It also gives the trigger the table it is attached to and the one it
        // empties.
        for (const schema::Feature* feature : {&diary::kDiarySchema, &blood::kBloodSchema}) {
            for (const schema::Object& object : feature->objects) {
                features += QString::fromUtf8(object.create) + ";";
            }
        }
        QTest::newRow("a trigger wiping blood samples")
            << features +
                   "CREATE TRIGGER wipe AFTER INSERT ON diary_entries BEGIN DELETE FROM "
                   "blood_samples; END;"
            << QByteArray() << backup::kHoldsTrigger.arg("wipe");
        // The view offers the ten column names of the real table, so a check of names alone would
        // let it through. Its trigger then accepts each insert and stores nothing, and diary
        // entries would vanish without an error.
        QTest::newRow("the diary's table as a view that keeps nothing")
            << "CREATE TABLE diary_days (day TEXT NOT NULL PRIMARY KEY, rec_daily_leuc TEXT);"
               "CREATE VIEW diary_entries AS SELECT 1 AS ID, '' AS day, '' AS time, '' AS meal, "
               "'' AS food_nm, 1 AS servings, 0 AS protein, 0 AS leucine, 0 AS exchanges, NULL "
               "AS food_id; CREATE TRIGGER keep_nothing INSTEAD OF INSERT ON diary_entries "
               "BEGIN SELECT 1; END;"
            << QByteArray() << backup::kHoldsView.arg("diary_entries");
        // Any query for the allowance would be answered with 9000 and the column exists, so the
        // check has to look at the kind of object as well as its columns.
        QTest::newRow("a required table as a view")
            << "DROP TABLE options; CREATE VIEW options AS SELECT 1 AS ID, '9000' AS "
               "rec_daily_leuc;"
            << QByteArray() << backup::kHoldsView.arg("options");
        QTest::newRow("an index on an expression")
            << "CREATE INDEX by_leucine ON foods(abs(food_leu) + length(food_nm));" << QByteArray()
            << backup::kHoldsIndex.arg("by_leucine");
        // The old index is dropped first because index names are unique within a database. A
        // familiar name is not enough: the indexed column has to match too.
        QTest::newRow("the program's index name over another column")
            << "DROP INDEX food_idx; CREATE INDEX food_idx ON foods(food_nm);" << QByteArray()
            << backup::kHoldsIndex.arg("food_idx");
        // A partial index covers only the rows its WHERE clause selects, so uniqueness would no
        // longer hold for the others. The clause must count as part of the definition.
        QTest::newRow("the program's index made partial")
            << "DROP INDEX options_idx; CREATE UNIQUE INDEX options_idx ON options(ID) WHERE "
               "rec_daily_leuc > 0;"
            << QByteArray() << backup::kHoldsIndex.arg("options_idx");
        // An fts4 table brings ordinary helper tables with it, such as notes_content. The message
        // is expected to name the virtual table itself and not one of these.
        QTest::newRow("a virtual table") << "CREATE VIRTUAL TABLE notes USING fts4(body);"
                                         << QByteArray() << backup::kHoldsVirtualTable.arg("notes");
        QTest::newRow("another program's table beside the program's")
            << "CREATE TABLE notes (t TEXT);" << QByteArray() << backup::kHoldsTable.arg("notes");
    }

    void restoreRefusesWhatIsNotADataFile() {
        QFETCH(QString, sql);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString chosen = makeBackup("2200");
        // An empty sql column means the bytes are the file. The "empty file" row relies on this:
        // opening with Truncate and writing nothing leaves zero bytes.
        if (!sql.isEmpty()) {
            exec_on(chosen, sql);
        } else {
            QFile file(chosen);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
        }
        const QByteArray before = home_->fileBytes();
        // Comparing the listing from before and after shows that a refusal leaves neither a
        // temporary copy nor a kept earlier file.
        const QStringList files = entries(home_->dataFolder());
        const backup::RestoreOutcome outcome = backup::restore(chosen);
        QCOMPARE(outcome.ok, false);
        QCOMPARE(outcome.message, message);
        QCOMPARE(home_->fileBytes(), before);
        QCOMPARE(entries(home_->dataFolder()), files);
    }

    // A file damaged inside its pages is found by the integrity check, before anything changes.
    void restoreRefusesADamagedFile() {
        const QString chosen = makeBackup("2200");
        // Adds 200 rows of 1000 hex characters, about 200,000 bytes, so the middle of the file
        // lies deep inside this table. A foreign table would itself be refused, so the damage
        // message expected below also shows that the integrity check runs before the list of
        // tables is judged.
        exec_on(chosen,
                "CREATE TABLE filler (t TEXT); INSERT INTO filler SELECT hex(randomblob(500)) FROM "
                "(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
                "SELECT i FROM n);");
        {
            // Scribble over the middle of the file, leaving the header and the first pages.
            QFile file(chosen);
            QVERIFY(file.open(QIODevice::ReadWrite));
            file.seek(file.size() / 2);
            file.write(QByteArray(8192, '\x5a'));
        }
        // The check's report runs to many lines under a heading; the message names only the
        // first finding, on one line.
        const QString report = queryRows(chosen, "PRAGMA integrity_check").value(0);
        const QStringList lines = report.split('\n');
        QVERIFY2(lines.size() > 2 && lines[0] == "*** in database main ***", qPrintable(report));
        const QByteArray before = home_->fileBytes();
        const backup::RestoreOutcome outcome = backup::restore(chosen);
        QVERIFY(!outcome.ok);
        QCOMPARE(outcome.message, backup::kDamaged.arg(lines[1]));
        QCOMPARE(home_->fileBytes(), before);
        QCOMPARE(entries(home_->dataFolder()), QStringList{"data.sqlite"});
    }

    // What is no file at all is refused before anything opens it: reading a pipe would wait for
    // a writer forever, a device gives whatever it gives.
    void restoreRefusesWhatIsNoFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("a folder") << "folder" << backup::kIsFolder;
        QTest::newRow("a named pipe") << "pipe" << backup::kNotAFile;
        // Looking at the chosen name without following the link would see a link and no pipe, so
        // the kind has to be judged by what the link leads to.
        QTest::newRow("a link to a named pipe") << "link" << backup::kNotAFile;
        QTest::newRow("a device") << "device" << backup::kNotAFile;
    }
    void restoreRefusesWhatIsNoFile() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QTemporaryDir folder;
        QString chosen = folder.filePath("backup.sqlite");
        const QString pipe = folder.filePath("pipe.sqlite");
        if (kind == "folder") QVERIFY(QDir().mkpath(chosen));
        if (kind == "pipe" || kind == "link") {
            QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
            chosen = pipe;
        }
        if (kind == "link") {
            chosen = folder.filePath("link.sqlite");
            QVERIFY(QFile::link(pipe, chosen));
        }
        // This device never reaches an end, so a restore that tried to copy it whole would not
        // finish.
        if (kind == "device") chosen = QStringLiteral("/dev/zero");
        const QByteArray before = home_->fileBytes();
        // Runs on another thread so that a restore stuck on the pipe can be noticed. The future of
        // std::async waits for its task when destroyed, so leaving the test with the restore still
        // blocked would hang here as well.
        auto running = std::async(std::launch::async, [&] { return backup::restore(chosen); });
        // On a timeout the pipe is opened for writing and closed, which gives the blocked reader
        // an end of file. O_NONBLOCK makes that open fail at once if nobody is reading, where it
        // would otherwise wait itself.
        if (running.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            // Give the waiting restore its writer, so the test ends.
            ::close(::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK));
            QFAIL("the restore waited on the pipe");
        }
        const backup::RestoreOutcome outcome = running.get();
        QCOMPARE(outcome.message, message);
        QCOMPARE(home_->fileBytes(), before);
        QCOMPARE(entries(home_->dataFolder()), QStringList{"data.sqlite"});
    }

    // A file cut off in copying (its header counts more pages than it holds) is named for what
    // it is, before anything is copied.
    void restoreRefusesAFileShorterThanItsHeader() {
        const QString chosen = makeBackup("2200", "short.sqlite");
        {
            QFile file(chosen);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // The four bytes at offset 28 hold the number of pages, high byte first.
            QVERIFY(file.seek(28));
            const QByteArray pages = file.read(4);
            // Ten thousand times the pages, the header's change counters kept in step.
            const quint32 claimed = qFromBigEndian<quint32>(pages.constData()) * 10000;
            // Reading moved the position on to 32, so it has to go back before the new count is
            // written. With 8 pages the header would now claim 80000. SQLite trusts this count
            // only while two change counters elsewhere in the header agree, and these are left
            // alone.
            QVERIFY(file.seek(28));
            const quint32 big = qToBigEndian(claimed);
            file.write(reinterpret_cast<const char*>(&big), 4);
        }
        const QByteArray before = home_->fileBytes();
        QCOMPARE(backup::restore(chosen).message, backup::kCutShort);
        QCOMPARE(home_->fileBytes(), before);
        QCOMPARE(entries(home_->dataFolder()), QStringList{"data.sqlite"});
    }

    // A file larger than the data folder has room for (here a sparse one, as large as its header
    // says but taking almost no disk) is refused before it is copied: the copy would fill the
    // disk the data file is on.
    void restoreRefusesAFileTheDataFolderHasNoRoomFor() {
        const OwnDisk disk(home_->dataFolder(), "1m");
        if (!disk.mounted()) QSKIP("a small file system of its own needs root");
        const QString chosen = makeBackup("2200", "sparse.sqlite");
        const qint64 size = 64 * 1024 * 1024;
        {
            QFile file(chosen);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek(16));
            const QByteArray pageSize = file.read(2);
            // The page size is a two-byte number at offset 16, high byte first. With pages of 4096
            // bytes, 67108864 / 4096 gives 16384 pages for the header to claim.
            const quint32 pages = quint32(size / qFromBigEndian<quint16>(pageSize.constData()));
            QVERIFY(file.seek(28));
            const quint32 big = qToBigEndian(pages);
            file.write(reinterpret_cast<const char*>(&big), 4);
            // Makes the real length agree with the count just written; a shorter file would be
            // refused as cut short before the question of room arose. Growing the file this way
            // writes no data.
            QVERIFY(file.resize(size));
        }
        const QByteArray before = home_->fileBytes();
        QCOMPARE(backup::restore(chosen).message,
                 backup::kNoRoom.arg(QLocale().formattedDataSize(size)));
        QCOMPARE(home_->fileBytes(), before);
        QCOMPARE(entries(home_->dataFolder()), QStringList{"data.sqlite"});
    }

    // A data file kept elsewhere through a link is restored where the link leads: the link stays,
    // the file it leads to holds the backup, and the earlier data are kept beside that file.
    void restoreThroughALinkedDataFile() {
        QTemporaryDir synced;
        const QString real = synced.filePath("brevanto.sqlite");
        QVERIFY(QFile::rename(home_->dataFile(), real));
        QVERIFY(QFile::link(real, home_->dataFile()));
        const QByteArray before = home_->fileBytes();
        const QString chosen = makeBackup("2200");
        const QDateTime now(QDate(2026, 12, 16), QTime(9, 30, 5));
        const backup::RestoreOutcome outcome = backup::restore(chosen, now);
        QVERIFY2(outcome.ok, qPrintable(outcome.message));
        const QString kept = synced.filePath("brevanto-before-restore-2026-12-16T09-30-05.sqlite");
        QCOMPARE(outcome.kept, kept);
        QCOMPARE(outcome.message, backup::kRestored.arg(chosen, kept));
        // Renaming a new file over the data file's path would replace the link itself and leave
        // the real file stale. The link must still be there and lead to the same place.
        QCOMPARE(QFileInfo(home_->dataFile()).symLinkTarget(), real);
        QCOMPARE(queryRows(real, kOptions), QStringList{"1|2200"});
        QFile earlier(kept);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), before);
        QCOMPARE(entries(home_->dataFolder()), QStringList{"data.sqlite"});
        // In the expected order the kept file comes first, because '-' sorts before '.' after the
        // common "brevanto".
        QCOMPARE(entries(synced.path()),
                 (QStringList{QFileInfo(kept).fileName(), "brevanto.sqlite"}));
    }

    // A file's last diary day and number of foods, read without writing anything.
    void readSummary_data() {
        QTest::addColumn<QString>("sql");  // run on the data file
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("lastDay");
        QTest::addColumn<qint64>("foods");
        QTest::addColumn<QString>("message");
        QString diary;
        for (const schema::Object& object : diary::kDiarySchema.objects) {
            diary += QString::fromUtf8(object.create) + ";";
        }
        const QString entry =
            "INSERT INTO diary_entries VALUES (NULL, '%1', '08:00', 'Lunch', 'Pear', 1, 1, 60, 2, "
            "NULL);";
        // The later day is inserted first, so the answer 2026-12-16 has to be the greatest day and
        // not that of the last row added.
        QTest::newRow("foods and a diary")
            << diary + entry.arg("2026-12-16") + entry.arg("2026-03-01") << true << "2026-12-16"
            << qint64(1) << QString();
        QTest::newRow("no diary tables")
            << QString() << true << QString() << qint64(1) << QString();
        QTest::newRow("an empty diary") << diary << true << QString() << qint64(1) << QString();
        QTest::newRow("no foods") << "DELETE FROM foods" << true << QString() << qint64(0)
                                  << QString();
        // The view would give 2099-01-01 as the last day. The summary treats the file as one
        // without a diary instead of believing it, and still counts the food.
        QTest::newRow("a view in the diary's place")
            << "CREATE VIEW diary_entries AS SELECT '2099-01-01' AS day" << true << QString()
            << qint64(1) << QString();
        // The "!" is a marker and not SQL: readSummary() sees it and puts a file that is no
        // database in place of the data file.
        QTest::newRow("not a database")
            << "!" << false << QString() << qint64(0) << "file is not a database";
    }
    void readSummary() {
        QFETCH(QString, sql);
        QFETCH(bool, ok);
        QFETCH(QString, lastDay);
        QFETCH(qint64, foods);
        QFETCH(QString, message);
        if (sql == "!") {
            home_->putNonDatabaseAtDataFile();
        } else if (!sql.isEmpty()) {
            home_->exec(sql);
        }
        const QByteArray before = home_->fileBytes();
        const QDateTime modified = QFileInfo(home_->dataFile()).lastModified();
        const backup::DataSummary summary = backup::read_summary(home_->dataFile());
        QCOMPARE(summary.ok, ok);
        QCOMPARE(summary.message, message);
        // Without a diary day the date is invalid, and an invalid QDate turns into an empty
        // string, which is what those rows expect.
        QCOMPARE(summary.last_day.toString(Qt::ISODate), lastDay);
        QCOMPARE(summary.foods, foods);
        QCOMPARE(home_->fileBytes(), before);
        // Bytes alone would not show a rewrite with the same content; the modification time does.
        // The listing below adds that no journal was left either.
        QCOMPARE(QFileInfo(home_->dataFile()).lastModified(), modified);
        QCOMPARE(entries(home_->dataFolder()), QStringList{"data.sqlite"});
    }

    // Every message is in the language in force, the pieces a message is made of too; the
    // files keep their names.
    void messagesSpeakTheLanguageInForce() {
        const QString chosen = makeBackup("2200");
        const BracketedLanguage translated(BracketedLanguage::Locale::Unchanged);
        const QString target = elsewhere_.filePath("copy.sqlite");
        QCOMPARE(backup::backed_up_message(target),
                 QStringLiteral("[The data were backed up to %1.]").arg(target));
        QCOMPARE(backup::restore(elsewhere_.path()).message, "[" + backup::kIsFolder + "]");
        QCOMPARE(backup::back_up(home_->dataFile()).message, "[" + backup::kBackupIsDataFile + "]");

        QString question;
        const QDateTime now(QDate(2026, 12, 16), QTime(9, 30, 5));
        const backup::RestoreOutcome declined =
            backup::restore(chosen, now, [&](const QString& asked) {
                question = asked;
                return false;
            });
        QVERIFY(declined.message.isEmpty());
        const QString kept = QDir(home_->dataFolder())
                                 .filePath("brevanto-before-restore-2026-12-16T09-30-05.sqlite");
        // Nested brackets show that "1 food" was translated by itself and then set into a
        // translated phrase. Both files hold one food and no diary, so the two summaries are
        // alike. The multi-argument arg() fills its places in one pass, so a percent sign in a
        // path is not taken for a place.
        QCOMPARE(question, QString("[" + backup::kConfirmRestore + "]")
                               .arg("[no diary entries, [1 food]]", chosen,
                                    "[no diary entries, [1 food]]", kept));

        const backup::RestoreOutcome restored = backup::restore(chosen, now);
        QVERIFY2(restored.ok, qPrintable(restored.message));
        // The name has no -2 although the same time was used for the declined restore, which shows
        // that the refusal had kept no file.
        QCOMPARE(restored.kept, kept);
        QCOMPARE(restored.message, QString("[" + backup::kRestored + "]").arg(chosen, kept));
    }

    void restoreRefusesTheDataFileAndAMissingFile() {
        QCOMPARE(backup::restore(home_->dataFile()).message, backup::kIsDataFile);
        // The inner text is SQLite's own wording for a file it cannot open, passed on inside the
        // program's message.
        QCOMPARE(backup::restore(elsewhere_.filePath("none.sqlite")).message,
                 backup::kCannotRestore.arg("unable to open database file"));
        QCOMPARE(entries(home_->dataFolder()), QStringList{"data.sqlite"});
    }
};

// Starts the tests with a QCoreApplication, so no display is needed. The include after it brings
// in the generated meta-object code, which a class with Q_OBJECT defined in a .cpp file requires.
QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
