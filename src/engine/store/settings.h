#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace ostrel {

class SaveFile;

// The save cannot be had, since it is in use elsewhere: the game cannot start. What it says is in English,
// for the log; the reason and the folder are for telling the player in their own words.
class SaveInUse final : public Error {
public:
    enum class By {
        AnotherCopy,     // of the game, which has the folder
        AnotherProgram,  // which keeps the save busy
    };

    SaveInUse(By by, std::string folder)
        : Error(by == By::AnotherCopy ? fmt::format("another copy of the game is already using {}", folder)
                                      : fmt::format("another program is using the saved game in {}", folder)),
          by_(by),
          folder_(std::move(folder)) {}

    By by() const { return by_; }
    const std::string& folder() const { return folder_; }

private:
    By by_;
    std::string folder_;
};

// The player's saved state: a number or a text for each key. Reads come from memory. The engine commits all
// of a frame's writes in one transaction, so whatever is written within a frame survives whole or not at all.
class Settings final {
public:
    using Value = std::variant<int, float, std::string>;

    // What the player should be told about.
    enum class Trouble {
        RestoredFromBackup,     // the save was damaged; the last good launch's copy took its place
        StartedAfresh,          // the save was damaged and set aside, and there was no good copy
        StartedAfreshBesideIt,  // the same, but the damaged save could not be moved, and is still in place
        // Saving failed; the game plays on from memory, and tries again. By the cause that the failing call
        // reported:
        CannotSave,          // none that says more
        SaveHeldElsewhere,   // another program holds the save's write lock
        NoPermissionToSave,  // the player may not write the folder or the file named
        DiskFull,
        DiskReadOnly,  // the file system is mounted read-only
        DiskError,
        // Another program took the save from its place in mid-session. The session was written whole in its
        // place, and what the other program put there was set aside beside it:
        ReplacedInPlay,  // at the second place
        RemovedInPlay,   // nothing had been put there
        // The save was left as it was, and this session is kept in memory alone:
        OutOfReach,        // a file of the save, or its folder, is not one that the game may read
        PlayingFromCopy,   // the same for the save alone: the copy from the last good launch is played
        CannotRead,        // the disk failed whenever the save was read
        FromNewerVersion,  // a newer version of the game wrote it
        FolderIsAFile,     // what should be the save's folder is a file
    };

    // With no folder nothing is kept. Raises an error when another copy of the game has the folder, or when
    // another program keeps the save busy.
    explicit Settings(const std::string& folder = {});
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // $XDG_DATA_HOME/<game>, or its usual default.
    static std::string defaultFolder(std::string_view game);

    // A value of another type reads as missing.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getText(std::string_view key, std::string_view fallback = {}) const;
    bool has(std::string_view key) const { return values_.contains(key); }
    const StringMap<Value>& all() const { return values_; }

    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setText(std::string_view key, std::string value) { set(key, std::move(value)); }
    void set(std::string_view key, Value value);
    void erase(std::string_view key);
    void eraseAll();

    // Not for game code: a commit in mid-frame would split what belongs together.
    void commit();

    // This frame's commit is on the disk itself, not just handed to it, before it counts as saved: for what
    // the player pays for or wins. Until such a commit succeeds, each later one is synced in its place.
    void syncThisFrame();

    // Each trouble is reported once. That saving fails is reported once until `warnAgain`, however often
    // saving fails and recovers meanwhile.
    std::optional<Trouble> takeTrouble();
    // The game calls this as each level starts, so that a failing disk is mentioned once a level.
    void warnAgain() { cannotSaveTold_ = false; }
    // The file or folder that the trouble last taken concerns, or the trouble of the start until one is;
    // empty when it concerns none.
    const std::string& troubleAt() const { return told_.at; }
    // A second file that it concerns, when it has one.
    const std::string& troubleAlsoAt() const { return told_.alsoAt; }

    // Whether this session leaves the save's folder as it found it, so that nothing else may write there.
    bool leavesTheFolderAlone() const { return keepsNothing_; }

    // A trouble, and the places that it concerns.
    struct Notice {
        Trouble trouble;
        std::string at;
        std::string alsoAt;
    };

private:
    template <class T>
    const T* find(std::string_view key) const;

    StringMap<Value> values_;
    std::vector<std::string> changed_;
    std::unique_ptr<SaveFile> file_;
    std::vector<Notice> troubles_;
    Notice told_{};
    bool failing_ = false;
    bool keepsNothing_ = false;  // the save is left as it was found, as the player was told
    bool cannotSaveTold_ = false;
    bool syncDue_ = false;
    int commitsUntilRetry_ = 0;
};

// The running engine's.
Settings& settings();

}  // namespace ostrel
