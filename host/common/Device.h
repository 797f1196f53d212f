// What a computer tells the game about itself in place of a phone.
#pragma once

#include <string>
#include <string_view>

namespace host {

constexpr const char* kAppId = "com.QuillfenCard.Brakenhold";
constexpr const char* kAppVersion = "1.0.0";

/// The text that Host::getAndroidDeviceId answers.
std::string deviceInfo(std::string_view deviceId, std::string_view country);

/// The country that gives the language of a locale such as "de_AT.UTF-8", for the game chooses by country.
std::string countryOfLocale(std::string_view locale);
/// The same for the user's own locale.
std::string systemCountry();

/// Host::checkStringlength. Limit 0 is the rule for nicknames, in which a Chinese character counts twice.
bool isTooLong(std::string_view text, int limit);

}  // namespace host
