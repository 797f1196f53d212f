// A particle emitter described by a property list. It keeps time while hidden and has a random source of its own.
//
// Keys of the list (each number may have a twin "<key>Variance", a spread to both sides):
//   texture          a picture beside the list        additive         true or false
//   duration         seconds; -1 for ever             count            particles alive at most (rate = count / life)
//   life             seconds                          x, y             where particles start, from the node
//   angle            degrees, 0 right, 90 up          speed            points a second
//   gravityX, gravityY, radial, tangential            accelerations
//   startSize, endSize   points                       spin             degrees a second
//   startColour, endColour   "r,g,b,a", each 0 to 255
// Particles stay where they were born when the emitter moves, so a moving emitter leaves a trail.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

class Particles : public Node {
public:
    /// A missing or damaged list gives an emitter that has ended.
    explicit Particles(std::string_view file);
    ~Particles() override;

    /// The list's file name without its folder.
    const std::string& name() const;
    /// How long it emits; negative for ever.
    float duration() const;
    void setRemoveWhenEnded(bool remove);
    int liveParticles() const;

protected:
    void onEnter() override;
    void draw(Canvas& canvas) override;

private:
    struct Emitter;

    void advance(float elapsed);

    std::unique_ptr<Emitter> emitter_;
};

}  // namespace engine
