#pragma once
// One board square bound to one TileVM: the piece or the marker, the state colour and shapes, the
// last-move marks, a king in check, the keyboard cursor, the hover border, and the tap forwarded to the
// board.

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "board/TileVM.h"
#include "presentation/SpokenMove.h"

namespace zodi {

class ChessBoardView;

class ChessBoardTileView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool dark READ Dark NOTIFY renderChanged)
    Q_PROPERTY(QString coordinate READ Coordinate NOTIFY renderChanged)
    // The piece's image, or on an empty marked square the marker's.
    Q_PROPERTY(QUrl pieceSource READ PieceSource NOTIFY renderChanged)
    Q_PROPERTY(bool pieceVisible READ PieceVisible NOTIFY renderChanged)
    Q_PROPERTY(bool marker READ Marker NOTIFY renderChanged)
    Q_PROPERTY(QColor stateColor READ StateColor NOTIFY renderChanged)
    Q_PROPERTY(bool selectable READ Selectable NOTIFY renderChanged)
    Q_PROPERTY(bool targetDot READ TargetDot NOTIFY renderChanged)
    Q_PROPERTY(bool captureMark READ CaptureMark NOTIFY renderChanged)
    // The selected piece's square.
    Q_PROPERTY(bool outline READ Outline NOTIFY renderChanged)
    // A promotion square, a square of a shown solution, a visited square.
    Q_PROPERTY(bool thinOutline READ ThinOutline NOTIFY renderChanged)
    Q_PROPERTY(bool lastFrom READ LastFrom NOTIFY renderChanged)
    Q_PROPERTY(bool lastTo READ LastTo NOTIFY renderChanged)
    // The king on the square is in check, or checkmated.
    Q_PROPERTY(bool inCheck READ InCheck NOTIFY renderChanged)
    Q_PROPERTY(bool mated READ Mated NOTIFY renderChanged)
    // A number written on the square (a tour's order of visits); 0 for none.
    Q_PROPERTY(int number READ Number NOTIFY renderChanged)
    // The keyboard cursor's ring, and the focused state that assistive technology reads.
    Q_PROPERTY(bool cursorShown READ CursorShown NOTIFY renderChanged)
    Q_PROPERTY(bool focused READ Focused NOTIFY renderChanged)
    Q_PROPERTY(bool borderVisible READ BorderVisible NOTIFY borderVisibleChanged)
    Q_PROPERTY(QString accessibleName READ AccessibleName NOTIFY renderChanged)
    Q_PROPERTY(QString accessibleDescription READ AccessibleDescription NOTIFY renderChanged)

public:
    explicit ChessBoardTileView(QQuickItem* parent = nullptr);

    // Binds the square to model, installs its render action as the model's UpdateRender and runs it.
    void SetPiece(TileVM* model);
    // The board view that knows what the tile alone does not (last moves, cursor, drag, slide).
    void SetBoardView(ChessBoardView* view) { _boardView = view; }
    [[nodiscard]] TileVM* Model() const { return _model; }
    // Draws the square again from its model and its board view.
    void Render();

    // The status colour of the bound model: the first state that holds wins.
    [[nodiscard]] static QColor StateHexColor(const TileVM& tile);

    Q_INVOKABLE void Clicked();
    Q_INVOKABLE void PointerEnter();
    Q_INVOKABLE void PointerExit();

    [[nodiscard]] bool Dark() const { return _dark; }
    [[nodiscard]] QString Coordinate() const { return _coordinate; }
    [[nodiscard]] QUrl PieceSource() const { return _pieceSource; }
    [[nodiscard]] bool PieceVisible() const { return _pieceVisible; }
    [[nodiscard]] bool Marker() const { return _marker; }
    [[nodiscard]] QColor StateColor() const { return _stateColor; }
    [[nodiscard]] bool Selectable() const { return _selectable; }
    [[nodiscard]] bool TargetDot() const { return _targetDot; }
    [[nodiscard]] bool CaptureMark() const { return _captureMark; }
    [[nodiscard]] bool Outline() const { return _outline; }
    [[nodiscard]] bool ThinOutline() const { return _thinOutline; }
    [[nodiscard]] bool LastFrom() const { return _lastFrom; }
    [[nodiscard]] bool LastTo() const { return _lastTo; }
    [[nodiscard]] bool InCheck() const { return _inCheck; }
    [[nodiscard]] bool Mated() const { return _mated; }
    [[nodiscard]] int Number() const { return _number; }
    [[nodiscard]] bool CursorShown() const { return _cursorShown; }
    [[nodiscard]] bool Focused() const { return _focused; }
    [[nodiscard]] bool BorderVisible() const { return _borderVisible; }
    [[nodiscard]] QString AccessibleName() const { return _accessibleName; }
    [[nodiscard]] QString AccessibleDescription() const { return _accessibleDescription; }

signals:
    void renderChanged();
    void borderVisibleChanged();

private:
    void SetBorderVisible(bool visible);

    TileVM* _model = nullptr;
    QPointer<ChessBoardView> _boardView;
    bool _dark = false;
    QString _coordinate;
    QUrl _pieceSource;
    bool _pieceVisible = false;
    bool _marker = false;
    QColor _stateColor = Qt::transparent;
    bool _selectable = false;
    bool _targetDot = false;
    bool _captureMark = false;
    bool _outline = false;
    bool _thinOutline = false;
    bool _lastFrom = false;
    bool _lastTo = false;
    bool _inCheck = false;
    bool _mated = false;
    int _number = 0;
    bool _cursorShown = false;
    bool _focused = false;
    bool _borderVisible = false;
    QString _accessibleName;
    QString _accessibleDescription;
};

} // namespace zodi
