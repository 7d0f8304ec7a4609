#include "app/dates.h"

#include <QLocale>
#include <QTest>

// Dates are shown as the user's locale writes them, in one long and one short form, and the short
// form never drops the century.
class TestDates : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void forms_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("longText");
        QTest::addColumn<QString>("shortText");
        QTest::newRow("no locale (C)") << "C"
                                       << "Thursday, 17 December 2026"
                                       << "17 Dec 2026";
        QTest::newRow("US: month first, two-digit year widened") << "en_US"
                                                                 << "Thursday, December 17, 2026"
                                                                 << "12/17/2026";
        QTest::newRow("German, two-digit year widened") << "de_DE"
                                                        << "Donnerstag, 17. Dezember 2026"
                                                        << "17.12.2026";
        QTest::newRow("Brazilian Portuguese, quoted words kept")
            << "pt_BR"
            << "quinta-feira, 17 de dezembro de 2026"
            << "17/12/2026";
    }
    void forms() {
        QFETCH(QString, locale);
        QFETCH(QString, longText);
        QFETCH(QString, shortText);
        QLocale::setDefault(QLocale(locale));
        const QDate day(2026, 12, 17);
        QCOMPARE(dates::long_text(day), longText);
        QCOMPARE(dates::short_text(day), shortText);
        // A date field with the short form reads back the day it shows.
        QCOMPARE(QLocale().toDate(shortText, dates::short_format()), day);
    }
};

QTEST_GUILESS_MAIN(TestDates)
#include "tst_dates.moc"
