// The full solution of a solved problem on a real window (offscreen): what it says after a mate or the
// stored solution, what assistive technology finds of it, a line played on the board, and a layout
// that keeps it on screen.

#include <QProcess>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "AppDriver.h"
#include "board/MateAI.h"
#include "board/MateSolver.h"
#include "core/NavigationService.h"
#include "presentation/ChessBoardView.h"
#include "presentation/SpokenMove.h"
#include "puzzles/PgnMateRiddleVM.h"

Q_IMPORT_QML_PLUGIN(ZodiPlugin)

using namespace zodi;

namespace {

// Known problems with the book form of their full solution.
struct Known {
    const char* Name;
    const char* Fen;
    const char* Movetext;
    const char* Book;
};

const Known kZugzwang{"zugzwang, a check met by two promotions", "1kN5/nP6/1K6/8/8/8/8/8 w - - 0 1",
                      "1. Ne7 Nb5 2. Nc6# 1-0",
                      "1. Ne7! (zugzwang)\n1... Nb5 2. Nc6#\n1... Nc6 2. Nxc6#\n1... Nc8+ 2. bxc8=Q# / bxc8=R#"};
const Known kThreat{"threat, variations and five tries", "8/4pb1N/3BkN2/1p3p2/1Qp5/K6B/8/8 w - - 0 1",
                    "1. Bg2 f4 2. Bh3# 1-0",
                    "1. Bg2! (threat: 2. Bd5#)\n1... f4 2. Bh3#\n1... exd6 2. Qe1#\n1... exf6 2. Nf8#\nTries:\n"
                    "1. Qc5? b4+!\n1. Qd2? b4+!\n1. Qe1+? Kxd6!\n1. Ng5+? Kxf6!\n1. Nf8+? Kxf6!"};
const Known kFlight{"replies met by one mate share a line", "8/7k/8/5K2/8/3R4/8/1B6 w - - 0 1",
                    "1. Kf6 Kh6 2. Rh3# 1-0", "1. Kf6! (zugzwang)\n1... Kh6 2. Rh3#\n1... Kg8, Kh8 2. Rd8#"};
const Known kCastling{"checking key", "2Q5/8/8/8/4k3/8/4N3/R3K2R w KQ - 0 1", "1. Qe6+ Kd3 2. O-O-O# 1-0",
                      "1. Qe6+!\n1... Kd3 2. O-O-O#\n1... Kf3 2. O-O#\nTries:\n1. Qc6+? Kf5!"};

bool Open(AppDriver& app, const Known& known, int id) {
    auto model = std::make_shared<PgnModel>();
    model->Id = id;
    model->FEN.emplace(known.Fen);
    model->Movetext = known.Movetext;
    return app.OpenProblem(model, 1);
}

QStringList Lines(const Known& known) { return QString(known.Book).split('\n'); }

// A line of the full solution as assistive technology names it: in words.
QString Line(const QString& book) { return SpokenBookLine(book); }

// Mates by clicks on the squares: the stored key, then, after the defence chooser's answer, the first
// mate in one.
bool MateByClicks(AppDriver& app) {
    PgnMateRiddleVM* vm = app.Riddle();
    const HistoryEntry key = MateAI::CopyBoard(vm->Board)->MovePiece(vm->Pgn->Moves.front());
    if (!key || !app.PlayMove(Sq(*key->SourceTile), Sq(*key->DestinationTile)))
        return false;
    if (!app.AwaitAnswer() || !(vm->Solved.Value() || vm->Board.History.size() == 2))
        return false;
    app.Settle();
    if (!vm->Solved.Value()) {
        const std::vector<SolvedMove> mates = MateSolver::MatesInOne(*MateAI::CopyBoard(vm->Board));
        if (mates.empty())
            return false;
        const Movement& mate = mates.front().Move;
        if (!app.PlayMove(mate))
            return false;
    }
    return WaitFor([&] { return vm->Solved.Value(); });
}

} // namespace

class FullSolutionTests : public QObject {
    Q_OBJECT

private slots:
    // After the mate or the stored solution shown to its end, the book form under its heading; as one
    // text on the controller and the heading, and line by line in the accessible tree.
    void shownOnceSolved_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("byClicks");
        const Known* rows[] = {&kZugzwang, &kThreat, &kFlight, &kCastling};
        for (int i = 0; i < 4; ++i) {
            QTest::newRow((std::string(rows[i]->Name) + ", mated").c_str()) << i << true;
            QTest::newRow((std::string(rows[i]->Name) + ", solution shown").c_str()) << i << false;
        }
    }

    void shownOnceSolved() {
        QFETCH(int, row);
        QFETCH(bool, byClicks);
        const Known* rows[] = {&kZugzwang, &kThreat, &kFlight, &kCastling};
        const Known& known = *rows[row];
        ManualClockScope time;
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(Open(app, known, 99101 + row));
        MateIn2RiddleBehaviour* page = app.Puzzle();
        QVERIFY(!page->property("fullSolutionShown").toBool());
        QVERIFY(!app.Shows("Full solution"));

        if (byClicks) {
            QVERIFY(MateByClicks(app));
        } else {
            for (int i = 0; i < 2; ++i) {
                QVERIFY(app.Click("Solution"));
                QVERIFY(!app.Shows("Full solution")); // not before the end
            }
            QVERIFY(app.Click("Solution"));
        }
        QTRY_VERIFY(page->property("fullSolutionShown").toBool());
        QCOMPARE(page->property("fullSolution").toString(), QString(known.Book));
        // zodi-tool book prints the page's lines.
        QProcess tool;
        tool.start(ZODI_TOOL_PATH, {"book", known.Fen});
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(QString::fromUtf8(tool.readAllStandardOutput()), QString(known.Book) + "\n");
        app.Settle();
        QAccessibleInterface* heading = app.Find("Full solution");
        QVERIFY(heading);
        QCOMPARE(heading->role(), QAccessible::Heading);
        QCOMPARE(heading->text(QAccessible::Description), QString(known.Book));
        for (const QString& line : Lines(known))
            QVERIFY2(app.Find(Line(line)), qPrintable(line));
    }

    // A shipped problem: solved, then Reset and Next open a problem again, its solution hidden.
    void hiddenAgainOnceReopened() {
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(app.Click("Mate in 2") && app.WaitForPage("packsScreen"));
        QVERIFY(app.Click("Pack 1") && app.WaitForPage("groupPuzzlesPage"));
        QVERIFY(app.Click("No. ", true) && WaitFor([&] { return app.Riddle() != nullptr; }));
        for (const char* control : {"Reset", "Next"}) {
            for (int i = 0; i < 3; ++i)
                QVERIFY(app.Click("Solution"));
            QTRY_VERIFY(app.Shows("Full solution"));
            QCOMPARE(app.Puzzle()->property("fullSolution").toString(),
                     QString::fromStdString(app.Riddle()->FullSolution().Text()));
            QVERIFY(app.Click(control));
            QTRY_VERIFY(!app.Shows("Full solution"));
            QVERIFY(!app.Puzzle()->property("fullSolutionShown").toBool());
        }
    }

    // A variation chosen by mouse, and a try by the press action, play on the board from the diagram,
    // one sliding half-move after another, to the line's last move.
    void choosingALinePlaysIt() {
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(Open(app, kThreat, 99111));
        QVERIFY(MateByClicks(app));
        app.Settle();
        PgnMateRiddleVM* vm = app.Riddle();
        auto* board = app.Puzzle()->findChild<ChessBoardView*>();
        const std::string mated = WriteFen(vm->Board.Squares(false));
        const std::string matedMoves = vm->MovesText.Value();
        auto* back = app.Puzzle()->findChild<QQuickItem*>("backToMatedPosition");
        QVERIFY(back && back->isVisible() && !back->isEnabled());

        QVERIFY(app.Click(Line("1... exd6 2. Qe1#")));
        QTRY_VERIFY(vm->Board.History.size() == 1);
        QVERIFY(board->Sliding());
        QTRY_VERIFY_WITH_TIMEOUT(vm->Board.History.size() == 3, 4000);
        QCOMPARE(QString::fromStdString(vm->MovesText.Value()), QString("1. Bg2 exd6 2. Qe1#"));
        QCOMPARE(QString::fromStdString(vm->Board.History.back()->PgnCommand), QString("Qe1#"));
        QVERIFY(vm->Solved.Value());
        QVERIFY(app.Shows("Full solution"));
        QTRY_VERIFY(!board->Sliding());
        QVERIFY(app.SquareName("e1").contains("white queen"));
        // The panel says what the line is, and that the solve stands.
        QTRY_COMPARE(app.StatusText(),
                     QString("Full solution. 1. Bg2 exd6 2. Qe1# The key and a variation. The problem stays solved."));

        // The key alone; heard with what the line is.
        QVERIFY(app.Press(Line("1. Bg2! (threat: 2. Bd5#)")));
        QTRY_COMPARE(app.StatusText(), QString("Full solution. 1. Bg2. The key. The problem stays solved."));
        QTRY_COMPARE(app.Puzzle()->Spoken(),
                     QString("Full solution. The key. White bishop h3 to g2. The problem stays solved."));

        // A try, and a second choice while it plays: only the latest line goes on.
        QVERIFY(app.Press(Line("1. Qd2? b4+!")));
        QTRY_VERIFY(vm->Board.History.size() == 1);
        QVERIFY(app.Press(Line("1... f4 2. Bh3#")));
        QTRY_VERIFY_WITH_TIMEOUT(vm->Board.History.size() == 3, 4000);
        QCOMPARE(QString::fromStdString(vm->MovesText.Value()), QString("1. Bg2 f4 2. Bh3#"));
        QTest::qWait(2 * PgnMateRiddleVM::kLineStepMs);
        QCOMPARE(vm->Board.History.size(), 3u);
        QVERIFY(app.Press(Line("1. Qd2? b4+!")));
        QTRY_VERIFY_WITH_TIMEOUT(vm->Board.History.size() == 2, 4000);
        QCOMPARE(QString::fromStdString(vm->MovesText.Value()), QString("1. Qd2? b4+!"));
        QTRY_COMPARE(app.StatusText(),
                     QString("Full solution. 1. Qd2? b4+! A try and its refutation. The problem stays solved."));
        QVERIFY(!app.StatusText().contains("Correct!") && !app.StatusText().contains("Mate!"));
        // No square takes a click: the problem stays solved.
        QVERIFY(app.ClickSquare("b4"));
        QCOMPARE(vm->Board.History.size(), 2u);
        QVERIFY(vm->Solved.Value());

        // Back brings the solved position again, also in the middle of a line, and stops that line.
        QVERIFY(back->isEnabled());
        QVERIFY(app.Press(Line("1... exd6 2. Qe1#")));
        QTRY_VERIFY(vm->Board.History.size() == 1);
        QVERIFY(app.Click("Back to the mated position"));
        QCOMPARE(WriteFen(vm->Board.Squares(false)), mated);
        QCOMPARE(vm->MovesText.Value(), matedMoves);
        QTRY_COMPARE(app.StatusText(), "Correct! " + QString::fromStdString(matedMoves) + " Mate! The problem is solved.");
        QTRY_VERIFY(!back->isEnabled());
        QTest::qWait(2 * PgnMateRiddleVM::kLineStepMs);
        QCOMPARE(WriteFen(vm->Board.Squares(false)), mated);
        // The mated king is marked again, though the board has no history now.
        const auto& squares = vm->Board.Squares(false).Squares;
        const int king = static_cast<int>(std::find(squares.begin(), squares.end(), 'k') - squares.begin());
        const QString kingSquare = QString(QChar('a' + king % 8)) + QChar('1' + king / 8);
        QAccessibleInterface* kingTile = app.Find(kingSquare + ',', true);
        QVERIFY(kingTile);
        QTRY_VERIFY(kingTile->text(QAccessible::Description).contains("checkmated"));
        QVERIFY(vm->Solved.Value());
    }

    // At every size the heading and the list are on screen beside or under the board, the board keeps
    // its size, the list has room for its least number of lines, and a list longer than its room
    // scrolls to its last line.
    void fitsTheWindow_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("lines");
        QTest::newRow("800x600") << QSize(800, 600) << 5;
        QTest::newRow("600x900") << QSize(600, 900) << 3;
        QTest::newRow("570x640") << QSize(570, 640) << 1;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 9;
        QTest::newRow("1000x720") << QSize(1000, 720) << 5;
    }

    void fitsTheWindow() {
        QFETCH(QSize, size);
        QFETCH(int, lines);
        ManualClockScope time;
        AppDriver app;
        QVERIFY(app.Start(size));
        QVERIFY(Open(app, kThreat, 99121));
        const auto* boardItem = app.Puzzle()->findChild<QQuickItem*>("chessboard");
        const QRectF boardBefore = boardItem->mapRectToScene(boardItem->boundingRect());
        QVERIFY(MateByClicks(app));
        app.Settle();
        QCOMPARE(boardItem->mapRectToScene(boardItem->boundingRect()), boardBefore);

        const QRect window(app.Window()->mapToGlobal(QPoint(0, 0)), size);
        QVERIFY(window.contains(app.RectOf("Full solution")));
        auto* list = app.Puzzle()->findChild<QQuickItem*>("fullSolutionList");
        QVERIFY(list);
        const QRectF listRect = list->mapRectToScene(list->boundingRect());
        QVERIFY(QRectF(QPointF(0, 0), QSizeF(size)).contains(listRect));
        const QRect keyLine = app.RectOf(Line("1. Bg2! (threat: 2. Bd5#)"));
        QVERIFY(!keyLine.isEmpty());
        QVERIFY2(listRect.height() >= lines * keyLine.height(),
                 qPrintable(QString("%1 px for lines of %2 px").arg(listRect.height()).arg(keyLine.height())));
        QVERIFY(!listRect.intersects(boardItem->mapRectToScene(boardItem->boundingRect())));
        for (const char* button : {"Reset", "Next", "Share", "Back"})
            QVERIFY2(!listRect.intersects(QRectF(app.RectOf(button).translated(-window.topLeft()))), button);

        // The last line: reached by dragging the list when it is longer than its room.
        const QString last = Line("1. Nf8+? Kxf6!");
        const auto onScreen = [&] {
            const QRect rect = app.RectOf(last).translated(-window.topLeft());
            return !rect.isEmpty() && listRect.adjusted(-1, -1, 1, 1).contains(QRectF(rect));
        };
        const bool scrolls = list->property("contentHeight").toReal() > list->height() + 1;
        QCOMPARE(!onScreen(), scrolls);
        for (int i = 0; i < 16 && !onScreen(); ++i) {
            // A drag upwards across the list, as a finger scrolls.
            const QPoint from = listRect.center().toPoint() + QPoint(0, int(listRect.height() / 2) - 2);
            const QPoint to = listRect.center().toPoint() - QPoint(0, int(listRect.height() / 2) - 2);
            QTest::mousePress(app.Window(), Qt::LeftButton, Qt::NoModifier, from);
            for (int step = 1; step <= 10; ++step)
                QTest::mouseMove(app.Window(), from + (to - from) * step / 10, 10);
            QTest::mouseRelease(app.Window(), Qt::LeftButton, Qt::NoModifier, to, 10);
            QTest::qWait(300);
        }
        QVERIFY(onScreen());
        QVERIFY(app.Click(last));
        QTRY_VERIFY(app.Riddle()->Board.History.size() == 1);
        time.Clock->Advance(PgnMateRiddleVM::kLineStepMs);
        QTRY_VERIFY(app.Riddle()->Board.History.size() == 2);
    }
};

QTEST_MAIN(FullSolutionTests)
#include "FullSolutionTests.moc"
