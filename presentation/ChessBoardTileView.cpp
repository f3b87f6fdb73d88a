#include "presentation/ChessBoardTileView.h"

#include <QPointer>
#include <QStringList>

#include "presentation/GlobalScript.h"

namespace zodi {

QString PieceDisplayName(const PgnChessPieceModel& piece) {
    QString kind = QString::fromLatin1(EnumName(piece.Piece)).toLower();
    return (piece.IsBlack ? QStringLiteral("black ") : QStringLiteral("white ")) + kind;
}

ChessBoardTileView::ChessBoardTileView(QQuickItem* parent) : QQuickItem(parent) {}

QColor ChessBoardTileView::StateHexColor(const TileVM& tile) {
    const Argb c = tile.StateColor();
    return QColor(c.R, c.G, c.B, c.A);
}

void ChessBoardTileView::SetPiece(TileVM* model) {
    _model = model;
    if (!model)
        return;
    QPointer<ChessBoardTileView> self(this);
    model->UpdateRender = [self] {
        if (self)
            self->Render();
    };
    Render();
}

void ChessBoardTileView::SetMarkSelectable(bool mark) {
    if (_markSelectable == mark)
        return;
    _markSelectable = mark;
    if (_model)
        Render();
}

void ChessBoardTileView::Render() {
    if (!_model)
        return;
    const TileVM& tile = *_model;
    const GlobalScript* root = GlobalScript::I.data();

    bool pieceVisible = true;
    bool markerShown = false;
    QUrl source;
    if (!tile.Piece) {
        if (tile.Marked && root) {
            markerShown = true;
            source = root->XImage();
        } else {
            pieceVisible = false;
        }
    } else if (root) {
        source = root->PieceImage(*tile.Piece);
    }

    const QString coordinate = QString::fromStdString(tile.Coordinates.ToSan());
    const QString name = coordinate + ' ' + (tile.Piece ? PieceDisplayName(*tile.Piece) : QStringLiteral("empty"));
    QStringList states;
    if (tile.IsSelected)
        states << QStringLiteral("selected");
    if (tile.CanMoveTo)
        states << (tile.Piece ? QStringLiteral("can be captured") : QStringLiteral("can move here"));
    if (tile.Marked)
        states << QStringLiteral("last move from here");
    if (tile.IsHilighted)
        states << QStringLiteral("highlighted");
    if (tile.EnPassant)
        states << QStringLiteral("en passant square");

    const bool targetDot = !tile.Piece && (tile.CanMoveTo || (_markSelectable && tile.CanBeSelected));
    const bool captureRing = tile.Piece.has_value() && (tile.CanMoveTo || tile.IsUnderAttack);
    const bool outline = tile.IsSelected || tile.IsHilighted || tile.Marked;
    const bool thinOutline = outline && !tile.IsSelected && !tile.Marked;
    const QColor color = StateHexColor(tile);
    const QString description = states.join(QStringLiteral(", "));

    // Redraw only what changed: an idle board draws nothing new.
    if (_dark == tile.IsEven && _coordinate == coordinate && _pieceSource == source && _pieceVisible == pieceVisible &&
        _markerShown == markerShown && _stateColor == color && _selectable == tile.CanBeSelected &&
        _targetDot == targetDot && _captureRing == captureRing && _outline == outline && _thinOutline == thinOutline &&
        _accessibleName == name && _accessibleDescription == description)
        return;
    _dark = tile.IsEven;
    _coordinate = coordinate;
    _pieceSource = source;
    _pieceVisible = pieceVisible;
    _markerShown = markerShown;
    _stateColor = color;
    _selectable = tile.CanBeSelected;
    _targetDot = targetDot;
    _captureRing = captureRing;
    _outline = outline;
    _thinOutline = thinOutline;
    _accessibleName = name;
    _accessibleDescription = description;
    if (!_selectable)
        SetBorderVisible(false);
    emit renderChanged();
}

void ChessBoardTileView::Clicked() {
    if (_model && _model->CanBeSelected && _model->Tapped)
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
