#pragma once
// Training from the packs screen: the next problem for the player on the puzzle page (Next takes the
// one after it, Back returns to the packs screen), the difficulty chosen for the run, and what the
// retry page says of when each problem is due.

#include <QString>

#include <cstdint>

#include "puzzles/Training.h"

namespace zodi {

class TrainingScreen {
public:
    // Opens the next problem to train; empty, or what to tell the player when there is none.
    static QString Open();

    [[nodiscard]] static Training::Difficulty Difficulty() { return _difficulty; }
    static void SetDifficulty(Training::Difficulty difficulty) { _difficulty = difficulty; }

    // "Due now", "Due tomorrow", "Due in 3 days", "Learnt" (it comes back no more).
    [[nodiscard]] static QString DueLine(const Training::Retry& retry, std::int64_t now);

private:
    static inline Training::Difficulty _difficulty = Training::Difficulty::Normal;
};

} // namespace zodi
