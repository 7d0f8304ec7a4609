/*
 * Builds a toolbar icon from PNG files in the resource folder and keeps it in a static cache
 * belonging to its accessor.
 */
#include "ui/pictures.h"

#include "app/resources.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>

#include <optional>

namespace {

QIcon load(std::optional<QIcon>& cache, const QString& base) {
    if (cache) return *cache;
    const auto dir = resource_dir();
    if (!dir) return {};
    const QPixmap picture(QDir(*dir).filePath(base + QStringLiteral(".png")));
    if (picture.isNull()) return {};
    QIcon icon(picture);
    // A twice-resolution drawing beside the normal one keeps the icon sharp on HiDPI screens.
    QPixmap sharp(QDir(*dir).filePath(base + QStringLiteral("@2x.png")));
    if (!sharp.isNull()) {
        // At ratio 2 a 64-pixel drawing counts as 32 units, so it joins the icon as the dense form
        // of that size, not a larger picture.
        sharp.setDevicePixelRatio(2.0);
        icon.addPixmap(sharp);
    }
    cache = icon;
    return icon;
}

}  // namespace

QIcon toolbarCalc() {
    static std::optional<QIcon> cache;
    return load(cache, QStringLiteral("toolbarCalc"));
}

QIcon toolbarFood() {
    static std::optional<QIcon> cache;
    return load(cache, QStringLiteral("toolbarFood"));
}
