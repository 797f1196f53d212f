// The card album: every card of the catalogue, page by page.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

class FigureKam : public Screen {
public:
    static Ptr<Scene> scene() {
        auto scene = make<Scene>();
        scene->add(create());
        return scene;
    }
    static Ptr<FigureKam> create() { return make<FigureKam>(); }  // TODO
};

}  // namespace game
