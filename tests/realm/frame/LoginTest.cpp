// Logins under attack: wrong passwords slow the next attempts down, and hashing holds no other player up.
#include <mutex>

#include "realm/account/Failures.h"
#include "tests/realm/frame/FrameTest.h"

namespace realm::testing {
namespace {

using engine::format;

/// Counts the passwords that the realm checks, and lets a test act on the realm's thread while it does.
struct CheckWatch {
    void checking() {
        std::function<void()> action;
        {
            const std::lock_guard lock(mutex);
            ++checks;
            // Taking the action out before running it makes it run once, even if it causes further
            // checks. It is called after the lock is released, because it may log in itself and
            // come back here, and std::mutex cannot be locked twice by one thread.
            action = std::exchange(duringCheck, {});
        }
        if (action) action();
    }
    int checksSoFar() {
        const std::lock_guard lock(mutex);
        return checks;
    }
    void hashing() {
        const std::lock_guard lock(mutex);
        ++hashes;
    }
    int hashesSoFar() {
        const std::lock_guard lock(mutex);
        return hashes;
    }
    // Replaces an action that has not run yet; there is no queue.
    void onNextCheck(std::function<void()> action) {
        const std::lock_guard lock(mutex);
        duringCheck = std::move(action);
    }

    std::mutex mutex;
    std::function<void()> duringCheck;
    int checks = 0;
    int hashes = 0;
    /// What the action saw, written under the mutex.
    std::string seen;
};

// CheckWatch is the first base, so the mutex and the counters exist before the realm can call the
// hooks and outlive the realm that holds them.
class Logins : protected CheckWatch, public FrameTest {
protected:
    Logins()
        : FrameTest([this](Options& options) {
              options.whileCheckingPassword = [this] { checking(); };
              options.whileHashingPassword = [this] { hashing(); };
          }) {}

    /// The result of a login from that address, and whether the password was checked.
    std::pair<int, bool> logIn(const Credentials& who, std::string_view password,
                               const std::string& from = "127.0.0.1") {
        // Any check in the meantime counts, so the second value is only meaningful when no other
        // login runs at the same time.
        const int before = checksSoFar();
        // A new client for each attempt carries no cookie over, so attempts are linked only by
        // account and address.
        const int result = HttpClient(realm, from)
                               .resultOf("LoginAccount.php", format("username={}&password={}", who.account, password));
        return {result, checksSoFar() > before};
    }

    // A wrong password and an attempt held back both answer 4. Only the count of checks tells them
    // apart.
    static constexpr std::pair kChecked{4, true}, kHeldBack{4, false}, kIn{2, true};
    Credentials bea = realm.createPlayer("Bea");
};

TEST_F(Logins, AnAccountsWrongPasswordsMakeItWaitLongerAndLongerWithTheWrongPasswordsAnswer) {
    const Seconds wait = failures::kAccount.firstWait;
    // Runs free + 1 times: the free failures and the one that starts the first wait.
    for (int free = 0; free <= failures::kAccount.free; ++free) EXPECT_EQ(logIn(bea, "wrong1"), kChecked);
    EXPECT_EQ(logIn(bea, bea.password), kHeldBack);
    const engine::Json version =
        client.call("verfyversion.php", format("username={}&password={}", bea.account, bea.password));
    EXPECT_EQ(version["auto"]["pwd"].asString(), bea.password) << "the client keeps the account that it saved";
    realm.advanceClock(wait - 1);
    EXPECT_EQ(logIn(bea, bea.password), kHeldBack) << "an attempt held back adds no wait";
    realm.advanceClock(1);
    // A failure after the first wait starts a second one, twice as long: it is still running at 2
    // * wait - 1 seconds and over one second later.
    EXPECT_EQ(logIn(bea, "wrong1"), kChecked);
    realm.advanceClock(2 * wait - 1);
    EXPECT_EQ(logIn(bea, bea.password), kHeldBack);
    realm.advanceClock(1);
    EXPECT_EQ(logIn(bea, bea.password), kIn);
    EXPECT_EQ(logIn(bea, "wrong1"), kChecked) << "the right password forgives the account";

    const auto change = [&](std::string_view old) {
        return client.resultOf("changePWD.php",
                               format("username={}&oldpwd={}&newpwd=newer1&repwd=newer1", bea.account, old));
    };
    // Starts at 1 because the wrong login just above was already the first failure of the new
    // count.
    for (int free = 1; free <= failures::kAccount.free; ++free) EXPECT_EQ(change("wrong1"), 4);
    EXPECT_EQ(change(bea.password), 4) << "changing the password waits as well";
    EXPECT_EQ(logIn(bea, "newer1").first, 4);
}

TEST_F(Logins, AClockSetBackMakesNobodyWaitLongerThanTheWaitItself) {
    EXPECT_EQ(logIn(bea, bea.password), kIn);
    realm.advanceClock(-kHour);
    EXPECT_EQ(logIn(bea, bea.password), kIn);
    for (int failure = 0; failure <= failures::kAccount.free; ++failure) EXPECT_EQ(logIn(bea, "wrong1"), kChecked);
    // The failures now lie an hour in the future. Measured from them the wait would last an hour
    // longer, yet firstWait must be enough.
    realm.advanceClock(-kHour);
    EXPECT_EQ(logIn(bea, bea.password), kHeldBack);
    realm.advanceClock(failures::kAccount.firstWait);
    EXPECT_EQ(logIn(bea, bea.password), kIn);
}

TEST_F(Logins, AnAddressThatFailsOftenWaitsButNotForLongAndNotElsewhere) {
    const std::vector<Credentials> others{realm.createPlayer("Cid"), realm.createPlayer("Dora"),
                                          realm.createPlayer("Eve"), realm.createPlayer("Finn")};
    // Takes the four accounts in turn, so that the failures pile up on the address and not on a
    // single account.
    for (int failure = 0; failure <= failures::kPeer.free; ++failure) {
        EXPECT_EQ(logIn(others[failure % others.size()], "wrong1"), kChecked) << failure;
    }
    EXPECT_EQ(logIn(bea, bea.password), kHeldBack) << "a friend on the same machine waits";
    EXPECT_EQ(logIn(bea, bea.password, "127.0.0.2"), kIn);
    realm.advanceClock(failures::kPeer.firstWait);
    EXPECT_EQ(logIn(bea, bea.password), kIn) << "but only a moment after a few typos";

    // A flood of a minute keeps the address waiting, and wears off within a few more.
    const auto flood = [&] { return logIn(others[checksSoFar() % others.size()], "wrong1", "127.0.0.3").second; };
    for (int second = 0; second < kMinute; ++second) {
        flood();
        realm.advanceClock(1);
    }
    // Goes on until one more attempt is checked and fails. A wait has then just begun, so the next
    // login is sure to be held back.
    for (int second = 0; second < failures::kPeer.longestWait && !flood(); ++second) realm.advanceClock(1);
    EXPECT_EQ(logIn(bea, bea.password, "127.0.0.3"), kHeldBack);
    realm.advanceClock(3 * kMinute);
    EXPECT_EQ(logIn(bea, bea.password, "127.0.0.3"), kIn);
}

TEST_F(Logins, PlayersOnOneMachineLogInTogether) {
    // One more than the failures that start a wait for the address, so logins still being checked
    // must not be counted as failures.
    constexpr int kTogether = failures::kPeer.free + 2;
    std::vector<Credentials> players;
    players.reserve(kTogether);
    for (int player = 0; player < kTogether; ++player) players.push_back(realm.createPlayer(format("Mate{}", player)));
    std::vector<int> results(kTogether);
    // Each starts while the one before is being checked.
    std::function<void(int)> logInFrom = [&](int index) {
        // The action starts the next login from inside this one's check, so all the checks are
        // open at once and the last login finishes first. index is copied, since the action runs
        // in another call.
        if (index + 1 < kTogether) onNextCheck([&, index] { logInFrom(index + 1); });
        // Only the result is used, because the nested logins raise the count of checks too.
        const int result = logIn(players[index], players[index].password).first;
        const std::lock_guard lock(mutex);
        results[index] = result;
    };
    logInFrom(0);
    const std::lock_guard lock(mutex);
    EXPECT_THAT(results, ::testing::Each(2));
}

TEST_F(Logins, ABindingChecksNoPasswordButTheCallersOwn) {
    const std::string form =
        format("hero_id={}&account={}&pwd={}&email=b%40example.org", ada.playerId, bea.account, bea.password);
    HttpClient stranger(realm);
    // Bea's name and password in the form are both right, so the untouched count shows that the
    // refusal comes before any look at the password.
    for (HttpClient* caller : {&stranger, &client}) {
        const int before = checksSoFar();
        EXPECT_NE(caller->resultOf("Binding.php", form), 2);
        EXPECT_EQ(checksSoFar(), before) << (caller == &client ? "in Ada's session" : "without a session");
    }
}

TEST_F(Logins, OnlyAFormThatCanSucceedIsWorthAHash) {
    const std::string beaEmail = format("{}%40example.org", bea.account);
    // The last two numbers are the expected result and the hashes it may cost. A name that does
    // not exist and a wrong address both answer 1 without a hash; a recovery or registration that
    // goes through costs exactly one.
    const struct {
        std::string endpoint, form;
        int result, hashes;
    } posts[] = {
        {"email/pwdfindback.php", "user_name=nobody&user_email=n%40example.org", 1, 0},
        {"email/pwdfindback.php", format("user_name={}&user_email=x%40example.org", bea.account), 1, 0},
        {"email/pwdfindback.php", format("user_name={}&user_email={}", bea.account, beaEmail), 3, 1},
        {"RegisterAccount.php", "DeviceID=d&username=_x&password=secret1&email=c%40example.org&auto=0",
         result::kRefused, 0},
        {"RegisterAccount.php", "DeviceID=d&username=cleo&password=secret1&email=c%40example.org&auto=0", 4, 1},
    };
    for (const auto& post : posts) {
        const int before = hashesSoFar();
        const int result = HttpClient(realm).resultOf(post.endpoint, post.form);
        EXPECT_EQ(result, post.result) << post.form;
        EXPECT_EQ(hashesSoFar() - before, post.hashes) << post.form;
    }
}

TEST_F(Logins, AFloodOfWrongPasswordsIsCheckedOnlyAFewTimes) {
    constexpr int kSeconds = 12, kAttemptsPerSecond = 10;
    const int before = checksSoFar();
    for (int second = 0; second < kSeconds; ++second) {
        for (int attempt = 0; attempt < kAttemptsPerSecond; ++attempt) EXPECT_EQ(logIn(bea, "wrong1").first, 4);
        realm.advanceClock(1);
    }
    // Of 120 attempts only a few may be checked, as each failure after the free ones lengthens the
    // wait while attempts held back cost nothing.
    EXPECT_LE(checksSoFar() - before, 2 * failures::kAccount.free) << "of " << kSeconds * kAttemptsPerSecond;
}

TEST_F(Logins, OthersAreServedWhileAPasswordIsHashed) {
    // The action asks for Ada's profile and waits for the reply while Bea's check is still open.
    // If the check held the realm up, neither could finish.
    onNextCheck([&] {
        const std::string nickname = client.call("heroinfo_thrid.php")["heroinfo"]["nickname"].asString();
        const std::lock_guard lock(mutex);
        seen = nickname;
    });
    EXPECT_EQ(logIn(bea, bea.password), kIn);
    const std::lock_guard lock(mutex);
    EXPECT_EQ(seen, "Ada");
}

TEST_F(Logins, APasswordChangedDuringTheCheckIsCheckedAgain) {
    // The old password is right when its check begins, but is replaced before the check ends. The
    // login must then be judged by the new password and fail. The change has a check of its own,
    // which does not run the action again.
    onNextCheck([&] {
        HttpClient other(realm);
        const int result = other.resultOf(
            "changePWD.php", format("username={}&oldpwd={}&newpwd=newer1&repwd=newer1", bea.account, bea.password));
        const std::lock_guard lock(mutex);
        seen = std::to_string(result);
    });
    EXPECT_EQ(logIn(bea, bea.password).first, 4);
    {
        const std::lock_guard lock(mutex);
        EXPECT_EQ(seen, "2");
    }
    EXPECT_EQ(logIn(bea, "newer1"), kIn);
}

}  // namespace
}  // namespace realm::testing
