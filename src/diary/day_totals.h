#pragma once

#include "diary/diary.h"

#include <QString>

#include <optional>
#include <vector>

namespace diary {

// How close a day is to its allowance. The window colours the bar and the words by it, and the
// words say it too, so colour is never the only sign.
enum class Level { NoAllowance, Within, Near, Over };

// Near the limit from this share of the allowance on.
inline constexpr double kNearShare = 0.9;

struct DayTotals {
    double leucine = 0.0;
    double protein = 0.0;
    double exchanges = 0.0;
    std::optional<double> allowance;
    Level level = Level::NoAllowance;
    int percent = 0;  // of the allowance, rounded down; 0 without one

    QString leucine_text;    // "345 of 1500 mg", or "345 mg, no allowance set"
    QString remaining_text;  // "1155 mg left", "1455 mg left, near the limit",
                             // "200 mg over the limit", or empty without an allowance
    QString protein_text;    // "Protein 5.75 g"
    QString exchanges_text;  // "Exchanges 11.5"
    // Empty when no entry has the figure; "Isoleucine 120 mg", or "Isoleucine 120 mg in 2 of 3
    // entries" when only some have it (see amino_acid_text).
    QString isoleucine_text;
    QString valine_text;
};

DayTotals day_totals(const std::vector<Entry>& entries, std::optional<double> allowance);

}  // namespace diary
