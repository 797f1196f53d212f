// Which buttons the frame bar's column shows for each screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Classes/foundation/model/SceneType.h"
#include "Classes/hub/HubCodes.h"

namespace game {

/// One row of the column.
struct ButtonInfoData {
    std::string picture() const;

    std::string_view art;
    std::string_view captionKey;
    FrameTag tag;
};

/// Top to bottom. Some rows depend on the player's level and on the tutorial's progress.
std::vector<ButtonInfoData> frameRows(SceneType screen, bool arenaRunIsOn);

}  // namespace game
