#pragma once

#include "dialogs/save_outcome.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// Everything a food record is made of, as text, read at the moment Save is pressed.
struct FoodEntry {
    QString name;
    QString category;
    QString servings;  // the calculator's fields as they stand now
    QString protein;
    QString leucine;  // the last calculation
    QString exchanges;
    QString calc_servings;  // the fields that last calculation was made from
    QString calc_protein;
    QString today;  // yyyy-MM-dd
};

struct SaveFoodResult {
    SaveOutcome outcome = SaveOutcome::Stored;
    QString message;
    // Stored only: the recommended daily leucine read back after the commit, or nothing when
    // that read failed (which is not reported: the food itself is safely stored).
    std::optional<QString> daily_leuc;
};

// The messages in English; save_food hands them out in the language in force.
inline const QString kFoodRejected = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "save_food", "You must provide a food name and calculation to save a record."));
inline const QString kFoodChanged = QString::fromUtf8(
    //: "Calculate" is the calculator's button.
    QT_TRANSLATE_NOOP("save_food",
                      "The servings or protein changed after the last calculation. Press "
                      "Calculate again before saving the food."));

// Stores the food in the data file, the servings and protein as number::stored_form of the
// fields (where the locale writes a decimal comma, stored with the point). A food's leucine and
// exchanges must belong to the servings and protein stored beside them, so a field edited after the
// calculation is refused rather than stored next to figures that no longer fit it.
SaveFoodResult save_food(const FoodEntry& entry);
