/*
 * Answers questions about a single chess position on standard output. Each command loads the FEN
 * into a board of its own, puts the question to the move generator, the solver or the book
 * formatter, prints the result and returns 0; unusable arguments leave as exceptions. Where moves
 * have to be tried, they are played on copies, so the loaded board stays the same for the next
 * move.
 */
#include "tools/ChessCommands.h"

#include <iostream>
#include <stdexcept>

#include "board/BookSolution.h"
#include "board/MateAI.h"
#include "board/MateSolver.h"
#include "board/Position.h"
#include "notation/PgnFenModel.h"
#include "tools/CommandLine.h"

namespace zodi::tool {

namespace {

// The notation is known only once the move has been played, so it is played on a copy; "?" stands
// for a move that gave no history entry.
std::string NotationOf(BoardVM& board, const Movement& movement) {
    auto copy = MateAI::CopyBoard(board);
    HistoryEntry entry = MateAI::Play(*copy, movement);
    return entry ? entry->PgnCommand : std::string("?");
}

} // namespace

std::string MoveLine(const std::string& source, const std::string& destination, char promotion,
                     const std::string& notation) {
    return source + " " + destination + " " + std::string(1, promotion) + " " + notation;
}

int Moves(const std::string& fen) {
    BoardVM board;
    LoadPosition(board, fen);
    for (const Movement& movement : MateAI::GetAvailableMovements(board)) {
        // The '-' keeps four fields on each line, so that a reader can split it at the spaces.
        const char promotion = movement.Promotion ? Letter(*movement.Promotion) : '-';
        std::cout << MoveLine(movement.Source.ToSan(), movement.Destination.ToSan(), promotion,
                              NotationOf(board, movement))
                  << '\n';
    }
    return 0;
}

int PerftCommand(const std::string& fen, const std::string& depthText, bool divide) {
    int depth = 0;
    try {
        depth = ParseInt(depthText);
    } catch (const std::exception&) {
        throw UsageError("depth must be a whole number: " + Cut(depthText));
    }
    // Zero is refused because the divided count below goes down to depth - 1; the upper bound
    // limits a count that grows many times over with each half-move.
    if (depth < 1 || depth > 8)
        throw UsageError("depth must be between 1 and 8: " + Cut(depthText));

    BoardVM board;
    LoadPosition(board, fen);
    if (!divide) {
        std::cout << Perft(board, depth) << '\n';
        return 0;
    }
    long long total = 0;
    for (const Movement& movement : MateAI::GetAvailableMovements(board)) {
        auto copy = MateAI::CopyBoard(board);
        HistoryEntry entry = MateAI::Play(*copy, movement);
        // The turn must pass to the opponent before the replies are counted; Perft would otherwise
        // start from the side that has just moved.
        copy->SwitchActivePlayer();
        const long long nodes = Perft(*copy, depth - 1);
        total += nodes;
        std::string name = movement.Source.ToSan() + movement.Destination.ToSan();
        // Turns the capital letter into a small one by its distance from 'A': 'Q' is 16 after it
        // and gives 'q', as in "e7e8q".
        if (movement.Promotion)
            name += static_cast<char>(Letter(*movement.Promotion) - 'A' + 'a');
        std::cout << name << ": " << nodes << '\n';
    }
    std::cout << '\n' << total << '\n';
    return 0;
}

int Defence(const std::string& fen) {
    BoardVM board;
    LoadPosition(board, fen);
    // The result is empty when there is no move to give, which prints "none".
    const auto movement = MateAI::GetDefenceMove(board);
    std::cout << (movement ? NotationOf(board, *movement) : std::string("none")) << '\n';
    return 0;
}

int Solve(const std::string& fen) {
    BoardVM board;
    LoadPosition(board, fen);
    const MateSolution solution = MateSolver::Solve(board);
    // A mate in one ends the answer here, so keys are printed only for positions without one.
    // Unlike Book, this takes either side to move.
    if (!solution.MatesInOne.empty()) {
        std::cout << "mate in 1:";
        for (const SolvedMove& mate : solution.MatesInOne)
            std::cout << ' ' << mate.Command;
        std::cout << '\n';
        return 0;
    }
    if (solution.Keys.empty()) {
        std::cout << "no mate in 2\n";
        return 0;
    }
    std::cout << "mate in 2\nkeys:";
    for (const SolvedMove& key : solution.Keys)
        std::cout << ' ' << key.Command;
    // The flag tells Movetext whether Black makes the first move of the line.
    std::cout << "\nline: " << solution.Movetext(board.ActivePlayer == PgnPlayer::Black) << '\n';
    return 0;
}

int Book(const std::string& fen) {
    BoardVM board;
    LoadPosition(board, fen);
    // Checked after loading, since the side to move is read from the FEN.
    if (board.ActivePlayer != PgnPlayer::White)
        throw std::invalid_argument("White must be to move: " + Cut(fen));
    // The puzzle page's own formatter, line for line.
    const BookSolution book = WriteBookSolution(board);
    std::cout << (book.Lines.empty() ? std::string("no mate in 2") : book.Text()) << '\n';
    return 0;
}

} // namespace zodi::tool
