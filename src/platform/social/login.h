// Logging in keeps a copy of the level reached in the cloud.
#pragma once

#include "frame/panel.h"

namespace ostrel {

class Label;

class SaveLoginPanel final : public MyUIBase {
public:
    void layOut() override;
    void Show(const PanelArgs& objs) override;
    // If the cloud copy has raised the level reached, the game starts over on it.
    void Close() override;

    // Shows the logged-in or the logged-out face.
    void opencheckstate();
    static void clickLoginFacebook();
    static void clickLoginOut();
    void clickclose() { Close(); }

private:
    Ref<Node> Fblogin;      // all that shows while logged out
    Ref<Node> LoginOutobj;  // and while logged in
    Ref<Label> LoginAccountText;
    Ref<Label> LevelText;
};

// The login has failed.
class FailPanel final : public MyUIBase {
public:
    void layOut() override;
    void Show(const PanelArgs& objs) override;

    void ClickTryAgain();

private:
    Ref<Label> FacebookSigninfailed;
};

}  // namespace ostrel
