#include "app/App.h"
#include "app/command_line.h"
#include "ui/mainWin.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    // A command runs on a core application object: it needs no display, and a mistyped option
    // never opens a window.
    if (command_line::wants_command(argc, argv)) {
        QCoreApplication core(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        return command_line::run(command_line::parse(core.arguments().mid(1)), out, err);
    }
    App app(argc, argv);
    app.start();
    // The main window owns the menu bar; both go when the event loop ends.
    const std::unique_ptr<class mainWin> window(mainWin());
    return app.exec();
}
