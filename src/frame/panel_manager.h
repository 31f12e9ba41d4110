#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "frame/panel.h"
#include "frame/slot_registry.h"

namespace ostrel {

// Opens, keeps and closes the panels, and answers the back key. Every scene brings a copy; the first one
// stays for the whole run, and the panels with it.
class MyUiManager final : public Component {
public:
    static inline Ref<MyUiManager> action;
    // The back key in a level, when no panel wants it.
    static inline Global<Callback<>> onBackInLevel;
    // While this is set, the back key at home runs it instead of asking whether to quit.
    static inline Global<Callback<>> onBackAtHome;
    // Something in front of the whole game answers the back key instead.
    static inline Global<bool> backKeyTaken;

    // Part of every scene's build.
    static void addToScene();

    // Makes a panel known, under "nuvoraPanel/nuvora" and its class's name.
    template <class Panel>
    static void registerPanel(MyUILayer layer = MyUILayer::_nor) {
        registerPanel(panelName(typeid(Panel)), layer, [](Node& root) { buildPanel<Panel>(root); });
    }
    static std::vector<std::string> registeredPanels();

    template <class Panel, class... Values>
    static Panel& OpenUI(Values&&... objs) {
        const PanelArgs args = PanelArgs::of(std::forward<Values>(objs)...);
        return OpenUIWindow(panelName(typeid(Panel)), args).node().require<Panel>();
    }
    static MyUIBase& OpenUIWindow(std::string_view UIName, const PanelArgs& objs = {});

    // Finds hidden panels too. Of a _Mul panel, the newest copy.
    static Ref<MyUIBase> GetUI(std::string_view uiName);
    template <class Panel>
    static Ref<Panel> GetUI() {
        return dynamic_cast<Panel*>(GetUI(panelName(typeid(Panel))).get());
    }
    // Whether that panel exists and is on screen.
    static bool isShown(std::string_view uiName);

    // Hides at once, with no animation.
    static void CloseUI(MyUIBase& UI);
    static void CloseUI(std::string_view uiName);
    template <class Panel>
    static void CloseUI() {
        CloseUI(panelName(typeid(Panel)));
    }

    static void DesUI(MyUIBase& UI);
    // Of the dialogs that stand open, only the one in front shows its title and its close button:
    // one that opens over another takes its place at the top. `leaving` is on its way out.
    static void showFrontHeadings(const MyUIBase* leaving = nullptr);
    static void ResetUI();
    // The _nor panels on screen.
    static int GetUICount();
    // The back key goes to the oldest panel. This hands it on to the one in front, if that is another.
    static bool passBackKeyToFront(const MyUIBase& from);

    // Destroys the manager and every panel, so that all are built anew, in a new language.
    static void discardAll();

private:
    using Registry = SlotRegistry<Ref<MyUIBase>>;
    using Copies = std::vector<Ref<MyUIBase>>;

    struct UILayerstruct {
        Ref<Node> _meun;
        Ref<Node> _nor;
        Ref<Node> _multiple;
        Ref<Node> _mul;
    };

    static inline Global<StringMap<MyUILayer>> gameUIPool;
    static inline Global<Registry> _meun;
    static inline Global<Registry> _1;
    static inline Global<Registry> _2;
    static inline Global<StringMap<Copies>> _3;
    static inline Ref<MyUIBase> lastUIBase_meun;

    static void registerPanel(const std::string& name, MyUILayer layer, std::function<void(Node&)> build);
    static MyUiManager& create();
    static Registry& registryOf(MyUILayer layer);
    static MyUIBase& createPanel(std::string_view name, MyUILayer layer);
    static MyUIBase& openSingle(std::string_view name, MyUILayer layer, const PanelArgs& objs);
    static MyUIBase& openCopy(std::string_view name, const PanelArgs& objs);
    static void pressBack();

    void onWake() override;
    void onUpdate() override;
    Node& container(MyUILayer layer) const;

    UILayerstruct uILayerDatas;
};

}  // namespace ostrel
