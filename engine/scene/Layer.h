// Nodes of the window's size: the scene at the root of the tree, and the layers that screens are made of.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    Layer();
};

class Scene : public Layer {};

/// A rectangle of one colour, alpha included.
class ColourLayer : public Layer {
public:
    explicit ColourLayer(Colour colour);
    ColourLayer(Colour colour, Size size);

protected:
    void draw(Canvas& canvas) override;
};

}  // namespace engine
