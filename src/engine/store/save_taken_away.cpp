// What the store does when another program takes the save from its place while the game runs.
#include "engine/core/log.h"
#include "engine/store/save_file.h"
#include "engine/store/save_steps.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// Only logs that hold nothing, whoever they belong to.
void removeEmptyLogs(const fs::path& path) {
    std::error_code error;
    for (const std::string_view ending : save_steps::kLogEndings) {
        const fs::path log = save_steps::logOf(path, ending);
        if (fs::is_regular_file(log, error) && fs::file_size(log, error) == 0 && !error)
            fs::remove(log, error);
    }
}

}  // namespace

// Whether the file at the save's path is no longer the one open: another program renamed a file over it, or
// moved or deleted it.
bool SaveFile::hasMoved() const {
    int moved = 0;
    return sqlite3_file_control(database_.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK &&
           moved != 0;
}

// Lets go of a save that another program took from its place, without landing its log in a file that has
// no name left. The session goes on being the save, written whole from memory: the player has just played
// it, while what was put in its place may be an old backup or another machine's copy. That is set aside
// beside it, so that neither is lost.
bool SaveFile::letGo() {
    // The log by the save's name may be the newcomer's, which closing must not delete. Ours is emptied
    // through its own descriptor, wherever its name now points; until it is, it must not go aside with the
    // newcomer, and the file is held on to.
    int keepLog = 1;
    sqlite3_file_control(database_.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &keepLog);
    if (!save_steps::checkpoint(database_.get()))
        return failed(sqlite3_extended_errcode(database_.get()), sqlite3_system_errno(database_.get()));
    database_.reset();
    removeEmptyLogs(path_);
    hold_ = Hold::CatchUp;
    takenFromPlace_ = true;
    return true;
}

void SaveFile::tellTaken() {
    const bool replaced = !otherSaveAt_.empty();
    news_.push_back(
        {.trouble = replaced ? Settings::Trouble::ReplacedInPlay : Settings::Trouble::RemovedInPlay,
         .at = shown(path_),
         .alsoAt = otherSaveAt_});
    logWarning("another program took {} from its place; this session was written there again{}", shown(path_),
               replaced ? fmt::format(", and what it put there was set aside as {}", otherSaveAt_) : "");
    takenFromPlace_ = false;
    otherSaveAt_.clear();
}

bool SaveFile::close(const Values& values) {
    if (database_ && hasMoved()) {
        if (!letGo() || !catchUp(values))
            logWarning("this session could not be written to {} again", shown(path_));
    }
    return close();
}

}  // namespace ostrel
