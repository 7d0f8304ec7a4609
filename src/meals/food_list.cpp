/*
 * Runs the foods query and passes its rows on one at a time. The callback overload does the
 * reading, and the other builds on it to collect whole records as QString.
 */
#include "meals/food_list.h"

#include "db/db_routines.h"

namespace meals {

QString read_food_list(const std::function<void(const FoodBytes&)>& row) {
    QString message;
    auto conn = db_routines::open_db(message);
    if (!conn) return message;

    brevanto::Statement stmt(*conn, kFoodQuery);
    if (!stmt.prepared()) return brevanto::error_message(conn->error_text());

    std::array<int, FieldCount> column{};
    for (int f = 0; f < FieldCount; ++f) column[f] = stmt.column_index(kFoodColumns[f]);

    // Refilled for each row, so a callback must copy the bytes it wants to keep.
    FoodBytes record;
    for (;;) {
        switch (stmt.step()) {
            case brevanto::Statement::Step::Row:
                for (int f = 0; f < FieldCount; ++f) {
                    record[f] = column[f] < 0 ? QByteArrayView() : stmt.column_utf8(column[f]);
                }
                row(record);
                break;
            case brevanto::Statement::Step::Done:
                return {};
            case brevanto::Statement::Step::Error:
                return brevanto::error_message(conn->error_text());
        }
    }
}

FoodListRead read_food_list() {
    FoodListRead read;
    read.message = read_food_list([&](const FoodBytes& bytes) {
        FoodRecord& record = read.rows.emplace_back();
        // Decoding copies the text out while the views are still valid; rows collected before an
        // error stay beside its message.
        for (int f = 0; f < FieldCount; ++f) record[f] = QString::fromUtf8(bytes[f]);
    });
    return read;
}

}  // namespace meals
