// One of the host's own boxes: a plate with texts and buttons, laid out in world points.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Renderer.h"

namespace host {

class Panel {
public:
    enum class Tone { Title, Body, Quiet };
    struct Button {
        std::string caption;
        /// May be empty.
        std::function<void()> action;
    };

    Panel(engine::Renderer& renderer, const engine::Rect& area);

    /// Fills the band between two fractions of the panel's height, counted from its bottom.
    void addText(const std::string& text, Tone tone, float bottom, float top);
    /// In a row along the bottom. The first is the one that the panel proposes.
    void addButtons(std::vector<Button> buttons);

    const engine::Rect& area() const { return area_; }
    const std::vector<Button>& buttons() const { return buttons_; }
    std::optional<std::size_t> buttonAt(engine::Point point) const;
    void setPressed(std::optional<std::size_t> button) { pressed_ = button; }

    void draw(engine::DrawList& list) const;

private:
    struct Piece {
        std::shared_ptr<engine::Texture> texture;
        engine::Rect area;
        engine::Colour colour;
        /// The button that it is part of.
        std::optional<std::size_t> button;
    };

    void addLabel(const std::string& text, Tone tone, const engine::Rect& area, std::optional<std::size_t> button = {});

    engine::Renderer* renderer_;
    engine::Rect area_;
    std::vector<Piece> pieces_;
    std::vector<Button> buttons_;
    std::optional<std::size_t> pressed_;
};

/// Adds a whole texture, or plain colour for none, as a batch of its own.
void appendQuad(engine::DrawList& list, std::shared_ptr<engine::Texture> texture, const engine::Rect& area,
                engine::Colour colour);

}  // namespace host
