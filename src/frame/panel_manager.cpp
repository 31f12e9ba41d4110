/*
 * Opens panels by name, keeps them for reuse after they close, and routes the back key. A panel
 * must be registered before it is opened: registerPanel records its layer and a template, and
 * OpenUIWindow looks the layer up and either shows a kept panel again or builds one under that
 * layer's node. The static maps hold the panels by name, while `action` is the one manager whose
 * canvas carries the layers. Closing merely hides a panel; DesUI and discardAll are what drop it
 * from the maps. After a panel closes or is destroyed, the headings and the open _nor panels are
 * refreshed.
 */
#include "frame/panel_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "frame/draw_order.h"
#include "frame/transition.h"

namespace ostrel {

namespace {

constexpr std::string_view kQuitDialog = "ExitGamePanel";
constexpr std::string_view kLeaveLevelDialog = "ExitPanel";

// The layer of every panel that has a template.
Global<StringMap<MyUILayer>> registeredLayers;

// The panel name is appended with no separator: "PlayPanel" gives "nuvoraPanel/nuvoraPlayPanel".
// Registering and opening both go through here, so the two paths cannot drift apart.
std::string templatePath(std::string_view name) {
    return fmt::format("nuvoraPanel/nuvora{}", name);
}

// False for an empty reference too, so callers need no null check of their own.
bool onScreen(const Ref<MyUIBase>& panel) {
    return panel && panel->node().active();
}

void offerBackKey(MyUIBase& panel) {
    if (panel.canEesClose && !panel.closing()) panel.onBackKey();
}

}  // namespace

void MyUiManager::addToScene() {
    create();
}

MyUiManager& MyUiManager::create() {
    Node& canvas = createCanvas("MyUiManager", draw_order::kMenuPanels);
    const auto layer = [&canvas](const char* name, int order) -> Node& {
        return canvas.addChild(name).fillParent().setOrder(order);
    };
    auto& manager = canvas.add<MyUiManager>();
    // The braces are evaluated left to right, so the values must stay in the order of
    // UILayerstruct's fields.
    manager.uILayerDatas = {layer("_meun", draw_order::kMenuPanels), layer("_nor", draw_order::kNormalPanels),
                            layer("_multiple", draw_order::kOverlayPanels),
                            layer("_mul", draw_order::kToasts)};
    return manager;
}

// The first manager to wake claims `action` and outlives its scene. A later scene's copy finds it
// taken and removes itself.
void MyUiManager::onWake() {
    if (action && action.get() != this) {
        node().setActive(false).destroy();
        return;
    }
    action = this;
    node().keepAcrossScenes();
}

Node& MyUiManager::container(MyUILayer layer) const {
    switch (layer) {
        case MyUILayer::_meun: return *uILayerDatas._meun;
        case MyUILayer::_nor: return *uILayerDatas._nor;
        case MyUILayer::_Multiple: return *uILayerDatas._multiple;
        case MyUILayer::_Mul: break;
    }
    return *uILayerDatas._mul;
}

// _Mul must not be passed, as it would fall through to _2. Its copies live in _3, and the callers
// branch off before they get here.
MyUiManager::Registry& MyUiManager::registryOf(MyUILayer layer) {
    if (layer == MyUILayer::_meun) return *_meun;
    return layer == MyUILayer::_nor ? *_1 : *_2;
}

std::vector<std::string> MyUiManager::registeredPanels() {
    std::vector<std::string> names;
    for (const auto& [name, layer] : *registeredLayers) names.push_back(name);
    std::ranges::sort(names);
    return names;
}

void MyUiManager::registerPanel(const std::string& name, MyUILayer layer, std::function<void(Node&)> build) {
    (*registeredLayers)[name] = layer;
    registerTemplate(templatePath(name), [name, layer, build = std::move(build)](Node& root) {
        // The name is set before the build, so layOut can already read it. DesUI later finds the
        // panel's entry by this same name.
        build(root.setName(name));
        // Replaces the class's default of _nor; DesUI picks the registry by this field.
        root.require<MyUIBase>().myUILayer = layer;
    });
}

MyUIBase& MyUiManager::OpenUIWindow(std::string_view UIName, const PanelArgs& objs) {
    const auto registered = registeredLayers->find(UIName);
    if (registered == registeredLayers->end()) fail("No template {}", templatePath(UIName));
    const MyUILayer layer = registered->second;
    if (layer == MyUILayer::_Mul) return openCopy(UIName, objs);

    // GetUI searches a registry only for names in this pool, so the entry must exist before
    // openSingle asks for a kept panel. _Mul names never enter it, which sends GetUI on to the
    // copies.
    gameUIPool->emplace(UIName, layer);
    if (layer != MyUILayer::_meun) return openSingle(UIName, layer, objs);

    // Reopening the current _meun panel must not close it first, hence the comparison.
    if (lastUIBase_meun && lastUIBase_meun != GetUI(UIName)) lastUIBase_meun->Close();
    lastUIBase_meun = openSingle(UIName, layer, objs);
    return *lastUIBase_meun;
}

MyUIBase& MyUiManager::createPanel(std::string_view name, MyUILayer layer) {
    // There is no manager between a change of language and the scene that follows it.
    if (!action) action = create();
    return instantiate(templatePath(name), action->container(layer)).require<MyUIBase>();
}

MyUIBase& MyUiManager::openSingle(std::string_view name, MyUILayer layer, const PanelArgs& objs) {
    if (const Ref<MyUIBase> kept = GetUI(name)) {
        kept->Show(objs);
        return *kept;
    }
    MyUIBase& panel = createPanel(name, layer);
    // Filed before Open runs, so that code called from there can already find the panel by name.
    registryOf(layer).add(name, panel);
    panel.Open(objs);
    return panel;
}

MyUIBase& MyUiManager::openCopy(std::string_view name, const PanelArgs& objs) {
    if (const auto copies = _3->find(name); copies != _3->end()) {
        // Takes the first hidden copy: with A shown, B hidden and C shown, B is used again. The
        // test for an empty reference matters, since onScreen is false for those as well.
        const auto hidden = std::find_if(copies->second.begin(), copies->second.end(),
                                         [](const Ref<MyUIBase>& copy) { return copy && !onScreen(copy); });
        if (hidden != copies->second.end()) {
            MyUIBase& panel = **hidden;
            panel.Show(objs);
            return panel;
        }
    }
    MyUIBase& panel = createPanel(name, MyUILayer::_Mul);
    (*_3)[std::string(name)].emplace_back(panel);
    panel.Open(objs);
    return panel;
}

Ref<MyUIBase> MyUiManager::GetUI(std::string_view uiName) {
    if (const auto opened = gameUIPool->find(uiName); opened != gameUIPool->end()) {
        const Ref<MyUIBase>* panel = registryOf(opened->second).find(uiName);
        return panel != nullptr ? *panel : nullptr;
    }
    const auto copies = _3->find(uiName);
    // The list is never empty here, because DesUI erases the whole entry along with its last copy.
    // The newest copy is the last one built, not the last one shown.
    return copies != _3->end() ? copies->second.back() : nullptr;
}

bool MyUiManager::isShown(std::string_view uiName) {
    return onScreen(GetUI(uiName));
}

void MyUiManager::CloseUI(MyUIBase& UI) {
    // Hiding comes first, so that the panel no longer counts as standing when the headings are
    // worked out.
    UI.Hide();
    showFrontHeadings();
    ResetUI();
}

void MyUiManager::CloseUI(std::string_view uiName) {
    if (const Ref<MyUIBase> panel = GetUI(uiName)) CloseUI(*panel);
}

void MyUiManager::DesUI(MyUIBase& UI) {
    const std::string& name = UI.node().name();
    if (UI.myUILayer != MyUILayer::_Mul) {
        // Removes the entry only if it is this very panel; another panel of the same name keeps
        // its place.
        if (GetUI(name).get() == &UI) registryOf(UI.myUILayer).remove(name);
    } else if (const auto copies = _3->find(name); copies != _3->end()) {
        std::erase(copies->second, Ref<MyUIBase>(UI));
        if (copies->second.empty()) _3->erase(copies);
    }
    UI.node().destroy();
    // Destroying does not clear the flags that standing() reads, so the panel is named as leaving.
    // The pointer is compared, not followed.
    showFrontHeadings(&UI);
    ResetUI();
}

void MyUiManager::showFrontHeadings(const MyUIBase* leaving) {
    if (!action) return;
    constexpr MyUILayer kBackToFront[] = {MyUILayer::_meun, MyUILayer::_nor, MyUILayer::_Multiple,
                                          MyUILayer::_Mul};
    std::vector<Ref<MyUIBase>> dialogs;
    for (const MyUILayer layer : kBackToFront) {
        const Node& panels = action->container(layer);
        for (int i = 0; i < panels.childCount(); ++i) {
            MyUIBase* panel = panels.child(i).get<MyUIBase>();
            if (panel != nullptr && !panel->headings.empty()) dialogs.emplace_back(panel);
        }
    }
    bool covered = false;
    // Walks from front to back. With A, B and C from back to front and B closing, C keeps its
    // headings and covers the rest, B keeps its own because it is not standing, and A loses its
    // headings.
    for (auto panel = dialogs.rbegin(); panel != dialogs.rend(); ++panel) {
        const bool standing = (*panel)->standing() && panel->get() != leaving;
        for (const Ref<Node>& heading : (*panel)->headings) heading->setActive(!(standing && covered));
        covered = covered || standing;
    }
}

void MyUiManager::ResetUI() {
    for (const Ref<MyUIBase>& panel : _1->values()) {
        if (onScreen(panel)) panel->ResetUI();
    }
}

int MyUiManager::GetUICount() {
    const std::vector<Ref<MyUIBase>> panels = _1->values();
    return static_cast<int>(std::count_if(panels.begin(), panels.end(), onScreen));
}

// `from` must lie directly in a layer whose other children are panels; the walk from the front
// stops at it. True means an active panel stood in front, even if that panel declined the key.
bool MyUiManager::passBackKeyToFront(const MyUIBase& from) {
    const Node& layer = *from.node().parent();
    for (int i = layer.childCount() - 1; &layer.child(i) != &from.node(); --i) {
        if (!layer.child(i).active()) continue;
        offerBackKey(layer.child(i).require<MyUIBase>());
        return true;
    }
    return false;
}

// The registered layers are kept, so panels can be opened again without registering anew. With
// `action` empty, the next manager to wake takes over.
void MyUiManager::discardAll() {
    gameUIPool->clear();
    _meun = Registry();
    _1 = Registry();
    _2 = Registry();
    _3->clear();
    lastUIBase_meun = nullptr;
    if (action) action->node().destroy();
    action = nullptr;
}

void MyUiManager::onUpdate() {
    if (keyPressed("Escape") && !LoadingObj::instance && !backKeyTaken) pressBack();
}

void MyUiManager::pressBack() {
    const Ref<MyUIBase> quitDialog = GetUI(kQuitDialog);
    for (const Ref<MyUIBase>& panel : _1->values()) {
        // Both exit dialogs are passed over, so a press while one is open reaches the scene's own
        // handling below. The first other panel on screen ends the search, even if it may not be
        // closed by the key.
        if (!onScreen(panel) || panel == quitDialog || panel == GetUI(kLeaveLevelDialog)) continue;
        offerBackKey(*panel);
        return;
    }
    if (*Transition::currentSceneType == SceneType::ZorvexGame) {
        (*onBackInLevel)();
    } else if (*Transition::currentSceneType == SceneType::ZorvexMap) {
        if (onScreen(quitDialog)) {
            offerBackKey(*quitDialog);
        } else if (*onBackAtHome) {
            (*onBackAtHome)();
        } else {
            OpenUIWindow(kQuitDialog);
        }
    }
}

}  // namespace ostrel
