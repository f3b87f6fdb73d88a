#include "board/MateSolver.h"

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

MateSolution MateSolver::Solve(const BoardVM& original, std::size_t keyLimit, bool stopAtMateInOne) {
    MateSolution solution;
    auto board = MateAI::CopyBoard(original);
    const std::vector<Movement> moves = MateAI::GetAvailableMovements(*board);

    std::vector<std::pair<Movement, std::string>> quiet;
    for (const Movement& move : moves) {
        auto after = MateAI::CopyBoard(*board);
        HistoryEntry entry = MateAI::Play(*after, move);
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
        bool refuted = false;
        for (const Movement& reply : replies) {
            auto afterReply = MateAI::CopyBoard(*after);
            MateAI::Play(*afterReply, reply);
            afterReply->SwitchActivePlayer();
            if (!HasMateInOne(*afterReply)) {
                refuted = true;
                break;
            }
        }
        if (refuted)
            continue;
        solution.Keys.push_back({key, command});

        if (solution.Keys.size() == 1) {
            std::size_t fewest = SIZE_MAX;
            for (const Movement& reply : replies) {
                auto afterReply = MateAI::CopyBoard(*after);
                HistoryEntry replyEntry = MateAI::Play(*afterReply, reply);
                afterReply->SwitchActivePlayer();
                std::vector<SolvedMove> mates = MatesInOne(*afterReply);
                if (mates.size() < fewest) {
                    fewest = mates.size();
                    solution.Defence = SolvedMove{reply, replyEntry->PgnCommand};
                    solution.Mate = mates.front();
                }
            }
        }
        if (keyLimit && solution.Keys.size() >= keyLimit)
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
