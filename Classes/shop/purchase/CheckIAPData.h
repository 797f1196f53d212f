// Keeps the receipt of a purchase until the server has answered for it.
#pragma once

#include <string>
#include <string_view>

namespace game {

class CheckIAPData {
public:
    /// Replaces the receipt that is kept. False when the file cannot be written.
    static bool WriteReceiptData(std::string_view receipt);
    /// Empty when there is none.
    static std::string getReceiptData();
    static bool CheckFileIsExit();
    static void removeReceiptData();
};

}  // namespace game
