#pragma once

#include "support/test_support.h"
#include "ui/message.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QObject;
class QWidget;
class mainWin;

// Records every message the program shows instead of opening a blocking message box.
class MessageRecorder {
  public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    QStringList messages;

  private:
    MessageSink previous_;
};

// The main window over a data file of the test's own. A test class inherits it (after QObject)
// and calls closeMainWindow() from its cleanup(), so every test starts from nothing: no window,
// no leftover calculation in the App:: values, no messages from the test before.
class MainWindowFixture {
  protected:
    // A fresh data file with its tables, `allowance` stored as the daily leucine (when given) and
    // then `seed` run on it, a recorder for the messages, the shared calculation values empty,
    // and the Food Reference reading builtReference().
    void prepareDataHome(const char* allowance = nullptr, const QString& seed = {});
    // The main window (made at the first call), to be deleted by closeMainWindow().
    class mainWin* openMainWindow();
    // Both of the above: what a test that drives the windows starts with.
    class mainWin* startMainWindow(const char* allowance = nullptr, const QString& seed = {});
    // Deletes the main window if one was opened, runs the deferred deletes of the closed
    // dialogs, then stops recording and removes the data folder.
    void closeMainWindow();

    std::unique_ptr<TempDataHome> home_;
    std::unique_ptr<MessageRecorder> recorder_;

  private:
    bool window_ = false;
};

// The food reference built beside the program. The Food Reference window of every test that
// prepares a data home reads it.
QString builtReference();

// Runs the deferred deletes now, so a dialog closed with WA_DeleteOnClose is really gone.
void flushDeletes();

// The controls that Tab visits after `from`, in order, `count` of them: those of from's window
// that take Tab focus, visible or not.
QList<QWidget*> tabChain(QWidget* from, int count);

// A control as the expectations name it: its object name, or a tool button's caption as
// "tool:<caption>"; "(none)" for no control.
QString describeControl(const QObject* control);

// The windows in `language` ("de", "es", "fr", "pt_BR"; empty for English): the program's and
// Qt's catalogues, and the locale's numbers and dates. Windows made afterwards speak it.
void useLanguage(const QString& language);

// Every text a translation would replace shows as "⟦text⟧", and numbers and dates are German:
// a caption left in plain English shows that it never went through a translation function.
void usePseudoLanguage();

// What usePseudoLanguage() wraps a text in.
inline constexpr QChar kPseudoOpen = QChar(0x27E6);
inline constexpr QChar kPseudoClose = QChar(0x27E7);
