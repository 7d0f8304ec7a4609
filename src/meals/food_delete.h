#pragma once

#include <QString>

// Deleting a saved food from the data file.
namespace meals {

enum class DeleteOutcome { Deleted, NothingMatched, CannotOpen, Failed };

struct DeleteResult {
    DeleteOutcome outcome = DeleteOutcome::NothingMatched;
    QString message;  // null unless CannotOpen or Failed
};

// Deletes the food whose ID and category are those of a list row, in a transaction of its own.
// The ID is bound as a whole number: an ID text that is not one (the list only ever holds the
// stored integer IDs, so this means a damaged table) matches nothing and never reaches SQL.
// A row that no longer matches is no failure. The data file that cannot be opened gives
// "The database couldn't be opened. Error: ..."; a failing statement gives "Error: ..." and is
// rolled back.
DeleteResult delete_food(const QString& id, const QString& category);

}  // namespace meals
