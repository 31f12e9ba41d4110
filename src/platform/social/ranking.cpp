/*
 * Turns board text into entries, places the player among them and makes the built-in board in the
 * same text form. parse() keeps the order of the text and withPlayer() does not sort, so a board
 * has to come ranked from best to worst. boardOf() writes its rows in that order.
 */
#include "platform/social/ranking.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/core/strings.h"

namespace ostrel::ranking {

namespace {

// A missing name would still compile and leave an empty one; parse() would then find two fields in
// that entry and skip the row.
constexpr std::array<std::string_view, kRows> kBuiltInNames{
    "Captain Kelp", "PearlDiver", "Moonjelly",  "Old Barnacle", "Coralie",      "Tidewalker",  "Inky",
    "Manta Mia",    "SaltySocks", "Bubblegum",  "Finnegan",     "Deep Dora",    "Urchin King", "Snorkelina",
    "Wavelet",      "Shelly",     "Driftwood",  "Lady Lagoon",  "Puffin",       "Neon Tetra",  "Sandpiper",
    "Gill",         "Marina",     "Clamtastic", "Blue Whaley",  "Seafoam",      "Starla",      "Anchor Andy",
    "Periwinkle",   "Reef Rider", "Otterly",    "Minnow",       "Krill Seeker", "Sunny Ray",   "Cockle",
    "Misty Bay",    "Eel Deal",   "Shrimply",   "Nori",         "Paddles",      "Low Tide",    "Guppy",
    "Sea Sprite",   "Limpet",     "Dune Bug",   "Skipper Jo",   "Winkle",       "Tadpole",     "Splash",
    "Pebble"};

constexpr std::array<std::string_view, kRows> kNicknames{
    "Admiral Fin", "Aqua Bella",  "Beachcomber", "Bosun Bo", "Breaker",  "Briny",    "Castaway",
    "Conch",       "Cove Cat",    "Crabcake",    "Cuttle",   "Dabbler",  "Deckhand", "Dinghy",
    "Dolphina",    "Ebb",         "Fathom",      "Flipflop", "Flotsam",  "Foghorn",  "Gulliver",
    "Halibut",     "Harbour Hal", "Hermit",      "Islet",    "Jetsam",   "Jib",      "Keel",
    "Lantern",     "Lobster Lou", "Mackerel",    "Merrow",   "Mussels",  "Narwhal",  "Nautica",
    "Oyster Olly", "Plankton",    "Porthole",    "Quay",     "Ripple",   "Rockpool", "Sardine",
    "Sea Biscuit", "Shoal",       "Spindrift",   "Squall",   "Surfside", "Undertow", "Walrus",
    "Whelk"};

std::vector<std::string_view> nonEmptyPieces(std::string_view text, char separator) {
    std::vector<std::string_view> pieces = split(text, separator);
    // Dropping empty pieces takes care of the closing bar and moves the score of "id,name,,score"
    // to index 2. The pieces are views into the text, so parse() copies what it keeps.
    std::erase(pieces, "");
    return pieces;
}

}  // namespace

std::vector<Entry> parse(std::string_view boardText) {
    std::vector<Entry> board;
    for (const std::string_view entry : nonEmptyPieces(boardText, '|')) {
        const std::vector<std::string_view> fields = nonEmptyPieces(entry, ',');
        if (fields.size() < 3) continue;
        if (const std::optional<int> score = parseInt(fields[2])) {
            board.push_back({std::string(fields[0]), std::string(fields[1]), *score});
        }
    }
    return board;
}

std::vector<Entry> withPlayer(std::vector<Entry> board, Entry player) {
    const auto isOwn = [id = player.id](const Entry& entry) { return !entry.isPlayer && entry.id == id; };
    // The first entry with a lower score, or the player's older entry if that comes sooner, marks
    // the place. At 20 on a board of 30, 20 and 10 the player comes third; with nobody lower and
    // no older entry it is left out.
    const auto place = std::ranges::find_if(
        board, [&](const Entry& entry) { return entry.score < player.score || isOwn(entry); });
    player.isPlayer = true;
    if (place != board.end()) board.insert(place, std::move(player));
    // The new entry carries isPlayer, so isOwn passes over it and the older copies go. The lambda
    // holds its own copy of the id because player may have been moved from.
    std::erase_if(board, isOwn);

    // Cuts what falls below row 50, perhaps the player too, and keeps the index into kNicknames in
    // range.
    board.resize(std::min(board.size(), kNicknames.size()));
    for (std::size_t row = 0; row < board.size(); ++row) {
        if (!board[row].isPlayer && board[row].name == kGameTitle) board[row].name = kNicknames.at(row);
    }
    return board;
}

// The scores crowd together at the foot, so that a new player soon has somebody to overtake.
std::string boardOf(std::span<const std::string_view, kRows> names) {
    std::string text;
    int under = kRows;  // how many rows lie under this one
    for (const std::string_view name : names) {
        --under;
        // The first row has 49 under it: 6 + 147 + 1838 = 1991, with the division rounded down.
        // The last rows score 12, 9 and 6, so level 7 is enough for 50th place.
        const int score = 6 + 3 * under + under * under * under / 64;
        text += fmt::format("diver_{},{},,{}|", under, name, score);
    }
    return text;
}

std::string builtInBoard() {
    return boardOf(kBuiltInNames);
}

std::span<const std::string_view, kRows> nicknames() {
    return kNicknames;
}

}  // namespace ostrel::ranking
