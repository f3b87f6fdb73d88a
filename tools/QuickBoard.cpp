/*
 * Holds a chess position as 64 signed piece codes and searches it for mates in two by playing
 * moves on the board and taking them back. Move lists are first built without regard to the
 * mover's own king; each move is then tried with Make, tested with InCheck and undone with Unmake.
 * Attack tests and move generation read the same precomputed target tables. Because one board is
 * changed in place throughout the search, every Make must be paired with an Unmake of the same
 * move object, in reverse order, before the caller looks at the board again.
 */
#include "tools/QuickBoard.h"

#include <cctype>
#include <cstdlib>
#include <utility>

namespace zodi::tool {

namespace {

int Row(int square) { return square / 8; }
int Col(int square) { return square % 8; }
// Multiplying a piece kind by this gives the code stored on the board, so one comparison serves
// both colours.
int Sign(bool black) { return black ? -1 : 1; }

struct Tables {
    // Targets of a knight and of a king on each square, -1 terminated.
    std::array<std::array<std::int8_t, 9>, 64> KnightTargets{};
    std::array<std::array<std::int8_t, 9>, 64> KingTargets{};
    // Rays: directions 0-3 straight (N, S, E, W), 4-7 diagonal; squares in order, -1 terminated.
    std::array<std::array<std::array<std::int8_t, 8>, 8>, 64> Rays{};

    // Targets are tested as row and column, not as square numbers, so that nothing wraps round an
    // edge: H1 is 7, and 7 + 1 would be A2, but column 8 fails OnBoard.
    Tables() {
        static constexpr int knight[8][2] = {{-2, -1}, {-2, 1}, {-1, -2}, {-1, 2}, {1, -2}, {1, 2}, {2, -1}, {2, 1}};
        static constexpr int king[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
        static constexpr int rays[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
        for (int s = 0; s < 64; ++s) {
            int n = 0;
            for (const auto& j : knight)
                if (OnBoard(Row(s) + j[0], Col(s) + j[1]))
                    KnightTargets[s][n++] = static_cast<std::int8_t>((Row(s) + j[0]) * 8 + Col(s) + j[1]);
            KnightTargets[s][n] = -1;
            n = 0;
            for (const auto& j : king)
                if (OnBoard(Row(s) + j[0], Col(s) + j[1]))
                    KingTargets[s][n++] = static_cast<std::int8_t>((Row(s) + j[0]) * 8 + Col(s) + j[1]);
            KingTargets[s][n] = -1;
            for (int d = 0; d < 8; ++d) {
                n = 0;
                for (int r = Row(s) + rays[d][0], c = Col(s) + rays[d][1]; OnBoard(r, c);
                     r += rays[d][0], c += rays[d][1])
                    Rays[s][d][n++] = static_cast<std::int8_t>(r * 8 + c);
                // A ray has at most 7 squares (A1 north runs 8, 16, ..., 56), so its terminator
                // fits in the eighth slot.
                if (n < 8)
                    Rays[s][d][n] = -1;
            }
        }
    }
    static bool OnBoard(int r, int c) { return r >= 0 && r < 8 && c >= 0 && c < 8; }
};

// The tables are built on the first call and shared by all boards; they are constant afterwards.
const Tables& T() {
    static const Tables tables;
    return tables;
}

char PieceLetter(int code) {
    // Indexed by the absolute piece code, so the order of the letters must follow the QuickPiece
    // values.
    static constexpr char letters[] = " PNBRQK";
    const char letter = letters[std::abs(code)];
    return code < 0 ? static_cast<char>(std::tolower(static_cast<unsigned char>(letter))) : letter;
}

int PieceCode(char c) {
    switch (std::toupper(static_cast<unsigned char>(c))) {
    case 'P': return Pawn;
    case 'N': return Knight;
    case 'B': return Bishop;
    case 'R': return Rook;
    case 'Q': return Queen;
    case 'K': return King;
    default: return 0;
    }
}

} // namespace

// Reads rows from 8 down to 1, so row starts at 7. The squares are written while parsing, so after
// a false return the board may hold part of the text and should not be used.
bool QuickBoard::LoadFen(const std::string& fen) {
    Squares.fill(0);
    EnPassant = -1;
    int row = 7, col = 0;
    std::size_t i = 0;
    for (; i < fen.size() && fen[i] != ' '; ++i) {
        const char c = fen[i];
        if (c == '/') {
            // A row must fill exactly 8 columns before the slash, and a slash after the lowest row
            // would begin a ninth one.
            if (col != 8 || row == 0)
                return false;
            --row;
            col = 0;
        } else if (c >= '1' && c <= '8') {
            col += c - '0';
        } else if (const int kind = PieceCode(c); kind && col < 8) {
            Squares[row * 8 + col] =
                static_cast<std::int8_t>(std::isupper(static_cast<unsigned char>(c)) ? kind : -kind);
            ++col;
        } else {
            return false;
        }
        // A digit can carry the count past the edge: a pawn followed by 8 gives column 9.
        if (col > 8)
            return false;
    }
    if (row != 0 || col != 8)
        return false;
    // Anything but a 'b' right after the space, a missing field included, means White to move.
    BlackToMove = i + 1 < fen.size() && fen[i + 1] == 'b';
    return KingSquare(false) >= 0 && KingSquare(true) >= 0;
}

std::string QuickBoard::Placement() const {
    std::string text;
    for (int row = 7; row >= 0; --row) {
        int empty = 0;
        for (int col = 0; col < 8; ++col) {
            const int code = Squares[row * 8 + col];
            if (!code) {
                ++empty;
                continue;
            }
            if (empty)
                text += static_cast<char>('0' + empty);
            empty = 0;
            text += PieceLetter(code);
        }
        if (empty)
            text += static_cast<char>('0' + empty);
        if (row)
            text += '/';
    }
    return text;
}

// The en passant square is not written, so a position saved just after a double step loses that
// capture when it is loaded again.
std::string QuickBoard::Fen() const { return Placement() + (BlackToMove ? " b - - 0 1" : " w - - 0 1"); }

int QuickBoard::KingSquare(bool black) const {
    const int king = black ? -King : King;
    for (int s = 0; s < 64; ++s)
        if (Squares[s] == king)
            return s;
    return -1;
}

int QuickBoard::PieceCount() const {
    int count = 0;
    for (const std::int8_t code : Squares)
        count += code != 0;
    return count;
}

// Looks outward from the square for a piece that could reach it, rather than generating the other
// side's moves. What stands on the square itself is not read, so it may be empty or hold either
// colour.
bool QuickBoard::Attacked(int square, bool byBlack) const {
    const Tables& t = T();
    const int sign = Sign(byBlack);
    // A white pawn attacks from the row below, a black one from the row above.
    const int pawnRow = Row(square) + (byBlack ? 1 : -1);
    if (pawnRow >= 0 && pawnRow < 8)
        for (int dc : {-1, 1}) {
            const int c = Col(square) + dc;
            if (c >= 0 && c < 8 && Squares[pawnRow * 8 + c] == sign * Pawn)
                return true;
        }
    for (const std::int8_t s : t.KnightTargets[square]) {
        if (s < 0)
            break;
        if (Squares[s] == sign * Knight)
            return true;
    }
    for (const std::int8_t s : t.KingTargets[square]) {
        if (s < 0)
            break;
        if (Squares[s] == sign * King)
            return true;
    }
    for (int d = 0; d < 8; ++d) {
        const int slider = d < 4 ? Rook : Bishop;
        for (const std::int8_t s : t.Rays[square][d]) {
            if (s < 0)
                break;
            const int code = Squares[s];
            if (!code)
                continue;
            if (code == sign * slider || code == sign * Queen)
                return true;
            // The first piece met on a ray, of whichever colour, shields the square from
            // everything behind it.
            break;
        }
    }
    return false;
}

bool QuickBoard::InCheck(bool black) const {
    const int king = KingSquare(black);
    // Without a king of that colour the answer is false, not an error.
    return king >= 0 && Attacked(king, !black);
}

// Adds moves that follow the way each piece moves but may leave the mover's king in check; callers
// filter those out. It appends to the list without clearing it.
void QuickBoard::PseudoMoves(QuickMoveList& out) const {
    const Tables& t = T();
    const bool black = BlackToMove;
    // The zero test is needed: an empty square is not negative and would otherwise count as
    // White's own.
    const auto own = [&](int code) { return code != 0 && (code < 0) == black; };
    for (int s = 0; s < 64; ++s) {
        const int code = Squares[s];
        if (!own(code))
            continue;
        const auto add = [&](int to) {
            QuickMove move;
            move.From = static_cast<std::uint8_t>(s);
            move.To = static_cast<std::uint8_t>(to);
            out.Add(move);
        };
        switch (std::abs(code)) {
        case Pawn: {
            const int d = black ? -8 : 8;
            const int lastRow = black ? 0 : 7;
            const auto addPawn = [&](int to) {
                if (Row(to) == lastRow) {
                    for (int promotion : {Bishop, Queen, Knight, Rook}) {
                        QuickMove move;
                        move.From = static_cast<std::uint8_t>(s);
                        move.To = static_cast<std::uint8_t>(to);
                        move.Promotion = static_cast<std::int8_t>(promotion);
                        out.Add(move);
                    }
                } else {
                    add(to);
                }
            };
            const int step = s + d;
            if (step >= 0 && step < 64 && !Squares[step]) {
                addPawn(step);
                // Reached only when the first square is empty, so a double step cannot jump a
                // piece. It never ends on the last row, so it needs no promotion handling.
                const int startRow = black ? 6 : 1;
                if (Row(s) == startRow && !Squares[step + d])
                    add(step + d);
            }
            for (int dc : {-1, 1}) {
                const int c = Col(s) + dc;
                if (c < 0 || c > 7 || step < 0 || step >= 64)
                    continue;
                // The target is built from the row ahead and a checked column, so an edge pawn
                // cannot capture round the board.
                const int to = Row(step) * 8 + c;
                if ((Squares[to] && !own(Squares[to])) || to == EnPassant)
                    addPawn(to);
            }
            break;
        }
        case Knight:
        case King:
            for (const std::int8_t to : (std::abs(code) == Knight ? t.KnightTargets[s] : t.KingTargets[s])) {
                if (to < 0)
                    break;
                if (!own(Squares[to]))
                    add(to);
            }
            break;
        default: {
            // Picks the ray directions: bishop 4 to 7, rook 0 to 3, queen 0 to 7.
            const int first = std::abs(code) == Bishop ? 4 : 0;
            const int last = std::abs(code) == Rook ? 4 : 8;
            for (int d = first; d < last; ++d)
                for (const std::int8_t to : t.Rays[s][d]) {
                    if (to < 0)
                        break;
                    if (own(Squares[to]))
                        break;
                    add(to);
                    if (Squares[to])
                        break;
                }
        }
        }
    }
}

// Stores in the move what the board alone could not give back: the captured piece, the earlier en
// passant square and whether the capture was en passant. These fields are set afresh each time, so
// a move can be played repeatedly.
void QuickBoard::Make(QuickMove& move) {
    const int piece = Squares[move.From];
    move.EnPassantBefore = static_cast<std::int8_t>(EnPassant);
    move.Captured = Squares[move.To];
    move.EnPassantCapture = false;
    if (std::abs(piece) == Pawn && move.To == EnPassant && !move.Captured) {
        // The captured pawn stands behind the target square. After E2-E4 the en passant square is
        // E3 (20); a black pawn taking from D4 lands on 20 and removes the pawn on 20 + 8 = 28.
        const int taken = move.To + (piece > 0 ? -8 : 8);
        move.Captured = Squares[taken];
        Squares[taken] = 0;
        move.EnPassantCapture = true;
    }
    Squares[move.To] =
        static_cast<std::int8_t>(move.Promotion ? (piece > 0 ? move.Promotion : -move.Promotion) : piece);
    Squares[move.From] = 0;
    // The passed square is midway, as (12 + 28) / 2 = 20 for E2-E4; any other move clears it, so
    // the right lasts one turn.
    EnPassant = std::abs(piece) == Pawn && std::abs(move.To - move.From) == 16 ? (move.From + move.To) / 2 : -1;
    BlackToMove = !BlackToMove;
}

void QuickBoard::Unmake(const QuickMove& move) {
    BlackToMove = !BlackToMove;
    // Read before the target square is overwritten, since its sign tells which colour moved.
    const int moved = Squares[move.To];
    Squares[move.From] = static_cast<std::int8_t>(move.Promotion ? (moved > 0 ? Pawn : -Pawn) : moved);
    if (move.EnPassantCapture) {
        Squares[move.To] = 0;
        Squares[move.To + (moved > 0 ? -8 : 8)] = move.Captured;
    } else {
        Squares[move.To] = move.Captured;
    }
    EnPassant = move.EnPassantBefore;
}

void QuickBoard::LegalMoves(QuickMoveList& out) {
    QuickMoveList pseudo;
    PseudoMoves(pseudo);
    out.Size = 0;
    // Kept because Make flips BlackToMove, while the check test concerns the side that has just
    // moved.
    const bool mover = BlackToMove;
    for (QuickMove& move : pseudo) {
        Make(move);
        if (!InCheck(mover))
            out.Add(move);
        Unmake(move);
    }
}

bool QuickBoard::HasLegalMove() {
    QuickMoveList pseudo;
    PseudoMoves(pseudo);
    const bool mover = BlackToMove;
    for (QuickMove& move : pseudo) {
        Make(move);
        const bool legal = !InCheck(mover);
        // Undone before the result is used, so the early return also leaves the board as it was.
        Unmake(move);
        if (legal)
            return true;
    }
    return false;
}

bool QuickBoard::HasMateInOne() {
    QuickMoveList pseudo;
    PseudoMoves(pseudo);
    const bool mover = BlackToMove;
    for (QuickMove& move : pseudo) {
        Make(move);
        // The moves here are unfiltered, so the mover's own king is tested too. The reply search,
        // the costliest test, runs only when both check tests pass.
        const bool mate = InCheck(!mover) && !InCheck(mover) && !HasLegalMove();
        Unmake(move);
        if (mate)
            return true;
    }
    return false;
}

// First looks for an immediate mate and, if there is one, returns with Keys still 0. Otherwise a
// move is a key when the opponent has a legal reply and HasMateInOne holds after each one. A
// keyLimit of 0 counts all keys; a limit of 2 is enough to tell a single key from several.
QuickSolution SolveMateInTwo(QuickBoard& board, int keyLimit) {
    QuickSolution solution;
    QuickMoveList moves;
    board.LegalMoves(moves);
    const bool attacker = board.BlackToMove;
    for (QuickMove& move : moves) {
        board.Make(move);
        const bool mate = board.InCheck(!attacker) && !board.HasLegalMove();
        board.Unmake(move);
        if (mate) {
            solution.MateInOne = true;
            return solution;
        }
    }
    QuickMoveList replies;
    QuickMove killer;
    bool haveKiller = false;
    for (QuickMove& move : moves) {
        board.Make(move);
        board.LegalMoves(replies);
        // Moves that mate were ruled out by the first loop, so no replies here can only mean
        // stalemate.
        bool refuted = replies.Size == 0; // stalemate
        if (!refuted && haveKiller) {
            // The reply that refuted an earlier move is tried first, as it often refutes this one
            // too and ends the loop sooner. Only the order changes, not the result; the search
            // starts at 1 because a killer at 0 is already in front.
            for (int i = 1; i < replies.Size; ++i)
                if (replies.Items[i].SameAs(killer)) {
                    std::swap(replies.Items[0], replies.Items[i]);
                    break;
                }
        }
        for (int i = 0; i < replies.Size && !refuted; ++i) {
            QuickMove& reply = replies.Items[i];
            board.Make(reply);
            if (!board.HasMateInOne()) {
                refuted = true;
                killer = reply;
                haveKiller = true;
            }
            board.Unmake(reply);
        }
        board.Unmake(move);
        if (refuted)
            continue;
        if (++solution.Keys == 1) {
            solution.Key = move;
            solution.Replies = replies.Size;
        }
        if (keyLimit && solution.Keys >= keyLimit)
            break;
    }
    return solution;
}

} // namespace zodi::tool
