/*
 * Forks one child process for each job, with at most `cores` alive at once, and collects what they
 * write into their pipes. The parent sleeps in poll, adds whatever arrives to that worker's text,
 * and takes the end of a pipe as the sign that its job is over. Only then does it reap the
 * process, pass the last message to `done` and make room for another job.
 */
#include "levels/workers.h"

#include <fmt/format.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <vector>

#include "engine/core/log.h"

namespace ostrel::levels {

namespace {

// noteProgress restarts this alarm at each note; when it runs out, SIGALRM ends the process, and
// finish reports the signal.
constexpr unsigned kSilentSeconds = 180;
constexpr std::size_t kProgressSteps = 20;

// In a job, the pipe to the parent. Each message begins with a zero byte, and only the last one counts.
int toParent = -1;

// The text must hold no zero byte itself, since finish keeps only what follows the last one.
void send(std::string_view text) {
    const std::string message = '\0' + std::string(text);
    // A pipe may take only part of a long message, so the rest is offered again.
    for (std::string_view left = message; !left.empty();) {
        const ssize_t written = write(toParent, left.data(), left.size());
        if (written <= 0) _exit(1);
        left.remove_prefix(static_cast<std::size_t>(written));
    }
}

struct Worker {
    std::size_t job;
    pid_t process;
    int pipe;
    std::string heard{};
};

Worker startWorker(std::size_t index, const std::function<std::string(std::size_t)>& job) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) fail("cannot make a pipe");
    const pid_t process = fork();
    if (process < 0) fail("cannot start a worker");
    if (process > 0) {
        // While the parent held a writing end, read would not report the end of the pipe, and the
        // job would seem to run on.
        close(ends[1]);
        return {index, process, ends[0]};
    }
    toParent = ends[1];
    try {
        send(job(index));
        // _exit skips exit handlers and the flushing of stdio buffers that were copied from the
        // parent by fork.
        _exit(0);
    } catch (const std::exception& error) {
        send(error.what());
        _exit(1);
    }
}

// False once the worker has closed its end.
bool listen(Worker& worker) {
    std::array<char, 4096> buffer{};
    const ssize_t count = read(worker.pipe, buffer.data(), buffer.size());
    if (count > 0) worker.heard.append(buffer.data(), static_cast<std::size_t>(count));
    return count > 0;
}

JobResult finish(const Worker& worker) {
    close(worker.pipe);
    int status = 0;
    waitpid(worker.process, &status, 0);
    // If nothing was heard, rfind gives npos, and npos + 1 wraps to 0, so the text is empty.
    std::string last = worker.heard.substr(worker.heard.rfind('\0') + 1);
    if (WIFSIGNALED(status)) last += fmt::format(": ended by signal {}", WTERMSIG(status));
    return {status == 0, last};
}

}  // namespace

void runJobs(std::size_t count, int cores, const std::function<std::string(std::size_t)>& job,
             const std::function<void(std::size_t, const JobResult&)>& done) {
    std::vector<Worker> workers;
    std::size_t started = 0;
    for (std::size_t finished = 0; finished < count;) {
        while (started < count && std::ssize(workers) < cores) workers.push_back(startWorker(started++, job));
        std::vector<pollfd> pipes;
        pipes.reserve(workers.size());
        for (const Worker& worker : workers) pipes.push_back({worker.pipe, POLLIN, 0});
        poll(pipes.data(), pipes.size(), -1);
        // Goes backwards, so that erasing a worker leaves the earlier ones at the same index as
        // their pipes.
        for (std::size_t i = pipes.size(); i-- > 0;) {
            if (pipes[i].revents == 0 || listen(workers[i])) continue;
            done(workers[i].job, finish(workers[i]));
            workers.erase(workers.begin() + static_cast<std::ptrdiff_t>(i));
            // With 100 jobs the step is 100 / 20 + 1 = 6, so a line appears after jobs 6, 12 and
            // so on.
            if (++finished % (count / kProgressSteps + 1) == 0)
                fmt::print(stderr, "{} of {}\n", finished, count);
        }
    }
}

void noteProgress(std::string_view what) {
    if (toParent < 0) return;
    alarm(kSilentSeconds);
    send(what);
}

}  // namespace ostrel::levels
