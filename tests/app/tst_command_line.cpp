/*
 * Checks the command line at two depths: argument lists go straight into command_line::parse and
 * run inside the test, and the built program is started as a child. The child tests go through run
 * or runRaw, which both end in finish and hand back a Run with the status and the two output
 * texts. A test that needs data fills its TempDataHome first, then starts the program and reads
 * the files it left. In these runs status 0 means done, 1 a command that failed and 2 a command
 * line that was refused.
 */
#include "app/command_line.h"
#include "app/dates.h"
#include "backup/backup.h"
#include "blood/blood.h"
#include "diary/diary.h"
#include "reference/food_reference.h"
#include "report/pdf_text.h"
#include "support/test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <sys/stat.h>
#include <unistd.h>

// The test tables carry their values in QVariant, which needs the enum known as a metatype. The
// macro has to stand outside any namespace and ahead of the first column of this type.
Q_DECLARE_METATYPE(command_line::Mode)

// The command line: how it is read, and the built program run as a child without a display.
class TestCommandLine : public QObject {
    Q_OBJECT

    struct Run {
        int status = -1;
        QString out;
        QString err;
    };

    // The program with `arguments`, in an environment with no display at all and no platform
    // chosen, over the data folder `home`.
    static Run run(const QStringList& arguments, const TempDataHome& home,
                   const QString& locale = {}, const QString& program_file = BREVANTO_EXE) {
        // The child starts from the test's own environment, so search paths and the like still
        // reach it; the loop then takes out the variables that could offer it a display or choose
        // a platform.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            env.remove(QString::fromLatin1(name));
        }
        // Points the child at the temporary folder; without this it would work on the data of
        // whoever runs the tests.
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.root());
        // LC_ALL outranks LANG and the single LC_ variables, so it settles the child's locale
        // alone. An empty `locale` leaves the environment's own in force.
        if (!locale.isEmpty()) env.insert(QStringLiteral("LC_ALL"), locale);
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(program_file, arguments);
        return finish(program);
    }

    // The program with the bytes of `file` after `option`, passed as they are, through the shell's
    // printf (for names that are not UTF-8, which a QString cannot carry).
    static Run runRaw(const QString& option, const QByteArray& file, const TempDataHome& home) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.root());
        // Each byte becomes a backslash and three octal digits, 0xF6 giving \366. The cast to
        // uchar keeps bytes above 0x7F from turning negative, and the fixed width keeps a digit
        // that follows from being read into the escape.
        QString octal;
        for (const char byte : file)
            octal += QStringLiteral("\\%1").arg(uchar(byte), 3, 8, QChar('0'));
        QProcess program;
        program.setProcessEnvironment(env);
        // In the script $0 is the program, $1 the option and $2 the octal text, which holds
        // nothing but backslashes and digits and so no % for printf to act on. The quotes keep the
        // name one argument, and exec puts the program in the shell's place, so the status
        // collected is the program's own.
        program.start(QStringLiteral("/bin/sh"), {"-c", "exec \"$0\" \"$1\" \"$(printf \"$2\")\"",
                                                  QStringLiteral(BREVANTO_EXE), option, octal});
        return finish(program);
    }

    static Run finish(QProcess& program) {
        if (!program.waitForFinished(30000)) program.kill();
        // An exit code means something only after a normal exit. A crash is given as -1, which
        // none of the tests expects, so it cannot pass for a result.
        return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
                QString::fromUtf8(program.readAllStandardOutput()),
                QString::fromUtf8(program.readAllStandardError())};
    }

  private slots:
    void parse_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<command_line::Mode>("mode");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        using M = command_line::Mode;
        // The defaults let a row name just what it is about: a target, date or message left out is
        // expected to be empty.
        const auto row = [](const char* name, QStringList args, M mode, QString target = {},
                            QString from = {}, QString to = {}, QString message = {}) {
            QTest::newRow(name) << args << mode << target << from << to << message;
        };
        row("help", {"--help"}, M::Help);
        row("help, short", {"-h"}, M::Help);
        row("version", {"--version"}, M::Version);
        row("back up", {"--back-up", "/tmp/b.sqlite"}, M::BackUp, "/tmp/b.sqlite");
        row("back up with =", {"--back-up=/tmp/b.sqlite"}, M::BackUp, "/tmp/b.sqlite");
        row("restore", {"--restore", "/tmp/b.sqlite"}, M::Restore, "/tmp/b.sqlite");
        row("export, whole diary", {"--export", "out"}, M::Export, "out");
        row("export, a range", {"--export", "out", "--from", "2026-01-01", "--to", "2026-01-31"},
            M::Export, "out", "2026-01-01", "2026-01-31");
        // The range comes before the command here, so the order of the options must not matter.
        // The missing last day stays empty instead of being filled in.
        row("report, from only", {"--from", "2026-02-28", "--clinic-report", "r.pdf"},
            M::ClinicReport, "r.pdf", "2026-02-28");
        // First and last day may be equal, since both belong to the range; the row "range
        // backwards" has the refused case.
        row("a single day", {"--export", "o", "--from", "2026-03-01", "--to", "2026-03-01"},
            M::Export, "o", "2026-03-01", "2026-03-01");

        // From here on the rows are mostly mistakes. A mistake carries its message and nothing
        // else: target and dates are expected empty even where the arguments held good ones, as in
        // "range backwards".
        row("mistyped option", {"--bakc-up", "x"}, M::Mistake, {}, {}, {},
            "Unknown option 'bakc-up'.");
        // The single dash has to introduce a whole word: the message names 'platform', not a run
        // of one-letter options starting with p.
        row("Qt's own option", {"-platform", "xcb"}, M::Mistake, {}, {}, {},
            "Unknown option 'platform'.");
        row("no file", {"--back-up"}, M::Mistake, {}, {}, {}, "Missing value after '--back-up'.");
        // An empty argument is still a value to the parser, so it gets past the "Missing value" of
        // the row above and needs a check of its own.
        row("empty file", {"--back-up", ""}, M::Mistake, {}, {}, {},
            "The file or folder to write cannot be empty.");
        row("a stray word", {"backup.sqlite"}, M::Mistake, {}, {}, {},
            "Unexpected argument 'backup.sqlite'.");
        const QString onlyOne =
            "Give only one of --back-up, --restore, --export, --clinic-report and --look-up.";
        row("two commands", {"--back-up", "a", "--export", "b"}, M::Mistake, {}, {}, {}, onlyOne);
        row("restore and back up", {"--restore", "a", "--back-up", "b"}, M::Mistake, {}, {}, {},
            onlyOne);
        row("look up and export", {"--look-up", "egg", "--export", "b"}, M::Mistake, {}, {}, {},
            onlyOne);
        row("range alone", {"--from", "2026-01-01"}, M::Mistake, {}, {}, {},
            "Say what to do: --back-up, --restore, --export, --clinic-report or --look-up.");
        row("look up", {"--look-up", "banana"}, M::LookUp, "banana");
        // Words after a look-up are joined to its text with a space, so a search needs no quotes.
        // After no command at all, as in "a stray word", such a word is a mistake.
        row("look up, words after it", {"--look-up", "egg", "whole"}, M::LookUp, "egg whole");
        // What follows --look-up directly is its value even with a dash in front; read as an
        // option, it would end in "Unknown option".
        row("look up, text like an option", {"--look-up", "-egg"}, M::LookUp, "-egg");
        // A lone space is not an empty string, so a test for emptiness alone would let it through;
        // blank text has to count as nothing to look up.
        row("look up nothing", {"--look-up", " "}, M::Mistake, {}, {}, {},
            "Say what to look up: --look-up banana, say.");
        row("range on a look-up", {"--look-up", "egg", "--from", "2026-01-01"}, M::Mistake, {}, {},
            {}, "--from does not apply to --look-up.");
        // Backup and restore refuse a range in words of their own, naming the option that was
        // given, while a look-up has the shorter message above.
        row("range on a backup", {"--back-up", "a", "--to", "2026-01-01"}, M::Mistake, {}, {}, {},
            "A backup holds every day; --to does not apply to it.");
        row("range on a restore", {"--restore", "a", "--from", "2026-01-01"}, M::Mistake, {}, {},
            {}, "A backup holds every day; --from does not apply to it.");
        row("no file to restore", {"--restore", ""}, M::Mistake, {}, {}, {},
            "The file to restore cannot be empty.");
        const QString notADate =
            "'%1' is not a date: write it as YYYY-MM-DD, for example 2026-12-16.";
        // The shape is right but February has no 30th day, so checking the pattern of digits is
        // not enough: the date must exist in the calendar.
        row("no such day", {"--export", "o", "--from", "2026-02-30"}, M::Mistake, {}, {}, {},
            notADate.arg("2026-02-30"));
        row("day first", {"--export", "o", "--to", "16/12/2026"}, M::Mistake, {}, {}, {},
            notADate.arg("16/12/2026"));
        // Two digits would leave the century open, so the year must be written with four.
        row("short year", {"--export", "o", "--to", "26-12-16"}, M::Mistake, {}, {}, {},
            notADate.arg("26-12-16"));
        // The two days are neighbours in the wrong order, the closest a backward range can come to
        // being valid.
        row("range backwards", {"--export", "o", "--from", "2026-02-01", "--to", "2026-01-31"},
            M::Mistake, {}, {}, {}, "The first day (--from) comes after the last (--to).");
    }

    void parse() {
        QFETCH(QStringList, arguments);
        QFETCH(command_line::Mode, mode);
        QFETCH(QString, target);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        const command_line::Command command = command_line::parse(arguments);
        // The message is compared first because QCOMPARE leaves the test at the first difference:
        // an unexpected mistake then shows its own text and not merely a wrong mode.
        QCOMPARE(command.message, message);
        QCOMPARE(command.mode, mode);
        QCOMPARE(command.target, target);
        // A date that was not given becomes an invalid QDate, whose text is empty, and so matches
        // the empty column. A date wrongly filled in would show up here.
        QCOMPARE(command.from.value_or(QDate()).toString(Qt::ISODate), from);
        QCOMPARE(command.to.value_or(QDate()).toString(Qt::ISODate), to);
    }

    // The command line is read before any translator is installed: the mistake is kept in
    // English and translated only as run() prints it, the parser's own mistakes included.
    void mistakesTranslatedWhenPrinted_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("printed");
        QTest::newRow("the parser's unknown option")
            << QStringList{"--bakc-up", "x"} << "Unknown option 'bakc-up'."
            << "[Unknown option 'bakc-up'.]";
        // Two unknown options draw a different sentence from the parser, in the plural and with a
        // list, which needs a translation of its own.
        QTest::newRow("the parser's unknown options")
            << QStringList{"--a", "--b"} << "Unknown options: a, b."
            << "[Unknown options: a, b.]";
        QTest::newRow("the parser's missing value")
            << QStringList{"--back-up"} << "Missing value after '--back-up'."
            << "[Missing value after '--back-up'.]";
        // --version takes no value, so the "=2" is the mistake although the option itself is
        // known.
        QTest::newRow("the parser's unexpected value")
            << QStringList{"--version=2"} << "Unexpected value after '--version'."
            << "[Unexpected value after '--version'.]";
        QTest::newRow("a stray word")
            << QStringList{"backup.sqlite"} << "Unexpected argument 'backup.sqlite'."
            << "[Unexpected argument 'backup.sqlite'.]";
        // The argument is itself a placeholder. It must go into the translated sentence as plain
        // text, so that %2 still stands in the printed line and is not taken for a slot to fill.
        QTest::newRow("a placeholder in the argument")
            << QStringList{"--export", "o", "--from", "%2"}
            << "'%2' is not a date: write it as YYYY-MM-DD, for example 2026-12-16."
            << "['%2' is not a date: write it as YYYY-MM-DD, for example 2026-12-16.]";
    }
    void mistakesTranslatedWhenPrinted() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, english);
        QFETCH(QString, printed);
        const command_line::Command command = command_line::parse(arguments);
        QCOMPARE(command.mode, command_line::Mode::Mistake);
        QCOMPARE(command.message, english);

        QString out, err, help;
        int status = -1;
        {
            // This comes after parse, so the command was read without it and its message compared
            // in English above. What run() prints inside the block is expected in brackets, which
            // show that the text was translated at that moment.
            const BracketedLanguage brackets(BracketedLanguage::Locale::Unchanged);
            QTextStream outStream(&out), errStream(&err);
            status = command_line::run(command, outStream, errStream);
            // The help gets a stream of its own, so `out` can be checked for being empty. The
            // error stream is shared, so the exact comparison below also shows that the help
            // printed no error.
            QTextStream helpStream(&help);
            command_line::run(command_line::parse(QStringList{"--help"}), helpStream, errStream);
        }

        QCOMPARE(status, command_line::kMistake);
        QCOMPARE(out, QString());
        // The program's name and the line ends stand outside the brackets: they are not part of
        // the translated texts.
        QCOMPARE(err, "brevanto: " + printed + "\n[Try 'brevanto --help' for more information.]\n");
        QVERIFY2(help.startsWith("[Usage: brevanto [COMMAND]\n") && help.endsWith("]"),
                 qPrintable(help));
    }

    // The raw arguments: a name that is not UTF-8 would be decoded into another name (each
    // stray byte a U+FFFD), so it is refused; one that is goes through whole.
    void parseRawArguments_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<command_line::Mode>("mode");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        const QString refused = QStringLiteral(
            "'%1' is not valid UTF-8, so Brevanto cannot name that file or folder exactly; "
            "rename it and try again.");
        // C3 B6 is the two-byte UTF-8 form of ö, so the name decodes without loss and must arrive
        // unchanged as the target.
        QTest::newRow("UTF-8") << QByteArray("/tmp/Br\xc3\xb6tchen.sqlite")
                               << command_line::Mode::Restore
                               << QString::fromUtf8("/tmp/Brötchen.sqlite") << QString();
        // In Latin-1 the same letter is the single byte F6, which is not valid UTF-8. The message
        // shows U+FFFD in its place, while the target stays empty.
        QTest::newRow("Latin-1") << QByteArray("/tmp/Br\xf6tchen.sqlite")
                                 << command_line::Mode::Mistake << QString()
                                 << refused.arg(QString::fromUtf8("/tmp/Br\uFFFDtchen.sqlite"));
        // 80 can only continue a UTF-8 sequence, and here no lead byte comes before it.
        QTest::newRow("a lone continuation byte")
            << QByteArray("/tmp/\x80.sqlite") << command_line::Mode::Mistake << QString()
            << refused.arg(QString::fromUtf8("/tmp/\uFFFD.sqlite"));
    }
    void parseRawArguments() {
        QFETCH(QByteArray, file);
        QFETCH(command_line::Mode, mode);
        QFETCH(QString, target);
        QFETCH(QString, message);
        // argv needs writable characters, which data() gives for these named arrays; they must
        // outlive the call. The count of 3 leaves out the closing null pointer.
        QByteArray name("brevanto"), option("--restore");
        char* argv[] = {name.data(), option.data(), file.data(), nullptr};
        const command_line::Command command = command_line::parse(3, argv);
        QCOMPARE(command.message, message);
        QCOMPARE(command.mode, mode);
        QCOMPARE(command.target, target);
    }

    // --restore does what File > Restore Data… does, with its checks and its messages: the
    // confirmation on standard output, a refusal as one line on standard error.
    void restoreWithoutADisplay_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status");
        QTest::newRow("a backup") << "backup" << 0;
        QTest::newRow("a text file") << "text" << 1;
        QTest::newRow("a named pipe") << "pipe" << 1;
        // This one ends with 2, not 1: the name is refused while the command line is read, before
        // any restore begins.
        QTest::newRow("a backup whose name is not UTF-8") << "latin-1" << 2;
    }
    void restoreWithoutADisplay() {
        QFETCH(QString, kind);
        QFETCH(int, status);
        TempDataHome home;
        home.makeSchema();
        // 1500 here and 2200 in the backup tell the two sets of data apart afterwards.
        home.exec("INSERT INTO options VALUES (1, '1500')");
        QTemporaryDir folder;
        const QString backupFile = folder.filePath("backup.sqlite");
        {
            TempDataHome other;
            other.makeSchema();
            other.exec("INSERT INTO options VALUES (1, '2200')");
            QVERIFY(backup::back_up(backupFile).ok);
        }
        // Kept so that a refused restore can be shown to have left the data file unchanged to the
        // byte.
        const QByteArray before = home.fileBytes();
        Run restored;
        if (kind == "backup") {
            restored = run({"--restore", backupFile}, home);
            QCOMPARE(restored.err, QString());
            const QStringList kept =
                QDir(home.dataFolder()).entryList({"brevanto-before-restore-*.sqlite"});
            // Exactly one copy of the replaced data must remain. The queries below find 2200 in
            // the live file and 1500 in that copy, so the restore can be undone by hand.
            QCOMPARE(kept.size(), 1);
            const QString keptFile = QDir(home.dataFolder()).filePath(kept[0]);
            QCOMPARE(restored.out, backup::kRestored.arg(backupFile, keptFile) + "\n");
            QCOMPARE(queryRows(home.dataFile(), "SELECT rec_daily_leuc FROM options"),
                     QStringList{"2200"});
            QCOMPARE(queryRows(keptFile, "SELECT rec_daily_leuc FROM options"),
                     QStringList{"1500"});
        } else if (kind == "text") {
            QFile text(folder.filePath("notes.txt"));
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write(QByteArray("not a backup\n").repeated(100));
            text.close();
            restored = run({"--restore", text.fileName()}, home);
            QCOMPARE(restored.err, backup::kNotADatabase + "\n");
        } else if (kind == "pipe") {
            const QString pipe = folder.filePath("pipe.sqlite");
            // Opening a pipe that has no writer waits for one, so the program has to look at the
            // kind of file before it reads; otherwise this run would hang.
            QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
            restored = run({"--restore", pipe}, home);
            QCOMPARE(restored.err, backup::kNotAFile + "\n");
        } else {
            // A backup that is there, under a name in Latin-1: decoded, the name would lead
            // nowhere, or to another file.
            const QByteArray latin1 = QFile::encodeName(folder.path()) + "/Br\xf6tchen.sqlite";
            // link() takes raw bytes, so the backup gets a second name that QString could not
            // hold. Both names lie in one folder and thus on one file system, as a hard link
            // requires.
            QVERIFY(::link(QFile::encodeName(backupFile).constData(), latin1.constData()) == 0);
            restored = runRaw("--restore", latin1, home);
            QVERIFY2(restored.err.startsWith("brevanto: '") &&
                         restored.err.contains("' is not valid UTF-8"),
                     qPrintable(restored.err));
        }
        QCOMPARE(restored.status, status);
        // A refusal must leave no trace: nothing on standard output, the data unchanged, and no
        // copy of the old data beside it.
        if (status != 0) {
            QCOMPARE(restored.out, QString());
            QCOMPARE(home.fileBytes(), before);
            QCOMPARE(QDir(home.dataFolder()).entryList(QDir::Files), QStringList{"data.sqlite"});
        }
    }

    // Without a display a window could not open: each of these ends by itself, with its status.
    void theProgramWithoutADisplay() {
        TempDataHome home;
        home.makeSchema();
        home.exec("INSERT INTO options VALUES (1, '1500')");

        const Run help = run({"--help"}, home);
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.contains("--back-up FILE"));
        QVERIFY(help.out.contains("--restore FILE"));
        QVERIFY(help.out.contains("--export FOLDER"));
        QVERIFY(help.out.contains("--clinic-report FILE.pdf"));
        QVERIFY(help.out.contains("--look-up TEXT"));
        QVERIFY(help.out.contains("--version"));
        QCOMPARE(help.err, QString());

        const Run version = run({"--version"}, home);
        QCOMPARE(version.status, 0);
        QCOMPARE(version.out, QStringLiteral("brevanto " BREVANTO_VERSION "\n"));
        QCOMPARE(version.err, QString());

        const QString target = home.root() + "/backup.sqlite";
        const Run backUp = run({"--back-up", target}, home);
        // Standard error is compared before the status, so that a failing run shows what the
        // program said and not just a number.
        QCOMPARE(backUp.err, QString());
        QCOMPARE(backUp.status, 0);
        QCOMPARE(queryRows(target, "SELECT rec_daily_leuc FROM options"), QStringList{"1500"});

        // The command line is sound and the work fails, hence status 1; the mistyped option
        // further down ends with 2.
        const Run failed = run({"--back-up", home.root() + "/no such folder/b.sqlite"}, home);
        QCOMPARE(failed.status, 1);
        QCOMPARE(failed.err, "The backup could not be made. Error: No such file or directory\n");

        const Run exported = run({"--export", home.root(), "--from", "2026-01-01"}, home);
        QCOMPARE(exported.err, QString());
        QCOMPARE(exported.status, 0);
        QVERIFY(QFileInfo::exists(home.root() + "/saved-foods.csv"));

        const Run noReport = run({"--clinic-report", home.root() + "/no such folder/r.pdf"}, home);
        QCOMPARE(noReport.status, 1);
        QCOMPARE(noReport.err, "The clinic report could not be written to " + home.root() +
                                   "/no such folder/r.pdf. Error: No such file or directory\n");

        const Run mistyped = run({"--bakc-up", target}, home);
        QCOMPARE(mistyped.status, 2);
        QCOMPARE(mistyped.err,
                 "brevanto: Unknown option 'bakc-up'.\n"
                 "Try 'brevanto --help' for more information.\n");
        QCOMPARE(mistyped.out, QString());
    }

    // --look-up prints the reference's best matches with their figures per 100 g; nothing found,
    // or no reference to search, is one line on standard error and status 1.
    void lookUpWithoutADisplay() {
        TempDataHome home;
        // No schema was made in this home, so a look-up has to work without any diary data.
        // Capitals and the singular must still find "Bananas, raw".
        const Run banana = run({"--look-up", "BANANA"}, home);
        QCOMPARE(banana.err, QString());
        QCOMPARE(banana.status, 0);
        const QStringList lines = banana.out.split('\n', Qt::SkipEmptyParts);
        // value(0) gives an empty string when there are no lines, so an empty output fails the
        // comparison instead of stopping the test program.
        QCOMPARE(lines.value(0),
                 QString::fromUtf8("Bananas, raw \u2014 per 100 g: leucine 68 mg, "
                                   "isoleucine 28 mg, valine 47 mg, protein 1.09 g"));
        QVERIFY(lines.size() >= 2 && lines.size() <= 11);

        const Run wide = run({"--look-up", "b"}, home);
        QCOMPARE(wide.status, 0);
        const QStringList wideLines = wide.out.split('\n', Qt::SkipEmptyParts);
        // One letter matches far more than is shown: ten foods and a closing line that counts the
        // rest make 11. The banana search above may stay below that limit.
        QCOMPARE(wideLines.size(), 11);
        QVERIFY2(wideLines.last().startsWith("and ") &&
                     wideLines.last().endsWith(" more; add words to narrow the search."),
                 qPrintable(wideLines.last()));

        // A figure the reference lacks is printed as "not measured", not as 0, which would read as
        // a food free of it. The whole output is compared, so this food must also be the one
        // match.
        const Run seaLion = run({"--look-up", "sea", "lion", "steller"}, home);
        QCOMPARE(seaLion.status, 0);
        QCOMPARE(seaLion.out, QString::fromUtf8("Sea lion, Steller, meat with fat (Alaska Native) "
                                                "\u2014 per 100 g: leucine 100 mg, isoleucine not "
                                                "measured, valine not measured, protein 22.1 g\n"));

        // Quotes, OR and * are operators in a full-text query. Here they must be searched for as
        // plain text, giving no match rather than a syntax error or a list of everything.
        const Run none = run({"--look-up", "\"zzqx\" OR *"}, home);
        QCOMPARE(none.status, 1);
        QCOMPARE(none.out, QString());
        QCOMPARE(none.err, "No food of the food reference matches '\"zzqx\" OR *'.\n");

        // The program where no reference lies beside it, then beside a file that is none.
        QTemporaryDir elsewhere(QFileInfo(BREVANTO_EXE).dir().filePath("lookup-XXXXXX"));
        const QString program = elsewhere.filePath("brevanto");
        QVERIFY(::link(BREVANTO_EXE, QFile::encodeName(program).constData()) == 0 ||
                QFile::copy(BREVANTO_EXE, program));
        const Run missing = run({"--look-up", "banana"}, home, {}, program);
        QCOMPARE(missing.status, 1);
        QCOMPARE(missing.out, QString());
        QCOMPARE(missing.err, food_reference::kMissing + "\n");
        // Written after the first run, since that run needs the folder without a reference. The
        // same program then finds a file of the right name with the wrong content.
        QFile text(elsewhere.filePath(food_reference::kFileName));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write(QByteArray("Bananas, raw\t68\n").repeated(100));
        text.close();
        const Run damaged = run({"--look-up", "banana"}, home, {}, program);
        QCOMPARE(damaged.status, 1);
        QCOMPARE(damaged.err, food_reference::kDamaged.arg("it is not a database") + "\n");
    }

    // The report without a window: the same PDF as the menu's, its page as the locale has it.
    void theClinicReportWithoutADisplay_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("page");
        QTest::newRow("British: A4") << "en_GB.UTF-8"
                                     << "A4";
        QTest::newRow("American: Letter") << "en_US.UTF-8"
                                          << "letter";
    }
    void theClinicReportWithoutADisplay() {
        QFETCH(QString, locale);
        QFETCH(QString, page);
        // Without pdftotext the test fails instead of being skipped, so the report cannot go
        // unchecked unnoticed.
        if (!pdf_text::available()) QFAIL("pdftotext (Debian package poppler-utils) is needed");
        TempDataHome home;
        home.makeSchema();
        // The tables are created from the program's own schema statements, so the rows inserted
        // below must fit the columns it really uses.
        for (const schema::Feature* feature : {&diary::kDiarySchema, &blood::kBloodSchema}) {
            for (const schema::Object& object : feature->objects) {
                home.exec(QString::fromUtf8(object.create));
            }
        }
        // The figures are chosen to be followed into the report: 270 + 120 = 390 of leucine
        // against 300 for the day gives +90 and "over", and the sample of 310 lies above the range
        // of 100 to 300.
        home.exec(
            "INSERT INTO diary_days VALUES ('2026-12-01', '300');"
            "INSERT INTO diary_entries VALUES "
            "(NULL, '2026-12-01', '08:00', 'Breakfast', 'Milk', 2, 4.5, 270, 9, NULL),"
            "(NULL, '2026-12-01', '12:00', 'Lunch', 'Rice', 1, 2, 120, 4, NULL);"
            "INSERT INTO blood_samples VALUES "
            "(NULL, '2026-12-02', '07:15', 310, NULL, NULL, NULL, 'fasting');"
            "INSERT INTO blood_settings VALUES (1, 'umol/L', 100, 300);");
        const QString file = home.root() + "/report.pdf";
        const Run report = run(
            {"--clinic-report", file, "--from", "2026-12-01", "--to", "2026-12-03"}, home, locale);
        QCOMPARE(report.err, QString());
        QCOMPARE(report.out, QString());
        QCOMPARE(report.status, 0);
        QCOMPARE(pdf_text::page_size(file), page);
        const QString text = pdf_text::text(file);
        QVERIFY2(text.contains("(3 days)"), qPrintable(text));
        // Dates in the report's tables are written as the program's locale writes them.
        const QLocale before;
        // section() cuts "en_GB.UTF-8" down to "en_GB". The test's own default is switched for the
        // two expected dates, because the child formatted its dates under that locale.
        QLocale::setDefault(QLocale(locale.section('.', 0, 0)));
        const QString first = dates::short_text(QDate(2026, 12, 1));
        const QString second = dates::short_text(QDate(2026, 12, 2));
        // Put back before the next check, as a failing QVERIFY2 returns at once and would leave
        // the changed locale to later tests.
        QLocale::setDefault(before);
        QVERIFY2(pdf_text::has_row(text, {first, "390", "300", "+90", "over"}), qPrintable(text));
        // The average counts the one day that has entries: 390 / 1. Spread over the three days of
        // the range it would be 130.
        QVERIFY(text.contains("Average daily leucine: 390 mg"));
        QVERIFY(text.contains(QString::fromUtf8("Leucine target range: 100 to 300 µmol/L")));
        QVERIFY(pdf_text::has_row(text, {second, "07:15", "310", "above", "fasting"}));
        // Together these flags are mode 0600: the report holds health data, so group and others
        // must have no access. The User flags tell what the current user may do, here the same as
        // the owner.
        QCOMPARE(QFile::permissions(file), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ReadUser | QFileDevice::WriteUser);
    }
};

// The guiless main creates a QCoreApplication, so the test itself can run where there is no
// display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
