#pragma once
// Draws one BoardVM as an 8 x 8 grid of squares, White at the bottom, and shows the promotion
// chooser when the board asks for it. Takes the player's input in three forms, all ending in the same
// taps: clicks, drags of a piece onto a target, and a keyboard cursor tapped with Enter or Space. Marks
// the last move of each side, and slides a move that the player did not make (the opponent's answer, a
// shown solution) to its square; the board takes no input while a piece slides.

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QSizeF>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "presentation/SquareLook.h"

class QVariantAnimation;

namespace zodi {

class BoardVM;
class ChessBoardTileView;
class MovementHistoryModel;

class ChessBoardView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // QML property names begin in lower case: these three are the fields TilesContainer,
    // PromotionChooserContainer and PromotionPiecesContainer.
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
    // The piece that a drag carries or that slides to its square, centred on floatingPos.
    Q_PROPERTY(QUrl floatingPiece READ FloatingPiece NOTIFY floatingChanged)
    Q_PROPERTY(bool floatingVisible READ FloatingVisible NOTIFY floatingChanged)
    Q_PROPERTY(QPointF floatingPos READ FloatingPos NOTIFY floatingPosChanged)
    Q_PROPERTY(bool sliding READ Sliding NOTIFY floatingChanged)
    Q_PROPERTY(int slideDuration READ SlideDuration WRITE SetSlideDuration NOTIFY slideDurationChanged)
    // The square under the keyboard cursor ("e4").
    Q_PROPERTY(QString cursorSquare READ CursorSquare NOTIFY cursorChanged)
    Q_PROPERTY(bool hoverSelectable READ HoverSelectable NOTIFY hoverChanged)
    // The move field beside the board, for moves typed as SAN or as two squares; M opens it.
    Q_PROPERTY(bool moveFieldOpen READ MoveFieldOpen NOTIFY moveFieldChanged)
    // The pieces of each side in words, the board's description for assistive technology.
    Q_PROPERTY(QString positionText READ PositionText NOTIFY positionTextChanged)

public:
    explicit ChessBoardView(QQuickItem* parent = nullptr);
    ~ChessBoardView() override;

    // Binds the view to board and builds the 64 squares; owner, when given, keeps the board alive as
    // long as the view. The page tells which board it is (a game's, or a riddle's with shapes of its own).
    void WireModel(BoardVM* board, std::shared_ptr<void> owner = {}, BoardUse use = BoardUse::Game);
    [[nodiscard]] BoardVM* Board() const { return _board; }
    // A move made before the board's position (the riddle that starts after 1. e4): marked as its
    // side's last move until that side moves on the board.
    void SetMoveBefore(PgnCoordinate from, PgnCoordinate to, bool black);
    // A number drawn on each square (0: none), asked at every redraw: the order of a tour's squares.
    void SetSquareNumbers(std::function<int(const TileVM&)> numbers);

    // Sizes the squares, the grid and the promotion chooser to the board area.
    Q_INVOKABLE void AdjustScale();

    // What the page adds to what the board says.
    struct PageWords {
        // Where the puzzle stands, said after the position: "White to move, mate in 2."
        std::function<QString()> Situation;
        // Why no square takes a tap now ("Black is thinking."); empty: the board says so in general.
        std::function<QString()> Locked;
    };
    void SetPageWords(PageWords words) { _words = std::move(words); }

    // The move field: open, closed (the board takes the focus back), and a move typed into it, played
    // through the taps a player would make. Empty when the move was played, else why not, also said.
    Q_INVOKABLE void OpenMoveField();
    Q_INVOKABLE void CloseMoveField();
    Q_INVOKABLE QString PlayTyped(const QString& text);
    [[nodiscard]] bool MoveFieldOpen() const { return _moveFieldOpen; }
    // Why a tap on the square does nothing; empty when it does something.
    [[nodiscard]] QString RefusedTap(const TileVM& tile) const;
    [[nodiscard]] QString PositionText() const { return _positionText; }
    // Says the whole position with the page's situation (L), or one rank or file (1-8, Shift+1-8).
    void SayPosition();
    void SayLine(int number, bool file);

    Q_INVOKABLE void PromoteToQueen();
    Q_INVOKABLE void PromoteToRook();
    Q_INVOKABLE void PromoteToKnight();
    Q_INVOKABLE void PromoteToBishop();
    // The chooser answered with Escape: no promotion, the pawn selected again.
    Q_INVOKABLE void CancelPromotion();

    // Mouse or touch, in the view's coordinates.
    Q_INVOKABLE void PointerPressed(qreal x, qreal y);
    Q_INVOKABLE void PointerMoved(qreal x, qreal y, bool pressed);
    Q_INVOKABLE void PointerReleased(qreal x, qreal y);
    Q_INVOKABLE void PointerCanceled();
    Q_INVOKABLE void PointerExited();

    // The player's tap on a square, however given; ignored while the board takes no input.
    void Tap(TileVM& tile);
    [[nodiscard]] bool AcceptsInput() const;
    // What the square's view needs beyond its tile.
    [[nodiscard]] SquareContext ContextOf(const TileVM& tile);

    [[nodiscard]] qreal Side() const { return _side; }
    [[nodiscard]] qreal CellSize() const { return _cell; }
    [[nodiscard]] qreal PromotionCellSize() const { return 2 * _cell; }
    [[nodiscard]] QPointF TilesOffset() const { return {_cell / 125, _cell / 75}; }
    [[nodiscard]] bool PromotionChooserVisible() const { return _promotionChooserVisible; }
    [[nodiscard]] QVariantList PromotionImages() const;
    [[nodiscard]] QUrl FloatingPiece() const { return _floatingPiece; }
    [[nodiscard]] bool FloatingVisible() const { return _dragging || _sliding; }
    [[nodiscard]] QPointF FloatingPos() const { return _floatingPos; }
    [[nodiscard]] bool Sliding() const { return _sliding; }
    [[nodiscard]] int SlideDuration() const { return _slideDuration; }
    void SetSlideDuration(int ms);
    [[nodiscard]] QString CursorSquare() const;
    // Back to the first piece that may move (a new problem); the square's spoken name under it.
    void ResetCursor();
    [[nodiscard]] QString CursorName() const;
    // The square under the cursor while the board has the focus: what assistive technology hears as
    // focused within the board; null otherwise.
    [[nodiscard]] QQuickItem* FocusedSquare() const;
    // Tells assistive technology that the focused square has the focus (after the board's own focus).
    void NotifyCursorFocus();
    // "c8, white knight selected. It can go to d6 or e7."
    [[nodiscard]] static QString SelectionText(const BoardVM& board, int index);
    [[nodiscard]] bool HoverSelectable() const { return _hoverSelectable; }
    [[nodiscard]] BoardUse Use() const { return _use; }
    // Where the square's centre is, in the view's coordinates.
    [[nodiscard]] QPointF SquareCentre(int index) const;

    // side x 0.125 x 0.9268: the squares leave a margin for the coordinates.
    [[nodiscard]] static qreal CellFor(qreal side) { return side * 0.125 * 0.9268; }

signals:
    void containersChanged();
    void layoutChanged();
    void promotionChanged();
    void floatingChanged();
    void floatingPosChanged();
    void slideDurationChanged();
    void cursorChanged();
    void hoverChanged();
    void moveFieldChanged();
    // M was pressed: the field takes the focus, open or not before.
    void moveFieldFocusRequested();
    void positionTextChanged();
    // The player tapped a square (whatever the tap did).
    void tapped();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void SetPromotionChooserVisible(bool visible);
    // The square of the side to move's selected piece, -1 when none.
    [[nodiscard]] int PlayerSelection() const;
    void Promote(int piece);
    void Update();
    void RenderAll();
    // The square under a point of the view, -1 off the board.
    [[nodiscard]] int SquareAt(QPointF point) const;
    [[nodiscard]] TileVM* TileOf(int index) const;
    [[nodiscard]] bool CanDrag(const TileVM& tile) const;
    [[nodiscard]] bool IsDropTarget(const TileVM& tile) const;
    void StartDrag(int from, QPointF point);
    void EndDrag(int target);
    void SetFloatingPos(QPointF point);
    void SetHover(int index);
    // Follows the board's moves: the last move of each side, and a slide for a move made elsewhere.
    void FollowHistory();
    // Finds the king in check, and whether it is mated, once for each new position.
    void FollowCheck();
    void MarkLastMoves();
    void PlayMoveSound(const MovementHistoryModel& entry);
    void StartSlide(const MovementHistoryModel& entry);
    void StopSlide();
    void MoveCursor(int rows, int cols);
    void TakeKeys();
    void UpdatePositionText();
    // A tap on behalf of the move field: its selection is not said.
    void TapQuietly(TileVM& tile);
    void PlaceCursor();
    void TakeFocus();

    BoardVM* _board = nullptr;
    std::shared_ptr<void> _owner;
    QQuickItem* _tilesContainer = nullptr;
    QQuickItem* _promotionChooserContainer = nullptr;
    QQuickItem* _promotionPiecesContainer = nullptr;
    std::array<QPointer<ChessBoardTileView>, 64> _squares{};
    QSizeF _lastScreenVector{0, 0};
    qreal _side = 0;
    qreal _cell = 0;
    bool _promotionChooserVisible = false;
    bool _promotionIsBlack = false;
    BoardUse _use = BoardUse::Game;
    bool _focusPending = false;

    // Taps by the player are running: a move made now is the player's own.
    int _inputDepth = 0;

    // Last moves, as last seen in the board's history.
    std::size_t _historySize = 0;
    const MovementHistoryModel* _historyBack = nullptr;
    std::array<LastMoveMark, 64> _lastMoves{};
    std::array<bool, 64> _lastMoveByBlack{};
    struct MoveBefore {
        int From, To;
        bool Black;
    };
    std::optional<MoveBefore> _moveBefore;
    std::function<int(const TileVM&)> _squareNumbers;

    // The position last looked at for a check, and its checked king's square (-1 when none).
    std::array<OptionalPiece, 64> _checkPosition{};
    bool _checkKnown = false;
    int _checkSquare = -1;
    bool _mate = false;

    // Drag
    int _pressSquare = -1;
    QPointF _pressPoint;
    bool _dragging = false;
    int _dragFrom = -1;
    int _selectedBeforeDrag = -1;
    int _hover = -1;
    bool _hoverSelectable = false;

    // Slide
    QVariantAnimation* _slide = nullptr;
    static constexpr int kSlideMs = 250;
    int _slideDuration = kSlideMs;
    bool _sliding = false;
    int _slideTo = -1;
    OptionalPiece _slidePiece;
    OptionalPiece _slideCaptured;
    QUrl _floatingPiece;
    QPointF _floatingPos;

    PageWords _words;
    bool _moveFieldOpen = false;
    bool _quiet = false;
    QString _positionText;

    int _cursor = -1;
    // The cursor's ring shows once the keyboard is used, and hides at the next press of the pointer.
    bool _cursorVisible = false;
};

} // namespace zodi
