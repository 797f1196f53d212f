#include "realm/Subsystems.h"
#include "realm/account/Accounts.h"
#include "realm/account/Endpoints.h"

namespace realm {

void installAccount(Rules& rules) {
    accounts::install(rules);
    installLogin(rules);
    installCredentials(rules);
    installComplaints(rules);
}

}  // namespace realm
