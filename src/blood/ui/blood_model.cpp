#include "blood/ui/blood_model.h"

#include <algorithm>

namespace blood {

// Outside the range: the words say it, the colour only helps to find it.
SampleModel::SampleModel(QObject* parent)
    : QAbstractTableModel(parent), below_(0x9a, 0x5b, 0x00), above_(0xb0, 0x00, 0x20) {}

void SampleModel::setColours(const QColor& below, const QColor& above) {
    below_ = below;
    above_ = above;
    if (!samples_.empty())
        emit dataChanged(index(0, ColLeucine), index(rowCount() - 1, ColStanding));
}

void SampleModel::setSamples(std::vector<Sample> samples) {
    beginResetModel();
    samples_ = std::move(samples);
    std::reverse(samples_.begin(), samples_.end());
    endResetModel();
}

void SampleModel::setUnit(Unit unit) {
    unit_ = unit;
    if (!samples_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

void SampleModel::setTarget(const Target& target) {
    target_ = target;
    if (!samples_.empty())
        emit dataChanged(index(0, ColLeucine), index(rowCount() - 1, ColStanding));
}

std::optional<Field> SampleModel::fieldOf(int column) {
    switch (column) {
        case ColDay:
            return Field::Day;
        case ColTime:
            return Field::Time;
        case ColLeucine:
            return Field::Leucine;
        case ColIsoleucine:
            return Field::Isoleucine;
        case ColValine:
            return Field::Valine;
        case ColAlloisoleucine:
            return Field::Alloisoleucine;
        case ColNote:
            return Field::Note;
        default:
            return std::nullopt;
    }
}

QString SampleModel::cellText(const Sample& sample, int column) const {
    if (column == ColStanding) return standing_text(standing(sample.leucine, target_));
    const auto field = fieldOf(column);
    return field ? field_text(sample, *field, unit_) : QString();
}

int SampleModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(samples_.size());
}

int SampleModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SampleModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Sample& s = samples_[size_t(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            // Under the heading "Target range" one word says it; read aloud, or pointed at, the
            // whole phrase does.
            if (index.column() == ColStanding) {
                switch (standing(s.leucine, target_)) {
                    case blood::Standing::NoTarget:
                        return QString();
                    case blood::Standing::Below:
                        //: Under the column heading "Target range": the leucine is below it.
                        //: One short word, as narrow as the column.
                        return tr("below");
                    case blood::Standing::Within:
                        //: Under the column heading "Target range": the leucine is within it.
                        //: One short word, as narrow as the column.
                        return tr("within");
                    case blood::Standing::Above:
                        //: Under the column heading "Target range": the leucine is above it.
                        //: One short word, as narrow as the column.
                        return tr("above");
                }
            }
            return cellText(s, index.column());
        case Qt::EditRole:
        case Qt::AccessibleTextRole:
            return cellText(s, index.column());
        case Qt::ToolTipRole:
            if (index.column() == ColStanding) return cellText(s, index.column());
            return {};
        case Qt::ForegroundRole:
            if (index.column() == ColLeucine || index.column() == ColStanding) {
                const blood::Standing st = standing(s.leucine, target_);
                if (st == blood::Standing::Below) return below_;
                if (st == blood::Standing::Above) return above_;
            }
            return {};
        case Qt::TextAlignmentRole:
            if (index.column() == ColLeucine ||
                (index.column() >= ColIsoleucine && index.column() <= ColAlloisoleucine)) {
                return int(Qt::AlignRight | Qt::AlignVCenter);
            }
            return {};
        default:
            return {};
    }
}

bool SampleModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount() || !editor_) {
        return false;
    }
    const auto field = fieldOf(index.column());
    if (!field) return false;
    const QString typed = value.toString();
    if (typed == cellText(samples_[size_t(index.row())], index.column())) return false;
    editor_(index.row(), *field, typed);
    return true;
}

Qt::ItemFlags SampleModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (fieldOf(index.column())) f |= Qt::ItemIsEditable;
    return f;
}

QVariant SampleModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    // The unit on a line of its own keeps the figures' columns narrow.
    const QString unit = QStringLiteral("\n(%1)").arg(unit_text(unit_));
    switch (section) {
        case ColDay:
            //: Column heading: the day the blood sample was taken.
            return tr("Date");
        case ColTime:
            //: Column heading: the time the blood sample was taken.
            return tr("Time");
        case ColLeucine:
            return acid_name(Acid::Leucine) + unit;
        case ColStanding:
            //: Column heading over "below", "within" or "above" the leucine target range.
            return tr("Target range");
        case ColIsoleucine:
            return acid_name(Acid::Isoleucine) + unit;
        case ColValine:
            return acid_name(Acid::Valine) + unit;
        case ColAlloisoleucine:
            return acid_name(Acid::Alloisoleucine) + unit;
        case ColNote:
            //: Column heading: the user's note on the sample.
            return tr("Note");
    }
    return {};
}

}  // namespace blood
