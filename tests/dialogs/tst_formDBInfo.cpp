/*
 * Drives the Add dialog through the real main window: the servings and protein are filled in and
 * calculated, a button opens the dialog, and the outcome is read from the widgets, the App statics
 * and the foods table. The window, the data file and the recorder of shown messages come from the
 * fixture and are shared by the helpers and the tests. Order matters, since a food can be saved
 * only after a calculation that still matches the fields. A closed dialog is destroyed later,
 * through the event loop, so tests that expect it gone flush pending deletes first.
 */
#include "app/ui/App.h"
#include "dialogs/ui/formDBInfo.h"
#include "support/gui_support.h"
#include "ui/mainWin.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {

// Compared to the letter with the tooltip of the name field, curly quotes included, so a change of
// wording has to be made in the dialog and here together.
const QString kFoodNameTip = QStringLiteral(
    "Name your food. You can have the same food with different serving amounts, just "
    "recalculated and save with a identifying name; “potatoes two servings” for example.");

}  // namespace

// QObject has to stay the first base class, as moc requires. Qt Test runs the private slots as
// tests, apart from cleanup and those ending in _data, which supply rows to the slot of the same
// name; the helpers are plain functions and are not run.
class TestFormDBInfo : public QObject, protected MainWindowFixture {
    Q_OBJECT

    static void calculate(class mainWin* w, const QString& servings, const QString& protein) {
        // With 1 serving and 2 of protein the expected results are 120 mg and 4 exchanges; 0.5 and
        // 1.5 servings give 60 mg with 2 and 180 mg with 6.
        w->txtServing()->setText(servings);
        w->txtProtein()->setText(protein);
        QTest::mouseClick(w->btnCalc(), Qt::LeftButton);
    }

    // "Add As Food", as the user presses it.
    static class formDBInfo* openAdd(class mainWin* w) {
        QTest::mouseClick(w->PushButton2(), Qt::LeftButton);
        // The function formDBInfo hides the class of the same name, which is why the type is
        // written with the word class here. The call returns the shared dialog, so a second
        // openAdd gives the same pointer while the first dialog is open.
        return formDBInfo();
    }

    // Each row comes back as one string with its columns joined by a bar, in the order of the
    // SELECT. Sorting by ID keeps the result stable when there are several foods.
    QStringList foods() const {
        return queryRows(home_->dataFile(),
                         "SELECT entry_dt, food_nm, food_ctg, food_srv, food_leu, food_pro, "
                         "leuc_exc FROM foods ORDER BY ID");
    }

  private slots:
    // Qt Test calls this after each test function and data row, also when a failed check made the
    // function return early, so no window is left over.
    void cleanup() { closeMainWindow(); }

    // The popup shows the categories in the user's language; the food is stored under the
    // English name, and servings typed with a decimal comma with a point.
    void categoryShownTranslatedStoredInEnglish() {
        const BracketedLanguage german;
        auto* w = startMainWindow("1500");
        calculate(w, QStringLiteral("0,5"), QStringLiteral("2"));
        auto* d = openAdd(w);
        QStringList shown, kept;
        for (int i = 0; i < d->popFoodCtg()->count(); ++i) {
            shown << d->popFoodCtg()->itemText(i);
            // The item data holds the English name beside the translated text; the saved row below
            // has Desert where the popup shows [Desert].
            kept << d->popFoodCtg()->itemData(i).toString();
        }
        QCOMPARE(shown, (QStringList{"[Dinner]", "[Lunch]", "[Brunch]", "[Breakfast]", "[Snack]",
                                     "[Desert]", "[Beverage]"}));
        QCOMPARE(kept, (QStringList{"Dinner", "Lunch", "Brunch", "Breakfast", "Snack", "Desert",
                                    "Beverage"}));
        QCOMPARE(d->Label2()->text(), QStringLiteral("[Category]"));
        d->txtFoodName()->setText(QStringLiteral("Pudding"));
        d->popFoodCtg()->setCurrentIndex(5);
        QTest::mouseClick(d->btnAddRec(), Qt::LeftButton);
        QCOMPARE(recorder_->messages, QStringList());
        // 0,5 servings of 2 protein come to 60 mg and 2 exchanges. The protein is stored as
        // entered, 2, not multiplied by the servings.
        QCOMPARE(foods(), QStringList{QDate::currentDate().toString(Qt::ISODate) +
                                      "|Pudding|Desert|0.5|60|2|2"});
    }

    void windowSettings() {
        auto* w = startMainWindow();
        // The button's handler returns at once with the dialog showing: nothing waits on it.
        auto* d = openAdd(w);
        QVERIFY(d->isVisible());
        QVERIFY(d->isWindow());
        QCOMPARE(d->windowType(), Qt::Dialog);
        QCOMPARE(d->windowModality(), Qt::NonModal);
        QCOMPARE(d->parentWidget(), static_cast<QWidget*>(w));
        QCOMPARE(d->windowTitle(), QStringLiteral("Add"));
        QCOMPARE(d->size(), QSize(282, 182));
        QCOMPARE(d->minimumSize(), QSize(64, 64));
        QCOMPARE(d->maximumSize(), QSize(32000, 32000));
        const Qt::WindowFlags flags = d->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowMaximizeButtonHint);
        QVERIFY(d->testAttribute(Qt::WA_DeleteOnClose));
        // Placed over the main window, as Qt places its own dialogs (give or take the frame).
        QVERIFY((d->frameGeometry().center() - w->frameGeometry().center()).manhattanLength() <= 8);
    }

    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("times");
        QTest::newRow("btnAddRec") << "btnAddRec"
                                   << "QPushButton" << QRect(147, 127, 115, 35) << "Save" << false;
        QTest::newRow("PushButton2")
            << "PushButton2"
            << "QPushButton" << QRect(20, 127, 115, 35) << "Close" << false;
        QTest::newRow("txtFoodName") << "txtFoodName"
                                     << "QLineEdit" << QRect(20, 38, 242, 22) << "" << true;
        QTest::newRow("popFoodCtg") << "popFoodCtg"
                                    << "QComboBox" << QRect(20, 91, 242, 20) << "Dinner" << true;
        QTest::newRow("Label1") << "Label1"
                                << "QLabel" << QRect(20, 15, 242, 20) << "Food" << true;
        QTest::newRow("Label2") << "Label2"
                                << "QLabel" << QRect(20, 72, 242, 20) << "Category" << true;
    }

    void controls() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(bool, times);
        auto* d = openAdd(startMainWindow());
        auto* control = d->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget(), static_cast<QWidget*>(d));
        QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
        QCOMPARE(control->geometry(), geometry);
        // QComboBox has no text property, so the lookup gives an empty string for the popup and
        // its current item is used instead.
        QString shown = control->property("text").toString();
        if (auto* popup = qobject_cast<QComboBox*>(control)) shown = popup->currentText();
        QCOMPARE(shown, text);
        // family() returns the name that was asked for, not the font found, so this holds on
        // machines without Times.
        QCOMPARE(control->font().family(),
                 times ? QStringLiteral("Times") : QApplication::font().family());
        QCOMPARE(control->toolTip(), name == "txtFoodName" ? kFoodNameTip : QString());
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
            QVERIFY(label->alignment() & Qt::AlignLeft);
        }
        if (auto* field = qobject_cast<QLineEdit*>(control)) {
            QVERIFY(field->hasFrame() && !field->isReadOnly());
            QVERIFY(field->placeholderText().isEmpty() && field->inputMask().isEmpty());
        }
    }

    void buttonsCategoriesAndTabOrder() {
        auto* d = openAdd(startMainWindow());
        // isDefault() reads each button's own flag, so it can be true for both. It does not tell
        // which button Return presses; saveResetsTheCalculator covers that.
        QVERIFY(d->btnAddRec()->isDefault());
        QVERIFY(d->PushButton2()->isDefault());
        QStringList items;
        for (int i = 0; i < d->popFoodCtg()->count(); ++i) items << d->popFoodCtg()->itemText(i);
        QCOMPARE(items, (QStringList{"Dinner", "Lunch", "Brunch", "Breakfast", "Snack", "Desert",
                                     "Beverage"}));
        QCOMPARE(tabChain(d, 5),
                 (QList<QWidget*>{d->btnAddRec(), d->PushButton2(), d->txtFoodName(),
                                  d->popFoodCtg(), d->btnAddRec()}));
    }

    // One dialog at a time: asking again shows the same one with its entries; closing destroys
    // it, writes nothing and leaves the calculator as it was.
    void sharedInstance() {
        auto* w = startMainWindow("1500");
        calculate(w, "1", "2");
        QPointer<class formDBInfo> d = openAdd(w);
        QTest::keyClicks(d->txtFoodName(), "Rice");
        d->popFoodCtg()->setCurrentIndex(1);
        QCOMPARE(openAdd(w), d.data());
        QCOMPARE(d->txtFoodName()->text(), QStringLiteral("Rice"));
        QCOMPARE(d->popFoodCtg()->currentText(), QStringLiteral("Lunch"));
        QCOMPARE(w->findChildren<class formDBInfo*>().size(), 1);

        QTest::mouseClick(d->PushButton2(), Qt::LeftButton);
        // WA_DeleteOnClose destroys the dialog through deleteLater(), which waits for the event
        // loop; without this step the QPointer would still be set.
        flushDeletes();
        QVERIFY(d.isNull());
        QCOMPARE(foods(), QStringList());
        QCOMPARE(w->lblOutput()->text(), QStringLiteral("Leu. 120mg, Exchange 4"));
        QCOMPARE(App::CALC_LEUC, QStringLiteral("120"));

        auto* fresh = openAdd(w);
        QVERIFY(fresh->isVisible());
        QCOMPARE(fresh->txtFoodName()->text(), QString());
        QCOMPARE(fresh->popFoodCtg()->currentText(), QStringLiteral("Dinner"));
        QCOMPARE(recorder_->messages, QStringList());
    }

    // Return in the name field saves; the calculator is reset for the next food and shows the
    // whole allowance read back after the commit.
    void saveResetsTheCalculator_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("allowance");
        QTest::newRow("allowance stored") << "INSERT INTO options VALUES (1, '1500')"
                                          << "1500";
        QTest::newRow("no allowance yet") << ""
                                          << "";
    }

    void saveResetsTheCalculator() {
        QFETCH(QString, setup);
        QFETCH(QString, allowance);
        auto* w = startMainWindow();
        // The allowance goes into the file after the window has started, so the window has to read
        // the file again to show it. The second row has no SQL to run and expects the allowance to
        // stay empty.
        if (!setup.isEmpty()) home_->exec(setup);
        calculate(w, "1.5", "2");
        QPointer<class formDBInfo> d = openAdd(w);
        QTest::keyClicks(d->txtFoodName(), "Mom's \"rice\"");
        d->popFoodCtg()->setCurrentIndex(5);
        // Both dialog buttons are marked default, so this also checks that Return picks Save and
        // not Close: the row in foods proves which one ran.
        QTest::keyClick(d->txtFoodName(), Qt::Key_Return);
        flushDeletes();

        QVERIFY(d.isNull());
        QCOMPARE(recorder_->messages, QStringList());
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        QCOMPARE(foods(), QStringList{today + "|Mom's \"rice\"|Desert|1.5|180|2|6"});
        QCOMPARE(w->txtServing()->text(), QString());
        QCOMPARE(w->txtProtein()->text(), QString());
        QCOMPARE(w->lblOutput()->text(), QStringLiteral("0"));
        // The whole allowance, 1500, and not 1500 - 180 = 1320: the leucine of the saved food is
        // not subtracted from what is shown.
        QCOMPARE(w->txtAlotted()->text(), allowance);
        QCOMPARE(App::DAILY_LEUC, allowance);
        // The save has to empty these as well as the fields; the rejection of the next food below
        // depends on there being no calculation left.
        for (const QString& value :
             {App::CALC_LEUC, App::CALC_EXCHG, App::CALC_SERVINGS, App::CALC_PROTEIN}) {
            QVERIFY(value.isEmpty());
        }

        // The calculation went with the save: the next food needs a new one.
        auto* next = openAdd(w);
        QTest::keyClicks(next->txtFoodName(), "Rice");
        QTest::mouseClick(next->btnAddRec(), Qt::LeftButton);
        QCOMPARE(recorder_->messages,
                 QStringList{"You must provide a food name and calculation to save a record."});
        QCOMPARE(foods().size(), 1);
    }

    // The allowance cannot be read back: the food is stored all the same, nothing is said, and
    // Leucine Remaining keeps its text.
    void unreadableAllowanceAfterTheSave() {
        auto* w = startMainWindow("1500");
        calculate(w, "1", "2");
        // Dropped after the calculation, so the window already shows what is left, 1500 - 120 =
        // 1380. The foods table is untouched and the INSERT can succeed.
        home_->dropTable("options");
        const QString remaining = w->txtAlotted()->text();
        auto* d = openAdd(w);
        QTest::keyClicks(d->txtFoodName(), "Rice");
        QTest::mouseClick(d->btnAddRec(), Qt::LeftButton);
        QCOMPARE(recorder_->messages, QStringList());
        QCOMPARE(foods().size(), 1);
        QCOMPARE(w->txtAlotted()->text(), remaining);
        QCOMPARE(w->lblOutput()->text(), QStringLiteral("0"));
    }

    // Any failure: one message, the dialog stays open with its entries, and neither the data
    // file nor the calculator changes.
    void failedSaveKeepsEverything_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("calculated");
        // Put into the servings field after any calculation. 1 matches what was calculated; 3
        // makes the calculation stale.
        QTest::addColumn<QString>("servingsAfter");
        QTest::addColumn<Breakage>("breakage");
        QTest::addColumn<QString>("message");
        const QString rejected =
            QStringLiteral("You must provide a food name and calculation to save a record.");
        QTest::newRow("no name") << "" << true << "1" << Breakage::None << rejected;
        QTest::newRow("no calculation") << "Rice" << false << "1" << Breakage::None << rejected;
        QTest::newRow("servings changed after calculating")
            << "Rice" << true << "3" << Breakage::None
            << "The servings or protein changed after the last calculation. Press Calculate "
               "again before saving the food.";
        QTest::newRow("foods table missing")
            << "Rice" << true << "1" << Breakage::NoFoodsTable << "Error: no such table: foods";
        QTest::newRow("lock held")
            << "Rice" << true << "1" << Breakage::LockHeld << "Error: database is locked";
        QTest::newRow("folder at the data file")
            << "Rice" << true << "1" << Breakage::FolderAtFile
            << "The database couldn't be opened. Error: unable to open database file";
    }

    void failedSaveKeepsEverything() {
        QFETCH(QString, name);
        QFETCH(bool, calculated);
        QFETCH(QString, servingsAfter);
        QFETCH(Breakage, breakage);
        QFETCH(QString, message);
        auto* w = startMainWindow("1500");
        if (calculated) calculate(w, "1", "2");
        w->txtServing()->setText(servingsAfter);
        w->txtProtein()->setText(QStringLiteral("2"));
        // Shortens the wait for a locked file, so the lock held row fails quickly instead of
        // sitting out the usual timeout.
        BusyTimeout quick(50);
        // Outlives the call to break_data_file, so that a lock taken there is still held when the
        // dialog tries to save.
        std::optional<HeldLock> lock;
        // The damage comes after the window has started and calculated with an intact file, so the
        // save is the step that meets it. The bytes are copied after the damage, as the test asks
        // that the save changes nothing, not that the file is whole.
        break_data_file(*home_, breakage, lock);
        const QByteArray before = home_->fileBytes();
        const QString output = w->lblOutput()->text();
        const QString remaining = w->txtAlotted()->text();
        const QString calcLeuc = App::CALC_LEUC;

        auto* d = openAdd(w);
        QTest::keyClicks(d->txtFoodName(), name);
        d->popFoodCtg()->setCurrentIndex(3);
        QTest::mouseClick(d->btnAddRec(), Qt::LeftButton);

        QCOMPARE(recorder_->messages, QStringList{message});
        QCOMPARE(formDBInfo(), d);
        QVERIFY(d->isVisible());
        QCOMPARE(d->txtFoodName()->text(), name);
        QCOMPARE(d->popFoodCtg()->currentText(), QStringLiteral("Breakfast"));
        QCOMPARE(w->txtServing()->text(), servingsAfter);
        QCOMPARE(w->txtProtein()->text(), QStringLiteral("2"));
        QCOMPARE(w->lblOutput()->text(), output);
        QCOMPARE(w->txtAlotted()->text(), remaining);
        QCOMPARE(App::CALC_LEUC, calcLeuc);
        lock.reset();
        QCOMPARE(home_->fileBytes(), before);
    }
};

// Creates the QApplication that the widgets need. The moc file below has to be included because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestFormDBInfo)
#include "tst_formDBInfo.moc"
