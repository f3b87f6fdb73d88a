/*
 * Solves mate-in-two problems on one CompactPosition that is played forward and taken back
 * throughout. Solve first sets aside the moves that mate at once, then tests each other move as a
 * key by looking for replies that leave no mate in one. A move without such a reply is a key, and
 * the first key is described with its threats, defences and one chosen line, which Movetext writes
 * out. Each Play must be matched by a TakeBack with the same move and undo before the next move at
 * that level.
 */
#include "board/MateSolver.h"

#include <tuple>

#include "board/CompactPosition.h"
#include "board/ProblemTerms.h"

namespace zodi {

namespace {

// The position must stand before the move, because Notation needs a legal move of the side to
// move.
SolvedMove Solved(const CompactPosition& position, const CompactMove& move) {
    return {move.ToMovement(), position.Notation(move)};
}

// Mating moves of the side to move, up to limit (0: all), in generation order.
std::vector<SolvedMove> MatesOf(CompactPosition& position, std::size_t limit = 0) {
    std::vector<SolvedMove> mates;
    MoveList moves;
    position.LegalMoves(moves);
    for (const CompactMove& move : moves) {
        CompactPosition::Undo undo;
        position.Play(move, undo);
        const bool mate = position.IsMate();
        position.TakeBack(move, undo);
        if (mate) {
            mates.push_back(Solved(position, move));
            // With limit 0 this never stops the loop, so all mates are gathered.
            if (limit && mates.size() >= limit)
                break;
        }
    }
    return mates;
}

// Every reply to the key with the mates that answer it, and the line to store.
void DescribeKey(CompactPosition& position, const CompactMove& key, const SolvedMove& solved, MateSolution& solution) {
    CompactPosition::Undo played;
    // After a checking key the defender may not ignore the check, so there is no threat to list
    // and Threats stays empty.
    if (solved.Command.find('+') == std::string::npos) {
        // The threat: White to move again at once.
        position.Play(key, played);
        position.Pass();
        solution.Threats = MatesOf(position);
        // Undoes the first Pass, so that TakeBack meets the side to move that Play left.
        position.Pass();
        position.TakeBack(key, played);
    }
    position.Play(key, played);
    MoveList replies;
    position.LegalMoves(replies);
    for (const CompactMove& reply : replies) {
        // Read before the reply is played, while the piece still stands on its From square.
        const bool kingMove = compact::KindOf(position.At(reply.From)) == compact::King;
        SolvedMove move = Solved(position, reply);
        CompactPosition::Undo answered;
        position.Play(reply, answered);
        solution.Defences.push_back({std::move(move), MatesOf(position), kingMove});
        position.TakeBack(reply, answered);
    }
    position.TakeBack(key, played);
    // Lower is preferred.
    const PgnCoordinate keyDestination = key.ToMovement().Destination;
    // Tuples compare from left to right and false sorts before true, hence the negations. With
    // equal mate counts, a line that stops the threat, (1, 1, false, true, false), beats one that
    // only lands on the key's square, (1, 1, true, false, false). Without threats the third entry
    // is true for every line and decides nothing.
    const auto rank = [&](const DefenceLine& line) {
        return std::make_tuple(DistinctMates(line.Mates).size(), line.Mates.size(),
                               !(solution.Threats.size() && StopsThreat(solution.Threats, line.Mates)),
                               !(line.Move.Move.Destination == keyDestination), line.KingMove);
    };
    const DefenceLine* chosen = nullptr;
    // The strict comparison keeps the earlier defence on a tie. Solve calls this only for a key
    // that has replies, each answered by a mate, so chosen is set and its Mates are not empty.
    for (const DefenceLine& line : solution.Defences)
        if (!chosen || rank(line) < rank(*chosen))
            chosen = &line;
    solution.Defence = chosen->Move;
    // Of a pawn's promotions on the mating square, the queen.
    solution.Mate = chosen->Mates.front();
    // Generation lists the bishop promotion first, so if both e8=B and e8=Q mate, front() holds
    // the bishop until this loop replaces it.
    for (const SolvedMove& mate : chosen->Mates)
        if (SquaresOf(mate) == SquaresOf(*solution.Mate) && mate.Move.Promotion == PgnChessPiece::Queen)
            solution.Mate = mate;
}

// Replies to the key (already played) that leave no mate in one: 0, 1, or 2 meaning more than one;
// the first of them in `first`. Without countTries the count stops at the first.
int Refutations(CompactPosition& position, const MoveList& replies, bool countTries, long long& nodes,
                std::optional<CompactMove>& first) {
    int refutations = 0;
    for (const CompactMove& reply : replies) {
        CompactPosition::Undo answered;
        position.Play(reply, answered);
        ++nodes;
        const bool mate = position.HasMateInOne();
        position.TakeBack(reply, answered);
        if (mate)
            continue;
        if (!first)
            first = reply;
        // When tries are counted, one refutation must be told from two, so the loop runs on to the
        // second. Otherwise the first already rules the key out, and a result of 1 means at least
        // one.
        if (++refutations > 1 || !countTries)
            break;
    }
    return refutations;
}

} // namespace

std::vector<SolvedMove> MateSolver::MatesInOne(BoardVM& board, std::size_t limit) {
    CompactPosition position(board);
    return MatesOf(position, limit);
}

bool MateSolver::HasMateInOne(BoardVM& board) { return CompactPosition(board).HasMateInOne(); }

MateSolution MateSolver::Solve(const BoardVM& board, std::size_t keyLimit, bool stopAtMateInOne, bool countTries) {
    MateSolution solution;
    // One compact copy: every move is played on it and taken back.
    CompactPosition position(board);
    MoveList firsts;
    position.LegalMoves(firsts);
    // Only moves that do not mate at once can be keys; the others go to MatesInOne.
    std::vector<CompactMove> quiet;
    for (const CompactMove& move : firsts) {
        CompactPosition::Undo played;
        position.Play(move, played);
        ++solution.Nodes;
        const bool mate = position.IsMate();
        position.TakeBack(move, played);
        if (!mate) {
            quiet.push_back(move);
            continue;
        }
        solution.MatesInOne.push_back(Solved(position, move));
        if (stopAtMateInOne)
            return solution;
    }

    MoveList replies;
    for (const CompactMove& key : quiet) {
        int refutations = 0;
        std::optional<CompactMove> refutation;
        std::string refutationText;
        {
            CompactPosition::Undo played;
            position.Play(key, played);
            position.LegalMoves(replies);
            // Mating moves never reach quiet, so having no reply here cannot be mate.
            if (replies.empty()) {
                position.TakeBack(key, played);
                continue; // stalemate: no mate to come
            }
            refutations = Refutations(position, replies, countTries, solution.Nodes, refutation);
            // Written while the key is still played, since the refutation is a legal move only in
            // that position.
            if (refutations == 1 && countTries)
                refutationText = position.Notation(*refutation);
            position.TakeBack(key, played);
        }
        // A try is a first move that exactly one reply refutes.
        if (refutations == 1 && countTries) {
            ++solution.Tries;
            solution.TryLines.push_back({Solved(position, key), {refutation->ToMovement(), std::move(refutationText)}});
        }
        if (refutations)
            continue;
        solution.Keys.push_back(Solved(position, key));
        if (solution.Keys.size() == 1)
            DescribeKey(position, key, solution.Keys.front(), solution);
        // Counting tries overrides the key limit, because later moves may still be tries; Keys can
        // then grow past keyLimit.
        if (keyLimit && solution.Keys.size() >= keyLimit && !countTries)
            break;
    }
    return solution;
}

// Gives an empty text unless a key, a defence and a mate are all present. Key Ra6, defence bxa6
// and mate b7# give "1. Ra6 bxa6 2. b7# 1-0"; with Black to move the numbers become "1..." and
// "2..." and the result 0-1.
std::string MateSolution::Movetext(bool blackToMove) const {
    if (Keys.empty() || !Defence || !Mate)
        return {};
    const std::string result = blackToMove ? " 0-1" : " 1-0";
    if (blackToMove)
        return "1... " + Keys.front().Command + " " + Defence->Command + " 2... " + Mate->Command + result;
    return "1. " + Keys.front().Command + " " + Defence->Command + " 2. " + Mate->Command + result;
}

} // namespace zodi
