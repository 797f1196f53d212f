// Everything the client knows about the logged-in player between replies, and the bookkeeping on it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Classes/foundation/Engine.h"
#include "Classes/foundation/model/Card.h"
#include "Classes/foundation/model/Items.h"
#include "Classes/foundation/model/SceneType.h"

namespace game {

/// Quoted names are the members of the server's replies.
class HeroData {
public:
    // Identity
    int id = 0;
    std::string nickname;
    std::string headPicName;
    int gender = 0;              ///< 1 is a man.
    std::string sessionKey;      ///< "key" of the account reply.
    std::string invitationCode;  ///< "invitcode"
    std::string usedInvitation;  ///< "use"
    std::string invitations;     ///< "invitnum"
    int giftState = 0;           ///< "gift": 1 while gift codes can be redeemed.
    int guide = 0;               ///< "guid": 1 once the guided tutorial is passed.
    int nicknameChanges = 1;     ///< "nametime"

    // Level and limits
    int level = 0;
    int totalExp = 0;
    int needExp = 0;
    int maxExp = 0;
    int life = 0;
    int maxLife = 0;
    int deckLimit = 0;  ///< "figthCards"
    int bagLimit = 0;   ///< "freeCards"
    int costLimit = 0;  ///< "cost"
    int vipLevel = 0;
    int vipCurExp = 0;
    int vipNeedExp = 0;

    // Balances
    int gold = 0;
    int gems = 0;
    int tickets = 0;
    int stones = 0;
    int stamina = 0;       ///< "curstamina"
    int extraStamina = 0;  ///< "additionalstamina"
    int staminaTimes = 0;  ///< How often stamina may be bought in a day.
    int friendGifts = 0;   ///< "friend_gift"

    // Cards and items
    CardList deck;
    CardList bag;
    CardList experienceCards;
    /// At most one card: during a loan, the player's own card whose place and instance id the friend's card has.
    CardList borrowed;
    int loanSeconds = -1;                ///< Left on the loan, or -1 without one. The global timer counts it down.
    std::vector<std::string> collected;  ///< Every catalogue id ever owned.
    Json earlyDeck;                      ///< The deck as loaded, up to level 9; restores it after the first battle.
    std::vector<Ptr<Equipment>> equipment;
    std::vector<Ptr<MaterialData>> materials;
    std::vector<Ptr<DrawingData>> drawings;
    std::vector<Ptr<TowerDatea>> trainingItems;

    // Campaign
    int taskNum = 0;   ///< The next stage to win on the easy track.
    int task2Num = 0;  ///< The next boss stage on the normal track.
    int task3Num = 0;  ///< The next boss stage on the hard track.
    int mapSet = 1;
    int chapter = 0;
    int chosenStage = 0;
    bool lastStageOfChapter = false;
    int storyStep = 1;
    bool storyRunning = false;
    bool lastStoryWon = false;
    int mapSweepLimit = 0;  ///< "task"
    int mapSweeps = 0;      ///< "m_r"

    // Tower
    int towerTopFloor = 0;        ///< "max", "maxfloor"
    Json towerFloors;             ///< "finish"
    std::string towerWins;        ///< "win"
    int towerReset = 0;           ///< "reset", "isreset", "resert": 0 while the next reset is free.
    int towerResetTotal = 0;      ///< "total"
    std::string towerResetPrice;  ///< "price"
    int towerSweepLimit = 0;      ///< "tower"
    int towerSweeps = 0;          ///< "t_r"

    // Ladder and arena
    int ladderBattles = 0;  ///< "totalpvp"
    int ladderWins = 0;     ///< "winpvp"
    int rank = 0;
    Json arenaTickets;

    // Awards and offers
    int dayAwards = 0;
    int achievementAwards = 0;
    int taskAwards = 0;
    Json dailyAwardList;
    Json onlineAwardList;
    bool shareAward = false;
    bool firstPurchase = false;  ///< "first"
    bool event = false;          ///< The friends button wears a badge.

    /// The way back through the screens; the last is the top.
    std::vector<SceneType> screenStack;

    bool isLoggedIn() const { return !invitationCode.empty(); }
    void setLife(int value);

    // Winnings. A negative amount spends.
    void winGold(int amount);
    void winGems(int amount);
    /// Into the bag, or among the experience cards.
    Card* winCard(std::string_view instanceId, std::string_view listId, bool addEquipmentBonus);
    /// winCard and markCollected in one.
    Card* collectCard(std::string_view instanceId, std::string_view listId, bool addEquipmentBonus);
    void markCollected(std::string_view listId);
    bool hasCollected(std::string_view listId) const;
    void winMaterial(std::string_view instanceId, std::string_view picId, int count);
    void winDrawing(std::string_view instanceId, std::string_view picId);
    void winGroom(std::string_view groomId, std::string_view listId, int count);

    // Finding and losing. Cards are looked for in the deck, the bag and the experience cards; null when not held.
    Card* findCard(std::string_view instanceId) const;
    Ptr<Card> removeCard(std::string_view instanceId);
    Equipment* findEquipment(std::string_view instanceId) const;
    MaterialData* findMaterial(std::string_view picId) const;
    MaterialData* findMaterialById(std::string_view instanceId) const;
    TowerDatea* findTrainingItem(int kind) const;

    // A card's life and attack are its base values, which the server keeps, plus worn equipment, plus training.
    int getEquipeAddHp() const;
    int getEquipeAddAtk() const;
    int baseLife(const Card& card) const;
    int baseAttack(const Card& card) const;
    void setBaseStats(Card& card, int baseLife, int baseAttack) const;
    /// After the worn equipment changed by so much: updates the deck, the bag and the card set aside for a loan.
    void addToCardStats(int lifeChange, int attackChange);
    int deckCost() const;
    /// In decimal, as requests carry them. The life includes the player's own.
    std::string getTotalATK() const;
    std::string getTotalHP() const;

    // Loans
    /// Swaps the card in `borrowed` with the first card marked `re`.
    void setFriendAddFightingCard();
    /// Ends the loan: the own card returns to its place, unmarked, and the friend's card is dropped.
    void setOrgFightingCard();
    /// Ends any loan and puts the friend's card, strengthened by the worn equipment, in the place of `ownCard`.
    void borrowCard(Ptr<Card> friendCard, Card& ownCard);
    /// Whether this is the friend's card, or the own card that it stands in for.
    bool isBorrowedSlot(const Card& card) const;

    // The back stack
    /// Does nothing when the code is anywhere in the stack.
    void setpush(SceneType screen);
    /// The top code, after removing the former top when `pop` is set; home when there is none.
    SceneType getpop(bool pop);
    void getCealpop();
    /// Leaves home alone on the stack.
    void setPushCeal();

    const Json& getOnlineJson() const { return onlineAwardList; }
    void setOnlineJson(const Json& awards) { onlineAwardList = awards; }
    void setDalyJson(const Json& awards) { dailyAwardList = awards; }
    void setArenaTicketsJson(const Json& prices) { arenaTickets = prices; }
    /// The entry price of a tier; kind 1 is gold, 2 gems.
    int getArenaTickets(int tier, int kind) const;

protected:
    ~HeroData();
};

}  // namespace game
