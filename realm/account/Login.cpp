#include <algorithm>

#include "realm/Api.h"
#include "realm/account/Accounts.h"
#include "realm/account/Endpoints.h"
#include "realm/core/Sessions.h"
#include "realm/model/Newcomers.h"
#include "realm/net/WebServer.h"

namespace realm {
namespace {

constexpr int kMaxNicknameLength = 15;
constexpr int kRenameGems = 200;
constexpr Seconds kAdmissionTime = kDay;

/// The request that creates a player carries no proof of whose account it is. So it is admitted only from the address
/// that has just registered the account or given its password, and from the same device when that is known.
void admit(Request& request, Id account) {
    request.world.db.run(
        "REPLACE INTO admissions VALUES (?, ?, ?, ?)",
        {account, request.origin.peer, request.text("DeviceID"), request.world.now() + kAdmissionTime});
}

bool takeAdmission(Request& request, Id account) {
    return request.world.db.run(
               "DELETE FROM admissions WHERE account = ? AND peer = ? AND device IN ('', ?) AND until > ?",
               {account, request.origin.peer, request.text("DeviceID"), request.world.now()}) > 0;
}

/// Names such as "p_1001" are kept for the device accounts that are given them.
bool isValidNickname(std::string_view nickname, Id owner) {
    const std::u32string letters = engine::decodeUtf8(nickname);
    const auto forbidden = [](char32_t letter) {
        return letter < U' ' || letter == U'\x7f' || letter == U'\'' || letter == U'\\' || letter == U'\uFFFD';
    };
    return letters.size() <= kMaxNicknameLength && letters.find_first_not_of(U' ') != std::u32string::npos &&
           std::ranges::none_of(letters, forbidden) &&
           (!engine::matches(nickname, "[pP]_[0-9]+") || nickname.substr(2) == std::to_string(owner));
}

Reply enter(Request& request, Player& player, sessions::Opening opening) {
    sessions::open(request, player.id, opening);
    player.lastSeen = request.world.now();
    player.report(Event::LoggedIn);
    return wire::profile(player, request.origin);
}

/// Every build may play. The client overwrites its saved account with "auto", so sound credentials are echoed.
Reply checkVersion(Request& request) {
    constexpr int kMayPlay = 1;
    // The client refuses to leave an unbound account, so a device without any must not be told that it has one.
    constexpr int kNoAccount = 0, kUnbound = 1, kBound = 2;
    World& world = request.world;
    Reply reply{{"downip", request.origin.site},
                {"serverid", kServerId},
                {"code", true},
                {"bing", kNoAccount},
                {"auto", {{"acc", ""}, {"pwd", ""}, {"name", ""}, {"lv", ""}}}};
    const std::optional<Account> account = accounts::find(world, request.text("username"));
    const accounts::Check check = account ? accounts::checkPassword(request, account->id) : accounts::Check::Wrong;
    // A check held back says nothing of the password, and the client must not forget an account that may be sound.
    if (check != accounts::Check::Wrong) {
        reply.setIn("auto", "acc", request.text("username")).setIn("auto", "pwd", request.text("password"));
    }
    if (check == accounts::Check::Right) {
        reply.set("bing", account->isBound() ? kBound : kUnbound);
        if (Player* player = world.findPlayer(account->id)) {
            reply.setIn("auto", "name", player->nickname).setIn("auto", "lv", player->level);
            if (request.has("lan")) player->language = engine::toInt(request.text("lan"));
        }
    }
    return answer(kMayPlay, reply);
}

/// A device's id is no secret, so a device account gets a name and a password of our making.
bool isForDevice(const Request& request) { return request.text("auto") == "1"; }

bool isValidRegistration(const Request& request) {
    return accounts::isValidName(request.text("username")) && accounts::isValidPassword(request.text("password")) &&
           accounts::isValidEmail(request.text("email"));
}

Reply registerAccount(Request& request) {
    constexpr int kTaken = 3, kCreated = 4;
    World& world = request.world;
    const bool forDevice = isForDevice(request);
    const std::string name = forDevice ? "" : request.text("username");
    const std::string email = forDevice ? "" : request.text("email");
    const std::string& password = accounts::newPassword(request);
    if (!forDevice) {
        require(isValidRegistration(request));
        require(!accounts::find(world, name), kTaken);
    }
    const Account account = accounts::create(world, name, accounts::newHash(request), email);
    admit(request, account.id);
    return answer(kCreated, {{"act", account.name}, {"pwd", password}, {"heroid", account.id}});
}

Reply registerPlayer(Request& request) {
    constexpr int kNicknameTaken = 3, kCreated = 4, kNotAdmitted = 6, kBadNickname = 7;
    World& world = request.world;
    const Id id = engine::toInt64(request.text("heroID"));
    const std::string& nickname = request.text("nickName");
    require(takeAdmission(request, id) && !world.findPlayer(id), kNotAdmitted);
    require(isValidNickname(nickname, id), kBadNickname);
    require(!world.findPlayerNamed(nickname), kNicknameTaken);
    require(engine::matches(request.text("userheadepic"), R"(headpic(0[1-9]|1[0-2])\.png)"));

    Player& player = createPerson(world, id, nickname);
    player.headPicture = request.text("userheadepic");
    player.gender = request.integer("gender", 0, 1);
    // A mistyped code is no reason to turn a player away; the gift centre takes one later.
    player.useInvitation(request.text("code"));
    return answer(kCreated, enter(request, player, sessions::Opening::Registration));
}

Reply logInAccount(Request& request) {
    constexpr int kNoAccount = 3, kWrongPassword = 4, kNoPlayerYet = 6;
    World& world = request.world;
    const std::optional<Account> account = accounts::find(world, request.text("username"));
    require(account.has_value(), kNoAccount);
    require(accounts::checkPassword(request, account->id) == accounts::Check::Right, kWrongPassword);
    Reply reply{{"heroid", account->id}, {"serverid", kServerId}};
    if (world.findPlayer(account->id)) return ok(reply.set("key", sessions::issueKey(world, account->id)));
    admit(request, account->id);
    return answer(kNoPlayerYet, reply);
}

/// Never refuses with 3, which would make the client forget its saved account.
Reply logInPlayer(Request& request) {
    const Id id = request.id("id");
    require(sessions::keyMatches(request.world, id, request.text("key")), result::kNoSession);
    return ok(enter(request, request.world.player(id), sessions::Opening::Login));
}

Reply logOut(Request& request) {
    sessions::close(request.world, request.playerId);
    return ok();
}

Reply rename(Request& request) {
    constexpr int kTaken = 5, kBadNickname = 6, kTooFewGems = 7;
    Player& player = request.player();
    const std::string& nickname = request.text("nickname");
    require(isValidNickname(nickname, player.id), kBadNickname);
    const Player* bearer = request.world.findPlayerNamed(nickname);
    require(!bearer || bearer == &player, kTaken);
    // The same name again is a request sent twice, which must not be paid for twice.
    if (nickname != player.nickname) {
        if (player.renames > 0) player.spend(Currency::Gems, kRenameGems, kTooFewGems);
        player.nickname = nickname;
        ++player.renames;
    }
    return ok({{"gems", player.gems()}});
}

}  // namespace

void installLogin(Rules& rules) {
    rules.schema(R"(
        CREATE TABLE IF NOT EXISTS admissions (
            account INTEGER PRIMARY KEY, peer TEXT NOT NULL, device TEXT NOT NULL, until INTEGER NOT NULL))");
    const auto checkLogin = [](Request& request) { accounts::prepareCheck(request, "username", "password", true); };
    rules.openEndpoint("verfyversion.php", checkVersion).prepare = checkLogin;
    rules.openEndpoint("RegisterAccount.php", registerAccount).prepare = [](Request& request) {
        const bool forDevice = isForDevice(request);
        // A form that is refused anyway is not worth a hash.
        accounts::prepareNewPassword(request, forDevice ? "" : "password", forDevice || isValidRegistration(request));
    };
    rules.openEndpoint("RegisterHeroInfo_.php", registerPlayer);
    rules.openEndpoint("LoginAccount.php", logInAccount).prepare = checkLogin;
    rules.openEndpoint("LoginHeroInfo_.php", logInPlayer);
    rules.endpoint("LogOut.php", logOut);
    rules.endpoint("UpdateNickName.php", rename);
}

}  // namespace realm
