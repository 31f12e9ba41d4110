/*
 * Builds the settings dialog from the top down: a card with the sound switches, four entries, and
 * below them a group of developer buttons. The group is kept in a member because Show and gmdebug1
 * switch it on and off, so this layout must run before either.
 */
#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "platform/settings/settings_panel.h"

namespace ostrel {

namespace {

void addEntry(Node& page, int index, Picture icon, std::string_view name, ClickHandler onClick) {
    // Entries stand 120 apart and are 108 high, which leaves gaps of 12. Index 0 is centred at 66
    // and index 3 at -294, so the last ends at -348, inside a page that reaches down to -375.
    kit::button(page, {0, 66 - 120 * static_cast<float>(index)},
                {.hue = kit::Hue::Teal, .size = {480, 108}, .caption = name, .icon = icon},
                std::move(onClick))
        .icon->node()
        .setScale(1.25f);
}

}  // namespace

void SettingPanel::layOut() {
    const kit::Dialog dialog =
        kit::dialog(*this, {.title = "Settings", .page = {544, 750}, .close = ON_CLICK(SettingPanel::Close)});
    // Makes the title itself the button that counts taps for debug mode.
    dialog.title.node().add<Button>(ON_CLICK(SettingPanel::gmdebug1));

    Node& well = kit::card(dialog.page, {0, 246}, {496, 208});
    switches_.layOut(well, ON_CLICK(SettingPanel::ClickE), ON_CLICK(SettingPanel::ClickS));
    addEntry(dialog.page, 0, "ui/globe", "Language", ON_CLICK(SettingPanel::ClickLanguage));
    addEntry(dialog.page, 1, "shop/skip", "Skip level", ON_CLICK(SettingPanel::clickSkiplevel));
    addEntry(dialog.page, 2, "shop/cloud", "Save progress", ON_CLICK(SettingPanel::ClickSave));
    addEntry(dialog.page, 3, "shop/letter", "Contact us", ON_CLICK(SettingPanel::ClickUs));

    // The group hangs on the frame and not on the page, so it takes no room from the entries.
    developerButtons_ = kit::group(dialog.frame, {0, -44}).setAnchor(anchor::kBottom);
    const auto addDeveloperButton = [this](float x, const char* name, ClickHandler onClick) {
        kit::button(*developerButtons_, {x, 0}, {.hue = kit::Hue::Grey, .size = {260, kit::kSmallestSlab}},
                    std::move(onClick))
            .label->setText(name);
    };
    addDeveloperButton(-140, "Overlay on", ON_CLICK(SettingPanel::debugkai));
    addDeveloperButton(140, "Overlay off", ON_CLICK(SettingPanel::debugkai1));
}

}  // namespace ostrel
