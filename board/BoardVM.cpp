/*
 * Plays chess on 64 tiles, turning taps, parsed notation and promotion choices into moves that can
 * be taken back. Each of these ends in MovePiece, which plans the move, writes its text, changes
 * the tiles, records snapshots in History and undoes the move if the mover's king is left
 * attacked. Legality is tested by playing a move on the live tiles and putting the pieces back, so
 * those queries are not const although they leave the position unchanged. MoveTest answers many of
 * the same questions from facts gathered once. A board that is being reused needs Reset before
 * SetPieces, and ActivePlayer must be set separately, as SetPieces leaves it alone.
 */
#include "board/BoardVM.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "board/BoardVMExtensions.h"
#include "board/CompactPosition.h"
#include "board/Legality.h"
#include "core/Errors.h"

namespace zodi {

namespace {

// The pack expands in index order, so tile i is built with the coordinate of index i. At, TileAt
// and the king search rely on that match.
template <std::size_t... I> std::array<TileVM, 64> MakeTiles(std::index_sequence<I...>) {
    return {TileVM(PgnCoordinate::FromIndex(static_cast<int>(I)))...};
}

std::string SquareText(PgnCoordinate c) { return c.ToSan(); }

} // namespace

BoardVM::BoardVM(Detached) : _tiles(MakeTiles(std::make_index_sequence<64>{})) {}

// The callback captures this board's address and looks up TileTapped only when a tap comes, so an
// owner may set or replace TileTapped after construction.
BoardVM::BoardVM() : BoardVM(Detached{}) {
    for (TileVM& tile : _tiles)
        tile.Tapped = [this](TileVM& t) {
            if (TileTapped)
                TileTapped(t);
        };
}

// Set-up and selection

void BoardVM::Reset() {
    ClearStates();
    for (TileVM& tile : _tiles) {
        tile.Piece.reset();
        tile.EnPassant = false;
    }
    // Must go along with the history: UndoLastMove puts this flag back whenever it empties
    // History, and a leftover square would appear in the next game.
    _initialEnPassant.reset();
    ActivePlayer = PgnPlayer::None;
    History.clear();
    if (PromotionChooserVisible)
        PromotionChooserVisible(false);
}

// Only the squares named by the position are written; other tiles keep what they hold. PromotingTo
// is cleared on each copy because PromoteToCommand would take a pawn carrying it for a pending
// promotion.
void BoardVM::SetPieces(const PgnFenModel& fen) {
    for (const auto& [coordinate, piece] : fen.Pieces) {
        PgnChessPieceModel placed = piece;
        placed.PromotingTo.reset();
        At(coordinate).Piece = placed;
    }
    if (fen.EnPassant()) {
        At(*fen.EnPassant()).EnPassant = true;
        _initialEnPassant = fen.EnPassant();
    }
    // The test comes after placing because it reads the pieces back from the tiles. Field and
    // reason are strings of their own, so they outlive the Reset that empties the refused board
    // before the throw.
    if (const auto [field, reason] = UnreachableBecause(fen); !reason.empty()) {
        Reset();
        throw UnreachablePositionException("FEN " + field + " error: " + reason + " in " + Quote(fen.Raw()), reason);
    }
}

std::pair<std::string, std::string> BoardVM::UnreachableBecause(const PgnFenModel& fen) const {
    const std::string& color = fen.ActiveColor();
    // Checked before the pieces, because Squares takes only a bool and any text other than "w"
    // would pass as Black to move.
    if (color != "w" && color != "b")
        return {"active colour", "the side to move is neither w nor b"};
    PositionFault fault = BoardFault(Squares(color == "w"));
    return {std::move(fault.Field), std::move(fault.Reason)};
}

// White pieces are written as capitals and black ones shifted to lower case, so 'N' - 'A' + 'a'
// gives 'n'. The en passant square is the one from set-up, not a flag raised by a later move.
FenSquares BoardVM::Squares(bool whiteToMove) const {
    FenSquares position;
    for (std::size_t s = 0; s < _tiles.size(); ++s)
        if (const OptionalPiece& piece = _tiles[s].Piece)
            position.Squares[s] =
                piece->IsBlack ? static_cast<char>(Letter(piece->Piece) - 'A' + 'a') : Letter(piece->Piece);
    position.WhiteToMove = whiteToMove;
    if (_initialEnPassant)
        position.EnPassant = _initialEnPassant->Index();
    return position;
}

void BoardVM::MakePlayerTilesSelectable(PgnPlayer player) {
    // Any value but Black picks the white pieces, so None behaves as White here, as it does in
    // SwitchActivePlayer.
    const bool black = player == PgnPlayer::Black;
    for (TileVM& tile : _tiles)
        tile.CanBeSelected = tile.Piece && tile.Piece->IsBlack == black;
}

void BoardVM::ClearStates() {
    for (TileVM& tile : _tiles)
        tile.ClearFlags();
}

// Old marks go first, so tapping a second piece replaces the selection, and tapping an empty tile
// leaves just the side's own pieces selectable.
void BoardVM::SelectPieceForMovingIt(TileVM& tileVm) {
    ClearStates();
    MakePlayerTilesSelectable(ActivePlayer);
    if (!tileVm.Piece)
        return;
    const TileList targets = BoardVMExtensions::GetTilesPieceCanMove(*this, *tileVm.Piece, tileVm.Coordinates);
    for (TileVM* target : targets) {
        // Only moves that can be played: none that leaves the own king attacked.
        if (!MoveCanBeDone(tileVm, *target))
            continue;
        target->CanMoveTo = true;
        target->CanBeSelected = true;
        // Tested on the piece, so the empty target of an en passant capture is marked as a move
        // but not as under attack.
        if (target->Piece)
            target->IsUnderAttack = true;
    }
    tileVm.IsSelected = true;
}

// Three cases: a tap on the selected tile drops the selection, a tap on a marked target plays the
// move, and any other tap tries to select. The marks left by SelectPieceForMovingIt are the only
// memory between two taps.
void BoardVM::ResolveNormalGameTileTap(TileVM& tileVm) {
    if (tileVm.IsSelected) {
        ClearStates();
        MakePlayerTilesSelectable(ActivePlayer);
    } else if (tileVm.CanMoveTo) {
        TileVM* selected = nullptr;
        for (TileVM& tile : _tiles)
            if (tile.IsSelected) {
                selected = &tile;
                break;
            }
        if (!selected)
            return;
        // A pawn reaching an end row does not move yet. Its destination is stored on the piece,
        // the turn stays where it is, and PromoteToCommand finishes the move once a kind is
        // chosen. Testing both end rows needs no colour, since a pawn only moves forward.
        if (selected->Piece && selected->Piece->Piece == PgnChessPiece::Pawn &&
            (tileVm.Coordinates.Row == 1 || tileVm.Coordinates.Row == 8)) {
            ClearStates();
            // The colour first, so that the chooser shows the promoting side's pieces.
            PromotionIsBlack = selected->Piece->IsBlack;
            if (PromotionChooserVisible)
                PromotionChooserVisible(true);
            tileVm.IsHilighted = true;
            // A promotion left pending (the chooser closed by an undo) must not be the one played.
            for (TileVM& tile : _tiles)
                if (tile.Piece)
                    tile.Piece->PromotingTo.reset();
            selected->Piece->PromotingTo = tileVm.Coordinates;
            UpdateLayout();
            return;
        }
        // A null entry means the move was refused and already taken back, so the turn must not
        // pass.
        HistoryEntry entry = MovePiece(selected->Coordinates, tileVm.Coordinates, std::nullopt);
        if (!entry)
            return;
        HandOver(entry);
    } else {
        SelectPieceForMovingIt(tileVm);
    }
    UpdateLayout();
}

void BoardVM::UpdateLayout() {
    if (LayoutUpdated)
        LayoutUpdated();
    for (TileVM& tile : _tiles)
        if (tile.UpdateRender)
            tile.UpdateRender();
}

// Moves

int BoardVM::FindKing(bool black) const {
    // Returns the lowest index when there are several kings, which MoveTest relies on to look for
    // a second one above it. With no king the result is -1, and callers treat that side as never
    // in check.
    for (int i = 0; i < 64; ++i)
        if (Holds(_tiles[i].Piece, PgnChessPiece::King, black))
            return i;
    return -1;
}

int BoardVM::FirstEnPassant() const {
    for (int i = 0; i < 64; ++i)
        if (_tiles[i].EnPassant)
            return i;
    return -1;
}

HistoryEntry BoardVM::MovePiece(PgnCoordinate sourceCoordinates, PgnCoordinate destinationCoordinates,
                                std::optional<PgnChessPiece> promotion) {
    if (!At(sourceCoordinates).Piece)
        return nullptr;
    // The order matters from here on: the plan and the text are read from the position before the
    // move, while the attack test and the check sign need the position after it.
    const MovePlan plan = PlanMove(sourceCoordinates, destinationCoordinates, promotion);
    auto entry = std::make_shared<MovementHistoryModel>(plan.MoverBlack);
    entry->SourceTile = sourceCoordinates;
    entry->DestinationTile = destinationCoordinates;
    // Four is the most ApplyMove records: king and rook squares for a castling, or flagged,
    // captured, source and destination tiles for en passant. AddHistoryItem may append one more.
    entry->Tiles.reserve(4);
    std::string notation = MoveText(plan);
    ApplyMove(plan, entry.get());
    if (plan.Passed >= 0)
        entry->EnPassant = PgnCoordinate::FromIndex(plan.Passed);
    entry->WasCastling = plan.Castling;
    // Recorded before the king is tested, because the refusal below uses UndoLastMove, which takes
    // back the last entry of History.
    AddHistoryItem(entry);
    // A castling is never refused: its rule has kept the king off attacked squares.
    if (!plan.Castling && KingAttacked(plan.MoverBlack)) {
        UndoLastMove();
        return nullptr;
    }
    MarkMoved(plan);
    entry->PgnCommand = AddCheckToCommand(std::move(notation), CheckedSide(plan));
    return entry;
}

// The steps of a move

BoardVM::MovePlan BoardVM::PlanMove(PgnCoordinate sourceCoordinates, PgnCoordinate destinationCoordinates,
                                    std::optional<PgnChessPiece> promotion) const {
    const TileVM& source = At(sourceCoordinates);
    const TileVM& dest = At(destinationCoordinates);
    MovePlan plan;
    plan.Source = sourceCoordinates.Index();
    plan.Dest = destinationCoordinates.Index();
    plan.MoverBlack = source.Piece->IsBlack;
    plan.Promotion = promotion;
    plan.OldEnPassant = FirstEnPassant();
    const int destCol = destinationCoordinates.Col();
    // A castling is recognised by the king's destination column alone. From E1 to G1 the column is
    // 7, so the rook goes from column 8 to 6, index 7 to 5; to C1 it goes from column 1 to 4,
    // index 0 to 3.
    if (source.Piece->Piece == PgnChessPiece::King && !source.Piece->MovedOnce && (destCol == 3 || destCol == 7)) {
        const int row = sourceCoordinates.Row;
        plan.Castling = true;
        plan.RookSource = PgnCoordinate(row, destCol == 3 ? 1 : 8).Index();
        plan.RookDest = PgnCoordinate(row, destCol == 3 ? 4 : 6).Index();
        return plan;
    }
    if (source.Piece->Piece != PgnChessPiece::Pawn)
        return plan;
    // White E2 to E4 passes row 4 - 1 = 3, so E3, index 20, is flagged. Black E7 to E5 passes row
    // 5 + 1 = 6.
    if (std::abs(sourceCoordinates.Row - destinationCoordinates.Row) == 2) {
        const int passedRow = plan.MoverBlack ? destinationCoordinates.Row + 1 : destinationCoordinates.Row - 1;
        plan.Passed = PgnCoordinate(passedRow, sourceCoordinates.Col()).Index();
    } else if (dest.EnPassant && !dest.Piece && sourceCoordinates.Col() != destCol) {
        // En passant is a diagonal move onto the empty flagged square. A step straight onto it, or a
        // capture of a piece standing on it (positions that cannot arise in play), takes nothing more.
        const PgnCoordinate flagged = PgnCoordinate::FromIndex(plan.OldEnPassant);
        // The pawn taken stands one row beyond the flag, on the side it moved to: a flag on D3
        // means a white pawn on D4, one on D6 a black pawn on D5. The destination is flagged, so
        // OldEnPassant cannot be -1 here.
        plan.Captured = PgnCoordinate(flagged.Row == 3 ? 4 : 5, flagged.Col()).Index();
    }
    return plan;
}

std::string BoardVM::MoveText(const MovePlan& plan) {
    const TileVM& source = _tiles[plan.Source];
    const TileVM& dest = _tiles[plan.Dest];
    if (plan.Castling)
        return dest.Coordinates.Col() == 3 ? "O-O-O" : "O-O";
    std::string notation;
    if (source.Piece->Piece == PgnChessPiece::Pawn) {
        // In an en passant capture the destination is empty, so only plan.Captured shows that the
        // file letter and 'x' are needed.
        if (plan.Passed < 0 && (dest.Piece || plan.Captured >= 0)) {
            notation += FileLetter(source.Coordinates.Col());
            notation += 'x';
        }
    } else {
        notation += Letter(source.Piece->Piece);
        notation += Disambiguation(plan);
        if (dest.Piece)
            notation += 'x';
    }
    notation += SquareText(dest.Coordinates);
    if (plan.Promotion) {
        notation += '=';
        notation += Letter(*plan.Promotion);
    }
    return notation;
}

// Rooks on A1 and A5 that can both reach A3 share a column, so the A1 rook is told apart by its
// row, "1". Knights on B1 and F3 going to D2 differ in column, so the file letter is enough. The
// full square is used only when rivals share both the column and the row.
std::string BoardVM::Disambiguation(const MovePlan& plan) {
    TileVM& source = _tiles[plan.Source];
    TileVM& dest = _tiles[plan.Dest];
    const PgnCoordinate from = source.Coordinates;
    // Rivals: other pieces of the same kind and colour that could legally move here too.
    bool rival = false, rivalOnColumn = false, rivalOnRow = false;
    for (TileVM* tile : BoardVMExtensions::GetPieceTilesTargeting(*this, dest.Coordinates, *source.Piece)) {
        // A rival that would expose its own king cannot make the move, so it does not count.
        if (tile == &source || !MoveCanBeDone(*tile, dest))
            continue;
        rival = true;
        rivalOnColumn |= tile->Coordinates.Col() == from.Col();
        rivalOnRow |= tile->Coordinates.Row == from.Row;
    }
    if (!rival)
        return {};
    if (!rivalOnColumn)
        return std::string(1, FileLetter(from.Col()));
    if (!rivalOnRow)
        return std::to_string(from.Row);
    return SquareText(from);
}

// With a null entry the move is carried out but leaves nothing to undo it by. The caller must have
// planned it on this same position, as the plan holds bare tile indexes.
void BoardVM::ApplyMove(const MovePlan& plan, MovementHistoryModel* entry) {
    TileVM& source = _tiles[plan.Source];
    TileVM& dest = _tiles[plan.Dest];
    const auto snapshot = [entry](const TileVM& tile) {
        if (entry)
            entry->Tiles.push_back(tile.Copy());
    };
    if (plan.Castling) {
        TileVM& rookSource = _tiles[plan.RookSource];
        TileVM& rookDest = _tiles[plan.RookDest];
        // All four tiles are copied before any of them changes, so undo finds both pieces on their
        // old squares.
        snapshot(source);
        snapshot(dest);
        snapshot(rookSource);
        snapshot(rookDest);
        rookDest.Piece = rookSource.Piece;
        rookSource.Piece.reset();
        dest.Piece = source.Piece;
        source.Piece.reset();
        if (dest.Piece)
            dest.Piece->MovedOnce = true;
        // This flag is not in the snapshots above. Undo gets it back from the tile AddHistoryItem
        // appends, or from _initialEnPassant for the first move.
        if (plan.OldEnPassant >= 0)
            _tiles[plan.OldEnPassant].EnPassant = false;
        return;
    }
    if (plan.Passed >= 0)
        _tiles[plan.Passed].EnPassant = true;
    if (plan.Captured >= 0) {
        TileVM& flagged = _tiles[plan.OldEnPassant];
        TileVM& captured = _tiles[plan.Captured];
        snapshot(flagged);
        snapshot(captured);
        captured.Piece.reset();
    }
    // The flag of the square behind a double step lives until the next move.
    if (plan.OldEnPassant >= 0)
        _tiles[plan.OldEnPassant].EnPassant = false;
    snapshot(source);
    snapshot(dest);
    // A promotion puts a new piece on the board, so the pawn's PromotingTo does not travel to the
    // last row.
    if (plan.Promotion)
        dest.Piece = PgnChessPieceModel::FromPgnChessPiece(*plan.Promotion, plan.MoverBlack);
    else
        dest.Piece = source.Piece;
    source.Piece.reset();
}

void BoardVM::MarkMoved(const MovePlan& plan) {
    OptionalPiece& piece = _tiles[plan.Dest].Piece;
    if (!plan.Castling && piece && piece->IsMoved())
        piece->MovedOnce = true;
}

bool BoardVM::CheckedSide(const MovePlan& plan) const {
    const OptionalPiece& piece = _tiles[plan.Dest].Piece;
    // The condition groups as (castling or empty destination). Those cases use the mover's colour;
    // otherwise the piece that arrived decides, and the king of the other colour is looked at.
    return plan.Castling || !piece ? !plan.MoverBlack : !piece->IsBlack;
}

bool BoardVM::KingAttacked(bool black) const {
    const int king = FindKing(black);
    return king >= 0 && BoardVMExtensions::IsSquareAttacked(*this, _tiles[king].Coordinates, !black);
}

std::string BoardVM::CheckSign(bool checkBlackKing) {
    // Without an attack the text is empty even if the side has no move, so stalemate gets no sign.
    if (!KingAttacked(checkBlackKing))
        return {};
    return HasLegalMove(checkBlackKing) ? "+" : "#";
}

// Search

BoardVM::MoveTest::MoveTest(BoardVM& board, bool black) : _board(board), _black(black), _king(board.FindKing(black)) {
    // With no king the defaults stay: no checkers and nothing pinned. Judge then answers Safe. All
    // these facts describe the board as it is now, so a test must be built again after a real
    // move.
    if (_king < 0)
        return;
    const PgnCoordinate king = board._tiles[_king].Coordinates;
    _checkers = BoardVMExtensions::CountAttackers(board, king, !black, _checker);
    // FindKing gave the lowest index, so a second king can only lie above it. The loop stops at
    // the first one found.
    for (int i = _king + 1; i < 64 && _onlyKing; ++i)
        _onlyKing = !Holds(board._tiles[i].Piece, PgnChessPiece::King, black);
    BoardVMExtensions::MarkShields(board, king, black, _pinned);
}

bool BoardVM::MoveTest::CanBeDone(const TileVM& source, const TileVM& dest) {
    // The only king steps onto a square that no enemy attacks once the king has left its own.
    if (_onlyKing && source.Coordinates.Index() == _king)
        return !BoardVMExtensions::IsSquareAttackedPast(_board, dest.Coordinates, !_black, source.Coordinates);
    const Verdict verdict = Judge(source, dest);
    return verdict == Verdict::Unknown ? _board.MoveCanBeDone(source, dest) : verdict == Verdict::Safe;
}

BoardVM::MoveTest::Verdict BoardVM::MoveTest::Judge(const TileVM& source, const TileVM& dest) const {
    if (!source.Piece || source.Piece->IsBlack != _black)
        return Verdict::Unknown;
    // No king of this colour: none after a move either, as the mover is not one.
    if (_king < 0)
        return Verdict::Safe;
    const PgnChessPiece kind = source.Piece->Piece;
    const bool enPassant = kind == PgnChessPiece::Pawn && dest.EnPassant && !dest.Piece &&
                           source.Coordinates.Col() != dest.Coordinates.Col();
    // These need a simulation. En passant also removes a pawn from a third square and may open a
    // line through it, and a shielding piece may still move safely along its line.
    if (kind == PgnChessPiece::King || enPassant || _pinned[source.Coordinates.Index()])
        return Verdict::Unknown;
    if (_checkers == 0)
        return Verdict::Safe;
    // One move cannot take or block two checking pieces, and king moves have already left as
    // Unknown.
    if (_checkers > 1)
        return Verdict::Unsafe;
    // Take the checking piece, or stand between it and the king on its line.
    const int target = dest.Coordinates.Index();
    if (target == _checker)
        return Verdict::Safe;
    const PgnCoordinate king = PgnCoordinate::FromIndex(_king);
    const PgnCoordinate checker = PgnCoordinate::FromIndex(_checker);
    const int dRow = checker.Row - king.Row, dCol = checker.Col() - king.Col();
    if (dRow != 0 && dCol != 0 && std::abs(dRow) != std::abs(dCol))
        return Verdict::Unsafe; // a knight: nothing stands between
    // The signs give one step from king to checker. With the king on E1 and a bishop on H4 both
    // differences are 3, so the loop visits F2 and G3, indexes 13 and 22, as blocking squares.
    // Next to the king the loop has no squares, and only capture helps.
    const int stepRow = (dRow > 0) - (dRow < 0), stepCol = (dCol > 0) - (dCol < 0);
    for (int row = king.Row + stepRow, col = king.Col() + stepCol; row != checker.Row || col != checker.Col();
         row += stepRow, col += stepCol)
        if ((row - 1) * 8 + col - 1 == target)
            return Verdict::Safe;
    return Verdict::Unsafe;
}

std::string BoardVM::Notation(const Movement& move) {
    return CompactPosition(*this).Notation(CompactMove::FromMovement(move));
}

HistoryEntry BoardVM::MovePiece(const PgnMoveModel& move) {
    std::optional<Movement> movement;
    try {
        movement = ResolveMove(move);
    } catch (const IllegalMoveException&) {
        // Only an illegal move becomes null; other exceptions pass through.
        return nullptr;
    }
    HistoryEntry entry = MovePiece(movement->Source, movement->Destination, movement->Promotion);
    // The turn is not passed here, unlike after a tap, so the caller has to do it, for example
    // with PassTurn.
    if (entry && OnMovement)
        OnMovement(entry);
    return entry;
}

Movement BoardVM::ResolveMove(const PgnMoveModel& move) {
    const bool black = move.IsBlack;
    const char* side = black ? "Black" : "White";
    // Guards the later reads of Piece and DestinationTile, which happen for every move that is not
    // a castling.
    if (!move.Castling && (!move.Piece || !move.DestinationTile))
        throw IllegalMoveException("SAN move " + Quote(move.Command()) + " names no piece and square");

    std::vector<Movement> matches;
    for (TileVM& tile : _tiles) {
        if (!tile.Piece || tile.Piece->IsBlack != black)
            continue;
        const PgnChessPieceModel& piece = *tile.Piece;
        const PgnCoordinate source = tile.Coordinates;
        for (TileVM* target : BoardVMExtensions::GetTilesPieceCanMove(*this, piece, source)) {
            const PgnCoordinate destination = target->Coordinates;
            // The move rules list a castling as the unmoved king's two-square step.
            const bool castling = piece.Piece == PgnChessPiece::King && !piece.MovedOnce &&
                                  std::abs(destination.Col() - source.Col()) == 2;
            if (move.Castling) {
                // The columns are where the king lands, C or G, not where the rook stands.
                const int column = *move.Castling == PgnCastling::Queenside ? 3 : 7;
                if (!castling || destination.Col() != column)
                    continue;
            } else {
                if (castling || piece.Piece != move.Piece->Piece || destination != *move.DestinationTile)
                    continue;
                if ((move.SourceColumn && source.ColEnum != *move.SourceColumn) ||
                    (move.SourceRow && source.Row != *move.SourceRow))
                    continue;
                const bool lastRow = destination.Row == (black ? 1 : 8);
                // The two sides must agree: a pawn reaching its last row without a promotion piece
                // is skipped, and so is a rook move that names one.
                if ((piece.Piece == PgnChessPiece::Pawn && lastRow) != move.PromotesTo.has_value())
                    continue;
            }
            // Runs last, so only moves that fit the text are simulated. A pinned piece drops out
            // here, which can leave a single match where the text alone would fit two.
            if (!MoveCanBeDone(tile, *target))
                continue;
            matches.push_back({source, destination, move.Castling ? std::nullopt : move.PromotesTo});
        }
    }
    if (matches.empty())
        throw IllegalMoveException("SAN move " + Quote(move.Command()) + " is not a legal move of " + side +
                                   " in this position");
    if (matches.size() > 1)
        throw IllegalMoveException("SAN move " + Quote(move.Command()) + " fits more than one legal move of " + side +
                                   ": from " + matches[0].Source.ToSan() + " and from " + matches[1].Source.ToSan());
    return matches.front();
}

bool BoardVM::MoveCanBeDone(const TileVM& sourceTile, const TileVM& destTile) {
    // The arguments are used only for their coordinates; the tiles changed are this board's own.
    TileVM& source = At(sourceTile.Coordinates);
    TileVM& dest = At(destTile.Coordinates);
    if (!source.Piece)
        return true;
    const bool moverBlack = source.Piece->IsBlack;

    TileVM* captured = nullptr;
    OptionalPiece capturedPiece;
    if (dest.EnPassant && !dest.Piece && source.Piece->Piece == PgnChessPiece::Pawn &&
        source.Coordinates.Col() != dest.Coordinates.Col()) {
        // The pawn taken stands beside the mover, on its row and the destination's column: E5
        // takes D6 removes D5.
        captured = TileAt(source.Coordinates.Row, dest.Coordinates.Col());
        capturedPiece = captured->Piece;
        captured->Piece.reset();
    }
    OptionalPiece destPiece = dest.Piece;
    dest.Piece = source.Piece;
    source.Piece.reset();

    // Searched after the move, so a king that moved is tested on its new square.
    const int king = FindKing(moverBlack);
    const bool safe = king < 0 || !BoardVMExtensions::IsSquareAttacked(*this, _tiles[king].Coordinates, !moverBlack);

    // The source is refilled from the destination before the destination gets its old piece back;
    // the other way round the moving piece would be lost. Flags were not touched, so nothing else
    // needs restoring.
    source.Piece = dest.Piece;
    dest.Piece = destPiece;
    if (captured)
        captured->Piece = capturedPiece;
    return safe;
}

std::vector<TileVM*> BoardVM::GetCheckSolutionPieces(bool blackIsThreatened) {
    std::vector<TileVM*> result;
    for (TileVM& tile : _tiles) {
        if (!tile.Piece || tile.Piece->IsBlack != blackIsThreatened)
            continue;
        for (TileVM* target : BoardVMExtensions::GetTilesPieceCanMove(*this, *tile.Piece, tile.Coordinates))
            if (MoveCanBeDone(tile, *target))
                result.push_back(&tile);
    }
    return result;
}

bool BoardVM::HasLegalMove(bool black) {
    // One test serves the whole search because each simulation puts the pieces back before the
    // next question.
    MoveTest test(*this, black);
    for (TileVM& tile : _tiles) {
        if (!tile.Piece || tile.Piece->IsBlack != black)
            continue;
        for (TileVM* target : BoardVMExtensions::GetTilesPieceCanMove(*this, *tile.Piece, tile.Coordinates))
            if (test.CanBeDone(tile, *target))
                return true;
    }
    return false;
}

void BoardVM::AddHistoryItem(const HistoryEntry& history) {
    // The previous move's flag has been cleared by now, so its tile is recorded as it was: flagged
    // and empty. The piece is dropped because the new move may have just landed there. Being last
    // in the list, this snapshot wins over an earlier one of the same tile.
    if (!History.empty() && History.back()->EnPassant) {
        TileVM snapshot = At(*History.back()->EnPassant).Copy();
        snapshot.Piece.reset();
        snapshot.EnPassant = true;
        history->Tiles.push_back(std::move(snapshot));
    }
    History.push_back(history);
}

std::string BoardVM::AddCheckToCommand(std::string command, bool checkBlackKing) {
    command += CheckSign(checkBlackKing);
    return command;
}

void BoardVM::UndoLastMove() {
    if (PromotionChooserVisible)
        PromotionChooserVisible(false);
    if (History.empty())
        return;
    // Drops the flag raised by the move being undone. It has to happen before the snapshots are
    // applied, as they may bring the earlier flag back.
    if (const int ep = FirstEnPassant(); ep >= 0)
        _tiles[ep].EnPassant = false;
    // Holds its own share of the entry rather than a reference into History, which is popped
    // below.
    const HistoryEntry last = History.back();
    for (const TileVM& snapshot : last->Tiles) {
        TileVM& live = At(snapshot.Coordinates);
        live.Piece = snapshot.Piece;
        live.EnPassant = snapshot.EnPassant;
        // Castling requires an unmoved king, so king and rook get back their right to castle.
        if (last->WasCastling && live.Piece && live.Piece->IsMoved())
            live.Piece->MovedOnce = false;
    }
    History.pop_back();
    // The set-up flag belongs to no history entry, so no snapshot carries it; it is valid again
    // only when every move has been taken back.
    if (History.empty() && _initialEnPassant)
        At(*_initialEnPassant).EnPassant = true;
    UpdateLayout();
}

void BoardVM::UndoCommand(BoardVM& vm) {
    // Leaves the turn alone when there is nothing to undo. UndoLastMove itself does not switch
    // sides, which is why MovePiece can use it to refuse a move.
    if (vm.History.empty())
        return;
    vm.UndoLastMove();
    vm.ClearStates();
    vm.SwitchActivePlayer();
    vm.MakePlayerTilesSelectable(vm.ActivePlayer);
}

PgnPlayer BoardVM::SwitchActivePlayer() {
    ActivePlayer = ActivePlayer != PgnPlayer::Black ? PgnPlayer::Black : PgnPlayer::White;
    return ActivePlayer;
}

void BoardVM::PromoteToCommand(PgnChessPiece pgnChessPiece) {
    TileVM* pawn = nullptr;
    for (TileVM& tile : _tiles)
        if (tile.Piece && tile.Piece->Piece == PgnChessPiece::Pawn && tile.Piece->PromotingTo) {
            pawn = &tile;
            break;
        }
    if (!pawn)
        return;
    // Copied out first, because MovePiece empties the pawn's tile. The pawn pointer is to the
    // tile, so it stays valid afterwards.
    const PgnCoordinate destination = *pawn->Piece->PromotingTo;
    HistoryEntry entry = MovePiece(pawn->Coordinates, destination, pgnChessPiece);
    if (PromotionChooserVisible)
        PromotionChooserVisible(false);
    if (!entry) {
        // Refused: back to choosing a move for the side to move.
        if (pawn->Piece)
            pawn->Piece->PromotingTo.reset();
        // The pawn is back on its square and the turn has not passed, so the same player chooses
        // again.
        ClearStates();
        MakePlayerTilesSelectable(ActivePlayer);
        UpdateLayout();
        return;
    }
    HandOver(entry);
    UpdateLayout();
}

void BoardVM::PassTurn() {
    ClearStates();
    SwitchActivePlayer();
    MakePlayerTilesSelectable(ActivePlayer);
}

void BoardVM::HandOver(const HistoryEntry& entry) {
    // The turn changes before the owner is told, so OnMovement already sees the next side in
    // ActivePlayer and its pieces selectable.
    PassTurn();
    if (OnMovement)
        OnMovement(entry);
}

} // namespace zodi
