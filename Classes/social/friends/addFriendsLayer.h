// Suggests players, searches for them by name, and asks them to become friends.
#pragma once

#include "Classes/social/friends/FriendsScreen.h"
#include "engine/widgets/TextInput.h"

namespace game {

class addFriendsLayer : public FriendsScreen {
public:
    static Ptr<addFriendsLayer> create() { return make<addFriendsLayer>(); }

    void init();
    /// Searches for what is typed, or asks for new suggestions when nothing is.
    void findEvent();

private:
    void refreshFromServer();
    void requestPlayers(FriendAction action, const std::string& word, const std::string& placeholder);
    void showFriendList();
    void addEvent(int index);

    EditBox* field_ = nullptr;
    Weak<Node> grid_;
    FriendList players_;
};

}  // namespace game
