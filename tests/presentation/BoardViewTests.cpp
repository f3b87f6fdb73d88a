// The board view on a real window (offscreen): what its squares show and say, drags, the keyboard
// cursor, the promotion chooser by keyboard, and the opponent's sliding answer.

#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cmath>

#include "AppDriver.h"
#include "board/BoardVM.h"
#include "board/MateAI.h"
#include "core/NavigationService.h"
#include "core/ProblemId.h"
#include "database/DatabaseService.h"
#include "presentation/ChessBoardTileView.h"
#include "presentation/ChessBoardView.h"
#include "presentation/EightQueensRiddleBehaviour.h"
#include "presentation/KnightCheckmateRiddleBehaviour.h"
#include "presentation/KnightTourRiddleBehaviour.h"
#include "presentation/SquareLook.h"
#include "puzzles/PgnMateRiddleVM.h"
#include "tests/ShippedProblems.h"

Q_IMPORT_QML_PLUGIN(ZodiPlugin)

using namespace zodi;

Q_DECLARE_METATYPE(zodi::BoardUse)

namespace {

PgnCoordinate At(const QString& square) { return PgnCoordinate(square[1].digitValue(), square[0].unicode() - 'a' + 1); }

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

// The state colours of the squares, as the colour table gives them; none is transparent.
QColor TableColour(const QString& state) {
    static const QHash<QString, QColor> colours = {
        {"attacked", QColor(204, 58, 58, 38)},   {"en passant", QColor(223, 218, 90, 38)},
        {"selected", QColor(128, 145, 14, 38)},  {"target", QColor(62, 170, 215, 38)},
        {"highlighted", QColor(62, 170, 215, 76)}};
    return colours.value(state, QColor(0, 0, 0, 0));
}

// What is drawn at a point of a square, given in fractions of its side.
QColor PixelOf(const QImage& image, const ChessBoardTileView* square, qreal fx, qreal fy) {
    const QPointF p = square->mapToScene(QPointF(fx * square->width(), fy * square->height()));
    return image.pixelColor((p * image.devicePixelRatio()).toPoint());
}

// A translucent layer painted over an opaque colour.
QColor Over(const QColor& below, const QColor& layer) {
    const auto mix = [&](int b, int l) { return qRound(l * layer.alphaF() + b * (1 - layer.alphaF())); };
    return QColor(mix(below.red(), layer.red()), mix(below.green(), layer.green()), mix(below.blue(), layer.blue()));
}

bool Near(const QColor& a, const QColor& b, int tolerance = 2) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Relative luminance and contrast ratio, as the accessibility guidelines define them.
double Luminance(const QColor& c) {
    const auto channel = [](int v) {
        const double x = v / 255.0;
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString Rgb(const QColor& c) { return QString("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue()); }

} // namespace

class BoardViewTests : public QObject {
    Q_OBJECT

    // The first problem on pack 1's first page whose key is not a promotion; 0 when none is.
    static int ProblemWithPlainKey() {
        for (PgnModel& problem : DatabaseService::GetGroupProblems(1, 0, 18)) {
            problem.ResolveMoveText();
            if (!problem.Moves.empty() && !problem.Moves.front().PromotesTo)
                return problem.Id;
        }
        return 0;
    }
    // A shipped problem whose key promotes (1. e8=B!, Loyd).
    static int ProblemWithPromotionKey() { return ShippedId("8/4P3/8/1B1k1NK1/3P4/8/8/8 w - - 0 1"); }

private slots:
    // What a square shows and says, from its tile and what the board view adds.
    void squareLook_data() {
        QTest::addColumn<BoardUse>("use");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<bool>("piece");
        QTest::addColumn<int>("lastMove");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("shapes");
        QTest::addColumn<QString>("colour");

        const int none = int(LastMoveMark::None), from = int(LastMoveMark::From), to = int(LastMoveMark::To);
        QTest::newRow("white's selected piece") << BoardUse::Game << "selected" << true << none << "selected"
                                                << "outline" << "selected";
        // The puzzle flags the squares of Black's answer: painted as the tile says (the destination in
        // the selection's colour, the source with the marker), said as the last move they are.
        QTest::newRow("black's answer arrived") << BoardUse::Game << "selected black" << true << to << "Black's last move, to"
                                                << "to" << "selected";
        QTest::newRow("black's answer left") << BoardUse::Game << "marked black" << false << from << "Black's last move, from"
                                             << "marker from" << "";
        QTest::newRow("marked, with a piece") << BoardUse::Game << "marked" << true << none << ""
                                              << "" << "";
        QTest::newRow("empty target") << BoardUse::Game << "target" << false << none << "can move here"
                                      << "dot" << "target";
        QTest::newRow("capture") << BoardUse::Game << "target" << true << none << "can be captured"
                                 << "corners" << "attacked";
        QTest::newRow("target on white's last move")
            << BoardUse::Game << "target" << false << from << "can move here; White's last move, from"
            << "dot from" << "target";
        // A shown solution draws its own move, whatever the board's history holds.
        QTest::newRow("shown solution, to")
            << BoardUse::Game << "highlighted solution" << true << none << "part of the solution"
            << "thin to" << "highlighted";
        QTest::newRow("shown solution, from")
            << BoardUse::Game << "marked solution" << false << to << "part of the solution"
            << "marker thin from" << "";
        QTest::newRow("beside a shown solution") << BoardUse::Game << "solution" << true << to << ""
                                                 << "" << "";
        QTest::newRow("promotion square")
            << BoardUse::Game << "highlighted promotion" << false << none << "promotion square"
            << "thin" << "highlighted";
        QTest::newRow("en passant") << BoardUse::Game << "passant" << false << none << "en passant square"
                                    << "" << "en passant";
        QTest::newRow("king in check") << BoardUse::Game << "check" << true << to << "White's last move, to; in check"
                                       << "to check" << "";
        QTest::newRow("king mated") << BoardUse::Game << "mate" << true << none << "checkmated"
                                    << "mate" << "";
        QTest::newRow("attacked queen") << BoardUse::Queens << "attacked" << true << none << "attacked"
                                        << "corners" << "attacked";
        QTest::newRow("attacked square") << BoardUse::Queens << "highlighted" << false << none << "attacked"
                                         << "" << "highlighted";
        QTest::newRow("safe queen") << BoardUse::Queens << "highlighted" << true << none << ""
                                    << "" << "highlighted";
        QTest::newRow("visited") << BoardUse::Tour << "highlighted" << false << none << "visited"
                                 << "" << "highlighted";
        QTest::newRow("knight's target") << BoardUse::Tour << "selectable" << false << none << "can move here"
                                         << "dot" << "";
    }
    void squareLook() {
        QFETCH(BoardUse, use);
        QFETCH(QString, flags);
        QFETCH(bool, piece);
        QFETCH(int, lastMove);
        QFETCH(QString, description);
        QFETCH(QString, shapes);
        QFETCH(QString, colour);

        TileVM tile(PgnCoordinate(4, 4));
        if (piece)
            tile.Piece = PgnChessPieceModel(PgnChessPiece::Rook, flags.contains("black"));
        tile.IsSelected = flags.contains("selected");
        tile.Marked = flags.contains("marked");
        tile.IsHilighted = flags.contains("highlighted");
        tile.IsUnderAttack = flags.contains("attacked") || (flags.contains("target") && piece);
        tile.CanMoveTo = flags.contains("target");
        tile.EnPassant = flags.contains("passant");
        tile.CanBeSelected = tile.CanMoveTo || flags.contains("selectable") || tile.IsSelected;
        SquareContext context;
        context.Use = use;
        context.ActivePlayer = PgnPlayer::White;
        context.LastMove = LastMoveMark(lastMove);
        context.LastMoveByBlack = flags.contains("black");
        context.PromotionSquare = flags.contains("promotion");
        context.SolutionShown = flags.contains("solution");
        context.Check = flags.contains("mate") ? CheckMark::Mate
                        : flags.contains("check") ? CheckMark::Check
                                                  : CheckMark::None;

        const SquareLook look = LookOf(tile, context);
        QCOMPARE(look.Description, description);
        QStringList drawn;
        if (look.Marker)
            drawn << "marker";
        if (look.Selected)
            drawn << "outline";
        if (look.ThinOutline)
            drawn << "thin";
        if (look.TargetDot)
            drawn << "dot";
        if (look.CaptureMark)
            drawn << "corners";
        if (look.LastFrom)
            drawn << "from";
        if (look.LastTo)
            drawn << "to";
        if (look.Check == CheckMark::Check)
            drawn << "check";
        if (look.Check == CheckMark::Mate)
            drawn << "mate";
        QCOMPARE(drawn.join(' '), shapes);
        QCOMPARE(look.Color, TableColour(colour));
    }

    // Every board paints the tile's state colour over its square by the table's priority, and the
    // marker on an empty marked square; the riddle boards draw nothing else on a plain state.
    void statusLayerPaintsTheTable_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("page");
        QTest::newRow("mate in 2") << "" << "";
        QTest::newRow("eight queens") << "Eight Queens" << "eightQueensRiddlePage";
        QTest::newRow("knight's tour") << "Knight's Tour" << "knightTourRiddlePage";
    }
    void statusLayerPaintsTheTable() {
        QFETCH(QString, entry);
        QFETCH(QString, page);
        AppDriver app;
        QVERIFY(app.Start());
        if (entry.isEmpty())
            QVERIFY(app.OpenProblem(ProblemWithPlainKey()));
        else
            QVERIFY(app.Click(entry) && app.WaitForPage(page));
        ChessBoardView* view = BoardOf(app);
        BoardVM& board = *view->Board();
        const bool game = entry.isEmpty();
        // The keyboard cursor's ring is no state of a tile: the focus goes to the Back button.
        auto* back = app.Find("Back") ? qobject_cast<QQuickItem*>(app.Find("Back")->object()) : nullptr;
        QVERIFY(back);
        back->forceActiveFocus();
        QTRY_VERIFY(!view->hasActiveFocus());

        struct Case {
            const char* flags;
            const char* piece; // "", "white" or "black"
            const char* colour;
        };
        std::vector<Case> cases = {
            {"", "", ""},
            {"attacked", "", "attacked"},
            {"passant", "", "en passant"},
            {"selected", "white", "selected"},
            {"selected", "black", "selected"},
            {"target", "", "target"},
            {"attacked selected", "white", "attacked"},
            {"passant selected", "", "en passant"},
            {"selected target", "white", "selected"},
            {"marked", "", ""},
            {"marked", "black", ""},
        };
        // A highlight on the game board is a shown solution, which adds its own tint.
        if (!game)
            cases.insert(cases.end(), {{"highlighted", "", "highlighted"},
                                       {"target highlighted", "", "target"},
                                       {"marked highlighted", "white", "highlighted"}});

        // Each case on a pair of neighbours, one light and one dark, from a1 on.
        const auto squareOf = [](std::size_t i) { return PgnCoordinate::FromIndex(static_cast<int>(i)); };
        const auto paint = [&](bool withFlags) {
            for (TileVM& tile : board.Tiles()) {
                tile.ClearFlags();
                tile.EnPassant = false;
                tile.Piece.reset();
            }
            for (std::size_t i = 0; i < 2 * cases.size(); ++i) {
                const Case& c = cases[i / 2];
                TileVM& tile = board.At(squareOf(i));
                const QString flags = c.flags, piece = c.piece;
                if (!piece.isEmpty())
                    tile.Piece = PgnChessPieceModel(PgnChessPiece::Rook, piece == "black");
                if (!withFlags)
                    continue;
                tile.IsUnderAttack = flags.contains("attacked");
                tile.EnPassant = flags.contains("passant");
                tile.IsSelected = flags.contains("selected");
                tile.CanMoveTo = flags.contains("target");
                tile.IsHilighted = flags.contains("highlighted");
                tile.Marked = flags.contains("marked");
            }
            board.UpdateLayout();
            QTest::mouseMove(app.Window(), QPoint(1, 1));
            app.Settle();
            return app.Window()->grabWindow();
        };
        const QImage before = paint(false);
        const QImage after = paint(true);
        const QColor marker(0x6e, 0x0e, 0x0e);
        for (std::size_t i = 0; i < 2 * cases.size(); ++i) {
            const Case& c = cases[i / 2];
            const QString square = Sq(squareOf(i));
            const ChessBoardTileView* view = SquareView(app, square);
            QVERIFY(view);
            const QColor expected = Over(PixelOf(before, view, 0.12, 0.12), TableColour(c.colour));
            const QColor drawn = PixelOf(after, view, 0.12, 0.12);
            QVERIFY2(Near(drawn, expected), qPrintable(square + " " + c.flags + ": " + Rgb(drawn) + " for " + Rgb(expected)));
            // The riddles draw a plain state to the square's edge.
            if (!game) {
                const QColor edge = PixelOf(after, view, 0.5, 0.015);
                const QColor plain = Over(PixelOf(before, view, 0.5, 0.015), TableColour(c.colour));
                QVERIFY2(Near(edge, plain), qPrintable(square + " " + c.flags + " edge: " + Rgb(edge)));
            }
            const bool markerShown = QString(c.flags).contains("marked") && QString(c.piece).isEmpty();
            QCOMPARE(Near(PixelOf(after, view, 0.5, 0.5), marker, 6), markerShown);
        }
    }

    // Every mark stands out from the square under it by 3:1 at least, measured on the drawn pixels: the
    // best pixel across the mark's stroke against a bare point of the same square.
    void marksContrastWithTheirSquares() {
        struct Row {
            const char* mark;
            const char* square;
            const char* fen;
            const char* moves; // played before the flags are set: the last-move tints
            const char* flags; // "b2:target+attacked c5:marked"
        };
        const char* tints = "4k3/1n6/8/8/8/8/1N6/4K3 w - - 0 1"; // Nb2-d3 and Nb7-c5: from b2, b7; to d3, c5
        const char* plain = "4k3/8/8/8/8/8/2N5/4K3 w - - 0 1";
        const char* moves = "b2d3 b7c5";
        const std::vector<Row> rows = {
            {"target dot", "a3", plain, "", "a3:target"},
            {"target dot", "a4", plain, "", "a4:target"},
            {"target dot", "b2", tints, moves, "b2:target"},
            {"target dot", "b7", tints, moves, "b7:target"},
            {"capture corners", "c2", plain, "", "c2:target+attacked"},
            {"capture corners", "e1", plain, "", "e1:target+attacked"},
            {"capture corners", "d3", tints, moves, "d3:target+attacked"},
            {"capture corners", "c5", tints, moves, "c5:target+attacked"},
            {"selection", "c2", plain, "", "c2:selected"},
            {"selection", "e1", plain, "", "e1:selected"},
            {"selection", "d3", tints, moves, "d3:selected"},
            {"last-move ring", "b2", tints, moves, ""},
            {"last-move ring", "b7", tints, moves, ""},
            {"brackets", "d3", tints, moves, ""},
            {"brackets", "c5", tints, moves, ""},
            {"marker", "a3", plain, "", "a3:marked"},
            {"marker", "a4", plain, "", "a4:marked"},
            {"marker", "b2", tints, moves, "b2:marked"},
            {"marker", "b7", tints, moves, "b7:marked"},
            {"solution outline", "a3", plain, "", "a3:highlighted b3:marked"},
            {"solution outline", "a4", plain, "", "a4:highlighted b3:marked"},
            {"check ring", "e1", "4r1k1/8/8/8/8/8/8/4K3 w - - 0 1", "", ""},
            {"check ring", "f1", "5rk1/8/8/8/8/8/8/5K2 w - - 0 1", "", ""},
            {"check ring", "c5", "8/8/8/2k5/8/2R5/8/4K3 b - - 0 1", "", "c5:selected"},
            {"hover border", "c2", plain, "", "c2:selectable"},
            {"hover border", "e1", plain, "", "e1:selectable"},
            {"hover border", "c5", tints, moves, "c5:selectable"},
            {"cursor", "c2", plain, "", ""},
            {"cursor", "e1", plain, "", ""},
        };
        // A line across each mark's stroke, clear of the piece, from (x, y) to (x2, y2) in fractions of the
        // side; and a point of the square that no mark covers.
        struct Stroke {
            qreal x, y, x2, y2;
            QPointF bare = {0.12, 0.12};
        };
        const QHash<QString, Stroke> strokes = {
            {"target dot", {0.5, 0.44, 0.5, 0.56}},
            {"capture corners", {0.005, 0.1, 0.1, 0.005, {0.3, 0.06}}},
            {"selection", {0.5, 0.005, 0.5, 0.05}},
            {"last-move ring", {0.5, 0.32, 0.5, 0.365}},
            {"brackets", {0.13, 0.005, 0.13, 0.045}},
            {"marker", {0.5, 0.46, 0.5, 0.54}},
            {"solution outline", {0.5, 0.0, 0.5, 0.02}},
            {"check ring", {0.15, 0.15, 0.21, 0.21, {0.06, 0.06}}},
            {"hover border", {0.5, 0.005, 0.5, 0.035}},
            {"cursor", {0.5, 0.105, 0.5, 0.14, {0.05, 0.05}}},
        };

        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(app.OpenProblem(ProblemWithPlainKey()));
        ChessBoardView* view = BoardOf(app);
        view->SetSlideDuration(0);
        BoardVM& board = *view->Board();
        QStringList faults;
        for (const Row& row : rows) {
            board.Reset();
            try {
                PgnFenModel fen(row.fen);
                fen.AnalyzePieces();
                board.SetPieces(fen);
            } catch (const std::exception& e) {
                QFAIL(qPrintable(QString(row.fen) + ": " + e.what()));
            }
            board.ActivePlayer = QString(row.fen).contains(" b ") ? PgnPlayer::Black : PgnPlayer::White;
            for (const QString& move : QString(row.moves).split(' ', Qt::SkipEmptyParts))
                QVERIFY(board.MovePiece(At(move.left(2)),
                                        At(move.mid(2)), std::nullopt));
            for (const QString& item : QString(row.flags).split(' ', Qt::SkipEmptyParts)) {
                TileVM& tile = board.At(At(item.left(2)));
                const QString flags = item.mid(3);
                tile.CanMoveTo = flags.contains("target");
                tile.IsUnderAttack = flags.contains("attacked");
                tile.IsSelected = flags.contains("selected");
                tile.Marked = flags.contains("marked");
                tile.IsHilighted = flags.contains("highlighted");
                tile.CanBeSelected = flags.contains("selectable") || tile.CanMoveTo;
            }
            board.UpdateLayout();
            const QString mark = row.mark, square = row.square;
            QTest::mouseMove(app.Window(), QPoint(1, 1));
            if (mark == "hover border") {
                app.Settle();
                QTest::mouseMove(app.Window(), app.SquareCentre(square));
            }
            if (mark == "cursor") {
                // The keyboard shows the cursor; it goes from the first piece that may move to the square.
                app.Key(Qt::Key_Right);
                app.Key(Qt::Key_Left);
                for (int i = 0; i < 16 && view->CursorSquare() != square; ++i)
                    app.Key(view->CursorSquare()[0] != square[0] ? (view->CursorSquare()[0] < square[0] ? Qt::Key_Right : Qt::Key_Left)
                                                                 : (view->CursorSquare()[1] < square[1] ? Qt::Key_Up : Qt::Key_Down));
                QCOMPARE(view->CursorSquare(), square);
            }
            app.Settle();
            const QImage image = app.Window()->grabWindow();
            const ChessBoardTileView* tile = SquareView(app, square);
            QVERIFY(tile);
            const Stroke stroke = strokes.value(mark);
            const QColor background = PixelOf(image, tile, stroke.bare.x(), stroke.bare.y());
            double best = 0;
            QColor drawn;
            const int steps = qMax(2, qRound(std::hypot(stroke.x2 - stroke.x, stroke.y2 - stroke.y) * tile->height()));
            for (int i = 0; i <= steps; ++i) {
                const qreal t = qreal(i) / steps;
                const QColor c = PixelOf(image, tile, stroke.x + (stroke.x2 - stroke.x) * t, stroke.y + (stroke.y2 - stroke.y) * t);
                if (const double ratio = Contrast(c, background); ratio > best) {
                    best = ratio;
                    drawn = c;
                }
            }
            const QString line = QString("%1 on %2 (%3): %4 against %5, %6:1")
                                     .arg(mark, square, tile->Dark() ? "dark" : "light", Rgb(drawn), Rgb(background))
                                     .arg(best, 0, 'f', 2);
            qInfo().noquote() << line;
            if (best < 3)
                faults << line;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    // A piece that can be taken and a king in check are told apart by shape, not by colour alone: the
    // capture marks the square's corners and leaves the middle of its edges bare, the check ring the
    // other way round.
    void captureAndCheckDifferInShape() {
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(app.OpenProblem(ProblemWithPlainKey()));
        ChessBoardView* view = BoardOf(app);
        BoardVM& board = *view->Board();
        board.Reset();
        PgnFenModel fen("4r1k1/8/8/8/8/8/8/2n1K3 w - - 0 1"); // the white king in check; a knight on c1
        fen.AnalyzePieces();
        board.SetPieces(fen);
        board.ActivePlayer = PgnPlayer::White;
        TileVM& knight = board.At(At("c1"));
        knight.CanMoveTo = knight.IsUnderAttack = knight.CanBeSelected = true;
        board.UpdateLayout();
        QTest::mouseMove(app.Window(), QPoint(1, 1));
        app.Settle();
        const QImage image = app.Window()->grabWindow();
        // Against the same point of a1, an empty square of the same colour as c1 and e1.
        QVERIFY(SquareView(app, "a1")->Dark() && SquareView(app, "c1")->Dark() && SquareView(app, "e1")->Dark());
        const auto marked = [&](const QString& square, qreal x, qreal y) {
            return !Near(PixelOf(image, SquareView(app, square), x, y), PixelOf(image, SquareView(app, "a1"), x, y), 12);
        };
        // Corners, then the middle of the top and left edges, just inside the square.
        QVERIFY(marked("c1", 0.03, 0.03) && marked("c1", 0.97, 0.97));
        QVERIFY(!marked("c1", 0.5, 0.03) && !marked("c1", 0.03, 0.5));
        QVERIFY(!marked("e1", 0.03, 0.03) && !marked("e1", 0.97, 0.97));
        QVERIFY(marked("e1", 0.5, 0.05) && marked("e1", 0.05, 0.5));
    }

    // White's move marked, then Black's answer sliding in and both moves marked.
    void lastMovesMarkedAndTheAnswerSlides() {
        ManualClockScope time;
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(app.OpenProblem(ProblemWithPlainKey()));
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
        QVERIFY(app.AwaitAnswer() && vm->Board.History.size() == 2);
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
        // Painted as the puzzle flags them: the arrival in the selection's colour, the start marked.
        QVERIFY(!SquareView(app, answerTo)->Outline());
        QCOMPARE(SquareView(app, answerTo)->StateColor(), TableColour("selected"));
        QVERIFY(SquareView(app, answerFrom)->LastFrom() && SquareView(app, answerFrom)->Marker());
        QCOMPARE(SquareView(app, answerFrom)->PieceSource(), app.Root()->XImage());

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

    // A king in check is ringed and says so, also once mated; the ring goes with the check. The shipped
    // problem 8/8/2K3Q1/8/2bk4/2Np4/1B2q3/8 w, solved by 1. Qe4+ Qxe4+ 2. Nd5#: its checking key has one
    // answer, a capture with check.
    void checkedKingMarked() {
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(app.OpenProblem(ShippedId("8/8/2K3Q1/8/2bk4/2Np4/1B2q3/8 w - - 0 1")));
        PgnMateRiddleVM* vm = app.Riddle();
        const auto checked = [&] { return SquaresSaying(app, "in check") + SquaresSaying(app, "checkmated"); };
        QVERIFY(checked().isEmpty());
        QVERIFY(!SquareView(app, "d4")->InCheck() && !SquareView(app, "c6")->InCheck());

        QVERIFY(app.PlayMove("g6", "e4"));
        QCOMPARE(checked(), QStringList({"d4"}));
        QCOMPARE(Description(app, "d4"), QString("in check"));
        QVERIFY(SquareView(app, "d4")->InCheck() && !SquareView(app, "d4")->Mated());

        // Black's only answer takes the queen with check.
        QVERIFY(app.AwaitAnswer() && vm->Board.History.size() == 2);
        app.Settle();
        QCOMPARE(QString::fromStdString(vm->Board.History.back()->PgnCommand), QString("Qxe4+"));
        QCOMPARE(checked(), QStringList({"c6"}));
        QVERIFY(SquareView(app, "c6")->InCheck() && !SquareView(app, "d4")->InCheck());

        QVERIFY(app.PlayMove("c3", "d5"));
        QTRY_VERIFY(vm->Solved.Value());
        app.Settle();
        QCOMPARE(checked(), QStringList({"d4"}));
        QCOMPARE(Description(app, "d4"), QString("checkmated"));
        QVERIFY(SquareView(app, "d4")->InCheck() && SquareView(app, "d4")->Mated());
        QVERIFY(!SquareView(app, "c6")->InCheck());

        // Undo is gone once solved; a reset takes the marks away with the moves.
        QVERIFY(app.Click("Reset"));
        QTRY_VERIFY(vm->Board.History.empty());
        app.Settle();
        QVERIFY(checked().isEmpty());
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
        QVERIFY(app.OpenProblem(ProblemWithPlainKey()));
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
        QVERIFY(app.OpenProblem(ProblemWithPlainKey()));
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
        ManualClockScope time; // the test ends while Black thinks
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(app.OpenProblem(ProblemWithPromotionKey()));
        PgnMateRiddleVM* vm = app.Riddle();
        ChessBoardView* board = BoardOf(app);
        QTRY_VERIFY(board->hasActiveFocus());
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
        // Tab and Shift+Tab go round the four pieces and never leave the chooser, which a screen reader
        // finds as a dialog with its title around them.
        for (const char* piece : {"Rook", "Knight", "Bishop", "Queen", "Rook"}) {
            app.Key(Qt::Key_Tab);
            QTRY_VERIFY2(app.Find(piece)->state().focused, piece);
        }
        for (const char* piece : {"Queen", "Bishop"}) {
            app.KeyWith(Qt::Key_Backtab, Qt::ShiftModifier);
            QTRY_VERIFY2(app.Find(piece)->state().focused, piece);
        }
        QCOMPARE(app.FocusedName(), QString("Bishop"));
        QAccessibleInterface* chooser = app.Find("Bishop")->parent();
        while (chooser && chooser->role() != QAccessible::Dialog)
            chooser = chooser->parent();
        QVERIFY(chooser);
        QCOMPARE(chooser->text(QAccessible::Name), QString("Promote to"));
        QCOMPARE(app.Names(QAccessible::Dialog), QStringList{"Promote to"});
        app.Key(Qt::Key_Down);
        QTRY_VERIFY(app.Find("Rook")->state().focused);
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
        ManualClockScope time;
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(app.OpenProblem(ProblemWithPlainKey()));
        PgnMateRiddleVM* vm = app.Riddle();
        ChessBoardView* board = BoardOf(app);
        QTRY_VERIFY(board->hasActiveFocus());
        const auto move = Squares(vm->Board, vm->Pgn->Moves.front());
        const QString from = move.first, to = move.second;

        // The cursor starts on the first piece that may move, in board order from a1; its ring shows as
        // soon as the board has the focus.
        const auto first = std::find_if(vm->Board.Tiles().begin(), vm->Board.Tiles().end(),
                                        [](const TileVM& t) { return t.Piece && t.CanBeSelected; });
        const QString start = Sq(first->Coordinates);
        QCOMPARE(board->CursorSquare(), start);
        QVERIFY(app.Find(start + ',', true)->state().focused);
        QVERIFY(SquareView(app, start)->CursorShown());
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
        QVERIFY(app.AwaitAnswer() && vm->Board.History.size() == 2);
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
        QVERIFY(app.OpenProblem(ProblemWithPromotionKey()));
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
        QVERIFY(app.OpenRiddle<KnightTourRiddleBehaviour>("Knight's Tour"));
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
        QVERIFY(app.OpenRiddle<KnightCheckmateRiddleBehaviour>("Knight Checkmate"));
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

        auto* queens = app.OpenRiddle<EightQueensRiddleBehaviour>("Eight Queens");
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

        auto* tour = app.OpenRiddle<KnightTourRiddleBehaviour>("Knight's Tour");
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

        auto* mate = app.OpenRiddle<KnightCheckmateRiddleBehaviour>("Knight Checkmate");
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
