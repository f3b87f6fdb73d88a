#pragma once
// Draws one BoardVM as an 8 x 8 grid of squares, White at the bottom, and shows the promotion
// chooser when the board asks for it.

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QSizeF>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace zodi {

class BoardVM;

class ChessBoardView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* tilesContainer MEMBER _tilesContainer NOTIFY containersChanged)
    Q_PROPERTY(QQuickItem* promotionChooserContainer MEMBER _promotionChooserContainer NOTIFY containersChanged)
    Q_PROPERTY(QQuickItem* promotionPiecesContainer MEMBER _promotionPiecesContainer NOTIFY containersChanged)
    Q_PROPERTY(qreal side READ Side NOTIFY layoutChanged)
    Q_PROPERTY(qreal cellSize READ CellSize NOTIFY layoutChanged)
    Q_PROPERTY(qreal promotionCellSize READ PromotionCellSize NOTIFY layoutChanged)
    Q_PROPERTY(QPointF tilesOffset READ TilesOffset NOTIFY layoutChanged)
    Q_PROPERTY(bool promotionChooserVisible READ PromotionChooserVisible NOTIFY promotionChanged)
    // Queen, rook, knight and bishop of the promoting side.
    Q_PROPERTY(QVariantList promotionImages READ PromotionImages NOTIFY promotionChanged)
    // Show a dot on every selectable empty square (boards whose taps are the player's only moves).
    Q_PROPERTY(bool markSelectableSquares READ MarkSelectableSquares WRITE SetMarkSelectableSquares NOTIFY
                   markSelectableSquaresChanged)

public:
    explicit ChessBoardView(QQuickItem* parent = nullptr);
    ~ChessBoardView() override;

    // Binds the view to board and builds the 64 squares; owner, when given, keeps the board alive as
    // long as the view.
    void WireModel(BoardVM* board, std::shared_ptr<void> owner = {});
    [[nodiscard]] BoardVM* Board() const { return _board; }

    // Sizes the squares, the grid and the promotion chooser to the board area.
    Q_INVOKABLE void AdjustScale();

    Q_INVOKABLE void PromoteToQueen();
    Q_INVOKABLE void PromoteToRook();
    Q_INVOKABLE void PromoteToKnight();
    Q_INVOKABLE void PromoteToBishop();

    [[nodiscard]] qreal Side() const { return _side; }
    [[nodiscard]] qreal CellSize() const { return _cell; }
    [[nodiscard]] qreal PromotionCellSize() const { return 2 * _cell; }
    [[nodiscard]] QPointF TilesOffset() const { return {_cell / 125, _cell / 75}; }
    [[nodiscard]] bool PromotionChooserVisible() const { return _promotionChooserVisible; }
    [[nodiscard]] QVariantList PromotionImages() const;
    [[nodiscard]] bool MarkSelectableSquares() const { return _markSelectable; }
    void SetMarkSelectableSquares(bool mark);

    // side x 0.125 x 0.9268: the squares leave a margin for the coordinates.
    [[nodiscard]] static qreal CellFor(qreal side) { return side * 0.125 * 0.9268; }

signals:
    void containersChanged();
    void layoutChanged();
    void promotionChanged();
    void markSelectableSquaresChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void SetPromotionChooserVisible(bool visible);
    void Promote(int piece);
    void Update();

    BoardVM* _board = nullptr;
    std::shared_ptr<void> _owner;
    QQuickItem* _tilesContainer = nullptr;
    QQuickItem* _promotionChooserContainer = nullptr;
    QQuickItem* _promotionPiecesContainer = nullptr;
    QSizeF _lastScreenVector{0, 0};
    qreal _side = 0;
    qreal _cell = 0;
    bool _promotionChooserVisible = false;
    bool _promotionIsBlack = false;
    bool _markSelectable = false;
};

} // namespace zodi
