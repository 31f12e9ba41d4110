/*
 * Starts a child process with pipes to its input and output, and makes sure that it is collected.
 * process_ holds the child's id until waitpid() has reaped it, then 0, which turns later signals
 * into no-ops.
 */
#include "support/program.h"

#include <glib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "engine/core/log.h"

namespace ostrel {

Program::Program(const std::string& command) {
    char** words = nullptr;
    g_shell_parse_argv(command.c_str(), nullptr, &words, nullptr);
    // Without G_SPAWN_DO_NOT_REAP_CHILD GLib would reap the child itself, and the waitpid() calls
    // here would have nothing to wait for.
    const auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD);
    const bool started = g_spawn_async_with_pipes(nullptr, words, nullptr, flags, nullptr, nullptr, &process_,
                                                  &input_, &output_, nullptr, nullptr) != FALSE;
    g_strfreev(words);
    if (!started) fail("cannot run {}", command);
}

Program::~Program() {
    end(SIGTERM);
    close(input_);
    close(output_);
}

void Program::writeLine(std::string_view line) const {
    const std::string bytes = std::string(line) + '\n';
    if (write(input_, bytes.data(), bytes.size()) != std::ssize(bytes)) fail("cannot send: {}", line);
}

// Reads one byte at a time so that nothing after the newline is taken from the pipe and lost to
// the next call.
std::string Program::readLine() const {
    std::string line;
    for (char letter = 0; read(output_, &letter, 1) == 1 && letter != '\n';) line += letter;
    return line;
}

bool Program::hasEnded() {
    if (process_ != 0 && waitpid(process_, nullptr, WNOHANG) == process_) process_ = 0;
    return process_ == 0;
}

void Program::kill() {
    end(SIGKILL);
}

// Blocks until the child is gone. Clearing the id keeps a later call from signalling an unrelated
// process that was given the same number.
void Program::end(int signal) {
    if (process_ == 0) return;
    ::kill(process_, signal);
    waitpid(std::exchange(process_, 0), nullptr, 0);
}

// With -displayfd 1 the server picks a free display and prints its number once it is ready, so
// readLine() also waits for the start. An answer of "7" makes DISPLAY ":7".
VirtualDisplay::VirtualDisplay(CoreFonts fonts, const std::string& screen)
    : server_(fmt::format("Xvfb -displayfd 1 -screen 0 {}x24 -nolisten tcp -noreset{}", screen,
                          fonts == CoreFonts::BuiltInOnly ? " -fp built-ins" : "")) {
    for (const char* variable : {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    setenv("DISPLAY", (':' + server_.readLine()).c_str(), 1);
}

}  // namespace ostrel
