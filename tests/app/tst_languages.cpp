/*
 * Checks the program's languages from the user's settings through to the stored file. Table-driven
 * slots cover how a language is picked from a list and how that list is built from the
 * environment, and another starts the program itself under a given environment. The catalogue slot
 * reads a translation source with the helpers at the top and holds each message against what the
 * loaded catalogue returns. The last slots check how figures are written and parsed, and that a
 * data file keeps the same values when sessions in two languages write to it. The language and
 * environment are process-wide, so a slot that changes them has to put them back.
 */
#include "app/languages.h"
#include "calc/number.h"
#include "db/db_routines.h"
#include "db/sqlite.h"
#include "dialogs/save_food.h"
#include "diary/diary.h"
#include "support/gui_support.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <memory>

namespace {

struct Message {
    // type is empty for a finished translation, otherwise it holds the catalogue's own word such
    // as "unfinished". note is the translator comment, the one thing that excuses a translation
    // equal to its source.
    QString context, source, comment, translation, type, note;
    bool numerus = false;
};

// The messages of a catalogue's source, as the translators left them.
QList<Message> readCatalogue(const QString& path) {
    QFile file(path);
    // An unreadable file gives an empty list, not an error; catalogueIsComplete catches that with
    // its minimum count.
    if (!file.open(QIODevice::ReadOnly)) return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    // Both live outside the loop because each turn handles one element: a context's name comes
    // once and serves all messages after it, and a message is filled over several turns.
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("context")) context.clear();
        if (name == QLatin1String("name")) context = xml.readElementText();
        if (name == QLatin1String("message")) {
            // Starting from a fresh value keeps a comment or note of the previous message from
            // sticking to one that has none.
            m = Message{context, {}, {}, {}, {}, {}, false};
            m.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        }
        if (name == QLatin1String("source")) m.source = xml.readElementText();
        if (name == QLatin1String("comment")) m.comment = xml.readElementText();
        if (name == QLatin1String("translatorcomment")) m.note = xml.readElementText();
        if (name == QLatin1String("translation")) {
            // The attribute has to be read first: readElementText moves the reader on to the end
            // tag, where the start tag's attributes are gone.
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            m.translation =
                xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
            // The message is complete only here, which relies on source, comment and translator
            // comment standing before the translation in the file.
            messages << m;
        }
    }
    return messages;
}

// The placeholders a text fills in, each once: "%1", "%2", "%n".
QSet<QString> placeholders(const QString& text) {
    // The digits are taken greedily, so "%12" is one marker, not "%1" and a 2. "%1 of %2, then %1"
    // gives the set {"%1", "%2"}.
    static const QRegularExpression marker(QStringLiteral("%(\\d+|n)"));
    QSet<QString> found;
    for (auto m = marker.globalMatch(text); m.hasNext();) found.insert(m.next().captured());
    return found;
}

}  // namespace

class TestLanguages : public QObject, protected MainWindowFixture {
    Q_OBJECT

  private slots:
    void cleanup() {
        // Qt Test runs this after each data row, also when the row failed, so a row never inherits
        // the language of the one before.
        useLanguage({});
        closeMainWindow();
    }

    // The first of the user's languages the program speaks, as Linux programs choose.
    void chosen_data() {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("language");
        // An empty result stands for English, which needs no catalogue.
        QTest::newRow("nothing set") << QStringList() << "";
        QTest::newRow("C") << QStringList{"C"} << "";
        QTest::newRow("C with a character set") << QStringList{"C.UTF-8"} << "";
        QTest::newRow("POSIX") << QStringList{"POSIX"} << "";
        QTest::newRow("German of Germany") << QStringList{"de_DE.UTF-8"} << "de";
        QTest::newRow("German of Austria, with a modifier")
            << QStringList{"de_AT.UTF-8@euro"} << "de";
        QTest::newRow("Spanish of Mexico") << QStringList{"es_MX"} << "es";
        QTest::newRow("French of Canada, written with a dash") << QStringList{"fr-CA"} << "fr";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt_BR.UTF-8"} << "pt_BR";
        // With no exact match on the region, the language alone decides: pt_PT gets pt_BR, just as
        // de_AT gets de.
        QTest::newRow("Portuguese of Portugal takes the Brazilian")
            << QStringList{"pt_PT"} << "pt_BR";
        QTest::newRow("untranslated language, then French")
            << QStringList{"nl_NL", "fr_FR.UTF-8"} << "fr";
        // English counts as a language the program speaks, so the search ends at en_GB and never
        // gets to "de". The untranslated nl_NL above is passed over instead.
        QTest::newRow("English before German stays English") << QStringList{"en_GB", "de"} << "";
        QTest::newRow("untranslated only") << QStringList{"ja_JP.UTF-8"} << "";
        QTest::newRow("empty entries skipped") << QStringList{"", "es"} << "es";
    }
    void chosen() {
        QFETCH(QStringList, preferred);
        QFETCH(QString, language);
        QCOMPARE(languages::chosen(preferred), language);
    }

    // LANGUAGE's list first, then the first of LC_ALL, LC_MESSAGES and LANG that is set.
    void userLanguages_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("expected");
        // An empty cell means the variable is unset for the row, not set to an empty value.
        QTest::newRow("LANG only") << ""
                                   << ""
                                   << ""
                                   << "de_DE.UTF-8" << QStringList{"de_DE.UTF-8"};
        QTest::newRow("LC_MESSAGES before LANG") << ""
                                                 << ""
                                                 << "fr_FR"
                                                 << "de_DE" << QStringList{"fr_FR"};
        QTest::newRow("LC_ALL before both") << ""
                                            << "es_ES"
                                            << "fr_FR"
                                            << "de_DE" << QStringList{"es_ES"};
        // The colon separates the entries, and the locale's own language is still added at the end
        // as the last choice.
        QTest::newRow("LANGUAGE's list first") << "pt_BR:fr"
                                               << ""
                                               << ""
                                               << "de_DE" << QStringList{"pt_BR", "fr", "de_DE"};
    }
    void userLanguages() {
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(QStringList, expected);
        // names, values, saved and had share one index, so their order must stay the same.
        const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
        QByteArray saved[4];
        // qgetenv returns an empty array both for an unset variable and for an empty one; this
        // flag lets the restore tell them apart.
        bool had[4];
        const QString values[] = {language, lcAll, lcMessages, lang};
        for (int i = 0; i < 4; ++i) {
            had[i] = qEnvironmentVariableIsSet(names[i]);
            saved[i] = qgetenv(names[i]);
            if (values[i].isEmpty())
                qunsetenv(names[i]);
            else
                qputenv(names[i], values[i].toUtf8());
        }
        const QStringList found = languages::user_languages();
        // The environment is restored before the comparison, because a failing QCOMPARE leaves the
        // function at once and would pass the changed variables on to later tests.
        for (int i = 0; i < 4; ++i) {
            if (had[i])
                qputenv(names[i], saved[i]);
            else
                qunsetenv(names[i]);
        }
        QCOMPARE(found, expected);
    }

    void catalogueIsComplete_data() {
        QTest::addColumn<QString>("language");
        // The rows come from the program's own list, so a language added there is checked here
        // without further change and needs its catalogue source.
        for (const QString& language : languages::kTranslated) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }

    // Every text of the program has a finished translation in the catalogue's source, keeps the
    // placeholders it fills in, and comes out of the compiled catalogue the program loads. A
    // translation that is the English word itself says so in its translator comment.
    void catalogueIsComplete() {
        QFETCH(QString, language);
        const QList<Message> messages =
            readCatalogue(QStringLiteral(BREVANTO_TS_DIR "/brevanto_%1.ts").arg(language));
        // Without a minimum, a missing or empty catalogue would give no messages, hence no faults,
        // and the test would pass.
        QVERIFY(messages.size() > 500);
        useLanguage(language);
        // Faults are gathered and reported together, so one run lists all that is left to
        // translate.
        QStringList faults;
        for (const Message& m : messages) {
            const QString where = m.context + ": " + m.source.left(60);
            if (!m.type.isEmpty()) faults << where + " is " + m.type;
            if (m.translation.isEmpty()) {
                faults << where + " has no translation";
                continue;
            }
            // Sets are compared, so a translation may reorder or repeat its placeholders: "%2: %1"
            // matches "%1 of %2", but a text with only "%1" does not.
            if (placeholders(m.source) != placeholders(m.translation)) {
                faults << where + " fills in other placeholders: " + m.translation;
            }
            if (m.translation == m.source.simplified() && m.note.isEmpty()) {
                faults << where + " is left in English without a translator comment";
            }
            // For a plural message the text read from the source is all forms joined, while
            // translate returns a single form, so the two can't be compared.
            if (m.numerus) continue;
            // translate returns the source text when it finds no entry, so a missing message shows
            // up as English. The temporary byte arrays live until the full call ends, which keeps
            // the constData pointers valid.
            const QString compiled = QCoreApplication::translate(
                m.context.toUtf8().constData(), m.source.toUtf8().constData(),
                m.comment.isEmpty() ? nullptr : m.comment.toUtf8().constData());
            if (compiled.simplified() != m.translation) {
                faults << where + " is not in the compiled catalogue";
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // Qt's own texts, such as a dialog's standard buttons, speak the language too.
    void qtsOwnButtonsAreTranslated() {
        useLanguage(QStringLiteral("de"));
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    }

    // The program started from a desktop in another language speaks it, from the command line
    // too; a language it does not speak leaves English.
    void programFollowsTheEnvironment_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("english");
        QTest::newRow("German desktop") << "de_DE.UTF-8"
                                        << "" << false;
        QTest::newRow("French list, German locale") << "de_DE.UTF-8"
                                                    << "fr" << false;
        QTest::newRow("Dutch desktop") << "nl_NL.UTF-8"
                                       << "" << true;
        QTest::newRow("C") << "C.UTF-8"
                           << "" << true;
    }
    void programFollowsTheEnvironment() {
        QFETCH(QString, lang);
        QFETCH(QString, language);
        QFETCH(bool, english);
        // A separate process is needed because the choice is made as the program starts. All four
        // variables are removed first, so the settings of the machine running the test can't
        // decide the outcome.
        const auto help = [](const QString& lang, const QString& language) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
                env.remove(QString::fromLatin1(name));
            }
            env.insert(QStringLiteral("LANG"), lang);
            if (!language.isEmpty()) env.insert(QStringLiteral("LANGUAGE"), language);
            QProcess program;
            program.setProcessEnvironment(env);
            program.start(QStringLiteral(BREVANTO_EXE), {QStringLiteral("--help")});
            program.waitForFinished(60000);
            return QString::fromUtf8(program.readAllStandardOutput());
        };
        const QString englishHelp = help(QStringLiteral("C.UTF-8"), {});
        // This also proves that the program ran: a failed start gives empty output, and two empty
        // outputs would count as equal.
        QVERIFY(englishHelp.contains(QStringLiteral("--look-up")));
        const QString shown = help(lang, language);
        QVERIFY(shown.contains(QStringLiteral("--look-up")));
        // The comparison tells English from not English; it does not tell which other language was
        // shown.
        QCOMPARE(shown == englishHelp, english);
    }

    // A figure is shown with the locale's decimal separator, never grouped, and read back with
    // either separator.
    void figuresFollowTheLocale_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("figure");
        QTest::addColumn<QString>("shown");
        QTest::newRow("English") << "" << 1234.5 << "1234.5";
        QTest::newRow("German: decimal comma, no grouping") << "de" << 1234.5 << "1234,5";
        QTest::newRow("French") << "fr" << 0.25 << "0,25";
        QTest::newRow("Spanish, whole number") << "es" << 120.0 << "120";
        // The exponent form has no decimal separator here, so it reads the same as in English.
        QTest::newRow("Brazilian Portuguese, exponent") << "pt_BR" << 1e22 << "1e+22";
    }
    void figuresFollowTheLocale() {
        QFETCH(QString, language);
        QFETCH(double, figure);
        QFETCH(QString, shown);
        useLanguage(language);
        QCOMPARE(number::shown(figure), shown);
        QCOMPARE(number::parse(shown), std::optional<double>(figure));
        // The program's own number text must be readable in each session language, not only the
        // form shown to the user.
        QCOMPARE(number::parse(number::text(figure)), std::optional<double>(figure));
        // Grouping is never a number, in any language.
        QCOMPARE(number::parse(u"1.234,5"), std::nullopt);
        QCOMPARE(number::parse(u"1,234.5"), std::nullopt);
    }

    // A data file made in English moves to a German machine and back: the German session reads
    // its figures and dates, adds to it in its own way of writing numbers, and the file keeps
    // locale-independent numbers and ISO dates that the English session reads exactly.
    void dataFileMovesBetweenLanguages() {
        prepareDataHome("1500");
        const QString day = diary::day_text(QDate(2026, 12, 17));
        QVERIFY(diary::log_entry(
                    {day, "12:30", "Lunch", "Bananas, raw", "1", "2.5", "96.76", "1.29", "", {}})
                    .outcome == diary::Outcome::Done);
        const QByteArray english = home_->fileBytes();

        // Another machine, in German: the same bytes, read the same.
        auto german = std::make_unique<TempDataHome>();
        // Opening a file for writing does not create its folder, so the folder has to be there
        // first.
        QDir().mkpath(german->dataFolder());
        QFile copy(german->dataFile());
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write(english);
        // Closing flushes the copy, so the reads below see all of its bytes.
        copy.close();
        // After the swap home_ is the second machine, and the local pointer keeps the first one
        // alive until the test ends.
        home_.swap(german);
        useLanguage(QStringLiteral("de"));
        diary::DayRead read = diary::read_day(day, day);
        QCOMPARE(read.entries.size(), size_t(1));
        QCOMPARE(read.entries[0].leucine, 96.76);
        QCOMPARE(diary::shown(read.entries[0].leucine), QStringLiteral("96,76"));
        // The meal is stored under its English name and translated only for display, so both
        // sessions recognise the same entry.
        QCOMPARE(read.entries[0].meal, QStringLiteral("Lunch"));
        QVERIFY(languages::meal_name(read.entries[0].meal) != QStringLiteral("Lunch"));
        // Reading in another language must not rewrite the file.
        QCOMPARE(home_->fileBytes(), english);

        // Typed as a German writes them; a calculation's leucine and exchanges are the program's
        // own number text.
        QVERIFY(diary::log_entry(
                    {day, "18:00", "Dinner", "Kartoffeln", "1", "1,5", "48,38", "0,8", "", {}})
                    .outcome == diary::Outcome::Done);
        const SaveFoodResult saved =
            save_food({"Kartoffeln", "Dinner", "1,5", "0,8", "48", "1.6", "1,5", "0,8", day});
        QCOMPARE(saved.outcome, SaveOutcome::Stored);

        // Back in English, on the first machine's kind: every figure exact, no comma stored.
        useLanguage({});
        // home_ is still the second machine's, so this reads the file to which the German session
        // added.
        read = diary::read_day(day, day);
        QCOMPARE(read.entries.size(), size_t(2));
        QCOMPARE(read.entries[1].servings, std::optional<double>(1.5));
        QCOMPARE(read.entries[1].leucine, 48.38);
        QCOMPARE(diary::shown(read.entries[1].leucine), QStringLiteral("48.38"));
        QString message;
        auto conn = db_routines::open_db(message);
        QVERIFY2(conn, qPrintable(message));
        // SQLite stores text that is not a well-formed number, such as "48,38", as text even in a
        // numeric column, so typeof exposes a comma that slipped through. count(*) gives one row
        // even when nothing matches.
        brevanto::Statement odd(
            *conn,
            "SELECT count(*) FROM diary_entries WHERE typeof(leucine) <> 'real' OR "
            "day NOT GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]'");
        QCOMPARE(odd.step(), brevanto::Statement::Step::Row);
        QCOMPARE(odd.column_text(0), QStringLiteral("0"));
        // The saved food's figures are kept with the point, as an English session writes them.
        brevanto::Statement food(*conn,
                                 "SELECT food_srv, food_pro, food_leu, leuc_exc FROM foods "
                                 "WHERE food_nm = 'Kartoffeln'");
        QCOMPARE(food.step(), brevanto::Statement::Step::Row);
        // In the order of the SELECT's columns.
        const double expected[] = {1.5, 0.8, 48, 1.6};
        for (int c = 0; c < 4; ++c) {
            QCOMPARE(number::parse(food.column_text(c)), std::optional<double>(expected[c]));
            // Parsing accepts a comma as well, so the check above would let "1,5" pass; this one
            // insists on the point.
            QVERIFY2(!food.column_text(c).contains(u','), qPrintable(food.column_text(c)));
        }
    }
};

// Needs the QApplication that QTEST_MAIN creates, since the slots build widgets.
QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
