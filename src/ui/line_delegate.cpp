#include "ui/line_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include <utility>

void LineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    // A selection drawn behind the text alone needs the text's place: the styled item draws it.
    const bool plain =
        !(opt.features & (QStyleOptionViewItem::HasCheckIndicator |
                          QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText)) &&
        (!(opt.state & QStyle::State_Selected) ||
         style->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, &opt, widget));
    if (!plain) return QStyledItemDelegate::paint(painter, option, index);

    // The cell without its text: background, selection and focus as the style draws them.
    const QString text = std::exchange(opt.text, QString());
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    if (text.isEmpty()) return;

    // The text as the style places it: inside the focus frame's margin, in the colour and
    // alignment the item asks for.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect box = opt.rect.adjusted(margin, 0, -margin, 0);
    QPalette::ColorGroup group =
        opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
        group = QPalette::Inactive;
    const QPalette::ColorRole role =
        opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(group, role));
    painter->drawText(
        box, int(QStyle::visualAlignment(opt.direction, opt.displayAlignment)) | Qt::TextSingleLine,
        opt.fontMetrics.elidedText(text, opt.textElideMode, box.width()));
    painter->restore();
}
