// The tutorial overlay: a typed speech bubble, tip panels and pointing hands. It takes no touches.
#pragma once

#include <string>
#include <string_view>

#include "Classes/foundation/Engine.h"
#include "engine/scene/Layer.h"

namespace game {

/// What happens once a bubble's text has been read.
enum class HelpStyle {
    PointAtChapter = 2,
    BattleOpening = 3,
    GlideToCards = 5,
    GlideToEquipment = 7,
    GlideToDraw = 8,
    PointAtShop = 9,
    GlideToCardsForUpgrade = 10,
    TellOwner = 12,
    Plain = 13,
    PointAtTowerFight = 16,
    PointAtBack = 18,
    PointAtBackFromTraining = 19,
    PointAtAwards = 20,
    RoundHint = 22,
};

enum class BattleHint { PlayCard = 1, EndTurn = 2, OwnHero = 8, Life = 9, EndTurnAgain = 10 };

class HelpLayerDeletage {
public:
    virtual ~HelpLayerDeletage() = default;
    /// The text has been read.
    virtual void removeHelpLayer() {}
    virtual void showFinshTextHelpLayer() {}
};

class HelpLayer : public Layer {
public:
    static Ptr<HelpLayer> create() { return make<HelpLayer>(); }

    /// Types a finished text, not a key, into the bubble.
    void addHelp(const std::string& /*text*/, HelpStyle /*style*/, HelpLayerDeletage* owner) {
        owner_ = weakOwner(owner);
    }  // TODO
    /// Clears the guide and shows a tip panel with a finished text.
    void helpAll(std::string_view /*picture*/, Point /*position*/, const std::string& /*text*/) {}  // TODO
    /// Clears the guide; the overlay stays.
    void remove() {}  // TODO

    /// A hand that taps in place.
    void helpAnimation(Point /*point*/, bool /*lClick*/) {}  // TODO
    /// A hand that glides, over and over.
    void HelpMoveAton5(Point /*from*/, Point /*to*/) {}  // TODO
    /// A hand that glides once and then taps.
    void helpMoveAton_1(Point /*from*/, Point /*to*/) {}  // TODO

    // Ready-made guides
    void helpCardEit() {}                       // TODO
    void helpShop() {}                          // TODO
    void HlepGameLayer(BattleHint /*hint*/) {}  // TODO
    void HelpHelpOver() {}                      // TODO

private:
    Weak<HelpLayerDeletage> owner_;
};

}  // namespace game
