#include "Classes/battle/scene/BattleGate.h"

#include "Classes/battle/scene/addResource.h"

namespace game {

class BattleGate::Attempt : public Node, public addResourceDeletage {
public:
    explicit Attempt(std::function<void()> start) : start_(std::move(start)) {
        add(addResource::create())->initUI(this);
    }

    void removeAdd() override { arrive(resourcesReady_); }
    void dataReady() { arrive(dataReady_); }

private:
    void arrive(bool& ready) {
        ready = true;
        if (!resourcesReady_ || !dataReady_ || !start_) return;
        const auto start = std::exchange(start_, nullptr);
        removeFromParent();
        start();
    }

    std::function<void()> start_;
    bool resourcesReady_ = false;
    bool dataReady_ = false;
};

BattleGate::BattleGate() = default;

BattleGate::~BattleGate() = default;

void BattleGate::preload(Node& screen, std::function<void()> start) {
    cancel();
    attempt_ = screen.add(make<Attempt>(std::move(start)));
}

void BattleGate::dataReady() {
    if (attempt_) attempt_->dataReady();
}

void BattleGate::cancel() { dismiss(attempt_); }

}  // namespace game
