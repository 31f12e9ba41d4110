#pragma once

namespace ostrel {

// How SQLite reaches the save folder's files. Whatever VFS is SQLite's default does the work, with three
// differences:
// - A file's path is taken as it is given, links and all. The folder is named through its open descriptor
//   (/proc/self/fd/N), so that a folder with a path of any length is reached by a short one.
// - Nothing but a regular file is opened, so that a pipe or a device in a file's place cannot block.
// - When only looking, no file that was already there is written, cut short or deleted, and the writes
//   that SQLite wanted are counted. A file that may be damaged is read that way, so that it can still be
//   set aside as it was found.
enum class FolderAccess { Full, Look };

// The VFS to name when opening a file of the folder.
const char* folderDisk(FolderAccess access);

// The writes and deletes that looking refused since the process began.
struct Refusals {
    int writes = 0;   // writes and truncations, as SQLite's recovery of an interrupted commit makes
    int deletes = 0;  // deletes of a file that was not empty

    friend bool operator==(const Refusals&, const Refusals&) = default;
};
Refusals lookRefusals();

}  // namespace ostrel
