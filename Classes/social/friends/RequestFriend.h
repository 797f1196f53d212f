// The players who have asked to become friends, each to be accepted or refused.
#pragma once

#include "Classes/social/friends/FriendsScreen.h"
#include "engine/widgets/ScrollView.h"

namespace game {

class RequestFriend : public FriendsScreen {
public:
    static Ptr<RequestFriend> create() { return make<RequestFriend>(); }

    void init();

private:
    void refreshRequestList();
    void showFriendList();
    Ptr<Node> makeRow(const Ptr<FriendsData>& asker);
    void sendAnswer(const Ptr<FriendsData>& asker, FriendAnswer answer);

    ScrollView* view_ = nullptr;
    Weak<Node> noneMark_;
    FriendList askers_;
};

}  // namespace game
