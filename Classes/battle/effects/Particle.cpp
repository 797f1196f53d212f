/*
 * Turns a particle kind into a node on the board and calls back after its running time. `play`
 * looks the kind up in a table, then either sends a missile from one sprite to another or leaves
 * an emitter in place. Weather, glows and landing marks go through the same `addToBoard`, at fixed
 * depths and tags. Everything depends on the board found under the bound controller, so
 * `setaLayer` has to come first.
 */
#include "Classes/battle/effects/Particle.h"

#include "Classes/battle/effects/Reel.h"
#include "Classes/battle/effects/SprAnimation.h"
#include "engine/scene/Particles.h"

namespace game {
namespace {

constexpr int kAboveCardsZ = 20;
constexpr int kAboveCardsTag = 45554;
constexpr int kGroundZ = 0;
constexpr int kGroundTag = 45550;
constexpr int kGlowZ = 4;
constexpr int kSparkleZ = 5;
constexpr int kLastKind = 21;

struct Kind {
    const char* file;
    float flight = 0;  ///< Seconds from the first sprite to the second; 0 for one that stays.
    float lift = 0;    ///< Above the sprite's position, in its heights.
};

constexpr Kind NegativeParticle1{"fumian.plist"};
constexpr Kind NegativeParticle2{.file = "fumian2.plist", .lift = 1 / 3.1f};
constexpr Kind DizzyParticle{"DizzyP.plist"};
constexpr Kind SpurtingParticle{"penxue.plist"};
constexpr Kind strikeParticle2{"pong2.plist"};
constexpr Kind strikeParticle3{"pong3.plist"};
constexpr Kind strikeParticle4{"strike4.plist"};
constexpr Kind duParticle{"du.plist"};
constexpr Kind ranshao{"ranshao.plist"};
constexpr Kind FireballParticle{"huoqius.plist", 0.25f};
constexpr Kind BingtanParticle{"bingdan.plist", 0.35f};
constexpr Kind LightningParticle{"ld_0.png", 0.2f};
constexpr Kind LightningParticle1{"shandian.plist", 0.35f};
constexpr Kind GainParticle{"buff.plist"};
constexpr Kind GainParticle2{.file = "buff2.plist", .lift = -1 / 2.9f};
constexpr Kind SmokeParticle{"smoke.plist"};
constexpr Kind xixueParticle{"xixue.plist"};
constexpr Kind ziBaoParticle{"zibao.plist"};

/// In the order of ParticleType, from 1.
constexpr Kind kKinds[] = {NegativeParticle1, NegativeParticle2, DizzyParticle,      SpurtingParticle, strikeParticle2,
                           strikeParticle3,   strikeParticle4,   duParticle,         ranshao,          FireballParticle,
                           BingtanParticle,   LightningParticle, LightningParticle1, GainParticle,     GainParticle2,
                           SmokeParticle,     xixueParticle,     ziBaoParticle};

// The emitter removes itself when it ends, so nobody has to keep or clear it. One that is not
// visible is still created, because its duration is what times the effect.
Ptr<Particles> emitter(std::string_view file, bool visible) {
    auto particles = make<Particles>(file);
    particles->setRemoveWhenEnded(true);
    particles->setVisible(visible);
    return particles;
}

/// A portrait is not the board's own child.
Point placeOn(const Node& board, const Node& sprite) {
    return sprite.parent() ? board.toLocal(sprite.parent()->toWorld(sprite.position())) : sprite.position();
}

}  // namespace

void Particle::setaLayer(Node* battleLayer) {
    battleLayer_ = battleLayer;
    visible = true;
}

Node* Particle::board() const { return battleLayer_ ? battleLayer_->childByTag(kBoardTag) : nullptr; }

Ptr<Node> Particle::addToBoard(Ptr<Node> node, Point point, int z, int tag) {
    // Without a board the node is returned unattached, and it goes away once the caller lets go of
    // it.
    if (Node* parent = board()) parent->add(node, z, tag).at(point);
    return node;
}

bool Particle::play(ParticleType type, Node* from, Node* to, std::function<void()> back) {
    if (type == ParticleType::None || static_cast<int>(type) > kLastKind || !from || !board()) return false;
    // Numbers above `Explosion`, up to `kLastKind`, play as `Explosion`, which keeps the index
    // inside the table. The index is one less than the type because `None` has no row.
    type = std::min(type, ParticleType::Explosion);
    const Kind& kind = kKinds[static_cast<int>(type) - 1];
    // The lift is a fraction of the sprite's height: at -1 / 2.9, a sprite 290 high gets its
    // particle 100 below its position.
    const Point start = placeOn(*board(), *from) + Point(0, kind.lift * from->height());

    float seconds = kind.flight;
    if (kind.flight > 0) {
        if (!to) return false;
        const Point end = placeOn(*board(), *to);
        Ptr<Node> missile;
        // This kind's file is a picture and not a particle description, so it flies as a plain
        // sprite.
        if (type == ParticleType::Lightning) {
            log("{:f},{:f},{:f},{:f}", start.x, start.y, end.x, end.y);
            missile = sprite(packaged(kind.file));
        } else {
            missile = emitter(kind.file, visible);
        }
        // A missile is removed on arrival, after exactly the flight time that the callback below
        // waits for.
        playOnce(*addToBoard(missile, start, kAboveCardsZ, kAboveCardsTag), act::moveTo(seconds, end));
    } else {
        const Ptr<Particles> particles = emitter(kind.file, visible);
        const bool onGround = type == ParticleType::Poison;
        addToBoard(particles, start, onGround ? kGroundZ : kAboveCardsZ, onGround ? kGroundTag : kAboveCardsTag);
        // A kind that stays takes its time from the particle file, as its table row has a flight
        // of 0.
        seconds = particles->duration();
        if (type == ParticleType::Gain) log("---{:f}", seconds);
    }
    if (type == ParticleType::Explosion) playSound("Zibao.wav");
    // The timer runs on the controller and not on the particle or the card, so it still fires if
    // either of them leaves the board early.
    battleLayer_->run(act::sequence(act::delay(seconds), act::call(std::move(back))));
    return true;
}

void Particle::RainParticle() { addWeather("Rain.plist"); }
void Particle::SnowParticle() { addWeather("snow.plist"); }

void Particle::addWeather(const char* file) {
    if (const Node* parent = board()) {
        // Starts above the top edge, at 1.15 of the board's height, and is shown even while
        // `visible` is off.
        addToBoard(emitter(file, true), parent->size().at(0.5f, 1.15f), kAboveCardsZ, kAboveCardsTag);
    }
}

void Particle::MudiParticle(Point point, int tag) { addToBoard(emitter("mudi.plist", visible), point, kGlowZ, tag); }

void Particle::CostParticle(Point point, int tag) {
    // Checked first so that the animation's sheet is not loaded for a sprite that has no board to
    // play on.
    if (board()) addToBoard(make<Sprite>(), point, kSparkleZ, tag)->run(act::forever(SprAnimation::getCostAction()));
}

void Particle::setsystemVisible(bool on, Node& board, SideId side) {
    const bool player = side == SideId::Player;
    const int tag = player ? kPlayerSparkleTag : kOpponentSparkleTag;
    // The old sparkle goes first in both cases, so switching on twice does not stack two of them.
    board.removeChildByTag(tag);
    if (on) CostParticle(board.size().at(0.06f, player ? 0.285f : 0.711f), tag);
}

void Particle::CardSprOKParticle(Node& card) {
    card.removeChildByTag(kPlayableTag);
    card.add(emitter("Ccard.plist", visible), kGlowZ, kPlayableTag).atFraction(0.5f, 0);
}

void Particle::luodiParticle(const Node& sprite) {
    // Uses the position as it is, so the sprite must be a direct child of the board.
    addToBoard(emitter("luodi.plist", visible), sprite.position(), kGroundZ, kGroundTag);
}

void Particle::quzuParticle(const Node& sprite) {
    addToBoard(emitter(downloadPath("quzhu.plist"), visible), sprite.position(), kAboveCardsZ, kAboveCardsTag);
}

}  // namespace game
