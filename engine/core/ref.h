#pragma once

#include <concepts>
#include <cstdint>

namespace kitchen {

/// The base of everything a `Ref` can point at. It holds a generation counter that outlives it.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    Referable();
    ~Referable();

private:
    template <class>
    friend class Ref;
    uint32_t* generation_;
};

[[noreturn]] void throwEmptyReference();

/// A handle to a node or a component that reads as empty once its target is destroyed. Using an empty one throws,
/// which ends the running callback with a logged error. Trivially copyable: pass it by value.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target_(target) {
        if (!target) return;
        generation_ = static_cast<const Referable*>(target)->generation_;
        born_ = *generation_;
    }
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(Ref<Derived> other)
        : Ref(other.get()) {}

    T* get() const { return generation_ && *generation_ == born_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const {
        T* target = get();
        if (!target) throwEmptyReference();
        return *target;
    }
    T* operator->() const { return &**this; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* target_ = nullptr;
    const uint32_t* generation_ = nullptr;
    uint32_t born_ = 0;
};

} // namespace kitchen
