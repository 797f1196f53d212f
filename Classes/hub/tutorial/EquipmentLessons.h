// Whether the tutorial is teaching one of the equipment screens.
#pragma once

#include "Classes/hub/tutorial/TutorialDue.h"

namespace game::tutorial {

/// Wearing, and then upgrading.
inline bool teachesEquipmentUpgrade() { return isDue(kEquipmentUpgrade, 4); }
inline bool teachesEquipmentMaking() { return isDue(kEquipmentMaking, 7); }

}  // namespace game::tutorial
