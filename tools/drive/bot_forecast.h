// The bot's picture of what a move will do: its matches, blasts and first cascades, played out on a copy
// of the view. It is a player's estimate, not the rules: it knows nothing of timing or of refills.
#pragma once

#include <optional>
#include <vector>

#include "drive/bot_view.h"

namespace ostrel {

// A swap, or a tap on a special piece when both cells are the same.
struct BotMove {
    Cell from;
    Cell to;

    bool isTap() const { return from == to; }
    friend bool operator==(const BotMove&, const BotMove&) = default;
};

class Forecast final {
public:
    explicit Forecast(const BoardView& view);

    // Every move that the game would accept.
    std::vector<BotMove> moves() const;
    // What a move out of moves() is worth, in the view's points.
    float worthOf(BotMove move);

private:
    struct Match {
        std::vector<Cell> cells;
        SkillType makes = SkillType::None;
    };

    // Playing a move out.
    void swap(Cell from, Cell to);
    bool findMatch(Cell centre, Match& match) const;
    void resolveMatch(Cell centre);
    void fall();
    static float worthOfSpecials(const BoardView& board);

    // Hits.
    void hit(Cell cell, bool byBlast);
    void hitNeighbours(Cell cell, int colour);
    void hitCover(SeenCell& cell);
    void hitObstacle(Cell cell);
    void beginGroup(bool spreading);

    // Special pieces.
    void fire(Cell cell, int colour = -1);
    void blast(SkillType kind, Cell centre);
    void blastBox(Cell centre, int rowReach, int colReach);
    void combine(Cell centre, Cell other);
    void clearColour(int colour, SkillType convertTo);
    int commonestColour() const;
    std::optional<Cell> planeTarget() const;

    const BoardView& view_;
    BoardView board_;
    float specialsBefore_ = 0;
    float points_ = 0;
    float confidence_ = 1;  // falls with each cascade
    bool spreading_ = false;
    std::vector<int> blocksHit_;  // by the current match or blast
    std::vector<Cell> moved_;
    Match match_;
};

}  // namespace ostrel
