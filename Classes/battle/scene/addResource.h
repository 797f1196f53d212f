// Loads the skills' sprite sheets, one at a time, before a battle starts. Starters use it through BattleGate.
#pragma once

#include "Classes/foundation/Engine.h"
#include "engine/scene/Layer.h"

namespace game {

class addResourceDeletage {
public:
    virtual ~addResourceDeletage() = default;
    /// All sheets are loaded.
    virtual void removeAdd() {}
};

class addResource : public Layer {
public:
    static Ptr<addResource> create() { return make<addResource>(); }
    /// Loads the list's first sheets in one go.
    static void loadAtOnce(int count);

    void initUI(addResourceDeletage* owner);
    /// Whether the owner has been told.
    bool getEnd() const { return ended_; }

private:
    void StartLoading();
    void update();

    Weak<addResourceDeletage> owner_;
    Json sheets_;
    int loaded_ = 0;
    bool ended_ = false;
};

}  // namespace game
