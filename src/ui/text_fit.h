#pragma once

#include <QFont>

class QWidget;

// The windows' geometry was drawn in pixels, and so were its text sizes: where the layout was
// made, a point was a pixel. Qt draws a point as 4/3 of a pixel at 96 dpi, so sizes given in
// points would make every caption a third larger than the box drawn for it. Texts therefore
// take their design size in (device-independent) pixels, which Qt scales with the device pixel
// ratio as it does the geometry.
namespace text_fit {

// The size of the design's default "System" text, in pixels.
inline constexpr int kSystemPixels = 13;

// `base` at a design size in pixels.
QFont sized(QFont base, int design_pixels);

// The width a widget's caption may take: a label's contents, a button's contents inside its
// bevel, a group box's title row.
int room(const QWidget* widget);
// The width the widget's caption takes in `font`.
int caption_width(const QWidget* widget, const QFont& font);
// Whether the caption fits its room in the widget's own font (a word-wrapped label's lines
// its box).
bool fits(const QWidget* widget);

// Keeps the caption of a label, button or group box inside its box: while it would not fit in
// the font the program gave the widget (a font without the design's metrics, say), it is drawn
// a pixel smaller at a time until it fits. A caption is never cut and never elided. The font
// set by the program stays the one aimed for, so a wider box or a shorter text grows it back.
void keep_fitting(QWidget* widget);
// The font the program gave the widget, before any fitting.
QFont aimed_font(const QWidget* widget);

// keep_fitting for every label, button and group box inside `window`.
void keep_fitting_all(QWidget* window);

}  // namespace text_fit
