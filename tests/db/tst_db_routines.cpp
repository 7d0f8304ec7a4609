#include "db/db_routines.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sqlite3.h>

using namespace db_routines;

class TestDbRoutines : public QObject {
    Q_OBJECT
  private slots:
    void firstStartCreatesFolderFileAndSchema() {
        TempDataHome home;
        QVERIFY(!QFileInfo::exists(home.dataFolder()));
        QCOMPARE(create_db(), QString());
        QVERIFY(QFileInfo(home.dataFile()).isFile());

        const QStringList schema = queryRows(
            home.dataFile(),
            "SELECT sql FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY rowid");
        QStringList expected;
        for (const char* statement : kSchema) {
            expected << QString::fromLatin1(statement).chopped(1);  // stored without ';'
        }
        QCOMPARE(schema, expected);
        QCOMPARE(queryRows(home.dataFile(), "SELECT * FROM options"), QStringList());
        // Nothing but the data file is left in the folder.
        QCOMPARE(QDir(home.dataFolder()).entryList(QDir::Files | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("data.sqlite")});
    }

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
        file.close();
        QCOMPARE(create_db(), QString());
        QCOMPARE(home.fileBytes(), content);
    }

    void secondStartKeepsTheData() {
        TempDataHome home;
        home.makeSchema();
        home.exec("INSERT INTO options VALUES (1, '1500')");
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
        QCOMPARE(QDir(home.root()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{QString::fromLatin1(kAppId)});
    }

    void dbPathRecreatesARemovedFolder() {
        TempDataHome home;
        home.makeSchema();
        QVERIFY(QDir(home.dataFolder()).removeRecursively());
        QCOMPARE(db_path(), home.dataFile());
        QVERIFY(QFileInfo(home.dataFolder()).isDir());
    }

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
        QCOMPARE(
            message,
            QStringLiteral("The database couldn't be opened. Error: unable to open database file"));
    }

    void readDailyLeuc_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("hasValue");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("no row reads as empty") << "" << true << ""
                                               << "";
        QTest::newRow("NULL reads as empty") << "INSERT INTO options VALUES (1, NULL)" << true << ""
                                             << "";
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
        int defensive = -1, trusted = -1;
        sqlite3_db_config(conn->handle(), SQLITE_DBCONFIG_DEFENSIVE, -1, &defensive);
        sqlite3_db_config(conn->handle(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, -1, &trusted);
        QCOMPARE(defensive, 1);
        QCOMPARE(trusted, 0);
        brevanto::Statement pragma(*conn, "PRAGMA trusted_schema");
        QCOMPARE(pragma.step(), brevanto::Statement::Step::Row);
        QCOMPARE(pragma.column_text(0), QStringLiteral("0"));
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
