#include "app/App.h"
#include "ui/MainMenuBar.h"
#include "ui/mainWin.h"

#include <memory>

int main(int argc, char** argv) {
    App app(argc, argv);
    // The menu bar exists before anything else, the data file before the main window. The
    // window takes the menu bar over and releases it at the end.
    MainMenuBar();
    app.Event_Open();
    const std::unique_ptr<class mainWin> window(mainWin());
    return app.exec();
}
