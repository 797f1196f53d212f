/*
 * Applies transforms to points and rectangles and compares the results with values worked out by
 * hand.
 */
#include "engine/core/Geometry.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Transform, ComposesInOrderAndInverts) {
    const Transform quarterTurn{0, 1, -1, 0, 0, 0};
    const Transform stretchAndMove{2, 0, 0, 4, 10, 20};
    // The turn takes (1, 2) to (-2, 1); the stretch and move then give (2 * -2 + 10, 4 * 1 + 20) =
    // (6, 24).
    const Transform both = quarterTurn.then(stretchAndMove);
    EXPECT_EQ(both.apply(Point(1, 2)), Point(6, 24));
    EXPECT_EQ(both.inverse().apply(Point(6, 24)), Point(1, 2));
    EXPECT_EQ(both.apply(Rect(0, 0, 1, 2)), Rect(6, 20, 4, 4));
}

TEST(Transform, NothingIsInsideWhatIsScaledToNothing) {
    // This transform sends every point to (5, 5), so it has no true inverse.
    EXPECT_FALSE(Rect(0, 0, 100, 100).contains(Transform{0, 0, 0, 0, 5, 5}.inverse().apply(Point(5, 5))));
}

}  // namespace
}  // namespace engine
