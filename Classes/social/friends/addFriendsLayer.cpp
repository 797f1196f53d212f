/*
 * Shows up to eight players, suggested or searched for, and sends a friend request to the one
 * whose button is pressed. Both sources go through requestPlayers, which empties players_ at once;
 * a successful reply refills it and rebuilds the grid. Until then the old rows stay on screen,
 * which is why addEvent checks its index. init makes the text field before the first request,
 * since the reply handler writes to it.
 */
#include "Classes/social/friends/addFriendsLayer.h"

#include "Classes/foundation/app/PlatformOperation.h"
#include "Classes/social/friends/FriendItem.h"

namespace game {
namespace {

constexpr int kMaxWordLength = 20;
// Fills the grid of two columns and four lines that showFriendList measures out; change them
// together.
constexpr int kMaxShown = 8;

}  // namespace

void addFriendsLayer::init() {
    const Sprite& bar = *add(sprite("friends-addfind.png")).at(visible().at(0.5f, 1) - Point(0, 0.4 * unit().height));
    field_ =
        add(make<EditBox>(Size(0.45 * bar.width(), 0.5 * bar.height()), Asset("editBox.png").path)).at(bar.position());
    field_->setPlaceholder(text("F_srcznc"));
    field_->setMaxLength(kMaxWordLength);
    refreshFromServer();
}

void addFriendsLayer::findEvent() {
    playButtonSound();
    const std::string word = field_->text();
    if (word.empty()) return refreshFromServer();
    // Turned away before requestPlayers runs, so the players on show keep working buttons.
    if (PlatformOperation::isemoji(word)) {
        field_->setText("");
        return GeneralMethod::showNotice(text("s_ffzf"));
    }
    requestPlayers(FriendAction::Search, word, word);
}

void addFriendsLayer::refreshFromServer() { requestPlayers(FriendAction::Suggest, "", text("F_srcznc")); }

void addFriendsLayer::requestPlayers(FriendAction action, const std::string& word, const std::string& placeholder) {
    players_.clear();
    // A copy, so the change below holds for this request only.
    ReplyRules rules = kRules;
    // The field is emptied by every reply, also by a failed transfer, before the retry box asks again.
    rules.retryWhenEmpty = false;
    manage(
        action, word,
        [this, placeholder](const Reply& reply) {
            // The word moves from the text to the placeholder: after a search for "abc" the field
            // is empty but still shows "abc".
            field_->setText("");
            field_->setPlaceholder(placeholder);
            if (reply.isEmpty()) return reply.offerRetry();
            if (!expectSuccess(reply)) return;
            players_ = playersOf(reply);
            showFriendList();
        },
        FriendAnswer::None, rules);
}

void addFriendsLayer::showFriendList() {
    const Size row = FriendItem::rowSize();
    const float gap = 0.1f * unit().width;
    const Size size{2 * row.width + gap, 4 * row.height + 3 * gap};

    dismiss(grid_);
    grid_ = add(make<Layer>()).at(visible().centre() - size.at(0.6f, 0.6f));
    grid_->setSize(size);
    for (int i = 0; i < std::min<int>(players_.size(), kMaxShown); ++i) {
        const int line = i / 2;
        Sprite& item = *grid_->add(FriendItem::getItem(*players_[i], false))
                            .anchor(0, 1)
                            .at(i % 2 * (row.width + gap), size.height - line * (row.height + gap));
        // The sound is left to addEvent, which plays it only if the row still has its player.
        addMenu(item)
            .add(FriendItem::captioned(silentButton("friends-addFBN.png", [this, i] { addEvent(i); }), "F_tj"))
            .atFraction(0.84f, 0.5f);
    }
}

void addFriendsLayer::addEvent(int index) {
    // A failed search leaves the old rows without their players.
    if (index >= std::ssize(players_)) return;
    playButtonSound();
    manage(FriendAction::Add, players_[index]->userId, [this](const Reply& reply) {
        if (expectRoomForFriend(reply)) tell(text("F_hyqq"));
    });
}

}  // namespace game
