// Builds food-reference.sqlite from data/food-reference/ at build time:
//   make_food_reference_db FOODS.tsv MEASURES.tsv OUT.sqlite
#include "reference/reference_build.h"

#include <QString>

#include <cstdio>

// Takes exactly three paths and reports through the exit status: 2 for a wrong argument count, 1
// when the build fails, with its reason on stderr, 0 otherwise. Success is a null string, not
// merely an empty one.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: make_food_reference_db FOODS.tsv MEASURES.tsv OUT.sqlite\n", stderr);
        return 2;
    }
    const QString error =
        food_reference::build_file(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                                   QString::fromLocal8Bit(argv[3]));
    if (!error.isNull()) {
        std::fprintf(stderr, "make_food_reference_db: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
