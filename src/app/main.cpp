#include "app/command_line.h"
#include "app/languages.h"
#include "app/ui/App.h"
#include "report/ui/report_window.h"
#include "ui/mainWin.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    // A command runs on a core application object: it needs no display, and a mistyped option
    // never opens a window.
    if (command_line::wants_command(argc, argv)) {
        // Read before any application object.
        const command_line::Command command = command_line::parse(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        if (command.mode == command_line::Mode::ClinicReport) {
            // The report's chart is a Qt Charts widget, which needs the widgets' application
            // object; on the offscreen platform that needs no display either.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            // Qt's notes on that platform (no runtime folder, no window manager to ask) are not
            // the command's to print: standard error carries its one message.
            qInstallMessageHandler(
                [](QtMsgType type, const QMessageLogContext&, const QString& text) {
                    if (type == QtCriticalMsg || type == QtFatalMsg) {
                        std::fputs(qPrintable(text + QLatin1Char('\n')), stderr);
                    }
                });
            QApplication app(argc, argv);
            languages::use(languages::chosen(languages::user_languages()));
            return command_line::run(command, out, err, report_window::write_report);
        }
        QCoreApplication core(argc, argv);
        languages::use(languages::chosen(languages::user_languages()));
        return command_line::run(command, out, err);
    }
    App app(argc, argv);
    languages::use(languages::chosen(languages::user_languages()));
    app.start();
    // The main window owns the menu bar; both go when the event loop ends.
    const std::unique_ptr<class mainWin> window(mainWin());
    return app.exec();
}
