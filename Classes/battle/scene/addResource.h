// Loads the skills' sprite sheets, a few at a time, before a battle starts.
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

    void initUI(addResourceDeletage* owner) {
        owner_ = weakOwner(owner);
        scheduleOnce(&addResource::finish, 0.45f);
    }  // TODO
    bool getEnd() const { return ended_; }

private:
    Weak<addResourceDeletage> owner_;
    bool ended_ = false;

    void finish() {
        ended_ = true;
        if (owner_) owner_->removeAdd();
    }
};

}  // namespace game
