/*
 * Deletes one food by ID and category and reports how it went. The ID text is parsed before any
 * write starts. The check that the file is still the one the caller read runs in the same write
 * callback that supplies the DELETE, and the variables captured there decide the outcome
 * afterwards.
 */
#include "meals/food_delete.h"

#include "app/languages.h"
#include "db/db_routines.h"

#include <charconv>
#include <optional>

namespace meals {

namespace {

// Optional minus and decimal digits only, within 64 bits: the form SQLite gives an integer ID.
std::optional<qint64> whole_id(const QString& text) {
    const QByteArray latin = text.toLatin1();
    const char* begin = latin.constData();
    const char* end = begin + latin.size();
    if (begin == end) return std::nullopt;
    qint64 value = 0;
    const auto [stop, ec] = std::from_chars(begin, end, value);
    // Parsing stops at the first character that is no digit: "12a" gives 12 with stop before end,
    // so it is rejected rather than taken as 12.
    if (ec != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

DeleteResult delete_food(const QString& id, const QString& category,
                         const data_identity::Identity& seen) {
    QString message;
    auto conn = db_routines::open_db(message);
    if (!conn) return {DeleteOutcome::CannotOpen, message};

    const std::optional<qint64> key = whole_id(id);
    if (!key) return {DeleteOutcome::NothingMatched, {}};

    int changes = 0;
    bool replaced = false;
    const brevanto::DbOutcome outcome =
        conn->write([&](brevanto::Connection&) -> std::optional<std::vector<brevanto::WriteStep>> {
            if (!data_identity::still(seen)) {
                replaced = true;
                // With no steps nothing is deleted; the flag tells this apart from a DELETE that
                // matched no row.
                return std::vector<brevanto::WriteStep>{};
            }
            return std::vector<brevanto::WriteStep>{
                {"DELETE FROM foods WHERE ID = ? AND food_ctg = ?", {*key, category}, &changes}};
        });
    if (!outcome) return {DeleteOutcome::Failed, outcome.message};
    if (replaced)
        return {DeleteOutcome::Replaced,
                languages::translated("data_identity", data_identity::kReplaced)};
    return {changes > 0 ? DeleteOutcome::Deleted : DeleteOutcome::NothingMatched, {}};
}

}  // namespace meals
