// A chapter's stage list. It also hosts the story's dialogues.
#pragma once

#include "Classes/adventure/stages/Campaign.h"
#include "Classes/adventure/story/DialogueNpc.h"
#include "Classes/battle/rules/BattleMode.h"
#include "Classes/battle/scene/BattleGate.h"
#include "Classes/foundation/ui/Screen.h"
#include "Classes/shop/store/Shop_Action.h"

namespace game {

class StageTable;

class showMapPointsLayerDelegate {
public:
    virtual ~showMapPointsLayerDelegate() = default;
    virtual void addPoinsShop(Shop_Action /*tab*/) {}
    /// Shows the tutorial step that is due, or else the stage list.
    virtual void Help() {}
    /// Opens the current chapter's stage list.
    virtual void addPoinsLayer() {}
};

class showMapPointsLayer : public Screen, public DialogueNpcDeletage {
public:
    static Ptr<showMapPointsLayer> create() { return make<showMapPointsLayer>(); }

    void setOwner(showMapPointsLayerDelegate* owner) { owner_ = weakOwner(owner); }
    /// The chapter counts from 1, within the profile's map set.
    void init(int chapter);
    /// In place of init: goes on with the story where the player stands.
    void GoOnDialogue();

    void RemoveDialogueNpcLayer() override;
    bool touchBegan(const Touch&) override { return true; }

private:
    void initUI();
    bool addTutorialHand();
    void back();

    void choose(const mapData& stage, bool sweep);
    void adddifficultySelect();
    void difficultySelect(Difficulty difficulty);
    /// Goes on to the fight, or to the sweep's question, unless something speaks against it.
    void PhysicalStrength(int cost);
    void refuse(const std::string& message);
    void confirm(const std::string& message, Callback yes);
    void offerShop(const std::string& message, Shop_Action tab);

    void Map_NpcLayer();
    void UpdateResteMapRaisStart();
    void UpdateResteMapRaidsComplete(const Reply& reply);
    static void GoGameLayer(BattleMode mode);

    Weak<showMapPointsLayerDelegate> owner_;
    Progress progress_ = Progress::ofHero();
    Chapter stages_;
    Weak<Node> panel_;
    Weak<StageTable> table_;

    mapData stage_;
    Difficulty difficulty_ = Difficulty::Easy;
    bool sweep_ = false;

    Weak<DialogueNpc> dialogue_;
    bool prologue_ = false;
    BattleGate firstBattle_;
};

}  // namespace game
