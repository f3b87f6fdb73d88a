/*
 * Finds mates in one and in two by playing moves on a board and taking them back. Solve, on its
 * own copy, sorts the first moves into mates and quiet ones, then plays the quiet ones again and
 * lets Refutations look for a reply that escapes mate. A quiet move with replies but no refutation
 * is a key, and DescribeKey works out the threats, defences and stored line of the first one.
 * Scratch and OtherSide undo their change when they go out of scope, so the braces decide which
 * position a call sees.
 */
#include "board/MateSolver.h"

#include <tuple>

#include "board/ProblemTerms.h"

namespace zodi {

namespace {

// Plays a move on the search board and takes it back when it goes out of scope.
class Scratch {
public:
    Scratch(BoardVM& board, const Movement& move, const BoardVM::MoveTest* test = nullptr)
        : _board(board), _played(board.PlayScratch(move, _move, test)) {}
    ~Scratch() {
        if (_played)
            _board.TakeBack(_move);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    [[nodiscard]] bool Played() const { return _played; }
    [[nodiscard]] bool GivesMate() const { return _played && _board.GivesMate(_move); }

private:
    BoardVM& _board;
    // Must stay declared before _played: members are initialised in declaration order, and the
    // initialiser of _played fills this record.
    BoardVM::ScratchMove _move;
    bool _played;
};

// Hands the move to the other side and back again when it goes out of scope.
class OtherSide {
public:
    explicit OtherSide(BoardVM& board) : _board(board), _before(board.ActivePlayer) { board.SwitchActivePlayer(); }
    // Writes the saved side back instead of switching again, so the turn is right whatever
    // happened to it in between.
    ~OtherSide() { _board.ActivePlayer = _before; }
    OtherSide(const OtherSide&) = delete;
    OtherSide& operator=(const OtherSide&) = delete;

private:
    BoardVM& _board;
    PgnPlayer _before;
};

// Every reply to the key with the mates that answer it, and the line to store.
void DescribeKey(BoardVM& board, const Movement& key, const SolvedMove& solved, MateSolution& solution) {
    if (solved.Command.find('+') == std::string::npos) {
        // The threat: White to move again at once.
        Scratch pass(board, key);
        // Playing a move leaves the turn with the mover, so without an OtherSide here the attacker
        // is asked for a second move in a row.
        solution.Threats = MateSolver::MatesInOne(board);
    }
    {
        Scratch played(board, key);
        OtherSide defender(board);
        for (const Movement& reply : MateAI::GetAvailableMovements(board)) {
            // The piece and the notation are read before the reply is played, while the piece
            // still stands on its source square.
            const OptionalPiece& piece = board.At(reply.Source).Piece;
            const bool kingMove = piece && piece->Piece == PgnChessPiece::King;
            SolvedMove move{reply, board.Notation(reply)};
            Scratch answered(board, reply);
            OtherSide attacker(board);
            solution.Defences.push_back({std::move(move), MateSolver::MatesInOne(board), kingMove});
        }
    }
    // Lower is preferred.
    const PgnCoordinate keyDestination = key.Destination;
    const auto rank = [&](const DefenceLine& line) {
        // Tuples compare from the left and false sorts before true, hence the negations. A reply
        // met only by a pawn promoting on one square to queen or rook ranks (1, 2, ...) and loses
        // to one with a single mating move, (1, 1, ...).
        return std::make_tuple(DistinctMates(line.Mates).size(), line.Mates.size(),
                               !(solution.Threats.size() && StopsThreat(solution.Threats, line.Mates)),
                               !(line.Move.Move.Destination == keyDestination), line.KingMove);
    };
    const DefenceLine* chosen = nullptr;
    for (const DefenceLine& line : solution.Defences)
        if (!chosen || rank(line) < rank(*chosen))
            chosen = &line;
    // Relies on Solve calling this only for a key with at least one reply and no refutation, so a
    // line is chosen and it has a mate.
    solution.Defence = chosen->Move;
    // Of a pawn's promotions on the mating square, the queen.
    solution.Mate = chosen->Mates.front();
    for (const SolvedMove& mate : chosen->Mates)
        if (SquaresOf(mate) == SquaresOf(*solution.Mate) && mate.Move.Promotion == PgnChessPiece::Queen)
            solution.Mate = mate;
}

// Replies to the key (already played) that leave no mate in one: 0, 1, or 2 meaning more than one;
// the first of them in `first`. Without countTries the count stops at the first.
int Refutations(BoardVM& board, const std::vector<Movement>& replies, bool countTries, long long& nodes,
                std::optional<Movement>& first) {
    int refutations = 0;
    const BoardVM::MoveTest test(board, board.ActivePlayer == PgnPlayer::Black);
    for (const Movement& reply : replies) {
        Scratch answered(board, reply, &test);
        OtherSide attacker(board);
        ++nodes;
        if (MateAI::HasMateInOne(board))
            continue;
        if (!first)
            first = reply;
        // With countTries a first refutation gives 1 and the loop goes on until a second gives 2.
        // Without it the loop ends at 1, which then means at least one.
        if (++refutations > 1 || !countTries)
            break;
    }
    return refutations;
}

} // namespace

std::vector<SolvedMove> MateSolver::MatesInOne(BoardVM& board, std::size_t limit) {
    std::vector<SolvedMove> mates;
    const BoardVM::CheckTest checks(board, board.ActivePlayer == PgnPlayer::Black);
    for (const Movement& movement : MateAI::GetAvailableMovements(board)) {
        bool mate = false;
        // Mate needs a check, so a move that cannot give one is passed over without being played.
        if (checks.MayCheck(movement)) {
            Scratch played(board, movement);
            mate = played.GivesMate();
        }
        if (mate) {
            // The move has been taken back by now, so its notation is written from the position it
            // is played in.
            mates.push_back({movement, board.Notation(movement)});
            if (limit && mates.size() >= limit)
                break;
        }
    }
    return mates;
}

bool MateSolver::HasMateInOne(BoardVM& board) { return MateAI::HasMateInOne(board); }

MateSolution MateSolver::Solve(const BoardVM& original, std::size_t keyLimit, bool stopAtMateInOne, bool countTries) {
    MateSolution solution;
    // One scratch board: every move is played on it and taken back.
    auto board = MateAI::CopyBoard(original);
    std::vector<Movement> quiet;
    const BoardVM::MoveTest test(*board, board->ActivePlayer == PgnPlayer::Black);
    for (const Movement& move : MateAI::GetAvailableMovements(*board)) {
        bool mate = false;
        {
            Scratch played(*board, move, &test);
            ++solution.Nodes;
            if (!played.Played())
                continue;
            mate = played.GivesMate();
        }
        if (!mate) {
            quiet.push_back(move);
            continue;
        }
        solution.MatesInOne.push_back({move, board->Notation(move)});
        if (stopAtMateInOne)
            return solution;
    }

    std::vector<Movement> replies;
    for (const Movement& key : quiet) {
        int refutations = 0;
        std::optional<Movement> refutation;
        std::string refutationText;
        {
            Scratch played(*board, key, &test);
            OtherSide defender(*board);
            MateAI::GetAvailableMovements(*board, replies);
            if (replies.empty())
                continue; // stalemate: no mate to come
            refutations = Refutations(*board, replies, countTries, solution.Nodes, refutation);
            // Written while the key is still on the board, because the notation of a reply belongs
            // to the position after the key.
            if (refutations == 1 && countTries)
                refutationText = board->Notation(*refutation);
        }
        if (refutations == 1 && countTries) {
            ++solution.Tries;
            solution.TryLines.push_back({{key, board->Notation(key)}, {*refutation, std::move(refutationText)}});
        }
        if (refutations)
            continue;
        solution.Keys.push_back({key, board->Notation(key)});
        if (solution.Keys.size() == 1)
            DescribeKey(*board, key, solution.Keys.front(), solution);
        // With countTries the limit is ignored, since a later first move may still be a try.
        if (keyLimit && solution.Keys.size() >= keyLimit && !countTries)
            break;
    }
    return solution;
}

std::string MateSolution::Movetext(bool blackToMove) const {
    if (Keys.empty() || !Defence || !Mate)
        return {};
    const std::string result = blackToMove ? " 0-1" : " 1-0";
    if (blackToMove)
        return "1... " + Keys.front().Command + " " + Defence->Command + " 2... " + Mate->Command + result;
    return "1. " + Keys.front().Command + " " + Defence->Command + " 2. " + Mate->Command + result;
}

} // namespace zodi
