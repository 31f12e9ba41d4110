/*
 * Lets the player pick a language from a list and save it. Open builds the rows, and Show fills
 * them in and selects the saved language, so Show relies on rows that Open has made. A click only
 * changes the selection held here; nothing is stored until SaveClick.
 */
#include "frame/language_panel.h"

#include <algorithm>

#include "data/texts.h"
#include "engine/engine.h"
#include "frame/kit/widgets.h"
#include "frame/language_text.h"
#include "frame/panel_manager.h"
#include "frame/transition.h"

namespace ostrel {

namespace {

constexpr float kRowHeight = 118;

}  // namespace

void LanguageItem::Init(DataLangaugeType language, LanguagePanel& panel, std::string str) {
    type = language;
    languageUI = panel;
    text->setText(std::move(str));
}

void LanguageItem::OnPointerClick() {
    logInfo("OnPointerClick");
    languageUI->Click(*this, type);
}

void LanguagePanel::Open(const PanelArgs& objs) {
    logInfo("lang open");
    for (int i = 0; i < kLanguageCount; ++i) {
        auto& item = kit::listRow(*contenc, i, kRowHeight).add<LanguageItem>();
        item.layOut();
        languageItems.emplace_back(item);
    }
    MyUIBase::Open(objs);
}

void LanguagePanel::Show(const PanelArgs& objs) {
    logInfo("lang Show");
    MyUIBase::Show(objs);
    for (int i = 0; i < kLanguageCount; ++i) {
        // Row 0 holds the language with value 1; scrollToSelection counts on the same shift.
        const auto language = static_cast<DataLangaugeType>(i + 1);
        LanguageItem& item = *languageItems[i];
        const std::string caption = DataMathLangauge::GetKeyAndType("Language1", language);
        // A language without a caption in the table shows its built-in name.
        item.Init(language, *this, caption.empty() ? std::string(nameOf(language)) : caption);
        item.ClearClick();
        // Selecting also sets type, from which scrollToSelection works out its place.
        if (language == DataMathLangauge::languageKey()) Click(item, language);
    }
    scrollToSelection();
}

void LanguagePanel::Click(LanguageItem& item, DataLangaugeType language) {
    // Empty until the first selection.
    if (lastItem) lastItem->ClearClick();
    item.SelectClick();
    lastItem = item;
    type = language;
    refreshSaveButton();
}

void LanguagePanel::SaveClick() {
    // Comes first, since the button's state is worked out from the stored language.
    DataMathLangauge::SetLanguageKey(type);
    refreshSaveButton();
    node().require<languagetext>().RefreshText();
    Close();
    MyUiManager::discardAll();
    Transition::LoadLevel(SceneType::ZorvexMap);
}

void LanguagePanel::refreshSaveButton() {
    noSaveObj->setActive(type == DataMathLangauge::languageKey());
}

void LanguagePanel::scrollToSelection() {
    const float view = contenc->node().size().y;
    // Language 3 is in row 2, whose middle is 2.5 * 118 = 295 below the top.
    const float rowMiddle = (static_cast<float>(type) - 0.5f) * kRowHeight;
    const float travel = contenc->content().size().y - view;
    contenc->stopMovement();
    // Position 1 is the top of the list. With ten rows in a view of 654, language 5 gives (531 -
    // 327) / 526, about 0.39, so the position is about 0.61. Rows near an end clamp to it.
    contenc->setNormalisedPosition(1 - std::clamp((rowMiddle - view / 2) / travel, 0.0f, 1.0f));
}

}  // namespace ostrel
