// Keeps the receipt of a purchase until the server has confirmed it.
#pragma once

#include <string>
#include <string_view>

#include "Classes/foundation/Engine.h"

namespace game {

class CheckIAPData {
public:
    static bool WriteReceiptData(std::string_view /*receipt*/) { return false; }  // TODO
    /// Empty when there is none.
    static std::string getReceiptData() { return {}; }  // TODO
    static bool CheckFileIsExit() { return false; }     // TODO
    static void removeReceiptData() {}                  // TODO
};

}  // namespace game
