/*
 * Shows a BoardVM as 64 squares and turns pointer, keyboard and typed input into taps on its
 * tiles. WireModel binds a board and builds the squares; from then on input runs through Tap to
 * the tile's own handler, and the board's LayoutUpdated callback leads to FollowHistory, which
 * marks the last moves, plays the sound and may start a slide. Squares ask ContextOf for what
 * their tile does not know. Dragging, sliding and the promotion chooser share the input state, and
 * AcceptsInput refuses taps during a slide or an open chooser.
 */
#include "presentation/ChessBoardView.h"

#include "presentation/SettingsController.h"
#include "presentation/SoundPlayer.h"

#include <QAccessible>
#include <QEasingCurve>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QStyleHints>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "board/BoardVM.h"
#include "board/BoardVMExtensions.h"
#include "board/MateAI.h"
#include "board/TypedMove.h"
#include "presentation/ChessBoardTileView.h"
#include "presentation/GlobalScript.h"
#include "presentation/Notifier.h"
#include "presentation/Translation.h"
#include "presentation/SpokenMove.h"
#include "presentation/SpokenPosition.h"

namespace zodi {

namespace {

// Indices run 0 to 63 from a1 along each row, while rows and columns count from 1: c8 is row 8,
// column 3, so (8 - 1) * 8 + 3 - 1 = 58, and 58 / 8 + 1 gives back 8.
int RowOf(int index) { return index / 8 + 1; }
int ColOf(int index) { return index % 8 + 1; }
int IndexOf(int row, int col) { return (row - 1) * 8 + col - 1; }

// The square a pending promotion goes to, -1 when none is pending.
int PromotionTarget(const BoardVM& board) {
    // The pending state lives on the pawn itself, as the square it is promoting to; the first such
    // pawn decides.
    for (const TileVM& tile : board.Tiles())
        if (tile.Piece && tile.Piece->Piece == PgnChessPiece::Pawn && tile.Piece->PromotingTo)
            return tile.Piece->PromotingTo->Index();
    return -1;
}

} // namespace

ChessBoardView::ChessBoardView(QQuickItem* parent) : QQuickItem(parent) {
    setActiveFocusOnTab(true);
    // Without animations a move made elsewhere jumps to its square; a new piece set draws at once.
    SettingsController& settings = SettingsController::Instance();
    // A duration of 0 stands for "no slide": StartSlide returns at once for it.
    _slideDuration = settings.Animations() ? kSlideMs : 0;
    connect(&settings, &SettingsController::changed, this, [this] {
        const bool animations = SettingsController::Instance().Animations();
        // Acts only when animations switch on or off, so another positive duration set through
        // SetSlideDuration survives unrelated settings changes.
        if (animations != (_slideDuration > 0))
            SetSlideDuration(animations ? kSlideMs : 0);
        RenderAll();
    });
}

ChessBoardView::~ChessBoardView() {
    // The board's callbacks into this view check that it still exists; the board itself may be gone.
    if (_board && _owner) {
        // Touched only while an owner is held, since that is what keeps the board alive for this
        // view.
        _board->PromotionChooserVisible = nullptr;
        _board->LayoutUpdated = nullptr;
    }
}

void ChessBoardView::componentComplete() {
    QQuickItem::componentComplete();
    // The squares' names and states in the new language.
    connect(&Translation::Instance(), &Translation::languageChanged, this, &ChessBoardView::RenderAll);
    if (GlobalScript::I)
        GlobalScript::I->AddFrameListener(this, [this] { Update(); });
}

void ChessBoardView::WireModel(BoardVM* board, std::shared_ptr<void> owner, BoardUse use) {
    // The board being left must stop calling into this view, or its later updates would be taken
    // for those of the new one.
    if (_board && _board != board) {
        _board->PromotionChooserVisible = nullptr;
        _board->LayoutUpdated = nullptr;
    }
    // Ends the slide while its squares still belong to the old board; left running, it would also
    // keep AcceptsInput false on the new one.
    StopSlide();
    _board = board;
    _owner = std::move(owner);
    _use = use;
    _cursor = -1;
    // Makes FollowCheck work out check and mate afresh instead of trusting the result of the
    // previous board.
    _checkKnown = false;
    // Comes after _board is set, because it reads the promotion colour from the board now wired.
    SetPromotionChooserVisible(false);
    if (!board)
        return;
    QPointer<ChessBoardView> self(this);
    board->PromotionChooserVisible = [self](bool visible) {
        if (self)
            self->SetPromotionChooserVisible(visible);
    };
    board->LayoutUpdated = [self] {
        if (self) {
            self->FollowHistory();
            self->UpdatePositionText();
        }
    };
    UpdatePositionText();
    // The moves already on the board are no news to slide.
    _historySize = board->History.size();
    // Kept beside the size as the identity of the last entry; FollowHistory compares both.
    _historyBack = board->History.empty() ? nullptr : board->History.back().get();

    if (!_tilesContainer)
        return;
    // A copy of the list, as taking a square off its parent changes the container's children
    // during the loop.
    const auto old = _tilesContainer->childItems();
    for (QQuickItem* square : old) {
        square->setParentItem(nullptr);
        // Deleted later, not here, so a square whose own handler led to this call stays valid
        // until that handler returns.
        square->deleteLater();
    }
    _squares.fill(nullptr);

    // Rows 8 down to 1, each from a to h: White at the bottom.
    std::vector<TileVM*> tiles;
    for (TileVM& tile : board->Tiles())
        tiles.push_back(&tile);
    std::stable_sort(tiles.begin(), tiles.end(), [](const TileVM* a, const TileVM* b) {
        // The key is 10 * row - column, largest first: a8 gives 79, h8 gives 72, a7 gives 69 and
        // h1 gives 2, so a whole row comes before the next lower one.
        return 10 * a->Coordinates.Row - a->Coordinates.Col() > 10 * b->Coordinates.Row - b->Coordinates.Col();
    });
    QQmlComponent* squareTemplate = GlobalScript::I ? GlobalScript::I->SquareTemplate() : nullptr;
    for (TileVM* tile : tiles) {
        // When no item can be made, the square's entry in _squares stays null; code that reads the
        // array has to allow for that.
        QQuickItem* item = GlobalScript::CreateItem(squareTemplate, _tilesContainer);
        if (!item)
            continue;
        item->setScale(1);
        if (auto* view = qobject_cast<ChessBoardTileView*>(item)) {
            _squares[tile->Coordinates.Index()] = view;
            // The board view is set before the piece, because SetPiece renders at once and that
            // render already asks for the context.
            view->SetBoardView(this);
            view->SetPiece(tile);
        }
    }
    // The new squares have no size yet, and the geometry may not change again to give them one.
    AdjustScale();
    TakeFocus();
}

// A puzzle page opens with the board in focus.
void ChessBoardView::TakeFocus() {
    if (window())
        forceActiveFocus(Qt::OtherFocusReason);
    else
        _focusPending = true;
}

void ChessBoardView::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // Takes up the focus that TakeFocus had to put off because the view was not in a window yet.
    if (change == ItemSceneChange && value.window && _focusPending) {
        _focusPending = false;
        forceActiveFocus(Qt::OtherFocusReason);
    }
}

void ChessBoardView::SetSlideDuration(int ms) {
    if (_slideDuration == ms)
        return;
    _slideDuration = ms;
    emit slideDurationChanged();
}

// Fits a square board into the view by its shorter side: 500 by 400 gives a side of 400. Sizes are
// applied to the children on each call, and the signal follows only for a new side or cell.
void ChessBoardView::AdjustScale() {
    const qreal side = std::min(width(), height());
    const qreal cell = CellFor(side);
    if (_promotionChooserContainer)
        _promotionChooserContainer->setSize(QSizeF(side, side));
    if (_tilesContainer) {
        for (QQuickItem* square : _tilesContainer->childItems())
            square->setSize(QSizeF(cell, cell));
    }
    // Stands after the resizing on purpose: squares just created need their size even when the
    // board's own has not changed.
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

// Run for each frame through the listener added in componentComplete. Keys are read first, because
// the size check below usually ends the call.
void ChessBoardView::Update() {
    const QQuickWindow* w = window();
    if (!w)
        return;
    TakeKeys();
    const QSizeF screen(w->width(), w->height());
    // Differences up to 0.1 count as no change, so rounding in the window's size does not bring on
    // a new layout each frame.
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

void ChessBoardView::RenderAll() {
    for (const QPointer<ChessBoardTileView>& square : _squares)
        if (square)
            square->Render();
}

// Promotion

void ChessBoardView::SetPromotionChooserVisible(bool visible) {
    // Without a board the colour counts as white. The board has to set PromotionIsBlack before it
    // calls for the chooser, since it is read here.
    const bool black = _board && _board->PromotionIsBlack;
    if (visible == _promotionChooserVisible && black == _promotionIsBlack)
        return;
    const bool opening = visible && !_promotionChooserVisible;
    _promotionChooserVisible = visible;
    _promotionIsBlack = black;
    if (_promotionChooserContainer) {
        // The chooser holds the focus while it is open and gives it back to the board.
        const bool hadFocus = _promotionChooserContainer->hasActiveFocus();
        // The focus is asked for before this line, because a chooser already hidden may no longer
        // report that it held it.
        _promotionChooserContainer->setVisible(visible);
        if (opening)
            _promotionChooserContainer->forceActiveFocus(Qt::OtherFocusReason);
        else if (!visible && hadFocus)
            forceActiveFocus(Qt::OtherFocusReason);
    }
    emit promotionChanged();
}

QVariantList ChessBoardView::PromotionImages() const {
    QVariantList images;
    if (!GlobalScript::I)
        return images;
    // The order is fixed as queen, rook, knight, bishop, in the colour last stored by
    // SetPromotionChooserVisible. Without the root the list is empty.
    for (PgnChessPiece kind : {PgnChessPiece::Queen, PgnChessPiece::Rook, PgnChessPiece::Knight, PgnChessPiece::Bishop})
        images << GlobalScript::I->PieceImage(PgnChessPieceModel(kind, _promotionIsBlack));
    return images;
}

void ChessBoardView::Promote(int piece) {
    if (!_board)
        return;
    // A depth above 0 tells FollowHistory that the move comes from the player's own input, so the
    // piece is not slid. It is a counter because such calls can nest.
    ++_inputDepth;
    GlobalScript::Guard("A promotion", [&] { _board->PromoteToCommand(static_cast<PgnChessPiece>(piece)); });
    --_inputDepth;
}

void ChessBoardView::PromoteToQueen() { Promote(static_cast<int>(PgnChessPiece::Queen)); }
void ChessBoardView::PromoteToRook() { Promote(static_cast<int>(PgnChessPiece::Rook)); }
void ChessBoardView::PromoteToKnight() { Promote(static_cast<int>(PgnChessPiece::Knight)); }
void ChessBoardView::PromoteToBishop() { Promote(static_cast<int>(PgnChessPiece::Bishop)); }

void ChessBoardView::CancelPromotion() {
    if (!_board || !_promotionChooserVisible)
        return;
    // Finds the waiting pawn by its promotion target, clears that, and selects the pawn again so
    // the player can choose another move.
    for (TileVM& tile : _board->Tiles()) {
        if (!tile.Piece || tile.Piece->Piece != PgnChessPiece::Pawn || !tile.Piece->PromotingTo)
            continue;
        tile.Piece->PromotingTo.reset();
        _board->SelectPieceForMovingIt(tile);
        break;
    }
    SetPromotionChooserVisible(false);
    // Comes last, so that the layout is worked out with the pawn's target cleared and the chooser
    // closed.
    _board->UpdateLayout();
}

// Input

bool ChessBoardView::AcceptsInput() const { return _board && !_sliding && !_promotionChooserVisible; }

// The common path of clicks, drops, keys and typed moves. A tap during a slide or while the
// chooser is open is dropped without a word; a tap on a square that cannot be selected is answered
// with the reason.
void ChessBoardView::Tap(TileVM& tile) {
    if (!AcceptsInput() || !tile.Tapped)
        return;
    if (!tile.CanBeSelected) {
        Notifier::Say(RefusedTap(tile));
        return;
    }
    // The keyboard goes on from the square last tapped, however it was tapped.
    if (_cursor != tile.Coordinates.Index()) {
        _cursor = tile.Coordinates.Index();
        emit cursorChanged();
    }
    // Selection and history size are taken before the handler runs, because it changes both; the
    // comparison afterwards tells a move from a mere selection.
    const int selectedBefore = PlayerSelection();
    const std::size_t movesBefore = _board ? _board->History.size() : 0;
    ++_inputDepth;
    GlobalScript::Guard("A move", [&] { tile.Tapped(tile); });
    --_inputDepth;
    // The handler or a listener of this signal may wire another board or none, which is why _board
    // is tested again below.
    emit tapped();
    // A move is told by the page; a selection made or dropped here.
    if (!_board || _use != BoardUse::Game || _board->History.size() != movesBefore)
        return;
    const int selected = PlayerSelection();
    // An unchanged selection is no news, and TapQuietly silences the taps that a typed move is
    // made of.
    if (selected == selectedBefore || _quiet)
        return;
    // No selection while the chooser is open means a pawn waiting for its piece, not a selection
    // the player dropped.
    if (selected >= 0)
        Notifier::Say(SelectionText(*_board, selected));
    else if (!_promotionChooserVisible)
        Notifier::Say(tr("Selection cleared."));
}

// Returns the tile index or -1. Since a1 is index 0, callers must test for >= 0 and not for truth.
int ChessBoardView::PlayerSelection() const {
    if (!_board)
        return -1;
    for (const TileVM& tile : _board->Tiles())
        if (IsPlayerSelection(tile, _board->ActivePlayer))
            return tile.Coordinates.Index();
    return -1;
}

// Needs a valid index and a board whose CanMoveTo flags already belong to that selection. A target
// counts as a capture only if a piece stands on it, so an en passant square would be listed among
// the plain moves.
QString ChessBoardView::SelectionText(const BoardVM& board, int index) {
    const TileVM& tile = board.Tiles()[index];
    QStringList moves, captures;
    for (const TileVM& target : board.Tiles())
        if (target.CanMoveTo)
            (target.Piece ? captures : moves) << QString::fromStdString(target.Coordinates.ToSan());
    // Takes its own copy of the list, which must not be empty: takeLast removes the last square,
    // and what remains is joined by commas.
    const auto either = [](QStringList squares) {
        const QString last = squares.takeLast();
        //: the last of several squares: "d6, e7 or f8"
        return squares.isEmpty() ? last : tr("%1 or %2").arg(squares.join(", "), last);
    };
    const QString square = QString::fromStdString(tile.Coordinates.ToSan());
    //: "c8, white knight selected."
    QString text =
        tile.Piece ? tr("%1, %2 selected.").arg(square, PieceDisplayName(*tile.Piece)) : tr("%1 selected.").arg(square);
    if (moves.isEmpty() && captures.isEmpty())
        return text + ' ' + tr("It has no move.");
    // A long list is cut short: its number and the first squares.
    constexpr int kListed = 8, kFirst = 5;
    // Up to 8 squares are named in full. With 9 the text gives the number, the first 5 and "4
    // more". Captures are not shortened.
    if (moves.size() > kListed)
        text += ' ' + tr("It can go to %1 squares, first %2 and %3 more.")
                          .arg(moves.size())
                          .arg(moves.mid(0, kFirst).join(QStringLiteral(", ")))
                          .arg(moves.size() - kFirst);
    else if (!moves.isEmpty())
        text += ' ' + tr("It can go to %1.").arg(either(moves));
    if (!captures.isEmpty())
        text += ' ' + tr("It can take on %1.").arg(either(captures));
    return text;
}

TileVM* ChessBoardView::TileOf(int index) const {
    return _board && index >= 0 && index < 64 ? &_board->Tiles()[index] : nullptr;
}

// With cells of 50, the point (120, 30) gives column floor(2.4) + 1 = 3 and row 8 - 0 = 8, so c8,
// index 58. Points off the board give -1.
int ChessBoardView::SquareAt(QPointF point) const {
    if (!_tilesContainer || _cell <= 0)
        return -1;
    const QPointF p = _tilesContainer->mapFromItem(this, point);
    // Rounded down, not toward zero: at x = -10 a plain cast would give column 1, while floor
    // gives 0, which is rejected as outside.
    const int col = static_cast<int>(std::floor(p.x() / _cell)) + 1;
    const int row = 8 - static_cast<int>(std::floor(p.y() / _cell));
    return row < 1 || row > 8 || col < 1 || col > 8 ? -1 : IndexOf(row, col);
}

// The reverse of SquareAt, in this view's coordinates: for c8 with cells of 50 the centre lies at
// (2.5 * 50, 0.5 * 50) = (125, 25) within the container.
QPointF ChessBoardView::SquareCentre(int index) const {
    if (!_tilesContainer)
        return {};
    const QPointF local((ColOf(index) - 0.5) * _cell, (8 - RowOf(index) + 0.5) * _cell);
    return mapFromItem(_tilesContainer, local);
}

// A piece of the side to move on a two-sided board; on the knight's tour the knight, whose targets are
// the selectable squares.
bool ChessBoardView::CanDrag(const TileVM& tile) const {
    if (!tile.Piece)
        return false;
    switch (_use) {
    case BoardUse::Game: return tile.CanBeSelected && tile.Piece->IsBlack == (_board->ActivePlayer == PgnPlayer::Black);
    case BoardUse::Tour:
        return !tile.CanBeSelected && std::any_of(_board->Tiles().begin(), _board->Tiles().end(),
                                                  [](const TileVM& t) { return t.CanBeSelected; });
    case BoardUse::Queens: return false;
    }
    return false;
}

bool ChessBoardView::IsDropTarget(const TileVM& tile) const {
    // On a tour the selectable squares are themselves the targets. In a game the square must be
    // reachable and also selectable, because Tap refuses it otherwise.
    return _use == BoardUse::Tour ? tile.CanBeSelected : tile.CanMoveTo && tile.CanBeSelected;
}

void ChessBoardView::PointerPressed(qreal x, qreal y) {
    // The ring is for the keyboard: the pointer hides it.
    if (_cursorVisible) {
        _cursorVisible = false;
        RenderAll();
    }
    // A press made while input is refused is recorded as -1, so its release does nothing even if
    // the slide has ended by then.
    _pressSquare = AcceptsInput() ? SquareAt({x, y}) : -1;
    _pressPoint = {x, y};
}

void ChessBoardView::PointerMoved(qreal x, qreal y, bool pressed) {
    const QPointF point(x, y);
    SetHover(SquareAt(point));
    if (_dragging) {
        SetFloatingPos(point);
        return;
    }
    if (!pressed || _pressSquare < 0 || !AcceptsInput())
        return;
    // Small movements stay part of a tap. The distance is the sum of both axes: with a threshold
    // of 10, a shift of 6 and 5 makes 11 and starts the drag.
    if ((point - _pressPoint).manhattanLength() < QGuiApplication::styleHints()->startDragDistance())
        return;
    if (const TileVM* tile = TileOf(_pressSquare); tile && CanDrag(*tile))
        StartDrag(_pressSquare, point);
}

void ChessBoardView::PointerReleased(qreal x, qreal y) {
    // A drag ends as a drop on this square. Without one, press and release must meet on the same
    // square to count as a tap, so sliding off a square cancels it.
    const int square = SquareAt({x, y});
    if (_dragging) {
        EndDrag(square);
        return;
    }
    const int pressed = _pressSquare;
    _pressSquare = -1;
    if (pressed >= 0 && pressed == square)
        Tap(*TileOf(square));
}

void ChessBoardView::PointerCanceled() {
    // Square -1 is no drop target, so the piece goes back and the earlier selection is restored.
    if (_dragging)
        EndDrag(-1);
    _pressSquare = -1;
}

void ChessBoardView::PointerExited() {
    if (!_dragging)
        SetHover(-1);
}

void ChessBoardView::StartDrag(int from, QPointF point) {
    TileVM& tile = *TileOf(from);
    // Remembered before the tap below changes the selection; EndDrag uses it to put things back.
    _selectedBeforeDrag = -1;
    for (const TileVM& t : _board->Tiles())
        if (IsPlayerSelection(t, _board->ActivePlayer))
            _selectedBeforeDrag = t.Coordinates.Index();
    // Picking a piece up selects it, so that its targets show while it is carried.
    if (_use == BoardUse::Game && !tile.IsSelected) {
        Tap(tile);
        // If the tap did not select the piece, nothing is lifted and the press remains an ordinary
        // one.
        if (!tile.IsSelected)
            return;
    }
    _dragging = true;
    _dragFrom = from;
    _floatingPiece = GlobalScript::I && tile.Piece ? GlobalScript::I->PieceImage(*tile.Piece) : QUrl();
    SetFloatingPos(point);
    RenderAll();
    emit floatingChanged();
}

void ChessBoardView::EndDrag(int target) {
    const int from = _dragFrom;
    // The drag state is cleared and the squares are redrawn before any tap, so the source square
    // shows its piece again and the handler sees no drag in progress.
    _dragging = false;
    _dragFrom = -1;
    _pressSquare = -1;
    RenderAll();
    emit floatingChanged();
    TileVM* drop = TileOf(target);
    // A valid drop is played as a tap on the target. Tap raises _inputDepth, so the piece the
    // player has just carried does not slide a second time.
    if (drop && target != from && IsDropTarget(*drop)) {
        Tap(*drop);
        return;
    }
    // Put down on its own square: a tap, which has selected the piece. Put back anywhere else: the
    // selection as it was before the piece was picked up.
    if (_use != BoardUse::Game || _selectedBeforeDrag == from || target == from)
        return;
    // If c8 was selected and the piece on f8 was picked up and put back, c8 is tapped to select it
    // again. If nothing was selected before, tapping the source drops the selection the pick-up
    // made.
    if (TileVM* before = TileOf(_selectedBeforeDrag); before && before->CanBeSelected)
        Tap(*before);
    else if (TileVM* source = TileOf(from); source && source->IsSelected)
        Tap(*source);
}

void ChessBoardView::SetFloatingPos(QPointF point) {
    if (_floatingPos == point)
        return;
    _floatingPos = point;
    emit floatingPosChanged();
}

// Moves the hover border from one square to the next, with -1 for none. No border appears while
// input is refused; the end of a slide calls this again to make up for it.
void ChessBoardView::SetHover(int index) {
    if (index == _hover)
        return;
    if (_hover >= 0 && _squares[_hover])
        _squares[_hover]->PointerExit();
    _hover = index;
    if (_hover >= 0 && _squares[_hover] && AcceptsInput())
        _squares[_hover]->PointerEnter();
    const TileVM* tile = TileOf(_hover);
    const bool selectable = tile && tile->CanBeSelected && AcceptsInput();
    if (selectable != _hoverSelectable) {
        _hoverSelectable = selectable;
        emit hoverChanged();
    }
}

// What the squares show beyond their tiles

SquareContext ChessBoardView::ContextOf(const TileVM& tile) {
    // Called by each square while it renders, so a full redraw runs this once per square; whatever
    // is costly here needs a cache, as FollowCheck has.
    SquareContext context;
    context.Use = _use;
    const int index = tile.Coordinates.Index();
    context.Focused = index == _cursor && hasActiveFocus();
    context.Cursor = context.Focused && _cursorVisible;
    // An empty piece is an answer of its own here: the square shows nothing while its piece is
    // carried, although the tile still holds it.
    if (_dragging && index == _dragFrom)
        context.PieceShown = OptionalPiece{};
    if (_sliding && index == _slideTo)
        context.PieceShown = _slideCaptured;
    if (_squareNumbers)
        context.Number = _squareNumbers(tile);
    // Last moves, check, promotion and solution squares belong to games only; the other uses keep
    // the defaults.
    if (!_board || _use != BoardUse::Game)
        return context;
    context.ActivePlayer = _board->ActivePlayer;
    context.LastMove = _lastMoves[index];
    context.LastMoveByBlack = _lastMoveByBlack[index];
    FollowCheck();
    if (index == _checkSquare)
        context.Check = _mate ? CheckMark::Mate : CheckMark::Check;
    const int promotion = PromotionTarget(*_board);
    context.PromotionSquare = index == promotion && tile.IsHilighted;
    // A highlighted square other than the promotion target means that a solution is on show. With
    // no promotion pending the target is -1, so any highlighted square counts.
    context.SolutionShown = std::any_of(_board->Tiles().begin(), _board->Tiles().end(), [&](const TileVM& t) {
        return t.IsHilighted && t.Coordinates.Index() != promotion;
    });
    return context;
}

void ChessBoardView::FollowHistory() {
    if (!_board)
        return;
    const HistoryList& history = _board->History;
    const MovementHistoryModel* back = history.empty() ? nullptr : history.back().get();
    // Size alone would miss an undo followed by a different move, which leaves, say, 3 entries
    // both times; the address of the last entry tells them apart.
    if (history.size() == _historySize && back == _historyBack)
        return;
    // Only growth by exactly one is a move to hear and to slide; going from 3 entries to 2 or 5
    // just updates the marks. It also means the history is not empty, so back can be dereferenced.
    const bool oneMore = history.size() == _historySize + 1;
    _historySize = history.size();
    _historyBack = back;

    MarkLastMoves();
    if (oneMore)
        PlayMoveSound(*back);

    // Moves that did not come from this view's input are slid, such as an answer played later; the
    // player's own tap or drop shows at once.
    if (oneMore && _inputDepth == 0 && _use == BoardUse::Game)
        StartSlide(*back);
    // A slide goes on while its piece stands where it goes (a shown solution forgets its moves), and
    // stops when the position changes under it (undo, reset).
    else if (_sliding && TileOf(_slideTo)->Piece != _slidePiece)
        StopSlide();
}

void ChessBoardView::PlayMoveSound(const MovementHistoryModel& entry) {
    // The notation's mark tells check and mate; a piece on the target before the move, a capture.
    const std::string& san = entry.PgnCommand;
    // Either sign is enough: the x in the notation also covers en passant, where the target square
    // was empty before the move.
    const bool capture = san.find('x') != std::string::npos ||
                         std::any_of(entry.Tiles.begin(), entry.Tiles.end(), [&](const TileVM& t) {
                             return entry.DestinationTile && t.Coordinates == *entry.DestinationTile && t.Piece;
                         });
    // The strongest event decides, so a move written "Qxf7#" plays the solving sound and neither
    // check nor capture.
    if (san.find('#') != std::string::npos)
        SoundPlayer::Play(SoundPlayer::Sound::Solve);
    else if (san.find('+') != std::string::npos)
        SoundPlayer::Play(SoundPlayer::Sound::Check);
    else
        SoundPlayer::Play(capture ? SoundPlayer::Sound::Capture : SoundPlayer::Sound::Move);
}

void ChessBoardView::FollowCheck() {
    std::array<OptionalPiece, 64> position;
    for (const TileVM& tile : _board->Tiles())
        position[tile.Coordinates.Index()] = tile.Piece;
    // Squares ask for this on every render, but the attack and mate tests run only once for each
    // arrangement of pieces.
    if (_checkKnown && position == _checkPosition)
        return;
    _checkKnown = true;
    _checkPosition = position;
    _checkSquare = -1;
    _mate = false;
    for (const TileVM& tile : _board->Tiles()) {
        // Looks for a king attacked by the opposite colour and stops at the first; with none, the
        // square stays -1 and no mark is drawn.
        if (!tile.Piece || tile.Piece->Piece != PgnChessPiece::King ||
            !BoardVMExtensions::IsSquareAttacked(*_board, tile.Coordinates, !tile.Piece->IsBlack))
            continue;
        // Mate is tested only for a king already known to be in check, so having no legal move
        // cannot mean stalemate here.
        _checkSquare = tile.Coordinates.Index();
        // Asked of a copy: the view never moves a piece of the board it shows.
        _mate = !MateAI::CopyBoard(*_board)->HasLegalMove(tile.Piece->IsBlack);
        return;
    }
}

void ChessBoardView::MarkLastMoves() {
    // The last move of each side: the newest entry, and the newest of the other colour before it; the
    // move before the position when its side has none on the board.
    struct Marked {
        std::optional<PgnCoordinate> From, To;
        bool Black;
    };
    std::vector<Marked> marked;
    const HistoryList* history = _board ? &_board->History : nullptr;
    if (history && !history->empty()) {
        const MovementHistoryModel& back = *history->back();
        marked.push_back({back.SourceTile, back.DestinationTile, back.IsBlack});
        // Walks back to the newest entry of the other colour, passing over further entries by the
        // side that moved last.
        for (auto it = history->rbegin(); it != history->rend(); ++it)
            if ((*it)->IsBlack != back.IsBlack) {
                marked.push_back({(*it)->SourceTile, (*it)->DestinationTile, (*it)->IsBlack});
                break;
            }
    }
    // The move from before the position fills in for a side without an entry: if only White has
    // moved so far, Black's earlier move stays marked until Black moves again.
    if (_moveBefore &&
        std::none_of(marked.begin(), marked.end(), [&](const Marked& m) { return m.Black == _moveBefore->Black; }))
        marked.push_back({PgnCoordinate::FromIndex(_moveBefore->From), PgnCoordinate::FromIndex(_moveBefore->To),
                          _moveBefore->Black});
    // The older first, so that the newer wins on a square they share.
    _lastMoves.fill(LastMoveMark::None);
    _lastMoveByBlack.fill(false);
    // The list holds the newest move first, so it is written backwards. If White moved to d5 and
    // Black then took there, d5 is written for White first and ends up marked as Black's.
    for (auto it = marked.rbegin(); it != marked.rend(); ++it) {
        if (it->From) {
            _lastMoves[it->From->Index()] = LastMoveMark::From;
            _lastMoveByBlack[it->From->Index()] = it->Black;
        }
        if (it->To) {
            _lastMoves[it->To->Index()] = LastMoveMark::To;
            _lastMoveByBlack[it->To->Index()] = it->Black;
        }
    }
}

void ChessBoardView::SetMoveBefore(PgnCoordinate from, PgnCoordinate to, bool black) {
    _moveBefore = MoveBefore{from.Index(), to.Index(), black};
    MarkLastMoves();
    RenderAll();
}

// The function is called for each square as it renders, so it should be cheap and depend only on
// the current state; 0 leaves the square without a number.
void ChessBoardView::SetSquareNumbers(std::function<int(const TileVM&)> numbers) {
    _squareNumbers = std::move(numbers);
    RenderAll();
}

// Slide

void ChessBoardView::StartSlide(const MovementHistoryModel& entry) {
    if (!entry.SourceTile || !entry.DestinationTile || _slideDuration <= 0 || !_tilesContainer)
        return;
    const int from = entry.SourceTile->Index();
    const int to = entry.DestinationTile->Index();
    // The board has already made the move, so the piece to slide is read from its destination;
    // after a promotion that is the new piece, not the pawn.
    const TileVM* dest = TileOf(to);
    if (!dest || !dest->Piece)
        return;
    _slideTo = to;
    _slidePiece = dest->Piece;
    // Until the piece arrives, its square shows what stood there before (a captured piece).
    _slideCaptured.reset();
    for (const TileVM& snapshot : entry.Tiles)
        if (snapshot.Coordinates.Index() == to) {
            _slideCaptured = snapshot.Piece;
            break;
        }
    // The position has changed under a drag still in progress, so the drag is dropped along with
    // the press behind it.
    if (_dragging) {
        _dragging = false;
        _dragFrom = -1;
    }
    _pressSquare = -1;
    _floatingPiece = GlobalScript::I ? GlobalScript::I->PieceImage(*dest->Piece) : QUrl();
    // The animation is built once and used again, so its two connections are not doubled with each
    // move.
    if (!_slide) {
        _slide = new QVariantAnimation(this);
        _slide->setEasingCurve(QEasingCurve::InOutQuad);
        connect(_slide, &QVariantAnimation::valueChanged, this,
                [this](const QVariant& value) { SetFloatingPos(value.toPointF()); });
        connect(_slide, &QVariantAnimation::finished, this, [this] {
            // A slide that StopSlide has already ended leaves nothing to finish.
            if (!_sliding)
                return;
            _sliding = false;
            _slideTo = -1;
            RenderAll();
            // The square under the pointer takes its border again.
            const int hover = std::exchange(_hover, -1);
            // SetHover ignores an unchanged index, so the old one was swapped for -1 first; that
            // makes it enter the square afresh now that input is accepted.
            SetHover(hover);
            emit floatingChanged();
        });
    }
    // Stopped before it gets new values, so a move that arrives during a slide starts from its own
    // source square.
    _slide->stop();
    _slide->setDuration(_slideDuration);
    _slide->setStartValue(SquareCentre(from));
    _slide->setEndValue(SquareCentre(to));
    _sliding = true;
    SetFloatingPos(SquareCentre(from));
    emit floatingChanged();
    _slide->start();
}

void ChessBoardView::StopSlide() {
    if (!_sliding)
        return;
    // Cleared before the animation is stopped, so that its finished handler finds nothing left to
    // do.
    _sliding = false;
    _slideTo = -1;
    if (_slide)
        _slide->stop();
    emit floatingChanged();
}

// Keyboard

QString ChessBoardView::CursorSquare() const {
    return _cursor < 0 ? QString() : QString::fromStdString(PgnCoordinate::FromIndex(_cursor).ToSan());
}

// The cursor starts on the selected piece, else on the first piece that may move, else on a1.
void ChessBoardView::PlaceCursor() {
    // A cursor already placed stays where it is, which lets callers use this freely before they
    // rely on _cursor.
    if (_cursor >= 0 || !_board)
        return;
    _cursor = 0;
    for (const TileVM& tile : _board->Tiles())
        if (tile.IsSelected) {
            _cursor = tile.Coordinates.Index();
            emit cursorChanged();
            return;
        }
    for (const TileVM& tile : _board->Tiles())
        if (tile.CanBeSelected && tile.Piece) {
            _cursor = tile.Coordinates.Index();
            break;
        }
    emit cursorChanged();
}

void ChessBoardView::MoveCursor(int rows, int cols) {
    PlaceCursor();
    // Clamped at the edges, without wrapping: Right on h8 stays at column 8 and nothing is
    // signalled. Down from c8 gives row 7, index (7 - 1) * 8 + 2 = 50.
    const int row = std::clamp(RowOf(_cursor) + rows, 1, 8);
    const int col = std::clamp(ColOf(_cursor) + cols, 1, 8);
    const int next = IndexOf(row, col);
    if (next == _cursor)
        return;
    _cursor = next;
    RenderAll();
    emit cursorChanged();
    NotifyCursorFocus();
}

void ChessBoardView::ResetCursor() {
    // The cursor must be cleared first, because PlaceCursor leaves a placed one alone.
    _cursor = -1;
    PlaceCursor();
    RenderAll();
    if (hasActiveFocus())
        NotifyCursorFocus();
}

QString ChessBoardView::CursorName() const {
    return _cursor >= 0 && _squares[_cursor] ? _squares[_cursor]->AccessibleName() : QString();
}

QQuickItem* ChessBoardView::FocusedSquare() const {
    return hasActiveFocus() && _cursor >= 0 ? _squares[_cursor].data() : nullptr;
}

// Assistive technology follows the cursor as the focused square.
void ChessBoardView::NotifyCursorFocus() {
    QQuickItem* square = FocusedSquare();
    if (!QAccessible::isActive() || !square)
        return;
    // The event names the square, although the keyboard focus itself stays on the board item, so a
    // screen reader announces the square.
    QAccessibleEvent event(square, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void ChessBoardView::keyPressEvent(QKeyEvent* event) {
    // An ignored event travels on to the parent items, so keys the board has no use for can still
    // be handled there.
    if (!_board || _promotionChooserVisible) {
        event->ignore();
        return;
    }
    const int key = event->key();
    // Escape drops a selection first; only then is it Back.
    if (key == Qt::Key_Escape) {
        const int selected = PlayerSelection();
        // With no selection to drop, Escape is passed on for the page to use; otherwise a tap on
        // the selected piece clears it.
        if (selected < 0 || _use != BoardUse::Game || !AcceptsInput()) {
            event->ignore();
            return;
        }
        Tap(*TileOf(selected));
        event->accept();
        return;
    }
    const bool ours = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right ||
                      key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    // Brings back the ring that a pointer press has hidden; the same key press still does its work
    // below.
    if (ours && !_cursorVisible) {
        _cursorVisible = true;
        RenderAll();
    }
    switch (key) {
    // Up adds a row because White sits at the bottom and row 8 is drawn at the top.
    case Qt::Key_Up: MoveCursor(1, 0); break;
    case Qt::Key_Down: MoveCursor(-1, 0); break;
    case Qt::Key_Left: MoveCursor(0, -1); break;
    case Qt::Key_Right: MoveCursor(0, 1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        PlaceCursor();
        // A held key taps once; its repeats would otherwise keep selecting and dropping the same
        // piece. They are still accepted, so they do not reach the page.
        if (!event->isAutoRepeat())
            Tap(*TileOf(_cursor));
        break;
    default:
        // Letters and the rest belong to the page.
        event->ignore();
        return;
    }
    event->accept();
}

void ChessBoardView::focusInEvent(QFocusEvent* event) {
    QQuickItem::focusInEvent(event);
    // The ring shows whenever the board has the focus, unless the pointer gave it.
    _cursorVisible = event->reason() != Qt::MouseFocusReason;
    PlaceCursor();
    RenderAll();
    NotifyCursorFocus();
}

void ChessBoardView::focusOutEvent(QFocusEvent* event) {
    QQuickItem::focusOutEvent(event);
    // Without the focus ContextOf reports no cursor, so this redraw takes the ring away while
    // _cursor keeps its square.
    RenderAll();
}

// The move field and the position in words

void ChessBoardView::OpenMoveField() {
    if (!_moveFieldOpen) {
        _moveFieldOpen = true;
        emit moveFieldChanged();
    }
    // Sent even if the field is open already, so that asking again brings the focus back to it.
    emit moveFieldFocusRequested();
}

void ChessBoardView::CloseMoveField() {
    if (_moveFieldOpen) {
        _moveFieldOpen = false;
        emit moveFieldChanged();
    }
    // The reason given is not the mouse, so focusInEvent shows the cursor ring when the board gets
    // the focus back.
    forceActiveFocus(Qt::OtherFocusReason);
}

void ChessBoardView::TapQuietly(TileVM& tile) {
    _quiet = true;
    Tap(tile);
    _quiet = false;
}

QString ChessBoardView::PlayTyped(const QString& text) {
    if (!_board)
        return {};
    // A refusal is both spoken and returned, so the caller can show the same text; an empty result
    // means it was not refused here.
    const auto refuse = [](const QString& why) {
        Notifier::Say(why);
        return why;
    };
    // The next move typed does not wait for the answer's piece to land.
    StopSlide();
    if (_promotionChooserVisible)
        return refuse(tr("Choose the piece to promote to first."));
    const auto& tiles = _board->Tiles();
    // Nothing can be selected at all, so which tile is asked about makes no difference: RefusedTap
    // answers for the whole board.
    if (std::none_of(tiles.begin(), tiles.end(), [](const TileVM& t) { return t.CanBeSelected; }))
        return refuse(RefusedTap(tiles.front()));
    // Tours and queens have no moves to write: the text names just the square to tap.
    if (_use != BoardUse::Game) {
        const auto square = ReadTypedSquare(text.toStdString());
        if (!square)
            return refuse(tr("Not a square: %1").arg(text.trimmed()));
        TileVM& tile = _board->At(*square);
        // Tap would also refuse this square, but it returns nothing; testing here gives the caller
        // the reason.
        if (!tile.CanBeSelected)
            return refuse(RefusedTap(tile));
        Tap(tile);
        return {};
    }
    const TypedMove typed = ReadTypedMove(*_board, text.toStdString());
    if (typed.Result != TypedMove::Outcome::Move)
        return refuse(TypedMoveRefusal(typed, text));
    TileVM& source = _board->At(typed.Move.Source);
    // A source selected already is not tapped again, as that would drop the selection and leave
    // the destination tap without a piece.
    if (!source.IsSelected)
        TapQuietly(source);
    // A pawn going from e7 to e8 opens the chooser with this tap. If the text named a knight,
    // Promote answers it at once; with no piece named the chooser stays open for the player.
    TapQuietly(_board->At(typed.Move.Destination));
    // The piece written spares the chooser.
    if (typed.Move.Promotion && _promotionChooserVisible)
        Promote(static_cast<int>(*typed.Move.Promotion));
    return {};
}

QString ChessBoardView::RefusedTap(const TileVM& tile) const {
    if (!_board)
        return {};
    const auto& tiles = _board->Tiles();
    // Tested first, since with no selectable square the reason lies with the page and not with the
    // tile; the page's own words are preferred when it has any.
    if (std::none_of(tiles.begin(), tiles.end(), [](const TileVM& t) { return t.CanBeSelected; })) {
        const QString locked = _words.Locked ? _words.Locked() : QString();
        return locked.isEmpty() ? tr("No move can be made now.") : locked;
    }
    const QString square = QString::fromStdString(tile.Coordinates.ToSan());
    switch (_use) {
    case BoardUse::Queens: return {};
    case BoardUse::Tour:
        if (tile.Piece)
            return tr("The knight stands on %1.").arg(square);
        // On a tour a highlighted square is one the knight has been on.
        if (tile.IsHilighted)
            return tr("%1 is visited already.").arg(square);
        return tr("The knight cannot go to %1.").arg(square);
    case BoardUse::Game: break;
    }
    // With a piece selected the tap was meant as its destination, so the answer is about that
    // piece, even when the square tapped is empty or holds another.
    if (const int selected = PlayerSelection(); selected >= 0 && tiles[selected].Piece)
        return tr("The %1 cannot go to %2.")
            .arg(KindName(tiles[selected].Piece->Piece), square);
    if (!tile.Piece)
        return tr("%1 is empty.").arg(square);
    // What is left is a piece that cannot be picked up while nothing is selected, as in "c8 holds
    // a white knight: Black is to move."
    const QString side = _board->ActivePlayer == PgnPlayer::Black ? tr("Black") : tr("White");
    return tr("%1 holds a %2: %3 is to move.").arg(square, PieceDisplayName(*tile.Piece), side);
}

void ChessBoardView::UpdatePositionText() {
    const QString text = _board ? SpokenPosition(*_board, _use) : QString();
    // Layout updates that leave the position as it was do not signal, so listeners are not told
    // the same text twice.
    if (text == _positionText)
        return;
    _positionText = text;
    emit positionTextChanged();
}

void ChessBoardView::SayPosition() {
    if (!_board)
        return;
    QString text = SpokenPosition(*_board, _use);
    // The page may supply a sentence about the puzzle's state; without the function or with an
    // empty text only the position is spoken.
    if (const QString situation = _words.Situation ? _words.Situation() : QString(); !situation.isEmpty())
        text += ' ' + situation;
    Notifier::Say(text);
}

void ChessBoardView::SayLine(int number, bool file) {
    if (_board)
        Notifier::Say(SpokenLine(*_board, number, file, _use));
}

// The keys of every puzzle page that work on the board: M, L, 1-8 and Shift+1-8, on their release.
void ChessBoardView::TakeKeys() {
    // A hidden board or an open dialog must not react, because these keys are read from the root
    // each frame and not through the item's focus.
    if (!_board || !isVisible() || !GlobalScript::I || GlobalScript::DialogOpen())
        return;
    const GlobalScript& root = *GlobalScript::I;
    if (root.KeyUp(Qt::Key_M))
        OpenMoveField();
    if (root.KeyUp(Qt::Key_L))
        SayPosition();
    // For n = 3 the plain key reads out rank 3, and the one with Shift the third file, c.
    for (int n = 1; n <= 8; ++n) {
        if (root.KeyUp(GlobalScript::RankKey(n)))
            SayLine(n, false);
        if (root.KeyUp(GlobalScript::FileKey(n)))
            SayLine(n, true);
    }
}

} // namespace zodi
