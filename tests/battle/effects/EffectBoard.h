// A bare board with real cards, for playing effect records on.
#pragma once

#include "Classes/battle/effects/AnimationHandle.h"
#include "Classes/battle/effects/Particle.h"
#include "Classes/battle/scene/addResource.h"
#include "Classes/foundation/ui/CardSprites.h"
#include "Classes/foundation/ui/Widgets.h"
#include "tests/support/GameTest.h"

namespace game {

// The board hangs in a layer of its own scene and carries the tag `Particle::kBoardTag`;
// `Particle` is given the layer. Records hold plain pointers to cards, so `cards_` owns each card
// that `addCard` makes for as long as the test runs.
class EffectBoard : public support::GameTest {
protected:
    void SetUp() override {
        player.start();
        addResource::loadAtOnce(9);
        layer = make<ColourLayer>(Colour{38, 32, 52});
        director().replaceScene(sceneOf(layer));
        board = layer->add(make<Node>(), 0, Particle::kBoardTag);
        board->setSize({1080, 590});
        Particle::share().setaLayer(layer);
        player.wait(0.1);
        // Comes last, so that the list of sounds a test reads starts empty.
        player.forgetSounds();
    }

    // The picture goes on the board at order 3 and scale 0.78, the values that tests later compare
    // it with.
    Card& addCard(int listId, Point position) {
        Card& card = *cards_.emplace_back(Card::withStats(std::to_string(listId), 5, 1000, 400, 0));
        card.atkSprite = board->add(getFrontSprite(card, CostBadge::Hidden, Face::Medium, 0.78f), 3).at(position);
        return card;
    }

    /// A record with every field that some code reads.
    static Effect record(EffectCode code, Card& actor, Card& target) {
        Effect effect{.code = code, .actor = &actor, .target = &target, .from = 1000, .change = -345};
        effect.group.push_back(&target);
        effect.complete(target);
        return effect;
    }

    /// All codes that take time.
    static std::vector<EffectCode> allCodes() {
        std::vector<EffectCode> codes;
        // The codes run from 1 to 77; with the three named below the list has 80 entries.
        for (int code = 1; code <= 77; ++code) codes.push_back(static_cast<EffectCode>(code));
        codes.insert(codes.end(), {EffectCode::ExpelStrike, EffectCode::Raise, EffectCode::Banish});
        return codes;
    }

    Ptr<Node> layer;
    Ptr<Node> board;

private:
    CardList cards_;
};

}  // namespace game
