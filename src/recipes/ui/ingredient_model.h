#pragma once

#include "recipes/recipes.h"

#include <QAbstractTableModel>

#include <functional>
#include <optional>
#include <vector>

namespace recipes {

// A recipe's ingredients as the Recipes window lists them, in the recipe's order. Every part but
// the amount of typed figures is edited in place; an edit goes to the window's editor, which
// stores it and reads the recipe again, so the table always shows what the file holds.
class IngredientModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column {
        ColName,
        ColAmount,
        ColLeucine,
        ColProtein,
        ColIsoleucine,
        ColValine,
        ColumnCount
    };

    using Editor = std::function<void(int row, Field field, const QString& text)>;

    explicit IngredientModel(QObject* parent = nullptr);

    void setIngredients(std::vector<Ingredient> ingredients);
    // One ingredient changed in place: only its row is told, so the view repaints that row.
    void setIngredient(int row, Ingredient ingredient);
    const Ingredient& ingredient(int row) const { return ingredients_[size_t(row)]; }
    const std::vector<Ingredient>& ingredients() const { return ingredients_; }
    void setEditor(Editor editor) { editor_ = std::move(editor); }

    // The part a column edits.
    static Field fieldOf(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    std::vector<Ingredient> ingredients_;
    Editor editor_;
};

}  // namespace recipes
