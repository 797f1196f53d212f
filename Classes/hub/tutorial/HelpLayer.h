// The tutorial overlay: a typed speech bubble, tip panels and pointing hands. It takes no touches.
#pragma once

#include <string>
#include <string_view>

#include "Classes/foundation/Engine.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
}

namespace game {

/// What happens once a bubble's text has been read.
enum class HelpStyle {
    PointAtChapter = 2,
    BattleOpening = 3,
    GlideToCards = 5,
    GlideToEquipment = 7,
    GlideToDraw = 8,
    PointAtShop = 9,
    GlideToCardsForUpgrade = 10,
    TellOwner = 12,
    Plain = 13,
    PointAtTowerFight = 16,
    PointAtBack = 18,
    PointAtBackFromTraining = 19,
    PointAtAwards = 20,
    RoundHint = 22,
};

enum class BattleHint { PlayCard = 1, EndTurn = 2, OwnHero = 8, Life = 9, EndTurnAgain = 10 };

class HelpLayerDeletage {
public:
    virtual ~HelpLayerDeletage() = default;
    /// The text has been read.
    virtual void removeHelpLayer() {}
    virtual void showFinshTextHelpLayer() {}
};

class HelpLayer : public Layer {
public:
    static constexpr std::string_view kTipPicture = "NF-textbg.png";

    static Ptr<HelpLayer> create() { return make<HelpLayer>(); }
    HelpLayer();

    /// Types a finished text, not a key, into the bubble.
    void addHelp(const std::string& text, HelpStyle style, HelpLayerDeletage* owner);
    /// Clears the guide and shows a tip panel with a finished text.
    void helpAll(std::string_view picture, Point position, const std::string& text);
    /// Clears the guide; the overlay stays.
    void remove();

    /// A hand that taps in place. The L-click hand is the one for the frame bar's rows.
    void helpAnimation(Point point, bool lClick);
    /// The tapping click hand with its fingertip `shift` beside where it would tap at `palm`, turned about the
    /// fingertip by `turn` degrees (clockwise), so that it comes from the side where it covers no caption.
    void tapFromSide(Point palm, Point shift, float turn);
    /// A hand that glides, over and over.
    void HelpMoveAton5(Point from, Point to);
    /// A hand that glides once and then taps.
    void helpMoveAton_1(Point from, Point to);
    /// The L-click hand on the frame bar's row with this index, from 0.
    void pointAtRow(int index);
    /// The click hand on the chapter map's awards button.
    void pointAtAwards();

    // Ready-made guides (HelpLayerGuides.cpp)
    void helpCardEit();
    void helpInfo_zb();
    void helpCardUp();
    void helpCardUp2();
    void helpCardUp3();
    void helpGroom();
    void helpGroom2();
    void helpShop();
    void HlePMapLayer();
    void HlepGameLayer(BattleHint hint);
    void HelpHelpOver();

    int getContentLength() const { return static_cast<int>(text_.size()); }
    /// The first `count` characters of the bubble's text.
    std::string getContentByLength(int count) const;

private:
    /// A tip's font size, and the fraction of the panel's height at which its text stands.
    struct TipLook {
        float fontSize;
        float height;
    };

    void typeCharacter();
    void finishReading();
    void bacek();
    void showTip(std::string_view picture, Point position, const std::string& message, TipLook look);
    void showDrag(std::string_view tipKey, TipLook look, Point from, Point to);
    void showPlayingCard(std::string_view tipKey, TipLook look, float toX);
    void showEndingTurn(std::string_view tipKey, TipLook look, Point tipPosition);

    Size battleSize_;
    std::u32string text_;
    int shownCount_ = 0;
    HelpStyle style_ = HelpStyle::Plain;
    bool showing_ = true;  // Until the first `remove`.

    Weak<HelpLayerDeletage> owner_;
    Weak<Node> bubble_;
    Weak<Label> bubbleLabel_;
    Weak<Node> tip_;
    Weak<Node> tappingHand_;
    Weak<Node> movingHand_;
};

/// The visible centre with its coordinates multiplied: most of the tutorial's points are given so.
Point centreTimes(float x, float y);
/// Where the click hand's fingertip stands from the middle of its picture.
Point clickFingertip();
/// Where a gliding hand picks up the first piece of an equipment list: on the piece's picture.
Point firstPiecesPicture();

}  // namespace game
