/*
 * Checks what happens around a request: how replies are judged, which of them open a session, what
 * reaches the log, and when GlobalSchedule sends requests of its own. A scripted server gives the
 * answers queued with answerNext, and replies reach their callbacks when deliverAllReplies runs.
 * The timer tests move the main Scheduler by hand, so minutes of game time pass without waiting.
 */
#include "Classes/foundation/net/DailyAwardsCallBack.h"
#include "Classes/foundation/net/GenenalUpdate.h"
#include "Classes/foundation/net/GlobalSchedule.h"
#include "Classes/foundation/net/Redaction.h"
#include "tests/engine/net/ScriptedServer.h"
#include "tests/foundation/net/NetTest.h"

namespace game {
namespace {

class RequestLayer : public NetTest {
protected:
    RequestLayer() { ServerList::share().ip = ServerList::share().publicip = server.url(); }

    Json ask(const Endpoint& endpoint, ScriptedServer::Answer answer, std::string body = "a=1") {
        // The start value differs from the empty value, so a callback that never ran is not
        // mistaken for a failed request.
        Json value = "no reply";
        // The answer has to be queued before the request goes out.
        server.answerNext(std::move(answer));
        GenenalUpdate::sendRequest(std::move(body), endpoint, nullptr,
                                   [&](HttpResponse& response) { value = GenenalUpdate::getValueFromData(response); });
        deliverAllReplies();
        return value;
    }

    ScriptedServer server;
};

TEST_F(RequestLayer, EveryFailureIsTheEmptyValue) {
    // The body "0" alone marks the server as unavailable. Broken text, an empty body and status
    // 500 give the empty value but leave the server available. "null" is a proper reply and not
    // empty, and a comment in front of the JSON is tolerated.
    const struct {
        ScriptedServer::Answer answer;
        bool empty;
        bool serverAvailable;
    } cases[] = {
        {{"0"}, true, false}, {{"null"}, false, true},   {{"<html>"}, true, true},
        {{""}, true, true},   {{"{}", 500}, true, true}, {{"/* ok */ {\"result\":\"2\"}"}, false, true},
    };
    for (const auto& [answer, empty, serverAvailable] : cases) {
        EXPECT_EQ(isEmptyValue(ask(endpoint::kFriend, answer)), empty) << answer.body;
        // The state follows the latest reply: the second row must turn the false of the first back
        // to true.
        EXPECT_EQ(GenenalUpdate::checkSeverAvailable(), serverAvailable) << answer.body;
    }
}

TEST_F(RequestLayer, OnlyTheHeroRequestsOpenASession) {
    for (const Endpoint& opener : {endpoint::kLoginHeroInfo, endpoint::kRegisterHeroInfo}) {
        // The two paths differ in length, which gives each opener a cookie of its own.
        const std::string cookie = format("session={}", opener.path.size());
        ask(opener, {.setCookie = cookie});
        // An opener sends no cookie, not even in the second round, when a session from the first
        // is already held.
        EXPECT_EQ(server.received().back().cookie, "");
        // A cookie offered by any other endpoint must not replace the session, which the next
        // request proves.
        ask(endpoint::kLoginAccount, {.setCookie = "session=other"});
        ask(endpoint::kFriend, {});
        EXPECT_EQ(server.received().back().cookie, cookie);
    }
    EXPECT_TRUE(files::exists(path("user.cookie")));
}

TEST_F(RequestLayer, TheLogHoldsNoSecret) {
    for (const std::string& body : {GenenalUpdate::getRequestData_LoginAccount("ann", "secret&x"),
                                    GenenalUpdate::getRequestData_ChangePWD("ann", "secret1", "secret2", "secret3"),
                                    GenenalUpdate::getRequestData_BindingAccount("ann", "secret", "mail"),
                                    GenenalUpdate::getRequestData_LoginHeroInfo("1", "secret", "1")}) {
        // The reply repeats the secret under "key" and "pwd", so both directions of the log are
        // covered.
        ask(endpoint::kLoginAccount, {R"({"key":"secret","auto":{"name":"ann","pwd":"secret"}})"}, body);
    }
    // The name of a parameter stays and its value goes, including the part after the ampersand in
    // "secret&x".
    EXPECT_THAT(logged(), HasSubstr("请求服务器( :username=ann&password=&isIOS=6 )"));
    EXPECT_THAT(logged(), HasSubstr(R"({"key":"","auto":{"name":"ann","pwd":""}})"));
    EXPECT_THAT(logged(), Not(HasSubstr("secret")));
}

TEST(Redaction, AlsoWorksOnOddAndBrokenReplies) {
    // An escaped quote does not end the value, a number is replaced by empty quotes too, and "key"
    // as a value is left alone. A value cut off in the middle is still removed and its quotes
    // closed, while a name without any value stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"key" : "a\",b", "x":1})", R"({"key" : "", "x":1})"},
        {R"({"pwd":1234,"name":"key"})", R"({"pwd":"","name":"key"})"},
        {R"(Warning: {"key":"cut sho)", R"(Warning: {"key":"")"},
        {R"({"key":)", R"({"key":)"},
    };
    for (const auto& [reply, logged] : cases) EXPECT_EQ(redactedReply(reply), logged);
}

class GlobalTimer : public RequestLayer {
protected:
    GlobalTimer() {
        // Both countdowns start far from their end, so a test sets to zero just the one it wants
        // to see expire.
        timer.staminaCountdown = timer.awardCountdown = 1000;
        timer.start();
    }

    /// Returns how many requests have been made so far.
    std::size_t pass(int seconds) {
        // Ten frames of 0.1 seconds make one second, and replies are delivered after each frame as
        // in a running game.
        for (int frame = 0; frame < seconds * 10; ++frame) {
            Scheduler::main().update(0.1f);
            deliverAllReplies();
        }
        return server.received().size();
    }

    GlobalSchedule& timer = GlobalSchedule::share();
};

TEST_F(GlobalTimer, AsksForStaminaWhenTheServerSaidTo) {
    timer.staminaCountdown = 0;
    server.answerNext({R"({"result":"2","curstamina":"17","addstamina":"3","time":"120"})"});
    EXPECT_EQ(pass(1), 1u);
    EXPECT_EQ(server.received()[0].body, "type=0&fatigue=0&DeviceID=dev");
    EXPECT_EQ(std::pair(hero().stamina, hero().extraStamina), std::pair(17, 3));
    // The reply's time of 120 restarts the countdown: 120 seconds pass without a request, and the
    // second after them brings the next one.
    EXPECT_EQ(pass(120), 1u);

    server.answerNext({R"({"result":"3"})"});
    EXPECT_EQ(pass(1), 2u);
    EXPECT_EQ(hero().stamina, 17);
    // A result other than 2 leaves the stamina alone and sets the next attempt 300 seconds ahead.
    EXPECT_EQ(timer.staminaCountdown, 300);
}

TEST_F(GlobalTimer, AFailedAwardRefreshWaitsForAScreenToAsk) {
    timer.awardCountdown = 0;
    server.answerNext({.status = 500});
    EXPECT_EQ(pass(30), 1u);
    // -1 means that the countdown rests: 30 seconds bring one request and no further attempt until
    // refresh is called.
    EXPECT_EQ(timer.awardCountdown, -1);

    server.answerNext({R"({"result":"2","resert":"1","award":{"day":"2","ach":"3","task":"4"},
                           "t_r":"5","m_r":"6","time":"7"})"});
    DailyAwardsCallBack::refresh();
    deliverAllReplies();
    EXPECT_THAT((std::vector{hero().towerReset, hero().dayAwards, hero().achievementAwards, hero().taskAwards,
                             hero().towerSweeps, hero().mapSweeps, timer.awardCountdown}),
                testing::ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(DailyAwardsCallBack::existing(), nullptr);
}

TEST_F(GlobalTimer, EndsALoanOnTimeAlsoAcrossAStop) {
    // Holding a pointer of its own keeps the card alive and comparable while the borrowed one
    // takes its place in the deck.
    const Ptr<Card> own = hero().deck[0];
    hero().borrowCard(make<Card>(), *own);
    hero().loanSeconds = 5;
    timer.onlineRewardCountdown = 3;
    pass(2);
    timer.stop();
    pass(60);
    timer.start();
    // The 60 seconds while stopped do not count. After 2 and 3 running seconds the loan still
    // stands, and the sixth second ends it.
    pass(3);
    EXPECT_NE(hero().deck[0].get(), own.get());
    pass(1);
    EXPECT_EQ(hero().deck[0].get(), own.get());
    // Six running seconds take the countdown from 3 to 0, where it stops instead of going below.
    EXPECT_EQ(timer.onlineRewardCountdown, 0);
}

TEST_F(GlobalTimer, KeepsRealSecondsInAFastBattleAndStopsScreensTimers) {
    Scheduler::main().setTimeScale(2);
    // Twice the speed times one half is one, so ten seconds lower the countdown from 1000 to 990
    // even in a fast battle.
    timer.scheduler().setTimeScale(0.5f);
    pass(10);
    Scheduler::main().setTimeScale(1);
    EXPECT_EQ(timer.staminaCountdown, 990);

    const auto screen = make<Ref>();
    // A tick after stopAllTimers fails the test, so timers that others placed on this scheduler
    // must stop as well as its own countdown.
    timer.scheduler().schedule(screen, "tick", 0.1f, [](float) { ADD_FAILURE(); });
    timer.stopAllTimers();
    pass(5);
    EXPECT_EQ(timer.staminaCountdown, 990);
}

}  // namespace
}  // namespace game
