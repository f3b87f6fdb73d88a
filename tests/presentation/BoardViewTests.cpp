// The board view on a real window (offscreen): what its squares show and say, drags, the keyboard
// cursor, the promotion chooser by keyboard, and the opponent's sliding answer.

#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>

#include "AppDriver.h"
#include "board/BoardVM.h"
#include "board/MateAI.h"
#include "core/NavigationService.h"
#include "database/DatabaseService.h"
#include "presentation/ChessBoardTileView.h"
#include "presentation/ChessBoardView.h"
#include "presentation/EightQueensRiddleBehaviour.h"
#include "presentation/KnightCheckmateRiddleBehaviour.h"
#include "presentation/KnightTourRiddleBehaviour.h"
#include "presentation/SquareLook.h"
#include "puzzles/PgnMateRiddleVM.h"

Q_IMPORT_QML_PLUGIN(ZodiPlugin)

using namespace zodi;

Q_DECLARE_METATYPE(zodi::BoardUse)

namespace {

constexpr int kAnswerWaitMs = 5000; // Black answers about 800 ms after the move

QString Sq(PgnCoordinate c) { return QString::fromStdString(c.ToSan()); }

QStringList Sorted(QStringList list) {
    list.sort();
    return list;
}

// The squares a stored move goes between on board.
std::pair<QString, QString> Squares(const BoardVM& board, const PgnMoveModel& move) {
    const HistoryEntry entry = MateAI::CopyBoard(board)->MovePiece(move);
    return entry ? std::pair(Sq(*entry->SourceTile), Sq(*entry->DestinationTile)) : std::pair<QString, QString>();
}

QString Description(const AppDriver& app, const QString& square) {
    QAccessibleInterface* a = app.Find(square + ',', true);
    return a ? a->text(QAccessible::Description) : "(no square)";
}

ChessBoardView* BoardOf(const AppDriver& app) {
    return app.Page() ? app.Page()->findChild<ChessBoardView*>() : nullptr;
}

ChessBoardTileView* SquareView(const AppDriver& app, const QString& square) {
    ChessBoardView* board = BoardOf(app);
    if (!board)
        return nullptr;
    for (ChessBoardTileView* view : board->findChildren<ChessBoardTileView*>())
        if (view->Coordinate() == square)
            return view;
    return nullptr;
}

// The squares whose description holds text.
QStringList SquaresSaying(const AppDriver& app, const QString& text) {
    QStringList squares;
    for (const QString& name : app.Names(QAccessible::ListItem))
        if (name.size() > 3 && name[2] == ',' && Description(app, name.left(2)).contains(text))
            squares << name.left(2);
    squares.sort();
    return squares;
}

} // namespace

class BoardViewTests : public QObject {
    Q_OBJECT

    // The first problem on pack 1's first page whose key is, or is not, a promotion; 0 when none is.
    static int ProblemWithKey(bool promotion) {
        for (PgnModel& problem : DatabaseService::GetGroupProblems(1, 0, 18)) {
            problem.ResolveMoveText();
            if (!problem.Moves.empty() && problem.Moves.front().PromotesTo.has_value() == promotion)
                return problem.Id;
        }
        return 0;
    }

    static bool OpenProblem(AppDriver& app, int id) {
        const QString tile = "No. " + QString::number(id);
        if (!app.Click("Mate in 2") || !QTest::qWaitFor([&] { return app.PageName() == "packsScreen"; }))
            return false;
        if (!app.Click("Pack 1") || !QTest::qWaitFor([&] { return app.PageName() == "groupPuzzlesPage"; }))
            return false;
        if (!app.Click(tile) || !QTest::qWaitFor([&] { return app.Riddle() != nullptr; }))
            return false;
        app.Settle();
        return true;
    }

    template <typename Page> static Page* OpenRiddle(AppDriver& app, const QString& entry) {
        if (!app.Click(entry) || !QTest::qWaitFor([&] { return qobject_cast<Page*>(app.Page()) != nullptr; }))
            return nullptr;
        app.Settle();
        return qobject_cast<Page*>(app.Page());
    }

private slots:
    // What a square shows and says, from its tile and what the board view adds.
    void squareLook_data() {
        QTest::addColumn<BoardUse>("use");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<bool>("piece");
        QTest::addColumn<int>("lastMove");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("shapes");

        const int none = int(LastMoveMark::None), from = int(LastMoveMark::From), to = int(LastMoveMark::To);
        QTest::newRow("white's selected piece") << BoardUse::Game << "selected" << true << none << "selected"
                                                << "outline";
        // The puzzle flags the square that Black's answer reached; it is the last move, no selection.
        QTest::newRow("black's answer arrived") << BoardUse::Game << "selected black" << true << to << "Black's last move, to"
                                                << "to";
        QTest::newRow("black's answer left") << BoardUse::Game << "marked black" << false << from << "Black's last move, from"
                                             << "from";
        QTest::newRow("empty target") << BoardUse::Game << "target" << false << none << "can move here"
                                      << "dot";
        QTest::newRow("capture") << BoardUse::Game << "target" << true << none << "can be captured"
                                 << "ring";
        QTest::newRow("target on white's last move")
            << BoardUse::Game << "target" << false << from << "can move here; White's last move, from"
            << "dot from";
        // A shown solution draws its own move, whatever the board's history holds.
        QTest::newRow("shown solution, to")
            << BoardUse::Game << "highlighted solution" << true << none << "part of the solution"
            << "thin to";
        QTest::newRow("shown solution, from")
            << BoardUse::Game << "marked solution" << false << to << "part of the solution"
            << "thin from";
        QTest::newRow("beside a shown solution") << BoardUse::Game << "solution" << true << to << ""
                                                 << "";
        QTest::newRow("promotion square")
            << BoardUse::Game << "highlighted promotion" << false << none << "promotion square"
            << "thin";
        QTest::newRow("attacked queen") << BoardUse::Queens << "attacked" << true << none << "attacked"
                                        << "ring";
        QTest::newRow("attacked square") << BoardUse::Queens << "highlighted" << false << none << "attacked"
                                         << "thin";
        QTest::newRow("safe queen") << BoardUse::Queens << "highlighted" << true << none << ""
                                    << "thin";
        QTest::newRow("visited") << BoardUse::Tour << "highlighted" << false << none << "visited"
                                 << "thin";
        QTest::newRow("knight's target") << BoardUse::Tour << "selectable" << false << none << "can move here"
                                         << "dot";
    }
    void squareLook() {
        QFETCH(BoardUse, use);
        QFETCH(QString, flags);
        QFETCH(bool, piece);
        QFETCH(int, lastMove);
        QFETCH(QString, description);
        QFETCH(QString, shapes);

        TileVM tile(PgnCoordinate(4, 4));
        if (piece)
            tile.Piece = PgnChessPieceModel(PgnChessPiece::Rook, flags.contains("black"));
        tile.IsSelected = flags.contains("selected");
        tile.Marked = flags.contains("marked");
        tile.IsHilighted = flags.contains("highlighted");
        tile.IsUnderAttack = flags.contains("attacked") || (flags.contains("target") && piece);
        tile.CanMoveTo = flags.contains("target");
        tile.CanBeSelected = tile.CanMoveTo || flags.contains("selectable") || tile.IsSelected;
        SquareContext context;
        context.Use = use;
        context.ActivePlayer = PgnPlayer::White;
        context.LastMove = LastMoveMark(lastMove);
        context.LastMoveByBlack = flags.contains("black");
        context.PromotionSquare = flags.contains("promotion");
        context.SolutionShown = flags.contains("solution");

        const SquareLook look = LookOf(tile, context);
        QCOMPARE(look.Description, description);
        QStringList drawn;
        if (look.Selected)
            drawn << "outline";
        if (look.ThinOutline)
            drawn << "thin";
        if (look.TargetDot)
            drawn << "dot";
        if (look.CaptureRing)
            drawn << "ring";
        if (look.LastFrom)
            drawn << "from";
        if (look.LastTo)
            drawn << "to";
        QCOMPARE(drawn.join(' '), shapes);
        // Black's arrival keeps no selection colour.
        if (flags == "selected black")
            QCOMPARE(look.Color.alpha(), 0);
    }

    // White's move marked, then Black's answer sliding in and both moves marked.
    void lastMovesMarkedAndTheAnswerSlides() {
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(OpenProblem(app, ProblemWithKey(false)));
        PgnMateRiddleVM* vm = app.Riddle();
        ChessBoardView* board = BoardOf(app);
        board->SetSlideDuration(1500); // long enough to try the locked board
        const auto move = Squares(vm->Board, vm->Pgn->Moves.front());
        const QString from = move.first, to = move.second;
        QVERIFY(app.ClickSquare(from));
        QVERIFY(app.ClickSquare(to));
        QCOMPARE(SquaresSaying(app, "last move, from"), QStringList({from}));
        QCOMPARE(SquaresSaying(app, "last move, to"), QStringList({to}));
        QVERIFY(SquareView(app, to)->LastTo() && SquareView(app, from)->LastFrom());

        // Black's answer: its piece slides, over what it takes; the board takes no click until it lands.
        QTRY_VERIFY_WITH_TIMEOUT(vm->Board.History.size() == 2, kAnswerWaitMs);
        QVERIFY(board->Sliding());
        const HistoryEntry answer = vm->Board.History.back();
        const QString answerFrom = Sq(*answer->SourceTile), answerTo = Sq(*answer->DestinationTile);
        const bool capture = std::any_of(answer->Tiles.begin(), answer->Tiles.end(), [&](const TileVM& t) {
            return t.Coordinates == *answer->DestinationTile && t.Piece;
        });
        QVERIFY(board->FloatingVisible());
        QCOMPARE(SquareView(app, answerTo)->PieceVisible(), capture);
        QTest::mouseClick(app.Window(), Qt::LeftButton, Qt::NoModifier, app.SquareCentre(to));
        QVERIFY(SquaresSaying(app, "selected").isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!board->Sliding(), 3000);
        QVERIFY(!board->FloatingVisible());
        QVERIFY(SquareView(app, answerTo)->PieceVisible());

        // Both moves marked; the newer wins on a square they share.
        QStringList froms = {answerFrom}, tos = {to, answerTo};
        if (from != answerTo)
            froms << from;
        froms.sort();
        tos.sort();
        tos.removeDuplicates();
        QCOMPARE(SquaresSaying(app, "last move, from"), froms);
        QCOMPARE(SquaresSaying(app, "last move, to"), tos);
        QVERIFY(SquaresSaying(app, "selected").isEmpty());
        QVERIFY(!SquareView(app, answerTo)->Outline());
        QCOMPARE(SquareView(app, answerTo)->StateColor().alpha(), 0);
        QVERIFY(SquareView(app, answerFrom)->LastFrom() && !SquareView(app, answerFrom)->PieceVisible()); // no cross

        // White's pieces answer clicks again; a selection is told apart from the last moves.
        if (answerTo != to) {
            QVERIFY(app.ClickSquare(to));
            QCOMPARE(SquaresSaying(app, "selected"), QStringList({to}));
            QVERIFY(SquareView(app, to)->Outline() && SquareView(app, to)->LastTo());
        }

        // Undo takes both moves back, and their marks.
        app.Key(Qt::Key_U);
        QTRY_VERIFY(vm->Board.History.empty());
        QTRY_VERIFY(SquaresSaying(app, "last move").isEmpty());
    }

    // In check, or pinned, a selected piece offers only the moves that can be played.
    void targetsAreLegalMoves() {
        AppDriver app;
        QVERIFY(app.Start());
        auto model = std::make_shared<PgnModel>();
        model->Id = 99003;
        // After 1. Qe8 Qg2+: the white king on c6 is in check along the long diagonal.
        model->FEN.emplace("4Q3/8/2K5/8/2bk4/2Np4/1B4q1/8 w - - 0 1");
        model->Movetext = "1. Nd5# 1-0";
        NavigationService::NavigateToMateIn2(model, 1).Get();
        QTRY_VERIFY(app.Riddle() && app.Riddle()->Pgn->Id == 99003);
        app.Settle();
        const auto targets = [&] {
            return Sorted(SquaresSaying(app, "can move here") + SquaresSaying(app, "can be captured"));
        };
        QVERIFY(app.ClickSquare("c6"));
        QCOMPARE(targets(), QStringList({"b6", "c7", "d6", "d7"}));
        // A square the king could reach only into check is not offered: a click there keeps the selection.
        QVERIFY(app.ClickSquare("b5"));
        QCOMPARE(SquaresSaying(app, "selected"), QStringList({"c6"}));
        QVERIFY(app.ClickSquare("c3"));
        QCOMPARE(targets(), QStringList({"d5", "e4"}));
        QVERIFY(app.ClickSquare("e8"));
        QCOMPARE(targets(), QStringList({"e4"}));
        QVERIFY(app.ClickSquare("e4"));
        QTRY_VERIFY(app.Riddle()->Board.History.size() == 1);
    }

    // The stored solution, step by step: its squares say so, and the moves slide in.
    void solutionSquaresNamed() {
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(OpenProblem(app, ProblemWithKey(false)));
        PgnMateRiddleVM* vm = app.Riddle();
        ChessBoardView* board = BoardOf(app);
        const PgnMoveModel& key = vm->Pgn->Moves.front();
        const auto move = Squares(vm->Board, key);
        const QString from = move.first, to = move.second;
        QVERIFY(app.Click("Solution"));
        QVERIFY(board->Sliding());
        app.Settle();
        QVERIFY(!board->Sliding());
        QCOMPARE(SquaresSaying(app, "part of the solution"), Sorted({from, to}));
        QVERIFY(SquareView(app, from)->LastFrom() && SquareView(app, to)->LastTo());
        QVERIFY(SquaresSaying(app, "last move").isEmpty());

        QVERIFY(key.CounterMove);
        const auto reply = Squares(vm->Board, *key.CounterMove);
        const QString replyFrom = reply.first, replyTo = reply.second;
        QVERIFY(app.Click("Solution"));
        QVERIFY(board->Sliding());
        app.Settle();
        QCOMPARE(SquaresSaying(app, "part of the solution"), Sorted({replyFrom, replyTo}));
        QVERIFY(SquareView(app, replyFrom)->LastFrom() && SquareView(app, replyTo)->LastTo());
        QVERIFY(to == replyTo || !SquareView(app, to)->LastTo());
        QVERIFY(SquaresSaying(app, "selected").isEmpty());
    }

    // A drag that lands plays the move; one released elsewhere changes nothing.
    void dragLandsOrReturns() {
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(OpenProblem(app, ProblemWithKey(false)));
        PgnMateRiddleVM* vm = app.Riddle();
        ChessBoardView* board = BoardOf(app);
        const auto move = Squares(vm->Board, vm->Pgn->Moves.front());
        const QString from = move.first, to = move.second;
        const QString piece = app.SquareName(from);

        // Carried: the piece leaves its square, its targets show.
        const QPoint start = app.SquareCentre(from);
        const QPoint target = app.SquareCentre(to);
        QTest::mousePress(app.Window(), Qt::LeftButton, Qt::NoModifier, start);
        for (int i = 1; i <= 4; ++i)
            QTest::mouseMove(app.Window(), start + (target - start) * i / 8, 5);
        QVERIFY(board->FloatingVisible());
        QVERIFY(!SquareView(app, from)->PieceVisible());
        QCOMPARE(app.SquareName(from), piece);
        QVERIFY(Description(app, to).startsWith("can "));
        QVERIFY(Description(app, from).contains("selected"));

        // Released on a square that is no target: back, nothing selected.
        const auto other = std::find_if(vm->Board.Tiles().begin(), vm->Board.Tiles().end(),
                                        [&](const TileVM& t) { return !t.CanMoveTo && Sq(t.Coordinates) != from; });
        const QPoint elsewhere = app.SquareCentre(Sq(other->Coordinates));
        QTest::mouseMove(app.Window(), elsewhere, 5);
        QTest::mouseRelease(app.Window(), Qt::LeftButton, Qt::NoModifier, elsewhere);
        QVERIFY(!board->FloatingVisible());
        QVERIFY(SquareView(app, from)->PieceVisible());
        QVERIFY(vm->Board.History.empty());
        QVERIFY(SquaresSaying(app, "selected").isEmpty());
        QVERIFY(SquaresSaying(app, "can ").isEmpty());

        // A wobble that ends on the piece's own square is a tap: the piece is selected.
        QVERIFY(app.Drag(from, app.SquareCentre(from) + QPoint(15, 8)));
        QCOMPARE(SquaresSaying(app, "selected"), QStringList({from}));
        QVERIFY(vm->Board.History.empty());

        // Off the board, with another piece selected before: that selection stays.
        const auto second = std::find_if(vm->Board.Tiles().begin(), vm->Board.Tiles().end(), [&](const TileVM& t) {
            return t.Piece && !t.Piece->IsBlack && Sq(t.Coordinates) != from;
        });
        QVERIFY(second != vm->Board.Tiles().end());
        QVERIFY(app.ClickSquare(Sq(second->Coordinates)));
        QVERIFY(app.Drag(from, QPoint(2, 2)));
        QVERIFY(vm->Board.History.empty());
        QCOMPARE(SquaresSaying(app, "selected"), QStringList({Sq(second->Coordinates)}));

        // Onto a target: the move is played and Black thinks.
        QVERIFY(app.DragSquare(from, to));
        QCOMPARE(vm->Board.History.size(), std::size_t(1));
        QCOMPARE(app.SquareName(to), to + piece.mid(2));
        QVERIFY(vm->Working.Value());
    }

    // A drop on the last row opens the chooser, which takes the focus and answers to the keyboard.
    void promotionByDropAndKeyboard() {
        AppDriver app;
        QVERIFY(app.Start());
        const int id = ProblemWithKey(true);
        if (!id)
            QSKIP("no promotion key on the first page of pack 1");
        QVERIFY(OpenProblem(app, id));
        PgnMateRiddleVM* vm = app.Riddle();
        ChessBoardView* board = BoardOf(app);
        QVERIFY(board->hasActiveFocus());
        const auto move = Squares(vm->Board, vm->Pgn->Moves.front());
        const QString from = move.first, to = move.second;

        QVERIFY(app.DragSquare(from, to));
        QTRY_VERIFY(board->PromotionChooserVisible());
        QVERIFY(vm->Board.History.empty());
        QVERIFY(!board->hasActiveFocus());
        QAccessibleInterface* queen = app.Find("Queen");
        QVERIFY(queen && queen->state().focused);
        QVERIFY(Description(app, to).contains("promotion square"));

        // Escape: no promotion, the pawn selected again, the focus back on the board.
        app.Key(Qt::Key_Escape);
        QVERIFY(!board->PromotionChooserVisible());
        QTRY_VERIFY(board->hasActiveFocus());
        QVERIFY(app.Riddle() == vm);
        QVERIFY(vm->Board.History.empty());
        QCOMPARE(SquaresSaying(app, "selected"), QStringList({from}));

        // Again, by keyboard: the cursor to the last row, then the rook, the bishop, and back to the queen.
        QVERIFY(app.KeyTap(to));
        QTRY_VERIFY(board->PromotionChooserVisible());
        app.Key(Qt::Key_Right);
        QTRY_VERIFY(app.Find("Rook")->state().focused);
        app.Key(Qt::Key_Down);
        QTRY_VERIFY(app.Find("Bishop")->state().focused);
        app.Key(Qt::Key_Up);
        app.Key(Qt::Key_Left);
        QTRY_VERIFY(app.Find("Queen")->state().focused);
        app.Key(Qt::Key_Return);
        QVERIFY(!board->PromotionChooserVisible());
        QCOMPARE(vm->Board.History.size(), std::size_t(1));
        QVERIFY(vm->Board.History.front()->PgnCommand.find("=Q") != std::string::npos);
        QTRY_VERIFY(board->hasActiveFocus());
    }

    // The board is the page's focus: arrows move the cursor, Enter taps, the letter keys still work.
    void keyboardPlaysAMove() {
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(OpenProblem(app, ProblemWithKey(false)));
        PgnMateRiddleVM* vm = app.Riddle();
        ChessBoardView* board = BoardOf(app);
        QTRY_VERIFY(board->hasActiveFocus());
        const auto move = Squares(vm->Board, vm->Pgn->Moves.front());
        const QString from = move.first, to = move.second;

        // The cursor starts on the first piece that may move, in board order from a1; its ring shows
        // once the keyboard is used.
        const auto first = std::find_if(vm->Board.Tiles().begin(), vm->Board.Tiles().end(),
                                        [](const TileVM& t) { return t.Piece && t.CanBeSelected; });
        const QString start = Sq(first->Coordinates);
        QCOMPARE(board->CursorSquare(), start);
        QVERIFY(app.Find(start + ',', true)->state().focused);
        QVERIFY(!SquareView(app, start)->CursorShown());
        const bool right = start[0] != 'h';
        const QString next = QString(QChar(start[0].unicode() + (right ? 1 : -1))) + start[1];
        app.Key(right ? Qt::Key_Right : Qt::Key_Left);
        QVERIFY(SquareView(app, next)->CursorShown() && !SquareView(app, start)->CursorShown());
        QVERIFY(app.Find(next + ',', true)->state().focused && !app.Find(start + ',', true)->state().focused);

        QVERIFY(app.KeyTap(from));
        QCOMPARE(SquaresSaying(app, "selected"), QStringList({from}));
        // The cursor stays on the board.
        for (int i = 0; i < 10; ++i)
            app.Key(Qt::Key_Left);
        QCOMPARE(board->CursorSquare(), QString("a") + from[1]);
        QVERIFY(app.KeyTap(to));
        QCOMPARE(vm->Board.History.size(), std::size_t(1));
        QTRY_VERIFY_WITH_TIMEOUT(vm->Board.History.size() == 2 && !vm->Working.Value(), kAnswerWaitMs);
        app.Settle();

        // U is the page's, not the board's.
        QVERIFY(board->hasActiveFocus());
        app.Key(Qt::Key_U);
        QTRY_VERIFY(vm->Board.History.empty());

        // The pointer hides the ring; the keyboard goes on from the square it tapped.
        QVERIFY(SquareView(app, to)->CursorShown());
        QVERIFY(app.ClickSquare(from));
        QVERIFY(!SquareView(app, to)->CursorShown() && !SquareView(app, from)->CursorShown());
        QCOMPARE(board->CursorSquare(), from);
        QVERIFY(app.KeyTap(to));
        QCOMPARE(vm->Board.History.size(), std::size_t(1));
        QCOMPARE(Sq(*vm->Board.History.back()->SourceTile), from);
    }

    // The accessibility press action taps a square and picks a promotion piece.
    void pressActionsPlayAndPromote() {
        AppDriver app;
        QVERIFY(app.Start());
        const int id = ProblemWithKey(true);
        if (!id)
            QSKIP("no promotion key on the first page of pack 1");
        QVERIFY(OpenProblem(app, id));
        PgnMateRiddleVM* vm = app.Riddle();
        const auto move = Squares(vm->Board, vm->Pgn->Moves.front());
        const QString from = move.first, to = move.second;
        const auto press = [&](const QString& name, bool prefix) {
            QAccessibleInterface* a = app.Find(name, prefix);
            if (!a || !a->actionInterface())
                return false;
            a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            return true;
        };
        QVERIFY(press(from + ',', true));
        QCOMPARE(SquaresSaying(app, "selected"), QStringList({from}));
        QVERIFY(press(to + ',', true));
        QTRY_VERIFY(app.Shows("Knight"));
        QVERIFY(press("Knight", false));
        QCOMPARE(vm->Board.History.size(), std::size_t(1));
        QVERIFY(vm->Board.History.front()->PgnCommand.find("=N") != std::string::npos);
    }

    // The knight's tour numbers its squares in the order visited, the knight's own last; undo and the
    // stored tour renumber them.
    void tourNumbersItsSquares() {
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(OpenRiddle<KnightTourRiddleBehaviour>(app, "Knight's Tour"));
        const auto number = [&](const char* square) { return SquareView(app, square)->Number(); };
        QCOMPARE(number("a1"), 1);
        QCOMPARE(number("c2"), 0);
        for (const char* square : {"c2", "e3", "g4"})
            QVERIFY(app.ClickSquare(square));
        QTRY_VERIFY(app.Shows("Remaining Tiles: 60"));
        QCOMPARE(QList<int>({number("a1"), number("c2"), number("e3"), number("g4"), number("b3")}),
                 QList<int>({1, 2, 3, 4, 0}));
        QCOMPARE(Description(app, "e3"), QString("visited as number 3"));
        QCOMPARE(Description(app, "g4"), QString("visited as number 4"));
        QVERIFY(app.Click("Undo"));
        QTRY_COMPARE(number("g4"), 0);
        QCOMPARE(Description(app, "e3"), QString("visited as number 3"));
        // The stored tour to its end: 1 ... 64, each once.
        for (int i = 0; i < 63; ++i)
            QVERIFY(app.Click("Solution"));
        QTRY_VERIFY(app.Shows("Remaining Tiles: 0"));
        QList<int> numbers;
        for (int i = 0; i < 64; ++i)
            numbers << number(qPrintable(Sq(PgnCoordinate::FromIndex(i))));
        std::sort(numbers.begin(), numbers.end());
        QList<int> expected;
        for (int i = 1; i <= 64; ++i)
            expected << i;
        QCOMPARE(numbers, expected);
    }

    // The knight checkmate riddle starts after 1. e4, shown as White's last move until White moves.
    void knightCheckmateShowsTheMoveBefore() {
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(OpenRiddle<KnightCheckmateRiddleBehaviour>(app, "Knight Checkmate"));
        QCOMPARE(SquaresSaying(app, "last move, from"), QStringList({"e2"}));
        QCOMPARE(SquaresSaying(app, "last move, to"), QStringList({"e4"}));
        QVERIFY(SquareView(app, "e4")->LastTo() && SquareView(app, "e2")->LastFrom());
        QVERIFY(app.PlayMove("g8", "f6"));
        QTRY_COMPARE(SquaresSaying(app, "last move, to"), QStringList({"e4", "f6"}));
        QCOMPARE(SquaresSaying(app, "last move, from"), QStringList({"e2", "g8"}));
        QVERIFY(app.PlayMove("f2", "f3"));
        QTRY_COMPARE(SquaresSaying(app, "last move, to"), QStringList({"f3", "f6"}));
        QVERIFY(app.Click("Reset"));
        QTRY_COMPARE(SquaresSaying(app, "last move, to"), QStringList({"e4"}));
        QCOMPARE(SquaresSaying(app, "last move, from"), QStringList({"e2"}));
    }

    // The three riddles by keyboard, and the knight's tour by a drag.
    void riddlesByKeyboardAndDrag() {
        AppDriver app;
        QVERIFY(app.Start());

        auto* queens = OpenRiddle<EightQueensRiddleBehaviour>(app, "Eight Queens");
        QVERIFY(queens);
        ChessBoardView* board = BoardOf(app);
        QTRY_VERIFY(board->hasActiveFocus());
        QCOMPARE(board->CursorSquare(), QString("a1"));
        QVERIFY(app.KeyTap("a1"));
        QTRY_VERIFY(app.Shows("Remaining Queens: 7"));
        QVERIFY(app.KeyTap("b2")); // on a1's diagonal
        QTRY_VERIFY(app.Shows("Remaining Queens: 6"));
        QCOMPARE(Description(app, "b2"), QString("attacked"));
        QCOMPARE(Description(app, "a1"), QString("attacked"));
        QCOMPARE(Description(app, "h8"), QString("attacked"));
        QCOMPARE(Description(app, "c4"), QString());
        app.Key(Qt::Key_B);
        QTRY_COMPARE(app.PageName(), QString("mainMenu"));

        auto* tour = OpenRiddle<KnightTourRiddleBehaviour>(app, "Knight's Tour");
        QVERIFY(tour);
        board = BoardOf(app);
        QTRY_VERIFY(board->hasActiveFocus());
        QVERIFY(app.KeyTap("c2"));
        QTRY_VERIFY(app.Shows("Remaining Tiles: 62"));
        QCOMPARE(app.SquareName("c2"), QString("c2, white knight"));
        QCOMPARE(Description(app, "a1"), QString("visited as number 1"));
        QCOMPARE(SquaresSaying(app, "can move here"), QStringList({"a3", "b4", "d4", "e1", "e3"}));
        QVERIFY(app.DragSquare("c2", "c3")); // no knight's jump: back
        QVERIFY(app.Shows("Remaining Tiles: 62"));
        QCOMPARE(app.SquareName("c2"), QString("c2, white knight"));
        QVERIFY(app.DragSquare("c2", "e3"));
        QTRY_VERIFY(app.Shows("Remaining Tiles: 61"));
        QCOMPARE(app.SquareName("e3"), QString("e3, white knight"));
        app.Key(Qt::Key_B);
        QTRY_COMPARE(app.PageName(), QString("mainMenu"));

        auto* mate = OpenRiddle<KnightCheckmateRiddleBehaviour>(app, "Knight Checkmate");
        QVERIFY(mate);
        board = BoardOf(app);
        QTRY_VERIFY(board->hasActiveFocus());
        // Black moves first: the knight from g8 to f6 by keyboard, then White's f3 by a drag.
        QVERIFY(app.KeyTap("g8"));
        QVERIFY(app.KeyTap("f6"));
        QTRY_COMPARE(app.SquareName("f6"), QString("f6, black knight"));
        QVERIFY(app.DragSquare("f2", "f3"));
        QTRY_COMPARE(app.SquareName("f3"), QString("f3, white pawn"));
        QCOMPARE(SquaresSaying(app, "last move, to"), QStringList({"f3", "f6"}));
        QVERIFY(!board->Sliding()); // the player's own moves do not slide
    }
};

QTEST_MAIN(BoardViewTests)
#include "BoardViewTests.moc"
