/*
 * Keeps a record of which outputs were made from what, so that a run redoes only what has changed.
 * The constructor loads the last run's ledger, and stages then call produce, write or link, which
 * compare with it and record each output. Costly steps can also go through a cache keyed by
 * digest, and forEach spreads them over threads. Faults are collected and not thrown by run;
 * finish, which must come last, removes outputs no longer wanted, writes the new ledger and
 * returns the faults.
 */
#include "stage.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

namespace ostrel::pack {
namespace {

namespace fs = std::filesystem;

// Lists each output with the digest that it was made from.
constexpr std::string_view kLedger = ".ledger";
// Stands in for a link's digest, as the ledger needs a first word on each line. It never equals 16
// hex digits, so a link later replaced by a baked file is made anew.
constexpr std::string_view kNoDigest = "-";

}  // namespace

SourceError::SourceError(const Path& file, int line, const std::string& what)
    : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, what)) {}

Digest& Digest::add(std::string_view bytes) {
    constexpr std::uint64_t kPrime = 0x100000001b3;
    for (const char byte : bytes) {
        // Without the cast a byte above 127 could be sign-extended and flip all the upper bits.
        value_ = (value_ ^ static_cast<unsigned char>(byte)) * kPrime;
    }
    // The length keeps "ab" + "c" apart from "a" + "bc".
    value_ = (value_ ^ bytes.size()) * kPrime;
    return *this;
}

std::string Digest::text() const {
    return fmt::format("{:016x}", value_);
}

std::string readFile(const Path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw SourceError(file, 1, "cannot be read");
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

void writeFileAtomically(const Path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    // Two threads may bake the same cache entry at once, so each has its own draft. It lies beside
    // the target because a rename is atomic only within one file system.
    const Path draft = fmt::format("{}.{}.draft", file.string(), gettid());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so a full disk shows up in the test below.
    stream.close();
    if (!stream) {
        fs::remove(draft);
        throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
    }
    fs::rename(draft, file);
}

Packer::Packer(Path content, Path output, Path cache)
    : content_(std::move(content)), output_(std::move(output)), cache_(std::move(cache)) {
    std::ifstream ledger(output_ / kLedger);
    // The name runs to the end of the line and may hold spaces. With no ledger, nothing is known
    // and everything is made again.
    for (std::string digest, name; ledger >> digest && std::getline(ledger >> std::ws, name);) {
        previous_[name] = digest;
    }
    // A run that is cut short must not leave a ledger that vouches for outputs which it has since replaced.
    fs::remove(output_ / kLedger);
}

std::vector<Path> Packer::sources(const Path& folder, std::string_view extension) const {
    std::vector<Path> files;
    if (fs::is_directory(content_ / folder)) {
        for (const auto& entry : fs::recursive_directory_iterator(content_ / folder)) {
            if (entry.is_regular_file() && entry.path().extension() == extension) {
                files.push_back(entry.path());
            }
        }
    }
    // Directory order is unspecified; sorting keeps results the same on every machine.
    std::sort(files.begin(), files.end());
    return files;
}

void Packer::write(const Path& name, std::string_view bytes) {
    produce(name, Digest("bytes").add(bytes), [bytes] { return std::string(bytes); });
}

void Packer::produce(const Path& name, const Digest& digest, const Bake& bake) {
    const auto last = previous_.find(name.string());
    // The last test remakes an output that was deleted by hand.
    if (last == previous_.end() || last->second != digest.text() || !fs::exists(output_ / name)) {
        writeFileAtomically(output_ / name, bake());
    }
    // Reached only if baking succeeded, so a failed output is not listed as new.
    record(name, digest.text());
}

void Packer::link(const Path& name, const Path& target) {
    const Path file = output_ / name;
    if (!fs::is_symlink(file) || fs::read_symlink(file) != target) {
        fs::create_directories(file.parent_path());
        // A new link cannot be made over an existing file or link.
        fs::remove(file);
        fs::create_symlink(target, file);
    }
    record(name, std::string(kNoDigest));
}

std::string Packer::cached(const Digest& digest, const Bake& bake) const {
    const Path file = cache_ / digest.text();
    if (fs::exists(file)) {
        return readFile(file);
    }
    // If this throws, nothing is stored and the next run tries again.
    std::string bytes = bake();
    writeFileAtomically(file, bytes);
    return bytes;
}

void Packer::forEach(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::vector<std::string> faults(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (const std::exception& error) {
                // An exception that left a thread would end the program. Each job has its own
                // slot, so no lock is needed and the report follows the order of the jobs.
                faults[index] = error.what();
            }
        }
    };
    {
        std::vector<std::jthread> workers;
        // The calling thread works too: 10 jobs on 4 cores start 3 threads. If the number of cores
        // is unknown, reported as 0, it does them all.
        while (workers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency())) {
            workers.emplace_back(work);
        }
        // The closing brace after this joins the threads, and only then may the faults be read.
        work();
    }
    std::string report;
    for (const std::string& fault : faults) {
        if (!fault.empty()) {
            report += (report.empty() ? "" : "\n") + fault;
        }
    }
    if (!report.empty()) {
        throw std::runtime_error(report);
    }
}

void Packer::run(const std::function<void(Packer&)>& stage) {
    try {
        stage(*this);
    } catch (const std::exception& error) {
        // This list has no lock, so stages must run one after another.
        faults_.emplace_back(error.what());
    }
}

std::vector<std::string> Packer::finish() {
    if (faults_.empty()) {
        for (const auto& [name, digest] : previous_) {
            if (!current_.contains(name)) {
                fs::remove(output_ / name);
            }
        }
    } else {
        // A stage that failed has not said which of its outputs it still wants.
        current_.merge(previous_);
    }
    std::string ledger;
    for (const auto& [name, digest] : current_) {
        ledger += fmt::format("{} {}\n", digest, name);
    }
    writeFileAtomically(output_ / kLedger, ledger);
    return faults_;
}

void Packer::record(const Path& name, std::string digest) {
    // Jobs under forEach record their outputs at the same time.
    const std::scoped_lock lock(mutex_);
    current_[name.string()] = std::move(digest);
}

}  // namespace ostrel::pack
