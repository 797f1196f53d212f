// Counts a card's life or attack towards its new value, in steps that shrink with what is left.
#pragma once

namespace game {

class Counter {
public:
    enum class Of { Life, Attack };

    Counter(Of what, int from, int change);

    void tick();
    void finish() { advance(remaining_); }
    bool isDone() const { return remaining_ == 0; }
    int shown() const { return shown_; }

private:
    void advance(int step);

    Of what_;
    int shown_;
    int remaining_;
    bool decreasing_;
};

}  // namespace game
