// An entry of the friend list, and a gift from a friend.
#pragma once

#include <string>

#include "Classes/foundation/Engine.h"
#include "Classes/foundation/model/Card.h"

namespace game {

class FriendsData : public Ref {
public:
    /// Reads the members named like the fields; an entry without "card" lends none.
    static Ptr<FriendsData> fromJson(const Json& entry);
    /// Keeps the value and builds `lentCard` from it.
    void setFriendCardJson(const Json& cardJson);

    std::string name;
    std::string userId;
    std::string headPic;
    std::string level;
    std::string last;
    std::string cong = "0";
    Json card;
    int num = 0;       ///< Friendship points.
    bool can = false;  ///< May be called.
    Ptr<Card> lentCard;
};

class GiftData : public Ref {
public:
    /// Reads the members named like the fields.
    static Ptr<GiftData> fromJson(const Json& entry);

    std::string id;
    std::string f_name;
    std::string f_pic;
    std::string date;
    int type = 0;
    bool accepted = false;
};

}  // namespace game
