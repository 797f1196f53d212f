// The form for a new complaint. What is typed stays for as long as the menu does.
#pragma once

#include "Classes/account/menu/MenuPage.h"

namespace game {

class ComplaintForm : public MenuPage {
public:
    ComplaintForm(MainSceneMenuLayer& menu, Complaint& draft);

private:
    void addField(std::string& kept, const char* placeholderKey, float height, float y, std::size_t maxBytes,
                  const char* tooLongKey);
    void callKeFu();

    Complaint& draft_;
};

}  // namespace game
