#pragma once

#include "db/data_identity.h"
#include "db/store.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>
#include <vector>

// The diary: what was eaten each day, against that day's leucine allowance.
//
// Entries keep their own copy of the food's name and figures, so deleting or re-saving a food
// never changes the past. Figures are stored as numbers (REAL) so a day's or a range's totals
// can be summed in SQL; a double goes in and out of SQLite unchanged, and the window writes them
// with number::text.
//
// Every operation opens its own connection, as the rest of the program does, and gives its
// outcome with at most one message for the user.
namespace diary {

// The diary's tables. diary_days holds each day's allowance as it was when the day's first
// entry was logged; diary_entries one row per food eaten, found by day through its index.
extern const schema::Feature kDiarySchema;
inline constexpr int kDiaryVersion = 1;
// The entries' isoleucine and valine (mg), added to diary_entries by the first write of an entry
// that carries either; the diary's tables with them when it is the first entry of all. A file
// without them reads as entries whose isoleucine and valine are not known.
extern const schema::Feature kAminoAcidsSchema;
inline constexpr int kAminoAcidsVersion = 3;

// The meal categories, as the Add dialog offers them.
extern const QStringList kMeals;

// Days and times as the tables hold them.
QString day_text(QDate day);    // yyyy-MM-dd
QString time_text(QTime time);  // HH:mm

// The meal a time of day most likely belongs to, for an entry whose food has no category.
QString meal_for_time(QTime time);

struct Entry {
    qint64 id = 0;
    QString day;   // yyyy-MM-dd
    QString time;  // HH:mm
    QString meal;
    QString food;
    std::optional<double> servings;  // servings of the food's label; nothing when not known
    // The protein eaten in grams (servings times protein per serving), so the entry's leucine
    // is its protein times 60 when it came from a calculation; nothing when not given.
    std::optional<double> protein;
    double leucine = 0.0;           // mg eaten
    double exchanges = 0.0;         // 30 mg of leucine each
    std::optional<qint64> food_id;  // the saved food it was logged from, as a reference only
    // mg eaten; nothing when not known (nutrition labels rarely give them)
    std::optional<double> isoleucine = std::nullopt;
    std::optional<double> valine = std::nullopt;

    bool has_amino_acids() const { return isoleucine || valine; }
};

// Every feature's write outcome (see db/store.h).
using Outcome = store::Outcome;
using Result = store::Result;

// ---- Reading ------------------------------------------------------------------------------

struct DayRead {
    std::vector<Entry> entries;  // ordered by time, then by when they were logged
    // The day's allowance in mg: the one recorded with the day; for today and later days with
    // none recorded yet, the allowance in force. Nothing when none is set (or it is no number).
    std::optional<double> allowance;
    QString message;               // null unless the file cannot be opened or read
    data_identity::Identity file;  // the file the entries were read from
};

// A file without the diary's tables (made by an earlier version, or a diary never used) reads
// as a diary without entries, with no message and without writing anything.
DayRead read_day(const QString& day, const QString& today);

// The query the day's entries come from; it runs on the (day, time) index. kDayQuery reads a
// file whose entries have no isoleucine and valine columns (as unknown); kDayQueryAminoAcids one
// that has them.
extern const char* const kDayQuery;
extern const char* const kDayQueryAminoAcids;

// One day's leucine total, for History.
struct DayTotal {
    QString day;
    double leucine = 0.0;
    double protein = 0.0;
    double exchanges = 0.0;
    int entries = 0;
    std::optional<double> allowance;  // as recorded for the day
    // The sums over the day's entries whose isoleucine or valine is known, and how many those
    // are: a sum of fewer than `entries` is not the whole day's.
    double isoleucine = 0.0;
    int isoleucine_entries = 0;
    double valine = 0.0;
    int valine_entries = 0;
};

// A day's isoleucine or valine for a person to read: "Isoleucine 120 mg" when every entry has
// it, "Isoleucine 120 mg in 2 of 3 entries" when only some do; empty when none does. `figure`
// writes the sum as its place shows figures. The sentence is the language in force's, and so is
// the name when it is "Isoleucine" or "Valine" (pass the English name).
QString amino_acid_text(const QString& name, double sum, int known, int entries,
                        QString (*figure)(double));
struct RangeRead {
    std::vector<DayTotal> days;  // days with entries only, oldest first
    QString message;
};
// Totals per day from `first` to `last` (yyyy-MM-dd, both included), by one GROUP BY query.
RangeRead read_totals(const QString& first, const QString& last);
// The same on a connection already open, as when one view reads several things at once.
RangeRead read_totals(brevanto::Connection& conn, const QString& first, const QString& last);

// What the Food field completes to: names logged before (most recently logged first), then
// saved foods not among them (most recently saved first). A name carries the figures of one
// portion: the saved food's when it is one, otherwise those of its last entry.
struct Suggestion {
    QString food;
    QString meal;      // the saved food's category or the last entry's meal; may be empty
    QString servings;  // texts for the add panel, as number::text writes figures
    QString leucine;
    QString protein;
    QString exchanges;
    std::optional<qint64> food_id;  // set for a saved food
    QString isoleucine = {};        // empty when not known
    QString valine = {};
};
struct SuggestionsRead {
    std::vector<Suggestion> suggestions;
    QString message;
};
SuggestionsRead read_suggestions();

// ---- Writing ------------------------------------------------------------------------------

// The add panel's fields as typed. The figures are those of one portion; the entry holds
// portion times each. Servings empty counts as 1 serving; protein may be empty; exchanges empty
// are worked out as leucine / 30. Isoleucine and valine (mg) may be empty: not known.
struct LogInput {
    QString day;
    QString time;
    QString meal;
    QString food;
    QString portion;
    QString servings;
    QString leucine;
    QString protein;
    QString exchanges;
    std::optional<qint64> food_id;
    QString isoleucine = {};
    QString valine = {};
};

inline const QString kNoFood =
    QString::fromUtf8(QT_TRANSLATE_NOOP("diary", "Type the food's name before logging it."));
inline const QString kBadPortion = QString::fromUtf8(
    QT_TRANSLATE_NOOP("diary", "The portion must be a number above 0, for example 1 or 0.5."));
inline const QString kBadServings =
    QString::fromUtf8(QT_TRANSLATE_NOOP("diary", "The servings must be a number above 0."));
inline const QString kBadLeucine = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "diary",
    "Type the leucine in mg as a number, 0 or more, for example 120. Nothing was logged."));
inline const QString kBadProtein = QString::fromUtf8(
    QT_TRANSLATE_NOOP("diary", "The protein in g must be a number, 0 or more, or left empty."));
inline const QString kBadIsoleucine = QString::fromUtf8(
    QT_TRANSLATE_NOOP("diary", "The isoleucine in mg must be a number, 0 or more, or left empty."));
inline const QString kBadValine = QString::fromUtf8(
    QT_TRANSLATE_NOOP("diary", "The valine in mg must be a number, 0 or more, or left empty."));
inline const QString kBadExchanges = QString::fromUtf8(
    QT_TRANSLATE_NOOP("diary", "The exchanges must be a number, 0 or more, or left empty."));
inline const QString kBadTime = QString::fromUtf8(
    QT_TRANSLATE_NOOP("diary", "Type the time as hours and minutes, for example 13:30."));
inline const QString kBadMeal =
    QString::fromUtf8(QT_TRANSLATE_NOOP("diary", "Choose one of the meals."));
inline const QString kBadDay =
    QString::fromUtf8(QT_TRANSLATE_NOOP("diary", "The day is not a date."));
inline const QString kTooLarge =
    QString::fromUtf8(QT_TRANSLATE_NOOP("diary", "The figures are too large to log."));

// The entry the panel's fields make, or the one message saying what is wrong with them.
struct EntryCheck {
    std::optional<Entry> entry;
    QString message;
};
EntryCheck make_entry(const LogInput& input);

// Logs one entry: the day's allowance is recorded with the day's first entry, and the diary's
// tables are made with the first entry of all. Gives the new entry's ID in `id`.
Result log_entry(const LogInput& input, qint64* id = nullptr);

// A food of the meals page as its cells hold it.
struct FoodCells {
    QString name;
    QString category;
    QString servings;
    QString leucine;
    QString protein;  // per serving
    QString exchanges;
    QString id;
};
inline const QString kNothingTicked = QString::fromUtf8(
    QT_TRANSLATE_NOOP("diary", "Tick the foods of the meal first, then log them."));
// The message for a ticked food whose leucine cannot be logged; %1 is its name.
inline const QString kBadFoodLeucine = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "diary", "The leucine of “%1” is not a number of mg, 0 or more, so nothing was logged."));
// Logs each food as one entry of `day` at `time`, all in one transaction or none.
Result log_foods(const std::vector<FoodCells>& foods, const QString& day, const QString& time);

// An entry's texts after an edit in the table, checked as the add panel's are (the portion is
// the entry itself). Empty protein stays empty; empty exchanges become leucine / 30. texts_of
// writes the figures with number::text and the meal as stored; the table shows them through
// number::shown and languages::meal_name.
struct EntryTexts {
    QString time;
    QString meal;
    QString food;
    QString servings;
    QString protein;
    QString leucine;
    QString exchanges;
    QString isoleucine = {};  // empty stays unknown
    QString valine = {};
};
EntryTexts texts_of(const Entry& entry);

// A figure as the Diary shows it: to two decimals at most ("0.77" for 23 mg in exchanges),
// where the stored figure may run to seventeen digits, with the user's decimal separator
// (number::shown). For reading only: files and CSV keep number::text. Edits start from the
// exact figure.
QString shown(double figure);
// The same for a figure's text; a text that is no number is shown as it is.
QString shown(const QString& figure_text);
EntryCheck edited_entry(const Entry& before, const EntryTexts& texts);

// The writes below act on an entry as a window read it, from the file `seen` (DayRead::file).
// Each checks inside its transaction that the data path still names that file (otherwise
// Outcome::Replaced with data_identity::kReplaced) and that the entry is stored exactly as read
// (otherwise Outcome::Changed with data_identity::kRowChanged): an entry deleted in another copy
// of the program, whose ID came back with another food after a restore, is never touched.

// Stores an entry's new figures (`after`, of the same ID and day) in place of `before`.
Result update_entry(const Entry& before, const Entry& after, const data_identity::Identity& seen);
// Removes an entry; its day keeps its allowance.
Result remove_entry(const Entry& entry, const data_identity::Identity& seen);
// Puts a removed entry back under its own ID (undo); Changed when that ID holds another entry.
Result restore_entry(const Entry& entry, const data_identity::Identity& seen);

// ---- From the calculator -----------------------------------------------------------------

// The calculator's last result and its fields now, as the Add dialog reads them.
struct Calculation {
    QString leucine;  // empty when nothing was calculated (or the result was saved as a food)
    QString exchanges;
    QString calc_servings;  // the fields the result was made from
    QString calc_protein;
    QString servings;  // the fields as they stand now
    QString protein;
};
inline const QString kNoCalculation =
    QString::fromUtf8(QT_TRANSLATE_NOOP("diary", "Calculate a food first, then log it."));

// The add panel's figures for one portion of the calculated food. A field changed since the
// calculation gets the Add dialog's message: the figures would no longer fit it.
struct PanelFigures {
    bool ok = false;
    QString message;
    QString servings;
    QString leucine;
    QString protein;  // eaten: servings times protein per serving, so leucine = protein x 60
    QString exchanges;
};
PanelFigures figures_from_calculation(const Calculation& calc);

// ---- The allowance ------------------------------------------------------------------------

// The steps that bring today's recorded allowance in line with a newly saved one. Past days
// never change; a file without the diary's tables gains none. Run in the options save's
// transaction.
std::optional<std::vector<brevanto::WriteStep>> allowance_steps(brevanto::Connection& conn,
                                                                const QString& allowance,
                                                                const QString& today);

}  // namespace diary
