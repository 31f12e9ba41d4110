// What the game knows of the host it runs on: named calls out, named callbacks in.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace ostrel {

// An argument or a result of a native call. Calls without a result give the monostate.
using NativeValue = std::variant<std::monostate, bool, int, std::string>;
using NativeArguments = std::vector<NativeValue>;

struct NativeCallback {
    std::string name;
    std::string text;
};

class NativeSide {
public:
    NativeSide() = default;
    NativeSide(const NativeSide&) = delete;
    NativeSide& operator=(const NativeSide&) = delete;
    virtual ~NativeSide() = default;

    virtual NativeValue call(std::string_view method, const NativeArguments& arguments) = 0;

    // Queues a callback. The game takes it between two frames, never inside one of its own calls.
    void send(std::string name, std::string text = {}) {
        queued_.push_back({std::move(name), std::move(text)});
    }
    std::vector<NativeCallback> takeCallbacks() { return std::exchange(queued_, {}); }

private:
    std::vector<NativeCallback> queued_;
};

}  // namespace ostrel
