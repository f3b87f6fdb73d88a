#pragma once
// The full solution of a mate in two as a problem book prints it:
//
//   1. Ne7! (threat: 2. Nc6#)
//   1... Nb5, Nd5 2. Nc6#
//   1... Nc8+ 2. bxc8=Q# / bxc8=R#
//   Tries:
//   1. Nd6? Nb5!
//
// The key with "!" and its threat, "(zugzwang)" when it neither checks nor threatens. Then every
// reply that stops the threat, or leaves fewer of a threat's several mates (after a zugzwang or a
// checking key, every reply), with the mates that answer it; replies met by the same mates share a
// line. Then the first tries worth citing, each with the one reply that refutes it: quiet tries
// before checks, no check that only the capture of the checking piece refutes, and at most two tries
// on one refutation where some try fails to another. Every line carries its moves from
// the diagram, so that it can be played. zodi-tool book FEN prints the same lines.
//
//   const BookSolution book = WriteBookSolution(board);
//   for (const BookLine& line : book.Lines) ...

#include <string>
#include <vector>

#include "board/MateAI.h"

namespace zodi {

struct BookLine {
    enum class Kind { Key, Variation, TriesHeading, Try };
    Kind LineKind = Kind::Key;
    std::string Text;
    // The half-moves from the diagram: the key, a reply and its first mate; or a try and its
    // refutation. Empty for the heading.
    std::vector<Movement> Moves;
};

struct BookSolution {
    std::vector<BookLine> Lines; // empty when the position is no mate in two
    // The lines, one per row.
    [[nodiscard]] std::string Text() const;
};

inline constexpr int kBookTries = 5;
// Cited tries that may share one refutation where some try fails to another.
inline constexpr int kSharedRefutations = 2;

// For the side to move, which must be White.
[[nodiscard]] BookSolution WriteBookSolution(const BoardVM& board, int maxTries = kBookTries);

} // namespace zodi
