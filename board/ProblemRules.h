#pragma once
// The rules a mate in two meets to ship, one chain for the database build and the generator:
// a position that can arise in a game, White to move, sound (no mate in one, exactly one key),
// and for a generated problem real play (GeneratedFault).
//
//   const ProblemVerdict verdict = ExamineProblem(fen);
//   if (verdict.Fault.empty() && GeneratedFault(verdict.Terms).empty()) ...

#include <string>

#include "board/ProblemTerms.h"

namespace zodi {

struct ProblemVerdict {
    std::string Fault;    // empty when the problem is sound, else why not
    bool Illegal = false; // the fault: the position cannot arise in a game
    ProblemTerms Terms;   // judged when the position could be set up
    std::string Solution; // "1. KEY DEFENCE 2. MATE# 1-0" when sound
};

// Tests reachability, sets the position up and judges it (with countTries also the tries).
[[nodiscard]] ProblemVerdict ExamineProblem(const std::string& fen, bool countTries = false);

// Empty when a sound problem has the play a generated problem needs, else what it lacks: a key
// that neither checks nor captures, two replies or more, at most one threat, no second queen
// against a bare king, two variations or more, a key that takes a flight only with three
// variations or more, and a key that promotes to a queen only where the queen is needed.
[[nodiscard]] std::string GeneratedFault(const ProblemTerms& terms);

} // namespace zodi
