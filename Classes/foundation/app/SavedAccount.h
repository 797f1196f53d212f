// The account that this device logs in with by itself, and what the login screen says about its player.
#pragma once

#include <string>
#include <string_view>

#include "Classes/foundation/Engine.h"
#include "engine/core/Settings.h"

namespace game::savedAccount {

inline std::string name() { return settings().getString("AutoLoginName"); }
inline std::string password() { return settings().getSecret("AutoLoginPassword"); }
inline std::string nickname() { return settings().getString("AutoNikcname"); }
inline std::string level() { return settings().getString("AutoLevel"); }

/// The password is stored encrypted.
inline void save(std::string_view name, std::string_view password) {
    settings().setString("AutoLoginName", name);
    settings().setSecret("AutoLoginPassword", password);
    settings().flush();
}

inline void setNickname(std::string_view nickname) {
    settings().setString("AutoNikcname", nickname);
    settings().flush();
}

inline void setLevel(std::string_view level) {
    settings().setString("AutoLevel", level);
    settings().flush();
}

/// A longer wait than any online reward has is stale or foreign.
inline constexpr int kLongestOnlineReward = 7200;

/// The seconds that were left to the online reward when they were last saved.
inline int onlineRewardTime() { return settings().getInt("ReTime"); }

inline void setOnlineRewardTime(int seconds) {
    settings().setInt("ReTime", seconds);
    settings().flush();
}

}  // namespace game::savedAccount
