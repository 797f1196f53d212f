// Each subsystem's folder has one function that installs its tables, endpoints, chat commands and listeners.
#pragma once

namespace realm {

class Rules;

void installFoundation(Rules& rules);
void installAccount(Rules& rules);
void installHub(Rules& rules);
void installCards(Rules& rules);
void installAdventure(Rules& rules);
void installArena(Rules& rules);
void installSocial(Rules& rules);
void installShop(Rules& rules);

}  // namespace realm
