/*
 * Shows the tutorial's speech bubble, tip plates and pointing hands. addHelp stores a text and a
 * style and schedules typeCharacter, which reveals the text tick by tick and, after a pause, calls
 * finishReading. There the style picks the hand, the guide or the owner's callback that follows.
 * Bubble, tip, tapping hand and gliding hand each have one weak handle, and showing a new one
 * dismisses its predecessor. remove clears them all and stops the typing.
 */
#include "Classes/hub/tutorial/HelpLayer.h"

#include "Classes/foundation/ui/Widgets.h"
#include "Classes/hub/bar/SceneFrameViewLayer.h"

namespace game {
namespace {

// Hands are drawn above the bubble, and the bubble above a tip.
constexpr int kTipZ = 2;
constexpr int kBubbleZ = 5;
constexpr int kHandZ = 10;
constexpr float kSecondsPerCharacter = 0.04f;
constexpr int kReadingTicks = 10;
constexpr float kSecondsPerTapFrame = 0.3f;

/// How far a tip's plate reaches beyond its lines, in font sizes: little above them, where captions lie close.
constexpr float kPlateAbove = 0.3f;
constexpr float kPlateBelow = 0.4f;
constexpr float kPlateBeside = 0.5f;
/// The plate's rounded corners and rim, which keep their size however far it stretches.
constexpr Insets kPlateCorners{.left = 16, .top = 16, .right = 16, .bottom = 16};

constexpr std::string_view kClickHand = "click";
constexpr std::string_view kRowHand = "Lclick";

Ptr<Sprite> handPicture(std::string_view hand, int frame) { return sprite(format("{}-{}.png", hand, frame)); }

Action tap(std::string_view hand, act::AfterAnimation after = act::AfterAnimation::RestoreFrame) {
    return act::animate({handPicture(hand, 0)->frame(), handPicture(hand, 1)->frame()}, kSecondsPerTapFrame, after);
}

// Without a frame bar the result is the default point, so callers need no null check.
Point rowPoint(int index) {
    SceneFrameViewLayer* bar = SceneFrameViewLayer::shareSceneView();
    return bar ? bar->getBtnPoint(index) : Point();
}

}  // namespace

// With the centre at (480, 320), the factors 1.4 and 0.75 give (672, 240).
Point centreTimes(float x, float y) { return {visible().centre().x * x, visible().centre().y * y}; }

// Above the palm: see its picture.
Point clickFingertip() { return {0, ConfigGeneralMethod::isFrameLong() ? 45.0f : 37.0f}; }

// Battle positions are fractions of this picture's size, not of the visible area.
HelpLayer::HelpLayer() : battleSize_(pictureSize("battleUI.png")) {}

void HelpLayer::remove() {
    unschedule(&HelpLayer::typeCharacter);
    // Nothing sets this back to true, so from the first remove on a PointAtShop bubble shows no
    // text and opens no guide.
    showing_ = false;
    dismiss(tappingHand_);
    dismiss(movingHand_);
    dismiss(bubble_);
    dismiss(tip_);
}

// The bubble

void HelpLayer::addHelp(const std::string& text, HelpStyle style, HelpLayerDeletage* owner) {
    owner_ = weakOwner(owner);
    // Decoded to whole characters, so that a cut after any count never splits a multi-byte one.
    text_ = decodeUtf8(text);
    shownCount_ = 0;
    style_ = style;

    const bool inBattle = style == HelpStyle::BattleOpening || style == HelpStyle::RoundHint;
    dismiss(bubble_);
    bubble_ = add(sprite("NF-Gtextbg.png"), kBubbleZ).at(inBattle ? battleSize_.at(0.5f, 0.5f) : visible().centre());
    const Size box{bubble_->width() * 0.68f, bubble_->height() * 0.5f};
    bubbleLabel_ = bubble_->add(boxed(boldLabel("", 16, colour::brown), box, Align::Left, VerticalAlign::Centre))
                       .atFraction(0.64f, 0.3f);
    schedule(&HelpLayer::typeCharacter, kSecondsPerCharacter);
}

std::string HelpLayer::getContentByLength(int count) const {
    // substr stops at the end of the text, so the count may run past it during the reading pause.
    return encodeUtf8(std::u32string_view(text_).substr(0, count));
}

void HelpLayer::typeCharacter() {
    // The count runs on past the text to make the pause. For 5 characters it reaches 16 after 16
    // ticks; the 17th finds 16 > 15 and finishes, about 0.68 seconds after the start.
    if (shownCount_ > getContentLength() + kReadingTicks) {
        unschedule(&HelpLayer::typeCharacter);
        return finishReading();
    }
    ++shownCount_;
    // A bubble called off still counts its ticks, so finishReading is reached and dismisses it.
    const bool calledOff = style_ == HelpStyle::PointAtShop && !showing_;
    if (bubbleLabel_ && !calledOff) bubbleLabel_->setText(getContentByLength(shownCount_));
}

void HelpLayer::finishReading() {
    using enum HelpStyle;
    switch (style_) {
        case Plain: break;
        case PointAtChapter: HlePMapLayer(); break;
        case PointAtAwards: pointAtAwards(); break;
        case GlideToDraw: helpMoveAton_1(visible().centre(), rowPoint(0)); break;
        case GlideToEquipment: helpMoveAton_1(visible().centre(), rowPoint(1)); break;
        case GlideToCards:
        case GlideToCardsForUpgrade: helpMoveAton_1(visible().centre(), rowPoint(2)); break;
        case PointAtBack:
        case PointAtBackFromTraining: pointAtRow(1); break;
        case PointAtShop:
            dismiss(bubble_);
            if (showing_) helpShop();
            break;
        case PointAtTowerFight:
            pointAtRow(0);
            if (owner_) owner_->showFinshTextHelpLayer();
            break;
        case BattleOpening:
            // The guide starts with remove, which takes the bubble away; RoundHint shows no guide
            // and has to dismiss it itself.
            HlepGameLayer(BattleHint::PlayCard);
            bacek();
            break;
        case RoundHint:
            dismiss(bubble_);
            bacek();
            break;
        case TellOwner: bacek(); break;
    }
}

void HelpLayer::bacek() {
    if (owner_) owner_->removeHelpLayer();
}

// Tips

void HelpLayer::helpAll(std::string_view picture, Point position, const std::string& text) {
    // showTip replaces only the tip, so the bubble, its typing and the hands are cleared here.
    remove();
    showTip(picture, position, text, {16, 0.25f});
}

// The picture's size lays the text out as if the picture stood at the position, but the picture is drawn stretched
// around the lines alone, so that a tip covers little more of the screen than its words do.
void HelpLayer::showTip(std::string_view picture, Point position, const std::string& message, TipLook look) {
    dismiss(tip_);
    const Size layout = pictureSize(picture);
    const Ptr<Label> words =
        boxed(boldLabel(message, look.fontSize, colour::brown), {layout.width * 0.688f, layout.height * 0.638f});
    // A height of 0.5 leaves the words at the position; 0.25 with a layout 200 high moves them
    // down by 50.
    const Point wordsAt = position + Point(0, (look.height - 0.5f) * layout.height);

    const Rect lines = words->linesBounds();
    const float em = words->style().size;
    // Built around the lines as set, in the label's own coordinates. At font size 16, lines of 100
    // by 20 get a plate of 116 by 31.2.
    const Rect plate(lines.left() - kPlateBeside * em, lines.bottom() - kPlateBelow * em,
                     lines.width() + 2 * kPlateBeside * em, lines.height() + (kPlateAbove + kPlateBelow) * em);
    const auto back = make<NineSlice>(Asset(picture).path);
    back->setInsets(kPlateCorners);
    back->setSize(plate.size);
    const Point wordsCorner = wordsAt - words->size().centre();
    tip_ = add(back, kTipZ).at(wordsCorner + plate.centre());
    // The words become a child of the plate, so the plate's origin is subtracted again. They end
    // up at wordsAt, however far the plate reaches.
    tip_->add(words).at(words->size().centre() - plate.origin);
}

// Hands

void HelpLayer::helpAnimation(Point point, bool lClick) {
    const std::string_view hand = lClick ? kRowHand : kClickHand;
    dismiss(tappingHand_);
    tappingHand_ = add(handPicture(hand, 0), kHandZ).at(point);
    // Keeping the last frame makes the hand hold it through the delay before the next tap.
    tappingHand_->run(act::forever(act::sequence(tap(hand, act::AfterAnimation::KeepLastFrame), act::delay(0.2f))));
}

void HelpLayer::tapFromSide(Point palm, Point shift, float turn) {
    const Point fingertip = clickFingertip();
    // Creates the hand whose anchor and rotation are set below, so it has to come first.
    helpAnimation(palm + fingertip + shift, false);
    const Size size = tappingHand_->size();
    // Moves the anchor from the picture's middle to the fingertip, which then lies on the given
    // point and stays there as the hand turns. In a picture 100 high, a fingertip 37 above the
    // middle gives 0.87.
    tappingHand_->setAnchor(Point(0.5f + fingertip.x / size.width, 0.5f + fingertip.y / size.height));
    tappingHand_->setRotation(turn);
}

void HelpLayer::pointAtRow(int index) { helpAnimation(rowPoint(index), true); }

void HelpLayer::pointAtAwards() {
    // In the long frame the ring at the lesson's point touches the count on the chest's badge, so it taps lower down on
    // the chest.
    const Point ontoTheChest = ConfigGeneralMethod::isFrameLong() ? Point(-31, -30) : Point();
    // Measured from the top right corner: if that is (960, 640), the hand stands at (770, 440), or
    // at (739, 410) in the long frame.
    helpAnimation(visible().at(1, 1) - Point(190, 200) + ontoTheChest, false);
}

void HelpLayer::HelpMoveAton5(Point from, Point to) {
    dismiss(movingHand_);
    movingHand_ = add(handPicture(kClickHand, 0), kHandZ).at(from);
    // The last move takes no time, so the hand jumps back and each round glides from the start
    // again.
    movingHand_->run(
        act::forever(act::sequence(act::moveTo(1.5f, to), act::delay(0.1f), tap(kClickHand), act::moveTo(0, from))));
}

void HelpLayer::helpMoveAton_1(Point from, Point to) {
    // Started by a callback once the glide is over, on the hand passed in, so that only the
    // tapping repeats and not the glide.
    const auto keepTapping = [](Node& hand) { hand.run(act::forever(tap(kRowHand))); };
    dismiss(movingHand_);
    movingHand_ = add(handPicture(kRowHand, 0), kHandZ).at(from);
    movingHand_->run(act::sequence(act::moveTo(0.8f, to), act::call(keepTapping)));
}

}  // namespace game
