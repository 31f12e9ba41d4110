/*
 * Joins the source folder, a string literal set at compile time, to a relative path.
 */
#include "support/source_tree.h"

namespace ostrel {

std::string sourcePath(std::string_view relativePath) {
    return std::string(OSTREL_SOURCE_DIR "/").append(relativePath);
}

}  // namespace ostrel
