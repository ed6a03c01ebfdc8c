// A name that compares as fast as a number: animator parameters and states, material properties.
// It converts from a string, so `animator.SetBool("isDead", true)` just works; a literal is hashed by the
// compiler. It borrows its text, which is for messages only: to keep a name, keep a string or the hash.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class NameId {
public:
    constexpr NameId(std::string_view text) : text(text) {
        for (char letter : text) hash = (hash ^ static_cast<uint8_t>(letter)) * FnvPrime;
    }
    constexpr NameId(const char* text) : NameId(std::string_view(text)) {}
    NameId(const std::string& text) : NameId(std::string_view(text)) {}

    constexpr uint64_t Hash() const { return hash; }
    constexpr std::string_view Text() const { return text; }
    constexpr bool operator==(const NameId& other) const { return hash == other.hash; }

private:
    static constexpr uint64_t FnvOffset = 0xcbf29ce484222325;
    static constexpr uint64_t FnvPrime = 0x100000001b3;

    std::string_view text;
    uint64_t hash = FnvOffset;
};
