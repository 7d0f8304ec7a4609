#include "meals/meal_totals.h"

#include "calc/number.h"

#include <cmath>
#include <limits>

namespace meals {

namespace {

constexpr qint64 kMin = std::numeric_limits<qint32>::min();
constexpr qint64 kMax = std::numeric_limits<qint32>::max();

qint32 saturate(qint64 value) { return qint32(qBound(kMin, value, kMax)); }

qint32 add(qint32 total, qint32 amount, bool ticked) {
    return saturate(ticked ? qint64(total) + amount : qint64(total) - amount);
}

}  // namespace

qint32 whole_number(QStringView text) {
    // value() is always finite, so the comparisons below decide every case before the cast.
    const double rounded = std::round(number::value(text));
    if (rounded >= double(kMax)) return qint32(kMax);
    if (rounded <= double(kMin)) return qint32(kMin);
    return qint32(rounded);
}

TotalLabels apply_tick(bool ticked, QStringView leucine, QStringView protein, QStringView exchanges,
                       MealTotals& totals) {
    totals.leucine = add(totals.leucine, whole_number(leucine), ticked);
    totals.protein = add(totals.protein, whole_number(protein), ticked);
    totals.exchanges = add(totals.exchanges, whole_number(exchanges), ticked);
    // Whole numbers have no decimal separator to localise, and a number's shortest text would
    // write a large total as "8e+06".
    return {QString::number(totals.protein), QString::number(totals.leucine),
            QString::number(totals.exchanges)};
}

}  // namespace meals
