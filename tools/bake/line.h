// What the three formats share: lines of words and `key=value` options, indented under a heading line.
#pragma once

#include <filesystem>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

namespace bake {

struct Limits {
    double low;
    double high;
};

// Words and options are taken off it as they are understood, so that what is left can be reported.
class Line {
public:
    // `place` is "file:line".
    Line(std::string place, const std::string& text);

    bool IsBlank() const { return keyword.empty(); }
    // The first word.
    const std::string& Keyword() const { return keyword; }

    // The next word, which must be there; `what` names it in the complaint.
    std::string TakeWord(std::string_view what);
    std::vector<std::string> TakeWords();
    // Whether that word was there.
    bool TakeFlag(std::string_view word);
    std::optional<std::string> TakeOption(const std::string& key);
    double TakeNumber(const std::string& key, double otherwise, Limits limits);
    // "key=3,0.5": a number for each of `limits`. Empty when the option is absent.
    std::vector<double> TakeNumbers(const std::string& key, const std::vector<Limits>& limits);
    void RejectLeftovers() const;

    double Number(const std::string& text, Limits limits) const;

    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        throw std::runtime_error(place + ": " + fmt::format(format, std::forward<Args>(args)...));
    }

    // The entry of `table` that `name` stands for.
    template <class Value>
    const Value& Choose(const std::map<std::string, Value>& table, const std::string& name,
                        std::string_view what) const {
        const auto found = table.find(name);
        if (found == table.end()) Fail("unknown {} \"{}\"", what, name);
        return found->second;
    }

private:
    std::string place;
    std::string keyword;
    std::vector<std::string> words;
    std::map<std::string, std::string> options;
};

struct Block {
    Line head;
    std::vector<Line> body;
};

std::vector<Block> ReadBlocks(const std::filesystem::path& file, std::istream& text);

std::vector<std::string> Split(const std::string& text, char separator);

}  // namespace bake
