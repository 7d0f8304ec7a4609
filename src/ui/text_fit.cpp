#include "ui/text_fit.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QToolButton>

#include <algorithm>
#include <limits>
#include <optional>

namespace text_fit {

namespace {

// Smaller than this a caption is no longer readable; the box was then far too small for it.
constexpr int kSmallestPixels = 6;

QString caption(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) return group->title();
    return {};
}

// The font's size in pixels, for fonts given in points as well.
int pixel_size(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

// Whether a layout sizes the widget, rather than the geometry it was placed at.
bool in_layout(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    return parent && parent->layout() && parent->layout()->indexOf(widget) >= 0;
}

// A word-wrapped label fits when its lines fit its box: no word wider than the box, and no
// more lines than its height holds. A layout gives such a label the height its lines need, once
// it has run: measured against the box before that, a new longer text would shrink the font,
// and the layout would then size the box for the smaller font and keep it small.
bool fits_in(const QWidget* widget, const QFont& font) {
    const auto* label = qobject_cast<const QLabel*>(widget);
    if (!label || !label->wordWrap()) return caption_width(widget, font) <= room(widget);
    const QSize wrapped =
        QFontMetrics(font)
            .boundingRect(QRect(0, 0, room(widget), std::numeric_limits<int>::max() / 2),
                          Qt::TextWordWrap, label->text())
            .size();
    if (wrapped.width() > room(widget)) return false;
    return in_layout(label) ||
           wrapped.height() <= label->contentsRect().height() - 2 * label->margin();
}

class Fitter : public QObject {
  public:
    explicit Fitter(QWidget* widget) : QObject(widget), aim_(widget->font()) {
        setObjectName(QString::fromLatin1(kName));
    }

    // The widget's fitter, if it has one. (Found by name: the class has no meta-object of its
    // own for findChild to tell it from the widget's other children by.)
    static Fitter* of(const QWidget* widget) {
        return dynamic_cast<Fitter*>(
            widget->findChild<QObject*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly));
    }

    static constexpr const char* kName = "text_fit";

    // `again` measures even when caption, size and aim are as at the last fitting (a new style
    // may draw the same box differently).
    void refit(QWidget* widget, bool again = false) {
        // A hidden caption is fitted when it shows: measuring resolves its font, which start-up
        // need not pay for the meals page before the first paint.
        if (!widget->isVisible()) return;
        const QString text = caption(widget);
        // Paints come often and measuring a wrapped paragraph is not cheap: what was fitted
        // stays fitted until its caption, its box or the font aimed for changes.
        if (!again && fitted_ && fitted_->caption == text && fitted_->size == widget->size() &&
            fitted_->aim == aim_ && fitted_->font == widget->font()) {
            return;
        }
        QFont font = aim_;
        if (!text.isEmpty()) {
            for (int px = pixel_size(aim_); px > kSmallestPixels && !fits_in(widget, font); --px) {
                font.setPixelSize(px - 1);
            }
        }
        apply(widget, font);
        fitted_ = Fitted{text, widget->size(), aim_, widget->font()};
    }

    const QFont& aim() const { return aim_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = static_cast<QWidget*>(watched);
        switch (event->type()) {
            case QEvent::FontChange:
                // A font the program sets is the new aim; the fitter's own changes are not.
                if (!applying_) {
                    aim_ = widget->font();
                    refit(widget, true);
                }
                break;
            case QEvent::StyleChange:
                refit(widget, true);
                break;
            case QEvent::Resize:
            case QEvent::Show:
            // A new text shows with its next paint; fitting before it is drawn is early enough.
            case QEvent::Paint:
                refit(widget);
                break;
            default:
                break;
        }
        return false;
    }

  private:
    void apply(QWidget* widget, const QFont& font) {
        if (widget->font() == font) return;
        applying_ = true;
        widget->setFont(font);
        applying_ = false;
    }

    struct Fitted {
        QString caption;
        QSize size;
        QFont aim;
        QFont font;  // the font it was given
    };

    QFont aim_;
    bool applying_ = false;
    std::optional<Fitted> fitted_;
};

}  // namespace

QFont sized(QFont base, int design_pixels) {
    base.setPixelSize(design_pixels);
    return base;
}

int room(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        // What the style adds around a caption, measured on a sample width.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.features =
            button->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
        constexpr int kSample = 200;
        const QSize outer = button->style()->sizeFromContents(
            QStyle::CT_PushButton, &option, QSize(kSample, button->height()), button);
        return button->width() - (outer.width() - kSample);
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.lineWidth = 1;
        const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, group);
        // The title starts after the style's indent and keeps the same distance from the right.
        return group->width() - 2 * std::max(0, title.left());
    }
    return widget->width();
}

int caption_width(const QWidget* widget, const QFont& font) {
    return QFontMetrics(font).size(Qt::TextShowMnemonic, caption(widget)).width();
}

bool fits(const QWidget* widget) { return fits_in(widget, widget->font()); }

void keep_fitting(QWidget* widget) {
    if (Fitter::of(widget)) return;
    auto* fitter = new Fitter(widget);
    widget->installEventFilter(fitter);
    fitter->refit(widget);
}

QFont aimed_font(const QWidget* widget) {
    const Fitter* fitter = Fitter::of(widget);
    return fitter ? fitter->aim() : widget->font();
}

void keep_fitting_all(QWidget* window) {
    for (QWidget* child : window->findChildren<QWidget*>()) {
        // Tool buttons and menus take the size their captions need.
        if (qobject_cast<QToolButton*>(child)) continue;
        if (qobject_cast<QLabel*>(child) || qobject_cast<QAbstractButton*>(child) ||
            qobject_cast<QGroupBox*>(child)) {
            keep_fitting(child);
        }
    }
}

}  // namespace text_fit
