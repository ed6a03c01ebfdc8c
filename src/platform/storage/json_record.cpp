/*
 * Writes and reads a flat JSON object through a list of named pointers to the caller's variables.
 * Reading is lenient: a member that is missing, of the wrong type or out of range leaves its
 * variable as it was.
 */
#include "platform/storage/json_record.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

template <class Number>
bool Fits(const Json& member) {
    // An int refuses 3.0, while a float accepts 3.
    if (!(std::is_integral_v<Number> ? member.is_number_integer() : member.is_number())) return false;
    const double value = member.get<double>();
    // Compared as doubles, before any narrowing: 3,000,000,000 is refused for an int.
    return value >= std::numeric_limits<Number>::lowest() && value <= std::numeric_limits<Number>::max();
}

template <class Number>
void Take(const Json& member, Number& field) {
    if (Fits<Number>(member)) member.get_to(field);
}

void Take(const Json& member, std::vector<int>& field) {
    // All or nothing: [1, "a"] changes nothing, while an empty array empties the field.
    if (member.is_array() && std::all_of(member.begin(), member.end(), Fits<int>)) member.get_to(field);
}

}  // namespace

std::string WriteJson(const std::vector<JsonField>& fields) {
    Json object = Json::object();
    for (const JsonField& field : fields)
        std::visit([&](auto* value) { object[field.name] = *value; }, field.value);
    return object.dump();
}

bool ReadJson(std::string_view text, const std::vector<JsonField>& fields) {
    // With exceptions off, malformed text gives a discarded value, which fails the object test
    // below.
    const Json object = Json::parse(text, nullptr, false);
    if (!object.is_object()) return false;
    for (const JsonField& field : fields) {
        const auto member = object.find(field.name);
        if (member != object.end()) std::visit([&](auto* value) { Take(*member, *value); }, field.value);
    }
    return true;
}
