// The mate solver on any position that loads: it never crashes, a mate in one it reports is a
// mate, the line it writes for a mate in two reads back and plays to mate, and the full solution
// (White to move) opens with the key and leaves the position as it was.

#include "FuzzSupport.h"
#include "board/BookSolution.h"
#include "board/MateSolver.h"
#include "notation/PgnModel.h"

using namespace zodi;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BoardVM board(BoardVM::Detached{});
    if (!fuzz::Load(board, fuzz::Text(data, size)))
        return 0;
    const std::string before = fuzz::Snapshot(board);
    const MateSolution solution = MateSolver::Solve(board, 2);
    fuzz::Check(fuzz::Snapshot(board) == before, "the solver changes the position");
    for (const SolvedMove& mate : solution.MatesInOne)
        fuzz::Check(!mate.Command.empty() && mate.Command.back() == '#', "mate in one written " + mate.Command);
    if (!solution.IsMateInTwo() || !solution.Defence || !solution.Mate)
        return 0;

    const bool black = board.ActivePlayer == PgnPlayer::Black;
    if (!black && solution.Keys.size() == 1) {
        const BookSolution book = WriteBookSolution(board);
        fuzz::Check(fuzz::Snapshot(board) == before, "the full solution changes the position");
        const std::string key = "1. " + solution.Keys.front().Command + "!";
        fuzz::Check(!book.Lines.empty() && book.Lines.front().Text.starts_with(key),
                    "the full solution opens without " + key);
    }
    PgnModel model;
    model.Movetext = solution.Movetext(black);
    model.ResolveMoveText();
    std::string last;
    for (const PgnMoveModel& move : model.Moves)
        for (const PgnMoveModel* m = &move; m; m = m->CounterMove.get()) {
            const HistoryEntry entry = board.MovePiece(*m);
            fuzz::Check(entry != nullptr, "the solution " + model.Movetext + " cannot play " + m->Command());
            fuzz::Check(entry->PgnCommand == m->Command(),
                        "the solution writes " + m->Command() + ", the board " + entry->PgnCommand);
            last = entry->PgnCommand;
        }
    fuzz::Check(!last.empty() && last.back() == '#', "the solution " + model.Movetext + " does not mate");
    return 0;
}
