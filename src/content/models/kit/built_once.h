// Models, skeletons and clips never change, so each is built at its first use and shared from then on.
#pragma once

#include <tuple>
#include <type_traits>
#include <vector>

// What `build(arguments...)` gave the first time that it had equal arguments. Every lambda has a type, and so
// a memory, of its own.
template <class Build, class... Arguments>
auto BuiltOnce(Build build, const Arguments&... arguments) {
    static_assert(std::is_empty_v<Build>, "pass what it depends on as arguments, not as captures");
    static std::vector<std::pair<std::tuple<Arguments...>, decltype(build(arguments...))>> built;
    for (const auto& [key, result] : built) {
        if (key == std::tie(arguments...)) return result;
    }
    return built.emplace_back(std::tuple(arguments...), build(arguments...)).second;
}

// The ways to empty each memory of `BuiltOnceForScene`.
inline std::vector<void (*)()>& ScenesMemories() {
    static std::vector<void (*)()> forgetters;
    return forgetters;
}

// Like `BuiltOnce`, for what is made by the hundred, each to a plan of its own, as a city's buildings are.
// They are needed only until the scene has welded them into its batches; `ForgetBuiltForScene` then lets them
// go, and what is asked for again is built anew.
template <class Build, class... Arguments>
auto BuiltOnceForScene(Build build, const Arguments&... arguments) {
    static_assert(std::is_empty_v<Build>, "pass what it depends on as arguments, not as captures");
    using Memory = std::vector<std::pair<std::tuple<Arguments...>, decltype(build(arguments...))>>;
    static Memory built = [] {
        ScenesMemories().push_back([] { Memory().swap(built); });
        return Memory();
    }();
    for (const auto& [key, result] : built) {
        if (key == std::tie(arguments...)) return result;
    }
    return built.emplace_back(std::tuple(arguments...), build(arguments...)).second;
}

inline void ForgetBuiltForScene() {
    for (void (*forget)() : ScenesMemories()) forget();
}
