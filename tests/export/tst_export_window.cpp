#include "app/ui/App.h"
#include "export/ui/export_window.h"
#include "support/gui_support.h"
#include "ui/MainMenuBar.h"
#include "ui/mainWin.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

Q_DECLARE_METATYPE(std::optional<export_window::Request>)

// File > Export… through the menu item, with the dialog answered by the test, and the dialog's
// controls on their own.
class TestExportWindow : public QObject, protected MainWindowFixture {
    Q_OBJECT

    std::optional<export_window::Request> answer_;
    // Counts calls of the asker, so a test can tell that one click on the menu item asks exactly
    // once.
    int asked_ = 0;
    export_window::Asker previous_;

  private slots:
    // answer_ is not reset here, so a test that triggers the menu item must set it first. The
    // lambda captures this and must not outlive the test object, which is why cleanup puts the
    // previous asker back.
    void init() {
        asked_ = 0;
        previous_ = export_window::set_asker([this](QWidget*) {
            ++asked_;
            return answer_;
        });
    }
    // Runs even when a check has failed and left the test early, so the next test starts without
    // this one's asker or window.
    void cleanup() {
        export_window::set_asker(previous_);
        closeMainWindow();
    }

    void exportWritesTheFilesAndSaysWhere() {
        startMainWindow("1500");
        QTemporaryDir out;
        // The empty range sets neither a first nor a last day.
        answer_ = export_window::Request{out.path(), {}};
        MainMenuBar()->mnuExport->trigger();
        QCOMPARE(asked_, 1);
        QCOMPARE(
            recorder_->messages,
            QStringList{QStringLiteral("Exported saved-foods.csv, diary-entries.csv, "
                                       "daily-totals.csv, blood-levels.csv, recipes.csv to %1.")
                            .arg(out.path())});
        QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(), 5);
    }

    void cancelWritesNothing() {
        startMainWindow("1500");
        // An empty optional is how the asker reports a cancelled dialog.
        answer_.reset();
        MainMenuBar()->mnuExport->trigger();
        QCOMPARE(asked_, 1);
        QCOMPARE(recorder_->messages, QStringList());
    }

    // A folder typed that does not exist yet is made, and the confirmation says so; one that
    // cannot be made is named in full with the system's reason.
    void aMissingFolderIsMade() {
        startMainWindow("1500");
        const QString missing = home_->root() + "/Documents/clinic";
        answer_ = export_window::Request{missing, {}};
        MainMenuBar()->mnuExport->trigger();
        QCOMPARE(recorder_->messages,
                 QStringList{QStringLiteral("Made the folder %1 and exported saved-foods.csv, "
                                            "diary-entries.csv, daily-totals.csv, "
                                            "blood-levels.csv, recipes.csv to it.")
                                 .arg(missing)});
        // In Qt's permission flags the two low hex digits belong to group and others, so the new
        // folder must be open to its owner alone: 0x7700 passes, while 0x7755 leaves 0x0055 and
        // fails.
        QCOMPARE(QFileInfo(missing).permissions() & 0x0077, QFileDevice::Permissions());
        QCOMPARE(QDir(missing).entryList(QDir::Files).size(), 5);
    }

    void failureShowsTheOneMessage() {
        startMainWindow("1500");
        // A plain file where a parent folder is needed makes creation fail with "Not a directory"
        // whatever the user's rights, so the test does not depend on permissions.
        QFile blocker(home_->root() + "/a file");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        answer_ = export_window::Request{blocker.fileName() + "/out", {}};
        MainMenuBar()->mnuExport->trigger();
        QCOMPARE(recorder_->messages, QStringList{data_export::kExportFailed.arg(
                                          blocker.fileName() + "/out", "Not a directory")});
        QVERIFY(!QFileInfo::exists(blocker.fileName() + "/out"));
    }

    // A folder that cannot be made is named in full, and the dialog stays open with every choice
    // as it was.
    void aFailedExportKeepsTheDialog() {
        startMainWindow("1500");
        QFile blocker(home_->root() + "/a file");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        export_window::ExportDialog dialog;
        // Gives the dialog the real export to run on the button click, so its result decides
        // whether the dialog closes.
        dialog.setAttempt(export_window::run);
        const QString folder = blocker.fileName() + "/out";
        dialog.folder()->setText(folder);
        dialog.from()->setDate(QDate(2026, 1, 1));
        dialog.show();
        QTest::mouseClick(dialog.exportButton(), Qt::LeftButton);
        QCOMPARE(recorder_->messages,
                 QStringList{data_export::kExportFailed.arg(folder, "Not a directory")});
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.folder()->text(), folder);
        QCOMPARE(dialog.from()->date(), QDate(2026, 1, 1));

        recorder_->messages.clear();
        // This folder already exists, so the retry succeeds with the "Exported" wording, not "Made
        // the folder", and the dialog closes.
        dialog.folder()->setText(home_->root());
        QTest::mouseClick(dialog.exportButton(), Qt::LeftButton);
        QCOMPARE(recorder_->messages.size(), 1);
        QVERIFY(recorder_->messages[0].startsWith("Exported "));
        QVERIFY(!dialog.isVisible());
    }

    void dialogGivesTheFolderAndTheDays() {
        export_window::ExportDialog dialog;
        dialog.folder()->setText(QStringLiteral("/tmp/out"));
        dialog.from()->setDate(QDate(2026, 1, 1));
        dialog.to()->setDate(QDate(2026, 3, 31));
        std::optional<export_window::Request> request = dialog.request();
        QVERIFY(request);
        QCOMPARE(request->folder, QStringLiteral("/tmp/out"));
        QCOMPARE(request->range.from, std::optional<QDate>(QDate(2026, 1, 1)));
        QCOMPARE(request->range.to, std::optional<QDate>(QDate(2026, 3, 31)));

        // The last day cannot be set before the first.
        dialog.to()->setDate(QDate(2025, 12, 1));
        // 1 December 2025 lies before the first day, so the control holds 1 January 2026 instead.
        QCOMPARE(dialog.to()->date(), QDate(2026, 1, 1));

        // Checking all days drops both limits from the request, although dates were set in both
        // controls.
        dialog.allDays()->setChecked(true);
        QVERIFY(!dialog.from()->isEnabled());
        request = dialog.request();
        QVERIFY(!request->range.from && !request->range.to);

        dialog.folder()->clear();
        QVERIFY(!dialog.exportButton()->isEnabled());
        QVERIFY(!dialog.request());
    }
};

// The application object must exist before any widget is made. qExec returns the number of failed
// tests, so the exit code is zero only when none failed.
int main(int argc, char** argv) {
    App app(argc, argv);
    TestExportWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_export_window.moc"
