#include "meals/food_model.h"

#include "app/languages.h"
#include "calc/number.h"

#include <QCoreApplication>

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>
#include <utility>

namespace meals {

namespace {

// Texts are stored in blocks of this many bytes; a row longer than that gets a block of its own.
// Blocks are never moved, so a growing list never copies what it already holds.
constexpr size_t kBlockBytes = size_t(1) << 16;

// The columns are 40 (tick), 110 (category) and 50 pixels (figures) wide, in a 9-point font.
const char* const kHeadings[ColumnCount] = {
    //: Heading of the tick column of the food list ("Selected"); 40 pixels: about 4 characters.
    QT_TRANSLATE_NOOP("meals", "Sel."),
    //: Heading of the food name column of the food list.
    QT_TRANSLATE_NOOP("meals", "Food"),
    //: Heading of the meal category column ("Category"); 110 pixels: about 12 characters.
    QT_TRANSLATE_NOOP("meals", "Ctg"),
    //: Heading of the servings column; 50 pixels: about 5 characters.
    QT_TRANSLATE_NOOP("meals", "Srv."),
    //: Heading of the leucine (mg) column; 50 pixels: about 5 characters.
    QT_TRANSLATE_NOOP("meals", "Leu."),
    //: Heading of the protein (g) column; 50 pixels: about 5 characters.
    QT_TRANSLATE_NOOP("meals", "Prt."),
    //: Heading of the leucine exchanges column; 50 pixels: about 5 characters.
    QT_TRANSLATE_NOOP("meals", "Exc."), nullptr};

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
    file_ = {};
}

void FoodModel::clear() {
    beginResetModel();
    reset_storage();
    endResetModel();
}

QString FoodModel::load() {
    beginResetModel();
    reset_storage();
    const data_identity::Reading reading;
    const QString message = read_food_list([this](const FoodBytes& record) { append(record); });
    file_ = reading.settle();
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
        values[row] = number::value_utf8(utf8(int(row), column));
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
    if (role != Qt::DisplayRole) return {};
    // Shown in the user's language and with the user's decimal separator; the stored texts
    // (text()) are what the list sorts, ticks into the totals and deletes by.
    const QString stored = text(index.row(), index.column());
    if (index.column() == ColCtg) return languages::meal_name(stored);
    if (index.column() >= ColSrv && index.column() <= ColExc) return number::shown(stored);
    return stored;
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
        return QCoreApplication::translate("meals", kHeadings[section]);
    }
    // The first click on any heading orders ascending.
    if (role == Qt::InitialSortOrderRole) return QVariant::fromValue(Qt::AscendingOrder);
    return {};
}

namespace {

// A figure as an unsigned key in the same order: 0 and -0 are the same figure, so they get the
// same key; negative figures have all bits flipped, others only the sign bit. Descending order
// flips every bit again. The figures are finite (the number parse reads nothing else).
quint64 figure_key(double value, bool descending) {
    if (value == 0.0) value = 0.0;
    quint64 bits = std::bit_cast<quint64>(value);
    bits = (bits >> 63) != 0 ? ~bits : bits | (quint64(1) << 63);
    return descending ? ~bits : bits;
}

// Orders rows by the keys of their figures, least significant digit first, 11 bits at a time:
// each pass is stable, so rows with equal keys keep the order they came in, and passes in which
// all keys share the digit are skipped. The keys are worked out again in each pass rather than
// kept: fresh memory costs more here than the arithmetic.
void radix_sort(std::vector<int>& rows, const double* values, bool descending) {
    constexpr int kBits = 11, kPasses = (64 + kBits - 1) / kBits;
    constexpr quint64 kMask = (quint64(1) << kBits) - 1;
    std::vector<std::array<quint32, kMask + 1>> counts(kPasses);
    for (auto& count : counts) count.fill(0);
    for (const int row : rows) {
        const quint64 key = figure_key(values[row], descending);
        for (int pass = 0; pass < kPasses; ++pass)
            ++counts[size_t(pass)][(key >> (pass * kBits)) & kMask];
    }
    const quint64 first_key = figure_key(values[rows.front()], descending);
    std::vector<int> other(rows.size());
    for (int pass = 0; pass < kPasses; ++pass) {
        auto& count = counts[size_t(pass)];
        if (count[(first_key >> (pass * kBits)) & kMask] == rows.size()) continue;
        quint32 start = 0;
        for (quint32& c : count) start += std::exchange(c, start);
        for (const int row : rows) {
            other[count[(figure_key(values[row], descending) >> (pass * kBits)) & kMask]++] = row;
        }
        rows.swap(other);
    }
}

}  // namespace

FoodSortProxy::FoodSortProxy(FoodModel* model, QObject* parent)
    : QAbstractProxyModel(parent), model_(model) {
    setSourceModel(model);
    restore_model_order();
    connect(model, &QAbstractItemModel::dataChanged, this, &FoodSortProxy::source_data_changed);
    connect(model, &QAbstractItemModel::headerDataChanged, this,
            &QAbstractItemModel::headerDataChanged);
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            &FoodSortProxy::source_rows_about_to_be_removed);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &FoodSortProxy::source_rows_removed);
    // A refill brings back the model's order. The model changes its rows in no other way; were
    // it to, the list starts over from the model's order too.
    const auto begin_reset = [this] { beginResetModel(); };
    const auto end_reset = [this] {
        restore_model_order();
        endResetModel();
    };
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, begin_reset);
    connect(model, &QAbstractItemModel::modelReset, this, end_reset);
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, begin_reset);
    connect(model, &QAbstractItemModel::rowsInserted, this, end_reset);
    connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, begin_reset);
    connect(model, &QAbstractItemModel::rowsMoved, this, end_reset);
    connect(model, &QAbstractItemModel::columnsAboutToBeInserted, this, begin_reset);
    connect(model, &QAbstractItemModel::columnsInserted, this, end_reset);
    connect(model, &QAbstractItemModel::columnsAboutToBeRemoved, this, begin_reset);
    connect(model, &QAbstractItemModel::columnsRemoved, this, end_reset);
    connect(model, &QAbstractItemModel::columnsAboutToBeMoved, this, begin_reset);
    connect(model, &QAbstractItemModel::columnsMoved, this, end_reset);
    connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, begin_reset);
    connect(model, &QAbstractItemModel::layoutChanged, this, end_reset);
    // The model usually goes first when the list is taken down: the proxy is empty from then on.
    connect(model, &QObject::destroyed, this, [this] {
        beginResetModel();
        model_ = nullptr;
        std::vector<int>().swap(to_source_);
        std::vector<int>().swap(from_source_);
        endResetModel();
    });
}

FoodSortProxy::~FoodSortProxy() = default;

void FoodSortProxy::restore_model_order() {
    to_source_.resize(model_ ? size_t(model_->rowCount()) : 0);
    std::iota(to_source_.begin(), to_source_.end(), 0);
    from_source_ = to_source_;
}

void FoodSortProxy::rebuild_inverse() {
    from_source_.assign(model_ ? size_t(model_->rowCount()) : 0, -1);
    for (size_t row = 0; row < to_source_.size(); ++row) {
        from_source_[size_t(to_source_[row])] = int(row);
    }
}

void FoodSortProxy::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= columnCount()) column = -1;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<int> rows;
    rows.reserve(size_t(before.size()));
    for (const QModelIndex& index : before) rows.push_back(to_source_[size_t(index.row())]);
    order_rows(column, order);
    rebuild_inverse();
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        after << createIndex(from_source_[size_t(rows[size_t(i)])], before[i].column());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Each way below orders stably from the rows as shown, so rows that compare equal keep their
// order, ascending and descending alike.
void FoodSortProxy::order_rows(int column, Qt::SortOrder order) {
    const bool descending = order == Qt::DescendingOrder;
    if (column < 0) {
        std::iota(to_source_.begin(), to_source_.end(), 0);
    } else if (column == ColTick) {
        // Two runs in the order shown: the rows the comparison puts first, then the others.
        const bool ticked_first = compare_rows(ColTick, true, false, 0.0, 0.0).result < 0;
        const bool first_ticked = ticked_first != descending;
        std::stable_partition(to_source_.begin(), to_source_.end(),
                              [&](int row) { return model_->ticked(row) == first_ticked; });
    } else if (const double* values = model_->numbers(column)) {
        if (!to_source_.empty()) radix_sort(to_source_, values, descending);
    } else {
        order_by_text(column, order);
    }
}

void FoodSortProxy::order_by_text(int column, Qt::SortOrder order) {
    if (!collator_) {
        collator_ = std::make_unique<QCollator>();
        collator_->setCaseSensitivity(Qt::CaseInsensitive);
    }
    // Each cell is read once for the sort, not in every comparison.
    std::vector<QString> texts;
    texts.reserve(to_source_.size());
    for (const int row : to_source_) texts.push_back(model_->text(row, column));
    std::vector<int> shown(to_source_.size());
    std::iota(shown.begin(), shown.end(), 0);
    const auto less = [&](int a, int b) {
        const RowCompare compare =
            model_->compareRows(to_source_[size_t(a)], to_source_[size_t(b)], column);
        const int result = compare.handled ? compare.result
                                           : collator_->compare(texts[size_t(a)], texts[size_t(b)]);
        return result < 0;
    };
    if (order == Qt::DescendingOrder) {
        std::stable_sort(shown.begin(), shown.end(), [&](int a, int b) { return less(b, a); });
    } else {
        std::stable_sort(shown.begin(), shown.end(), less);
    }
    std::vector<int> rows(shown.size());
    for (size_t i = 0; i < shown.size(); ++i) rows[i] = to_source_[size_t(shown[i])];
    to_source_.swap(rows);
}

void FoodSortProxy::source_data_changed(const QModelIndex& top_left,
                                        const QModelIndex& bottom_right, const QList<int>& roles) {
    if (!top_left.isValid() || !bottom_right.isValid()) return;
    const int first = top_left.row(), last = bottom_right.row();
    if (last - first >= 64) {
        // Many rows spread over the list: one change for all of them.
        emit dataChanged(index(0, top_left.column()), index(rowCount() - 1, bottom_right.column()),
                         roles);
        return;
    }
    for (int row = first; row <= last; ++row) {
        const int shown = from_source_[size_t(row)];
        emit dataChanged(index(shown, top_left.column()), index(shown, bottom_right.column()),
                         roles);
    }
}

void FoodSortProxy::source_rows_about_to_be_removed(const QModelIndex& parent, int first,
                                                    int last) {
    if (parent.isValid()) return;
    std::vector<int> shown;
    for (int row = first; row <= last; ++row) shown.push_back(from_source_[size_t(row)]);
    std::sort(shown.begin(), shown.end());
    // Each run of adjacent rows as shown goes at once, the last run first, so the rows of the
    // runs still to go keep their positions.
    while (!shown.empty()) {
        const int end = shown.back();
        int begin = end;
        while (!shown.empty() && shown.back() == begin) {
            shown.pop_back();
            --begin;
        }
        ++begin;
        beginRemoveRows({}, begin, end);
        to_source_.erase(to_source_.begin() + begin, to_source_.begin() + end + 1);
        rebuild_inverse();
        endRemoveRows();
    }
}

void FoodSortProxy::source_rows_removed(const QModelIndex& parent, int first, int last) {
    if (parent.isValid()) return;
    const int removed = last - first + 1;
    for (int& row : to_source_) {
        if (row > last) row -= removed;
    }
    rebuild_inverse();
}

QModelIndex FoodSortProxy::mapToSource(const QModelIndex& proxy_index) const {
    if (!proxy_index.isValid() || proxy_index.model() != this || !model_) return {};
    return model_->index(to_source_[size_t(proxy_index.row())], proxy_index.column());
}

QModelIndex FoodSortProxy::mapFromSource(const QModelIndex& source_index) const {
    if (!source_index.isValid() || source_index.model() != model_ ||
        size_t(source_index.row()) >= from_source_.size()) {
        return {};
    }
    const int row = from_source_[size_t(source_index.row())];
    return row < 0 ? QModelIndex() : createIndex(row, source_index.column());
}

QModelIndex FoodSortProxy::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() || row < 0 || column < 0 || size_t(row) >= to_source_.size() ||
        column >= columnCount()) {
        return {};
    }
    return createIndex(row, column);
}

QModelIndex FoodSortProxy::parent(const QModelIndex&) const { return {}; }

QModelIndex FoodSortProxy::sibling(int row, int column, const QModelIndex&) const {
    return index(row, column);
}

int FoodSortProxy::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(to_source_.size());
}

int FoodSortProxy::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !model_ ? 0 : model_->columnCount();
}

bool FoodSortProxy::hasChildren(const QModelIndex& parent) const {
    return !parent.isValid() && rowCount() > 0 && columnCount() > 0;
}

QVariant FoodSortProxy::data(const QModelIndex& index, int role) const {
    return model_ ? model_->data(mapToSource(index), role) : QVariant();
}

QVariant FoodSortProxy::headerData(int section, Qt::Orientation orientation, int role) const {
    if (!model_) return {};
    if (orientation == Qt::Vertical) {
        if (section < 0 || size_t(section) >= to_source_.size()) return {};
        section = to_source_[size_t(section)];
    }
    return model_->headerData(section, orientation, role);
}

}  // namespace meals
