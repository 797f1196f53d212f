/*
 * Builds friend list entries and gifts from server JSON. A friend's card is kept both as raw JSON
 * and as a card object built from it.
 */
#include "Classes/foundation/model/FriendsData.h"

namespace game {

Ptr<FriendsData> FriendsData::fromJson(const Json& entry) {
    Ptr<FriendsData> record = make<FriendsData>();
    record->name = entry["name"].toString();
    record->userId = entry["userId"].toString();
    record->headPic = entry["headPic"].toString();
    record->level = entry["level"].toString();
    record->last = entry["last"].toString();
    // Without this check a missing "cong" would replace the default "0".
    if (entry.has("cong")) record->cong = entry["cong"].toString();
    record->num = entry["num"].toInt();
    record->can = entry["can"].asBool();
    // Without a filled "card" object `lentCard` stays null, so test it before use.
    if (!entry["card"].members().empty()) record->setFriendCardJson(entry["card"]);
    return record;
}

void FriendsData::setFriendCardJson(const Json& cardJson) {
    card = cardJson;
    // Each call makes a new card, so a holder of the previous one keeps the old values. The stats
    // are then taken as sent, with no equipment bonus added here.
    lentCard = make<Card>(card["list_id"].toString());
    lentCard->id = card["id"].toString();
    lentCard->level = card["level"].toInt();
    lentCard->hp = card["hp"].toInt();
    lentCard->atk = card["atk"].toInt();
    lentCard->born = card["born"].toInt();
}

Ptr<GiftData> GiftData::fromJson(const Json& entry) {
    Ptr<GiftData> gift = make<GiftData>();
    gift->id = entry["id"].toString();
    gift->f_name = entry["f_name"].toString();
    gift->f_pic = entry["f_pic"].toString();
    gift->date = entry["date"].toString();
    gift->type = entry["type"].toInt();
    return gift;
}

}  // namespace game
