#pragma once

#include <QString>

// How a save from one of the record dialogs ended. Every outcome but Stored carries exactly one
// message for the user.
enum class SaveOutcome {
    Stored,
    Rejected,                 // the entries fail validation; nothing was opened
    ChangedSinceCalculation,  // servings or protein no longer match the calculation
    CannotOpen,               // the data file could not be opened
    InsertFailed,             // BEGIN, the insert or COMMIT failed; rolled back
};
