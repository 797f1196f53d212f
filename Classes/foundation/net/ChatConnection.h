// The link to the chat server. Its thread connects, authorizes, keeps the link alive, receives, and connects anew
// when one of its own packets finds the link broken. Every wait ends as soon as the object is destroyed.
#pragma once

#include <netinet/in.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "Classes/foundation/net/ChatWire.h"
#include "Classes/foundation/net/SocktChat.h"

namespace game {

class ChatConnection {
public:
    enum class Sent { Yes, No, Broken };

    /// Null when the address is none or no socket can be had. `authorization` is the finished packet, so the thread
    /// never needs the profile.
    static std::unique_ptr<ChatConnection> open(std::string_view address, int port, std::string authorization,
                                                const ChatTimings& timings, ChatInbox& inbox);
    ~ChatConnection();

    ConnectState state() const { return state_; }
    /// From any thread. waitUntilSettled will wait for a message of the kind `answer`.
    Sent send(std::string_view packet, std::optional<ChatCommand> answer);
    /// Has the thread ask for the authorization now, and from now on with this packet.
    void authorizeAgain(std::string authorization);
    bool waitUntilSettled(std::chrono::milliseconds timeout);

private:
    using Clock = std::chrono::steady_clock;

    ChatConnection(const ChatTimings& timings, ChatInbox& inbox) : timings_(timings), inbox_(inbox) {}

    void run();
    bool connect();
    /// Returns when the link is broken or the object is being destroyed.
    void serve();
    Sent sendAuthorization();
    Sent sendKeepAlive();
    void receive(ChatSplitter& splitter);
    /// Waits for these events on the socket, if any, until `deadline` or a wake-up. True when one came.
    bool waitFor(short events, Clock::time_point deadline);
    void wake() const;
    bool isSettled() const;

    /// Changes the guarded members and tells whoever waits for them.
    template <class Change>
    void update(Change change) {
        const std::lock_guard lock(mutex_);
        change();
        changed_.notify_all();
    }

    const ChatTimings timings_;
    ChatInbox& inbox_;
    sockaddr_in address_{};
    int wakeUp_ = -1;
    std::atomic<ConnectState> state_ = ConnectState::Connecting;
    std::atomic<bool> stopping_ = false;

    // The lock also serialises writes with the replacing of the socket, which only the thread does.
    std::mutex mutex_;
    std::condition_variable changed_;
    int socket_ = -1;
    std::string authorization_;
    bool authorizationDue_ = true;
    bool refused_ = false;
    bool peerClosed_ = false;
    bool receiving_ = false;
    std::multiset<ChatCommand> awaited_;

    std::thread thread_;
};

}  // namespace game
