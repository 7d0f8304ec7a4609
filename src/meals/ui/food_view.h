#pragma once

#include "meals/food_model.h"

#include <QObject>
#include <QPoint>
#include <QStyledItemDelegate>

#include <functional>

class QAction;
class QMenu;
class QTableView;

namespace meals {

// Paints each cell's background through the window's background handler, then the cell's text
// and tick box on top as usual, in their usual colours.
class FoodRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    // Gets the view row and column; gives true when it painted the cell's background.
    using PaintBackground =
        std::function<bool(QPainter* painter, const QRect& cell, int row, int column)>;

    using QStyledItemDelegate::QStyledItemDelegate;
    void setPaintBackground(PaintBackground paint) { paint_ = std::move(paint); }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // A click anywhere in a "Sel." cell works the tick, not only one on its small box.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

  private:
    PaintBackground paint_;
};

// Puts the food model, its sort proxy and the row painter into a table view and turns the view's
// events into the list's events:
//   - cellAction: the user changed a row's tick, by a click on its tick box or by Space on the
//     current row (whatever its current column);
//   - contextClick: a right click or the keyboard's context-menu key on a row;
// all with rows as the view shows them.
class FoodListView : public QObject {
    Q_OBJECT
  public:
    // The list's design-time column widths; the last column holds the hidden ID.
    static constexpr int kColumnWidths[ColumnCount] = {40, 450, 110, 50, 50, 50, 50, 0};

    explicit FoodListView(QTableView* view);

    QTableView* view() const { return view_; }
    FoodModel* model() const { return model_; }
    FoodSortProxy* proxy() const { return proxy_; }
    FoodRowDelegate* delegate() const { return delegate_; }

    int sourceRow(int view_row) const;
    // The text of a cell (column 1 to 7) and the tick, by view row.
    QString text(int view_row, int column) const;
    bool ticked(int view_row) const;
    bool isRowSelected(int view_row) const;
    void selectRow(int view_row);

    // Takes the order of a heading click away: the rows show in query order again and no
    // heading carries a sort mark.
    void clearOrder();
    // The hidden ID column: width 0, which the user cannot change.
    void hideIdColumn();
    // The food's name takes the room the list has beyond the columns' own widths, which stay
    // the least each column has.
    void fitFoodColumn();

    // The row menu of a contextual click: one action, "Delete".
    static QMenu* buildRowMenu(QWidget* parent);
    // Shows the menu at a screen position and gives the chosen action (none when dismissed).
    // Tests put a chooser in place of the blocking menu; an empty one restores the menu.
    using MenuRunner = std::function<QAction*(QMenu& menu, const QPoint& global_pos)>;
    static MenuRunner setMenuRunner(MenuRunner runner);
    static QAction* runMenu(QMenu& menu, const QPoint& global_pos);

  signals:
    void cellAction(int row, int column);
    void contextClick(int row, int column, const QPoint& global_pos);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QTableView* view_;
    QWidget* viewport_;
    FoodModel* model_;
    FoodSortProxy* proxy_;
    FoodRowDelegate* delegate_;
};

}  // namespace meals
