#include "board/MateSolver.h"

#include <tuple>

#include "board/ProblemTerms.h"

namespace zodi {

namespace {

bool IsMate(const HistoryEntry& entry) {
    return entry && !entry->PgnCommand.empty() && entry->PgnCommand.back() == '#';
}

} // namespace

std::vector<SolvedMove> MateSolver::MatesInOne(BoardVM& board, std::size_t limit) {
    std::vector<SolvedMove> mates;
    for (const Movement& movement : MateAI::GetAvailableMovements(board)) {
        auto copy = MateAI::CopyBoard(board);
        if (HistoryEntry entry = MateAI::Play(*copy, movement); IsMate(entry)) {
            mates.push_back({movement, entry->PgnCommand});
            if (limit && mates.size() >= limit)
                break;
        }
    }
    return mates;
}

bool MateSolver::HasMateInOne(BoardVM& board) {
    HistoryList solution;
    return MateAI::GetAttackMove(board, solution, 1).has_value();
}

MateSolution MateSolver::Solve(const BoardVM& original, std::size_t keyLimit, bool stopAtMateInOne, bool countTries) {
    MateSolution solution;
    auto board = MateAI::CopyBoard(original);
    const std::vector<Movement> moves = MateAI::GetAvailableMovements(*board);

    std::vector<std::pair<Movement, std::string>> quiet;
    for (const Movement& move : moves) {
        auto after = MateAI::CopyBoard(*board);
        HistoryEntry entry = MateAI::Play(*after, move);
        ++solution.Nodes;
        if (!entry)
            continue;
        if (IsMate(entry)) {
            solution.MatesInOne.push_back({move, entry->PgnCommand});
            if (stopAtMateInOne)
                return solution;
        } else {
            quiet.emplace_back(move, entry->PgnCommand);
        }
    }

    for (const auto& [key, command] : quiet) {
        auto after = MateAI::CopyBoard(*board);
        MateAI::Play(*after, key);
        after->SwitchActivePlayer();
        const std::vector<Movement> replies = MateAI::GetAvailableMovements(*after);
        if (replies.empty())
            continue; // stalemate: no mate to come
        int refutations = 0;
        for (const Movement& reply : replies) {
            auto afterReply = MateAI::CopyBoard(*after);
            MateAI::Play(*afterReply, reply);
            afterReply->SwitchActivePlayer();
            ++solution.Nodes;
            if (!HasMateInOne(*afterReply) && (++refutations > 1 || !countTries))
                break;
        }
        if (refutations == 1 && countTries)
            ++solution.Tries;
        if (refutations)
            continue;
        solution.Keys.push_back({key, command});

        if (solution.Keys.size() == 1) {
            // The threat: White to move again at once.
            if (command.find('+') == std::string::npos) {
                auto pass = MateAI::CopyBoard(*board);
                MateAI::Play(*pass, key);
                solution.Threats = MatesInOne(*pass);
            }
            for (const Movement& reply : replies) {
                auto afterReply = MateAI::CopyBoard(*after);
                const TileVM& source = afterReply->At(reply.Source);
                const bool kingMove = source.Piece && source.Piece->Piece == PgnChessPiece::King;
                HistoryEntry replyEntry = MateAI::Play(*afterReply, reply);
                afterReply->SwitchActivePlayer();
                solution.Defences.push_back({{reply, replyEntry->PgnCommand}, MatesInOne(*afterReply), kingMove});
            }
            // Lower is preferred.
            const PgnCoordinate keyDestination = key.Destination;
            const auto rank = [&](const DefenceLine& line) {
                return std::make_tuple(DistinctMates(line.Mates).size(),
                                       !(solution.Threats.size() && StopsThreat(solution.Threats, line.Mates)),
                                       !(line.Move.Move.Destination == keyDestination), line.KingMove);
            };
            const DefenceLine* chosen = nullptr;
            for (const DefenceLine& line : solution.Defences)
                if (!chosen || rank(line) < rank(*chosen))
                    chosen = &line;
            solution.Defence = chosen->Move;
            solution.Mate = chosen->Mates.front();
        }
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
