// The card catalogue with its experience and grade tables, from the downloaded configuration.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Classes/foundation/Engine.h"
#include "Classes/foundation/model/CardParts.h"

namespace game {

class CardProfile : public Singleton<CardProfile> {
public:
    /// "cardall", "baseExp" and "cardbase" of the configuration.
    void setAllCardsJson(const Json& cards);
    void setExperienceJson(const Json& experience) { experience_ = experience; }
    void setGradesJson(const Json& grades);
    /// Reads which card pictures the file list names. False when it cannot: the caller then shows "Msg_dqsb".
    bool setCardDonwloadFinish();

    bool has(std::string_view listId) const { return entries_.contains(listId); }
    /// These leave their record alone and return false when the catalogue lacks the card.
    bool getCardDataFromProfile(std::string_view listId, CardData& data) const;
    bool getCardSkillFromProfile(std::string_view listId, CardSkill& skills) const;
    /// Catalogue ids by race, then star, then number.
    const std::vector<std::string>& albumOrder() const { return album_; }

    /// With `need`, the experience from this level to the next; without, what the card gives when it is consumed.
    int getUpgradeExp(int star, int level, int born, bool need) const;

    // By star and rebirth state; 0 for an experience card.
    int getCardMaxLevel(int star, int born) const { return grade(star, born)["max"].toInt(); }
    int getCardAddCost(int star, int born) const {
        const bool known = (born == 0 || born == 1) && star >= 1 && star <= kMaxStar;
        return known ? rebirthCosts_[born][star - 1] : 0;
    }
    /// What the card costs to play, with the rebirth surcharge: `CardData::getCost(true)`. Inline, since the battle's
    /// choice of cards asks it for every card in hand at every play.
    int costWithRebirth(const CardData& card) const { return card.cost + getCardAddCost(card.star, card.born); }
    int getBronGold(int star, int born) const { return grade(star, born)["born_gold"].toInt(); }
    int getCardSaleBasePrice(int star, int born) const { return grade(star, born)["price"].toInt(); }
    float getUpgradeGold(int star, int born) const { return ratio(star, born, "up_gold"); }
    float getConvertPrice(int star, int born) const { return ratio(star, born, "rate"); }
    float getUpMinHP(int star, int born) const { return ratio(star, born, "min_hp"); }
    float getUpMaxHP(int star, int born) const { return ratio(star, born, "max_hp"); }
    float getUpMinATK(int star, int born) const { return ratio(star, born, "min_atk"); }
    float getUpMaxATK(int star, int born) const { return ratio(star, born, "max_atk"); }
    float getBronMinHP(int star, int born) const { return ratio(star, born, "min_hp_born"); }
    float getBronMaxHP(int star, int born) const { return ratio(star, born, "max_hp_born"); }
    float getBronMinATK(int star, int born) const { return ratio(star, born, "min_atk_born"); }
    float getBronMaxATK(int star, int born) const { return ratio(star, born, "max_atk_born"); }

    /// 0 when the card's pictures were not delivered; the paths below are then those of card 1.
    int getPicIdFromCardName(std::string_view listId) const;
    std::string getCardSimplePic(std::string_view listId) const { return picturePath(listId, "_s.png"); }
    std::string getCardFrontPic(std::string_view listId, bool medium) const {
        return picturePath(listId, medium ? "-m.png" : ".png");
    }
    std::string picturePath(std::string_view listId, std::string_view ending) const;

private:
    static constexpr int kMaxStar = 5;

    struct Entry {
        CardData data;
        CardSkill skills;
    };

    const Entry* find(std::string_view listId) const;
    const Json& grade(int star, int born) const;
    float ratio(int star, int born, std::string_view key) const;

    std::map<std::string, Entry, std::less<>> entries_;
    Json experience_;
    Json grades_;
    std::array<std::array<int, kMaxStar>, 2> rebirthCosts_{};  // Read ahead, since battles ask all the time.
    std::set<int> pictureIds_;
    std::vector<std::string> album_;
};

}  // namespace game
