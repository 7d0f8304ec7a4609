#pragma once

#include "db/data_identity.h"
#include "db/store.h"
#include "dialogs/save_food.h"
#include "diary/diary.h"
#include "reference/food_reference.h"

#include <QString>

#include <optional>
#include <vector>

// Recipes: the dishes a family cooks, with the leucine of one portion worked out from the
// ingredients.
//
// An ingredient keeps its own copy of its name and figures, so changing or deleting a saved food
// never changes a recipe, and the food reference is not read again once an ingredient is added.
// Beside the figures of its amount it keeps the figures of one unit of its measure (one gram, one
// household measure, one serving), so editing the amount rescales its own figures.
//
// The totals are always the sums of the ingredients' stored figures, worked out here and never
// stored; "Makes" only divides them into portions.
//
// Every operation opens its own connection, as the rest of the program does, and gives its
// outcome with at most one message for the user. Writes act on rows as a window read them, from
// the file `seen` (ListRead::file, RecipeRead::file): each checks inside its transaction that the
// data path still names that file (otherwise Outcome::Replaced with data_identity::kReplaced) and
// that the rows are stored as read (otherwise Outcome::Changed with data_identity::kRowChanged),
// so a recipe another copy of the program changed or deleted is never touched. After either, the
// window reads again.
namespace recipes {

// The recipes' tables, made by the first recipe write, never by a read: recipes one row per
// recipe, recipe_ingredients one row per ingredient, found by recipe and order through its index.
extern const schema::Feature kRecipesSchema;
inline constexpr int kRecipesVersion = 4;

using Outcome = store::Outcome;
using Result = store::Result;

// ---- What is stored -----------------------------------------------------------------------

// Where an ingredient came from; stored as "reference", "food" or "typed".
enum class Source { Reference, Food, Typed };
QString source_text(Source source);

struct Ingredient {
    qint64 id = 0;
    qint64 recipe_id = 0;
    qint64 position = 0;  // the order shown, lowest first (then by ID)
    QString name;         // the food's name, without the amount
    // The amount in units of `measure`: 2 (x "medium (118 g)"), 150 ("g"), 1.5 ("servings").
    // Nothing for typed figures, which are the figures of the whole ingredient.
    std::optional<double> amount;
    // The measure of one unit as offered when it was added: a household measure's label
    // ("medium (118 g)", food_reference::measure_label), "g", "servings"; empty for typed
    // figures.
    QString measure;
    std::optional<double> grams;  // of the whole amount, where known
    Source source = Source::Typed;
    // The USDA food number or the saved food's ID, as a reference only: never read again.
    std::optional<qint64> source_id;

    // The figures of the whole amount: leucine and isoleucine and valine in mg, protein in g;
    // nothing where not known.
    double leucine = 0.0;
    std::optional<double> protein;
    std::optional<double> isoleucine;
    std::optional<double> valine;

    // The figures of one unit of the measure (set exactly when `amount` is): the figures of the
    // whole amount are these times the amount.
    std::optional<double> grams_per_unit;
    std::optional<double> leucine_per_unit;
    std::optional<double> protein_per_unit;
    std::optional<double> isoleucine_per_unit;
    std::optional<double> valine_per_unit;

    bool has_amount() const { return amount.has_value(); }
};

// The measures that are not a household measure of the reference.
inline const QString kGrams = QStringLiteral("g");
inline const QString kServings = QStringLiteral("servings");

// The amount and measure as the ingredients table shows them: "2 x medium (236 g)", "150 g",
// "1.5 servings" (in the language in force, with the user's decimal separator); empty for typed
// figures.
QString amount_text(const Ingredient& ingredient);

struct Recipe {
    qint64 id = 0;
    QString name;
    double portions = 1.0;                // "Makes": above 0, fractions allowed
    std::vector<Ingredient> ingredients;  // in the order shown
};

// ---- Arithmetic ---------------------------------------------------------------------------

// The sums over a recipe's ingredients (or one portion of them). Protein, isoleucine and valine
// are summed over the ingredients that have them, with how many those are, so a missing figure
// is never read as 0: a sum of fewer than `ingredients` is not the whole recipe's.
struct Figures {
    double leucine = 0.0;  // mg
    double protein = 0.0;  // g
    int protein_known = 0;
    double isoleucine = 0.0;  // mg
    int isoleucine_known = 0;
    double valine = 0.0;  // mg
    int valine_known = 0;
    int ingredients = 0;

    double exchanges() const;  // leucine / 30
    // The sum when every ingredient has the figure; nothing when any lacks it.
    std::optional<double> whole_protein() const;
    std::optional<double> whole_isoleucine() const;
    std::optional<double> whole_valine() const;
};

// The whole recipe's figures. They never change with "Makes".
Figures totals(const Recipe& recipe);
// One portion's: each sum divided by `portions`, the counts kept. Nothing when `portions` is not
// above 0 (or not finite), or so small that a portion's figures are beyond a double.
std::optional<Figures> per_portion(const Figures& totals, double portions);

// A figure's text for reading, to two decimals at most, as the Diary shows figures, with the
// user's decimal separator; never stored (what is stored is number::text's).
QString shown(double figure);

// ---- Reading ------------------------------------------------------------------------------

struct Summary {
    qint64 id = 0;
    QString name;
    double portions = 1.0;
    int ingredients = 0;
};

struct ListRead {
    std::vector<Summary> recipes;  // by name, case-insensitively, then by ID
    QString message;               // null unless the file cannot be opened or read
    data_identity::Identity file;  // the file they were read from
};
// A file without the recipes' tables (an earlier version's, or recipes never used) reads as no
// recipes, with no message and without writing anything.
ListRead list_recipes();

struct RecipeRead {
    std::optional<Recipe> recipe;  // nothing when there is no such recipe (no message then)
    QString message;
    data_identity::Identity file;
};
RecipeRead read_recipe(qint64 id);

// ---- Writing recipes ----------------------------------------------------------------------

// Shown and stored in the language in force: it is the recipe's name until the user changes it.
//: The name a new recipe is given until the user types its own ("New recipe 2" when taken).
inline const QString kNewRecipeName = QString::fromUtf8(QT_TRANSLATE_NOOP("recipes", "New recipe"));
inline const QString kNoName =
    QString::fromUtf8(QT_TRANSLATE_NOOP("recipes", "Type a name for the recipe."));
//: %1 is the name the user typed for the recipe.
inline const QString kNameTaken = QString::fromUtf8(
    QT_TRANSLATE_NOOP("recipes", "Another recipe is already named “%1”. Choose another name."));
inline const QString kBadPortions = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "recipes",
    "A recipe makes at least some of a portion: type a number above 0, for example 12."));

// What a typed "Makes" reads as, or kBadPortions.
struct PortionsCheck {
    std::optional<double> portions;
    QString message;
};
PortionsCheck check_portions(const QString& text);

// A new empty recipe named kNewRecipeName, or "New recipe 2" and so on when that name is taken;
// it makes 1 portion. The tables are made with the first recipe of all. Gives its ID in `id`.
Result new_recipe(qint64* id = nullptr);
// Renames a recipe as read (`recipe`'s ID, name and portions are checked); the name is stored as
// typed; refused (Rejected) when it is only spaces or another recipe's name (case and the spaces
// around it aside).
Result rename_recipe(const Recipe& recipe, const QString& name,
                     const data_identity::Identity& seen);
// Sets what a recipe makes; refused (Rejected) with kBadPortions unless a number above 0, and
// with kTooLarge when it is so small that a portion's figures would be beyond a double.
Result set_portions(const Recipe& recipe, const QString& portions,
                    const data_identity::Identity& seen);
// A copy of the recipe as stored, with its ingredients, named "… (copy)" (made unique like a new
// recipe's). The recipe and its ingredients must be stored as `recipe` holds them. Gives the new
// ID in `id`.
Result duplicate_recipe(const Recipe& recipe, const data_identity::Identity& seen,
                        qint64* id = nullptr);
// Deletes the recipe and its ingredients in one transaction; the recipe and all its ingredients
// must be stored exactly as `recipe` holds them, so undo puts back what was deleted.
Result delete_recipe(const Recipe& recipe, const data_identity::Identity& seen);
// Puts a deleted recipe and its ingredients back under their own IDs (undo); Changed when any of
// those IDs holds another row.
Result restore_recipe(const Recipe& recipe, const data_identity::Identity& seen);

// ---- Writing ingredients ------------------------------------------------------------------

// Every add appends the ingredient after the recipe's last one. The recipe must still be stored
// with `recipe`'s ID, name and portions. Gives the new ingredient's ID in `id`.

inline const QString kBadAmount = QString::fromUtf8(
    QT_TRANSLATE_NOOP("recipes", "The amount must be a number above 0, for example 2 or 0.5."));
inline const QString kNoIngredientName =
    QString::fromUtf8(QT_TRANSLATE_NOOP("recipes", "Type the ingredient's name."));
inline const QString kBadLeucine = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "recipes",
    "Type the leucine in mg as a number, 0 or more, for example 120. Nothing was saved."));
inline const QString kBadProtein = QString::fromUtf8(
    QT_TRANSLATE_NOOP("recipes", "The protein in g must be a number, 0 or more, or left empty."));
inline const QString kBadIsoleucine = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "recipes", "The isoleucine in mg must be a number, 0 or more, or left empty."));
inline const QString kBadValine = QString::fromUtf8(
    QT_TRANSLATE_NOOP("recipes", "The valine in mg must be a number, 0 or more, or left empty."));
inline const QString kTooLarge =
    QString::fromUtf8(QT_TRANSLATE_NOOP("recipes", "The figures are too large to save."));
// A saved food whose servings or leucine are no numbers cannot be divided into servings.
//: %1 is the saved food's name.
inline const QString kBadFood = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "recipes",
    "The saved food “%1” has no usable servings or leucine, so it cannot be added. Check it in "
    "the food list."));
inline const QString kNoSuchFood = QString::fromUtf8(
    QT_TRANSLATE_NOOP("recipes", "That food is no longer in the food list. Nothing was added."));
inline const QString kNoIngredients = QString::fromUtf8(
    QT_TRANSLATE_NOOP("recipes", "Add the recipe's ingredients first: it has none yet."));
inline const QString kTypedAmount = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "recipes",
    "Typed figures are those of the whole ingredient: change its figures instead of its amount."));

// An amount of a food of the reference: `amount` units of `measure` (a Measure of the food, whose
// label is measure_label's text), or `amount` grams when `measure` is nothing. The figures are
// the reference's per 100 g, copied now.
struct ReferenceInput {
    food_reference::Food food;
    QString amount;  // as typed
    std::optional<food_reference::Measure> measure;
    QString measure_label;  // measure_label(*measure, ...); ignored without a measure
};
Result add_reference(const Recipe& recipe, const ReferenceInput& input,
                     const data_identity::Identity& seen, qint64* id = nullptr);

// A number of servings of a saved food (its row in `foods`, by ID). The food's leucine and protein
// are read from `foods` inside the write and copied: leucine per serving is its leucine divided by
// its servings, protein per serving its protein. kNoSuchFood when the ID holds no food.
Result add_saved_food(const Recipe& recipe, qint64 food_id, const QString& servings,
                      const data_identity::Identity& seen, qint64* id = nullptr);

// Typed figures of the whole ingredient: a name and leucine (mg); protein (g), isoleucine and
// valine (mg) may be empty.
struct TypedInput {
    QString name;
    QString leucine;
    QString protein;
    QString isoleucine;
    QString valine;
};
Result add_typed(const Recipe& recipe, const TypedInput& input, const data_identity::Identity& seen,
                 qint64* id = nullptr);

// The parts of an ingredient the table edits in place, one at a time.
enum class Field { Name, Amount, Leucine, Protein, Isoleucine, Valine };
// An ingredient's part as an edit starts from: the exact figure (number::text), empty when not
// known.
QString field_text(const Ingredient& ingredient, Field field);

struct IngredientCheck {
    std::optional<Ingredient> ingredient;
    QString message;
};
// The ingredient with one part changed to `text`, checked as when adding. A new amount scales
// every figure and the grams from their per-unit figures (kTypedAmount for typed figures); a new
// figure of an ingredient with an amount sets that figure's per-unit figure to follow it. Other
// parts keep their stored values exactly.
IngredientCheck edited_ingredient(const Ingredient& before, Field field, const QString& text);

// Stores `after` (of the same ID and recipe) in place of `before`; refused with kTooLarge when
// the recipe's totals would then be beyond a double.
Result update_ingredient(const Ingredient& before, const Ingredient& after,
                         const data_identity::Identity& seen);
Result remove_ingredient(const Ingredient& ingredient, const data_identity::Identity& seen);
// Puts a removed ingredient back under its own ID and position (undo); Changed when that ID holds
// another row or its recipe is gone.
Result restore_ingredient(const Ingredient& ingredient, const data_identity::Identity& seen);
// Swaps the ingredient at `index` of `recipe` with its neighbour above (-1) or below (+1); both
// must be stored as read. Rejected with no message when there is no such neighbour.
Result move_ingredient(const Recipe& recipe, int index, int direction,
                       const data_identity::Identity& seen);

// ---- Using a recipe -----------------------------------------------------------------------

// The Diary's add panel for `portions_eaten` portions of the recipe (for diary_menu's
// log_portion): food is the recipe's name, the figures those of one portion, portion as given.
// Protein, isoleucine and valine are given only when every ingredient has them (a partial sum
// would understate them); day, time and meal are left for the Diary. Nothing, with the message
// in `message`, for a recipe without ingredients (kNoIngredients) or portions (kBadPortions), or
// whose portion's figures are beyond a double (kTooLarge).
std::optional<diary::LogInput> log_input(const Recipe& recipe, const QString& portions_eaten,
                                         QString* message = nullptr);

// What the Diary's Food field offers for recipes: one portion of each recipe that has
// ingredients, with the figures log_input gives for one portion (servings "1", no meal), ordered
// as list_recipes orders them. A file without recipes offers none, with no message.
struct SuggestionsRead {
    std::vector<diary::Suggestion> suggestions;
    QString message;
};
SuggestionsRead suggestions();

// One portion as a saved food for save_food: named for the recipe, in `category`, 1 serving,
// its leucine, exchanges and protein (empty when an ingredient lacks it) as number::text writes
// them, the calculation fields equal to servings and protein so it is accepted as it stands.
// Nothing, with the message in `message`, as for log_input.
std::optional<FoodEntry> food_entry(const Recipe& recipe, const QString& category,
                                    const QString& today, QString* message = nullptr);

}  // namespace recipes
