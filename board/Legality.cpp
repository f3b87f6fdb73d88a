#include "board/Legality.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <vector>

#include "board/FenSquares.h"

namespace zodi {

namespace {

// Squares A1 = 0 ... H8 = 63; a piece is its FEN letter (upper case White), 0 an empty square.
using Squares = std::array<char, 64>;

int Row(int s) { return s / 8; }
int Col(int s) { return s % 8; }
bool OnBoard(int row, int col) { return row >= 0 && row < 8 && col >= 0 && col < 8; }
bool IsWhite(char piece) { return std::isupper(static_cast<unsigned char>(piece)) != 0; }
char Kind(char piece) { return static_cast<char>(std::toupper(static_cast<unsigned char>(piece))); }
char Of(char kind, bool white) {
    return white ? kind : static_cast<char>(std::tolower(static_cast<unsigned char>(kind)));
}

constexpr int kKnight[8][2] = {{1, 2}, {2, 1}, {-1, 2}, {-2, 1}, {1, -2}, {2, -1}, {-1, -2}, {-2, -1}};
constexpr int kKing[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

// Whether a unit of the given colour attacks square s.
bool Attacked(const Squares& b, int s, bool byWhite) {
    const int r = Row(s), c = Col(s);
    const int pawnRow = byWhite ? r - 1 : r + 1;
    for (int dc : {-1, 1})
        if (OnBoard(pawnRow, c + dc) && b[pawnRow * 8 + c + dc] == Of('P', byWhite))
            return true;
    for (const auto& j : kKnight)
        if (OnBoard(r + j[0], c + j[1]) && b[(r + j[0]) * 8 + c + j[1]] == Of('N', byWhite))
            return true;
    for (const auto& j : kKing) {
        if (OnBoard(r + j[0], c + j[1]) && b[(r + j[0]) * 8 + c + j[1]] == Of('K', byWhite))
            return true;
        const char slider = j[0] && j[1] ? 'B' : 'R';
        for (int rr = r + j[0], cc = c + j[1]; OnBoard(rr, cc); rr += j[0], cc += j[1]) {
            const char piece = b[rr * 8 + cc];
            if (!piece)
                continue;
            if (piece == Of(slider, byWhite) || piece == Of('Q', byWhite))
                return true;
            break;
        }
    }
    return false;
}

bool InCheck(const Squares& b, bool white) {
    const auto king = std::find(b.begin(), b.end(), Of('K', white));
    return king != b.end() && Attacked(b, static_cast<int>(king - b.begin()), !white);
}

// Fewest captures that put pawns on these files, each pawn from a file of its own: the sorted
// pawns take sorted starting files.
int FileChanges(std::vector<int> files) {
    std::sort(files.begin(), files.end());
    const int n = static_cast<int>(files.size());
    // best[i][f]: first i pawns on starting files below f.
    std::vector<std::array<int, 9>> best(n + 1);
    for (auto& row : best)
        row.fill(INT_MAX / 2);
    for (int f = 0; f <= 8; ++f)
        best[0][f] = 0;
    for (int i = 1; i <= n; ++i)
        for (int f = 1; f <= 8; ++f)
            best[i][f] = std::min(best[i][f - 1], best[i - 1][f - 1] + std::abs(files[i - 1] - (f - 1)));
    return best[n][8];
}

// The position before a move taken back, tested for the side now to move standing not in check.
struct Retraction {
    const Squares& Board;
    bool MoverWhite; // the side that just moved
    int OpponentUnits;
    int OpponentPawns;

    // Whether moving the unit on `to` back to `from` (restoring `captured` on `to`, or on `ep` for
    // an en passant capture) gives a legal earlier position.
    [[nodiscard]] bool Fits(int from, int to, char unit, char captured = 0, int ep = -1) const {
        Squares before = Board;
        before[to] = 0;
        before[from] = unit;
        if (captured)
            before[ep >= 0 ? ep : to] = captured;
        return !InCheck(before, !MoverWhite);
    }

    // The same, trying every unit that could have been captured on `to` as well as none.
    [[nodiscard]] bool FitsWithCaptures(int from, int to, char unit, bool mustCapture) const {
        if (!mustCapture && Fits(from, to, unit))
            return true;
        if (OpponentUnits >= 16)
            return false;
        for (char kind : {'Q', 'R', 'B', 'N', 'P'}) {
            if (kind == 'P' && (OpponentPawns >= 8 || Row(to) == 0 || Row(to) == 7))
                continue;
            if (Fits(from, to, unit, Of(kind, !MoverWhite)))
                return true;
        }
        return false;
    }

    [[nodiscard]] bool Pawn(int to, int moverPawns) const {
        const char unit = Board[to];
        const int back = MoverWhite ? -1 : 1; // towards the pawn's start
        const int r = Row(to), c = Col(to);
        // A pawn on the promotion rank came from there as a promoted piece, never as a pawn.
        if (Kind(unit) != 'P') {
            if (r != (MoverWhite ? 7 : 0) || Kind(unit) == 'K' || moverPawns >= 8)
                return false;
        } else if (r == (MoverWhite ? 1 : 6)) {
            return false; // still on its starting rank
        }
        const char pawn = Of('P', MoverWhite);
        const int from = (r + back) * 8 + c;
        if (!Board[from] && Fits(from, to, pawn))
            return true;
        if (Kind(unit) == 'P' && r == (MoverWhite ? 3 : 4) && !Board[from] && !Board[from + back * 8] &&
            Fits(from + back * 8, to, pawn))
            return true;
        for (int dc : {-1, 1}) {
            if (!OnBoard(r + back, c + dc) || Board[(r + back) * 8 + c + dc])
                continue;
            const int diagonal = (r + back) * 8 + c + dc;
            if (FitsWithCaptures(diagonal, to, pawn, true))
                return true;
            // En passant: the opponent's pawn stood beside the capturing one, just after its double step.
            if (Kind(unit) == 'P' && r == (MoverWhite ? 5 : 2) && !Board[from] && OpponentUnits < 16 &&
                OpponentPawns < 8 && !Board[(r - back) * 8 + c] && Fits(diagonal, to, pawn, Of('P', !MoverWhite), from))
                return true;
        }
        return false;
    }

    [[nodiscard]] bool Piece(int to) const {
        const char unit = Board[to];
        const char kind = Kind(unit);
        const int r = Row(to), c = Col(to);
        if (kind == 'N' || kind == 'K') {
            for (const auto& j : kind == 'N' ? kKnight : kKing) {
                const int rr = r + j[0], cc = c + j[1];
                if (OnBoard(rr, cc) && !Board[rr * 8 + cc] && FitsWithCaptures(rr * 8 + cc, to, unit, false))
                    return true;
            }
            return kind == 'K' && Castling(to);
        }
        for (const auto& j : kKing) {
            const bool diagonal = j[0] && j[1];
            if ((kind == 'R' && diagonal) || (kind == 'B' && !diagonal))
                continue;
            for (int rr = r + j[0], cc = c + j[1]; OnBoard(rr, cc) && !Board[rr * 8 + cc]; rr += j[0], cc += j[1])
                if (FitsWithCaptures(rr * 8 + cc, to, unit, false))
                    return true;
        }
        return false;
    }

    // The king on g or c of its first rank beside its rook may just have castled.
    [[nodiscard]] bool Castling(int to) const {
        const int home = MoverWhite ? 0 : 56;
        const char rook = Of('R', MoverWhite);
        const auto castled = [&](int kingTo, int rookTo, int rookFrom, std::initializer_list<int> empty) {
            if (to != home + kingTo || Board[home + rookTo] != rook || Board[home + 4] || Board[home + rookFrom])
                return false;
            for (int s : empty)
                if (Board[home + s])
                    return false;
            Squares before = Board;
            before[home + kingTo] = before[home + rookTo] = 0;
            before[home + 4] = Board[to];
            before[home + rookFrom] = rook;
            return !InCheck(before, !MoverWhite);
        };
        return castled(6, 5, 7, {}) || castled(2, 3, 0, {1});
    }
};

// The material of one side: at most 16 units and 8 pawns, promoted pieces and the pawns' file changes paid for by
// missing units.
std::string MaterialFault(const Squares& board, bool white) {
    const char* name = white ? "White" : "Black";
    int units = 0, pawns = 0, queens = 0, rooks = 0, knights = 0, bishops[2] = {0, 0};
    std::vector<int> pawnFiles;
    for (int s = 0; s < 64; ++s) {
        if (!board[s] || IsWhite(board[s]) != white)
            continue;
        ++units;
        switch (Kind(board[s])) {
        case 'Q': ++queens; break;
        case 'R': ++rooks; break;
        case 'N': ++knights; break;
        case 'B': ++bishops[(Row(s) + Col(s)) % 2]; break;
        case 'P':
            ++pawns;
            pawnFiles.push_back(Col(s));
            break;
        }
    }
    if (units > 16)
        return std::string(name) + " has more than 16 units";
    if (pawns > 8)
        return std::string(name) + " has more than 8 pawns";
    const int promoted = std::max(0, queens - 1) + std::max(0, rooks - 2) + std::max(0, knights - 2) +
                         std::max(0, bishops[0] - 1) + std::max(0, bishops[1] - 1);
    if (promoted > 8 - pawns)
        return std::string(name) + " has more promoted pieces than missing pawns";
    int opponentUnits = 0;
    for (const char piece : board)
        opponentUnits += piece && IsWhite(piece) != white;
    if (FileChanges(pawnFiles) > 16 - opponentUnits)
        return std::string(name) + "'s pawns need more captures than the opponent has lost";
    return {};
}

// Whether the side that just moved had a legal last move: the double step that an en passant
// square names, or else a move of any of its units.
std::string LastMoveFault(const FenSquares& position) {
    const Squares& board = position.Squares;
    const bool moverWhite = !position.WhiteToMove;
    int opponentUnits = 0, opponentPawns = 0, moverPawns = 0;
    for (const char piece : board) {
        if (!piece)
            continue;
        if (IsWhite(piece) == moverWhite)
            moverPawns += Kind(piece) == 'P';
        else {
            ++opponentUnits;
            opponentPawns += Kind(piece) == 'P';
        }
    }
    const Retraction retraction{board, moverWhite, opponentUnits, opponentPawns};
    const char* mover = moverWhite ? "White" : "Black";

    // A double step just played leaves its en passant square; only that step can be taken back.
    if (position.EnPassant >= 0) {
        const int passed = position.EnPassant;
        const int to = passed + (moverWhite ? 8 : -8), from = passed + (moverWhite ? -8 : 8);
        if (!retraction.Fits(from, to, board[to]))
            return std::string("the en passant square does not follow a double step of ") + mover;
        return {};
    }
    for (int s = 0; s < 64; ++s) {
        if (!board[s] || IsWhite(board[s]) != moverWhite)
            continue;
        if (Kind(board[s]) == 'P' || Row(s) == (moverWhite ? 7 : 0))
            if (retraction.Pawn(s, moverPawns))
                return {};
        if (Kind(board[s]) != 'P' && retraction.Piece(s))
            return {};
    }
    return std::string(mover) + " had no legal last move";
}

} // namespace

PositionFault BoardFault(const FenSquares& position) {
    const Squares& board = position.Squares;
    for (const bool white : {true, false}) {
        const char* name = white ? "white" : "black";
        const auto kings = std::count(board.begin(), board.end(), Of('K', white));
        if (kings == 0)
            return {"pieces", std::string("no ") + name + " king"};
        if (kings > 1)
            return {"pieces", std::string("more than one ") + name + " king"};
    }
    for (int s = 0; s < 64; ++s)
        if (Kind(board[s]) == 'P' && (Row(s) == 0 || Row(s) == 7))
            return {"pieces", "a pawn on the first or last row"};
    if (InCheck(board, !position.WhiteToMove))
        return {"pieces", std::string(position.WhiteToMove ? "Black" : "White") + ", not to move, is in check"};
    // The square a pawn of the side that just moved passed over with its double step.
    if (const int passed = position.EnPassant; passed >= 0) {
        const bool moverWhite = !position.WhiteToMove;
        const int to = passed + (moverWhite ? 8 : -8), from = passed + (moverWhite ? -8 : 8);
        if (Row(passed) != (moverWhite ? 2 : 5) || board[passed] || board[from] || board[to] != Of('P', moverWhite))
            return {"en passant", "the last move cannot have made this square"};
    }
    return {};
}

std::string ReachabilityFault(const std::string& fen) {
    const FenSquares position = ReadFenSquares(fen);
    if (!position.Fits)
        return "the placement does not fit the board";
    if (PositionFault fault = BoardFault(position); !fault.Empty())
        return fault.Reason;
    for (const bool white : {true, false})
        if (std::string fault = MaterialFault(position.Squares, white); !fault.empty())
            return fault;
    return LastMoveFault(position);
}

} // namespace zodi
