/*
 * Simulates short-lived textured squares and draws them around a node. The property list is read
 * once into a Recipe, from which every new Particle picks its own values. On each scheduled step,
 * advance moves the living particles, drops the dead ones and then lets the Emitter give birth to
 * more; draw only reads the result. A particle keeps its birthplace in the parent's space and its
 * travel as a separate offset, and draw joins the two in the node's own space.
 */
#include "engine/scene/Particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Files.h"
#include "engine/core/PropertyList.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr int kMostParticles = 2000;
constexpr float kShortestLife = 0.01f;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// A number of the list with its variance.
struct Spread {
    Spread(const Json& list, const std::string& key)
        : middle(static_cast<float>(list[key].toDouble())),
          variance(static_cast<float>(list[key + "Variance"].toDouble())) {}

    // With middle 10 and variance 2, a random fraction of 0.25 gives 9.
    float pick(Random& random) const { return middle + variance * static_cast<float>(2 * random.fraction() - 1); }

    float middle;
    float variance;
};

// All or nothing: a text that does not split into exactly four numbers gives the whole fallback,
// while numbers out of range are clamped one by one.
Colour readColour(const Json& value, Colour fallback) {
    const std::vector<std::string> numbers = split(value.asString(), ',');
    if (numbers.size() != 4) return fallback;
    const auto channel = [&](std::size_t i) {
        return static_cast<std::uint8_t>(std::clamp(toInt(numbers[i]), 0, 255));
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

struct Recipe {
    // Must stay the first member, since the initialisers below read it in order of declaration.
    // For the same reason startColour precedes endColour, which falls back to it.
    const Json list;
    const float duration = static_cast<float>(list["duration"].toDouble());
    const int count = std::clamp(list["count"].toInt(), 0, kMostParticles);
    const Blend blend = list["additive"].asBool() ? Blend::Additive : Blend::Normal;
    const Colour startColour = readColour(list["startColour"], {});
    const Colour endColour = readColour(list["endColour"], startColour);
    const Spread life{list, "life"}, x{list, "x"}, y{list, "y"}, angle{list, "angle"}, speed{list, "speed"};
    const Spread gravityX{list, "gravityX"}, gravityY{list, "gravityY"};
    const Spread radial{list, "radial"}, tangential{list, "tangential"}, spin{list, "spin"};
    // Without "endSize" the end uses the spread of the start, variance included. Both sizes are
    // still picked separately, so a particle with a variance may grow or shrink.
    const Spread startSize{list, "startSize"}, endSize{list, list.has("endSize") ? "endSize" : "startSize"};
};

struct Particle {
    Particle(const Recipe& recipe, Random& random, Point birthplace) : birthplace(birthplace) {
        // The order of the picks in this constructor decides which random number goes where;
        // moving one changes the look of every effect. The lower limit keeps life above zero,
        // because draw divides by it.
        life = std::max(recipe.life.pick(random), kShortestLife);
        offset.x = recipe.x.pick(random);
        offset.y = recipe.y.pick(random);
        const float angle = recipe.angle.pick(random) * kRadiansPerDegree;
        velocity = Point(std::cos(angle), std::sin(angle)) * recipe.speed.pick(random);
        gravity.x = recipe.gravityX.pick(random);
        gravity.y = recipe.gravityY.pick(random);
        radial = recipe.radial.pick(random);
        tangential = recipe.tangential.pick(random);
        startSize = std::max(recipe.startSize.pick(random), 0.f);
        endSize = std::max(recipe.endSize.pick(random), 0.f);
        spin = recipe.spin.pick(random) * kRadiansPerDegree;
    }

    void advance(float elapsed) {
        Point acceleration = gravity;
        // At the birthplace itself there is no outward direction, and dividing by the length would
        // divide by zero. For offset (3, 4) outwards is (0.6, 0.8), and the tangential direction
        // is a quarter turn from it, (-0.8, 0.6).
        if ((radial != 0 || tangential != 0) && offset != Point()) {
            const Point outwards = offset * (1 / offset.length());
            acceleration = acceleration + outwards * radial + Point(-outwards.y, outwards.x) * tangential;
        }
        // The new velocity already counts for this step's move: from rest, an acceleration of 100
        // over 0.1 seconds gives a speed of 10 and a move of 1.
        velocity = velocity + acceleration * elapsed;
        offset = offset + velocity * elapsed;
        age += elapsed;
    }

    Point birthplace;  // Where the emitter stood, in its parent's space.
    Point offset, velocity, gravity;
    float radial, tangential, startSize, endSize, spin, life;
    float age = 0;
};

/// Emitters differ from each other, yet a run of the game looks the same every time.
std::uint64_t nextSeed() {
    // Seeds are handed out in the order in which emitters are built, so an emitter repeats its
    // look only if it is built at the same turn.
    static Random seeds(1);
    return seeds.next();
}

}  // namespace

struct Particles::Emitter {
    explicit Emitter(std::string_view file) : name(files::baseName(file)), recipe{loadPropertyList(file)} {
        const std::string& picture = recipe.list["texture"].asString();
        if (!picture.empty()) texture = director().textures().picture(files::beside(file, picture)).texture;
    }

    /// Births are spread over the frame and along the emitter's way, so a fast emitter leaves no gaps in its trail.
    void emit(float elapsed, Point place) {
        // On the first call there is no earlier place, so all births happen at the present one
        // instead of along a line.
        const Point from = std::exchange(lastPlace, place).value_or(place);
        // Only the part of the frame within the duration emits: duration 1, age 0.95 and elapsed
        // 0.1 leave 0.05 seconds. Elapsed must not be negative, or the clamp's limits would be
        // reversed.
        const float emitting = recipe.duration < 0 ? elapsed : std::clamp(recipe.duration - age, 0.f, elapsed);
        age += elapsed;
        // The fraction of a birth is carried to the next frame. Count 100 and life 2 make 50 a
        // second, so 0.05 seconds add 2.5: two births now, 0.5 kept. Capping at the free room
        // holds the particles to the count and lets no backlog build up while it is full.
        due = std::min(due + emitting * static_cast<float>(recipe.count) / std::max(recipe.life.middle, kShortestLife),
                       static_cast<float>(recipe.count - std::ssize(particles)));
        const int births = static_cast<int>(due);
        due -= static_cast<float>(births);
        for (int birth = 1; birth <= births; ++birth) {
            // Later births lie nearer to the present place and are younger. With four births on a
            // way from 0 to 8 they start at 2, 4, 6 and 8, and the first is advanced by three
            // quarters of the emitting time, the last by nothing.
            const float share = static_cast<float>(birth) / static_cast<float>(births);
            particles.emplace_back(recipe, random, from + (place - from) * share).advance(emitting * (1 - share));
        }
    }

    // Waits for the last particles to die, so that removal does not cut them off.
    bool hasEnded() const { return recipe.duration >= 0 && age >= recipe.duration && particles.empty(); }

    std::string name;
    Recipe recipe;
    std::shared_ptr<Texture> texture;
    Random random{nextSeed()};
    std::vector<Particle> particles;
    std::optional<Point> lastPlace;
    float age = 0;
    float due = 0;
    bool removeWhenEnded = false;
};

Particles::Particles(std::string_view file) : emitter_(std::make_unique<Emitter>(file)) {}
Particles::~Particles() = default;

const std::string& Particles::name() const { return emitter_->name; }
float Particles::duration() const { return emitter_->recipe.duration; }
void Particles::setRemoveWhenEnded(bool remove) { emitter_->removeWhenEnded = remove; }
int Particles::liveParticles() const { return static_cast<int>(emitter_->particles.size()); }

void Particles::onEnter() { schedule(&Particles::advance); }

void Particles::advance(float elapsed) {
    // Dead particles go before the births so that their room can be filled in the same frame.
    // Births come after the move because emit has already advanced them by their share.
    for (Particle& particle : emitter_->particles) particle.advance(elapsed);
    std::erase_if(emitter_->particles, [](const Particle& particle) { return particle.age >= particle.life; });
    emitter_->emit(elapsed, position());
    // Stays the last step, so that no member is touched once the node has left its parent.
    if (emitter_->removeWhenEnded && emitter_->hasEnded()) removeFromParent();
}

void Particles::draw(Canvas& canvas) {
    if (!emitter_->texture) return;
    const Recipe& recipe = emitter_->recipe;
    // Taking birthplaces back through the node's present transform cancels its movement since the
    // birth. The offset is added afterwards, so it does follow the node's scale and rotation.
    const Transform fromParent = toParentTransform().inverse();
    for (const Particle& particle : emitter_->particles) {
        // A newborn may be advanced past its life within emit and is not erased until the next
        // step; without the limit, size and colour would overshoot their end values.
        const float progress = std::min(particle.age / particle.life, 1.f);
        const float half = std::lerp(particle.startSize, particle.endSize, progress) / 2;
        const float turn = particle.spin * particle.age;
        // Half the square's side as a vector, with up a quarter turn from it. Sizes 10 to 20 at
        // half of life give a side of 15, so right is (7.5, 0) and up (0, 7.5) without spin.
        // Positive spin turns clockwise.
        const Point right = turn == 0 ? Point(half, 0) : Point(std::cos(turn), -std::sin(turn)) * half;
        const Point up(-right.y, right.x);
        const Point centre = fromParent.apply(particle.birthplace) + particle.offset;
        canvas.quad(emitter_->texture,
                    {centre - right - up, centre + right - up, centre - right + up, centre + right + up}, {0, 0, 1, 1},
                    mix(recipe.startColour, recipe.endColour, progress), recipe.blend);
    }
}

}  // namespace engine
