#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/store/settings.h"

struct sqlite3;

namespace ostrel {

// The folder that holds the settings: an SQLite file, and a copy of it from the last good launch. Whenever
// the file is missing, empty or damaged and a sound copy is there, the copy is restored. A file that is
// merely out of reach, busy or failing is never taken for a damaged one.
class SaveFile final {
public:
    using Values = StringMap<Settings::Value>;

    using Notice = Settings::Notice;

    // Takes the folder for this process alone, or raises an error.
    explicit SaveFile(const std::string& folder);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Says so when the values had to come from somewhere else, or could not be had. Raises an error when
    // another program keeps the save busy. A save that may be written is then held, so that no other
    // program can take its write lock while the game runs.
    std::optional<Settings::Trouble> load(Values& values);
    // The file or folder that the trouble of the load concerns, as the player knows it.
    const std::string& troubleAt() const { return troubleAt_; }

    // Stores these keys in one transaction, deleting those that `values` lacks. False if nothing was stored.
    // A synced store is on the disk when it returns true.
    bool store(const Values& values, std::span<const std::string> keys, bool synced = false);
    // Why the last store that failed did, and where.
    const Notice& lastFailure() const { return failure_; }
    // What happened to the save in play that the player should hear of, oldest first.
    std::optional<Notice> takeNews();

    // Moves all that was stored into the file itself and closes it. False if some of it may be only in the
    // log, or only in memory; the file is closed either way, and the next store opens it again.
    bool close();
    // The same, but when another program has taken the save from its place, these values are written there
    // again first.
    bool close(const Values& values);

    // What a read of one file found.
    enum class Reading {
        Sound,
        Damaged,  // SQLite read the file and found it damaged
        Busy,     // another program holds it
        Newer,    // a sound file of a layout that only a newer version knows
        Failed,   // the disk failed, again and again
    };

private:
    struct Close {
        void operator()(sqlite3* database) const;
    };
    using Database = std::unique_ptr<sqlite3, Close>;

    // Whether the save may be written.
    enum class Hold {
        Free,
        CatchUp,   // the save in place must first be set aside and replaced by a whole draft
        HandsOff,  // the save is out of reach, or of a newer version: this session stores nothing
    };

    static Database open(const std::filesystem::path& path, int flags, bool looking, int* status = nullptr,
                         int* systemError = nullptr);
    static Reading read(const std::filesystem::path& path, Values& values);
    static Reading readOnce(const std::filesystem::path& path, bool frozen, bool looking, Values& values);
    static bool writeDraft(const std::filesystem::path& draft, const Values& values, int* status = nullptr,
                           int* systemError = nullptr);
    std::optional<Settings::Trouble> loadValues(Values& values);
    std::optional<Settings::Trouble> handsOff(Settings::Trouble trouble, const std::filesystem::path& file);
    std::optional<std::filesystem::path> firstOutOfReach(std::span<const std::string_view> names) const;
    bool readCopyAlone(Values& values) const;
    bool hold(bool waiting);
    bool hasMoved() const;
    bool letGo();
    void tellTaken();
    bool failed(int status, int systemError);
    Settings::Notice causeOf(int status, int systemError) const;
    std::string permissionPlace() const;
    [[noreturn]] void refuseBusy() const;
    std::optional<Settings::Trouble> restoreOrStartAfresh(Values& values, Reading save);
    void restore(const std::filesystem::path& copy, const Values& values);
    bool catchUp(const Values& values, bool draftIsReady = false);
    std::optional<std::filesystem::path> setAside(const std::filesystem::path& file,
                                                  std::string_view stem = "unreadable") const;
    bool moveInto(const std::filesystem::path& draft, const std::filesystem::path& place) const;
    void syncFolder() const;
    void keepCopy(const Values& values) const;
    std::string shown(const std::filesystem::path& file) const;

    std::string folder_;           // as the player named it
    std::filesystem::path place_;  // the folder as SQLite reaches it: through the lock, when it can
    std::filesystem::path path_;
    std::filesystem::path copyPath_;
    int lock_ = -1;
    int folderError_ = 0;  // why the folder could not be opened
    Database database_;
    int framesInLog_ = 0;
    Hold hold_ = Hold::Free;
    std::string troubleAt_;
    bool takenFromPlace_ = false;  // the draft that catches up is of a session whose save was taken away
    std::string otherSaveAt_;      // where what was put in the save's place was set aside
    Notice failure_{};
    std::vector<Notice> news_;
};

}  // namespace ostrel
