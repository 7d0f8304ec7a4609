#include "backup/backup.h"
#include "db/db_routines.h"
#include "export/export.h"
#include "report/ui/report_window.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTest>

#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

// Backing up, restoring, exporting and writing the clinic report, against the ways the files
// around them fail for real: the exact message, and afterwards the data file as it was and no
// file half-written anywhere.

namespace {

enum class Op { BackUp, Restore, Export, Report };
enum class Fault { None, ReadOnlyFolder, DiskFull, LockHeld, Damaged, NotADatabase };

// A small file system of its own (tmpfs), so that "full" and "read-only" are the kernel's own
// answers. Mounting needs root; without it the rows that need one are skipped.
class SmallDisk {
  public:
    SmallDisk(const QString& at, const char* size) : at_(at) {
        QDir().mkpath(at);
        const QByteArray options = QByteArray("size=") + size + ",mode=0700";
        mounted_ = ::mount("tmpfs", QFile::encodeName(at).constData(), "tmpfs", 0,
                           options.constData()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(QFile::encodeName(at_).constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    bool makeReadOnly() const {
        return ::mount("tmpfs", QFile::encodeName(at_).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                       nullptr) == 0;
    }

  private:
    QString at_;
    bool mounted_ = false;
};

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

void exec_on(const QString& file, const QString& sql) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &raw,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    brevanto::Connection conn(raw);
    QVERIFY2(conn.exec(sql.toUtf8().constData()), qPrintable(conn.error_text()));
}

// Foods enough to fill many pages, so damage in the middle of the file lands in their table.
const QString kManyFoods = QStringLiteral(
    "INSERT INTO options VALUES (1, '1500');"
    "INSERT INTO foods (entry_dt, food_nm, food_ctg, food_srv, food_leu, food_pro, leuc_exc) "
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
    "SELECT '2026-12-01', 'Food ' || i || ' ' || hex(randomblob(60)), 'Lunch', '1', '120', '2', "
    "'4' FROM n;");

void scribble(const QString& file) {
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.seek(f.size() / 2));
    f.write(QByteArray(3 * 4096, '\x5a'));
}

// Where a message names the folder written to, or the report's file, which each row makes anew.
const QString kOutMark = QStringLiteral("<out>");
const QString kReportMark = QStringLiteral("<report>");

int mode_of(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    return int(st.st_mode & 07777);
}

// The integrity check's first finding as the messages give it: its report's first line below
// the "*** in database main ***" heading, cut to 100 characters.
QString first_integrity_line(const QString& file) {
    const QStringList lines = queryRows(file, "PRAGMA integrity_check").value(0).split('\n');
    const QString first = lines.value(lines.value(0).startsWith("***") ? 1 : 0);
    return first.size() > 100 ? first.left(99) + QChar(0x2026) : first;
}

}  // namespace

Q_DECLARE_METATYPE(Op)
Q_DECLARE_METATYPE(Fault)

class TestCopyFaults : public QObject {
    Q_OBJECT

  private slots:
    void underFault_data() {
        QTest::addColumn<Op>("op");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("message");  // %1: the integrity check's first finding

        const QString readOnly = QStringLiteral("Read-only file system");
        const QString full = QStringLiteral("database or disk is full");
        const QString locked = QStringLiteral("database is locked");
        QTest::newRow("back up/none") << Op::BackUp << Fault::None << QString();
        QTest::newRow("back up/read-only folder")
            << Op::BackUp << Fault::ReadOnlyFolder << backup::kBackupFailed.arg(readOnly);
        QTest::newRow("back up/disk full")
            << Op::BackUp << Fault::DiskFull << backup::kBackupFailed.arg(full);
        QTest::newRow("back up/lock held")
            << Op::BackUp << Fault::LockHeld << backup::kBackupFailed.arg(locked);
        QTest::newRow("back up/damaged data file")
            << Op::BackUp << Fault::Damaged << backup::kBackupDamaged;
        QTest::newRow("back up/data file not a database")
            << Op::BackUp << Fault::NotADatabase
            << backup::kBackupFailed.arg("file is not a database");

        QTest::newRow("restore/none") << Op::Restore << Fault::None << QString();
        QTest::newRow("restore/read-only data folder")
            << Op::Restore << Fault::ReadOnlyFolder << backup::kRestoreFailed.arg(readOnly);
        // Refused before the copy fills the disk; %1: the backup's size.
        QTest::newRow("restore/disk full") << Op::Restore << Fault::DiskFull << backup::kNoRoom;
        QTest::newRow("restore/lock held")
            << Op::Restore << Fault::LockHeld << backup::kRestoreFailed.arg(locked);
        QTest::newRow("restore/damaged backup")
            << Op::Restore << Fault::Damaged << backup::kDamaged;
        QTest::newRow("restore/backup not a database")
            << Op::Restore << Fault::NotADatabase << backup::kNotADatabase;

        QTest::newRow("export/none") << Op::Export << Fault::None << QString();
        QTest::newRow("export/read-only folder")
            << Op::Export << Fault::ReadOnlyFolder
            << data_export::kExportFailed.arg(kOutMark, readOnly);
        QTest::newRow("export/disk full")
            << Op::Export << Fault::DiskFull
            << data_export::kExportFailed.arg(kOutMark, "No space left on device");
        QTest::newRow("export/lock held") << Op::Export << Fault::LockHeld << "Error: " + locked;
        QTest::newRow("export/damaged data file")
            << Op::Export << Fault::Damaged << "Error: database disk image is malformed";
        QTest::newRow("export/data file not a database")
            << Op::Export << Fault::NotADatabase << "Error: file is not a database";

        QTest::newRow("report/none") << Op::Report << Fault::None << QString();
        QTest::newRow("report/read-only folder")
            << Op::Report << Fault::ReadOnlyFolder
            << clinic_report::kReportFailed.arg(kReportMark, readOnly);
        QTest::newRow("report/disk full")
            << Op::Report << Fault::DiskFull
            << clinic_report::kReportFailed.arg(kReportMark, "No space left on device");
        QTest::newRow("report/lock held") << Op::Report << Fault::LockHeld << "Error: " + locked;
        QTest::newRow("report/data file not a database")
            << Op::Report << Fault::NotADatabase << "Error: file is not a database";
    }

    void underFault() {
        QFETCH(Op, op);
        QFETCH(Fault, fault);
        QFETCH(QString, message);

        QTemporaryDir base;
        // The data folder and the folder written to each on a disk of their own when the fault
        // is the disk's.
        const QString dataRoot = base.filePath("data");
        const QString outFolder = base.filePath("out");
        QDir().mkpath(outFolder);
        std::optional<SmallDisk> disk;
        if (fault == Fault::ReadOnlyFolder || fault == Fault::DiskFull) {
            const bool dataSide = op == Op::Restore;
            disk.emplace(dataSide ? dataRoot : outFolder, "96k");
            if (!disk->mounted()) QSKIP("a small file system of its own needs root");
        }
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataRoot));
        struct Restore {
            ~Restore() { qunsetenv("XDG_DATA_HOME"); }
        } restoreEnv;
        const QString data = db_routines::db_path();
        QVERIFY(db_routines::create_db().isNull());
        exec_on(data, op == Op::Restore ? "INSERT INTO options VALUES (1, '1500')" : kManyFoods);

        // The backup to restore: sound, unless the fault is in it; large when the data folder's
        // disk is to run full.
        const QString chosen = base.filePath("backup.sqlite");
        if (op == Op::Restore) {
            {
                TempDataHome other;
                other.makeSchema();
                other.exec(kManyFoods);
                if (fault == Fault::DiskFull) {
                    other.exec(
                        "CREATE TABLE padding (t TEXT); INSERT INTO padding SELECT "
                        "randomblob(200000);");
                }
                QVERIFY(backup::back_up(chosen).ok);
            }
            if (fault == Fault::Damaged) scribble(chosen);
            if (fault == Fault::NotADatabase) {
                QFile file(chosen);
                QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                file.write(QByteArray("a letter, not a backup\n").repeated(300));
            }
        } else {
            if (fault == Fault::Damaged) scribble(data);
            if (fault == Fault::NotADatabase) {
                QFile file(data);
                QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                file.write(QByteArray("a letter, not a database\n").repeated(300));
            }
            if (fault == Fault::DiskFull && op == Op::Report) {
                // The disk nearly full already: a report of a few pages does not fit.
                QFile filler(QDir(outFolder).filePath("filler"));
                QVERIFY(filler.open(QIODevice::WriteOnly));
                QVERIFY(filler.write(QByteArray(92 * 1024, 'x')) == 92 * 1024);
            } else if (fault == Fault::DiskFull) {
                // More than the small disk holds, in the backup and in the CSV files alike.
                exec_on(data, "UPDATE foods SET food_nm = food_nm || hex(randomblob(200));");
            }
        }
        if (fault == Fault::Damaged) {
            message = message.arg(first_integrity_line(op == Op::Restore ? chosen : data));
        }
        if (fault == Fault::DiskFull && op == Op::Restore) {
            message = message.arg(QLocale().formattedDataSize(QFileInfo(chosen).size()));
        }
        if (fault == Fault::ReadOnlyFolder) QVERIFY(disk->makeReadOnly());
        BusyTimeout quick(50);
        std::optional<HeldLock> lock;
        if (fault == Fault::LockHeld) {
            lock.emplace(data, true);
            QVERIFY(lock->held());
        }

        const QByteArray before = [&] {
            QFile file(data);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        const QStringList dataBefore = entries(QFileInfo(data).path());
        const QStringList outBefore = entries(outFolder);

        QString said;
        const QString target = QDir(outFolder).filePath(backup::default_file_name());
        switch (op) {
            case Op::BackUp:
                said = backup::back_up(target).message;
                break;
            case Op::Restore:
                said = backup::restore(chosen).message;
                break;
            case Op::Export:
                said = data_export::export_csv(outFolder, {}).message;
                break;
            case Op::Report:
                said = report_window::write_report(QDir(outFolder).filePath("report.pdf"), {});
                break;
        }
        lock.reset();

        if (fault == Fault::None) {
            QVERIFY2(op == Op::Restore ? said.startsWith("The data were restored") : said.isEmpty(),
                     qPrintable(said));
            return;
        }
        message.replace(kOutMark, outFolder);
        message.replace(kReportMark, QDir(outFolder).filePath("report.pdf"));
        QCOMPARE(said, message);
        QFile after(data);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), before);
        QCOMPARE(entries(QFileInfo(data).path()), dataBefore);
        QCOMPARE(entries(outFolder), outBefore);
    }

    // A target that is the data file or its journal, however it is spelled, is refused before
    // anything is written: the data file, its folder and the folder written to stay as they
    // were. The export is given a folder, so only a link at one of its files' names (here the
    // last, written after the others) can lead there.
    void targetIsTheDataFile_data() {
        QTest::addColumn<Op>("op");
        QTest::addColumn<QString>("target");  // each path relative to the test's folder
        QTest::addColumn<QString>("linkAt");  // a link made there to linkTo, when not empty
        QTest::addColumn<QString>("linkTo");
        QTest::addColumn<QString>("message");  // the export's %1: the link

        const QString data = QStringLiteral("data/org.brevanto.Brevanto/data.sqlite");
        const QString dotDot =
            QStringLiteral("data/org.brevanto.Brevanto/../org.brevanto.Brevanto/data.sqlite");
        const QString journal = data + QStringLiteral("-journal");
        const QString link = QStringLiteral("out/b.sqlite");
        const struct {
            Op op;
            const char* name;
            QString isData, isJournal;
        } ops[] = {{Op::BackUp, "back up", backup::kBackupIsDataFile, backup::kBackupIsJournal},
                   {Op::Report, "report", clinic_report::kReportIsDataFile,
                    clinic_report::kReportIsJournal}};
        for (const auto& o : ops) {
            QTest::addRow("%s/plain", o.name) << o.op << data << QString() << QString() << o.isData;
            QTest::addRow("%s/a/../a", o.name)
                << o.op << dotDot << QString() << QString() << o.isData;
            QTest::addRow("%s/a link at the name", o.name)
                << o.op << link << link << data << o.isData;
            // SQLite would take a file there for an unfinished write, and play it into the data
            // or delete it.
            QTest::addRow("%s/its journal", o.name)
                << o.op << journal << QString() << QString() << o.isJournal;
        }
        const QString last = QStringLiteral("out/") + data_export::kBloodLevels;
        QTest::newRow("export/a link at a file's name")
            << Op::Export << "out" << last << data << data_export::kExportIsDataFile;
        QTest::newRow("export/a link to its journal")
            << Op::Export << "out" << last << journal << data_export::kExportIsJournal;
    }

    void targetIsTheDataFile() {
        QFETCH(Op, op);
        QFETCH(QString, target);
        QFETCH(QString, linkAt);
        QFETCH(QString, linkTo);
        QFETCH(QString, message);

        QTemporaryDir base;
        const QDir at(base.path());
        QVERIFY(at.mkpath("out"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(at.filePath("data")));
        struct Restore {
            ~Restore() { qunsetenv("XDG_DATA_HOME"); }
        } restoreEnv;
        const QString data = db_routines::db_path();
        QVERIFY(db_routines::create_db().isNull());
        exec_on(data, kManyFoods);
        if (!linkAt.isEmpty()) QVERIFY(QFile::link(at.filePath(linkTo), at.filePath(linkAt)));
        if (op == Op::Export) message = message.arg(at.filePath(linkAt));
        const QByteArray before = [&] {
            QFile file(data);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        const QStringList dataBefore = entries(QFileInfo(data).path());
        const QStringList outBefore = entries(at.filePath("out"));

        QString said;
        switch (op) {
            case Op::BackUp:
                said = backup::back_up(at.filePath(target)).message;
                break;
            case Op::Export:
                said = data_export::export_csv(at.filePath(target), {}).message;
                break;
            case Op::Report:
                said = report_window::write_report(at.filePath(target), {});
                break;
            case Op::Restore:
                QFAIL("a restore writes the data file by design");
        }

        QCOMPARE(said, message);
        QFile after(data);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), before);
        QCOMPARE(entries(QFileInfo(data).path()), dataBefore);
        QCOMPARE(entries(at.filePath("out")), outBefore);
    }

    // A link at the target's name is replaced by the new file, which is private like every new
    // file: the mode of what the link led to says nothing about who may read the copy of the
    // data, and that file stays as it was.
    void aLinkAtTheTargetIsReplaced_data() {
        QTest::addColumn<Op>("op");
        QTest::addColumn<QString>("name");
        QTest::newRow("back up") << Op::BackUp << "b.sqlite";
        QTest::newRow("export") << Op::Export << QString(data_export::kDailyTotals);
        QTest::newRow("report") << Op::Report << "report.pdf";
    }

    void aLinkAtTheTargetIsReplaced() {
        QFETCH(Op, op);
        QFETCH(QString, name);
        TempDataHome home;
        home.makeSchema();
        home.exec(kManyFoods);
        QTemporaryDir base;
        const QDir at(base.path());
        QVERIFY(at.mkpath("out") && at.mkpath("elsewhere"));
        const QString shared = at.filePath("elsewhere/shared");
        {
            QFile file(shared);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("theirs");
        }
        QVERIFY(::chmod(QFile::encodeName(shared).constData(), 0666) == 0);
        const QString target = at.filePath("out/" + name);
        QVERIFY(QFile::link(shared, target));

        QString said;
        switch (op) {
            case Op::BackUp:
                said = backup::back_up(target).message;
                break;
            case Op::Export:
                said = data_export::export_csv(at.filePath("out"), {}).message;
                break;
            case Op::Report:
                said = report_window::write_report(target, {});
                break;
            case Op::Restore:
                QFAIL("a restore writes the data file");
        }

        QCOMPARE(said, QString());
        QVERIFY(!QFileInfo(target).isSymLink());
        QCOMPARE(mode_of(target), 0600);
        QCOMPARE(mode_of(shared), 0666);
        QFile file(shared);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("theirs"));
    }
};

// The report paints a chart, which needs the widgets' application object.
QTEST_MAIN(TestCopyFaults)
#include "tst_copy_faults.moc"
