// The screen that closes every battle but the arena's, and shows the sweeps: rewards, a new level, or a defeat.
#pragma once

#include <optional>
#include <vector>

#include "Classes/battle/result/BattleRewards.h"
#include "Classes/battle/result/GameOverDelegate.h"
#include "Classes/cards/detail/CardInfo.h"
#include "Classes/shop/share/WeiBoShareView.h"

namespace game {

class GameOver : public Layer, public CardInfoDelegate, public WeiBoShareViewDeletage {
public:
    static Ptr<GameOver> create(GameOverDelegate* owner) { return make<GameOver>(owner); }

    explicit GameOver(GameOverDelegate* owner);

    // The entries. The scene sets the marks below and then calls one.
    void initVictory(const Json& reply);
    void initFailure();
    void initPvPFailure(const Json& reply);
    void initBossVictor();
    void initBossFailure();
    void TowerRaidsEnd(const Json& reply);
    void MapRaidsEnd(const Json& reply);

    bool isPvP = false;
    bool isTower = false;

    bool touchBegan(const Touch&) override { return true; }
    void touchEnded(const Touch& touch) override;
    void removeCardInfoLayer() override;
    void RemoveWeiBoViewLayer() override;

private:
    /// A card that a tap shows large.
    struct ShownCard {
        Weak<Node> face;
        Ptr<Card> card;
    };

    void showBossResult(bool won);
    void addTowerLine();
    void addOpponentCards(const std::vector<std::string>& listIds, float y);
    /// It recommends the opponent's cards, if any are shown.
    const char* defeatTitle() const;
    void addBtn();

    void showLevelOrGoods();
    void addUpLevel();
    void leaveLevelPanel(bool share);
    void addCardInfo(Card& card, SHARETYPE share);
    CardInfo& openPopup(int z);
    bool addweiboView(SHARETYPE type, const sharepram& parameters, int z);
    /// Opens the card share that is due once nothing else is open; after that, asks for the frame bar.
    void proceed();

    // GameOverGoods.cpp. The rows return the height of their lower edge, or nothing when they show nothing.
    void showGoods();
    std::optional<float> showCardSpr();
    std::optional<float> showtuzhi(std::optional<float> ceiling);
    void showTiles(std::optional<float> ceiling);
    void showInsert();
    void DataLoad(const char* titleKey);
    bool isSummaryAlone() const;
    /// Takes the place of the goods on a screen that has none.
    void addEmblem(bool won);
    void addCrest();
    /// Where there is room under all that the screen shows, an emblem fills it.
    void fillRoomBelow(const char* emblem, bool won);
    float lowestShown() const;
    Placed<Label> addTitle(const char* key);

    Weak<GameOverDelegate> owner_;
    BattleRewards rewards_;
    bool isWorldBoss_ = false;
    std::vector<ShownCard> shownCards_;
    Weak<Node> levelPanel_;
    Weak<CardInfo> popup_;
    Weak<Node> sharePanel_;
    std::optional<SHARETYPE> sharePending_;
    bool owesFrameBar_ = false;
};

}  // namespace game
