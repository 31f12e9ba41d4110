/*
 * Raises the error for a bad grid index, naming cell and size.
 */
#include "engine/core/grid.h"

#include "engine/core/log.h"

namespace ostrel {

void failOutsideGrid(int row, int col, int rows, int cols) {
    fail("cell ({}, {}) is outside a grid of {} rows and {} columns", row, col, rows, cols);
}

}  // namespace ostrel
