#include "board/TypedMove.h"

#include <algorithm>
#include <cctype>

#include "board/BoardVMExtensions.h"
#include "board/MateAI.h"

namespace zodi {

namespace {

// Longer than any move is written.
constexpr std::size_t kLongestMove = 24;

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
bool IsFile(char c) { return Lower(c) >= 'a' && Lower(c) <= 'h'; }
bool IsRank(char c) { return c >= '1' && c <= '8'; }
PgnCoordinate SquareOf(char file, char rank) { return {rank - '0', Lower(file) - 'a' + 1}; }

std::optional<PgnChessPiece> KindOfLetter(char c) {
    switch (Lower(c)) {
    case 'k': return PgnChessPiece::King;
    case 'q': return PgnChessPiece::Queen;
    case 'r': return PgnChessPiece::Rook;
    case 'b': return PgnChessPiece::Bishop;
    case 'n': return PgnChessPiece::Knight;
    case 'p': return PgnChessPiece::Pawn;
    default: return std::nullopt;
    }
}

std::optional<PgnChessPiece> PromotionOfLetter(char c) {
    const auto kind = KindOfLetter(c);
    return kind && *kind != PgnChessPiece::King && *kind != PgnChessPiece::Pawn ? kind : std::nullopt;
}

// The text without blanks and without the marks that say nothing about which move it is.
std::string Cleaned(std::string_view text) {
    std::string out;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            out += c;
    while (!out.empty() && (out.back() == '+' || out.back() == '#' || out.back() == '!' || out.back() == '?'))
        out.pop_back();
    return out;
}

// One way of reading the text: which piece goes where.
struct Reading {
    std::optional<PgnChessPiece> Kind; // none for a castling
    std::optional<PgnCastling> Castling;
    std::optional<int> FromCol, FromRow;
    std::optional<PgnCoordinate> To;
    std::optional<PgnChessPiece> Promotion;
    bool Squares = false; // written as its two squares
};

std::optional<Reading> AsCastling(const std::string& s) {
    std::string lower;
    for (char c : s)
        lower += Lower(c);
    Reading r;
    if (lower == "o-o" || lower == "0-0" || lower == "oo" || lower == "00")
        r.Castling = PgnCastling::Kingside;
    else if (lower == "o-o-o" || lower == "0-0-0" || lower == "ooo" || lower == "000")
        r.Castling = PgnCastling::Queenside;
    else
        return std::nullopt;
    return r;
}

// Takes a promotion piece off the end ("=Q", "q"), when one follows a rank.
std::optional<PgnChessPiece> TakePromotion(std::string& s) {
    if (s.size() < 2 || !PromotionOfLetter(s.back()))
        return std::nullopt;
    const std::size_t before = s.size() - 2;
    if (s[before] != '=' && !IsRank(s[before]))
        return std::nullopt;
    const auto kind = PromotionOfLetter(s.back());
    s.pop_back();
    if (s.back() == '=')
        s.pop_back();
    return kind;
}

// Drops one capture or dash sign before the square.
void DropSeparator(std::string& s) {
    if (const auto at = s.find_first_of("xX:-"); at != std::string::npos)
        s.erase(at, 1);
}

std::optional<Reading> AsSquares(std::string s) {
    Reading r;
    r.Squares = true;
    r.Promotion = TakePromotion(s);
    DropSeparator(s);
    if (s.size() != 4 || !IsFile(s[0]) || !IsRank(s[1]) || !IsFile(s[2]) || !IsRank(s[3]))
        return std::nullopt;
    const PgnCoordinate from = SquareOf(s[0], s[1]);
    r.FromCol = from.Col();
    r.FromRow = from.Row;
    r.To = SquareOf(s[2], s[3]);
    return r;
}

// A piece letter, what tells it from its fellows, and the square: "Nbd7", "R1e2", "Qh4xe1".
std::optional<Reading> AsPieceMove(std::string s) {
    if (s.empty())
        return std::nullopt;
    const auto kind = KindOfLetter(s.front());
    if (!kind || *kind == PgnChessPiece::Pawn)
        return std::nullopt;
    s.erase(0, 1);
    DropSeparator(s);
    Reading r;
    r.Kind = kind;
    if (s.size() < 2 || s.size() > 4 || !IsFile(s[s.size() - 2]) || !IsRank(s.back()))
        return std::nullopt;
    r.To = SquareOf(s[s.size() - 2], s.back());
    const std::string from = s.substr(0, s.size() - 2);
    if (from.size() == 2) {
        if (!IsFile(from[0]) || !IsRank(from[1]))
            return std::nullopt;
        r.FromCol = Lower(from[0]) - 'a' + 1;
        r.FromRow = from[1] - '0';
    } else if (from.size() == 1) {
        if (IsFile(from[0]))
            r.FromCol = Lower(from[0]) - 'a' + 1;
        else if (IsRank(from[0]))
            r.FromRow = from[0] - '0';
        else
            return std::nullopt;
    }
    return r;
}

// A pawn's move: "e4", "exd5", "ed5", "e8=Q", "pe4".
std::optional<Reading> AsPawnMove(std::string s) {
    if (!s.empty() && Lower(s.front()) == 'p')
        s.erase(0, 1);
    Reading r;
    r.Kind = PgnChessPiece::Pawn;
    r.Promotion = TakePromotion(s);
    DropSeparator(s);
    if (s.size() == 3 && IsFile(s[0]) && IsFile(s[1]) && IsRank(s[2])) {
        r.FromCol = Lower(s[0]) - 'a' + 1;
        s.erase(0, 1);
    }
    if (s.size() != 2 || !IsFile(s[0]) || !IsRank(s[1]))
        return std::nullopt;
    r.To = SquareOf(s[0], s[1]);
    return r;
}

// The ways of reading the text, the likelier first: a later group counts only when no move fits an
// earlier one.
std::vector<std::vector<Reading>> Readings(const std::string& s) {
    if (auto castling = AsCastling(s))
        return {{*castling}};
    const auto piece = AsPieceMove(s);
    // "B3e4" is a bishop's move first, and two squares only when no bishop makes it.
    if (auto squares = AsSquares(s))
        return piece && s.front() == 'B' ? std::vector<std::vector<Reading>>{{*piece}, {*squares}}
                                         : std::vector<std::vector<Reading>>{{*squares}};
    // A capital B is the bishop whenever the rest reads as a piece move; a small b is a file first
    // when the move is written as a pawn's capture ("bxc3"), and either when it is not ("bc3").
    const auto pawn = !piece || s.front() == 'b' ? AsPawnMove(s) : std::nullopt;
    if (piece && pawn) {
        if (s.find_first_of("xX:") != std::string::npos)
            return {{*pawn}, {*piece}};
        return {{*piece, *pawn}};
    }
    if (piece)
        return {{*piece}};
    if (pawn)
        return {{*pawn}};
    return {};
}

bool IsCastling(const BoardVM& board, const Movement& m) {
    const OptionalPiece& piece = board.At(m.Source).Piece;
    return piece && piece->Piece == PgnChessPiece::King && !piece->MovedOnce &&
           std::abs(m.Destination.Col() - m.Source.Col()) == 2;
}

// Whether the legal move m fits the reading, its promotion left aside.
bool Fits(const BoardVM& board, const Reading& r, const Movement& m) {
    if (r.Castling)
        return IsCastling(board, m) && m.Destination.Col() == (*r.Castling == PgnCastling::Queenside ? 3 : 7);
    const OptionalPiece& piece = board.At(m.Source).Piece;
    if (!piece || m.Destination != *r.To)
        return false;
    if (r.Kind && piece->Piece != *r.Kind)
        return false;
    return (!r.FromCol || m.Source.Col() == *r.FromCol) && (!r.FromRow || m.Source.Row == *r.FromRow);
}

// Whether a piece on source may step to dest by its rules, its own king left aside.
bool Reaches(BoardVM& board, PgnCoordinate source, PgnCoordinate dest) {
    const OptionalPiece piece = board.At(source).Piece;
    if (!piece)
        return false;
    const TileList targets = BoardVMExtensions::GetTilesPieceCanMove(board, *piece, source);
    return std::any_of(targets.begin(), targets.end(), [&](const TileVM* t) { return t->Coordinates == dest; });
}

// Why no legal move fits the reading.
void Explain(BoardVM& board, const Reading& r, const std::vector<Movement>& legal, TypedMove& out) {
    out.Kind = r.Kind;
    out.To = r.To;
    out.Castling = r.Castling;
    if (r.Castling) {
        out.Why = TypedMove::Obstacle::CannotCastle;
        return;
    }
    // The move is there, but promotes nothing, or promotes to what no pawn can be.
    if (r.Promotion && std::any_of(legal.begin(), legal.end(), [&](const Movement& m) { return Fits(board, r, m); })) {
        out.Why = TypedMove::Obstacle::NoPromotion;
        return;
    }
    if (r.Squares) {
        out.From = PgnCoordinate(*r.FromRow, *r.FromCol);
        const OptionalPiece& piece = board.At(*out.From).Piece;
        if (!piece) {
            out.Why = TypedMove::Obstacle::NoPiece;
            return;
        }
        out.Kind = piece->Piece;
        if (piece->IsBlack != out.Black) {
            out.Why = TypedMove::Obstacle::OtherSide;
            return;
        }
        out.Why = Reaches(board, *out.From, *r.To) ? TypedMove::Obstacle::KingExposed : TypedMove::Obstacle::CannotGo;
        return;
    }
    bool any = false;
    for (const TileVM& tile : board.Tiles()) {
        if (!Holds(tile.Piece, *r.Kind, out.Black))
            continue;
        any = true;
        const PgnCoordinate source = tile.Coordinates;
        if ((r.FromCol && source.Col() != *r.FromCol) || (r.FromRow && source.Row != *r.FromRow))
            continue;
        if (Reaches(board, source, *r.To)) {
            out.From = source;
            out.Why = TypedMove::Obstacle::KingExposed;
            return;
        }
    }
    out.Why = any ? TypedMove::Obstacle::CannotGo : TypedMove::Obstacle::NoPiece;
}

} // namespace

TypedMove ReadTypedMove(BoardVM& board, std::string_view text) {
    TypedMove out;
    out.Black = board.ActivePlayer == PgnPlayer::Black;
    if (text.size() > kLongestMove)
        return out;
    const std::string cleaned = Cleaned(text);
    const auto groups = cleaned.empty() ? std::vector<std::vector<Reading>>{} : Readings(cleaned);
    if (groups.empty())
        return out;

    const std::vector<Movement> legal = MateAI::GetAvailableMovements(board);
    // The moves that fit, one for each pair of squares: without a promotion piece written, the
    // four promotions of one pawn step are one move still to be completed.
    std::vector<Movement> fitting;
    for (const std::vector<Reading>& group : groups) {
        for (const Reading& r : group)
            for (const Movement& m : legal) {
                if (!Fits(board, r, m) || (r.Promotion && m.Promotion != r.Promotion))
                    continue;
                Movement move{m.Source, m.Destination, r.Promotion};
                if (std::find(fitting.begin(), fitting.end(), move) == fitting.end())
                    fitting.push_back(move);
            }
        if (!fitting.empty())
            break;
    }
    const Reading& first = groups.front().front();

    if (fitting.size() == 1) {
        out.Result = TypedMove::Outcome::Move;
        out.Move = fitting.front();
        return out;
    }
    if (fitting.empty()) {
        out.Result = TypedMove::Outcome::NoMove;
        Explain(board, first, legal, out);
        return out;
    }
    out.Result = TypedMove::Outcome::Ambiguous;
    out.Kind = first.Kind;
    out.To = first.To;
    for (const Movement& m : fitting) {
        // A move left to the chooser is written as its queen promotion.
        Movement written = m;
        if (!written.Promotion && board.At(m.Source).Piece->Piece == PgnChessPiece::Pawn &&
            (m.Destination.Row == 1 || m.Destination.Row == 8))
            written.Promotion = PgnChessPiece::Queen;
        std::string san = board.Notation(written);
        while (!san.empty() && (san.back() == '+' || san.back() == '#'))
            san.pop_back();
        out.Alternatives.push_back(san);
        if (board.At(m.Source).Piece->Piece != out.Kind)
            out.SameKind = false;
    }
    return out;
}

std::optional<PgnCoordinate> ReadTypedSquare(std::string_view text) {
    if (text.size() > kLongestMove)
        return std::nullopt;
    std::string s = Cleaned(text);
    if (!s.empty() && KindOfLetter(s.front()) && s.size() == 3)
        s.erase(0, 1);
    if (auto squares = AsSquares(s); squares && !squares->Promotion)
        return squares->To;
    if (s.size() == 2 && IsFile(s[0]) && IsRank(s[1]))
        return SquareOf(s[0], s[1]);
    return std::nullopt;
}

} // namespace zodi
