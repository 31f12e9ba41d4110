// The widget kit, on which every panel and display is built. docs/panels.md has an example.
//
// Each function adds a widget to `parent`, centred `at` so many design pixels from the parent's centre. The
// structs that some return hold plain references: keep what is needed later in a Ref.
#pragma once

#include "frame/kit/buttons.h"
#include "frame/kit/dialog.h"
#include "frame/kit/flourishes.h"
#include "frame/kit/labels.h"
#include "frame/kit/numbers.h"
#include "frame/kit/widgets.h"
