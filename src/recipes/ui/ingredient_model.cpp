#include "recipes/ui/ingredient_model.h"

#include "calc/number.h"

namespace recipes {

namespace {

// A figure as the table shows it: to two decimals, as the Diary shows figures; empty when not
// known.
QString figure(const std::optional<double>& value) { return value ? shown(*value) : QString(); }

// What an edit of the part starts from: the exact stored figure, with the user's decimal
// separator (number::parse reads it back); a name as it is, whatever it looks like.
QString edit_text(const Ingredient& i, Field field) {
    const QString text = field_text(i, field);
    return field == Field::Name ? text : number::shown(text);
}

}  // namespace

IngredientModel::IngredientModel(QObject* parent) : QAbstractTableModel(parent) {}

void IngredientModel::setIngredients(std::vector<Ingredient> ingredients) {
    beginResetModel();
    ingredients_ = std::move(ingredients);
    endResetModel();
}

void IngredientModel::setIngredient(int row, Ingredient ingredient) {
    if (row < 0 || row >= rowCount()) return;
    ingredients_[size_t(row)] = std::move(ingredient);
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

Field IngredientModel::fieldOf(int column) {
    switch (column) {
        case ColAmount:
            return Field::Amount;
        case ColLeucine:
            return Field::Leucine;
        case ColProtein:
            return Field::Protein;
        case ColIsoleucine:
            return Field::Isoleucine;
        case ColValine:
            return Field::Valine;
        default:
            return Field::Name;
    }
}

int IngredientModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(ingredients_.size());
}

int IngredientModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant IngredientModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Ingredient& i = ingredients_[size_t(index.row())];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            switch (index.column()) {
                case ColName:
                    return i.name;
                case ColAmount:
                    // Typed figures are of the whole ingredient; the cell says so rather than
                    // stand empty.
                    //: The amount of an ingredient whose figures were typed for the whole of it.
                    return i.has_amount() ? amount_text(i) : tr("as typed");
                case ColLeucine:
                    return shown(i.leucine);
                case ColProtein:
                    return figure(i.protein);
                case ColIsoleucine:
                    return figure(i.isoleucine);
                case ColValine:
                    return figure(i.valine);
            }
            return {};
        case Qt::EditRole:
            // An edit starts from the exact stored figure, not the rounded one shown.
            return edit_text(i, fieldOf(index.column()));
        case Qt::ToolTipRole:
            // A long name, cut short in its column, is read whole here.
            if (index.column() == ColName) return i.name;
            if (index.column() == ColAmount && !i.has_amount()) {
                return tr("Typed figures are those of the whole ingredient.");
            }
            return {};
        case Qt::TextAlignmentRole:
            if (index.column() >= ColLeucine) return int(Qt::AlignRight | Qt::AlignVCenter);
            return {};
        default:
            return {};
    }
}

bool IngredientModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount() || !editor_) {
        return false;
    }
    const Field field = fieldOf(index.column());
    const QString typed = value.toString();
    if (typed == edit_text(ingredients_[size_t(index.row())], field)) return false;
    editor_(index.row(), field, typed);
    return true;
}

Qt::ItemFlags IngredientModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    const bool typedAmount = index.column() == ColAmount && index.row() < rowCount() &&
                             !ingredient(index.row()).has_amount();
    if (!typedAmount) f |= Qt::ItemIsEditable;
    return f;
}

QVariant IngredientModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
        case ColName:
            return tr("Ingredient");
        case ColAmount:
            return tr("Amount");
        case ColLeucine:
            return tr("Leucine (mg)");
        case ColProtein:
            return tr("Protein (g)");
        case ColIsoleucine:
            return tr("Isoleucine (mg)");
        case ColValine:
            return tr("Valine (mg)");
    }
    return {};
}

}  // namespace recipes
