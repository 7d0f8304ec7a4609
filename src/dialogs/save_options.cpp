/*
 * Checks the typed allowance, brings it to its stored form and writes it together with the diary's
 * steps for the day. One plan returns both, so they are written together or not at all.
 */
#include "dialogs/save_options.h"

#include "app/languages.h"
#include "calc/number.h"
#include "db/db_routines.h"
#include "diary/diary.h"

#include <QDate>

bool valid_daily_leuc(const QString& text) {
    const auto value = number::parse(text);
    // Both limits are accepted: 0 and 10000 pass, 10000.5 is refused. The test for a value comes
    // first, as text that does not parse has none to compare.
    return value && *value >= 0.0 && *value <= 10000.0;
}

SaveOptionsResult save_options(const QString& typed, const QString& today) {
    if (!valid_daily_leuc(typed)) {
        return {SaveOutcome::Rejected, languages::translated("save_options", kOptionsRejected), {}};
    }
    const QString text = number::stored_form(typed);

    QString message;
    auto conn = db_routines::open_db(message);
    if (!conn) return {SaveOutcome::CannotOpen, message, {}};

    const QString day = today.isEmpty() ? diary::day_text(QDate::currentDate()) : today;
    const brevanto::DbOutcome written = conn->write(
        [&](brevanto::Connection& c) -> std::optional<std::vector<brevanto::WriteStep>> {
            auto steps = diary::allowance_steps(c, text, day);
            // Without the diary's steps the options row is not written either.
            if (!steps) return std::nullopt;
            steps->insert(
                steps->begin(),
                {"INSERT OR REPLACE INTO options (ID, rec_daily_leuc) VALUES (1, ?)", {text}});
            return steps;
        });
    if (!written) return {SaveOutcome::InsertFailed, written.message, {}};
    return {SaveOutcome::Stored, {}, text};
}
