// What all obstacles share. An obstacle is an ordinary piece that carries one of these components; a block is
// one piece on each of its cells, and only the top left one, the anchor, carries it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/cell.h"
#include "board/piece_kinds.h"
#include "engine/core/math.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace ostrel {

class Obj;
class Sprite;
class TargetItem;

struct Hit {
    SkillType cause = SkillType::None;
    std::string_view skillid{};  // the firing that it belongs to
    std::string_view mainkey{};  // of a match: the colour that was cleared

    bool isMatch() const { return cause == SkillType::None; }
    bool isCannonShot() const { return cause == SkillType::WJJ_SKILL; }
};

// Lets one hit through from each firing, however many cells of the obstacle the firing covers.
class FiringLog final {
public:
    // Matches, and hits that name no firing, always pass.
    bool admits(const Hit& hit);

private:
    std::vector<std::string> taken_;
};

// Lets a hit through only when the last that passed was long enough ago.
class Debounce final {
public:
    explicit Debounce(double milliseconds) : gap_(milliseconds) {}

    bool checktime();

private:
    double gap_;
    double lasttime_ = 0;
};

class Obstacle : public Component {
public:
    explicit Obstacle(Obj& carrier);

protected:
    Obj& piece() const { return *piece_; }
    Cell cell() const;
    // The middle of the obstacle, in the world.
    Vec2 position() const;

    // Adds a picture on top of those before it. `offset` is in art pixels.
    Sprite& addPart(Picture picture, Vec2 offset = {}, float scale = 1) const;
    // Swells and fades away. Answers where the part was, in the world.
    static Vec2 shed(Node& part);
    // The same with the last part of a stack, which leaves the stack.
    static Vec2 shedLast(std::vector<Ref<Node>>& stack);
    // A short squash, to show that a hit has arrived.
    void flinch();

private:
    Ref<Obj> piece_;
};

// The creature of a colour type.
Picture creatureOf(int colour);
// 0 for "A", and so on; -1 for anything but a colour's code.
int colourOf(std::string_view code);

// The first listed goal with that key that still wants items; null when there is none.
TargetItem* openGoal(std::string_view key);
// Both give one item to the open goal with that key, if there is one: through the goal flights, or directly.
void creditGoal(std::string_view key, Vec2 from);
void countGoal(std::string_view key, Vec2 at, int items = 1);
// Lowers a goal by more than can still be on its way, so that a source which has run dry cannot block a win.
void forgiveGoal(std::string_view key);

// Each has two takes, of which one is drawn.
void playClink();
void playRustle();

// Takes an obstacle's piece out of the grid at once and off the screen in a moment: no credit, no gravity.
void dismantle(Obj& piece);

}  // namespace ostrel
