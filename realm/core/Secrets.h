// Passwords, keys and Base64. Nothing here draws on the seeded source of the rules.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace realm {

/// Lower-case letters and digits, from the system's secure source.
std::string randomToken(int length);
/// What is stored in place of a long random key.
std::string fingerprint(std::string_view key);

/// Slow, and a few at a time: call them outside the realm's transactions.
std::string hashPassword(std::string_view password, bool cheaply);
bool passwordMatches(const std::string& hash, std::string_view password);

std::string toBase64(std::string_view bytes);
std::optional<std::string> fromBase64(std::string_view text);

}  // namespace realm
