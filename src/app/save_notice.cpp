#include "app/save_notice.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace ostrel {
namespace {

// A name longer than this is shown as its first and last letters.
constexpr std::size_t kLongestShownName = 24;
constexpr std::size_t kBytesKeptAtEachEnd = 10;
constexpr std::string_view kCut = "\u2026";
// Lets a line break after each "/" of a path, which would otherwise be one long word.
constexpr std::string_view kBreak = "/\u200B";
// A path reads left to right in a right-to-left sentence too, its slashes kept where they are.
constexpr std::string_view kLeftToRight = "\u2066";
constexpr std::string_view kEndOfDirection = "\u2069";
// Holds the slash that starts a path to the first name, where a line could otherwise break after it.
constexpr std::string_view kSlash = "/\u2060";

// The cut falls between two letters, never within one.
std::size_t letterStart(std::string_view text, std::size_t at) {
    while (at > 0 && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    return at;
}

}  // namespace

std::string shownPath(std::string_view path) {
    if (path.empty()) return {};
    std::string shown(kLeftToRight);
    const std::vector<std::string_view> names = split(path, '/');
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view name = names[i];
        if (name.size() <= kLongestShownName) {
            shown += name;
        } else {
            shown += name.substr(0, letterStart(name, kBytesKeptAtEachEnd));
            shown += kCut;
            shown += name.substr(letterStart(name, name.size() - kBytesKeptAtEachEnd));
        }
        // The slash that starts a path stays with the first name.
        if (i + 1 < names.size()) shown += name.empty() ? kSlash : kBreak;
    }
    shown += kEndOfDirection;
    return shown;
}

std::string filledIn(std::string_view text, std::span<const std::string> places) {
    std::string filled;
    std::size_t next = 0;
    for (const char letter : text) {
        if (letter != '*' || places.empty()) {
            filled += letter;
            continue;
        }
        filled += places[std::min(next++, places.size() - 1)];
    }
    return filled;
}

std::string_view saveNoticeFor(Settings::Trouble trouble, std::string_view at) {
    using Trouble = Settings::Trouble;
    switch (trouble) {
        case Trouble::RestoredFromBackup:
            // Nothing is set aside when the save was missing.
            if (!at.empty()) {
                return "Your saved game could not be read, so an earlier copy was restored. The damaged save "
                       "was kept at *.";
            }
            return "Your saved game could not be read, so an earlier copy was restored.";
        case Trouble::StartedAfresh:
            return "Your saved game could not be read. It was set aside, and a new game was started.";
        case Trouble::StartedAfreshBesideIt:
            return "Your saved game could not be read, so a new game was started. The damaged save is "
                   "still at *.";
        case Trouble::CannotSave: return "Your progress cannot be saved. The disk may be full or read-only.";
        case Trouble::SaveHeldElsewhere:
            return "Your progress cannot be saved while another program holds the saved game in *.";
        case Trouble::NoPermissionToSave:
            return "Your progress cannot be saved: you do not have permission to write to *.";
        case Trouble::DiskFull: return "Your progress cannot be saved: the disk is full.";
        case Trouble::DiskReadOnly: return "Your progress cannot be saved: the disk is read-only.";
        case Trouble::DiskError: return "Your progress cannot be saved: the disk reported an error.";
        case Trouble::ReplacedInPlay:
            return "Another program put a different saved game in place of yours while you played. Your game "
                   "is still saved at *, and the other one was set aside at *.";
        case Trouble::RemovedInPlay:
            return "Another program moved or deleted your saved game while you played. Your game was saved "
                   "again at *.";
        case Trouble::OutOfReach:
            return "Your saved game cannot be opened: the game cannot read *. Nothing was changed, and "
                   "what you play now will not be saved.";
        case Trouble::PlayingFromCopy:
            return "Your saved game cannot be opened: the game cannot read *. You are playing the copy from "
                   "your last good launch. Nothing was changed, and what you play now will not be saved.";
        case Trouble::CannotRead:
            return "Your saved game at * could not be read: the disk reported an error. Nothing was "
                   "changed, and what you play now will not be saved.";
        case Trouble::FromNewerVersion:
            return "Your saved game at * comes from a newer version of the game. Nothing was changed, "
                   "and what you play now will not be saved.";
        case Trouble::FolderIsAFile: return "Your progress cannot be saved: * is a file, not a folder.";
    }
    return {};
}

}  // namespace ostrel
