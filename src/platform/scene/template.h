// A recipe for an object: a function that adds its components and children. Any callable converts to one.
// It may run long after it was made, so a lambda captures values and `Ref`s, never plain references.
#pragma once

#include <concepts>
#include <functional>
#include <string>

class Object;

class Template {
public:
    Template() = default;

    template <std::invocable<Object&> Build>
    Template(Build build) : build(std::move(build)) {}

    // `name` is given to the objects that are spawned from it.
    Template(std::string name, Template other) : name(std::move(name)), build(std::move(other.build)) {}

    explicit operator bool() const { return static_cast<bool>(build); }
    const std::string& Name() const { return name; }

    // Builds onto `object`; an empty template adds nothing.
    void ApplyTo(Object& object) const {
        if (build) build(object);
    }

private:
    std::string name = "Object";
    std::function<void(Object&)> build;
};
