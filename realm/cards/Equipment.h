// Making, upgrading, selling and wearing equipment.
#pragma once

namespace realm {

class Rules;

void installEquipment(Rules& rules);

}  // namespace realm
