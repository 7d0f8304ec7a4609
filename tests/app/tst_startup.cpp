#include "app/ui/App.h"
#include "db/db_routines.h"
#include "support/gui_support.h"
#include "ui/MainMenuBar.h"
#include "ui/mainWin.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

class TestStartup : public QObject {
    Q_OBJECT
  private slots:
    // The main window reads the allowance as it opens; had it opened before the data file was
    // made, that read would have failed with a message.
    void dataFileExistsBeforeTheMainWindowOpens() {
        TempDataHome home;
        MessageRecorder recorder;
        static_cast<App*>(qApp)->start();
        const std::unique_ptr<class mainWin> window(mainWin());
        QCOMPARE(recorder.messages, QStringList());
        QVERIFY(QFileInfo(home.dataFile()).isFile());
        QCOMPARE(queryRows(home.dataFile(), "SELECT count(*) FROM sqlite_master"),
                 QStringList{"5"});  // two tables, two indexes and SQLite's sequence table
        QVERIFY(window->isVisible());
        QCOMPARE(window->menuBar(), static_cast<QMenuBar*>(MainMenuBar()));
        QCOMPARE(App::CALC_LEUC, QString());
        QCOMPARE(App::MEAL_TOTAL_LEUC, 0);
    }

    void creationFailureIsReportedAndTheWindowStillOpens() {
        TempDataHome home;
        // A plain file where the data folder belongs.
        QFile blocker(home.dataFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        MessageRecorder recorder;
        static_cast<App*>(qApp)->start();
        const std::unique_ptr<class mainWin> window(mainWin());
        QCOMPARE(recorder.messages.value(0), QStringLiteral("Database could not be created."));
        QCOMPARE(recorder.messages.size(), 2);
        QVERIFY(recorder.messages.value(1).startsWith(
            QStringLiteral("The database couldn't be opened. Error: ")));
        QVERIFY(window->isVisible());
    }
};

int main(int argc, char** argv) {
    App app(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_startup.moc"
