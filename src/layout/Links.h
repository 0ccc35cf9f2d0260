// Links.h: the build's outside links and service settings: store pages, the other games, the privacy
// policy, what is shared, the leaderboard ids and the install tracker's key.
#pragma once

#include <array>

namespace layout::links {

inline constexpr const char* kReviewGoogle = "https://play.google.com/store/apps/details?id=com.kestrune.blockpuzzle";
inline constexpr std::array kMoreGames = {
    "https://play.google.com/store/apps/developer?id=Kestrune",
    "https://play.google.com/store/apps/details?id=com.kestrune.blockpuzzle.hexa",
};
inline constexpr const char* kPrivacyPolicy = "https://kestrune.example.com/privacy";
inline constexpr const char* kShareMenu = "https://play.google.com/store/apps/details?id=com.kestrune.blockpuzzle";
inline constexpr const char* kShareGameOver =
    "https://play.google.com/store/apps/details?id=com.kestrune.blockpuzzle&referrer=gameover";

inline constexpr const char* kScoreLeaderboard = "leaderboard_best_score";
inline constexpr const char* kLevelLeaderboard = "leaderboard_level";
inline constexpr const char* kDailyLeaderboard = "leaderboard_daily_puzzle";
inline constexpr const char* kTrackerApiKey = "K3STRUN3D3SKT0PB1LD0";  // 20 upper-case letters and digits

// The name the local game-services profile plays under.
inline constexpr const char* kLocalPlayer = "Player";

}  // namespace layout::links
