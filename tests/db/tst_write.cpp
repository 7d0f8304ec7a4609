#include "db/db_routines.h"
#include "support/test_support.h"

#include <QTest>

#include <sqlite3.h>

using brevanto::Binding;
using brevanto::Connection;
using brevanto::Statement;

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
};

QTEST_GUILESS_MAIN(TestWrite)
#include "tst_write.moc"
