// The base of every panel. docs/panels.md shows how to write one.
#pragma once

#include <any>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/node.h"

namespace ostrel {

// Back to front.
enum class MyUILayer {
    _meun,      // opening one closes the one before
    _nor,       // ordinary panels: the back key and the reset pass act on these alone
    _Multiple,  // above those, one copy of each
    _Mul,       // any number of copies at once
};

// What a panel is opened with. Texts of any kind are kept as std::string.
class PanelArgs final {
public:
    template <class... Values>
    static PanelArgs of(Values&&... values) {
        PanelArgs args;
        (args.add(std::forward<Values>(values)), ...);
        return args;
    }

    std::size_t size() const { return values_.size(); }
    bool empty() const { return values_.empty(); }

    // Raises an error unless that argument is there and is exactly a T.
    template <class T>
    const T& get(std::size_t index) const {
        const T* value = index < size() ? std::any_cast<T>(&values_[index]) : nullptr;
        if (value == nullptr) failOnArgument(index);
        return *value;
    }

private:
    template <class Value>
    void add(Value&& value) {
        if constexpr (std::is_convertible_v<Value, std::string_view>) {
            values_.emplace_back(std::string(std::forward<Value>(value)));
        } else {
            values_.emplace_back(std::forward<Value>(value));
        }
    }
    [[noreturn]] static void failOnArgument(std::size_t index);

    std::vector<std::any> values_;
};

class MyUIBase : public Component {
public:
    Ref<Node> bg;    // the dimming behind the panel; may be absent
    Ref<Node> rect;  // the body, which the animations move and scale
    MyUILayer myUILayer = MyUILayer::_nor;
    bool isOpenIng = false;   // from Show until Hide, the closing animation included
    bool canEesClose = true;  // the back key may close it
    // The title plates and close buttons of its dialogs. They hide while another dialog stands in front.
    std::vector<Ref<Node>> headings;

    // Builds the widgets under node(), once, before the panel wakes. It sets `rect`.
    virtual void layOut() = 0;

    // Once, on a new panel; later openings call Show alone.
    virtual void Open(const PanelArgs& objs) { Show(objs); }
    // Does nothing while the panel is open. Overrides call it first.
    virtual void Show(const PanelArgs& objs);
    // Called on every open _nor panel whenever another has been closed or destroyed.
    virtual void ResetUI() {}
    virtual Routine ShowAnim();
    virtual void Hide();
    virtual void Des();
    // Does nothing while the panel is hidden or already closing.
    virtual void Close();
    // The back key, if `canEesClose`.
    virtual void onBackKey() { Close(); }
    virtual Routine HideAnim();
    virtual void BgAnim();
    virtual void Click() {}
    // At the end of the closing animation, just before the panel is hidden.
    virtual void LastClose() {}

    // From Close until Hide. Meanwhile the panel takes no input, so that no double tap pays twice.
    bool closing() const { return closing_; }
    // Whether the node is part of a panel that is closing.
    static bool insideClosingPanel(const Node& part);
    // The panel that the node is part of, if any.
    static MyUIBase* owning(const Node& part);
    // On screen, and not on its way out.
    bool standing() const { return isOpenIng && !closing_ && node().active(); }

private:
    void setClosing(bool closing);

    Ref<Node> shield_;
    bool closing_ = false;
};

// A class's name without its namespace, which is the name of its panel: "PlayPanel".
std::string panelName(const std::type_info& panelClass);

// Makes `root` a panel that fills its parent. For the few that belong to a scene rather than to the manager.
template <class Panel>
Panel& buildPanel(Node& root) {
    Panel& panel = root.fillParent().add<Panel>();
    static_cast<MyUIBase&>(panel).layOut();
    return panel;
}

}  // namespace ostrel
