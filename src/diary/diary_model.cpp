#include "diary/diary_model.h"

#include "app/languages.h"
#include "calc/number.h"

namespace diary {

namespace {

// Column headings, each about as wide as its figures: a longer one widens its column.
const char* const kHeadings[DiaryModel::ColumnCount] = {
    //: Column heading: the time of day an entry was eaten.
    QT_TRANSLATE_NOOP("diary::DiaryModel", "Time"),
    //: Column heading: the meal category (Breakfast, Lunch, ...).
    QT_TRANSLATE_NOOP("diary::DiaryModel", "Meal"),
    //: Column heading: the food's name.
    QT_TRANSLATE_NOOP("diary::DiaryModel", "Food"),
    //: Column heading: servings of the food's label eaten.
    QT_TRANSLATE_NOOP("diary::DiaryModel", "Servings"),
    //: Column heading, short: protein eaten in grams.
    QT_TRANSLATE_NOOP("diary::DiaryModel", "Protein (g)"),
    //: Column heading, short: leucine eaten in milligrams.
    QT_TRANSLATE_NOOP("diary::DiaryModel", "Leucine (mg)"),
    //: Column heading, short: leucine exchanges (30 mg of leucine each).
    QT_TRANSLATE_NOOP("diary::DiaryModel", "Exchanges"),
    //: Column heading on two lines (keep the line break): isoleucine eaten in milligrams.
    QT_TRANSLATE_NOOP("diary::DiaryModel", "Isoleucine\n(mg)"),
    //: Column heading on two lines (keep the line break): valine eaten in milligrams.
    QT_TRANSLATE_NOOP("diary::DiaryModel", "Valine\n(mg)")};

// A cell's text as the table shows it: the meal in the language in force, figures with the
// user's decimal separator. `text` is the cell's text as texts_of writes it.
QString shown_cell(const QString& text, int column) {
    if (column == DiaryModel::Meal) return languages::meal_name(text);
    return column >= DiaryModel::Servings ? number::shown(text) : text;
}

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
            return index.column() >= Servings ? shown(text) : shown_cell(text, index.column());
        }
        case Qt::EditRole:
            // The exact figure, as the person reads figures.
            return shown_cell(cellText(entries_[size_t(index.row())], index.column()),
                              index.column());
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
    QString typed = value.toString();
    // A meal typed as the table shows it is stored under its English name.
    if (index.column() == Meal) {
        for (const QString& meal : kMeals) {
            if (typed == languages::meal_name(meal)) typed = meal;
        }
    }
    // The cell left as the editor showed it is no edit.
    if (cell == typed || shown_cell(cell, index.column()) == typed) return false;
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
    QString heading = tr(kHeadings[section]);
    // Isoleucine and valine take two lines on the screen, one when read out.
    if (role == Qt::AccessibleTextRole) heading.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return heading;
}

}  // namespace diary
