#include "app/dates.h"
#include "calc/number.h"
#include "dialogs/save_food.h"
#include "diary/diary_model.h"
#include "diary/ui/formDiary.h"
#include "meals/ui/food_view.h"
#include "reference/food_reference.h"
#include "reference/ui/formReference.h"
#include "reference/ui/found_model.h"
#include "support/gui_support.h"
#include "ui/MainMenuBar.h"
#include "ui/Toolbar1.h"
#include "ui/mainWin.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QTest>

// The Food Reference window over the reference built beside the program and the real main
// window: searching and choosing by keyboard, a portion's figures, logging it to the diary,
// saving it as a food, and a reference that is missing or damaged.

namespace {

const QString kReference = builtReference();

// The figures of a portion as the window shows them, one line each.
QStringList figures(class formReference* r) {
    return {r->lblLeucine()->text(), r->lblIsoleucine()->text(), r->lblValine()->text(),
            r->lblProtein()->text(), r->lblExchanges()->text()};
}

double value(const QString& text) { return number::parse(text).value_or(-1); }

}  // namespace

class TestReferenceWindow : public QObject, protected MainWindowFixture {
    Q_OBJECT

    static class formReference* openReference() {
        mainWin();
        MainMenuBar()->mnuFoodReference->trigger();
        auto* r = openFormReference();
        if (!QTest::qWaitForWindowActive(r)) qWarning("the Food Reference did not become active");
        return r;
    }

    // Searches for `typed` and chooses the row named `food` with its measure `measure`.
    static void choose(class formReference* r, const QString& typed, const QString& food,
                       const QString& measure, const QString& amount) {
        r->search(typed);
        for (int row = 0; row < r->model()->rowCount(); ++row) {
            if (r->model()->food(row).name == food) r->lstFoods()->selectRow(row);
        }
        QVERIFY2(r->chosen() && r->chosen()->name == food, qPrintable(food));
        const int index = r->popMeasure()->findText(measure);
        QVERIFY2(index >= 0, qPrintable(measure));
        r->popMeasure()->setCurrentIndex(index);
        r->txtAmount()->setText(amount);
    }

  private slots:
    void initTestCase() { QVERIFY2(QFile::exists(kReference), qPrintable(kReference)); }
    void init() { startMainWindow("1500"); }
    void cleanup() {
        if (auto* r = openFormReference()) r->close();
        if (auto* d = openFormDiary()) d->close();
        closeMainWindow();
    }

    // One shared window, not blocking, resizable; opening it and searching read the reference
    // only: the data file is not touched.
    void opensOneWindowAndWritesNothing() {
        const QByteArray before = home_->fileBytes();
        auto* r = openReference();
        QCOMPARE(r->windowTitle(), QStringLiteral("Food Reference"));
        QCOMPARE(r->windowModality(), Qt::NonModal);
        QVERIFY(r->minimumSize() != r->maximumSize());
        QVERIFY(r->readable());
        QVERIFY(!r->lblProblem()->isVisible());
        QCOMPARE(r->focusWidget(), static_cast<QWidget*>(r->txtSearch()));
        QVERIFY(r->lblNote()->text().contains(QStringLiteral("public domain")));
        QVERIFY(r->lblNote()->text().contains(QStringLiteral("SR24")));
        // Searches that list more, fewer, none and as many rows keep the list model sound.
        QAbstractItemModelTester tester(r->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (const char* typed : {"banana", "b", "bananas raw", "zzqx", "egg", "milk"}) {
            r->search(QString::fromLatin1(typed));
        }
        QCOMPARE(openReference(), r);
        QCOMPARE(QApplication::topLevelWidgets().count(static_cast<QWidget*>(r)), 1);
        QCOMPARE(home_->fileBytes(), before);
        QCOMPARE(recorder_->messages, QStringList());
    }

    // A new search lists other foods: no row of it stands chosen, and the food chosen before
    // stays shown until another is chosen.
    void newSearchChoosesNothing() {
        auto* r = openReference();
        r->search(QStringLiteral("banana"));
        r->lstFoods()->selectRow(0);
        QCOMPARE(r->chosen()->name, QStringLiteral("Bananas, raw"));
        r->search(QStringLiteral("egg whole raw"));
        QVERIFY(!r->lstFoods()->selectionModel()->hasSelection());
        QVERIFY(!r->lstFoods()->currentIndex().isValid());
        QCOMPARE(r->chosen()->name, QStringLiteral("Bananas, raw"));
        r->lstFoods()->selectRow(0);
        QCOMPARE(r->chosen()->name, r->model()->food(0).name);
    }

    // Typing searches at each key; Down goes into the results and Return chooses the food and
    // goes on to the amount, with the food's first household measure, or 100 g without one.
    void typeDownReturnChooses_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("downs");
        QTest::addColumn<QString>("food");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("measure");
        QTest::newRow("best match, a household measure") << "banana" << 1 << "Bananas, raw"
                                                         << "1" << 1;
        QTest::newRow("Return from the field takes the best")
            << "bananas raw" << 0 << "Bananas, raw"
            << "1" << 1;
        QTest::newRow("no measure: 100 g")
            << "egg whole raw frozen" << 1 << "Egg, whole, raw, frozen"
            << "100" << 0;
    }
    void typeDownReturnChooses() {
        QFETCH(QString, typed);
        QFETCH(int, downs);
        QFETCH(QString, food);
        QFETCH(QString, amount);
        QFETCH(int, measure);
        auto* r = openReference();
        QTest::keyClicks(r->txtSearch(), typed);
        QVERIFY(r->model()->rowCount() > 0);
        QCOMPARE(r->model()->food(0).name, food);
        QVERIFY(!r->chosen());
        for (int i = 0; i < downs; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(),
                 downs ? static_cast<QWidget*>(r->lstFoods()) : r->txtSearch());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(r->chosen());
        QCOMPARE(r->chosen()->name, food);
        QCOMPARE(r->lblFood()->text(), food);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(r->txtAmount()));
        QCOMPARE(r->txtAmount()->text(), amount);
        QCOMPARE(r->popMeasure()->currentIndex(), measure);
        QCOMPARE(r->popMeasure()->itemText(0), QStringLiteral("g"));
        QString problem;
        const auto reference = food_reference::Reference::open(kReference, &problem);
        QVERIFY2(reference, qPrintable(problem));
        QCOMPARE(r->popMeasure()->count(),
                 int(reference->measures(r->chosen()->number).size()) + 1);
    }

    // Until a food is chosen the portion's controls stand disabled and empty. The first food
    // chosen fills the panel, which grows into the list: the row clicked, even the lowest one
    // in sight, stays in sight.
    void firstFoodChosenStaysInSight() {
        auto* r = openReference();
        r->search(QStringLiteral("b"));
        QTableView* list = r->lstFoods();
        const int lowest = list->rowAt(list->viewport()->height() - 1) - 1;
        QVERIFY(lowest > 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(r->model()->index(lowest, 0)).center());
        QCOMPARE(r->chosen()->name, r->model()->food(lowest).name);
        QVERIFY(r->txtAmount()->isVisible() && r->btnLog()->isVisible());
        QVERIFY(r->lblLeucine()->text().startsWith(QStringLiteral("Leucine ")));
        const QRect row = list->visualRect(r->model()->index(lowest, 0));
        QVERIFY2(list->viewport()->rect().contains(row),
                 qPrintable(QStringLiteral("row at %1..%2 in a list %3 high")
                                .arg(row.top())
                                .arg(row.bottom())
                                .arg(list->viewport()->height())));

        class formReference unchosen(kReference);
        for (QWidget* w :
             std::initializer_list<QWidget*>{unchosen.txtAmount(), unchosen.popMeasure(),
                                             unchosen.btnLog(), unchosen.btnSave()}) {
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        }
        QCOMPARE(unchosen.txtAmount()->text(), QString());
        QCOMPARE(unchosen.popMeasure()->count(), 0);
        QCOMPARE(unchosen.lblLeucine()->text(), QString());
        unchosen.btnLog_Action();
        QCOMPARE(recorder_->messages, QStringList{"Choose a food from the list first."});
    }

    // The count line says how many matched and whether the list was cut.
    void countLine_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("rows");
        // The empty field's hint says what to type.
        QTest::newRow("nothing typed") << ""
                                       << "" << 0;
        QTest::newRow("one food") << "bananas raw"
                                  << "1 food matches." << 1;
        QTest::newRow("none") << "zzqx"
                              << "No food matches: try fewer or shorter words." << 0;
        QTest::newRow("punctuation only")
            << "\"*-:()"
            << "Type part of a food's name to search 5,216 foods." << 0;
    }
    void countLine() {
        QFETCH(QString, typed);
        QFETCH(QString, count);
        QFETCH(int, rows);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        auto* r = openReference();
        r->search(typed);
        QCOMPARE(r->lblCount()->text(), count);
        QCOMPARE(r->model()->rowCount(), rows);
        QCOMPARE(recorder_->messages, QStringList());
    }

    // A search wider than the list: the best 200 are listed and the line says so.
    void wideSearchIsCut() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        auto* r = openReference();
        r->search(QStringLiteral("b"));
        QCOMPARE(r->model()->rowCount(), formReference::kShown);
        const QString count = r->lblCount()->text();
        QVERIFY2(count.endsWith(QStringLiteral(" foods match; the best 200 are shown.")),
                 qPrintable(count));
        QVERIFY(count.contains(QLatin1Char(',')));  // thousands, as the locale writes them
    }

    // The portion's figures are the food's per 100 g times the portion's grams / 100, follow
    // the amount and the measure, and say where a figure is not known.
    void portionFigures_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("food");
        QTest::addColumn<QString>("measure");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("share");
        QTest::newRow("a medium banana, 118 g")
            << "banana"
            << "Bananas, raw"
            << "medium (118 g)"
            << "1"
            << QStringList{"Leucine 80.24 mg", "Isoleucine 33.04 mg", "Valine 55.46 mg",
                           "Protein 1.29 g", "Exchanges 2.67"}
            << "Leucine is 6.2 % of this food's protein; the label estimate uses 6 %.";
        QTest::newRow("two medium bananas")
            << "banana"
            << "Bananas, raw"
            << "medium (118 g)"
            << "2"
            << QStringList{"Leucine 160.48 mg", "Isoleucine 66.08 mg", "Valine 110.92 mg",
                           "Protein 2.57 g", "Exchanges 5.35"}
            << "Leucine is 6.2 % of this food's protein; the label estimate uses 6 %.";
        QTest::newRow("half, with a decimal comma")
            << "banana"
            << "Bananas, raw"
            << "medium (118 g)"
            << "0,5"
            << QStringList{"Leucine 40.12 mg", "Isoleucine 16.52 mg", "Valine 27.73 mg",
                           "Protein 0.64 g", "Exchanges 1.34"}
            << "Leucine is 6.2 % of this food's protein; the label estimate uses 6 %.";
        QTest::newRow("grams")
            << "banana"
            << "Bananas, raw"
            << "g"
            << "200"
            << QStringList{"Leucine 136 mg", "Isoleucine 56 mg", "Valine 94 mg", "Protein 2.18 g",
                           "Exchanges 4.53"}
            << "Leucine is 6.2 % of this food's protein; the label estimate uses 6 %.";
        QTest::newRow("no isoleucine or valine measured")
            << "sea lion steller fat"
            << "Sea lion, Steller, meat with fat (Alaska Native)"
            << "g"
            << "50"
            << QStringList{"Leucine 50 mg", "Isoleucine: no figure", "Valine: no figure",
                           "Protein 11.05 g", "Exchanges 1.67"}
            << "Leucine is 0.5 % of this food's protein; the label estimate uses 6 %.";
        QTest::newRow("no protein")
            << "pudding banana dry regular"
            << "Puddings, banana, dry mix, regular"
            << "g"
            << "100"
            << QStringList{"Leucine 5 mg", "Isoleucine 1 mg", "Valine 2 mg", "Protein 0 g",
                           "Exchanges 0.17"}
            << "This food has no protein figure; the label estimate uses 6 % of protein.";
        QTest::newRow("amount is no number")
            << "banana"
            << "Bananas, raw"
            << "medium (118 g)"
            << "one"
            << QStringList{"The amount must be a number above 0, for example 1 or 0.5.", "", "", "",
                           ""}
            << "Leucine is 6.2 % of this food's protein; the label estimate uses 6 %.";
        QTest::newRow("amount 0")
            << "banana"
            << "Bananas, raw"
            << "medium (118 g)"
            << "0"
            << QStringList{"The amount must be a number above 0, for example 1 or 0.5.", "", "", "",
                           ""}
            << "Leucine is 6.2 % of this food's protein; the label estimate uses 6 %.";
    }
    void portionFigures() {
        QFETCH(QString, typed);
        QFETCH(QString, food);
        QFETCH(QString, measure);
        QFETCH(QString, amount);
        QFETCH(QStringList, shown);
        QFETCH(QString, share);
        auto* r = openReference();
        choose(r, typed, food, measure, amount);
        QCOMPARE(figures(r), shown);
        QCOMPARE(r->lblShare()->text(), share);
    }

    // A portion is named for its food, its amount when not 1 and its measure.
    void portionName_data() {
        QTest::addColumn<QString>("measure");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("name");
        QTest::newRow("one medium") << "medium (118 g)"
                                    << "1"
                                    << "Bananas, raw, medium (118 g)";
        QTest::newRow("two medium") << "medium (118 g)"
                                    << "2"
                                    << "Bananas, raw, 2 x medium (236 g)";
        QTest::newRow("grams") << "g"
                               << "150"
                               << "Bananas, raw, 150 g";
    }
    void portionName() {
        QFETCH(QString, measure);
        QFETCH(QString, amount);
        QFETCH(QString, name);
        auto* r = openReference();
        choose(r, QStringLiteral("banana"), QStringLiteral("Bananas, raw"), measure, amount);
        QCOMPARE(r->portionName(), name);
    }

    // Log to Diary logs the portion to today when the Diary is closed, and to the day it shows
    // when it is open, and the window says which day.
    void logsToTheDiary_data() {
        QTest::addColumn<int>("daysBack");  // -1: the Diary is closed
        QTest::newRow("Diary closed: today") << -1;
        QTest::newRow("Diary open on another day") << 3;
    }
    void logsToTheDiary() {
        QFETCH(int, daysBack);
        const QDate today = QDate::currentDate();
        const QDate day = daysBack < 0 ? today : today.addDays(-daysBack);
        if (daysBack >= 0) diary_menu::open_day(day);
        auto* r = openReference();
        choose(r, QStringLiteral("banana"), QStringLiteral("Bananas, raw"),
               QStringLiteral("medium (118 g)"), QStringLiteral("1"));
        r->btnLog()->click();
        QCOMPARE(recorder_->messages, QStringList());
        const QStringList rows = queryRows(
            home_->dataFile(),
            "SELECT day, food_nm, servings, leucine, protein, exchanges, isoleucine, valine "
            "FROM diary_entries");
        QCOMPARE(rows.size(), 1);
        const QStringList cells = rows.first().split('|');
        QCOMPARE(cells.mid(0, 2),
                 (QStringList{day.toString(Qt::ISODate), "Bananas, raw, medium (118 g)"}));
        QVERIFY(qFuzzyCompare(value(cells[3]), 80.24));
        QVERIFY(qFuzzyCompare(value(cells[4]), 1.2862));
        QVERIFY(qFuzzyCompare(value(cells[5]), 80.24 / 30));
        QVERIFY(qFuzzyCompare(value(cells[6]), 33.04));
        QVERIFY(qFuzzyCompare(value(cells[7]), 55.46));
        QCOMPARE(r->lblStatus()->text(),
                 QStringLiteral("Logged to the diary of %1.").arg(dates::long_text(day)));
        if (daysBack >= 0) QCOMPARE(openFormDiary()->model()->rowCount(), 1);
    }

    // Save as Food saves the portion as one serving under the category chosen, named for the
    // portion unless renamed; the meals page then lists it and totals it when ticked.
    void savesAsFood() {
        auto* r = openReference();
        choose(r, QStringLiteral("banana"), QStringLiteral("Bananas, raw"),
               QStringLiteral("medium (118 g)"), QStringLiteral("2"));
        r->btnSave()->click();
        formReferenceSave* save = r->saveDialog();
        QVERIFY(save && save->isVisible());
        QCOMPARE(save->windowModality(), Qt::WindowModal);
        QCOMPARE(save->txtName()->text(), QStringLiteral("Bananas, raw, 2 x medium (236 g)"));
        QCOMPARE(save->focusWidget(), static_cast<QWidget*>(save->txtName()));
        save->popCategory()->setCurrentText(QStringLiteral("Snack"));
        save->btnSave()->click();
        QCOMPARE(recorder_->messages, QStringList());
        flushDeletes();
        QVERIFY(!r->saveDialog());
        QCOMPARE(r->lblStatus()->text(), QStringLiteral("Saved to your foods under Snack."));
        const QStringList rows = queryRows(
            home_->dataFile(),
            "SELECT food_nm, food_ctg, food_srv, food_leu, food_pro, leuc_exc FROM foods");
        QCOMPARE(rows.size(), 1);
        const QStringList cells = rows.first().split('|');
        QCOMPARE(cells.mid(0, 3), (QStringList{"Bananas, raw, 2 x medium (236 g)", "Snack", "1"}));
        QVERIFY(qFuzzyCompare(value(cells[3]), 160.48));
        QVERIFY(qFuzzyCompare(value(cells[4]), 2.5724));
        QVERIFY(qFuzzyCompare(value(cells[5]), 160.48 / 30));

        // On the meals page it is a food like any other: ticked, it is totalled.
        class mainWin* w = mainWin();
        w->mainToolbar()->viewMeals->trigger();
        QCOMPARE(w->foodList()->model()->rowCount(), 1);
        QAbstractItemModel* list = w->lstData()->model();
        QVERIFY(list->setData(list->index(0, 0), Qt::Checked, Qt::CheckStateRole));
        // The meal totals are whole numbers, as for every food.
        QCOMPARE(w->lblTotalLeucine()->text(), QStringLiteral("160"));
        QCOMPARE(w->lblTotalProtein()->text(), QStringLiteral("3"));
        QCOMPARE(w->lblTotalExchange()->text(), QStringLiteral("5"));
    }

    // In another language the window's texts are translated and its figures carry the
    // locale's decimal comma, while what is saved keeps the English category and the point.
    void translatedWithLocalFigures() {
        const BracketedLanguage german;
        auto* r = openReference();
        QCOMPARE(r->windowTitle(), QStringLiteral("[Food Reference]"));
        QCOMPARE(r->txtSearch()->placeholderText(),
                 QStringLiteral("[Type part of a food's name, e.g. banana raw]"));
        r->search(QStringLiteral("-"));
        QCOMPARE(r->lblCount()->text(),
                 QStringLiteral("[Type part of a food's name to search 5.216 foods.]"));
        choose(r, QStringLiteral("banana"), QStringLiteral("Bananas, raw"),
               QStringLiteral("medium (118 g)"), QStringLiteral("0,5"));
        QCOMPARE(figures(r),
                 (QStringList{"[Leucine 40,12 mg]", "[Isoleucine 16,52 mg]", "[Valine 27,73 mg]",
                              "[Protein 0,64 g]", "[Exchanges 1,34]"}));
        QCOMPARE(r->lblShare()->text(),
                 QStringLiteral(
                     "[Leucine is 6,2 % of this food's protein; the label estimate uses 6 %.]"));
        QCOMPARE(r->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("[Food]"));
        QCOMPARE(r->model()->index(0, 2).data().toString(), QStringLiteral("1,09"));
        QCOMPARE(r->btnLog()->text(), QStringLiteral("[Log to Diary]"));

        r->btnSave()->click();
        formReferenceSave* save = r->saveDialog();
        QVERIFY(save);
        QCOMPARE(save->windowTitle(), QStringLiteral("[Save as Food]"));
        QCOMPARE(save->txtName()->text(), QStringLiteral("Bananas, raw, 0.5 x medium (59 g)"));
        const int snack = save->popCategory()->findText(QStringLiteral("[Snack]"));
        QVERIFY(snack >= 0);
        save->popCategory()->setCurrentIndex(snack);
        save->btnSave()->click();
        QCOMPARE(recorder_->messages, QStringList());
        QCOMPARE(r->lblStatus()->text(), QStringLiteral("[Saved to your foods under [Snack].]"));
        const QStringList rows =
            queryRows(home_->dataFile(), "SELECT food_nm, food_ctg, food_leu FROM foods");
        QCOMPARE(rows.size(), 1);
        const QStringList cells = rows.first().split('|');
        QCOMPARE(cells.mid(0, 2), (QStringList{"Bananas, raw, 0.5 x medium (59 g)", "Snack"}));
        QVERIFY2(!cells[2].contains(QLatin1Char(',')), qPrintable(cells[2]));
        QVERIFY(qFuzzyCompare(value(cells[2]), 40.12));
    }

    // A food saved while the meals page is shown appears there at once.
    void savedFoodShowsOnTheOpenMealsPage() {
        class mainWin* w = mainWin();
        w->mainToolbar()->viewMeals->trigger();
        QCOMPARE(w->foodList()->model()->rowCount(), 0);
        auto* r = openReference();
        choose(r, QStringLiteral("banana"), QStringLiteral("Bananas, raw"),
               QStringLiteral("medium (118 g)"), QStringLiteral("1"));
        r->btnSave()->click();
        r->saveDialog()->btnSave()->click();
        QCOMPARE(w->foodList()->model()->rowCount(), 1);
    }

    // A name left empty is refused with the Add dialog's message, the dialog stays and nothing
    // is stored; an amount that is no number is refused before anything is asked.
    void refusals() {
        auto* r = openReference();
        choose(r, QStringLiteral("banana"), QStringLiteral("Bananas, raw"),
               QStringLiteral("medium (118 g)"), QStringLiteral("1"));
        r->btnSave()->click();
        r->saveDialog()->txtName()->clear();
        r->saveDialog()->btnSave()->click();
        QCOMPARE(recorder_->messages, QStringList{kFoodRejected});
        QVERIFY(r->saveDialog() && r->saveDialog()->isVisible());
        r->saveDialog()->btnCancel()->click();
        flushDeletes();

        recorder_->messages.clear();
        r->txtAmount()->setText(QStringLiteral("-1"));
        r->btnSave()->click();
        r->btnLog()->click();
        QCOMPARE(recorder_->messages,
                 QStringList(2, "The amount must be a number above 0, for example 1 or 0.5."));
        QVERIFY(!r->saveDialog());
        QCOMPARE(queryRows(home_->dataFile(), "SELECT count(*) FROM foods"), QStringList{"0"});
        QCOMPARE(queryRows(home_->dataFile(),
                           "SELECT count(*) FROM sqlite_master WHERE name = 'diary_entries'"),
                 QStringList{"0"});
    }

    // Without a readable reference the window says why in words where the list would be, and
    // the rest of the program works as before.
    void missingOrDamagedReference_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "missing" << food_reference::kMissing;
        QTest::newRow("not a database") << "text" << food_reference::kDamaged.section('(', 0, 0);
        QTest::newRow("a folder") << "folder" << food_reference::kDamaged.section('(', 0, 0);
        QTest::newRow("an empty database")
            << "empty" << food_reference::kDamaged.section('(', 0, 0);
    }
    void missingOrDamagedReference() {
        QFETCH(QString, what);
        QFETCH(QString, message);
        const QString path = home_->root() + QStringLiteral("/food-reference.sqlite");
        if (what == "text") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(4096, 'x'));
        } else if (what == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (what == "empty") {
            // SQLite reads an empty file as a database without tables.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        reference_menu::use_path(path);
        auto* r = openReference();
        QVERIFY(!r->readable());
        QVERIFY2(r->lblProblem()->text().startsWith(message), qPrintable(r->lblProblem()->text()));
        QVERIFY(r->lblProblem()->isVisible());
        for (QWidget* w : std::initializer_list<QWidget*>{
                 r->txtSearch(), r->lstFoods(), r->txtAmount(), r->btnLog(), r->btnSave()}) {
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        }
        QVERIFY(r->lblNote()->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(r->lblProblem()));
        QCOMPARE(recorder_->messages, QStringList());

        // Everything else works: a calculation, and the reference's window closes cleanly.
        r->close();
        class mainWin* w = mainWin();
        w->txtServing()->setText(QStringLiteral("1"));
        w->txtProtein()->setText(QStringLiteral("2"));
        w->btnCalc()->click();
        QCOMPARE(w->lblOutput()->text(), QStringLiteral("Leu. 120mg, Exchange 4"));
    }
};

QTEST_MAIN(TestReferenceWindow)
#include "tst_reference_window.moc"
