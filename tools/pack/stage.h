// What a stage of the content build is given to work with.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel::pack {

using Path = std::filesystem::path;

// A fault in a source. It fails the build with "file:line: what".
class SourceError final : public std::runtime_error {
public:
    SourceError(const Path& file, int line, const std::string& what);
};

// A digest of everything that a result depends on. Start it with the name and version of the recipe.
class Digest final {
public:
    explicit Digest(std::string_view recipe) { add(recipe); }
    Digest& add(std::string_view bytes);
    std::string text() const;

private:
    std::uint64_t value_ = 0xcbf29ce484222325;
};

std::string readFile(const Path& file);
// A reader sees the old file or the whole new one. Makes the folders on the way.
void writeFileAtomically(const Path& file, std::string_view bytes);

// One run of the content build. Everything but run() and finish() may be called from inside forEach().
// Names of outputs are relative to the output folder; outputs that a run no longer makes are deleted.
class Packer final {
public:
    using Bake = std::function<std::string()>;

    // `cache` keeps baked results, and may be shared by builds that run at once.
    Packer(Path content, Path output, Path cache);

    const Path& content() const { return content_; }
    const Path& output() const { return output_; }
    // The files with this extension (".svg") anywhere under a folder of the content, sorted.
    std::vector<Path> sources(const Path& folder, std::string_view extension) const;

    // For cheap outputs. Leaves the file alone if it already holds these bytes.
    void write(const Path& name, std::string_view bytes);
    // For costly outputs: calls `bake` only if the file was not made from the same digest last time.
    void produce(const Path& name, const Digest& digest, const Bake& bake);
    void link(const Path& name, const Path& target);
    // The result of `bake`, from the cache if any build has baked this digest before.
    std::string cached(const Digest& digest, const Bake& bake) const;

    // Calls `job` with 0 to count - 1 on all cores. If jobs throw, throws their messages together at the end.
    static void forEach(std::size_t count, const std::function<void(std::size_t)>& job);

    // Runs a stage. What it throws is kept for finish(), so that one build reports every stage's faults.
    void run(const std::function<void(Packer&)>& stage);
    // Ends the run and returns the faults.
    std::vector<std::string> finish();

private:
    void record(const Path& name, std::string digest);

    Path content_;
    Path output_;
    Path cache_;
    std::map<std::string, std::string> previous_;  // Output name to digest, as of the last run.
    std::map<std::string, std::string> current_;
    std::mutex mutex_;  // Guards current_.
    std::vector<std::string> faults_;
};

}  // namespace ostrel::pack
