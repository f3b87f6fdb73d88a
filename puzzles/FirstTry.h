#pragma once
// The first try at a problem, as an attempt goes: it stays open while the first move played was the
// key and nothing helped; a mate while it is open solves the problem at the first try. A problem
// tried before (or solved before first tries were recorded) has none left.
//
//   FirstTry first(/*tried=*/false);
//   if (first.Take(FirstTry::Step::KeyMove)) RecordTried();   // the problem counts as tried
//   ... mate: SetProblemAsSolved(id, true, true, first.Open())

namespace zodi {

class FirstTry {
public:
    // What the player does in an attempt that bears on the first try.
    enum class Step { KeyMove, OtherMove, Undo, Reset, Hint, Solution };

    explicit FirstTry(bool tried = true) : _open(!tried), _tried(tried) {}

    // True when this step is the problem's first, after which it counts as tried.
    bool Take(Step step) {
        const bool first = !_tried;
        _open = _open && first && step == Step::KeyMove;
        _tried = true;
        return first;
    }

    // A mate now is at the first try.
    [[nodiscard]] bool Open() const { return _open; }
    [[nodiscard]] bool Tried() const { return _tried; }

private:
    bool _open;
    bool _tried;
};

} // namespace zodi
