#include "board/BookSolution.h"

#include <algorithm>
#include <optional>

#include "board/MateSolver.h"
#include "board/ProblemTerms.h"

namespace zodi {

namespace {

// The texts of items, with separator between them.
template <typename Items, typename Text> std::string Join(const Items& items, const char* separator, Text text) {
    std::string joined;
    for (const auto& item : items) {
        if (!joined.empty())
            joined += separator;
        joined += text(item);
    }
    return joined;
}

// "Nc6#", or "bxc8=Q# / bxc8=R#" for several mates.
std::string MatesText(const std::vector<SolvedMove>& mates) {
    return Join(mates, " / ", [](const SolvedMove& mate) { return mate.Command; });
}

// The reply after which the side that moved first has no mate in one, when it is the only one.
std::optional<Movement> OnlyRefutation(BoardVM& board, const Movement& first) {
    std::optional<Movement> refutation;
    BoardVM::ScratchMove played;
    if (!board.PlayScratch(first, played))
        return refutation;
    if (board.GivesMate(played)) {
        board.TakeBack(played);
        return refutation;
    }
    const PgnPlayer attacker = board.ActivePlayer;
    board.SwitchActivePlayer();
    int refutations = 0;
    for (const Movement& reply : MateAI::GetAvailableMovements(board)) {
        BoardVM::ScratchMove answered;
        if (!board.PlayScratch(reply, answered))
            continue;
        board.ActivePlayer = attacker;
        const bool refutes = !MateAI::HasMateInOne(board);
        board.SwitchActivePlayer();
        board.TakeBack(answered);
        if (!refutes)
            continue;
        if (++refutations > 1)
            break;
        refutation = reply;
    }
    board.ActivePlayer = attacker;
    board.TakeBack(played);
    if (refutations != 1)
        refutation.reset();
    return refutation;
}

BookLine KeyLine(const MateSolution& solution, const SolvedMove& key) {
    BookLine line{BookLine::Kind::Key, "1. " + key.Command + "!", {key.Move}};
    if (!solution.Threats.empty())
        line.Text += " (threat: 2. " + MatesText(solution.Threats) + ")";
    else if (key.Command.find('+') == std::string::npos)
        line.Text += " (zugzwang)";
    return line;
}

// Replies that stop the threat, grouped by the mates that answer them, in the order of the first.
std::vector<BookLine> Variations(const MateSolution& solution, const SolvedMove& key) {
    struct Group {
        std::string Mates;
        std::vector<const DefenceLine*> Replies;
    };
    std::vector<Group> groups;
    for (const DefenceLine& line : solution.Defences) {
        if (line.Mates.empty() || (!solution.Threats.empty() && !StopsThreat(solution.Threats, line.Mates)))
            continue;
        const std::string mates = MatesText(line.Mates);
        auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.Mates == mates; });
        if (group == groups.end())
            groups.push_back({mates, {&line}});
        else
            group->Replies.push_back(&line);
    }
    std::vector<BookLine> lines;
    for (const Group& group : groups) {
        const std::string replies =
            Join(group.Replies, ", ", [](const DefenceLine* reply) { return reply->Move.Command; });
        const DefenceLine& first = *group.Replies.front();
        lines.push_back({BookLine::Kind::Variation, "1... " + replies + " 2. " + group.Mates,
                         {key.Move, first.Move.Move, first.Mates.front().Move}});
    }
    return lines;
}

// Tries that one defence refutes: those that give no check first, as a book cites them, each kind in
// generation order.
std::vector<BookLine> Tries(const BoardVM& diagram, const SolvedMove& key, int maxTries) {
    auto board = MateAI::CopyBoard(diagram);
    std::vector<BookLine> tries, checkingTries;
    for (const Movement& first : MateAI::GetAvailableMovements(*board)) {
        if (static_cast<int>(tries.size()) >= maxTries)
            break;
        if (first == key.Move)
            continue;
        const std::optional<Movement> refutes = OnlyRefutation(*board, first);
        if (!refutes)
            continue;
        const std::string firstText = board->Notation(first);
        BoardVM::ScratchMove played;
        std::string refutation;
        if (board->PlayScratch(first, played)) {
            board->SwitchActivePlayer();
            refutation = board->Notation(*refutes);
            board->SwitchActivePlayer();
            board->TakeBack(played);
        }
        const bool check = firstText.find('+') != std::string::npos;
        (check ? checkingTries : tries)
            .push_back({BookLine::Kind::Try, "1. " + firstText + "? " + refutation + "!", {first, *refutes}});
    }
    for (BookLine& line : checkingTries)
        if (static_cast<int>(tries.size()) < maxTries)
            tries.push_back(std::move(line));
    return tries;
}

} // namespace

std::string BookSolution::Text() const {
    return Join(Lines, "\n", [](const BookLine& line) { return line.Text; });
}

BookSolution WriteBookSolution(const BoardVM& diagram, int maxTries) {
    BookSolution book;
    const MateSolution solution = MateSolver::Solve(diagram, 1, true);
    if (!solution.IsMateInTwo())
        return book;
    const SolvedMove& key = solution.Keys.front();
    book.Lines.push_back(KeyLine(solution, key));
    for (BookLine& line : Variations(solution, key))
        book.Lines.push_back(std::move(line));
    const std::vector<BookLine> tries = Tries(diagram, key, maxTries);
    if (!tries.empty()) {
        book.Lines.push_back({BookLine::Kind::TriesHeading, "Tries:", {}});
        book.Lines.insert(book.Lines.end(), tries.begin(), tries.end());
    }
    return book;
}

} // namespace zodi
