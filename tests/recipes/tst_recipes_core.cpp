/*
 * Runs the recipe functions against a temporary data file, from creating the tables to arithmetic,
 * edits, undo, diary use and failures of the file. Before each test or data row, init builds a
 * fresh file with two saved foods, and cleanup discards it. Tests read a recipe or a list, keep
 * the file identity that came with it, and hand both back to the writes, which compare them with
 * what is stored. Outcomes are then checked through the returned Result, a new read, raw SQL or
 * the bytes of the file.
 */
#include "calc/number.h"
#include "dialogs/save_food.h"
#include "diary/diary.h"
#include "recipes/recipes.h"
#include "support/test_support.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <optional>
#include <vector>

using namespace recipes;

// QTest::addColumn and QFETCH carry values through QVariant, so each of these column types has to
// be a known metatype. The macro must stand at global scope, which is why these lines come before
// the unnamed namespace.
Q_DECLARE_METATYPE(std::vector<recipes::Ingredient>)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(recipes::Field)
Q_DECLARE_METATYPE(recipes::Ingredient)

namespace {

// Protein, isoleucine and valine default to nothing, which means not known and is different from
// 0: one ingredient without protein leaves the whole recipe's protein unknown.
Ingredient figures(double leucine, std::optional<double> protein = std::nullopt,
                   std::optional<double> isoleucine = std::nullopt,
                   std::optional<double> valine = std::nullopt) {
    Ingredient i;
    i.name = QStringLiteral("Something");
    i.leucine = leucine;
    i.protein = protein;
    i.isoleucine = isoleucine;
    i.valine = valine;
    return i;
}

// Per 100 g, as the reference gives them.
food_reference::Food banana() {
    food_reference::Food f;
    f.number = 9040;
    f.name = QStringLiteral("Bananas, raw");
    // Protein is in grams and the amino acids in milligrams. Expected figures elsewhere follow
    // from these: two medium bananas weigh 236 g, so leucine is 68 * 2.36 = 160.48 and protein
    // 1.09 * 2.36 = 2.5724.
    f.protein_g = 1.09;
    f.leucine_mg = 68;
    f.isoleucine_mg = 28;
    f.valine_mg = 47;
    return f;
}

// The amount counts medium bananas of 118 g each, not grams. The last string is the measure's
// text, which is stored with the ingredient and read back by the tests.
ReferenceInput bananas(const QString& amount) {
    return {banana(), amount, food_reference::Measure{1.0, QStringLiteral("medium"), 118.0},
            QStringLiteral("medium (118 g)")};
}

// The tolerance is relative to the expected value b, but does not shrink below 1e-9: for b = 1500
// it is 1.5e-6, for b = 0.2 it is 1e-9. A result that is not a number fails the comparison.
bool near(double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b)); }

// A test row's << needs the exact type of its column, so a bare 4 or 4.0 would not fit a column of
// std::optional<double>.
std::optional<double> some(double v) { return v; }

// Test rows carry these values as int, and the value is also the index into the actions array of
// names, so both must keep the same order. The loop over the actions ends at Move, which therefore
// has to stay last.
enum class Action {
    Rename,
    Portions,
    AddTyped,
    AddFood,
    Edit,
    Remove,
    UndoRemove,
    Delete,
    UndoDelete,
    Duplicate,
    Move
};
// What happens to the file between the read and the write under test. The order must match the
// meanwhiles array of names, and IngredientIdTaken must stay last because it ends the loop.
enum class Meanwhile {
    Nothing,
    CopyInPlace,
    RecipeRenamed,
    IngredientChanged,
    IngredientAdded,
    RecipeDeleted,
    RecipeIdTaken,
    IngredientIdTaken
};

// The user's locale for as long as it lives.
struct InLocale {
    explicit InLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~InLocale() { QLocale::setDefault(before); }
    // A default-constructed QLocale is the default locale of that moment. Members are initialised
    // before the constructor's body runs, so this holds the earlier locale before setDefault
    // replaces it, and the destructor can put it back.
    const QLocale before;
};

// Made for tests of displayed text: leucine is a fixed 10 and has no connection with the amount,
// so these ingredients are no use for checking how figures scale.
Ingredient amount_of(double amount, const QString& measure, std::optional<double> grams) {
    Ingredient i = figures(10);
    i.amount = amount;
    i.measure = measure;
    i.grams = grams;
    return i;
}

}  // namespace

// Qt Test calls init and cleanup around every row of a data-driven test, so home_ is new for each
// row and IDs start from 1 again. Several tests rely on that by naming IDs in raw SQL.
class TestRecipesCore : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDataHome> home_;

    // The version comes back as text, hence the comparisons with "3", "4" and "9". If the query
    // gives no row, value(0) yields an empty string and the comparison fails instead of reading
    // past the list.
    QString userVersion() const {
        return queryRows(home_->dataFile(), "PRAGMA user_version").value(0);
    }
    // Finds tables and indexes alike, since sqlite_master lists both. A file with recipes gives
    // three names: two tables and one index.
    QStringList recipeObjects() const {
        return queryRows(home_->dataFile(),
                         "SELECT name FROM sqlite_master WHERE name LIKE 'recipe%' ORDER BY name");
    }
    // Every stored column of both tables, for "exactly as before" checks.
    QStringList everything() const {
        // Ordering by ID makes two snapshots comparable, since SQLite promises no row order
        // without it.
        return queryRows(home_->dataFile(), "SELECT * FROM recipes ORDER BY ID") +
               queryRows(home_->dataFile(), "SELECT * FROM recipe_ingredients ORDER BY ID");
    }

    // Reads afresh on each call, so a test that writes several times in a row passes the current
    // row to each write instead of one the previous write has made out of date.
    Recipe recipe(qint64 id) const {
        const RecipeRead read = read_recipe(id);
        // A failed read is logged and gives an empty Recipe, so the test goes on to fail at its
        // own check instead of dereferencing an empty optional.
        if (!read.recipe) qWarning("recipe %lld not read: %s", id, qPrintable(read.message));
        return read.recipe.value_or(Recipe{});
    }

    // A recipe "Bread" that makes 2: typed flour, then 3 servings of the saved rice.
    qint64 bread() const {
        // Gives 0 on any failure, because QVERIFY returns without a value and cannot be used in a
        // function that returns one. Callers must check the ID. In a fresh file the recipe gets ID
        // 1, the flour 1 and the rice 2. Leucine is 90 + 360 = 450 and protein 3 + 6 = 9.
        qint64 id = 0;
        if (!new_recipe(&id)) return 0;
        // One identity serves all the writes below: it stands for the file itself and is not
        // changed by ordinary writes, while a copy put in the file's place gets a different one.
        const data_identity::Identity file = list_recipes().file;
        if (!rename_recipe(recipe(id), "Bread", file)) return 0;
        if (!set_portions(recipe(id), "2", file)) return 0;
        if (!add_typed(recipe(id), {"Flour", "90", "3", {}, {}}, file)) return 0;
        if (!add_saved_food(recipe(id), 1, "3", file)) return 0;
        return id;
    }

  private slots:
    void init() {
        home_ = std::make_unique<TempDataHome>();
        home_->makeSchema();
        // Rice has 240 mg of leucine for its 2 servings, so 120 per serving, while its protein of
        // 2 counts per serving. Cake's servings are the word "some", which gives the tests a food
        // that cannot be scaled.
        home_->exec(
            "INSERT INTO options VALUES (1, '1500');"
            "INSERT INTO foods VALUES (1, '2024-04-30', 'Rice', 'Dinner', '2', '240', '2', '8'),"
            " (2, '2024-04-30', 'Cake', 'Snack', 'some', '80', '1', '2');");
    }
    void cleanup() { home_.reset(); }

    // A file of the earlier version (a diary with isoleucine) reads as no recipes and stays
    // byte for byte as it was through reads and refused writes; the first recipe brings the
    // tables, their index and the version, and the rest of the file stays.
    void tablesComeWithTheFirstRecipe() {
        // The entry is logged first because it brings the file to version 3 and gives it diary
        // data, which the first recipe must then leave in place.
        diary::LogInput milk{"2024-05-01", "08:00", "Breakfast", "Milk", "1", {},
                             "150",        {},      {},          {},     "90"};
        QVERIFY(diary::log_entry(milk));
        QCOMPARE(userVersion(), QStringLiteral("3"));
        // Taken after the diary entry and before the first recipe call, so it covers the reads as
        // well as the refused writes that follow.
        const QByteArray before = home_->fileBytes();

        const ListRead list = list_recipes();
        // Success is a null message, and a missing recipe is not an error either: read_recipe
        // below gives no message and no recipe.
        QVERIFY(list.message.isNull());
        QVERIFY(list.recipes.empty());
        QVERIFY(list.file.known);
        const RecipeRead one = read_recipe(1);
        QVERIFY(one.message.isNull());
        QVERIFY(!one.recipe);
        const SuggestionsRead offered = suggestions();
        QVERIFY(offered.message.isNull());
        QVERIFY(offered.suggestions.empty());
        // A recipe that was never stored, with an ID that could be real. Writes on it must report
        // that the row has changed, even though the tables do not exist yet.
        Recipe ghost;
        ghost.id = 1;
        ghost.name = "Bread";
        QCOMPARE(rename_recipe(ghost, "Rye", list.file).outcome, Outcome::Changed);
        // The typed figure is judged before the row is looked up, so "0" gives the message about
        // portions although the recipe does not exist.
        QCOMPARE(set_portions(ghost, "0", list.file).message, kBadPortions);
        QCOMPARE(add_typed(ghost, {"Flour", "90", {}, {}, {}}, list.file).outcome,
                 Outcome::Changed);
        QCOMPARE(restore_ingredient(figures(1), list.file).outcome, Outcome::Changed);
        QCOMPARE(home_->fileBytes(), before);

        qint64 id = 0;
        QVERIFY(new_recipe(&id));
        QCOMPARE(id, 1);
        QCOMPARE(recipeObjects(),
                 (QStringList{"recipe_ingredients", "recipe_ingredients_recipe_idx", "recipes"}));
        // Creating the recipe tables raises the version from 3 to 4.
        QCOMPARE(userVersion(), QStringLiteral("4"));
        QCOMPARE(queryRows(home_->dataFile(),
                           "SELECT food_nm, leucine, isoleucine FROM "
                           "diary_entries"),
                 QStringList{"Milk|150.0|90.0"});
        QCOMPARE(queryRows(home_->dataFile(), "SELECT count(*) FROM foods"), QStringList{"2"});
        QCOMPARE(queryRows(home_->dataFile(), "PRAGMA integrity_check"), QStringList{"ok"});
    }

    // A file a newer program wrote keeps its higher version.
    void versionOnlyRises() {
        home_->exec("PRAGMA user_version = 9");
        // The tables are still created in a file at version 9, which is checked through the three
        // objects. Setting the version to 4 without comparing would lower it.
        QVERIFY(new_recipe());
        QCOMPARE(recipeObjects().size(), 3);
        QCOMPARE(userVersion(), QStringLiteral("9"));
    }

    // Where portionLeucine is nothing, per_portion must refuse, and the test stops there. The last
    // two values of such a row are fillers that are not compared.
    void arithmetic_data() {
        QTest::addColumn<std::vector<Ingredient>>("ingredients");
        QTest::addColumn<double>("portions");
        QTest::addColumn<double>("totalLeucine");
        QTest::addColumn<std::optional<double>>("totalProtein");  // nothing: not every one has it
        QTest::addColumn<int>("proteinKnown");
        QTest::addColumn<std::optional<double>>("portionLeucine");  // nothing: refused
        QTest::addColumn<double>("portionProtein");                 // over those that have it
        QTest::addColumn<std::optional<double>>("portionValine");

        // Totals are 120 mg of leucine, 4 g of protein, 60 mg of isoleucine and 90 mg of valine.
        // Made into 3 portions, that gives 40 of leucine, 4/3 of protein and 30 of valine.
        const std::vector<Ingredient> loaf{figures(90, 3, 40, 60), figures(30, 1, 20, 30)};
        QTest::newRow("makes 3") << loaf << 3.0 << 120.0 << some(4) << 2 << some(40) << 4.0 / 3.0
                                 << some(30);
        // The second ingredient has leucine alone. Total leucine is still 96, but the whole
        // protein is nothing with 1 of 2 known. The protein that is known is divided all the same:
        // 3 / 2 = 1.5.
        QTest::newRow("an ingredient without protein or valine")
            << std::vector<Ingredient>{figures(90, 3, 40, 60), figures(6)} << 2.0 << 96.0
            << std::optional<double>() << 1 << some(48) << 1.5 << std::optional<double>();
        QTest::newRow("zero portions refused")
            << loaf << 0.0 << 120.0 << some(4) << 2 << std::optional<double>() << 0.0
            << std::optional<double>();
        QTest::newRow("negative portions refused")
            << loaf << -2.0 << 120.0 << some(4) << 2 << std::optional<double>() << 0.0
            << std::optional<double>();
        // Dividing by 0.5 doubles the figures: 120 becomes 240, protein 4 becomes 8 and valine 90
        // becomes 180.
        QTest::newRow("half a portion: one portion is twice the whole")
            << loaf << 0.5 << 120.0 << some(4) << 2 << some(240) << 8.0 << some(180);
        QTest::newRow("a fraction of portions")
            << loaf << 2.5 << 120.0 << some(4) << 2 << some(48) << 1.6 << some(36);
        // With no ingredients, none lacks a figure, so protein and valine are a known 0 and not
        // unknown. The portion is also 0 and is not refused.
        QTest::newRow("no ingredients")
            << std::vector<Ingredient>{} << 4.0 << 0.0 << some(0) << 0 << some(0) << 0.0 << some(0);
        // The number of portions is above 0, but 120 / 1e-307 is 1.2e309, past the largest double
        // of about 1.8e308. The result must be refused and not handed on as infinity.
        QTest::newRow("a portion too small for its figures")
            << loaf << 1e-307 << 120.0 << some(4) << 2 << std::optional<double>() << 0.0
            << std::optional<double>();
        // 40 * 37.5 = 1500 and 40 * 0.625 = 25. Both figures are exact in binary, so the repeated
        // additions leave no rounding error. The protein total needs that, because optionals are
        // compared with ==.
        std::vector<Ingredient> large(40, figures(37.5, 0.625, 20, 25));
        QTest::newRow("large recipe, 40 ingredients")
            << large << 24.0 << 1500.0 << some(25) << 40 << some(62.5) << 25.0 / 24.0
            << some(1000.0 / 24.0);
    }
    void arithmetic() {
        QFETCH(std::vector<Ingredient>, ingredients);
        QFETCH(double, portions);
        QFETCH(double, totalLeucine);
        QFETCH(std::optional<double>, totalProtein);
        QFETCH(int, proteinKnown);
        QFETCH(std::optional<double>, portionLeucine);
        QFETCH(double, portionProtein);
        QFETCH(std::optional<double>, portionValine);

        Recipe r;
        r.portions = portions;
        r.ingredients = ingredients;
        // The totals do not depend on the portions, so they are checked for the refused rows too,
        // before per_portion is called.
        const Figures whole = totals(r);
        QCOMPARE(whole.leucine, totalLeucine);
        QCOMPARE(whole.whole_protein(), totalProtein);
        QCOMPARE(whole.protein_known, proteinKnown);
        QCOMPARE(whole.ingredients, int(ingredients.size()));
        // One exchange is 30 mg of leucine, for the whole recipe and for a portion alike.
        QVERIFY(near(whole.exchanges(), totalLeucine / 30));

        const std::optional<Figures> one = per_portion(whole, portions);
        QCOMPARE(one.has_value(), portionLeucine.has_value());
        if (!one) return;
        QVERIFY(near(one->leucine, *portionLeucine));
        QVERIFY(near(one->exchanges(), *portionLeucine / 30));
        // This is the sum over the ingredients that have protein, so it has a value even where
        // whole_protein() gives nothing.
        QVERIFY(near(one->protein, portionProtein));
        QCOMPARE(one->protein_known, proteinKnown);  // counts are not divided
        // Presence is compared before the value, so a valine that is unknown on one side alone
        // fails here and is not dereferenced below.
        QCOMPARE(one->whole_valine().has_value(), portionValine.has_value());
        if (portionValine) QVERIFY(near(*one->whole_valine(), *portionValine));
    }

    // The accepted rows show that spaces around the number are dropped and a comma is read as the
    // decimal separator. 1e400 is past the largest double and 1e-400 is below the smallest one
    // above 0, so neither can be kept as a usable number.
    void portionsAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<double>>("portions");  // nothing: kBadPortions
        QTest::newRow("whole") << "12" << some(12);
        QTest::newRow("fraction") << "0.5" << some(0.5);
        QTest::newRow("decimal comma, spaces") << " 2,5 " << some(2.5);
        QTest::newRow("zero") << "0" << std::optional<double>();
        QTest::newRow("negative") << "-2" << std::optional<double>();
        QTest::newRow("no number") << "twelve" << std::optional<double>();
        QTest::newRow("empty") << "" << std::optional<double>();
        QTest::newRow("beyond a double") << "1e400" << std::optional<double>();
        QTest::newRow("too small to be above 0") << "1e-400" << std::optional<double>();
    }
    void portionsAsTyped() {
        QFETCH(QString, typed);
        QFETCH(std::optional<double>, portions);
        const PortionsCheck check = check_portions(typed);
        QCOMPARE(check.portions, portions);
        // A number and a message exclude each other: an accepted text gives no message, a refused
        // one gives kBadPortions and no number.
        QCOMPARE(check.message, portions ? QString() : kBadPortions);
    }

    // The names the program gives a recipe are in the language in force, and are the user's
    // own from then on; messages and the words of an amount are translated, the measure a row
    // stores is not.
    void inTheLanguageInForce() {
        // While this object lives, translated texts come out in square brackets, so a missing
        // bracket shows a text that was not translated. The locale is left as it is, which keeps
        // number formatting out of this test.
        const BracketedLanguage translated(BracketedLanguage::Locale::Unchanged);
        qint64 first = 0, second = 0, copy = 0;
        QVERIFY(new_recipe(&first));
        QVERIFY(new_recipe(&second));
        QCOMPARE(recipe(first).name, QStringLiteral("[New recipe]"));
        // The number is added after the translated name, so the 2 stands outside the brackets.
        QCOMPARE(recipe(second).name, QStringLiteral("[New recipe] 2"));
        const data_identity::Identity file = list_recipes().file;
        QVERIFY(duplicate_recipe(recipe(first), file, &copy));
        // The inner brackets belong to the stored name, the outer ones to the translated pattern
        // for a copy. The name was put in as it is and not translated a second time.
        QCOMPARE(recipe(copy).name, QStringLiteral("[[New recipe] (copy)]"));
        // The spaces are trimmed and the case is ignored when looking for a recipe of the same
        // name. The message quotes the name as typed, without the spaces.
        QCOMPARE(rename_recipe(recipe(second), " [new RECIPE] ", file).message,
                 QString("[" + kNameTaken + "]").arg("[new RECIPE]"));
        QCOMPARE(check_portions("0").message, "[" + kBadPortions + "]");
        QCOMPARE(add_typed(recipe(first), {"Oil", "x", {}, {}, {}}, file).message,
                 "[" + kBadLeucine + "]");
        QString message;
        // A refusal gives an empty optional, and the reason goes to the string passed by pointer.
        QVERIFY(!log_input(recipe(first), "1", &message));
        QCOMPARE(message, "[" + kNoIngredients + "]");

        QVERIFY(add_saved_food(recipe(first), 1, "3", file));
        QCOMPARE(amount_text(recipe(first).ingredients[0]), QStringLiteral("[3 servings]"));
        // The stored measure must stay the untranslated kServings: the program recognises it by
        // value, and a translated word would tie the row to the language it was written in.
        QCOMPARE(queryRows(home_->dataFile(), "SELECT measure FROM recipe_ingredients"),
                 QStringList{kServings});
    }

    // Figures shown to a person have the user's decimal separator and no grouping; what is
    // stored and what an edit starts from stay number text.
    void figuresWithTheUsersSeparator_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<Ingredient>("ingredient");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("leucine");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        Ingredient large = amount_of(1.5, kServings, std::nullopt);
        // Above 1000, so a grouping separator would show: German must give 1234,57 and not
        // 1.234,57. It also has more digits than are shown.
        large.leucine = 1234.567;
        QTest::newRow("English servings") << english << large << "1.5 servings"
                                          << "1234.57";
        QTest::newRow("German servings, no grouping") << german << large << "1,5 servings"
                                                      << "1234,57";
        QTest::newRow("German grams")
            << german << amount_of(150.5, kGrams, std::nullopt) << "150,5 g"
            << "10";
        // A measure other than grams or servings is written with an x between amount and measure.
        // Without a weight there is no part in brackets after it.
        QTest::newRow("German measure without grams")
            << german << amount_of(2.5, "cup", std::nullopt) << "2,5 x cup"
            << "10";
    }
    void figuresWithTheUsersSeparator() {
        QFETCH(QLocale, locale);
        QFETCH(Ingredient, ingredient);
        QFETCH(QString, amount);
        QFETCH(QString, leucine);
        const InLocale in(locale);
        QCOMPARE(amount_text(ingredient), amount);
        QCOMPARE(shown(ingredient.leucine), leucine);
        // Each data row must have an amount, since it is dereferenced here. In the German rows the
        // field still has to hold the plain number text, not the form with a comma that
        // amount_text shows.
        QCOMPARE(field_text(ingredient, Field::Amount), number::text(*ingredient.amount));
    }

    // What "Makes" changes: the portion, never the totals; a refused figure stores nothing.
    void makesChangesThePortionOnly() {
        const qint64 id = bread();
        QVERIFY(id);
        const Figures before = totals(recipe(id));
        const data_identity::Identity file = list_recipes().file;
        // The recipe is passed as just read, so this refusal can come from the figure alone and
        // not from an outdated row.
        const Result refused = set_portions(recipe(id), "0", file);
        QCOMPARE(refused.outcome, Outcome::Rejected);
        QCOMPARE(refused.message, kBadPortions);
        QCOMPARE(recipe(id).portions, 2.0);
        // 1e-307 is a valid number above 0, but 450 / 1e-307 is 4.5e309 and no double. The message
        // is therefore kTooLarge and not kBadPortions.
        QCOMPARE(set_portions(recipe(id), "1e-307", file).message, kTooLarge);
        QVERIFY(set_portions(recipe(id), "0.3", file));
        const Recipe after = recipe(id);
        QCOMPARE(after.portions, 0.3);  // bit for bit
        QCOMPARE(totals(after).leucine, before.leucine);
        // 450 mg of leucine in 0.3 portions makes 1500 mg for one portion.
        QVERIFY(near(per_portion(totals(after), after.portions)->leucine, 450 / 0.3));
    }

    // Each of the three places, stored and read back with its own copy of the figures.
    void ingredientsFromThreePlaces() {
        qint64 id = 0;
        QVERIFY(new_recipe(&id));
        const data_identity::Identity file = list_recipes().file;
        QVERIFY(add_reference(recipe(id), bananas("2"), file));
        // Without a measure the amount is in grams, so "150" means 150 g and is stored with kGrams
        // as its measure.
        QVERIFY(add_reference(recipe(id), {banana(), "150", std::nullopt, {}}, file));
        QVERIFY(add_saved_food(recipe(id), 1, "3", file));
        QVERIFY(add_typed(recipe(id), {"Oil", "0", {}, {}, {}}, file));

        const Recipe r = recipe(id);
        QCOMPARE(r.ingredients.size(), std::size_t(4));
        // These references point into r, which stays as it was read. Later writes to the file do
        // not alter it, and update_ingredient below is given this earlier state to compare with
        // the row.
        const Ingredient& two = r.ingredients[0];
        QCOMPARE(two.name, QStringLiteral("Bananas, raw"));
        QCOMPARE(two.source, Source::Reference);
        QCOMPARE(two.source_id, std::optional<qint64>(9040));
        QCOMPARE(two.amount, some(2));
        QCOMPARE(two.measure, QStringLiteral("medium (118 g)"));
        QCOMPARE(two.grams, some(236));
        // 236 g is 2.36 times the reference's 100 g, so 68 mg becomes 160.48 mg. The other three
        // figures scale by the same factor.
        QVERIFY(near(two.leucine, 160.48));
        QVERIFY(near(*two.protein, 2.5724));
        QVERIFY(near(*two.isoleucine, 66.08));
        QVERIFY(near(*two.valine, 110.92));
        QCOMPARE(amount_text(two), QStringLiteral("2 x medium (236 g)"));

        const Ingredient& grams = r.ingredients[1];
        QCOMPARE(grams.measure, kGrams);
        QCOMPARE(grams.grams, some(150));
        QVERIFY(near(grams.leucine, 102));
        QCOMPARE(amount_text(grams), QStringLiteral("150 g"));

        // The rice's 240 mg are those of its 2 servings; its protein is per serving.
        const Ingredient& rice = r.ingredients[2];
        QCOMPARE(rice.name, QStringLiteral("Rice"));
        QCOMPARE(rice.source, Source::Food);
        QCOMPARE(rice.source_id, std::optional<qint64>(1));
        // 240 mg for 2 servings is 120 mg each, so 3 servings have 360 mg. Protein is 2 g per
        // serving and gives 6 g. Treating both figures alike would make one of them wrong.
        QCOMPARE(rice.leucine, 360.0);
        QCOMPARE(rice.protein, some(6));
        QVERIFY(!rice.isoleucine);
        QVERIFY(!rice.grams);
        QCOMPARE(amount_text(rice), QStringLiteral("3 servings"));

        const Ingredient& oil = r.ingredients[3];
        QCOMPARE(oil.name, QStringLiteral("Oil"));
        QCOMPARE(oil.source, Source::Typed);
        // Typed figures are for the ingredient as it stands. With no amount there is nothing to
        // scale by and the amount's text is empty.
        QVERIFY(!oil.amount);
        QVERIFY(!oil.protein);
        QCOMPARE(amount_text(oil), QString());
        // Each ingredient is placed after those already there, so the positions follow the order
        // in which they were added.
        QCOMPARE(std::vector<qint64>({r.ingredients[0].position, r.ingredients[1].position,
                                      r.ingredients[2].position, r.ingredients[3].position}),
                 std::vector<qint64>({1, 2, 3, 4}));

        // Changing or deleting the saved food changes nothing in the recipe.
        home_->exec("UPDATE foods SET food_leu = '999' WHERE ID = 1");
        home_->exec("DELETE FROM foods WHERE ID = 1");
        // The recipe holds its own copy of the figures. The ingredient's source_id then names a
        // food that is gone, so it cannot be relied on to find a row.
        QCOMPARE(recipe(id).ingredients[2].leucine, 360.0);

        // An amount edited in place rescales the ingredient's own figures, and is stored.
        const IngredientCheck one = edited_ingredient(two, Field::Amount, "1");
        QVERIFY(one.ingredient);
        // Going from 2 bananas to 1 halves everything: 160.48 to 80.24, valine 110.92 to 55.46 and
        // 236 g to 118 g. An amount of 1 is shown without the leading "1 x".
        QVERIFY(near(one.ingredient->leucine, 80.24));
        QVERIFY(near(*one.ingredient->valine, 55.46));
        QCOMPARE(one.ingredient->grams, some(118));
        QCOMPARE(amount_text(*one.ingredient), QStringLiteral("medium (118 g)"));
        // edited_ingredient changes nothing in the file. It returns the new state, and this call
        // stores it, provided the row still matches the state read before.
        QVERIFY(update_ingredient(two, *one.ingredient, file));
        const Ingredient stored = recipe(id).ingredients[0];
        QCOMPARE(stored.leucine, one.ingredient->leucine);
        // The figure per unit is the basis for rescaling and does not change with the amount, so
        // repeated edits of the amount do not pile up rounding errors.
        QCOMPARE(stored.leucine_per_unit, two.leucine_per_unit);
    }

    // What the input holds depends on the place: an amount for a reference food; the food's ID and
    // servings for a saved one; name, leucine, protein, isoleucine and valine for a typed one.
    void addRefused_data() {
        QTest::addColumn<int>("place");  // 0 reference, 1 saved food, 2 typed
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QString>("message");
        QTest::newRow("reference, no amount") << 0 << QStringList{""} << kBadAmount;
        QTest::newRow("reference, negative amount") << 0 << QStringList{"-1"} << kBadAmount;
        // 1e307 bananas of 118 g are 1.18e307 times 100 g. With 68 mg of leucine per 100 g that is
        // about 8e308, past the largest double.
        QTest::newRow("reference, figures beyond a double")
            << 0 << QStringList{"1e307"} << kTooLarge;
        QTest::newRow("food, zero servings") << 1 << QStringList{"1", "0"} << kBadAmount;
        QTest::newRow("food no longer saved") << 1 << QStringList{"99", "1"} << kNoSuchFood;
        QTest::newRow("food without usable servings")
            << 1 << QStringList{"2", "1"} << kBadFood.arg("Cake");
        QTest::newRow("typed, no name")
            << 2 << QStringList{" ", "5", "", "", ""} << kNoIngredientName;
        QTest::newRow("typed, no leucine")
            << 2 << QStringList{"Oil", "", "", "", ""} << kBadLeucine;
        QTest::newRow("typed, negative leucine")
            << 2 << QStringList{"Oil", "-1", "", "", ""} << kBadLeucine;
        QTest::newRow("typed, protein no number")
            << 2 << QStringList{"Oil", "0", "some", "", ""} << kBadProtein;
        QTest::newRow("typed, isoleucine negative")
            << 2 << QStringList{"Oil", "0", "", "-3", ""} << kBadIsoleucine;
        // A comma alone is read as a decimal separator, but a comma together with a point is not a
        // number, so a thousands separator is refused instead of being misread.
        QTest::newRow("typed, valine no number")
            << 2 << QStringList{"Oil", "0", "", "", "1,000.5"} << kBadValine;
        // Each figure is a double, but the recipe's total would not be.
        QTest::newRow("typed, totals beyond a double")
            << 2 << QStringList{"Salt", "1.7e308", "", "", ""} << kTooLarge;
    }
    void addRefused() {
        QFETCH(int, place);
        QFETCH(QStringList, input);
        QFETCH(QString, message);
        const qint64 id = bread();
        QVERIFY(id);
        const data_identity::Identity file = list_recipes().file;
        // This brings the recipe's leucine close to the largest double, about 1.8e308. The Salt
        // row adds another 1.7e308, and the sum of 3.4e308 cannot be held. The other rows must
        // still be refused for their own reason.
        QVERIFY(add_typed(recipe(id), {"Sugar", "1.7e308", {}, {}, {}}, file));
        // Taken after the Sugar is stored, so the comparison at the end covers the refused write
        // alone.
        const QByteArray before = home_->fileBytes();
        Result result;
        switch (place) {
            case 0:
                result = add_reference(recipe(id), bananas(input[0]), file);
                break;
            case 1:
                result = add_saved_food(recipe(id), input[0].toLongLong(), input[1], file);
                break;
            default:
                result =
                    add_typed(recipe(id), {input[0], input[1], input[2], input[3], input[4]}, file);
        }
        QCOMPARE(result.outcome, Outcome::Rejected);
        QCOMPARE(result.message, message);
        QCOMPARE(home_->fileBytes(), before);
    }

    // For rows with a message, the three expected values after it are fillers: the test returns
    // before comparing them.
    void editInPlace_data() {
        QTest::addColumn<bool>("typed");  // the typed oil, else two medium bananas
        QTest::addColumn<Field>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<double>("leucine");
        QTest::addColumn<std::optional<double>>("protein");
        QTest::addColumn<std::optional<double>>("amount");

        // From 2 bananas to 0.5 is a quarter: 160.48 / 4 = 40.12 and 2.5724 / 4 = 0.6431.
        QTest::newRow("amount scales every figure")
            << false << Field::Amount << "0.5" << QString() << 40.12 << some(0.6431) << some(0.5);
        QTest::newRow("zero amount") << false << Field::Amount << "0" << kBadAmount << 0.0
                                     << std::optional<double>() << std::optional<double>();
        QTest::newRow("amount no number") << false << Field::Amount << "two" << kBadAmount << 0.0
                                          << std::optional<double>() << std::optional<double>();
        // The text "2" would be a valid amount, so it is the kind of ingredient that is refused
        // here, with a message of its own.
        QTest::newRow("typed figures have no amount")
            << true << Field::Amount << "2" << kTypedAmount << 0.0 << std::optional<double>()
            << std::optional<double>();
        // Replacing one figure leaves the others and the amount alone: protein stays 2.5724 and
        // the amount 2.
        QTest::newRow("leucine typed over the measured figure")
            << false << Field::Leucine << "150" << QString() << 150.0 << some(2.5724) << some(2);
        // Blank text clears protein to unknown, not to 0. Leucine is required, so the same blank
        // text is refused for it below.
        QTest::newRow("protein cleared: not known") << false << Field::Protein << " " << QString()
                                                    << 160.48 << std::optional<double>() << some(2);
        QTest::newRow("typed protein") << true << Field::Protein << "0,2" << QString() << 5.0
                                       << some(0.2) << std::optional<double>();
        QTest::newRow("negative leucine") << true << Field::Leucine << "-5" << kBadLeucine << 0.0
                                          << std::optional<double>() << std::optional<double>();
        QTest::newRow("leucine left empty") << true << Field::Leucine << "" << kBadLeucine << 0.0
                                            << std::optional<double>() << std::optional<double>();
        QTest::newRow("valine no number") << true << Field::Valine << "x" << kBadValine << 0.0
                                          << std::optional<double>() << std::optional<double>();
        QTest::newRow("no name") << true << Field::Name << "  " << kNoIngredientName << 0.0
                                 << std::optional<double>() << std::optional<double>();
    }
    void editInPlace() {
        QFETCH(bool, typed);
        QFETCH(Field, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(double, leucine);
        QFETCH(std::optional<double>, protein);
        QFETCH(std::optional<double>, amount);
        qint64 id = 0;
        QVERIFY(new_recipe(&id));
        const data_identity::Identity file = list_recipes().file;
        QVERIFY(add_reference(recipe(id), bananas("2"), file));
        QVERIFY(add_typed(recipe(id), {"Oil", "5", {}, {}, {}}, file));
        const Ingredient before = recipe(id).ingredients.at(typed ? 1 : 0);

        const IngredientCheck check = edited_ingredient(before, field, text);
        QCOMPARE(check.message, message);
        // There is an ingredient exactly when the message is null, so rows that expect success
        // give QString() as their message.
        QCOMPARE(check.ingredient.has_value(), message.isNull());
        if (!check.ingredient) return;
        const Ingredient& after = *check.ingredient;
        QVERIFY(near(after.leucine, leucine));
        QCOMPARE(after.protein.has_value(), protein.has_value());
        if (protein) QVERIFY(near(*after.protein, *protein));
        QCOMPARE(after.amount, amount);
        QCOMPARE(after.name, before.name);
        QVERIFY(update_ingredient(before, after, file));
        // A figure typed over one of an ingredient with an amount follows later amounts.
        if (after.amount) {
            // The typed figure counts for the amount it was typed at. Leucine of 150 at 2 bananas
            // gives 150 * 4 / 2 = 300 at 4. Protein that was cleared stays unknown and does not
            // come back from the reference.
            const IngredientCheck doubled = edited_ingredient(after, Field::Amount, "4");
            QVERIFY(near(doubled.ingredient->leucine, leucine * 4 / *amount));
            QCOMPARE(doubled.ingredient->protein.has_value(), protein.has_value());
        }
    }

    // Each figure is a double, but the recipe's total would not be: refused, nothing written.
    void editBeyondADoubleRefused() {
        qint64 id = 0;
        QVERIFY(new_recipe(&id));
        const data_identity::Identity file = list_recipes().file;
        QVERIFY(add_typed(recipe(id), {"Sugar", "1.7e308", {}, {}, {}}, file));
        QVERIFY(add_typed(recipe(id), {"Salt", "1", {}, {}, {}}, file));
        const Ingredient salt = recipe(id).ingredients.at(1);
        // This step sees one ingredient and not the recipe, so a figure that fits a double passes.
        // The total can be checked only when the edit is stored.
        const IngredientCheck edited = edited_ingredient(salt, Field::Leucine, "1.7e308");
        QVERIFY(edited.ingredient);
        const QByteArray before = home_->fileBytes();
        // With the Sugar the total would be 3.4e308, which is refused. The 1e300 tried afterwards
        // is accepted, since 1.7e308 + 1e300 still lies below the limit.
        const Result result = update_ingredient(salt, *edited.ingredient, file);
        QCOMPARE(result.outcome, Outcome::Rejected);
        QCOMPARE(result.message, kTooLarge);
        QCOMPARE(home_->fileBytes(), before);
        // In its own place the figure may grow as far as the total stays a number.
        QVERIFY(update_ingredient(
            salt, *edited_ingredient(salt, Field::Leucine, "1e300").ingredient, file));
    }

    // New recipes get names of their own; a rename may not take another's; the list is ordered
    // by name whatever the case; a copy carries every ingredient's figures.
    void namesListAndCopies() {
        qint64 first = 0, second = 0;
        QVERIFY(new_recipe(&first));
        QVERIFY(new_recipe(&second));
        QCOMPARE(recipe(first).name, kNewRecipeName);
        QCOMPARE(recipe(second).name, QStringLiteral("New recipe 2"));
        const data_identity::Identity file = list_recipes().file;
        // The second recipe still holds its own name, so the clash is with the first one, "New
        // recipe", found despite the spaces and the different case.
        const Result taken = rename_recipe(recipe(second), " new RECIPE ", file);
        QCOMPARE(taken.outcome, Outcome::Rejected);
        QCOMPARE(taken.message, kNameTaken.arg("new RECIPE"));
        QCOMPARE(rename_recipe(recipe(second), "", file).message, kNoName);
        QVERIFY(rename_recipe(recipe(second), "bread", file));
        QVERIFY(rename_recipe(recipe(first), "Apple cake", file));
        // Both earlier recipes have been renamed by now, so the plain name is free again and this
        // one gets "New recipe" without a number.
        QVERIFY(new_recipe());
        QVERIFY(add_reference(recipe(second), bananas("2"), file));
        QVERIFY(add_typed(recipe(second), {"Oil", "5", {}, {}, {}}, file));

        qint64 copy = 0;
        QVERIFY(duplicate_recipe(recipe(second), file, &copy));
        // Three recipes exist already, so an ID above 3 shows that the copy is a new row.
        QVERIFY(copy > 3);
        // The first copy has taken the name "bread (copy)", so this one must become "bread (copy)
        // 2". The pointer for the new ID may be left out.
        QVERIFY(duplicate_recipe(recipe(second), file));
        const Recipe original = recipe(second);
        const Recipe copied = recipe(copy);
        QCOMPARE(copied.name, QStringLiteral("bread (copy)"));
        QCOMPARE(copied.portions, original.portions);
        QCOMPARE(copied.ingredients.size(), original.ingredients.size());
        for (std::size_t n = 0; n < copied.ingredients.size(); ++n) {
            Ingredient i = original.ingredients[n];
            i.id = copied.ingredients[n].id;
            i.recipe_id = copy;
            // Each copied ingredient must be a row of its own. Sharing an ID with the original
            // would make edits to one recipe reach the other.
            QVERIFY(i.id != original.ingredients[n].id);
            QCOMPARE(copied.ingredients[n].leucine, i.leucine);
            QCOMPARE(copied.ingredients[n].leucine_per_unit, i.leucine_per_unit);
            QCOMPARE(copied.ingredients[n].measure, i.measure);
        }

        const ListRead list = list_recipes();
        QVERIFY(list.message.isNull());
        QStringList names;
        for (const Summary& s : list.recipes)
            names << QStringLiteral("%1 (%2)").arg(s.name).arg(s.ingredients);
        // "bread" comes before "New recipe", which a comparison by character code would reverse,
        // since capitals sort before small letters there. The number in brackets is the count of
        // ingredients.
        QCOMPARE(names, (QStringList{"Apple cake (0)", "bread (2)", "bread (copy) (2)",
                                     "bread (copy) 2 (2)", "New recipe (0)"}));
    }

    // A delete takes the ingredients with it in one write; undo brings back every row exactly,
    // under the same IDs.
    void deleteAndUndo() {
        const qint64 id = bread();
        QVERIFY(id);
        // A second recipe with no ingredients, which must survive the delete: one recipe is left
        // in the list afterwards.
        QVERIFY(new_recipe());
        const QStringList stored = everything();
        // The undo works from this copy alone, since the rows are gone by then. It must be read
        // before the delete and hold all the ingredients.
        const Recipe shown = recipe(id);
        const data_identity::Identity file = list_recipes().file;
        QVERIFY(delete_recipe(shown, file));
        QVERIFY(!read_recipe(id).recipe);
        QCOMPARE(queryRows(home_->dataFile(), "SELECT count(*) FROM recipe_ingredients"),
                 QStringList{"0"});
        QCOMPARE(list_recipes().recipes.size(), std::size_t(1));
        QVERIFY(restore_recipe(shown, file));
        QCOMPARE(everything(), stored);
        // The IDs it had are not given out again.
        qint64 later = 0;
        QVERIFY(new_recipe(&later));
        // IDs 1 and 2 were in use, so the next one must be higher. Reusing an ID could make an old
        // copy of a recipe seem to match a new one.
        QVERIFY(later > 2);
    }

    void moveIngredients() {
        const qint64 id = bread();
        QVERIFY(id);
        const data_identity::Identity file = list_recipes().file;
        QVERIFY(add_typed(recipe(id), {"Salt", "0", {}, {}, {}}, file));
        // Reads the recipe again on each call, so it shows the stored order and not one kept in
        // memory.
        const auto order = [&] {
            QStringList names;
            for (const Ingredient& i : recipe(id).ingredients) names << i.name;
            return names;
        };
        // The second argument is the ingredient's index in the list, from 0, and the third the
        // direction: -1 is towards the top, 1 towards the end.
        QVERIFY(move_ingredient(recipe(id), 2, -1, file));
        QCOMPARE(order(), (QStringList{"Flour", "Salt", "Rice"}));
        QVERIFY(move_ingredient(recipe(id), 0, 1, file));
        QCOMPARE(order(), (QStringList{"Salt", "Flour", "Rice"}));
        const QByteArray before = home_->fileBytes();
        const Result top = move_ingredient(recipe(id), 0, -1, file);
        QCOMPARE(top.outcome, Outcome::Rejected);
        // A move past either end is refused without a message, as there is nothing to tell the
        // user. The file must stay untouched.
        QVERIFY(top.message.isNull());
        QCOMPARE(move_ingredient(recipe(id), 2, 1, file).outcome, Outcome::Rejected);
        QCOMPARE(home_->fileBytes(), before);
        // An undone removal comes back at its place.
        const Ingredient flour = recipe(id).ingredients[1];
        // The ingredient read before still carries its position, which is what puts it back
        // between Salt and Rice and not at the end.
        QVERIFY(remove_ingredient(flour, file));
        QCOMPARE(order(), (QStringList{"Salt", "Rice"}));
        QVERIFY(restore_ingredient(flour, file));
        QCOMPARE(order(), (QStringList{"Salt", "Flour", "Rice"}));
    }

    void writesActOnlyOnTheRowsRead_data() {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("meanwhile");
        QTest::addColumn<int>("outcome");

        const char* actions[] = {"rename",      "makes",     "add typed",   "add food",
                                 "edit",        "remove",    "undo remove", "delete",
                                 "undo delete", "duplicate", "move"};
        const char* meanwhiles[] = {"nothing",          "file replaced by a copy",
                                    "recipe renamed",   "ingredient changed",
                                    "ingredient added", "recipe deleted",
                                    "recipe ID taken",  "ingredient ID taken"};
        // Builds the expected outcome for each pair of action and event by rule, so a new value in
        // either enum needs its place in these rules as well as in the arrays of names.
        for (int a = 0; a <= int(Action::Move); ++a) {
            const Action action = Action(a);
            const bool undo = action == Action::UndoRemove || action == Action::UndoDelete;
            // What each write checks: the recipe's own row, the ingredient, or all of it.
            const bool header = action == Action::Rename || action == Action::Portions ||
                                action == Action::AddTyped || action == Action::AddFood;
            // Delete, duplicate, move and undo of a delete fall in neither group. The first three
            // depend on the whole recipe, so any change to its name or ingredients must stop them.
            const bool ingredient = action == Action::Edit || action == Action::Remove;
            for (int m = 0; m <= int(Meanwhile::IngredientIdTaken); ++m) {
                const Meanwhile meanwhile = Meanwhile(m);
                const bool taken = meanwhile == Meanwhile::RecipeIdTaken ||
                                   meanwhile == Meanwhile::IngredientIdTaken;
                // Only an undo inserts rows under IDs they had before, so only an undo can find
                // such an ID taken.
                if (taken && !undo) continue;
                // What was undone is no longer there to be changed.
                if (action == Action::UndoDelete && meanwhile != Meanwhile::Nothing &&
                    meanwhile != Meanwhile::CopyInPlace && !taken)
                    continue;
                // The rice has already been removed when the event happens, so there is no row
                // left to change.
                if (action == Action::UndoRemove && meanwhile == Meanwhile::IngredientChanged)
                    continue;
                // Undoing the removal of an ingredient leaves the recipe in place under ID 1, so
                // another recipe cannot be inserted with that ID.
                if (action == Action::UndoRemove && meanwhile == Meanwhile::RecipeIdTaken) continue;
                // A refusal is the starting assumption. The cases below name the combinations in
                // which the write may go ahead.
                Outcome outcome = Outcome::Changed;
                switch (meanwhile) {
                    case Meanwhile::Nothing:
                        outcome = Outcome::Done;
                        break;
                    case Meanwhile::CopyInPlace:
                        outcome = Outcome::Replaced;
                        break;
                    case Meanwhile::RecipeRenamed:
                        // Undo of a delete was skipped for this event above, so undo means the
                        // removed ingredient here. Its recipe still exists, and the new name does
                        // not matter to it.
                        if (ingredient || undo) outcome = Outcome::Done;
                        break;
                    case Meanwhile::IngredientChanged:
                        // Writes that check the recipe's own row go ahead, even the two that add
                        // an ingredient. The edit and the removal act on the very row that changed
                        // and are refused.
                        if (header) outcome = Outcome::Done;
                        break;
                    case Meanwhile::IngredientAdded:
                        // An added ingredient leaves the recipe's row and the rice as they were.
                        // Delete, duplicate and move are refused, since they would act on an
                        // ingredient the user has not seen.
                        if (header || ingredient || undo) outcome = Outcome::Done;
                        break;
                    case Meanwhile::RecipeDeleted:
                    case Meanwhile::RecipeIdTaken:
                    case Meanwhile::IngredientIdTaken:
                        break;
                }
                QTest::addRow("%s/%s", actions[a], meanwhiles[m]) << a << m << int(outcome);
            }
        }
    }
    void writesActOnlyOnTheRowsRead() {
        QFETCH(int, action);
        QFETCH(int, meanwhile);
        QFETCH(int, outcome);
        const qint64 id = bread();
        QVERIFY(id);
        // The recipe and the file's identity come from the same read, before anything else
        // happens, as a program would hold them while the user decides.
        const RecipeRead read = read_recipe(id);
        QVERIFY(read.file.known);
        const Recipe shown = *read.recipe;
        // The rice is second in the recipe and has ID 2, the ID the raw SQL below uses.
        const Ingredient rice = shown.ingredients.at(1);

        // What this copy did first, for an undo.
        if (Action(action) == Action::UndoRemove) QVERIFY(remove_ingredient(rice, read.file));
        if (Action(action) == Action::UndoDelete) QVERIFY(delete_recipe(shown, read.file));

        // What another copy did meanwhile.
        switch (Meanwhile(meanwhile)) {
            case Meanwhile::Nothing:
                break;
            case Meanwhile::CopyInPlace:
                // The copy has the same rows, so a comparison of rows alone would let the write
                // through. The file's identity is what tells the two apart.
                home_->putCopyInPlace();
                break;
            case Meanwhile::RecipeRenamed:
                // The same name the rename action asks for. That rename must be refused all the
                // same, because the row is no longer the one that was read.
                home_->exec("UPDATE recipes SET name = 'Rye bread' WHERE ID = 1");
                break;
            case Meanwhile::IngredientChanged:
                // One more than the 360 that was read, so even a small difference in one figure
                // has to be noticed.
                home_->exec("UPDATE recipe_ingredients SET leucine = 361 WHERE ID = 2");
                break;
            case Meanwhile::IngredientAdded:
                home_->exec(
                    "INSERT INTO recipe_ingredients (recipe_id, position, name, measure, "
                    "source, leucine) VALUES (1, 9, 'Salt', '', 'typed', 0)");
                break;
            case Meanwhile::RecipeDeleted:
                home_->exec(
                    "DELETE FROM recipe_ingredients WHERE recipe_id = 1; "
                    "DELETE FROM recipes WHERE ID = 1");
                break;
            case Meanwhile::RecipeIdTaken:
                // The undo of the delete now finds ID 1 used by a different recipe and must not
                // overwrite it or mix its ingredients in.
                home_->exec("INSERT INTO recipes (ID, name, portions) VALUES (1, 'Soup', 4)");
                break;
            case Meanwhile::IngredientIdTaken:
                // An ingredient of another recipe, 7, takes the rice's old ID 2. Recipe 1's own ID
                // is not affected, so the undo has to check the ingredients' IDs as well.
                home_->exec(
                    "INSERT INTO recipes (ID, name, portions) VALUES (7, 'Soup', 4);"
                    "INSERT INTO recipe_ingredients (ID, recipe_id, position, name, "
                    "measure, source, leucine) VALUES (2, 7, 1, 'Salt', '', 'typed', 0)");
                break;
        }
        // Taken after the other copy's change, so a difference later can come from the tested
        // write alone.
        const QByteArray before = home_->fileBytes();

        Result result;
        switch (Action(action)) {
            case Action::Rename:
                result = rename_recipe(shown, "Rye bread", read.file);
                break;
            case Action::Portions:
                result = set_portions(shown, "12", read.file);
                break;
            case Action::AddTyped:
                result = add_typed(shown, {"Salt", "0", {}, {}, {}}, read.file);
                break;
            case Action::AddFood:
                result = add_saved_food(shown, 1, "1", read.file);
                break;
            case Action::Edit:
                result = update_ingredient(
                    rice, *edited_ingredient(rice, Field::Amount, "4").ingredient, read.file);
                break;
            case Action::Remove:
                result = remove_ingredient(rice, read.file);
                break;
            case Action::UndoRemove:
                result = restore_ingredient(rice, read.file);
                break;
            case Action::Delete:
                result = delete_recipe(shown, read.file);
                break;
            case Action::UndoDelete:
                result = restore_recipe(shown, read.file);
                break;
            case Action::Duplicate:
                result = duplicate_recipe(shown, read.file);
                break;
            case Action::Move:
                result = move_ingredient(shown, 1, -1, read.file);
                break;
        }
        QCOMPARE(int(result.outcome), outcome);
        const QString message = Outcome(outcome) == Outcome::Replaced  ? data_identity::kReplaced
                                : Outcome(outcome) == Outcome::Changed ? data_identity::kRowChanged
                                                                       : QString();
        // Each refusal has its own message: one for a file that was replaced, one for a row that
        // changed. A write that went ahead gives none.
        QCOMPARE(result.message, message);
        // A refused write leaves the file byte for byte as it was; one that went ahead wrote.
        if (Outcome(outcome) == Outcome::Done)
            QVERIFY(home_->fileBytes() != before);
        else
            QCOMPARE(home_->fileBytes(), before);
    }

    // A portion in the Diary and a portion saved as a food: figures of one portion, protein
    // only when every ingredient has it.
    void usingARecipe() {
        const qint64 id = bread();
        QVERIFY(id);
        QVERIFY(set_portions(recipe(id), "3", list_recipes().file));
        const Recipe r = recipe(id);  // 450 mg of leucine, 9 g of protein, in 3 portions

        QString message;
        // The "2" sets the servings, while the figures stay those of one portion: 450 / 3 = 150 mg
        // of leucine, 9 / 3 = 3 g of protein and 150 / 30 = 5 exchanges.
        std::optional<diary::LogInput> input = log_input(r, "2", &message);
        QVERIFY(input);
        QVERIFY(message.isNull());
        QCOMPARE(input->food, QStringLiteral("Bread"));
        QCOMPARE(input->leucine, QStringLiteral("150"));
        QCOMPARE(input->protein, QStringLiteral("3"));
        QCOMPARE(input->exchanges, QStringLiteral("5"));
        QCOMPARE(input->isoleucine, QString());  // the rice has none
        input->day = "2024-05-01";
        input->time = "12:00";
        input->meal = "Lunch";
        QVERIFY(diary::log_entry(*input));
        // The diary multiplies by the servings when it stores the entry: 2 * 150 = 300, 2 * 3 = 6
        // and 2 * 5 = 10. The dash stands for a null food_id, as a recipe is not a saved food.
        QCOMPARE(queryRows(home_->dataFile(),
                           "SELECT food_nm, servings, leucine, protein, exchanges, ifnull(food_id, "
                           "'-') FROM diary_entries"),
                 QStringList{"Bread|2.0|300.0|6.0|10.0|-"});

        const std::optional<FoodEntry> food = food_entry(r, "Lunch", "2024-05-02");
        QVERIFY(food);
        const SaveFoodResult saved = save_food(*food);
        QCOMPARE(saved.outcome, SaveOutcome::Stored);
        // One portion is saved as a food of 1 serving, so here the figures stay at 150, 3 and 5.
        QCOMPARE(queryRows(home_->dataFile(),
                           "SELECT entry_dt, food_nm, food_ctg, food_srv, food_leu, food_pro, "
                           "leuc_exc FROM foods WHERE food_nm = 'Bread'"),
                 QStringList{"2024-05-02|Bread|Lunch|1|150|3|5"});

        // The Diary's Food field offers one portion of each recipe with ingredients.
        qint64 empty = 0;
        // A recipe without ingredients has no figures to offer, so the list of suggestions must
        // still have one item.
        QVERIFY(new_recipe(&empty));
        const SuggestionsRead offered = suggestions();
        QVERIFY(offered.message.isNull());
        QCOMPARE(offered.suggestions.size(), std::size_t(1));
        const diary::Suggestion& bread = offered.suggestions[0];
        QCOMPARE((QStringList{bread.food, bread.servings, bread.leucine, bread.protein,
                              bread.exchanges, bread.isoleucine}),
                 (QStringList{"Bread", "1", "150", "3", "5", ""}));
        QVERIFY(!bread.food_id);

        // An ingredient without protein: the portion's protein is not known.
        QVERIFY(add_typed(r, {"Oil", "0", {}, {}, {}}, list_recipes().file));
        // The Oil was typed without protein. Flour and rice add up to a known 9 g, but that is not
        // the whole recipe, so the field stays empty instead of showing a figure that is too low.
        QCOMPARE(log_input(recipe(id), "1")->protein, QString());
        QCOMPARE(food_entry(recipe(id), "Lunch", "2024-05-02")->protein, QString());

        QVERIFY(!log_input(recipe(empty), "1", &message));
        QCOMPARE(message, kNoIngredients);
        // A copy in memory that is not stored. It still has its ingredients, so the refusal can
        // come only from the portions.
        Recipe none = r;
        none.portions = 0;
        QVERIFY(!food_entry(none, "Lunch", "2024-05-02", &message));
        QCOMPARE(message, kBadPortions);
    }

    // Reads and writes against a real failure of the file say so, and change nothing.
    void failuresSayWhy_data() {
        QTest::addColumn<Breakage>("breakage");
        QTest::addColumn<QString>("message");
        QTest::newRow("folder at the file")
            << Breakage::FolderAtFile
            << "The database couldn't be opened. Error: unable to open database file";
        QTest::newRow("not a database")
            << Breakage::NotADatabase << "Error: file is not a database";
        QTest::newRow("lock held") << Breakage::LockHeld << "Error: database is locked";
    }
    void failuresSayWhy() {
        QFETCH(Breakage, breakage);
        QFETCH(QString, message);
        const qint64 id = bread();
        QVERIFY(id);
        // Read while the file still works: the rename needs a recipe and an identity to be tried
        // at all.
        const RecipeRead read = read_recipe(id);
        // Keeps the wait for a held lock short, so that row does not slow the run. It has to be in
        // place before the calls that meet the lock.
        BusyTimeout quick(50);
        // Declared here so that a lock taken by break_data_file is held until the end of the test.
        std::optional<HeldLock> lock;
        break_data_file(*home_, breakage, lock);
        // Taken after the breakage, since that may itself change what is at the file's path.
        const QByteArray before = home_->fileBytes();
        const Result result = rename_recipe(*read.recipe, "Rye", read.file);
        QVERIFY(result.outcome != Outcome::Done);
        // A held lock stops writes but not reads, so the list still loads. The other two breakages
        // stop reads as well, and for those the rename need only give some message.
        if (breakage == Breakage::LockHeld) {
            QCOMPARE(result.message, message);
            QVERIFY(list_recipes().message.isNull());  // reads go on beside a writer
        } else {
            QVERIFY(!result.message.isEmpty());
            QCOMPARE(list_recipes().message, message);
            QCOMPARE(read_recipe(id).message, message);
        }
        // Creating a recipe needs nothing read beforehand, so it meets the failure directly and
        // gives the same message in all three rows.
        QCOMPARE(new_recipe().message, message);
        QCOMPARE(home_->fileBytes(), before);
    }
};

// Supplies main, which runs the private slots as tests. The .moc file included after it is needed
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestRecipesCore)
#include "tst_recipes_core.moc"
