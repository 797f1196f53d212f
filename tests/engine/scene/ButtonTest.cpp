/*
 * Plays finger movements on menu items, toggles and sliders and checks which callbacks run and
 * which pictures show. Buttons are built from sprites whose frame names tell their state, and
 * their callbacks note the button's name as an event. A test therefore reads its result from two
 * places: the list of events and the names of the visible sprites.
 */
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "tests/engine/scene/SceneTest.h"

namespace engine {
namespace {

class Buttons : public SceneTest {
protected:
    static constexpr Point kOn{10, 10};
    static constexpr Point kOff{500, 500};

    // The three sprites are for the normal, pressed and disabled state, so the shown name tells
    // the state.
    Ptr<MenuItem> button(const std::string& name) {
        return make<MenuItem>(make<Sprite>(name), make<Sprite>("pressed"), make<Sprite>("off"), note(name));
    }

    // Joins the names of the visible sprites below a node. Hidden children are left out with
    // everything beneath them, and a sprite answers for itself without its children being asked.
    // Two states shown at once would give a joined name such as "okpressed" and fail the
    // comparison.
    static std::string shownPicture(const Node& node) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->frame().name;
        std::string shown;
        for (const Ptr<Node>& child : node.children()) shown += child->isVisible() ? shownPicture(*child) : "";
        return shown;
    }

    // A plain pointer: the scene owns the menu.
    Menu* menu_ = scene().add(make<Menu>());
};

TEST_F(Buttons, FireOnReleaseAndSwallowOnlyTheirOwnTouches) {
    MenuItem* item = menu_->add(button("ok"));
    scene().add(probe("screen"))->listenForTouches(0);
    events();
    finger().began(kOn);
    EXPECT_EQ(shownPicture(*item), "pressed");
    // Leaving the button brings the normal picture back, and lifting the finger out there fires
    // nothing. The touch stays with the button, though: the probe hears none of it.
    finger().moved(kOff);
    EXPECT_EQ(shownPicture(*item), "ok");
    finger().ended(kOff);
    tap(kOn);
    // A disabled button lets touches through, so the last tap is the one that the probe hears.
    item->setEnabled(false);
    tap(kOn);
    EXPECT_EQ(shownPicture(*item), "off");
    EXPECT_THAT(events(), ElementsAre("ok", "screen began", "screen ended"));
}

TEST_F(Buttons, DoNotFireWhenTakenAwayUnderTheFinger) {
    // Four ways for a button to become unusable between press and release: by itself or through
    // its menu.
    const std::function<void(MenuItem&)> ways[] = {
        [](MenuItem& item) { item.setEnabled(false); },
        [](MenuItem& item) { item.detach(); },
        [](MenuItem& item) { item.parent()->setVisible(false); },
        [](MenuItem& item) { item.parent()->setTouchEnabled(false); },
    };
    for (const auto& takeAway : ways) {
        // The counted reference keeps the item alive after it is detached, so that its state can
        // still be read.
        const Ptr<MenuItem> item = scene().add(make<Menu>())->add(button("ok"));
        finger().began(kOn);
        ASSERT_TRUE(item->isSelected());
        takeAway(*item);
        // The finger is still over the button, so a callback can be prevented by nothing but the
        // change before.
        finger().ended(kOn);
        EXPECT_FALSE(item->isSelected());
    }
    EXPECT_THAT(events(), IsEmpty());
}

TEST_F(Buttons, DoNotReactWhereAViewClipsThem) {
    scene().add(make<ScrollView>(Size(20, 20), Direction::Both))->container()->add(menu_);
    menu_->add(button("ok"));
    // This point lies outside the view of 20 by 20, the next one inside it; one event shows that
    // clipping applies to touches as well.
    tap({30, 10});
    tap(kOn);
    EXPECT_THAT(events(), ElementsAre("ok"));
}

TEST_F(Buttons, AToggleSwitchesBeforeItCallsBack) {
    Toggle* toggle = menu_->add(make<Toggle>(std::vector{button("on"), button("mute")}, nullptr));
    // Set afterwards because it needs the toggle itself. It notes the picture shown during the
    // call: "mute" after the first tap, and "on" after the second, which wraps round. The buttons'
    // own callbacks would add further names, so they must stay silent.
    toggle->setCallback([&] { events_.push_back(shownPicture(*toggle)); });
    tap(kOn);
    tap(kOn);
    EXPECT_THAT(events(), ElementsAre("mute", "on"));
}

TEST_F(Buttons, ALaterPictureStaysBeneathTheCaptionAndTakesTheTint) {
    MenuItem* item = menu_->add(button("ok")).colour({255, 0, 0});
    Node* caption = item->add(make<Node>());
    // Merely appending the new picture would put it above the caption. It also has to take over
    // the red given to the item before the picture existed.
    item->setNormal(make<Sprite>("new"));
    EXPECT_EQ(item->children().back(), caption);
    EXPECT_EQ(shownPicture(*item), "new");
    EXPECT_EQ(director().buildDrawList().vertices.at(0).colour, (Colour{255, 0, 0}));
}

TEST_F(Buttons, ASliderFollowsTheFingerWithinItsRange) {
    Slider* slider = scene().add(make<Slider>("track", "bar", "thumb")).anchor(0, 0);
    slider->setRange(1, 11);
    // Sets the value from within the callback for its change. Rounding a whole number changes
    // nothing, so this settles.
    slider->onChange([&](float value) { slider->setValue(std::round(value)); });
    finger().began({42, 10});
    EXPECT_EQ(slider->value(), 5);
    // Far beyond the end of the track, the value stops at the maximum.
    finger().moved(kOff);
    EXPECT_EQ(slider->value(), 11);
    // With the maximum below the minimum, the value has to stay at the minimum wherever the finger
    // goes.
    slider->setRange(1, 0);
    finger().moved(kOn);
    EXPECT_EQ(slider->value(), 1);
}

}  // namespace
}  // namespace engine
