// Small services that every screen uses: points of the visible area, animations, chance, item tiles and stock boxes.
#pragma once

#include <string>
#include <string_view>

#include "Classes/foundation/ui/AlertBox.h"
#include "Classes/foundation/ui/Widgets.h"

namespace engine {
struct HttpResponse;
}

namespace game {

class DrawingData;
class Equipment;
class MaterialData;

namespace GeneralMethod {

/// Records the visible area, once, after the design resolution has been set.
void setOriginAndVisibleSize();
inline Point getOrigin() { return visible().origin; }
inline Size getVisibleSize() { return visible().size; }
inline Point getLeftBottom() { return visible().at(0, 0); }
inline Point getLeftMid() { return visible().at(0, 0.5f); }
inline Point getLeftTop() { return visible().at(0, 1); }
inline Point getMidBottom() { return visible().at(0.5f, 0); }
inline Point getCenter() { return visible().centre(); }
inline Point getMidTop() { return visible().at(0.5f, 1); }
inline Point getRightBottom() { return visible().at(1, 0); }
inline Point getRightMid() { return visible().at(1, 0.5f); }
inline Point getRightTop() { return visible().at(1, 1); }

// Over the frames prefix + 0 .. count - 1 + ".png" of a loaded sheet. Delay 0 makes the whole last half a second.
Action createAnimate(std::string_view prefix, int count, float delay);
/// An empty sprite of the last frame's size that plays them for ever.
Ptr<Sprite> createSpriteAnimate(std::string_view prefix, int count, float delay);
/// Plays them once and stays on the last.
Ptr<Sprite> createSpriteWithOnceAction(std::string_view prefix, int count, float delay);

/// Plays no sound by itself.
Ptr<MenuItem> createStandardButton(const Asset& normal, const Asset& disabled, Ptr<Label> caption, Callback tapped);
inline Size getSizeFromImage(const Asset& picture) { return pictureSize(picture); }

/// 0 to n - 1.
int myRandomNum(int n);
/// 0.01 to 1.00 in steps of 0.01.
float normalProbability();

/// The labels of an equipment tile that screens rewrite after an upgrade.
inline constexpr int kTileNameTag = 2;
inline constexpr int kTileLifeTag = 3;
inline constexpr int kTileAttackTag = 4;
Ptr<Sprite> getEquipeSprite(const Equipment& equipment);
Ptr<Sprite> getMaterialSprite(const MaterialData& material);
Ptr<Sprite> getDrawingSprite(const DrawingData& drawing);
/// Kinds 1 to 4 train life, 5 to 8 attack.
Ptr<Sprite> getGroomSprite(int kind, int count);

/// A one-button box that removes itself. The caller adds it, as a rule to the scene at kNoticeZ.
inline constexpr int kNoticeZ = 100;
Ptr<AlertBox> createAlterBox(const std::string& message);
/// Adds such a box to the scene: the next one, if a change is pending.
void showNotice(const std::string& message);
void removeTipsBox();
/// The box whose only button sends the failed request again.
void createAlterBoxTryAgainServer(const HttpResponse& response);
/// Empties the texture cache and replaces the scene with the login scene.
void backLoginScene();

}  // namespace GeneralMethod
}  // namespace game
