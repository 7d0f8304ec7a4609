#include "app/dates.h"
#include "calc/number.h"
#include "diary/diary_model.h"
#include "diary/ui/formDiary.h"
#include "meals/food_model.h"
#include "meals/ui/food_view.h"
#include "recipes/recipes.h"
#include "recipes/ui/formRecipes.h"
#include "recipes/ui/ingredient_model.h"
#include "recipes/ui/recipe_card.h"
#include "reference/ui/formReference.h"
#include "report/pdf_text.h"
#include "support/gui_support.h"
#include "ui/MainMenuBar.h"
#include "ui/Toolbar1.h"
#include "ui/mainWin.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QCompleter>
#include <QFile>
#include <QGroupBox>
#include <QLocale>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using recipes::IngredientModel;

// The Recipes window over the real main window, data file and the food reference the build
// made: recipes made, duplicated, deleted and undone; "Makes" and the portion; ingredients from
// each source, edited and removed; a portion logged, saved as a food, printed on a card.

Q_DECLARE_METATYPE(formRecipes::Pick)

namespace {

const QString kReference = QStringLiteral(BREVANTO_FOOD_REFERENCE);

double value(const QString& text) { return number::parse(text).value_or(-1); }

// The user's locale for as long as it lives.
struct InLocale {
    explicit InLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~InLocale() { QLocale::setDefault(before); }
    const QLocale before;
};

// The captions of `window` and its children that did not pass through translation: titles,
// labels, buttons, group boxes, placeholders and accessible names.
QStringList untranslated(QWidget* window) {
    QStringList texts{window->windowTitle()};
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        texts << w->accessibleName();
        if (const auto* l = qobject_cast<const QLabel*>(w)) texts << l->text();
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) texts << b->text();
        if (const auto* g = qobject_cast<const QGroupBox*>(w)) texts << g->title();
        if (const auto* e = qobject_cast<const QLineEdit*>(w)) texts << e->placeholderText();
    }
    QStringList left;
    for (const QString& text : texts) {
        if (!text.isEmpty() && !text.startsWith(QLatin1Char('['))) left << text;
    }
    return left;
}

}  // namespace

class TestRecipesWindow : public QObject, protected MainWindowFixture {
    Q_OBJECT

    QStringList questions_;
    bool answer_ = true;

    static class formRecipes* openRecipes() {
        mainWin();
        MainMenuBar()->mnuRecipes->trigger();
        auto* r = openFormRecipes();
        if (!QTest::qWaitForWindowActive(r)) qWarning("Recipes did not become active");
        return r;
    }

    QStringList stored() const {
        return queryRows(home_->dataFile(), "SELECT name, portions FROM recipes ORDER BY ID");
    }
    QStringList ingredients() const {
        return queryRows(home_->dataFile(),
                         "SELECT r.name, i.name FROM recipe_ingredients i JOIN recipes r ON "
                         "r.ID = i.recipe_id ORDER BY r.ID, i.position, i.ID");
    }

    // The recipes listed, in order.
    static QStringList listed(class formRecipes* r) {
        QStringList names;
        for (int row = 0; row < r->lstRecipes()->count(); ++row) {
            names << r->lstRecipes()->item(row)->text();
        }
        return names;
    }

    // A new recipe named `name`, shown.
    static void makeRecipe(class formRecipes* r, const QString& name) {
        r->btnNew()->click();
        r->txtName()->setText(name);
        QTest::keyClick(r->txtName(), Qt::Key_Return);
    }

    // Types `name` into Add ingredient and chooses the suggestion of that source and name.
    static void pick(class formRecipes* r, const QString& typed, formRecipes::Pick source,
                     const QString& name) {
        r->txtAdd()->setText(typed);
        r->suggest(typed);
        for (int row = 0; row < r->suggestions()->rowCount(); ++row) {
            const QModelIndex index = r->suggestions()->index(row, 0);
            if (index.data(r->completer()->completionRole()).toString() == name &&
                formRecipes::Pick(index.data(Qt::UserRole + 1).toInt()) == source) {
                r->chooseSuggestion(row);
                break;
            }
        }
        QCOMPARE(r->pick(), source);
        QCOMPARE(r->txtAdd()->text(), name);
    }

    static void addTyped(class formRecipes* r, const QString& name, const QString& leucine,
                         const QString& protein = {}) {
        pick(r, name, formRecipes::Pick::Typed, name);
        r->txtLeucine()->setText(leucine);
        r->txtProtein()->setText(protein);
        QTest::keyClick(r->txtLeucine(), Qt::Key_Return);
    }

    static QString cell(class formRecipes* r, int row, int column) {
        return r->model()->index(row, column).data().toString();
    }

  private slots:
    void initTestCase() {
        QVERIFY2(QFile::exists(kReference), qPrintable(kReference));
        reference_menu::use_path(kReference);
        recipes_menu::set_confirmer([this](QWidget*, const QString& question) {
            questions_ << question;
            return answer_;
        });
    }
    void init() {
        startMainWindow("1500");
        questions_.clear();
        answer_ = true;
    }
    void cleanup() {
        if (auto* r = openFormRecipes()) r->close();
        if (auto* d = openFormDiary()) d->close();
        closeMainWindow();
    }

    // One shared window, not blocking, resizable; opening it reads but never writes, so a file
    // of an earlier version stays as it was.
    void opensWithoutWriting() {
        const QByteArray before = home_->fileBytes();
        auto* r = openRecipes();
        QCOMPARE(MainMenuBar()->mnuRecipes->text(), QStringLiteral("Recipes"));
        QCOMPARE(r->windowTitle(), QStringLiteral("Recipes"));
        QCOMPARE(r->windowModality(), Qt::NonModal);
        QVERIFY(r->minimumSize() != r->maximumSize());
        QCOMPARE(formRecipes(), r);
        QCOMPARE(r->lstRecipes()->count(), 0);
        QVERIFY(!r->btnDelete()->isEnabled());
        QAbstractItemModelTester tester(r->model());
        r->close();
        flushDeletes();
        QCOMPARE(home_->fileBytes(), before);
        QCOMPARE(recorder_->messages, QStringList());
    }

    // New, rename (a refused name says why and keeps the stored one), duplicate with the
    // ingredients, delete after a question naming the recipe, and Ctrl+Z bringing it back.
    void newDuplicateDeleteAndUndo() {
        auto* r = openRecipes();
        makeRecipe(r, QStringLiteral("Bread"));
        QCOMPARE(recorder_->messages, QStringList());
        QCOMPARE(stored(), QStringList{"Bread|1.0"});
        addTyped(r, QStringLiteral("Flour mix"), QStringLiteral("120"));
        addTyped(r, QStringLiteral("Yeast"), QStringLiteral("30"));
        QCOMPARE(recorder_->messages, QStringList());

        r->txtName()->clear();
        QTest::keyClick(r->txtName(), Qt::Key_Return);
        QCOMPARE(recorder_->messages, QStringList{recipes::kNoName});
        QCOMPARE(r->txtName()->text(), QStringLiteral("Bread"));
        recorder_->messages.clear();

        r->btnDuplicate()->click();
        QCOMPARE(listed(r), (QStringList{"Bread", "Bread (copy)"}));
        QCOMPARE(r->txtName()->text(), QStringLiteral("Bread (copy)"));
        QCOMPARE(r->model()->rowCount(), 2);

        answer_ = false;
        r->btnDelete()->click();
        QCOMPARE(listed(r).size(), 2);
        answer_ = true;
        r->btnDelete()->click();
        QCOMPARE(questions_.size(), 2);
        QVERIFY2(questions_.last().contains(QStringLiteral("“Bread (copy)”")) &&
                     questions_.last().contains(QStringLiteral("2 ingredients")),
                 qPrintable(questions_.last()));
        QCOMPARE(listed(r), QStringList{"Bread"});
        QCOMPARE(ingredients(), (QStringList{"Bread|Flour mix", "Bread|Yeast"}));

        QTest::keyClick(r->lstRecipes(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(recorder_->messages, QStringList());
        QCOMPARE(listed(r), (QStringList{"Bread", "Bread (copy)"}));
        QCOMPARE(ingredients(), (QStringList{"Bread|Flour mix", "Bread|Yeast",
                                             "Bread (copy)|Flour mix", "Bread (copy)|Yeast"}));
    }

    // "Makes" changes one portion's figures at once and never the totals; what is not a number
    // above 0 is refused with its message and the stored portions stay.
    void makesChangesThePortionOnly_data() {
        QTest::addColumn<QString>("makes");
        QTest::addColumn<QString>("portion");  // the portion's first line
        QTest::addColumn<QString>("message");
        QTest::newRow("three portions") << "3"
                                        << "Leucine 100 mg, 3.33 exchanges" << QString();
        QTest::newRow("half a portion") << "0.5"
                                        << "Leucine 600 mg, 20 exchanges" << QString();
        QTest::newRow("zero") << "0" << QString() << recipes::kBadPortions;
        QTest::newRow("negative") << "-2" << QString() << recipes::kBadPortions;
        QTest::newRow("no number") << "some" << QString() << recipes::kBadPortions;
    }
    void makesChangesThePortionOnly() {
        QFETCH(QString, makes);
        QFETCH(QString, portion);
        QFETCH(QString, message);
        auto* r = openRecipes();
        makeRecipe(r, QStringLiteral("Soup"));
        addTyped(r, QStringLiteral("Carrots"), QStringLiteral("300"), QStringLiteral("2"));
        const QString totals = r->lblTotals()->text();
        QVERIFY2(totals.contains(QStringLiteral("Leucine 300 mg, 10 exchanges")),
                 qPrintable(totals));

        r->txtMakes()->setText(makes);
        emit r->txtMakes()->textEdited(makes);  // as typing it does
        if (message.isNull()) {
            // Shown as typed, before it is stored.
            QVERIFY2(r->lblPortion()->text().contains(portion),
                     qPrintable(r->lblPortion()->text()));
        }
        QTest::keyClick(r->txtMakes(), Qt::Key_Return);
        QCOMPARE(r->lblTotals()->text(), totals);
        if (message.isNull()) {
            QCOMPARE(recorder_->messages, QStringList());
            QCOMPARE(value(stored().value(0).section('|', 1)), value(makes));
            QVERIFY(r->lblPortion()->text().contains(portion));
        } else {
            QCOMPARE(recorder_->messages, QStringList{message});
            QCOMPARE(stored(), QStringList{"Soup|1.0"});
            QCOMPARE(r->txtMakes()->text(), QStringLiteral("1"));
            QVERIFY(r->lblPortion()->text().contains(QStringLiteral("Leucine 300 mg")));
        }
    }

    // Each source of an ingredient asks for its own amount and adds its own figures.
    void addsFromEachSource_data() {
        QTest::addColumn<formRecipes::Pick>("source");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("measure");  // the reference's measure
        QTest::addColumn<QString>("amountCell");
        QTest::addColumn<double>("leucine");
        QTest::newRow("reference: 2 medium bananas") << formRecipes::Pick::Reference << "banana"
                                                     << "Bananas, raw"
                                                     << "2"
                                                     << "medium (118 g)"
                                                     << "2 x medium (236 g)" << 160.48;
        QTest::newRow("reference: grams") << formRecipes::Pick::Reference << "banana"
                                          << "Bananas, raw"
                                          << "50"
                                          << "g"
                                          << "50 g" << 34.0;
        QTest::newRow("saved food: servings") << formRecipes::Pick::Food << "marg"
                                              << "Margarine"
                                              << "3" << QString() << "3 servings" << 15.0;
        QTest::newRow("typed figures") << formRecipes::Pick::Typed << "Flour mix"
                                       << "Flour mix"
                                       << "42.5" << QString() << "as typed" << 42.5;
    }
    void addsFromEachSource() {
        QFETCH(formRecipes::Pick, source);
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(QString, amount);
        QFETCH(QString, measure);
        QFETCH(QString, amountCell);
        QFETCH(double, leucine);
        // A saved food of 2 servings with 10 mg of leucine: 5 mg a serving.
        home_->exec(
            "INSERT INTO foods (food_nm, food_ctg, food_srv, food_leu, food_pro, "
            "leuc_exc) VALUES ('Margarine', 'Snack', '2', '10', '0.2', '0.33')");
        auto* r = openRecipes();
        makeRecipe(r, QStringLiteral("Cake"));
        pick(r, typed, source, name);
        QLineEdit* next = source == formRecipes::Pick::Reference ? r->txtAmount()
                          : source == formRecipes::Pick::Food    ? r->txtServings()
                                                                 : r->txtLeucine();
        QCOMPARE(r->focusWidget(), next);
        next->setText(amount);
        if (!measure.isEmpty()) {
            const int index = r->popMeasure()->findText(measure);
            QVERIFY2(index >= 0, qPrintable(measure));
            r->popMeasure()->setCurrentIndex(index);
        }
        QTest::keyClick(next, Qt::Key_Return);
        QCOMPARE(recorder_->messages, QStringList());
        QCOMPARE(r->model()->rowCount(), 1);
        QCOMPARE(cell(r, 0, IngredientModel::ColName), name);
        QCOMPARE(cell(r, 0, IngredientModel::ColAmount), amountCell);
        QVERIFY(qFuzzyCompare(r->model()->ingredient(0).leucine, leucine));
        QCOMPARE(ingredients(), QStringList{"Cake|" + name});
        // Ready for the next one.
        QCOMPARE(r->txtAdd()->text(), QString());
        QCOMPARE(r->focusWidget(), r->txtAdd());
    }

    // Return on a name that matches no saved food or reference food asks for typed figures; a
    // bad figure is refused with its message, keeps what was typed and adds nothing.
    void typedNameAndRefusedFigures() {
        auto* r = openRecipes();
        makeRecipe(r, QStringLiteral("Pasta"));
        r->txtAdd()->setText(QStringLiteral("Low-protein pasta"));
        QTest::keyClick(r->txtAdd(), Qt::Key_Return);
        QCOMPARE(r->pick(), formRecipes::Pick::Typed);
        QCOMPARE(r->focusWidget(), r->txtLeucine());
        r->txtLeucine()->setText(QStringLiteral("lots"));
        QTest::keyClick(r->txtLeucine(), Qt::Key_Return);
        QCOMPARE(recorder_->messages, QStringList{recipes::kBadLeucine});
        QCOMPARE(r->txtLeucine()->text(), QStringLiteral("lots"));
        QCOMPARE(r->model()->rowCount(), 0);
        QCOMPARE(ingredients(), QStringList());
    }

    // A cell edited in place (the amount rescales the figures, a figure is set as typed) is
    // stored and the figures follow; Delete removes; Ctrl+Z undoes each, one at a time.
    void editInPlaceRemoveAndUndo() {
        auto* r = openRecipes();
        makeRecipe(r, QStringLiteral("Fruit salad"));
        pick(r, QStringLiteral("banana"), formRecipes::Pick::Reference,
             QStringLiteral("Bananas, raw"));
        r->popMeasure()->setCurrentIndex(r->popMeasure()->findText("medium (118 g)"));
        QTest::keyClick(r->txtAmount(), Qt::Key_Return);
        addTyped(r, QStringLiteral("Sugar"), QStringLiteral("0"));
        QCOMPARE(r->model()->rowCount(), 2);
        QVERIFY(r->lblTotals()->text().contains(QStringLiteral("Leucine 80.24 mg")));

        IngredientModel* m = r->model();
        QVERIFY(m->setData(m->index(0, IngredientModel::ColAmount), "2", Qt::EditRole));
        QTRY_COMPARE(cell(r, 0, IngredientModel::ColAmount), QStringLiteral("2 x medium (236 g)"));
        QCOMPARE(cell(r, 0, IngredientModel::ColLeucine), QStringLiteral("160.48"));
        QVERIFY(r->lblTotals()->text().contains(QStringLiteral("Leucine 160.48 mg")));
        QVERIFY(m->setData(m->index(1, IngredientModel::ColLeucine), "12", Qt::EditRole));
        QTRY_COMPARE(cell(r, 1, IngredientModel::ColLeucine), QStringLiteral("12"));
        // Typed figures have no amount to change.
        QVERIFY(!(m->flags(m->index(1, IngredientModel::ColAmount)) & Qt::ItemIsEditable));
        QCOMPARE(recorder_->messages, QStringList());

        r->lstIngredients()->setFocus();
        r->lstIngredients()->selectRow(1);
        QTest::keyClick(r->lstIngredients(), Qt::Key_Delete);
        QCOMPARE(m->rowCount(), 1);
        QCOMPARE(ingredients(), QStringList{"Fruit salad|Bananas, raw"});

        QTest::keyClick(r->lstIngredients(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m->rowCount(), 2);
        QCOMPARE(cell(r, 1, IngredientModel::ColLeucine), QStringLiteral("12"));
        QTest::keyClick(r->lstIngredients(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(cell(r, 1, IngredientModel::ColLeucine), QStringLiteral("0"));
        QTest::keyClick(r->lstIngredients(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(cell(r, 0, IngredientModel::ColAmount), QStringLiteral("medium (118 g)"));
        QCOMPARE(cell(r, 0, IngredientModel::ColLeucine), QStringLiteral("80.24"));
        QCOMPARE(recorder_->messages, QStringList());

        // A figure that is no number is refused and nothing changes.
        QVERIFY(m->setData(m->index(0, IngredientModel::ColProtein), "x", Qt::EditRole));
        QTRY_COMPARE(recorder_->messages, QStringList{recipes::kBadProtein});
    }

    // Log a Portion logs the chosen portions to today when the Diary is closed, and to the day
    // it shows when it is open; the window says which day.
    void logsPortions_data() {
        QTest::addColumn<int>("daysBack");  // -1: the Diary is closed
        QTest::newRow("Diary closed: today") << -1;
        QTest::newRow("Diary open on another day") << 3;
    }
    void logsPortions() {
        QFETCH(int, daysBack);
        const QDate today = QDate::currentDate();
        const QDate day = daysBack < 0 ? today : today.addDays(-daysBack);
        if (daysBack >= 0) diary_menu::open_day(day);
        auto* r = openRecipes();
        makeRecipe(r, QStringLiteral("Bread"));
        addTyped(r, QStringLiteral("Flour mix"), QStringLiteral("240"), QStringLiteral("4"));
        r->txtMakes()->setText(QStringLiteral("8"));
        QTest::keyClick(r->txtMakes(), Qt::Key_Return);
        r->txtPortionsEaten()->setText(QStringLiteral("2"));
        QTest::keyClick(r->txtPortionsEaten(), Qt::Key_Return);
        QCOMPARE(recorder_->messages, QStringList());
        QCOMPARE(queryRows(home_->dataFile(),
                           "SELECT day, food_nm, servings, leucine, protein FROM diary_entries"),
                 QStringList{day.toString(Qt::ISODate) + "|Bread|2.0|60.0|1.0"});
        QCOMPARE(r->lblStatus()->text(),
                 QStringLiteral("Logged to the diary of %1.").arg(dates::long_text(day)));
        if (daysBack >= 0) QCOMPARE(openFormDiary()->model()->rowCount(), 1);

        // A recipe without ingredients has no portion to log.
        makeRecipe(r, QStringLiteral("Empty"));
        r->btnLog()->click();
        QCOMPARE(recorder_->messages, QStringList{recipes::kNoIngredients});
    }

    // Save as Food saves one portion under the category chosen, named for the recipe; the meals
    // page shows it at once and totals it.
    void savesAPortionAsFood() {
        class mainWin* w = mainWin();
        w->mainToolbar()->viewMeals->trigger();
        auto* r = openRecipes();
        makeRecipe(r, QStringLiteral("Bread"));
        addTyped(r, QStringLiteral("Flour mix"), QStringLiteral("240"), QStringLiteral("4"));
        r->txtMakes()->setText(QStringLiteral("4"));
        QTest::keyClick(r->txtMakes(), Qt::Key_Return);
        r->btnSaveFood()->click();
        formRecipeSave* save = r->saveDialog();
        QVERIFY(save && save->isVisible());
        QCOMPARE(save->windowModality(), Qt::WindowModal);
        save->popCategory()->setCurrentText(QStringLiteral("Snack"));
        save->btnSave()->click();
        QCOMPARE(recorder_->messages, QStringList());
        flushDeletes();
        QVERIFY(!r->saveDialog());
        QCOMPARE(queryRows(home_->dataFile(),
                           "SELECT food_nm, food_ctg, food_srv, food_leu, food_pro FROM foods"),
                 QStringList{"Bread|Snack|1|60|1"});
        QCOMPARE(w->foodList()->model()->rowCount(), 1);
        QAbstractItemModel* list = w->lstData()->model();
        QVERIFY(list->setData(list->index(0, 0), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(w->lblTotalLeucine()->text(), QStringLiteral("60"));
        // And the Add ingredient field offers it at once.
        r->suggest(QStringLiteral("Bre"));
        QCOMPARE(r->suggestions()->index(0, 0).data().toString(),
                 QStringLiteral("Bread (your foods, Snack)"));
    }

    // With a translator in force every caption and message of the window and of Save as Food
    // is translated, and so is the name a new recipe is given; meal categories are shown
    // translated and stored in English.
    void speaksTheLanguageInForce() {
        const BracketedLanguage translated(BracketedLanguage::Locale::Unchanged);
        auto* r = openRecipes();
        r->btnNew()->click();
        QCOMPARE(r->txtName()->text(), QStringLiteral("[New recipe]"));
        addTyped(r, QStringLiteral("Flour mix"), QStringLiteral("240"), QStringLiteral("4"));
        QCOMPARE(cell(r, 0, IngredientModel::ColAmount), QStringLiteral("[as typed]"));
        QCOMPARE(untranslated(r), QStringList());
        for (int c = 0; c < IngredientModel::ColumnCount; ++c) {
            QVERIFY(r->model()
                        ->headerData(c, Qt::Horizontal, Qt::DisplayRole)
                        .toString()
                        .startsWith('['));
        }

        r->btnSaveFood()->click();
        formRecipeSave* save = r->saveDialog();
        QVERIFY(save);
        QCOMPARE(untranslated(save), QStringList());
        QComboBox* category = save->popCategory();
        QCOMPARE(category->count(), diary::kMeals.size());
        for (int i = 0; i < category->count(); ++i) {
            QCOMPARE(category->itemText(i), "[" + diary::kMeals[i] + "]");
            QCOMPARE(category->itemData(i).toString(), diary::kMeals[i]);
        }
        category->setCurrentIndex(category->findData(QStringLiteral("Snack")));
        save->btnSave()->click();
        QCOMPARE(queryRows(home_->dataFile(), "SELECT food_nm, food_ctg FROM foods"),
                 QStringList{"[New recipe]|Snack"});
        QCOMPARE(r->lblStatus()->text(),
                 QStringLiteral("[A portion was saved to your foods under %1.]").arg("[Snack]"));
        r->suggest(QStringLiteral("New"));
        QCOMPARE(r->suggestions()->index(0, 0).data().toString(),
                 QStringLiteral("[%1 (your foods, %2)]").arg("[New recipe]", "[Snack]"));

        answer_ = false;
        r->btnDelete_Action();
        QCOMPARE(
            questions_.value(0),
            QStringLiteral("[Delete the recipe “%1” and its %2? Undo (Ctrl+Z) brings it back.]")
                .arg("[New recipe]", "[1 ingredient]"));
    }

    // Under a locale that writes a decimal comma the window shows and takes figures with it;
    // the file keeps the point.
    void figuresWithTheUsersSeparator() {
        const InLocale german(QLocale(QLocale::German, QLocale::Germany));
        auto* r = openRecipes();
        makeRecipe(r, QStringLiteral("Bread"));
        addTyped(r, QStringLiteral("Flour mix"), QStringLiteral("240,5"), QStringLiteral("4"));
        r->txtMakes()->setText(QStringLiteral("2,5"));
        QTest::keyClick(r->txtMakes(), Qt::Key_Return);
        QCOMPARE(stored(), QStringList{"Bread|2.5"});
        QCOMPARE(r->txtMakes()->text(), QStringLiteral("2,5"));
        QCOMPARE(cell(r, 0, IngredientModel::ColLeucine), QStringLiteral("240,5"));
        QVERIFY2(
            r->lblPortion()->text().contains(QStringLiteral("Leucine 96,2 mg, 3,21 exchanges")),
            qPrintable(r->lblPortion()->text()));

        // An edit starts from the stored figure in the same form; taking it as it is changes
        // nothing, a new figure is stored with the point.
        IngredientModel* m = r->model();
        const QModelIndex leucine = m->index(0, IngredientModel::ColLeucine);
        QCOMPARE(leucine.data(Qt::EditRole).toString(), QStringLiteral("240,5"));
        const int undoable = r->undoStack()->count();
        QVERIFY(!m->setData(leucine, QStringLiteral("240,5"), Qt::EditRole));
        QCOMPARE(r->undoStack()->count(), undoable);
        QVERIFY(m->setData(leucine, QStringLiteral("250,25"), Qt::EditRole));
        QTRY_COMPARE(cell(r, 0, IngredientModel::ColLeucine), QStringLiteral("250,25"));
        QCOMPARE(queryRows(home_->dataFile(), "SELECT leucine FROM recipe_ingredients"),
                 QStringList{"250.25"});
        QCOMPARE(recorder_->messages, QStringList());
    }

    // Save as PDF… writes the card whole and private: the name, what it makes, each ingredient
    // with its figures, the totals and a portion's; the data file is refused.
    void savesTheCardAsPdf() {
        if (!pdf_text::available()) QSKIP("pdftotext is not installed (scripts/setup)");
        QTemporaryDir dir;
        QString target = dir.filePath(QStringLiteral("bread.pdf"));
        const auto previous =
            recipes_menu::set_file_chooser([&target](QWidget*, const QString& suggested) {
                return suggested.endsWith(QStringLiteral("/Low-protein bread.pdf")) ? target
                                                                                    : QString();
            });
        auto* r = openRecipes();
        makeRecipe(r, QStringLiteral("Low-protein bread"));
        pick(r, QStringLiteral("banana"), formRecipes::Pick::Reference,
             QStringLiteral("Bananas, raw"));
        r->txtAmount()->setText(QStringLiteral("2"));
        r->popMeasure()->setCurrentIndex(r->popMeasure()->findText("medium (118 g)"));
        QTest::keyClick(r->txtAmount(), Qt::Key_Return);
        addTyped(r, QStringLiteral("Flour mix"), QStringLiteral("40"));
        r->txtMakes()->setText(QStringLiteral("10"));
        QTest::keyClick(r->txtMakes(), Qt::Key_Return);
        recorder_->messages.clear();

        r->btnPdf()->click();
        QCOMPARE(recorder_->messages, QStringList{recipe_card::written_message(target)});
        // Readable by its owner only.
        QCOMPARE(QFile::permissions(target) & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
        const QString text = pdf_text::text(target);
        QVERIFY2(text.contains(QStringLiteral("Low-protein bread")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Makes 10 portions")));
        QVERIFY(pdf_text::has_row(
            text, {"Bananas, raw", "2 x medium (236 g)", "160.48", "2.57", "66.08", "110.92"}));
        QVERIFY(pdf_text::has_row(text, {"Flour mix", "40"}));
        QVERIFY(pdf_text::has_row(text, {"Whole recipe", "200.48", "2.57", "66.08", "110.92"}));
        QVERIFY(text.contains(QStringLiteral("Leucine 20.05 mg, 0.67 exchanges")));
        QVERIFY(text.contains(QStringLiteral("Protein 0.26 g in 1 of 2 ingredients")));
        QVERIFY(text.contains(dates::long_text(QDate::currentDate())));

        recorder_->messages.clear();
        target = home_->dataFile();
        recipes_menu::set_file_chooser([&target](QWidget*, const QString&) { return target; });
        const QByteArray before = home_->fileBytes();
        r->btnPdf()->click();
        QCOMPARE(recorder_->messages, QStringList{recipe_card::kCardIsDataFile});
        QCOMPARE(home_->fileBytes(), before);
        recipes_menu::set_file_chooser(previous);
    }

    // A recipe by keyboard alone: New, its name, an ingredient picked from the offered list with
    // the arrow keys, its amount, Return to add; Tab goes from top to bottom.
    void byKeyboard() {
        auto* r = openRecipes();
        r->btnNew()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(r->btnNew(), Qt::Key_Space);
        QCOMPARE(r->focusWidget(), r->txtName());
        QTest::keyClicks(r->txtName(), QStringLiteral("Banana bread"));
        QTest::keyClick(r->txtName(), Qt::Key_Tab);
        QCOMPARE(stored(), QStringList{"Banana bread|1.0"});

        r->txtAdd()->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(r->txtAdd(), QStringLiteral("bananas raw"));
        QAbstractItemView* offered = r->completer()->popup();
        QTRY_VERIFY(offered->isVisible());
        QCOMPARE(offered->model()->index(0, 0).data().toString(),
                 QStringLiteral("Bananas, raw (food reference)"));
        // Return takes the best match; the arrow keys mark another.
        QVERIFY(!offered->currentIndex().isValid());
        QTest::keyClick(offered, Qt::Key_Return);
        QCOMPARE(r->pick(), formRecipes::Pick::Reference);
        QCOMPARE(r->txtAdd()->text(), QStringLiteral("Bananas, raw"));
        QCOMPARE(r->focusWidget(), r->txtAmount());
        QTest::keyClicks(r->txtAmount(), QStringLiteral("3"));
        QTest::keyClick(r->txtAmount(), Qt::Key_Return);
        QCOMPARE(recorder_->messages, QStringList());
        // The reference's first household measure, as the Food Reference offers it.
        QCOMPARE(cell(r, 0, IngredientModel::ColAmount), QStringLiteral("3 x cup, mashed (675 g)"));

        QStringList chain;
        for (QWidget* w : tabChain(r->lstRecipes(), 20)) {
            if (w->isVisible()) chain << describeControl(w);
        }
        QCOMPARE(chain.mid(0, 13),
                 (QStringList{"btnNew", "btnDuplicate", "btnDelete", "txtName", "txtMakes",
                              "lstIngredients", "txtAdd", "btnAdd", "txtPortionsEaten", "btnLog",
                              "btnSaveFood", "btnPrint", "btnPdf"}));
    }
};

QTEST_MAIN(TestRecipesWindow)
#include "tst_recipes_window.moc"
