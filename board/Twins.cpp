#include "board/Twins.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "board/FenSquares.h"

namespace zodi {

namespace {

// Transform t: bit 0 mirrors the files, bit 1 the ranks, bit 2 swaps ranks and files.
int Map(int square, int t) {
    int r = square / 8, c = square % 8;
    if (t & 1)
        c = 7 - c;
    if (t & 2)
        r = 7 - r;
    if (t & 4)
        std::swap(r, c);
    return r * 8 + c;
}

char SwapCase(char letter) {
    const auto c = static_cast<unsigned char>(letter);
    return static_cast<char>(std::isupper(c) ? std::tolower(c) : std::toupper(c));
}

FenSquares Transformed(const FenSquares& position, int t, bool swapColours) {
    FenSquares out;
    out.WhiteToMove = position.WhiteToMove != swapColours;
    out.Castling = position.Castling;
    const int mapping = swapColours ? t ^ 2 : t;
    for (int s = 0; s < 64; ++s)
        if (const char piece = position.Squares[s])
            out.Squares[Map(s, mapping)] = swapColours ? SwapCase(piece) : piece;
    if (swapColours && out.Castling != "-")
        std::transform(out.Castling.begin(), out.Castling.end(), out.Castling.begin(), SwapCase);
    if (position.EnPassant >= 0)
        out.EnPassant = Map(position.EnPassant, mapping);
    return out;
}

// Every image of the position under the symmetries it allows.
std::vector<FenSquares> Images(const FenSquares& position) {
    const bool pawns = std::any_of(position.Squares.begin(), position.Squares.end(),
                                   [](char piece) { return piece == 'P' || piece == 'p'; });
    // Castling fixes the files; pawns fix the direction of the ranks.
    const int transforms = position.Castling != "-" ? 1 : pawns ? 2 : 8;
    std::vector<FenSquares> images;
    for (int t = 0; t < transforms; ++t)
        for (const bool swap : {false, true})
            images.push_back(Transformed(position, t, swap));
    return images;
}

// The squares with the side to move and the castling and en passant fields, unshifted or shifted
// so that the lowest occupied rank and file are the first (castling rights pin the position).
std::string Text(const FenSquares& position, bool shift) {
    int dr = 0, dc = 0;
    if (shift && position.Castling == "-") {
        dr = dc = 7;
        for (int s = 0; s < 64; ++s)
            if (position.Squares[s]) {
                dr = std::min(dr, s / 8);
                dc = std::min(dc, s % 8);
            }
    }
    std::string text(64, '.');
    for (int s = 0; s < 64; ++s)
        if (const char piece = position.Squares[s])
            text[(s / 8 - dr) * 8 + s % 8 - dc] = piece;
    const int ep = position.EnPassant >= 0 ? (position.EnPassant / 8 - dr) * 8 + position.EnPassant % 8 - dc : -1;
    return text + (position.WhiteToMove ? " w " : " b ") + position.Castling + " " + std::to_string(ep);
}

// Kinds of key a position is known by; a key is the hash of its kind and text.
enum KeyKind : char { kImage = 'i', kShifted = 's', kLess = 'l', kMoved = 'm', kChanged = 'c' };

std::uint64_t Hash(KeyKind kind, const std::string& text) {
    std::uint64_t hash = 14695981039346656037ULL; // FNV-1a
    hash = (hash ^ static_cast<unsigned char>(kind)) * 1099511628211ULL;
    for (const char ch : text)
        hash = (hash ^ static_cast<unsigned char>(ch)) * 1099511628211ULL;
    return hash;
}

// Calls key(kind, text) for every key of the position as it stands: itself unshifted and shifted,
// and shifted with each unit taken off (a king only to be moved), moved, or replaced by a wildcard.
template <typename F> void ForEachKey(FenSquares position, F&& key) {
    if (key(kImage, Text(position, false)) || key(kShifted, Text(position, true)))
        return;
    for (int s = 0; s < 64; ++s) {
        const char piece = position.Squares[s];
        if (!piece)
            continue;
        const bool king = piece == 'K' || piece == 'k';
        position.Squares[s] = 0;
        const std::string less = Text(position, true);
        position.Squares[s] = '*';
        const bool found =
            (!king && key(kLess, less)) || key(kMoved, less + piece) || (!king && key(kChanged, Text(position, true)));
        position.Squares[s] = piece;
        if (found)
            return;
    }
}

} // namespace

const char* Describe(Copy copy) {
    switch (copy) {
    case Copy::None: return "is new";
    case Copy::Image: return "repeats an earlier position, a mirror or rotation of it";
    case Copy::Shifted: return "repeats an earlier position shifted";
    case Copy::UnitMoved: return "repeats an earlier position with one unit moved";
    case Copy::UnitAdded: return "repeats an earlier position with one unit added";
    case Copy::UnitRemoved: return "repeats an earlier position with one unit removed";
    case Copy::UnitChanged: return "repeats an earlier position with one unit changed";
    }
    return "";
}

void CopyFilter::Keep(const std::string& fen) {
    ForEachKey(ReadFenSquares(fen), [&](KeyKind kind, const std::string& text) {
        _keys.insert(Hash(kind, text));
        return false;
    });
}

Copy CopyFilter::Find(const std::string& fen) const {
    Copy found = Copy::None;
    const auto known = [&](KeyKind kind, const std::string& text) { return _keys.count(Hash(kind, text)) > 0; };
    for (const FenSquares& image : Images(ReadFenSquares(fen))) {
        // The image itself against the kept positions' keys; its own keys against their whole positions.
        Copy copy = known(kImage, Text(image, false))    ? Copy::Image
                    : known(kShifted, Text(image, true)) ? Copy::Shifted
                    : known(kLess, Text(image, true))    ? Copy::UnitRemoved
                                                         : Copy::None;
        if (copy == Copy::None)
            ForEachKey(image, [&](KeyKind kind, const std::string& text) {
                if (kind == kLess && known(kShifted, text))
                    copy = Copy::UnitAdded;
                else if ((kind == kMoved || kind == kChanged) && known(kind, text))
                    copy = kind == kMoved ? Copy::UnitMoved : Copy::UnitChanged;
                return copy != Copy::None;
            });
        if (copy != Copy::None && (found == Copy::None || copy < found))
            found = copy;
        if (found == Copy::Image)
            break;
    }
    return found;
}

Copy CopyFilter::Admit(const std::string& fen) {
    const Copy copy = Find(fen);
    if (copy == Copy::None)
        Keep(fen);
    return copy;
}

std::string ProblemFilter::Admit(const std::string& fen, const std::string& solution, bool solutionMayRepeat) {
    // The same solution text in another position is the same problem with a piece moved.
    if (!solutionMayRepeat && _solutions.count(solution))
        return "repeats the solution of an earlier problem";
    if (const Copy copy = _positions.Admit(fen); copy != Copy::None)
        return Describe(copy);
    _solutions.insert(solution);
    return {};
}

Copy CopyOf(const std::string& earlier, const std::string& later) {
    CopyFilter filter;
    filter.Keep(earlier);
    return filter.Find(later);
}

} // namespace zodi
