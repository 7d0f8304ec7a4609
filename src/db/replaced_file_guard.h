#pragma once

// A restore renames a new data file into the old one's place, while a connection of this or
// another running copy may still have the old file open. SQLite names a file's rollback journal
// after the path it was opened by, so such a connection takes the journal of a write in progress
// on the new file for a hot journal of its own: it plays it back into the old file and deletes
// it, and the write on the new file loses its journal ("disk I/O error" at its commit, and no
// way back if it dies).
//
// The guard is a thin layer over SQLite's default file system layer, made the default: a data
// file that is no longer at the path it was opened by answers that its journal is in use, so no
// hot journal is ever taken for it. (SQLite already refuses to write to such a file.)
namespace replaced_file_guard {

// Installs the guard once per process; later calls do nothing. Connections opened afterwards
// go through it.
void install();

}  // namespace replaced_file_guard
