/*
 * Drives the program's windows with simulated keys and checks where the focus lands, what the
 * dialogs do and what reaches the database. Tests begin with start(), which gives a main window on
 * three foods, or with open(), which also activates a chosen window and focuses its first control.
 * Keys go mostly to the widget that has the focus, so a window must be active before the first
 * press. Refusals are read from recorder_->messages, and saved or deleted foods from the data file
 * through queryRows().
 */
#include "app/ui/App.h"
#include "dialogs/ui/formDBInfo.h"
#include "dialogs/ui/formOptions.h"
#include "meals/ui/food_view.h"
#include "reference/ui/formReference.h"
#include "support/gui_support.h"
#include "ui/MainMenuBar.h"
#include "ui/Toolbar1.h"
#include "ui/formAbout.h"
#include "ui/mainWin.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <memory>

using meals::FoodListView;

namespace {

// The window a table row runs in. returnAndEscape() also uses it to tell Add from Options, whose
// refusal messages differ.
enum class Window { Calculator, Meals, Add, Options, About, Reference };

// The foods the windows open with.
const char* const kFoods =
    "INSERT INTO foods (food_nm, food_ctg, food_srv, food_leu, food_pro, leuc_exc) "
    "VALUES ('Rice milk', 'Breakfast', '1', '120', '2', '4'),"
    "('Apple sauce', 'Snack', '1', '9', '0.15', '0.3'),"
    "('Bread', 'Lunch', '2', '10', '0.2', '0.33')";

// Waits until the window is the active one, because QApplication::focusWidget() follows the active
// window and the key presses depend on it. Returns the window, or nullptr when it doesn't become
// active in time, so that a call can stand inside QVERIFY.
QWidget* activate(QWidget* window) {
    window->show();
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window)) return nullptr;
    return window;
}

}  // namespace

// Needed for the Window column of the tables; it stands outside the unnamed namespace because the
// macro works only at global scope.
Q_DECLARE_METATYPE(Window)

// Everything by keyboard alone: the Tab order of every window, Return and Escape in the
// dialogs, Ctrl+Q from any window, and ticking and deleting foods on the meals page.
class TestKeyboard : public QObject, protected MainWindowFixture {
    Q_OBJECT

    class mainWin* start() {
        return startMainWindow(nullptr, kFoods);
    }

    // Opens a window and gives its first control in the Tab order the focus.
    QWidget* open(Window which) {
        class mainWin* w = start();
        // The control focused in each case is the first entry of that window's row in
        // tabOrder_data(). The two have to change together, since walk() records the focus before
        // its first press.
        switch (which) {
            case Window::Calculator:
                activate(w);
                w->btnCalc()->setFocus(Qt::TabFocusReason);
                return w;
            case Window::Meals:
                // The page is switched before the focus is given: until then the list is on the
                // hidden page and can't hold the focus.
                w->mainToolbar()->viewMeals->trigger();
                activate(w);
                w->lstData()->setFocus(Qt::TabFocusReason);
                return w;
            case Window::Add: {
                auto* d = formDBInfo();
                activate(d);
                d->btnAddRec()->setFocus(Qt::TabFocusReason);
                return d;
            }
            case Window::Options: {
                auto* d = formOptions();
                activate(d);
                d->PushButton1()->setFocus(Qt::TabFocusReason);
                return d;
            }
            case Window::About: {
                auto* d = formAbout();
                activate(d);
                d->PushButton1()->setFocus(Qt::TabFocusReason);
                return d;
            }
            case Window::Reference: {
                // With a food chosen, so that its amount, measure and buttons take the keys.
                MainMenuBar()->mnuFoodReference->trigger();
                auto* r = openFormReference();
                activate(r);
                r->search(QStringLiteral("banana"));
                r->lstFoods()->selectRow(0);
                // Comes last, so that the cycle starts at the search field whatever the steps
                // before did to the focus.
                r->txtSearch()->setFocus(Qt::TabFocusReason);
                return r;
            }
        }
        return nullptr;
    }

    // Records the focused control, then again after each press, so the result has `presses` + 1
    // entries. Each press goes to whichever control has the focus by then. With Qt::ShiftModifier
    // the same key moves backwards.
    static QStringList walk(int presses, Qt::KeyboardModifiers modifiers) {
        QStringList seen{describeControl(QApplication::focusWidget())};
        for (int i = 0; i < presses; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            seen << describeControl(QApplication::focusWidget());
        }
        return seen;
    }

  private slots:
    void cleanup() {
        // The runner set in mealsByKeyboard() refers to a local variable of that test. Emptying it
        // here, even after a failed check, keeps later tests from calling into a function that has
        // returned.
        FoodListView::setMenuRunner({});
        if (auto* r = openFormReference()) r->close();
        closeMainWindow();
    }

    // Tab visits every control in the window's order and comes back to the first; Shift+Tab
    // goes the same way back. Hidden controls (the other page's) are skipped.
    void tabOrder_data() {
        QTest::addColumn<Window>("window");
        // Each list names its first control again at the end, so the return to the start is
        // checked along with the order.
        QTest::addColumn<QStringList>("cycle");
        QTest::newRow("main window, calculator page")
            << Window::Calculator
            << QStringList{"btnCalc",    "PushButton2",     "txtServing", "txtProtein",
                           "txtAlotted", "tool:Calculator", "tool:Meals", "btnCalc"};
        QTest::newRow("main window, meals page")
            << Window::Meals << QStringList{"lstData", "tool:Calculator", "tool:Meals", "lstData"};
        QTest::newRow("Add") << Window::Add
                             << QStringList{"btnAddRec", "PushButton2", "txtFoodName", "popFoodCtg",
                                            "btnAddRec"};
        QTest::newRow("Options") << Window::Options
                                 << QStringList{"PushButton1", "PushButton2", "txtRecLue",
                                                "PushButton1"};
        QTest::newRow("Legal and About")
            << Window::About << QStringList{"PushButton1", "TextArea1", "PushButton1"};
        QTest::newRow("Food Reference")
            << Window::Reference << QStringList{"txtSearch", "lstFoods", "txtAmount", "popMeasure",
                                                "btnLog",    "btnSave",  "txtSearch"};
    }

    void tabOrder() {
        QFETCH(Window, window);
        QFETCH(QStringList, cycle);
        QVERIFY(open(window));
        // One press fewer than entries: "lstData", "tool:Calculator", "tool:Meals", "lstData" are
        // four entries and take three presses.
        const int presses = int(cycle.size()) - 1;
        QCOMPARE(walk(presses, Qt::NoModifier), cycle);
        // The forward walk ends on the control it began with, so the walk back can start right
        // there; the reversed list begins and ends with that control too.
        QStringList back = cycle;
        std::reverse(back.begin(), back.end());
        QCOMPARE(walk(presses, Qt::ShiftModifier), back);
    }

    // Return presses the focused button; elsewhere it presses Save, as a dialog's default
    // button. Escape closes. A Save without a calculation shows its validation message,
    // which tells a Save from a Close here.
    void returnAndEscape_data() {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        // True where Save is pressed, which in these rows is refused with a message and leaves the
        // dialog open. That is why no row has both `saves` and `closes` true.
        QTest::addColumn<bool>("saves");
        QTest::addColumn<bool>("closes");
        const QString add_refused =
            QStringLiteral("You must provide a food name and calculation to save a record.");
        QTest::newRow("Add: Return in the name")
            << Window::Add << "txtFoodName" << int(Qt::Key_Return) << true << false;
        // Qt has separate key codes for Return and the keypad's Enter, so a dialog could handle
        // one and miss the other.
        QTest::newRow("Add: keypad Enter in the name")
            << Window::Add << "txtFoodName" << int(Qt::Key_Enter) << true << false;
        QTest::newRow("Add: Return on the category")
            << Window::Add << "popFoodCtg" << int(Qt::Key_Return) << true << false;
        QTest::newRow("Add: Return on Save")
            << Window::Add << "btnAddRec" << int(Qt::Key_Return) << true << false;
        QTest::newRow("Add: Return on Close")
            << Window::Add << "PushButton2" << int(Qt::Key_Return) << false << true;
        QTest::newRow("Add: Escape")
            << Window::Add << "txtFoodName" << int(Qt::Key_Escape) << false << true;
        QTest::newRow("Options: Return in the field")
            << Window::Options << "txtRecLue" << int(Qt::Key_Return) << true << false;
        QTest::newRow("Options: Return on Close")
            << Window::Options << "PushButton1" << int(Qt::Key_Return) << false << true;
        QTest::newRow("Options: Escape")
            << Window::Options << "txtRecLue" << int(Qt::Key_Escape) << false << true;
        QTest::newRow("About: Return on Close")
            << Window::About << "PushButton1" << int(Qt::Key_Return) << false << true;
        QTest::newRow("About: Return in the text is a new line")
            << Window::About << "TextArea1" << int(Qt::Key_Return) << false << false;
        QTest::newRow("About: Escape in the text")
            << Window::About << "TextArea1" << int(Qt::Key_Escape) << false << true;
    }

    void returnAndEscape() {
        QFETCH(Window, window);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, saves);
        QFETCH(bool, closes);
        // A QPointer becomes null when its object is deleted, which is how the test sees that the
        // dialog has closed; a plain pointer would be left dangling.
        QPointer<QWidget> dialog = open(window);
        QVERIFY(dialog);
        // Looks the control up by object name, so the names in the table must match those set on
        // the widgets.
        auto* control = dialog->findChild<QWidget*>(focus);
        QVERIFY(control);
        control->setFocus(Qt::TabFocusReason);
        // Qt reports keypad keys with KeypadModifier, so the simulated Enter carries it as a real
        // one would.
        QTest::keyClick(control, Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // A closed dialog may be waiting for its deferred deletion; that has to run before
        // isNull() can tell closed from open.
        flushDeletes();
        QCOMPARE(dialog.isNull(), closes);
        // Stays empty for the rows without a save, so the comparison also shows that Close and
        // Escape didn't try one.
        QStringList expected;
        if (saves && window == Window::Add) {
            expected << "You must provide a food name and calculation to save a record.";
        }
        if (saves && window == Window::Options) expected << "Please enter a value 0 to 10000";
        QCOMPARE(recorder_->messages, expected);
    }

    // Return in the name field saves exactly once: the save closes the dialog, and a second
    // press would find the calculation gone and refuse with a message.
    void returnSavesOnce() {
        class mainWin* w = start();
        w->txtServing()->setText("1");
        w->txtProtein()->setText("2");
        // A save needs a calculation as well as a name, so one is made before the dialog opens.
        // Only the keys inside the dialog are under test here.
        w->btnCalc_Action();
        // The word `class` is required: a function named formDBInfo hides the class name, and the
        // right-hand side calls that function.
        QPointer<class formDBInfo> d = formDBInfo();
        QVERIFY(activate(d));
        d->txtFoodName()->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(d->txtFoodName(), "Pear");
        QTest::keyClick(d->txtFoodName(), Qt::Key_Return);
        flushDeletes();
        QVERIFY(d.isNull());
        // An empty list shows that no second save was tried, and the single 'Pear' row below that
        // the first one reached the data file.
        QCOMPARE(recorder_->messages, QStringList());
        QCOMPARE(queryRows(home_->dataFile(), "SELECT food_nm FROM foods WHERE food_nm = 'Pear'"),
                 QStringList{"Pear"});
    }

    // Ctrl+Q ends the program from whichever window is active, the dialogs included, where
    // the platform's theme may bind no Quit key.
    void ctrlQFromEveryWindow_data() {
        // One row per window; the meals page is part of the main window and needs none of its own.
        QTest::addColumn<Window>("window");
        QTest::newRow("main window") << Window::Calculator;
        QTest::newRow("Add") << Window::Add;
        QTest::newRow("Options") << Window::Options;
        QTest::newRow("Legal and About") << Window::About;
        QTest::newRow("Food Reference") << Window::Reference;
    }

    void ctrlQFromEveryWindow() {
        QFETCH(Window, window);
        QWidget* active = open(window);
        QVERIFY(active);
        // Makes sure the shortcut is tried in the window under test and not in the main window
        // behind it.
        QCOMPARE(QApplication::activeWindow(), active);
        // Queued so that it runs once exec() below has started: a quit requested before the loop
        // runs has no effect, and exec() would then go on waiting.
        QTimer::singleShot(0, active, [] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
        });
        // The way out when Ctrl+Q does nothing: after five seconds the loop ends with 99, and the
        // comparison with 0 fails instead of the test hanging.
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    // Ctrl+F opens the Food Reference from the main window, ready to type; Save as Food… then
    // saves with Return anywhere but on Cancel, and Escape closes it without saving.
    void referenceByKeyboard_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("saves");
        QTest::newRow("Return in the name") << "txtName" << int(Qt::Key_Return) << true;
        QTest::newRow("Return on the category") << "popCategory" << int(Qt::Key_Return) << true;
        QTest::newRow("Return on Cancel") << "btnCancel" << int(Qt::Key_Return) << false;
        QTest::newRow("Escape") << "txtName" << int(Qt::Key_Escape) << false;
    }

    void referenceByKeyboard() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, saves);
        class mainWin* w = start();
        QVERIFY(activate(w));
        QTest::keyClick(w, Qt::Key_F, Qt::ControlModifier);
        auto* r = openFormReference();
        QVERIFY(r);
        QVERIFY(QTest::qWaitForWindowActive(r));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(r->txtSearch()));
        QTest::keyClicks(r->txtSearch(), "banana");
        // These presses are sent to named widgets, whether or not they have the focus. The
        // comparisons with focusWidget() in between are what show that the focus really moved from
        // the search to the amount and on to the buttons.
        QTest::keyClick(r->txtSearch(), Qt::Key_Down);
        QTest::keyClick(r->lstFoods(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(r->txtAmount()));
        QTest::keyClick(r->txtAmount(), Qt::Key_Tab);
        QTest::keyClick(r->popMeasure(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(r->btnLog()));
        QTest::keyClick(r->btnLog(), Qt::Key_Tab);
        QTest::keyClick(r->btnSave(), Qt::Key_Space);

        // Read straight after the key press, so the dialog must already exist by then; the pointer
        // turns null again once the dialog has closed and been deleted.
        QPointer<formReferenceSave> save = r->saveDialog();
        QVERIFY(save);
        QVERIFY(QTest::qWaitForWindowActive(save));
        auto* control = save->findChild<QWidget*>(focus);
        QVERIFY(control);
        control->setFocus(Qt::TabFocusReason);
        QTest::keyClick(control, Qt::Key(key));
        flushDeletes();
        QVERIFY(save.isNull());
        // The dialog closes in all four rows, so only the database tells a save from a cancel: one
        // matching food or none. The pattern leaves the end of the name open, as the saved name
        // goes on after "Bananas, raw, ".
        QCOMPARE(queryRows(home_->dataFile(),
                           "SELECT count(*) FROM foods WHERE food_nm LIKE 'Bananas, raw, %'"),
                 QStringList{saves ? "1" : "0"});
        QCOMPARE(recorder_->messages, QStringList());
        r->close();
    }

    // Without a mouse: Tab to the Meals button and press Space, Tab into the list, arrow down,
    // Space ticks that row into the totals, and the context-menu key offers Delete for it.
    void mealsByKeyboard() {
        class mainWin* w = start();
        QVERIFY(activate(w));
        w->btnCalc()->setFocus(Qt::TabFocusReason);
        // Going by the calculator's row in tabOrder_data(), this takes six presses from btnCalc.
        // The loop has no other end, so it relies on the button staying in the Tab order.
        while (describeControl(QApplication::focusWidget()) != "tool:Meals") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(w->PagePanel1()->currentIndex(), 1);

        // In the meals page's cycle the list follows the Meals button, so one Tab is enough.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTableView* list = w->lstData();
        QCOMPARE(QApplication::focusWidget(), list);
        QTest::keyClick(list, Qt::Key_Down);
        // Row 1 is Apple sauce, the second food in kFoods. Moving off the first row lets the later
        // checks show that the current row is used and not simply row 0.
        QCOMPARE(list->currentIndex().row(), 1);
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(list->model()->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        // Apple sauce has 0.15 protein, 9 leucine and 0.3 exchanges; the totals appear as whole
        // numbers, hence 0, 9 and 0.
        QCOMPARE((QStringList{w->lblTotalProtein()->text(), w->lblTotalLeucine()->text(),
                              w->lblTotalExchange()->text()}),
                 (QStringList{"0", "9", "0"}));

        // The window turns the menu key into a keyboard context-menu event for the focused
        // control, at the place the control gives for its text cursor: the current cell.
        QStringList offered;
        // Takes the place of showing the menu, which would wait for a user. It notes the text of
        // each entry and returns the first as if it had been picked; value(0) gives null for an
        // empty menu instead of reading past its end.
        FoodListView::setMenuRunner([&](QMenu& menu, const QPoint&) -> QAction* {
            for (QAction* action : menu.actions()) offered << action->text();
            return menu.actions().value(0);
        });
        const QPoint at = list->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent key(QContextMenuEvent::Keyboard, at, list->mapToGlobal(at));
        // sendEvent() delivers at once and returns when the handling is over, so the menu's
        // entries and the deletion can be checked on the next lines.
        QApplication::sendEvent(QApplication::focusWidget(), &key);
        QCOMPARE(offered, QStringList{"Delete"});
        // Apple sauce is gone and the foods on either side of it remain, so Delete acted on the
        // row reached by the arrow key.
        QCOMPARE(queryRows(home_->dataFile(), "SELECT food_nm FROM foods ORDER BY ID"),
                 (QStringList{"Rice milk", "Bread"}));
        QCOMPARE(list->model()->rowCount(), 2);
        QCOMPARE(recorder_->messages, QStringList());
    }
};

// The App is created before the test object because widgets need an application, and QTest's
// result becomes the exit code, non-zero when a test fails.
int main(int argc, char** argv) {
    App app(argc, argv);
    TestKeyboard test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_keyboard.moc"
