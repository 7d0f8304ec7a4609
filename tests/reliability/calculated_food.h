#pragma once

#include "calc/calc_leucine.h"
#include "dialogs/save_food.h"

// A food as the Add dialog would save it right after a calculation: the figures are the ones
// the calculator gives for these servings and this protein, and the fields are unchanged since.
inline FoodEntry calculated_food(const QString& name, const QString& category,
                                 const QString& servings, const QString& protein) {
    const LeucineResult r = calc_leucine(protein, servings, QString());
    FoodEntry e;
    e.name = name;
    e.category = category;
    e.servings = e.calc_servings = servings;
    e.protein = e.calc_protein = protein;
    e.leucine = r.leucine_text;
    e.exchanges = r.exchanges_text;
    e.today = QStringLiteral("2024-05-01");
    return e;
}
