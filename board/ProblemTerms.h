#pragma once
// The terms a problem solver judges a mate in two by, defined once.
//
// - Mates are compared by their squares: Qb5# and Qxb5# are one mate, and so are a pawn's
//   promotion choices on one square.
// - Threat: a mate White would give after the key if Black could pass. A checking key has none.
// - Zugzwang: a key that neither checks nor threatens; Black's every move spoils his position.
// - Real variation: a reply that stops the threat and is met by exactly one mate; in a zugzwang,
//   a reply met by exactly one mate. A checking key has none.
// - Dual: a reply met by more than one mate. Cook: a second key.
// - Try: a white first move other than the key that fails to exactly one reply.
// - Variations: the different mates over the real variations.
// - Flight: a square the black king can step to. A key takes a flight that the king had in the
//   diagram and lacks after the key, and gives one that he lacks in the diagram and has after it.
// - Forced check: a checking key that leaves Black a single reply.
// - Needed queen: a key that promotes to a queen where a promotion to another piece on the same
//   squares is a try, so that the queen's own power answers a defence.
// - Idea: sound, at most one threat, no key that makes a queen while Black has only his king, and
//   either a real variation (with a threat) or, in a zugzwang, two different mates after different
//   replies met by one mate each.
//
//   const ProblemTerms terms = JudgeProblem(board);
//   if (terms.HasIdea()) ...

#include <vector>

#include "board/MateSolver.h"

namespace zodi {

// One mate by its squares.
struct MateSquares {
    PgnCoordinate From;
    PgnCoordinate To;
    friend bool operator==(const MateSquares&, const MateSquares&) = default;
};

[[nodiscard]] inline MateSquares SquaresOf(const SolvedMove& move) { return {move.Move.Source, move.Move.Destination}; }
// The different mates among these, in order.
[[nodiscard]] std::vector<MateSquares> DistinctMates(const std::vector<SolvedMove>& mates);
// Whether none of the threats mates after this reply.
[[nodiscard]] bool StopsThreat(const std::vector<SolvedMove>& threats, const std::vector<SolvedMove>& matesAfterReply);

struct ProblemTerms {
    MateSolution Solution;
    bool KeyChecks = false;
    bool KeyCaptures = false;
    bool KeyQueensAgainstBareKing = false;
    int Threats = 0;        // different threat mates
    int RealVariations = 0; // replies counted as real variations
    int VariationMates = 0; // different mates over the real variations
    int Duals = 0;          // replies met by more than one mate
    int FlightsTaken = 0;   // squares the king could step to in the diagram and cannot after the key
    int FlightsGiven = 0;   // squares the king can step to after the key and could not in the diagram
    bool KeyPromotesToQueen = false;
    bool QueenNeeded = false; // a promotion to another piece on the key's squares is a try

    [[nodiscard]] bool IsSound() const { return Solution.IsMateInTwo() && Solution.Keys.size() == 1; }
    [[nodiscard]] bool IsCooked() const { return Solution.Keys.size() > 1; }
    [[nodiscard]] bool IsZugzwang() const { return IsSound() && !KeyChecks && Threats == 0; }
    [[nodiscard]] bool GivesFlight() const { return FlightsGiven > 0; }
    [[nodiscard]] bool TakesFlight() const { return FlightsTaken > 0; }
    [[nodiscard]] int Variations() const { return VariationMates; }
    [[nodiscard]] bool IsForcedCheck() const { return KeyChecks && Solution.Defences.size() == 1; }
    [[nodiscard]] bool HasIdea() const;
};

// Solves the position (White or Black to move) and names its terms; with countTries also the tries.
[[nodiscard]] ProblemTerms JudgeProblem(const BoardVM& board, bool countTries = false);

} // namespace zodi
