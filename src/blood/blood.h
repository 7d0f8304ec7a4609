#pragma once

#include "db/data_identity.h"
#include "db/store.h"

#include <QString>

#include <optional>
#include <vector>

// Blood levels: the plasma amino acids the clinic measures in each blood sample, beside a
// leucine target range the user types from the clinic's letter.
//
// Levels are stored in µmol/L and shown in the unit the user chooses; mg/dL is worked out from
// each amino acid's molar mass. The unit and the target range live in one settings row, written
// the first time the user changes either, never when the window opens.
//
// Every operation opens its own connection, as the rest of the program does, and gives its
// outcome with at most one message for the user.
namespace blood {

// The tables of blood levels: blood_samples one row per sample, found by day through its
// index; blood_settings the one row of the unit and the target range.
extern const schema::Feature kBloodSchema;
inline constexpr int kBloodVersion = 2;

// ---- Units --------------------------------------------------------------------------------

enum class Acid { Leucine, Isoleucine, Valine, Alloisoleucine };
inline constexpr Acid kAcids[] = {Acid::Leucine, Acid::Isoleucine, Acid::Valine,
                                  Acid::Alloisoleucine};
// "Leucine", ..., in the language in force.
QString acid_name(Acid acid);

enum class Unit { MicromolPerLitre, MilligramPerDecilitre };
QString unit_text(Unit unit);  // "µmol/L", "mg/dL"

// g/mol: leucine, isoleucine and alloisoleucine 131.17, valine 117.15.
double molar_mass(Acid acid);
// 1 mg/dL is 10 mg/L, which is 10,000 ÷ M µmol/L.
double to_umol(double value, Acid acid, Unit unit);
double from_umol(double umol, Acid acid, Unit unit);

// A level for reading in `unit`: rounded to 2 decimals in µmol/L and 3 in mg/dL, written by
// number::shown (the user's decimal separator). A level typed in either unit with no more
// decimals than that reads back as typed, while a converted one does not trail the binary
// conversion's last digits. Only windows and the report show it; the data file keeps numbers.
QString level_text(double umol, Acid acid, Unit unit);

// ---- Reading ------------------------------------------------------------------------------

// Plasma amino-acid levels are stored in µmol/L.
struct Sample {
    qint64 id = 0;
    QString day;                                               // yyyy-MM-dd
    QString time;                                              // HH:mm
    double leucine = 0.0;                                      // µmol/L, required
    std::optional<double> isoleucine, valine, alloisoleucine;  // µmol/L
    QString note;
};
std::optional<double> level(const Sample& sample, Acid acid);  // leucine always has one

struct SamplesRead {
    std::vector<Sample> samples;
    QString message;
    // The file the samples were read from; unknown for a read on a connection of the caller's.
    data_identity::Identity file;
};
// Samples from `first` to `last` (yyyy-MM-dd, both included), oldest first. A file without
// the blood tables reads as no samples, with no message and without writing anything.
SamplesRead read_samples(const QString& first, const QString& last);
// The same on a connection already open.
SamplesRead read_samples(brevanto::Connection& conn, const QString& first, const QString& last);
// Every sample, oldest first.
SamplesRead read_all_samples();

// The query the samples of a range come from; it runs on the (day, time) index.
extern const char* const kRangeQuery;

// The leucine target range the user typed from the clinic's letter; no built-in default.
struct Target {
    std::optional<double> low, high;  // µmol/L
};
struct TargetRead {
    Target target;
    QString message;
};
TargetRead read_target();

// The unit the user chose (µmol/L until they choose another) and the target range.
struct SettingsRead {
    Unit unit = Unit::MicromolPerLitre;
    Target target;
    QString message;
};
SettingsRead read_settings();
SettingsRead read_settings(brevanto::Connection& conn);

enum class Standing { NoTarget, Below, Within, Above };
Standing standing(double leucine_umol, const Target& target);
// "below the target range", "within ...", "above ...", in the language in force.
QString standing_text(Standing);

// ---- Writing ------------------------------------------------------------------------------

// Every feature's write outcome (see db/store.h): Replaced when the data file was replaced
// since the samples were read, Changed when the sample is no longer as they showed it.
using Outcome = store::Outcome;
using Result = store::Result;

// The add panel's fields as typed; the levels in `unit`.
struct SampleInput {
    QString day;   // yyyy-MM-dd
    QString time;  // H:mm
    QString leucine;
    QString isoleucine;
    QString valine;
    QString alloisoleucine;
    QString note;
    Unit unit = Unit::MicromolPerLitre;
};

inline const QString kBadDay = QString::fromUtf8(
    QT_TRANSLATE_NOOP("blood", "Type the day as year-month-day, for example 2024-05-01."));
inline const QString kBadTime = QString::fromUtf8(
    QT_TRANSLATE_NOOP("blood", "Type the time as hours and minutes, for example 08:30."));
inline const QString kBadLeucine = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "blood", "Type the leucine level as a number, 0 or more, for example 250. Nothing was saved."));
// %1 is the amino acid's name.
//: %1 is an amino acid's name as it reads mid-sentence: isoleucine, valine or alloisoleucine.
inline const QString kBadOther = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "blood", "The %1 level must be a number, 0 or more, or left empty. Nothing was saved."));
inline const QString kTooLarge =
    QString::fromUtf8(QT_TRANSLATE_NOOP("blood", "The levels are too large to save."));
inline const QString kBadTarget = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "blood",
    "Each end of the target range must be a number, 0 or more, or left empty. Nothing was "
    "saved."));
inline const QString kTargetReversed = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "blood", "The low end of the target range must not be above its high end. Nothing was saved."));

// The sample the fields make, or the one message saying what is wrong with them.
struct SampleCheck {
    std::optional<Sample> sample;
    QString message;
};
SampleCheck make_sample(const SampleInput& input);

// Saves one sample; the tables are made with the first write of all. Gives the new ID in `id`.
Result add_sample(const SampleInput& input, qint64* id = nullptr);

// The parts of a sample the list edits in place, one at a time.
enum class Field { Day, Time, Leucine, Isoleucine, Valine, Alloisoleucine, Note };
// A sample's part as the list shows it, levels in `unit`.
QString field_text(const Sample& sample, Field field, Unit unit);
// The sample with one part changed to `text`, checked as the add panel's fields are. The other
// parts keep their stored values exactly, so an edit never rounds what it did not touch.
SampleCheck edited_sample(const Sample& before, Field field, const QString& text, Unit unit);

// The writes below act on a sample as a window read it, from the file `seen`
// (SamplesRead::file). Each checks inside its transaction that the data path still names that
// file (otherwise Outcome::Replaced with data_identity::kReplaced) and that the sample is stored
// exactly as read (otherwise Outcome::Changed with data_identity::kRowChanged), so a sample of
// another file, or one that another copy of the program changed, is never touched.

// Stores a sample's new values (`after`, of the same ID) in place of `before`.
Result update_sample(const Sample& before, const Sample& after,
                     const data_identity::Identity& seen);
Result remove_sample(const Sample& sample, const data_identity::Identity& seen);
// Puts a removed sample back under its own ID (undo); Changed when that ID holds another sample.
Result restore_sample(const Sample& sample, const data_identity::Identity& seen);

// Remembers the unit the user chose.
Result save_unit(Unit unit);
// Stores the target range typed in `unit`; both ends empty clear it.
Result save_target(const QString& low, const QString& high, Unit unit);

}  // namespace blood
