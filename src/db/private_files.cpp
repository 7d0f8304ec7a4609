#include "db/private_files.h"

#include "app/languages.h"
#include "db/db_routines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QUuid>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace private_files {

namespace {

// The reason given when the system gave none.
QString unknown_error() { return QCoreApplication::translate("private_files", "Unknown error"); }

std::filesystem::path native(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace

QString take_mode_of(const QString& temp, const QString& target) {
    struct stat existing {};
    if (::lstat(QFile::encodeName(target).constData(), &existing) != 0 ||
        !S_ISREG(existing.st_mode)) {
        return {};
    }
    if (::chmod(QFile::encodeName(temp).constData(), existing.st_mode & 07777) != 0) {
        return qt_error_string(errno);
    }
    return {};
}

QString place_file(const QString& temp, const QString& target) {
    switch (db_routines::data_file_part(target)) {
        case db_routines::DataFilePart::DataFile:
            return languages::translated("private_files", kRefusedDataFile);
        case db_routines::DataFilePart::Journal:
            return languages::translated("private_files", kRefusedJournal);
        case db_routines::DataFilePart::None:
            break;
    }
    if (QString why = take_mode_of(temp, target); !why.isNull()) return why;
    std::error_code error;
    std::filesystem::rename(native(temp), native(target), error);
    if (error) return QString::fromLocal8Bit(error.message());
    return {};
}

bool make_folder(const QString& path, QString* why) {
    const QString folder = QDir::cleanPath(QDir(path).absolutePath());
    QStringList missing;
    for (QString at = folder; !QFileInfo::exists(at);) {
        missing.prepend(at);
        const QString up = QFileInfo(at).path();
        if (up == at) break;
        at = up;
    }
    for (const QString& at : missing) {
        // The mode given to mkdir passes through the umask, which only ever takes bits away:
        // the folder is never wider than 0700, and is set to exactly that at once.
#ifdef Q_OS_UNIX
        const bool made = ::mkdir(QFile::encodeName(at).constData(), 0700) == 0;
        const int error = errno;
#else
        const bool made = QDir().mkdir(at, kFolderMode);
        const int error = 0;
#endif
        if (made) {
            QFile::setPermissions(at, kFolderMode);
        } else if (!QFileInfo(at).isDir()) {
            // Another copy of the program may have made it meanwhile: that is fine.
            if (why) *why = error ? qt_error_string(error) : unknown_error();
            return false;
        }
    }
    if (QFileInfo(folder).isDir()) return true;
    if (why) *why = qt_error_string(ENOTDIR);
    return false;
}

bool create_file(QFile& file, QIODevice::OpenMode mode) {
    if (!file.open(mode | QIODevice::NewOnly, kFileMode)) return false;
    if (!file.setPermissions(kFileMode)) {
        file.close();
        QFile::remove(file.fileName());
        return false;
    }
    return true;
}

bool create_file(const QString& path) {
    QFile file(path);
    return create_file(file);
}

QString write_file(const QString& target, const QByteArray& bytes) {
    const QString temp = temp_path_for(target);
    QFile file(temp);
    if (!create_file(file)) return file.errorString();
    QString why;
#ifdef Q_OS_UNIX
    // Written straight to the file: a full disk's ENOSPC comes after a short write, which
    // QFile's buffer reports as an unknown error, and the user is to read the system's reason.
    for (qsizetype done = 0; why.isNull() && done < bytes.size();) {
        const ssize_t n =
            ::write(file.handle(), bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = qt_error_string(errno);
        } else {
            done += n;
        }
    }
    // On disk before it takes the target's place, so a power cut leaves the old file or the
    // new one, never an empty one.
    if (why.isNull() && ::fsync(file.handle()) != 0) why = qt_error_string(errno);
#else
    if (file.write(bytes) != bytes.size() || !file.flush()) why = file.errorString();
#endif
    file.close();
    if (why.isNull()) why = place_file(temp, target);
    if (why.isNull()) return {};
    QFile::remove(temp);
    return why.isEmpty() ? unknown_error() : why;
}

QString temp_path_for(const QString& target) {
    discard_stale_temps(target);
    return target + QStringLiteral(".new-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void discard_stale_temps(const QString& target, const QDateTime& now) {
    const QFileInfo info(target);
    const QString prefix = info.fileName() + QStringLiteral(".new-");
    // Compared by hand, not as a name filter: a target's name may hold wildcard characters.
    const QFileInfoList entries =
        info.absoluteDir().entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        QString rest = entry.fileName();
        if (!rest.startsWith(prefix) || entry.isSymLink()) continue;
        rest.remove(0, prefix.size());
        if (rest.endsWith(QLatin1String("-journal"))) rest.chop(8);
        if (rest.size() != 36 || QUuid::fromString(rest).isNull()) continue;
        if (entry.lastModified().secsTo(now) < kStaleSeconds) continue;
        QFile::remove(entry.absoluteFilePath());
    }
}

}  // namespace private_files
