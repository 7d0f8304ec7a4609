#include "app/ui/App.h"
#include "db/data_identity.h"
#include "dialogs/save_food.h"
#include "dialogs/save_options.h"
#include "diary/diary_model.h"
#include "diary/ui/formDiary.h"
#include "recipes/recipes.h"
#include "support/gui_support.h"
#include "ui/MainMenuBar.h"
#include "ui/Toolbar1.h"
#include "ui/mainWin.h"

#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include <QAccessible>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QProgressBar>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

namespace {
// The reference the build made beside the brevanto executable.
const QString kReference = QStringLiteral(BREVANTO_FOOD_REFERENCE);

}  // namespace

// The Diary window over the real main window and data file: the menu's three commands, the add
// panel, editing and removing with undo, the day bar, and what the totals say.
class TestDiaryWindow : public QObject, protected MainWindowFixture {
    Q_OBJECT

    static class MainMenuBar* menu() {
        mainWin();
        return MainMenuBar();
    }
    static QString today() { return diary::day_text(QDate::currentDate()); }

    QStringList entries() const {
        return queryRows(home_->dataFile(),
                         "SELECT day, meal, food_nm, servings, protein, leucine, exchanges, "
                         "food_id FROM diary_entries ORDER BY ID");
    }
    QStringList tables() const {
        return queryRows(home_->dataFile(),
                         "SELECT name FROM sqlite_master WHERE name LIKE 'diary%'");
    }

    static class formDiary* openDiary() {
        menu()->mnuOpenDiary->trigger();
        auto* d = formDiary();
        if (!QTest::qWaitForWindowActive(d)) qWarning("the Diary did not become active");
        return d;
    }

    static void type(class formDiary* d, const QString& food, const QString& leucine) {
        d->txtFood()->setText(food);
        d->txtLeucine()->setText(leucine);
    }

    // The Diary reading the built food reference.
    static class formDiary* openDiaryWithReference() {
        auto* d = openDiary();
        d->setReferencePath(kReference);
        return d;
    }

    // What the Food field's list shows, top to bottom.
    static QStringList offered(class formDiary* d) {
        QStringList shown;
        QAbstractItemModel* m = d->completions();
        for (int row = 0; row < m->rowCount(); ++row) shown << m->index(row, 0).data().toString();
        return shown;
    }

    // Types `text` into the Food field and picks the reference's `food` from its list.
    static void chooseFromReference(class formDiary* d, const QString& text, const QString& food) {
        d->txtFood()->setFocus();
        QTest::keyClicks(d->txtFood(), text);
        const int row = int(offered(d).indexOf(food + QStringLiteral(" — food reference")));
        QVERIFY2(row >= 0, qPrintable(offered(d).join('\n')));
        QAbstractItemView* list = d->completer()->popup();
        QVERIFY(list->isVisible());
        for (int i = 0; i <= row; ++i) QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(!list->isVisible());
    }

    // A recipe named `name` making `portions`, of typed ingredients {name, leucine, protein};
    // false when any write fails.
    static bool addRecipe(const QString& name, const QString& portions,
                          const std::vector<recipes::TypedInput>& ingredients) {
        qint64 id = 0;
        if (!recipes::new_recipe(&id)) return false;
        recipes::RecipeRead read = recipes::read_recipe(id);
        if (!read.recipe || !recipes::rename_recipe(*read.recipe, name, read.file)) return false;
        read = recipes::read_recipe(id);
        if (!read.recipe || !recipes::set_portions(*read.recipe, portions, read.file)) return false;
        read = recipes::read_recipe(id);
        for (const recipes::TypedInput& in : ingredients) {
            if (!read.recipe || !recipes::add_typed(*read.recipe, in, read.file)) return false;
        }
        return true;
    }

    // Picks the row shown as `row` from the Food field's open list by the keyboard.
    static void pickOffered(class formDiary* d, const QString& row) {
        const int at = int(offered(d).indexOf(row));
        QVERIFY2(at >= 0, qPrintable(offered(d).join('\n')));
        QAbstractItemView* list = d->completer()->popup();
        QVERIFY(list->isVisible());
        for (int i = 0; i <= at; ++i) QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(!list->isVisible());
    }

    static QStringList shownFoods(class formDiary* d) {
        QStringList foods;
        for (int row = 0; row < d->model()->rowCount(); ++row) foods << d->model()->entry(row).food;
        return foods;
    }

  private slots:
    void init() {
        startMainWindow("1500",
                        "INSERT INTO foods VALUES (1, '2024-04-30', 'Rice', 'Dinner', "
                        "'2', '240', '2', '8');");
    }
    void cleanup() {
        if (auto* d = openFormDiary()) d->close();
        closeMainWindow();
        diary_clock::set({});
    }

    // File, Diary, Help: the Diary menu sits between the two, File and Help unchanged.
    void menuBetweenFileAndHelp() {
        auto* w = mainWin();
        class MainMenuBar* items = menu();
        QCOMPARE(MainMenuBar()->actions(),
                 (QList<QAction*>{w->FileMenu()->menuAction(), items->DiaryMenu->menuAction(),
                                  w->AboutMenu()->menuAction()}));
        QCOMPARE(items->DiaryMenu->actions(),
                 (QList<QAction*>{items->mnuOpenDiary, items->mnuLogCalculation,
                                  items->mnuLogTicked, items->mnuHistory, items->mnuBloodLevels,
                                  items->mnuFoodReference, items->mnuRecipes}));
        QCOMPARE(items->mnuOpenDiary->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
        QCOMPARE(items->mnuLogCalculation->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
        QCOMPARE(items->mnuLogTicked->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+L")));
        QCOMPARE(items->mnuHistory->text(), QStringLiteral("History"));
        QCOMPARE(items->mnuHistory->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
        // The keys work from the calculator's fields, where the main window starts.
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->txtServing()->setFocus();
        QTest::keyClick(w->txtServing(), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(openFormDiary());
        openFormDiary()->close();
        flushDeletes();
        QTest::keyClick(w->txtServing(), Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(recorder_->messages, QStringList{diary::kNoCalculation});
        QTest::keyClick(w->txtServing(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(recorder_->messages, (QStringList{diary::kNoCalculation, diary::kNothingTicked}));
    }

    // Opening the Diary on a file of the earlier version reads, shows today and writes nothing.
    void openingWritesNothing() {
        const QByteArray before = home_->fileBytes();
        auto* d = openDiary();
        QVERIFY(d->isVisible());
        QCOMPARE(d->windowTitle(), QStringLiteral("Diary"));
        QCOMPARE(d->day(), QDate::currentDate());
        QCOMPARE(d->model()->rowCount(), 0);
        QCOMPARE(d->lblLeucine()->text(), QStringLiteral("0 of 1500 mg"));
        QCOMPARE(d->lblRemaining()->text(), QStringLiteral("1500 mg left"));
        QCOMPARE(recorder_->messages, QStringList());
        QCOMPARE(home_->fileBytes(), before);
        // One shared instance.
        QCOMPARE(openDiary(), d);
    }

    // Return in the panel logs; the entry shows, the totals follow, the panel is ready again.
    void logFromThePanel() {
        auto* d = openDiary();
        type(d, "Apple", "20");
        d->txtPortion()->setText("1.5");
        QTest::keyClick(d->txtLeucine(), Qt::Key_Return);
        QCOMPARE(recorder_->messages, QStringList());
        QCOMPARE(entries().size(), 1);
        QVERIFY(entries()[0].startsWith(today() + "|"));
        QVERIFY(entries()[0].endsWith("|Apple|1.5|NULL|30.0|1.0|NULL"));
        QCOMPARE(shownFoods(d), QStringList{"Apple"});
        QCOMPARE(d->lblLeucine()->text(), QStringLiteral("30 of 1500 mg"));
        QCOMPARE(d->lblExchanges()->text(), QStringLiteral("Exchanges 1"));
        QCOMPARE(d->txtFood()->text(), QString());
        QCOMPARE(d->txtPortion()->text(), QStringLiteral("1"));
    }

    // Time is now until the person changes it, and Meal follows Time until the person chooses
    // one: untouched, both move on with the clock each minute, and Log reads the clock.
    void timeFollowsTheClock() {
        QDateTime now(QDate::currentDate(), QTime(10, 25, 40));
        diary_clock::set([&now] { return now; });
        auto* d = openDiary();
        const auto panel = [d] {
            return d->timeAt()->time().toString("HH:mm") + " " + d->popMeal()->currentText();
        };
        const auto logged = [this] {
            return queryRows(home_->dataFile(),
                             "SELECT time, meal, food_nm FROM diary_entries ORDER BY ID");
        };
        QCOMPARE(panel(), QStringLiteral("10:25 Breakfast"));
        auto* timer = d->findChild<QTimer*>("clockTimer");
        QVERIFY(timer && timer->isActive() && timer->interval() <= 60'000);
        const auto tick = [&](int seconds) {
            now = now.addSecs(seconds);
            QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
            QVERIFY(timer->isActive());
        };
        tick(10 * 60);
        QCOMPARE(panel(), QStringLiteral("10:35 Brunch"));
        // Between two ticks: the moment of logging, and the panel keeps up with it.
        now = now.addSecs(5 * 60 + 30);
        type(d, "Apple", "20");
        d->btnLog_Action();
        QCOMPARE(logged(), QStringList{"10:41|Brunch|Apple"});
        QCOMPARE(panel(), QStringLiteral("10:41 Brunch"));

        // A time the person sets stays, and the meal follows it.
        d->timeAt()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(d->timeAt(), Qt::Key_Up);  // an hour on
        d->txtFood()->setFocus();
        QCOMPARE(panel(), QStringLiteral("11:41 Lunch"));
        tick(20 * 60);
        QCOMPARE(panel(), QStringLiteral("11:41 Lunch"));
        type(d, "Pear", "30");
        QTest::keyClick(d->txtLeucine(), Qt::Key_Return);
        QCOMPARE(logged().last(), QStringLiteral("11:41|Lunch|Pear"));
        // Logged, the panel is on the clock again.
        QCOMPARE(panel(), QStringLiteral("11:01 Brunch"));

        // A meal the person chooses stays while the time moves on.
        const int snack = d->popMeal()->findText("Snack");
        d->popMeal()->setCurrentIndex(snack);
        emit d->popMeal()->activated(snack);
        tick(60 * 60);
        QCOMPARE(panel(), QStringLiteral("12:01 Snack"));
        type(d, "Plum", "10");
        d->btnLog_Action();
        QCOMPARE(logged().last(), QStringLiteral("12:01|Snack|Plum"));
        QCOMPARE(recorder_->messages, QStringList());
    }

    void badFigureWritesNothing() {
        auto* d = openDiary();
        const QByteArray before = home_->fileBytes();
        type(d, "Apple", "twenty");
        QTest::mouseClick(d->btnLog(), Qt::LeftButton);
        QCOMPARE(recorder_->messages, QStringList{diary::kBadLeucine});
        QCOMPARE(home_->fileBytes(), before);
        QCOMPARE(d->txtFood()->text(), QStringLiteral("Apple"));  // kept to be corrected
    }

    // Choosing a saved food fills in one portion of it, with its category and its reference.
    void chooseASavedFood() {
        auto* d = openDiary();
        QTest::keyClicks(d->txtFood(), "ri");
        QCOMPARE(offered(d), QStringList{"Rice"});
        d->chooseFood("Rice");
        QCOMPARE(d->txtLeucine()->text(), QStringLiteral("240"));
        QCOMPARE(d->txtProtein()->text(), QStringLiteral("4"));
        QCOMPARE(d->txtExchanges()->text(), QStringLiteral("8"));
        QCOMPARE(d->popMeal()->currentText(), QStringLiteral("Dinner"));
        d->txtPortion()->setText("0.5");
        d->btnLog_Action();
        QCOMPARE(entries(), QStringList{today() + "|Dinner|Rice|1.0|2.0|120.0|4.0|1"});
    }

    // The Food field offers the person's own names first, logged then saved, then the food
    // reference's matches for the words typed in any order, marked as the reference's to the eye
    // and to a screen reader. A reference that is missing or cannot be read offers nothing more
    // and says nothing.
    void referenceFoodsAfterOwnNames_data() {
        QTest::addColumn<QString>("reference");  // built, missing, folder or text
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("own");             // the diary's names, first
        QTest::addColumn<QString>("firstFromReference");  // then this; empty for none
        const QStringList both{"Banana smoothie", "Banana bread"};
        QTest::newRow("logged, saved, then the reference") << "built"
                                                           << "banan" << both << "Bananas, raw";
        QTest::newRow("words in any order, accents ignored")
            << "built"
            << "RÂW banan" << QStringList() << "Bananas, raw";
        QTest::newRow("reference missing") << "missing"
                                           << "banan" << both << "";
        QTest::newRow("a folder in its place") << "folder"
                                               << "banan" << both << "";
        QTest::newRow("not a database") << "text"
                                        << "banan" << both << "";
    }
    void referenceFoodsAfterOwnNames() {
        QFETCH(QString, reference);
        QFETCH(QString, typed);
        QFETCH(QStringList, own);
        QFETCH(QString, firstFromReference);
        home_->exec(
            "INSERT INTO foods VALUES (2, '2024-05-01', 'Banana bread', 'Snack', '1', '90', "
            "'1.5', '3')");
        QVERIFY(diary::log_entry(
            {today(), "08:00", "Breakfast", "Banana smoothie", "1", "", "120", "", "", {}}));
        const QString path =
            reference == "built" ? kReference : QDir(home_->root()).filePath("reference");
        if (reference == "folder") QVERIFY(QDir().mkpath(path));
        if (reference == "text") {
            QFile text(path);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("Bananas, raw\t68\n");
        }
        auto* d = openDiary();
        d->setReferencePath(path);
        d->txtFood()->setFocus();
        QTest::keyClicks(d->txtFood(), typed);
        const QStringList shown = offered(d);
        QCOMPARE(shown.mid(0, own.size()), own);
        const QStringList rest = shown.mid(own.size());
        QCOMPARE(rest.isEmpty(), firstFromReference.isEmpty());
        QVERIFY(rest.size() <= 20);
        for (const QString& food : rest)
            QVERIFY2(food.endsWith(" — food reference"), qPrintable(food));
        QCOMPARE(recorder_->messages, QStringList());
        QVERIFY(d->completer()->popup()->isVisible());
        if (rest.isEmpty()) return;
        QCOMPARE(rest.first(), firstFromReference + " — food reference");
        // A screen reader reads the row as shown.
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(d->completer()->popup());
        QVERIFY(list);
        QStringList heard;
        for (int i = 0; i < list->childCount(); ++i)
            heard << list->child(i)->text(QAccessible::Name);
        QVERIFY2(heard.contains(firstFromReference + " — food reference"),
                 qPrintable(heard.join('\n')));
        // The list is as wide as its rows, which run longer than the field.
        QAbstractItemView* popup = d->completer()->popup();
        for (const QString& row : shown) {
            QVERIFY2(popup->fontMetrics().horizontalAdvance(row) < popup->viewport()->width(),
                     qPrintable(row));
        }
    }

    // Recipes come after the saved foods and before the reference, matched as saved foods are and
    // marked to the eye and to a screen reader. A recipe named as a logged food is offered
    // beside it, marked; one without ingredients has no portion to offer. A file without the
    // recipes' tables offers none and stays as it was.
    void recipesAfterSavedFoods_data() {
        QTest::addColumn<bool>("recipes");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("own");  // before the reference's rows
        const QStringList mine{"Banana smoothie", "Banana bread"};
        QTest::newRow("logged, saved, recipes, reference")
            << true << "banan"
            << mine + QStringList{"Banana pancakes — recipe", "Banana smoothie — recipe"};
        QTest::newRow("inside the name, any case")
            << true << "PANCAKE" << QStringList{"Banana pancakes — recipe"};
        QTest::newRow("no recipe tables") << false << "banan" << mine;
    }
    void recipesAfterSavedFoods() {
        QFETCH(bool, recipes);
        QFETCH(QString, typed);
        QFETCH(QStringList, own);
        home_->exec(
            "INSERT INTO foods VALUES (2, '2024-05-01', 'Banana bread', 'Snack', '1', '90', "
            "'1.5', '3')");
        QVERIFY(diary::log_entry(
            {today(), "08:00", "Breakfast", "Banana smoothie", "1", "", "120", "", "", {}}));
        if (recipes) {
            QVERIFY(addRecipe("Banana smoothie", "2", {{"Banana", "180", "2", {}, {}}}));
            QVERIFY(addRecipe("Banana pancakes", "4", {{"Pancake mix", "200", "", {}, {}}}));
            QVERIFY(addRecipe("Banana, nothing in it yet", "1", {}));
        }
        const QByteArray before = home_->fileBytes();
        auto* d = openDiaryWithReference();
        d->txtFood()->setFocus();
        QTest::keyClicks(d->txtFood(), typed);
        const QStringList shown = offered(d);
        QCOMPARE(shown.mid(0, own.size()), own);
        for (const QString& food : shown.mid(own.size()))
            QVERIFY2(food.endsWith(" — food reference"), qPrintable(food));
        QCOMPARE(recorder_->messages, QStringList());
        QCOMPARE(home_->fileBytes(), before);
        if (!recipes) {
            QVERIFY(queryRows(home_->dataFile(),
                              "SELECT name FROM sqlite_master WHERE name LIKE 'recipe%'")
                        .isEmpty());
            return;
        }
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(d->completer()->popup());
        QVERIFY(list);
        QStringList heard;
        for (int i = 0; i < list->childCount(); ++i)
            heard << list->child(i)->text(QAccessible::Name);
        QVERIFY2(heard.contains(own.last()), qPrintable(heard.join('\n')));
    }

    // A recipe chosen from the list fills one portion's figures, not those logged under its
    // name; Portion counts portions, and the entry carries the recipe's name. A recipe written
    // while the Diary was open is offered once the Diary is back in front.
    void chooseARecipe_data() {
        QTest::addColumn<QString>("portion");
        QTest::addColumn<QString>("stored");  // servings|protein|leucine|exchanges
        QTest::newRow("one portion") << "1"
                                     << "1.0|0.75|60.0|2.0";
        QTest::newRow("two portions") << "2"
                                      << "2.0|1.5|120.0|4.0";
    }
    void chooseARecipe() {
        QFETCH(QString, portion);
        QFETCH(QString, stored);
        diary_clock::set([] { return QDateTime(QDate::currentDate(), QTime(13, 10)); });
        QVERIFY(diary::log_entry(
            {today(), "08:00", "Breakfast", "Low-protein bread", "1", "", "999", "", "", {}}));
        auto* d = openDiary();
        d->txtFood()->setFocus();
        QTest::keyClicks(d->txtFood(), "bread");
        QCOMPARE(offered(d), QStringList{"Low-protein bread"});
        QTest::keyClick(d->completer()->popup(), Qt::Key_Escape);
        d->txtFood()->clear();

        // Made in another window: 240 mg leucine and 3 g protein in 4 portions.
        QVERIFY(addRecipe("Low-protein bread", "4",
                          {{"Flour mix", "200", "2", {}, {}}, {"Oil", "40", "1", {}, {}}}));
        mainWin()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWin()));
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d));
        d->txtFood()->setFocus();
        QTest::keyClicks(d->txtFood(), "bread");
        pickOffered(d, "Low-protein bread — recipe");
        if (QTest::currentTestFailed()) return;
        QCOMPARE(d->txtFood()->text(), QStringLiteral("Low-protein bread"));
        QCOMPARE(d->txtLeucine()->text(), QStringLiteral("60"));
        QCOMPARE(d->txtProtein()->text(), QStringLiteral("0.75"));
        QCOMPARE(d->txtExchanges()->text(), QStringLiteral("2"));
        QCOMPARE(d->popMeal()->currentText(), QStringLiteral("Lunch"));
        d->txtPortion()->setText(portion);
        d->btnLog_Action();
        QCOMPARE(recorder_->messages, QStringList());
        QCOMPARE(entries().last(), today() + "|Lunch|Low-protein bread|" + stored + "|NULL");
    }

    // A food of the reference chosen from the list, by the keyboard: the Measure shows its
    // household measures, the first chosen, and its figures fill the panel; another measure
    // refills them. Logged, the entry is the portion times one measure's figures, with its
    // isoleucine and valine, named for what and how much, under the meal for the time.
    void chooseAReferenceFood_data() {
        QTest::addColumn<QString>("measure");
        // One measure's leucine, protein, exchanges, isoleucine and valine, as filled in.
        QTest::addColumn<QString>("oneMeasure");
        QTest::addColumn<QString>("portion");
        QTest::addColumn<QString>("stored");  // food|servings|leucine|isoleucine|valine
        QTest::newRow("two medium bananas")
            << "medium (118 g)"
            << "80.24|1.2862||33.04|55.46"
            << "2"
            << "Bananas, raw, 2 x medium (236 g)|2.0|160.48|66.08|110.92";
        QTest::newRow("grams: portion 1.5 of 100 g") << "100 g"
                                                     << "68|1.09||28|47"
                                                     << "1.5"
                                                     << "Bananas, raw, 150 g|1.5|102.0|42.0|70.5";
        QTest::newRow("the first measure, as offered")
            << "cup, mashed (225 g)"
            << "153|2.4525||63|105.75"
            << "1"
            << "Bananas, raw, cup, mashed (225 g)|1.0|153.0|63.0|105.75";
    }
    void chooseAReferenceFood() {
        QFETCH(QString, measure);
        QFETCH(QString, oneMeasure);
        QFETCH(QString, portion);
        QFETCH(QString, stored);
        diary_clock::set([] { return QDateTime(QDate::currentDate(), QTime(13, 10)); });
        auto* d = openDiaryWithReference();
        QVERIFY(d->popMeasure()->isHidden());
        chooseFromReference(d, "bananas raw", "Bananas, raw");
        QCOMPARE(d->txtFood()->text(), QStringLiteral("Bananas, raw"));
        QVERIFY(d->popMeasure()->isVisible());
        QStringList measures;
        for (int i = 0; i < d->popMeasure()->count(); ++i) measures << d->popMeasure()->itemText(i);
        QCOMPARE(measures,
                 (QStringList{"100 g", "cup, mashed (225 g)", "cup, sliced (150 g)",
                              "extra small (81 g)", "small (101 g)", "medium (118 g)",
                              "large (136 g)", "extra large (152 g)", "NLEA serving (126 g)"}));
        QCOMPARE(d->popMeasure()->currentText(), QStringLiteral("cup, mashed (225 g)"));
        const auto figures = [d] {
            return QStringList{d->txtLeucine()->text(), d->txtProtein()->text(),
                               d->txtExchanges()->text(), d->txtIsoleucine()->text(),
                               d->txtValine()->text()};
        };
        QCOMPARE(figures(), (QStringList{"153", "2.4525", "", "63", "105.75"}));
        QCOMPARE(d->popMeal()->currentText(), QStringLiteral("Lunch"));

        d->popMeasure()->setCurrentIndex(d->popMeasure()->findText(measure));
        QCOMPARE(figures().join('|'), oneMeasure);
        // Tab goes from the amount to its measure.
        d->txtPortion()->setFocus();
        QTest::keyClick(d->txtPortion(), Qt::Key_Tab);
        QVERIFY(d->popMeasure()->hasFocus());

        d->txtPortion()->setText(portion);
        QTest::keyClick(d->txtPortion(), Qt::Key_Return);
        QCOMPARE(recorder_->messages, QStringList());
        QCOMPARE(queryRows(home_->dataFile(),
                           "SELECT meal, food_nm, servings, leucine, isoleucine, valine, "
                           "abs(exchanges - leucine / 30) < 1e-9, food_id FROM diary_entries"),
                 QStringList{"Lunch|" + stored + "|1|NULL"});
        QCOMPARE(shownFoods(d), QStringList{stored.section('|', 0, 0)});
        // Logged, the panel is as it always is after a food.
        QVERIFY(d->popMeasure()->isHidden());
        QCOMPARE(d->txtFood()->text(), QString());
        QCOMPARE(d->txtLeucine()->text(), QString());
    }

    // Another name, typed or chosen, leaves the reference: the Measure goes, and the panel
    // works as it does for any food. A saved food's category as the meal does not stay with a
    // reference food chosen after it.
    void leavingTheReference() {
        diary_clock::set([] { return QDateTime(QDate::currentDate(), QTime(13, 10)); });
        auto* d = openDiaryWithReference();
        chooseFromReference(d, "banana", "Bananas, raw");
        QVERIFY(d->popMeasure()->isVisible());

        d->txtFood()->selectAll();
        QTest::keyClicks(d->txtFood(), "ri");
        d->chooseFood("Rice");
        QVERIFY(d->popMeasure()->isHidden());
        QCOMPARE(d->txtLeucine()->text(), QStringLiteral("240"));
        QCOMPARE(d->txtIsoleucine()->text(), QString());
        QCOMPARE(d->popMeal()->currentText(), QStringLiteral("Dinner"));

        d->txtFood()->selectAll();
        chooseFromReference(d, "banana", "Bananas, raw");
        QVERIFY(d->popMeasure()->isVisible());
        QCOMPARE(d->popMeal()->currentText(), QStringLiteral("Lunch"));
        QCOMPARE(d->txtLeucine()->text(), QStringLiteral("153"));

        // Editing the name keeps the figures to be edited, and the name is the one typed.
        QTest::keyClick(d->txtFood(), Qt::Key_End);
        QTest::keyClick(d->txtFood(), Qt::Key_Backspace);
        QVERIFY(d->popMeasure()->isHidden());
        d->txtPortion()->setText("2");
        d->btnLog_Action();
        QCOMPARE(queryRows(home_->dataFile(),
                           "SELECT food_nm, servings, leucine, isoleucine FROM diary_entries"),
                 QStringList{"Bananas, ra|2.0|306.0|126.0"});
        QCOMPARE(recorder_->messages, QStringList());
    }

    void logCalculation_data() {
        QTest::addColumn<QString>("servingsAfter");
        QTest::addColumn<bool>("calculate");
        QTest::addColumn<QString>("message");
        QTest::newRow("current calculation") << "1.5" << true << QString();
        QTest::newRow("no calculation") << "1.5" << false << diary::kNoCalculation;
        QTest::newRow("servings changed since") << "3" << true << kFoodChanged;
    }

    // The calculation goes into the panel on today with the focus in Food; nothing is written
    // until Log.
    void logCalculation() {
        QFETCH(QString, servingsAfter);
        QFETCH(bool, calculate);
        QFETCH(QString, message);
        auto* w = mainWin();
        w->txtServing()->setText("1.5");
        w->txtProtein()->setText("2");
        if (calculate) QTest::mouseClick(w->btnCalc(), Qt::LeftButton);
        w->txtServing()->setText(servingsAfter);
        const QByteArray before = home_->fileBytes();
        menu()->mnuLogCalculation->trigger();
        QCOMPARE(home_->fileBytes(), before);
        if (!message.isNull()) {
            QCOMPARE(recorder_->messages, QStringList{message});
            return;
        }
        QCOMPARE(recorder_->messages, QStringList());
        auto* d = formDiary();
        QCOMPARE(d->day(), QDate::currentDate());
        QCOMPARE(d->txtLeucine()->text(), QStringLiteral("180"));
        QCOMPARE(d->txtProtein()->text(), QStringLiteral("3"));
        QCOMPARE(d->txtExchanges()->text(), QStringLiteral("6"));
        QCOMPARE(QApplication::focusWidget() == d->txtFood() || d->txtFood()->hasFocus() ||
                     d->focusWidget() == d->txtFood(),
                 true);
        d->txtFood()->setText("Soup");
        d->btnLog_Action();
        QVERIFY(entries().value(0).endsWith("|Soup|1.5|3.0|180.0|6.0|NULL"));
    }

    // Every ticked row becomes one entry of today in one go; the ticks and totals stay.
    void logTickedFoods() {
        auto* w = mainWin();
        menu()->mnuLogTicked->trigger();
        QCOMPARE(recorder_->messages, QStringList{diary::kNothingTicked});
        QCOMPARE(tables(), QStringList());
        recorder_->messages.clear();

        home_->exec(
            "INSERT INTO foods VALUES (2, '2024-04-30', 'Bread', 'Lunch', '1', '60', '1', "
            "'2')");
        w->mainToolbar()->viewMeals->trigger();
        QAbstractItemModel* m = w->lstData()->model();
        QVERIFY(m->setData(m->index(0, 0), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(m->setData(m->index(1, 0), Qt::Checked, Qt::CheckStateRole));
        const QString total = w->lblTotalLeucine()->text();
        menu()->mnuLogTicked->trigger();
        QCOMPARE(recorder_->messages, QStringList());
        QCOMPARE(entries(), (QStringList{today() + "|Dinner|Rice|2.0|4.0|240.0|8.0|1",
                                         today() + "|Lunch|Bread|1.0|1.0|60.0|2.0|2"}));
        QCOMPARE(m->data(m->index(0, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(w->lblTotalLeucine()->text(), total);
        auto* d = formDiary();
        QVERIFY(d->isVisible());
        QCOMPARE(d->day(), QDate::currentDate());
        QCOMPARE(d->model()->rowCount(), 2);
        QCOMPARE(d->lblLeucine()->text(), QStringLiteral("300 of 1500 mg"));
    }

    // Delete removes the current entry, an edit in place changes it, and Ctrl+Z undoes the last
    // of them, one at a time; the entry comes back under its own ID.
    void removeEditAndUndo() {
        auto* d = openDiary();
        type(d, "Apple", "20");
        d->btnLog_Action();
        type(d, "Pear", "30");
        d->btnLog_Action();
        const QStringList logged = entries();
        const QString ids = queryRows(home_->dataFile(),
                                      "SELECT group_concat(ID) FROM "
                                      "diary_entries")[0];

        d->lstEntries()->setFocus();
        d->lstEntries()->setCurrentIndex(d->model()->index(0, diary::DiaryModel::Food));
        const QString removed = d->model()->entry(0).food;
        QTest::keyClick(d->lstEntries(), Qt::Key_Delete);
        QCOMPARE(d->model()->rowCount(), 1);
        QVERIFY(!shownFoods(d).contains(removed));

        QVERIFY(d->model()->setData(d->model()->index(0, diary::DiaryModel::Leucine), "45",
                                    Qt::EditRole));
        QTRY_COMPARE(d->lblLeucine()->text(), QStringLiteral("45 of 1500 mg"));

        QTest::keyClick(d->lstEntries(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(d->lblLeucine()->text().startsWith(removed == "Apple" ? "30" : "20"), true);
        QTest::keyClick(d->lstEntries(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(entries(), logged);
        QCOMPARE(queryRows(home_->dataFile(), "SELECT group_concat(ID) FROM diary_entries")[0],
                 ids);
        QCOMPARE(d->model()->rowCount(), 2);
        QCOMPARE(recorder_->messages, QStringList());

        // A bad edit says so and changes nothing.
        QVERIFY(d->model()->setData(d->model()->index(0, diary::DiaryModel::Time), "noon",
                                    Qt::EditRole));
        QTRY_COMPARE(recorder_->messages, QStringList{diary::kBadTime});
        QCOMPARE(entries(), logged);
    }

    // Another running copy of the program restores an older file, in which it then logs Rice,
    // under the ID this Diary shows for Pear; or it changes Pear in the same file. A delete, an
    // edit or an undo made here, on the Pear still shown, reaches nothing in the file: the
    // message says so, and the Diary shows the file as it is now. After a restore, nothing is
    // left to undo.
    void writesAfterAnotherCopyChangedTheFile_data() {
        QTest::addColumn<int>("action");  // 0 delete, 1 edit, 2 undo of an edit made before
        QTest::addColumn<bool>("restored");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("stored");  // food|leucine, by ID
        const QStringList restored{"Apple|20.0", "Rice|240.0"};
        QTest::newRow("delete after a restore")
            << 0 << true << data_identity::kReplaced << restored;
        QTest::newRow("edit after a restore") << 1 << true << data_identity::kReplaced << restored;
        QTest::newRow("undo after a restore") << 2 << true << data_identity::kReplaced << restored;
        QTest::newRow("delete of an entry changed meanwhile")
            << 0 << false << data_identity::kRowChanged << QStringList{"Apple|20.0", "Pear|31.0"};
        QTest::newRow("edit of an entry changed meanwhile")
            << 1 << false << data_identity::kRowChanged << QStringList{"Apple|20.0", "Pear|31.0"};
    }
    void writesAfterAnotherCopyChangedTheFile() {
        QFETCH(int, action);
        QFETCH(bool, restored);
        QFETCH(QString, message);
        QFETCH(QStringList, stored);
        auto* d = openDiary();
        d->showDay(QDate(2024, 5, 1));
        for (const auto& [food, leucine] : {std::pair{"Apple", "20"}, std::pair{"Pear", "30"}}) {
            type(d, food, leucine);
            d->timeAt()->setTime(QTime(8, 0));
            d->btnLog_Action();
        }
        QCOMPARE(shownFoods(d), (QStringList{"Apple", "Pear"}));
        const auto edit = [&](const char* leucine) {
            diary::EntryTexts texts = diary::texts_of(d->model()->entry(1));
            texts.leucine = leucine;
            d->editEntry(1, texts);
        };
        if (action == 2) {
            edit("45");
            QVERIFY(d->undoStack()->canUndo());
        }

        // The other copy: the file as it was before Pear, then Rice, which gets Pear's ID.
        if (restored) {
            home_->putCopyInPlace(
                "DELETE FROM diary_entries WHERE food_nm = 'Pear'; UPDATE sqlite_sequence SET "
                "seq = 1 WHERE name = 'diary_entries'; INSERT INTO diary_entries (day, time, "
                "meal, food_nm, leucine, exchanges) VALUES ('2024-05-01', '12:00', 'Lunch', "
                "'Rice', 240, 8)");
        } else {
            home_->exec("UPDATE diary_entries SET leucine = 31 WHERE food_nm = 'Pear'");
        }
        switch (action) {
            case 0:
                d->removeEntry(1);
                break;
            case 1:
                edit("50");
                break;
            case 2:
                d->undoStack()->undo();
                break;
        }
        QTRY_COMPARE(recorder_->messages, QStringList{message});
        QCOMPARE(
            queryRows(home_->dataFile(), "SELECT food_nm, leucine FROM diary_entries ORDER BY ID"),
            stored);
        QStringList shown;
        for (const QString& row : stored) shown << row.section('|', 0, 0);
        QCOMPARE(shownFoods(d), shown);
        if (restored) QVERIFY(!d->undoStack()->canUndo() && !d->undoStack()->canRedo());
    }

    void dayBar() {
        auto* d = openDiary();
        const QDate today = QDate::currentDate();
        // A button's shortcut clicks it the way a mouse would, after a moment.
        QTest::keyClick(d, Qt::Key_Left, Qt::AltModifier);
        QTRY_COMPARE(d->day(), today.addDays(-1));
        // A past day without entries had no allowance recorded.
        QCOMPARE(d->lblLeucine()->text(), QStringLiteral("0 mg, no allowance set"));
        QVERIFY(!d->barLeucine()->isTextVisible());
        QTest::keyClick(d, Qt::Key_Left, Qt::AltModifier);
        QTRY_COMPARE(d->day(), today.addDays(-2));
        QTest::keyClick(d, Qt::Key_Right, Qt::AltModifier);
        QTRY_COMPARE(d->day(), today.addDays(-1));
        QTest::keyClick(d, Qt::Key_Home, Qt::AltModifier);
        QTRY_COMPARE(d->day(), today);
        QCOMPARE(d->lblLeucine()->text(), QStringLiteral("0 of 1500 mg"));
        // Entries log to the day shown.
        d->showDay(today.addDays(-3));
        type(d, "Late entry", "10");
        d->btnLog_Action();
        QVERIFY(entries().value(0).startsWith(diary::day_text(today.addDays(-3))));
    }

    void nearAndOverTheLimit_data() {
        QTest::addColumn<QString>("leucine");
        QTest::addColumn<QString>("words");
        QTest::addColumn<int>("bar");
        QTest::newRow("within") << "300"
                                << "1200 mg left" << 20;
        QTest::newRow("near") << "1400"
                              << "100 mg left, near the limit" << 93;
        QTest::newRow("over") << "1600"
                              << "100 mg over the limit" << 100;
    }
    void nearAndOverTheLimit() {
        QFETCH(QString, leucine);
        QFETCH(QString, words);
        QFETCH(int, bar);
        auto* d = openDiary();
        const QColor plain = d->lblRemaining()->palette().color(QPalette::WindowText);
        type(d, "Meal", leucine);
        d->btnLog_Action();
        QCOMPARE(d->lblRemaining()->text(), words);
        QCOMPARE(d->barLeucine()->value(), bar);
        QVERIFY(d->barLeucine()->isTextVisible());
        const QColor now = d->lblRemaining()->palette().color(QPalette::WindowText);
        QCOMPARE(now == plain, bar < 90);
    }

    // Saving Options while today has entries changes today's allowance in the Diary.
    void optionsChangeToday() {
        auto* d = openDiary();
        type(d, "Apple", "20");
        d->btnLog_Action();
        QCOMPARE(save_options("1000").outcome, SaveOutcome::Stored);
        d->showDay(d->day());
        QCOMPARE(d->lblLeucine()->text(), QStringLiteral("20 of 1000 mg"));
    }

    // Top to bottom by Tab, every control named by its label.
    void keyboardAndNames() {
        auto* d = openDiary();
        const QList<QWidget*> chain = tabChain(d->btnPrevDay(), 17);
        QStringList names;
        for (QWidget* w : chain) {
            // A date or time field's own text part is part of that field.
            if (!w->objectName().startsWith("qt_")) names << describeControl(w);
        }
        QCOMPARE(names, (QStringList{"dateDay", "btnNextDay", "btnToday", "lstEntries", "txtFood",
                                     "txtPortion", "popMeasure", "popMeal", "timeAt", "txtLeucine",
                                     "txtProtein", "txtExchanges", "txtIsoleucine", "txtValine",
                                     "btnLog"}));
        const QList<QPair<QWidget*, QString>> labelled = {{d->dateDay(), "Day"},
                                                          {d->txtFood(), "Food"},
                                                          {d->txtPortion(), "Portion"},
                                                          {d->popMeasure(), "Measure"},
                                                          {d->popMeal(), "Meal"},
                                                          {d->timeAt(), "Time"},
                                                          {d->txtLeucine(), "Leucine (mg)"},
                                                          {d->txtProtein(), "Protein (g)"},
                                                          {d->txtExchanges(), "Exchanges"},
                                                          {d->txtIsoleucine(), "Isoleucine (mg)"},
                                                          {d->txtValine(), "Valine (mg)"}};
        for (const auto& [control, caption] : labelled) {
            bool found = false;
            for (QLabel* label : d->findChildren<QLabel*>()) {
                if (label->buddy() == control && label->text() == caption) found = true;
            }
            QVERIFY2(found, qPrintable(caption));
        }
        QCOMPARE(d->lstEntries()->accessibleName(), QStringLiteral("Diary entries"));
        QCOMPARE(d->barLeucine()->accessibleName(), QStringLiteral("Leucine today"));
    }

    // Isoleucine and valine from the panel, times the portion; their columns and totals show on
    // a day that has them, and only there; a name logged with them offers them again.
    void isoleucineAndValine() {
        auto* d = openDiary();
        const auto columnsShown = [d] {
            return !d->lstEntries()->isColumnHidden(diary::DiaryModel::Isoleucine) &&
                   !d->lstEntries()->isColumnHidden(diary::DiaryModel::Valine);
        };
        QVERIFY(!columnsShown());
        QVERIFY(d->lblIsoleucine()->isHidden());
        QHeaderView* header = d->lstEntries()->horizontalHeader();
        const auto widths = [header] {
            QList<int> all;
            for (int c = 0; c < header->count(); ++c) all << header->sectionSize(c);
            return all;
        };
        const QList<int> ordinary = widths();

        type(d, "Apple", "20");
        d->txtIsoleucine()->setText("x");
        const QByteArray before = home_->fileBytes();
        d->btnLog_Action();
        QCOMPARE(recorder_->messages, QStringList{diary::kBadIsoleucine});
        QCOMPARE(home_->fileBytes(), before);
        recorder_->messages.clear();

        d->txtIsoleucine()->setText("10");
        d->txtValine()->setText("12");
        d->txtPortion()->setText("2");
        QTest::keyClick(d->txtValine(), Qt::Key_Return);
        QCOMPARE(recorder_->messages, QStringList());
        QCOMPARE(queryRows(home_->dataFile(),
                           "SELECT food_nm, isoleucine, valine FROM "
                           "diary_entries"),
                 QStringList{"Apple|20.0|24.0"});
        QCOMPARE(d->txtIsoleucine()->text(), QString());
        QVERIFY(columnsShown());
        // Nine columns in the window as it opens, the food's name among them, without scrolling.
        QCOMPARE(d->lstEntries()->horizontalScrollBar()->maximum(), 0);
        QVERIFY(header->sectionSize(diary::DiaryModel::Food) >= header->sectionSize(0));
        QCOMPARE(d->model()->index(0, diary::DiaryModel::Valine).data().toString(), "24");
        QVERIFY(!d->lblIsoleucine()->isHidden());
        QCOMPARE(d->lblIsoleucine()->text(), QStringLiteral("Isoleucine 20 mg"));
        QCOMPARE(d->lblValine()->text(), QStringLiteral("Valine 24 mg"));

        type(d, "Pear", "30");
        d->btnLog_Action();
        QCOMPARE(d->lblIsoleucine()->text(), QStringLiteral("Isoleucine 20 mg in 1 of 2 entries"));

        // Edited in place like the other figures.
        QVERIFY(d->model()->setData(d->model()->index(1, diary::DiaryModel::Isoleucine), "5",
                                    Qt::EditRole));
        QTRY_COMPARE(d->lblIsoleucine()->text(), QStringLiteral("Isoleucine 25 mg"));

        QTest::keyClicks(d->txtFood(), "App");
        d->chooseFood("Apple");
        QCOMPARE(d->txtIsoleucine()->text(), QStringLiteral("20"));
        QCOMPARE(d->txtValine()->text(), QStringLiteral("24"));

        // An ordinary day looks as it always has.
        QTest::mouseClick(d->btnPrevDay(), Qt::LeftButton);
        QVERIFY(!columnsShown());
        QVERIFY(d->lblIsoleucine()->isHidden());
        QVERIFY(d->lblValine()->isHidden());
        QCOMPARE(widths(), ordinary);
    }

    // Another window logs a portion through the Diary: to the day it shows, else today; at the
    // Diary clock's minute and under that time's meal unless given; the open Diary shows it
    // without being raised or given the focus. A failure is told and logs nothing.
    void logPortion_data() {
        QTest::addColumn<int>("open");  // -1 closed, else the day shown, in days from today
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("meal");
        QTest::addColumn<QString>("leucine");
        QTest::addColumn<int>("loggedTo");    // days from today; -1000 nothing logged
        QTest::addColumn<QString>("stored");  // time|meal
        QTest::addColumn<QString>("message");
        QTest::newRow("closed: today, now") << -1 << ""
                                            << ""
                                            << "40" << 0 << "19:05|Dinner" << QString();
        QTest::newRow("open on an earlier day") << -3 << ""
                                                << ""
                                                << "40" << -3 << "19:05|Dinner" << QString();
        QTest::newRow("open on today, time and meal given")
            << 0 << "7:30"
            << "Snack"
            << "40" << 0 << "07:30|Snack" << QString();
        QTest::newRow("time given, meal for it") << -1 << "12:00"
                                                 << ""
                                                 << "40" << 0 << "12:00|Lunch" << QString();
        QTest::newRow("bad leucine") << -2 << ""
                                     << ""
                                     << "lots" << -1000 << "" << diary::kBadLeucine;
    }
    void logPortion() {
        QFETCH(int, open);
        QFETCH(int, loggedTo);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        const QDate today = QDate::currentDate();
        diary_clock::set([today] { return QDateTime(today, QTime(19, 5, 30)); });
        auto* w = mainWin();
        class formDiary* d = nullptr;
        if (open != -1) {
            d = openDiary();
            d->showDay(today.addDays(open));
            // Another window has the focus, as the reference window has when it logs.
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
        }
        diary::LogInput in;
        in.food = QStringLiteral("Bananas, raw, medium (118 g)");
        in.portion = QStringLiteral("1");
        QFETCH(QString, leucine);
        in.leucine = leucine;
        in.isoleucine = QStringLiteral("33");
        in.valine = QStringLiteral("47");
        QFETCH(QString, time);
        QFETCH(QString, meal);
        in.time = time;
        in.meal = meal;
        in.day = QStringLiteral("1999-01-01");  // the Diary's day counts, not this
        const QByteArray before = home_->fileBytes();
        const std::optional<QDate> logged = diary_menu::log_portion(in);
        if (!message.isNull()) {
            QCOMPARE(logged, std::optional<QDate>());
            QCOMPARE(recorder_->messages, QStringList{message});
            QCOMPARE(home_->fileBytes(), before);
            return;
        }
        QCOMPARE(recorder_->messages, QStringList());
        QCOMPARE(logged, std::optional<QDate>(today.addDays(loggedTo)));
        QCOMPARE(queryRows(home_->dataFile(),
                           "SELECT day, time, meal, food_nm, isoleucine, valine FROM "
                           "diary_entries"),
                 QStringList{diary::day_text(*logged) + "|" + stored +
                             "|Bananas, raw, medium (118 g)|33.0|47.0"});
        if (!d) {
            QVERIFY(!openFormDiary());  // not opened
            return;
        }
        QCOMPARE(d->day(), *logged);
        QCOMPARE(shownFoods(d), QStringList{"Bananas, raw, medium (118 g)"});
        QVERIFY(!d->lblIsoleucine()->isHidden());
        QVERIFY(QApplication::activeWindow() == w);
    }

    // It opens where and as large as it was last closed.
    void reopensWhereItWasClosed() {
        auto* d = openDiary();
        d->setGeometry(QRect(130, 140, 820, 610));
        const QRect was = d->geometry();
        d->close();
        flushDeletes();
        QVERIFY(!openFormDiary());
        d = openDiary();
        QCOMPARE(d->geometry(), was);
    }

    // In another language the window's captions are translated, Meal shows the meals in it
    // while the entry keeps the English name, the totals say it in whole sentences, and the
    // figures read with the decimal comma; a food's figures typed or filled in with it are
    // stored as numbers.
    void speaksTheUsersLanguage() {
        home_->exec(
            "INSERT INTO foods VALUES (2, '2024-04-30', 'Oats', 'Breakfast', '1', '12.5', '0.5', "
            "'');");
        QDateTime now(QDate::currentDate(), QTime(13, 0));
        diary_clock::set([&now] { return now; });
        const BracketedLanguage bracketed;
        auto* d = openDiary();
        QCOMPARE(d->windowTitle(), QStringLiteral("[Diary]"));
        QCOMPARE(d->btnLog()->text(), QStringLiteral("[Log]"));
        QCOMPARE(d->findChild<QGroupBox*>("grpAdd")->title(), QStringLiteral("[Add to the day]"));
        QCOMPARE(d->txtProtein()->placeholderText(), QStringLiteral("[optional]"));
        QCOMPARE(d->barLeucine()->accessibleName(), QStringLiteral("[Leucine today]"));
        QCOMPARE(d->model()->headerData(diary::DiaryModel::Meal, Qt::Horizontal, Qt::DisplayRole),
                 QVariant(QStringLiteral("[Meal]")));
        QCOMPARE(d->popMeal()->count(), diary::kMeals.size());
        for (int i = 0; i < d->popMeal()->count(); ++i) {
            QCOMPARE(d->popMeal()->itemText(i), "[" + diary::kMeals[i] + "]");
            QCOMPARE(d->popMeal()->itemData(i).toString(), diary::kMeals[i]);
        }
        // Meal follows the time, and a saved food's category chooses it.
        QCOMPARE(d->popMeal()->currentText(), QStringLiteral("[Lunch]"));
        QTest::keyClicks(d->txtFood(), "oa");
        d->chooseFood("Oats");
        QCOMPARE(d->popMeal()->currentText(), QStringLiteral("[Breakfast]"));
        QCOMPARE(d->txtLeucine()->text(), QStringLiteral("12,5"));
        d->txtPortion()->setText("1,5");
        d->btnLog_Action();
        QCOMPARE(recorder_->messages, QStringList());
        QCOMPARE(entries(), QStringList{today() + "|Breakfast|Oats|1.5|0.75|18.75|0.625|2"});
        // A meal the person chooses is logged under its English name.
        const int snack = d->popMeal()->findData("Snack");
        d->popMeal()->setCurrentIndex(snack);
        emit d->popMeal()->activated(snack);
        type(d, "Tea", "1,5");
        d->btnLog_Action();
        QCOMPARE(entries().last(), today() + "|Snack|Tea|1.0|NULL|1.5|0.05|NULL");
        QCOMPARE(d->model()->index(0, diary::DiaryModel::Meal).data().toString(),
                 QStringLiteral("[Breakfast]"));
        QCOMPARE(d->model()->index(0, diary::DiaryModel::Leucine).data().toString(),
                 QStringLiteral("18,75"));
        QCOMPARE(d->lblLeucine()->text(), QStringLiteral("[20,25 of 1500 mg]"));
        QCOMPARE(d->lblRemaining()->text(), QStringLiteral("[1479,75 mg left]"));

        // A message from the diary's core reaches the person translated.
        type(d, "Plum", "many");
        d->btnLog_Action();
        QCOMPARE(recorder_->messages, QStringList{"[" + diary::kBadLeucine + "]"});
    }
};

QTEST_MAIN(TestDiaryWindow)
#include "tst_diary_window.moc"
