/*
 * Runs the program's data operations against a data file broken in a chosen way, and checks the
 * message, the returned outcome and the file left behind. A `_data` slot builds the table of
 * operation, fault and expected outcome, and the slot of the same name plays one row of it. The
 * order inside a row matters: seed the file, read what a window would have on screen, break the
 * file, record its bytes and folder listing, run the operation, lift the fault, and only then
 * compare. The main operations have a hand-written table, while diary, blood levels and recipes
 * derive theirs by crossing operations with faults. All four share the seeded data home,
 * `breakFile` and `fullDeviceMade`.
 */
#include "app/ui/App.h"
#include "blood/blood.h"
#include "calc/allowance.h"
#include "db/db_routines.h"
#include "dialogs/save_food.h"
#include "dialogs/save_options.h"
#include "diary/diary.h"
#include "meals/food_delete.h"
#include "meals/food_list.h"
#include "recipes/recipes.h"
#include "support/gui_support.h"
#include "ui/mainWin.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTest>

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <memory>
#include <optional>
#include <utility>

// Every operation that touches the data file, against every way the file can fail for real:
// the exact message, and the file afterwards either exactly as it was or holding exactly the
// rows the operation committed.

namespace {

// Calculate is the one operation here driven through the main window, so its messages arrive
// through the recorder. The others call the underlying function directly and take the message from
// its result.
enum class Op { CreateDb, ReadAllowance, Calculate, FoodList, DeleteFood, SaveFood, SaveOptions };

// Each test takes the subset of faults that means something to it; the main table, for instance,
// has no rows for the diary, blood and recipe tables. A new value needs a case in `breakFile` and
// a decision in the three switches that derive expectations, which have no default and so let the
// compiler point at a forgotten one.
enum class Fault {
    None,
    FolderAtFile,
    NotADatabase,
    TruncatedToHalf,   // cut at a page boundary: the tables' pages are gone
    TruncatedMidPage,  // cut inside a page: the size is no multiple of the page size
    NoFoodsTable,
    NoOptionsTable,
    NoDiaryTable,       // a diary whose entries table has gone
    NoBloodTable,       // blood levels whose samples table has gone
    NoRecipeTable,      // recipes whose ingredients table has gone
    WriteLockHeld,      // another copy of the program in the middle of a write
    ExclusiveLockHeld,  // another program holding the file shut, readers included
    DiskFull,
};

// A default-constructed QString is null, and null is what stands for "no message" here. The `said`
// helpers and the final comparison test `isNull()`, so an empty but non-null message counts as one
// message and fails a row that expects none.
const QString kNone;
const QString kCannotOpen =
    QStringLiteral("The database couldn't be opened. Error: unable to open database file");
// From here to `kFull` the part after "Error: " is SQLite's own text for the failure. The
// comparison is exact, so a change in the program's prefix or in SQLite's wording shows up as a
// failed row.
const QString kNotADatabase = QStringLiteral("Error: file is not a database");
const QString kMalformed = QStringLiteral("Error: database disk image is malformed");
const QString kNoFoods = QStringLiteral("Error: no such table: foods");
const QString kNoOptions = QStringLiteral("Error: no such table: options");
const QString kLocked = QStringLiteral("Error: database is locked");
const QString kFull = QStringLiteral("Error: database or disk is full");
// Creation reports one fixed sentence without SQLite's reason, unlike the reads and writes above.
// Only the row for a first start on a full disk expects it.
const QString kCannotCreate = QStringLiteral("Database could not be created.");

// A new file cannot grow past its first page, as on a disk without a free block: every
// connection the program opens from now on gets a ceiling of one page.
int one_page_only(sqlite3* db, char**, const void*) {
    // The ceiling belongs to the connection and is not stored in the file, which is why it has to
    // be set again on each connection as it opens. With one page allowed, the first table that
    // needs a second page makes SQLite answer that the database is full.
    sqlite3_exec(db, "PRAGMA max_page_count = 1", nullptr, nullptr, nullptr);
    // An error returned from an automatic extension makes the opening of the connection itself
    // fail. The fault wanted here is a full disk found while writing, so the open must succeed.
    return SQLITE_OK;
}

// Limits new connections for as long as the object lives. The registration is global to the
// process, so it also reaches connections the test opens for its own queries; the object must be
// gone before the results are checked.
struct OnePageOnly {
    // SQLite declares the hook as a function without parameters but calls it with the connection,
    // an error string and its API table, hence the cast. The destructor has to pass the same
    // pointer, since cancelling finds the registration by address.
    OnePageOnly() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(one_page_only)); }
    ~OnePageOnly() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(one_page_only)); }
};

}  // namespace

// Qt Test carries the columns of a data row as QVariant values, so `addColumn` and QFETCH need
// these enums known to the meta-type system. The macro must stand at global scope, outside the
// unnamed namespace. The operation enums nested in the class have no such declaration and travel
// as int instead.
Q_DECLARE_METATYPE(Op)
Q_DECLARE_METATYPE(Fault)

class TestFaultBattery : public QObject, protected MainWindowFixture {
    Q_OBJECT

    QStringList foods() const {
        // `queryRows` gives one string per row with the columns joined by "|", so a stored food
        // reads as "Milk|Breakfast|1|120|2|4". Sorting by ID fixes the order, which the expected
        // lists rely on when they drop the first row or append a new last one.
        return queryRows(home_->dataFile(),
                         "SELECT food_nm, food_ctg, food_srv, food_leu, food_pro, leuc_exc "
                         "FROM foods ORDER BY ID");
    }
    QStringList options() const {
        return queryRows(home_->dataFile(), "SELECT ID, rec_daily_leuc FROM options");
    }

    // Cuts the file to `size` bytes. A failed QVERIFY leaves only this function, not the test slot
    // that led here, so the slots ask `currentTestFailed()` once `breakFile` has returned.
    void truncate(qint64 size) const {
        QFile file(home_->dataFile());
        QVERIFY(file.resize(size));
    }

    // Runs the operation as its window handler would and gives back what the user sees
    // besides the message: the figure read, the rows listed, the outcome of the write.
    // `shown` is the file as a window read it before the fault: a delete or removal acts on
    // what was read then.
    static QString run(Op op, const data_identity::Identity& shown, QStringList& messages) {
        // Collects a message only when there is one, so that an operation without complaint leaves
        // the list empty. Two messages would both be kept and fail the comparison, which expects
        // one at most.
        const auto said = [&](const QString& message) {
            if (!message.isNull()) messages << message;
        };
        switch (op) {
            case Op::CreateDb:
                // Creation has no outcome beside its message, so the rows for it expect an empty
                // result and rest on the message and the unchanged file.
                said(db_routines::create_db());
                return {};
            case Op::ReadAllowance: {
                const AllowanceRead read = read_allowance();
                said(read.message);
                // The placeholder keeps "no allowance could be read" apart from an allowance that
                // is an empty text.
                return read.value.value_or(QStringLiteral("(nothing)"));
            }
            case Op::Calculate: {
                auto* w = mainWin();
                w->txtServing()->setText(QStringLiteral("1"));
                w->txtProtein()->setText(QStringLiteral("2"));
                // The click goes through the real button handler, and a message it raises lands in
                // the fixture's recorder instead of `messages`. The test slot appends the recorded
                // ones afterwards; without that step this operation would look silent under each
                // fault.
                QTest::mouseClick(w->btnCalc(), Qt::LeftButton);
                return w->lblOutput()->text() + QStringLiteral(" / ") + w->txtAlotted()->text();
            }
            case Op::FoodList: {
                const meals::FoodListRead read = meals::read_food_list();
                said(read.message);
                return QString::number(read.rows.size()) + QStringLiteral(" rows");
            }
            case Op::DeleteFood: {
                // Food 1 is the seeded Rice, whose category is Dinner. `shown` was taken before
                // the fault, so the delete is asked for against the file as the user last saw it.
                const meals::DeleteResult result =
                    meals::delete_food(QStringLiteral("1"), QStringLiteral("Dinner"), shown);
                said(result.message);
                return result.outcome == meals::DeleteOutcome::Deleted ? QStringLiteral("deleted")
                                                                       : QString();
            }
            case Op::SaveFood: {
                // The values are those the checks look for afterwards: 1 serving with protein 2,
                // 120 of leucine and 4 exchanges must come back as "Milk|Breakfast|1|120|2|4".
                const SaveFoodResult result = save_food({.name = QStringLiteral("Milk"),
                                                         .category = QStringLiteral("Breakfast"),
                                                         .servings = QStringLiteral("1"),
                                                         .protein = QStringLiteral("2"),
                                                         .leucine = QStringLiteral("120"),
                                                         .exchanges = QStringLiteral("4"),
                                                         .calc_servings = QStringLiteral("1"),
                                                         .calc_protein = QStringLiteral("2"),
                                                         .today = QStringLiteral("2024-05-01")});
                said(result.message);
                if (result.outcome != SaveOutcome::Stored) return {};
                // Storing the food and reading the allowance back are reported apart. With the
                // options table gone the food is still stored, and the result reads "stored,
                // allowance (nothing)" instead of a failure.
                return QStringLiteral("stored, allowance ") +
                       result.daily_leuc.value_or(QStringLiteral("(nothing)"));
            }
            case Op::SaveOptions: {
                const SaveOptionsResult result = save_options(QStringLiteral("900"));
                said(result.message);
                return result.outcome == SaveOutcome::Stored ? QStringLiteral("stored") : QString();
            }
        }
        return {};
    }

    // Tells whether a full disk could really be staged; for other faults, and on a first start,
    // there is nothing to check and the answer is true. `mknod` needs a privilege that ordinary
    // users lack, and its return value is not looked at, so the presence of the journal node is
    // the evidence. Call it after `breakFile`; when it answers false the row is skipped, as it
    // would otherwise run on a disk with free space.
    bool fullDeviceMade(Fault fault, bool no_file) const {
        return fault != Fault::DiskFull || no_file ||
               QFileInfo::exists(home_->dataFile() + "-journal");
    }

    // Breaks the data file the way `fault` says. On a first start (`no_file`) a full disk means
    // a new file that cannot grow; otherwise the rollback journal is the kernel's full device.
    void breakFile(Fault fault, bool no_file, std::optional<HeldLock>& lock,
                   std::optional<OnePageOnly>& onePage) const {
        // Taken before the switch, while the seeded file is still whole; both truncations are
        // worked out from it.
        const qint64 size = QFileInfo(home_->dataFile()).size();
        switch (fault) {
            case Fault::None:
                break;
            case Fault::FolderAtFile:
                // The data file has to go first, because a folder cannot take a path that a file
                // still occupies.
                QVERIFY(QFile::remove(home_->dataFile()));
                home_->putFolderAtDataFile();
                break;
            case Fault::NotADatabase:
                QVERIFY(QFile::remove(home_->dataFile()));
                home_->putNonDatabaseAtDataFile();
                break;
            case Fault::TruncatedToHalf:
                QCOMPARE(size % 4096, 0);
                truncate(size / 2);
                break;
            case Fault::TruncatedMidPage:
                // With a size that is a multiple of 4096, half of it is a multiple of 2048, and
                // adding 1000 can then never land on a page boundary. A file of 8 pages, 32768
                // bytes, becomes 17384 bytes: four whole pages and 1000 bytes of the fifth.
                truncate(size / 2 + 1000);
                break;
            case Fault::NoFoodsTable:
                home_->dropTable("foods");
                break;
            case Fault::NoOptionsTable:
                home_->dropTable("options");
                break;
            case Fault::NoDiaryTable:
                home_->dropTable("diary_entries");
                break;
            case Fault::NoBloodTable:
                home_->dropTable("blood_samples");
                break;
            case Fault::NoRecipeTable:
                home_->dropTable("recipe_ingredients");
                break;
            case Fault::WriteLockHeld:
            case Fault::ExclusiveLockHeld:
                // The lock is built inside the caller's optional so that it outlives this
                // function; a local one would be released before the operation ran. The second
                // argument picks the exclusive lock, which shuts out readers too, over the write
                // lock.
                lock.emplace(home_->dataFile(), fault == Fault::ExclusiveLockHeld);
                QVERIFY(lock->held());
                break;
            case Fault::DiskFull:
                if (no_file) {
                    // A first start: no data file yet, and the new one cannot grow.
                    QVERIFY(QFile::remove(home_->dataFile()));
                    // Like the lock, the ceiling lives in the caller's optional and lasts until
                    // the caller resets it. It must be in place before the operation opens its
                    // connection, because connections already open keep their old limit.
                    onePage.emplace();
                } else {
                    // Every write first copies the old pages into the rollback journal; a journal
                    // that is the kernel's "full" device answers each write with ENOSPC, as a
                    // disk without a free block does, while reads go on.
                    const QByteArray journal = QFile::encodeName(home_->dataFile() + "-journal");
                    // Creates the character device under the very name SQLite gives the rollback
                    // journal of this data file, so the next write transaction opens the device in
                    // place of an ordinary journal. Reads need no journal and carry on, which is
                    // why the read rows expect success on a full disk.
                    mknod(journal.constData(), S_IFCHR | 0600, makedev(1, 7));
                }
                break;
        }
    }

  private slots:
    // Qt Test calls this before each data row, so a row that has wrecked its file does not affect
    // the next. The two foods give the list its "2 rows", and the allowance of 1500 is the figure
    // that the expected results are built on.
    void init() {
        prepareDataHome(
            nullptr,
            "INSERT INTO foods VALUES (1, '2024-04-30', 'Rice', 'Dinner', '1', '120', '2', '4'),"
            " (2, '2024-04-30', 'Bread', 'Lunch', '2', '180', '1.5', '6');"
            "INSERT INTO options VALUES (1, '1500');");
    }

    // Runs after each row, including the many that opened no main window and those that failed or
    // were skipped halfway.
    void cleanup() { closeMainWindow(); }

    // Seven operations times ten faults, written out row by row. The columns are the message, the
    // text `run` gives back and whether the file is expected to change; the last defaults to
    // false, so a row must state openly that it commits.
    void operationUnderFault_data() {
        QTest::addColumn<Op>("op");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("committed");

        const auto row = [](const char* name, Op op, Fault fault, const QString& message,
                            const QString& result, bool committed = false) {
            QTest::newRow(name) << op << fault << message << result << committed;
        };
        // The window starts from the allowance of 1500, and 1 serving with protein 2 comes to 120
        // mg, or 4 exchanges, so 1500 - 120 leaves 1380. The same text is expected under each
        // fault because the calculation needs nothing more from the file.
        const QString calculated = QStringLiteral("Leu. 120mg, Exchange 4 / 1380");
        const QString allRows = QStringLiteral("2 rows");
        const QString noRows = QStringLiteral("0 rows");
        const QString stored = QStringLiteral("stored, allowance 1500");

        // Start-up creation leaves whatever it finds at the data file's place alone: it is not
        // its to judge or replace (a damaged file may still be rescued by hand), and the main
        // window's first read, right after it, says what is wrong.
        row("create/none", Op::CreateDb, Fault::None, kNone, {});
        row("create/folder", Op::CreateDb, Fault::FolderAtFile, kNone, {});
        row("create/not a database", Op::CreateDb, Fault::NotADatabase, kNone, {});
        row("create/truncated to half", Op::CreateDb, Fault::TruncatedToHalf, kNone, {});
        row("create/truncated mid-page", Op::CreateDb, Fault::TruncatedMidPage, kNone, {});
        row("create/no foods table", Op::CreateDb, Fault::NoFoodsTable, kNone, {});
        row("create/no options table", Op::CreateDb, Fault::NoOptionsTable, kNone, {});
        row("create/write lock", Op::CreateDb, Fault::WriteLockHeld, kNone, {});
        row("create/exclusive lock", Op::CreateDb, Fault::ExclusiveLockHeld, kNone, {});
        // On a full disk the first start cannot build the file, and leaves nothing behind.
        row("create/disk full", Op::CreateDb, Fault::DiskFull, kCannotCreate, {});

        row("allowance/none", Op::ReadAllowance, Fault::None, kNone, "1500");
        row("allowance/folder", Op::ReadAllowance, Fault::FolderAtFile, kCannotOpen, "(nothing)");
        row("allowance/not a database", Op::ReadAllowance, Fault::NotADatabase, kNotADatabase,
            "(nothing)");
        row("allowance/truncated to half", Op::ReadAllowance, Fault::TruncatedToHalf, kMalformed,
            "(nothing)");
        row("allowance/truncated mid-page", Op::ReadAllowance, Fault::TruncatedMidPage, kMalformed,
            "(nothing)");
        // The allowance comes from the options table alone, so losing the foods table goes
        // unnoticed here, while the next row, without the options table, gives SQLite's "no such
        // table".
        row("allowance/no foods table", Op::ReadAllowance, Fault::NoFoodsTable, kNone, "1500");
        row("allowance/no options table", Op::ReadAllowance, Fault::NoOptionsTable, kNoOptions,
            "(nothing)");
        // Another connection that is about to write still lets readers in, so reads under the
        // write lock expect full success. The exclusive lock keeps readers out as well and gives
        // "database is locked".
        row("allowance/write lock", Op::ReadAllowance, Fault::WriteLockHeld, kNone, "1500");
        row("allowance/exclusive lock", Op::ReadAllowance, Fault::ExclusiveLockHeld, kLocked,
            "(nothing)");
        row("allowance/disk full", Op::ReadAllowance, Fault::DiskFull, kNone, "1500");

        // The calculation goes on whatever the file does, against the allowance last read.
        row("calculate/none", Op::Calculate, Fault::None, kNone, calculated);
        row("calculate/folder", Op::Calculate, Fault::FolderAtFile, kCannotOpen, calculated);
        row("calculate/not a database", Op::Calculate, Fault::NotADatabase, kNotADatabase,
            calculated);
        row("calculate/truncated to half", Op::Calculate, Fault::TruncatedToHalf, kMalformed,
            calculated);
        row("calculate/truncated mid-page", Op::Calculate, Fault::TruncatedMidPage, kMalformed,
            calculated);
        row("calculate/no foods table", Op::Calculate, Fault::NoFoodsTable, kNone, calculated);
        row("calculate/no options table", Op::Calculate, Fault::NoOptionsTable, kNoOptions,
            calculated);
        row("calculate/write lock", Op::Calculate, Fault::WriteLockHeld, kNone, calculated);
        row("calculate/exclusive lock", Op::Calculate, Fault::ExclusiveLockHeld, kLocked,
            calculated);
        row("calculate/disk full", Op::Calculate, Fault::DiskFull, kNone, calculated);

        row("food list/none", Op::FoodList, Fault::None, kNone, allRows);
        row("food list/folder", Op::FoodList, Fault::FolderAtFile, kCannotOpen, noRows);
        row("food list/not a database", Op::FoodList, Fault::NotADatabase, kNotADatabase, noRows);
        row("food list/truncated to half", Op::FoodList, Fault::TruncatedToHalf, kMalformed,
            noRows);
        row("food list/truncated mid-page", Op::FoodList, Fault::TruncatedMidPage, kMalformed,
            noRows);
        row("food list/no foods table", Op::FoodList, Fault::NoFoodsTable, kNoFoods, noRows);
        row("food list/no options table", Op::FoodList, Fault::NoOptionsTable, kNone, allRows);
        row("food list/write lock", Op::FoodList, Fault::WriteLockHeld, kNone, allRows);
        row("food list/exclusive lock", Op::FoodList, Fault::ExclusiveLockHeld, kLocked, noRows);
        row("food list/disk full", Op::FoodList, Fault::DiskFull, kNone, allRows);

        row("delete/none", Op::DeleteFood, Fault::None, kNone, "deleted", true);
        row("delete/folder", Op::DeleteFood, Fault::FolderAtFile, kCannotOpen, {});
        row("delete/not a database", Op::DeleteFood, Fault::NotADatabase, kNotADatabase, {});
        row("delete/truncated to half", Op::DeleteFood, Fault::TruncatedToHalf, kMalformed, {});
        row("delete/truncated mid-page", Op::DeleteFood, Fault::TruncatedMidPage, kMalformed, {});
        row("delete/no foods table", Op::DeleteFood, Fault::NoFoodsTable, kNoFoods, {});
        // A delete does not consult the options, so it goes through and commits even though that
        // table is missing.
        row("delete/no options table", Op::DeleteFood, Fault::NoOptionsTable, kNone, "deleted",
            true);
        row("delete/write lock", Op::DeleteFood, Fault::WriteLockHeld, kLocked, {});
        row("delete/exclusive lock", Op::DeleteFood, Fault::ExclusiveLockHeld, kLocked, {});
        row("delete/disk full", Op::DeleteFood, Fault::DiskFull, kFull, {});

        row("save food/none", Op::SaveFood, Fault::None, kNone, stored, true);
        row("save food/folder", Op::SaveFood, Fault::FolderAtFile, kCannotOpen, {});
        row("save food/not a database", Op::SaveFood, Fault::NotADatabase, kNotADatabase, {});
        row("save food/truncated to half", Op::SaveFood, Fault::TruncatedToHalf, kMalformed, {});
        row("save food/truncated mid-page", Op::SaveFood, Fault::TruncatedMidPage, kMalformed, {});
        row("save food/no foods table", Op::SaveFood, Fault::NoFoodsTable, kNoFoods, {});
        // The food is stored; only the allowance shown afterwards cannot be read back, which
        // is no reason to alarm the user about a save that worked.
        row("save food/no options table", Op::SaveFood, Fault::NoOptionsTable, kNone,
            "stored, allowance (nothing)", true);
        row("save food/write lock", Op::SaveFood, Fault::WriteLockHeld, kLocked, {});
        row("save food/exclusive lock", Op::SaveFood, Fault::ExclusiveLockHeld, kLocked, {});
        row("save food/disk full", Op::SaveFood, Fault::DiskFull, kFull, {});

        row("save options/none", Op::SaveOptions, Fault::None, kNone, "stored", true);
        row("save options/folder", Op::SaveOptions, Fault::FolderAtFile, kCannotOpen, {});
        row("save options/not a database", Op::SaveOptions, Fault::NotADatabase, kNotADatabase, {});
        row("save options/truncated to half", Op::SaveOptions, Fault::TruncatedToHalf, kMalformed,
            {});
        row("save options/truncated mid-page", Op::SaveOptions, Fault::TruncatedMidPage, kMalformed,
            {});
        // The mirror image of the food rows: saving the options needs the options table and is
        // indifferent to the foods table.
        row("save options/no foods table", Op::SaveOptions, Fault::NoFoodsTable, kNone, "stored",
            true);
        row("save options/no options table", Op::SaveOptions, Fault::NoOptionsTable, kNoOptions,
            {});
        row("save options/write lock", Op::SaveOptions, Fault::WriteLockHeld, kLocked, {});
        row("save options/exclusive lock", Op::SaveOptions, Fault::ExclusiveLockHeld, kLocked, {});
        row("save options/disk full", Op::SaveOptions, Fault::DiskFull, kFull, {});
    }

    // Plays one row of the table. What counts as "before" is the file after it was broken, not the
    // seeded one, so a failed operation is held to leaving even a damaged file as it found it.
    void operationUnderFault() {
        QFETCH(Op, op);
        QFETCH(Fault, fault);
        QFETCH(QString, message);
        QFETCH(QString, result);
        QFETCH(bool, committed);

        // The main window reads the allowance while the file is still sound, as at start-up.
        if (op == Op::Calculate) {
            // This has to happen before the fault, because the window must hold 1500 for the
            // expected 1380. The check that follows makes sure that a message found later comes
            // from the click and not from opening the window.
            openMainWindow();
            QCOMPARE(recorder_->messages, QStringList());
        }

        BusyTimeout quick(50);
        // Both optionals are owned here so that the fault lasts exactly from `breakFile` to the
        // resets below. If the row ends early, their destructors lift the fault before the next
        // row starts.
        std::optional<HeldLock> lock;
        std::optional<OnePageOnly> onePage;
        // Must be taken before `breakFile`. Afterwards it would describe the broken file, and the
        // delete would no longer be acting on what the user had seen.
        const data_identity::Identity shown = data_identity::current();
        breakFile(fault, op == Op::CreateDb, lock, onePage);
        // A failed check inside `breakFile` returns from that function only. Without this line the
        // operation would run against a file that was not broken as intended, and its results
        // would be misleading.
        if (QTest::currentTestFailed()) return;
        if (!fullDeviceMade(fault, op == Op::CreateDb)) QSKIP("the full device needs CAP_MKNOD");
        const QByteArray before = home_->fileBytes();
        // Listed after the fault is in place, so things the fault itself put there, such as the
        // journal device, count as known and are not reported as left behind.
        const QStringList filesBefore =
            QDir(home_->dataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // On a broken file these may hold little or nothing. They are used only when the row
        // expects a commit, and then serve as the starting point for the expected rows.
        const QStringList foodsBefore = foods();
        const QStringList optionsBefore = options();

        QStringList messages;
        const QString seen = run(op, shown, messages);
        // Adds what the main window showed. For operations that did not open it the recorder has
        // nothing to add, so one comparison serves both ways of reporting.
        messages << recorder_->messages;
        // The fault is lifted before the file is inspected. The page ceiling would otherwise apply
        // to the test's own connections, and an exclusive lock would keep its queries out.
        onePage.reset();
        lock.reset();

        // Compares the whole list, so a missing message, a different wording and a second message
        // for the same failure all fail the row.
        QCOMPARE(messages, message.isNull() ? QStringList() : QStringList{message});
        QCOMPARE(seen, result);
        // Nothing left behind: no half-made file, no journal, no temporary.
        const QStringList filesAfter =
            QDir(home_->dataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // Only additions are refused. A file that vanished passes here, which matters on a full
        // disk, where the journal device may be gone once the operation has ended.
        for (const QString& file : filesAfter)
            QVERIFY2(filesBefore.contains(file), qPrintable(file));
        if (!committed) {
            // Compares bytes rather than rows: a write that failed must not leave so much as a
            // changed header, and a file that SQLite cannot read can still be compared.
            QCOMPARE(home_->fileBytes(), before);
            return;
        }
        // SQLite walks the whole file and answers with the single row "ok" when its structure is
        // sound. This precedes the row checks, which see only the columns they select.
        QCOMPARE(queryRows(home_->dataFile(), "PRAGMA integrity_check"), QStringList{"ok"});
        // The expected content is the content before plus the one change of the operation, so an
        // unwanted change in the other table fails as well. A table that the fault removed reads
        // the same before and after.
        QStringList foodsAfter = foodsBefore;
        QStringList optionsAfter = optionsBefore;
        switch (op) {
            case Op::DeleteFood:
                // The lists are sorted by ID, so the first entry is the deleted food 1.
                foodsAfter.removeFirst();
                break;
            case Op::SaveFood:
                foodsAfter << QStringLiteral("Milk|Breakfast|1|120|2|4");
                break;
            case Op::SaveOptions:
                // The row keeps ID 1 and only its figure changes from 1500 to 900. A second row
                // added beside it would fail the comparison.
                optionsAfter = QStringList{"1|900"};
                break;
            // Only the three writes may be marked as committing. Reaching this point means that
            // the table of rows is wrong, not the program.
            default:
                QFAIL("a read committed nothing");
        }
        QCOMPARE(foods(), foodsAfter);
        QCOMPARE(options(), optionsAfter);
    }

  private:
    // The diary's reads and writes under the same faults. The diary's own tables come with its
    // first entry, so "first log" runs on a file without them and the others on one that has
    // today's first entry (ID 1) already. "log with isoleucine" adds the entries' isoleucine and
    // valine columns in its own transaction, so a fault leaves the table as it was.
    enum class DiaryOp { Read, FirstLog, Log, LogAminoAcids, Remove, SaveOptions };

    // Reads just the columns that identify an entry and its leucine. The isoleucine and valine
    // columns are checked apart, because they do not exist until an entry with such a figure has
    // been logged.
    QStringList diaryRows() const {
        return queryRows(home_->dataFile(),
                         "SELECT ID, day, food_nm, leucine FROM diary_entries ORDER BY ID");
    }
    // The allowance recorded for each day, separate from the one in the options. Saving new
    // options is expected to change both for today.
    QStringList diaryDays() const {
        return queryRows(home_->dataFile(), "SELECT day, rec_daily_leuc FROM diary_days");
    }

    static QString today() { return diary::day_text(QDate::currentDate()); }

    // `shown` is the day as read before the fault, and only the removal uses it. The removal takes
    // its first entry, so the caller must have logged one beforehand; the first log passes an
    // empty day, which is harmless because it does not look at it.
    static QString runDiary(DiaryOp op, const diary::DayRead& shown, QStringList& messages) {
        const auto said = [&](const QString& message) {
            if (!message.isNull()) messages << message;
        };
        const diary::LogInput milk{today(), "08:00", "Breakfast", "Milk", "1",
                                   "",      "120",   "2",         "",     {}};
        switch (op) {
            case DiaryOp::Read: {
                const diary::DayRead read = diary::read_day(today(), today());
                said(read.message);
                return QStringLiteral("%1 entries, allowance %2")
                    .arg(read.entries.size())
                    .arg(read.allowance ? QString::number(*read.allowance) : "none");
            }
            case DiaryOp::FirstLog:
            case DiaryOp::Log:
            case DiaryOp::LogAminoAcids: {
                diary::LogInput input = milk;
                // The sole difference from a plain log. One filled-in amino acid is enough to have
                // both extra columns added.
                if (op == DiaryOp::LogAminoAcids) input.isoleucine = QStringLiteral("90");
                const diary::Result result = diary::log_entry(input);
                said(result.message);
                return result ? QStringLiteral("logged") : QString();
            }
            case DiaryOp::Remove: {
                // The entry and the identity of the file both come from the earlier read, so the
                // removal can notice that the entry is no longer there. With the entries table
                // dropped it has to answer with the "row changed" message.
                const diary::Result result = diary::remove_entry(shown.entries.at(0), shown.file);
                said(result.message);
                return result ? QStringLiteral("removed") : QString();
            }
            case DiaryOp::SaveOptions: {
                const SaveOptionsResult result = save_options(QStringLiteral("900"));
                said(result.message);
                return result.outcome == SaveOutcome::Stored ? QStringLiteral("stored") : QString();
            }
        }
        return {};
    }

  private slots:
    // Crosses six operations with eleven faults and leaves out one pair, which makes 65 rows. The
    // expectation starts as success without a message, and each fault that matters to the
    // operation then overrides it.
    void diaryUnderFault_data() {
        QTest::addColumn<int>("op");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("committed");

        struct Case {
            Fault fault;
            const char* name;
        };
        const Case faults[] = {{Fault::None, "none"},
                               {Fault::FolderAtFile, "folder"},
                               {Fault::NotADatabase, "not a database"},
                               {Fault::TruncatedToHalf, "truncated to half"},
                               {Fault::TruncatedMidPage, "truncated mid-page"},
                               {Fault::NoFoodsTable, "no foods table"},
                               {Fault::NoOptionsTable, "no options table"},
                               {Fault::NoDiaryTable, "no diary entries table"},
                               {Fault::WriteLockHeld, "write lock"},
                               {Fault::ExclusiveLockHeld, "exclusive lock"},
                               {Fault::DiskFull, "disk full"}};
        struct OpCase {
            DiaryOp op;
            const char* name;
            const char* done;
        };
        const OpCase ops[] = {{DiaryOp::Read, "diary read", nullptr},
                              {DiaryOp::FirstLog, "first log", "logged"},
                              {DiaryOp::Log, "log", "logged"},
                              {DiaryOp::LogAminoAcids, "log with isoleucine", "logged"},
                              {DiaryOp::Remove, "remove", "removed"},
                              {DiaryOp::SaveOptions, "options with diary", "stored"}};
        for (const OpCase& o : ops) {
            for (const Case& c : faults) {
                // The first log runs on a file that has no diary tables yet, so there would be no
                // entries table to drop.
                if (o.op == DiaryOp::FirstLog && c.fault == Fault::NoDiaryTable) continue;
                QString message;
                // First means "the operation succeeds" and chooses the result text; by the time
                // the row is added it means "the file changes". For writes the two agree, for a
                // read they do not.
                bool done = true;
                switch (c.fault) {
                    case Fault::None:
                    case Fault::NoFoodsTable:
                    // The two cases without a row in the list above are named to keep the switch
                    // complete for the enum.
                    case Fault::NoBloodTable:  // the diary needs no blood tables
                    case Fault::NoRecipeTable:
                        break;
                    case Fault::FolderAtFile:
                        message = kCannotOpen;
                        done = false;
                        break;
                    case Fault::NotADatabase:
                        message = kNotADatabase;
                        done = false;
                        break;
                    case Fault::TruncatedToHalf:
                    case Fault::TruncatedMidPage:
                        message = kMalformed;
                        done = false;
                        break;
                    case Fault::NoOptionsTable:
                        // A new entry records the day's allowance from the options, which are
                        // gone; a read finds today's in the diary, and a removal needs none.
                        if (o.op != DiaryOp::Remove && o.op != DiaryOp::Read) {
                            message = kNoOptions;
                            done = false;
                        }
                        break;
                    case Fault::NoDiaryTable:
                        // A missing diary table is made again by the next write; a read shows
                        // an empty day, as before the first entry. The entry a removal was
                        // asked for is gone with it, so the removal writes nothing and says so.
                        if (o.op == DiaryOp::Remove) {
                            message = data_identity::kRowChanged;
                            done = false;
                        }
                        break;
                    case Fault::WriteLockHeld:
                    case Fault::DiskFull:
                        // Neither a write in progress elsewhere nor a full disk stops a read, so
                        // only the writing operations get a message here.
                        if (o.op != DiaryOp::Read) {
                            message = c.fault == Fault::DiskFull ? kFull : kLocked;
                            done = false;
                        }
                        break;
                    case Fault::ExclusiveLockHeld:
                        message = kLocked;
                        done = false;
                        break;
                }
                QString result;
                if (o.op == DiaryOp::Read) {
                    // Without its table the read succeeds with no entries, yet the day's allowance
                    // sits in another table and is still found: "0 entries, allowance 1500". A
                    // read that fails outright gives "0 entries, allowance none".
                    const bool entries = done && c.fault != Fault::NoDiaryTable;
                    result = done
                                 ? QStringLiteral("%1 entries, allowance 1500").arg(entries ? 1 : 0)
                                 : QStringLiteral("0 entries, allowance none");
                    done = false;  // a read commits nothing
                } else if (done) {
                    // A write that fails skips this and leaves the result empty, as `runDiary`
                    // does.
                    result = QString::fromLatin1(o.done);
                }
                // Gives names such as "log with isoleucine/disk full", by which a single row can
                // be picked on the command line. The operation goes in as int and is cast back in
                // the test.
                QTest::addRow("%s/%s", o.name, c.name)
                    << int(o.op) << c.fault << message << result << done;
            }
        }
    }

    void diaryUnderFault() {
        QFETCH(int, op);
        QFETCH(Fault, fault);
        QFETCH(QString, message);
        QFETCH(QString, result);
        QFETCH(bool, committed);
        const auto diaryOp = DiaryOp(op);

        // This entry takes ID 1 and brings the diary tables into being, along with today's
        // recorded allowance of 1500. Skipping it for the first log is what makes that case create
        // the tables itself, under the fault.
        if (diaryOp != DiaryOp::FirstLog) {
            QVERIFY(diary::log_entry(
                {today(), "07:00", "Breakfast", "Toast", "1", "", "60", "", "", {}}));
        }
        // Read while the file is still sound, so that a removal has an entry to name whatever
        // happens to the file next.
        const diary::DayRead shown = diary::read_day(today(), today());
        BusyTimeout quick(50);
        std::optional<HeldLock> lock;
        std::optional<OnePageOnly> onePage;
        breakFile(fault, false, lock, onePage);
        if (QTest::currentTestFailed()) return;
        if (!fullDeviceMade(fault, false)) QSKIP("the full device needs CAP_MKNOD");
        const QByteArray before = home_->fileBytes();
        const QStringList filesBefore =
            QDir(home_->dataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QStringList foodsBefore = foods();
        const QStringList optionsBefore = options();
        // Taken after the fault. With the entries table dropped, or not made yet, there are no
        // rows, and the expectations below start from an empty list.
        const QStringList rowsBefore = diaryRows();

        // No window is opened for the diary operations, so the list filled by `runDiary` is
        // complete and the recorder is not consulted.
        QStringList messages;
        const QString seen = runDiary(diaryOp, shown, messages);
        onePage.reset();
        lock.reset();

        QCOMPARE(messages, message.isNull() ? QStringList() : QStringList{message});
        QCOMPARE(seen, result);
        const QStringList filesAfter =
            QDir(home_->dataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        for (const QString& file : filesAfter)
            QVERIFY2(filesBefore.contains(file), qPrintable(file));
        if (!committed) {
            QCOMPARE(home_->fileBytes(), before);
            return;
        }
        QCOMPARE(queryRows(home_->dataFile(), "PRAGMA integrity_check"), QStringList{"ok"});
        QCOMPARE(foods(), foodsBefore);
        QStringList rowsAfter = rowsBefore;
        switch (diaryOp) {
            case DiaryOp::FirstLog:
            case DiaryOp::Log:
            case DiaryOp::LogAminoAcids: {
                // The seeded Toast has ID 1, so Milk normally becomes entry 2 and the row reads
                // "2|day|Milk|120.0". On a first log, or when the dropped table was made anew,
                // numbering starts over and Milk gets ID 1.
                rowsAfter << QStringLiteral("%1|%2|Milk|120.0")
                                 .arg(fault == Fault::NoDiaryTable ? 1 : rowsBefore.size() + 1)
                                 .arg(today());
                QCOMPARE(options(), optionsBefore);
                const bool acids = diaryOp == DiaryOp::LogAminoAcids;
                // A plain log leaves `user_version` at 1 with neither extra column, while one with
                // isoleucine ends at 3 with both. Checking the number and the columns together
                // catches a change that recorded its version without altering the table, or the
                // reverse.
                QCOMPARE(queryRows(home_->dataFile(), "PRAGMA user_version"),
                         QStringList{acids ? "3" : "1"});
                QCOMPARE(queryRows(home_->dataFile(),
                                   "SELECT count(*) FROM pragma_table_info('diary_entries') "
                                   "WHERE name IN ('isoleucine', 'valine')"),
                         QStringList{acids ? "2" : "0"});
                break;
            }
            case DiaryOp::Remove:
                // Toast was the only entry, so after the removal nothing is left.
                if (!rowsAfter.isEmpty()) rowsAfter.removeFirst();
                QCOMPARE(options(), optionsBefore);
                break;
            case DiaryOp::SaveOptions:
                QCOMPARE(options(), QStringList{"1|900"});
                // Saving the options must also bring today's already recorded allowance from 1500
                // to 900, or the diary would go on measuring today against the old figure. The
                // single row also shows that no other day was added.
                QCOMPARE(diaryDays(), QStringList{today() + "|900"});
                break;
            case DiaryOp::Read:
                QFAIL("a read committed nothing");
        }
        QCOMPARE(diaryRows(), rowsAfter);
    }

  private:
    // Blood levels' reads and writes under the same faults. Their tables come with the first
    // write, so "first add" runs on a file without them and the others on one holding one
    // sample (ID 1) and no settings row yet.
    enum class BloodOp { Read, ReadSettings, FirstAdd, Add, Remove, SaveUnit, SaveTarget };

    // A missing valine is turned into "-", so that a value that was not measured looks different
    // from a figure in the joined row.
    QStringList bloodRows() const {
        return queryRows(home_->dataFile(),
                         "SELECT ID, day, leucine, ifnull(valine, '-'), note FROM blood_samples "
                         "ORDER BY ID");
    }
    // Unit and targets are separate columns that may each be null; the "-" shows which of them a
    // save has left alone. Before the first save there is no row, and the list is empty.
    QStringList bloodSettings() const {
        return queryRows(home_->dataFile(),
                         "SELECT ifnull(unit, '-'), ifnull(target_low, '-'), ifnull(target_high, "
                         "'-') FROM blood_settings");
    }

    // `shown` holds the samples read before the fault, and only the removal uses it. It must then
    // contain at least one sample, which the caller's seeding provides.
    static QString runBlood(BloodOp op, const blood::SamplesRead& shown, QStringList& messages) {
        const auto said = [&](const QString& message) {
            if (!message.isNull()) messages << message;
        };
        // Every blood write answers with the same kind of result, so one helper records its
        // message and turns success into the given word and failure into an empty text.
        const auto done = [&](const blood::Result& result, const char* what) {
            said(result.message);
            return result ? QString::fromLatin1(what) : QString();
        };
        switch (op) {
            case BloodOp::Read: {
                const blood::SamplesRead read = blood::read_samples(today(), today());
                said(read.message);
                return QStringLiteral("%1 samples").arg(read.samples.size());
            }
            case BloodOp::ReadSettings: {
                const blood::SettingsRead read = blood::read_settings();
                said(read.message);
                // A failed read still yields a unit and no target, so this text comes out the same
                // with or without an error. The message alone tells the two apart.
                return blood::unit_text(read.unit) +
                       (read.target.low || read.target.high ? ", a target" : ", no target");
            }
            case BloodOp::FirstAdd:
            case BloodOp::Add:
                // Entered in mg/dL on purpose, so that the row also covers conversion. Leucine has
                // a molar mass of about 131.17 g/mol: 3.27925 mg/dL is 32.7925 mg/L, which makes
                // 250 µmol/L. Valine, at 117.15 g/mol, comes from 2.343 mg/dL to 200 µmol/L.
                return done(blood::add_sample({today(),
                                               "08:00",
                                               "3.27925",
                                               {},
                                               "2.343",
                                               {},
                                               "fasting",
                                               blood::Unit::MilligramPerDecilitre}),
                            "added");
            case BloodOp::Remove:
                return done(blood::remove_sample(shown.samples.at(0), shown.file), "removed");
            case BloodOp::SaveUnit:
                return done(blood::save_unit(blood::Unit::MilligramPerDecilitre), "saved");
            case BloodOp::SaveTarget:
                return done(blood::save_target("100", "300", blood::Unit::MicromolPerLitre),
                            "saved");
        }
        return {};
    }

  private slots:
    // Seven operations by eleven faults, less the one pair skipped below, give 76 rows. Unlike a
    // diary entry, a blood sample records nothing from the options, so a missing options table
    // changes no expectation here.
    void bloodUnderFault_data() {
        QTest::addColumn<int>("op");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("committed");

        struct Case {
            Fault fault;
            const char* name;
        };
        const Case faults[] = {{Fault::None, "none"},
                               {Fault::FolderAtFile, "folder"},
                               {Fault::NotADatabase, "not a database"},
                               {Fault::TruncatedToHalf, "truncated to half"},
                               {Fault::TruncatedMidPage, "truncated mid-page"},
                               {Fault::NoFoodsTable, "no foods table"},
                               {Fault::NoOptionsTable, "no options table"},
                               {Fault::NoBloodTable, "no samples table"},
                               {Fault::WriteLockHeld, "write lock"},
                               {Fault::ExclusiveLockHeld, "exclusive lock"},
                               {Fault::DiskFull, "disk full"}};
        struct OpCase {
            BloodOp op;
            const char* name;
            const char* done;
        };
        const OpCase ops[] = {{BloodOp::Read, "samples read", "1 samples"},
                              {BloodOp::ReadSettings, "settings read", "µmol/L, no target"},
                              {BloodOp::FirstAdd, "first add", "added"},
                              {BloodOp::Add, "add", "added"},
                              {BloodOp::Remove, "remove", "removed"},
                              {BloodOp::SaveUnit, "unit", "saved"},
                              {BloodOp::SaveTarget, "target", "saved"}};
        for (const OpCase& o : ops) {
            const bool read = o.op == BloodOp::Read || o.op == BloodOp::ReadSettings;
            for (const Case& c : faults) {
                // The first add starts without the samples table, so there would be nothing for
                // the fault to drop.
                if (o.op == BloodOp::FirstAdd && c.fault == Fault::NoBloodTable) continue;
                QString message;
                bool done = true;
                switch (c.fault) {
                    case Fault::None:
                    case Fault::NoFoodsTable:
                    case Fault::NoOptionsTable:
                    case Fault::NoDiaryTable:
                    case Fault::NoRecipeTable:
                        // Blood levels need neither the foods, the options nor the diary.
                        break;
                    case Fault::NoBloodTable:
                        // A missing table is made again by the next write; a read shows no
                        // samples, as before the first. The sample a removal was asked for is
                        // gone with it, so the removal writes nothing and says so.
                        if (o.op == BloodOp::Remove) {
                            message = data_identity::kRowChanged;
                            done = false;
                        }
                        break;
                    case Fault::FolderAtFile:
                        message = kCannotOpen;
                        done = false;
                        break;
                    case Fault::NotADatabase:
                        message = kNotADatabase;
                        done = false;
                        break;
                    case Fault::TruncatedToHalf:
                    case Fault::TruncatedMidPage:
                        message = kMalformed;
                        done = false;
                        break;
                    case Fault::WriteLockHeld:
                    case Fault::DiskFull:
                        if (!read) {
                            message = c.fault == Fault::DiskFull ? kFull : kLocked;
                            done = false;
                        }
                        break;
                    case Fault::ExclusiveLockHeld:
                        message = kLocked;
                        done = false;
                        break;
                }
                QString result;
                if (o.op == BloodOp::Read) {
                    // Zero samples is the answer both when the read failed and when the table is
                    // simply missing; the message column separates the two.
                    result = done && c.fault != Fault::NoBloodTable ? QStringLiteral("1 samples")
                                                                    : QStringLiteral("0 samples");
                } else if (done || o.op == BloodOp::ReadSettings) {
                    result = QString::fromUtf8(o.done);
                }
                // Must come after the result has been chosen, since up to here the flag still says
                // whether the operation succeeded.
                if (read) done = false;  // a read commits nothing
                QTest::addRow("%s/%s", o.name, c.name)
                    << int(o.op) << c.fault << message << result << done;
            }
        }
    }

    void bloodUnderFault() {
        QFETCH(int, op);
        QFETCH(Fault, fault);
        QFETCH(QString, message);
        QFETCH(QString, result);
        QFETCH(bool, committed);
        const auto bloodOp = BloodOp(op);

        // Makes the blood tables and sample 1, but no settings row, so that saving a unit or a
        // target is the first write to the settings.
        if (bloodOp != BloodOp::FirstAdd) {
            QVERIFY(blood::add_sample(
                {today(), "07:00", "250", {}, {}, {}, "before", blood::Unit::MicromolPerLitre}));
        }
        const blood::SamplesRead shown = blood::read_all_samples();
        BusyTimeout quick(50);
        std::optional<HeldLock> lock;
        std::optional<OnePageOnly> onePage;
        breakFile(fault, false, lock, onePage);
        if (QTest::currentTestFailed()) return;
        if (!fullDeviceMade(fault, false)) QSKIP("the full device needs CAP_MKNOD");
        const QByteArray before = home_->fileBytes();
        const QStringList filesBefore =
            QDir(home_->dataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QStringList foodsBefore = foods();
        const QStringList optionsBefore = options();
        const QStringList rowsBefore = bloodRows();

        QStringList messages;
        const QString seen = runBlood(bloodOp, shown, messages);
        onePage.reset();
        lock.reset();

        QCOMPARE(messages, message.isNull() ? QStringList() : QStringList{message});
        QCOMPARE(seen, result);
        const QStringList filesAfter =
            QDir(home_->dataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        for (const QString& file : filesAfter)
            QVERIFY2(filesBefore.contains(file), qPrintable(file));
        if (!committed) {
            QCOMPARE(home_->fileBytes(), before);
            return;
        }
        QCOMPARE(queryRows(home_->dataFile(), "PRAGMA integrity_check"), QStringList{"ok"});
        // The diary's checks expect 1 or 3 at this place. A blood write on a file without diary
        // tables has to end at 2.
        QCOMPARE(queryRows(home_->dataFile(), "PRAGMA user_version"), QStringList{"2"});
        QCOMPARE(foods(), foodsBefore);
        QCOMPARE(options(), optionsBefore);
        QStringList rowsAfter = rowsBefore;
        // Stays empty for an add and a removal: neither may create a settings row as a side
        // effect.
        QStringList settingsAfter;
        switch (bloodOp) {
            case BloodOp::FirstAdd:
            case BloodOp::Add:
                // The figures are in µmol/L although the sample was entered in mg/dL. Its ID is 2
                // after the seeded sample, or 1 when the table was not there and had to be made.
                rowsAfter << QStringLiteral("%1|%2|250.0|200.0|fasting")
                                 .arg(fault == Fault::NoBloodTable ? 1 : rowsBefore.size() + 1)
                                 .arg(today());
                break;
            case BloodOp::Remove:
                if (!rowsAfter.isEmpty()) rowsAfter.removeFirst();
                break;
            case BloodOp::SaveUnit:
                // Each save fills only its own columns. Saving the unit leaves both limits null,
                // and saving the target leaves the unit null even though a unit was passed along
                // with the limits.
                settingsAfter << QStringLiteral("mg/dL|-|-");
                break;
            case BloodOp::SaveTarget:
                settingsAfter << QStringLiteral("-|100.0|300.0");
                break;
            case BloodOp::Read:
            case BloodOp::ReadSettings:
                QFAIL("a read committed nothing");
        }
        QCOMPARE(bloodRows(), rowsAfter);
        QCOMPARE(bloodSettings(), settingsAfter);
    }

  private:
    // Recipes' reads and writes under the same faults. Their tables come with the first recipe,
    // so "first new" runs on a file without them and the others on one holding a recipe (ID 1)
    // with one ingredient (ID 1).
    enum class RecipeOp { List, Read, FirstNew, New, Add, Edit, Delete };

    // Recipes come first and ingredients after them in one list, so an expected list has to be
    // built in that order. It also shows an ingredient left behind by a deleted recipe.
    QStringList recipeRows() const {
        return queryRows(home_->dataFile(), "SELECT ID, name, portions FROM recipes ORDER BY ID") +
               queryRows(home_->dataFile(),
                         "SELECT ID, recipe_id, name, leucine FROM recipe_ingredients ORDER BY ID");
    }

    // Adding, editing and deleting dereference `shown.recipe`, and editing takes its first
    // ingredient as well, so the caller has to seed a recipe with an ingredient for these. The
    // first new recipe passes an empty `shown` and does not touch it.
    static QString runRecipes(RecipeOp op, const recipes::RecipeRead& shown,
                              QStringList& messages) {
        const auto said = [&](const QString& message) {
            if (!message.isNull()) messages << message;
        };
        const auto done = [&](const recipes::Result& result) {
            said(result.message);
            return result ? QStringLiteral("done") : QString();
        };
        switch (op) {
            case RecipeOp::List: {
                const recipes::ListRead read = recipes::list_recipes();
                said(read.message);
                return QStringLiteral("%1 recipes").arg(read.recipes.size());
            }
            case RecipeOp::Read: {
                // Recipe 1 is the one that the test creates first on a fresh file. A recipe
                // without ingredients and no recipe at all give different texts, because a lost
                // ingredients table leads to the former and an unreadable file to the latter.
                const recipes::RecipeRead read = recipes::read_recipe(1);
                said(read.message);
                return read.recipe
                           ? QStringLiteral("%1 ingredients").arg(read.recipe->ingredients.size())
                           : QStringLiteral("no recipe");
            }
            case RecipeOp::FirstNew:
            case RecipeOp::New:
                return done(recipes::new_recipe());
            case RecipeOp::Add:
                return done(
                    recipes::add_typed(*shown.recipe, {"Salt", "0", {}, {}, {}}, shown.file));
            case RecipeOp::Edit: {
                const recipes::Ingredient& flour = shown.recipe->ingredients.at(0);
                // Passes the ingredient as it was read together with the edited copy, so the
                // update knows which row it was meant for. Only the leucine changes, from 90 to
                // 95.
                return done(recipes::update_ingredient(
                    flour,
                    *recipes::edited_ingredient(flour, recipes::Field::Leucine, "95").ingredient,
                    shown.file));
            }
            case RecipeOp::Delete:
                return done(recipes::delete_recipe(*shown.recipe, shown.file));
        }
        return {};
    }

  private slots:
    // Crosses seven operations with eleven faults, less one pair, for 76 rows. Here the result
    // starts as the text of a success and is replaced when the fault leads to something else.
    void recipesUnderFault_data() {
        QTest::addColumn<int>("op");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("committed");

        struct Case {
            Fault fault;
            const char* name;
        };
        const Case faults[] = {{Fault::None, "none"},
                               {Fault::FolderAtFile, "folder"},
                               {Fault::NotADatabase, "not a database"},
                               {Fault::TruncatedToHalf, "truncated to half"},
                               {Fault::TruncatedMidPage, "truncated mid-page"},
                               {Fault::NoFoodsTable, "no foods table"},
                               {Fault::NoOptionsTable, "no options table"},
                               {Fault::NoRecipeTable, "no ingredients table"},
                               {Fault::WriteLockHeld, "write lock"},
                               {Fault::ExclusiveLockHeld, "exclusive lock"},
                               {Fault::DiskFull, "disk full"}};
        struct OpCase {
            RecipeOp op;
            const char* name;
            const char* done;
        };
        const OpCase ops[] = {{RecipeOp::List, "list", "1 recipes"},
                              {RecipeOp::Read, "read", "1 ingredients"},
                              {RecipeOp::FirstNew, "first new", "done"},
                              {RecipeOp::New, "new", "done"},
                              {RecipeOp::Add, "add", "done"},
                              {RecipeOp::Edit, "edit", "done"},
                              {RecipeOp::Delete, "delete", "done"}};
        for (const OpCase& o : ops) {
            const bool read = o.op == RecipeOp::List || o.op == RecipeOp::Read;
            for (const Case& c : faults) {
                // A first recipe starts from a file without recipe tables, which leaves no
                // ingredients table to drop.
                if (o.op == RecipeOp::FirstNew && c.fault == Fault::NoRecipeTable) continue;
                QString message;
                bool done = true;
                QString result = QString::fromUtf8(o.done);
                switch (c.fault) {
                    case Fault::None:
                    case Fault::NoFoodsTable:
                    case Fault::NoOptionsTable:
                    case Fault::NoDiaryTable:
                    case Fault::NoBloodTable:
                        // Recipes need neither the foods, the options nor the other features.
                        break;
                    case Fault::NoRecipeTable:
                        // A missing table is made again by the next write, and reads as no
                        // ingredients (the list reads none at all, as before the first recipe).
                        // The ingredient an edit or a delete was asked for is gone with it, so
                        // they write nothing and say so.
                        if (o.op == RecipeOp::List) result = QStringLiteral("0 recipes");
                        if (o.op == RecipeOp::Read) result = QStringLiteral("0 ingredients");
                        if (o.op == RecipeOp::Edit || o.op == RecipeOp::Delete) {
                            message = data_identity::kRowChanged;
                            done = false;
                        }
                        break;
                    case Fault::FolderAtFile:
                        message = kCannotOpen;
                        done = false;
                        break;
                    case Fault::NotADatabase:
                        message = kNotADatabase;
                        done = false;
                        break;
                    case Fault::TruncatedToHalf:
                    case Fault::TruncatedMidPage:
                        message = kMalformed;
                        done = false;
                        break;
                    case Fault::WriteLockHeld:
                    case Fault::DiskFull:
                        if (!read) {
                            message = c.fault == Fault::DiskFull ? kFull : kLocked;
                            done = false;
                        }
                        break;
                    case Fault::ExclusiveLockHeld:
                        message = kLocked;
                        done = false;
                        break;
                }
                // Runs after the switch so that a failure overrides whatever text was set before,
                // including the success text. The two reads still describe what they show, while a
                // failed write gives nothing.
                if (!done) {
                    if (o.op == RecipeOp::List)
                        result = QStringLiteral("0 recipes");
                    else if (o.op == RecipeOp::Read)
                        result = QStringLiteral("no recipe");
                    else
                        result = QString();
                }
                // From here on the flag goes into the "committed" column, and a read that
                // succeeded has still changed nothing.
                if (read) done = false;  // a read commits nothing
                QTest::addRow("%s/%s", o.name, c.name)
                    << int(o.op) << c.fault << message << result << done;
            }
        }
    }

    void recipesUnderFault() {
        QFETCH(int, op);
        QFETCH(Fault, fault);
        QFETCH(QString, message);
        QFETCH(QString, result);
        QFETCH(bool, committed);
        const auto recipeOp = RecipeOp(op);

        if (recipeOp != RecipeOp::FirstNew) {
            // New recipes start empty, so the recipe is read back and Flour added to it by hand.
            // Both get ID 1, on which the expected rows below depend.
            QVERIFY(recipes::new_recipe());
            const recipes::RecipeRead made = recipes::read_recipe(1);
            QVERIFY(recipes::add_typed(*made.recipe, {"Flour", "90", "3", {}, {}}, made.file));
        }
        // Read again because `made` dates from before Flour was added; its ingredient list is
        // empty, and the edit would find nothing at position 0.
        const recipes::RecipeRead shown = recipes::read_recipe(1);
        BusyTimeout quick(50);
        std::optional<HeldLock> lock;
        std::optional<OnePageOnly> onePage;
        breakFile(fault, false, lock, onePage);
        if (QTest::currentTestFailed()) return;
        if (!fullDeviceMade(fault, false)) QSKIP("the full device needs CAP_MKNOD");
        const QByteArray before = home_->fileBytes();
        const QStringList filesBefore =
            QDir(home_->dataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QStringList foodsBefore = foods();
        const QStringList optionsBefore = options();

        QStringList messages;
        const QString seen = runRecipes(recipeOp, shown, messages);
        onePage.reset();
        lock.reset();

        QCOMPARE(messages, message.isNull() ? QStringList() : QStringList{message});
        QCOMPARE(seen, result);
        const QStringList filesAfter =
            QDir(home_->dataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        for (const QString& file : filesAfter)
            QVERIFY2(filesBefore.contains(file), qPrintable(file));
        if (!committed) {
            QCOMPARE(home_->fileBytes(), before);
            return;
        }
        QCOMPARE(queryRows(home_->dataFile(), "PRAGMA integrity_check"), QStringList{"ok"});
        QCOMPARE(queryRows(home_->dataFile(), "PRAGMA user_version"),
                 QStringList{QString::number(recipes::kRecipesVersion)});
        QCOMPARE(foods(), foodsBefore);
        QCOMPARE(options(), optionsBefore);
        const bool noTable = fault == Fault::NoRecipeTable;
        const QString flour = QStringLiteral("1|1|Flour|90.0");
        // Written out in full rather than derived from the rows before, since the fault may have
        // taken the ingredients while the recipe itself stays.
        QStringList rowsAfter;
        switch (recipeOp) {
            case RecipeOp::FirstNew:
                rowsAfter << "1|New recipe|1.0";
                break;
            case RecipeOp::New:
                // The second recipe gets a number in its name because "New recipe" is already
                // taken. Flour is listed last, and only if its table was not dropped.
                rowsAfter << "1|New recipe|1.0"
                          << "2|New recipe 2|1.0";
                if (!noTable) rowsAfter << flour;
                break;
            case RecipeOp::Add:
                rowsAfter << "1|New recipe|1.0";
                if (!noTable) rowsAfter << flour;
                // Salt follows Flour as ingredient 2 of recipe 1. In a table made anew it is the
                // first row and gets ID 1, and Flour does not come back.
                rowsAfter << QStringLiteral("%1|1|Salt|0.0").arg(noTable ? 1 : 2);
                break;
            case RecipeOp::Edit:
                rowsAfter << "1|New recipe|1.0"
                          << "1|1|Flour|95.0";
                break;
            // Nothing is expected to remain: deleting the recipe has to take its ingredient with
            // it.
            case RecipeOp::Delete:
                break;
            case RecipeOp::List:
            case RecipeOp::Read:
                QFAIL("a read committed nothing");
        }
        QCOMPARE(recipeRows(), rowsAfter);
    }
};

// Supplies `main`, which creates the application object that the widgets need and runs the private
// slots as tests. The moc output is included below because the class with Q_OBJECT is defined in a
// source file and not in a header.
QTEST_MAIN(TestFaultBattery)
#include "tst_fault_battery.moc"
