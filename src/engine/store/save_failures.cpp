// Why a store failed, as the failing call reported it.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "engine/store/save_file.h"
#include "engine/store/save_steps.h"

namespace ostrel {

namespace fs = std::filesystem;

// Always false, for a store to return.
bool SaveFile::failed(int status, int systemError) {
    failure_ = causeOf(status, systemError);
    return false;
}

// The cause that the failing call reported. Where SQLite says only that it could not open or write, the
// folder itself is asked.
Settings::Notice SaveFile::causeOf(int status, int systemError) const {
    using Trouble = Settings::Trouble;
    const auto notice = [](Trouble trouble, std::string at = {}) {
        return Notice{.trouble = trouble, .at = std::move(at), .alsoAt = {}};
    };
    switch (status & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return notice(Trouble::SaveHeldElsewhere, folder_);
        case SQLITE_FULL: return notice(Trouble::DiskFull);
        default: break;
    }
    switch (systemError) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return notice(Trouble::DiskFull);
        case EROFS: return notice(Trouble::DiskReadOnly);
        default: break;
    }
    // A file opened only for reading, since it could not be opened for writing, fails to take its lock.
    const int primary = status & 0xff;
    const bool refused = systemError == EACCES || systemError == EPERM;
    if (refused || primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM ||
        primary == SQLITE_IOERR) {
        if (faccessat(AT_FDCWD, place_.c_str(), W_OK, AT_EACCESS) != 0 && errno == EROFS)
            return notice(Trouble::DiskReadOnly);
        if (!permissionPlace().empty()) return notice(Trouble::NoPermissionToSave, permissionPlace());
    }
    if (primary == SQLITE_IOERR) return notice(Trouble::DiskError);
    return notice(Trouble::CannotSave);
}

// The folder, or the save, that this user may not write; empty when both may be written.
std::string SaveFile::permissionPlace() const {
    const auto refused = [](const fs::path& path) {
        return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 &&
               (errno == EACCES || errno == EPERM);
    };
    if (refused(place_)) return folder_;
    if (save_steps::present(path_) && refused(path_)) return shown(path_);
    return {};
}

}  // namespace ostrel
