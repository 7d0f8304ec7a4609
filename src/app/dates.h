#pragma once

#include <QDate>
#include <QString>

// The two ways a date is shown, as the user's locale writes them: a long form where a date stands
// alone (a day's heading, a tooltip, a report's period) and a short one in fields, lists and
// tables. Files keep their own locale-free form (ISO 8601, yyyy-MM-dd), so they read the same
// on any machine.
namespace dates {

// "Thursday, 17 December 2026"; "Thursday, December 17, 2026" in the US.
QString long_text(QDate date);
// "17 Dec 2026"; "12/17/2026" in the US, "17.12.2026" in Germany.
QString short_text(QDate date);

// The forms as patterns, for a date field's display format. The short form always writes the
// year in full: a two-digit year cannot tell 1926 from 2026 in a history of blood levels.
QString long_format();
QString short_format();

}  // namespace dates
