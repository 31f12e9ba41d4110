// The desktop's stand-in for a phone's native side. Store, ads, login and cloud copy are all local
// pretences: nothing here uses the network or costs money.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <vector>

#include "desktop/host_dialog.h"
#include "desktop/host_files.h"
#include "engine/core/callback.h"
#include "platform/native_side.h"

namespace ostrel {

// Players get the defaults. Scripts change them to try the game's other paths.
struct HostBehaviour {
    enum class Store { Works, Fails, Closed };
    enum class Answers {
        Dialogs,    // asks the player
        Automatic,  // as if the player agreed, half a second later
        Manual,     // never: whoever runs the game sends the callbacks
    };

    Answers answers = Answers::Dialogs;
    Store store = Store::Works;
    bool videoReady = true;
    bool interstitialReady = true;
    bool loginWorks = true;
    bool debug = false;
};

class DesktopHost final : public NativeSide {
public:
    static constexpr const char* kAnalyticsFile = "analytics.log";

    // A home that is only read is left as it was found.
    DesktopHost(std::filesystem::path home, HostBehaviour initialBehaviour, bool writesInHome = true);

    NativeValue call(std::string_view method, const NativeArguments& arguments) override;
    // Between frames, with the seconds that have really passed.
    void update(float seconds);
    // Tells the player something that must not be missed. The key is one of the text table's.
    void inform(std::string_view textKey);

    // While one of its dialogs is up, the game behind it should stand still.
    bool coversGame() const { return !prompts_.empty(); }

    HostBehaviour behaviour;
    Callback<std::string_view, const NativeArguments&> onCall;

private:
    using Action = std::function<void()>;

    struct PendingPrompt {
        HostPrompt prompt;
        Action onAccept;
    };
    struct PendingAnswer {
        float secondsLeft;
        Action send;
    };

    std::optional<NativeValue> answerQuestion(std::string_view method,
                                              const NativeArguments& arguments) const;
    bool serveStoreAndAds(std::string_view method);
    bool serveAccount(std::string_view method, const NativeArguments& arguments);
    bool sells(std::string_view productId) const;
    bool startPurchase(const std::string& payKey, const std::string& productId);
    bool loggedIn() const;
    void logIn();
    void sendUserInfo();

    void answer(Action send);
    void answer(std::string callback, std::string text = {});
    void ask(HostPrompt prompt, Action onAccept = {});
    void updateDialog(float seconds);

    HostFiles files_;
    std::vector<PendingAnswer> answers_;
    std::deque<PendingPrompt> prompts_;  // the first is on screen
    Ref<HostDialog> dialog_;
};

}  // namespace ostrel
