#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/strings.h"

namespace ostrel {

class SaveFile;

// The player's saved state: a number or a text for each key. Reads come from memory. The engine commits all
// of a frame's writes in one transaction, so whatever is written within a frame survives whole or not at all.
class Settings final {
public:
    using Value = std::variant<int, float, std::string>;

    // What the player should be told about.
    enum class Trouble {
        RestoredFromBackup,  // the save was unreadable; the last good launch's copy took its place
        StartedAfresh,       // the save was unreadable, and there was no good copy
        CannotSave,          // the disk is full or read-only; the game plays on from memory
    };

    // With no folder nothing is kept. Raises an error when another copy of the game has the folder.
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

private:
    template <class T>
    const T* find(std::string_view key) const;

    StringMap<Value> values_;
    std::vector<std::string> changed_;
    std::unique_ptr<SaveFile> file_;
    std::vector<Trouble> troubles_;
    bool failing_ = false;
    bool cannotSaveTold_ = false;
    bool syncDue_ = false;
    int commitsUntilRetry_ = 0;
};

// The running engine's.
Settings& settings();

}  // namespace ostrel
