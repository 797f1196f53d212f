/*
 * Holds text typed on the keyboard and draws it in a label, either in a field that grows with its
 * text or in a box of fixed size that shifts it. An input receives keys while it has the
 * keyboard's focus; an edit changes the text, redraws through refresh() and then calls back. Text
 * still being composed is drawn behind the real text without belonging to it. The functions at the
 * end move the focus from box to box in reading order.
 */
#include "engine/widgets/TextInput.h"

#include <algorithm>
#include <limits>

#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

constexpr std::string_view kReturnKey = "\n";
constexpr char32_t kPasswordDot = U'•';
constexpr float kPadding = 8;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.5f;

/// Pasted text can hold anything: line breaks and tabs become spaces, and other control characters go.
std::u32string printable(std::string_view typed) {
    std::u32string characters = decodeUtf8(typed);
    std::ranges::replace_if(
        characters, [](char32_t c) { return c == U'\n' || c == U'\t'; }, U' ');
    // Must follow the replacement: line breaks and tabs are below the space too and would vanish
    // here, joining the words around them.
    std::erase_if(characters, [](char32_t c) { return c < U' ' || c == U'\x7f'; });
    return characters;
}

class ClippingNode : public Node {
public:
    bool clipsChildren() const override { return true; }
};

/// Sees every touch before any menu can swallow it, and ends the editing when it lands outside the input.
class OutsideWatcher : public TouchHandler {
public:
    explicit OutsideWatcher(TextInput* input) : input_(input) {
        director().touches().add(this, std::numeric_limits<int>::min(), Swallow::No);
    }

    bool touchBegan(const Touch& touch) override {
        // Losing the focus makes an edit box drop this watcher, so nothing after the call uses a
        // member.
        if (const Ptr<TextInput> input = input_; input && !input->contains(touch.location)) input->detachKeyboard();
        // Never claims the touch, not even the one that ends the editing.
        return false;
    }

private:
    Weak<TextInput> input_;
};

}  // namespace

TextInput::TextInput(std::string placeholder, TextStyle style)
    : label_(make<Label>("", std::move(style))), placeholder_(std::move(placeholder)) {
    setAnchor({0.5, 0.5});
}

void TextInput::setText(std::string text) {
    text_ = std::move(text);
    refresh();
}

void TextInput::setPlaceholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    refresh();
}

void TextInput::setTextColour(Colour colour) {
    textColour_ = colour;
    refresh();
}

void TextInput::setPlaceholderColour(Colour colour) {
    placeholderColour_ = colour;
    refresh();
}

void TextInput::attachKeyboard() { director().keyboard().focus(Weak<TextReceiver>(this, *this), worldBounds()); }

void TextInput::detachKeyboard() {
    if (hasKeyboard()) director().keyboard().release(this);
}

bool TextInput::hasKeyboard() const { return Director::existing() && director().keyboard().focused() == this; }

void TextInput::deleteBackward() {
    if (!acceptsKeys() || text_.empty()) return;
    // The text is UTF-8, so taking off one byte may leave part of a character behind.
    // wholeCharacters() decides how much of the rest stays.
    text_.resize(wholeCharacters(text_, text_.size() - 1).size());
    edited();
}

void TextInput::setComposition(std::string_view text) {
    composition_ = encodeUtf8(printable(text));
    refresh();
}

void TextInput::focusChanged(bool focused) {
    // What was still being composed is discarded, not added to the text.
    composition_.clear();
    refresh();
    if (const auto callback = focusChanged_) callback(focused);
}

void TextInput::display(std::string shown) {
    // The colour is chosen before the next line moves `shown` away.
    label_->setColour(shown.empty() ? placeholderColour_ : textColour_);
    label_->setText(shown.empty() ? placeholder_ : std::move(shown));
}

bool TextInput::acceptsKeys() {
    // An input hidden while it has the focus gives it up at the next key instead of changing
    // unseen.
    if (!isShown()) detachKeyboard();
    return isShown();
}

void TextInput::append(std::string_view typed) {
    composition_.clear();
    // The composition is gone even when nothing was typed, so the text is drawn again, but no
    // change is reported.
    if (typed.empty()) return refresh();
    text_ += typed;
    edited();
}

void TextInput::edited() {
    // Drawn before the callback runs, so that the callback finds the label up to date.
    refresh();
    if (const auto callback = textChanged_) callback();
}

TextField::TextField(std::string placeholder, TextStyle style) : TextInput(std::move(placeholder), std::move(style)) {
    add(&label()).anchor(0, 0);
    // The base constructor can't do this, as the subclass's part of the object doesn't exist yet
    // at that time.
    TextField::refresh();
}

void TextField::insertText(std::string_view text) {
    if (!acceptsKeys()) return;
    const bool isReturn = text == kReturnKey;
    // The return key is kept as it is, since printable() would turn it into a space.
    const std::string inserted = isReturn ? std::string(text) : encodeUtf8(printable(text));
    // The veto is asked about the return key too. When it refuses, the text and the focus stay,
    // and only the composition is cleared.
    if (const auto veto = veto_; veto && !inserted.empty() && veto(inserted)) return setComposition("");
    if (isReturn) return detachKeyboard();
    append(inserted);
}

void TextField::refresh() {
    // The caret is part of the text, so that it follows the wrapping.
    display(text() + composition() + (hasKeyboard() ? "|" : ""));
    // The field takes the size of what it shows, so it changes with every key.
    Node::setSize(label().size());
}

EditBox::EditBox(Size size, std::string_view background)
    : TextInput("", {.size = size.height * 2 / 3, .align = Align::Left}),
      window_(make<ClippingNode>()),
      caret_(make<ColourLayer>(Colour())) {
    Node::setSize(size);
    if (!background.empty()) add(make<NineSlice>(background)).centred()->setSize(size);
    add(window_).at(kPadding, 0);
    window_->add(&label()).anchor(0, 0.5f);
    window_->add(caret_);
    EditBox::refresh();
    Node::setTouchEnabled(true);
}

void EditBox::setFont(std::string font, float size) {
    label().setStyle({.font = std::move(font), .size = size, .align = Align::Left});
    refresh();
}

void EditBox::setPassword(bool password) {
    password_ = password;
    refresh();
}

void EditBox::insertText(std::string_view text) {
    if (!acceptsKeys()) return;
    if (text == kReturnKey) {
        // Copied before the focus goes, since the focus callback may drop this box. After that
        // only the copy is used.
        const auto callback = returned_;
        detachKeyboard();
        if (callback) callback();
        return;
    }
    // A copied name or password often brings the end of its line along.
    std::u32string typed = printable(text.substr(0, text.find_last_not_of("\r\n") + 1));
    if (maxLength_ > 0) {
        // Counts characters, not bytes: with a limit of 8 and 6 present, two more fit. setText()
        // doesn't apply the limit, so the text may already be longer; the room left is then 0, not
        // negative.
        typed = typed.substr(0, static_cast<std::size_t>(std::max(maxLength_ - characterCount(this->text()), 0)));
    }
    append(encodeUtf8(typed));
}

bool EditBox::touchBegan(const Touch& touch) {
    return isShown() && contains(touch.location) && !isClippedAt(touch.location);
}

void EditBox::touchEnded(const Touch& touch) {
    // The focus comes when the finger lifts, so sliding off the box first leaves the keyboard
    // alone.
    if (contains(touch.location)) attachKeyboard();
}

void EditBox::focusChanged(bool focused) {
    // The watcher exists only while the box has the focus.
    outsideWatcher_ = focused ? make<OutsideWatcher>(this) : nullptr;
    TextInput::focusChanged(focused);
}

void EditBox::refresh() {
    std::string shown = text() + composition();
    // One dot for each character, not each byte. The composition is covered as well.
    if (password_) shown = encodeUtf8(std::u32string(static_cast<std::size_t>(characterCount(shown)), kPasswordDot));
    // Noted before the string is moved away. With the placeholder showing, the label has a width
    // but the caret belongs at the start.
    const bool empty = shown.empty();
    display(std::move(shown));

    window_->setSize({width() - 2 * kPadding, height()});
    const float textWidth = empty ? 0 : label().width();
    // Text that fits starts at 0; longer text shifts left so that its end and the caret stay in
    // view. In a window 100 wide, text of 130 goes to 100 - 2 - 130 = -32, which puts the caret at
    // 98.
    label().setPosition(std::min(window_->width() - kCaretWidth - textWidth, 0.f), height() / 2);

    const float caretHeight = label().style().size;
    caret_->setSize({kCaretWidth, caretHeight});
    caret_->setPosition(label().x() + textWidth, (height() - caretHeight) / 2);
    caret_->setColour(label().colour());
    // This runs at every key, so the old blinking must go before another starts. The caret then
    // stays visible for the first half second after a key.
    caret_->stopAllActions();
    caret_->setVisible(hasKeyboard());
    if (hasKeyboard()) {
        caret_->run(act::forever(
            act::sequence(act::delay(kBlinkSeconds), act::hide(), act::delay(kBlinkSeconds), act::show())));
    }
}

namespace {

/// Those that a tap would reach, in drawing order.
void collectBoxes(Node& node, std::vector<EditBox*>& boxes) {
    // A hidden node rules out everything below it as well.
    if (!node.isVisible()) return;
    if (auto* box = dynamic_cast<EditBox*>(&node);
        box && director().touches().contains(box) && !box->isClippedAt(box->worldBounds().centre())) {
        boxes.push_back(box);
    }
    for (const Ptr<Node>& child : node.children()) collectBoxes(*child, boxes);
}

bool isWithin(const Node& node, const Node& ancestor) {
    // A node counts as being within itself.
    for (const Node* each = &node; each; each = each->parent()) {
        if (each == &ancestor) return true;
    }
    return false;
}

/// The boxes of the window that holds `anchor`: its nearest ancestor that takes touches of its own, as a popup or a
/// screen does, or else the whole scene.
std::vector<EditBox*> formOf(const Node& anchor, const std::vector<EditBox*>& boxes) {
    // Begins at the parent, because a box takes touches too and would otherwise be its own window.
    // An anchor without a parent gives an empty form.
    const Node* window = anchor.parent();
    while (window && window->parent() && !director().touches().contains(window)) window = window->parent();
    std::vector<EditBox*> form;
    for (EditBox* box : boxes) {
        if (window && isWithin(*box, *window)) form.push_back(box);
    }
    return form;
}

/// Rows from the top, each from the left; boxes whose middles lie a few points apart share a row.
bool readsBefore(const EditBox* first, const EditBox* second) {
    constexpr float kRowTolerance = 8;
    const Point a = first->worldBounds().centre();
    const Point b = second->worldBounds().centre();
    if (std::abs(a.y - b.y) > kRowTolerance) return a.y > b.y;
    return a.x < b.x;
}

}  // namespace

void moveFocusAmongBoxes(Node& scene, bool backward) {
    std::vector<EditBox*> boxes;
    collectBoxes(scene, boxes);
    if (boxes.empty()) return;
    auto* focused = dynamic_cast<TextInput*>(director().keyboard().focused());
    // An input that is hidden or lies outside this scene doesn't count as the place to move from.
    const bool hasFocus = focused && focused->isShown() && isWithin(*focused, scene);
    // Without a focus the box drawn last chooses the window, so a popup drawn over a screen goes
    // first.
    const Node& anchor = hasFocus ? static_cast<const Node&>(*focused) : *boxes.back();

    std::vector<EditBox*> form = formOf(anchor, boxes);
    // The window of a focused input may hold no box that a tap would reach.
    if (form.empty()) form = {boxes.back()};
    std::ranges::stable_sort(form, readsBefore);
    const auto at = std::ranges::find(form, &anchor);
    const auto count = std::ssize(form);
    // Used when there is no box to move from: forward begins with the first box, backward with the
    // last.
    std::ptrdiff_t next = backward ? count - 1 : 0;
    // Going back adds count - 1 rather than subtracting 1, so the sum never turns negative. Among
    // three boxes, back from 0 is (0 + 2) % 3 = 2, and forward from 2 is (2 + 1) % 3 = 0.
    if (hasFocus && at != form.end()) next = ((at - form.begin()) + (backward ? count - 1 : 1)) % count;
    form[static_cast<std::size_t>(next)]->attachKeyboard();
}

}  // namespace engine
