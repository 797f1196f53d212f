/*
 * Sorts each incoming message by its command and keeps the results for other threads under one
 * mutex. Chat goes into a queue per channel and a joint queue, boss answers into boss_ and
 * opponent_. Readers get copies, so they hold no lock while using them. The handlers behind
 * receive run with the lock held and must not take it again.
 */
#include "Classes/foundation/net/ChatInbox.h"

#include "Classes/foundation/net/CBase64.h"
#include "Classes/foundation/net/Redaction.h"
#include "Classes/foundation/text/YLocalizedStringGetter.h"

namespace game {
namespace {

constexpr std::size_t kLongestText = 1023;
constexpr std::size_t kLongestPrefix = 9;

/// Null unless the text is a JSON object.
Json parseObject(std::string_view text) {
    // Unreadable text and JSON of another type both end as null, so callers need a single test.
    const Json value = Json::parse(text).value_or(Json());
    return value.isObject() ? value : Json();
}

/// What is too long stays as it came.
std::string decoded(const Json& member, std::size_t room = kLongestText) {
    return CBase64::Decode(member.asString(), room).value_or(member.asString());
}

// Data too long to decode within the limit is replaced by the whole inner text, not by the encoded
// member.
std::string contentOf(const Json& chat, const std::string& inner) {
    return CBase64::Decode(chat["data"].asString(), kLongestText).value_or(inner);
}

void append(std::deque<ChatBody>& queue, const ChatBody& body, std::size_t cap) {
    // The oldest message makes room first, so the queue stays within its cap.
    if (queue.size() >= cap) queue.pop_front();
    queue.push_back(body);
}

}  // namespace

ChatInbox::ChatInbox() : texts_(YLocalizedStringGetter::share()) {}

ChatCommand ChatInbox::receive(std::string_view message) {
    std::string inner;
    // Decoding works on local data, so it is done before the lock is taken.
    const ChatCommand command = deCodeContent(message, inner);
    const std::lock_guard lock(mutex_);
    switch (command) {
        case ChatCommand::SystemBroad: recvSystemBroad(inner); break;
        case ChatCommand::PublicChat: preRecvPublicChat(inner); break;
        case ChatCommand::PrivateChat: preRecvPrivateChat(inner); break;
        case ChatCommand::AuthorizationDone: recvAuthorizationDone(inner); break;
        case ChatCommand::Quit: recvQuitInfo(inner); break;
        case ChatCommand::WorldBoss: preRecvWolrdBoss(inner); break;
        case ChatCommand::Unknown: log("收到的是错误消息"); [[fallthrough]];
        case ChatCommand::Authorization: log("其他消息:{}", redactedReply(inner)); break;
    }
    return command;
}

// Chats and the authorization end with the link; the boss state and a waiting opponent stay.
void ChatInbox::connectionEnded() {
    const std::lock_guard lock(mutex_);
    authorization_ = false;
    channels_ = {};
    all_.clear();
}

std::vector<ChatBody> ChatInbox::messages(ChatChannel channel) const {
    const std::lock_guard lock(mutex_);
    const auto& queue = channels_[indexOf(channel)];
    return {queue.begin(), queue.end()};
}

std::vector<ChatBody> ChatInbox::allMessages() const {
    const std::lock_guard lock(mutex_);
    return {all_.begin(), all_.end()};
}

void ChatInbox::setSystemBodyTrue(int index) {
    const std::lock_guard lock(mutex_);
    auto& queue = channels_[indexOf(ChatChannel::System)];
    // The index refers to the system channel's queue as it is now; one outside it is ignored. Only
    // this copy is marked, not the one in all_.
    if (index >= 0 && index < std::ssize(queue)) queue[static_cast<std::size_t>(index)].shown = true;
}

WorldBossState ChatInbox::worldBoss() const {
    const std::lock_guard lock(mutex_);
    return boss_;
}

bool ChatInbox::isBossCard(std::string_view catalogueId) const {
    const std::lock_guard lock(mutex_);
    // Without the first test an empty id would match while no boss name is known.
    return !catalogueId.empty() && catalogueId == boss_.bossName;
}

// Meant to run before a boss request goes out; afterwards it would wipe an answer that has already
// arrived.
void ChatInbox::clearAnswerArrived() {
    const std::lock_guard lock(mutex_);
    answerArrived_ = false;
    boss_.latest = BossAnswer::None;
    boss_.rewardsArrived = false;
    opponent_.reset();
}

std::optional<BossOpponent> ChatInbox::takeOpponent() {
    const std::lock_guard lock(mutex_);
    // Hands the opponent over once; a second call gets nothing until another fight answer arrives.
    return std::exchange(opponent_, std::nullopt);
}

void ChatInbox::recvSystemBroad(const std::string& content) {
    enqueue({.channel = ChatChannel::System, .vip = "0", .content = content});
}

void ChatInbox::preRecvPublicChat(const std::string& inner) {
    const Json chat = parseObject(inner);
    if (chat.isNull()) return;
    // The name counts as encoded only when "data" is present; with empty data it is taken as it
    // stands.
    enqueue({.channel = ChatChannel::Public,
             .vip = chat["vip"].toString(),
             .name = chat["data"].asString().empty() ? chat["name"].asString() : decoded(chat["name"]),
             .suffix = " " + texts_.getStringByKey("talk_shuo"),
             .content = contentOf(chat, inner),
             .clientId = chat["clientid"].toInt()});
}

void ChatInbox::preRecvPrivateChat(const std::string& inner) {
    const Json chat = parseObject(inner);
    if (chat.isNull()) return;
    // The prefix has its own limit of 9 bytes. A longer one is shown in its encoded form.
    enqueue({.channel = ChatChannel::Private,
             .prefix = decoded(chat["benga"], kLongestPrefix),
             .name = decoded(chat["name"]),
             .suffix = decoded(chat["end"]),
             .content = contentOf(chat, inner),
             .clientId = chat["clientid"].toInt()});
}

void ChatInbox::recvAuthorizationDone(const std::string& inner) {
    // Any JSON object grants the authorization, whatever its members; other text leaves the state
    // as it was.
    if (!parseObject(inner).isNull()) authorization_ = true;
}

void ChatInbox::recvQuitInfo(const std::string& reason) {
    log("被迫下线通知消息!");
    log("Quit:{}", reason);
}

void ChatInbox::preRecvWolrdBoss(const std::string& inner) {
    log("Boss返回解析：{}", inner);
    // Set before parsing, so an unreadable answer counts as Other and not as the previous kind.
    boss_.latest = BossAnswer::Other;
    if (const Json answer = parseObject(inner); answer.isNull()) {
        log("parse false!");
    } else {
        log("parse successed!");
        log("{}----cd_s", boss_.datel);
        // A readable boss answer also proves the authorization, so the connection stops asking for
        // it.
        authorization_ = true;
        // Must come before the opponent is built, which takes its name, life and attack from the
        // updated boss_.
        boss_.apply(answer);
        const int type = answer["type"].toInt();
        if (type == static_cast<int>(BossRequest::Fight)) {
            opponent_ = {boss_.bossName, answer["bossPicName"].asString(), boss_.bossHP, boss_.bossAtk};
        }
        log("返回类型:{}----CDSockt时间:{}", boss_.bossOpen ? format("类型为{}", type) : "", boss_.datel);
    }
    // Also after an unreadable answer, so that the screen that waits for it goes on.
    answerArrived_ = true;
}

// Stores two independent copies. Each queue has its own cap, so a message may leave one while the
// other still holds it.
void ChatInbox::enqueue(const ChatBody& body) {
    append(channels_[indexOf(body.channel)], body, kChannelCap);
    append(all_, body, kAllCap);
}

}  // namespace game
