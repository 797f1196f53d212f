// The small things that many effects do to a card's sprite: flashes, shakes, glows and status icons.
#pragma once

#include "Classes/battle/rules/Effect.h"
#include "Classes/foundation/ui/Widgets.h"

namespace game {

enum class Glow { None, Blue, Red, Yellow };

namespace CardMarks {

inline constexpr int kEffectZ = 30;

/// A card stands above its neighbours while something plays on it.
Action upZOrder();
Action reSetZOrder();

void redFlash(Node& card);
/// Both move by offsets that add up to nothing, so they may overlap with any other movement.
Action jitter();
Action shake();
void selecAnimation(Node& card, Glow glow);

/// Shows the icon of paralysis, burn, poison or cold in place of any of them. Other values do nothing.
void statusAnimation(Node& card, StatusIcon icon);
void remove(Node& card, StatusIcon icon);
/// The sheet of that icon's frames; null for other values.
const char* sheetOf(StatusIcon icon);

/// Returns the length of one pulse.
float beginStealth(Node& card);
void endStealth(Node& card);

}  // namespace CardMarks
}  // namespace game
