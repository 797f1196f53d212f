/*
 * Starts the realm inside the game's process and turns a port conflict into advice that a player
 * can follow.
 */
#include "host/desktop/OwnRealm.h"

#include <stdexcept>
#include <system_error>

#include "engine/core/Text.h"
#include "host/desktop/HostTexts.h"
#include "realm/net/WebServer.h"

namespace host {

void startOwnRealm(std::optional<realm::Realm>& realm, realm::Options options, std::string_view country) {
    try {
        realm.emplace(options);
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::address_in_use) throw;
        const std::string address = options.address == "0.0.0.0" ? "127.0.0.1" : options.address;
        throw std::runtime_error(engine::format("{}.\n{}\n    --server http://{}:{}{}\n{}", error.what(),
                                                hostText(HostText::PortTaken, country), address, options.port,
                                                realm::kAppFolder, hostText(HostText::RealmAlone, country)));
    }
}

}  // namespace host
