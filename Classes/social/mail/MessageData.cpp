/*
 * Reads one entry of the mail list's reply into fields, all kept as text except isRead, where any
 * number but 0 means read.
 */
#include "Classes/social/mail/MessageData.h"

namespace game {

MessageData::MessageData(const Json& entry)
    : msgId(entry["msgId"].toString()),
      content(entry["content"].toString()),
      sendTime(entry["sendTime"].toString()),
      sendUser(entry["sendUser"].toString()),
      sendUserPic(entry["sendUserPic"].toString()),
      sendUserId(entry["sendUserId"].toString()),
      isRead(entry["isRead"].toInt() != 0) {}

}  // namespace game
