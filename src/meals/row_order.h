#pragma once

#include <QStringView>
#include <QtGlobal>

// How the food list orders and paints its rows.
namespace meals {

// The list's columns: 0 the tick, 1 and 2 the name and category, 3 to 6 the figures, 7 the ID.
enum FoodColumn { ColTick, ColFood, ColCtg, ColSrv, ColLeu, ColPrt, ColExc, ColId, ColumnCount };

inline bool orders_by_number(int column) { return column >= ColSrv && column <= ColId; }

struct RowCompare {
    bool handled = false;  // false: the list falls back to its own text order
    int result = 0;        // -1, 0 or 1: a before, equal to, after b in ascending order
};

// Compares two rows on a column, ascending:
//   - column 0 by tick, unticked first;
//   - columns 1 and 2 not handled: the list's text order decides;
//   - columns 3 to 7 by the number parse's value of the two cells (not-a-number reads 0), so 9
//     comes before 10 and 10 before 120.
// Any other column is not handled.
RowCompare compare_rows(int column, bool tick_a, bool tick_b, QStringView a, QStringView b);

// The same with the cells of a number column already parsed, for a list that parses each cell
// once instead of in every comparison of a sort. Inline: a sort calls it two million times.
inline RowCompare compare_rows(int column, bool tick_a, bool tick_b, double a, double b) {
    if (column == ColTick) return {true, int(tick_a) - int(tick_b)};
    if (!orders_by_number(column)) return {};
    // Both values are finite, so the difference is never NaN (it may be infinite, which still
    // has the right sign).
    const double difference = a - b;
    return {true, difference > 0 ? 1 : difference < 0 ? -1 : 0};
}

// The background of a row by its position in the list as shown, as 0xRRGGBB: stripes of
// #D8D8D8 (even rows, the first row included) and #F8F8F8 (odd rows); #707070 when selected.
quint32 row_background(int view_row, bool selected);

}  // namespace meals
