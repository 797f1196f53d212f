// Accounts and their passwords. An account's id is also the id of its player, once there is one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "realm/core/Id.h"

namespace realm {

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
/// An empty name makes a device account, which is named by the realm.
Account create(World& world, std::string_view name, std::string_view password, std::string_view email);
void bind(World& world, Id id, std::string_view name, std::string_view email);

/// A password that the forms accept.
std::string randomPassword();
void setPassword(World& world, Id id, std::string_view password);
/// Also accepts a recovery password, which then takes the old one's place.
bool checkPassword(World& world, Id id, std::string_view password);
/// A second password, good for a day. The old one stays until this one is used, so asking locks nobody out.
std::string issueRecoveryPassword(World& world, Id id);

}  // namespace accounts
}  // namespace realm
