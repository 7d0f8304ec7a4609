#pragma once

#include "db/data_identity.h"
#include "meals/food_list.h"
#include "meals/row_order.h"

#include <QAbstractProxyModel>
#include <QAbstractTableModel>
#include <QByteArrayView>
#include <QCollator>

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
    // The data file the rows were loaded from; unknown when they were not loaded from it.
    const data_identity::Identity& file() const { return file_; }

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

    data_identity::Identity file_;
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
//
// The order is a plain list of model rows, built by one sort over keys read once per row: a
// hundred thousand foods order by a figure in a few milliseconds, with no call through the model
// per comparison. The order of a click lasts until the next one: a tick does not move its row, a
// deleted row leaves the others where they are, and a refilled list shows in model order.
class FoodSortProxy : public QAbstractProxyModel {
    Q_OBJECT
  public:
    explicit FoodSortProxy(FoodModel* model, QObject* parent = nullptr);
    ~FoodSortProxy() override;

    FoodModel* food() const { return model_; }
    // Orders by a column (0 to 7); any other column gives back the model's order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    QModelIndex mapToSource(const QModelIndex& proxy_index) const override;
    QModelIndex mapFromSource(const QModelIndex& source_index) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    void order_rows(int column, Qt::SortOrder order);
    void order_by_text(int column, Qt::SortOrder order);
    void rebuild_inverse();
    void restore_model_order();
    void source_data_changed(const QModelIndex& top_left, const QModelIndex& bottom_right,
                             const QList<int>& roles);
    void source_rows_about_to_be_removed(const QModelIndex& parent, int first, int last);
    void source_rows_removed(const QModelIndex& parent, int first, int last);

    FoodModel* model_;
    // proxy row -> model row, and model row -> proxy row (-1 for a row being removed).
    std::vector<int> to_source_;
    std::vector<int> from_source_;
    // Made on the first ordering by text: opening the collator costs start-up time.
    std::unique_ptr<QCollator> collator_;
};

}  // namespace meals
