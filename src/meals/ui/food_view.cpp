#include "meals/ui/food_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>

#include <algorithm>

namespace meals {

namespace {

FoodListView::MenuRunner& menu_runner() {
    static FoodListView::MenuRunner runner;
    return runner;
}

}  // namespace

void FoodRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    if (!paint_ || !paint_(painter, option.rect, index.row(), index.column())) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The background is painted, the selection colour included: the style draws only the
    // content, as on an unselected row, and no focus frame (the list has no focus ring).
    QStyleOptionViewItem content = option;
    content.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    QStyledItemDelegate::paint(painter, content, index);
}

bool FoodRowDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                  const QStyleOptionViewItem& option, const QModelIndex& index) {
    const bool mouse = event->type() == QEvent::MouseButtonPress ||
                       event->type() == QEvent::MouseButtonRelease ||
                       event->type() == QEvent::MouseButtonDblClick;
    if (index.column() != ColTick || !mouse) {
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
    const auto* click = static_cast<QMouseEvent*>(event);
    if (!option.rect.contains(click->position().toPoint())) {
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
    // The style toggles the tick for a click on its box; the same click is handed on as if it
    // had landed on the box's centre.
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const QRect box = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &item, widget);
    QMouseEvent on_box(click->type(), QPointF(box.center()), click->scenePosition(),
                       click->globalPosition(), click->button(), click->buttons(),
                       click->modifiers(), click->pointingDevice());
    return QStyledItemDelegate::editorEvent(&on_box, model, option, index);
}

FoodListView::FoodListView(QTableView* view)
    : QObject(view),
      view_(view),
      viewport_(view->viewport()),
      model_(new FoodModel(this)),
      proxy_(new FoodSortProxy(model_, this)),
      delegate_(new FoodRowDelegate(this)) {
    view_->setModel(proxy_);
    view_->setItemDelegate(delegate_);
    view_->setAlternatingRowColors(false);
    view_->setWordWrap(false);
    view_->setContextMenuPolicy(Qt::CustomContextMenu);

    // Rows of one height, which the view then never measures: a hundred thousand rows lay out
    // as quickly as ten.
    QHeaderView* rows = view_->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(rows->defaultSectionSize());

    QHeaderView* columns = view_->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Fixed);
    columns->setMinimumSectionSize(0);
    for (int c = 0; c < ColumnCount; ++c) columns->resizeSection(c, kColumnWidths[c]);
    hideIdColumn();
    // Ordered by a heading click only: no column is the sort column at start.
    columns->setSortIndicator(-1, Qt::AscendingOrder);
    view_->setSortingEnabled(true);

    view_->installEventFilter(this);
    viewport_->installEventFilter(this);
    connect(model_, &FoodModel::tickChanged, this, [this](int row) {
        const int view_row = proxy_->mapFromSource(model_->index(row, ColTick)).row();
        emit cellAction(view_row, ColTick);
    });
    connect(view_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const QModelIndex index = view_->indexAt(pos);
        if (!index.isValid()) return;
        emit contextClick(index.row(), index.column(), view_->viewport()->mapToGlobal(pos));
    });
}

int FoodListView::sourceRow(int view_row) const {
    return proxy_->mapToSource(proxy_->index(view_row, 0)).row();
}

QString FoodListView::text(int view_row, int column) const {
    const int row = sourceRow(view_row);
    return row < 0 ? QString() : model_->text(row, column);
}

bool FoodListView::ticked(int view_row) const {
    const int row = sourceRow(view_row);
    return row >= 0 && model_->ticked(row);
}

bool FoodListView::isRowSelected(int view_row) const {
    return view_->selectionModel()->isRowSelected(view_row, {});
}

void FoodListView::selectRow(int view_row) { view_->selectRow(view_row); }

void FoodListView::clearOrder() {
    view_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    proxy_->sort(-1);
}

void FoodListView::hideIdColumn() {
    QHeaderView* columns = view_->horizontalHeader();
    columns->setSectionResizeMode(ColId, QHeaderView::Fixed);
    columns->resizeSection(ColId, 0);
    columns->setSectionHidden(ColId, true);
}

void FoodListView::fitFoodColumn() {
    QHeaderView* columns = view_->horizontalHeader();
    int others = 0;
    for (int c = 0; c < ColumnCount; ++c) {
        if (c != ColFood && !columns->isSectionHidden(c)) others += columns->sectionSize(c);
    }
    const int width = std::max(kColumnWidths[ColFood], view_->viewport()->width() - others);
    if (columns->sectionSize(ColFood) != width) columns->resizeSection(ColFood, width);
}

QMenu* FoodListView::buildRowMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    //: The one item of the menu a right click on a food opens.
    menu->addAction(tr("Delete"));
    return menu;
}

FoodListView::MenuRunner FoodListView::setMenuRunner(MenuRunner runner) {
    return std::exchange(menu_runner(), std::move(runner));
}

QAction* FoodListView::runMenu(QMenu& menu, const QPoint& global_pos) {
    if (menu_runner()) return menu_runner()(menu, global_pos);
    return menu.exec(global_pos);
}

bool FoodListView::eventFilter(QObject* watched, QEvent* event) {
    // The viewport changes with the window and with the scroll bars coming and going. (Compared
    // as kept: it is sent events while the view around it is taken down.)
    if (watched == viewport_ && event->type() == QEvent::Resize) fitFoodColumn();
    if (watched == view_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QModelIndex current = view_->currentIndex();
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier &&
            current.isValid()) {
            const QModelIndex tick = proxy_->index(current.row(), ColTick);
            proxy_->setData(tick, ticked(current.row()) ? Qt::Unchecked : Qt::Checked,
                            Qt::CheckStateRole);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace meals
