/*
 * Builds a panel as a list of textured pieces in drawing order: its plate, then texts and buttons
 * as they are added. A button is two pieces, plate and caption, that carry the same index into
 * buttons_. That index is what buttonAt() finds and what setPressed() takes, and draw() darkens
 * both pieces by it.
 */
#include "host/desktop/Panel.h"

#include "host/desktop/Plate.h"

namespace host {
namespace {

using namespace engine;

constexpr Plate::Look kPanelLook{{46, 38, 54}, {21, 19, 26}, 12, 3};
constexpr Plate::Look kProposedLook{{140, 48, 36}, {78, 20, 20}, 8, 2.5f};
constexpr Plate::Look kButtonLook{{50, 42, 58}, {24, 22, 30}, 8, 2.5f};
constexpr Size kButtonSize{200, 56};
constexpr float kButtonGap = 28;
constexpr float kCaptionInset = 10;
constexpr float kMargin = 28;
constexpr float kPressedShade = 0.65f;

struct TextLook {
    const char* font;
    float size;
    Colour colour;
};

/// By Panel::Tone.
constexpr TextLook kTextLooks[] = {
    {"Arial-BoldMT", 26, {255, 196, 52}},
    {"Arial-BoldMT", 22, {255, 250, 238}},
    {"Arial", 18, {190, 176, 150}},
};

Colour shaded(Colour colour) {
    const auto shade = [](float channel) { return static_cast<std::uint8_t>(channel * kPressedShade); };
    return {shade(colour.r), shade(colour.g), shade(colour.b), colour.a};
}

}  // namespace

Panel::Panel(Renderer& renderer, const Rect& area) : renderer_(&renderer), area_(area) {
    pieces_.push_back({std::make_shared<Plate>(area.size, kPanelLook), area});
}

void Panel::addText(const std::string& text, Tone tone, float bottom, float top) {
    // In a panel 600 wide and 300 high, the band from 0.5 to 0.75 starts 150 above the bottom and
    // is 75 high and 544 wide.
    addLabel(text, tone,
             {area_.at(0, bottom) + Point(kMargin, 0), {area_.width() - 2 * kMargin, area_.height() * (top - bottom)}});
}

void Panel::addLabel(const std::string& text, Tone tone, const Rect& area, std::optional<std::size_t> button) {
    const TextLook& look = kTextLooks[static_cast<int>(tone)];
    const TextStyle style{look.font, look.size, area.size, Align::Centre, VerticalAlign::Centre};
    pieces_.push_back({renderer_->makeText(text, style), area, look.colour, button});
}

// For one call per panel: another would replace buttons_ but leave the first row's pieces in
// place.
void Panel::addButtons(std::vector<Button> buttons) {
    buttons_ = std::move(buttons);
    const float pitch = kButtonSize.width + kButtonGap;
    // There is one gap fewer than buttons. Two take 2 * 228 - 28 = 428, so the row starts 214 left
    // of the centre.
    const float rowWidth = pitch * static_cast<float>(buttons_.size()) - kButtonGap;
    Point corner(area_.centre().x - rowWidth / 2, area_.bottom() + kMargin);
    for (std::size_t index = 0; index < buttons_.size(); ++index, corner.x += pitch) {
        const auto plate = std::make_shared<Plate>(kButtonSize, index == 0 ? kProposedLook : kButtonLook);
        pieces_.push_back({plate, {corner, kButtonSize}, {}, index});
        const Size room(kButtonSize.width - 2 * kCaptionInset, kButtonSize.height - 2 * kCaptionInset);
        addLabel(buttons_[index].caption, Tone::Title, {corner + Point(kCaptionInset, kCaptionInset), room}, index);
    }
}

std::optional<std::size_t> Panel::buttonAt(Point point) const {
    for (const Piece& piece : pieces_) {
        // The plate comes before its caption and contains it, so the whole plate responds, and the
        // gaps between buttons do not.
        if (piece.button && piece.area.contains(point)) return piece.button;
    }
    return std::nullopt;
}

void Panel::draw(DrawList& list) const {
    for (const Piece& piece : pieces_) {
        appendQuad(list, piece.texture, piece.area,
                   pressed_ && piece.button == pressed_ ? shaded(piece.colour) : piece.colour);
    }
}

void appendQuad(DrawList& list, std::shared_ptr<Texture> texture, const Rect& area, Colour colour) {
    // Every quad has four vertices, so this is the new quad's index, provided that whatever else
    // fills the list adds them in fours too.
    const int quadsSoFar = static_cast<int>(list.vertices.size() / 4);
    list.batches.push_back({.texture = std::move(texture), .firstQuad = quadsSoFar, .quads = 1});
    for (const Point corner : {Point(0, 0), Point(1, 0), Point(0, 1), Point(1, 1)}) {
        // The image's first row is its top while y grows upwards, so the corner (0, 1) takes the
        // texture coordinate (0, 0).
        list.vertices.push_back({area.at(corner.x, corner.y), colour, {corner.x, 1 - corner.y}});
    }
}

}  // namespace host
