#include "reference/ui/found_model.h"

#include "calc/number.h"
#include "diary/diary.h"

#include <algorithm>

namespace food_reference {

namespace {

// A figure as the Diary shows it, with the user's decimal separator.
QString shown(double figure) { return number::shown(diary::shown(figure)); }

}  // namespace

FoundModel::FoundModel(QObject* parent) : QAbstractTableModel(parent) {}

void FoundModel::setFoods(std::vector<Found> foods) {
    // Rows taken away or added at the end and the rest changed in place: a reset would make the
    // view lay out its header and rows anew and paint the list several times for each key.
    const int before = int(foods_.size());
    const int after = int(foods.size());
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        foods_.resize(size_t(after));
        endRemoveRows();
        foods_ = std::move(foods);
    } else if (after > before) {
        beginInsertRows({}, before, after - 1);
        foods_.insert(foods_.end(), foods.begin() + before, foods.end());
        endInsertRows();
        foods_ = std::move(foods);
    } else {
        foods_ = std::move(foods);
    }
    const int changed = std::min(before, after);
    if (changed > 0) emit dataChanged(index(0, 0), index(changed - 1, ColumnCount - 1));
}

int FoundModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(foods_.size());
}

int FoundModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FoundModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Found& f = foods_[size_t(index.row())];
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
            case ColFood:
                return f.name;
            case ColLeucine:
                return shown(f.leucine_mg);
            case ColProtein:
                return f.protein_g ? shown(*f.protein_g) : QString();
        }
    } else if (role == Qt::AccessibleTextRole && index.column() == ColProtein && !f.protein_g) {
        // An empty cell is silence to a screen reader; the source simply has no figure.
        //: Read out by a screen reader for an empty protein cell.
        return tr("no figure");
    } else if (role == Qt::TextAlignmentRole && index.column() != ColFood) {
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant FoundModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case ColFood:
            //: Column heading.
            return tr("Food");
        case ColLeucine:
            //: Column heading: milligrams of leucine in 100 grams of the food. Its column is as
            //: wide as this text.
            return tr("Leucine (mg/100 g)");
        case ColProtein:
            //: Column heading: grams of protein in 100 grams of the food. Its column is as wide
            //: as this text.
            return tr("Protein (g/100 g)");
    }
    return {};
}

}  // namespace food_reference
