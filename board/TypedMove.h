#pragma once
// A move as a player types it, read against the legal moves of the side to move. Forgiving in what it
// takes: SAN in any case, with or without the capture, check and mate marks ("Rxh5#", "rh5", "e8q",
// "0-0"), or the two squares ("f2h2", "f2-h2", "e7e8=Q"). Never trusting: the result is one of the
// position's legal moves, or the reason why there is none.
//
//     const TypedMove typed = ReadTypedMove(board, "rad1");
//     if (typed.Result == TypedMove::Outcome::Move) play(typed.Move);

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardVM.h"
#include "notation/PgnCoordinate.h"
#include "notation/enums/PgnCastling.h"
#include "notation/enums/PgnChessPiece.h"

namespace zodi {

struct TypedMove {
    enum class Outcome {
        Move,       // Move is the one legal move the text names
        Unreadable, // the text names no move
        NoMove,     // no legal move fits; Why says what stands in the way
        Ambiguous,  // several legal moves fit; Alternatives write each
    };
    enum class Obstacle {
        None,
        NoPiece,     // the squares: From is empty; SAN: the side has no piece of Kind
        OtherSide,   // From holds a piece of the side not to move
        CannotGo,    // no piece of Kind (the one on From) reaches To
        KingExposed, // the piece on From reaches To, but its own king would stand in check
        CannotCastle,
        NoPromotion, // a promotion piece written for a move that promotes nothing
    };

    Outcome Result = Outcome::Unreadable;
    // Move: no promotion when the text named none, so that whoever plays it asks for one.
    Movement Move{PgnCoordinate::FromIndex(0), PgnCoordinate::FromIndex(0), std::nullopt};

    // What the text asked for, for the reason given.
    bool Black = false;
    std::optional<PgnChessPiece> Kind; // none for a castling
    std::optional<PgnCoordinate> From, To;
    std::optional<PgnCastling> Castling;
    Obstacle Why = Obstacle::None;
    // Ambiguous: each move that fits as the board writes it, without its check mark ("Rad1", "Rhd1"),
    // and whether all of them move a piece of Kind.
    std::vector<std::string> Alternatives;
    bool SameKind = true;
};

// Reads text as a move of the board's side to move. The board is the same afterwards.
[[nodiscard]] TypedMove ReadTypedMove(BoardVM& board, std::string_view text);

// A square as typed ("c2", "C2"), also after a piece letter ("Nc2", "qd4"), or the last of two
// ("a1c2"); none when the text names no square.
[[nodiscard]] std::optional<PgnCoordinate> ReadTypedSquare(std::string_view text);

} // namespace zodi
