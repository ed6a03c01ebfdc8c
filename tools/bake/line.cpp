/*
 * Breaks text into a keyword, words and options, and gathers the lines into blocks by their
 * indentation. Each line is parsed in full by its constructor; the Take methods then remove what
 * they return, and RejectLeftovers complains of what remains. Errors go through Fail, which
 * throws, so reading stops at the first one.
 */
#include "bake/line.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <utility>

namespace bake {

Line::Line(std::string where, const std::string& text) : place(std::move(where)) {
    std::istringstream in(text);
    // A comment starts only where a word would, which leaves '#' free for sharps.
    while (in >> std::ws && !in.eof() && in.peek() != '#') {
        std::string word;
        size_t equals = std::string::npos;
        bool quoted = false;
        // Quotes are dropped, but keep blanks and '=' inside a word: `title="a b=c"` gives the
        // option `title` the value `a b=c`.
        for (char letter; in.get(letter) && (quoted || !std::isspace(static_cast<unsigned char>(letter)));) {
            // npos is the largest size_t, so the minimum keeps the first '=' and later ones belong
            // to the value.
            if (letter == '=' && !quoted) equals = std::min(equals, word.size());
            if (letter == '"') quoted = !quoted;
            if (letter != '"') word += letter;
        }
        if (quoted) Fail("a quotation is not closed");

        if (keyword.empty()) {
            keyword = word;
        } else if (equals == std::string::npos) {
            words.push_back(word);
        } else if (!options.emplace(word.substr(0, equals), word.substr(equals + 1)).second) {
            Fail("\"{}\" is given twice", word.substr(0, equals));
        }
    }
}

std::string Line::TakeWord(std::string_view what) {
    if (words.empty()) Fail("expected {}", what);
    std::string word = std::move(words.front());
    words.erase(words.begin());
    return word;
}

std::vector<std::string> Line::TakeWords() { return std::exchange(words, {}); }

// Removes every copy of the word, so a repeated flag leaves nothing behind.
bool Line::TakeFlag(std::string_view word) { return std::erase(words, word) > 0; }

std::optional<std::string> Line::TakeOption(const std::string& key) {
    const auto option = options.extract(key);
    return option ? std::optional(option.mapped()) : std::nullopt;
}

double Line::TakeNumber(const std::string& key, double otherwise, Limits limits) {
    const auto text = TakeOption(key);
    return text ? Number(*text, limits) : otherwise;
}

std::vector<double> Line::TakeNumbers(const std::string& key, const std::vector<Limits>& limits) {
    const auto text = TakeOption(key);
    if (!text) return {};
    const std::vector<std::string> parts = Split(*text, ',');
    if (parts.size() != limits.size()) Fail("\"{}\" takes {} numbers", key, limits.size());
    std::vector<double> numbers;
    for (size_t i = 0; i < parts.size(); ++i) numbers.push_back(Number(parts[i], limits[i]));
    return numbers;
}

// Call it after the last Take, or options not yet read would be reported as unknown.
void Line::RejectLeftovers() const {
    if (!words.empty()) Fail("unexpected \"{}\"", words.front());
    if (!options.empty()) Fail("unknown option \"{}\"", options.begin()->first);
}

double Line::Number(const std::string& text, Limits limits) const {
    double number = 0;
    // Stops at the first character that it cannot use, so "3x" parses as 3 and is refused by the
    // check on `end`.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) Fail("\"{}\" is not a number", text);
    // NaN, which from_chars accepts, fails these comparisons and so ends in the complaint below.
    if (number >= limits.low && number <= limits.high) return number;
    Fail("{} is outside {} to {}", text, limits.low, limits.high);
}

std::vector<Block> ReadBlocks(const std::filesystem::path& file, std::istream& text) {
    std::vector<Block> blocks;
    int number = 0;
    for (std::string raw; std::getline(text, raw);) {
        const Line line(fmt::format("{}:{}", file.string(), ++number), raw);
        if (line.IsBlank()) continue;
        // `raw` has a first character here, because empty lines were skipped above.
        if (raw.front() != ' ' && raw.front() != '\t') {
            blocks.push_back({line});
        } else if (blocks.empty()) {
            line.Fail("an indented line needs a heading above it");
        } else {
            blocks.back().body.push_back(line);
        }
    }
    return blocks;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    // Starting with one part means that empty text gives one empty part, and "a,,b" gives three
    // parts.
    std::vector<std::string> parts(1);
    for (char letter : text) {
        if (letter == separator) {
            parts.emplace_back();
        } else {
            parts.back() += letter;
        }
    }
    return parts;
}

}  // namespace bake
