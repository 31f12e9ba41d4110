/*
 * Answers the game's calls to the native side with local files, settings and dialogs. A call
 * returns at once; what the game would hear later from a phone is queued, either as a timed answer
 * or as a prompt for the player, and goes out from update. The behaviour settings decide which
 * queue is used and how a purchase or login ends. They are read again when an action runs, so a
 * script may change them while a prompt is waiting.
 */
#include "desktop/desktop_host.h"

#include "data/texts.h"
#include "desktop/catalogue.h"
#include "engine/engine.h"
#include "platform/bridge.h"

namespace ostrel {
namespace {

constexpr float kAutomaticAnswerSeconds = 0.5f;

constexpr const char* kLoginFile = "test-login.txt";  // the user's id while logged in
constexpr const char* kCloudFile = "cloud-copy.txt";  // the level reached
constexpr const char* kUserId = "test-user";
constexpr const char* kUserName = "Test Diver";

// Integers become decimal text, so callers need not care which of the two the game passed. A value
// that is neither an integer nor a string makes std::get throw.
std::string textAt(const NativeArguments& arguments, std::size_t index) {
    const NativeValue& value = arguments.at(index);
    return std::holds_alternative<int>(value) ? std::to_string(std::get<int>(value))
                                              : std::get<std::string>(value);
}

}  // namespace

DesktopHost::DesktopHost(std::filesystem::path home, HostBehaviour initialBehaviour, bool writesInHome)
    : behaviour(initialBehaviour), files_(std::move(home), writesInHome) {}

NativeValue DesktopHost::call(std::string_view method, const NativeArguments& arguments) {
    // Listeners hear of a call before it is served, even one that no branch below knows.
    onCall(method, arguments);
    if (method == "fishlog") {
        files_.appendToLog(kAnalyticsFile, textAt(arguments, 0));
    } else if (method.starts_with("googleanaslv")) {
        files_.appendToLog(kAnalyticsFile, method);
    } else if (method == "gppay") {
        return startPurchase(textAt(arguments, 0), textAt(arguments, 1));
    } else if (method == "initchengshi") {
        // These three have the same delay and stay in the order they are queued.
        answer("setCity", "world");
        answer("setfishid", "local");
        answer("GoogleReadPrices", catalogue::priceList());
    } else if (method == "facebookshare" || method == "testdebug") {
        // The branches are tried in order: questions that need a value back first, then the two
        // serve methods, which report whether they knew the name. Only a name that all of them
        // refuse is logged as an error.
        answer("showtip", translate("Not available on this computer"));
    } else if (std::optional<NativeValue> result = answerQuestion(method, arguments)) {
        return *result;
    } else if (!serveStoreAndAds(method) && !serveAccount(method, arguments)) {
        logError("the desktop host has no method {}", method);
    }
    return {};
}

// An empty optional means that the method is not a question, which differs from a question
// answered with false or an empty string.
std::optional<NativeValue> DesktopHost::answerQuestion(std::string_view method,
                                                       const NativeArguments& arguments) const {
    if (method == "checkpaystate") return sells(textAt(arguments, 0));
    if (method == "checkvideoyesorno") return behaviour.videoReady;
    if (method == "checkinsyesorno") return behaviour.interstitialReady && !TarviSDK::hasBought("noads");
    if (method == "fishbug") return behaviour.debug ? 1 : 0;
    if (method == "facebookloginstate") return loggedIn();
    if (method == "facebookid") return std::string(loggedIn() ? kUserId : "");
    return std::nullopt;
}

// True means that the method was recognised, even if nothing is shown, as with an interstitial
// after noads was bought.
bool DesktopHost::serveStoreAndAds(std::string_view method) {
    if (method == "zhunbeipay") {
        answer("GoogleReadPrices", catalogue::priceList());
    } else if (method == "playvideo") {
        // The callback hangs on acceptance, so a video closed early sends the game nothing.
        ask({HostPrompt::Kind::Video}, [this] { send("VideoAdCallBack"); });
    } else if (method == "playins") {
        // The game may be going by a "ready" from before the purchase.
        if (!TarviSDK::hasBought("noads")) ask({HostPrompt::Kind::Interstitial});
    } else if (method == "googlehaop1" || method == "gphaop") {
        ask({HostPrompt::Kind::Rating});
    } else {
        return false;
    }
    return true;
}

bool DesktopHost::serveAccount(std::string_view method, const NativeArguments& arguments) {
    if (method == "facebooklogin") {
        ask({HostPrompt::Kind::Login, kUserName}, [this] { logIn(); });
    } else if (method == "facebooklogout") {
        // An empty login file means logged out, so logging out needs no deletion.
        files_.write(kLoginFile, "");
        answer("facebooklogoutok");
    } else if (method == "getfbUserInfo") {
        // Checked here and again in sendUserInfo, because a logout can come while the answer is
        // waiting.
        if (loggedIn()) answer([this] { sendUserInfo(); });
    } else if (method == "firebasesave") {
        // There is one test user, so one copy.
        if (!files_.write(kCloudFile, textAt(arguments, 1) + '\n')) logWarning("cannot write {}", kCloudFile);
    } else if (method == "firebaseLoad") {
        // The save adds a line break to the level, and trim takes it off again.
        answer("downloadreturnlevel", std::string(trim(files_.read(kCloudFile))));
    } else {
        return false;
    }
    return true;
}

bool DesktopHost::sells(std::string_view productId) const {
    return behaviour.store != HostBehaviour::Store::Closed && catalogue::has(productId);
}

bool DesktopHost::startPurchase(const std::string& payKey, const std::string& productId) {
    // The product id decides whether the sale can start; the pay key finds the price and goes back
    // to the game as the reward to hand out.
    if (!sells(productId)) return false;
    // The key is copied into the action, which runs long after the caller's string is gone. The
    // store is looked at only then: a store closed after the prompt went up gives payerror.
    ask({HostPrompt::Kind::Purchase, std::string(catalogue::priceOf(payKey))}, [this, payKey] {
        if (behaviour.store == HostBehaviour::Store::Works) {
            send("payoksendreward", payKey);
        } else {
            send("payerror", "The purchase did not go through.");
        }
    });
    return true;
}

bool DesktopHost::loggedIn() const {
    return !files_.read(kLoginFile).empty();
}

void DesktopHost::logIn() {
    if (!behaviour.loginWorks) {
        send("facebookloginerr");
        return;
    }
    // The file must be written first, since sendUserInfo reads it to see whether anyone is logged
    // in.
    files_.write(kLoginFile, kUserId);
    sendUserInfo();
}

void DesktopHost::sendUserInfo() {
    if (!loggedIn()) return;
    send("fbonSuccess_userid", kUserId);
    send("fbonSuccess_name", kUserName);
    send("fbonSuccess_setProfile");
    send("fbonSuccessUpdate");
}

void DesktopHost::inform(std::string_view textKey) {
    ask({HostPrompt::Kind::Notice, std::string(textKey)});
}

void DesktopHost::answer(Action send) {
    // Manual drops the answer altogether rather than keeping it for later.
    if (behaviour.answers == HostBehaviour::Answers::Manual) return;
    const bool automatic = behaviour.answers == HostBehaviour::Answers::Automatic;
    // Even with no delay the answer goes through the queue, so the game has its return value
    // before the callback comes.
    answers_.push_back({automatic ? kAutomaticAnswerSeconds : 0, std::move(send)});
}

void DesktopHost::answer(std::string callback, std::string text) {
    answer([this, callback = std::move(callback), text = std::move(text)] { send(callback, text); });
}

void DesktopHost::ask(HostPrompt prompt, Action onAccept) {
    if (behaviour.answers == HostBehaviour::Answers::Dialogs) {
        prompts_.push_back({std::move(prompt), std::move(onAccept)});
    } else if (onAccept) {
        answer(std::move(onAccept));
    }
}

void DesktopHost::update(float seconds) {
    if (coversGame()) updateDialog(seconds);
    for (PendingAnswer& pending : answers_) {
        pending.secondsLeft -= seconds;
        if (pending.secondsLeft <= 0) pending.send();
    }
    std::erase_if(answers_, [](const PendingAnswer& pending) { return pending.secondsLeft <= 0; });
}

void DesktopHost::updateDialog(float seconds) {
    // The prompt is off the queue while its dialog is worked on, so that an error cannot leave the game
    // standing still behind a dialog that is not there.
    PendingPrompt pending = std::move(prompts_.front());
    prompts_.pop_front();
    // The dialog is made when its prompt reaches the front, so later prompts wait unseen and one
    // dialog is up at a time.
    if (!dialog_) dialog_ = HostDialog::open(pending.prompt);

    const HostDialog::Outcome outcome = dialog_->advance(seconds);
    if (outcome == HostDialog::Outcome::Open) {
        // Back to the front, not the end, because dialog_ still belongs to this prompt.
        prompts_.push_front(std::move(pending));
        return;
    }
    // The dialog is let go before the action runs, so a prompt that the action asks for gets a
    // dialog of its own. Cancelling drops the action, and the game hears nothing.
    std::exchange(dialog_, {})->node().destroy();
    if (outcome == HostDialog::Outcome::Accepted && pending.onAccept) pending.onAccept();
}

}  // namespace ostrel
