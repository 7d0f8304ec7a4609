#pragma once

#include "report/clinic_report.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QTextStream;

// The program without a window, for scripted backups and for the clinic:
//   brevanto --back-up FILE
//   brevanto --restore FILE
//   brevanto --export FOLDER [--from YYYY-MM-DD] [--to YYYY-MM-DD]
//   brevanto --clinic-report FILE.pdf [--from YYYY-MM-DD] [--to YYYY-MM-DD]
//   brevanto --look-up TEXT
//   brevanto --help
//   brevanto --version
// Started with any argument at all, the program runs the command and ends; it starts its
// windows only when given none, so a mistyped option never opens them.
namespace command_line {

enum class Mode { Windows, Help, Version, BackUp, Restore, Export, ClinicReport, LookUp, Mistake };

// Exit statuses: the work done, the work failed (its one message on standard error), the
// command line not understood.
inline constexpr int kDone = 0;
inline constexpr int kFailed = 1;
inline constexpr int kMistake = 2;

struct Command {
    Mode mode = Mode::Windows;
    QString target;  // the file or folder the command writes (for a restore, reads; for a
                     // look-up, the text to look up)
    std::optional<QDate> from;
    std::optional<QDate> to;
    QString message;  // what is wrong with a mistaken command line, in English
    // The same message as a text to translate: parse runs before any translator is installed,
    // so run() translates `message_source` (in `message_context`) when it prints the message,
    // and fills in `message_arguments` (%1, ...). Without a source, `message` is printed.
    const char* message_context = nullptr;
    const char* message_source = nullptr;
    QStringList message_arguments;
};

// A mistaken command line's message in the language in force.
QString mistake_text(const Command& command);

// Whether the program was started for a command rather than for its windows. Decided from the
// raw arguments, before any application object (and so before any display) is needed.
bool wants_command(int argc, char** argv);

// Reads the arguments that follow the program's name.
Command parse(const QStringList& arguments);

// Reads the program's raw arguments (argv[0] is its name). An argument that is not valid UTF-8
// is refused: decoded, it would name another file than the one meant.
Command parse(int argc, char** argv);

// The --help text, in the language in force.
QString help_text();
// "brevanto 1.0.0", for --version.
QString version_text();

// Writes the clinic report to a file: null on success, else the one message. The report is
// painted, which the core cannot do, so the program passes in the window layer's writer.
using ReportWriter = std::function<QString(const QString& file, const clinic_report::Range& range)>;

// Runs a command: help on `out`; for a mistake or a failure the one message on `err`. Gives the
// exit status.
int run(const Command& command, QTextStream& out, QTextStream& err,
        const ReportWriter& report = {});

}  // namespace command_line
