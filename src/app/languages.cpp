/*
 * Picks a language from the environment and installs the Qt translators that put it in force. The
 * usual path runs from user_languages() through chosen() to use(), which loads the program's
 * catalogue from translations_dir() or a given folder. The installed translators stay in two
 * globals until the next use(). The application object has to exist before use() is called, and
 * texts fetched earlier stay as they were.
 */
#include "app/languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace languages {

const QStringList kTranslated = {QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
                                 QStringLiteral("pt_BR")};

namespace {

// Held here because installTranslator() does not take ownership, and an installed translator has
// to outlive the lookups made through it.
std::unique_ptr<QTranslator> g_program;
std::unique_ptr<QTranslator> g_qt;

void remove(std::unique_ptr<QTranslator>& translator) {
    if (!translator) return;
    QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

}  // namespace

QStringList user_languages() {
    QStringList languages =
        qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // LANGUAGE=de:fr with LANG=es_ES.UTF-8 gives de, fr, es_ES.UTF-8. An empty variable counts as
    // unset, so the next one is tried.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty()) {
            languages << value;
            break;
        }
    }
    return languages;
}

QString chosen(const QStringList& preferred) {
    for (const QString& entry : preferred) {
        // "pt_BR.UTF-8@euro" and "pt-BR" name the same language.
        QString name = entry.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
        if (language.isEmpty()) continue;
        if (language == QLatin1String("en") || language == QLatin1String("c") ||
            language == QLatin1String("posix")) {
            // An English entry wins over later ones: "en:de" gives English, not German.
            return {};
        }
        // kTranslated holds "pt_BR", so a bare "pt" would not match the lookup below.
        if (language == QLatin1String("pt")) return QStringLiteral("pt_BR");
        if (kTranslated.contains(language)) return language;
    }
    return {};
}

QString translations_dir() {
    const QDir exe(QCoreApplication::applicationDirPath());
    for (const QString& candidate :
         {exe.filePath(QStringLiteral("translations")),
          exe.filePath(QStringLiteral("../share/brevanto/translations"))}) {
        // The ".." is folded away: from /usr/bin the second candidate becomes
        // /usr/share/brevanto/translations.
        if (QFileInfo(candidate).isDir()) return QDir::cleanPath(candidate);
    }
    return {};
}

QString translated(const char* context, const QString& english) {
    // Qt gives the English text back when no installed catalogue translates it.
    return QCoreApplication::translate(context, english.toUtf8().constData());
}

QString meal_name(const QString& stored) {
    static const char* const kNames[] = {
        QT_TRANSLATE_NOOP("meals", "Dinner"),
        QT_TRANSLATE_NOOP("meals", "Lunch"),
        QT_TRANSLATE_NOOP("meals", "Brunch"),
        QT_TRANSLATE_NOOP("meals", "Breakfast"),
        QT_TRANSLATE_NOOP("meals", "Snack"),
        //: The sweet course after a meal, dessert; the program has always spelled it "Desert".
        QT_TRANSLATE_NOOP("meals", "Desert"),
        QT_TRANSLATE_NOOP("meals", "Beverage"),
    };
    // The match is exact and case-sensitive, so a stored "dinner" comes back unchanged.
    for (const char* name : kNames) {
        if (stored == QLatin1String(name)) return QCoreApplication::translate("meals", name);
    }
    return stored;
}

QString use(const QString& language, const QString& dir) {
    // Taken out before anything is loaded, so a failed load leaves English and not the previous
    // language.
    remove(g_program);
    remove(g_qt);
    if (language.isEmpty()) return {};
    auto program = std::make_unique<QTranslator>();
    const QString from = dir.isEmpty() ? translations_dir() : dir;
    if (from.isEmpty() || !program->load(QStringLiteral("brevanto_") + language, from, QString(),
                                         QStringLiteral(".qm"))) {
        return {};
    }
    QCoreApplication::installTranslator(program.get());
    g_program = std::move(program);
    // Qt's own texts: the standard buttons, the file and print dialogs. Without them (a system
    // with no Qt translations installed) those few stay in English and the rest still works.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        g_qt = std::move(qt);
    }
    return language;
}

}  // namespace languages
