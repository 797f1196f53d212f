// The two fixed texts of the Java host.
#pragma once

namespace game {

struct PlatformString {
    /// The class path of the host's activity.
    static constexpr const char* getPackNameStr() { return "com/QuillfenCard/Brakenhold/Corvane"; }
    /// The data folder under the Java host. Other hosts supply their own.
    static constexpr const char* getAndroidPath() { return "/data/data/com.QuillfenCard.Brakenhold"; }
};

}  // namespace game
