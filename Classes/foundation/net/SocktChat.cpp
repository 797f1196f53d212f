/*
 * Sends chat and world-boss packets and hands the screens what has come back. linkSockt opens a
 * ChatConnection that delivers into the inbox, and the readers and pollers ask that inbox. Packets
 * other than the authorization itself go out only once the link is up and the authorization has
 * been answered. They all end in send, which notes whether an answer is due and links again when
 * the connection turns out to be broken.
 */
#include "Classes/foundation/net/SocktChat.h"

#include "Classes/foundation/model/Enemy.h"
#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/net/CBase64.h"
#include "Classes/foundation/net/ChatConnection.h"
#include "Classes/foundation/net/ChatInbox.h"
#include "Classes/foundation/net/ServerList.h"
#include "Classes/foundation/text/YLocalizedStringGetter.h"

namespace game {
namespace {

/// Holds the session key: never log it.
std::string authorizationPacket() {
    // The player object is turned into text first and then travels as the data of the outer
    // packet.
    const Json player = Json::object({{"heroid", std::to_string(hero().id)}, {"key", hero().sessionKey}});
    return packetText(chatPacket("authorization", packetText(player)));
}

// Fills the opponent record with a deck of one card. Its life and attack come from the boss, while
// level, star and cost are fixed.
void prepareOpponent(const BossOpponent& boss) {
    constexpr int kLevel = 100, kStar = 5, kCost = 20;
    const auto card = make<Card>(boss.catalogueId, false);
    card->level = kLevel;
    card->star = kStar;
    card->cost = kCost;
    card->setStats(boss.life, boss.attack);

    enemy().deck = {card};
    enemy().life = boss.life;
    enemy().name = YLocalizedStringGetter::share().getCardNameStr(boss.catalogueId);
    enemy().picture = boss.picture;
}

}  // namespace

SocktChat::SocktChat() : inbox_(std::make_unique<ChatInbox>()) {}

// Defined here, where ChatInbox and ChatConnection are complete types, because the header only
// declares them and unique_ptr needs the full type to delete. The connection is declared after the
// inbox and so is destroyed before it.
SocktChat::~SocktChat() = default;

// An existing connection is never replaced here, so a new address or new timings count only after
// closeSocket. The result is also 0 while still connecting and when already authorized.
int SocktChat::linkSockt(std::string_view address, int port) {
    if (!connection_) {
        connection_ = ChatConnection::open(address, port, authorizationPacket(), timings_, *inbox_);
        return 0;
    }
    if (!getIsLink() || getAuthorization()) return 0;
    connection_->authorizeAgain(authorizationPacket());
    return 1;
}

int SocktChat::linkSockt() { return linkSockt(ServerList::share().socketip, ServerList::share().port); }

void SocktChat::tryConnectServerAgain() {
    log("----------重新连接服务器-----------");
    linkSockt();
}

void SocktChat::closeSocket() {
    if (!connection_) return;
    if (!getIsLink()) log("-------------服务器断开连接---------------");
    // The connection delivers into the inbox, so it goes before the inbox is told to empty its
    // queues.
    connection_.reset();
    inbox_->connectionEnded();
}

ConnectState SocktChat::getConnectState() const { return connection_ ? connection_->state() : ConnectState::Closed; }

bool SocktChat::getAuthorization() const { return inbox_->authorized(); }

bool SocktChat::sendInfoToServer(ChatPacket type, std::string_view data, int arg, std::string_view extra) {
    // Handled first because sendWorldBoss makes the same checks itself; after beginSending the
    // attempt would be logged twice.
    if (type == ChatPacket::WorldBoss) return sendWorldBoss(static_cast<BossRequest>(arg), data, extra);
    if (!beginSending()) return false;
    // Must come before the check below, since this is the packet that obtains the authorization.
    if (type == ChatPacket::Authorization) return sendAuthorization();
    if (!getAuthorization()) return false;
    switch (type) {
        case ChatPacket::SystemBroad: return sendSystemBroad(data);
        case ChatPacket::PublicChat: return sendPublicChat(data);
        case ChatPacket::PrivateChat: return sendPrivateChat(data, arg);
        case ChatPacket::AddFriend: return sendAddFriendRequest(data);
        default: return false;
    }
}

bool SocktChat::sendWorldBoss(BossRequest request, std::string_view data, std::string_view extra) {
    if (!beginSending()) return false;
    if (!getAuthorization()) {
        log("请先授权");
        return false;
    }
    // The totals and `extra` travel in Base64, so an `extra` of "0" goes out as "MA==", while the
    // request's number stays plain.
    const std::string packet = packetText(chatPacket("worldBoss", data)
                                              .set("post_atk", enCodeContent(hero().getTotalATK()))
                                              .set("post_hp", enCodeContent(hero().getTotalHP()))
                                              .set("type", static_cast<int>(request))
                                              .set("upGold", enCodeContent(extra)));
    log("编码后的数据:{}", packet);
    // A purchase is sent as a packet without a sure answer, so waitUntilSettled does not wait for
    // one of its own.
    const bool sent =
        send(packet, request == BossRequest::Purchase ? std::nullopt : std::optional(ChatCommand::WorldBoss));
    if (sent) log("sendSystemBroad:发送成功");
    return sent;
}

std::vector<ChatBody> SocktChat::messages(ChatChannel channel) const { return inbox_->messages(channel); }
std::vector<ChatBody> SocktChat::allMessages() const { return inbox_->allMessages(); }
void SocktChat::setSystemBodyTrue(int index) { inbox_->setSystemBodyTrue(index); }
WorldBossState SocktChat::worldBoss() const { return inbox_->worldBoss(); }
bool SocktChat::isBossCard(std::string_view catalogueId) const { return inbox_->isBossCard(catalogueId); }
void SocktChat::clearAnswerArrived() { inbox_->clearAnswerArrived(); }

bool SocktChat::answerArrived() {
    if (!inbox_->answerArrived()) return false;
    // Done here and not on the connection's thread, because the old deck's cards may still hold sprites.
    if (const auto boss = inbox_->takeOpponent()) prepareOpponent(*boss);
    return true;
}

std::string SocktChat::enCodeContent(std::string_view text) { return CBase64::Encode(text); }

// The exchange clears the flag, so one extra authorization covers all unanswered packets sent so
// far and a second call does not repeat it. Without a connection there is nothing to wait for, and
// the result is true.
bool SocktChat::waitUntilSettled(std::chrono::milliseconds timeout) {
    // The server takes packets in order, so the answer to one more authorization vouches for all before it.
    if (std::exchange(sentWithoutAnswer_, false) && getAuthorization()) sendAuthorization();
    return !connection_ || connection_->waitUntilSettled(timeout);
}

bool SocktChat::beginSending() const {
    if (!getIsLink()) {
        log("-------------服务器未连接--------------");
        return false;
    }
    log("CD---时间:{}", worldBoss().datel);
    log("---------------向服务器发送数据包----------------");
    return true;
}

bool SocktChat::sendAuthorization() { return send(authorizationPacket(), ChatCommand::AuthorizationDone); }

bool SocktChat::sendSystemBroad(std::string_view text) {
    return send(packetText(chatPacket("system_broad", text)), std::nullopt);
}

bool SocktChat::sendPublicChat(std::string_view text) {
    const std::string packet = packetText(chatPacket("public_chat", text));
    // This is the size of the whole packet in bytes, not the length of the typed text.
    log("聊天内容大小为：{}", packet.size());
    return send(packet, ChatCommand::PublicChat);
}

// The text is encoded and put beside the receiver in an inner object, whose own text becomes the
// data of the packet.
bool SocktChat::sendPrivateChat(std::string_view text, int receiver) {
    const Json inner = Json::object({{"data", enCodeContent(text)}, {"toclientid", receiver}});
    return send(packetText(chatPacket("private_chat", packetText(inner))), ChatCommand::PrivateChat);
}

bool SocktChat::sendAddFriendRequest(std::string_view text) {
    const std::string packet = packetText(chatPacket("addfriend", text));
    log("编码后的数据:{}", packet);
    return send(packet, std::nullopt);
}

// Needs a connection, which callers make sure of by checking the link or the authorization first.
// On a broken link it closes and links again but does not repeat the packet: the caller gets false
// and has to send it anew.
bool SocktChat::send(const std::string& packet, std::optional<ChatCommand> answer) {
    if (!answer) sentWithoutAnswer_ = true;
    const ChatConnection::Sent sent = connection_->send(packet, answer);
    if (sent == ChatConnection::Sent::Broken) {
        // Has to come before linking again, because linkSockt opens a connection only when there
        // is none.
        closeSocket();
        tryConnectServerAgain();
    }
    return sent == ChatConnection::Sent::Yes;
}

}  // namespace game
