#pragma once

#include <QString>

// The file-system steps that make a copy safe: a private file made under a temporary name, put on
// disk, and moved over its target in one rename, so a crash at any moment leaves either the old
// file or the whole new one. Each gives a null string on success, else the system's reason.
namespace file_steps {

// An empty file with mode 0600 at `path`; fails when anything exists there.
QString create_private(const QString& path);

// Writes the file's data to the disk.
QString sync_file(const QString& path);

// Writes the folder's entries (a rename, a new name) to the disk.
QString sync_folder(const QString& folder);

// Moves `temp` over `target` in one step. A replaced file's mode carries over to the new one; a
// link at `target` is replaced, and the new file keeps its 0600 (private_files::take_mode_of()).
QString place(const QString& temp, const QString& target);

// A second name for the file at `path`, or, where the file system has no such names, a private
// copy of its bytes; never replaces anything at `link`.
QString keep_as(const QString& path, const QString& link);

// A name beside `target` for the temporary file it is made under; what a killed copy of the
// program left there under such names goes first.
QString temp_path_for(const QString& target);

// Removes the temporary file and any journal SQLite left beside it.
void discard(const QString& temp);

}  // namespace file_steps
