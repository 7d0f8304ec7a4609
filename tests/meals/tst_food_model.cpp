/*
 * Checks the food table model and the sorting proxy laid over it, from single cells up to long
 * chains of sorts, ticks and removals. Tests fill a FoodModel with records, act on it directly or
 * through a FoodSortProxy, and read the outcome back through the ordinary Qt model calls. A sort
 * starts from the order already shown, so a sequence of clicks matters as much as the last column
 * clicked. The expected order comes either from hand-written ID lists or from an independent
 * stable sort built on the model's own row comparison.
 */
#include "calc/number.h"
#include "meals/food_model.h"

#include <QAbstractItemModelTester>
#include <QCollator>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <numeric>

using namespace meals;

namespace {

// Servings, protein and exchanges are fixed at 1, 2 and 4, so a test varies just the name,
// category, leucine and ID. The initialiser follows the record's field order, in which leucine
// stands between servings and protein.
FoodRecord food(const QString& name, const QString& ctg, const QString& leu, const QString& id) {
    return {name, ctg, QStringLiteral("1"), leu, QStringLiteral("2"), QStringLiteral("4"), id};
}

// The set is small but holds the awkward cases: "Apple" and "apple" differ only by case, as do
// "Snack" and "snack", IDs 2 and 6 tie on leucine 9, and IDs 3 and 5 have leucine texts that are
// not numbers. The expected ID lists below depend on this order and these values.
const std::vector<FoodRecord> kFoods = {
    food("banana", "Snack", "120", "1"), food("Apple", "Lunch", "9", "2"),
    food("cherry", "snack", "", "3"),    food("apple", "Breakfast", "10", "4"),
    food("Date", "Dinner", "abc", "5"),  food("Éclair", "Dinner", "9", "6"),
};

// A column of the proxy as shown, top to bottom.
QStringList shown(const QAbstractItemModel& model, int column, int role = Qt::DisplayRole) {
    QStringList texts;
    for (int r = 0; r < model.rowCount(); ++r) {
        texts << model.index(r, column).data(role).toString();
    }
    return texts;
}

// The model rows in the order the proxy shows them.
std::vector<int> shownRows(const FoodSortProxy& proxy) {
    // Gives model row numbers instead of IDs, so rows stay distinct even when their cells are all
    // alike.
    std::vector<int> rows;
    for (int r = 0; r < proxy.rowCount(); ++r)
        rows.push_back(proxy.mapToSource(proxy.index(r, 0)).row());
    return rows;
}

// What a heading click must give: the rows as shown, stably sorted by the core comparison, with
// the locale's case-blind text order where the comparison leaves it to the list.
std::vector<int> expectedOrder(const FoodModel& model, std::vector<int> rows, int column,
                               Qt::SortOrder order) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The collator decides only when the core comparison reports the column as not handled, which
    // it does for the name and category texts.
    const auto less = [&](int a, int b) {
        const RowCompare compare = model.compareRows(a, b, column);
        return (compare.handled
                    ? compare.result
                    : collator.compare(model.text(a, column), model.text(b, column))) < 0;
    };
    if (order == Qt::AscendingOrder) {
        std::stable_sort(rows.begin(), rows.end(), less);
    } else {
        // Descending swaps the arguments instead of reversing an ascending result, because
        // reversing would turn ties round as well. IDs 2 and 6, both with leucine 9, must show as
        // 2, 6 in either direction.
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return less(b, a); });
    }
    return rows;
}

}  // namespace

// QtTest runs the private slots as tests. One whose name ends in _data is not a test itself but
// fills the table whose rows drive the slot of the same name.
class TestFoodModel : public QObject {
    Q_OBJECT
  private slots:
    void modelAndProxyKeepTheRules() {
        FoodModel model;
        FoodSortProxy proxy(&model);
        // The testers listen to the signals of the model and the proxy and recheck their
        // consistency at each change, so they must exist before the first fill. Failures are
        // reported as QtTest failures, which is why the steps below need hardly any checks of
        // their own.
        QAbstractItemModelTester modelCheck(&model,
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester proxyCheck(&proxy,
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRecords(kFoods);
        proxy.sort(ColLeu);
        // Proxy row 1 is ID 5 here, since leucine ascending shows 3, 5, 2, 6, 4, 1. The tick
        // therefore has to be mapped to model row 4.
        QVERIFY(proxy.setData(proxy.index(1, ColTick), Qt::Checked, Qt::CheckStateRole));
        proxy.sort(ColTick, Qt::DescendingOrder);
        model.removeFood(2);
        proxy.sort(ColFood);
        model.clear();
        model.setRecords(kFoods);
    }

    void cellsAndHeadings() {
        FoodModel model;
        model.setRecords(kFoods);
        QCOMPARE(model.columnCount(), 8);
        QStringList headings;
        // The ID column comes last and has an empty heading, yet its cells still give their text,
        // which the other tests use to tell the rows apart.
        for (int c = 0; c < 8; ++c) {
            headings << model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        }
        QCOMPARE(headings,
                 (QStringList{"Sel.", "Food", "Ctg", "Srv.", "Leu.", "Prt.", "Exc.", ""}));
        QCOMPARE(shown(model, ColLeu), (QStringList{"120", "9", "", "10", "abc", "9"}));
        QCOMPARE(shown(model, ColId), (QStringList{"1", "2", "3", "4", "5", "6"}));
        // The tick column shows no text at all; its state is available only through the check
        // state role.
        QCOMPARE(shown(model, ColTick), QStringList(6, QString()));
        QCOMPARE(model.index(0, ColTick).data(Qt::CheckStateRole).value<Qt::CheckState>(),
                 Qt::Unchecked);
        QVERIFY(model.flags(model.index(0, ColTick)) & Qt::ItemIsUserCheckable);
        // The tick box works through the user-checkable flag, so even that column is not editable,
        // and writing text with the edit role is refused.
        for (int c = 0; c < 8; ++c) {
            QVERIFY(!(model.flags(model.index(0, c)) & Qt::ItemIsEditable));
        }
        QVERIFY(!model.setData(model.index(0, ColFood), "x", Qt::EditRole));
    }

    // Only a change of tick is a tick: setting the state a row already has adds nothing twice.
    void tickChangesOnce() {
        FoodModel model;
        model.setRecords(kFoods);
        QSignalSpy ticks(&model, &FoodModel::tickChanged);
        const QModelIndex cell = model.index(3, ColTick);
        QVERIFY(model.setData(cell, Qt::Checked, Qt::CheckStateRole));
        // Repeats the state the row already has. The call still returns true, as the cell does
        // hold the requested state, but no signal may follow: three accepted calls give two
        // signals.
        QVERIFY(model.setData(cell, QVariant::fromValue(Qt::Checked), Qt::CheckStateRole));
        QVERIFY(model.setData(cell, QVariant::fromValue(Qt::Unchecked), Qt::CheckStateRole));
        QCOMPARE(ticks.size(), 2);
        QCOMPARE(ticks[0], (QVariantList{3, true}));
        QCOMPARE(ticks[1], (QVariantList{3, false}));
    }

    // Each row names a column, a direction and the IDs expected from top to bottom. For leucine
    // ascending the figures of IDs 1 to 6 are 120, 9, 0, 10, 0, 9, which gives 3, 5, then 2, 6,
    // then 4 and 1.
    void order_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::addColumn<QStringList>("ids");
        // Ties keep the order they had (here query order); not-a-number cells order as 0.
        QTest::newRow("Leu. ascending, 9 before 10 before 120")
            << int(ColLeu) << Qt::AscendingOrder << QStringList{"3", "5", "2", "6", "4", "1"};
        QTest::newRow("Leu. descending")
            << int(ColLeu) << Qt::DescendingOrder << QStringList{"1", "4", "2", "6", "3", "5"};
        // "Apple" and "apple" count as equal when case is ignored, so they keep their query order,
        // 2 before 4.
        QTest::newRow("Food ignoring case, by the locale")
            << int(ColFood) << Qt::AscendingOrder << QStringList{"2", "4", "1", "3", "5", "6"};
        QTest::newRow("Ctg ignoring case")
            << int(ColCtg) << Qt::AscendingOrder << QStringList{"4", "5", "6", "2", "1", "3"};
        // Relies on order() ticking model rows 0 and 3, which are IDs 1 and 4.
        QTest::newRow("Sel. unticked first")
            << int(ColTick) << Qt::AscendingOrder << QStringList{"2", "3", "5", "6", "1", "4"};
        QTest::newRow("no column: query order")
            << -1 << Qt::AscendingOrder << QStringList{"1", "2", "3", "4", "5", "6"};
    }
    void order() {
        QFETCH(int, column);
        QFETCH(Qt::SortOrder, order);
        QFETCH(QStringList, ids);
        FoodModel model;
        FoodSortProxy proxy(&model);
        model.setRecords(kFoods);
        // The ticks are set in every data row, though only the "Sel." sort may be affected by
        // them.
        model.setData(model.index(0, ColTick), Qt::Checked, Qt::CheckStateRole);
        model.setData(model.index(3, ColTick), Qt::Checked, Qt::CheckStateRole);
        proxy.sort(column, order);
        QCOMPARE(shown(proxy, ColId), ids);
    }

    // The figures a sort orders by are exactly what the number parse reads from the cell.
    void figuresAreTheParse() {
        const QStringList texts = {"120",
                                   "-2.5",
                                   "0.1",
                                   "007",
                                   "-0",
                                   "1.",
                                   ".5",
                                   " 7",
                                   "2,5",
                                   "1e3",
                                   "1e400",
                                   "abc",
                                   "",
                                   "--1",
                                   "1.2.3",
                                   "٣",
                                   "12345678901234567890123456789012",
                                   "123456789012345678901234567890123",
                                   "0.30000000000000004"};
        std::vector<FoodRecord> records;
        for (const QString& t : texts) records.push_back(food("x", "y", t, "1"));
        FoodModel model;
        model.setRecords(records);
        for (int row = 0; row < int(texts.size()); ++row) {
            const double cached = model.number(row, ColLeu);
            const double parsed = number::value(texts[row]);
            // Compares the bytes, not the values: == would accept 0 for -0 and would reject a NaN
            // that matches itself.
            QVERIFY2(std::memcmp(&cached, &parsed, sizeof cached) == 0, qPrintable(texts[row]));
        }
    }

    // A tick on the sorted "Sel." column leaves the row where it is until the next sort.
    void tickDoesNotMoveSortedRow() {
        FoodModel model;
        FoodSortProxy proxy(&model);
        model.setRecords(kFoods);
        // Nothing is ticked yet, so all rows tie and stay in query order. The next line ticks ID
        // 1, which a fresh sort would send to the bottom.
        proxy.sort(ColTick);
        QVERIFY(proxy.setData(proxy.index(0, ColTick), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(shown(proxy, ColId), (QStringList{"1", "2", "3", "4", "5", "6"}));
    }

    // The parsed figures follow the rows through a removal and a refill.
    void orderAfterRemovalAndRefill() {
        FoodModel model;
        FoodSortProxy proxy(&model);
        model.setRecords(kFoods);
        proxy.sort(ColLeu);
        model.removeFood(2);  // the empty leucine, which sorted first
        // Model row 2 is now ID 4 with leucine 10. A figure left behind at that row would still be
        // the removed food's 0 and would place ID 4 too early.
        proxy.sort(ColLeu);
        QCOMPARE(shown(proxy, ColId), (QStringList{"5", "2", "6", "4", "1"}));
        model.setRecords({food("x", "y", "5", "7"), food("x", "y", "-5", "8")});
        proxy.sort(ColLeu);
        QCOMPARE(shown(proxy, ColId), (QStringList{"8", "7"}));
    }
    // Every column in both directions, each time starting from the order of an earlier click, on
    // figures with many ties, zeros of both signs, extremes, texts that are not numbers and
    // spellings the parse reads alike.
    void orderMatchesTheComparison_data() {
        QTest::addColumn<int>("column");
        for (int column = 0; column < ColumnCount; ++column) {
            QTest::addRow("column %d", column) << column;
        }
    }
    void orderMatchesTheComparison() {
        QFETCH(int, column);
        const QStringList figures = {"0",      "-0",      "",       "abc",     "7",     " 7",
                                     "7.0",    "2,5",     "2.5",    "-2.5",    "1e300", "-1e300",
                                     "4e-320", "-4e-320", "0.1",    "0.3",     "120",   "9",
                                     "10",     "-1",      "1e-400", "-1e-400", "1.2.3", "12"};
        const QStringList names = {"apple", "Apple", "banana", "Éclair", "eclair", "cherry", ""};
        std::vector<FoodRecord> records;
        // A fixed seed and a simple generator give the same 500 rows on each run, so a failure can
        // be repeated. Unsigned arithmetic wraps by definition, and the shift drops the low bits,
        // which repeat in short cycles with this kind of generator.
        quint32 seed = 12345;
        const auto next = [&seed](int n) {
            seed = seed * 1103515245u + 12345u;
            return int((seed >> 8) % quint32(n));
        };
        for (int i = 0; i < 500; ++i) {
            // A braced list evaluates its entries from left to right, which keeps the drawn values
            // the same between compilers. The ID draws from the first four figures only, so
            // duplicate IDs abound and rows can be told apart only by their model row.
            records.push_back({names[next(names.size())], names[next(names.size())],
                               figures[next(figures.size())], figures[next(figures.size())],
                               figures[next(figures.size())], figures[next(figures.size())],
                               figures[next(4)]});
        }
        FoodModel model;
        FoodSortProxy proxy(&model);
        model.setRecords(records);
        // Ticks every third row, 167 of the 500, so the tick column has two large groups of ties.
        for (int row = 0; row < model.rowCount(); row += 3) {
            model.setData(model.index(row, ColTick), Qt::Checked, Qt::CheckStateRole);
        }
        for (const int earlier : {-1, int(ColLeu), int(ColFood), int(ColTick), int(ColExc)}) {
            for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
                // Puts the rows into the order of an earlier click; -1 gives back the query order.
                // The expected order must be worked out before the next sort, because its ties are
                // settled by what is shown at this moment.
                proxy.sort(earlier, Qt::DescendingOrder);
                const std::vector<int> expected =
                    expectedOrder(model, shownRows(proxy), column, order);
                proxy.sort(column, order);
                QVERIFY2(
                    shownRows(proxy) == expected,
                    qPrintable(
                        QStringLiteral("after column %1, order %2").arg(earlier).arg(int(order))));
            }
        }
    }

    // Indexes kept by the view (the current row, the selection) follow their food through a
    // sort, a tick and a delete; a delete leaves the other rows in their order; a refill shows
    // the model's order.
    void proxyFollowsItsFoods() {
        FoodModel model;
        FoodSortProxy proxy(&model);
        QAbstractItemModelTester check(&proxy,
                                       QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRecords(kFoods);
        // Taken before any sort, while proxy rows and model rows still have the same numbers.
        const QPersistentModelIndex apple(proxy.index(3, ColFood));  // ID 4, Leu. 10
        const QPersistentModelIndex date(proxy.index(4, ColLeu));    // ID 5, Leu. "abc"
        proxy.sort(ColLeu, Qt::DescendingOrder);
        QCOMPARE(shown(proxy, ColId), (QStringList{"1", "4", "2", "6", "3", "5"}));
        // Leucine descending runs 120, 10, 9, 9, 0, 0, so ID 4 moves from row 3 to row 1, and ID 5
        // comes last, behind ID 3 with which it ties.
        QCOMPARE(apple.row(), 1);
        QCOMPARE(apple.column(), int(ColFood));
        QCOMPARE(apple.data().toString(), QStringLiteral("apple"));
        QCOMPARE(date.row(), 5);

        QSignalSpy changed(&proxy, &QAbstractItemModel::dataChanged);
        // The tick is made on model row 3, but the proxy must announce it once, at its own row 1.
        QVERIFY(model.setData(model.index(3, ColTick), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toModelIndex(), proxy.index(1, ColTick));
        QCOMPARE(proxy.index(1, ColTick).data(Qt::CheckStateRole).value<Qt::CheckState>(),
                 Qt::Checked);

        model.removeFood(1);  // ID 2, shown third
        QCOMPARE(shown(proxy, ColId), (QStringList{"1", "4", "6", "3", "5"}));
        // The removed food was shown below "apple" and above "Date", so only the latter moves up,
        // from row 5 to row 4.
        QCOMPARE(apple.row(), 1);
        QCOMPARE(date.row(), 4);
        QCOMPARE(date.data().toString(), QStringLiteral("abc"));
        model.removeFood(0);  // ID 1, shown first
        QCOMPARE(shown(proxy, ColId), (QStringList{"4", "6", "3", "5"}));
        QCOMPARE(apple.data().toString(), QStringLiteral("apple"));
        QVERIFY(proxy.index(0, ColTick).data(Qt::CheckStateRole).value<Qt::CheckState>() ==
                Qt::Checked);
        // Each removal renumbers the model rows. After IDs 2 and 1 have gone the model holds 3, 4,
        // 5, 6, so row 1 is ID 4, and its persistent index must become invalid.
        model.removeFood(1);  // ID 4 itself
        QVERIFY(!apple.isValid());
        QCOMPARE(shown(proxy, ColId), (QStringList{"6", "3", "5"}));

        // A refill drops the sort in force: the new rows appear in model order, not by name
        // descending.
        proxy.sort(ColFood, Qt::DescendingOrder);
        model.setRecords(kFoods);
        QCOMPARE(shown(proxy, ColId), (QStringList{"1", "2", "3", "4", "5", "6"}));
        QCOMPARE(proxy.headerData(ColLeu, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Leu."));
        model.clear();
        QCOMPARE(proxy.rowCount(), 0);
        QCOMPARE(proxy.headerData(ColLeu, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Leu."));
        // Sorting with no rows must be harmless, and the headings remain after a clear.
        proxy.sort(ColLeu);
        QCOMPARE(proxy.rowCount(), 0);
    }
};

// Runs with a core application only, as models need no window. The generated moc file is included
// below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestFoodModel)
#include "tst_food_model.moc"
