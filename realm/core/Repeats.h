// For requests that use up what they name: a client whose reply got lost sends the same request again.
#pragma once

#include <string>
#include <vector>

#include "realm/core/Rules.h"

namespace realm {

/// A request with the same `fields` as the player's last successful one gets that answer again, and changes nothing.
/// `name` starts the names of the player's notes in which both are kept.
Rules::Handler answeringRepeats(std::string name, std::vector<std::string> fields, Rules::Handler handler);

}  // namespace realm
