/*
 * Takes pictures of the system menu's pages for viewing; nothing is asserted about them. One test
 * goes through the tabs, the other fills the customer service with tickets first, so that its
 * pages have something to show.
 */
#include "Classes/foundation/net/ServerList.h"
#include "tests/account/menu/MenuFixture.h"

namespace {

class MenuGallery : public support::MenuFixture {};

TEST_F(MenuGallery, Tabs) {
    startAtHome();
    // Set before the menu opens, so that the account page offers binding.
    game::ServerList::share().bing = "1";
    openMenu();
    player.wait(1);
    player.shot("menu-account");
    player.tapText("M_zhbd");
    player.shot("menu-bind");
    player.tapText("M_xtsz");
    player.tapText("M_yx");
    player.shot("menu-settings");
    player.tapText("M_zhgl");
    player.tapText("M_xgnc");
    player.shot("menu-nickname");
    player.tapText("M_sjwl");
    player.shot("menu-social");
    player.tapText("Msg_yxgl");
    player.shot("menu-guide");
    // The search takes the words as shown, not a key, hence the lookup. The scroll view is
    // narrowed to the guide's own.
    player.scrollTo(player.labelContaining(game::text("Msg_glms67")),
                    player.ofClass("ScrollView").in(player.ofClass("GuidePage")));
    player.shot("menu-guide-end");
}

TEST_F(MenuGallery, CustomerService) {
    startInMenu("M_lxkf");
    complain("Lost gold", "My gold did not arrive.");
    // Gives the ticket list one answered and one waiting entry.
    player.skip(kClerkSeconds);
    complain("The tower's third floor is too hard",
             "I have tried it eleven times with every deck that I can think of.");
    player.shot("menu-service");
    player.tapText("M_wjss");
    player.shot("menu-complaint");
    // Leaving the tab and returning leads from the form back to the service's first page.
    player.tapText("M_zhgl");
    player.tapText("M_lxkf");
    player.tapText("M_sshf");
    player.shot("menu-tickets");
    player.tapLabel("Lost gold");
    player.wait(0.5);
    player.shot("menu-ticket");
    player.tapText("M_hf");
    player.shot("menu-reply");
}

}  // namespace
