/*
 * Lays out the login panel and the failed-login panel on pages of one size. The login panel holds
 * two faces in the same place, built together; opencheckstate() then shows one and hides the
 * other. The labels kept in members start empty and get their text during Show(), so layOut() has
 * to have run before it.
 */
#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "platform/illustration.h"
#include "platform/social/login.h"

namespace ostrel {

namespace {

constexpr Vec2 kPage{544, 620};
// The page is 544 wide, which leaves 30 on either side of the text.
constexpr Vec2 kTextBox{484, 96};
constexpr Vec2 kButtonAt{0, -218};
constexpr Vec2 kButtonSize{380, 116};

}  // namespace

void SaveLoginPanel::layOut() {
    Node& page =
        kit::dialog(*this,
                    {.title = "Save progress", .page = kPage, .close = ON_CLICK(SaveLoginPanel::clickclose)})
            .page;
    addExhibit(addSeaWindow(page), "shop/cloud", 220);

    Fblogin = kit::group(page);
    LoginAccountText = kit::label(*Fblogin, {0, 16}, {484, 64}, kit::ink(35));
    kit::caption(*Fblogin, "Keep your level safe, and carry on from any device.", {0, -76}, kTextBox,
                 kit::ink(28));
    // Log in and Log out share a place and a size, so the button does not jump when the face
    // changes.
    kit::button(*Fblogin, kButtonAt, {.size = kButtonSize, .caption = "Log in"},
                ON_CLICK(SaveLoginPanel::clickLoginFacebook));

    LoginOutobj = kit::group(page);
    kit::icon(*LoginOutobj, "ui/tick", {92, 116}, 90);
    kit::caption(*LoginOutobj, "Your progress is saved.", {0, 16}, {484, 64}, kit::ink(33));
    LevelText = kit::label(kit::card(*LoginOutobj, {0, -78}, {380, 96}), {}, {340, 70}, kit::ink(42));
    kit::button(*LoginOutobj, kButtonAt, {.hue = kit::Hue::Teal, .size = kButtonSize, .caption = "Log out"},
                ON_CLICK(SaveLoginPanel::clickLoginOut));
}

void FailPanel::layOut() {
    Node& page =
        kit::dialog(*this, {.title = "Sorry!", .page = kPage, .close = ON_CLICK(FailPanel::Close)}).page;
    Node& sea = addSeaWindow(page, "panels/sea_dusk");
    kit::bob(kit::icon(sea, "shop/cloud_storm", {104, 12}, 180).node(), 5);
    addOctopus(sea, "sulk", -96);
    // The text names the kind of account, so Show() sets it rather than this layout.
    FacebookSigninfailed = kit::label(page, {0, -44}, {400, 140}, kit::ink(36));
    kit::button(page, kButtonAt, {.size = kButtonSize, .caption = "Try again"},
                ON_CLICK(FailPanel::ClickTryAgain));
}

}  // namespace ostrel
