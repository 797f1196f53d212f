/*
 * Puts the chat window together from tabs, log and input line, and passes choices between them. A
 * tab switches the log and, where it has a target, the input line too. A touch is handled in two
 * halves: touchBegan() notes the message whose sender's name lies under the finger, and
 * touchEnded() opens a small popup for that sender. From there a private chat or a friend request
 * can be started.
 */
#include "Classes/social/chat/ChatLayer.h"

#include "Classes/foundation/net/SocktChat.h"
#include "Classes/social/chat/ChatInputBar.h"
#include "Classes/social/chat/ChatLog.h"
#include "Classes/social/chat/ChatWidgets.h"

namespace game {
namespace {

constexpr float kPollSeconds = 0.5f;

struct TabButton {
    ChatTab tab;
    const char* captionKey;
    /// Where messages go once the tab is chosen; without one they go where they went before.
    std::optional<SendTarget> target;
};

constexpr TabButton kTabs[] = {
    {ChatTab::All, "Msg_zh", {}},
    {ChatTab::World, "Msg_sj", SendTarget::World},
    {ChatTab::Team, "Msg_jt", SendTarget::Team},
    {ChatTab::Private, "Msg_sl", SendTarget::Private},
    {ChatTab::System, "Msg_xt", {}},
};

}  // namespace

void ChatLayer::initChatWithDelegate(ChatLayerDelegate* owner) {
    owner_ = weakOwner(owner);
    background_ = add(sprite("talk-bg.png")).at(visible().centre());
    addTabs();
    addMenu(*background_, 0, chat::kMenuPriority)
        .add(button("main-HUO-closeBN.png", [this] { backButton(); }))
        .atFraction(0.94f, 0.92f);
    log_ = background_->add(make<ChatLog>(background_->size()));
    // Scrolling forgets the noted name, so a drag that began on a name does not open the popup
    // when the finger lifts.
    log_->onScroll([this] { touched_.reset(); });
    input_ = background_->add(make<ChatInputBar>(background_->size()));

    playButtonSound();
    // Needs the tabs and the log, so it comes after both are made. It also fills the log at once,
    // ahead of the first poll.
    chooseTab(ChatTab::All);
    log_->schedule(&ChatLog::refreshPublickWindow, kPollSeconds);
}

void ChatLayer::addTabs() {
    tabs_ = &addMenu(*background_, 0, chat::kMenuPriority);
    Point next = background_->size().at(0.126f, 0.83f);
    for (const TabButton& tab : kTabs) {
        // The reference to the tab may be kept, since kTabs lasts as long as the program.
        const auto chosen = [this, &tab] {
            chooseTab(tab.tab);
            if (tab.target) input_->defSendTo(*tab.target);
        };
        const auto item = chat::channelButton(tab.captionKey, chosen);
        item->setDisabled(sprite("levelup-BN-off.png"));
        // The tag is the ChatTab value, by which setChannelItemDisable() finds the button again.
        tabs_->add(item).tag(static_cast<int>(tab.tab)).at(next);
        next.x += item->width() + 0.04f * unit().width;
    }
}

void ChatLayer::chooseTab(ChatTab tab) {
    removeTips();
    setChannelItemDisable(tab);
    log_->showTab(tab);
}

void ChatLayer::setChannelItemDisable(ChatTab tab) {
    for (const TabButton& each : kTabs) {
        // The chosen tab is disabled, which shows its "off" picture and keeps it from being chosen
        // twice.
        tabs_->childByTag<MenuItem>(static_cast<int>(each.tab))->setEnabled(each.tab != tab);
    }
}

void ChatLayer::backButton() {
    if (owner_) owner_->revmoveChatLayer();
}

// A sender's name

bool ChatLayer::touchBegan(const Touch& touch) {
    touched_.reset();
    // The popup lies over the log, so a touch on it must not pick a name from the row beneath.
    if (namePopup_ && namePopup_->contains(touch.location)) return true;
    if (const ChatBody* entry = log_->senderAt(touch.location)) touched_ = *entry;
    return true;
}

void ChatLayer::touchEnded(const Touch& touch) {
    if (namePopup_ && !namePopup_->contains(touch.location)) removeTips();
    // The player's own name offers nothing. A touch outside the popup has closed it by now,
    // whether or not it hit another name.
    if (!touched_ || touched_->name == hero().nickname) return;
    // The partner is listed together with the clientId before the popup offers a private chat,
    // because the input line later finds the receiver by name alone.
    input_->rememberPartner({touched_->name, touched_->clientId});
    addChatOrFirendBG(touched_->name);
}

void ChatLayer::addChatOrFirendBG(const std::string& name) {
    removeTips();
    namePopup_ = background_->add(sprite("talk-Fcbg.png"), 1).atFraction(0.4f, 0.5f).get();
    Menu& menu = addMenu(*namePopup_, 0, chat::kMenuPriority);
    const auto offer = [&menu](const char* captionKey, FontSize size, float y, Callback tapped) {
        MenuItem& item = *menu.add(silentButton(packaged("Login-BN01.png"), std::move(tapped))).atFraction(0.5f, y);
        addCaption(item, boldLabel(text(captionKey), size, colour::ink));
    };
    offer("Msg_sl", {24, 20}, 0.7f, [this, name] { showPriChat(name); });
    offer("Msg_jwhy", {24, 16}, 0.27f, [this, name] { addFriednRequest(name); });
}

void ChatLayer::showPriChat(const std::string& name) {
    removeTips();
    input_->defSendTo(SendTarget::Private, name);
}

void ChatLayer::addFriednRequest(const std::string& name) {
    if (SocktChat::share().sendInfoToServer(ChatPacket::AddFriend, name, -1, "0")) {
        GeneralMethod::showNotice(text("Msg_hyqq"));
    }
    // The popup goes a moment later and whether or not the request was sent.
    scheduleOnce(&ChatLayer::removeTips, 0.1f);
}

void ChatLayer::removeTips() { dismiss(namePopup_); }

}  // namespace game
