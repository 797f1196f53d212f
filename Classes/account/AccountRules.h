// What account names, passwords, e-mail addresses and invitation codes must look like.
#pragma once

#include <string_view>

namespace game::accountRules {

inline constexpr int kMaxLength = 15;

/// 3 to 15 letters, digits or underscores, the first no underscore. Old passwords follow the same rule.
bool isAccountName(std::string_view text);
/// The same with at least 6 characters.
bool isNewPassword(std::string_view text);
/// An address anywhere in the text counts.
bool containsEmail(std::string_view text);
bool isInvitationCode(std::string_view text);

}  // namespace game::accountRules
