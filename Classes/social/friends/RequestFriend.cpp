/*
 * Fetches the pending requests, shows them in a two-column scroll view and sends the answer
 * pressed on a row. The rows are built from askers_ alone: a reply changes that list and
 * showFriendList then rebuilds the whole grid. init makes the scroll view before the first
 * request, because each rebuild fills it.
 */
#include "Classes/social/friends/RequestFriend.h"

#include "Classes/foundation/ui/Grid.h"
#include "Classes/social/friends/FriendItem.h"

namespace game {
namespace {

// Two rows stand on a line, so six make three lines, and scrolling starts with the seventh asker.
constexpr std::size_t kShownWithoutScrolling = 6;

}  // namespace

void RequestFriend::init() {
    const Size view{2 * FriendItem::rowSize().width + 0.1 * unit().width, 0.7 * visible().height()};
    view_ = add(make<ScrollView>(view, Direction::Vertical), 3)
                .at(visible().centre() - view.centre() - Point(0.06 * visible().width(), 0));
    refreshRequestList();
}

void RequestFriend::refreshRequestList() {
    manage(FriendAction::ListRequests, "", [this](const Reply& reply) {
        // On failure the askers and rows already on screen stay as they are.
        if (!expectSuccess(reply)) return;
        askers_ = playersOf(reply);
        showFriendList();
    });
}

void RequestFriend::showFriendList() {
    std::vector<Ptr<Node>> rows;
    for (const Ptr<FriendsData>& asker : askers_) rows.push_back(makeRow(asker));
    fillGrid(*view_, {.columns = 2, .cell = FriendItem::rowSize(), .gap = {0.1 * unit().width, 0.08 * unit().height}},
             rows);
    view_->setTouchEnabled(askers_.size() > kShownWithoutScrolling);
    // With nobody asking, the list's place shows what it is for.
    dismiss(noneMark_);
    if (askers_.empty()) noneMark_ = add(sprite("friends-requests-none.png"), 3).at(view_->bounds().centre());
}

Ptr<Node> RequestFriend::makeRow(const Ptr<FriendsData>& asker) {
    // Both answers hold the asker and not its index, so they still mean the right player after
    // other askers have been erased.
    const auto accept = [this, asker] { sendAnswer(asker, FriendAnswer::Accept); };
    const auto refuse = [this, asker] { sendAnswer(asker, FriendAnswer::Refuse); };
    auto row = FriendItem::addFriends(*asker);
    Menu& menu = addMenu(*row);
    menu.add(FriendItem::captioned(button("friends-addFBN.png", accept), "F_ty")).atFraction(0.86f, 0.5f);
    menu.add(button("friends-NFBN.png", boldLabel(text("F_jj"), 16), refuse)).atFraction(0.5f, 0.4f);
    return row;
}

void RequestFriend::sendAnswer(const Ptr<FriendsData>& asker, FriendAnswer answer) {
    const auto answered = [this, asker](const Reply& reply) {
        // When this check fails the asker stays listed and can be answered again.
        if (!expectRoomForFriend(reply)) return;
        // Erases by value, so a second reply for the same asker finds nothing to remove and does
        // no harm.
        std::erase(askers_, asker);
        showFriendList();
    };
    manage(FriendAction::Answer, asker->userId, answered, answer);
}

}  // namespace game
