// The pieces that the ladder and the arena both show, and the look-up of another player.
#pragma once

#include <string>

#include "Classes/foundation/ui/Screen.h"

namespace game {

/// Behind the tables, so that a drag which starts on a row's button still scrolls.
inline constexpr int kListPriority = 2;

namespace colour {
inline constexpr Colour rowGold{235, 196, 59};
inline constexpr Colour yellow{255, 255, 0};
inline constexpr Colour green{0, 255, 0};
}  // namespace colour

/// Adds `next` to the parent of `previous`, on its line and `gap` to its right.
Placed<Label> addAfter(Node& previous, Ptr<Label> next, float gap = 0);

/// A tab over a ranking. The chosen one is the disabled one.
Ptr<MenuItem> rankingTab(const std::string& caption, Callback tapped);
/// Disables the tab with this tag and enables the others.
void chooseTab(Menu& tabs, int tag);

/// A silent button for a table's row. It ignores a touch that has dragged the table.
Ptr<MenuItem> rowButton(const Asset& picture, Callback tapped);

/// Asks the server about a player. `show` gets whatever it answers, unless `screen` has gone by then.
void lookUpPlayer(Node& screen, const std::string& userId, std::function<void(const Json& record)> show);

}  // namespace game
