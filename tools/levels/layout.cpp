/*
 * Chooses what stands where on a board: the lead element first, then up to two partners beside,
 * over or around it. An arrangement is a grid of marks the size of the shape, and grids enter the
 * layout only through add(), which checks them against those already there. A refused try leaves
 * the layout as it was but uses up random numbers. As the choices come from one Random in turn,
 * one more draw changes what the same seed gives.
 */
#include "levels/layout.h"

#include <algorithm>
#include <utility>

#include "levels/soundness.h"

namespace ostrel::levels {

namespace {

using Marks = std::vector<std::string>;

constexpr char kNothing = '.';
// Variants run from 0 to 719, so their remainders by 2, 3, 4, 5 or 6 come out equally often.
constexpr int kVariants = 720;
constexpr int kLeastPercentKept = 80;
constexpr int kTriesPerPartner = 12;
constexpr int kFirstLevelWithThreeElements = 80;
constexpr std::size_t kLargestRing = 24;

// The order matters: mayShareCell() compares layers to put the lower one first.
enum class Layer { Piece, Cover, Tile };

template <typename T>
const T& pick(const std::vector<T>& list, Random& random) {
    return list.at(static_cast<std::size_t>(random.integer(0, static_cast<int>(list.size()))));
}

bool chance(int percent, Random& random) {
    return random.integer(0, 100) < percent;
}

// One cell stands for the whole element when its layer is judged. The element must have a grade or
// a key.
const std::string& sampleCell(const Element& element) {
    return element.grades.empty() ? element.keys.begin()->second : element.grades.front().front();
}

Layer layerOf(const Element& element) {
    const std::string& cell = sampleCell(element);
    if (cell.starts_with("tile:")) return Layer::Tile;
    return cell.starts_with("cover:") || element.is("hides") ? Layer::Cover : Layer::Piece;
}

// Blocks, chains and the like would not survive the loss of a cell or a column.
bool isRigid(const Element& element) {
    // The first pattern file alone decides, so it must be typical of the element.
    const std::string& file = element.patterns.front();
    return file != "walls" && file != "carpets" && file != "spots" && file != "curtains";
}

// The swap puts the lower layer in `one`, so the order of the arguments does not matter. What
// reaches the last line is a piece with a cover over it.
bool mayShareCell(const Element& one, const Element& other) {
    if (layerOf(one) > layerOf(other)) return mayShareCell(other, one);
    if (layerOf(one) == layerOf(other) || one.is("clear") || other.is("clear")) return false;
    if (other.is("shown")) return layerOf(one) == Layer::Cover && !one.is("hides");
    if (layerOf(other) == Layer::Tile) return !staysForever(sampleCell(one));
    return one.is("small") && other.is("hides");
}

// Outside the grid there is nothing, so callers may ask about neighbours over the edge.
char markAt(const Marks& marks, int row, int col) {
    const bool inside = row >= 0 && row < std::ssize(marks) && col >= 0 && col < std::ssize(marks.front());
    return inside ? marks[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] : kNothing;
}

std::size_t countMarks(const Marks& marks) {
    std::size_t count = 0;
    for (const std::string& row : marks) count += row.size() - std::ranges::count(row, kNothing);
    return count;
}

// The marks that `markFor(row, col)` gives the floor of the shape.
template <typename MarkFor>
Marks draw(const Figure& shape, MarkFor markFor) {
    // The copy only sets the size: each cell is overwritten, and holes in the shape can never
    // carry a mark.
    Marks marks = shape.rows;
    for (int row = 0; row < shape.height(); ++row) {
        for (int col = 0; col < shape.width(); ++col) {
            char& mark = marks[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
            mark = mark == '_' || mark == 'X' || mark == 'v' ? kNothing : markFor(row, col);
        }
    }
    return marks;
}

// The upper bound of `integer` is left out. With a slack of 4 a middle pattern starts at row 2 or
// 3, and with none it stays at row 0. A pattern taller than the shape has a negative slack.
int topRowFor(const Figure& pattern, const Figure& shape, Random& random) {
    const int slack = shape.height() - pattern.height();
    switch (pattern.place) {
        case Figure::Place::High: return random.integer(0, 2);
        case Figure::Place::Middle: return std::min(slack, (slack + 1) / 2 + random.integer(0, 2));
        default: return slack - (chance(15, random) ? 1 : 0);
    }
}

// Centres a pattern on the shape. A loose one may lose its middle column, and a few cells to the holes.
std::optional<Marks> stamp(Figure pattern, const Figure& shape, bool rigid, Random& random) {
    // Only an even difference in width can be centred. A loose pattern 6 wide on a shape 9 wide
    // loses its column 3 and then starts at column 2.
    if ((shape.width() - pattern.width()) % 2 != 0) {
        if (rigid) return std::nullopt;
        for (std::string& row : pattern.rows) row.erase(row.size() / 2, 1);
    }
    const int top = topRowFor(pattern, shape, random);
    const int left = (shape.width() - pattern.width()) / 2;
    Marks marks = draw(shape, [&](int row, int col) { return markAt(pattern.rows, row - top, col - left); });
    const std::size_t kept = countMarks(marks);
    // A rigid pattern must keep every mark, while a loose one of 12 marks may lose 2. The column
    // taken out above does not count as lost.
    if (kept < 2 || 100 * kept < countMarks(pattern.rows) * (rigid ? 100 : kLeastPercentKept)) return {};
    return marks;
}

class Arranger final {
public:
    Arranger(const Design& design, const Brief& brief, Random& random)
        : design_(design), brief_(brief), random_(random) {
        layout_ = {.shape = brief.shape,
                   .kind = brief.lead->kind != 0 ? brief.lead->kind : kListKind,
                   .variant = random.integer(0, kVariants),
                   .fourColours = chance(35, random)};
    }

    std::optional<Layout> arrange() {
        const Element& lead = *brief_.lead;
        if (!lead.patterns.empty() && !addOwnPattern(lead)) return std::nullopt;
        // A lead that is no goal is only there to be in the way of something.
        const bool needsGoal = lead.goals.empty();
        if (needsGoal || chance(80, random_)) addPartner(needsGoal);
        if (brief_.known >= kFirstLevelWithThreeElements && chance(35, random_)) addPartner(false);
        // A lead without patterns leaves no placement of its own, so one is then enough.
        if (needsGoal && layout_.placements.size() < (lead.patterns.empty() ? 1U : 2U)) return std::nullopt;
        return layout_;
    }

private:
    // An element with a kind of its own can only lead. Two with a goal in common are kept apart,
    // as both would add the same key to the list.
    bool mayJoin(const Element& element, bool asGoal) const {
        if (element.kind != 0 || element.introducedAt >= brief_.known) return false;
        if (asGoal && element.goals.empty()) return false;
        const bool hasList = layout_.kind == kListKind || layout_.kind == kTimedKind;
        if (!hasList && !element.is("guard")) return false;
        return std::ranges::none_of(layout_.placements, [&](const Placement& placed) {
            const Element& other = *placed.element;
            return &other == &element || (other.is("tiles") && element.is("tiles")) ||
                   std::ranges::find_first_of(other.goals, element.goals) != other.goals.end();
        });
    }

    void addPartner(bool asGoal) {
        // An element is entered once for each unit of its weight: `often` 3 gives 9 lots, or 18
        // for a guard.
        std::vector<const Element*> lots;
        for (const Element& element : design_.elements) {
            // The plain ones set off a lead best.
            const int weight = element.often * element.often * (element.is("guard") ? 2 : 1);
            if (mayJoin(element, asGoal)) lots.insert(lots.end(), static_cast<std::size_t>(weight), &element);
        }
        if (lots.empty()) return;
        const Element& partner = *pick(lots, random_);
        // Whether to follow is drawn anew for each try. If all tries fail, the board goes without
        // this partner and no other is picked.
        for (int attempt = 0; attempt < kTriesPerPartner; ++attempt) {
            const bool follows = !layout_.placements.empty() && !isRigid(partner) && chance(70, random_);
            if (follows ? addFollowing(partner) : addOwnPattern(partner)) return;
        }
    }

    bool addOwnPattern(const Element& element) {
        const Figure& pattern = pick(design_.patterns.at(pick(element.patterns, random_)), random_);
        const std::optional<Marks> marks = stamp(pattern, *brief_.shape, isRigid(element), random_);
        return marks && add(element, pattern.name, *marks);
    }

    // Takes its form from what is there: on the same cells, as a roof over them, or as a ring round them.
    bool addFollowing(const Element& element) {
        // Only the first placement is followed, which is the lead's if the lead has patterns.
        const Placement& first = layout_.placements.front();
        const auto has = [&](int row, int col) { return markAt(first.marks, row, col) != kNothing; };
        const auto touches = [&](int row, int col) {
            return has(row - 1, col) || has(row + 1, col) || has(row, col - 1) || has(row, col + 1);
        };
        const auto where = [&](auto holds) {
            return draw(*brief_.shape, [&](int row, int col) { return holds(row, col) ? '1' : kNothing; });
        };
        const bool isMass = std::ranges::count(element.patterns, "walls") > 0;
        // If the draw for a shared layer fails, walls go on to a roof or a ring, and other
        // elements give up this try.
        if (mayShareCell(element, *first.element) && (isMass || layerOf(element) == Layer::Tile)) {
            if (chance(70, random_)) return add(element, "layer", where(has));
        }
        if (!isMass || first.element->is("clear")) return false;
        if (chance(40, random_)) {
            return add(element, "roof", where([&](int r, int c) { return !has(r, c) && has(r + 1, c); }));
        }
        // Cells that touch only at a corner stay out: a block of two by two has a ring of 8, and a
        // roof of 2.
        const Marks ring = where([&](int row, int col) { return !has(row, col) && touches(row, col); });
        return countMarks(ring) <= kLargestRing && add(element, "ring", ring);
    }

    // Two patterns lie wholly apart or one within the other, unless one is a tile: anything else looks like
    // an accident.
    bool fitsWith(const Placement& placed, const Element& element, const Marks& marks) const {
        const std::size_t shared = countMarks(draw(*brief_.shape, [&](int row, int col) {
            return markAt(marks, row, col) == kNothing ? kNothing : markAt(placed.marks, row, col);
        }));
        if (shared == 0) return true;
        if (!mayShareCell(element, *placed.element)) return false;
        // The smaller lies within the larger when all its marks are shared: patterns of 12 and 4
        // marks must share 4, or none.
        return layerOf(element) == Layer::Tile || layerOf(*placed.element) == Layer::Tile ||
               shared == std::min(countMarks(marks), countMarks(placed.marks));
    }

    bool add(const Element& element, const std::string& arrangement, const Marks& marks) {
        const auto fits = [&](const Placement& placed) { return fitsWith(placed, element, marks); };
        if (countMarks(marks) < 2 || !std::ranges::all_of(layout_.placements, fits)) return false;
        if (element.most > 0 && std::cmp_greater(countMarks(marks), element.most)) return false;
        // A single lively element ends four colours for the whole board.
        layout_.fourColours = layout_.fourColours && !element.is("lively");
        // At most one placement spawns, since a second could write over the columns that
        // addSpawns() set for the first.
        const bool columnsAreFree = std::ranges::none_of(layout_.placements, &Placement::spawns);
        const bool wantsMore = element.kind == kCoinsKind || chance(50, random_);
        layout_.placements.push_back({&element, arrangement, marks, random_.integer(0, kVariants),
                                      !element.spawn.key.empty() && columnsAreFree && wantsMore});
        return true;
    }

    const Design& design_;
    const Brief& brief_;
    Random& random_;
    Layout layout_;
};

}  // namespace

// The result keeps pointers to elements of the design and to the shape, so both must outlive it.
std::optional<Layout> arrange(const Design& design, const Brief& brief, Random& random) {
    return Arranger(design, brief, random).arrange();
}

// A feature must be introduced before `known`, not at it. Portals are recognised by `a` alone, so
// a shape with portals must use that letter. An introduction is looked up only if the shape has
// its mark.
bool isFamiliar(const Figure& shape, const Design& design, int known) {
    const auto draws = [&](char mark) {
        return std::ranges::any_of(shape.rows,
                                   [mark](const auto& row) { return row.find(mark) != row.npos; });
    };
    return (!draws('a') || design.introductions.at("portals") < known) &&
           (!draws('v') || design.introductions.at("drop_points") < known);
}

}  // namespace ostrel::levels
