/*
 * Gives layers the director's window size and placement by their corner, and paints a coloured
 * layer as one filled rectangle.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    Node::setSize(director().windowSize());
    setAnchor({0.5, 0.5});
    setPlacedByCorner(true);
}

ColourLayer::ColourLayer(Colour colour) {
    setColour(colour);
    // Needed because setColour leaves the opacity alone.
    setOpacity(colour.a);
}

ColourLayer::ColourLayer(Colour colour, Size size) : ColourLayer(colour) { Node::setSize(size); }

void ColourLayer::draw(Canvas& canvas) { canvas.fill(Rect({}, size())); }

}  // namespace engine
