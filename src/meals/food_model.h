#pragma once

#include "meals/food_list.h"
#include "meals/row_order.h"

#include <QAbstractTableModel>
#include <QCollator>
#include <QSortFilterProxyModel>
#include <QStringView>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace meals {

// The food list's rows: the tick and the seven stored texts of each food, in query order.
//
// A hundred thousand foods must list, order and tick quickly, so the rows are kept compactly:
// each row's texts lie side by side in large shared blocks, a row holds only where its texts
// start and how long they are, and no cell is an object of its own. The figures a sort orders by
// are parsed once per column, on the first sort by that column, and kept until the next fill.
class FoodModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit FoodModel(QObject* parent = nullptr);
    ~FoodModel() override;

    // Empties the list.
    void clear();
    // Fills the list from the data file in query order; gives read_food_list's message. The
    // rows read before a failure stay.
    QString load();
    // Replaces the rows with the given records, as load() does from the data file.
    void setRecords(const std::vector<FoodRecord>& records);
    // Removes one row, its tick with it.
    void removeFood(int row);

    // A cell's text as stored (column 1 to 7), the row's tick, and the value of a number column
    // (3 to 7) as the number parse reads it.
    QStringView text(int row, int column) const;
    bool ticked(int row) const { return rows_[size_t(row)].ticked; }
    double number(int row, int column) const;
    RowCompare compareRows(int row_a, int row_b, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  signals:
    // The tick of a row was set to a new state (not emitted when it already had that state).
    void tickChanged(int row, bool ticked);

  private:
    struct Row {
        const char16_t* text = nullptr;        // the row's seven texts, one after the other
        std::array<quint32, FieldCount> size;  // each text's length in UTF-16 units
        bool ticked = false;
    };

    void reset_storage();
    void append(const FoodRecord& record);
    void ensure_numbers(int column) const;

    std::vector<Row> rows_;
    std::vector<std::unique_ptr<char16_t[]>> blocks_;
    size_t block_free_ = 0;
    char16_t* block_next_ = nullptr;
    mutable std::array<std::vector<double>, ColumnCount> numbers_;
};

// Orders the food list when a heading is clicked. Rows compare through the window's
// compare-rows handler (by default the model's own comparison); what that leaves to the list,
// the name and category, is ordered by the user's locale ignoring letter case. Equal rows keep
// the order they had, so a click on a second heading orders within the first.
class FoodSortProxy : public QSortFilterProxyModel {
    Q_OBJECT
  public:
    // Rows are the model's rows; gives true when it wrote `result` (-1, 0 or 1).
    using CompareRows = std::function<bool(int row_a, int row_b, int column, int& result)>;

    explicit FoodSortProxy(FoodModel* model, QObject* parent = nullptr);

    FoodModel* food() const { return model_; }
    void setCompareRows(CompareRows compare) { compare_ = std::move(compare); }

  protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    bool filterAcceptsRow(int, const QModelIndex&) const override { return true; }

  private:
    FoodModel* model_;
    CompareRows compare_;
    QCollator collator_;
};

}  // namespace meals
