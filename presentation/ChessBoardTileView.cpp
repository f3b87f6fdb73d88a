/*
 * Turns the state of one bound TileVM into the values a square's QML delegate draws. SetPiece
 * stores the tile and hooks its update callback to Render, which merges the tile with what the
 * board view adds and signals only when the outcome differs. Taps go the other way, to the board
 * view when there is one, else straight to the tile.
 */
#include "presentation/ChessBoardTileView.h"

#include <tuple>

#include "presentation/ChessBoardView.h"
#include "presentation/GlobalScript.h"
#include "presentation/SpokenMove.h"
#include "presentation/SquareLook.h"

namespace zodi {

QString PieceDisplayName(const PgnChessPieceModel& piece) { return PieceName(piece.IsBlack, piece.Piece, false); }

ChessBoardTileView::ChessBoardTileView(QQuickItem* parent) : QQuickItem(parent) {}

QColor ChessBoardTileView::StateHexColor(const TileVM& tile) {
    const Argb c = tile.StateColor();
    return QColor(c.R, c.G, c.B, c.A);
}

void ChessBoardTileView::SetPiece(TileVM* model) {
    // A null model unbinds the square: Render and Clicked then return at once, and the values
    // drawn last stay.
    _model = model;
    if (!model)
        return;
    // The callback lives in the model, which may outlast this item, so it holds a guarded pointer.
    QPointer<ChessBoardTileView> self(this);
    model->UpdateRender = [self] {
        if (self)
            self->Render();
    };
    Render();
}

void ChessBoardTileView::Render() {
    if (!_model)
        return;
    const TileVM& tile = *_model;
    const SquareLook look = LookOf(tile, _boardView ? _boardView->ContextOf(tile) : SquareContext{});
    const GlobalScript* root = GlobalScript::I.data();
    QUrl source;
    if (root)
        source = look.Piece ? root->PieceImage(*look.Piece) : look.Marker ? root->XImage() : QUrl();
    const bool pieceVisible = look.Piece.has_value() || look.Marker;

    // The square is named after what stands on it in the position, whatever a drag or slide shows.
    const QString coordinate = QString::fromStdString(tile.Coordinates.ToSan());
    //: a square and what stands on it: "c8, white knight"
    const QString name = tr("%1, %2").arg(coordinate, tile.Piece ? PieceDisplayName(*tile.Piece) : tr("empty"));

    // Redraw only what changed: an idle board draws nothing new.
    const auto state = [&] {
        // A tuple of references to the members, in the same order as the values in next; a new
        // property needs its place in both.
        return std::tie(_dark, _coordinate, _pieceSource, _pieceVisible, _marker, _stateColor, _selectable,
                        _targetDot, _captureMark, _outline, _thinOutline, _lastFrom, _lastTo, _inCheck, _mated,
                        _number, _cursorShown, _focused, _accessibleName, _accessibleDescription);
    };
    const auto next = std::make_tuple(
        tile.IsEven, coordinate, source, pieceVisible, look.Marker, look.Color, tile.CanBeSelected, look.TargetDot,
        look.CaptureMark, look.Selected, look.ThinOutline, look.LastFrom, look.LastTo,
        look.Check != CheckMark::None, look.Check == CheckMark::Mate, look.Number, look.Cursor, look.Focused, name,
        look.Description);
    if (state() == next)
        return;
    // Assigning through the references writes all the members at once, before the signal lets QML
    // read them.
    state() = next;
    // A square that stops being selectable under a resting pointer gets no exit event, so its
    // border goes here.
    if (!_selectable)
        SetBorderVisible(false);
    emit renderChanged();
}

void ChessBoardTileView::Clicked() {
    if (!_model)
        return;
    if (_boardView)
        _boardView->Tap(*_model);
    else if (_model->CanBeSelected && _model->Tapped)
        GlobalScript::Guard("A move", [this] { _model->Tapped(*_model); });
}

void ChessBoardTileView::PointerEnter() {
    if (_model && _model->CanBeSelected)
        SetBorderVisible(true);
}

void ChessBoardTileView::PointerExit() { SetBorderVisible(false); }

void ChessBoardTileView::SetBorderVisible(bool visible) {
    if (_borderVisible == visible)
        return;
    _borderVisible = visible;
    emit borderVisibleChanged();
}

} // namespace zodi
