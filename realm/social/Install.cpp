#include "realm/Api.h"
#include "realm/Subsystems.h"
#include "realm/social/Friends.h"

namespace realm {

void installSocial(Rules& rules) { installFriends(rules); }

}  // namespace realm
