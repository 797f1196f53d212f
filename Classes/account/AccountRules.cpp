/*
 * Holds the patterns that the account forms test typed text against before they send a request.
 */
#include "Classes/account/AccountRules.h"

#include "engine/core/Text.h"

namespace game::accountRules {

using engine::matches;

bool isAccountName(std::string_view text) { return matches(text, "[A-Za-z0-9][A-Za-z0-9_]{2,14}"); }

bool isNewPassword(std::string_view text) { return matches(text, "[A-Za-z0-9][A-Za-z0-9_]{5,14}"); }

// The last part of the address must have at least two letters.
bool containsEmail(std::string_view text) {
    return matches(text, R"(.*[A-Z0-9a-z._%+-]@[A-Za-z0-9.-]+\.[A-Za-z]{2,4}.*)");
}

bool isInvitationCode(std::string_view text) { return matches(text, "[a-z0-9]{8}"); }

}  // namespace game::accountRules
