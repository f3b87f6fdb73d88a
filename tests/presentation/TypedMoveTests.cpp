// The move field and the board's words, on real pages driven by real keys: moves typed and played as
// taps play them, refusals that change nothing and say why, the letters kept from the shortcuts while
// the field has the focus, and the position, a rank or a file heard at one key.

#include <QAccessible>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "AppDriver.h"
#include "board/MateAI.h"
#include "board/MateSolver.h"
#include "core/NavigationService.h"
#include "notation/PgnModel.h"
#include "presentation/ChessBoardView.h"
#include "presentation/EightQueensRiddleBehaviour.h"
#include "presentation/KnightCheckmateRiddleBehaviour.h"
#include "presentation/KnightTourRiddleBehaviour.h"
#include "presentation/Notifier.h"
#include "puzzles/PgnMateRiddleVM.h"

Q_IMPORT_QML_PLUGIN(ZodiPlugin)

using namespace zodi;

namespace {

// What the notification says each time it is shown, read as a screen reader reads it.
QStringList heard;

bool StartListening(AppDriver& app) {
    if (!app.Start() || !Notifier::I)
        return false;
    QObject::connect(Notifier::I.data(), &QQuickItem::visibleChanged, Notifier::I.data(), [] {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(Notifier::I.data());
        if (a && !a->state().invisible)
            heard << a->text(QAccessible::Name);
    });
    heard.clear();
    return true;
}

// White: king f5, rook d3, bishop b1; Black: king h7. 1. Kf6 and mate next.
constexpr const char* kFlight = "8/7k/8/5K2/8/3R4/8/1B6 w - - 0 1";

bool Open(AppDriver& app, const char* fen, const char* movetext = "1. Kf6 Kh6 2. Rh3# 1-0", int id = 99101) {
    auto model = std::make_shared<PgnModel>();
    model->Id = id;
    model->FEN.emplace(fen);
    model->Movetext = movetext;
    return app.OpenProblem(model, 1);
}

ChessBoardView* BoardView(const AppDriver& app) {
    return app.Page() ? app.Page()->findChild<ChessBoardView*>() : nullptr;
}

QQuickItem* Field(const AppDriver& app) {
    return app.Page() ? app.Page()->findChild<QQuickItem*>("moveField") : nullptr;
}

// M, then the field has the focus.
bool OpenField(AppDriver& app) {
    return app.KeyThroughFrames(Qt::Key_M) && WaitFor([&] { return Field(app) && Field(app)->hasActiveFocus(); });
}

// Key by key, as typed.
void Keys(AppDriver& app, const QString& text) {
    for (QChar c : text)
        QTest::keyClick(app.Window(), c.toLatin1(), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
}

// Types text into the focused field and presses Return.
void Type(AppDriver& app, const QString& text) {
    Keys(app, text);
    app.Key(Qt::Key_Return);
    app.Settle();
}

QString FieldText(const AppDriver& app) { return Field(app)->property("text").toString(); }

// The board's own text for a mate in one of the side to move, without its mark, in small letters
// (none starts with a b that could be read as a bishop's).
QString TypedMate(const BoardVM& board) {
    auto scratch = MateAI::CopyBoard(board);
    for (const SolvedMove& mate : MateSolver::MatesInOne(*scratch)) {
        const QString san = QString::fromStdString(scratch->Notation(mate.Move)).remove('#');
        if (!san.startsWith('B'))
            return san.toLower();
    }
    return {};
}

} // namespace

class TypedMoveTests : public QObject {
    Q_OBJECT

private slots:
    // The digit row says a rank, and with Shift a file, whatever symbol the layout puts on the key.
    void boardKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("scanCode");
        QTest::addColumn<int>("boardKey");
        QTest::newRow("7") << int(Qt::Key_7) << 0 << 16 << GlobalScript::RankKey(7);
        QTest::newRow("keypad 1") << int(Qt::Key_1) << int(Qt::KeypadModifier) << 87 << GlobalScript::RankKey(1);
        QTest::newRow("Shift+4") << int(Qt::Key_4) << int(Qt::ShiftModifier) << 0 << GlobalScript::FileKey(4);
        QTest::newRow("$ without Shift reported") << int(Qt::Key_Dollar) << 0 << 13 << GlobalScript::FileKey(4);
        QTest::newRow("* with Shift") << int(Qt::Key_Asterisk) << int(Qt::ShiftModifier) << 17 << GlobalScript::FileKey(8);
        QTest::newRow("another layout's Shift+2") << int(Qt::Key_QuoteDbl) << int(Qt::ShiftModifier) << 11
                                                  << GlobalScript::FileKey(2);
        QTest::newRow("9") << int(Qt::Key_9) << 0 << 18 << 0;
        QTest::newRow("Ctrl+1") << int(Qt::Key_1) << int(Qt::ControlModifier) << 10 << 0;
        QTest::newRow("a letter") << int(Qt::Key_L) << 0 << 46 << 0;
    }
    void boardKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, scanCode);
        QFETCH(int, boardKey);
        QCOMPARE(GlobalScript::BoardKey(key, Qt::KeyboardModifiers(modifiers), quint32(scanCode)), boardKey);
    }

    // M opens the field with the focus; moves typed in small letters play as taps do, Black answers,
    // and the letters and digits typed act as no shortcut (h is Hint, 6 a rank). The field stays open
    // and empty for the next move.
    void aProblemIsSolvedByTypedMoves() {
        ManualClockScope time;
        AppDriver app;
        QVERIFY(StartListening(app));
        QVERIFY(Open(app, kFlight));
        QVERIFY(!Field(app)->isVisible());
        QVERIFY(OpenField(app));
        QCOMPARE(app.FocusedName(), QString("Move"));
        PgnMateRiddleVM& vm = *app.Riddle();

        heard.clear();
        Type(app, "kf6");
        QCOMPARE(vm.Board.History.size(), std::size_t(1));
        QVERIFY(app.AwaitAnswer());
        QCOMPARE(vm.Board.History.size(), std::size_t(2));
        QVERIFY(Field(app)->isVisible() && Field(app)->hasActiveFocus());
        QCOMPARE(FieldText(app), QString());

        const QString mate = TypedMate(vm.Board);
        QVERIFY(mate.contains('h') || mate.contains('r'));
        Type(app, mate);
        QTRY_VERIFY(vm.Solved.Value());
        QVERIFY(!app.Find("Hint")); // h went into the field
        QCOMPARE(app.PageName(), QString("mateIn2RiddlePage"));
        QVERIFY2(heard.size() >= 3, qPrintable(heard.join(" | ")));
        QCOMPARE(heard.front(), QString("White king f5 to f6."));
        for (const QString& said : heard)
            QVERIFY2(!said.contains("selected") && !said.startsWith("Rank"), qPrintable(said));
        QVERIFY(heard.back().contains("checkmate. Correct, the problem is solved."));
    }


    // A move that cannot be played changes nothing, stays in the field and says why, on screen and
    // to the listener.
    void aRefusedMoveSaysWhy_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("why");
        QTest::newRow("no move") << "Zz9" << "Not a move: Zz9";
        QTest::newRow("two rooks") << "Rd1" << "Two rooks can go to d1: write Rad1 or Rhd1.";
        QTest::newRow("no such piece") << "Qa1" << "White has no queen.";
        QTest::newRow("cannot go") << "rb2" << "No white rook can go to b2.";
        QTest::newRow("empty square") << "e3e4" << "e3 is empty.";
        QTest::newRow("the other side's") << "e8-e7" << "e8 holds a black king: White is to move.";
        QTest::newRow("castling") << "O-O" << "White cannot castle king side now.";
    }
    void aRefusedMoveSaysWhy() {
        QFETCH(QString, typed);
        QFETCH(QString, why);
        AppDriver app;
        QVERIFY(StartListening(app));
        QVERIFY(Open(app, "4k3/8/8/8/8/8/4K3/R6R w - - 0 1", "1. Ra8+ 1-0"));
        QVERIFY(OpenField(app));
        heard.clear();
        Type(app, typed);
        QTRY_COMPARE(heard, QStringList({why}));
        QCOMPARE(FieldText(app), typed);
        const auto* reason = app.Page()->findChild<QQuickItem*>("moveFieldReason");
        QVERIFY(reason && reason->isVisible());
        QCOMPARE(reason->property("text").toString(), why);
        QVERIFY(app.Riddle()->Board.History.empty());
        // The written alternative is played; the reason goes.
        QTest::keyClick(app.Window(), Qt::Key_A, Qt::ControlModifier);
        Type(app, "Rad1");
        QCOMPARE(app.Riddle()->Board.History.size(), std::size_t(1));
        QVERIFY(!reason->isVisible());
    }

    // The piece written spares the chooser, and a capture names what it takes; without the piece the
    // chooser asks.
    void aPromotionTakesItsPieceFromTheText() {
        AppDriver app;
        QVERIFY(StartListening(app));
        QVERIFY(Open(app, "3r4/4P3/8/8/8/k7/8/K7 w - - 0 1", "1. exd8=Q 1-0"));
        QVERIFY(OpenField(app));
        Type(app, "e8");
        QVERIFY(app.Riddle()->Board.History.empty());
        QVERIFY(BoardView(app)->PromotionChooserVisible());

        QVERIFY(Open(app, "3r4/4P3/8/8/8/k7/8/K7 w - - 0 1", "1. exd8=Q 1-0", 99102));
        QVERIFY(OpenField(app));
        heard.clear();
        Type(app, "exd8n");
        BoardVM& board = app.Riddle()->Board;
        QCOMPARE(board.History.size(), std::size_t(1));
        QCOMPARE(board.History.back()->PgnCommand, std::string("exd8=N"));
        QVERIFY(!BoardView(app)->PromotionChooserVisible());
        QVERIFY(Field(app)->hasActiveFocus()); // the field keeps the focus for the next move
        QTRY_VERIFY(!heard.isEmpty());
        QVERIFY2(heard.front().startsWith("White pawn e7 takes the black rook on d8, promotes to a knight"),
                 qPrintable(heard.front()));
    }

    // Escape closes the field and gives the board the focus; a second Escape is Back.
    void escapeClosesTheFieldThenGoesBack() {
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(Open(app, kFlight));
        QVERIFY(OpenField(app));
        Keys(app, "rd");
        app.Key(Qt::Key_Escape);
        app.Settle();
        QVERIFY(!Field(app)->isVisible());
        QVERIFY(BoardView(app)->hasActiveFocus());
        QCOMPARE(app.PageName(), QString("mateIn2RiddlePage"));
        // Opened again, it is empty.
        QVERIFY(OpenField(app));
        QCOMPARE(FieldText(app), QString());
        app.Key(Qt::Key_Escape);
        app.Key(Qt::Key_Escape);
        QTRY_VERIFY(app.PageName() != "mateIn2RiddlePage");
    }

    // On the riddles: both sides' moves in the knight checkmate, a square for the knight's tour and
    // for the eight queens.
    void theRiddlesTakeTypedMovesAndSquares() {
        AppDriver app;
        QVERIFY(StartListening(app));
        QVERIFY(app.OpenRiddle<KnightCheckmateRiddleBehaviour>("Knight Checkmate"));
        QVERIFY(OpenField(app));
        Type(app, "nf6");
        Type(app, "F3");
        QCOMPARE(BoardView(app)->Board()->History.size(), std::size_t(2));
        QCOMPARE(BoardView(app)->Board()->History.back()->PgnCommand, std::string("f3"));
        app.Key(Qt::Key_Escape);
        app.Key(Qt::Key_Escape);
        QTRY_COMPARE(app.PageName(), QString("mainMenu"));

        QVERIFY(app.OpenRiddle<KnightTourRiddleBehaviour>("Knight's Tour"));
        QVERIFY(OpenField(app));
        Type(app, "c2");
        QVERIFY(BoardView(app)->Board()->At(PgnCoordinate(2, 3)).Piece);
        heard.clear();
        Type(app, "a1");
        QTRY_COMPARE(heard, QStringList({"a1 is visited already."}));
        Type(app, "c9");
        QTRY_COMPARE(heard.back(), QString("Not a square: c9"));
        app.Key(Qt::Key_Escape);
        app.Key(Qt::Key_Escape);
        QTRY_COMPARE(app.PageName(), QString("mainMenu"));

        QVERIFY(app.OpenRiddle<EightQueensRiddleBehaviour>("Eight Queens"));
        QVERIFY(OpenField(app));
        Type(app, "d4");
        const TileVM& d4 = BoardView(app)->Board()->At(PgnCoordinate(4, 4));
        QVERIFY(d4.Piece);
        Type(app, "Qd4");
        QVERIFY(!d4.Piece);
    }

    // L says the whole position with where the attempt stands; 1-8 a rank, Shift+1-8 a file; the
    // board's description lists the pieces as L does.
    void thePositionIsHeardAtOneKey() {
        AppDriver app;
        QVERIFY(StartListening(app));
        QVERIFY(Open(app, kFlight));
        const QString pieces = "White: king f5, rook d3, bishop b1. Black: king h7.";
        QCOMPARE(QAccessible::queryAccessibleInterface(BoardView(app))->text(QAccessible::Description), pieces);
        heard.clear();
        QVERIFY(app.KeyThroughFrames(Qt::Key_L));
        QVERIFY(app.KeyThroughFrames(Qt::Key_7));
        app.KeyWith(Qt::Key_4, Qt::ShiftModifier);
        QVERIFY(app.KeyThroughFrames(Qt::Key_Shift));
        app.KeyWith(Qt::Key_Dollar, Qt::ShiftModifier); // Shift+4 on a US keyboard
        QVERIFY(app.KeyThroughFrames(Qt::Key_Shift));
        QVERIFY(app.KeyThroughFrames(Qt::Key_3));
        // Shift let go before the digit: the press tells.
        QTest::keyPress(app.Window(), Qt::Key_Percent, Qt::ShiftModifier);
        QTest::keyRelease(app.Window(), Qt::Key_5, Qt::NoModifier);
        QVERIFY(app.KeyThroughFrames(Qt::Key_Shift));
        QTRY_COMPARE(heard, QStringList({pieces + " White to move, mate in 2.", "Rank 7: h7 black king, the rest empty.",
                                         "File d: d3 white rook, the rest empty.",
                                         "File d: d3 white rook, the rest empty.", "Rank 3: d3 white rook, the rest empty.",
                                         "File e: empty."}));
        // Played on, the description follows the board.
        QVERIFY(app.PlayMove("f5", "f6"));
        QTRY_COMPARE(QAccessible::queryAccessibleInterface(BoardView(app))->text(QAccessible::Description),
                     QString("White: king f6, rook d3, bishop b1. Black: king h7."));
    }

    // A tap that does nothing says why; a selection with many targets says their number and the first.
    void aTapThatDoesNothingSaysWhy() {
        AppDriver app;
        QVERIFY(StartListening(app));
        QVERIFY(Open(app, kFlight));
        heard.clear();
        QVERIFY(app.ClickSquare("e4"));
        QVERIFY(app.ClickSquare("h7"));
        QVERIFY(app.ClickSquare("d3"));
        QVERIFY(app.ClickSquare("e4"));
        QTRY_COMPARE(heard.size(), 4);
        QCOMPARE(heard[0], QString("e4 is empty."));
        QCOMPARE(heard[1], QString("h7 holds a black king: White is to move."));
        QVERIFY2(QRegularExpression("^d3, white rook selected\\. It can go to 14 squares, first d1, d2, a3, b3, c3 "
                                    "and 9 more\\.$")
                     .match(heard[2])
                     .hasMatch(),
                 qPrintable(heard[2]));
        QCOMPARE(heard[3], QString("The rook cannot go to e4."));
    }

    // The packs screen and a pack page say what they are when they open; Back gives the focus to the
    // control it came from: the tile, the pack row, the retry entry, the menu entry.
    void backReturnsToWhereOneCameFrom() {
        AppDriver app;
        QVERIFY(StartListening(app));
        QTRY_VERIFY(app.FocusedName().startsWith("Mate in 2"));
        app.Key(Qt::Key_Return);
        QTRY_VERIFY(app.FocusedName().startsWith("Pack 1"));
        QTRY_VERIFY(!heard.isEmpty());
        QVERIFY2(QRegularExpression("^Mate in 2 packs: 0 of \\d+ problems solved\\.$").match(heard.back()).hasMatch(),
                 qPrintable(heard.back()));
        app.Key(Qt::Key_Down);
        QTRY_VERIFY(app.FocusedName().startsWith("Pack 2"));
        app.Key(Qt::Key_Return);
        QTRY_VERIFY(app.WaitForPage("groupPuzzlesPage"));
        QTRY_VERIFY(heard.back().startsWith("Pack 2, "));
        QVERIFY2(QRegularExpression("^Pack 2, \\d+-\\d+ pieces, page 1 of \\d+\\.$").match(heard.back()).hasMatch(),
                 qPrintable(heard.back()));
        QTRY_VERIFY(app.FocusedName().startsWith("No. "));
        app.Key(Qt::Key_Right);
        app.Key(Qt::Key_Right);
        QTRY_VERIFY(app.FocusedName().startsWith("No. "));
        const QString tile = app.FocusedName();
        app.Key(Qt::Key_Return);
        QTRY_VERIFY(app.Riddle());
        app.Key(Qt::Key_Escape);
        QTRY_VERIFY(app.WaitForPage("groupPuzzlesPage"));
        QTRY_COMPARE(app.FocusedName(), tile);
        app.Key(Qt::Key_Escape);
        QTRY_VERIFY(app.FocusedName().startsWith("Pack 2"));
        app.Press("Retry");
        QTRY_VERIFY(app.WaitForPage("groupPuzzlesPage"));
        app.Key(Qt::Key_Escape);
        QTRY_VERIFY(app.FocusedName().startsWith("Retry"));
        app.Key(Qt::Key_Escape);
        QTRY_VERIFY(app.FocusedName().startsWith("Mate in 2"));
    }

    // A notice is said without the file path that the screen shows.
    void aNoticeNamesNoPath() {
        AppDriver app;
        QVERIFY(StartListening(app));
        QVERIFY(Open(app, kFlight));
        heard.clear();
        app.Key(Qt::Key_F12);
        QTRY_VERIFY(!heard.isEmpty());
        QCOMPARE(heard.back(), QString("Screenshot saved."));
        QSignalSpy shared(app.Puzzle(), &MateIn2RiddleBehaviour::shared);
        QVERIFY(app.Press("Share"));
        QTRY_COMPARE(heard.back(), QString("Screenshot saved and copied to the clipboard."));
        QVERIFY(app.Find("Screenshot saved to ", true));
        // The share runs to its end, which holds the picture until then.
        QTRY_COMPARE(shared.count(), 1);
    }
};

QTEST_MAIN(TypedMoveTests)
#include "TypedMoveTests.moc"
