/*
 * Answers the game's questions about the device from fixed values, the locale variables and the
 * text itself, without keeping any state.
 */
#include "host/common/Device.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Text.h"

namespace host {
namespace {

constexpr int kWidestNickname = 14;
constexpr char32_t kFirstWideCharacter = 0x2E80;

/// The first match counts.
constexpr std::pair<std::string_view, const char*> kCountries[] = {
    {"zh_TW", "TW"}, {"zh_HK", "TW"}, {"zh_MO", "TW"}, {"zh", "CN"}, {"de", "DE"}, {"ru", "RU"},
};

}  // namespace

std::string deviceInfo(std::string_view deviceId, std::string_view country) {
    return engine::format("appId={},model=desktop,systemVersion=Linux,deviceId={},appVersion={},Country={}", kAppId,
                          deviceId, kAppVersion, country);
}

std::string countryOfLocale(std::string_view locale) {
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    const std::string_view language = name.substr(0, name.find('_'));
    for (const auto& [known, country] : kCountries) {
        // "zh_HK.UTF-8" matches by its full name and gives TW; "zh_SG" has no row, so its language
        // "zh" gives CN. The longer names must therefore stand before "zh".
        if (name == known || language == known) return country;
    }
    return "US";
}

std::string systemCountry() {
    // The first variable that is set and not empty decides, even if its language is unknown and
    // ends up as "US".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale) return countryOfLocale(locale);
    }
    return countryOfLocale("");
}

bool isTooLong(std::string_view text, int limit) {
    const std::u32string characters = engine::decodeUtf8(text);
    if (limit > 0) return std::ssize(characters) > limit;
    // Wide characters are counted a second time: seven of them make 14 and fit, eight make 16 and
    // are too long.
    const auto wide = std::ranges::count_if(characters, [](char32_t c) { return c >= kFirstWideCharacter; });
    return std::ssize(characters) + wide > kWidestNickname;
}

}  // namespace host
