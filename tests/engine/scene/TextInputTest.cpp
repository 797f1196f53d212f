/*
 * Types into edit boxes and text fields through the director's keyboard, and checks the stored
 * text, the text shown and when editing ends. A tap or attachKeyboard() has to give an input the
 * keyboard first; without it, typed text reaches none.
 */
#include "engine/widgets/Menu.h"
#include "engine/widgets/TextInput.h"
#include "tests/engine/scene/SceneTest.h"

namespace engine {
namespace {

class Inputs : public SceneTest {
protected:
    static Keyboard& keys() { return director().keyboard(); }
    static EditBox* box(Point place) { return scene().add(make<EditBox>(Size(100, 30), "box.png")).at(place); }

    // Searches depth first and looks into the children before the node itself, so it returns the
    // first innermost label, or null if there is none.
    static const Label* labelIn(const Node& node) {
        for (const Ptr<Node>& child : node.children()) {
            if (const Label* label = labelIn(*child)) return label;
        }
        return dynamic_cast<const Label*>(&node);
    }
};

TEST_F(Inputs, AnEditBoxCountsCharactersAndHidesAPassword) {
    EditBox* input = box({});
    input->setPlaceholder("Name");
    input->setMaxLength(4);
    input->setPassword(true);
    EXPECT_EQ(labelIn(*input)->text(), "Name");
    tap({});
    // Control characters are dropped, and a line break that comes with other text does not end the
    // editing.
    keys().insertText("я\x01\r\n");
    // The limit of 4 counts characters, not bytes: one is already there, three more fit and the
    // last is cut off.
    keys().insertText("a卡牌名");
    EXPECT_EQ(input->text(), "яa卡牌");
    keys().deleteBackward();
    EXPECT_EQ(input->text(), "яa卡");
    EXPECT_EQ(labelIn(*input)->text(), "•••");
}

TEST_F(Inputs, ALongTextShowsItsEndWithWhatIsBeingComposed) {
    EditBox* input = box({});
    tap({});
    keys().insertText(std::string(40, 'x'));
    keys().setComposition("ka");
    // Text still being composed is shown in the label but is not part of text().
    EXPECT_EQ(input->text().size(), 40u);
    EXPECT_THAT(labelIn(*input)->text(), testing::EndsWith("xka"));
    EXPECT_NEAR(labelIn(*input)->worldBounds().right(), input->worldBounds().right(), 12);
}

TEST_F(Inputs, EditingEndsWithReturnATouchElsewhereHidingOrRemoval) {
    scene().add(make<Menu>())->add(make<MenuItem>(make<Layer>(), nullptr, nullptr, nullptr)).anchor(0, 0).at(500, 0);
    const std::function<void(EditBox&)> ways[] = {
        [](EditBox&) { keys().insertText("\n"); },
        [](EditBox&) {
            tap({600, 100});
        },
        [](EditBox& input) { input.setVisible(false); },
        [](EditBox& input) { input.removeFromParent(); },
    };
    for (const auto& endEditing : ways) {
        // The Ptr keeps the box alive after the way that removes it, so its text can still be
        // read.
        const Ptr<EditBox> input = box({});
        input->onReturn(note("return"));
        tap({});
        keys().insertText("a");
        endEditing(*input);
        keys().insertText("b");
        EXPECT_EQ(input->text(), "a");
        EXPECT_EQ(keys().focused(), nullptr);
    }
    // Of the four ways only the line break calls onReturn.
    EXPECT_THAT(events(), ElementsAre("return"));
}

TEST_F(Inputs, ATextFieldMayVetoAnInsertionAsAWhole) {
    TextField* field = scene().add(make<TextField>("Title", TextStyle()));
    // True refuses the whole insertion. Sizes are in bytes: 3 for the first character, so "abc"
    // would make 6 and is refused, while "a" makes 4. The final "b" would fit, but the line break
    // has ended the editing.
    field->setVeto([&](std::string_view inserted) { return field->text().size() + inserted.size() > 5; });
    field->attachKeyboard();
    for (const char* typed : {"卡", "abc", "a", "\n", "b"}) keys().insertText(typed);
    EXPECT_EQ(field->text(), "卡a");
    EXPECT_EQ(field->size(), Size(20, 20));
}

}  // namespace
}  // namespace engine
