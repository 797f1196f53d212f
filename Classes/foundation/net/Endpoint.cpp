/*
 * Appends the path directly to the server's address, so that address must end with a slash.
 */
#include "Classes/foundation/net/Endpoint.h"

#include "Classes/foundation/net/ServerList.h"

namespace game {

std::string Endpoint::url() const {
    const ServerList& servers = ServerList::share();
    return (base == Base::Public ? servers.publicip : servers.getServerIP()) + std::string(path);
}

}  // namespace game
