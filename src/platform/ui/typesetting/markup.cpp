/*
 * Turns marked-up UTF-8 into a flat list of letters, each stamped with the weight, colour and link
 * in force when it was read. A one-use parser walks the text from the front, lets known tags
 * change that state, and takes the rest letter by letter. Open colours form a stack, while bold
 * and link hold one value each, so only colours nest.
 */
#include "platform/ui/typesetting/markup.h"

#include <bit>
#include <charconv>

#include "platform/ui/typesetting/fonts.h"

namespace {

// Takes one letter off the front. A broken sequence gives a question mark.
char32_t TakeLetter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading one bits of the first byte give the length: none for ASCII, one for a stray
    // continuation byte. 0xC3 0xA9 has two, so the letter is 0x03 << 6 | 0x29 = 0xE9.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'?';
    char32_t letter = lead & 0xFF >> length;
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in the text, as it may begin the next letter.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return U'?';
        letter = letter << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return letter;
}

// "rrggbb" or "rrggbbaa"
std::optional<Color> ParseColor(std::string_view digits) {
    uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, value, 16).ptr != end) return {};
    if (digits.size() == 6) return Color::Hex(value);
    // The alpha is the lowest byte: ff000080 gives the colour ff0000 and 128 / 255, about 0.5.
    if (digits.size() == 8) return Color::Hex(value >> 8).WithAlpha((value & 0xFF) / 255.f);
    return {};
}

std::optional<std::string_view> After(std::string_view prefix, std::string_view tag) {
    if (!tag.starts_with(prefix)) return {};
    return tag.substr(prefix.size());
}

class Parser {
public:
    Markup Read(std::string_view text) {
        while (!text.empty()) {
            const size_t close = text.front() == '<' ? text.find('>') : text.npos;
            if (close != text.npos && Obey(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
                continue;
            }
            const std::string_view before = text;
            // A '<' that opens no known tag is taken alone, so the text right after it is read
            // afresh and may still hold a tag.
            Add(TakeLetter(text), false);
            markup.plain += before.substr(0, before.size() - text.size());
        }
        return std::move(markup);
    }

private:
    // False for what is no tag of ours, which then shows as it is written.
    bool Obey(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            bold = tag == "b";
        } else if (const auto color = ParseColor(After("color=#", tag).value_or(""))) {
            // The closing tag pops this again, which brings back the colour around it.
            openColors.push_back(*color);
        } else if (tag == "/color" && !openColors.empty()) {
            openColors.pop_back();
        } else if (const auto name = After("link=", tag)) {
            link = static_cast<int>(markup.links.size());
            markup.links.emplace_back(*name);
        } else if (tag == "/link") {
            link = -1;
        } else if (const auto icon = After("icon=", tag)) {
            Add(Fonts::Get().IconGlyph(*icon), true);
        } else {
            return false;
        }
        return true;
    }

    void Add(char32_t code, bool isIcon) {
        const auto color = openColors.empty() ? std::nullopt : std::optional(openColors.back());
        markup.letters.push_back({code, isIcon, bold, color, link});
    }

    Markup markup;
    std::vector<Color> openColors;
    bool bold = false;
    int link = -1;
};

}  // namespace

Markup ParseMarkup(std::string_view text) { return Parser().Read(text); }
