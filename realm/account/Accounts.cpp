#include "realm/account/Accounts.h"

#include <algorithm>

#include "realm/Api.h"
#include "realm/core/Secrets.h"
#include "realm/model/Newcomers.h"

namespace realm::accounts {
namespace {

constexpr std::size_t kMinNameLength = 3;
constexpr std::size_t kMinPasswordLength = 6;
constexpr std::size_t kMaxLength = 15;
constexpr std::size_t kMaxEmailLength = 254;
constexpr int kDeviceNameLetters = 10;

Account fromRow(const Row& row) { return {row.number("id"), row.text("name"), row.text("email")}; }

std::string hash(const World& world, std::string_view password) {
    return hashPassword(password, world.options.cheapPasswordHashes);
}

}  // namespace

void install(Rules& rules) {
    rules.schema(R"(
        CREATE TABLE IF NOT EXISTS accounts (
            id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE, email TEXT NOT NULL,
            password_hash TEXT NOT NULL, recovery_hash TEXT NOT NULL DEFAULT '',
            recovery_until INTEGER NOT NULL DEFAULT 0))");
}

bool isValidName(std::string_view name) {
    const auto fits = [](unsigned char letter) { return letter < 0x80 && (std::isalnum(letter) || letter == '_'); };
    return name.size() >= kMinNameLength && name.size() <= kMaxLength && name.front() != '_' &&
           std::ranges::all_of(name, fits);
}

bool isValidPassword(std::string_view password) {
    return password.size() >= kMinPasswordLength && isValidName(password);
}

bool isValidEmail(std::string_view email) {
    return email.size() <= kMaxEmailLength && email.find('@') != std::string_view::npos &&
           std::ranges::none_of(email, [](unsigned char letter) { return letter < ' '; });
}

std::optional<Account> find(World& world, std::string_view name) {
    const std::optional<Row> row = world.db.row("SELECT id, name, email FROM accounts WHERE name = ?", {name});
    return row ? std::optional(fromRow(*row)) : std::nullopt;
}

Account withId(World& world, Id id) {
    return fromRow(world.db.row("SELECT id, name, email FROM accounts WHERE id = ?", {id}).value());
}

Account create(World& world, std::string_view name, std::string_view password, std::string_view email) {
    Account account{kFirstPersonId + world.nextNumber("accounts"), std::string(name), std::string(email)};
    if (name.empty()) account.name = "guest" + randomToken(kDeviceNameLetters);
    world.db.run("INSERT INTO accounts (id, name, email, password_hash) VALUES (?, ?, ?, ?)",
                 {account.id, account.name, account.email, hash(world, password)});
    return account;
}

void bind(World& world, Id id, std::string_view name, std::string_view email) {
    world.db.run("UPDATE accounts SET name = ?, email = ? WHERE id = ?", {name, email, id});
}

std::string randomPassword() { return randomToken(kMaxLength); }

void setPassword(World& world, Id id, std::string_view password) {
    world.db.run("UPDATE accounts SET password_hash = ?, recovery_hash = '', recovery_until = 0 WHERE id = ?",
                 {hash(world, password), id});
}

bool checkPassword(World& world, Id id, std::string_view password) {
    const Row row = world.db.row("SELECT * FROM accounts WHERE id = ?", {id}).value();
    if (passwordMatches(row.text("password_hash"), password)) return true;
    if (world.now() >= row.number("recovery_until") || !passwordMatches(row.text("recovery_hash"), password)) {
        return false;
    }
    setPassword(world, id, password);
    return true;
}

std::string issueRecoveryPassword(World& world, Id id) {
    std::string password = randomPassword();
    world.db.run("UPDATE accounts SET recovery_hash = ?, recovery_until = ? WHERE id = ?",
                 {hash(world, password), world.now() + kDay, id});
    return password;
}

}  // namespace realm::accounts
