#pragma once

#include <QString>
#include <QStringList>

// The language the windows speak. English is the source language and needs no catalogue; the
// others are Qt catalogues (brevanto_de.qm, ...) beside the program or in its share folder,
// chosen from the desktop's environment as Linux programs choose theirs.
namespace languages {

// The languages the program has been translated into, as their catalogues are named.
extern const QStringList kTranslated;

// The user's languages in order of preference: LANGUAGE (a colon-separated list), then the first
// of LC_ALL, LC_MESSAGES and LANG that is set.
QStringList user_languages();

// The first of `preferred` the program speaks: one of kTranslated, or empty for English. A
// locale name counts by its language ("de_AT.UTF-8" is German, any Portuguese is Brazilian
// Portuguese); English, C and POSIX end the search, since the program speaks them.
QString chosen(const QStringList& preferred);

// The folder the program's catalogues are read from: "translations" beside the executable in a
// build tree, share/brevanto/translations when installed; empty when neither exists.
QString translations_dir();

// Puts `language`'s catalogues in force: the program's, and Qt's own for its standard buttons
// and dialogs. Empty, or a catalogue that cannot be read, leaves English. Replaces what an
// earlier call put in force. `dir` overrides translations_dir(). Gives the language in force.
QString use(const QString& language, const QString& dir = {});

// A text the code keeps as an English constant, marked for the translators with
// QT_TRANSLATE_NOOP(context, "..."), in the language in force. The constant stays English, so a
// caller or a test can still compare against it where English is in force.
QString translated(const char* context, const QString& english);

// A meal category as the windows show it. Files keep the English name ("Desert" included), so a
// data file reads the same in every language; anything else is shown as it is stored.
QString meal_name(const QString& stored);

}  // namespace languages
