/*
 * Builds the small windows' controls and gives those windows their shared behaviour: placing, date
 * ranges, and keys. The builders hand their parent to Qt, which then owns the control, so callers
 * keep plain pointers. The date limits, the check box and the dialog keys work through connections
 * and an event filter that stay active after the function returns.
 */
#include "dialogs/ui/dialog_controls.h"

#include "app/dates.h"
#include "ui/text_fit.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>

#include <limits>

namespace dialog_controls {

namespace {

// Sees the key presses that reach the window itself: those no control took. A field ignores
// Return after it has announced it, so Return in a field also arrives here.
class DialogKeys : public QObject {
  public:
    DialogKeys(QWidget* window, QPushButton* save, QPushButton* close)
        : QObject(window), window_(window), save_(save), close_(close) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad's Enter arrives with KeypadModifier; dropping it lets that key count as a
        // plain Enter, while Ctrl+Return and the like are passed on.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (mods != Qt::NoModifier) return false;
        QPushButton* button = nullptr;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) button = save_;
        if (key->key() == Qt::Key_Escape) button = close_;
        // The button is null for other keys, when none was given, or once it has been destroyed. A
        // hidden or disabled button leaves the key to the window's own handling.
        if (!button || !button->isVisible() || !button->isEnabled()) return false;
        button->click();
        return true;
    }

  private:
    QWidget* window_;
    // QPointer turns null when its button is destroyed, so the filter can outlive the buttons.
    QPointer<QPushButton> save_;
    QPointer<QPushButton> close_;
};

}  // namespace

QFont system_font() { return text_fit::sized(QApplication::font(), text_fit::kSystemPixels); }

QFont times_font() {
    QFont font(QStringLiteral("Times"));
    // Where no face called Times is installed, the hint makes Qt look for another serif one.
    font.setStyleHint(QFont::Serif);
    return text_fit::sized(font, text_fit::kSystemPixels);
}

QLabel* label(const QString& text, const QFont& font, QColor colour, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Keeps Qt from guessing at rich text, so a text with tags in it shows them as written.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QLineEdit* field(const QFont& font, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setFont(font);
    field->setFrame(true);
    field->setReadOnly(false);
    // Lifts QLineEdit's default limit of 32767 characters, beyond which text would be cut off.
    field->setMaxLength(std::numeric_limits<int>::max());
    return field;
}

QPushButton* button(const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setFont(system_font());
    // The flag makes Return press the button while it has the focus, even in a window that is no
    // QDialog. The button takes that key, so it does not reach DialogKeys.
    button->setDefault(true);
    return button;
}

void place_over_parent(QWidget* window) {
    QWidget* parent = window->parentWidget();
    if (!parent) return;
    const QRect over = parent->window()->frameGeometry();
    QRect placed(QPoint(), window->size());
    placed.moveCenter(over.center());
    if (const QScreen* screen = parent->screen()) {
        const QRect room = screen->availableGeometry();
        // On a screen whose left is 0 and right 1919, a window 282 wide may start at 1637 at most;
        // one centred to start at 1800 is moved back to 1637.
        placed.moveLeft(qBound(room.left(), placed.left(), room.right() - placed.width()));
        placed.moveTop(qBound(room.top(), placed.top(), room.bottom() - placed.height()));
    }
    window->move(placed.topLeft());
}

void keep_in_order(QDateEdit* from, QDateEdit* to) {
    QObject::connect(from, &QDateEdit::dateChanged, to, &QDateEdit::setMinimumDate);
    QObject::connect(to, &QDateEdit::dateChanged, from, &QDateEdit::setMaximumDate);
    // Signals report only later changes, so the first limits are set by hand. With from on 10 May
    // and to on 3 May, the new minimum lifts to to 10 May, and from then gets that day as its
    // maximum.
    to->setMinimumDate(from->date());
    from->setMaximumDate(to->date());
}

DateRange date_range(QWidget* dialog, QDate from, QDate to) {
    const auto date_edit = [dialog](QDate date, const QString& name) {
        auto* edit = new QDateEdit(date, dialog);
        edit->setDisplayFormat(dates::short_format());
        edit->setCalendarPopup(true);
        edit->setObjectName(name);
        return edit;
    };
    DateRange range;
    //: Check box of the export and clinic report dialogs: the range is the whole diary.
    range.allDays = new QCheckBox(
        QCoreApplication::translate("dialog_controls", "Every day in the diary"), dialog);
    range.allDays->setObjectName(QStringLiteral("allDays"));
    range.from = date_edit(from, QStringLiteral("from"));
    range.to = date_edit(to, QStringLiteral("to"));
    // Captured by value: the local struct ends with this function, but its copied pointers stay
    // good. The connection therefore has to come after all three are set.
    QObject::connect(range.allDays, &QCheckBox::toggled, dialog, [range](bool every) {
        range.from->setEnabled(!every);
        range.to->setEnabled(!every);
    });
    keep_in_order(range.from, range.to);
    return range;
}

void add_date_rows(QFormLayout* form, const DateRange& range) {
    form->addRow(range.allDays);
    //: The first day of a date range; & marks the Alt key letter, which must differ from the
    //: one of "To:".
    form->addRow(QCoreApplication::translate("dialog_controls", "F&rom:"), range.from);
    //: The last day of a date range; & marks the Alt key letter.
    form->addRow(QCoreApplication::translate("dialog_controls", "&To:"), range.to);
}

QString suggested_folder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The desktop can name a documents folder that does not exist, hence the check on the disk as
    // well.
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void present(QWidget* window) {
    // Only the minimized flag is cleared, so a maximized window comes back maximized; show() alone
    // would leave a minimized one down.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void dialog_keys(QWidget* window, QPushButton* save, QPushButton* close) {
    // The window is the filter's parent and deletes it, so nothing has to be kept or removed by
    // the caller.
    window->installEventFilter(new DialogKeys(window, save, close));
}

}  // namespace dialog_controls
