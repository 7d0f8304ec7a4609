/*
 * Stores one food row, then reads the daily leucine back over the same connection. The entry is
 * checked before the open, so a refused one does not touch the data file, and each failure returns
 * at once with its own outcome.
 */
#include "dialogs/save_food.h"

#include "app/languages.h"
#include "calc/number.h"
#include "db/db_routines.h"

SaveFoodResult save_food(const FoodEntry& entry) {
    if (entry.name.isEmpty() || entry.leucine.isEmpty()) {
        return {SaveOutcome::Rejected, languages::translated("save_food", kFoodRejected),
                std::nullopt};
    }
    // Compared as text, not as numbers: "2" changed to "2.0" already counts as a change and asks
    // for a new calculation.
    if (entry.servings != entry.calc_servings || entry.protein != entry.calc_protein) {
        return {SaveOutcome::ChangedSinceCalculation,
                languages::translated("save_food", kFoodChanged), std::nullopt};
    }

    QString message;
    auto conn = db_routines::open_db(message);
    if (!conn) return {SaveOutcome::CannotOpen, message, std::nullopt};

    const brevanto::DbOutcome written = conn->write(
        "INSERT OR REPLACE INTO foods (ID, entry_dt, food_nm, food_ctg, food_srv, food_leu, "
        "food_pro, leuc_exc) VALUES (NULL, ?, ?, ?, ?, ?, ?, ?)",
        {entry.today, entry.name, entry.category, number::stored_form(entry.servings),
         entry.leucine, number::stored_form(entry.protein), entry.exchanges});
    if (!written) return {SaveOutcome::InsertFailed, written.message, std::nullopt};

    return {SaveOutcome::Stored, {}, db_routines::read_daily_leuc(*conn).value};
}
