/*
 * Gives GUI tests a main window over a temporary data file, with the program's messages captured,
 * plus helpers for language, deferred deletes and Tab order. prepareDataHome() fills home_ and
 * recorder_, openMainWindow() notes in window_ that mainWin() was called, and closeMainWindow()
 * undoes it all. The language helpers change process-wide state, the default locale and g_pseudo,
 * which stays until the next useLanguage().
 */
#include "support/gui_support.h"

#include "app/languages.h"
#include "app/ui/App.h"
#include "reference/ui/formReference.h"
#include "ui/mainWin.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QToolButton>
#include <QWidget>

#include <memory>
#include <optional>
#include <utility>

MessageRecorder::MessageRecorder() {
    previous_ = set_message_sink([this](const QString& text) { messages << text; });
}

MessageRecorder::~MessageRecorder() { set_message_sink(std::move(previous_)); }

void MainWindowFixture::prepareDataHome(const char* allowance, const QString& seed) {
    // Call closeMainWindow() before preparing again: make_unique builds the new object before the
    // old one is destroyed, so the old destructor would then put back the earlier data folder
    // setting and message sink over the new ones.
    home_ = std::make_unique<TempDataHome>();
    home_->makeSchema();
    if (allowance) {
        home_->exec(QStringLiteral("INSERT INTO options VALUES (1, '%1')").arg(allowance));
    }
    if (!seed.isEmpty()) home_->exec(seed);
    recorder_ = std::make_unique<MessageRecorder>();
    reference_menu::use_path(builtReference());
    for (QString* value : {&App::CALC_LEUC, &App::CALC_EXCHG, &App::CALC_SERVINGS,
                           &App::CALC_PROTEIN, &App::DAILY_LEUC}) {
        value->clear();
    }
}

class mainWin* MainWindowFixture::openMainWindow() {
    window_ = true;
    return mainWin();
}

class mainWin* MainWindowFixture::startMainWindow(const char* allowance, const QString& seed) {
    prepareDataHome(allowance, seed);
    return openMainWindow();
}

void MainWindowFixture::closeMainWindow() {
    // The flag keeps mainWin() from making a window only to delete it. The data folder goes last,
    // so the window and closed dialogs are destroyed while it still exists.
    if (std::exchange(window_, false)) delete mainWin();
    flushDeletes();
    recorder_.reset();
    home_.reset();
}

QString builtReference() { return QStringLiteral(BREVANTO_REFERENCE_FILE); }

namespace {

std::optional<BracketedLanguage> g_pseudo;

QLocale localeOf(const QString& language) {
    if (language.isEmpty()) return QLocale::system();
    // A country of the language's own, so dates and numbers take that country's forms.
    if (language == QLatin1String("de")) return QLocale(QLocale::German, QLocale::Germany);
    if (language == QLatin1String("es")) return QLocale(QLocale::Spanish, QLocale::Spain);
    if (language == QLatin1String("fr")) return QLocale(QLocale::French, QLocale::France);
    return QLocale(language);
}

}  // namespace

void useLanguage(const QString& language) {
    // Must come before setDefault(): ending the pseudo language restores the locale it had saved,
    // which would overwrite the new one.
    g_pseudo.reset();
    QLocale::setDefault(localeOf(language));
    const QString inForce = languages::use(language, QStringLiteral(BREVANTO_TRANSLATIONS_DIR));
    if (inForce != language) qFatal("The catalogue for %s cannot be read", qPrintable(language));
}

void usePseudoLanguage() {
    useLanguage({});
    g_pseudo.emplace(BracketedLanguage::Locale::German, QString(kPseudoOpen),
                     QString(kPseudoClose));
}

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

QList<QWidget*> tabChain(QWidget* from, int count) {
    QList<QWidget*> chain;
    QWidget* next = from;
    // The focus chain is a ring, so a `count` above the number of Tab stops repeats controls and
    // can include `from` itself. At least one control in the window must take Tab focus for the
    // loop to end.
    while (chain.size() < count) {
        next = next->nextInFocusChain();
        if (next->window() == from->window() && (next->focusPolicy() & Qt::TabFocus)) {
            chain << next;
        }
    }
    return chain;
}

QString describeControl(const QObject* control) {
    if (!control) return QStringLiteral("(none)");
    if (auto* tool = qobject_cast<const QToolButton*>(control)) {
        return QStringLiteral("tool:") + tool->text();
    }
    return control->objectName();
}
