#include "meals/food_model.h"

#include "calc/number.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace meals {

namespace {

// Texts are stored in blocks of this many bytes; a row longer than that gets a block of its own.
// Blocks are never moved, so a growing list never copies what it already holds.
constexpr size_t kBlockBytes = size_t(1) << 16;

const char* const kHeadings[ColumnCount] = {"Sel.", "Food", "Ctg",  "Srv.",
                                            "Leu.", "Prt.", "Exc.", nullptr};

// A length as 7-bit groups, low first, the high bit marking that more follow.
char* put_length(char* out, quint64 length) {
    while (length >= 0x80) {
        *out++ = char(quint8(length) | 0x80);
        length >>= 7;
    }
    *out++ = char(length);
    return out;
}

const char* get_length(const char* in, quint64& length) {
    length = 0;
    for (int shift = 0;; shift += 7) {
        const quint8 byte = quint8(*in++);
        length |= quint64(byte & 0x7F) << shift;
        if (!(byte & 0x80)) return in;
    }
}

size_t length_size(quint64 length) {
    size_t bytes = 1;
    while (length >= 0x80) {
        length >>= 7;
        ++bytes;
    }
    return bytes;
}

// The number parse's value of stored bytes. A plain decimal ("120", "-2.5") is what the parse
// itself hands to from_chars unchanged, so it is read here directly; anything else (spaces, a
// comma, an exponent, letters, non-ASCII) goes through the parse.
double value_of(QByteArrayView bytes) {
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    if (bytes.size() <= 32) {
        const char* p = begin;
        if (p != end && *p == '-') ++p;
        const char* const digits = p;
        while (p != end && *p >= '0' && *p <= '9') ++p;
        bool plain = p != digits;
        if (plain && p != end && *p == '.') {
            const char* const fraction = ++p;
            while (p != end && *p >= '0' && *p <= '9') ++p;
            plain = p != fraction;
        }
        double value = 0.0;
        if (plain && p == end && std::from_chars(begin, end, value).ptr == end) return value;
    }
    return number::value(QString::fromUtf8(bytes));
}
}  // namespace

FoodModel::FoodModel(QObject* parent) : QAbstractTableModel(parent) {}

FoodModel::~FoodModel() = default;

void FoodModel::reset_storage() {
    // Swapped with empty vectors, so the memory goes back, not only the contents.
    std::vector<const char*>().swap(rows_);
    std::vector<quint8>().swap(ticks_);
    std::vector<std::unique_ptr<char[]>>().swap(blocks_);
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
    const QString message = read_food_list([this](const FoodBytes& record) { append(record); });
    endResetModel();
    return message;
}

void FoodModel::setRecords(const std::vector<FoodRecord>& records) {
    beginResetModel();
    reset_storage();
    for (const FoodRecord& record : records) {
        std::array<QByteArray, FieldCount> utf8;
        FoodBytes bytes;
        for (int f = 0; f < FieldCount; ++f) {
            utf8[size_t(f)] = record[size_t(f)].toUtf8();
            bytes[size_t(f)] = utf8[size_t(f)];
        }
        append(bytes);
    }
    endResetModel();
}

void FoodModel::append(const FoodBytes& record) {
    size_t bytes = 0;
    for (const QByteArrayView text : record) {
        bytes += length_size(quint64(text.size())) + size_t(text.size());
    }
    if (bytes > block_free_) {
        const size_t size = std::max(bytes, kBlockBytes);
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
        block_next_ = blocks_.back().get();
        block_free_ = size;
    }
    rows_.push_back(block_next_);
    ticks_.push_back(0);
    for (const QByteArrayView text : record) {
        block_next_ = put_length(block_next_, quint64(text.size()));
        if (!text.isEmpty()) std::memcpy(block_next_, text.data(), size_t(text.size()));
        block_next_ += text.size();
    }
    block_free_ -= bytes;
}

void FoodModel::removeFood(int row) {
    if (row < 0 || size_t(row) >= rows_.size()) return;
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    ticks_.erase(ticks_.begin() + row);
    for (auto& column : numbers_) {
        if (!column.empty()) column.erase(column.begin() + row);
    }
    endRemoveRows();
}

QByteArrayView FoodModel::utf8(int row, int column) const {
    if (column < ColFood || column > ColId) return {};
    const char* at = rows_[size_t(row)];
    quint64 length = 0;
    for (int c = ColFood;; ++c) {
        at = get_length(at, length);
        if (c == column) return QByteArrayView(at, qsizetype(length));
        at += length;
    }
}

void FoodModel::ensure_numbers(int column) const {
    auto& values = numbers_[size_t(column)];
    if (values.size() == rows_.size()) return;
    values.resize(rows_.size());
    for (size_t row = 0; row < rows_.size(); ++row) {
        values[row] = value_of(utf8(int(row), column));
    }
}

const double* FoodModel::numbers(int column) const {
    if (!orders_by_number(column)) return nullptr;
    ensure_numbers(column);
    return numbers_[size_t(column)].data();
}

double FoodModel::number(int row, int column) const {
    if (!orders_by_number(column)) return 0.0;
    ensure_numbers(column);
    return numbers_[size_t(column)][size_t(row)];
}

RowCompare FoodModel::compareRows(int row_a, int row_b, int column) const {
    // Only the tick column looks at the ticks: a sort by a figure stays within the figures.
    if (column == ColTick) return compare_rows(column, ticked(row_a), ticked(row_b), 0.0, 0.0);
    return compare_rows(column, false, false, number(row_a, column), number(row_b, column));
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
    if (role == Qt::DisplayRole) return text(index.row(), index.column());
    return {};
}

bool FoodModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || index.column() != ColTick ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return false;
    }
    const bool tick = value.value<Qt::CheckState>() == Qt::Checked;
    quint8& ticked = ticks_[size_t(index.row())];
    if (ticked == quint8(tick)) return true;
    ticked = quint8(tick);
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
    setSourceModel(model);
}

FoodSortProxy::~FoodSortProxy() = default;

void FoodSortProxy::sort(int column, Qt::SortOrder order) {
    // Each cell is read once for the sort, not in every comparison.
    if (column == ColFood || column == ColCtg) {
        keys_.reserve(size_t(model_->rowCount()));
        for (int row = 0; row < model_->rowCount(); ++row)
            keys_.push_back(model_->text(row, column));
    }
    numbers_ = model_->numbers(column);
    QSortFilterProxyModel::sort(column, order);
    numbers_ = nullptr;
    std::vector<QString>().swap(keys_);
}

int FoodSortProxy::compare_text(int row_a, int row_b, int column) const {
    if (!collator_) {
        collator_ = std::make_unique<QCollator>();
        collator_->setCaseSensitivity(Qt::CaseInsensitive);
    }
    if (!keys_.empty()) return collator_->compare(keys_[size_t(row_a)], keys_[size_t(row_b)]);
    return collator_->compare(model_->text(row_a, column), model_->text(row_b, column));
}

bool FoodSortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const int a = left.row(), b = right.row(), column = left.column();
    RowCompare compare;
    if (column == ColTick) {
        compare = compare_rows(column, model_->ticked(a), model_->ticked(b), 0.0, 0.0);
    } else if (numbers_) {
        compare = compare_rows(column, false, false, numbers_[a], numbers_[b]);
    } else {
        compare = model_->compareRows(a, b, column);
    }
    return (compare.handled ? compare.result : compare_text(a, b, column)) < 0;
}

}  // namespace meals
