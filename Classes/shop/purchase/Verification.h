// Has the game server verify a store receipt and credit its gems. The shop and the login scene both do.
#pragma once

#include "Classes/foundation/ui/Request.h"

namespace game {

/// The "result" of a verified purchase. Every other endpoint succeeds with 2.
inline constexpr int kPurchaseVerified = 0;

/// Receipt and signature are in Base64. Until a reply can be read, the retry box sends them again. By the time that
/// `answered` runs, the profile has what was bought, and the pending receipt is gone if the server has judged it.
void verifyPurchase(Ref* target, std::string_view receipt, std::string_view signature, ReplyHandler answered);

}  // namespace game
