/*
 * Hands out the ids by which handles tell whether their object still exists. Construction takes a
 * vacant slot with its current generation; destruction and renewId() move the generation on, so
 * older ids no longer match, and a slot becomes vacant only after that.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/log.h"

namespace ostrel {
namespace {

struct SlotTable {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> vacant;
};

SlotTable& slotTable() {
    // Never freed: handles in statics may be tested while the program exits.
    static auto* const table = new SlotTable;
    return *table;
}

}  // namespace

Object::Object() {
    SlotTable& table = slotTable();
    if (table.vacant.empty()) {
        table.vacant.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(1);
        // Growth may have moved the vector's storage, and exists() reads through this pointer.
        generations = table.generations.data();
    }
    id_ = {table.vacant.back(), generations[table.vacant.back()]};
    table.vacant.pop_back();
}

Object::~Object() {
    renewId();
    slotTable().vacant.push_back(id_.slot);
}

void Object::renewId() {
    // After 0xffffffff comes 1, because exists() takes generation 0 for no object.
    if (++id_.generation == 0) id_.generation = 1;
    generations[id_.slot] = id_.generation;
}

void failOnAbsentObject(const std::type_info& pointerType) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), std::free);
    fail("used an object that is absent ({})", name ? name.get() : pointerType.name());
}

}  // namespace ostrel
