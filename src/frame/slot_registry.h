#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ostrel {

// A small map from names to values that is walked in insertion order, except that a new name takes the
// place of the one removed last. The back key closes panels in this order.
template <typename Value>
class SlotRegistry final {
public:
    // Null when the name is absent. Good until the next `add`.
    Value* find(std::string_view name) {
        const auto slot = slotOf(name);
        return slot == slots_.end() ? nullptr : &(*slot)->second;
    }

    // Replaces the value of a name that is present already.
    Value& add(std::string_view name, Value value) {
        if (Value* present = find(name)) return *present = std::move(value);
        if (freed_.empty()) return slots_.emplace_back(std::in_place, name, std::move(value))->second;
        Slot& slot = slots_[freed_.back()];
        freed_.pop_back();
        return slot.emplace(name, std::move(value)).second;
    }

    void remove(std::string_view name) {
        const auto slot = slotOf(name);
        if (slot == slots_.end()) return;
        slot->reset();
        freed_.push_back(static_cast<std::size_t>(slot - slots_.begin()));
    }

    // A copy, so that whoever walks it may change the registry meanwhile.
    std::vector<Value> values() const {
        std::vector<Value> all;
        for (const Slot& slot : slots_) {
            if (slot) all.push_back(slot->second);
        }
        return all;
    }

private:
    using Slot = std::optional<std::pair<std::string, Value>>;

    auto slotOf(std::string_view name) {
        return std::find_if(slots_.begin(), slots_.end(),
                            [name](const Slot& slot) { return slot && slot->first == name; });
    }

    std::vector<Slot> slots_;
    std::vector<std::size_t> freed_;
};

}  // namespace ostrel
