#pragma once
// One numbered chunk of SAN movetext: a move and, optionally, the other side's reply.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "notation/PgnCoordinate.h"
#include "notation/enums/PgnCastling.h"
#include "notation/enums/PgnPlayer.h"
#include "notation/pieces/PgnChessPieceModel.h"

namespace zodi {

// Longest movetext accepted, for a whole solution and for one chunk of it; a solution is a few dozen
// characters.
inline constexpr std::size_t kMaxMovetextLength = 65536;

class PgnMoveModel {
public:
    PgnMoveModel() = default;
    // Parses e.g. "1. e4 e5", "12... Nf6 f3", "2. Qe7# 1-0", "1. O-O-O+". Each further move of the
    // chunk becomes the counter move of the one before, of alternating colours; the chain is read
    // in a loop. Text longer than kMaxMovetextLength is refused.
    explicit PgnMoveModel(const std::string& data2);
    PgnMoveModel(const PgnMoveModel&) = default;
    PgnMoveModel(PgnMoveModel&&) = default;
    PgnMoveModel& operator=(const PgnMoveModel&) = default;
    PgnMoveModel& operator=(PgnMoveModel&&) = default;
    // Unlinks a long chain of counter moves one by one rather than by recursion.
    ~PgnMoveModel();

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
    // Reads one move from the front of text; returns the text of the reply that follows it, if any.
    std::optional<std::string_view> ParseOne(std::string_view text);

    // The steps of ParseOne, in order; each reads one part of the move and drops it from the text.
    void ReadMoveNumber(std::string_view& text);
    void ReadCastling(std::string_view& text);
    void ReadPiece(std::string_view& text);
    void ReadSquares(std::string_view& text);
    std::pair<int, int> ReadSquareNames(const std::string& squares);
    void ReadPromotion(std::string_view& text);
    void ReadCheck(std::string_view& text);
    std::optional<std::string_view> ReadReply(std::string_view text);

    std::string _command;
};

// The result text "1-0", "0-1" or "1/2-1/2", if the text is one.
std::optional<PgnPlayer> ParseResult(const std::string& text);

} // namespace zodi
