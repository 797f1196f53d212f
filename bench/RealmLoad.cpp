// The realm under many players on loopback: each buys, chats and now and then logs in again, with and without a flood
// of wrong passwords and a crowd of connections that send nothing or only the start of a request. Every case runs for a
// few seconds of real time and then stops; the figures are the players' replies a second and how long they waited.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Text.h"
#include "realm/Realm.h"
#include "realm/core/Secrets.h"
#include "realm/model/Player.h"
#include "tests/realm/support/Clients.h"

namespace {

using Clock = std::chrono::steady_clock;
using realm::testing::ChatClient;
using realm::testing::HttpClient;
using realm::testing::Socket;

constexpr int kPlayers = 16;
constexpr int kFlooders = 8;
/// Split between the two ports, more than either holds, and half of them having sent the start of a request.
constexpr int kIdleSockets = 600;
constexpr auto kRunTime = std::chrono::seconds(5);
/// A player logs in again every this many rounds.
constexpr int kRoundsALogin = 10;
/// Each address holds less than the realm's share for one address.
constexpr int kIdleAddresses = 8;

struct Load {
    bool flood = false;
    bool idle = false;
};

/// A realm in a data folder of its own, which it leaves behind empty.
class Stage {
public:
    Stage() {
        if (!::mkdtemp(folder_.data())) throw std::runtime_error("no temporary folder");
        realm_ = std::make_unique<realm::Realm>(realm::Options{.dataDir = folder_, .seed = 1});
    }
    ~Stage() {
        realm_.reset();
        std::filesystem::remove_all(folder_);
    }
    Stage(const Stage&) = delete;

    realm::Realm& realm() { return *realm_; }

private:
    std::string folder_ = std::filesystem::temp_directory_path() / "realm-load-XXXXXX";
    std::unique_ptr<realm::Realm> realm_;
};

/// One player's connections, as the game holds them, from an address of its own as on a network.
class Client {
public:
    Client(realm::Realm& realm, realm::Credentials credentials, const std::string& from)
        : http_(realm, from), chat_(realm, from), credentials_(std::move(credentials)) {
        logIn();
    }

    /// Buys, chats and sometimes logs in; notes how long each reply took.
    void playRound(int round, std::vector<Clock::duration>& waits) {
        waits_ = &waits;
        if (round % kRoundsALogin == kRoundsALogin - 1) logIn();
        timed([&] { http_.call("buyMallGoods.php", "class=4&vip=0"); });
        const std::string line = engine::format("{} says {}", credentials_.playerId, round);
        timed([&] {
            chat_.send("public_chat", line);
            hear("public_chat", line);
        });
    }

private:
    void timed(const std::function<void()>& work) {
        const Clock::time_point begin = Clock::now();
        work();
        if (waits_) waits_->push_back(Clock::now() - begin);
    }

    /// As the game does: the account, then the player, then the chat with the new key.
    void logIn() {
        const std::string form = engine::format("username={}&password={}", credentials_.account, credentials_.password);
        engine::Json account;
        timed([&] { account = http_.call("LoginAccount.php", form); });
        const std::string key = account["key"].asString();
        if (key.empty()) throw std::runtime_error("a login was refused: " + account.dump());
        timed([&] { http_.call("LoginHeroInfo_.php", engine::format("id={}&key={}", credentials_.playerId, key)); });
        const engine::Json claim =
            engine::Json::object({{"heroid", std::to_string(credentials_.playerId)}, {"key", key}});
        timed([&] {
            chat_.send("authorization", claim.dump() + '\n');
            hear("authorization_done", "");
        });
    }

    /// Skips the others' lines up to the realm's answer to our own.
    void hear(std::string_view command, std::string_view line) {
        for (ChatClient::Message message = chat_.next(); !message.command.empty(); message = chat_.next()) {
            if (message.command == "authorization") throw std::runtime_error("the chat refused a key");
            if (message.command != command) continue;
            if (line.empty() || realm::fromBase64(message.inner["data"].asString()) == line) return;
        }
        throw std::runtime_error("the chat connection closed");
    }

    HttpClient http_;
    ChatClient chat_;
    realm::Credentials credentials_;
    std::vector<Clock::duration>* waits_ = nullptr;
};

std::string idleAddress(int index) { return engine::format("127.0.0.{}", 10 + index % kIdleAddresses); }

/// The crowd and the realm's end of it share this process.
void allowManyFiles() {
    constexpr rlim_t kEnough = 4096;
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::max(files.rlim_cur, std::min(files.rlim_max, kEnough));
    ::setrlimit(RLIMIT_NOFILE, &files);
}

void measureLoad(benchmark::State& state, Load load) {
    allowManyFiles();
    for ([[maybe_unused]] auto iteration : state) {
        Stage stage;
        realm::Realm& realm = stage.realm();
        std::vector<std::unique_ptr<Client>> clients;
        for (int number = 0; number < kPlayers; ++number) {
            const realm::Credentials credentials = realm.createPlayer(engine::format("Loader{}", number));
            realm.withPlayer(credentials.playerId,
                             [](realm::Player& player) { player.setBalance(realm::Currency::Gems, 100'000'000); });
            clients.push_back(std::make_unique<Client>(realm, credentials, engine::format("127.0.1.{}", 1 + number)));
        }
        const realm::Credentials target = realm.createPlayer("Target");
        std::vector<std::unique_ptr<Socket>> crowd;
        for (int index = 0; load.idle && index < kIdleSockets; ++index) {
            const bool onHttp = index % 2 == 0;
            crowd.push_back(std::make_unique<Socket>(onHttp ? realm.port() : realm.chatPort(), idleAddress(index / 2)));
            if (index % 4 >= 2) crowd.back()->send(onHttp ? "GET /orv" : R"({"cmd":)");
        }

        std::mutex gathering;
        std::vector<Clock::duration> waits;
        std::string failure;
        std::atomic<int> wrongLogins = 0;
        const Clock::time_point begin = Clock::now(), end = begin + kRunTime;
        {
            std::vector<std::jthread> threads;
            threads.reserve(kPlayers + kFlooders);
            for (auto& client : clients) {
                threads.emplace_back([&, &client = *client] {
                    std::vector<Clock::duration> own;
                    try {
                        for (int round = 0; Clock::now() < end; ++round) client.playRound(round, own);
                    } catch (const std::exception& error) {
                        const std::scoped_lock lock(gathering);
                        failure = error.what();
                    }
                    const std::scoped_lock lock(gathering);
                    waits.insert(waits.end(), own.begin(), own.end());
                });
            }
            for (int flooder = 0; load.flood && flooder < kFlooders; ++flooder) {
                threads.emplace_back([&] {
                    HttpClient http(realm, "127.0.0.2");
                    for (int attempt = 0; Clock::now() < end; ++attempt) {
                        http.call("LoginAccount.php",
                                  engine::format("username={}&password=wrong{}", target.account, attempt));
                        ++wrongLogins;
                    }
                });
            }
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
        state.SetIterationTime(seconds);
        if (!failure.empty() || waits.empty()) {
            state.SkipWithError(("a player failed: " + failure).c_str());
            return;
        }

        std::ranges::sort(waits);
        const auto inMilliseconds = [](Clock::duration wait) {
            return std::chrono::duration<double, std::milli>(wait).count();
        };
        state.counters["replies/s"] = static_cast<double>(waits.size()) / seconds;
        state.counters["median_ms"] = inMilliseconds(waits[waits.size() / 2]);
        state.counters["p95_ms"] = inMilliseconds(waits[waits.size() * 95 / 100]);
        state.counters["wrong_logins/s"] = wrongLogins / seconds;
        // A newcomer on each port, while the crowd is still there.
        const Clock::time_point httpBegin = Clock::now();
        HttpClient(realm).call("verfyversion.php");
        state.counters["newcomer_http_ms"] = inMilliseconds(Clock::now() - httpBegin);
        const Clock::time_point chatBegin = Clock::now();
        ChatClient(realm).authorize(target.playerId, "no key of its own");
        state.counters["newcomer_chat_ms"] = inMilliseconds(Clock::now() - chatBegin);
        std::size_t held = 0;
        for (auto& socket : crowd) held += !socket->closesWithin(std::chrono::milliseconds(0));
        state.counters["idle_held"] = static_cast<double>(held);
    }
}

void measureQuiet(benchmark::State& state) { measureLoad(state, {}); }
void measureFlood(benchmark::State& state) { measureLoad(state, {.flood = true}); }
void measureIdle(benchmark::State& state) { measureLoad(state, {.idle = true}); }
void measureFloodAndIdle(benchmark::State& state) { measureLoad(state, {.flood = true, .idle = true}); }

// Each `realm-load` case runs for kRunTime, and repetitions are asked for on the command line.
BENCHMARK(measureQuiet)->Name("RealmLoad/quiet")->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(measureFlood)->Name("RealmLoad/wrong_logins")->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(measureIdle)->Name("RealmLoad/idle_sockets")->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(measureFloodAndIdle)->Name("RealmLoad/both")->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
