#include "Classes/shop/purchase/CheckIAPData.h"

#include "Classes/foundation/model/DownloadFolder.h"
#include "Classes/foundation/net/CBase64.h"
#include "Classes/foundation/ui/GeneralMethod.h"
#include "engine/core/Files.h"

namespace game {
namespace {

/// The file starts with random capitals that mean nothing.
constexpr std::size_t kPrefixLength = 2;
constexpr int kCapitals = 26;

std::string receiptPath() { return keptFilePath(keptFile::kReceipt); }

}  // namespace

bool CheckIAPData::WriteReceiptData(std::string_view receipt) {
    std::string content(kPrefixLength, 'A');
    for (char& letter : content) letter = static_cast<char>('A' + GeneralMethod::myRandomNum(kCapitals));
    return files::write(receiptPath(), CBase64::Encode(content.append(receipt)));
}

std::string CheckIAPData::getReceiptData() {
    return CBase64::Decode(files::read(receiptPath()).value_or("")).erase(0, kPrefixLength);
}

bool CheckIAPData::CheckFileIsExit() { return files::exists(receiptPath()); }

void CheckIAPData::removeReceiptData() { files::remove(receiptPath()); }

}  // namespace game
