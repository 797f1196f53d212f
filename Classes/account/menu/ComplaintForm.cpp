/*
 * Edits a draft that CustomerService owns. Every change is written through to it, so a form built
 * later starts with the earlier text, and sending passes nothing along because the service reads
 * the same draft.
 */
#include "Classes/account/menu/ComplaintForm.h"

namespace game {

ComplaintForm::ComplaintForm(MainSceneMenuLayer& menu, Complaint& draft) : MenuPage(menu), draft_(draft) {
    addField(draft.title, "M_bjssbt", 33, 0.79f, kMaxTitleBytes, "M_bttz");
    add(sprite("main-menuB-LINE.png")).atFraction(0.5f, 0.75f);
    addField(draft.content, "M_djbjnr", 286, 0.45f, kMaxMessageBytes, "M_hfnr");
    addSendButton("M_fs", 20, [this] { callKeFu(); }).atFraction(0.64f, 0.1f);
}

void ComplaintForm::addField(std::string& kept, const char* placeholderKey, float height, float y, std::size_t maxBytes,
                             const char* tooLongKey) {
    TextField& field = addTextField(placeholderKey, height, y);
    field.setText(kept);
    field.onTextChange([&kept, &field] { kept = field.text(); });
    // Returning true refuses the whole insertion. Sizes are bytes, not characters: with 8 bytes
    // left, 8 still fit, while a paste of 9 adds nothing.
    field.setVeto([this, &field, maxBytes, tooLongKey](std::string_view inserted) {
        // The return key only ends the typing, so it takes no room.
        const bool tooLong = inserted != "\n" && field.text().size() + inserted.size() > maxBytes;
        if (tooLong) tell(tooLongKey);
        return tooLong;
    });
}

void ComplaintForm::callKeFu() {
    if (draft_.title.empty()) return tell("F_djsrxx");
    if (draft_.content.empty()) return tell("F_yjnr");
    menu().service().sendComplaint();
}

}  // namespace game
