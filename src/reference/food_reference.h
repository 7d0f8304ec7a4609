#pragma once

#include "calc/number.h"
#include "db/sqlite.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// The food reference: measured leucine, isoleucine and valine per 100 g of the foods of the
// USDA National Nutrient Database for Standard Reference, Release 24 (public domain), with the
// household measures of each food.
//
// It is a file of its own, installed with the program and built from data/food-reference/ in
// the repository. It is opened read-only on a connection of its own: never attached to, copied
// into or written from the user's data file.
namespace food_reference {

// The reference's file name, beside the executable in a build tree and in share/brevanto once
// installed.
inline constexpr const char* kFileName = "food-reference.sqlite";

// Where the reference is: beside the executable, or share/brevanto beside its bin folder.
// Nothing when neither holds it.
std::optional<QString> default_path();

// Figures per 100 g as the USDA measured them; nothing where the source has no figure.
struct Food {
    qint64 number = 0;  // the USDA's food number, e.g. 9040 for "Bananas, raw"
    QString name;       // the USDA's English name
    QString group;      // the USDA's food group; empty where the source does not say
    std::optional<double> protein_g;
    double leucine_mg = 0.0;  // every food of the reference has measured leucine
    std::optional<double> isoleucine_mg;
    std::optional<double> valine_mg;
};

// A household measure of a food: `amount` of `name` weighs `grams`.
struct Measure {
    double amount = 1.0;  // e.g. 0.5 for "0.5 cup"
    QString name;         // as the USDA words it: "medium (7\" to 7-7/8\" long)"
    double grams = 0.0;
};

// How a measure is offered: its name without the USDA's parenthesised detail, with its grams:
// "medium (118 g)", "0.5 cup (120 g)". Where two measures of a food would read the same, the
// detail is kept. `figure` writes the amount and the grams: number::text for the label a portion
// is named by (and stored), number::shown for the one a window offers.
QString measure_label(const Measure& measure, const std::vector<Measure>& all_of_food,
                      QString (*figure)(double) = number::text);

// ---- Search -------------------------------------------------------------------------------

// Search words: the text decomposed (NFKD), marks dropped, case folded, split at everything that
// is not a letter or a digit. "Crème brûlée, (NEAR)" gives "creme", "brulee", "near". The
// reference's names are split the same way when it is built.
QStringList words(const QString& text);

// What a typed text asks of a name: every word of `needed` starts a word of the name. A typed
// word that starts another typed word is implied by it and dropped. `first` is the first typed
// word, which orders the matches. `impossible` when no name of the reference has that many
// words, so nothing can match; empty `needed` matches nothing either.
struct Query {
    QStringList needed;
    QString first;
    bool impossible = false;
};
Query make_query(const QString& typed, int most_words_in_a_name);

struct Found {
    qint64 number = 0;
    QString name;
    double leucine_mg = 0.0;  // per 100 g
    std::optional<double> protein_g;
};

struct SearchResult {
    std::vector<Found> foods;  // the best `limit` matches, best first
    int total = 0;             // how many matched in all
    QString message;           // null unless the reference could not be read
};

// ---- Portions -----------------------------------------------------------------------------

// A portion of a food: the figures per 100 g times grams / 100; exchanges are leucine / 30.
struct Portion {
    double grams = 0.0;
    double leucine_mg = 0.0;
    std::optional<double> isoleucine_mg;
    std::optional<double> valine_mg;
    std::optional<double> protein_g;
    double exchanges = 0.0;
};
Portion portion(const Food& food, double grams);

// The share of the food's protein that is leucine, in % (leucine mg / (protein g x 1000) x 100);
// nothing when the food has no protein figure or none at all.
std::optional<double> leucine_share(const Food& food);

// The name a logged or saved portion carries: the food's name, the amount when it is not 1,
// and the measure: "Bananas, raw, medium (118 g)", "Bananas, raw, 2 x medium (236 g)",
// "Bananas, raw, 150 g". `measure_label` is measure_label()'s text, whose grams are replaced
// by the portion's `grams`; an empty one means the amount is in grams.
QString portion_name(const QString& food, double amount, const QString& measure_label,
                     double grams);

// ---- The file -----------------------------------------------------------------------------

// The messages are English here and handed out in the language in force (languages::tr with
// the context "food_reference").
inline const QString kMissing = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "food_reference",
    "The food reference is not installed: its file was not found beside the program. "
    "Everything else works as before; reinstalling Brevanto brings it back."));
// %1 is what is wrong with it.
inline const QString kDamaged = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "food_reference",
    "The food reference cannot be read (%1). Everything else works as before; reinstalling "
    "Brevanto brings it back."));

// An open reference. Every read is on its own read-only connection.
class Reference {
  public:
    // Opens the file read-only and checks that it is a whole reference of this program (its
    // format, its tables, its count of foods). The counting reads the whole file, so it is done
    // once a run for a file that stays the same, unchanged. Nothing, with kMissing or kDamaged
    // in `message`, otherwise.
    static std::unique_ptr<Reference> open(const QString& path, QString* message);

    // The foods whose names hold every typed word, best first: names whose first word is the
    // first typed word (or its plural), then those whose first word starts with it, then the
    // rest; within each, raw and plain forms before prepared ones, then shorter names first.
    // Any text a user can type is taken as plain words and never gives an error.
    SearchResult search(const QString& typed, int limit) const;

    std::optional<Food> food(qint64 number) const;
    std::vector<Measure> measures(qint64 number) const;  // in the USDA's order
    int food_count() const { return food_count_; }

    // The query a search runs for `needed` words; the benchmark's floor runs the same. Its
    // parameters: ?1 the first typed word, ?2 and ?3 it with "s" and "es" added, ?4 it with
    // U+10FFFF added, ?5 the limit; then for each needed word i (from 0) ?(6 + 2i) the word and
    // ?(7 + 2i) it with U+10FFFF added. Its columns: number, name, leucine_mg, protein_g and
    // the count of all matches.
    static QByteArray search_sql(int needed_words);

  private:
    explicit Reference(brevanto::Connection conn) : conn_(std::move(conn)) {}
    mutable brevanto::Connection conn_;
    int food_count_ = 0;
    int most_words_ = 0;
};

}  // namespace food_reference
