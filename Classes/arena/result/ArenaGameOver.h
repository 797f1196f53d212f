// The result of an arena fight: a grade after a win, chests after a run with wins, two cards after a run without.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "Classes/arena/result/ArenaReward.h"
#include "Classes/foundation/ui/Screen.h"

namespace game {

class ArenaGameOver : public Screen {
public:
    struct Result {
        int winGrade = 0;
        int winTimes = 0;
        /// The run goes on.
        bool won = false;
        int mustGetGold = 0;
        int shouldGetScore = 0;
        bool isArenaEnd = false;
    };

    static Ptr<ArenaGameOver> createWithResult(const Result& result) { return make<ArenaGameOver>(result); }
    /// Leaves the battle scene for the home scene.
    static void goHome();

    explicit ArenaGameOver(const Result& result);

    /// What the chests reveal, in this order. The player has it all already.
    void initReward(const std::vector<ArenaReward>& awards) { awards_.assign(awards.begin(), awards.end()); }
    /// Shows two cards of the catalogue and the way to the shop. An empty id is left out.
    void initFailure(const std::string& firstListId, const std::string& secondListId);

    /// A chest opens, or a card shows, only when the last finger is lifted.
    bool touchBegan(const Touch&) override { return ++fingersDown_, true; }
    void touchEnded(const Touch& touch) override;
    /// Each finger that was counted down ends or is cancelled on its own.
    void touchCancelled(const Touch&) override { --fingersDown_; }
    bool followsEveryFinger() const override { return true; }

private:
    struct Offer {
        Ptr<Card> card;
        Weak<Node> face;
    };

    // The outcome and the ways out (ArenaGameOver.cpp)
    void showEvaluation();
    void quitType();
    void backIsPressed();
    void UpdateArenaInfoGetComplete(const Reply& reply);
    void GoshopLayer();

    // The chests (ArenaGameOverChests.cpp)
    void rewardType();
    void addChestNotice();
    void addTakingsBar();
    void touchChests(Point location);
    void openChest(Node& chest);
    void showReward(const ArenaReward& award);
    void addGoods(Ptr<Sprite> item);

    Result result_;
    Weak<MenuItem> ok_;
    Weak<Sprite> grade_;
    Weak<Label> score_;
    Weak<Label> goldLabel_;
    Weak<Label> gemLabel_;
    std::vector<Weak<Node>> chests_;
    int chestsToOpen_ = 0;
    std::deque<ArenaReward> awards_;
    std::vector<Weak<Node>> goods_;
    std::vector<Offer> offers_;
    int fingersDown_ = 0;
};

}  // namespace game
