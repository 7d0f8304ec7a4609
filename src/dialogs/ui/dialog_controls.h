#pragma once

#include <QCheckBox>
#include <QColor>
#include <QDateEdit>
#include <QFont>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The small windows share their controls' look: the "System" font is the application's face,
// "Times" a serif face, both at the design's default size in pixels; labels are plain text,
// fields bordered single lines.
namespace dialog_controls {

QFont system_font();
QFont times_font();

QLabel* label(const QString& text, const QFont& font, QColor colour, QWidget* parent);
QLineEdit* field(const QFont& font, QWidget* parent);
QPushButton* button(const QString& caption, QWidget* parent);

// Places a new dialog centred over the window it belongs to, as Qt's own dialogs are placed,
// kept on that window's screen.
void place_over_parent(QWidget* window);

// Links the two ends of a date range so it cannot be turned around: each end holds the other
// back.
void keep_in_order(QDateEdit* from, QDateEdit* to);

// The days a dialog asks for (Export…, Clinic Report…, Print…): "Every day in the diary"
// (allDays) or From (from) to To (to), in the locale's short form with a calendar. The ends are
// kept in order and are off while every day is chosen.
struct DateRange {
    QCheckBox* allDays = nullptr;
    QDateEdit* from = nullptr;
    QDateEdit* to = nullptr;
};
// Made in `dialog`, in this order (the keyboard's), showing `from` to `to`.
DateRange date_range(QWidget* dialog, QDate from, QDate to);
// The check box's row, then From and To.
void add_date_rows(QFormLayout* form, const DateRange& range);

// The folder a file dialog starts in: the desktop's documents folder where it exists (a new
// account on a light desktop has none), else the home folder.
QString suggested_folder();

// Shows a window and brings it in front of the others, ready for the keyboard.
void present(QWidget* window);

// The keys of a dialog: Return or Enter that no control of the window takes presses `save`, as
// a dialog's default button does (none: Return only presses the focused button); Escape
// presses `close`.
void dialog_keys(QWidget* window, QPushButton* save, QPushButton* close);

}  // namespace dialog_controls
