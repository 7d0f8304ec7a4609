/*
 * Carries out the file operations by which a new file is built under a temporary name and then
 * takes its final one. Each step that can fail returns a null string on success and the system's
 * reason otherwise, so callers test isNull(). place() does not sync the temporary file's contents,
 * so sync_file() has to come before it.
 */
#include "backup/file_steps.h"

#include "db/private_files.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace file_steps {

namespace {

QString reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QByteArray native(const QString& path) { return QFile::encodeName(path); }

QString sync_path(const QString& path, int flags) {
    const int fd = ::open(native(path).constData(), flags | O_CLOEXEC);
    if (fd < 0) return reason(errno);
    const int rc = ::fsync(fd);
    // Saved at once because close() may overwrite errno.
    const int error = errno;
    ::close(fd);
    // Some file systems cannot sync a folder; the rename itself has still happened.
    if (rc != 0 && error != EINVAL && error != EBADF) return reason(error);
    return {};
}

// Fills and syncs a temporary file before linking it to `to`, so that name never shows a partial
// copy.
QString copy_bytes(const QString& from, const QString& to) {
    const QString temp = temp_path_for(to);
    if (QString why = create_private(temp); !why.isNull()) return why;
    QFile in(from);
    QFile out(temp);
    QString why;
    if (!in.open(QIODevice::ReadOnly)) {
        why = in.errorString();
    } else if (!out.open(QIODevice::WriteOnly)) {
        why = out.errorString();
    } else {
        // Reads 1 MiB at a time: a 2.5 MiB file takes three passes.
        while (why.isNull() && !in.atEnd()) {
            const QByteArray block = in.read(1 << 20);
            if (block.isEmpty() && in.error() != QFileDevice::NoError) why = in.errorString();
            if (out.write(block) != block.size()) why = out.errorString();
        }
        // Empties QFile's own buffer, since fsync() covers only what has reached the system.
        if (why.isNull() && !out.flush()) why = out.errorString();
        out.close();
    }
    if (why.isNull()) why = sync_file(temp);
    // link() refuses to replace, as the second name must not either.
    if (why.isNull() && ::link(native(temp).constData(), native(to).constData()) != 0) {
        why = reason(errno);
    }
    // After a successful link this drops only the spare name; the data stay under `to`.
    QFile::remove(temp);
    return why;
}

}  // namespace

QString create_private(const QString& path) {
    QFile file(path);
    if (!private_files::create_file(file)) return file.errorString();
    return {};
}

QString sync_file(const QString& path) { return sync_path(path, O_RDONLY); }

QString sync_folder(const QString& folder) { return sync_path(folder, O_RDONLY | O_DIRECTORY); }

QString place(const QString& temp, const QString& target) {
    if (QString why = private_files::take_mode_of(temp, target); !why.isNull()) return why;
    if (::rename(native(temp).constData(), native(target).constData()) != 0) return reason(errno);
    // A failure here is reported although `target` has already been replaced.
    return sync_folder(QFileInfo(target).absolutePath());
}

QString keep_as(const QString& path, const QString& link) {
    if (::link(native(path).constData(), native(link).constData()) == 0) return {};
    const int error = errno;
    // These errors end the attempt. Others go on to a copy: with EMLINK, for instance, the file
    // has no links left, but a copy starts its own count.
    if (error == EEXIST || error == ENOENT || error == ENOSPC || error == EACCES ||
        error == EROFS || error == EDQUOT) {
        return reason(error);
    }
    return copy_bytes(path, link);
}

QString temp_path_for(const QString& target) { return private_files::temp_path_for(target); }

void discard(const QString& temp) {
    QFile::remove(temp);
    // SQLite names a rollback journal by adding this suffix to the database's name.
    QFile::remove(temp + QStringLiteral("-journal"));
}

}  // namespace file_steps
