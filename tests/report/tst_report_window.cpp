#include "app/dates.h"
#include "app/ui/App.h"
#include "blood/blood.h"
#include "diary/diary.h"
#include "report/pdf_text.h"
#include "report/ui/report_window.h"
#include "support/gui_support.h"
#include "ui/MainMenuBar.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>

// File > Clinic Report… and File > Print… through the menu, with the dialogs answered by the
// test, and the PDF read back as text.
namespace {

// A day as lists, tables and the report show it: the locale's short form.
QString day(const char* iso) { return dates::short_text(QDate::fromString(iso, Qt::ISODate)); }

QString tables_of(const schema::Feature& feature) {
    QString sql;
    for (const schema::Object& object : feature.objects) {
        sql += QString::fromUtf8(object.create) + QLatin1Char(';');
    }
    return sql;
}

// Three days of December with entries, one over its allowance and one without one, and blood
// samples on either side of the target range, one of them outside the report's days.
QString seed() {
    return tables_of(diary::kDiarySchema) + tables_of(blood::kBloodSchema) +
           "INSERT INTO diary_days VALUES ('2026-12-01', '300'), ('2026-12-02', '300');"
           "INSERT INTO diary_entries VALUES "
           "(NULL, '2026-11-20', '08:00', 'Breakfast', 'Before the period', 1, 1, 777, 2, NULL),"
           "(NULL, '2026-12-01', '08:00', 'Breakfast', 'Milk', 2, 4.5, 270, 9, NULL),"
           "(NULL, '2026-12-01', '12:00', 'Lunch', 'Rice', 1, 2, 120, 4, NULL),"
           "(NULL, '2026-12-02', '12:00', 'Lunch', 'Rice', 1, 2, 250.25, 4, NULL),"
           "(NULL, '2026-12-05', '19:00', 'Dinner', 'Pear', NULL, NULL, 30, 1, NULL);"
           "INSERT INTO blood_samples VALUES "
           "(NULL, '2026-11-20', '08:00', 888, NULL, NULL, NULL, 'before the period'),"
           "(NULL, '2026-12-02', '07:15', 310, 61, 180, 4.2, 'fasting'),"
           "(NULL, '2026-12-04', '18:30', 99.5, NULL, NULL, NULL, '');"
           "INSERT INTO blood_settings VALUES (1, 'umol/L', 100, 300);";
}

int mode_of(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    return int(st.st_mode & 07777);
}

const clinic_report::Range kDecember{QDate(2026, 12, 1), QDate(2026, 12, 7)};

}  // namespace

Q_DECLARE_METATYPE(report_window::ReportDialog::Purpose)

class TestReportWindow : public QObject, protected MainWindowFixture {
    Q_OBJECT

    std::optional<report_window::Request> answer_;
    QList<report_window::ReportDialog::Purpose> asked_;
    report_window::Asker previous_;
    report_window::PrintAsker previousPrint_;
    QString printTo_;  // where the test's print dialog sends the pages; empty: cancel
    QPageSize printedSize_;

    // What a clinic reads off the report of December's first week.
    static void checkTheFigures(const QString& pdf) {
        const QString text = pdf_text::text(pdf);
        QVERIFY2(text.contains("Clinic report"), qPrintable(text));
        QVERIFY(text.contains("Period: " + dates::long_text(QDate(2026, 12, 1)) + " to " +
                              dates::long_text(QDate(2026, 12, 7)) + " (7 days)"));
        // What was prescribed, at the top, before the chart.
        const qsizetype chart = text.indexOf("Leucine per day");
        const qsizetype allowance = text.indexOf("Daily leucine allowance now: 1500 mg");
        const qsizetype target =
            text.indexOf(QString::fromUtf8("Leucine target range: 100 to 300 µmol/L"));
        QVERIFY2(allowance >= 0 && allowance < chart, qPrintable(text));
        QVERIFY(target >= 0 && target < chart);
        // The chart, with its legend.
        QVERIFY2(text.contains("Leucine eaten (mg)"), qPrintable(text));
        // The daily totals against the allowance; nothing from before the period.
        QVERIFY2(pdf_text::has_row(text, {day("2026-12-01"), "390", "300", "+90", "over"}),
                 qPrintable(text));
        QVERIFY(pdf_text::has_row(text, {day("2026-12-02"), "250.3", "300", "-49.8"}));
        QVERIFY(pdf_text::has_row(text, {day("2026-12-05"), "30", "not set"}));
        QVERIFY(!text.contains("777"));
        // The averages and the days over.
        QVERIFY(text.contains("Days logged: 3 of 7"));
        QVERIFY(text.contains("Average daily leucine: 223.4 mg"));
        QVERIFY(text.contains("Days over the allowance: 1"));
        QVERIFY(text.contains("Average deviation from the allowance: 20.1 mg over (6.7 %)"));
        // The blood levels against the target range.
        QVERIFY(text.contains(QString::fromUtf8("Leucine target range: 100 to 300 µmol/L")));
        QVERIFY(pdf_text::has_row(
            text, {day("2026-12-02"), "07:15", "310", "61", "180", "4.2", "above", "fasting"}));
        QVERIFY(pdf_text::has_row(text, {day("2026-12-04"), "18:30", "99.5", "below"}));
        QVERIFY(!text.contains("888"));
    }

  private slots:
    void initTestCase() {
        if (!pdf_text::available()) QFAIL("pdftotext (Debian package poppler-utils) is needed");
    }
    void init() {
        asked_.clear();
        printTo_.clear();
        previous_ = report_window::set_asker(
            [this](report_window::ReportDialog::Purpose purpose, QWidget*) {
                asked_ << purpose;
                return answer_;
            });
        previousPrint_ = report_window::set_print_asker([this](QPrinter& printer, QWidget*) {
            printedSize_ = printer.pageLayout().pageSize();
            if (printTo_.isEmpty()) return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printTo_);
            return true;
        });
    }
    void cleanup() {
        report_window::set_asker(previous_);
        report_window::set_print_asker(previousPrint_);
        closeMainWindow();
    }

    void theMenuWritesThePdf() {
        startMainWindow("1500", seed());
        const QString file = home_->root() + "/report.pdf";
        answer_ = report_window::Request{file, kDecember};
        MainMenuBar()->mnuClinicReport->trigger();
        QCOMPARE(asked_, QList{report_window::ReportDialog::Purpose::File});
        QCOMPARE(recorder_->messages, QStringList{clinic_report::written_message(file)});
        QCOMPARE(mode_of(file), 0600);
        // The test runs in the C locale, which measures in the metric system.
        QCOMPARE(pdf_text::page_size(file), "A4");
        checkTheFigures(file);
        QCOMPARE(QDir(home_->root()).entryList({"report.pdf*"}, QDir::Files),
                 QStringList{"report.pdf"});
    }

    void printSendsTheSamePagesToThePrinter() {
        startMainWindow("1500", seed());
        answer_ = report_window::Request{{}, kDecember};
        printTo_ = home_->root() + "/printed.pdf";
        MainMenuBar()->mnuPrint->trigger();
        QCOMPARE(asked_, QList{report_window::ReportDialog::Purpose::Print});
        QCOMPARE(recorder_->messages, QStringList());
        QCOMPARE(printedSize_.id(), report_window::locale_page_size().id());
        checkTheFigures(printTo_);
        // Sent to a file, the pages are as private as a saved report, whatever the umask.
        const mode_t umask = ::umask(022);
        QCOMPARE(mode_of(printTo_), 0600);
        QFile::remove(printTo_);
        MainMenuBar()->mnuPrint->trigger();
        ::umask(umask);
        QCOMPARE(mode_of(printTo_), 0600);
    }

    // A period with nothing recorded says so once for the diary and once for the blood levels.
    void anEmptyPeriodSaysSoOnce() {
        startMainWindow("1500");
        const QString file = home_->root() + "/empty.pdf";
        QCOMPARE(report_window::write_report(file, {QDate(2026, 1, 1), QDate(2026, 1, 7)}),
                 QString());
        const QString text = pdf_text::text(file);
        QCOMPARE(text.count("Nothing was logged in the diary in this period."), 1);
        QCOMPARE(text.count("No blood samples in this period."), 1);
    }

    void cancelledDialogsDoNothing() {
        startMainWindow("1500", seed());
        answer_ = std::nullopt;
        MainMenuBar()->mnuClinicReport->trigger();
        MainMenuBar()->mnuPrint->trigger();
        answer_ = report_window::Request{{}, kDecember};
        MainMenuBar()->mnuPrint->trigger();  // the print dialog cancelled
        QCOMPARE(asked_.size(), 3);
        QCOMPARE(recorder_->messages, QStringList());
        QCOMPARE(QDir(home_->root()).entryList(QDir::Files), QStringList());
    }

    // A file that cannot be written is named in full, and the dialog stays open with every
    // choice as it was; once the file is corrected, Save writes it and the dialog closes.
    void aFailedWriteKeepsTheDialog() {
        startMainWindow("1500", seed());
        report_window::ReportDialog dialog(report_window::ReportDialog::Purpose::File);
        dialog.setAttempt(report_window::save);
        const QString missing = home_->root() + "/Documents/report.pdf";
        dialog.file()->setText(missing);
        dialog.from()->setDate(QDate(2026, 12, 1));
        dialog.to()->setDate(QDate(2026, 12, 5));
        dialog.show();
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        QCOMPARE(recorder_->messages, QStringList{clinic_report::kReportFailed.arg(
                                          missing, "No such file or directory")});
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.file()->text(), missing);
        QCOMPARE(dialog.from()->date(), QDate(2026, 12, 1));
        QCOMPARE(dialog.to()->date(), QDate(2026, 12, 5));

        recorder_->messages.clear();
        const QString file = home_->root() + "/report.pdf";
        dialog.file()->setText(file);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        QCOMPARE(recorder_->messages, QStringList{clinic_report::written_message(file)});
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void failuresSayWhy() {
        startMainWindow("1500", seed());
        answer_ = report_window::Request{home_->root() + "/missing/report.pdf", kDecember};
        MainMenuBar()->mnuClinicReport->trigger();
        QCOMPARE(recorder_->messages,
                 QStringList{clinic_report::kReportFailed.arg(home_->root() + "/missing/report.pdf",
                                                              "No such file or directory")});

        recorder_->messages.clear();
        home_->putNonDatabaseAtDataFile();
        for (QAction* item : {MainMenuBar()->mnuClinicReport, MainMenuBar()->mnuPrint}) {
            answer_ = report_window::Request{home_->root() + "/report.pdf", kDecember};
            item->trigger();
        }
        QCOMPARE(recorder_->messages, QStringList(2, "Error: file is not a database"));
        QVERIFY(!QFileInfo::exists(home_->root() + "/report.pdf"));
    }

    // Neither the report's file nor the print dialog's "print to file" may be the data file.
    void neitherMenuWritesOverTheDataFile() {
        startMainWindow("1500", seed());
        const QByteArray before = home_->fileBytes();
        answer_ = report_window::Request{home_->dataFile(), kDecember};
        MainMenuBar()->mnuClinicReport->trigger();
        answer_ = report_window::Request{{}, kDecember};
        printTo_ = home_->dataFolder() + "/../org.brevanto.Brevanto/data.sqlite";
        MainMenuBar()->mnuPrint->trigger();
        QCOMPARE(recorder_->messages, QStringList(2, clinic_report::kReportIsDataFile));
        QCOMPARE(home_->fileBytes(), before);
    }

    // A long period runs over several pages, each table header repeated where it continues.
    void aLongPeriodTakesPages() {
        QString many = seed();
        many +=
            "INSERT INTO diary_entries (day, time, meal, food_nm, servings, protein, leucine, "
            "exchanges) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE "
            "i < 199) SELECT date('2026-01-01', '+' || i || ' days'), '08:00', 'Lunch', "
            "'Rice', 1, 2, 100 + i, 4 FROM n;";
        startMainWindow("1500", many);
        const QString file = home_->root() + "/year.pdf";
        QCOMPARE(report_window::write_report(file, {QDate(2026, 1, 1), QDate(2026, 12, 31)}),
                 QString());
        QVERIFY(pdf_text::pages(file) >= 5);
        const QString text = pdf_text::text(file);
        QVERIFY(text.contains("Page 5"));
        QVERIFY2(text.count("Difference (mg)") >= 4, qPrintable(text));
        QVERIFY(pdf_text::has_row(text, {day("2026-07-19"), "299", "not set"}));
    }

    // A note with line breaks, right-to-left text, a NUL or an emoji stays on its sample's row.
    void awkwardNotesStayOnTheirRow() {
        startMainWindow("1500",
                        seed() +
                            "INSERT INTO blood_samples VALUES (NULL, '2026-12-06', '09:00', "
                            "250, NULL, NULL, NULL, 'two' || char(10) || 'lines' || "
                            "char(13) || char(10) || char(0) || ' \u202eevil\u202c 🍚');");
        const QString file = home_->root() + "/report.pdf";
        QCOMPARE(report_window::write_report(file, kDecember), QString());
        const QString text = pdf_text::text(file);
        QVERIFY2(text.contains(QRegularExpression("\\n *" +
                                                  QRegularExpression::escape(day("2026-12-06")) +
                                                  " +09:00 +250 +within +two lines")),
                 qPrintable(text));
        QVERIFY(pdf_text::has_row(text, {day("2026-12-04"), "18:30", "99.5", "below"}));
    }

    // A period of centuries is written as quickly as its records allow, its chart over the
    // days recorded, and says so.
    void aPeriodOfCenturies() {
        startMainWindow("1500", seed());
        const QString file = home_->root() + "/all.pdf";
        QCOMPARE(report_window::write_report(file, {QDate(1, 1, 1), QDate(9999, 12, 31)}),
                 QString());
        const QString text = pdf_text::text(file).simplified();
        QVERIFY2(text.contains("Days logged: 4 of 3652059"), qPrintable(text));
        QVERIFY(text.contains("The chart shows " + dates::long_text(QDate(2026, 11, 20)) + " to " +
                              dates::long_text(QDate(2026, 12, 5))));
        QVERIFY(text.contains("first to last day recorded"));
    }

    // Isoleucine and valine take two columns of their own when the period has them, and their
    // widest cells fit without being cut short.
    void isoleucineAndValineFitThePage() {
        startMainWindow(
            "1500",
            seed() +
                "ALTER TABLE diary_entries ADD COLUMN isoleucine REAL NULL;"
                "ALTER TABLE diary_entries ADD COLUMN valine REAL NULL;"
                "INSERT INTO diary_entries (day, time, meal, food_nm, leucine, exchanges, "
                "isoleucine, valine) VALUES ('2026-12-03', '08:00', 'Lunch', 'Bean', 100, 3, "
                "5000.05, 3000), ('2026-12-03', '09:00', 'Lunch', 'Bean', 100, 3, 5000.05, "
                "3000), ('2026-12-03', '10:00', 'Lunch', 'Pea', 100, 3, NULL, 3000);");
        const QString file = home_->root() + "/report.pdf";
        QCOMPARE(report_window::write_report(file, kDecember), QString());
        const QString text = pdf_text::text(file);
        QVERIFY2(pdf_text::has_row(
                     text, {day("2026-12-03"), "300", "not set", "10000.1 (2 of 3)", "9000"}),
                 qPrintable(text));
        QVERIFY(pdf_text::has_row(text, {day("2026-12-01"), "390", "300", "+90", "over"}));
        QVERIFY(!text.contains(QChar(0x2026)));
    }

    // A note takes the room the figures leave it, on further lines of its row when it needs
    // them, rather than being cut short.
    void aNoteHasTheRoomThePageHas() {
        startMainWindow("1500",
                        seed() +
                            "INSERT INTO blood_samples VALUES (NULL, '2026-12-06', '09:00', "
                            "250, 70, 200, 2.5, 'Routine clinic visit, fasting sample, taken by "
                            "the nurse');");
        const QString file = home_->root() + "/report.pdf";
        QCOMPARE(report_window::write_report(file, kDecember), QString());
        const QString text = pdf_text::text(file).simplified();
        QVERIFY2(
            text.contains(day("2026-12-06") + " 09:00 250 70 200 2.5 within Routine clinic visit, "
                                              "fasting sample, taken by the nurse"),
            qPrintable(text));
    }

    // The report draws its chart itself: no window is shown for it, not even off the screen.
    void theChartNeedsNoWindow() {
        startMainWindow("1500", seed());
        struct Shown : QObject {
            QStringList windows;
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (event->type() == QEvent::Show && watched->isWidgetType()) {
                    windows << watched->objectName() + "/" + watched->metaObject()->className();
                }
                return false;
            }
        } shown;
        qApp->installEventFilter(&shown);
        const QString file = home_->root() + "/report.pdf";
        const QString written = report_window::write_report(file, kDecember);
        qApp->removeEventFilter(&shown);
        QCOMPARE(written, QString());
        QCOMPARE(shown.windows, QStringList());
        QVERIFY(pdf_text::text(file).contains("Blood leucine above the target range"));
    }

    // In a diary younger than three months the days offered start with its first day.
    void theDialogStartsWhereTheDiaryDoes() {
        startMainWindow("1500", tables_of(diary::kDiarySchema) +
                                    QStringLiteral("INSERT INTO diary_entries VALUES (NULL, '%1', "
                                                   "'08:00', 'Lunch', 'Rice', 1, 2, 120, 4, NULL);")
                                        .arg(diary::day_text(QDate::currentDate().addDays(-1))));
        report_window::ReportDialog dialog(report_window::ReportDialog::Purpose::File);
        QCOMPARE(dialog.from()->date(), QDate::currentDate().addDays(-1));
        QCOMPARE(dialog.to()->date(), QDate::currentDate());
    }

    // Once Choose… has given a file, Return saves: the focus is on Save, the default button,
    // not on Choose…, which would open the file picker again.
    void returnAfterChoosingSaves() {
        startMainWindow("1500");
        int chosen = 0;
        const report_window::FileChooser previous =
            report_window::set_file_chooser([&](QWidget*, const QString&) {
                ++chosen;
                return home_->root() + "/chosen.pdf";
            });
        report_window::ReportDialog dialog(report_window::ReportDialog::Purpose::File);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.choose()->setFocus();
        QTest::keyClick(dialog.choose(), Qt::Key_Space);
        QCOMPARE(chosen, 1);
        QCOMPARE(dialog.file()->text(), home_->root() + "/chosen.pdf");
        QCOMPARE(QApplication::focusWidget(), dialog.okButton());
        QVERIFY(dialog.okButton()->isDefault());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        report_window::set_file_chooser(previous);
        QCOMPARE(chosen, 1);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.request()->file, home_->root() + "/chosen.pdf");
    }

    void dialogGivesTheFileAndTheDays() {
        report_window::ReportDialog dialog(report_window::ReportDialog::Purpose::File);
        QVERIFY(
            dialog.file()->text().endsWith(clinic_report::default_file_name(QDate::currentDate())));
        dialog.file()->setText("/tmp/r.pdf");
        dialog.from()->setDate(QDate(2026, 1, 1));
        dialog.to()->setDate(QDate(2026, 3, 31));
        std::optional<report_window::Request> request = dialog.request();
        QVERIFY(request);
        QCOMPARE(request->file, "/tmp/r.pdf");
        QCOMPARE(request->range.from, std::optional<QDate>(QDate(2026, 1, 1)));
        QCOMPARE(request->range.to, std::optional<QDate>(QDate(2026, 3, 31)));
        dialog.allDays()->setChecked(true);
        QVERIFY(!dialog.to()->isEnabled());
        QVERIFY(!dialog.request()->range.from && !dialog.request()->range.to);
        dialog.file()->clear();
        QVERIFY(!dialog.okButton()->isEnabled());
        QVERIFY(!dialog.request());

        report_window::ReportDialog print(report_window::ReportDialog::Purpose::Print);
        QVERIFY(!print.file());
        QVERIFY(print.okButton()->isEnabled());
        QCOMPARE(print.request()->file, QString());
    }
};

int main(int argc, char** argv) {
    App app(argc, argv);
    TestReportWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_report_window.moc"
