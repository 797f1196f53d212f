/*
 * Builds the input line of the chat window and sends what is written there to the chosen target.
 * The target and the partner's name are the state that decides everything else: defSendTo() sets
 * both, then rebuilds the target button, the partner's name plate and the text field to match. The
 * two lists that open above the line lead back to defSendTo(), and opening one closes the other.
 * partner() looks the name up among the recent partners each time, for the layout as well as for
 * sending.
 */
#include "Classes/social/chat/ChatInputBar.h"

#include <algorithm>

#include "Classes/foundation/app/PlatformOperation.h"
#include "Classes/foundation/net/SocktChat.h"
#include "Classes/foundation/ui/GeneralMethod.h"
#include "Classes/social/chat/ChatWidgets.h"

namespace game {
namespace {

constexpr std::size_t kMostPartners = 6;
constexpr int kLongestMessage = 140;
// Equals the default clientId of a PrivateChat, so a partner without a known id is recognised by
// it. Public messages pass it as their receiver.
constexpr int kNobody = -1;
constexpr float kLineY = 0.08f;
constexpr float kTargetX = 0.127f;
/// The foot of the plate under the drop-down, just above the send-target button.
constexpr float kDropDownFoot = 0.13f;

struct TargetChoice {
    SendTarget target;
    const char* captionKey;
    float y;
};

// defSendTo() indexes this table by the value of SendTarget, so the rows must keep the order of
// that enum.
constexpr TargetChoice kTargets[] = {
    {SendTarget::World, "Msg_sj", 0.45f},
    {SendTarget::Team, "Msg_jt", 0.33f},
    {SendTarget::Private, "Msg_sl", 0.2f},
};

}  // namespace

ChatInputBar::ChatInputBar(Size window) {
    setSize(window);
    addMenu(*this, 0, chat::kMenuPriority)
        .add(button("talksend-BN.png", boldLabel(text("M_fs"), {24, 16}), [this] { sendButton(); }))
        .atFraction(0.84f, kLineY);
    defSendTo(SendTarget::World);
}

void ChatInputBar::rememberPartner(const PrivateChat& partner) {
    if (std::ranges::count(partners_, partner.name, &PrivateChat::name) > 0) return;
    // The oldest makes room: with six listed, a seventh pushes out the first.
    if (partners_.size() == kMostPartners) partners_.erase(partners_.begin());
    partners_.push_back(partner);
    // The open list would offer one who has just been dropped.
    dismiss(partnerList_);
}

void ChatInputBar::defSendTo(SendTarget target, const std::string& name) {
    target_ = target;
    // The name is copied before the partner list is dismissed, because it may refer to the string
    // held by the callback of an entry in that list.
    partnerName_ = name.empty() && !partners_.empty() ? partners_.back().name : name;
    dismiss(partnerList_);
    dismiss(targetMenu_);
    targetMenu_ = &addMenu(*this, 0, chat::kMenuPriority);
    targetMenu_->add(chat::channelButton(kTargets[static_cast<int>(target)].captionKey, [this] { showOtherSentTo(); }))
        .atFraction(kTargetX, kLineY);
    if (partner()) addPriChatName();
    addEditBox();
}

void ChatInputBar::showOtherSentTo() {
    dismiss(partnerList_);
    // A second tap on the target button closes the list again.
    if (dropDown_) return dismiss(dropDown_);
    // The choices lie over the log, so like the partner list they stand on a plate of their own.
    Node& plate = *add(sprite("talk-2-BG.png")).anchor(0.5f, 0).atFraction(kTargetX, kDropDownFoot);
    dropDown_ = &plate;
    Menu& menu = addMenu(plate, 0, chat::kMenuPriority);
    for (const TargetChoice& choice : kTargets) {
        const auto chosen = [this, target = choice.target] {
            dismiss(dropDown_);
            defSendTo(target);
        };
        // The choice heights are fractions of this node, but the buttons hang on the plate, so its
        // origin is taken off. In a window 600 high, World stands at 270 and the plate's foot at
        // 78, which gives 192 on the plate.
        menu.add(chat::channelButton(choice.captionKey, chosen))
            .at(size().at(kTargetX, choice.y) - plate.bounds().origin);
    }
}

void ChatInputBar::addPriChatName() {
    MenuItem& plate = *targetMenu_->add(silentButton("talk-usermsgBN.png", [this] { showOtherPrivateList(); }))
                           .anchor(0, 0.5f)
                           .atFraction(0.215f, kLineY);
    chat::underline(*addCaption(plate, label(partnerName_ + ":", 20, {186, 130, 255})));
}

void ChatInputBar::showOtherPrivateList() {
    dismiss(dropDown_);
    if (partnerList_) return dismiss(partnerList_);
    Node& list = *add(sprite("talk-3-BG.png")).anchor(0, 0).atFraction(0.14f, 0.126f);
    partnerList_ = &list;
    Menu& menu = addMenu(list, 0, chat::kMenuPriority);
    // Entries hang from their top edge and go downwards, so the oldest partner comes first and the
    // newest last.
    Point next = list.size().at(0.5f, 0.97f);
    for (const PrivateChat& listed : partners_) {
        const auto selectedPrivate = [this, name = listed.name] { defSendTo(SendTarget::Private, name); };
        MenuItem& entry = *menu.add(silentButton("talk-usermsgBN.png", selectedPrivate)).anchor(0.5f, 1).at(next);
        addCaption(entry, label(listed.name, 16));
        next.y -= entry.height() + 0.08f * unit().height;
    }
}

void ChatInputBar::addEditBox() {
    // The text is read before the background goes, as the field is its child and goes with it. The
    // new field is as wide as its background, which differs with and without a partner.
    const std::string written = field_ ? field_->text() : "";
    dismiss(fieldBackground_);
    Node& background = partner() ? *add(sprite("talk-usermsgBG.png")).atFraction(0.57f, kLineY)
                                 : *add(sprite("talk-usermsgBG01.png")).atFraction(0.48f, kLineY);
    fieldBackground_ = &background;
    field_ = background.add(make<EditBox>(background.size(), downloadPath("login-input-clearBG.png"))).centred();
    field_->setFont(kPlainFont, FontSize(20).points);
    field_->setPlaceholder(text("L_xz"));
    field_->setText(written);
    field_->setTouchPriority(chat::kViewPriority);
}

void ChatInputBar::sendButton() {
    const std::string words = field_->text();
    if (words.empty()) return;
    // Returns before the field is cleared, so a text that is too long stays there to be shortened.
    if (PlatformOperation::checkStringlength(words, kLongestMessage))
        return GeneralMethod::showNotice(text("Msg_srgc"));

    if (PlatformOperation::isemoji(words)) {
        GeneralMethod::showNotice(text("s_ffzf"));
    } else if (target_ == SendTarget::World) {
        SocktChat::share().sendInfoToServer(ChatPacket::PublicChat, words, kNobody, "0");
    } else if (target_ == SendTarget::Private) {
        const PrivateChat* receiver = partner();
        // Without a receiver the text stays in the field as well.
        if (!receiver || receiver->clientId == kNobody) return;
        SocktChat::share().sendInfoToServer(ChatPacket::PrivateChat, words, receiver->clientId, "0");
    }
    field_->setText({});
}

// The pointer leads into partners_ and holds only until rememberPartner() changes that list. A
// name that has been dropped from the list gives null even with the private target.
const PrivateChat* ChatInputBar::partner() const {
    const auto found = std::ranges::find(partners_, partnerName_, &PrivateChat::name);
    return target_ == SendTarget::Private && found != partners_.end() ? &*found : nullptr;
}

}  // namespace game
