#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/store/settings.h"

struct sqlite3;

namespace ostrel {

// The folder that holds the settings: an SQLite file, and a copy of it from the last good launch. Whenever
// the file is missing, empty or unreadable and a sound copy is there, the copy is restored.
class SaveFile final {
public:
    using Values = StringMap<Settings::Value>;

    // Takes the folder for this process alone, or raises an error.
    explicit SaveFile(const std::string& folder);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Says so when the values had to come from somewhere else.
    std::optional<Settings::Trouble> load(Values& values);

    // Stores these keys in one transaction, deleting those that `values` lacks. False if nothing was stored.
    // A synced store is on the disk when it returns true.
    bool store(const Values& values, std::span<const std::string> keys, bool synced = false);

    // Moves all that was stored into the file itself and closes it. False if some of it may be only in the
    // log, or only in memory; the file is closed either way, and the next store opens it again.
    bool close();

private:
    struct Close {
        void operator()(sqlite3* database) const;
    };
    using Database = std::unique_ptr<sqlite3, Close>;

    static Database open(const std::filesystem::path& path, int flags);
    static bool read(const std::filesystem::path& path, Values& values);
    static bool writeDraft(const std::filesystem::path& draft, const Values& values);
    void restore(const std::filesystem::path& copy, const Values& values);
    bool setAside(const std::filesystem::path& file) const;
    bool moveInto(const std::filesystem::path& draft, const std::filesystem::path& place) const;
    void syncFolder() const;
    void keepCopy(const Values& values) const;

    std::filesystem::path path_;
    std::filesystem::path copyPath_;
    int lock_ = -1;
    Database database_;
    int framesInLog_ = 0;
    bool untouchable_ = false;  // an unreadable file is in the way, and must not be overwritten
};

}  // namespace ostrel
