// What a clip's event carries: nothing, a number or a text. It converts to whichever the listener takes, so
// `PlaySound(const std::string&)` and `AddForce(float)` are bound as they are.
#pragma once

#include <string>
#include <string_view>
#include <variant>

class EventArgument {
public:
    EventArgument() = default;
    EventArgument(float number) : value(number) {}
    EventArgument(int number) : value(static_cast<float>(number)) {}
    EventArgument(std::string text) : value(std::move(text)) {}
    EventArgument(const char* text) : value(std::string(text)) {}

    // Asking for what it does not hold throws, which abandons the listener with a logged error.
    operator float() const;
    operator int() const { return static_cast<int>(operator float()); }
    operator const std::string&() const;
    operator std::string_view() const { return operator const std::string&(); }

private:
    std::variant<std::monostate, float, std::string> value;
};
