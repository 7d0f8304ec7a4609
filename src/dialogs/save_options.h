#pragma once

#include "dialogs/save_outcome.h"

#include <QString>
#include <QtGlobal>

struct SaveOptionsResult {
    SaveOutcome outcome = SaveOutcome::Stored;
    QString message;
    QString stored;  // Stored only: the allowance as the data file now holds it
};

// In English; save_options hands it out in the language in force.
inline const QString kOptionsRejected =
    QString::fromUtf8(QT_TRANSLATE_NOOP("save_options", "Please enter a value 0 to 10000"));

// Whether `text` is an acceptable recommended daily leucine: a number as the program reads
// numbers everywhere (so "nan", "inf" and numbers beyond a double are refused), 0 to 10000.
bool valid_daily_leuc(const QString& text);

// Stores the recommended daily leucine, as typed (number::stored_form: where the locale writes a
// decimal comma, it becomes the point), in the one options row. When the
// diary holds today (yyyy-MM-dd; the clock's date when empty), today's recorded allowance
// becomes the new one in the same transaction; earlier days keep theirs.
SaveOptionsResult save_options(const QString& text, const QString& today = QString());
