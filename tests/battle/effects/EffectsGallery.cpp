// Strips of every effect: each plays on six cards with staggered starts, so that one picture shows its course.
#include "tests/battle/effects/EffectBoard.h"

namespace game {
namespace {

class EffectsGallery : public EffectBoard {
protected:
    // Ten effects go on a picture. The rightmost card of a strip starts first and the leftmost
    // last, 0.1 seconds apart, so at the shot the six cards, read from the left, are 0.1 to 0.6
    // seconds into the effect.
    void showStrips(const std::string& name, const std::vector<Effect>& effects) {
        // Two strips of six cells of 155 stand side by side, so 1860 units must fit the visible
        // width.
        board->setScale(visible().size.width / (2 * kFrames * kCell.width));
        board->setPosition(visible().origin);
        for (std::size_t first = 0; first < effects.size(); first += kStrips) {
            board->removeAllChildren();
            for (int frame = 0; frame < kFrames; ++frame) {
                for (std::size_t strip = 0; strip < kStrips && first + strip < effects.size(); ++strip) {
                    start(effects[first + strip], static_cast<int>(strip), kFrames - 1 - frame);
                }
                player.wait(0.1);
            }
            player.shot(format("effects-{}-{}", name, first / kStrips + 1));
            // Gives what still runs time to end before the next page clears the board.
            player.wait(1.5);
        }
    }

private:
    static constexpr int kFrames = 6;
    static constexpr std::size_t kStrips = 10;
    static constexpr Size kCell{155, 208};

    void start(Effect effect, int strip, int column) {
        constexpr int kCards[] = {104, 26, 37, 101, 95, 91, 137};
        const int row = strip / 2;
        // Strips pair up in rows, counted from the top: strip 3 is the right half of row 1, so its
        // column 2 lies 8.5 cells across and 3.5 up.
        const Point place = kCell.at(strip % 2 * kFrames + column + 0.5f, 4.5f - row);
        Card& card = addCard(kCards[strip % std::size(kCards)], place);
        effect.actor = effect.target = &card;
        effect.group.push_back(&card);
        effect.complete(card);
        // A queue plays its records in order, so each card gets a queue of its own for the cards
        // to overlap.
        layer->add(make<AnimationHandle>())->runActionVector({effect}, [] {});
    }
};

TEST_F(EffectsGallery, Codes) {
    std::vector<Effect> effects;
    for (const EffectCode code : allCodes()) effects.push_back({.code = code, .from = 1000, .change = -345});
    showStrips("codes", effects);
}

TEST_F(EffectsGallery, StatusesStormsAndParticles) {
    std::vector<Effect> effects;
    for (const auto icon : {StatusIcon::Paralysis, StatusIcon::Burn, StatusIcon::Poison, StatusIcon::Cold}) {
        effects.push_back({.code = EffectCode::MagicHit, .icon = icon});
    }
    for (int burst = 1; burst <= 4; ++burst) {
        effects.push_back({.code = EffectCode::GroupDamage, .burst = static_cast<AreaBurst>(burst)});
    }
    for (int kind = 1; kind <= 18; ++kind) {
        const bool flies = kind >= 10 && kind <= 13;
        effects.push_back(
            {.code = flies ? EffectCode::MagicCast : EffectCode::Expel, .particle = static_cast<ParticleType>(kind)});
    }
    showStrips("particles", effects);
}

}  // namespace
}  // namespace game
