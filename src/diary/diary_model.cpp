#include "diary/diary_model.h"

namespace diary {

namespace {

const char* const kHeadings[DiaryModel::ColumnCount] = {
    "Time",        "Meal",         "Food",      "Servings",
    "Protein (g)", "Leucine (mg)", "Exchanges", "Isoleucine\n(mg)",
    "Valine\n(mg)"};

QString& field(EntryTexts& texts, int column) {
    switch (column) {
        case DiaryModel::Time:
            return texts.time;
        case DiaryModel::Meal:
            return texts.meal;
        case DiaryModel::Food:
            return texts.food;
        case DiaryModel::Servings:
            return texts.servings;
        case DiaryModel::Protein:
            return texts.protein;
        case DiaryModel::Leucine:
            return texts.leucine;
        case DiaryModel::Isoleucine:
            return texts.isoleucine;
        case DiaryModel::Valine:
            return texts.valine;
        default:
            return texts.exchanges;
    }
}

}  // namespace

DiaryModel::DiaryModel(QObject* parent) : QAbstractTableModel(parent) {}

void DiaryModel::setEntries(std::vector<Entry> entries) {
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

QString DiaryModel::cellText(const Entry& entry, int column) {
    EntryTexts texts = texts_of(entry);
    return field(texts, column);
}

int DiaryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(entries_.size());
}

int DiaryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant DiaryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole: {
            const QString text = cellText(entries_[size_t(index.row())], index.column());
            return index.column() >= Servings ? shown(text) : text;
        }
        case Qt::EditRole:
            return cellText(entries_[size_t(index.row())], index.column());
        case Qt::TextAlignmentRole:
            if (index.column() >= Servings) return int(Qt::AlignRight | Qt::AlignVCenter);
            return {};
        default:
            return {};
    }
}

bool DiaryModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount() || !editor_) {
        return false;
    }
    EntryTexts texts = texts_of(entries_[size_t(index.row())]);
    QString& cell = field(texts, index.column());
    const QString typed = value.toString();
    if (cell == typed) return false;
    cell = typed;
    editor_(index.row(), texts);
    return true;
}

Qt::ItemFlags DiaryModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemNeverHasChildren;
}

QVariant DiaryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    QString heading = QString::fromLatin1(kHeadings[section]);
    // Isoleucine and valine take two lines on the screen, one when read out.
    if (role == Qt::AccessibleTextRole) heading.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return heading;
}

}  // namespace diary
