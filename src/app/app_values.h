#pragma once

#include <QString>
#include <QtGlobal>

// The application-wide values through which the calculator, the add-food dialog and the meals
// page hand figures to each other. They live for the process and are never stored. `App`
// inherits them, so they read as App::CALC_LEUC and so on.
struct AppValues {
    // The last calculation with a result, as text; emptied together after a food is saved.
    static inline QString CALC_LEUC;
    static inline QString CALC_EXCHG;
    // The servings and protein texts that last calculation was made from, so a save can tell
    // whether the fields were changed since.
    static inline QString CALC_SERVINGS;
    static inline QString CALC_PROTEIN;

    // The recommended daily leucine last read from or written to the data file. A calculation
    // subtracts from this, never from whatever the Leucine Remaining field happens to show.
    static inline QString DAILY_LEUC;

    // Running totals of the ticked foods on the meals page; reset each time it is shown.
    static inline qint32 MEAL_TOTAL_LEUC = 0;
    static inline qint32 MEAL_TOTAL_EXCG = 0;
    static inline qint32 MEAL_TOTAL_PROT = 0;
};
