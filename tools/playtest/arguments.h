// The words of one command line, taken from the left. What is missing or malformed throws `BadCommand`.
#pragma once

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

struct BadCommand : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Hands out views into the caller's line, not copies, so that line must outlive this object and
// the words taken from it. `rest` is trimmed at both ends after each step, and taking a word from
// either side relies on that.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest(Trimmed(line)) {}

    std::string_view Word() {
        const std::string_view word = Required(rest.substr(0, rest.find_first_of(Blanks)));
        rest = Trimmed(rest.substr(word.size()));
        return word;
    }

    // For a command whose first argument may have blanks in it, such as a key's name.
    std::string_view LastWord() {
        // With no blank left, `npos` + 1 wraps to 0 and the whole rest is the word.
        const std::string_view word = Required(rest.substr(rest.find_last_of(Blanks) + 1));
        rest = Trimmed(rest.substr(0, rest.size() - word.size()));
        return word;
    }

    // Leaves `rest` empty, so a later `End` passes.
    std::string_view Rest() { return Required(std::exchange(rest, {})); }

    void End() const {
        if (!rest.empty()) throw BadCommand("unexpected \"" + std::string(rest) + "\"");
    }

    template <class Number>
    static Number Parse(std::string_view word) {
        Number number{};
        const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
        // The number must fill the word: "12x" stops before its end. For a float, "inf" and "nan"
        // do parse, and are refused here.
        if (error != std::errc() || end != word.end() || !std::isfinite(number)) {
            throw BadCommand("\"" + std::string(word) + "\" is not a fitting number");
        }
        return number;
    }

private:
    static constexpr std::string_view Blanks = " \t\r";

    static std::string_view Trimmed(std::string_view text) {
        // For nothing but blanks, `npos` + 1 is 0 and the text becomes empty.
        text = text.substr(0, text.find_last_not_of(Blanks) + 1);
        return text.empty() ? text : text.substr(text.find_first_not_of(Blanks));
    }

    static std::string_view Required(std::string_view text) {
        if (text.empty()) throw BadCommand("a word is missing");
        return text;
    }

    std::string_view rest;
};
