// Runs jobs in processes of their own: there is one engine to a process, and a crash costs only its job.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace ostrel::levels {

struct JobResult {
    bool finished = false;
    std::string text;  // what the job returned; or how it ended, and its last note
};

// `job` sees this process as it is when the job starts. `done` runs here, in the order of finishing.
// Shows the progress on standard error.
void runJobs(std::size_t count, int cores, const std::function<std::string(std::size_t)>& job,
             const std::function<void(std::size_t, const JobResult&)>& done);

// Says what the job is about to do. One that stays silent for minutes is ended. Does nothing outside a job.
void noteProgress(std::string_view what);

}  // namespace ostrel::levels
