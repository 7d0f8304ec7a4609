#pragma once

#include <QString>

// Leucine is taken as 6 % of protein by weight; one exchange is 30 mg of leucine.
inline constexpr double kGramsToMilligrams = 1000.0;
inline constexpr double kLeucineShare = 0.06;
inline constexpr double kLeucinePerExchange = 30.0;

struct LeucineResult {
    bool has_result = false;
    double leucine = 0.0;
    double exchanges = 0.0;
    double remaining = 0.0;
    QString leucine_text;
    QString exchanges_text;
    QString remaining_text;
    // The line the calculator shows, in the user's language and with number::shown figures.
    QString output_text = QStringLiteral("0");
};

// From the protein per serving, the servings and the daily allowance (all as typed) to leucine
// in mg, exchanges and the remaining allowance. No result when protein or servings read as 0.
LeucineResult calc_leucine(const QString& protein, const QString& servings, const QString& daily);
