/*
 * Stores accounts and checks or replaces their passwords in two stages. The prepare functions run
 * before the request's transaction and leave their findings in `request.prepared`, so that slow
 * hashing does not hold up the database. Inside the transaction, checkPassword(), newPassword()
 * and newHash() pick these findings up. As the account may change between the stages,
 * checkPassword() compares the stored hashes again before it relies on an earlier match.
 */
#include "realm/account/Accounts.h"

#include <algorithm>
#include <any>
#include <stdexcept>

#include "realm/Api.h"
#include "realm/account/Failures.h"
#include "realm/core/Secrets.h"
#include "realm/model/Newcomers.h"

namespace realm::accounts {
namespace {

constexpr std::size_t kMinNameLength = 3;
constexpr std::size_t kMinPasswordLength = 6;
// Bounds names and passwords alike, and is also the length of a generated password.
constexpr std::size_t kMaxLength = 15;
constexpr std::size_t kMaxEmailLength = 254;
constexpr int kDeviceNameLetters = 10;

Account fromRow(const Row& row) { return {row.number("id"), row.text("name"), row.text("email")}; }

/// What `prepare...` found before the transaction.
struct PasswordWork {
    // The check.
    Id account = 0;
    // When set, no hash was compared, and both match flags are false for that reason alone.
    bool heldBack = false;
    /// The hashes that were compared, as the account stored them then.
    std::string passwordHash;
    std::string recoveryHash;
    bool matches = false;
    // Tried only after the ordinary password failed, so the two flags are never both true.
    bool matchesRecovery = false;
    /// Given to `checkPassword`, for when the account has changed since.
    std::string password;

    // The new password.
    std::string newPassword;
    // Empty until hashed, which newHash() takes as the sign that the work is still to be done.
    std::string newHash;
};

// Creates the record on first use, so prepareCheck() and prepareNewPassword() can run in either
// order on one request and share it.
PasswordWork& workOf(Request& request) {
    if (!request.prepared.has_value()) request.prepared = PasswordWork{};
    return std::any_cast<PasswordWork&>(request.prepared);
}

// Unlike workOf(), never creates the record: a missing one means that the endpoint skipped its
// prepare step, which is a programming error and not a wrong password.
const PasswordWork& preparedWork(const Request& request) {
    const auto* work = std::any_cast<PasswordWork>(&request.prepared);
    if (!work) throw std::logic_error("The endpoint did not prepare its passwords.");
    return *work;
}

}  // namespace

std::string hash(const World& world, std::string_view password) {
    return hashPassword(password, world.options.cheapPasswordHashes);
}

void install(Rules& rules) {
    rules.schema(R"(
        CREATE TABLE IF NOT EXISTS accounts (
            id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE, email TEXT NOT NULL,
            password_hash TEXT NOT NULL, recovery_hash TEXT NOT NULL DEFAULT '',
            recovery_until INTEGER NOT NULL DEFAULT 0))");
    failures::install(rules);
}

// The length is tested first, so front() is never reached on an empty name. The test below 0x80
// keeps the answer for other bytes independent of the locale. "a_1" passes; "_a1" and "ab" do not.
bool isValidName(std::string_view name) {
    const auto fits = [](unsigned char letter) { return letter < 0x80 && (std::isalnum(letter) || letter == '_'); };
    return name.size() >= kMinNameLength && name.size() <= kMaxLength && name.front() != '_' &&
           std::ranges::all_of(name, fits);
}

// Passwords share the alphabet of names, including the ban on a leading underscore, but need 6 to
// 15 characters.
bool isValidPassword(std::string_view password) {
    return password.size() >= kMinPasswordLength && isValidName(password);
}

bool isValidEmail(std::string_view email) {
    return email.size() <= kMaxEmailLength && email.find('@') != std::string_view::npos &&
           std::ranges::none_of(email, [](unsigned char letter) { return letter < ' '; });
}

// The column is declared NOCASE, so "Anna" also finds "anna", and the account comes back in its
// stored spelling.
std::optional<Account> find(World& world, std::string_view name) {
    const std::optional<Row> row = world.db.row("SELECT id, name, email FROM accounts WHERE name = ?", {name});
    return row ? std::optional(fromRow(*row)) : std::nullopt;
}

// For ids known to exist: value() throws when there is no such row.
Account withId(World& world, Id id) {
    return fromRow(world.db.row("SELECT id, name, email FROM accounts WHERE id = ?", {id}).value());
}

// An empty name asks for a guest account: "guest" and ten random letters make 15, just what
// kMaxLength allows. A name already in use, in whatever ASCII case, breaks the UNIQUE rule of the
// table and the insert fails. The password arrives already hashed.
Account create(World& world, std::string_view name, std::string_view passwordHash, std::string_view email) {
    Account account{kFirstPersonId + world.nextNumber("accounts"), std::string(name), std::string(email)};
    if (name.empty()) account.name = "guest" + randomToken(kDeviceNameLetters);
    world.db.run("INSERT INTO accounts (id, name, email, password_hash) VALUES (?, ?, ?, ?)",
                 {account.id, account.name, account.email, passwordHash});
    return account;
}

void bind(World& world, Id id, std::string_view name, std::string_view email) {
    world.db.run("UPDATE accounts SET name = ?, email = ? WHERE id = ?", {name, email, id});
}

std::string randomPassword() { return randomToken(kMaxLength); }

// Works in three steps: a short transaction reads the hashes, the comparison runs outside it, and
// a second transaction records the outcome if `counted`. Must not be called within a transaction
// of the request, or the slow comparison would happen inside it.
void prepareCheck(Request& request, std::string_view nameField, std::string_view passwordField, bool counted) {
    PasswordWork& work = workOf(request);
    work.password = request.text(passwordField);
    World& world = request.world;
    world.transact([&] {
        const auto row = world.db.row("SELECT id, password_hash, recovery_hash FROM accounts WHERE name = ?",
                                      {request.text(nameField)});
        // `account` stays 0 for an unknown name, which checkPassword() then reports as wrong for
        // any real id.
        if (!row) return;
        work.account = row->number("id");
        work.passwordHash = row->text("password_hash");
        work.recoveryHash = row->text("recovery_hash");
        work.heldBack = counted && !failures::mayTry(world, work.account, request.origin.peer);
    });
    // Within a session, only the player's own password is ever checked.
    if (work.account == 0 || work.heldBack || (request.playerId != 0 && work.account != request.playerId)) return;
    if (world.options.whileCheckingPassword) world.options.whileCheckingPassword();
    work.matches = passwordMatches(work.passwordHash, work.password);
    work.matchesRecovery = !work.matches && passwordMatches(work.recoveryHash, work.password);
    // Settled at once, as the request's own transaction may yet refuse and roll back.
    if (counted) {
        world.transact(
            [&] { failures::settle(world, work.account, request.origin.peer, work.matches || work.matchesRecovery); });
    }
}

// An empty field name asks for a generated password. Without `hashNow`, the hashing is left to the
// first newHash() call, which spares the cost if the request is refused before that.
void prepareNewPassword(Request& request, std::string_view passwordField, bool hashNow) {
    PasswordWork& work = workOf(request);
    work.newPassword = passwordField.empty() ? randomPassword() : request.text(passwordField);
    if (!hashNow) return;
    if (request.world.options.whileHashingPassword) request.world.options.whileHashingPassword();
    work.newHash = hash(request.world, work.newPassword);
}

// Gives false when nothing was prepared, where preparedWork() would throw.
bool provesAccount(const Request& request) {
    const auto* work = std::any_cast<PasswordWork>(&request.prepared);
    return work && (work->matches || work->matchesRecovery);
}

const std::string& newPassword(const Request& request) { return preparedWork(request).newPassword; }

// Keeps the hash after computing it, so repeated calls within a request return the same one.
const std::string& newHash(Request& request) {
    PasswordWork& work = workOf(request);
    if (work.newHash.empty()) work.newHash = hash(request.world, work.newPassword);
    return work.newHash;
}

// Turns the prepared comparison into a verdict. It may also write, since a recovery password that
// is accepted becomes the account's password here.
Check checkPassword(Request& request, Id id) {
    World& world = request.world;
    const PasswordWork& work = preparedWork(request);
    // The check was prepared from a name in the request; a match for one account must not count
    // for another.
    if (work.account != id) return Check::Wrong;
    if (work.heldBack) return Check::HeldBack;
    const Row row = world.db.row("SELECT * FROM accounts WHERE id = ?", {id}).value();
    bool matches = work.matches;
    bool matchesRecovery = work.matchesRecovery;
    // Rare: the password was changed while this one was being hashed.
    if (row.text("password_hash") != work.passwordHash || row.text("recovery_hash") != work.recoveryHash) {
        matches = passwordMatches(row.text("password_hash"), work.password);
        matchesRecovery = !matches && passwordMatches(row.text("recovery_hash"), work.password);
    }
    // The end is exclusive: with `recovery_until` at 5000, the password works at 4999 and no
    // longer at 5000. Adopting its hash replaces the old password, and setPassword() clears the
    // recovery columns.
    if (matchesRecovery && world.now() < row.number("recovery_until")) {
        setPassword(world, id, row.text("recovery_hash"));
        matches = true;
    }
    return matches ? Check::Right : Check::Wrong;
}

// Also drops any pending recovery password, so one issued earlier cannot undo this change.
void setPassword(World& world, Id id, std::string_view passwordHash) {
    world.db.run("UPDATE accounts SET password_hash = ?, recovery_hash = '', recovery_until = 0 WHERE id = ?",
                 {passwordHash, id});
}

// Leaves the current password valid until the recovery password is used. Issuing again overwrites
// the earlier one and starts a new day.
void issueRecoveryPassword(Request& request, Id id) {
    request.world.db.run("UPDATE accounts SET recovery_hash = ?, recovery_until = ? WHERE id = ?",
                         {newHash(request), request.world.now() + kDay, id});
}

}  // namespace realm::accounts
