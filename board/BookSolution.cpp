#include "board/BookSolution.h"

#include <algorithm>
#include <map>
#include <optional>

#include "board/BoardVMExtensions.h"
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

// How many of the threat mates (by squares) still mate after a reply.
std::size_t ThreatsLeft(const std::vector<MateSquares>& threats, const std::vector<SolvedMove>& matesAfterReply) {
    const std::vector<MateSquares> after = DistinctMates(matesAfterReply);
    return static_cast<std::size_t>(std::count_if(threats.begin(), threats.end(), [&](const MateSquares& threat) {
        return std::find(after.begin(), after.end(), threat) != after.end();
    }));
}

// Replies that stop the threat, or cut a threat of several mates down to fewer, grouped by the mates
// that answer them, in the order of the first.
std::vector<BookLine> Variations(const MateSolution& solution, const SolvedMove& key) {
    struct Group {
        std::string Mates;
        std::vector<const DefenceLine*> Replies;
    };
    const std::vector<MateSquares> threats = DistinctMates(solution.Threats);
    std::vector<Group> groups;
    for (const DefenceLine& line : solution.Defences) {
        if (line.Mates.empty() || (!threats.empty() && ThreatsLeft(threats, line.Mates) == threats.size()))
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
        lines.push_back({BookLine::Kind::Variation,
                         "1... " + replies + " 2. " + group.Mates,
                         {key.Move, first.Move.Move, first.Mates.front().Move}});
    }
    return lines;
}

// Whether a checking try's one refutation takes the checking piece: the first defence anyone sees,
// not worth citing.
bool RefutedByTakingTheChecker(const BoardVM& diagram, const MateSolution::Try& found) {
    if (found.First.Command.find('+') == std::string::npos || found.Refutation.Command.find('x') == std::string::npos)
        return false;
    auto after = MateAI::CopyBoard(diagram);
    if (!MateAI::Play(*after, found.First.Move))
        return false;
    const Movement& reply = found.Refutation.Move;
    PgnCoordinate taken = reply.Destination;
    const OptionalPiece& mover = after->At(reply.Source).Piece;
    if (!after->At(taken).Piece && mover && mover->Piece == PgnChessPiece::Pawn)
        taken = PgnCoordinate(reply.Source.Row, reply.Destination.ColEnum); // en passant
    const auto& tiles = after->Tiles();
    const auto king = std::find_if(tiles.begin(), tiles.end(), [](const TileVM& tile) {
        return tile.Piece && tile.Piece->IsBlack && tile.Piece->Piece == PgnChessPiece::King;
    });
    if (king == tiles.end())
        return false;
    // With the taken piece gone the king stands free: it was the one checking.
    const PgnCoordinate square = king->Coordinates;
    after->At(taken).Piece.reset();
    return !BoardVMExtensions::IsSquareAttacked(*after, square, false);
}

// The tries a book cites, up to maxTries: no check that only the capture of the checking piece
// refutes; at most kSharedRefutations on one refutation where some try fails to another; those that
// give no check first, each kind in generation order.
std::vector<BookLine> Tries(const MateSolution& solution, const BoardVM& diagram, int maxTries) {
    std::vector<const MateSolution::Try*> candidates;
    for (const bool checks : {false, true})
        for (const MateSolution::Try& found : solution.TryLines)
            if ((found.First.Command.find('+') != std::string::npos) == checks &&
                !RefutedByTakingTheChecker(diagram, found))
                candidates.push_back(&found);
    std::map<std::string, int> shares;
    for (const MateSolution::Try* found : candidates)
        shares[found->Refutation.Command] = 0;
    const bool capped = shares.size() > 1; // some tries fail to another refutation
    std::vector<BookLine> tries;
    for (const MateSolution::Try* found : candidates) {
        if (static_cast<int>(tries.size()) >= maxTries)
            break;
        int& shared = shares[found->Refutation.Command];
        if (capped && shared >= kSharedRefutations)
            continue;
        ++shared;
        tries.push_back({BookLine::Kind::Try,
                         "1. " + found->First.Command + "? " + found->Refutation.Command + "!",
                         {found->First.Move, found->Refutation.Move}});
    }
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
    const SolvedMove& key = solution.Keys.front();
    book.Lines.push_back(KeyLine(solution, key));
    for (BookLine& line : Variations(solution, key))
        book.Lines.push_back(std::move(line));
    const std::vector<BookLine> tries = Tries(solution, diagram, maxTries);
    if (!tries.empty()) {
        book.Lines.push_back({BookLine::Kind::TriesHeading, "Tries:", {}});
        book.Lines.insert(book.Lines.end(), tries.begin(), tries.end());
    }
    return book;
}

} // namespace zodi
