// Accounts and their passwords. An account's id is also the id of its player, once there is one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "realm/core/Id.h"

namespace realm {

class Request;
class Rules;
class World;

struct Account {
    Id id = 0;
    std::string name;
    /// Empty for a device account that has not been bound yet.
    std::string email;

    bool isBound() const { return !email.empty(); }
};

namespace accounts {

void install(Rules& rules);

bool isValidName(std::string_view name);
bool isValidPassword(std::string_view password);
bool isValidEmail(std::string_view email);

/// Ignores the case of the name.
std::optional<Account> find(World& world, std::string_view name);
Account withId(World& world, Id id);
/// An empty name makes a device account, which is named by the realm. `passwordHash` is what `hash` made.
Account create(World& world, std::string_view name, std::string_view passwordHash, std::string_view email);
void bind(World& world, Id id, std::string_view name, std::string_view email);

/// A password that the forms accept.
std::string randomPassword();
/// Slow on purpose: call it outside transactions, as `prepare...` do.
std::string hash(const World& world, std::string_view password);

// Hashing a password takes tens of milliseconds and transactions run one at a time, so endpoints that take a password
// do the hashing in their `prepare`, before their transaction, and read the result inside it.

/// Looks up the account that the form's `nameField` names and, unless failed logins hold it back (`counted`), checks
/// the form's `passwordField` against it. The check is made again in the transaction if the account has changed
/// meanwhile.
void prepareCheck(Request& request, std::string_view nameField, std::string_view passwordField, bool counted);
/// Takes the form's `passwordField`, or a new random password without one, for `newPassword`, and hashes it for
/// `newHash` unless told not to.
void prepareNewPassword(Request& request, std::string_view passwordField = {}, bool hashNow = true);
/// Whether `prepareCheck` found the password right: only then is a new one worth hashing.
bool provesAccount(const Request& request);
const std::string& newPassword(const Request& request);
/// Hashes the new password here, inside the transaction, if `prepare` did not.
const std::string& newHash(Request& request);

enum class Check { Right, Wrong, HeldBack };
/// The check that `prepareCheck` made, for the account `id`. A recovery password takes the old one's place.
Check checkPassword(Request& request, Id id);

void setPassword(World& world, Id id, std::string_view passwordHash);
/// A second password, good for a day, whose hash `prepareNewPassword` made. The old one stays until this one is used,
/// so asking locks nobody out.
void issueRecoveryPassword(Request& request, Id id);

}  // namespace accounts
}  // namespace realm
