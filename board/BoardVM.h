#pragma once
// The view-model of one chess board: 64 tiles in the order A1, B1, ..., H1, A2, ..., H8, the side to
// move and the moves played, with the rules that play, check, promote and undo moves.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/FenSquares.h"
#include "board/MovementHistoryModel.h"
#include "board/TileList.h"
#include "board/TileVM.h"
#include "notation/PgnFenModel.h"
#include "notation/PgnMoveModel.h"
#include "notation/enums/PgnPlayer.h"

namespace zodi {

// One move by its squares, so that it stays usable after the board it was made on is gone.
struct Movement {
    PgnCoordinate Source;
    PgnCoordinate Destination;
    std::optional<PgnChessPiece> Promotion;

    friend bool operator==(const Movement&, const Movement&) = default;
};

using HistoryEntry = std::shared_ptr<MovementHistoryModel>;
using HistoryList = std::vector<HistoryEntry>;

class BoardVM {
public:
    BoardVM();
    // Tiles call back into their board, so a board keeps its address.
    BoardVM(const BoardVM&) = delete;
    BoardVM& operator=(const BoardVM&) = delete;

    // A board with no tile callbacks installed (scratch copies).
    struct Detached {};
    explicit BoardVM(Detached);

    // Callbacks
    std::function<void(bool)> PromotionChooserVisible;
    std::function<void(TileVM&)> TileTapped;
    std::function<void(const HistoryEntry&)> OnMovement;
    // Told first whenever the board asks its squares to redraw: whoever shows the board learns here
    // of a move played or taken back.
    std::function<void()> LayoutUpdated;

    bool PromotionIsBlack = false;
    PgnPlayer ActivePlayer = PgnPlayer::None;
    HistoryList History;

    // Tiles
    std::array<TileVM, 64>& Tiles() { return _tiles; }
    const std::array<TileVM, 64>& Tiles() const { return _tiles; }
    TileVM& At(PgnCoordinate c) { return _tiles[c.Index()]; }
    const TileVM& At(PgnCoordinate c) const { return _tiles[c.Index()]; }
    // The tile at (row, col), or null off the board.
    TileVM* TileAt(int row, int col) {
        return (row < 1 || row > 8 || col < 1 || col > 8) ? nullptr : &_tiles[(row - 1) * 8 + col - 1];
    }
    const TileVM* TileAt(int row, int col) const { return const_cast<BoardVM*>(this)->TileAt(row, col); }
    [[nodiscard]] const std::optional<PgnCoordinate>& InitialEnPassant() const { return _initialEnPassant; }

    // Set-up and selection
    void Reset();
    // Puts copies of the position's pieces on their squares and records its en-passant square.
    // Refuses a position that no game can reach (UnreachablePositionException, the board left empty):
    // not one king of each colour, a pawn on the first or last row, the side not to move in check,
    // an en-passant square that the last move cannot have made, a side to move other than w or b.
    void SetPieces(const PgnFenModel& fen);
    void MakePlayerTilesSelectable(PgnPlayer player);
    void ClearStates();
    void SelectPieceForMovingIt(TileVM& tileVm);
    // Two-sided play: select, deselect, move, or ask for a promotion piece; redraws.
    void ResolveNormalGameTileTap(TileVM& tileVm);
    void UpdateLayout();

    // Moves
    // Plays a move; null when refused (it would leave the mover's king attacked) or source is empty.
    HistoryEntry MovePiece(PgnCoordinate sourceCoordinates, PgnCoordinate destinationCoordinates,
                           std::optional<PgnChessPiece> promotion);
    // Plays a parsed algebraic move and reports it through OnMovement; null when ResolveMove refuses it.
    HistoryEntry MovePiece(const PgnMoveModel& move);
    // The one legal move of the move's colour that the parsed move names. A castling needs its right
    // and a free, unattacked path; a pawn reaching the last row needs a promotion piece and nothing
    // else may have one; a source file or rank narrows the legal moves only. Refuses a move that
    // names no legal move or more than one with IllegalMoveException.
    [[nodiscard]] Movement ResolveMove(const PgnMoveModel& move);
    // Whether moving the piece on source to dest keeps its own king out of attack.
    [[nodiscard]] bool MoveCanBeDone(const TileVM& source, const TileVM& dest);
    // Squares of the pieces of that colour, once for each legal move they have.
    [[nodiscard]] std::vector<TileVM*> GetCheckSolutionPieces(bool blackIsThreatened);
    // Whether that colour has any legal move.
    [[nodiscard]] bool HasLegalMove(bool black);
    void UndoLastMove();
    // Takes back the last move of vm and hands the turn back.
    static void UndoCommand(BoardVM& vm);
    PgnPlayer SwitchActivePlayer();
    // After a move of the side to move: the other side's turn, its pieces selectable. A tap or a
    // promotion also tells the owner (OnMovement); a move played for the owner does not.
    void PassTurn();
    // Completes a pending promotion with the chosen kind; redraws.
    void PromoteToCommand(PgnChessPiece pgnChessPiece);
    // The pieces on 64 squares, with the en passant square the position was set up with.
    [[nodiscard]] FenSquares Squares(bool whiteToMove) const;

    // Legality
    // MoveCanBeDone for the moves of one side on a board that is the same at every question. A move
    // that neither moves the king nor takes en passant, by a piece that shields the king from no enemy
    // slider, keeps a king safe that is not in check, and one in check exactly when it takes the one
    // checking piece or steps between it and the king. Only the other moves are simulated.
    class MoveTest {
    public:
        MoveTest(BoardVM& board, bool black);
        [[nodiscard]] bool CanBeDone(const TileVM& source, const TileVM& dest);
        // Whether the move keeps the king safe, as far as it can be told without a simulation.
        enum class Verdict { Safe, Unsafe, Unknown };
        [[nodiscard]] Verdict Judge(const TileVM& source, const TileVM& dest) const;

    private:
        BoardVM& _board;
        bool _black;
        int _king;
        int _checkers = 0;
        int _checker = -1; // the first checking piece
        bool _onlyKing = true;
        std::array<bool, 64> _pinned{};
    };

    // The notation MovePiece would write for the move, check sign included; empty when it would
    // refuse the move. The board is as before.
    [[nodiscard]] std::string Notation(const Movement& move);

private:
    // What a move does besides carrying its piece, worked out before anything changes.
    struct MovePlan {
        int Source = 0;
        int Dest = 0;
        bool MoverBlack = false;
        std::optional<PgnChessPiece> Promotion;
        bool Castling = false;
        int RookSource = -1;
        int RookDest = -1;
        int OldEnPassant = -1; // the flagged square, cleared by the move
        int Passed = -1;       // the square a double step passes over, flagged by the move
        int Captured = -1;     // en passant: the square of the pawn taken
    };
    // The source must hold a piece.
    [[nodiscard]] MovePlan PlanMove(PgnCoordinate source, PgnCoordinate dest,
                                    std::optional<PgnChessPiece> promotion) const;
    // The notation without the check sign, from the position before the move.
    [[nodiscard]] std::string MoveText(const MovePlan& plan);
    // The source square, or part of it, when another piece of the kind could legally go there too.
    [[nodiscard]] std::string Disambiguation(const MovePlan& plan);
    // Carries out the move; with an entry, snapshots each square before it changes.
    void ApplyMove(const MovePlan& plan, MovementHistoryModel* entry);
    // After ApplyMove: a king or rook now on the destination has moved (not after castling).
    void MarkMoved(const MovePlan& plan);
    // After ApplyMove: the colour whose king the move may check.
    [[nodiscard]] bool CheckedSide(const MovePlan& plan) const;
    [[nodiscard]] bool KingAttacked(bool black) const;
    // "+" or "#" when the king of that colour is attacked, else empty.
    [[nodiscard]] std::string CheckSign(bool checkBlackKing);

    void AddHistoryItem(const HistoryEntry& history);
    // PassTurn, then the owner told.
    void HandOver(const HistoryEntry& entry);
    std::string AddCheckToCommand(std::string command, bool checkBlackKing);
    [[nodiscard]] int FindKing(bool black) const;
    // The field and the reason why the pieces just set cannot stand in a game; empty when they can.
    [[nodiscard]] std::pair<std::string, std::string> UnreachableBecause(const PgnFenModel& fen) const;
    [[nodiscard]] int FirstEnPassant() const;

    std::optional<PgnCoordinate> _initialEnPassant;
    std::array<TileVM, 64> _tiles;

    friend class MateAI;
};

} // namespace zodi
