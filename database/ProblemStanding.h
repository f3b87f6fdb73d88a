#pragma once
// Where the player stands with a problem, from its stored flags: untried, tried and not solved,
// solved with the solution shown, solved, or solved at the first try. The ones short of a first-try
// solve that the player has met are the ones to retry.

#include <optional>

namespace zodi {

enum class ProblemStanding { Untried, Tried, SolvedShown, Solved, SolvedFirstTry };

// solved, solved unaided, and the first try's outcome (absent when none is on record).
[[nodiscard]] constexpr ProblemStanding StandingOf(bool solved, bool unaided, std::optional<bool> firstTry) {
    if (solved)
        return firstTry.value_or(false) ? ProblemStanding::SolvedFirstTry
               : unaided                ? ProblemStanding::Solved
                                        : ProblemStanding::SolvedShown;
    return firstTry ? ProblemStanding::Tried : ProblemStanding::Untried;
}

// Solved, but not at the first try, or tried and never solved.
[[nodiscard]] constexpr bool ToRetry(ProblemStanding standing) {
    return standing == ProblemStanding::Tried || standing == ProblemStanding::SolvedShown ||
           standing == ProblemStanding::Solved;
}

} // namespace zodi
