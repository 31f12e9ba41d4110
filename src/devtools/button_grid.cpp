/*
 * Places buttons line by line, each a pressable node with a slab and a caption on it.
 */
#include "devtools/button_grid.h"

#include "frame/kit/kit.h"

namespace ostrel {

void addButtonGrid(Node& parent, int columns, Vec2 cell, std::initializer_list<ToolButton> buttons) {
    int index = 0;
    for (const ToolButton& button : buttons) {
        const int line = index / columns;
        const Vec2 at{kit::spread(index % columns, columns, cell.x), -static_cast<float>(line) * cell.y};
        Node& node = kit::pressable(parent, at, cell, button.onClick);
        kit::slab(node, {}, cell - Vec2{2, 2}, kit::Hue::Teal, kit::Shape::Tile);
        kit::label(node, {0, 3}, cell - Vec2{14, 14}, kit::outlined(20), button.name);
        ++index;
    }
}

}  // namespace ostrel
