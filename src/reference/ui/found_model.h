#pragma once

#include "reference/food_reference.h"

#include <QAbstractTableModel>

#include <vector>

namespace food_reference {

// The foods a search found, best first, as the Food Reference window lists them: the name, and
// leucine and protein per 100 g. Read-only; a new search replaces the rows.
class FoundModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { ColFood, ColLeucine, ColProtein, ColumnCount };

    explicit FoundModel(QObject* parent = nullptr);

    void setFoods(std::vector<Found> foods);
    const Found& food(int row) const { return foods_[size_t(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    std::vector<Found> foods_;
};

}  // namespace food_reference
