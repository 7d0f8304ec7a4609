#include "app/App.h"
#include "ui/mainWin.h"

#include <memory>

int main(int argc, char** argv) {
    App app(argc, argv);
    app.start();
    // The main window owns the menu bar; both go when the event loop ends.
    const std::unique_ptr<class mainWin> window(mainWin());
    return app.exec();
}
