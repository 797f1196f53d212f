/*
 * Lets installArena register the arena's parts without seeing their code.
 */
#pragma once

namespace realm {

class Rules;

void installLadder(Rules& rules);
void installArenaInfo(Rules& rules);
void installArenaOver(Rules& rules);

}  // namespace realm
