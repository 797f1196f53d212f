// Two forms on one panel: a new account, and the player of an account with the choice of a server.
#pragma once

#include "Classes/account/login/AccountForm.h"

namespace game {

class HeadPicker;

// The controls are held by weak reference, so these fields do not keep them alive; the strings and
// numbers beside them last as long as the form does.
class Register : public AccountForm {
public:
    void registerAccount();
    void registerHeroAndServer(const std::string& heroId);

private:
    // The server table counts as a state of its own beside the two forms. A fresh object starts at
    // HeroForm.
    enum class Mode { ServerTable, HeroForm, AccountForm };

    void build() override;
    void backButtonPressed();
    void sendAccount();
    // A created account goes straight on to its player: the base form's hook passes the id to the
    // public entry.
    void accountCreated(const std::string& heroId) override { registerHeroAndServer(heroId); }

    void showHeroForm();
    void addGenderButtons();
    void genderChose(bool male);
    void showGender(bool male, float markHeight);
    void sendHero();

    void addServerItem();
    void choseServerTable();
    void addServersCrest(float top, float bottom);

    Mode mode_ = Mode::HeroForm;
    std::string heroId_;
    // Plain strings, so they outlast the input boxes.
    std::string keptNickname_;
    std::string keptCode_;
    bool male_ = false;
    int server_ = 0;

    Weak<EditBox> account_;
    Weak<EditBox> password_;
    Weak<EditBox> confirmation_;
    Weak<EditBox> email_;
    Weak<EditBox> nickname_;
    Weak<EditBox> code_;
    Weak<HeadPicker> heads_;
    Weak<MenuItem> maleButton_;
    Weak<MenuItem> femaleButton_;
    Weak<Sprite> genderMark_;
};

}  // namespace game
