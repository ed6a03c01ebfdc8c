// The web addresses that screens open.
#pragma once

namespace links {

inline constexpr const char* TermsOfUse = "https://lirra-robot.example/terms";
inline constexpr const char* PrivacyPolicy = "https://lirra-robot.example/privacy";
inline constexpr const char* RateUs = "https://lirra-robot.example/rate";
inline constexpr const char* MoreGames = "https://lirra-robot.example/games";

}  // namespace links
