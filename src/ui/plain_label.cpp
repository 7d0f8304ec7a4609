#include "ui/plain_label.h"

#include <QFontMetrics>

PlainLabel::PlainLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

bool PlainLabel::measuresItself() const {
    // A buddy makes "&" a mnemonic; an indent or a frame adds room QLabel works out itself, and
    // a label without text is no text label to it.
    return !text().isEmpty() && textFormat() == Qt::PlainText && !wordWrap() && !buddy() &&
           indent() <= 0 && frameWidth() == 0 && pixmap().isNull() && !movie();
}

QSize PlainLabel::sizeHint() const {
    if (!measuresItself()) return QLabel::sizeHint();
    ensurePolished();
    const QMargins contents = contentsMargins();
    const int m = margin();
    if (valid_ && measured_.text == text() && measured_.font == font() &&
        measured_.alignment == alignment() && measured_.contents == contents &&
        measured_.margin == m && measured_.minimum == minimumSize()) {
        return measured_.size;
    }
    // As QLabel measures plain text: within a wide box, aligned but not centred (centring
    // rounds), tabs expanded, its lines' extent and the margins around it.
    const int flags =
        int(alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextExpandTabs;
    const int width = 2000 - 2 * m - (contents.left() + contents.right());
    const QRect lines = fontMetrics().boundingRect(0, 0, width, 2000, flags, text());
    const QSize size =
        (QSize(lines.width() + 2 * m, lines.height() + 2 * m) +
         QSize(contents.left() + contents.right(), contents.top() + contents.bottom()))
            .expandedTo(minimumSize());
    measured_ = {text(), font(), alignment(), contents, m, minimumSize(), size};
    valid_ = true;
    return size;
}

// Unwrapped, the narrowest a label may be is the width of its lines: the size hint.
QSize PlainLabel::minimumSizeHint() const {
    return measuresItself() ? sizeHint() : QLabel::minimumSizeHint();
}
