#include "Classes/foundation/ui/Layout.h"

#include "Classes/foundation/ui/GeneralMethod.h"

namespace game {
namespace {

Rect visibleArea;

}  // namespace

bool ConfigGeneralMethod::isFrameLong() {
    // In double precision, so that a frame of exactly 1.7 is not long (the downloads decide otherwise).
    const Size frame = director().frameSize();
    return static_cast<double>(frame.width) / frame.height > 1.7;
}

float ConfigGeneralMethod::getFactorSize() { return isFrameLong() ? kLongFrameFactor : 1.0f; }

void GeneralMethod::setOriginAndVisibleSize() { visibleArea = director().visibleArea(); }

const Rect& visible() { return visibleArea; }

Size windowSize() { return director().windowSize(); }

Size unit() { return pictureSize("UnitImage.png"); }

bool isLeftOfBar(Point world) {
    constexpr float kBarWidth = 160;
    return Rect(0, 0, visible().right() - kBarWidth, visible().top()).contains(world);
}

float PointConversion::iPadScale() { return windowSize().width == 1024 ? director().frameSize().height / 640 : 1; }

}  // namespace game
