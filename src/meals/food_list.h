#pragma once

#include <QByteArrayView>
#include <QString>

#include <array>
#include <functional>
#include <vector>

// Reading the saved foods for the meals page.
namespace meals {

// The query the food list is built from; the list shows its rows in the order it delivers them.
inline constexpr const char* kFoodQuery = "SELECT * FROM foods";

// The list's cells of one food, each exactly as stored: name, category, servings, leucine,
// protein, exchanges and the record's ID.
enum FoodField { Name, Category, Servings, Leucine, Protein, Exchanges, Id, FieldCount };
using FoodRecord = std::array<QString, FieldCount>;

// The table's column behind each field. Columns are found by name, so a table whose columns
// were reordered by another program still fills every cell correctly; a column that is missing
// altogether leaves its cells empty.
inline constexpr std::array<const char*, FieldCount> kFoodColumns = {
    "food_nm", "food_ctg", "food_srv", "food_leu", "food_pro", "leuc_exc", "ID"};

// A record's fields as the UTF-8 bytes SQLite hands over, valid only while `row` runs.
using FoodBytes = std::array<QByteArrayView, FieldCount>;

// Reads the foods in query order and hands each record to `row` as it arrives, so a caller can
// keep them in whatever form it likes (the list keeps them compactly). Returns the one message for
// the user, or a null string:
//   - the data file cannot be opened: "The database couldn't be opened. Error: " and SQLite's
//     text, and no row is read;
//   - the query cannot be run at all (the foods table is missing, the file is not a database):
//     "Error: " and SQLite's text, for example "Error: no such table: foods";
//   - the read breaks off part way: "Error: " and SQLite's text; the rows handed over before
//     the failure stand.
QString read_food_list(const std::function<void(const FoodBytes&)>& row);

struct FoodListRead {
    std::vector<FoodRecord> rows;
    QString message;
};
FoodListRead read_food_list();

}  // namespace meals
