#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/ref.h"

namespace ostrel {

enum class GameEventEnum { LanguageChange, GoldChange, LifeChange, ButtonScale, RefreshProp };

using EventArgs = std::vector<std::any>;

// Two handlers are the same when their owners and names are. One is called only while its owner exists.
struct EventHandle {
    Ref<Object> owner;
    std::string name;
    std::function<void(const EventArgs&)> call;

    friend bool operator==(const EventHandle& a, const EventHandle& b) {
        return a.owner == b.owner && a.name == b.name;
    }
};

// Publish and subscribe, by enumeration value or by text.
class GlobalEvent final {
public:
    using Type = std::variant<GameEventEnum, std::string>;

    // A repeated handler is refused with a warning, except as a persistent one of an enumeration value.
    static void AddEvent(const Type& type, EventHandle handle, bool isUseOnce = false);
    static void RemoveEvent(const Type& type, const EventHandle& handle);
    static void RemoveEvent(const Type& type);
    static void RemoveAllEvent();
    // The persistent handlers, then the once-only ones. If there were any of those, both kinds are dropped.
    static void DispatchEvent(const Type& type, const EventArgs& args = {});

private:
    using Registry = std::map<Type, std::vector<EventHandle>>;

    static inline Global<Registry> persistent;
    static inline Global<Registry> once;
};

}  // namespace ostrel
