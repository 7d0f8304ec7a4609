#include "meals/food_model.h"

#include "calc/number.h"

#include <algorithm>
#include <cstring>

namespace meals {

namespace {

// Texts are stored in blocks of this many UTF-16 units; a row longer than that gets a block of
// its own. Blocks are never moved, so a growing list never copies what it already holds.
constexpr size_t kBlockUnits = size_t(1) << 16;

const char* const kHeadings[ColumnCount] = {"Sel.", "Food", "Ctg",  "Srv.",
                                            "Leu.", "Prt.", "Exc.", nullptr};

}  // namespace

FoodModel::FoodModel(QObject* parent) : QAbstractTableModel(parent) {}

FoodModel::~FoodModel() = default;

void FoodModel::reset_storage() {
    // Swapped with empty vectors, so the memory goes back, not only the contents.
    std::vector<Row>().swap(rows_);
    std::vector<std::unique_ptr<char16_t[]>>().swap(blocks_);
    block_free_ = 0;
    block_next_ = nullptr;
    for (auto& column : numbers_) std::vector<double>().swap(column);
}

void FoodModel::clear() {
    beginResetModel();
    reset_storage();
    endResetModel();
}

QString FoodModel::load() {
    beginResetModel();
    reset_storage();
    const QString message = read_food_list([this](FoodRecord& record) { append(record); });
    endResetModel();
    return message;
}

void FoodModel::setRecords(const std::vector<FoodRecord>& records) {
    beginResetModel();
    reset_storage();
    for (const FoodRecord& record : records) append(record);
    endResetModel();
}

void FoodModel::append(const FoodRecord& record) {
    Row row;
    size_t units = 0;
    for (int f = 0; f < FieldCount; ++f) {
        // SQLite limits a text to 1e9 bytes by default, well inside 32 bits.
        row.size[size_t(f)] = quint32(record[size_t(f)].size());
        units += size_t(record[size_t(f)].size());
    }
    if (units > block_free_) {
        const size_t size = std::max(units, kBlockUnits);
        blocks_.push_back(std::make_unique_for_overwrite<char16_t[]>(size));
        block_next_ = blocks_.back().get();
        block_free_ = size;
    }
    row.text = block_next_;
    for (const QString& text : record) {
        std::memcpy(block_next_, text.utf16(), size_t(text.size()) * sizeof(char16_t));
        block_next_ += text.size();
    }
    block_free_ -= units;
    rows_.push_back(row);
}

void FoodModel::removeFood(int row) {
    if (row < 0 || size_t(row) >= rows_.size()) return;
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    for (auto& column : numbers_) {
        if (!column.empty()) column.erase(column.begin() + row);
    }
    endRemoveRows();
}

QStringView FoodModel::text(int row, int column) const {
    if (column < ColFood || column > ColId) return {};
    const Row& r = rows_[size_t(row)];
    const int field = column - ColFood;
    const char16_t* begin = r.text;
    for (int f = 0; f < field; ++f) begin += r.size[size_t(f)];
    return QStringView(begin, qsizetype(r.size[size_t(field)]));
}

void FoodModel::ensure_numbers(int column) const {
    auto& values = numbers_[size_t(column)];
    if (values.size() == rows_.size()) return;
    values.resize(rows_.size());
    for (size_t row = 0; row < rows_.size(); ++row) {
        values[row] = number::value(text(int(row), column));
    }
}

double FoodModel::number(int row, int column) const {
    if (!orders_by_number(column)) return 0.0;
    ensure_numbers(column);
    return numbers_[size_t(column)][size_t(row)];
}

RowCompare FoodModel::compareRows(int row_a, int row_b, int column) const {
    return compare_rows(column, ticked(row_a), ticked(row_b), number(row_a, column),
                        number(row_b, column));
}

int FoodModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int FoodModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QModelIndex FoodModel::index(int row, int column, const QModelIndex& parent) const {
    // Called in every comparison of a sort: answered without further virtual calls.
    if (parent.isValid() || row < 0 || column < 0 || column >= ColumnCount ||
        size_t(row) >= rows_.size()) {
        return {};
    }
    return createIndex(row, column);
}

QVariant FoodModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    if (index.column() == ColTick) {
        if (role == Qt::CheckStateRole) {
            return QVariant::fromValue(ticked(index.row()) ? Qt::Checked : Qt::Unchecked);
        }
        return {};
    }
    if (role == Qt::DisplayRole) return text(index.row(), index.column()).toString();
    return {};
}

bool FoodModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || index.column() != ColTick ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return false;
    }
    const bool tick = value.value<Qt::CheckState>() == Qt::Checked;
    Row& row = rows_[size_t(index.row())];
    if (row.ticked == tick) return true;
    row.ticked = tick;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit tickChanged(index.row(), tick);
    return true;
}

Qt::ItemFlags FoodModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (index.column() == ColTick) flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant FoodModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount) return {};
    if (role == Qt::DisplayRole && kHeadings[section]) {
        return QString::fromLatin1(kHeadings[section]);
    }
    // The first click on any heading orders ascending.
    if (role == Qt::InitialSortOrderRole) return QVariant::fromValue(Qt::AscendingOrder);
    return {};
}

FoodSortProxy::FoodSortProxy(FoodModel* model, QObject* parent)
    : QSortFilterProxyModel(parent), model_(model) {
    // The order of a heading click lasts until the next one: a tick on the "Sel." column must
    // not move its row.
    setDynamicSortFilter(false);
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    setSourceModel(model);
}

bool FoodSortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const int column = left.column();
    int result = 0;
    bool handled = false;
    if (compare_) {
        handled = compare_(left.row(), right.row(), column, result);
    } else {
        const RowCompare compare = model_->compareRows(left.row(), right.row(), column);
        handled = compare.handled;
        result = compare.result;
    }
    if (!handled) {
        result =
            collator_.compare(model_->text(left.row(), column), model_->text(right.row(), column));
    }
    return result < 0;
}

}  // namespace meals
