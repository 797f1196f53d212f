// The "result" codes with which the server refuses a card draw or the mall's goods.
#pragma once

namespace game::refusal {

inline constexpr int kTooLittleGold = 5;
inline constexpr int kTooFewGems = 6;
inline constexpr int kTooFewTickets = 7;
inline constexpr int kWithdrawn = 8;
/// The mall only.
inline constexpr int kStaminaLimit = 9;

}  // namespace game::refusal
