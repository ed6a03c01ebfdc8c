// A remote record such as the game might be sent on a bad day: every field, each picked from one seed among
// the values it plausibly takes (switches, small counts, short and long timers) and now and then an absurd
// one.
#pragma once

#include <algorithm>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "core/remote/server_game_data.h"

inline std::string RandomRecord(uint64_t seed) {
    std::mt19937_64 random(seed);
    const auto pick = [&](std::initializer_list<double> values) {
        return values.begin()[std::uniform_int_distribution<size_t>(0, values.size() - 1)(random)];
    };
    const auto value = [&](const std::string& field) -> double {
        const double roll = std::uniform_real_distribution<double>(0, 1)(random);
        if (roll < .1) return pick({-1, -1000, 1e6, 2147483647});
        if (field.find("Time") != std::string::npos)
            return roll < .55 ? pick({0, 1, 2, 5, 10, 30}) : pick({60, 300, 900, 3600});
        return roll < .8 ? pick({0, 1}) : pick({2, 3, 4, 12});
    };
    nlohmann::json record = nlohmann::json::parse(ServerGameData{}.ToJson());
    for (auto& [field, held] : record.items()) {
        if (held.is_array()) {
            std::vector<int> order{0, 1, 2, 3, 4, 5, 6, 7};
            std::ranges::shuffle(order, random);
            held = order;
        } else if (held.is_number_integer()) {
            held = static_cast<int>(value(field));
        } else if (held.is_number()) {
            held = value(field) * std::uniform_real_distribution<double>(.5, 1.5)(random);
        }
    }
    return record.dump();
}
