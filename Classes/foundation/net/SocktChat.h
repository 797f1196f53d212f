// The client of the chat server, which also runs the world boss. Screens send and then poll; nothing here blocks.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Classes/foundation/Engine.h"
#include "Classes/foundation/net/ChatBody.h"
#include "Classes/foundation/net/ChatTimings.h"
#include "Classes/foundation/net/WorldBossState.h"

namespace game {

class ChatConnection;
class ChatInbox;
enum class ChatCommand;

enum class ChatPacket {
    SystemBroad = 0,
    PublicChat = 1,
    PrivateChat = 2,
    Authorization = 3,
    WorldBoss = 6,
    AddFriend = 7,
};

enum class ConnectState { Closed = 0, Connecting = 1, Connected = 2, Communicating = 3 };

/// For the main thread. The connection has a thread of its own, so every reader returns a copy.
class SocktChat : public Singleton<SocktChat> {
public:
    SocktChat();
    ~SocktChat();

    /// Starts connecting, as the player of the profile, and returns 0. When connected but not yet authorized, asks
    /// for the authorization again and returns 1.
    int linkSockt(std::string_view address, int port);
    /// Links to the current server of the server list.
    int linkSockt();
    void tryConnectServerAgain();
    /// Also empties the queues; the world boss's state stays.
    void closeSocket();

    ConnectState getConnectState() const;
    bool getIsLink() const { return getConnectState() > ConnectState::Connecting; }
    bool getAuthorization() const;

    /// True when the packet went out. `arg` is a private message's receiver or the world-boss request.
    bool sendInfoToServer(ChatPacket type, std::string_view data, int arg = 0, std::string_view extra = {});
    /// sendInfoToServer for the world boss; `extra` travels as "upGold".
    bool sendWorldBoss(BossRequest request, std::string_view data = "0", std::string_view extra = "0");

    /// The latest 50 of one channel, oldest first.
    std::vector<ChatBody> messages(ChatChannel channel) const;
    /// The latest 100 of all channels, oldest first.
    std::vector<ChatBody> allMessages() const;
    /// Marks that entry of the system channel as shown.
    void setSystemBodyTrue(int index);

    WorldBossState worldBoss() const;
    /// Whether this is the catalogue id of the boss's card. Never, while no boss is known.
    bool isBossCard(std::string_view catalogueId) const;
    /// Call before a world-boss request, then poll answerArrived.
    void clearAnswerArrived();
    /// Once this has returned true for a fight request, the opponent record holds the boss.
    bool answerArrived();

    /// Base64.
    static std::string enCodeContent(std::string_view text);

    /// Takes effect at the next link.
    void setTimings(const ChatTimings& timings) { timings_ = timings; }
    /// For a driver on a virtual clock. Blocks until the connection is made or refused, what was sent has had its
    /// answer, and what has arrived is handled. When the time runs out it gives those answers up and returns false.
    bool waitUntilSettled(std::chrono::milliseconds timeout = std::chrono::seconds(5));

private:
    /// Whether the link is up; logs the attempt either way.
    bool beginSending() const;
    bool sendAuthorization();
    bool sendSystemBroad(std::string_view text);
    bool sendPublicChat(std::string_view text);
    bool sendPrivateChat(std::string_view text, int receiver);
    bool sendAddFriendRequest(std::string_view text);
    /// `answer` is the kind of message that the server sends back, if it always does.
    bool send(const std::string& packet, std::optional<ChatCommand> answer);

    ChatTimings timings_;
    bool sentWithoutAnswer_ = false;
    std::unique_ptr<ChatInbox> inbox_;
    std::unique_ptr<ChatConnection> connection_;
};

}  // namespace game
