/*
 * Turns a solved chess position into the printed lines of its solution. WriteBookSolution solves
 * the diagram once; the builders for the key, the variations and the tries then read that one
 * result, and their lines are appended in that order. Except for the heading, a line pairs its
 * text with moves playable from the diagram. A '+' in a command is how this code recognises a
 * check.
 */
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
        // Tests the text built so far, not the item's position, so no separator leads or trails,
        // and no items give an empty string.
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

BookLine KeyLine(const MateSolution& solution, const SolvedMove& key) {
    BookLine line{BookLine::Kind::Key, "1. " + key.Command + "!", {key.Move}};
    // A threat takes precedence, so a checking key that also threatens still shows it. Without a
    // threat, a '+' suppresses the zugzwang note.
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
        // Points into solution.Defences, which must stay unchanged while the groups are in use.
        std::vector<const DefenceLine*> Replies;
    };
    std::vector<Group> groups;
    for (const DefenceLine& line : solution.Defences) {
        // A reply without a mating answer is dropped here, which also makes Mates.front() below
        // valid.
        if (line.Mates.empty() || (!solution.Threats.empty() && !StopsThreat(solution.Threats, line.Mates)))
            continue;
        const std::string mates = MatesText(line.Mates);
        // Groups match on the joined text, so two replies share a line only if their mates are the
        // same and in the same order.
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
        // The text names the whole group, but the moves follow only its first reply and that
        // reply's first mate.
        lines.push_back({BookLine::Kind::Variation, "1... " + replies + " 2. " + group.Mates,
                         {key.Move, first.Move.Move, first.Mates.front().Move}});
    }
    return lines;
}

// Tries that one defence refutes: those that give no check first, as a book cites them, each kind in
// generation order.
std::vector<BookLine> Tries(const MateSolution& solution, int maxTries) {
    std::vector<BookLine> tries, checkingTries;
    for (const MateSolution::Try& found : solution.TryLines) {
        // Only non-checking tries count towards the limit here; a maxTries of zero or less yields
        // none.
        if (static_cast<int>(tries.size()) >= maxTries)
            break;
        const bool check = found.First.Command.find('+') != std::string::npos;
        (check ? checkingTries : tries)
            .push_back({BookLine::Kind::Try, "1. " + found.First.Command + "? " + found.Refutation.Command + "!",
                        {found.First.Move, found.Refutation.Move}});
    }
    // Checking tries fill the places left: with maxTries 5, three quiet and four checking tries
    // give the three quiet ones, then the first two checking.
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
    const MateSolution solution = MateSolver::Solve(diagram, 1, true, /*countTries=*/true);
    if (!solution.IsMateInTwo())
        return book;
    // Only the first key is written up, even if the solution holds more.
    const SolvedMove& key = solution.Keys.front();
    book.Lines.push_back(KeyLine(solution, key));
    for (BookLine& line : Variations(solution, key))
        book.Lines.push_back(std::move(line));
    const std::vector<BookLine> tries = Tries(solution, maxTries);
    if (!tries.empty()) {
        book.Lines.push_back({BookLine::Kind::TriesHeading, "Tries:", {}});
        book.Lines.insert(book.Lines.end(), tries.begin(), tries.end());
    }
    return book;
}

} // namespace zodi
