/*
 * Drives Back Up and Restore by triggering the main window's menu actions, then checks the
 * messages, the files on disk and the figures on screen. In init() the file dialog and the yes/no
 * question are replaced by lambdas that record what they were asked and reply from answer_ and
 * replace_, so a test sets those members before it triggers a menu item. Tests that restore a real
 * backup make it in a second data home first and start the window afterwards. cleanup() puts the
 * earlier handlers back and closes the window.
 */
#include "app/dates.h"
#include "app/ui/App.h"
#include "backup/backup.h"
#include "backup/ui/data_commands.h"
#include "diary/diary.h"
#include "meals/ui/food_view.h"
#include "support/gui_support.h"
#include "ui/MainMenuBar.h"
#include "ui/Toolbar1.h"
#include "ui/data_events.h"
#include "ui/mainWin.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The File menu's Back Up and Restore through the real menu items, with the file dialog
// answered by the test.
class TestDataCommands : public QObject, protected MainWindowFixture {
    Q_OBJECT

    QTemporaryDir elsewhere_;
    // The path the file dialog returns. Empty means that the user cancelled. init() does not reset
    // it, so each test sets or clears its own.
    QString answer_;
    // One entry per file dialog, in order: what was being chosen and the path suggested for it.
    QList<QPair<data_commands::Choice, QString>> asked_;
    data_commands::FileChooser previous_;
    // The reply to the restore question. init() sets it to yes, so a test of a refusal has to set
    // it to no itself.
    bool replace_ = true;
    QStringList questions_;
    data_commands::Confirmer previousConfirmer_;

    // A backup holding `allowance`, the foods named and a diary whose last day is `lastDay`.
    void makeBackup(const QString& allowance, const QStringList& foods, const QString& lastDay) {
        // back_up() is given only the target path; the data it copies are those of this temporary
        // home. The copy lies in elsewhere_ and so outlives the home.
        TempDataHome other;
        other.makeSchema();
        other.exec(QStringLiteral("INSERT INTO options VALUES (1, '%1');").arg(allowance));
        for (const QString& food : foods) {
            // The name is pasted into the SQL between quotes, so a food with an apostrophe would
            // break the statement.
            other.exec(QStringLiteral("INSERT INTO foods (food_nm) VALUES ('%1');").arg(food));
        }
        // With an empty lastDay the backup has no diary tables at all, which the restore question
        // must describe as having no entries.
        if (!lastDay.isEmpty()) {
            for (const schema::Object& object : diary::kDiarySchema.objects) {
                other.exec(QString::fromUtf8(object.create));
            }
            // The first entry is fixed at 2026-01-02, so lastDay has to be later than that to be
            // the last diary day. Two days also show that the latest one is picked.
            other.exec(QStringLiteral("INSERT INTO diary_entries VALUES (NULL, '2026-01-02', "
                                      "'08:00', 'Breakfast', 'Pear', 1, 1, 60, 2, NULL), (NULL, "
                                      "'%1', '08:00', 'Lunch', 'Rice', 1, 1, 60, 2, NULL);")
                           .arg(lastDay));
        }
        // A failing QVERIFY returns from this helper only: the failure is recorded, but the
        // calling test runs on.
        QVERIFY(backup::back_up(answer_).ok);
    }

  private slots:
    // Qt Test runs this before each test function on the same object, so records left by the test
    // before have to be cleared here.
    void init() {
        asked_.clear();
        questions_.clear();
        replace_ = true;
        previous_ = data_commands::set_file_chooser(
            [this](QWidget*, data_commands::Choice choice, const QString& suggested) {
                asked_ << qMakePair(choice, suggested);
                return answer_;
            });
        previousConfirmer_ =
            data_commands::set_confirmer([this](QWidget*, const QString& question) {
                questions_ << question;
                return replace_;
            });
    }
    void cleanup() {
        // The lambdas capture this object, so they must not stay installed once it is gone.
        data_commands::set_file_chooser(previous_);
        data_commands::set_confirmer(previousConfirmer_);
        closeMainWindow();
    }

    void backUpSuggestsTheDatedNameAndConfirms() {
        startMainWindow("1500");
        answer_ = elsewhere_.filePath("copy.sqlite");
        MainMenuBar()->mnuBackUp->trigger();
        QCOMPARE(asked_.size(), 1);
        QCOMPARE(asked_[0].first, data_commands::Choice::BackUpTo);
        // Only the file name is compared here; the suggested folder has its own test below.
        QCOMPARE(QFileInfo(asked_[0].second).fileName(), backup::default_file_name());
        QCOMPARE(recorder_->messages, QStringList{backup::backed_up_message(answer_)});
        QCOMPARE(queryRows(answer_, "SELECT rec_daily_leuc FROM options"), QStringList{"1500"});
    }

    // A new account on a light desktop has no Documents folder: the file dialogs then start in
    // the home folder, never in a folder that is not there.
    void theFileDialogsStartInAFolderThatExists() {
        startMainWindow("1500");
        QTemporaryDir home;
        const QByteArray before = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        // A failing check returns from the test at once, so HOME is put back by a destructor and
        // not by a last statement.
        struct Back {
            QByteArray home;
            ~Back() { qputenv("HOME", home); }
        } back{before};
        answer_.clear();
        // The order matters: the first pass expects the home folder itself, the second creates
        // Documents and expects that. The folder is not removed in between.
        for (const bool documents : {false, true}) {
            if (documents) QVERIFY(QDir(home.path()).mkdir("Documents"));
            const QString folder = documents ? home.filePath("Documents") : home.path();
            asked_.clear();
            MainMenuBar()->mnuBackUp->trigger();
            MainMenuBar()->mnuRestore->trigger();
            QCOMPARE(asked_.size(), 2);
            // Back Up suggests a folder with a file name, so the folder is cut out of it; Restore
            // suggests the bare folder.
            QCOMPARE(QFileInfo(asked_[0].second).path(), folder);
            QCOMPARE(asked_[1].second, folder);
        }
    }

    void cancelledDialogDoesNothing() {
        startMainWindow("1500");
        answer_.clear();
        const QStringList before = QDir(elsewhere_.path()).entryList(QDir::Files);
        const QStringList data = QDir(home_->dataFolder()).entryList(QDir::Files);
        MainMenuBar()->mnuBackUp->trigger();
        MainMenuBar()->mnuRestore->trigger();
        // Shows that both menu items did reach the dialog; without this, unchanged folders would
        // prove nothing.
        QCOMPARE(asked_.size(), 2);
        QCOMPARE(recorder_->messages, QStringList());
        QCOMPARE(QDir(elsewhere_.path()).entryList(QDir::Files), before);
        QCOMPARE(QDir(home_->dataFolder()).entryList(QDir::Files), data);
    }

    // After a restore the calculator's allowance and the meals page's list are the restored ones,
    // without reopening anything.
    void restoreShowsTheRestoredDataInTheOpenWindow() {
        // The backup: another allowance and another food.
        answer_ = elsewhere_.filePath("old.sqlite");
        {
            // The inner block ends this home before the window is started on its own data.
            TempDataHome other;
            other.makeSchema();
            other.exec(
                "INSERT INTO options VALUES (1, '2200'); INSERT INTO foods VALUES (NULL, "
                "'2024-01-02', 'Pear', 'Snack', '1', '60', '1', '2');");
            QVERIFY(backup::back_up(answer_).ok);
        }
        // The allowance and the food both differ from the backup's, 1500 against 2200 and Rice
        // against Pear, so each check below tells which data are shown.
        auto* w = startMainWindow("1500",
                                  "INSERT INTO foods VALUES (NULL, '2024-04-30', 'Rice', "
                                  "'Dinner', '1', '120', '2', '4');");
        QCOMPARE(w->txtAlotted()->text(), QStringLiteral("1500"));
        w->mainToolbar()->viewMeals->trigger();
        QCOMPARE(w->foodList()->text(0, meals::ColFood), QStringLiteral("Rice"));

        // A spy counts only signals emitted after it is made, so it comes before the trigger.
        QSignalSpy replaced(dataEvents(), &DataEvents::dataReplaced);
        MainMenuBar()->mnuRestore->trigger();
        QCOMPARE(replaced.size(), 1);
        QCOMPARE(recorder_->messages.size(), 1);
        QVERIFY2(recorder_->messages[0].startsWith("The data were restored from " + answer_),
                 qPrintable(recorder_->messages[0]));
        QCOMPARE(App::DAILY_LEUC, QStringLiteral("2200"));
        QCOMPARE(w->txtAlotted()->text(), QStringLiteral("2200"));
        // The page opened before the restore is still in front afterwards.
        QCOMPARE(w->PagePanel1()->currentIndex(), 1);
        // One row and not two: the restored foods replace the earlier list and are not added to
        // it.
        QCOMPARE(w->foodList()->model()->rowCount(), 1);
        QCOMPARE(w->foodList()->text(0, meals::ColFood), QStringLiteral("Pear"));
    }

    void refusedRestoreChangesNothingOnScreen() {
        auto* w = startMainWindow("1500");
        answer_ = elsewhere_.filePath("notes.txt");
        {
            QFile notes(answer_);
            QVERIFY(notes.open(QIODevice::WriteOnly));
            // 13 bytes repeated 100 times make 1,300, so the file is refused for what it holds and
            // not for being shorter than an SQLite header.
            notes.write(QByteArray("not a backup\n").repeated(100));
        }
        QSignalSpy replaced(dataEvents(), &DataEvents::dataReplaced);
        MainMenuBar()->mnuRestore->trigger();
        QCOMPARE(replaced.size(), 0);
        // Refused before anything is asked.
        QCOMPARE(questions_, QStringList());
        QCOMPARE(recorder_->messages, QStringList{backup::kNotADatabase});
        QCOMPARE(w->txtAlotted()->text(), QStringLiteral("1500"));
    }

    // Before the data are replaced the user is asked, with what is replaced by what: each
    // side's last diary day and number of foods. Afterwards the message names where the earlier
    // data are kept, under a name the restore dialog's filter shows.
    void restoreAsksWhatIsReplacedByWhat() {
        answer_ = elsewhere_.filePath("autumn.sqlite");
        makeBackup("2200", {"Pear", "Plum"}, "2026-11-30");
        startMainWindow("1500", "INSERT INTO foods (food_nm) VALUES ('Rice');");
        for (const schema::Object& object : diary::kDiarySchema.objects) {
            home_->exec(QString::fromUtf8(object.create));
        }
        // Written straight to the data file while the window is open, so the question has to
        // describe the file as it is when Restore is chosen.
        home_->exec(
            "INSERT INTO diary_entries VALUES (NULL, '2026-12-16', '08:00', 'Breakfast', 'Milk', "
            "1, 1, 60, 2, NULL);");
        MainMenuBar()->mnuRestore->trigger();

        // The kept file's full name is not known beforehand, so it is found by its prefix and its
        // ending, and there must be exactly one.
        const QStringList kept = QDir(home_->dataFolder())
                                     .entryList({"*.sqlite"}, QDir::Files)
                                     .filter("brevanto-before-restore-");
        QCOMPARE(kept.size(), 1);
        const QString keptFile = QDir(home_->dataFolder()).filePath(kept[0]);
        // The arguments run: the present data, the backup's path, the backup's data, the file that
        // will keep the present data. The counts cover both the singular "1 food" and the plural
        // "2 foods".
        QCOMPARE(
            questions_,
            QStringList{backup::kConfirmRestore.arg(
                "last diary day " + dates::long_text(QDate(2026, 12, 16)) + ", 1 food", answer_,
                "last diary day " + dates::long_text(QDate(2026, 11, 30)) + ", 2 foods",
                keptFile)});
        QCOMPARE(recorder_->messages, QStringList{backup::kRestored.arg(answer_, keptFile)});
        // On disk the two sets have changed places: the data file now holds 2200 and the kept file
        // 1500.
        QCOMPARE(queryRows(home_->dataFile(), "SELECT rec_daily_leuc FROM options"),
                 QStringList{"2200"});
        QCOMPARE(queryRows(keptFile, "SELECT rec_daily_leuc FROM options"), QStringList{"1500"});
        QCOMPARE(App::DAILY_LEUC, QStringLiteral("2200"));
    }

    // Saying no changes nothing, on disk or on screen, and says nothing more.
    void declinedRestoreChangesNothing() {
        answer_ = elsewhere_.filePath("declined.sqlite");
        makeBackup("2200", {"Pear"}, QString());
        auto* w = startMainWindow("1500");
        // Read after the window has opened, so that anything written while starting does not count
        // as a change.
        const QByteArray before = home_->fileBytes();
        replace_ = false;
        QSignalSpy replaced(dataEvents(), &DataEvents::dataReplaced);
        MainMenuBar()->mnuRestore->trigger();
        QCOMPARE(questions_.size(), 1);
        QVERIFY2(questions_[0].contains("(no diary entries, 1 food)"), qPrintable(questions_[0]));
        QCOMPARE(replaced.size(), 0);
        QCOMPARE(recorder_->messages, QStringList());
        QCOMPARE(home_->fileBytes(), before);
        // Hidden files are listed too, so a leftover temporary file would show up as well as a
        // kept copy.
        QCOMPARE(QDir(home_->dataFolder()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"data.sqlite"});
        QCOMPARE(w->txtAlotted()->text(), QStringLiteral("1500"));
    }
};

int main(int argc, char** argv) {
    // The program's own application class is needed here, with its allowance in App::DAILY_LEUC,
    // so main is written out. It must exist before any window is made.
    App app(argc, argv);
    TestDataCommands test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_data_commands.moc"
