/*
 * Makes a uniquely named folder under the system's temporary directory, and removes it on
 * destruction.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"

namespace ostrel {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "ostrel-test-XXXXXX") {
    // mkdtemp writes the chosen name over the X's inside path_ itself.
    if (mkdtemp(path_.data()) == nullptr) fail("cannot make {}", path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace ostrel
