#include "presentation/ChessBoardView.h"

#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <vector>

#include "board/BoardVM.h"
#include "presentation/ChessBoardTileView.h"
#include "presentation/GlobalScript.h"

namespace zodi {

ChessBoardView::ChessBoardView(QQuickItem* parent) : QQuickItem(parent) {}

ChessBoardView::~ChessBoardView() {
    // The board's callbacks into this view check that it still exists; the board itself may be gone.
    if (_board && _owner)
        _board->PromotionChooserVisible = nullptr;
}

void ChessBoardView::componentComplete() {
    QQuickItem::componentComplete();
    if (GlobalScript::I)
        GlobalScript::I->AddFrameListener(this, [this] { Update(); });
}

void ChessBoardView::WireModel(BoardVM* board, std::shared_ptr<void> owner) {
    if (_board && _board != board)
        _board->PromotionChooserVisible = nullptr;
    _board = board;
    _owner = std::move(owner);
    SetPromotionChooserVisible(false);
    if (!board)
        return;
    QPointer<ChessBoardView> self(this);
    board->PromotionChooserVisible = [self](bool visible) {
        if (self)
            self->SetPromotionChooserVisible(visible);
    };

    if (!_tilesContainer)
        return;
    const auto old = _tilesContainer->childItems();
    for (QQuickItem* square : old) {
        square->setParentItem(nullptr);
        square->deleteLater();
    }

    // Rows 8 down to 1, each from a to h: White at the bottom.
    std::vector<TileVM*> tiles;
    for (TileVM& tile : board->Tiles())
        tiles.push_back(&tile);
    std::stable_sort(tiles.begin(), tiles.end(), [](const TileVM* a, const TileVM* b) {
        return 10 * a->Coordinates.Row - a->Coordinates.Col() > 10 * b->Coordinates.Row - b->Coordinates.Col();
    });
    QQmlComponent* squareTemplate = GlobalScript::I ? GlobalScript::I->SquareTemplate() : nullptr;
    for (TileVM* tile : tiles) {
        QQuickItem* item = GlobalScript::CreateItem(squareTemplate, _tilesContainer);
        if (!item)
            continue;
        item->setScale(1);
        if (auto* view = qobject_cast<ChessBoardTileView*>(item)) {
            view->SetMarkSelectable(_markSelectable);
            view->SetPiece(tile);
        }
    }
    AdjustScale();
}

void ChessBoardView::SetMarkSelectableSquares(bool mark) {
    if (_markSelectable == mark)
        return;
    _markSelectable = mark;
    if (_tilesContainer)
        for (QQuickItem* item : _tilesContainer->childItems())
            if (auto* view = qobject_cast<ChessBoardTileView*>(item))
                view->SetMarkSelectable(mark);
    emit markSelectableSquaresChanged();
}

void ChessBoardView::AdjustScale() {
    const qreal side = std::min(width(), height());
    const qreal cell = CellFor(side);
    if (_promotionChooserContainer)
        _promotionChooserContainer->setSize(QSizeF(side, side));
    if (_tilesContainer) {
        for (QQuickItem* square : _tilesContainer->childItems())
            square->setSize(QSizeF(cell, cell));
    }
    if (side == _side && cell == _cell)
        return;
    _side = side;
    _cell = cell;
    emit layoutChanged();
}

void ChessBoardView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        AdjustScale();
}

void ChessBoardView::Update() {
    const QQuickWindow* w = window();
    if (!w)
        return;
    const QSizeF screen(w->width(), w->height());
    if (std::abs(screen.width() - _lastScreenVector.width()) <= 0.1 &&
        std::abs(screen.height() - _lastScreenVector.height()) <= 0.1)
        return;
    _lastScreenVector = screen;
    // The layout settles within this frame; adjust at the next one.
    QPointer<ChessBoardView> self(this);
    if (GlobalScript::I)
        GlobalScript::I->RunOnMain([self] {
            if (self)
                self->AdjustScale();
        });
}

void ChessBoardView::SetPromotionChooserVisible(bool visible) {
    const bool black = _board && _board->PromotionIsBlack;
    if (visible == _promotionChooserVisible && black == _promotionIsBlack)
        return;
    _promotionChooserVisible = visible;
    _promotionIsBlack = black;
    if (_promotionChooserContainer)
        _promotionChooserContainer->setVisible(visible);
    emit promotionChanged();
}

QVariantList ChessBoardView::PromotionImages() const {
    QVariantList images;
    if (!GlobalScript::I)
        return images;
    for (PgnChessPiece kind : {PgnChessPiece::Queen, PgnChessPiece::Rook, PgnChessPiece::Knight, PgnChessPiece::Bishop})
        images << GlobalScript::I->PieceImage(PgnChessPieceModel(kind, _promotionIsBlack));
    return images;
}

void ChessBoardView::Promote(int piece) {
    if (!_board)
        return;
    GlobalScript::Guard("A promotion", [&] { _board->PromoteToCommand(static_cast<PgnChessPiece>(piece)); });
}

void ChessBoardView::PromoteToQueen() { Promote(static_cast<int>(PgnChessPiece::Queen)); }
void ChessBoardView::PromoteToRook() { Promote(static_cast<int>(PgnChessPiece::Rook)); }
void ChessBoardView::PromoteToKnight() { Promote(static_cast<int>(PgnChessPiece::Knight)); }
void ChessBoardView::PromoteToBishop() { Promote(static_cast<int>(PgnChessPiece::Bishop)); }

} // namespace zodi
