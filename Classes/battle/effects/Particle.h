// The particle service: it plays the effects' particle kinds, and the weather and glows of the board.
#pragma once

#include "Classes/battle/rules/Effect.h"
#include "engine/scene/Node.h"

namespace game {

/// Nothing is added while there is no board.
class Particle : public Singleton<Particle> {
public:
    static constexpr int kBoardTag = 4317;
    static constexpr int kPlayerSparkleTag = 4332;
    static constexpr int kOpponentSparkleTag = 4333;
    static constexpr int kPlayableTag = 52921;

    /// Binds the service to the controller, whose child with `kBoardTag` is the board, and shows particles again.
    /// The service holds it weakly, so a battle that ends need not release anything.
    void setaLayer(Node* battleLayer);
    Node* board() const;

    /// Plays a kind on `from`, or from there to `to`, and calls `back` when it has run its time. Returns false, and
    /// never calls back, when there is nothing to play.
    bool play(ParticleType kind, Node* from, Node* to, std::function<void()> back);

    void RainParticle();
    void SnowParticle();
    /// A graveyard's glow.
    void MudiParticle(Point point, int tag);
    /// The sparkle around a budget.
    void CostParticle(Point point, int tag);
    /// Switches a side's budget sparkle.
    void setsystemVisible(bool on, Node& board, SideId side);
    /// Marks a playable hand card, with a child of `kPlayableTag`.
    void CardSprOKParticle(Node& card);
    /// Where a card lands.
    void luodiParticle(const Node& sprite);
    /// Where a card is expelled.
    void quzuParticle(const Node& sprite);

    /// A quick battle hides new particles; they still keep time.
    bool visible = true;

private:
    Ptr<Node> addToBoard(Ptr<Node> node, Point point, int z, int tag);
    void addWeather(const char* file);

    Weak<Node> battleLayer_;
};

}  // namespace game
