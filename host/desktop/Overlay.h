// What the host shows above the game: dialogs, which take all input, and the web panel, which takes only its own.
#pragma once

#include <optional>
#include <vector>

#include "host/desktop/Panel.h"

namespace host {

class Overlay {
public:
    /// Any of its buttons closes it.
    void showDialog(Panel dialog);
    bool hasDialog() const { return !dialogs_.empty(); }
    /// Presses the top dialog's first button, or its last.
    void acceptDialog();
    void declineDialog();

    void setWebPanel(std::optional<Panel> panel);

    /// Whether a pointer here belongs to the overlay rather than the game.
    bool covers(engine::Point point) const;
    void press(engine::Point point);
    void release(engine::Point point);

    bool isEmpty() const { return !hasDialog() && !web_; }
    void draw(engine::DrawList& list, const engine::Rect& visible) const;

private:
    Panel* topPanel();
    void letGo();
    void activate(std::size_t button);

    std::optional<Panel> web_;
    std::vector<Panel> dialogs_;
    std::optional<std::size_t> pressed_;
};

}  // namespace host
