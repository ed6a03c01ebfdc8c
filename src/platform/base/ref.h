// Weak references. Whatever is kept across a frame points at objects and components through a `Ref`.
#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

// Tells whether one particular `Tracked` still exists. A slot is reused, but never with the same generation.
class Lifeline {
public:
    bool Alive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Tracked;
    static std::vector<uint32_t> generations;

    uint32_t slot = 0;
    uint32_t generation = 0;
};

// The base of everything that a `Ref` can point at.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Lifeline Life() const { return life; }
    // Names it in the log.
    virtual std::string Describe() const;

private:
    Lifeline life;
};

// A type's name as the source spells it.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

// False once its target is gone. Dereferencing an empty one throws, which abandons the running call-back with
// a logged error. `T` need only be declared, except where the reference is made from a target.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    Ref(U* target) requires std::convertible_to<U*, T*> : target(target),
                                                          life(target ? target->Life() : Lifeline()) {}

    template <class U>
    Ref(U& target) requires std::convertible_to<U*, T*> : Ref(&target) {}

    template <class U>
    Ref(const Ref<U>& other) requires std::convertible_to<U*, T*> : target(other.Ptr()), life(other.Life()) {}

    // For an interface, which lives as long as the component that implements it.
    Ref(T* target, Lifeline life) : target(target), life(life) {}

    explicit operator bool() const { return life.Alive(); }
    // Null when empty. Not to be kept.
    T* Ptr() const { return life.Alive() ? target : nullptr; }
    Lifeline Life() const { return life; }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life.Alive()) [[unlikely]]
            ThrowEmptyRef(typeid(T*));
        return target;
    }

    // All empty references are equal.
    bool operator==(const Ref& other) const { return Ptr() == other.Ptr(); }

private:
    T* target = nullptr;
    Lifeline life;
};

template <class T>
Ref(T*) -> Ref<T>;
