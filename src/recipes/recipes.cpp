/*
 * Stores recipes and their ingredients in the SQLite file, adds up their figures, and turns one
 * portion into a diary entry, a suggestion or a saved food. A read gives the rows together with
 * the identity of the file they came from. A write to something read earlier takes both back, and
 * its plan reads the rows again and compares them before it gives any statement. A plan answers in
 * one of three ways: nothing when the file cannot be read, an empty list of steps with a refusal
 * set when the write must not happen, or the steps to run. Figures an ingredient does not know
 * stay empty throughout, never 0, so a total can tell whether it is complete.
 */
#include "recipes/recipes.h"

#include "app/languages.h"
#include "calc/calc_leucine.h"
#include "calc/number.h"
#include "db/db_routines.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace recipes {

using brevanto::Binding;
using brevanto::Connection;
using brevanto::Statement;
using brevanto::WriteStep;
using store::figure;

namespace {

// A message kept as an English constant (recipes.h), in the language in force.
QString localized(const QString& english) { return languages::translated("recipes", english); }

// The list is a static inside a function, so it is built when the schema constant below first asks
// for it, whatever the order of initialisation elsewhere. Each statement says IF NOT EXISTS and so
// leaves an existing table as it is: a column added to the text here does not reach a table
// already in a file. Leucine is the one nutrient that may not be NULL; the others are NULL when
// unknown.
const std::vector<schema::Object>& recipe_objects() {
    static const std::vector<schema::Object> objects{
        {"recipes",
         "CREATE TABLE IF NOT EXISTS recipes (ID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
         "name TEXT NOT NULL, portions REAL NOT NULL)"},
        {"recipe_ingredients",
         "CREATE TABLE IF NOT EXISTS recipe_ingredients (ID INTEGER NOT NULL PRIMARY KEY "
         "AUTOINCREMENT, recipe_id INTEGER NOT NULL, position INTEGER NOT NULL, name TEXT NOT "
         "NULL, amount REAL NULL, measure TEXT NOT NULL, grams REAL NULL, source TEXT NOT NULL, "
         "source_id INTEGER NULL, leucine REAL NOT NULL, protein REAL NULL, isoleucine REAL NULL, "
         "valine REAL NULL, grams_per_unit REAL NULL, leucine_per_unit REAL NULL, "
         "protein_per_unit REAL NULL, isoleucine_per_unit REAL NULL, valine_per_unit REAL NULL)"},
        {"recipe_ingredients_recipe_idx",
         "CREATE INDEX IF NOT EXISTS recipe_ingredients_recipe_idx ON "
         "recipe_ingredients(recipe_id, position)"},
    };
    return objects;
}

}  // namespace

const schema::Feature kRecipesSchema{kRecipesVersion, recipe_objects()};

namespace {

// Both tables' names start with it, so a file without them reads as no recipes.
constexpr const char* kPrefix = "recipe";

// read_header takes these columns by number, 0 to 2, so their order here and there must change
// together.
constexpr const char* kRecipeColumns = "ID, name, portions";
// read_ingredient takes these columns by number, 0 to 17. A column put in the middle shifts every
// later one, and the reader has to follow.
constexpr const char* kIngredientColumns =
    "ID, recipe_id, position, name, amount, measure, grams, source, source_id, leucine, "
    "protein, isoleucine, valine, grams_per_unit, leucine_per_unit, protein_per_unit, "
    "isoleucine_per_unit, valine_per_unit";

QByteArray select(const char* columns, const char* rest) {
    return QByteArray("SELECT ") + columns + ' ' + rest;
}

// Each of these statements is put together once, on first use. The static also keeps the bytes
// alive for the constData() pointers handed to the row reader.
const QByteArray& recipe_by_id() {
    static const QByteArray sql = select(kRecipeColumns, "FROM recipes WHERE ID = ?");
    return sql;
}
const QByteArray& ingredient_by_id() {
    static const QByteArray sql =
        select(kIngredientColumns, "FROM recipe_ingredients WHERE ID = ?");
    return sql;
}
// In the order shown; it runs on the (recipe_id, position) index.
const QByteArray& ingredients_of_recipe() {
    // Position alone may not settle the order, since two rows can share one; the ID then decides,
    // so that every read gives the same sequence. recipe_as_read compares the rows pair by pair
    // and needs that.
    static const QByteArray sql = select(
        kIngredientColumns, "FROM recipe_ingredients WHERE recipe_id = ? ORDER BY position, ID");
    return sql;
}

// NULL stays apart from 0 here, so an ingredient without a source row is not taken for one whose
// source is row 0. The ID is read through its text, which keeps all 64 bits where a double would
// lose digits above 2^53.
std::optional<qint64> column_id(const Statement& row, int column) {
    if (row.column_is_null(column)) return std::nullopt;
    return row.column_text(column).toLongLong();
}

// The inverse of source_text for its three words. Any other text counts as Typed, so a row with an
// unfamiliar source still reads as an ingredient.
Source source_of(const QString& text) {
    if (text == QLatin1String("reference")) return Source::Reference;
    if (text == QLatin1String("food")) return Source::Food;
    return Source::Typed;
}

// The recipe's own row, without its ingredients.
Recipe read_header(const Statement& row) {
    // The numbers are places in kRecipeColumns. The ingredients stay empty until a caller fills
    // them with stored_ingredients.
    Recipe r;
    r.id = row.column_text(0).toLongLong();
    r.name = row.column_text(1);
    r.portions = row.column_double(2);
    return r;
}

Ingredient read_ingredient(const Statement& row) {
    // The numbers are places in kIngredientColumns. A NULL figure becomes an empty optional rather
    // than 0, which is what lets totals() count how many ingredients know it. Leucine has no empty
    // state in the struct, so it falls back to 0.
    Ingredient i;
    i.id = row.column_text(0).toLongLong();
    i.recipe_id = row.column_text(1).toLongLong();
    i.position = row.column_text(2).toLongLong();
    i.name = row.column_text(3);
    i.amount = store::column_number(row, 4);
    i.measure = row.column_text(5);
    i.grams = store::column_number(row, 6);
    i.source = source_of(row.column_text(7));
    i.source_id = column_id(row, 8);
    i.leucine = store::column_number(row, 9).value_or(0.0);
    i.protein = store::column_number(row, 10);
    i.isoleucine = store::column_number(row, 11);
    i.valine = store::column_number(row, 12);
    i.grams_per_unit = store::column_number(row, 13);
    i.leucine_per_unit = store::column_number(row, 14);
    i.protein_per_unit = store::column_number(row, 15);
    i.isoleucine_per_unit = store::column_number(row, 16);
    i.valine_per_unit = store::column_number(row, 17);
    return i;
}

// The name shown is put through store::as_stored before it is compared, while the stored one is
// compared as it is. Portions must match exactly: the value shown came from the same column, so
// any difference at all means that the row was changed.
bool same_header(const Recipe& stored, const Recipe& shown) {
    return stored.id == shown.id && stored.name == store::as_stored(shown.name) &&
           stored.portions == shown.portions;
}

bool same_ingredient(const Ingredient& stored, const Ingredient& i) {
    using store::as_stored;
    // Figures are compared exactly, with no tolerance, because both sides were read from the file
    // in the same way. Two empty optionals are equal, but an empty one differs from 0. A new
    // ingredient column has to be added to this list too, or a change to it by someone else would
    // go unnoticed and be written over.
    return stored.id == i.id && stored.recipe_id == i.recipe_id && stored.position == i.position &&
           stored.name == as_stored(i.name) && stored.amount == i.amount &&
           stored.measure == as_stored(i.measure) && stored.grams == i.grams &&
           stored.source == i.source && stored.source_id == i.source_id &&
           stored.leucine == i.leucine && stored.protein == i.protein &&
           stored.isoleucine == i.isoleucine && stored.valine == i.valine &&
           stored.grams_per_unit == i.grams_per_unit &&
           stored.leucine_per_unit == i.leucine_per_unit &&
           stored.protein_per_unit == i.protein_per_unit &&
           stored.isoleucine_per_unit == i.isoleucine_per_unit &&
           stored.valine_per_unit == i.valine_per_unit;
}

// The insert of an ingredient under `id` (NULL: a new ID) into `recipe_id` at `position`
// (NULL: after the recipe's last one).
WriteStep insert_ingredient(const Ingredient& i, Binding id, Binding recipe_id, Binding position) {
    // A null position asks the insert itself to find the place. With positions 1, 2 and 5 stored,
    // max + 1 gives 6; in a recipe with no ingredients max is NULL, coalesce makes it 0 and the
    // first row gets 1.
    const bool append = std::holds_alternative<std::nullptr_t>(position);
    // The parameters are numbered rather than plain question marks because the appending form uses
    // ?2 twice, once as the value and once inside the subquery.
    QByteArray sql =
        "INSERT INTO recipe_ingredients (ID, recipe_id, position, name, amount, measure, grams, "
        "source, source_id, leucine, protein, isoleucine, valine, grams_per_unit, "
        "leucine_per_unit, protein_per_unit, isoleucine_per_unit, valine_per_unit) VALUES (?1, "
        "?2, ";
    sql += append ? "(SELECT coalesce(max(position), 0) + 1 FROM recipe_ingredients WHERE "
                    "recipe_id = ?2)"
                  : "?3";
    sql += ", ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18)";
    // The values must stand in the order of ?1 to ?18. When appending, ?3 does not occur in the
    // statement, but its slot still counts, so a 0 that is never used fills it and keeps ?4 and
    // the rest in step.
    return {sql, store::values(id, recipe_id, append ? Binding(qint64(0)) : position, i.name,
                               figure(i.amount), i.measure, figure(i.grams), source_text(i.source),
                               store::id_binding(i.source_id), figure(i.leucine), figure(i.protein),
                               figure(i.isoleucine), figure(i.valine), figure(i.grams_per_unit),
                               figure(i.leucine_per_unit), figure(i.protein_per_unit),
                               figure(i.isoleucine_per_unit), figure(i.valine_per_unit))};
}

// What a write found once it held the lock, when that was not what the window read.
struct Refusal {
    // Done means that nothing was refused; guarded_write looks at this after the write to tell an
    // empty list of steps that was a refusal from a write that went through.
    Outcome outcome = Outcome::Done;
    QString message;
    void changed() {
        *this = {Outcome::Changed,
                 languages::translated("data_identity", data_identity::kRowChanged)};
    }
    void rejected(const QString& text) { *this = {Outcome::Rejected, text}; }
};

using GuardedPlan =
    std::function<std::optional<std::vector<WriteStep>>(Connection&, Refusal& refusal)>;

// A write to rows read from the file `seen`: once it holds the lock, the data path must still name
// that file and `plan` must find the rows as read (otherwise it sets `refusal` and gives no steps).
Result guarded_write(const data_identity::Identity& seen, const GuardedPlan& plan,
                     qint64* last_id = nullptr) {
    // Captured by reference and filled in while the plan runs. A plan can only give steps or
    // nothing, so the reason for a refusal travels beside its answer.
    Refusal refusal;
    qint64 written_id = 0;
    const Result result = store::write(
        kRecipesSchema,
        [&](Connection& c) -> std::optional<std::vector<WriteStep>> {
            // The file is checked before any row is. In another file the same IDs could belong to
            // other recipes, so comparing rows there would prove nothing.
            if (!data_identity::still(seen)) {
                refusal = {Outcome::Replaced,
                           languages::translated("data_identity", data_identity::kReplaced)};
                // An empty list rather than nothing: in a plan, nothing stands for a failed read,
                // whereas here there is simply no statement to run and `refusal` holds the reason.
                return std::vector<WriteStep>{};
            }
            return plan(c, refusal);
        },
        &written_id);
    // A failure of the store itself is reported first. After that a refusal has to be looked for,
    // because without this check an empty list of steps would pass for a write that was done.
    if (!result) return result;
    if (refusal.outcome != Outcome::Done) return {refusal.outcome, refusal.message};
    // Reached only when the write succeeded and was not refused, so in every other case the
    // caller's variable keeps its value.
    if (last_id) *last_id = written_id;
    return result;
}

// The recipe's own row as stored now; nothing in `header` when there is none. False when the
// file cannot be read.
bool stored_header(Connection& c, qint64 id, std::optional<Recipe>& header) {
    // The callback sets `header` only when a row is found, so a value left from before must go
    // first. ID is the primary key, so there is one row at most.
    header.reset();
    const store::Rows rows = store::each_row(
        c, recipe_by_id().constData(), {id},
        [&](const Statement& row) { header = read_header(row); }, kPrefix);
    // True with an empty `header` means that the file was read and has no such recipe. Callers
    // have to tell that apart from false, where nothing is known.
    return !rows.failed();
}

// Replaces the content of `ingredients` with the recipe's rows in the order shown. When this gives
// false the list may hold only the rows read before the failure, so it must not be used.
bool stored_ingredients(Connection& c, qint64 recipe_id, std::vector<Ingredient>& ingredients) {
    ingredients.clear();
    const store::Rows rows = store::each_row(
        c, ingredients_of_recipe().constData(), {recipe_id},
        [&](const Statement& row) { ingredients.push_back(read_ingredient(row)); }, kPrefix);
    return !rows.failed();
}

// Whether the recipe's own row is stored as read; nothing when the file cannot be read.
std::optional<bool> header_as_read(Connection& c, const Recipe& shown) {
    // Three answers: nothing when the read failed, false when the row is gone or differs, true
    // when it is unchanged. Plans turn the first into a failed write and the second into a
    // "changed" refusal.
    std::optional<Recipe> header;
    if (!stored_header(c, shown.id, header)) return std::nullopt;
    return header && same_header(*header, shown);
}

// Whether the recipe and every one of its ingredients are stored exactly as read, and no other
// ingredient belongs to it.
std::optional<bool> recipe_as_read(Connection& c, const Recipe& shown) {
    const std::optional<bool> header = header_as_read(c, shown);
    // Both a failed read and a changed header end the comparison here and are passed on as they
    // are; the ingredients are read only when the header matches.
    if (!header || !*header) return header;
    std::vector<Ingredient> stored;
    if (!stored_ingredients(c, shown.id, stored)) return std::nullopt;
    // The form of std::equal with both ends also gives false when the lengths differ, so an
    // ingredient added or removed elsewhere counts as a change. It compares in sequence, so
    // `shown` must hold its ingredients by position and then ID, as recipe_from_file reads them.
    return std::equal(stored.begin(), stored.end(), shown.ingredients.begin(),
                      shown.ingredients.end(), same_ingredient);
}

// The names of every recipe but `except`; none in a file without recipes.
std::optional<QStringList> other_names(Connection& c, qint64 except) {
    // Passing 0 for `except` leaves no recipe out, since the IDs SQLite hands out start at 1;
    // new_recipe and duplicate_recipe rely on that.
    QStringList names;
    const store::Rows rows = store::each_row(
        c, "SELECT name FROM recipes WHERE ID != ?", {except},
        [&](const Statement& row) { names.push_back(row.column_text(0)); }, kPrefix);
    if (rows.failed()) return std::nullopt;
    return names;
}

// Names are kept as typed; "Bread " is taken when "bread" is.
bool name_taken(const QStringList& names, const QString& name) {
    // Only the wanted name goes through as_stored, the others having come from the file. Qt's
    // case-insensitive comparison covers letters beyond ASCII as well, so an accented capital
    // matches its small form.
    const QString wanted = store::as_stored(name).trimmed();
    return std::any_of(names.begin(), names.end(), [&](const QString& other) {
        return other.trimmed().compare(wanted, Qt::CaseInsensitive) == 0;
    });
}

// `base`, or `base` with " 2", " 3" and so on when another recipe has it.
QString unique_name(const QStringList& names, const QString& base) {
    // The number is always put after `base`, not after the last attempt: with "Bread" and "Bread
    // 2" taken, the loop tries 2, then 3, and gives "Bread 3". The list of names is finite, so a
    // free one is reached.
    QString name = base;
    for (int n = 2; name_taken(names, name); ++n) name = base + QStringLiteral(" %1").arg(n);
    return name;
}

// The next ID the recipes table gives, so a copy's ingredients can name it; an ID once used is
// never given again, as AUTOINCREMENT promises.
std::optional<qint64> next_recipe_id(Connection& c) {
    // Takes the higher of the sequence's last number and the highest ID present, plus one: with 7
    // in the sequence and 5 as the highest row left, the next is 8; with neither, it is 1. The
    // answer holds only inside a plan, while the write lock keeps other writers from taking the
    // number before the insert.
    std::optional<qint64> next;
    const store::Rows rows = store::each_row(
        c,
        "SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = 'recipes'), 0), "
        "coalesce((SELECT max(ID) FROM recipes), 0)) + 1",
        {}, [&](const Statement& row) { next = row.column_text(0).toLongLong(); });
    if (rows.failed()) return std::nullopt;
    return next;
}

// A figure as the user typed it: nothing for empty text when that is allowed, otherwise a finite
// number of 0 or more.
struct Typed {
    // Three states: ok with a value, ok without one (left empty where that is allowed), and not
    // ok. Callers must test `ok` before they read anything into an empty value.
    bool ok = true;
    std::optional<double> value;
};
Typed read_figure(const QString& text, bool may_be_empty) {
    // Blank text is settled before the parse, so that an optional figure left blank reads as
    // unknown while a required one is refused.
    if (text.trimmed().isEmpty()) return {may_be_empty, std::nullopt};
    const auto value = number::parse(text);
    // A negative zero is not less than 0 and so gets past this test; the next line turns it into a
    // plain 0.
    if (!value || *value < 0.0) return {false, std::nullopt};
    return {true, *value == 0.0 ? 0.0 : *value};  // no "-0" in a recipe
}

// An amount or a number of portions: a finite number above 0.
std::optional<double> read_positive(const QString& text) {
    const auto value = number::parse(text);
    // Written as "not above 0" rather than "0 or less" so that a NaN, which fails every
    // comparison, is refused too.
    if (!value || !(*value > 0.0) || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// An unknown figure per unit gives an unknown figure for the amount, not 0; a 0 would be counted
// as known and make an incomplete total look whole.
std::optional<double> times(const std::optional<double>& per_unit, double amount) {
    if (!per_unit) return std::nullopt;
    return *per_unit * amount;
}

// Sets the figures of the whole amount from the figures of one unit.
void scale(Ingredient& i, double amount) {
    // The products always start from the per-unit figures, never from the last whole amount, so
    // changing an amount again and again piles up no rounding. With 118 g per unit, an amount of 2
    // gives 236 g and a later 3 gives 354 g.
    i.amount = amount;
    i.grams = times(i.grams_per_unit, amount);
    // The one figure that cannot be empty: without a per-unit value it keeps what it had, where
    // the others become unknown.
    i.leucine = times(i.leucine_per_unit, amount).value_or(i.leucine);
    i.protein = times(i.protein_per_unit, amount);
    i.isoleucine = times(i.isoleucine_per_unit, amount);
    i.valine = times(i.valine_per_unit, amount);
}

// Catches products and quotients that overflowed to infinity, such as 1e200 times 1e200. An empty
// optional passes, because an unknown figure is not a bad one.
bool finite(const Ingredient& i) {
    const auto ok = [](const std::optional<double>& v) { return !v || std::isfinite(*v); };
    return std::isfinite(i.leucine) && ok(i.amount) && ok(i.grams) && ok(i.protein) &&
           ok(i.isoleucine) && ok(i.valine) && ok(i.grams_per_unit) && ok(i.leucine_per_unit) &&
           ok(i.protein_per_unit) && ok(i.isoleucine_per_unit) && ok(i.valine_per_unit);
}

// Whether the recipe's totals stay finite with `added` in place of `replaced` (0: none).
bool totals_finite(const Recipe& recipe, const Ingredient& added, qint64 replaced = 0) {
    // Works on a copy, so the caller's recipe stays as it was read; the store compares that one
    // with the file.
    Recipe with = recipe;
    // With `replaced` at 0 no stored ingredient is taken out, since row IDs start at 1, and the
    // new one simply joins the rest.
    std::erase_if(with.ingredients, [&](const Ingredient& i) { return i.id == replaced; });
    with.ingredients.push_back(added);
    // Figures that are each finite can still have a sum that is not: 1e308 and 1e308 add up to
    // infinity. That is why testing the ingredient alone is not enough.
    const Figures sum = totals(with);
    return std::isfinite(sum.leucine) && std::isfinite(sum.protein) &&
           std::isfinite(sum.isoleucine) && std::isfinite(sum.valine);
}

// Appends `ingredient` to the recipe as read.
Result add(const Recipe& recipe, const Ingredient& ingredient, const data_identity::Identity& seen,
           qint64* id) {
    // Figures that are too large are turned down before the store is touched, so no lock is taken
    // for them.
    if (!finite(ingredient) || !totals_finite(recipe, ingredient))
        return {Outcome::Rejected, localized(kTooLarge)};
    return guarded_write(
        seen,
        [&](Connection& c, Refusal& refusal) -> std::optional<std::vector<WriteStep>> {
            // Only the recipe's own row has to be as read. Another ingredient added in the
            // meantime does not stand in the way of an append, because the insert works out its
            // position from the rows stored at that moment.
            const std::optional<bool> as_read = header_as_read(c, recipe);
            if (!as_read) return std::nullopt;
            if (!*as_read) {
                refusal.changed();
                return std::vector<WriteStep>{};
            }
            // The first null asks for a new ID and the second for the place after the last
            // ingredient.
            return std::vector<WriteStep>{
                insert_ingredient(ingredient, nullptr, recipe.id, nullptr)};
        },
        id);
}

}  // namespace

// These words are what the source column holds, and source_of must know each of them to read it
// back. The switch has no default, so compilers that check enumerations can point out a source
// added without a word; until it has one it is written as "typed".
QString source_text(Source source) {
    switch (source) {
        case Source::Reference:
            return QStringLiteral("reference");
        case Source::Food:
            return QStringLiteral("food");
        case Source::Typed:
            break;
    }
    return QStringLiteral("typed");
}

QString amount_text(const Ingredient& i) {
    // An ingredient typed in as a whole has no amount, so there is nothing to show.
    if (!i.amount) return {};
    const QString amount = number::shown(*i.amount);
    // The stored measure doubles as the mark of its kind: the grams and servings constants are
    // compared here, and any other text is taken as a household measure.
    if (i.measure == kGrams) return amount + QStringLiteral(" g");
    if (i.measure == kServings) {
        return *i.amount == 1.0
                   //: An ingredient's amount of a saved food; %1 is the number, always 1 here.
                   ? QCoreApplication::translate("recipes", "%1 serving").arg(amount)
                   //: An ingredient's amount of a saved food; %1 is the number of servings.
                   : QCoreApplication::translate("recipes", "%1 servings").arg(amount);
    }
    // A household measure: its label carries the grams of the whole amount.
    if (i.grams) {
        // portion_name is given an empty food name, and mid(2) drops the first two characters of
        // what it gives back. This line therefore depends on the exact form of that text, and a
        // change there has to be matched here.
        return food_reference::portion_name(QString(), *i.amount, i.measure, *i.grams).mid(2);
    }
    //: An ingredient's amount: %1 is how many, %2 the household measure ("medium (118 g)").
    return QCoreApplication::translate("recipes", "%1 x %2").arg(amount, i.measure);
}

// ---- Arithmetic -----------------------------------------------------------------------------

double Figures::exchanges() const { return leucine / kLeucinePerExchange; }

namespace {
// A sum counts only when every ingredient contributed: with 3 ingredients of which 2 know their
// protein, the sum is held back. With no ingredients 0 of 0 are known and the sum 0 is given, so
// one_portion turns an empty recipe away beforehand.
std::optional<double> whole(double sum, int known, int of) {
    if (known < of) return std::nullopt;
    return sum;
}
}  // namespace

std::optional<double> Figures::whole_protein() const {
    return whole(protein, protein_known, ingredients);
}
std::optional<double> Figures::whole_isoleucine() const {
    return whole(isoleucine, isoleucine_known, ingredients);
}
std::optional<double> Figures::whole_valine() const {
    return whole(valine, valine_known, ingredients);
}

Figures totals(const Recipe& recipe) {
    // Protein figures of 2.5, unknown and 1 give a sum of 3.5 with 2 known of 3 ingredients. The
    // sum alone would look complete; the count beside it is what lets whole_protein give nothing.
    // Leucine needs no count because each ingredient has a figure for it.
    Figures f;
    for (const Ingredient& i : recipe.ingredients) {
        ++f.ingredients;
        f.leucine += i.leucine;
        if (i.protein) {
            f.protein += *i.protein;
            ++f.protein_known;
        }
        if (i.isoleucine) {
            f.isoleucine += *i.isoleucine;
            ++f.isoleucine_known;
        }
        if (i.valine) {
            f.valine += *i.valine;
            ++f.valine_known;
        }
    }
    return f;
}

std::optional<Figures> per_portion(const Figures& totals, double portions) {
    // The negated comparison also turns a NaN away, so the divisions below have a finite divisor
    // above 0.
    if (!(portions > 0.0) || !std::isfinite(portions)) return std::nullopt;
    // Only the four sums are divided. The counts are copied as they are, so the whole_ methods
    // judge a portion just as they judge the full recipe. 600 mg of leucine in 4 portions gives
    // 150 mg each.
    Figures f = totals;
    f.leucine /= portions;
    f.protein /= portions;
    f.isoleucine /= portions;
    f.valine /= portions;
    // A portion too small for its figures to be numbers has none (never an "inf" shown as 0).
    if (!std::isfinite(f.leucine) || !std::isfinite(f.protein) || !std::isfinite(f.isoleucine) ||
        !std::isfinite(f.valine)) {
        // Such a case: 600 divided by 1e-307 portions would be 6e309, beyond what a double can
        // hold.
        return std::nullopt;
    }
    return f;
}

// Rounded as the Diary rounds, written with the user's decimal separator.
QString shown(double figure) { return number::shown(diary::shown(figure)); }

// ---- Reading --------------------------------------------------------------------------------

namespace {

ListRead list_from_file() {
    ListRead read;
    auto conn = db_routines::open_db(read.message);
    if (!conn) return read;
    // The ingredients are counted by a subquery for each recipe rather than by a join, so a recipe
    // with no ingredients is still listed, with a count of 0.
    const store::Rows rows = store::each_row(
        *conn,
        "SELECT r.ID, r.name, r.portions, (SELECT count(*) FROM recipe_ingredients i WHERE "
        "i.recipe_id = r.ID) FROM recipes r",
        {},
        [&](const Statement& row) {
            read.recipes.push_back({row.column_text(0).toLongLong(), row.column_text(1),
                                    row.column_double(2), row.column_text(3).toInt()});
        },
        kPrefix);
    if (rows.failed()) {
        // Rows collected before the failure are dropped, so that part of a list is never taken for
        // the whole of it.
        read.recipes.clear();
        read.message = rows.message;
        return read;
    }
    // Case folded rather than SQLite's NOCASE, which folds ASCII letters only.
    std::vector<std::pair<QString, std::size_t>> keys;
    // Each name is folded once, not in every comparison of the sort, and carries its recipe's
    // index so that the recipes themselves need not move while sorting.
    keys.reserve(read.recipes.size());
    for (std::size_t n = 0; n < read.recipes.size(); ++n)
        keys.emplace_back(read.recipes[n].name.toCaseFolded(), n);
    std::sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
        const int order = a.first.compare(b.first);
        // "Bread" and "bread" fold to the same key, and std::sort keeps no order among equals, so
        // the lower ID goes first to give the same list every time.
        if (order != 0) return order < 0;
        return read.recipes[a.second].id < read.recipes[b.second].id;
    });
    std::vector<Summary> sorted;
    sorted.reserve(keys.size());
    // The recipes may be moved out only now, since the comparison above still read their IDs. Each
    // index occurs once in `keys`, so none is moved twice.
    for (const auto& key : keys) sorted.push_back(std::move(read.recipes[key.second]));
    read.recipes = std::move(sorted);
    return read;
}

RecipeRead recipe_from_file(qint64 id) {
    RecipeRead read;
    auto conn = db_routines::open_db(read.message);
    if (!conn) return read;
    std::optional<Recipe> recipe;
    // The ingredients are asked for only when the recipe exists. An ID that is not there is no
    // error: the answer then has neither a recipe nor a message.
    if (!stored_header(*conn, id, recipe) ||
        (recipe && !stored_ingredients(*conn, id, recipe->ingredients))) {
        // stored_header and stored_ingredients report only that they failed, so the reason is
        // fetched from the connection while it is still open.
        read.message = brevanto::error_message(conn->error_text());
        return read;
    }
    read.recipe = std::move(recipe);
    return read;
}

}  // namespace

ListRead list_recipes() {
    // Made before the file is opened and settled after the last row is in, so the identity given
    // back spans the whole read. The caller keeps it and hands it to later writes as `seen`.
    const data_identity::Reading reading;
    ListRead read = list_from_file();
    read.file = reading.settle();
    return read;
}

RecipeRead read_recipe(qint64 id) {
    // The order matters as in list_recipes: the recipe given here is the one that writes compare
    // with the file, so it and the identity must come from the same read.
    const data_identity::Reading reading;
    RecipeRead read = recipe_from_file(id);
    read.file = reading.settle();
    return read;
}

// ---- Writing recipes ------------------------------------------------------------------------

PortionsCheck check_portions(const QString& text) {
    // The same check serves set_portions, so a caller that asks first gets the very message the
    // write would give.
    const std::optional<double> portions = read_positive(text);
    if (!portions) return {std::nullopt, localized(kBadPortions)};
    return {portions, {}};
}

Result new_recipe(qint64* id) {
    qint64 written = 0;
    // Goes to the store directly instead of through guarded_write, because a new recipe rests on
    // no row read before and there is nothing to compare.
    const Result result = store::write(
        kRecipesSchema,
        [&](Connection& c) -> std::optional<std::vector<WriteStep>> {
            // The names are read inside the plan, so the name found free is still free when the
            // insert runs.
            const std::optional<QStringList> names = other_names(c, 0);
            if (!names) return std::nullopt;
            // One portion to begin with: the number must be above 0, or the recipe would have no
            // figures per portion once it has ingredients.
            return std::vector<WriteStep>{
                {"INSERT INTO recipes (name, portions) VALUES (?, 1.0)",
                 {unique_name(*names, languages::translated("recipes", kNewRecipeName))}}};
        },
        &written);
    if (result && id) *id = written;
    return result;
}

Result rename_recipe(const Recipe& recipe, const QString& name,
                     const data_identity::Identity& seen) {
    // A name of blanks only is refused, but otherwise the blanks around it stay: the trimmed form
    // is used for the comparison and the message, and the name is handed to the store as typed.
    if (name.trimmed().isEmpty()) return {Outcome::Rejected, localized(kNoName)};
    return guarded_write(
        seen, [&](Connection& c, Refusal& refusal) -> std::optional<std::vector<WriteStep>> {
            const std::optional<bool> as_read = header_as_read(c, recipe);
            if (!as_read) return std::nullopt;
            if (!*as_read) {
                refusal.changed();
                return std::vector<WriteStep>{};
            }
            // The recipe's own name is left out, so "bread" can become "Bread"; with it in the
            // list the new name would count as taken.
            const std::optional<QStringList> names = other_names(c, recipe.id);
            if (!names) return std::nullopt;
            if (name_taken(*names, name)) {
                // The recipe is as read and only the name stands in the way, so this is a
                // rejection with its own message, not a report that the data changed.
                refusal.rejected(localized(kNameTaken).arg(name.trimmed()));
                return std::vector<WriteStep>{};
            }
            return std::vector<WriteStep>{
                {"UPDATE recipes SET name = ? WHERE ID = ?", {name, recipe.id}}};
        });
}

Result set_portions(const Recipe& recipe, const QString& portions,
                    const data_identity::Identity& seen) {
    const PortionsCheck check = check_portions(portions);
    if (!check.portions) return {Outcome::Rejected, check.message};
    // A number of portions can be valid and still so small that dividing by it overflows; that is
    // refused here rather than stored. A recipe without ingredients passes, as its zeros stay 0
    // whatever they are divided by.
    if (!per_portion(totals(recipe), *check.portions))
        return {Outcome::Rejected, localized(kTooLarge)};
    return guarded_write(
        seen, [&](Connection& c, Refusal& refusal) -> std::optional<std::vector<WriteStep>> {
            const std::optional<bool> as_read = header_as_read(c, recipe);
            if (!as_read) return std::nullopt;
            if (!*as_read) {
                refusal.changed();
                return std::vector<WriteStep>{};
            }
            return std::vector<WriteStep>{
                {"UPDATE recipes SET portions = ? WHERE ID = ?", {*check.portions, recipe.id}}};
        });
}

Result duplicate_recipe(const Recipe& recipe, const data_identity::Identity& seen, qint64* id) {
    // The copy's ID is kept from inside the plan, because the same write goes on to insert
    // ingredients with IDs of their own, and it is the recipe's that the caller wants.
    qint64 copy_id = 0;
    const Result result = guarded_write(
        seen, [&](Connection& c, Refusal& refusal) -> std::optional<std::vector<WriteStep>> {
            // The whole recipe is compared, ingredients included, because the copy is made from
            // the recipe in memory and must match what the file holds.
            const std::optional<bool> as_read = recipe_as_read(c, recipe);
            if (!as_read) return std::nullopt;
            if (!*as_read) {
                refusal.changed();
                return std::vector<WriteStep>{};
            }
            // With 0 no recipe is left out, so the names of earlier copies count: if "Bread
            // (copy)" exists, the next one becomes "Bread (copy) 2".
            const std::optional<QStringList> names = other_names(c, 0);
            const std::optional<qint64> copy = next_recipe_id(c);
            if (!names || !copy) return std::nullopt;
            copy_id = *copy;
            //: The name a copy of a recipe is given; %1 is the recipe's name.
            const QString copy_name = QCoreApplication::translate("recipes", "%1 (copy)");
            const QString name = unique_name(*names, copy_name.arg(store::as_stored(recipe.name)));
            // The recipe is inserted under an ID fixed beforehand, since the steps are all drawn
            // up before the first one runs and the ingredients have to name it.
            std::vector<WriteStep> steps{
                {"INSERT INTO recipes (ID, name, portions) VALUES (?, ?, ?)",
                 {*copy, name, recipe.portions}}};
            // Each ingredient gets a new ID but keeps its position, so the copy shows them in the
            // same order, gaps included.
            for (const Ingredient& i : recipe.ingredients)
                steps.push_back(insert_ingredient(i, nullptr, *copy, i.position));
            return steps;
        });
    // Set only after success: `copy_id` may already hold a number from a plan whose write then
    // failed.
    if (result && id) *id = copy_id;
    return result;
}

Result delete_recipe(const Recipe& recipe, const data_identity::Identity& seen) {
    return guarded_write(
        seen, [&](Connection& c, Refusal& refusal) -> std::optional<std::vector<WriteStep>> {
            // All ingredients are compared, not only the recipe's row, because they are deleted
            // too. One added elsewhere since the read would otherwise vanish without having been
            // seen, and the caller's copy could not bring it back.
            const std::optional<bool> as_read = recipe_as_read(c, recipe);
            if (!as_read) return std::nullopt;
            if (!*as_read) {
                refusal.changed();
                return std::vector<WriteStep>{};
            }
            // No foreign keys are enforced: the ingredients go in the same transaction.
            return std::vector<WriteStep>{
                {"DELETE FROM recipe_ingredients WHERE recipe_id = ?", {recipe.id}},
                {"DELETE FROM recipes WHERE ID = ?", {recipe.id}}};
        });
}

Result restore_recipe(const Recipe& recipe, const data_identity::Identity& seen) {
    return guarded_write(
        seen, [&](Connection& c, Refusal& refusal) -> std::optional<std::vector<WriteStep>> {
            // Putting a recipe back needs its old ID and those of all its ingredients to be free.
            // AUTOINCREMENT does not hand out a used ID again, so after a deletion they normally
            // are.
            std::optional<Recipe> header;
            if (!stored_header(c, recipe.id, header)) return std::nullopt;
            bool taken = header.has_value();
            // One query for each ingredient, ending at the first ID in use, since a single one is
            // enough to refuse the whole restore. Inserting over it would break the primary key.
            for (const Ingredient& i : recipe.ingredients) {
                if (taken) break;
                const store::Rows rows = store::each_row(
                    c, "SELECT 1 FROM recipe_ingredients WHERE ID = ?", {i.id},
                    [&](const Statement&) { taken = true; }, kPrefix);
                if (rows.failed()) return std::nullopt;
            }
            if (taken) {
                refusal.changed();
                return std::vector<WriteStep>{};
            }
            // The old IDs and positions are written, not new ones, so anything that still holds
            // them, such as the recipe in the caller's hands, matches the rows again.
            std::vector<WriteStep> steps{
                {"INSERT INTO recipes (ID, name, portions) VALUES (?, ?, ?)",
                 {recipe.id, recipe.name, recipe.portions}}};
            for (const Ingredient& i : recipe.ingredients)
                steps.push_back(insert_ingredient(i, i.id, recipe.id, i.position));
            return steps;
        });
}

// ---- Writing ingredients --------------------------------------------------------------------

Result add_reference(const Recipe& recipe, const ReferenceInput& input,
                     const data_identity::Identity& seen, qint64* id) {
    const std::optional<double> amount = read_positive(input.amount);
    if (!amount) return {Outcome::Rejected, localized(kBadAmount)};
    Ingredient i;
    i.recipe_id = recipe.id;
    i.name = input.food.name;
    // The label is stored rather than a reference to the measure, and kGrams is the mark
    // amount_text looks for when it writes the amount in grams.
    i.measure = input.measure ? input.measure_label : kGrams;
    i.source = Source::Reference;
    i.source_id = input.food.number;
    // One unit is one household measure as the reference weighs it, or one gram.
    const double unit_grams = input.measure ? input.measure->grams : 1.0;
    // The reference's figures are taken for one unit and multiplied later. For a measure of 118 g
    // and an amount of 2, the unit weighs 118 and the ingredient 236; without a measure, 150 is
    // 150 units of 1 g.
    const food_reference::Portion unit = food_reference::portion(input.food, unit_grams);
    i.grams_per_unit = unit_grams;
    i.leucine_per_unit = unit.leucine_mg;
    i.protein_per_unit = unit.protein_g;
    i.isoleucine_per_unit = unit.isoleucine_mg;
    i.valine_per_unit = unit.valine_mg;
    // Has to come after the per-unit figures are set, as it multiplies exactly those; called
    // earlier, it would leave the nutrients unknown.
    scale(i, *amount);
    return add(recipe, i, seen, id);
}

Result add_saved_food(const Recipe& recipe, qint64 food_id, const QString& servings,
                      const data_identity::Identity& seen, qint64* id) {
    const std::optional<double> amount = read_positive(servings);
    if (!amount) return {Outcome::Rejected, localized(kBadAmount)};
    return guarded_write(
        seen,
        [&](Connection& c, Refusal& refusal) -> std::optional<std::vector<WriteStep>> {
            const std::optional<bool> as_read = header_as_read(c, recipe);
            if (!as_read) return std::nullopt;
            if (!*as_read) {
                refusal.changed();
                return std::vector<WriteStep>{};
            }
            // Kept apart from `usable` so that a food that is gone and a food with unusable
            // figures get different messages.
            std::optional<Ingredient> found;
            bool usable = false;
            const store::Rows rows = store::each_row(
                c, "SELECT food_nm, food_srv, food_leu, food_pro FROM foods WHERE ID = ?",
                {food_id}, [&](const Statement& row) {
                    // The food is read inside the plan, so the figures copied are those stored at
                    // the time of the write. The ingredient keeps them as its own, and editing the
                    // food later does not change the recipe.
                    Ingredient i;
                    i.recipe_id = recipe.id;
                    i.name = row.column_text(0);
                    i.measure = kServings;
                    i.source = Source::Food;
                    i.source_id = food_id;
                    // The food's leucine is that of its servings; its protein is per serving.
                    const auto food_servings = number::parse(row.column_text(1));
                    const auto leucine = number::parse(row.column_text(2));
                    const auto protein = number::parse(row.column_text(3));
                    // Servings must be above 0 before the division below. Leucine is required,
                    // since a recipe cannot do without it.
                    usable = food_servings && *food_servings > 0.0 && leucine && *leucine >= 0.0;
                    // A food of 2 servings with 300 mg of leucine has 150 mg per serving, so 3
                    // servings in a recipe bring 450 mg. Protein of 4 g is already per serving and
                    // brings 12 g without a division.
                    if (usable) i.leucine_per_unit = *leucine / *food_servings;
                    // A protein that cannot be read does not rule the food out; it stays unknown.
                    // Isoleucine and valine are not read from the food at all, so a recipe with a
                    // saved food has no whole total for either.
                    if (protein && *protein >= 0.0) i.protein_per_unit = *protein;
                    // Set even when the food is not usable, because the message for that case
                    // names the food.
                    found = i;
                });
            if (rows.failed()) return std::nullopt;
            // Has to be tested before `usable`, which is also false when there was no row, and
            // before `found` is read from.
            if (!found) {
                refusal.rejected(localized(kNoSuchFood));
                return std::vector<WriteStep>{};
            }
            if (!usable) {
                refusal.rejected(localized(kBadFood).arg(found->name));
                return std::vector<WriteStep>{};
            }
            scale(*found, *amount);
            // The other kinds of ingredient are checked before the write starts; here the figures
            // are known only once the food has been read.
            if (!finite(*found) || !totals_finite(recipe, *found)) {
                refusal.rejected(localized(kTooLarge));
                return std::vector<WriteStep>{};
            }
            return std::vector<WriteStep>{insert_ingredient(*found, nullptr, recipe.id, nullptr)};
        },
        id);
}

namespace {

// The typed figures of the whole ingredient, or the message saying what is wrong with them.
QString read_typed(const TypedInput& in, Ingredient& i) {
    // Nothing is written to `i` until all the fields have passed, and the first bad one decides
    // the message. Success is a null string, which is why callers test isNull().
    if (in.name.trimmed().isEmpty()) return localized(kNoIngredientName);
    const Typed leucine = read_figure(in.leucine, false);
    if (!leucine.ok) return localized(kBadLeucine);
    const Typed protein = read_figure(in.protein, true);
    if (!protein.ok) return localized(kBadProtein);
    const Typed isoleucine = read_figure(in.isoleucine, true);
    if (!isoleucine.ok) return localized(kBadIsoleucine);
    const Typed valine = read_figure(in.valine, true);
    if (!valine.ok) return localized(kBadValine);
    i.name = in.name;
    // Reading the value without a test holds here: leucine may not be empty, so `ok` means that
    // there is one.
    i.leucine = *leucine.value;
    i.protein = protein.value;
    i.isoleucine = isoleucine.value;
    i.valine = valine.value;
    return {};
}

}  // namespace

Result add_typed(const Recipe& recipe, const TypedInput& input, const data_identity::Identity& seen,
                 qint64* id) {
    // A typed ingredient gets neither an amount nor per-unit figures: what was typed is the whole.
    // That is what makes edited_ingredient turn down a change of its amount later on.
    Ingredient i;
    i.recipe_id = recipe.id;
    i.source = Source::Typed;
    const QString message = read_typed(input, i);
    if (!message.isNull()) return {Outcome::Rejected, message};
    return add(recipe, i, seen, id);
}

QString field_text(const Ingredient& i, Field field) {
    // The text for editing a field, in contrast to amount_text, which adds the unit. An unknown
    // figure gives empty text, which edited_ingredient reads back as unknown for protein,
    // isoleucine and valine.
    const auto text = [](const std::optional<double>& v) {
        return v ? number::text(*v) : QString();
    };
    switch (field) {
        case Field::Name:
            return i.name;
        case Field::Amount:
            return text(i.amount);
        case Field::Leucine:
            return number::text(i.leucine);
        case Field::Protein:
            return text(i.protein);
        case Field::Isoleucine:
            return text(i.isoleucine);
        case Field::Valine:
            return text(i.valine);
    }
    return {};
}

IngredientCheck edited_ingredient(const Ingredient& before, Field field, const QString& text) {
    // Works on a copy and stores nothing; the caller passes both the old and the new ingredient to
    // update_ingredient.
    Ingredient after = before;
    // A figure of an ingredient with an amount brings its per-unit figure along, so a later
    // change of amount scales the figure as typed.
    const auto set = [&](const QString& bad, bool may_be_empty, std::optional<double>& figure,
                         std::optional<double>& per_unit) -> QString {
        const Typed typed = read_figure(text, may_be_empty);
        if (!typed.ok) return bad;
        figure = typed.value;
        // Cleared first, so that emptying a figure also empties its per-unit value; otherwise the
        // next change of amount would bring the old figure back.
        per_unit.reset();
        // With an amount of 2, typing a protein of 5 makes 2.5 per unit, and a later amount of 3
        // gives 7.5.
        if (after.amount && typed.value) per_unit = *typed.value / *after.amount;
        return {};
    };
    QString message;
    switch (field) {
        case Field::Name:
            if (text.trimmed().isEmpty()) return {std::nullopt, localized(kNoIngredientName)};
            after.name = text;
            break;
        case Field::Amount: {
            // Without an amount there are no per-unit figures to multiply, so there is nothing a
            // new amount could scale.
            if (!before.amount) return {std::nullopt, localized(kTypedAmount)};
            const std::optional<double> amount = read_positive(text);
            if (!amount) return {std::nullopt, localized(kBadAmount)};
            scale(after, *amount);
            break;
        }
        case Field::Leucine: {
            // `set` fills an optional, which the ingredient's leucine is not, so the value passes
            // through a local one. After a refusal it stays empty and the old figure is left
            // alone.
            std::optional<double> leucine;
            message = set(localized(kBadLeucine), false, leucine, after.leucine_per_unit);
            if (leucine) after.leucine = *leucine;
            break;
        }
        case Field::Protein:
            message = set(localized(kBadProtein), true, after.protein, after.protein_per_unit);
            break;
        case Field::Isoleucine:
            message =
                set(localized(kBadIsoleucine), true, after.isoleucine, after.isoleucine_per_unit);
            break;
        case Field::Valine:
            message = set(localized(kBadValine), true, after.valine, after.valine_per_unit);
            break;
    }
    if (!message.isNull()) return {std::nullopt, message};
    // A typed figure can be fine by itself and still overflow in `set`, where it is divided by a
    // tiny amount, or in `scale`, where a large amount multiplies the figures.
    if (!finite(after)) return {std::nullopt, localized(kTooLarge)};
    return {after, {}};
}

namespace {

std::optional<bool> ingredient_as_read(Connection& c, const Ingredient& shown) {
    // The row is looked up by its ID alone, but its recipe and position are compared as well, so
    // an ingredient moved elsewhere in the meantime counts as changed.
    std::optional<Ingredient> stored;
    const store::Rows rows = store::each_row(
        c, ingredient_by_id().constData(), {shown.id},
        [&](const Statement& row) { stored = read_ingredient(row); }, kPrefix);
    if (rows.failed()) return std::nullopt;
    return stored && same_ingredient(*stored, shown);
}

// A write to the ingredient as read; with `replacement`, only when the recipe's totals stay
// numbers with it in the ingredient's place.
Result ingredient_write(const Ingredient& shown, const data_identity::Identity& seen,
                        std::vector<WriteStep> steps, const Ingredient* replacement = nullptr) {
    return guarded_write(
        seen, [&](Connection& c, Refusal& refusal) -> std::optional<std::vector<WriteStep>> {
            const std::optional<bool> as_read = ingredient_as_read(c, shown);
            if (!as_read) return std::nullopt;
            if (!*as_read) {
                refusal.changed();
                return std::vector<WriteStep>{};
            }
            if (replacement) {
                // The caller has only the one ingredient, so the others are read here, under the
                // lock. Only the ingredient list of this recipe is filled in, which is all that
                // the totals use.
                Recipe stored;
                if (!stored_ingredients(c, shown.recipe_id, stored.ingredients))
                    return std::nullopt;
                // The stored form of the ingredient is taken out by its ID before the new one goes
                // in; counting both could refuse an edit that fits.
                if (!totals_finite(stored, *replacement, shown.id)) {
                    refusal.rejected(localized(kTooLarge));
                    return std::vector<WriteStep>{};
                }
            }
            return steps;
        });
}

}  // namespace

Result update_ingredient(const Ingredient& before, const Ingredient& after,
                         const data_identity::Identity& seen) {
    // The check against the file is made on `before`, while the UPDATE goes by the ID of `after`.
    // If the two named different rows, one would be compared and another overwritten.
    if (after.id != before.id || after.recipe_id != before.recipe_id)
        return {Outcome::Changed,
                languages::translated("data_identity", data_identity::kRowChanged)};
    if (!finite(after)) return {Outcome::Rejected, localized(kTooLarge)};
    // Position, measure and source are not among the columns set, so a difference in them between
    // `before` and `after` is not stored.
    return ingredient_write(
        before, seen,
        {{"UPDATE recipe_ingredients SET name = ?, amount = ?, grams = ?, leucine = ?, protein = "
          "?, "
          "isoleucine = ?, valine = ?, grams_per_unit = ?, leucine_per_unit = ?, "
          "protein_per_unit = ?, isoleucine_per_unit = ?, valine_per_unit = ? WHERE ID = ?",
          store::values(after.name, figure(after.amount), figure(after.grams),
                        figure(after.leucine), figure(after.protein), figure(after.isoleucine),
                        figure(after.valine), figure(after.grams_per_unit),
                        figure(after.leucine_per_unit), figure(after.protein_per_unit),
                        figure(after.isoleucine_per_unit), figure(after.valine_per_unit),
                        after.id)}},
        &after);
}

Result remove_ingredient(const Ingredient& ingredient, const data_identity::Identity& seen) {
    // The remaining rows keep their positions: taking the middle one of 1, 2 and 3 leaves 1 and 3,
    // which still sort correctly and leave the gap for restore_ingredient.
    return ingredient_write(ingredient, seen,
                            {{"DELETE FROM recipe_ingredients WHERE ID = ?", {ingredient.id}}});
}

Result restore_ingredient(const Ingredient& ingredient, const data_identity::Identity& seen) {
    return guarded_write(
        seen, [&](Connection& c, Refusal& refusal) -> std::optional<std::vector<WriteStep>> {
            // Two conditions, read in one query that always gives exactly one row: the
            // ingredient's ID must be free, and its recipe must still exist, as no foreign key
            // would stop an orphan row.
            bool taken = false;
            bool recipe = false;
            const store::Rows rows = store::each_row(
                c,
                "SELECT EXISTS (SELECT 1 FROM recipe_ingredients WHERE ID = ?), EXISTS (SELECT 1 "
                "FROM recipes WHERE ID = ?)",
                {ingredient.id, ingredient.recipe_id},
                [&](const Statement& row) {
                    taken = row.column_text(0) != QLatin1String("0");
                    recipe = row.column_text(1) != QLatin1String("0");
                },
                kPrefix);
            if (rows.failed()) return std::nullopt;
            if (taken || !recipe) {
                refusal.changed();
                return std::vector<WriteStep>{};
            }
            // The old position puts it back between its former neighbours. If the others have been
            // renumbered since then, it may share a position with one of them, and the lower ID is
            // shown first.
            return std::vector<WriteStep>{insert_ingredient(
                ingredient, ingredient.id, ingredient.recipe_id, ingredient.position)};
        });
}

Result move_ingredient(const Recipe& recipe, int index, int direction,
                       const data_identity::Identity& seen) {
    const int count = int(recipe.ingredients.size());
    const int other = index + direction;
    // Only a step of one place is accepted, and the ends of the list stop it: the first ingredient
    // cannot go up nor the last one down. The rejection carries no message.
    if ((direction != 1 && direction != -1) || index < 0 || index >= count || other < 0 ||
        other >= count) {
        return {Outcome::Rejected, {}};
    }
    // The new order is held as IDs, not positions, since `index` counts places in the list while
    // stored positions may have gaps or repeats.
    std::vector<qint64> order;
    for (const Ingredient& i : recipe.ingredients) order.push_back(i.id);
    std::swap(order[std::size_t(index)], order[std::size_t(other)]);
    return guarded_write(
        seen, [&](Connection& c, Refusal& refusal) -> std::optional<std::vector<WriteStep>> {
            // All ingredients must be as read, because each of them gets a new position; one added
            // elsewhere would not be in `order` and would keep its old number.
            const std::optional<bool> as_read = recipe_as_read(c, recipe);
            if (!as_read) return std::nullopt;
            if (!*as_read) {
                refusal.changed();
                return std::vector<WriteStep>{};
            }
            // Numbered afresh in the new order, so rows that shared a position move too.
            std::vector<WriteStep> steps;
            // Moving the second of the IDs 11, 12 and 13 up gives the order 12, 11, 13, stored as
            // positions 1, 2 and 3. Merely swapping two equal positions would change nothing.
            for (std::size_t n = 0; n < order.size(); ++n) {
                steps.push_back({"UPDATE recipe_ingredients SET position = ? WHERE ID = ?",
                                 {qint64(n + 1), order[n]}});
            }
            return steps;
        });
}

// ---- Using a recipe -------------------------------------------------------------------------

namespace {

// One portion's figures, or the message saying why the recipe has none.
std::optional<Figures> one_portion(const Recipe& recipe, QString* message) {
    // The message is optional: suggestions() has no use for it and leaves it out.
    const auto fail = [message](const QString& text) -> std::optional<Figures> {
        if (message) *message = text;
        return std::nullopt;
    };
    // Checked first, because an empty recipe would otherwise come out with totals of 0 that count
    // as complete.
    if (recipe.ingredients.empty()) return fail(localized(kNoIngredients));
    // The number comes from the recipe as given, not through check_portions, so it is tested
    // again. per_portion refuses it as well, but with this case settled its refusal can only mean
    // figures that are too large.
    if (!(recipe.portions > 0.0) || !std::isfinite(recipe.portions))
        return fail(localized(kBadPortions));
    const std::optional<Figures> portion = per_portion(totals(recipe), recipe.portions);
    if (!portion) return fail(localized(kTooLarge));
    return portion;
}

QString text_or_empty(const std::optional<double>& v) {
    // Unknown becomes empty text, not "0", so the diary or the food list is not told that a
    // portion contains none.
    return v && std::isfinite(*v) ? number::text(*v) : QString();
}

}  // namespace

std::optional<diary::LogInput> log_input(const Recipe& recipe, const QString& portions_eaten,
                                         QString* message) {
    const std::optional<Figures> portion = one_portion(recipe, message);
    if (!portion) return std::nullopt;
    // The figures are those of one portion; `portions_eaten` is passed on as text, neither checked
    // nor multiplied in here. They are written with number::text from the unrounded values, and
    // the exchanges come from the unrounded leucine too.
    diary::LogInput input;
    input.food = recipe.name;
    input.portion = portions_eaten;
    input.servings = QStringLiteral("1");
    input.leucine = number::text(portion->leucine);
    input.exchanges = number::text(portion->exchanges());
    input.protein = text_or_empty(portion->whole_protein());
    input.isoleucine = text_or_empty(portion->whole_isoleucine());
    input.valine = text_or_empty(portion->whole_valine());
    return input;
}

SuggestionsRead suggestions() {
    SuggestionsRead read;
    const ListRead list = list_from_file();
    // A failed read is told from an empty list by its message; without one, an empty list just
    // means that there is nothing to suggest.
    if (!list.message.isNull()) {
        read.message = list.message;
        return read;
    }
    if (list.recipes.empty()) return read;
    auto conn = db_routines::open_db(read.message);
    if (!conn) return read;
    // Every ingredient at once, in each recipe's order.
    std::map<qint64, std::vector<Ingredient>> by_recipe;
    // One query brings the ingredients of all recipes, grouped by the map, instead of one query
    // for each recipe in the list.
    const store::Rows rows = store::each_row(
        *conn,
        select(kIngredientColumns, "FROM recipe_ingredients ORDER BY recipe_id, position, ID")
            .constData(),
        {},
        [&](const Statement& row) {
            Ingredient i = read_ingredient(row);
            by_recipe[i.recipe_id].push_back(std::move(i));
        },
        kPrefix);
    if (rows.failed()) {
        read.message = rows.message;
        return read;
    }
    for (const Summary& s : list.recipes) {
        // For a recipe with no ingredients the map makes an empty list on the spot. log_input then
        // gives nothing and the recipe is passed over, as is one whose portions cannot be used.
        Recipe recipe{s.id, s.name, s.portions, std::move(by_recipe[s.id])};
        const std::optional<diary::LogInput> one = log_input(recipe, QStringLiteral("1"));
        if (!one) continue;
        diary::Suggestion suggestion;
        suggestion.food = recipe.name;
        suggestion.servings = one->servings;
        suggestion.leucine = one->leucine;
        suggestion.protein = one->protein;
        suggestion.exchanges = one->exchanges;
        suggestion.isoleucine = one->isoleucine;
        suggestion.valine = one->valine;
        read.suggestions.push_back(std::move(suggestion));
    }
    return read;
}

std::optional<FoodEntry> food_entry(const Recipe& recipe, const QString& category,
                                    const QString& today, QString* message) {
    // Starts from the same portion as log_input, so a recipe saved as a food and the same recipe
    // logged in the diary carry the same figures.
    const std::optional<Figures> portion = one_portion(recipe, message);
    if (!portion) return std::nullopt;
    FoodEntry entry;
    entry.name = recipe.name;
    entry.category = category;
    // One serving of the saved food is one portion of the recipe, which is why the per-portion
    // figures can be stored without any conversion.
    entry.servings = QStringLiteral("1");
    entry.protein = text_or_empty(portion->whole_protein());
    entry.leucine = number::text(portion->leucine);
    entry.exchanges = number::text(portion->exchanges());
    // The figures are the recipe's own, not a calculation from these fields: they go as they are.
    entry.calc_servings = entry.servings;
    entry.calc_protein = entry.protein;
    entry.today = today;
    return entry;
}

}  // namespace recipes
