#include "db/data_identity.h"
#include "db/db_routines.h"
#include "support/test_support.h"

#include <QFile>
#include <QTest>

#include <unistd.h>

using data_identity::Identity;

// Which file the data path names, and what a connection to a file that a restore has since
// renamed away may no longer do.
class TestDataIdentity : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDataHome> home_;

    QString run(brevanto::Connection& conn, const char* sql) {
        brevanto::Statement stmt(conn, sql);
        if (stmt.step() == brevanto::Statement::Step::Error) return "error: " + conn.error_text();
        return stmt.column_text(0);
    }

  private slots:
    void init() {
        home_ = std::make_unique<TempDataHome>();
        home_->makeSchema();
    }
    void cleanup() { home_.reset(); }

    // A file keeps its identity through writes; a file renamed into its place, even one alike
    // byte for byte, is another. A symbolic link at the data path names the file it points to.
    void identityIsTheFileNotItsName() {
        const Identity first = data_identity::current();
        QVERIFY(first.known);
        home_->exec("INSERT INTO options VALUES (1, '1500')");
        QCOMPARE(data_identity::current(), first);
        QVERIFY(data_identity::still(first));

        const data_identity::Reading reading;
        home_->putCopyInPlace();
        QVERIFY(data_identity::current().known);
        QVERIFY(data_identity::current() != first);
        QVERIFY(!data_identity::still(first));
        // Rows read while the file was replaced may come from either file.
        QVERIFY(!reading.settle().known);
        QVERIFY(!data_identity::still(Identity{}));

        const QString elsewhere = home_->root() + "/elsewhere.sqlite";
        QVERIFY(QFile::rename(home_->dataFile(), elsewhere));
        QVERIFY(!data_identity::current().known);
        QVERIFY(QFile::link(elsewhere, home_->dataFile()));
        QCOMPARE(data_identity::current(), data_identity::of(elsewhere));
    }

    // A connection that opened the data file before a restore renamed another into its place
    // reads the file it opened, and leaves alone the journal of a write in progress on the new
    // one: that write commits whole.
    void connectionToAReplacedFileLeavesTheNewJournalAlone() {
        home_->exec(
            "CREATE TABLE t (x TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
            "FROM n WHERE i < 2000) INSERT INTO t SELECT hex(randomblob(40)) || i FROM n");
        QString message;
        auto earlier = db_routines::open_db(message);
        QVERIFY2(earlier, qPrintable(message));
        // The restore: the earlier file kept under another name, a changed copy in its place.
        QCOMPARE(::link(QFile::encodeName(home_->dataFile()).constData(),
                        QFile::encodeName(home_->dataFile() + ".kept").constData()),
                 0);
        home_->putCopyInPlace("DELETE FROM t WHERE rowid > 1000");

        auto writer = db_routines::open_db(message);
        QVERIFY2(writer, qPrintable(message));
        // A cache this small writes the journal out before the commit.
        QVERIFY(writer->exec("PRAGMA cache_size = 2"));
        QVERIFY(writer->exec("BEGIN IMMEDIATE"));
        QVERIFY(writer->exec("UPDATE t SET x = 'new'"));
        QVERIFY(QFile::exists(home_->dataFile() + "-journal"));

        QCOMPARE(run(*earlier, "SELECT count(*) FROM t"), QStringLiteral("2000"));
        QVERIFY(QFile::exists(home_->dataFile() + "-journal"));
        QVERIFY2(writer->exec("COMMIT"), qPrintable(writer->error_text()));
        earlier.reset();
        writer.reset();

        QCOMPARE(queryRows(home_->dataFile(), "PRAGMA integrity_check"), QStringList{"ok"});
        QCOMPARE(queryRows(home_->dataFile(), "SELECT count(*), min(x), max(x) FROM t"),
                 QStringList{"1000|new|new"});
        QCOMPARE(queryRows(home_->dataFile() + ".kept", "SELECT count(*) FROM t WHERE x = 'new'"),
                 QStringList{"0"});
        QCOMPARE(queryRows(home_->dataFile() + ".kept", "PRAGMA integrity_check"),
                 QStringList{"ok"});
    }
};

QTEST_GUILESS_MAIN(TestDataIdentity)
#include "tst_data_identity.moc"
