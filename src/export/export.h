#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// The data as CSV files (see csv.h for how they are written), for a spreadsheet or a clinic:
//   saved-foods.csv    every saved food (a list, not a record of days: the range does not apply)
//   diary-entries.csv  each food eaten in the range, by day and time
//   daily-totals.csv   each day of the range with entries: its totals against its allowance
//   blood-levels.csv   each blood sample taken in the range, its levels in µmol/L
//   recipes.csv        each ingredient of every recipe, with its recipe's name and portions
//                      (a list, not a record of days: the range does not apply)
// Every file has a header row; a diary never used gives its files with the header only.
namespace data_export {

struct Range {
    std::optional<QDate> from;  // nothing: from the first day there is
    std::optional<QDate> to;    // nothing: to the last
};

struct Outcome {
    bool ok = true;
    QString message;           // the one message on failure
    QStringList files;         // the files written, on success
    bool made_folder = false;  // the folder did not exist and was made for the export
    explicit operator bool() const { return ok; }
};

inline const QString kSavedFoods = QStringLiteral("saved-foods.csv");
inline const QString kDiaryEntries = QStringLiteral("diary-entries.csv");
inline const QString kDailyTotals = QStringLiteral("daily-totals.csv");
inline const QString kBloodLevels = QStringLiteral("blood-levels.csv");
inline const QString kRecipes = QStringLiteral("recipes.csv");

// Writes the files into `folder`, replacing files of the same names (which keep their mode; new
// ones, and ones put where a link was, are readable by their owner only). All are read in one
// read transaction, so they agree with each other, and written under temporary names first: on
// a failure none of them is placed (those placed before it are put back as they were) and
// nothing half-written is left. A name in `folder` that leads to the data file or its journal is
// refused before anything is written. A missing folder is made (readable by its owner only) once
// the data have been read, and taken away again when the export then fails.
Outcome export_csv(const QString& folder, const Range& range);

// The confirmation the window shows; it says so when the folder was made for the export.
QString exported_message(const QString& folder, const QStringList& files, bool made_folder = false);

// The messages in English; export_csv() gives them in the language in force
// (languages::translated("data_export", ...)).
//: %1 the folder as a full path, %2 the system's reason.
inline const QString kExportFailed = QString::fromUtf8(
    QT_TRANSLATE_NOOP("data_export", "The export to %1 could not be written. Error: %2"));
//: %1 the file of the export, as a full path.
inline const QString kExportIsDataFile = QString::fromUtf8(
    QT_TRANSLATE_NOOP("data_export",
                      "The export could not be written: %1 is the data file itself; choose "
                      "another folder."));
//: %1 the file of the export, as a full path.
inline const QString kExportIsJournal = QString::fromUtf8(
    QT_TRANSLATE_NOOP("data_export",
                      "The export could not be written: %1 is the data file's journal; choose "
                      "another folder."));

}  // namespace data_export
