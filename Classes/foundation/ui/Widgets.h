// The pictures, labels and buttons that every screen is made of. Including this brings the scene and its actions too.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Classes/foundation/model/DownloadFolder.h"
#include "Classes/foundation/text/YLocalizedStringGetter.h"
#include "Classes/foundation/ui/Layout.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"

namespace game {

using Callback = std::function<void()>;

/// A picture, sheet or sound. A name means the download folder; `packaged("a.png")` and `atPath(p)` say otherwise.
struct Asset {
    Asset() = default;
    Asset(const char* name) : path(downloadPath(name)) {}
    Asset(std::string_view name) : path(downloadPath(name)) {}
    Asset(const std::string& name) : path(downloadPath(name)) {}

    std::string path;
};
/// For a path that the model has made, never for a name from a server.
Asset atPath(std::string path);
inline Asset packaged(std::string name) { return atPath(std::move(name)); }

/// A new scene that holds the layer.
Ptr<Scene> sceneOf(Ptr<Node> layer);

// Pictures

Ptr<Sprite> sprite(const Asset& picture);
Ptr<Sprite> tinted(const Asset& picture, Colour tint = colour::pressed);
/// (0, 0) when the picture cannot be loaded.
Size pictureSize(const Asset& picture);
/// Black over the whole window, behind a pop-up.
Ptr<ColourLayer> veil(int opacity);
/// Empties the texture cache, as screens do before they hand over.
void purgeTextures();

// Sprite sheets

/// Returns the number of its frames.
int loadSheet(const Asset& sheet);
void unloadSheet(const Asset& sheet);
/// The frames `first` to `last` of a loaded sheet: `frames("kan_{:04}.png", 1, 8)`.
std::vector<SpriteFrame> frames(std::string_view pattern, int first, int last);

// Labels

/// `20` is 20 times the layout factor; `{20, 16}` takes 16 in Russian; `exactly(20)` ignores the factor.
struct FontSize {
    FontSize(double size) : points(static_cast<float>(size) * factor()) {}
    FontSize(double size, double russian) : FontSize(language() == Language::Russian ? russian : size) {}

    float points;
};
FontSize exactly(float points);

inline constexpr const char* kPlainFont = "Arial";
inline constexpr const char* kBoldFont = "Arial-BoldMT";

Ptr<Label> label(std::string text, FontSize size, Colour tint = colour::white, const char* font = kPlainFont);
Ptr<Label> boldLabel(std::string text, FontSize size, Colour tint = colour::white);
/// Bold, in the warning red, with a pale halo: the red alone is too dark to read on a dark tile.
Ptr<Label> warningLabel(std::string text, FontSize size);
/// Wraps the label inside `box`; height 0 means as high as needed.
Ptr<Label> boxed(Ptr<Label> label, Size box, Align align = Align::Centre,
                 VerticalAlign verticalAlign = VerticalAlign::Top);
/// Makes the font smaller if the text is wider than `width`: five languages share one layout.
Ptr<Label> fitted(Ptr<Label> label, float width);
/// The text of a key; what is no key is shown as it is.
std::string textOrItself(std::string_view keyOrText);

// Buttons. They go into a Menu: `menu->add(button("a.png", [this] { open(); })).at(10, 20)`.

/// Grey while pressed; plays the button sound, then calls back. `disabled` is shown grey while it is disabled.
Ptr<MenuItem> button(const Asset& picture, Callback tapped, const Asset& disabled = {});
/// The same with a caption at its centre, fitted to its width.
Ptr<MenuItem> button(const Asset& picture, Ptr<Label> caption, Callback tapped, const Asset& disabled = {});
/// For a handler that plays a sound of its own, or none.
Ptr<MenuItem> silentButton(const Asset& picture, Callback tapped, const Asset& disabled = {});
/// A tab, or a row that can be switched off: silent, and showing `other` while it is pressed or disabled.
Ptr<MenuItem> twoPictureButton(const Asset& normal, const Asset& other, Callback tapped);
/// The same with a caption at its centre, fitted to its width.
Ptr<MenuItem> twoPictureButton(const Asset& normal, const Asset& other, Ptr<Label> caption, Callback tapped);
/// Puts a caption at the centre of a button or plate, fitted to its width; `.atFraction()` moves it.
Placed<Label> addCaption(Node& button, Ptr<Label> caption);
/// A menu on `parent`, so that its items are placed in the parent's space and at fractions of the parent's size.
Menu& addMenu(Node& parent, int z = 0, int priority = Menu::kPriority);

// Sound

void playButtonSound();
void playSound(const Asset& effect);

}  // namespace game
