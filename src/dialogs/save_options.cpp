#include "dialogs/save_options.h"

#include "calc/number.h"
#include "db/db_routines.h"

bool valid_daily_leuc(const QString& text) {
    const auto value = number::parse(text);
    return value && *value >= 0.0 && *value <= 10000.0;
}

SaveOptionsResult save_options(const QString& text) {
    if (!valid_daily_leuc(text)) return {SaveOutcome::Rejected, kOptionsRejected};

    QString message;
    auto conn = db_routines::open_db(message);
    if (!conn) return {SaveOutcome::CannotOpen, message};

    const brevanto::DbOutcome written =
        conn->write("INSERT OR REPLACE INTO options (ID, rec_daily_leuc) VALUES (1, ?)", {text});
    if (!written) return {SaveOutcome::InsertFailed, written.message};
    return {};
}
