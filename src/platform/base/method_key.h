// Identifies a member function, whatever its class, so that a listener or a timed call can be found again.
#pragma once

#include <array>
#include <cstring>
#include <type_traits>

class MethodKey {
public:
    MethodKey() = default;

    // Anything but a member function (a lambda, say) gives the empty key.
    template <class Method>
    explicit MethodKey([[maybe_unused]] const Method& method) {
        if constexpr (std::is_member_function_pointer_v<Method>) {
            static_assert(sizeof method <= sizeof bytes);
            std::memcpy(bytes.data(), &method, sizeof method);
        }
    }

    bool operator==(const MethodKey&) const = default;

private:
    std::array<char, 2 * sizeof(void*)> bytes{};
};
