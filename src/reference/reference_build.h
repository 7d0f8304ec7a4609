#pragma once

#include <QByteArray>
#include <QString>

// Builds the food reference's SQLite file from the repository's text files
// (data/food-reference/foods.tsv and measures.tsv). The build runs it through a small tool; the
// fuzzer and the tests build small references with it.
namespace food_reference {

// Writes the reference to `out` under a temporary name and renames it into place, so a failed
// build never leaves a partial file where the program looks. Null on success, else what is
// wrong ("foods.tsv line 12: ...").
QString build_file(const QString& foods_tsv, const QString& measures_tsv, const QString& out);

// The same from the files' contents.
QString build_from_text(const QByteArray& foods, const QByteArray& measures, const QString& out);

}  // namespace food_reference
