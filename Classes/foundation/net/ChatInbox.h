// What the chat server has said: written by the connection's thread, copied out by the main thread.
#pragma once

#include <array>
#include <atomic>
#include <deque>
#include <mutex>
#include <optional>

#include "Classes/foundation/net/ChatBody.h"
#include "Classes/foundation/net/ChatWire.h"
#include "Classes/foundation/net/WorldBossState.h"

namespace game {

class YLocalizedStringGetter;

/// The boss as the answer to a fight request describes it.
struct BossOpponent {
    std::string catalogueId;
    std::string picture;
    int life = 0;
    int attack = 0;
};

class ChatInbox {
public:
    static constexpr std::size_t kChannelCap = 50;
    static constexpr std::size_t kAllCap = 100;

    /// Made on the main thread.
    ChatInbox();

    /// Handles one message and says what it was.
    ChatCommand receive(std::string_view message);
    /// Forgets the authorization and the messages of a connection that has ended.
    void connectionEnded();

    bool authorized() const { return authorization_; }
    std::vector<ChatBody> messages(ChatChannel channel) const;
    std::vector<ChatBody> allMessages() const;
    void setSystemBodyTrue(int index);

    WorldBossState worldBoss() const;
    bool isBossCard(std::string_view catalogueId) const;
    bool answerArrived() const { return answerArrived_; }
    void clearAnswerArrived();
    /// Once after each answer to a fight request.
    std::optional<BossOpponent> takeOpponent();

private:
    void recvSystemBroad(const std::string& content);
    void preRecvPublicChat(const std::string& inner);
    void preRecvPrivateChat(const std::string& inner);
    void recvAuthorizationDone(const std::string& inner);
    void recvQuitInfo(const std::string& reason);
    void preRecvWolrdBoss(const std::string& inner);
    void enqueue(const ChatBody& body);

    static std::size_t indexOf(ChatChannel channel) { return static_cast<std::size_t>(channel) - 1; }

    const YLocalizedStringGetter& texts_;
    std::atomic<bool> authorization_ = false;
    std::atomic<bool> answerArrived_ = false;

    mutable std::mutex mutex_;
    std::array<std::deque<ChatBody>, 4> channels_;
    std::deque<ChatBody> all_;
    WorldBossState boss_;
    std::optional<BossOpponent> opponent_;
};

}  // namespace game
