#pragma once

namespace realm {

class Rules;

/// The version check, registration, logging in and out, and nicknames.
void installLogin(Rules& rules);
/// Changing and recovering a password, and binding a device account.
void installCredentials(Rules& rules);
/// Complaints, and the clerk who answers them.
void installComplaints(Rules& rules);

}  // namespace realm
