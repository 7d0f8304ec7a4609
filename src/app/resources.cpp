/*
 * Resolves both candidates from the executable's folder, not the working directory, so an
 * application object has to exist first; the first existing folder wins.
 */
#include "app/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

std::optional<QString> resource_dir() {
    const QDir exe(QCoreApplication::applicationDirPath());
    for (const QString& candidate : {exe.filePath(QStringLiteral("resources")),
                                     exe.filePath(QStringLiteral("../share/brevanto/resources"))}) {
        if (QFileInfo(candidate).isDir()) return QDir::cleanPath(candidate);
    }
    return std::nullopt;
}
