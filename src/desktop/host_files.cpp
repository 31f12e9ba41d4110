/*
 * Keeps small named texts in a folder, with a copy in memory of each one written during this run.
 * Reads prefer that copy, so they see the latest text even where the folder is empty, read-only or
 * refused the write.
 */
#include "desktop/host_files.h"

#include <fstream>
#include <sstream>

namespace ostrel {

namespace fs = std::filesystem;

std::string HostFiles::read(const std::string& name) const {
    if (const auto found = written_.find(name); found != written_.end()) {
        return found->second;
    }
    if (folder_.empty()) {
        return {};
    }
    std::ostringstream text;
    text << std::ifstream(folder_ / name, std::ios::binary).rdbuf();
    return text.str();
}

bool HostFiles::write(const std::string& name, const std::string& text) {
    written_[name] = text;
    if (folder_.empty() || !writes_) {
        return true;
    }
    // The text goes to a draft first and takes the real name only once it is complete, so a failed
    // write leaves the previous file as it was.
    const fs::path draft = folder_ / (name + ".new");
    std::ofstream out(draft, std::ios::binary);
    out << text;
    out.close();
    if (!out) {
        return false;
    }
    std::error_code error;
    fs::rename(draft, folder_ / name, error);
    return !error;
}

void HostFiles::appendToLog(const std::string& name, std::string_view line) const {
    if (folder_.empty() || !writes_) {
        return;
    }
    const fs::path log = folder_ / name;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(log, error);
    // With no log yet, file_size reports an error and nothing is renamed.
    if (!error && size + line.size() >= kLogLimit) {
        fs::rename(log, folder_ / (name + ".old"), error);
    }
    std::ofstream(log, std::ios::binary | std::ios::app) << line << '\n';
}

}  // namespace ostrel
