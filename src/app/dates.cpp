/*
 * Both text functions format with the patterns given here, read from the default QLocale at each
 * call.
 */
#include "app/dates.h"

#include <QLocale>

namespace dates {

QString long_format() { return QLocale().dateFormat(QLocale::LongFormat); }

QString short_format() {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // Without this check "dd.MM.yyyy" would turn into "dd.MM.yyyyyyyy".
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QString long_text(QDate date) { return QLocale().toString(date, long_format()); }

QString short_text(QDate date) { return QLocale().toString(date, short_format()); }

}  // namespace dates
