/*
 * Checks what a screen reader gets from Qt's accessibility layer: names, labels and change events,
 * for windows opened on a database with one food. The table-driven window tests hand a Window
 * value to open(), which starts the main window, brings up the wanted one and returns it for a
 * walk of its accessibility tree. The event tests instead install recordEvent as Qt's update
 * handler, act on the controls and compare what has gathered in g_events. That handler and its two
 * lists are global, so cleanup() has to reset them before the next test starts.
 */
#include "app/ui/App.h"
#include "blood/ui/formBlood.h"
#include "dialogs/ui/formDBInfo.h"
#include "dialogs/ui/formOptions.h"
#include "history/ui/formHistory.h"
#include "recipes/ui/formRecipes.h"
#include "reference/ui/formReference.h"
#include "support/gui_support.h"
#include "ui/MainMenuBar.h"
#include "ui/Toolbar1.h"
#include "ui/announce.h"
#include "ui/formAbout.h"
#include "ui/mainWin.h"

#include <QAccessible>
#include <QLabel>
#include <QMetaEnum>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// The window, or state of a window, that a table row runs in; open() turns it into a live widget.
// Three values share the Food Reference: with a food chosen, with its save dialog up, and with its
// path set to a file the test doesn't create. A new value needs a case in open() and a row in both
// window tables, as nothing ties these together.
enum class Window {
    Calculator,
    Meals,
    Add,
    Options,
    About,
    Blood,
    History,
    Reference,
    ReferenceSave,
    ReferenceMissing,
    Recipes
};

// The foods the windows open with.
const char* const kFoods =
    "INSERT INTO foods (food_nm, food_ctg, food_srv, food_leu, food_pro, leuc_exc) "
    "VALUES ('Rice milk', 'Breakfast', '1', '120', '2', '4')";

// Gives the enum's key, such as "Button" or "EditableText", so that a failed comparison reads as
// words. A value without a key yields null from valueToKey(), which becomes an empty role part.
QString roleName(QAccessible::Role role) {
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

// Walks a window's accessibility tree from the top, as a screen reader does, and lists every
// control that Tab reaches as "control|role|name".
QStringList reachableControls(QWidget* window) {
    QStringList found;
    // A std::function, because a lambda held in an auto variable can't call itself by name. It
    // captures by reference, so every level of the recursion adds to the same list.
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* iface) {
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface* child = iface->child(i);
            // An interface may give null for an index it can't serve; such an entry is passed
            // over.
            if (!child) continue;
            // object() is null for a part with no QObject behind it, and qobject_cast passes null
            // through. Such a part isn't listed, but its children are still walked.
            auto* w = qobject_cast<QWidget*>(child->object());
            // One with a focus proxy hands the focus on: Tab lands on the proxy, not on it.
            if (w && w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) {
                // The Calculate button, for example, becomes "btnCalc|Button|Calculate". Role and
                // name come from the accessibility interface, not from the widget, since they are
                // what a reader is given.
                found << describeControl(w) + '|' + roleName(child->role()) + '|' +
                             child->text(QAccessible::Name);
            }
            // Runs for unlisted children too, so a control nested in a plain container is still
            // found.
            if (child->role() != QAccessible::Table) walk(child);  // not into the cells
        }
    };
    // The walk looks at children only, so the window itself never appears in the list.
    walk(QAccessible::queryAccessibleInterface(window));
    // Makes the result independent of the order in which a window builds its widgets. QString
    // compares by character code, so capitals come first: "PushButton2" stands before "btnCalc".
    // The expected lists have to be written in that order.
    found.sort();
    return found;
}

// Every object of a window's accessibility tree that takes the focus or offers an action but
// carries no name, shown or hidden, as "object|role".
QStringList namelessControls(QWidget* window) {
    QStringList found;
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* iface) {
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface* child = iface->child(i);
            if (!child) continue;
            // A part can offer an action without taking the focus. The action interface may be
            // absent, hence the check before it is asked, and one that lists no actions counts as
            // having none.
            const bool actionable =
                child->actionInterface() && !child->actionInterface()->actionNames().isEmpty();
            // A name made of blanks alone tells a listener nothing, so trimmed() makes it count as
            // missing.
            if ((child->state().focusable || actionable) &&
                child->text(QAccessible::Name).trimmed().isEmpty()) {
                const QObject* object = child->object();
                // A part without a QObject has no class or object name to show; the placeholder
                // keeps it in the list, so it still fails the test.
                found << (object ? QString::fromLatin1(object->metaObject()->className()) + ' ' +
                                       object->objectName()
                                 : QStringLiteral("(no object)")) +
                             '|' + roleName(child->role());
            }
            if (child->role() != QAccessible::Table) walk(child);  // not into the cells
        }
    };
    walk(QAccessible::queryAccessibleInterface(window));
    // Left unsorted: the list is expected to be empty, and its entries serve only the failure
    // message.
    return found;
}

// The captions that label a control, by its accessibility relations.
QStringList labelsOf(QWidget* w) {
    QStringList labels;
    // Each entry pairs another object's interface with its relation to `w`; the filter keeps the
    // objects that act as a label for it.
    const auto relations = QAccessible::queryAccessibleInterface(w)->relations(QAccessible::Label);
    for (const auto& [label, relation] : relations) labels << label->text(QAccessible::Name);
    return labels;
}

// The accessibility events posted for the watched labels, as "label: name".
QList<QObject*> g_watched;
// Global because installUpdateHandler() takes a plain function pointer, so recordEvent can't carry
// state of its own. Entries stand in the order the events arrive, and the tests compare that order
// too.
QStringList g_events;

// Qt calls this for accessibility events while it is installed. Events of objects outside
// g_watched are dropped, so other controls can change without upsetting the counts.
void recordEvent(QAccessibleEvent* event) {
    if (!g_watched.contains(event->object())) return;
    // A changed figure counts whether it is told as a name change or as a value change; other
    // kinds, such as a focus change, do not.
    if (event->type() != QAccessible::NameChanged && event->type() != QAccessible::ValueChanged) {
        return;
    }
    // The name is read while the event is being delivered, as a reader would do. An event sent
    // before the text had changed would put the old figure here and fail the comparison.
    g_events << event->object()->objectName() + ": " +
                    event->accessibleInterface()->text(QAccessible::Name);
}

}  // namespace

// Lets addColumn and QFETCH carry the enum. The macro specialises a Qt template, so it must stand
// at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Window)

// What a screen reader finds: a name for every control of every window, the captions that
// label the fields, and an event each time the result or a meal total changes.
class TestAccessibility : public QObject, protected MainWindowFixture {
    Q_OBJECT

    class mainWin* start() {
        return startMainWindow(nullptr, kFoods);
    }

    // Starts a main window in every case, then reaches the wanted window through its toolbar, menu
    // or accessor. Callers don't delete the result; closing is left to cleanup().
    QWidget* open(Window which) {
        class mainWin* w = start();
        switch (which) {
            case Window::Calculator:
                return w;
            case Window::Meals:
                // Both pages live in the main window, so the result is `w` again. What differs is
                // which controls are visible, and reachableControls() leaves out those of the
                // hidden page.
                w->mainToolbar()->viewMeals->trigger();
                return w;
            case Window::Add:
                return formDBInfo();
            case Window::Options:
                return formOptions();
            case Window::About:
                return formAbout();
            case Window::Blood:
                return formBlood();
            case Window::History:
                return formHistory();
            case Window::Reference:
                return referenceWithBanana();
            case Window::ReferenceSave: {
                class formReference* r = referenceWithBanana();
                // This relies on click() returning with the dialog still up; a dialog that ran its
                // own event loop would hold the test here.
                r->btnSave()->click();
                return r->saveDialog();
            }
            case Window::ReferenceMissing:
                // Set before the menu item opens the window, so that the window comes up with its
                // problem text in place of the search controls.
                reference_menu::use_path(home_->root() + QStringLiteral("/no-reference.sqlite"));
                MainMenuBar()->mnuFoodReference->trigger();
                return openFormReference();
            case Window::Recipes:
                return formRecipes();
        }
        // Reached only by a value without a case above; the QVERIFY in the calling test turns the
        // null into a failure. With no default case, a compiler that warns about switches can
        // point out a forgotten value.
        return nullptr;
    }

    // The Food Reference with "Bananas, raw" chosen, its first measure shown.
    static class formReference* referenceWithBanana() {
        MainMenuBar()->mnuFoodReference->trigger();
        class formReference* r = openFormReference();
        // The search has to come first, as it fills the list that the next line selects from.
        // "Bananas, raw" must be the top match: the measures and figures expected in the tests
        // below rest on row 0 being that food.
        r->search(QStringLiteral("bananas raw"));
        r->lstFoods()->selectRow(0);
        return r;
    }

  private slots:
    // QTest runs this after each test function and each table row, failed ones included, so a test
    // that stops halfway leaves nothing behind for the next.
    void cleanup() {
        // Removed before the lists are cleared and the windows closed, so that events sent while
        // they close don't end up in the next test's list.
        QAccessible::installUpdateHandler(nullptr);
        g_watched.clear();
        g_events.clear();
        // These lookups give null when their window isn't open, so each test closes just what it
        // opened, and the main window goes last.
        if (auto* blood = openFormBlood()) blood->close();
        if (auto* history = openFormHistory()) history->close();
        if (auto* reference = openFormReference()) reference->close();
        if (auto* recipes = openFormRecipes()) recipes->close();
        closeMainWindow();
    }

    // Fields carry the caption of their label, buttons their caption. (A popup's name is the
    // item it shows; its caption reaches the reader as its label, checked below.)
    void everyControlHasAName_data() {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QStringList>("controls");
        QTest::newRow("main window, calculator page")
            << Window::Calculator
            << QStringList{"PushButton2|Button|Add As Food",
                           "btnCalc|Button|Calculate",
                           "tool:Calculator|Button|Calculator",
                           "tool:Meals|Button|Meals",
                           "txtAlotted|EditableText|Leucine Remaining:",
                           "txtProtein|EditableText|Protein(g) per Serving:",
                           "txtServing|EditableText|Enter Serving Amount:"};
        // The calculator's fields are absent because their page is hidden, while both toolbar
        // buttons stay reachable on either page.
        QTest::newRow("main window, meals page")
            << Window::Meals
            << QStringList{"lstData|Table|Saved foods", "tool:Calculator|Button|Calculator",
                           "tool:Meals|Button|Meals"};
        QTest::newRow("Add") << Window::Add
                             << QStringList{"PushButton2|Button|Close", "btnAddRec|Button|Save",
                                            "popFoodCtg|ComboBox|Dinner",
                                            "txtFoodName|EditableText|Food"};
        QTest::newRow("Options") << Window::Options
                                 << QStringList{"PushButton1|Button|Close",
                                                "PushButton2|Button|Save",
                                                "txtRecLue|EditableText|Recommended Leucine(mg) "
                                                "Per Day:"};
        QTest::newRow("Legal and About")
            << Window::About
            << QStringList{"PushButton1|Button|Close",
                           "TextArea1|EditableText|Legal and About text"};
        QTest::newRow("Blood Levels")
            << Window::Blood
            << QStringList{"btnAdd|Button|Add Sample",
                           "btnSaveTarget|Button|Save Target",
                           "dateDay|SpinBox|Date",
                           "lstSamples|Table|Blood samples",
                           "popUnit|ComboBox|µmol/L",
                           "timeAt|SpinBox|Time",
                           "txtAlloisoleucine|EditableText|Alloisoleucine (µmol/L)",
                           "txtIsoleucine|EditableText|Isoleucine (µmol/L)",
                           "txtLeucine|EditableText|Leucine (µmol/L)",
                           "txtNote|EditableText|Note",
                           "txtTargetHigh|EditableText|Target high (µmol/L)",
                           "txtTargetLow|EditableText|Target low (µmol/L)",
                           "txtValine|EditableText|Valine (µmol/L)"};
        // The chart is listed because Tab stops on it, so it needs a name like any field, though
        // its role is only the general "Client".
        QTest::newRow("History") << Window::History
                                 << QStringList{"chartView|Client|Leucine per day",
                                                "dateFrom|SpinBox|From", "dateTo|SpinBox|To",
                                                "popRange|ComboBox|14 days"};
        // The measure shown belongs to the food chosen in referenceWithBanana(), so another food
        // there changes this row.
        QTest::newRow("Food Reference")
            << Window::Reference
            << QStringList{
                   "btnLog|Button|Log to Diary",    "btnSave|Button|Save as Food…",
                   "lstFoods|Table|Foods found",    "popMeasure|ComboBox|cup, mashed (225 g)",
                   "txtAmount|EditableText|Amount", "txtSearch|EditableText|Search foods"};
        QTest::newRow("Save as Food")
            << Window::ReferenceSave
            << QStringList{"btnCancel|Button|Cancel", "btnSave|Button|Save",
                           "popCategory|ComboBox|Dinner", "txtName|EditableText|Name"};
        // The message itself is a Tab stop here, so a keyboard user lands on it. It is compared
        // with the program's own constant, so rewording it needs no change in this row.
        QTest::newRow("Food Reference, not installed")
            << Window::ReferenceMissing
            << QStringList{"lblProblem|StaticText|" + food_reference::kMissing};
        QTest::newRow("Recipes") << Window::Recipes
                                 << QStringList{"btnAdd|Button|Add",
                                                "btnDelete|Button|Delete Recipe",
                                                "btnDuplicate|Button|Duplicate Recipe",
                                                "btnLog|Button|Log a Portion",
                                                "btnNew|Button|New Recipe",
                                                "btnPdf|Button|Save as PDF…",
                                                "btnPrint|Button|Print…",
                                                "btnSaveFood|Button|Save as Food…",
                                                "lstIngredients|Table|Ingredients",
                                                "lstRecipes|List|Recipes",
                                                "txtAdd|EditableText|Add ingredient",
                                                "txtMakes|EditableText|Makes",
                                                "txtName|EditableText|Name",
                                                "txtPortionsEaten|EditableText|Portions"};
    }

    void everyControlHasAName() {
        QFETCH(Window, window);
        QFETCH(QStringList, controls);
        QWidget* shown = open(window);
        QVERIFY(shown);
        // Fails both for a missing control and for one the row doesn't know, so adding a control
        // to a window means adding its entry to the table.
        QCOMPARE(reachableControls(shown), controls);
    }

    // Nothing a reader can land on or act on is nameless, hidden parts (the toolbar's overflow
    // button) included.
    void nothingIsNameless_data() {
        // The same windows as in everyControlHasAName_data(); no second column is needed, since
        // the expected list is empty for each of them.
        QTest::addColumn<Window>("window");
        QTest::newRow("main window, calculator page") << Window::Calculator;
        QTest::newRow("main window, meals page") << Window::Meals;
        QTest::newRow("Add") << Window::Add;
        QTest::newRow("Options") << Window::Options;
        QTest::newRow("Legal and About") << Window::About;
        QTest::newRow("Blood Levels") << Window::Blood;
        QTest::newRow("History") << Window::History;
        QTest::newRow("Food Reference") << Window::Reference;
        QTest::newRow("Save as Food") << Window::ReferenceSave;
        QTest::newRow("Food Reference, not installed") << Window::ReferenceMissing;
        QTest::newRow("Recipes") << Window::Recipes;
    }

    void nothingIsNameless() {
        QFETCH(Window, window);
        QWidget* shown = open(window);
        // The tree is read only once the window is on screen. A timeout fails here rather than
        // with a misleading list further on.
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QCOMPARE(namelessControls(shown), QStringList());
    }

    // The captions reach the reader as labels too: of the category popup, of each meal total
    // (a bare figure otherwise), and the grey note under the allowance as its description.
    void captionsLabelTheirControls() {
        class mainWin* w = start();
        // An exact comparison, so a second label on the same figure fails as well.
        QCOMPARE(labelsOf(w->lblTotalProtein()), QStringList{"Meal Total Protein(g):"});
        QCOMPARE(labelsOf(w->lblTotalLeucine()), QStringList{"Meal Total Leucine(mg):"});
        QCOMPARE(labelsOf(w->lblTotalExchange()), QStringList{"Total Exchange:"});
        // contains() rather than an exact list: the field may have other labels beside this one.
        QVERIFY(labelsOf(w->txtServing()).contains("Enter Serving Amount:"));

        QCOMPARE(labelsOf(formDBInfo()->popFoodCtg()), QStringList{"Category"});
        QCOMPARE(labelsOf(formBlood()->popUnit()), QStringList{"Unit"});
        class formReference* r = referenceWithBanana();
        QVERIFY(labelsOf(r->popMeasure()).contains("Measure"));
        QVERIFY(labelsOf(r->txtAmount()).contains("Amount"));
        QVERIFY(labelsOf(r->txtSearch()).contains("Search foods"));
        QCOMPARE(QAccessible::queryAccessibleInterface(formOptions()->txtRecLue())
                     ->text(QAccessible::Description),
                 QStringLiteral("provided by physician/nutritionist"));
    }

    // Each change of text is told exactly once, whether Qt tells it (a label named by its
    // text) or the helper must (a label with a fixed name); the same text again tells nothing.
    void announceTellsEachChangeOnce_data() {
        // The test's label starts at "0", so "120" is a change and "0" is not.
        QTest::addColumn<QString>("fixedName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("events");
        QTest::newRow("named by its text, new text") << QString() << "120" << 1;
        QTest::newRow("named by its text, same text") << QString() << "0" << 0;
        QTest::newRow("fixed name, new text") << "Total"
                                              << "120" << 1;
        QTest::newRow("fixed name, same text") << "Total"
                                               << "0" << 0;
    }

    void announceTellsEachChangeOnce() {
        QFETCH(QString, fixedName);
        QFETCH(QString, text);
        QFETCH(int, events);
        // QSKIP leaves the function, so the wait for isActive() below doesn't run into its
        // timeout.
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            QSKIP(
                "The offscreen platform has no accessibility bridge and drops every event; "
                "run this test through with_screen_reader_bus.sh");
        }
        QWidget window;
        auto* label = new QLabel(QStringLiteral("0"), &window);
        label->setObjectName("label");
        // With an empty fixedName, Qt takes the label's name from its text, so setting the text
        // changes the name. With "Total" the name stays as it is, and the change has to be told
        // separately.
        label->setAccessibleName(fixedName);
        window.show();
        // The platform's bridge may switch accessibility on some time after start, so this polls
        // for up to ten seconds. Events sent while it is inactive never reach the handler.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        g_watched = {label};
        // Installed only now, so that building and showing the window add nothing to the count.
        QAccessible::installUpdateHandler(recordEvent);
        announce(label, text);
        QCOMPARE(label->text(), text);
        // Only the number is compared, because the entry differs between rows: "label: 120" when
        // named by its text, "label: Total" with the fixed name.
        QCOMPARE(g_events.size(), events);
    }

    // The result and the three meal totals tell the reader each change, with the new figure
    // as their name; writing the same figure again tells nothing.
    void changedFiguresAreAnnounced() {
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            QSKIP(
                "The offscreen platform has no accessibility bridge and drops every event; "
                "run this test through with_screen_reader_bus.sh");
        }
        class mainWin* w = start();
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        g_watched = {w->lblOutput(), w->lblTotalProtein(), w->lblTotalLeucine(),
                     w->lblTotalExchange()};
        QAccessible::installUpdateHandler(recordEvent);

        w->txtServing()->setText("1");
        w->txtProtein()->setText("2");
        w->btnCalc()->click();
        w->btnCalc()->click();  // the same result again
        QCOMPARE(g_events, QStringList{"lblOutput: Leu. 120mg, Exchange 4"});

        // Cleared before each step, so that each comparison covers the events of that step alone.
        g_events.clear();
        w->mainToolbar()->viewMeals->trigger();  // the totals stand at 0 already
        QAbstractItemModel* list = w->lstData()->model();
        // Ticks the only food, so the totals become its figures from kFoods: 2 protein, 120
        // leucine, 4 exchanges. A model that refused the tick would return false and stop the test
        // here.
        QVERIFY(list->setData(list->index(0, 0), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(g_events, (QStringList{"lblTotalProtein: 2", "lblTotalLeucine: 120",
                                        "lblTotalExchange: 4"}));

        g_events.clear();
        // Unlike the first trigger, when the totals went from 0 to 0 in silence, each total now
        // really changes, so three events are due.
        w->mainToolbar()->viewMeals->trigger();  // opening the meals page resets the totals
        QCOMPARE(g_events,
                 (QStringList{"lblTotalProtein: 0", "lblTotalLeucine: 0", "lblTotalExchange: 0"}));

        g_events.clear();
        // The calculation made in the first step still stands, so this save is accepted. The empty
        // message list below confirms that, since a refusal would be recorded there.
        formDBInfo()->txtFoodName()->setText("Rice milk");
        formDBInfo()->btnAddRec()->click();  // a save resets the calculator
        QCOMPARE(recorder_->messages, QStringList());
        QCOMPARE(g_events, QStringList{"lblOutput: 0"});
    }

    // The portion's figures tell the reader each change of amount or measure, each with its
    // name and unit; the same amount again tells nothing.
    void portionFiguresAreAnnounced() {
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            QSKIP(
                "The offscreen platform has no accessibility bridge and drops every event; "
                "run this test through with_screen_reader_bus.sh");
        }
        start();
        class formReference* r = referenceWithBanana();
        // Chosen before the handler is installed, so this change isn't recorded. findText() gives
        // -1 for an unknown text, which would clear the choice and make the figures below fail.
        r->popMeasure()->setCurrentIndex(r->popMeasure()->findText("medium (118 g)"));
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        g_watched = {r->lblLeucine(), r->lblIsoleucine(), r->lblValine(), r->lblProtein(),
                     r->lblExchanges()};
        QAccessible::installUpdateHandler(recordEvent);
        // Two measures of 118 g are 236 g. The leucine figure fits 68 mg per 100 g (68 × 2.36 =
        // 160.48), and the exchanges fit 30 mg each (160.48 / 30 = 5.35).
        r->txtAmount()->setText("2");
        QCOMPARE(g_events,
                 (QStringList{"lblLeucine: Leucine 160.48 mg", "lblIsoleucine: Isoleucine 66.08 mg",
                              "lblValine: Valine 110.92 mg", "lblProtein: Protein 2.57 g",
                              "lblExchanges: Exchanges 5.35"}));
        g_events.clear();
        // Another text but the same number: the figures stay equal, so retyping an amount in
        // another form must not make the reader repeat them.
        r->txtAmount()->setText("2.0");
        QCOMPARE(g_events, QStringList());
    }
};

// The application object has to exist before any widget and, declared first, is destroyed after
// the test object. A failed test makes the exit code non-zero. The .moc include below supplies the
// meta-object of the class declared in this source file.
int main(int argc, char** argv) {
    App app(argc, argv);
    TestAccessibility test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_accessibility.moc"
