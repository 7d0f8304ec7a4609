#pragma once

#include <QLabel>

// A label of plain text in lines of its own (no wrapping) that measures its text once for both
// of its size hints: QLabel lays the same text out three times to find them, which for a line
// or two of prose is much of what a window pays to open. The sizes are QLabel's own. Where the
// label wraps, shows rich text, a picture or a mnemonic, or is indented, QLabel measures it.
class PlainLabel : public QLabel {
  public:
    explicit PlainLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  private:
    bool measuresItself() const;

    struct Measured {
        QString text;
        QFont font;
        Qt::Alignment alignment;
        QMargins contents;
        int margin = 0;
        QSize minimum;
        QSize size;
    };
    mutable Measured measured_;
    mutable bool valid_ = false;
};
