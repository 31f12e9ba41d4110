#include "engine/store/save_glance.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/store/save_steps.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// As the store names them: the save, then the copy of the last good launch, which is whole if older.
constexpr std::string_view kFiles[] = {"save.db", "last-good.db"};
constexpr const char* kQuery = "SELECT value FROM settings WHERE key = ?";

// Immutable: SQLite neither locks nor writes the file, nor looks for its log.
std::string untouchedAddress(const fs::path& path) {
    std::string address = "file:";
    for (const char byte : path.string()) address += fmt::format("%{:02x}", static_cast<unsigned char>(byte));
    return address + "?immutable=1";
}

struct Closer {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};

std::optional<Settings::Value> valueIn(const fs::path& file, std::string_view key) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(untouchedAddress(file).c_str(), &opened,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const std::unique_ptr<sqlite3, Closer> database(opened);
    if (status != SQLITE_OK) return std::nullopt;
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(database.get(), kQuery, -1, &prepared, nullptr) != SQLITE_OK) return std::nullopt;
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> query(prepared, sqlite3_finalize);
    sqlite3_bind_text(query.get(), 1, key.data(), static_cast<int>(key.size()), nullptr);
    if (sqlite3_step(query.get()) != SQLITE_ROW) return std::nullopt;
    return save_steps::valueAt(query.get(), 0);
}

}  // namespace

std::optional<Settings::Value> glanceAtSave(const std::string& folder, std::string_view key) {
    // Through the folder's descriptor, which keeps the path short however long the folder's own is.
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return std::nullopt;
    const fs::path place = fmt::format("/proc/self/fd/{}", handle);
    std::optional<Settings::Value> value;
    for (const std::string_view name : kFiles) {
        std::error_code error;
        if (!fs::is_regular_file(place / name, error)) continue;
        value = valueIn(place / name, key);
        if (value) break;
    }
    ::close(handle);
    return value;
}

}  // namespace ostrel
