/*
 * Checks the permission bits and the leftovers of what the program creates: the data folder and
 * file, SQLite's journal, and files written by name. The tests set a starting mode, call the
 * routine, then read back mode, content and folder listing through the small helpers at the top.
 * They share one piece of state, the process umask, which is fixed before the first test and
 * restored after the last. The modes expected for new files mean something only under that umask.
 */
#include "db/db_routines.h"
#include "db/private_files.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>
#include <sys/stat.h>

// Everything the program creates is readable by its owner only, even under the umask most
// systems use (022, which leaves new files readable by every account); what exists keeps its
// mode.
namespace {

// The mask drops the file type and keeps the permission bits, so a regular file's 0100600 reads as
// 0600. A failed stat gives -1, which equals no mode. Links are followed.
int mode_of(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    return int(st.st_mode & 07777);
}

// chmod ignores the umask, so the mode is set exactly as given. A failed QVERIFY marks the running
// test as failed but returns only from this helper.
void set_mode(const QString& path, int mode) {
    QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);
}

// A file that cannot be opened reads as empty, so callers compare against content that is not
// empty.
QByteArray read_all(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden entries are listed too, so that a leftover temporary file with a leading dot would show.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

}  // namespace

class TestPrivateFiles : public QObject {
    Q_OBJECT
    mode_t previous_umask_ = 0;

  private slots:
    // Under 022 a file made with the usual 0666 ends up 0644, so finding 0600 proves the code
    // asked for it. A stricter umask such as 077 would give 0600 by itself and hide a mistake.
    void initTestCase() { previous_umask_ = ::umask(022); }
    void cleanupTestCase() { ::umask(previous_umask_); }

    // -1: nothing there before the program starts.
    void dataFolderAndFileModes_data() {
        QTest::addColumn<int>("folderBefore");
        QTest::addColumn<int>("fileBefore");
        QTest::addColumn<int>("folderAfter");
        QTest::addColumn<int>("fileAfter");
        QTest::newRow("first start") << -1 << -1 << 0700 << 0600;
        QTest::newRow("folder shared by its owner") << 0755 << -1 << 0755 << 0600;
        QTest::newRow("file shared by its owner") << 0750 << 0640 << 0750 << 0640;
    }
    void dataFolderAndFileModes() {
        QFETCH(int, folderBefore);
        QFETCH(int, fileBefore);
        QFETCH(int, folderAfter);
        QFETCH(int, fileAfter);
        TempDataHome home;
        // The folder gets its mode before makeSchema() puts a file into it, so the third row also
        // covers creating a file in an existing 0750 folder. The first row skips both steps and
        // leaves everything to create_db().
        if (folderBefore >= 0) {
            QVERIFY(QDir().mkdir(home.dataFolder()));
            set_mode(home.dataFolder(), folderBefore);
        }
        if (fileBefore >= 0) {
            home.makeSchema();
            set_mode(home.dataFile(), fileBefore);
        }
        QCOMPARE(db_routines::create_db(), QString());
        // A write goes through a journal beside the file; it must neither widen nor narrow it.
        home.exec(QStringLiteral("INSERT INTO options VALUES (1, '1500')"));
        QCOMPARE(mode_of(home.dataFolder()), folderAfter);
        QCOMPARE(mode_of(home.dataFile()), fileAfter);
        // SQLite removes the journal once the write is committed, which leaves the data file
        // alone.
        QCOMPARE(entries(home.dataFolder()), QStringList{QStringLiteral("data.sqlite")});
    }

    // SQLite makes the rollback journal itself, holding the old pages of the data file while a
    // write is under way: it must be no easier to read than the file.
    void journalTakesTheModeOfTheDataFile_data() {
        QTest::addColumn<int>("fileMode");
        QTest::newRow("private data file") << 0600;
        QTest::newRow("shared data file") << 0644;
    }
    void journalTakesTheModeOfTheDataFile() {
        QFETCH(int, fileMode);
        TempDataHome home;
        home.makeSchema();
        set_mode(home.dataFile(), fileMode);
        sqlite3* raw = nullptr;
        // Opened through SQLite directly rather than open_db(), so the journal's mode is SQLite's
        // own doing.
        sqlite3_open_v2(QFile::encodeName(home.dataFile()).constData(), &raw, SQLITE_OPEN_READWRITE,
                        nullptr);
        brevanto::Connection conn(raw);
        QVERIFY(conn.exec("BEGIN"));
        // BEGIN alone takes no write lock and makes no journal; the first change does. The
        // transaction stays open while the journal is examined.
        QVERIFY(conn.exec("INSERT INTO options VALUES (1, '1500')"));
        const QString journal = home.dataFile() + QStringLiteral("-journal");
        QVERIFY(QFileInfo::exists(journal));
        QCOMPARE(mode_of(journal), fileMode);
        QVERIFY(conn.exec("ROLLBACK"));
    }

    void makeFolderCreatesEachMissingFolderPrivate() {
        QTemporaryDir root;
        // QTemporaryDir makes its folder 0700, the very mode make_folder() gives. With 0755 a
        // change to the existing parent would be noticed.
        set_mode(root.path(), 0755);
        const QString top = root.filePath(QStringLiteral("share"));
        const QString folder = top + QStringLiteral("/org.brevanto.Brevanto");
        QVERIFY(private_files::make_folder(folder));
        QCOMPARE(mode_of(top), 0700);
        QCOMPARE(mode_of(folder), 0700);
        QCOMPARE(mode_of(root.path()), 0755);
        // Once there, a folder is left as its owner set it.
        set_mode(folder, 0750);
        QVERIFY(private_files::make_folder(folder));
        QCOMPARE(mode_of(folder), 0750);
    }

    void makeFolderFailsWhereAFileIs() {
        QTemporaryDir root;
        const QString blocker = root.filePath(QStringLiteral("share"));
        QVERIFY(private_files::create_file(blocker));
        QVERIFY(!private_files::make_folder(blocker));
        // The path runs through a regular file, so the parent can be neither used nor made.
        QVERIFY(!private_files::make_folder(blocker + QStringLiteral("/below")));
        QVERIFY(QFileInfo(blocker).isFile());
    }

    void createFileIsPrivateAndNeverReplaces() {
        QTemporaryDir root;
        const QString path = root.filePath(QStringLiteral("copy.sqlite"));
        QFile file(path);
        // On success the QFile is left open for writing, which is why the write below needs no
        // open().
        QVERIFY(private_files::create_file(file));
        QCOMPARE(mode_of(path), 0600);
        file.write("mine");
        file.close();
        // A looser mode than create_file() gives makes the second attempt telling: it must fail
        // without truncating the file or setting it back to 0600.
        set_mode(path, 0644);
        QFile again(path);
        QVERIFY(!private_files::create_file(again));
        QVERIFY(!again.errorString().isEmpty());
        QCOMPARE(read_all(path), QByteArray("mine"));
        QCOMPARE(mode_of(path), 0644);
    }

    // -1: no file at the target before.
    void writeFile_data() {
        QTest::addColumn<int>("targetBefore");
        QTest::addColumn<int>("targetAfter");
        QTest::newRow("new export") << -1 << 0600;
        QTest::newRow("replaced private export") << 0600 << 0600;
        QTest::newRow("replaced export shared by its owner") << 0644 << 0644;
    }
    void writeFile() {
        QFETCH(int, targetBefore);
        QFETCH(int, targetAfter);
        QTemporaryDir root;
        const QString target = root.filePath(QStringLiteral("foods.csv"));
        if (targetBefore >= 0) {
            // The old file is written by the same routine and then given its mode, so the second
            // write has to carry over what the owner set: 0644 stays 0644, while a new file gets
            // 0600.
            QVERIFY(private_files::write_file(target, "old\n").isNull());
            set_mode(target, targetBefore);
        }
        QCOMPARE(private_files::write_file(target, "Name,Leucine\n"), QString());
        QCOMPARE(read_all(target), QByteArray("Name,Leucine\n"));
        QCOMPARE(mode_of(target), targetAfter);
        // No temporary file remains beside the target after a successful write.
        QCOMPARE(entries(root.path()), QStringList{QStringLiteral("foods.csv")});
    }

    // The last guard for whatever a writer forgot to check itself: nothing written by name
    // replaces the data file, nor makes a file where SQLite looks for its journals.
    void writeFileRefusesTheDataFileAndItsJournals_data() {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("reason");
        QTest::newRow("data file") << "" << private_files::kRefusedDataFile;
        QTest::newRow("journal") << "-journal" << private_files::kRefusedJournal;
        QTest::newRow("write-ahead log") << "-wal" << private_files::kRefusedJournal;
        QTest::newRow("shared-memory file") << "-shm" << private_files::kRefusedJournal;
    }
    void writeFileRefusesTheDataFileAndItsJournals() {
        QFETCH(QString, suffix);
        QFETCH(QString, reason);
        TempDataHome home;
        home.makeSchema();
        const QByteArray before = home.fileBytes();
        // The detour through ".." reaches the same file by a different text, so comparing path
        // strings would miss it.
        const QString target = home.dataFolder() + "/../org.brevanto.Brevanto/data.sqlite" + suffix;
        QCOMPARE(private_files::write_file(target, "%PDF"), reason);
        // place_file() is tried by itself, with a temporary file made by hand, because it must
        // refuse without relying on the check in write_file().
        const QString temp = private_files::temp_path_for(target);
        QVERIFY(private_files::create_file(temp));
        QCOMPARE(private_files::place_file(temp, target), reason);
        // A refused place_file() leaves the temporary file where it was, and removing it falls to
        // the caller; the successful remove proves it was still there.
        QVERIFY(QFile::remove(temp));
        QCOMPARE(home.fileBytes(), before);
        QCOMPARE(entries(home.dataFolder()), QStringList{QStringLiteral("data.sqlite")});
    }

    void writeFileFailureLeavesNothingBehind() {
        QTemporaryDir root;
        // A folder in the target's place cannot be replaced by a file.
        const QString target = root.filePath(QStringLiteral("report.pdf"));
        QVERIFY(QDir().mkdir(target));
        QVERIFY(!private_files::write_file(target, "%PDF").isEmpty());
        // The folder listing shows that the failed write also took its temporary file away.
        QCOMPARE(entries(root.path()), QStringList{QStringLiteral("report.pdf")});
        QVERIFY(QFileInfo(target).isDir());
        // A folder that does not exist.
        QVERIFY(
            !private_files::write_file(root.filePath(QStringLiteral("gone/x.csv")), "x").isEmpty());
        // The missing folder "gone" was not created on the way to the failure.
        QCOMPARE(entries(root.path()), QStringList{QStringLiteral("report.pdf")});
    }
};

QTEST_GUILESS_MAIN(TestPrivateFiles)
#include "tst_private_files.moc"
