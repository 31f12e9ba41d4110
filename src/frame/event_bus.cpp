/*
 * Keeps two registries, persistent and once-only, that map an event type to its handlers in the
 * order they were added. DispatchEvent looks up one after the other and hands callAll a copy of
 * the list, so handlers may change the registries while they run.
 */
#include "frame/event_bus.h"

#include <algorithm>

#include "engine/core/log.h"

namespace ostrel {

namespace {

// A text type shows as itself, an enumeration value as its number: ButtonScale gives 3.
std::string describe(const GlobalEvent::Type& type) {
    const auto* key = std::get_if<std::string>(&type);
    return key != nullptr ? *key : std::to_string(static_cast<int>(std::get<GameEventEnum>(type)));
}

// By value, so that a handler may subscribe or leave.
void callAll(std::vector<EventHandle> handlers, const EventArgs& args) {
    for (const EventHandle& handle : handlers) {
        if (handle.owner) runContained([&] { handle.call(args); });
    }
}

}  // namespace

void GlobalEvent::AddEvent(const Type& type, EventHandle handle, bool isUseOnce) {
    std::vector<EventHandle>& handlers = (isUseOnce ? *once : *persistent)[type];
    const bool mayRepeat = !isUseOnce && std::holds_alternative<GameEventEnum>(type);
    if (!mayRepeat && std::find(handlers.begin(), handlers.end(), handle) != handlers.end()) {
        logWarning("already existing EventType: {} handle: {}", describe(type), handle.name);
        return;
    }
    handlers.push_back(std::move(handle));
}

void GlobalEvent::RemoveEvent(const Type& type, const EventHandle& handle) {
    for (Registry* registry : {&*once, &*persistent}) {
        const auto entry = registry->find(type);
        if (entry == registry->end()) continue;
        std::vector<EventHandle>& handlers = entry->second;
        const auto last = std::find(handlers.rbegin(), handlers.rend(), handle);
        // Takes out only the latest match in each registry: from A, B, A the final A goes. A
        // reverse iterator's base() lies one past its element, hence std::next.
        if (last != handlers.rend()) handlers.erase(std::next(last).base());
        if (handlers.empty()) registry->erase(entry);
    }
}

void GlobalEvent::RemoveEvent(const Type& type) {
    once->erase(type);
    persistent->erase(type);
}

void GlobalEvent::RemoveAllEvent() {
    once->clear();
    persistent->clear();
}

void GlobalEvent::DispatchEvent(const Type& type, const EventArgs& args) {
    if (const auto entry = persistent->find(type); entry != persistent->end()) callAll(entry->second, args);
    // Looked up after the persistent handlers have run, so a once-only handler that one of them
    // adds is called in this same dispatch.
    if (const auto entry = once->find(type); entry != once->end()) {
        callAll(entry->second, args);
        RemoveEvent(type);
    }
}

}  // namespace ostrel
