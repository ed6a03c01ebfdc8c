// Plain records as JSON objects, a member for each field.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct JsonField {
    const char* name;
    std::variant<int*, float*, std::vector<int>*> value;
};

std::string WriteJson(const std::vector<JsonField>& fields);

// A field keeps its value when its member is missing, of another type or out of range. False, with nothing
// changed, when the text is not a JSON object.
bool ReadJson(std::string_view text, const std::vector<JsonField>& fields);
