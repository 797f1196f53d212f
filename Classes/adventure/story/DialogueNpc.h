// Plays a mission of the story line by line, and starts the stage's battle when the script comes to it.
#pragma once

#include "Classes/adventure/stages/Campaign.h"
#include "Classes/adventure/story/Mission.h"
#include "Classes/adventure/story/TypedText.h"
#include "Classes/battle/scene/BattleGate.h"
#include "Classes/foundation/ui/Screen.h"

namespace game {

class DialogueNpcDeletage {
public:
    virtual ~DialogueNpcDeletage() = default;
    /// The script has ended, or the server would not name an opponent.
    virtual void RemoveDialogueNpcLayer() {}
};

class DialogueNpc : public Screen {
public:
    static Ptr<DialogueNpc> create() { return make<DialogueNpc>(); }
    DialogueNpc();

    /// For a chosen stage. One that is won already goes straight to its battle.
    void interfaceTemp(DialogueNpcDeletage* owner, int stage, bool normal, Difficulty difficulty);
    /// The story alone: the prologue, which is mission 0, or what follows a mission's battle.
    void initNpc(DialogueNpcDeletage* owner, int missionIndex);

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    void DialogueType(const MissionInfo& step);
    void showLine(const MissionInfo& step);
    void addExitAtoin(float x);
    void showHead(const std::string& picture, bool right);
    void logic();
    void finish();

    void addGameLayer();
    void UpdateMissionCardComplete(const Reply& reply);
    void GoGameLayer();
    void StartFighting();

    Weak<DialogueNpcDeletage> owner_;
    int stage_ = 0;
    bool normal_ = true;
    Difficulty difficulty_ = Difficulty::None;
    Mission mission_;
    MissionInfo battleStep_;
    BattleGate gate_;

    Weak<Sprite> background_;
    Weak<Sprite> arrow_;
    Weak<Sprite> portrait_;
    float portraitWidth_ = 0;  // as drawn
    Weak<Label> label_;
    TypedText text_;
    int shown_ = 0;
    int taps_ = 0;  // The second one goes on. A text that is complete counts as the first.
    bool tapsAllowed_ = true;
};

}  // namespace game
