/*
 * Judges whether a FEN is a sound mate in two and whether it has the play asked of a generated
 * one. ExamineProblem checks reachability, then the side to move, then what the solver found, and
 * reports the first fault. GeneratedFault works on the resulting terms alone and likewise names
 * only the first shortfall.
 */
#include "board/ProblemRules.h"

#include "board/Legality.h"
#include "board/Position.h"
#include "core/Errors.h"

namespace zodi {

ProblemVerdict ExamineProblem(const std::string& fen, bool countTries) {
    ProblemVerdict verdict;
    // First, so that the board is never asked to load a position that no game reaches.
    if (std::string fault = ReachabilityFault(fen); !fault.empty()) {
        verdict.Fault = "cannot arise in a game: " + fault;
        verdict.Illegal = true;
        return verdict;
    }
    BoardVM board(BoardVM::Detached{});
    LoadPosition(board, fen);
    if (board.ActivePlayer != PgnPlayer::White) {
        verdict.Fault = "White is not to move";
        return verdict;
    }
    verdict.Terms = JudgeProblem(board, countTries);
    const MateSolution& solution = verdict.Terms.Solution;
    // Has to come before the test for keys: the solver stops at a mate in one and leaves Keys
    // empty, which would otherwise read as no mate in two.
    if (!solution.MatesInOne.empty())
        verdict.Fault = "has a mate in one";
    else if (solution.Keys.empty())
        verdict.Fault = "is not a mate in two";
    else if (solution.Keys.size() > 1)
        verdict.Fault = "has more than one key";
    else
        verdict.Solution = solution.Movetext(false);
    return verdict;
}

std::string GeneratedFault(const ProblemTerms& terms) {
    if (terms.KeyChecks || terms.KeyCaptures)
        return "the key checks or captures";
    if (terms.Solution.Defences.size() < 2)
        return "fewer than two replies to the key";
    if (terms.Threats > 1)
        return "more than one threat";
    if (terms.KeyQueensAgainstBareKing)
        return "the key makes a queen against a bare king";
    if (terms.Variations() < 2)
        return "fewer than two variations";
    // Two variations pass the test above but are too few here, where the key takes a flight.
    if (terms.TakesFlight() && terms.Variations() < 3)
        return "the key takes a flight with fewer than three variations";
    if (terms.KeyPromotesToQueen && !terms.QueenNeeded)
        return "the key promotes to a queen that is not needed";
    return {};
}

} // namespace zodi
