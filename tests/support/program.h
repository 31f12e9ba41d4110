#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace ostrel {

// A program that runs beside the test, and ends with it.
class Program final {
public:
    // The words are quoted as for a shell, though none is run.
    explicit Program(const std::string& command);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void writeLine(std::string_view line) const;
    // Empty once the program has closed its output.
    std::string readLine() const;

    bool hasEnded();
    // Gives it no chance to tidy up, and waits until it is gone.
    void kill();

private:
    void end(int signal);

    pid_t process_ = 0;  // 0 once it has ended
    int input_ = -1;
    int output_ = -1;
};

// An X server with no screen. While it lasts, it is the display of this program and of those that it starts.
class VirtualDisplay final {
public:
    // The X core fonts that it offers: those installed, or only its one built-in font, as on a desktop that
    // has none installed.
    enum class CoreFonts { Installed, BuiltInOnly };

    // `screen` is its width and height in pixels, as "1080x1920".
    explicit VirtualDisplay(CoreFonts fonts = CoreFonts::Installed, const std::string& screen = "1400x1400");

private:
    Program server_;
};

}  // namespace ostrel
