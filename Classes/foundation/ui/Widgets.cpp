/*
 * Small builders for the sprites, labels, buttons and menus that screens are put together from.
 * They build on one another: a captioned button is a plain button with a label added, and a plain
 * button is a silent one whose callback plays the sound first. What is not added to a parent here
 * is returned for the caller to add and place.
 */
#include "Classes/foundation/ui/Widgets.h"

#include "Classes/foundation/app/MusicForUI.h"

namespace game {

// Sets the path directly, so it is used as given and does not pass through the conversion that a
// plain picture name gets.
Asset atPath(std::string path) {
    Asset asset;
    asset.path = std::move(path);
    return asset;
}

Ptr<Scene> sceneOf(Ptr<Node> layer) {
    auto scene = make<Scene>();
    scene->addChild(std::move(layer));
    return scene;
}

Ptr<Sprite> sprite(const Asset& picture) { return make<Sprite>(picture.path); }

Ptr<Sprite> tinted(const Asset& picture, Colour tint) {
    auto result = sprite(picture);
    result->setColour(tint);
    return result;
}

Size pictureSize(const Asset& picture) { return director().textures().picture(picture.path).rect.size; }

// The opacity has to lie between 0 and 255; the cast wraps larger values, so 256 would give 0.
Ptr<ColourLayer> veil(int opacity) { return make<ColourLayer>(Colour{0, 0, 0, static_cast<std::uint8_t>(opacity)}); }

void purgeTextures() {
    director().textures().removeAllTextures();
    director().textures().removeUnusedTextures();
}

int loadSheet(const Asset& sheet) { return director().textures().addSheet(sheet.path); }

void unloadSheet(const Asset& sheet) { director().textures().removeSheet(sheet.path); }

// `last` is included, and numbers without a frame are skipped. The result can therefore be shorter
// than the range, and an index in it need not match the frame's number.
std::vector<SpriteFrame> frames(std::string_view pattern, int first, int last) {
    std::vector<SpriteFrame> result;
    for (int i = first; i <= last; ++i) {
        if (auto frame = director().textures().frame(format(fmt::runtime(pattern), i))) {
            result.push_back(std::move(frame));
        }
    }
    return result;
}

// The points are set after construction, so that they stay as given whatever the conversion from a
// number does.
FontSize exactly(float points) {
    FontSize size = 0;
    size.points = points;
    return size;
}

Ptr<Label> label(std::string text, FontSize size, Colour tint, const char* font) {
    auto result = make<Label>(std::move(text), TextStyle{.font = font, .size = size.points});
    result->setColour(tint);
    return result;
}

Ptr<Label> boldLabel(std::string text, FontSize size, Colour tint) {
    return label(std::move(text), size, tint, kBoldFont);
}

Ptr<Label> warningLabel(std::string text, FontSize size) {
    constexpr Colour kHalo{255, 236, 200, 200};
    constexpr float kHaloWidth = 2;
    auto warning = boldLabel(std::move(text), size, colour::warningRed);
    warning->setHalo(kHalo, kHaloWidth);
    return warning;
}

Ptr<Label> boxed(Ptr<Label> label, Size box, Align align, VerticalAlign verticalAlign) {
    label->setBox(box, align, verticalAlign);
    return label;
}

Ptr<Label> fitted(Ptr<Label> label, float width) {
    label->fitWidth(width);
    return label;
}

// An empty translation counts as missing, and the key itself is shown.
std::string textOrItself(std::string_view keyOrText) {
    std::string found = YLocalizedStringGetter::share().getStringByKey(keyOrText);
    return found.empty() ? std::string(keyOrText) : found;
}

// The pressed look is the same picture tinted. A disabled look is passed on only if a picture is
// named and could be loaded; otherwise it is null.
Ptr<MenuItem> silentButton(const Asset& picture, Callback tapped, const Asset& disabled) {
    Ptr<Sprite> disabledLook = disabled.path.empty() ? nullptr : tinted(disabled);
    if (disabledLook && !disabledLook->hasPicture()) disabledLook = nullptr;
    return make<MenuItem>(sprite(picture), tinted(picture), disabledLook, std::move(tapped));
}

Ptr<MenuItem> button(const Asset& picture, Callback tapped, const Asset& disabled) {
    // The sound comes before the callback and also plays when the callback is empty.
    auto withSound = [tapped = std::move(tapped)] {
        playButtonSound();
        if (tapped) tapped();
    };
    return silentButton(picture, std::move(withSound), disabled);
}

Ptr<MenuItem> button(const Asset& picture, Ptr<Label> caption, Callback tapped, const Asset& disabled) {
    auto item = button(picture, std::move(tapped), disabled);
    addCaption(*item, std::move(caption));
    return item;
}

// The second picture serves as both the pressed and the disabled look, with a sprite of its own
// for each.
Ptr<MenuItem> twoPictureButton(const Asset& normal, const Asset& other, Callback tapped) {
    return make<MenuItem>(sprite(normal), sprite(other), sprite(other), std::move(tapped));
}

Ptr<MenuItem> twoPictureButton(const Asset& normal, const Asset& other, Ptr<Label> caption, Callback tapped) {
    auto item = twoPictureButton(normal, other, std::move(tapped));
    addCaption(*item, std::move(caption));
    return item;
}

// The text is fitted to 0.88 of the button, 176 on one 200 wide, which keeps it off the edges. The
// button needs its final width by then.
Placed<Label> addCaption(Node& button, Ptr<Label> caption) {
    constexpr float kRoomForText = 0.88f;
    return button.add(fitted(std::move(caption), kRoomForText * button.width()), 1).centred();
}

Menu& addMenu(Node& parent, int z, int priority) {
    auto menu = make<Menu>(priority);
    // With the parent's size, fractions used to place items in the menu are fractions of the
    // parent, as the message box's buttons rely on.
    menu->setSize(parent.size());
    return *parent.add(menu, z);
}

void playButtonSound() { music().playButtonEffect(); }

void playSound(const Asset& effect) { music().playEffectMusic(effect.path, false); }

}  // namespace game
