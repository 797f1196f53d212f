#include "tests/support/PointingHand.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/backends/raster/RasterTexture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Player.h"
#include "tests/support/Sight.h"

namespace support {

using namespace engine;

namespace {

constexpr const char* kPlainHand = "click-*";
constexpr const char* kRowHand = "Lclick-*";
constexpr double kPatience = 15;
constexpr int kFramesInARound = 150;
/// No glide covers this much in one frame.
constexpr float kJump = 50;

/// The ring round the fingertip: the colour "holy", drawn at nine tenths of full strength.
constexpr Colour kRing{255, 230, 160, 230};
constexpr int kRingTolerance = 24;

bool isRing(Colour pixel) {
    const auto near = [](int value, int ring) { return std::abs(value - ring) <= kRingTolerance; };
    return near(pixel.r, kRing.r) && near(pixel.g, kRing.g) && near(pixel.b, kRing.b) && near(pixel.a, kRing.a);
}

/// The centre of the circle that best fits the points (x, y), by least squares on x² + y² + D x + E y + F.
std::optional<Point> circleCentre(const std::vector<Point>& points) {
    double sum[3][4] = {};
    for (const Point& p : points) {
        const double row[4] = {p.x, p.y, 1, -(double(p.x) * p.x + double(p.y) * p.y)};
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 4; ++j) sum[i][j] += row[i] * row[j];
        }
    }
    // Gaussian elimination of the normal equations.
    for (int column = 0; column < 3; ++column) {
        if (std::abs(sum[column][column]) < 1e-9) return std::nullopt;
        for (int other = 0; other < 3; ++other) {
            if (other == column) continue;
            const double factor = sum[other][column] / sum[column][column];
            for (int j = 0; j < 4; ++j) sum[other][j] -= factor * sum[column][j];
        }
    }
    return Point(-sum[0][3] / sum[0][0] / 2, -sum[1][3] / sum[1][1] / 2);
}

}  // namespace

Point fingertip(const Node& hand) {
    const auto* sprite = dynamic_cast<const Sprite*>(&hand);
    const auto* texture = sprite ? dynamic_cast<const RasterTexture*>(sprite->frame().texture.get()) : nullptr;
    if (!texture) throw std::runtime_error("a hand without a picture");
    const Rect part = sprite->frame().rect;  // Rows count down from the texture's top left.
    const Bitmap bitmap = texture->rasterise(1).bitmap;
    const std::vector<Colour> pixels = bitmap.straightPixels();

    std::vector<Point> ring;
    const int top = int(part.origin.y);
    const int left = int(part.origin.x);
    for (int y = top; y < top + int(part.height()) && y < bitmap.height; ++y) {
        for (int x = left; x < left + int(part.width()) && x < bitmap.width; ++x) {
            if (isRing(pixels[std::size_t(y) * bitmap.width + x])) ring.emplace_back(x + 0.5f, y + 0.5f);
        }
    }
    const std::optional<Point> centre = circleCentre(ring);
    if (!centre) throw std::runtime_error("a hand without the ring round its fingertip: " + sprite->frame().name);
    // Pixels count down from the top; the scene counts up from the middle.
    const Point fromMiddle = *centre - part.centre();
    return Point(fromMiddle.x, -fromMiddle.y) * (hand.width() / part.width());
}

namespace {

/// Calls `seen` with the world point of each pixel that the hand's picture draws, until it answers true.
bool anyDrawnPoint(const Node& hand, const std::function<bool(Point)>& seen) {
    const auto* sprite = dynamic_cast<const Sprite*>(&hand);
    const auto* texture = sprite ? dynamic_cast<const RasterTexture*>(sprite->frame().texture.get()) : nullptr;
    if (!texture) throw std::runtime_error("a hand without a picture");
    const Rect part = sprite->frame().rect;
    const Bitmap bitmap = texture->rasterise(1).bitmap;
    const std::vector<Colour> pixels = bitmap.straightPixels();
    // Through the hand's own transform, so that a turned hand is seen as it is drawn.
    const Transform toWorld = hand.toWorldTransform();
    const float scale = hand.width() / part.width();
    for (int y = int(part.origin.y); y < int(part.origin.y + part.height()) && y < bitmap.height; ++y) {
        for (int x = int(part.origin.x); x < int(part.origin.x + part.width()) && x < bitmap.width; ++x) {
            if (pixels[std::size_t(y) * bitmap.width + x].a < 128) continue;
            const Point local((x + 0.5f - part.origin.x) * scale, (part.origin.y + part.height() - y - 0.5f) * scale);
            if (seen(toWorld.apply(local))) return true;
        }
    }
    return false;
}

}  // namespace

std::vector<const Label*> labelsUnder(const Node& hand) {
    const std::vector<Node*> inSight = nodesInSight();
    std::vector<std::pair<Rect, const Label*>> lines;
    for (auto node = inSight.begin(); node != inSight.end(); ++node) {
        const auto* label = dynamic_cast<const Label*>(*node);
        if (!label || label->text().empty()) continue;
        const Rect area = label->toWorldTransform().apply(label->linesBounds());
        const bool hidden = std::any_of(node + 1, inSight.end(),
                                        [&](const Node* above) { return above != &hand && hides(*above, area); });
        if (!hidden) lines.emplace_back(area, label);
    }
    std::vector<const Label*> under;
    anyDrawnPoint(hand, [&](Point world) {
        for (auto line = lines.begin(); line != lines.end();) {
            if (line->first.contains(world)) {
                under.push_back(line->second);
                line = lines.erase(line);
            } else {
                ++line;
            }
        }
        return lines.empty();
    });
    return under;
}

bool covers(const Node& hand, const Rect& area) {
    return anyDrawnPoint(hand, [&](Point world) { return area.contains(world); });
}

bool liesWithin(const Node& hand, const Rect& area) {
    return !anyDrawnPoint(hand, [&](Point world) { return !area.contains(world); });
}

bool seesHand(const Player& player) { return player.seesPicture(kPlainHand) || player.seesPicture(kRowHand); }

Gesture watchHand(Player& player) {
    player.until([&] { return seesHand(player); }, "a hand", kPatience);
    const bool atBar = player.seesPicture(kRowHand);
    const Ptr<Node> hand(&player.picture(atBar ? kRowHand : kPlainHand).node());
    const Point offset = hand->size().centre() + fingertip(*hand);
    const auto tip = [&] { return hand->toWorldTransform().apply(offset); };
    if (atBar) {
        player.wait(1);  // It may glide there first.
        return {tip(), tip()};
    }

    // A dragging hand only ever nears its goal, until it jumps back to its start.
    Point goal = tip();
    for (int frame = 0; frame < kFramesInARound; ++frame) {
        player.wait(1.0 / 60);
        if ((tip() - goal).length() > kJump) return {tip(), goal};
        goal = tip();
    }
    return {goal, goal};
}

void imitate(Player& player, const Gesture& gesture) {
    if (gesture.isTap()) {
        player.tap(gesture.to);
    } else {
        player.drag(gesture.from, gesture.to);
    }
}

}  // namespace support
