// Gift codes and invitation codes. What they bring is claimed in the awards centre.
#pragma once

namespace realm {

class Rules;

void installCodes(Rules& rules);

}  // namespace realm
