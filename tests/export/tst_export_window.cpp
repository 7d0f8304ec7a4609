#include "app/App.h"
#include "export/export_window.h"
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
    int asked_ = 0;
    export_window::Asker previous_;

  private slots:
    void init() {
        asked_ = 0;
        previous_ = export_window::set_asker([this](QWidget*) {
            ++asked_;
            return answer_;
        });
    }
    void cleanup() {
        export_window::set_asker(previous_);
        closeMainWindow();
    }

    void exportWritesTheFilesAndSaysWhere() {
        startMainWindow("1500");
        QTemporaryDir out;
        answer_ = export_window::Request{out.path(), {}};
        MainMenuBar()->mnuExport->trigger();
        QCOMPARE(asked_, 1);
        QCOMPARE(recorder_->messages,
                 QStringList{QStringLiteral("Exported saved-foods.csv, diary-entries.csv, "
                                            "daily-totals.csv, blood-levels.csv to %1.")
                                 .arg(out.path())});
        QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(), 4);
    }

    void cancelWritesNothing() {
        startMainWindow("1500");
        answer_.reset();
        MainMenuBar()->mnuExport->trigger();
        QCOMPARE(asked_, 1);
        QCOMPARE(recorder_->messages, QStringList());
    }

    void failureShowsTheOneMessage() {
        startMainWindow("1500");
        answer_ = export_window::Request{home_->root() + "/missing", {}};
        MainMenuBar()->mnuExport->trigger();
        QCOMPARE(recorder_->messages, QStringList{data_export::kExportFailed.arg(
                                          "No such folder: " + home_->root() + "/missing")});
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
        QCOMPARE(dialog.to()->date(), QDate(2026, 1, 1));

        dialog.allDays()->setChecked(true);
        QVERIFY(!dialog.from()->isEnabled());
        request = dialog.request();
        QVERIFY(!request->range.from && !request->range.to);

        dialog.folder()->clear();
        QVERIFY(!dialog.exportButton()->isEnabled());
        QVERIFY(!dialog.request());
    }
};

int main(int argc, char** argv) {
    App app(argc, argv);
    TestExportWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_export_window.moc"
