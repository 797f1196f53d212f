/*
 * Fills a layer with one of three backgrounds, chosen by the variant in `ServerList`, then the
 * logo placed to suit it, and the version label last.
 */
#include "Classes/foundation/app/LogoBackdrop.h"

#include "Classes/foundation/app/DeviceData.h"
#include "Classes/foundation/net/ServerList.h"
#include "Classes/foundation/ui/Widgets.h"

namespace game {

void addLogoBackdrop(Node& layer) {
    // Returns the logo, not the background, so that each case below only has to position it.
    const auto addPictures = [&layer](const char* background) {
        layer.add(sprite(packaged(background))).at(visible().centre());
        return layer.add(sprite(packaged("login-logo.png")));
    };
    switch (ServerList::share().backgroundVariant) {
        case 1:
            addPictures("login-BG-1136-1.png").anchor(0, 0.5f).at(visible().left(), 1.5f * visible().centre().y);
            break;
        case 2: {
            const auto logo = addPictures("login-BG-1136-2.png");
            // The anchor is the bottom edge, so half the height is subtracted to centre the logo
            // vertically: with the centre at 320 and a height of 100, its bottom sits at 270.
            logo.anchor(0, 0).at(visible().left(), visible().centre().y - logo->height() / 2);
            break;
        }
        default: addPictures("login-BG-1136-3.png").anchor(1, 0.5f).at(visible().right(), 0.88f * visible().top());
    }
    layer.add(label("Ver: " + DeviceData::share().appVersion, 22)).anchor(0, 0).at(visible().origin + Point(10, 8));
}

}  // namespace game
