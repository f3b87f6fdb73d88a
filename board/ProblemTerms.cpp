/*
 * Turns the solver's answer for a position into the terms a problem is judged by. JudgeProblem
 * solves first and stops there unless a mate in two exists; otherwise it reads the first key and
 * its defence lines, then replays the key on compact copies to compare king squares and test other
 * promotions. Mates are compared by squares throughout, so notation and promotion piece never make
 * two mates out of one.
 */
#include "board/ProblemTerms.h"

#include <algorithm>

#include "board/CompactPosition.h"

namespace zodi {

namespace {

bool Contains(const std::vector<MateSquares>& mates, const MateSquares& mate) {
    return std::find(mates.begin(), mates.end(), mate) != mates.end();
}

// The squares the given side's king can step to, whoever is to move.
std::vector<PgnCoordinate> KingSquares(CompactPosition position, PgnPlayer side) {
    // The position is a by-value copy, so forcing the side to move does not reach the caller.
    position.SetBlackToMove(side == PgnPlayer::Black);
    MoveList moves;
    position.LegalMoves(moves);
    std::vector<PgnCoordinate> squares;
    for (const CompactMove& move : moves)
        if (compact::KindOf(position.At(move.From)) == compact::King)
            squares.push_back(PgnCoordinate::FromIndex(move.To));
    return squares;
}

// A one-way difference: from {e4, e5} to {e5, f5} one square is missing, e4; swapping the
// arguments finds f5 instead.
int Missing(const std::vector<PgnCoordinate>& from, const std::vector<PgnCoordinate>& in) {
    return static_cast<int>(std::count_if(from.begin(), from.end(), [&](const PgnCoordinate& square) {
        return std::find(in.begin(), in.end(), square) == in.end();
    }));
}

// Replies to the move (for the side to move) that leave no mate in one, each on a fresh copy.
int Refutations(const CompactPosition& position, const Movement& move) {
    CompactPosition after = position;
    CompactPosition::Undo played;
    // An illegal move counts as zero refutations, the same as one that no reply refutes, so only a
    // result above zero says the move fails.
    if (!after.TryPlay(CompactMove::FromMovement(move), played))
        return 0;
    MoveList replies;
    after.LegalMoves(replies);
    int refutations = 0;
    for (const CompactMove& reply : replies) {
        CompactPosition answered = after;
        CompactPosition::Undo undo;
        answered.Play(reply, undo);
        refutations += !answered.HasMateInOne();
    }
    return refutations;
}

} // namespace

std::vector<MateSquares> DistinctMates(const std::vector<SolvedMove>& mates) {
    std::vector<MateSquares> distinct;
    for (const SolvedMove& mate : mates)
        if (!Contains(distinct, SquaresOf(mate)))
            distinct.push_back(SquaresOf(mate));
    return distinct;
}

bool StopsThreat(const std::vector<SolvedMove>& threats, const std::vector<SolvedMove>& matesAfterReply) {
    const std::vector<MateSquares> after = DistinctMates(matesAfterReply);
    // One surviving threat is enough to fail, even when the reply also allows other mates. With no
    // threats the result is true.
    return std::none_of(threats.begin(), threats.end(),
                        [&](const SolvedMove& threat) { return Contains(after, SquaresOf(threat)); });
}

bool ProblemTerms::HasIdea() const {
    if (!IsSound() || Threats > 1 || KeyQueensAgainstBareKing)
        return false;
    // A checking key also has zero threats, but it collects no variation mates and so fails here.
    return Threats == 1 ? RealVariations >= 1 : VariationMates >= 2;
}

ProblemTerms JudgeProblem(const BoardVM& board, bool countTries) {
    ProblemTerms terms;
    // Two keys are enough to tell a sound problem from a cooked one, so the search stops there and
    // Keys never shows how many more exist.
    terms.Solution = MateSolver::Solve(board, 2, true, countTries);
    const MateSolution& solution = terms.Solution;
    if (!solution.IsMateInTwo())
        return terms;

    const SolvedMove& key = solution.Keys.front();
    const PgnPlayer attacker = board.ActivePlayer;
    const PgnPlayer defender = attacker == PgnPlayer::Black ? PgnPlayer::White : PgnPlayer::Black;
    terms.KeyChecks = key.Command.find('+') != std::string::npos;
    terms.KeyCaptures = key.Command.find('x') != std::string::npos;
    // The king is counted too, so a total of 1 means a bare king.
    int defenderUnits = 0;
    for (const TileVM& tile : board.Tiles())
        defenderUnits += tile.Piece && tile.Piece->IsBlack == (defender == PgnPlayer::Black);
    terms.KeyQueensAgainstBareKing = key.Move.Promotion == PgnChessPiece::Queen && defenderUnits == 1;
    terms.Threats = static_cast<int>(DistinctMates(solution.Threats).size());

    std::vector<MateSquares> variationMates;
    for (const DefenceLine& line : solution.Defences) {
        const std::vector<MateSquares> mates = DistinctMates(line.Mates);
        if (mates.size() > 1)
            ++terms.Duals;
        // After a checking key there is neither a threat to stop nor a zugzwang.
        const bool stops = !terms.KeyChecks && (terms.Threats == 0 || StopsThreat(solution.Threats, line.Mates));
        // Three such replies met by Qb5#, Qb5# and Rd1# give three real variations but two
        // variation mates.
        if (mates.size() == 1 && stops) {
            ++terms.RealVariations;
            if (!Contains(variationMates, mates.front()))
                variationMates.push_back(mates.front());
        }
    }
    terms.VariationMates = static_cast<int>(variationMates.size());

    const CompactPosition position(board);
    const std::vector<PgnCoordinate> before = KingSquares(position, defender);
    CompactPosition after = position;
    CompactPosition::Undo played;
    after.Play(CompactMove::FromMovement(key.Move), played);
    const std::vector<PgnCoordinate> flights = KingSquares(after, defender);
    terms.FlightsTaken = Missing(before, flights);
    terms.FlightsGiven = Missing(flights, before);

    terms.KeyPromotesToQueen = key.Move.Promotion == PgnChessPiece::Queen;
    // Exactly one refutation makes the lesser promotion a try; zero or several do not count.
    if (terms.KeyPromotesToQueen)
        for (const PgnChessPiece other : {PgnChessPiece::Rook, PgnChessPiece::Bishop, PgnChessPiece::Knight})
            terms.QueenNeeded |= Refutations(position, {key.Move.Source, key.Move.Destination, other}) == 1;
    return terms;
}

} // namespace zodi
