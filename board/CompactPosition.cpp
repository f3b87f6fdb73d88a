/*
 * Generates legal chess moves, plays and takes them back, finds a mate in one and writes moves in
 * algebraic notation. The position is held twice, as one byte per square and as bitboards by
 * colour and by kind; Put and Remove keep the two and the king squares in step. Castling rights
 * live in the moved flag of the king and rook bytes. Generation works out checks and pins once,
 * then hands each legal move to a visitor, which ends the walk by returning true. Play fills an
 * Undo that TakeBack needs for the same move, so the two must be paired, last played first taken
 * back.
 */
#include "board/CompactPosition.h"

#include <bit>

namespace zodi {

using namespace compact;

namespace {

// Directions in the board's ray order: the lines (right, left, up a row, down a row), then the
// diagonals (up right, down left, down right, up left).
constexpr int kRayRow[8] = {0, 0, 1, -1, 1, -1, -1, 1};
// A direction and its opposite sit side by side, so d ^ 1 turns a ray round: 4 is up right and 5
// down left. Other loops rely on the lines being 0 to 3 and the diagonals 4 to 7.
constexpr int kRayCol[8] = {1, -1, 0, 0, 1, -1, 1, -1};
// Rays along which the square index grows: their nearest blocker is the lowest bit.
constexpr bool kRayUp[8] = {true, false, true, false, true, false, false, true};
constexpr int kKnightJumps[8][2] = {{-2, -1}, {-2, 1}, {-1, -2}, {-1, 2}, {1, -2}, {1, 2}, {2, -1}, {2, 1}};
// Promotions are visited in this order, so when a bishop and a queen would both mate on the same
// square, FirstMate names the bishop.
constexpr Kind kPromotions[4] = {Bishop, Queen, Knight, Rook};

// The lists fix the order in which moves are generated, while the masks hold the same squares for
// set tests. Between and Line stay zero for two squares that share no line, and MayCheck uses that
// zero as its answer.
struct Tables {
    // Targets in the order the board lists them, ending in -1.
    std::int8_t KnightList[64][9];
    std::int8_t KingList[64][9];
    std::int8_t RayList[64][8][8];
    Bitboard KnightMask[64];
    Bitboard KingMask[64];
    Bitboard RayMask[64][8];
    Bitboard PawnAttacks[2][64]; // what a pawn of that colour on the square attacks
    Bitboard Between[64][64];    // the squares strictly between two squares on one line
    Bitboard Line[64][64];       // the whole line through two squares on one line
    Bitboard RookLines[64];      // every square a rook on the empty board reaches
    Bitboard BishopLines[64];

    Tables()
        : KnightList{}, KingList{}, RayList{}, KnightMask{}, KingMask{}, RayMask{},
          PawnAttacks{}, Between{}, Line{}, RookLines{}, BishopLines{} {
        const auto on = [](int r, int c) { return r >= 0 && r < 8 && c >= 0 && c < 8; };
        for (int s = 0; s < 64; ++s) {
            const int row = s / 8, col = s % 8;
            int n = 0;
            for (const auto& jump : kKnightJumps)
                if (on(row + jump[0], col + jump[1])) {
                    KnightList[s][n++] = static_cast<std::int8_t>((row + jump[0]) * 8 + col + jump[1]);
                    KnightMask[s] |= Bit((row + jump[0]) * 8 + col + jump[1]);
                }
            KnightList[s][n] = -1;
            n = 0;
            for (int r = row - 1; r <= row + 1; ++r)
                for (int c = col - 1; c <= col + 1; ++c)
                    if (on(r, c) && (r != row || c != col)) {
                        KingList[s][n++] = static_cast<std::int8_t>(r * 8 + c);
                        KingMask[s] |= Bit(r * 8 + c);
                    }
            KingList[s][n] = -1;
            for (int d = 0; d < 8; ++d) {
                n = 0;
                for (int i = 1; on(row + kRayRow[d] * i, col + kRayCol[d] * i); ++i) {
                    const int t = (row + kRayRow[d] * i) * 8 + col + kRayCol[d] * i;
                    RayList[s][d][n++] = static_cast<std::int8_t>(t);
                    RayMask[s][d] |= Bit(t);
                }
                // A ray on this board has at most seven squares, so the end mark fits in the eight
                // slots.
                if (n < 8)
                    RayList[s][d][n] = -1;
                (d < 4 ? RookLines : BishopLines)[s] |= RayMask[s][d];
            }
            for (int colour = 0; colour < 2; ++colour) {
                // Index 1 is black, whose pawns attack towards lower rows. A white pawn on e4 (28)
                // attacks d5 (35) and f5 (37).
                const int r = row + (colour ? -1 : 1);
                for (int dc : {-1, 1})
                    if (on(r, col + dc))
                        PawnAttacks[colour][s] |= Bit(r * 8 + col + dc);
            }
        }
        for (int s = 0; s < 64; ++s)
            for (int d = 0; d < 8; ++d) {
                Bitboard between = 0;
                for (int i = 0; i < 8 && RayList[s][d][i] >= 0; ++i) {
                    const int t = RayList[s][d][i];
                    // Stored before t joins the set, so both ends are left out: from a1 to d1 it
                    // holds b1 and c1.
                    Between[s][t] = between;
                    // The ray, its opposite and the square itself make up the whole line, so for
                    // a1 and c3 this is the full diagonal from a1 to h8.
                    Line[s][t] = RayMask[s][d] | RayMask[s][d ^ 1] | Bit(s);
                    between |= Bit(t);
                }
            }
    }
};

// The tables are built on the first call and shared from then on; the language makes that first
// construction happen once even with several threads.
const Tables& T() {
    static const Tables tables;
    return tables;
}

// Cuts the ray behind its nearest blocker by removing the blocker's own ray in the same direction.
// The blocker stays in the result whatever its colour, so callers mask out what they do not want.
// From a1 to the right with units on d1 and g1, the result is b1, c1 and d1.
inline Bitboard RayAttacks(int square, int d, Bitboard occupied) {
    const Tables& t = T();
    Bitboard ray = t.RayMask[square][d];
    if (const Bitboard blockers = ray & occupied) {
        // The bit scan needs a non-zero set, which the enclosing condition ensures; on an empty
        // set the index would fall outside the table.
        const int first = kRayUp[d] ? std::countr_zero(blockers) : 63 - std::countl_zero(blockers);
        ray &= ~t.RayMask[first][d];
    }
    return ray;
}

inline Bitboard RookAttacks(int square, Bitboard occupied) {
    return RayAttacks(square, 0, occupied) | RayAttacks(square, 1, occupied) | RayAttacks(square, 2, occupied) |
           RayAttacks(square, 3, occupied);
}

inline Bitboard BishopAttacks(int square, Bitboard occupied) {
    return RayAttacks(square, 4, occupied) | RayAttacks(square, 5, occupied) | RayAttacks(square, 6, occupied) |
           RayAttacks(square, 7, occupied);
}

constexpr int Row(int square) { return square >> 3; }
constexpr int Col(int square) { return square & 7; }

// The moved flag is kept for kings and rooks alone, as only castling reads it.
std::uint8_t PieceByte(PgnChessPiece kind, bool black, bool moved) {
    Kind k = None;
    switch (kind) {
    case PgnChessPiece::King: k = King; break;
    case PgnChessPiece::Queen: k = Queen; break;
    case PgnChessPiece::Rook: k = Rook; break;
    case PgnChessPiece::Bishop: k = Bishop; break;
    case PgnChessPiece::Knight: k = Knight; break;
    case PgnChessPiece::Pawn: k = Pawn; break;
    }
    const bool keepsMoved = k == King || k == Rook;
    return static_cast<std::uint8_t>(k | (black ? kBlack : 0) | (keepsMoved && moved ? kMoved : 0));
}

// None also ends up as a pawn here, so callers test for it first.
PgnChessPiece ToPgn(Kind kind) {
    switch (kind) {
    case King: return PgnChessPiece::King;
    case Queen: return PgnChessPiece::Queen;
    case Rook: return PgnChessPiece::Rook;
    case Bishop: return PgnChessPiece::Bishop;
    case Knight: return PgnChessPiece::Knight;
    default: return PgnChessPiece::Pawn;
    }
}

char Letter(Kind kind) { return static_cast<char>(ToPgn(kind)); }

// Row 0 is the first rank, so square 28 (row 3, column 4) gives "e4".
std::string SquareText(int square) {
    return {static_cast<char>('a' + Col(square)), static_cast<char>('1' + Row(square))};
}

} // namespace

// Moves

Movement CompactMove::ToMovement() const {
    Movement movement{PgnCoordinate::FromIndex(From), PgnCoordinate::FromIndex(To), std::nullopt};
    if (Promotion != None)
        movement.Promotion = ToPgn(Promotion);
    return movement;
}

CompactMove CompactMove::FromMovement(const Movement& movement) {
    CompactMove move{static_cast<std::uint8_t>(movement.Source.Index()),
                     static_cast<std::uint8_t>(movement.Destination.Index()), None};
    // The colour passed here does not matter, since KindOf keeps the kind alone; Play gives the
    // promoted piece the mover's colour.
    if (movement.Promotion)
        move.Promotion = KindOf(PieceByte(*movement.Promotion, false, false));
    return move;
}

// Set-up

CompactPosition::CompactPosition(const BoardVM& board) {
    const std::array<TileVM, 64>& tiles = board.Tiles();
    for (int s = 0; s < 64; ++s) {
        if (const OptionalPiece& piece = tiles[s].Piece)
            Put(s, PieceByte(piece->Piece, piece->IsBlack, piece->MovedOnce));
        // If several squares carry the mark, the one with the lowest index wins.
        if (tiles[s].EnPassant && _enPassant < 0)
            _enPassant = static_cast<std::int8_t>(s);
    }
    _black = board.ActivePlayer == PgnPlayer::Black;
}

// Each piece is put down as moved, and the castling letters then clear the flag for the king and
// rook they name. Without a letter, a king and rook on their home squares still cannot castle.
CompactPosition::CompactPosition(const FenSquares& squares) {
    for (int s = 0; s < 64; ++s) {
        if (const OptionalPiece piece = PgnChessPieceModel::FromCaseSensitiveChar(squares.Squares[s]))
            Put(s, PieceByte(piece->Piece, piece->IsBlack, true));
    }
    // A right leaves the king on its home square and that side's rook unmoved.
    for (const char right : squares.Castling) {
        const bool black = right == 'k' || right == 'q';
        if (right != 'K' && right != 'Q' && !black)
            continue;
        // Squares 4 and 60 are e1 and e8. For 'q' the rook's square is 56 + 0, a8; for 'K' it is 0
        // + 7, h1.
        const int king = black ? 60 : 4;
        const int rook = (black ? 56 : 0) + (right == 'K' || right == 'k' ? 7 : 0);
        const std::uint8_t wantKing = King | (black ? kBlack : 0), wantRook = Rook | (black ? kBlack : 0);
        // A right whose king or rook is not at home is ignored. The flag is masked out of the
        // comparison because the first of two rights for a side has already cleared it on the
        // king.
        if ((_board[king] & ~kMoved) == wantKing && (_board[rook] & ~kMoved) == wantRook) {
            // Only the flag changes, not the kind or colour, so the bitboards need no update.
            _board[king] &= ~kMoved;
            _board[rook] &= ~kMoved;
        }
    }
    _enPassant = static_cast<std::int8_t>(squares.EnPassant);
    _black = !squares.WhiteToMove;
}

// The square must be empty: the bits of a unit already standing there would not be cleared, which
// is why Play removes a captured unit first.
void CompactPosition::Put(int square, std::uint8_t piece) {
    _board[square] = piece;
    const Bitboard bit = Bit(square);
    _byColour[IsBlack(piece)] |= bit;
    _byKind[KindOf(piece)] |= bit;
    if (KindOf(piece) == King)
        _king[IsBlack(piece)] = static_cast<std::int8_t>(square);
}

void CompactPosition::Remove(int square) {
    const std::uint8_t piece = _board[square];
    _board[square] = 0;
    const Bitboard bit = Bit(square);
    _byColour[IsBlack(piece)] &= ~bit;
    _byKind[KindOf(piece)] &= ~bit;
    // A king's square is forgotten only if it is the recorded one. The value -1 means the colour
    // has no king, and the check tests then report no attack on it.
    if (KindOf(piece) == King && _king[IsBlack(piece)] == square)
        _king[IsBlack(piece)] = -1;
}

// Checking

Bitboard CompactPosition::AttackersOf(int square, bool byBlack, Bitboard occupied) const {
    // Looks outward from the square to find who reaches it. Pawn attacks are not symmetric, so the
    // table of the other colour is used: white pawns that attack e5 stand on d4 and f4, the
    // squares a black pawn on e5 would attack.
    const Tables& t = T();
    // Units missing from the given occupancy neither attack nor block, so a caller can lift a unit
    // off without changing the position.
    const Bitboard them = _byColour[byBlack] & occupied;
    Bitboard attackers = ((t.PawnAttacks[!byBlack][square] & _byKind[Pawn]) | (t.KnightMask[square] & _byKind[Knight]) |
                          (t.KingMask[square] & _byKind[King])) &
                         them;
    // Rays are followed only towards a slider that stands on them.
    const Bitboard lines = (_byKind[Rook] | _byKind[Queen]) & them;
    const Bitboard diagonals = (_byKind[Bishop] | _byKind[Queen]) & them;
    // The lines of an empty board rule out squares that no such slider could reach before any ray
    // is cut.
    if (lines & t.RookLines[square])
        for (int d = 0; d < 4; ++d)
            if (t.RayMask[square][d] & lines)
                attackers |= RayAttacks(square, d, occupied) & lines;
    if (diagonals & t.BishopLines[square])
        for (int d = 4; d < 8; ++d)
            if (t.RayMask[square][d] & diagonals)
                attackers |= RayAttacks(square, d, occupied) & diagonals;
    return attackers;
}

bool CompactPosition::Attacks(int square, bool byBlack) const {
    return AttackersOf(square, byBlack, _byColour[0] | _byColour[1]) != 0;
}

// A colour without a king is never in check, so set-ups with a single king work.
bool CompactPosition::KingAttacked(bool black) const {
    const int king = _king[black];
    return king >= 0 && Attacks(king, !black);
}

// Generation

bool CompactPosition::IsCastling(const CompactMove& move) const {
    // Relies on a king with a clear moved flag standing on the e column. Its ordinary steps then
    // end on columns 3 to 5, so a move to column 2 or 6 can only be castling.
    const std::uint8_t piece = _board[move.From];
    return KindOf(piece) == King && !(piece & kMoved) && (Col(move.To) == 2 || Col(move.To) == 6);
}

// Answers for the side to move and for the rook on column 0 or 7. It does not look at the king's
// own moved flag, so KingMoves tests that first.
bool CompactPosition::CanCastle(int rookColumn) const {
    const int home = _black ? 56 : 0;
    const std::uint8_t rook = _board[home + rookColumn];
    if (KindOf(rook) != Rook || (rook & kMoved))
        return false;
    const bool queenSide = rookColumn == 0;
    // The queen side needs three empty squares, b to d, though the king crosses only two of them.
    const int emptyFrom = queenSide ? 1 : 5, emptyTo = queenSide ? 3 : 6;
    for (int c = emptyFrom; c <= emptyTo; ++c)
        if (_board[home + c])
            return false;
    // The king's square, the one he crosses and the one he lands on must be free of attack. On the
    // queen side that is c to e, so an attacked b square does not prevent castling.
    const int safeFrom = queenSide ? 2 : 4, safeTo = queenSide ? 4 : 6;
    for (int c = safeFrom; c <= safeTo; ++c)
        if (Attacks(home + c, !_black))
            return false;
    return true;
}

// Gathers what the other pieces must respect so that they need not be played out: the squares that
// answer a check, and the pinned units. A side without a king gets the guard as constructed, with
// no check or pin recorded.
CompactPosition::Guard CompactPosition::KingGuard() const {
    const Tables& t = T();
    const bool us = _black;
    const Bitboard occupied = _byColour[0] | _byColour[1];
    Guard guard;
    const int king = _king[us];
    if (king < 0)
        return guard;
    guard.KingLines = t.Line[king];
    const Bitboard checkers = AttackersOf(king, !us, occupied);
    // Clearing the lowest bit leaves something only when there are two checkers. A single check
    // can be met by taking the checker or stepping between: with the king on e1 and a rook on e8,
    // the mask is e2 to e8.
    if (checkers & (checkers - 1))
        guard.CheckMask = 0; // double check: only the king moves
    else if (checkers)
        guard.CheckMask = t.Between[king][std::countr_zero(checkers)] | checkers;
    const Bitboard lines = (_byKind[Rook] | _byKind[Queen]) & _byColour[!us];
    const Bitboard diagonals = (_byKind[Bishop] | _byKind[Queen]) & _byColour[!us];
    for (int d = 0; d < 8; ++d) {
        const Bitboard sliders = d < 4 ? lines : diagonals;
        if (!(t.RayMask[king][d] & sliders))
            continue;
        // A cut ray holds at most one occupied square, so this is our unit nearest the king in
        // that direction, or nothing. It is pinned if the same direction onward from it meets an
        // enemy slider first.
        const Bitboard near = RayAttacks(king, d, occupied) & _byColour[us];
        if (near && (RayAttacks(std::countr_zero(near), d, occupied) & sliders))
            guard.Pinned |= near;
    }
    return guard;
}

template <typename Visit> inline bool CompactPosition::KingMoves(int from, Visit& visit) const {
    const Tables& t = T();
    const Bitboard occupied = _byColour[0] | _byColour[1];
    for (const std::int8_t* to = t.KingList[from]; *to >= 0; ++to) {
        if (_byColour[_black] & Bit(*to))
            continue;
        // The king is lifted off for the test, or he would shield the square behind him: in check
        // from a rook on a1, a king on e1 could seem safe on f1. The same test keeps him from
        // taking a protected unit.
        if (!AttackersOf(*to, !_black, occupied ^ Bit(from)) &&
            visit(CompactMove{std::uint8_t(from), std::uint8_t(*to), None}))
            return true;
    }
    if (_board[from] & kMoved)
        return false;
    // Castling: the rules of CanCastle have kept the king off attacked squares.
    const int home = _black ? 56 : 0;
    // Castling comes after the ordinary steps, queen side first.
    if (CanCastle(0) && visit(CompactMove{std::uint8_t(from), std::uint8_t(home + 2), None}))
        return true;
    return CanCastle(7) && visit(CompactMove{std::uint8_t(from), std::uint8_t(home + 6), None});
}

template <typename Visit> inline bool CompactPosition::PieceMoves(int from, const Guard& guard, Visit& visit) const {
    const Tables& t = T();
    const Bitboard own = _byColour[_black];
    const Bitboard occupied = _byColour[0] | _byColour[1];
    const Kind kind = KindOf(_board[from]);
    if (kind == Knight) {
        for (const std::int8_t* to = t.KnightList[from]; *to >= 0; ++to)
            if (!(own & Bit(*to)) && guard.Safe(from, *to) &&
                visit(CompactMove{std::uint8_t(from), std::uint8_t(*to), None}))
                return true;
        return false;
    }
    // Sliders, ray by ray in the board's order, up to and including the first unit met.
    const int first = kind == Bishop ? 4 : 0, last = kind == Rook ? 4 : 8;
    // A bishop takes rays 4 to 7, a rook 0 to 3 and a queen all eight.
    for (int d = first; d < last; ++d)
        for (int i = 0; i < 8; ++i) {
            const int to = t.RayList[from][d][i];
            if (to < 0 || (own & Bit(to)))
                break;
            // An unsafe square is skipped without ending the ray, since a square further on may be
            // the one that blocks the check.
            if (guard.Safe(from, to) && visit(CompactMove{std::uint8_t(from), std::uint8_t(to), None}))
                return true;
            if (occupied & Bit(to))
                break;
        }
    return false;
}

template <typename Visit> inline bool CompactPosition::PawnMoves(int from, const Guard& guard, Visit& visit) const {
    const Bitboard occupied = _byColour[0] | _byColour[1];
    // True means that the visitor asked to stop. An unsafe target gives false, so the caller goes
    // on to the next one; a double step may answer a check where the single step does not.
    const auto to = [&](int target) {
        if (!guard.Safe(from, target))
            return false;
        if (Row(target) == 0 || Row(target) == 7) {
            for (const Kind promotion : kPromotions)
                if (visit(CompactMove{std::uint8_t(from), std::uint8_t(target), promotion}))
                    return true;
            return false;
        }
        return visit(CompactMove{std::uint8_t(from), std::uint8_t(target), None});
    };
    const int step = _black ? -8 : 8;
    const int row = Row(from), col = Col(from);
    const int ahead = from + step;
    // A set-up can place a pawn on its last row, where the square ahead would be off the board.
    if (ahead < 0 || ahead >= 64)
        return false;
    if (!(occupied & Bit(ahead))) {
        if (to(ahead))
            return true;
        const int twice = ahead + step;
        // Both starting rows are accepted for either colour, as the range test settles it: a white
        // pawn on row 6 would land beyond 63 and a black one on row 1 below 0.
        if ((row == 1 || row == 6) && twice >= 0 && twice < 64 && !(occupied & Bit(twice)) && to(twice))
            return true;
    }
    for (const int dc : {-1, 1})
        if (col + dc >= 0 && col + dc <= 7 && (_byColour[!_black] & Bit(ahead + dc)) && to(ahead + dc))
            return true;
    // En passant: beside the pawn that has just made its double step; the capture is played out, as
    // it takes a pawn off a second square.
    if (_enPassant < 0 || row != (_black ? 3 : 4) || Row(_enPassant) != (_black ? 2 : 5) ||
        (Col(_enPassant) != col - 1 && Col(_enPassant) != col + 1) || (occupied & Bit(_enPassant)))
        return false;
    const CompactMove move{std::uint8_t(from), std::uint8_t(_enPassant), None};
    // The pin search looks for one unit of ours between king and slider. Here two pawns leave the
    // same row at once, which can open it to a rook that the search did not count, so the king is
    // tested after the move on a copy.
    CompactPosition after = *this;
    Undo undo;
    return after.TryPlay(move, undo) && visit(move);
}

// Goes through the pieces from the lowest square up, and returns true if the visitor stopped the
// walk. The guard is computed once, so a visitor must not change this position while the walk
// runs.
template <typename Visit> bool CompactPosition::ForEachLegal(Visit&& visit) const {
    const Guard guard = KingGuard();
    for (Bitboard pieces = _byColour[_black]; pieces; pieces &= pieces - 1) {
        const int from = std::countr_zero(pieces);
        switch (KindOf(_board[from])) {
        case King:
            if (KingMoves(from, visit))
                return true;
            break;
        case Pawn:
            if (PawnMoves(from, guard, visit))
                return true;
            break;
        case None: break;
        default:
            if (PieceMoves(from, guard, visit))
                return true;
        }
    }
    return false;
}

void CompactPosition::LegalMoves(MoveList& out) const {
    out.clear();
    ForEachLegal([&](const CompactMove& move) {
        out.push_back(move);
        return false;
    });
}

// Each of the four promotions on a square counts as a move of its own.
int CompactPosition::CountLegalMoves() const {
    int count = 0;
    ForEachLegal([&](const CompactMove&) {
        ++count;
        return false;
    });
    return count;
}

bool CompactPosition::HasLegalMove() const {
    return ForEachLegal([](const CompactMove&) { return true; });
}

// A quick filter before a move is played out. It may answer true for a move that gives no check,
// but false must be certain, because FirstMate drops such moves. The other side's king must be on
// the board, as its square is used as an index.
bool CompactPosition::MayCheck(const CompactMove& move) const {
    const Tables& t = T();
    const int king = _king[!_black];
    const std::uint8_t piece = _board[move.From];
    // A promoting pawn gives check as the piece it becomes.
    const Kind kind = move.Promotion != None ? move.Promotion : KindOf(piece);
    // Castling and en passant move a second unit; a piece leaving a line through the king may
    // uncover a slider.
    if (IsCastling(move) || (KindOf(piece) == Pawn && move.To == _enPassant) || t.Line[king][move.From])
        return true;
    const Bitboard occupied = (_byColour[0] | _byColour[1]) & ~Bit(move.From);
    switch (kind) {
    case Pawn: return (t.PawnAttacks[_black][move.To] & Bit(king)) != 0;
    case Knight: return (t.KnightMask[move.To] & Bit(king)) != 0;
    case King: return (t.KingMask[move.To] & Bit(king)) != 0;
    case Rook: return (t.RookLines[move.To] & Bit(king)) && !(t.Between[move.To][king] & occupied);
    case Bishop: return (t.BishopLines[move.To] & Bit(king)) && !(t.Between[move.To][king] & occupied);
    case Queen:
        return ((t.RookLines[move.To] | t.BishopLines[move.To]) & Bit(king)) && !(t.Between[move.To][king] & occupied);
    case None: break;
    }
    return true;
}

// Returns the first mate in generation order, or nothing if there is none or the other side has no
// king.
std::optional<CompactMove> CompactPosition::FirstMate() const {
    if (_king[!_black] < 0)
        return std::nullopt;
    // Candidates are played on a copy because the walk keeps reading this position.
    CompactPosition scratch = *this;
    std::optional<CompactMove> mate;
    ForEachLegal([&](const CompactMove& move) {
        if (!MayCheck(move))
            return false;
        Undo undo;
        scratch.Play(move, undo);
        if (scratch.InCheck() && !scratch.HasLegalMove())
            mate = move;
        // Needed after each candidate, so that the next one starts from the same position.
        scratch.TakeBack(move, undo);
        return mate.has_value();
    });
    return mate;
}

// Make and unmake

void CompactPosition::Play(const CompactMove& move, Undo& undo) {
    // Makes the move without testing whether it is legal; TryPlay adds that test.
    const std::uint8_t piece = _board[move.From];
    const bool black = IsBlack(piece);
    undo.Mover = piece;
    undo.Captured = 0;
    undo.CapturedOn = -1;
    undo.EnPassant = _enPassant;
    // Must be asked before anything moves, as it reads the king's byte on its starting square.
    undo.Castling = IsCastling(move);
    if (undo.Castling) {
        const int home = Row(move.From) * 8;
        const bool queenSide = Col(move.To) == 2;
        const int rookFrom = home + (queenSide ? 0 : 7), rookTo = home + (queenSide ? 3 : 5);
        const std::uint8_t rook = _board[rookFrom];
        Remove(move.From);
        Put(move.To, piece | kMoved);
        Remove(rookFrom);
        // The rook keeps its byte without the moved flag, so TakeBack can return it unchanged. The
        // flag now set on the king already rules out castling again.
        Put(rookTo, rook);
        _enPassant = -1;
        _black = !black;
        return;
    }
    const Kind kind = KindOf(piece);
    if (_board[move.To]) {
        undo.Captured = _board[move.To];
        undo.CapturedOn = static_cast<std::int8_t>(move.To);
        Remove(move.To);
    } else if (kind == Pawn && move.To == _enPassant && Col(move.From) != Col(move.To)) {
        // The pawn taken stands one row short of the target: a capture to e6 (row 5) removes the
        // pawn on e5 (36), and one to row 2 removes from row 3.
        const int taken = (Row(_enPassant) == 2 ? 3 : 4) * 8 + Col(_enPassant);
        if (_board[taken]) {
            undo.Captured = _board[taken];
            undo.CapturedOn = static_cast<std::int8_t>(taken);
            Remove(taken);
        }
    }
    Remove(move.From);
    std::uint8_t placed =
        move.Promotion != None ? static_cast<std::uint8_t>(move.Promotion | (black ? kBlack : 0)) : piece;
    // Moving a king or rook gives up its castling for good; a promoted rook is marked too.
    if (KindOf(placed) == King || KindOf(placed) == Rook)
        placed |= kMoved;
    Put(move.To, placed);
    const int rows = Row(move.To) - Row(move.From);
    // Records the square stepped over, whether or not a pawn can capture there: e2 to e4 (12 to
    // 28) gives 20, e3. Any other move clears it, so the right lasts one turn.
    _enPassant = kind == Pawn && (rows == 2 || rows == -2) ? static_cast<std::int8_t>(black ? move.To + 8 : move.To - 8)
                                                           : std::int8_t{-1};
    _black = !black;
}

void CompactPosition::TakeBack(const CompactMove& move, const Undo& undo) {
    const bool black = IsBlack(undo.Mover);
    if (undo.Castling) {
        const int home = Row(move.From) * 8;
        const bool queenSide = Col(move.To) == 2;
        const int rookFrom = home + (queenSide ? 0 : 7), rookTo = home + (queenSide ? 3 : 5);
        const std::uint8_t rook = _board[rookTo];
        Remove(rookTo);
        Put(rookFrom, rook);
    }
    // The target must be emptied before the captured unit returns, as it usually goes back to that
    // very square. The mover comes from the record and not from the board, which turns a promoted
    // piece back into a pawn.
    Remove(move.To);
    Put(move.From, undo.Mover);
    if (undo.Captured)
        Put(undo.CapturedOn, undo.Captured);
    _enPassant = undo.EnPassant;
    _black = black;
}

bool CompactPosition::TryPlay(const CompactMove& move, Undo& undo) {
    if (!_board[move.From])
        return false;
    const bool black = IsBlack(_board[move.From]);
    // The move may belong to the side that is not on turn. TakeBack sets the turn to the mover's
    // colour, so the earlier value is put back separately.
    const bool before = _black;
    Play(move, undo);
    // Castling skips the test, since CanCastle has already tested the king's squares during
    // generation. On failure the position is left as it was.
    if (!undo.Castling && KingAttacked(black)) {
        TakeBack(move, undo);
        _black = before;
        return false;
    }
    return true;
}

// Notation

std::string CompactPosition::Disambiguation(const CompactMove& move) const {
    // Rivals: other pieces of the kind and colour that could legally go there too.
    const std::uint8_t piece = _board[move.From];
    const Kind kind = KindOf(piece);
    const Tables& t = T();
    const Bitboard occupied = _byColour[0] | _byColour[1];
    Bitboard reach = 0;
    switch (kind) {
    case King: reach = t.KingMask[move.To]; break;
    case Knight: reach = t.KnightMask[move.To]; break;
    case Rook: reach = RookAttacks(move.To, occupied); break;
    case Bishop: reach = BishopAttacks(move.To, occupied); break;
    default: reach = RookAttacks(move.To, occupied) | BishopAttacks(move.To, occupied); break;
    }
    bool rival = false, onColumn = false, onRow = false;
    for (Bitboard others = reach & _byKind[kind] & _byColour[IsBlack(piece)] & ~Bit(move.From); others;
         others &= others - 1) {
        const int other = std::countr_zero(others);
        // Each rival's move is tried on a fresh copy, so a pinned piece that only seems to reach
        // the square adds nothing to the text.
        CompactPosition scratch = *this;
        Undo undo;
        if (!scratch.TryPlay({std::uint8_t(other), move.To, None}, undo))
            continue;
        rival = true;
        onColumn |= Col(other) == Col(move.From);
        onRow |= Row(other) == Row(move.From);
    }
    if (!rival)
        return {};
    // The column is preferred: for knights on b1 and f3 that both reach d2, the first gets "b".
    // Rooks on a1 and a5 share a column, so for a3 the row decides and the first gets "1". The
    // full square is used when rivals share both.
    if (!onColumn)
        return std::string(1, static_cast<char>('a' + Col(move.From)));
    if (!onRow)
        return std::string(1, static_cast<char>('1' + Row(move.From)));
    return SquareText(move.From);
}

// The position must be the one before the move. The result is empty if the source square is empty
// or the move leaves the mover's own king in check.
std::string CompactPosition::Notation(const CompactMove& move) const {
    const std::uint8_t piece = _board[move.From];
    if (!piece)
        return {};
    const Kind kind = KindOf(piece);
    std::string text;
    if (IsCastling(move)) {
        text = Col(move.To) == 2 ? "O-O-O" : "O-O";
    } else if (kind == Pawn) {
        // An en passant target is empty, so without this the capture would be written as a plain
        // pawn step.
        const bool enPassant = move.To == _enPassant && !_board[move.To] && Col(move.From) != Col(move.To);
        const int rows = Row(move.To) - Row(move.From);
        if (rows != 2 && rows != -2 && (_board[move.To] || enPassant)) {
            text += static_cast<char>('a' + Col(move.From));
            text += 'x';
        }
        text += SquareText(move.To);
        if (move.Promotion != None) {
            text += '=';
            text += Letter(move.Promotion);
        }
    } else {
        text += Letter(kind);
        text += Disambiguation(move);
        if (_board[move.To])
            text += 'x';
        text += SquareText(move.To);
    }
    // Check and mate can only be judged after the move, which is played on a copy to keep this
    // position unchanged.
    CompactPosition after = *this;
    Undo undo;
    if (!after.TryPlay(move, undo))
        return {};
    if (after.InCheck())
        text += after.HasLegalMove() ? '+' : '#';
    return text;
}

// Counts the move sequences of the given length, a standard check of a generator: the usual
// starting position gives 20 at depth 1 and 400 at depth 2.
long long CompactPosition::Perft(int depth) {
    if (depth <= 0)
        return 1;
    // The last level is counted without playing its moves, which saves the largest share of the
    // work.
    if (depth == 1)
        return CountLegalMoves();
    MoveList moves;
    // The moves are listed in full before any is played, because Play here changes this position
    // itself.
    LegalMoves(moves);
    long long nodes = 0;
    for (const CompactMove& move : moves) {
        Undo undo;
        Play(move, undo);
        nodes += Perft(depth - 1);
        TakeBack(move, undo);
    }
    return nodes;
}

} // namespace zodi
