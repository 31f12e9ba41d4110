#pragma once

#include <string>
#include <vector>

#include "data/languages.h"
#include "engine/ui/button.h"
#include "frame/panel.h"

namespace ostrel {

class Label;
class LanguagePanel;
class ScrollView;

// One row of the language list.
class LanguageItem final : public Component {
public:
    void layOut();

    void Init(DataLangaugeType language, LanguagePanel& panel, std::string str);
    void SelectClick() { game->setActive(true); }
    void ClearClick() { game->setActive(false); }
    void OnPointerClick();

private:
    Ref<LanguagePanel> languageUI;
    Ref<Label> text;
    Ref<Node> game;  // marks the selected row
    DataLangaugeType type = DataLangaugeType::Key;
};

// Saving a language rebuilds every panel and loads the home scene, so that all texts are looked up anew.
class LanguagePanel final : public MyUIBase {
public:
    void layOut() override;
    void Open(const PanelArgs& objs) override;
    void Show(const PanelArgs& objs) override;

    using MyUIBase::Click;
    void Click(LanguageItem& item, DataLangaugeType language);
    void SaveClick();

private:
    void refreshSaveButton();
    void scrollToSelection();

    std::vector<Ref<LanguageItem>> languageItems;
    Ref<ScrollView> contenc;
    Ref<LanguageItem> lastItem;
    DataLangaugeType type = DataLangaugeType::Key;
    Ref<Node> noSaveObj;  // lies over the save button while there is nothing to save
};

}  // namespace ostrel
