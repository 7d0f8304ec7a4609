/*
 * Turns the arguments of a run into one Command value and then carries that command out. The
 * parse() functions only read and check: whatever they cannot accept comes back as a Command in
 * Mode::Mistake, never as an exception or printed text. run() takes that value, does the work
 * through the backup, export, report or look-up code, writes to the two streams it is given and
 * returns the exit status. Because parsing may happen before a translator is installed, a mistake
 * carries its English source text and raw arguments along, and the translation is made only when
 * run() prints it.
 */
#include "app/command_line.h"

#include "app/languages.h"
#include "backup/backup.h"
#include "calc/number.h"
#include "export/export.h"
#include "reference/food_reference.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <vector>

namespace command_line {

namespace {

// Every text of the command line is in this context.
constexpr const char* kContext = "command_line";

//: Second line after a command line mistake; keep 'brevanto --help' as it is.
const char* const kTryHelp =
    QT_TRANSLATE_NOOP("command_line", "Try 'brevanto --help' for more information.");

// The lookup happens at each call, so the result follows the translator installed at that moment.
// A text without a translation comes back as its English source.
QString translated(const char* source) { return QCoreApplication::translate(kContext, source); }

// A message pattern with its arguments filled in, each in turn.
QString filled(QString pattern, const QStringList& arguments) {
    // Each arg() call replaces the lowest-numbered marker left, so the arguments must stand in the
    // order of %1, %2 and so on. The patterns filled here take one argument at most; with more, a
    // "%2" inside the first argument would be replaced as well.
    for (const QString& argument : arguments) pattern = pattern.arg(argument);
    return pattern;
}

// A mistake: the English message for the record, and what run() needs to print it in the
// language in force once a translator is installed.
Command mistake(const char* source, const QStringList& arguments = {}) {
    // The source and context are kept as pointers, not copied, so `source` must outlive the
    // command. The callers pass string literals, which last for the whole process.
    Command command;
    command.mode = Mode::Mistake;
    command.message = filled(QString::fromUtf8(source), arguments);
    command.message_context = kContext;
    command.message_source = source;
    command.message_arguments = arguments;
    return command;
}

// The parser's own mistake. Nothing is translated yet when it runs, so its text is Qt's English
// one; its forms are known here again, so it can be printed in the user's language.
Command parser_mistake(const QCommandLineParser& parser) {
    // Works backwards from the finished English text: builds each form the parser may have used,
    // fills it with what the parser reports, and keeps the one that gives exactly the same text.
    const QString text = parser.errorText();
    std::vector<Command> forms;
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.size() == 1) {
        forms.push_back(
            mistake(QT_TRANSLATE_NOOP("command_line", "Unknown option '%1'."), unknown));
    } else if (unknown.size() > 1) {
        forms.push_back(mistake(QT_TRANSLATE_NOOP("command_line", "Unknown options: %1."),
                                {unknown.join(QStringLiteral(", "))}));
    }
    // These two forms have no accessor for their argument, so it is cut out of the text between
    // the parts before and after %1. For "Missing value after '--restore'." the parts are 21 and 2
    // characters long and the text 32, which leaves the 9 of "--restore".
    for (const char* source : {QT_TRANSLATE_NOOP("command_line", "Missing value after '%1'."),
                               QT_TRANSLATE_NOOP("command_line", "Unexpected value after '%1'.")}) {
        const QStringList parts = QString::fromUtf8(source).split(QStringLiteral("%1"));
        // The length check comes first so that the two parts cannot overlap and at least one
        // character is left between them.
        if (text.size() > parts[0].size() + parts[1].size() && text.startsWith(parts[0]) &&
            text.endsWith(parts[1])) {
            forms.push_back(mistake(
                source,
                {text.mid(parts[0].size(), text.size() - parts[0].size() - parts[1].size())}));
        }
    }
    // Only an exact match counts. If the parser words its message differently, no form fits and
    // the text is passed on below instead of being replaced by a wrong one.
    for (const Command& form : forms) {
        if (form.message == text) return form;
    }
    // No message_source is set here, which makes mistake_text() print the message as it stands,
    // untranslated.
    Command command;
    command.mode = Mode::Mistake;
    command.message = text;
    return command;
}

// A date as the command line takes it: the ISO form, a real day of the calendar.
std::optional<QDate> date_of(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    // The pattern settles the shape and the calendar check below the day: 2026-2-3 is refused
    // here, while 2026-02-30 passes here and is refused by isValid().
    if (!form.match(text).hasMatch()) return std::nullopt;
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid()) return std::nullopt;
    return date;
}

// How many of the best matches --look-up prints.
constexpr int kLookUpLines = 10;

// A figure per 100 g as the look-up prints it: `measured` with the figure, or `missing`.
QString figure(const char* measured, const char* missing, const std::optional<double>& value) {
    // An absent value means not measured, which differs from a measured zero: a zero is still
    // printed as a figure.
    return value ? translated(measured).arg(number::shown(*value)) : translated(missing);
}

// The best matches of the food reference, one a line with their figures per 100 g.
int look_up(const QString& text, QTextStream& out, QTextStream& err) {
    const auto failed = [&](const QString& message) {
        err << message << '\n';
        err.flush();
        return kFailed;
    };
    QString message;
    // Without a default path, open() is given an empty string. A null result means failure, with
    // the reason in `message`.
    const std::unique_ptr<food_reference::Reference> reference = food_reference::Reference::open(
        food_reference::default_path().value_or(QString()), &message);
    if (!reference) return failed(message);
    const food_reference::SearchResult found = reference->search(text, kLookUpLines);
    // Must be tested before the list of foods: a search that failed would otherwise be reported as
    // one that matched nothing. A null message stands for success.
    if (!found.message.isNull()) return failed(found.message);
    // Finding nothing counts as a failure for the exit status, as the help text promises, so a
    // script can tell it from a look-up that printed foods.
    if (found.foods.empty()) {
        return failed(translated(QT_TRANSLATE_NOOP("command_line",
                                                   "No food of the food reference matches '%1'."))
                          .arg(text.simplified()));
    }
    for (const food_reference::Found& match : found.foods) {
        // The search gives only the matches; the figures are fetched food by food. A match whose
        // number leads to no food means the reference contradicts itself, so the look-up stops
        // there.
        const std::optional<food_reference::Food> food = reference->food(match.number);
        if (!food) {
            return failed(
                languages::translated("food_reference", food_reference::kDamaged)
                    .arg(translated(QT_TRANSLATE_NOOP("command_line", "a food is missing"))));
        }
        // The food's name is the reference's own (English) name.
        //: One line of --look-up: %1 the food's name, %2 to %5 its leucine, isoleucine, valine
        //: and protein, each as "leucine 68 mg" or "leucine not measured".
        out << translated(QT_TRANSLATE_NOOP("command_line", "%1 — per 100 g: %2, %3, %4, %5"))
                   .arg(food->name,
                        figure(QT_TRANSLATE_NOOP("command_line", "leucine %1 mg"),
                               QT_TRANSLATE_NOOP("command_line", "leucine not measured"),
                               food->leucine_mg),
                        figure(QT_TRANSLATE_NOOP("command_line", "isoleucine %1 mg"),
                               QT_TRANSLATE_NOOP("command_line", "isoleucine not measured"),
                               food->isoleucine_mg),
                        figure(QT_TRANSLATE_NOOP("command_line", "valine %1 mg"),
                               QT_TRANSLATE_NOOP("command_line", "valine not measured"),
                               food->valine_mg),
                        figure(QT_TRANSLATE_NOOP("command_line", "protein %1 g"),
                               QT_TRANSLATE_NOOP("command_line", "protein not measured"),
                               food->protein_g))
            << '\n';
    }
    // `total` counts the printed matches too. With 37 matches and 10 printed, the last line speaks
    // of 27 more.
    const int more = found.total - int(found.foods.size());
    if (more > 0) {
        out << translated(QT_TRANSLATE_NOOP("command_line",
                                            "and %1 more; add words to narrow the search."))
                   .arg(more)
            << '\n';
    }
    out.flush();
    return kDone;
}

}  // namespace

// Any argument counts, even an unknown one, which parse() then reports as a mistake. The first
// entry of argv is the program's name, hence more than one.
bool wants_command(int argc, char** /*argv*/) { return argc > 1; }

// The checks run in a fixed order and the first mistake found is the one returned: the parser's
// own, stray words, the number of actions, the target, then the dates. Every Command returned from
// here has its mode set.
Command parse(const QStringList& arguments) {
    QCommandLineParser parser;
    // Makes "-restore" mean the same as "--restore". By default the parser would read it as a row
    // of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The descriptions stay empty because help_text() holds the whole text. An option takes a
    // value only if it is given a value name, such as FILE below.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, {});
    const QCommandLineOption version(QStringLiteral("version"), {});
    const QCommandLineOption backUp(QStringLiteral("back-up"), {}, QStringLiteral("FILE"));
    const QCommandLineOption restore(QStringLiteral("restore"), {}, QStringLiteral("FILE"));
    const QCommandLineOption exportTo(QStringLiteral("export"), {}, QStringLiteral("FOLDER"));
    const QCommandLineOption report(QStringLiteral("clinic-report"), {}, QStringLiteral("FILE"));
    const QCommandLineOption from(QStringLiteral("from"), {}, QStringLiteral("DATE"));
    const QCommandLineOption to(QStringLiteral("to"), {}, QStringLiteral("DATE"));
    const QCommandLineOption lookUp(QStringLiteral("look-up"), {}, QStringLiteral("TEXT"));
    parser.addOptions({help, version, backUp, restore, exportTo, report, from, to, lookUp});

    // The parser takes the program's name first.
    if (!parser.parse(QStringList{QStringLiteral("brevanto")} + arguments)) {
        return parser_mistake(parser);
    }
    // Help and then version win over everything after them, so "--help --restore x" shows the help
    // and restores nothing.
    if (parser.isSet(help)) {
        Command command;
        command.mode = Mode::Help;
        return command;
    }
    if (parser.isSet(version)) {
        Command command;
        command.mode = Mode::Version;
        return command;
    }
    // "brevanto --look-up egg whole": the words after it are looked up with it.
    const bool looking_up = parser.isSet(lookUp);
    if (!looking_up && !parser.positionalArguments().isEmpty()) {
        return mistake(QT_TRANSLATE_NOOP("command_line", "Unexpected argument '%1'."),
                       {parser.positionalArguments().first()});
    }
    Command command;
    int actions = 0;
    // Counts values rather than options, so a repeated action is caught as well: "--restore a
    // --restore b" gives 2, just like "--back-up a --export b". The mode and target may be
    // overwritten on the way, but they are used only when the count is exactly 1.
    for (const auto& [option, mode] :
         {std::pair{&backUp, Mode::BackUp}, std::pair{&restore, Mode::Restore},
          std::pair{&exportTo, Mode::Export}, std::pair{&report, Mode::ClinicReport},
          std::pair{&lookUp, Mode::LookUp}}) {
        const QStringList values = parser.values(*option);
        actions += int(values.size());
        if (!values.isEmpty()) {
            command.mode = mode;
            command.target = values.last();
        }
    }
    if (actions == 0) {
        return mistake(QT_TRANSLATE_NOOP(
            "command_line",
            "Say what to do: --back-up, --restore, --export, --clinic-report or --look-up."));
    }
    if (actions > 1)
        return mistake(QT_TRANSLATE_NOOP(
            "command_line",
            "Give only one of --back-up, --restore, --export, --clinic-report and --look-up."));
    if (command.mode == Mode::LookUp) {
        // The option itself takes just one word. For "--look-up egg whole" its value is "egg" and
        // the rest arrives as positional arguments, joined here to "egg whole".
        command.target = (QStringList{command.target} + parser.positionalArguments()).join(' ');
        if (command.target.trimmed().isEmpty()) {
            //: Keep the option; "banana" may become any food's name in the language.
            return mistake(
                QT_TRANSLATE_NOOP("command_line", "Say what to look up: --look-up banana, say."));
        }
        // Refused rather than ignored, so nobody believes the dates narrowed the search. The
        // return after this loop keeps look-ups away from the file and date checks below.
        for (const QCommandLineOption* option : {&from, &to}) {
            if (parser.isSet(*option)) {
                return mistake(
                    QT_TRANSLATE_NOOP("command_line", "--%1 does not apply to --look-up."),
                    {option->names().first()});
            }
        }
        return command;
    }
    if (command.target.isEmpty()) {
        return mistake(
            command.mode == Mode::Restore
                ? QT_TRANSLATE_NOOP("command_line", "The file to restore cannot be empty.")
                : QT_TRANSLATE_NOOP("command_line",
                                    "The file or folder to write cannot be empty."));
    }
    for (const auto& [option, date] :
         {std::pair{&from, &command.from}, std::pair{&to, &command.to}}) {
        // A bound that is not given stays empty, and the comparison of the two days after the loop
        // then does not apply.
        if (!parser.isSet(*option)) continue;
        if (command.mode == Mode::BackUp || command.mode == Mode::Restore) {
            return mistake(
                QT_TRANSLATE_NOOP("command_line",
                                  "A backup holds every day; --%1 does not apply to it."),
                {option->names().first()});
        }
        // value() would quietly take the last of several dates, so a repeated option is refused
        // before it is read.
        if (parser.values(*option).size() > 1) {
            return mistake(QT_TRANSLATE_NOOP("command_line", "Give --%1 only once."),
                           {option->names().first()});
        }
        const QString text = parser.value(*option);
        *date = date_of(text);
        if (!*date) {
            //: Keep YYYY-MM-DD and the example date as they are: the command line takes
            //: dates in that form only.
            return mistake(QT_TRANSLATE_NOOP("command_line",
                                             "'%1' is not a date: write it as YYYY-MM-DD, for "
                                             "example 2026-12-16."),
                           {text});
        }
    }
    // Equal days pass, which selects a single day. From 2026-12-16 to 2026-12-15 is refused.
    if (command.from && command.to && *command.from > *command.to) {
        return mistake(QT_TRANSLATE_NOOP("command_line",
                                         "The first day (--from) comes after the last (--to)."));
    }
    return command;
}

Command parse(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        // Read as QCoreApplication::arguments() reads them; bytes that are not UTF-8 do not
        // survive that, and the name would no longer be the file's.
        const QString argument = QString::fromLocal8Bit(argv[i]);
        // Encodes the decoded text again and compares it with the original bytes. A lone byte
        // 0xFF, for instance, decodes to the replacement character, which encodes to three other
        // bytes, so the argument is refused before any file is named by it.
        if (QFile::encodeName(argument) != argv[i]) {
            return mistake(QT_TRANSLATE_NOOP("command_line",
                                             "'%1' is not valid UTF-8, so Brevanto cannot name "
                                             "that file or folder exactly; rename it and try "
                                             "again."),
                           {argument});
        }
        arguments << argument;
    }
    return parse(arguments);
}

// BREVANTO_VERSION must be a string literal, since it is joined to its neighbours at compile time.
QString version_text() { return QStringLiteral("brevanto " BREVANTO_VERSION "\n"); }

// Translates the pattern and fills it anew. The finished `message` already holds the user's own
// words, so it could not be found among the translations.
QString mistake_text(const Command& command) {
    if (!command.message_source) return command.message;
    return filled(QCoreApplication::translate(command.message_context, command.message_source),
                  command.message_arguments);
}

// Written by hand, apart from the parser's list of options, so an option added or renamed in
// parse() has to be changed here too.
QString help_text() {
    //: The --help text. Keep the options, the words in capitals after them (FILE, FOLDER,
    //: TEXT), the file names and YYYY-MM-DD as they are, line up the descriptions as here and
    //: keep every line under 80 characters.
    return translated(QT_TRANSLATE_NOOP(
        "command_line",
        "Usage: brevanto [COMMAND]\n"
        "Without a command, Brevanto opens its window. With one, it does the work without a\n"
        "window (no display is needed) and ends.\n"
        "\n"
        "Commands:\n"
        "  --back-up FILE            Copy the data file to FILE, checked, while Brevanto may\n"
        "                            be running. Suggested name: "
        "brevanto-backup-YYYY-MM-DD.sqlite\n"
        "  --restore FILE            Put the backup FILE in the data file's place, once it\n"
        "                            is checked. The data as they were are kept in the data\n"
        "                            folder as brevanto-before-restore-DATE.sqlite.\n"
        "  --export FOLDER           Write the data as CSV files into FOLDER.\n"
        "  --clinic-report FILE.pdf  Write the clinic report as a PDF file.\n"
        "  --from YYYY-MM-DD         With --export or --clinic-report: the first day to include.\n"
        "  --to YYYY-MM-DD           With --export or --clinic-report: the last day to include.\n"
        "  --look-up TEXT            Print the foods of the food reference (USDA SR24) whose\n"
        "                            names hold the words of TEXT, best first, with their\n"
        "                            leucine, isoleucine, valine and protein per 100 g.\n"
        "  --version                 Print the version and end.\n"
        "  -h, --help                Show this text.\n"
        "\n"
        "Exit status: 0 when the work is done, 1 when it failed (the reason is printed on\n"
        "standard error) or --look-up found nothing, 2 when the command line was not\n"
        "understood.\n"));
}

// Results go to `out` and reasons for failure to `err`, so redirected output holds no error text.
// To print in the user's language, the translator must be installed before this call.
int run(const Command& command, QTextStream& out, QTextStream& err, const ReportWriter& report) {
    const auto failed = [&](const QString& message) {
        err << message << '\n';
        err.flush();
        return kFailed;
    };
    switch (command.mode) {
        // parse() does not return Mode::Windows; a command that still has it is answered with the
        // help text.
        case Mode::Windows:
        case Mode::Help:
            out << help_text();
            out.flush();
            return kDone;
        case Mode::Version:
            out << version_text();
            out.flush();
            return kDone;
        // Ends with kMistake, not kFailed, so a caller can tell a command that was not understood
        // from work that went wrong.
        case Mode::Mistake:
            err << "brevanto: " << mistake_text(command) << '\n' << translated(kTryHelp) << '\n';
            err.flush();
            return kMistake;
        // Success prints nothing; the exit status alone tells it. Restoring, below, also prints
        // its message when it succeeds.
        case Mode::BackUp: {
            const backup::Outcome outcome = backup::back_up(command.target);
            return outcome.ok ? kDone : failed(outcome.message);
        }
        case Mode::Restore: {
            const backup::RestoreOutcome outcome = backup::restore(command.target);
            if (!outcome.ok) return failed(outcome.message);
            out << outcome.message << '\n';
            out.flush();
            return kDone;
        }
        case Mode::Export: {
            const data_export::Outcome outcome =
                data_export::export_csv(command.target, {command.from, command.to});
            return outcome.ok ? kDone : failed(outcome.message);
        }
        case Mode::ClinicReport: {
            // The writer is handed in by the caller and may be empty; calling an empty one would
            // throw.
            if (!report) {
                return failed(translated(QT_TRANSLATE_NOOP(
                    "command_line", "The clinic report is not available in this version.")));
            }
            // The writer answers with the reason for its failure, and an empty text means success.
            // A writer that fails must therefore never return an empty text.
            const QString failure = report(command.target, {command.from, command.to});
            return failure.isEmpty() ? kDone : failed(failure);
        }
        case Mode::LookUp:
            return look_up(command.target, out, err);
    }
    // Reached only if the mode holds a value without a case above. The switch has no default
    // label, so a compiler can warn when a new mode is left out.
    return kFailed;
}

}  // namespace command_line
