#include "backup/backup.h"
#include "db/db_routines.h"
#include "support/test_support.h"

#include <QDir>
#include <QTest>

#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <memory>

using brevanto::Binding;
using brevanto::Connection;
using brevanto::Statement;

namespace {

// How a data file comes to be one SQLite calls read-only.
enum class ReadOnly { Folder, ReplacedWhileOpen, CutOffSave, LogNeedsRecovery };

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// A folder made read-only for real, with what it held, until the object goes: for root, whom
// permissions do not stop, a file system of its own mounted read-only; for anyone else, its
// permissions and those of its files.
class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(const QString& folder) : folder_(folder) {
        if (::geteuid() == 0) {
            disk_.emplace(folder, "4m");
            ok_ = disk_->makeReadOnly();
            return;
        }
        const QDir dir(folder);
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
            ::chmod(native(dir.filePath(name)), 0400);
        }
        ok_ = ::chmod(native(folder), 0500) == 0;
    }
    ~ReadOnlyFolder() {
        if (!disk_) ::chmod(native(folder_), 0700);
    }
    bool ok() const { return ok_; }

  private:
    QString folder_;
    std::optional<OwnDisk> disk_;
    bool ok_ = false;
};

// Leaves the data file as a save cut off half-way leaves it: changed pages in the file and the
// journal to undo them beside it, with no one holding a lock.
void leave_cut_off_save(const TempDataHome& home) {
    home.exec(
        "INSERT INTO foods (entry_dt, food_nm, food_ctg, food_srv, food_leu, food_pro, leuc_exc) "
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
        "SELECT '2026-12-01', 'Food ' || i, 'Lunch', '1', '120', '2', '4' FROM n;");
    const QString data = home.dataFile();
    const QString copy = data + ".cut-off";
    {
        sqlite3* raw = nullptr;
        sqlite3_open_v2(native(data), &raw, SQLITE_OPEN_READWRITE, nullptr);
        Connection writer(raw);
        // A small cache makes the change spill into the file before COMMIT.
        QVERIFY(writer.exec("PRAGMA cache_size = 2"));
        QVERIFY(writer.exec("BEGIN"));
        QVERIFY(writer.exec("UPDATE foods SET food_nm = hex(randomblob(300))"));
        QVERIFY(QFile::copy(data, copy));
        QVERIFY(QFile::copy(data + "-journal", copy + "-journal"));
    }
    QVERIFY(QFile::remove(data));
    QVERIFY(QFile::rename(copy, data));
    QVERIFY(QFile::rename(copy + "-journal", data + "-journal"));
}

// The ends of a pipe, closed when the object goes.
struct Pipe {
    int fd[2] = {-1, -1};
    Pipe() { QVERIFY(::pipe(fd) == 0); }
    ~Pipe() {
        for (int end : fd) {
            if (end >= 0) ::close(end);
        }
    }
};

}  // namespace

Q_DECLARE_METATYPE(ReadOnly)

// The one write routine: BEGIN, one statement with bound values, COMMIT; a failure in any of
// the three shows "Error: " with SQLite's text and leaves the data as it was.
class TestWrite : public QObject {
    Q_OBJECT

    static constexpr const char* kInsert =
        "INSERT OR REPLACE INTO options (ID, rec_daily_leuc) VALUES (1, ?)";

    static Connection open() {
        QString message;
        auto conn = db_routines::open_db(message);
        if (!conn) qFatal("%s", qPrintable(message));
        return std::move(*conn);
    }

  private slots:
    void commitsBoundText() {
        TempDataHome home;
        home.makeSchema();
        Connection conn = open();
        const QString hostile = QStringLiteral("'); DROP TABLE foods;-- \"x\" ✓ שלום");
        int changes = -1;
        QVERIFY(conn.write(kInsert, {hostile}, &changes));
        QCOMPARE(changes, 1);
        QCOMPARE(queryRows(home.dataFile(), "SELECT rec_daily_leuc FROM options"),
                 QStringList{hostile});
        QCOMPARE(queryRows(home.dataFile(), "SELECT count(*) FROM foods"), QStringList{"0"});
    }

    void emptyTextIsStoredAsTextNotNull() {
        TempDataHome home;
        home.makeSchema();
        Connection conn = open();
        QVERIFY(conn.write(kInsert, {QString()}));
        QCOMPARE(queryRows(home.dataFile(), "SELECT typeof(rec_daily_leuc) FROM options"),
                 QStringList{"text"});
    }

    void failedStatementRollsBack() {
        TempDataHome home;
        home.makeSchema();
        home.exec("INSERT INTO options VALUES (1, '1500')");
        home.dropTable("foods");
        const QByteArray before = home.fileBytes();
        Connection conn = open();
        const auto outcome = conn.write("DELETE FROM foods WHERE ID = ?", {Binding(qint64(1))});
        QVERIFY(!outcome);
        QCOMPARE(outcome.message, QStringLiteral("Error: no such table: foods"));
        QVERIFY(sqlite3_get_autocommit(conn.handle()));
        QCOMPARE(home.fileBytes(), before);
    }

    void failedBeginRunsNothing() {
        TempDataHome home;
        home.makeSchema();
        Connection conn = open();
        // A transaction already open on the connection makes BEGIN fail for real.
        QVERIFY(conn.exec("BEGIN"));
        const auto outcome = conn.write(kInsert, {QStringLiteral("900")});
        QVERIFY(!outcome);
        QCOMPARE(outcome.message,
                 QStringLiteral("Error: cannot start a transaction within a transaction"));
        QCOMPARE(queryRows(home.dataFile(), "SELECT count(*) FROM options"), QStringList{"0"});
    }

    void failedCommitIsReportedAndRolledBack() {
        TempDataHome home;
        home.makeSchema();
        home.exec("INSERT INTO options VALUES (1, '1500')");
        const QByteArray before = home.fileBytes();
        BusyTimeout quick(50);
        // A reader in the middle of a read keeps its shared lock, so the writer gets its
        // statement done but cannot COMMIT.
        sqlite3* raw = nullptr;
        sqlite3_open_v2(home.dataFile().toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
        Connection reader(raw);
        Statement reading(reader, "SELECT * FROM options");
        QCOMPARE(reading.step(), Statement::Step::Row);

        Connection conn = open();
        const auto outcome = conn.write(kInsert, {QStringLiteral("900")});
        QVERIFY(!outcome);
        QCOMPARE(outcome.message, QStringLiteral("Error: database is locked"));
        QVERIFY(sqlite3_get_autocommit(conn.handle()));
        QCOMPARE(home.fileBytes(), before);
        QCOMPARE(queryRows(home.dataFile(), "SELECT rec_daily_leuc FROM options"),
                 QStringList{"1500"});
    }

    void lockHeldPastTheBusyTimeout() {
        TempDataHome home;
        home.makeSchema();
        BusyTimeout quick(50);
        HeldLock lock(home.dataFile());
        QVERIFY(lock.held());
        Connection conn = open();
        const auto outcome = conn.write(kInsert, {QStringLiteral("900")});
        QVERIFY(!outcome);
        QCOMPARE(outcome.message, QStringLiteral("Error: database is locked"));
    }

    // SQLite says "attempt to write a readonly database" for all of these; each gets its own
    // words, and a file that is simply read-only keeps SQLite's.
    void readOnlyFailuresSayWhy_data() {
        QTest::addColumn<ReadOnly>("cause");
        QTest::addColumn<QString>("message");
        QTest::newRow("a read-only folder")
            << ReadOnly::Folder << "Error: attempt to write a readonly database";
        QTest::newRow("replaced by a restore while open")
            << ReadOnly::ReplacedWhileOpen
            << "Error: the data file was replaced (restored from a backup) while saving; nothing "
               "was saved. Please try again.";
        QTest::newRow("a cut-off save in a read-only folder")
            << ReadOnly::CutOffSave << "Error: " + brevanto::kCutOffSaveReadOnly;
        QTest::newRow("a write-ahead log to recover in a read-only folder")
            << ReadOnly::LogNeedsRecovery << "Error: " + brevanto::kLogReadOnly;
    }
    void readOnlyFailuresSayWhy() {
        QFETCH(ReadOnly, cause);
        QFETCH(QString, message);
        TempDataHome home;
        QTemporaryDir elsewhere;
        std::unique_ptr<ReadOnlyFolder> readOnly;
        std::optional<Connection> conn;
        std::optional<Pipe> pipe;
        pid_t holder = -1;
        struct Reap {
            pid_t& pid;
            ~Reap() {
                if (pid > 0) {
                    ::kill(pid, SIGKILL);
                    ::waitpid(pid, nullptr, 0);
                }
            }
        } reap{holder};
        struct Unmount {
            QStringList points;
            ~Unmount() {
                for (const QString& point : points) ::umount2(native(point), MNT_DETACH);
            }
        } unmount;

        switch (cause) {
            case ReadOnly::Folder:
                home.makeSchema();
                readOnly = std::make_unique<ReadOnlyFolder>(home.dataFolder());
                QVERIFY(readOnly->ok());
                break;
            case ReadOnly::ReplacedWhileOpen: {
                // Another copy of the program restores while this one is about to save.
                home.makeSchema();
                const QString backupFile = elsewhere.filePath("backup.sqlite");
                QVERIFY(backup::back_up(backupFile).ok);
                conn = open();
                QVERIFY(backup::restore(backupFile).ok);
                break;
            }
            case ReadOnly::CutOffSave:
                home.makeSchema();
                leave_cut_off_save(home);
                readOnly = std::make_unique<ReadOnlyFolder>(home.dataFolder());
                QVERIFY(readOnly->ok());
                break;
            case ReadOnly::LogNeedsRecovery: {
                // The data folder is a read-only view of a folder that another program writes
                // with a write-ahead log, and the log's index needs rebuilding.
                if (::geteuid() != 0) QSKIP("a read-only view of a folder needs root");
                const QString writable = elsewhere.filePath("rw");
                QVERIFY(QDir().mkpath(writable) && QDir().mkpath(home.dataFolder()));
                QVERIFY(::mount("tmpfs", native(writable), "tmpfs", 0, "size=4m") == 0);
                unmount.points.prepend(writable);
                QVERIFY(::mount(native(writable), native(home.dataFolder()), nullptr, MS_BIND,
                                nullptr) == 0);
                unmount.points.prepend(home.dataFolder());
                QVERIFY(::mount(nullptr, native(home.dataFolder()), nullptr,
                                MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0);
                const QString file = QDir(writable).filePath("data.sqlite");
                pipe.emplace();
                holder = ::fork();
                QVERIFY(holder >= 0);
                if (holder == 0) {
                    sqlite3* raw = nullptr;
                    sqlite3_open_v2(native(file), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                    nullptr);
                    for (const char* statement : db_routines::kSchema) {
                        sqlite3_exec(raw, statement, nullptr, nullptr, nullptr);
                    }
                    sqlite3_exec(raw, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
                    sqlite3_exec(raw, "INSERT INTO options VALUES (1, '1500')", nullptr, nullptr,
                                 nullptr);
                    const char ready = 'r';
                    [[maybe_unused]] const auto written = ::write(pipe->fd[1], &ready, 1);
                    ::pause();
                    ::_exit(0);
                }
                char ready = 0;
                QCOMPARE(::read(pipe->fd[0], &ready, 1), ssize_t(1));
                QFile shm(file + "-shm");
                QVERIFY(shm.open(QIODevice::ReadWrite));
                QVERIFY(shm.write(QByteArray(136, '\0')) == 136);
                shm.close();
                break;
            }
        }

        const QByteArray before = home.fileBytes();
        if (!conn) conn = open();
        const auto outcome = conn->write(kInsert, {QStringLiteral("900")});
        QVERIFY(!outcome);
        QCOMPARE(outcome.message, message);
        QCOMPARE(home.fileBytes(), before);
    }
};

QTEST_GUILESS_MAIN(TestWrite)
#include "tst_write.moc"
