#pragma once

#include "db/data_identity.h"

#include <QString>

// Deleting a saved food from the data file.
namespace meals {

enum class DeleteOutcome { Deleted, NothingMatched, CannotOpen, Failed, Replaced };

struct DeleteResult {
    DeleteOutcome outcome = DeleteOutcome::NothingMatched;
    QString message;  // null unless CannotOpen, Failed or Replaced
};

// Deletes the food whose ID and category are those of a list row, in a transaction of its own.
// The ID is bound as a whole number: an ID text that is not one (the list only ever holds the
// stored integer IDs, so this means a damaged table) matches nothing and never reaches SQL.
// A row that no longer matches is no failure. The data file that cannot be opened gives
// "The database couldn't be opened. Error: ..."; a failing statement gives "Error: ..." and is
// rolled back.
//
// `seen` is the file the list was read from (FoodModel::file()). IDs are never reused within one
// file, but a restored file numbers its foods afresh: when the data path names another file by
// the time the delete holds the write lock, nothing is deleted and the outcome is Replaced with
// data_identity::kReplaced.
DeleteResult delete_food(const QString& id, const QString& category,
                         const data_identity::Identity& seen);

}  // namespace meals
