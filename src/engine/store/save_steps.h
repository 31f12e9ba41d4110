// Steps on the save's files that its store's parts share.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "engine/store/save_file.h"

namespace ostrel::save_steps {

// The logs that SQLite keeps beside a file hold its last commits, or what it needs to undo a commit cut
// short, and belong to it alone.
inline constexpr std::string_view kLogEndings[] = {"-wal", "-journal"};

// An exclusive lock, held until the connection closes, keeps other programs from writing the file.
inline constexpr const char* kExclusive = "PRAGMA locking_mode = EXCLUSIVE";

bool execute(sqlite3* database, const char* sql);
// Moves every commit in the log into the file itself, syncs both and empties the log.
bool checkpoint(sqlite3* database);
bool present(const std::filesystem::path& path);
std::filesystem::path logOf(const std::filesystem::path& path, std::string_view ending);

// Reads every row of the save into the values, with the file locked, and says what it found.
SaveFile::Reading readRows(sqlite3* database, SaveFile::Values& values);
// Writes these keys' values, and deletes the keys that have none, in one transaction.
bool transact(sqlite3* database, const SaveFile::Values& values, std::span<const std::string> keys);
// A stored value as the game holds it.
Settings::Value valueAt(sqlite3_stmt* row, int column);

}  // namespace ostrel::save_steps
