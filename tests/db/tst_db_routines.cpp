/*
 * Runs the routines that create, locate, open and read the data file against a temporary data
 * home, and checks their results with separate queries, raw file bytes and folder listings. Every
 * test body builds its own TempDataHome, so no file passes from one test to the next; tests that
 * need tables call makeSchema() before anything else touches the file. The routines report failure
 * through message text, where an empty string means success. The working folder belongs to the
 * whole process, so the one test that changes it puts it back before it compares anything.
 */
#include "db/db_routines.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sqlite3.h>
#include <unistd.h>

using namespace db_routines;

// Registers the enum with Qt's meta-type system, through which addColumn, newRow and QFETCH carry
// the "part" column. It has to stand outside any namespace and ahead of those uses.
Q_DECLARE_METATYPE(DataFilePart)

class TestDbRoutines : public QObject {
    Q_OBJECT
  private slots:
    void firstStartCreatesFolderFileAndSchema() {
        TempDataHome home;
        QVERIFY(!QFileInfo::exists(home.dataFolder()));
        QCOMPARE(create_db(), QString());
        QVERIFY(QFileInfo(home.dataFile()).isFile());

        // Ordering by rowid gives the order of creation, so the comparison covers the sequence of
        // kSchema as well as its text. Names starting with "sqlite_" are SQLite's own objects,
        // such as automatic indexes.
        const QStringList schema = queryRows(
            home.dataFile(),
            "SELECT sql FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY rowid");
        QStringList expected;
        // SQLite keeps the text of a CREATE statement without its terminator: "CREATE TABLE t
        // (x);" is stored as "CREATE TABLE t (x)". Each entry of kSchema must therefore end in
        // exactly one ';' with nothing after it, or chopped(1) removes the wrong character.
        for (const char* statement : kSchema) {
            expected << QString::fromLatin1(statement).chopped(1);  // stored without ';'
        }
        QCOMPARE(schema, expected);
        QCOMPARE(queryRows(home.dataFile(), "SELECT * FROM options"), QStringList());
        // Nothing but the data file is left in the folder.
        QCOMPARE(QDir(home.dataFolder()).entryList(QDir::Files | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("data.sqlite")});
    }

    // The empty row matters because SQLite accepts a file of zero bytes as a new database: running
    // the schema on it would succeed and fill it. create_db() has to decide by the file's
    // presence, not by whether it opens.
    void existingFileIsLeftUntouched_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not a database") << QByteArray("my notes\n");
        QTest::newRow("empty file") << QByteArray();
    }
    void existingFileIsLeftUntouched() {
        QFETCH(QByteArray, content);
        TempDataHome home;
        QDir().mkpath(home.dataFolder());
        QFile file(home.dataFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing flushes QFile's buffer, so create_db() meets the full content on disk.
        file.close();
        QCOMPARE(create_db(), QString());
        QCOMPARE(home.fileBytes(), content);
    }

    void secondStartKeepsTheData() {
        TempDataHome home;
        home.makeSchema();
        home.exec("INSERT INTO options VALUES (1, '1500')");
        // Whole bytes are compared because a write that changes no row can still alter the file,
        // for instance the change counter in SQLite's header.
        const QByteArray before = home.fileBytes();
        QCOMPARE(create_db(), QString());
        QCOMPARE(home.fileBytes(), before);
    }

    void creationFailureLeavesNoFile() {
        TempDataHome home;
        // A plain file where the data folder belongs: neither folder nor file can be made.
        QFile blocker(home.dataFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QCOMPARE(create_db(), QStringLiteral("Database could not be created."));
        QVERIFY(QFileInfo(home.dataFolder()).isFile());
        // The blocker is the sole entry under the root, so the failed attempt left nothing beside
        // it either. The data folder's name is kAppId.
        QCOMPARE(QDir(home.root()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{QString::fromLatin1(kAppId)});
    }

    // db_path() does more than build a string: asking for the path also makes the folder again.
    // The data file went with the folder and is not expected back.
    void dbPathRecreatesARemovedFolder() {
        TempDataHome home;
        home.makeSchema();
        QVERIFY(QDir(home.dataFolder()).removeRecursively());
        QCOMPARE(db_path(), home.dataFile());
        QVERIFY(QFileInfo(home.dataFolder()).isDir());
    }

    // A file made by merely opening would be empty, and create_db() leaves an existing empty file
    // as it is, so the schema would then never be written.
    void openDbNeverCreatesTheFile() {
        TempDataHome home;
        QString message;
        QVERIFY(!open_db(message));
        QVERIFY(message.startsWith(QStringLiteral("The database couldn't be opened. Error: ")));
        QVERIFY(!QFileInfo::exists(home.dataFile()));
    }

    void openDbReportsAFolderInThePlaceOfTheFile() {
        TempDataHome home;
        home.putFolderAtDataFile();
        QString message;
        QVERIFY(!open_db(message));
        // The part after "Error: " is SQLite's own text for a file it cannot open. Unlike a file
        // with foreign content, a folder already fails at opening.
        QCOMPARE(
            message,
            QStringLiteral("The database couldn't be opened. Error: unable to open database file"));
    }

    // Every writer refuses what data_file_part() names; it must see the data file and its
    // journals through whatever spelling leads there, and nothing else.
    void dataFilePart_data() {
        QTest::addColumn<QString>("target");      // relative to the data home's root
        QTest::addColumn<QString>("cwd");         // the working folder, relative to the root
        QTest::addColumn<QString>("dataFileIs");  // "gone", "a link", or there as made
        QTest::addColumn<DataFilePart>("part");
        const QString data = QStringLiteral("org.brevanto.Brevanto/data.sqlite");
        // The parameters put the expected part second so that the two rarer settings can be left
        // out; the stream below must still follow the order of the addColumn calls. An omitted cwd
        // means the target is passed as an absolute path.
        const auto row = [](const char* name, const QString& target, DataFilePart part,
                            const QString& cwd = {}, const QString& dataFileIs = {}) {
            QTest::newRow(name) << target << cwd << dataFileIs << part;
        };
        row("plain", data, DataFilePart::DataFile);
        row("a/../a", "org.brevanto.Brevanto/../org.brevanto.Brevanto/data.sqlite",
            DataFilePart::DataFile);
        row("relative to the working folder", "data.sqlite", DataFilePart::DataFile,
            "org.brevanto.Brevanto");
        row("through a linked folder", "linked/data.sqlite", DataFilePart::DataFile);
        // The kernel takes ".." after the link from where the link leads, not from its text.
        row("'..' after a linked folder", "up/../data.sqlite", DataFilePart::DataFile);
        row("a link at the name", "out/b.sqlite", DataFilePart::DataFile);
        row("a link to that link", "out/chain.sqlite", DataFilePart::DataFile);
        // A hard link has a path of its own that leads to no other, so resolving paths cannot
        // match it; only the identity of the file itself can.
        row("a second hard link", "out/hard.sqlite", DataFilePart::DataFile);
        // With the file gone there is no identity to compare, and the answer has to come from the
        // folder and the name.
        row("before the data file exists", data, DataFilePart::DataFile, {}, "gone");
        // SQLite keeps the journal beside the file a linked data file leads to.
        row("a linked data file: its name", data, DataFilePart::DataFile, {}, "a link");
        row("a linked data file: where it leads", "kept/real.sqlite", DataFilePart::DataFile, {},
            "a link");
        row("a linked data file: the journal there", "kept/real.sqlite-journal",
            DataFilePart::Journal, {}, "a link");
        row("journal, not there", data + "-journal", DataFilePart::Journal);
        row("write-ahead log", data + "-wal", DataFilePart::Journal);
        row("shared-memory file", data + "-shm", DataFilePart::Journal);
        row("journal through a linked folder", "linked/data.sqlite-journal", DataFilePart::Journal);
        // This link dangles, since no journal exists, yet writing through it would create a file
        // exactly where SQLite looks for one.
        row("a link to where the journal would be", "out/journal.sqlite", DataFilePart::Journal);
        row("a copy of the data file", "out/copy.sqlite", DataFilePart::None);
        row("the same name elsewhere", "out/data.sqlite", DataFilePart::None);
        // The name starts like the data file's, but its suffix is none of the three SQLite uses,
        // so a bare prefix test would be wrong here.
        row("another file in the data folder", data + ".before-restore-2026-12-16T10-00-00",
            DataFilePart::None);
        row("the data folder", "org.brevanto.Brevanto", DataFilePart::None);
        row("a folder that does not exist", "gone/data.sqlite", DataFilePart::None);
    }
    void dataFilePart() {
        QFETCH(QString, target);
        QFETCH(QString, cwd);
        QFETCH(QString, dataFileIs);
        QFETCH(DataFilePart, part);
        TempDataHome home;
        home.makeSchema();
        const QDir root(home.root());
        // The first argument is stored in the link as given, so a relative one counts from the
        // link's own folder, not from the root: "../org.brevanto.Brevanto/data.sqlite" is right
        // for a link inside "out". A failed QVERIFY in here marks the test failed but returns only
        // from the lambda.
        const auto link = [&](const char* to, const char* at) {
            QVERIFY(::symlink(to, QFile::encodeName(root.filePath(at)).constData()) == 0);
        };
        // "sub" gives the link "up" a target one level below the data folder. "up/../data.sqlite"
        // then leads to the data file, while shortening the text first would give "data.sqlite" in
        // the root.
        QVERIFY(root.mkpath("out") && root.mkpath("org.brevanto.Brevanto/sub"));
        link("org.brevanto.Brevanto", "linked");
        link("org.brevanto.Brevanto/sub", "up");
        link("../org.brevanto.Brevanto/data.sqlite", "out/b.sqlite");
        link("b.sqlite", "out/chain.sqlite");
        link(QFile::encodeName(home.dataFile() + "-journal").constData(), "out/journal.sqlite");
        QVERIFY(::link(QFile::encodeName(home.dataFile()).constData(),
                       QFile::encodeName(root.filePath("out/hard.sqlite")).constData()) == 0);
        QVERIFY(QFile::copy(home.dataFile(), root.filePath("out/copy.sqlite")));
        QVERIFY(QFile::copy(home.dataFile(), root.filePath("out/data.sqlite")));
        QVERIFY(
            QFile::copy(home.dataFile(), home.dataFile() + ".before-restore-2026-12-16T10-00-00"));
        // Removing or moving the data file comes after the links and copies, because the hard link
        // and the copies need it in place. The rename below keeps the file's identity, and the new
        // link makes the old name lead to it.
        if (dataFileIs == "gone") QVERIFY(QFile::remove(home.dataFile()));
        if (dataFileIs == "a link") {
            QVERIFY(root.mkpath("kept"));
            QVERIFY(QFile::rename(home.dataFile(), root.filePath("kept/real.sqlite")));
            link("../kept/real.sqlite", "org.brevanto.Brevanto/data.sqlite");
        }

        const QString previous = QDir::currentPath();
        if (!cwd.isEmpty()) QVERIFY(QDir::setCurrent(root.filePath(cwd)));
        const DataFilePart found = data_file_part(cwd.isEmpty() ? root.filePath(target) : target);
        // Restored before the comparison: a failing QCOMPARE returns at once and would leave later
        // tests in a folder that is deleted with this home.
        QDir::setCurrent(previous);
        QCOMPARE(found, part);
    }

    // An absent value means the read failed; an empty one means nothing is set. A missing row and
    // a NULL both give the latter, with no message.
    void readDailyLeuc_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("hasValue");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("no row reads as empty") << "" << true << ""
                                               << "";
        QTest::newRow("NULL reads as empty") << "INSERT INTO options VALUES (1, NULL)" << true << ""
                                             << "";
        // The leading space and the final zero show that the text is neither trimmed nor passed
        // through a number.
        QTest::newRow("stored text as stored")
            << "INSERT INTO options VALUES (1, ' 1500.50')" << true << " 1500.50"
            << "";
        QTest::newRow("missing table") << "DROP TABLE options" << false << ""
                                       << "Error: no such table: options";
    }
    void readDailyLeuc() {
        QFETCH(QString, setup);
        QFETCH(bool, hasValue);
        QFETCH(QString, value);
        QFETCH(QString, message);
        TempDataHome home;
        home.makeSchema();
        if (!setup.isEmpty()) home.exec(setup);
        QString open_message;
        auto conn = open_db(open_message);
        QVERIFY(conn);
        const DailyLeuc read = read_daily_leuc(*conn);
        // A mismatch returns here, so the value is dereferenced below only when it is present.
        QCOMPARE(read.value.has_value(), hasValue);
        if (hasValue) QCOMPARE(*read.value, value);
        QCOMPARE(read.message, message);
    }

    void readDailyLeucFromANonDatabase() {
        TempDataHome home;
        home.putNonDatabaseAtDataFile();
        QString open_message;
        auto conn = open_db(open_message);
        QVERIFY2(conn, "SQLite opens lazily; the first statement finds out");
        // A successful open_db() therefore says nothing about the content, and a caller must still
        // handle an error from its first statement.
        const DailyLeuc read = read_daily_leuc(*conn);
        QVERIFY(!read.value);
        QCOMPARE(read.message, QStringLiteral("Error: file is not a database"));
    }

    // Every connection trusts nothing in the file's schema and keeps the schema SQLite's own:
    // a file from elsewhere cannot have its views or triggers call functions with effects, nor
    // can anything rewrite sqlite_master behind SQLite's back.
    void everyConnectionDistrustsTheSchema_data() {
        QTest::addColumn<bool>("dataFile");
        QTest::newRow("the data file (open_db)") << true;
        QTest::newRow("any other file (open_file, read-only)") << false;
    }
    void everyConnectionDistrustsTheSchema() {
        QFETCH(bool, dataFile);
        TempDataHome home;
        home.makeSchema();
        std::optional<brevanto::Connection> conn;
        if (dataFile) {
            QString message;
            conn = open_db(message);
        } else {
            int rc = SQLITE_OK;
            conn = open_file(home.dataFile(), SQLITE_OPEN_READONLY, rc);
            QCOMPARE(rc, SQLITE_OK);
        }
        QVERIFY(conn && conn->is_open());
        // Passing -1 asks SQLite for the current setting without changing it. The variables start
        // at -1, so a call that fails to fill them cannot pass for 0 or 1.
        int defensive = -1, trusted = -1;
        sqlite3_db_config(conn->handle(), SQLITE_DBCONFIG_DEFENSIVE, -1, &defensive);
        sqlite3_db_config(conn->handle(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, -1, &trusted);
        QCOMPARE(defensive, 1);
        QCOMPARE(trusted, 0);
        brevanto::Statement pragma(*conn, "PRAGMA trusted_schema");
        QCOMPARE(pragma.step(), brevanto::Statement::Step::Row);
        QCOMPARE(pragma.column_text(0), QStringLiteral("0"));
        // Only the open_db() connection is tried with a write; the other was opened read-only and
        // would refuse it for that reason alone.
        if (dataFile) {
            // Defensive mode ignores writable_schema, so the schema cannot be written directly.
            QVERIFY(conn->exec("PRAGMA writable_schema = ON"));
            QVERIFY(
                !conn->exec("UPDATE sqlite_master SET sql = 'CREATE TABLE foods (x)' WHERE "
                            "name = 'foods'"));
            QCOMPARE(queryRows(home.dataFile(), "SELECT count(*) FROM pragma_table_info('foods')"),
                     QStringList{"8"});
        }
    }
};

QTEST_GUILESS_MAIN(TestDbRoutines)
#include "tst_db_routines.moc"
