#include <sys/stat.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "realm/Api.h"
#include "realm/account/Accounts.h"
#include "realm/account/Endpoints.h"

namespace realm {
namespace {

/// The realm has no mail server: unless its host delivers letters, they wait in a folder that only its owner can read.
void post(const Options& options, const Account& account, const Letter& letter) {
    if (options.sendMail) return options.sendMail(letter);
    if (options.dataDir.empty()) return;
    const std::string folder = options.dataDir + "/outbox";
    ::mkdir(folder.c_str(), S_IRWXU);
    if (!engine::files::write(engine::format("{}/{}.txt", folder, account.name),
                              engine::format("To: {}\n\n{}\n", letter.address, letter.text))) {
        engine::log("realm: cannot write a letter to {}", folder);
    }
}

Reply changePassword(Request& request) {
    constexpr int kNoAccount = 3, kWrongPassword = 4, kRepetitionDiffers = 5;
    const std::optional<Account> account = accounts::find(request.world, request.text("username"));
    const std::string& password = request.text("newpwd");
    require(account.has_value(), kNoAccount);
    require(accounts::checkPassword(request, account->id) == accounts::Check::Right, kWrongPassword);
    require(password == request.text("repwd"), kRepetitionDiffers);
    require(accounts::isValidPassword(password));
    accounts::setPassword(request.world, account->id, accounts::newHash(request));
    return ok();
}

/// The bound account whose name and e-mail the recovery form gives.
std::optional<Account> recoveredAccount(Request& request) {
    std::optional<Account> account = accounts::find(request.world, request.text("user_name"));
    if (!account || !account->isBound() || account->email != request.text("user_email")) return std::nullopt;
    return account;
}

Reply recoverPassword(Request& request) {
    constexpr int kNoMatch = 1, kSent = 3;
    World& world = request.world;
    const std::optional<Account> account = recoveredAccount(request);
    require(account.has_value(), kNoMatch);
    accounts::issueRecoveryPassword(request, account->id);
    const Letter letter{
        account->email,
        engine::format("Until this time tomorrow, the Brakenhold account {} also accepts the password {}",
                       account->name, accounts::newPassword(request))};
    world.afterCommit([&options = world.options, account, letter] { post(options, *account, letter); });
    return answer(kSent);
}

constexpr int kNameTaken = 1;

/// Only for device accounts: a session alone must not be enough to take over an account that has a password.
Reply bindAccount(Request& request) {
    World& world = request.world;
    const Account own = accounts::withId(world, request.playerId);
    const std::string& name = request.text("account");
    const std::string& password = request.text("pwd");
    const std::string& email = request.text("email");
    require(request.id("hero_id") == own.id);
    require(accounts::isValidName(name) && accounts::isValidPassword(password) && accounts::isValidEmail(email));
    // The old credentials are gone once this has run, so a client that lost the reply must be able to ask again.
    const bool repeated =
        own.isBound() && own.name == name && accounts::checkPassword(request, own.id) == accounts::Check::Right;
    if (!repeated) {
        require(!accounts::find(world, name), kNameTaken);
        require(!own.isBound());
        accounts::bind(world, own.id, name, email);
        accounts::setPassword(world, own.id, accounts::newHash(request));
    }
    return ok({{"act", name}, {"pwd", password}});
}

}  // namespace

void installCredentials(Rules& rules) {
    Endpoint& change = rules.openEndpoint("changePWD.php", changePassword);
    change.prepare = [](Request& request) {
        accounts::prepareCheck(request, "username", "oldpwd", true);
        accounts::prepareNewPassword(request, "newpwd", accounts::provesAccount(request));
    };
    Endpoint& recovery = rules.openEndpoint("email/pwdfindback.php", recoverPassword);
    recovery.integerResult = true;
    recovery.prepare = [](Request& request) {
        // Only a form that names an account and its e-mail is worth a hash.
        bool matches = false;
        request.world.transact([&] { matches = recoveredAccount(request).has_value(); });
        accounts::prepareNewPassword(request, {}, matches);
    };
    Endpoint& binding = rules.endpoint("Binding.php", bindAccount);
    // Here the usual code for a missing session means that the name is taken.
    binding.noSession = result::kSuperseded;
    binding.prepare = [](Request& request) {
        accounts::prepareCheck(request, "account", "pwd", false);
        accounts::prepareNewPassword(request, "pwd");
    };
}

}  // namespace realm
