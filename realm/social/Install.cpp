/*
 * Gathers the installers for friends, mail and codes behind one call that passes the same rules to
 * each.
 */
#include "realm/Api.h"
#include "realm/Subsystems.h"
#include "realm/social/Codes.h"
#include "realm/social/Friends.h"
#include "realm/social/Mail.h"

namespace realm {

void installSocial(Rules& rules) {
    installFriends(rules);
    installMail(rules);
    installCodes(rules);
}

}  // namespace realm
