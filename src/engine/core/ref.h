// Checked handles: the only way to refer to a node or a component for longer than one call.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace ostrel {

// Names one life of one object. The default names none.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    friend bool operator==(ObjectId, ObjectId) = default;
};

// Whatever a Ref can refer to.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    static bool exists(ObjectId id) { return id.generation != 0 && generations[id.slot] == id.generation; }

protected:
    // Begins a new life: every handle made so far reads as absent.
    void renewId();

private:
    // The table outlives engines, so that a handle left in a static by one run is absent in the next.
    static inline std::uint32_t* generations = nullptr;
    ObjectId id_;
};

[[noreturn]] void failOnAbsentObject(const std::type_info& pointerType);

// Refers to an object without owning it. Once the object is gone the handle is false, get() is null,
// and -> and * raise an error. T may be incomplete wherever a handle is only held, tested or copied.
template <class T>
class Ref final {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : object_(object), id_(object ? static_cast<const Object*>(object)->id() : ObjectId{}) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : Ref(&object) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return Object::exists(id_) ? object_ : nullptr; }
    explicit operator bool() const { return Object::exists(id_); }
    T* operator->() const {
        if (!Object::exists(id_)) failOnAbsentObject(typeid(T*));
        return object_;
    }
    T& operator*() const { return *operator->(); }

    // All absent handles are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* object_ = nullptr;
    ObjectId id_;
};

}  // namespace ostrel
