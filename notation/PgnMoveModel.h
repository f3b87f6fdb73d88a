#pragma once
// One numbered chunk of SAN movetext: a move and, optionally, the other side's reply.

#include <memory>
#include <optional>
#include <string>

#include "notation/PgnCoordinate.h"
#include "notation/enums/PgnCastling.h"
#include "notation/enums/PgnPlayer.h"
#include "notation/pieces/PgnChessPieceModel.h"

namespace zodi {

class PgnMoveModel {
public:
    PgnMoveModel() = default;
    // Parses e.g. "1. e4 e5", "12... Nf6 f3", "2. Qe7# 1-0", "1. O-O-O+".
    explicit PgnMoveModel(const std::string& data2);

    [[nodiscard]] const std::string& Command() const { return _command; }

    std::optional<PgnPlayer> Result;
    std::shared_ptr<PgnMoveModel> CounterMove;
    int MovementIndex = 0;
    bool IsBlack = false;
    std::optional<PgnColumns> SourceColumn;
    std::optional<int> SourceRow;
    std::optional<PgnCoordinate> DestinationTile;
    OptionalPiece Piece;
    bool IsCheck = false;
    bool IsCheckMate = false;
    bool IsCapture = false;
    std::optional<PgnChessPiece> PromotesTo;
    std::optional<PgnCastling> Castling;

private:
    static PgnColumns GetPgnColumn(char c);

    std::string _command;
};

// The result text "1-0", "0-1" or "1/2-1/2", if the text is one.
std::optional<PgnPlayer> ParseResult(const std::string& text);

} // namespace zodi
