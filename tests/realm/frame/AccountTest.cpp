/*
 * Drives the account endpoints through HttpClient: registering, creating the player, logging in
 * and out, changing, recovering and binding credentials, and renaming. The fixture supplies a
 * realm in which Ada is already logged in through client, with the answer kept in loginReply;
 * further clients play other devices. Result codes depend on the endpoint: 4 is a created player
 * for RegisterHeroInfo_.php but a wrong password for LoginAccount.php. Steps within a test build
 * on one another, since a login or a move of the clock changes what the next request may do.
 */
#include "tests/realm/frame/FrameTest.h"

namespace realm::testing {
namespace {

using engine::format;
using engine::Json;
using ::testing::HasSubstr;
using ::testing::Not;

using AccountTest = FrameTest;

constexpr std::string_view kBea = "DeviceID=d&username=bea&password=secret1&email=b%40example.org&auto=0";

TEST_F(AccountTest, DeviceAccountGetsItsOwnCredentialsAndTheVersionCheckEchoesThem) {
    HttpClient device(realm);
    const Credentials guest = registerDevice(device);
    EXPECT_EQ(device.resultOf("day_award_num.php"), 2);
    EXPECT_EQ(realm.newestPlayer(), guest.playerId);
    // The form that registered the device said password=d, yet this gets the wrong-password
    // answer: the credentials that count are those in the registration's reply.
    EXPECT_EQ(device.resultOf("LoginAccount.php", format("username={}&password=d", guest.account)), 4);

    const Json version =
        device.call("verfyversion.php", format("username={}&password={}", guest.account, guest.password));
    EXPECT_EQ(version["result"], "1");
    EXPECT_EQ(version["code"], true);
    // bing is 1 for a device account; after Binding.php the same request answers 2.
    EXPECT_EQ(version["bing"], "1");
    EXPECT_EQ(
        version["auto"],
        Json::object(
            {{"acc", guest.account}, {"pwd", guest.password}, {"name", format("p_{}", guest.playerId)}, {"lv", "1"}}));
    EXPECT_EQ(device.call("verfyversion.php", format("username={}&password=x", guest.account))["auto"]["name"], "");
}

TEST_F(AccountTest, RegistrationRefusesBadInputAndStrangers) {
    HttpClient bea(realm);
    // This account has no player yet, so its id serves for the refused forms and still for the
    // creation at the end.
    const Id id = bea.call("RegisterAccount.php", kBea)["heroid"].toInt64();
    // BEA collides with bea, so account names are compared without regard to case.
    EXPECT_EQ(bea.resultOf("RegisterAccount.php", "username=BEA&password=secret1&email=a@b.cc"), 3);
    for (const char* body : {"username=b'--&password=secret1&email=a@b.cc", "username=cid&password=short&email=a@b.cc",
                             "username=cid&password=secret1&email=nobody", ""}) {
        EXPECT_EQ(bea.resultOf("RegisterAccount.php", body), result::kRefused) << body;
    }

    // heroForm already contains DeviceID, userheadepic and gender, so the cases with a third
    // argument send a field twice and count on the appended value being used. The names answered
    // with 7 decode to a blank, a line break, a byte that is not UTF-8, the p_ form that device
    // players get, and 16 characters.
    const std::pair<std::string, int> refusals[] = {
        {heroForm(id, "aDA"), 3},
        {heroForm(id, "+"), 7},
        {heroForm(id, "a%0Ab"), 7},
        {heroForm(id, "%FF"), 7},
        {heroForm(id, "p_9999"), 7},
        {heroForm(id, "sixteen_letters_"), 7},
        {heroForm(id, "Bea", "&DeviceID=other"), 6},
        {heroForm(ada.playerId, "Bea"), 6},
        {heroForm(id, "Bea", "&userheadepic=../x.png"), result::kRefused},
        {heroForm(id, "Bea", "&gender=7"), result::kRefused},
    };
    for (const auto& [body, code] : refusals) EXPECT_EQ(bea.resultOf("RegisterHeroInfo_.php", body), code) << body;
    // The id, form and DeviceID are right here and only the address differs, so the right to
    // create the player also hangs on the address.
    EXPECT_EQ(HttpClient(realm, "127.0.0.2").resultOf("RegisterHeroInfo_.php", heroForm(id, "Bea")), 6);

    const std::string& code = loginReply["heroinfo"]["invitcode"].asString();
    // The name decodes to three characters in four bytes. None of the refusals above may have used
    // up the account, or this would fail.
    const Json created = bea.call("RegisterHeroInfo_.php", heroForm(id, "B%26%C3%A4", "&code=" + code));
    EXPECT_EQ(created["result"], "4");
    EXPECT_EQ(created["heroinfo"]["nickname"], "B&ä");
    EXPECT_EQ(created["use"], code);
    EXPECT_EQ(profile()["heroinfo"]["invitnum"], "1");
}

TEST_F(AccountTest, AccountWithoutPlayerMayCreateOneAfterGivingItsPassword) {
    const Id id = client.call("RegisterAccount.php", kBea)["heroid"].toInt64();
    // Two days are long enough for the right to create a player, gained by registering, to lapse.
    realm.advanceClock(2 * kDay);
    EXPECT_EQ(client.resultOf("RegisterHeroInfo_.php", heroForm(id, "Bea")), 6);
    EXPECT_EQ(client.resultOf("LoginAccount.php", "username=nobody&password=secret1"), 3);
    // Here 6 means that the password was right but no player exists. This login also renews the
    // right, so the form refused two lines above now succeeds.
    EXPECT_EQ(client.resultOf("LoginAccount.php", "username=bea&password=secret1"), 6);
    EXPECT_EQ(client.resultOf("RegisterHeroInfo_.php", heroForm(id, "Bea")), 4);
}

TEST_F(AccountTest, SessionsNeedTheKeyAndEndByAnotherLoginOrByLoggingOut) {
    HttpClient other(realm);
    // This request serves as a probe for a session: 1 without one, 2 with one.
    EXPECT_EQ(other.resultOf("day_award_num.php"), 1);
    EXPECT_EQ(other.resultOf("LoginHeroInfo_.php", format("id={}&key=", ada.playerId)), 1);
    EXPECT_EQ(other.cookie, "");

    // A second login ends the session that client holds, which client learns from the 4 on its own
    // LogOut.php.
    EXPECT_EQ(other.logIn(ada)["result"], "2");
    EXPECT_EQ(client.resultOf("LogOut.php"), 4);
    EXPECT_EQ(other.resultOf("day_award_num.php"), 2);

    EXPECT_EQ(other.resultOf("LogOut.php"), 2);
    EXPECT_EQ(other.resultOf("day_award_num.php"), 1);
    // The key ends with its session, so it cannot open a new one after the logout.
    EXPECT_EQ(other.resultOf("LoginHeroInfo_.php", format("id={}&key={}", ada.playerId, other.key)), 1);
}

TEST_F(AccountTest, PasswordChange) {
    const auto change = [&](std::string_view name, std::string_view old, std::string_view again) {
        return client.resultOf("changePWD.php",
                               format("username={}&oldpwd={}&newpwd=newer1&repwd={}", name, old, again));
    };
    EXPECT_EQ(change("nobody", ada.password, "newer1"), 3);
    EXPECT_EQ(change(ada.account, "wrong", "newer1"), 4);
    // The old password is right and only the repetition differs. The refusal must leave the
    // password in force, since the next line uses it once more.
    EXPECT_EQ(change(ada.account, ada.password, "newer2"), 5);
    EXPECT_EQ(change(ada.account, ada.password, "newer1"), 2);
    EXPECT_NE(client.logIn(ada)["result"], "2");
    EXPECT_EQ(client.logIn({ada.account, "newer1"})["result"], "2");
}

TEST_F(AccountTest, RecoveryPasswordReplacesTheOldOneOnlyWhenUsedInTime) {
    // The fixture's realm is already running, so a second one is started with a data folder, where
    // the letters can be read back from the outbox.
    Options options = smallOptions();
    options.dataDir = folder + "/data";
    Realm stored(options);
    HttpClient bea(stored);
    bea.call("RegisterAccount.php", kBea);
    const auto recover = [&] {
        EXPECT_EQ(bea.call("email/pwdfindback.php", "user_name=bea&user_email=b%40example.org")["result"], 3);
        const std::string letter = engine::files::read(options.dataDir + "/outbox/bea.txt").value();
        // The password is the 15 characters before the letter's last one: in a letter of 200
        // characters, those at 184 to 198. With fewer than 16 characters substr would throw.
        return letter.substr(letter.size() - 16, 15);
    };
    const auto accepts = [&](const std::string& password) {
        // 6 counts as accepted because bea never gets a player in this test.
        return bea.resultOf("LoginAccount.php", "username=bea&password=" + password) == 6;
    };
    EXPECT_EQ(bea.call("email/pwdfindback.php", "user_name=bea&user_email=x%40example.org")["result"], 1);

    const std::string late = recover();
    EXPECT_TRUE(accepts("secret1"));
    stored.advanceClock(kDay);
    EXPECT_FALSE(accepts(late));

    const std::string timely = recover();
    // This login, made before the letter expires, turns its password into the account's own: it
    // still works two days later, and secret1 no longer does.
    EXPECT_TRUE(accepts(timely));
    stored.advanceClock(2 * kDay);
    EXPECT_TRUE(accepts(timely));
    EXPECT_FALSE(accepts("secret1"));
}

TEST_F(AccountTest, BindingNeedsTheDeviceAccountsOwnSession) {
    HttpClient device(realm);
    const Credentials guest = registerDevice(device);
    const auto form = [](Id id, std::string_view name) {
        return format("hero_id={}&account={}&pwd=secret1&email=b%40example.org", id, name);
    };
    // The codes tell the cases apart: 4 without a session, kRefused for a session of another
    // player or an account that is no device account, and 1 for a name already taken.
    EXPECT_EQ(HttpClient(realm).resultOf("Binding.php", form(guest.playerId, "bea")), 4);
    EXPECT_EQ(client.resultOf("Binding.php", form(guest.playerId, "bea")), result::kRefused);
    EXPECT_EQ(client.resultOf("Binding.php", form(ada.playerId, "bea")), result::kRefused);
    EXPECT_EQ(device.resultOf("Binding.php", form(guest.playerId, ada.account)), 1);

    // The binding takes effect although its reply is lost. The repeated form must then bring the
    // success answer, not the 1 for a name in use.
    realm.loseNextReply("Binding.php");
    EXPECT_TRUE(device.call("Binding.php", form(guest.playerId, "bea")).isNull());
    EXPECT_EQ(device.call("Binding.php", form(guest.playerId, "bea")).dump(),
              R"({"act":"bea","pwd":"secret1","result":"2"})");
    EXPECT_EQ(device.logIn({"bea", "secret1"})["heroinfo"]["id"].toInt64(), guest.playerId);
    EXPECT_EQ(device.call("verfyversion.php", "username=bea&password=secret1")["bing"], "2");
}

TEST_F(AccountTest, FirstRenameIsFreeAndLaterOnesCostGems) {
    realm.createPlayer("Bea");
    // 250 gems pay for one rename at 200 and leave 50, too few for another.
    withAda([](Player& player) { player.setBalance(Currency::Gems, 250); });
    EXPECT_EQ(client.resultOf("UpdateNickName.php", "nickname=bea"), 5);
    EXPECT_EQ(client.resultOf("UpdateNickName.php", "nickname=a%5Cb"), 6);
    EXPECT_EQ(client.call("UpdateNickName.php", "nickname=One")["gems"], "250");
    EXPECT_EQ(client.call("UpdateNickName.php", "nickname=Two")["gems"], "50");
    // Asking for the name already worn costs nothing and is not counted, so nametime ends at 2.
    EXPECT_EQ(client.call("UpdateNickName.php", "nickname=Two")["gems"], "50");
    EXPECT_EQ(client.resultOf("UpdateNickName.php", "nickname=Three"), 7);
    EXPECT_EQ(profile()["heroinfo"]["nickname"], "Two");
    EXPECT_EQ(profile()["nametime"], "2");
}

TEST_F(AccountTest, StateAndSessionsOutliveTheRealmAndNoSecretIsStored) {
    Options options = smallOptions();
    options.dataDir = folder + "/data";
    auto stored = std::make_unique<Realm>(options);
    const Credentials bea = stored->createPlayer("Bea");
    HttpClient device(*stored);
    const Json before = device.logIn(bea);
    // The second realm must listen on the same ports, because device goes on using them.
    options.port = stored->port();
    options.chatPort = stored->chatPort();
    stored.reset();

    const std::string bytes = engine::files::read(options.dataDir + "/realm.sqlite").value();
    // Proves that stored text can be found in the raw bytes; without this the missing secrets
    // below would show nothing.
    EXPECT_THAT(bytes, HasSubstr(bea.account));
    for (const std::string& secret : {bea.password, device.key, device.cookie.substr(device.cookie.find('=') + 1)}) {
        EXPECT_THAT(bytes, Not(HasSubstr(secret)));
    }

    stored = std::make_unique<Realm>(options);
    // The kept connection led to the realm that is gone. The cookie stays, and the session it
    // names must be found again in the database.
    device.disconnect();
    EXPECT_EQ(device.call("heroinfo_thrid.php"), before);
}

}  // namespace
}  // namespace realm::testing
