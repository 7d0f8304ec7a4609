/*
 * Compares two food list cells given as text, parsing them only when their column sorts by number,
 * and picks a row's background colour.
 */
#include "meals/row_order.h"

#include "calc/number.h"

namespace meals {

RowCompare compare_rows(int column, bool tick_a, bool tick_b, QStringView a, QStringView b) {
    if (!orders_by_number(column)) return compare_rows(column, tick_a, tick_b, 0.0, 0.0);
    return compare_rows(column, tick_a, tick_b, number::value(a), number::value(b));
}

quint32 row_background(int view_row, bool selected) {
    if (selected) return 0x707070;
    return view_row % 2 == 0 ? 0xD8D8D8 : 0xF8F8F8;
}

}  // namespace meals
