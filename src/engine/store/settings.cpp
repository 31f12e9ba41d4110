/*
 * Holds the settings in a map in memory and passes the keys that changed to the save file. The map
 * is loaded once, at construction, and reads never go back to the file. A write updates the map
 * and notes its key; a commit hands the noted keys and the map to the store, which writes a key
 * the map has and deletes one it lacks. After a failed store the keys stay noted for a later
 * commit. Troubles from the load, the file's news and failed stores wait in one queue.
 */
#include "engine/store/settings.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/store/save_file.h"

namespace ostrel {
namespace {

// Counted in commits, so it comes to five seconds when there is one commit per frame.
constexpr int kCommitsBetweenRetries = 5 * kFramesPerSecond;

std::string_view environment(const char* name) {
    const char* const value = std::getenv(name);
    return value != nullptr ? value : "";
}

bool leavesTheSaveAlone(Settings::Trouble trouble) {
    using Trouble = Settings::Trouble;
    return trouble == Trouble::OutOfReach || trouble == Trouble::PlayingFromCopy ||
           trouble == Trouble::CannotRead || trouble == Trouble::FromNewerVersion ||
           trouble == Trouble::FolderIsAFile;
}

// For the log, which is in English whatever the player's language.
std::string_view described(Settings::Trouble trouble) {
    using Trouble = Settings::Trouble;
    switch (trouble) {
        case Trouble::SaveHeldElsewhere: return "another program holds the save";
        case Trouble::NoPermissionToSave: return "the player may not write there";
        case Trouble::DiskFull: return "the disk is full";
        case Trouble::DiskReadOnly: return "the disk is read-only";
        case Trouble::DiskError: return "the disk reported an error";
        default: return "the disk refused";
    }
}

}  // namespace

Settings::Settings(const std::string& folder) {
    if (folder.empty()) return;
    file_ = std::make_unique<SaveFile>(folder);
    if (const std::optional<Trouble> trouble = file_->load(values_)) {
        logWarning("the save in {} could not be used as it was", folder);
        // Set before anything is taken from the queue, so that `troubleAt` can already answer for
        // the start.
        told_ = {.trouble = *trouble, .at = file_->troubleAt(), .alsoAt = {}};
        troubles_.push_back(told_);
        keepsNothing_ = leavesTheSaveAlone(*trouble);
    }
}

Settings::~Settings() {
    // Ends any wait between retries, so that the last changes get one more try.
    commitsUntilRetry_ = 0;
    commit();
    if (file_ && !keepsNothing_) file_->close(values_);
}

std::string Settings::defaultFolder(std::string_view game) {
    const std::string_view dataHome = environment("XDG_DATA_HOME");
    // A relative path is passed over like an unset one. With neither variable set, the result is
    // ./.local/share/<game>.
    if (dataHome.starts_with('/')) return fmt::format("{}/{}", dataHome, game);
    const std::string_view home = environment("HOME");
    return fmt::format("{}/.local/share/{}", home.empty() ? "." : home, game);
}

template <class T>
const T* Settings::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found != values_.end() ? std::get_if<T>(&found->second) : nullptr;
}

int Settings::getInt(std::string_view key, int fallback) const {
    const auto* const value = find<int>(key);
    return value != nullptr ? *value : fallback;
}

float Settings::getFloat(std::string_view key, float fallback) const {
    const auto* const value = find<float>(key);
    return value != nullptr ? *value : fallback;
}

std::string Settings::getText(std::string_view key, std::string_view fallback) const {
    const auto* const value = find<std::string>(key);
    return value != nullptr ? *value : std::string(fallback);
}

void Settings::set(std::string_view key, Value value) {
    const auto found = values_.find(key);
    // The type counts too: an int 1 over a float 1 is a change and gets stored.
    if (found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_.emplace_back(key);
}

void Settings::erase(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    // Noted before the entry goes, since `key` may be a view of the entry's own text.
    changed_.emplace_back(key);
    values_.erase(found);
}

void Settings::eraseAll() {
    for (const auto& entry : values_) changed_.push_back(entry.first);
    values_.clear();
}

void Settings::commit() {
    // Nothing will be stored, so the list must not grow all session.
    if (!file_ || keepsNothing_) changed_.clear();
    // After a failure the count starts at N: the next N - 1 calls return here and the Nth tries
    // again. At 0 it tries at once.
    if (changed_.empty() || --commitsUntilRetry_ > 0) return;
    // A key written several times is noted as often; once is enough, as the store takes the latest
    // value from the map.
    std::sort(changed_.begin(), changed_.end());
    changed_.erase(std::unique(changed_.begin(), changed_.end()), changed_.end());

    const bool wasFailing = std::exchange(failing_, !file_->store(values_, changed_, syncDue_));
    while (std::optional<Notice> news = file_->takeNews()) troubles_.push_back(std::move(*news));
    commitsUntilRetry_ = failing_ ? kCommitsBetweenRetries : 0;
    if (!failing_) {
        changed_.clear();
        syncDue_ = false;
        return;
    }
    const Notice& failure = file_->lastFailure();
    // Logged at the start of each run of failures, not at each retry.
    if (!wasFailing) logWarning("the game cannot be saved: {} ({})", described(failure.trouble), failure.at);
    if (!std::exchange(cannotSaveTold_, true)) troubles_.push_back(failure);
}

void Settings::syncThisFrame() {
    syncDue_ = true;
    // Worth trying at once even while saving fails: the player is waiting to hear whether it is kept.
    commitsUntilRetry_ = 0;
}

std::optional<Settings::Trouble> Settings::takeTrouble() {
    if (troubles_.empty()) return std::nullopt;
    told_ = std::move(troubles_.front());
    troubles_.erase(troubles_.begin());
    return told_.trouble;
}

}  // namespace ostrel
