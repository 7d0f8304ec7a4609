#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

// Ticking foods into the meal totals.
namespace meals {

// A cell's figure as the totals count it: the number parse's value (empty text and text that
// is not a number read 0), rounded to the nearest whole number with halves away from zero
// (2.5 is 3, -2.5 is -3), then held to the 32-bit range (1e12 counts as 2147483647). Every
// text gives a whole number; none gives undefined behaviour.
qint32 whole_number(QStringView text);

struct MealTotals {
    qint32 leucine = 0;
    qint32 protein = 0;
    qint32 exchanges = 0;
};

struct TotalLabels {
    QString protein;
    QString leucine;
    QString exchanges;
};

// Adds (ticked) or takes away (unticked) a row's whole-number leucine, protein and exchanges.
// A total that would leave the 32-bit range stops at its limit instead of wrapping round to the
// other sign; short of that, unticking a row takes away exactly what ticking it added. Gives
// the three totals as label texts: plain digits with a leading minus when negative.
TotalLabels apply_tick(bool ticked, QStringView leucine, QStringView protein, QStringView exchanges,
                       MealTotals& totals);

}  // namespace meals
