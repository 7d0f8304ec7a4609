#pragma once

#include <QStyledItemDelegate>

// Draws an item view's cells as one line of plain text each, for lists that repaint many rows
// at every key: the style draws the cell's background, selection and focus as it always does,
// and the text is elided and drawn in one pass, where a styled item lays it out several times
// over to place, measure, elide and draw it. For cells of text only (no icon, no check box, no
// wrapping); anything else is drawn as QStyledItemDelegate draws it.
class LineDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
