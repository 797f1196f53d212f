// The rebirth request. A success is handed to the open rebirth screen.
#pragma once

#include <string_view>

namespace game::CardRebronReqMana {

void requestStartReborn(std::string_view cardId, std::string_view materialId);

}  // namespace game::CardRebronReqMana
