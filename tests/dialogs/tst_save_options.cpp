/*
 * Runs save_options() on typed texts and checks the result against the options table of a
 * temporary data home. An accepted text ends up as the single row with ID 1, as text and otherwise
 * as typed, except that a locale's decimal comma becomes a point. A refused text or a failing
 * database leaves the file byte for byte unchanged. Each data row works on a home of its own, so
 * no earlier allowance is present unless the test writes one.
 */
#include "dialogs/save_options.h"
#include "support/test_support.h"

#include <QFileInfo>
#include <QLocale>
#include <QTest>

Q_DECLARE_METATYPE(SaveOutcome)

// Saving the recommended daily leucine without a window.
class TestSaveOptions : public QObject {
    Q_OBJECT
  private slots:
    void save_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("stored");
        QTest::newRow("lowest") << "0" << true;
        QTest::newRow("highest") << "10000" << true;
        QTest::newRow("fraction") << "1500.75" << true;
        // Passes the range check because -0 equals 0 as a number, yet the text stored is "-0", as
        // the query in save() expects.
        QTest::newRow("negative zero reads as 0") << "-0" << true;
        QTest::newRow("exponent") << "1.5e3" << true;
        QTest::newRow("surrounding spaces, kept") << " 1500 " << true;
        // With the row "highest" this pins the upper bound: 10000 itself is allowed, and the
        // smallest step tried above it is not.
        QTest::newRow("just above the top") << "10000.001" << false;
        QTest::newRow("above") << "10001" << false;
        QTest::newRow("negative") << "-1" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("spaces only") << "   " << false;
        QTest::newRow("words") << "a lot" << false;
        QTest::newRow("unit attached") << "1500mg" << false;
        // The comma groups thousands here and is refused; it is not dropped to make 1500.5.
        QTest::newRow("grouping") << "1,500.5" << false;
        QTest::newRow("nan") << "nan" << false;
        QTest::newRow("inf") << "inf" << false;
        QTest::newRow("-infinity") << "-infinity" << false;
        // The largest double is about 1.8e308, so this text has the form of a number but no finite
        // value.
        QTest::newRow("beyond a double") << "1e400" << false;
        QTest::newRow("hexadecimal") << "0x10" << false;
    }

    void save() {
        QFETCH(QString, text);
        QFETCH(bool, stored);
        TempDataHome home;
        home.makeSchema();
        const QByteArray before = home.fileBytes();
        const SaveOptionsResult result = save_options(text);
        if (stored) {
            QCOMPARE(result.outcome, SaveOutcome::Stored);
            QCOMPARE(result.message, QString());
            // For "1.5e3" the expected row is "1|text|1.5e3". The typeof() column guards against a
            // number being stored, which would lose the spelling and the spaces.
            QCOMPARE(queryRows(home.dataFile(),
                               "SELECT ID, typeof(rec_daily_leuc), rec_daily_leuc FROM options"),
                     QStringList{"1|text|" + text});
        } else {
            QCOMPARE(result.outcome, SaveOutcome::Rejected);
            QCOMPARE(result.message, QStringLiteral("Please enter a value 0 to 10000"));
            QCOMPARE(home.fileBytes(), before);
        }
    }

    // Where the locale writes a decimal comma, it is stored as the point, and the result says
    // what was stored; anything else is stored as typed.
    void storedForm_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("decimal comma") << "1500,5"
                                       << "1500.5";
        QTest::newRow("point") << "1500.5"
                               << "1500.5";
        QTest::newRow("spaces") << " 1500 "
                                << " 1500 ";
    }
    void storedForm() {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        TempDataHome home;
        home.makeSchema();
        // Keeps the current default locale, to be restored straight after the call: a failing
        // QCOMPARE leaves the function and would skip any restoring placed after it.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const SaveOptionsResult result = save_options(text);
        QLocale::setDefault(before);
        QCOMPARE(result.outcome, SaveOutcome::Stored);
        // The result must carry the same text as the file, so that "1500,5" is reported back to
        // the caller as "1500.5" and not as typed.
        QCOMPARE(result.stored, stored);
        QCOMPARE(queryRows(home.dataFile(), "SELECT rec_daily_leuc FROM options"),
                 QStringList{stored});
    }

    void savingTwiceKeepsOneRow() {
        TempDataHome home;
        home.makeSchema();
        QCOMPARE(save_options("1500").outcome, SaveOutcome::Stored);
        QCOMPARE(save_options("1200.5").outcome, SaveOutcome::Stored);
        // The second save takes the place of the first under ID 1. A second row would leave it
        // open which allowance is in force.
        QCOMPARE(queryRows(home.dataFile(), "SELECT ID, rec_daily_leuc FROM options"),
                 QStringList{"1|1200.5"});
    }

    // Real SQLite failures: the message names the cause, and the data file is as it was.
    void failures_data() {
        QTest::addColumn<Breakage>("breakage");
        QTest::addColumn<SaveOutcome>("outcome");
        QTest::addColumn<QString>("message");
        QTest::newRow("folder at the data file")
            << Breakage::FolderAtFile << SaveOutcome::CannotOpen
            << "The database couldn't be opened. Error: unable to open database file";
        // Opening succeeds because SQLite reads the file's header only with the first statement,
        // so the error arrives as a failed insert.
        QTest::newRow("not a database") << Breakage::NotADatabase << SaveOutcome::InsertFailed
                                        << "Error: file is not a database";
        QTest::newRow("options table missing")
            << Breakage::NoOptionsTable << SaveOutcome::InsertFailed
            << "Error: no such table: options";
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
        if (breakage == Breakage::LockHeld) {
            home.makeSchema();
            // Has to come before break_data_file(), which takes the lock. The allowance of 1500
            // must still be there after the refused 900.
            home.exec("INSERT INTO options VALUES (1, '1500')");
        }
        break_data_file(home, breakage, lock);
        // The snapshot shows the file already damaged or locked, so any difference later comes
        // from save_options() alone.
        const QByteArray before = home.fileBytes();
        const SaveOptionsResult result = save_options("900");
        QCOMPARE(result.outcome, outcome);
        QCOMPARE(result.message, message);
        // Released before the file is read back, and not before the call: the save has to give up
        // while the lock is still held.
        lock.reset();
        QCOMPARE(home.fileBytes(), before);
        // Makes sure that the failed save did not put a data file in the folder's place.
        if (breakage == Breakage::FolderAtFile) QVERIFY(QFileInfo(home.dataFile()).isDir());
        if (breakage == Breakage::LockHeld) {
            QCOMPARE(queryRows(home.dataFile(), "SELECT rec_daily_leuc FROM options"),
                     QStringList{"1500"});
        }
    }
};

// No widget is involved, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestSaveOptions)
#include "tst_save_options.moc"
