#pragma once

#include <initializer_list>

#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace ostrel {

struct ToolButton {
    const char* name;  // for developers, so never translated
    ClickHandler onClick;
};

// Small buttons in lines of `columns`, downward from the parent's centre. `cell` is the room for one.
void addButtonGrid(Node& parent, int columns, Vec2 cell, std::initializer_list<ToolButton> buttons);

}  // namespace ostrel
