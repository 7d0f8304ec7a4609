#pragma once

#include "meals/food_list.h"
#include "meals/row_order.h"

#include <QAbstractTableModel>
#include <QByteArrayView>
#include <QCollator>
#include <QSortFilterProxyModel>

#include <array>
#include <memory>
#include <vector>

namespace meals {

// The food list's rows: the tick and the seven stored texts of each food, in query order.
//
// A hundred thousand foods must list, order and tick quickly and in little memory, so the rows
// are kept compactly: each row's texts lie side by side in large shared blocks as the UTF-8 bytes
// SQLite hands over, each preceded by its length, and a row is only where its texts start. No
// cell is an object of its own. The figures a sort orders by are parsed once per column, on the
// first sort by that column, and kept until the list is filled again.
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

    // A cell's text as stored (column 1 to 7), as UTF-8 bytes or as text; the row's tick; and
    // the value of a number column (3 to 7) as the number parse reads it.
    QByteArrayView utf8(int row, int column) const;
    QString text(int row, int column) const { return QString::fromUtf8(utf8(row, column)); }
    bool ticked(int row) const { return ticks_[size_t(row)] != 0; }
    double number(int row, int column) const;
    // All rows' values of a number column (3 to 7), parsed now if not yet; valid until the rows
    // change.
    const double* numbers(int column) const;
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
    void reset_storage();
    void append(const FoodBytes& record);
    void ensure_numbers(int column) const;

    std::vector<const char*> rows_;  // where each row's texts start
    std::vector<quint8> ticks_;
    std::vector<std::unique_ptr<char[]>> blocks_;
    size_t block_free_ = 0;
    char* block_next_ = nullptr;
    mutable std::array<std::vector<double>, ColumnCount> numbers_;
};

// Orders the food list when a heading is clicked: the list's compare-rows handler. Rows compare
// through the core's comparison on the figures parsed once for the sort; what that leaves to the
// list, the name and category, is ordered by the user's locale ignoring letter case. Equal rows
// keep the order they had, so a click on a second heading orders within the first.
class FoodSortProxy : public QSortFilterProxyModel {
    Q_OBJECT
  public:
    explicit FoodSortProxy(FoodModel* model, QObject* parent = nullptr);
    ~FoodSortProxy() override;

    FoodModel* food() const { return model_; }
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

  protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    bool filterAcceptsRow(int, const QModelIndex&) const override { return true; }

  private:
    int compare_text(int row_a, int row_b, int column) const;

    FoodModel* model_;
    // Made on the first ordering by text: opening the collator costs start-up time.
    mutable std::unique_ptr<QCollator> collator_;
    // For the length of one sort: the sorted column's figures, or its texts as text.
    const double* numbers_ = nullptr;
    std::vector<QString> keys_;
};

}  // namespace meals
