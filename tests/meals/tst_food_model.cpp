#include "calc/number.h"
#include "meals/food_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <cstring>

using namespace meals;

namespace {

FoodRecord food(const QString& name, const QString& ctg, const QString& leu, const QString& id) {
    return {name, ctg, QStringLiteral("1"), leu, QStringLiteral("2"), QStringLiteral("4"), id};
}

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

}  // namespace

class TestFoodModel : public QObject {
    Q_OBJECT
  private slots:
    void modelAndProxyKeepTheRules() {
        FoodModel model;
        FoodSortProxy proxy(&model);
        QAbstractItemModelTester modelCheck(&model,
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester proxyCheck(&proxy,
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRecords(kFoods);
        proxy.sort(ColLeu);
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
        for (int c = 0; c < 8; ++c) {
            headings << model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        }
        QCOMPARE(headings,
                 (QStringList{"Sel.", "Food", "Ctg", "Srv.", "Leu.", "Prt.", "Exc.", ""}));
        QCOMPARE(shown(model, ColLeu), (QStringList{"120", "9", "", "10", "abc", "9"}));
        QCOMPARE(shown(model, ColId), (QStringList{"1", "2", "3", "4", "5", "6"}));
        QCOMPARE(shown(model, ColTick), QStringList(6, QString()));
        QCOMPARE(model.index(0, ColTick).data(Qt::CheckStateRole).value<Qt::CheckState>(),
                 Qt::Unchecked);
        QVERIFY(model.flags(model.index(0, ColTick)) & Qt::ItemIsUserCheckable);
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
        QVERIFY(model.setData(cell, QVariant::fromValue(Qt::Checked), Qt::CheckStateRole));
        QVERIFY(model.setData(cell, QVariant::fromValue(Qt::Unchecked), Qt::CheckStateRole));
        QCOMPARE(ticks.size(), 2);
        QCOMPARE(ticks[0], (QVariantList{3, true}));
        QCOMPARE(ticks[1], (QVariantList{3, false}));
    }

    void order_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::addColumn<QStringList>("ids");
        // Ties keep the order they had (here query order); not-a-number cells order as 0.
        QTest::newRow("Leu. ascending, 9 before 10 before 120")
            << int(ColLeu) << Qt::AscendingOrder << QStringList{"3", "5", "2", "6", "4", "1"};
        QTest::newRow("Leu. descending")
            << int(ColLeu) << Qt::DescendingOrder << QStringList{"1", "4", "2", "6", "3", "5"};
        QTest::newRow("Food ignoring case, by the locale")
            << int(ColFood) << Qt::AscendingOrder << QStringList{"2", "4", "1", "3", "5", "6"};
        QTest::newRow("Ctg ignoring case")
            << int(ColCtg) << Qt::AscendingOrder << QStringList{"4", "5", "6", "2", "1", "3"};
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
            QVERIFY2(std::memcmp(&cached, &parsed, sizeof cached) == 0, qPrintable(texts[row]));
        }
    }

    // A tick on the sorted "Sel." column leaves the row where it is until the next sort.
    void tickDoesNotMoveSortedRow() {
        FoodModel model;
        FoodSortProxy proxy(&model);
        model.setRecords(kFoods);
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
        proxy.sort(ColLeu);
        QCOMPARE(shown(proxy, ColId), (QStringList{"5", "2", "6", "4", "1"}));
        model.setRecords({food("x", "y", "5", "7"), food("x", "y", "-5", "8")});
        proxy.sort(ColLeu);
        QCOMPARE(shown(proxy, ColId), (QStringList{"8", "7"}));
    }
};

QTEST_GUILESS_MAIN(TestFoodModel)
#include "tst_food_model.moc"
