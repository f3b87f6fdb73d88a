// The mate-in-2 puzzle page on a real window (offscreen): what its status panel and status object
// say as the attempt goes, the promotion chooser that blocks every other control, Next at a pack's end
// and after a failed load, and a layout that keeps everything on screen.

#include <QFile>
#include <QKeySequence>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <tuple>

#include "AppDriver.h"
#include "board/MateAI.h"
#include "board/MateSolver.h"
#include "core/NavigationService.h"
#include "database/DatabaseService.h"
#include "presentation/ChessBoardView.h"
#include "presentation/KnightCheckmateRiddleBehaviour.h"
#include "puzzles/GroupContentsVM.h"
#include "puzzles/PgnMateRiddleVM.h"
#include "puzzles/WhiteAndKnightMove5RiddleVM.h"

// A QML module linked as a static library registers its plugin only when the program refers to it.
// Without this macro the linker may drop the plugin, and the pages could not find the module's
// types.
Q_IMPORT_QML_PLUGIN(ZodiPlugin)

using namespace zodi;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A move as the player makes it, with the notation the board gives it.
struct Clicks {
    // Squares as the board names them, such as "e4". Promotion holds the chosen piece's name, or
    // is empty when the move does not promote.
    QString From, To, Promotion;
    std::string San;
};

// Plays the move on a copy, so the caller's board stays as it is. The notation is taken from the
// history entry because check, mate and capture marks depend on the position. A move the board
// refuses yields an empty San, not an error.
Clicks ClicksFor(BoardVM& board, const Movement& m) {
    auto copy = MateAI::CopyBoard(board);
    const HistoryEntry entry = MateAI::Play(*copy, m);
    return {Sq(m.Source), Sq(m.Destination), m.Promotion ? EnumName(*m.Promotion) : "", entry ? entry->PgnCommand : ""};
}

// The stored first move of the open problem.
Clicks KeyClicks(const PgnMateRiddleVM& vm) {
    // The model stores the move as notation without squares, so it is played on a copy and the
    // squares are read from the resulting entry. The entry is dereferenced unchecked: the problem
    // must have at least one move, and its first move must be playable from the board's current
    // position. Call this before any move is made on the page.
    auto copy = MateAI::CopyBoard(vm.Board);
    const HistoryEntry entry = copy->MovePiece(vm.Pgn->Moves.front());
    Movement m{*entry->SourceTile, *entry->DestinationTile, std::nullopt};
    const OptionalPiece after = copy->At(m.Destination).Piece;
    // A promotion shows in the pieces themselves: a pawn stood on the source square and something
    // else stands on the destination. A pawn from e7 that leaves a queen on e8 gives Promotion =
    // Queen, while a pawn that arrives as a pawn leaves it empty.
    if (vm.Board.At(m.Source).Piece->Piece == PgnChessPiece::Pawn && after->Piece != PgnChessPiece::Pawn)
        m.Promotion = after->Piece;
    // The first copy already has the move on it, so the clicks are worked out on a second, fresh
    // one.
    return ClicksFor(*MateAI::CopyBoard(vm.Board), m);
}

// A first move that does not mate, met by a defence after which White has no mate in one: the try and
// its refutation, as the defence chooser plays it.
std::optional<std::pair<Clicks, std::string>> RefutedTry(const BoardVM& board) {
    // The candidate moves are listed from a scratch copy, and each is tried on a copy of its own,
    // so no candidate sees the traces of another. The first one that fits is returned, which makes
    // the result depend on the order of the move list.
    auto scratch = MateAI::CopyBoard(board);
    for (const Movement& m : MateAI::GetAvailableMovements(*scratch)) {
        auto copy = MateAI::CopyBoard(board);
        const HistoryEntry entry = MateAI::Play(*copy, m);
        // Refused moves and those written with the mate sign are passed over: the latter would
        // solve the problem instead of failing.
        if (!entry || entry->PgnCommand.find('#') != std::string::npos)
            continue;
        // The turn is handed over by hand after each played move. Here it lets the defence chooser
        // look for Black's move, and after the reply it lets the solver look for White's mate.
        // Without either switch the search would be made for the wrong side.
        copy->SwitchActivePlayer();
        const auto defence = MateAI::GetDefenceMove(*MateAI::CopyBoard(*copy));
        // Without a defence there is no reply to name in the status, so the candidate cannot serve
        // as a refuted try.
        if (!defence)
            continue;
        const HistoryEntry reply = MateAI::Play(*copy, *defence);
        copy->SwitchActivePlayer();
        // White's mate in one is looked for after the reply. If none exists the defence refutes
        // the try, and the pair holds White's clicks and Black's notation.
        if (!MateSolver::HasMateInOne(*copy))
            return std::pair(ClicksFor(*MateAI::CopyBoard(board), m), reply->PgnCommand);
    }
    // A problem may have no such try. Callers check the result before they use it.
    return std::nullopt;
}

// Where each named control stands on screen; a control not shown has none.
using Places = QHash<QString, QRect>;

// A control without a valid rectangle is left out of the map, so a later InPlace call has nothing
// to compare it with. Take the places while the controls of interest are shown.
Places PlacesOf(const AppDriver& app, const QStringList& names) {
    Places places;
    for (const QString& name : names)
        if (const QRect r = app.RectOf(name); r.isValid())
            places[name] = r;
    return places;
}

// Every control shown now stands where it stood.
bool InPlace(const AppDriver& app, const Places& places) {
    // A control that has since been hidden passes, since its rectangle is no longer valid. One
    // that is shown at another position or in another size fails, and the warning gives both
    // rectangles.
    for (auto it = places.begin(); it != places.end(); ++it) {
        const QRect now = app.RectOf(it.key());
        if (now.isValid() && now != it.value()) {
            qWarning().noquote() << it.key() << "moved from" << it.value() << "to" << now;
            return false;
        }
    }
    return true;
}

// A real click at the centre of a place, whatever stands there now.
void ClickAt(AppDriver& app, const QRect& place) {
    // Pending layout work is finished first, so the click lands on what is finally there. Places
    // are in screen coordinates while QTest::mouseClick expects window coordinates, hence the
    // mapping. No control is looked up by name, which lets a test click where a button used to be.
    app.Settle();
    QTest::mouseClick(app.Window(), Qt::LeftButton, Qt::NoModifier, app.Window()->mapFromGlobal(place.center()));
}

// The problems come in the pack's order, on which the tests rely: the first and last elements are
// used as the pack's first and last problem.
std::vector<PgnModel> PackProblems(int pack) { return DatabaseService::GetGroupProblems(pack, std::nullopt, 0); }

} // namespace

// Drives the puzzle and riddle pages through AppDriver, which clicks controls by their accessible
// names and reads back what the pages show. Each page test starts its own application, opens a
// page, acts as a player would and then compares the screen texts with the view model behind them.
// Moves are worked out from copies of the position, so the tests are not tied to one particular
// problem. Checks after an action mostly retry, because the page may follow the model a little
// later. The last tests call static functions of the page class without a window.
class PuzzlePageTests : public QObject {
    Q_OBJECT

    // Main menu, packs screen, pack page, then the pack page's first problem.
    static bool OpenFirstProblem(AppDriver& app, const QString& pack = "Pack 1") {
        // Each click is followed by a wait for its page, since the next click looks for a control
        // that exists only there. The chain stops at the first step that fails and returns false,
        // which the caller must check.
        if (!app.Click("Mate in 2") || !app.WaitForPage("packsScreen") || !app.Click(pack) ||
            !app.WaitForPage("groupPuzzlesPage"))
            return false;
        // The problem's number is read from the pack page's own list, so no id is fixed here. This
        // is valid only once the pack page is open, and the list must not be empty.
        const int id = GroupContentsVM::Instance->VisibleProblems.front()->Id;
        return app.Click("No. " + QString::number(id)) && WaitFor([&] { return app.Riddle() != nullptr; });
    }


    // The title expected on the page for a problem: id 1005 gives "Zodi vi 2 | #1005".
    static QString Title(int id) { return "Zodi vi 2 | #" + QString::number(id); }

private slots:
    // The clock scope is declared before the driver, so it is in force when the application starts
    // and, being destroyed in reverse order, outlasts it. The other tests with a manual clock keep
    // the same order.
    void wrongKeyIsNamedWithItsRefutation() {
        ManualClockScope time;
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(OpenFirstProblem(app));
        PgnMateRiddleVM* vm = app.Riddle();
        QCOMPARE(app.StatusText(), QString("White to move. Mate in 2 moves."));

        const auto found = RefutedTry(vm->Board);
        QVERIFY2(found, "the problem has no refuted try");
        const auto& [attempt, refutation] = *found;
        QVERIFY(app.PlayMove(attempt.From, attempt.To, attempt.Promotion));
        // A try is marked with a question mark and its refutation with an exclamation mark, as in
        // "1. Rh6? b6!".
        const QString written = "1. " + Q(attempt.San) + "? " + Q(refutation) + "!";
        QVERIFY(app.AwaitAnswer());
        // The status object joins title, moves and detail. The title gets a full stop, while the
        // moves already end in an exclamation mark and get none.
        QTRY_COMPARE(app.StatusText(),
                     "Black played " + Q(refutation) + ". " + written + " After this defence White has no mate.");
        const auto* page = app.Puzzle();
        // The same status is also checked in its separate parts, so a wrong split between moves
        // and detail is noticed even where the joined text is right.
        QCOMPARE(page->StatusMoves(), written);
        QCOMPARE(page->StatusDetail(), QString("After this defence White has no mate."));
    }

    void movesAreWrittenAfterEachSideAndAfterUndo() {
        ManualClockScope time;
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(OpenFirstProblem(app));
        PgnMateRiddleVM* vm = app.Riddle();
        const Clicks key = KeyClicks(*vm);
        QVERIFY(app.PlayMove(key.From, key.To, key.Promotion));
        // A mate on the first move leaves Black nothing to answer, and the rest of this test is
        // about that answer.
        if (vm->Solved.Value())
            QSKIP("the stored first move mates at once");

        // White's move at once, while Black thinks.
        QTRY_COMPARE(app.StatusText(), "Black is thinking… 1. " + Q(key.San));
        // The waiting state is also exposed as a progress bar with its own accessible name, and it
        // is the only one on the page at that moment.
        QCOMPARE(app.Names(QAccessible::ProgressBar), QStringList{"Black is thinking"});

        // Black's answer in standard notation.
        QVERIFY(app.AwaitAnswer() && vm->Board.History.size() == 2);
        const QString reply = Q(vm->Board.History.back()->PgnCommand);
        const QString moves = "1. " + Q(key.San) + " " + reply;
        // The reply appears twice: in the title and at the end of the move text. With 1. Rb2
        // answered by Kf1 the line reads "Black played Kf1. 1. Rb2 Kf1. White to move and mate in
        // 1."
        QTRY_COMPARE(app.StatusText(), "Black played " + reply + ". " + moves + ". White to move and mate in 1.");
        QCOMPARE(app.Puzzle()->StatusMoves(), moves);

        // One Undo takes back Black's answer together with White's move. The page returns to the
        // opening status with no moves written, not to a position with Black to move.
        QVERIFY(app.Click("Undo"));
        QTRY_COMPARE(app.StatusText(), QString("White to move. Mate in 2 moves."));
        QCOMPARE(app.Puzzle()->StatusMoves(), QString());
    }

    void solutionDisplayWritesTheStoredMoves() {
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(OpenFirstProblem(app));
        PgnMateRiddleVM* vm = app.Riddle();
        // The stored solution as half-moves in playing order.
        std::vector<QString> halfMoves;
        // Each stored move holds White's half-move and, where there is one, Black's counter move.
        // The mating move has no answer, so its counter move may be absent and must be tested
        // before use.
        for (const PgnMoveModel& move : vm->Pgn->Moves) {
            halfMoves.push_back(Q(move.Command()));
            if (move.CounterMove)
                halfMoves.push_back(Q(move.CounterMove->Command()));
        }
        // A mate in two needs three half-moves: White, Black, White. The loop below reads exactly
        // that many.
        QVERIFY(halfMoves.size() >= 3);
        QString moves;
        for (int i = 0; i < 3; ++i) {
            QVERIFY(app.Click("Solution"));
            // The number is written before White's half-moves alone. The three rounds build "1.
            // Kf6", then "1. Kf6 Kh6", then "1. Kf6 Kh6 2. Rh3#".
            moves += (i == 0 ? "1. " : i == 2 ? " 2. " : " ") + halfMoves[i];
            QTRY_COMPARE(app.Puzzle()->StatusMoves(), moves);
            QVERIFY(app.StatusText().startsWith("Solution. " + moves));
        }
        // After the third press the detail changes from the call for another press to the closing
        // sentence.
        QVERIFY(app.StatusText().endsWith("The solution ends in mate."));

        // Reset also leaves the solution display, so the player can start the problem from its
        // diagram.
        QVERIFY(app.Click("Reset"));
        QTRY_COMPARE(app.StatusText(), QString("White to move. Mate in 2 moves."));
    }

    // While the chooser is open, Solution, Hint, Next, Share, Undo, Reset and their keys do nothing;
    // the chosen piece then plays White's one move and Black answers it.
    void promotionChooserBlocksEveryOtherControl() {
        ManualClockScope time;
        AppDriver app;
        QVERIFY(app.Start());
        // A shipped problem in which White can promote at once (the stored key, where it is one).
        std::optional<PgnModel> problem;
        int pack = 0;
        std::optional<Movement> promotion;
        // The search goes through the packs until one White move promotes to a queen. The inner
        // break leaves the move loop, the second leaves the problem loop, and the loop condition
        // ends the pack loop, so problem, pack and promotion belong together.
        for (int p = 1; p <= 5 && !promotion; ++p)
            for (const PgnModel& model : PackProblems(p)) {
                // The position is copied because analysing it changes the object, and the pieces
                // must be analysed before the board can be set from them. Each problem must have a
                // stored position, as it is dereferenced unchecked.
                PgnFenModel fen = *model.FEN;
                fen.AnalyzePieces();
                BoardVM board;
                board.SetPieces(fen);
                // The side to move is set by hand here, so that the move list holds White's moves.
                board.ActivePlayer = PgnPlayer::White;
                for (const Movement& m : MateAI::GetAvailableMovements(board))
                    if (m.Promotion == PgnChessPiece::Queen) {
                        problem = model, pack = p, promotion = m;
                        break;
                    }
                if (promotion)
                    break;
            }
        QVERIFY2(promotion, "no shipped problem lets White promote on the first move");
        QVERIFY(app.OpenProblem(std::make_shared<PgnModel>(*problem), pack));
        PgnMateRiddleVM* vm = app.Riddle();
        MateIn2RiddleBehaviour* page = app.Puzzle();

        // Source and destination are clicked one by one, not through PlayMove, because the test
        // has to stop while the chooser is open and the move is still undecided.
        QVERIFY(app.ClickSquare(Sq(promotion->Source)));
        QVERIFY(app.ClickSquare(Sq(promotion->Destination)));
        QTRY_VERIFY(app.Shows("Queen"));
        for (const char* button : {"Solution", "Hint", "Next", "Share", "Reset", "Undo"})
            QVERIFY2(!app.IsEnabled(button), button);
        // The results of these clicks are ignored on purpose. Whether the driver can press a
        // disabled button does not matter; the checks below show that nothing came of it.
        for (const char* button : {"Solution", "Hint", "Next", "Share"})
            app.Click(button);
        for (Qt::Key key : {Qt::Key_S, Qt::Key_H, Qt::Key_R, Qt::Key_U, Qt::Key_B})
            QVERIFY(app.KeyThroughFrames(key));
        QCOMPARE(app.PageName(), QString("mateIn2RiddlePage"));
        // Calling the commands directly goes round the disabled buttons, so these two must refuse
        // by themselves while the chooser is open.
        page->SolutionCommand(); // what an assistive press would reach
        page->NextProblemCommand();
        // Each check stands for one control: no solution begun, no other problem loaded, no
        // sharing, no hint dialog and no half-finished move in the history. The chooser itself
        // must still be waiting for an answer.
        QVERIFY(!vm->Solving.Value());
        QCOMPARE(vm->MoveIndex(), 0);
        QCOMPARE(vm->Pgn->Id, problem->Id);
        QVERIFY(!page->Sharing());
        QVERIFY(!GlobalScript::DialogOpen());
        QVERIFY(vm->Board.History.empty());
        QVERIFY(app.Shows("Queen"));

        QVERIFY(app.Click("Queen"));
        QTRY_VERIFY(!app.Shows("Rook"));
        // The choice adds one entry, White's. A second one at this point would mean that Black had
        // answered already or that the move was played twice.
        QCOMPARE(vm->Board.History.size(), std::size_t(1));
        QVERIFY(!vm->Board.History.front()->IsBlack);
        QVERIFY(app.AwaitAnswer());
        // The promotion may mate at once, and then no answer follows. Otherwise the history holds
        // White's move and Black's.
        QVERIFY(vm->Solved.Value() || vm->Board.History.size() == 2);
        if (!vm->Solved.Value())
            QVERIFY(vm->Board.History.back()->IsBlack);
        QVERIFY(app.IsEnabled("Reset"));
    }

    // Each key calls its command whatever the buttons show: the solution after moves takes them back
    // and shows the key, the hint comes at any time. No key acts while Black thinks, and a command with
    // nothing to take back or start again leaves the problem as it was, its first try still open.
    void keysCallTheirCommands_data() {
        // Each row names a state to bring about, a key to press and the expected outcome:
        // "solution", "hint" or "unchanged". The names are plain strings that the test body
        // compares, so a new one needs a branch there too.
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        QTest::newRow("S after a refuted try") << "refuted" << int(Qt::Key_S) << "solution";
        QTest::newRow("S after the second move missed") << "out of moves" << int(Qt::Key_S) << "solution";
        QTest::newRow("S after a mate") << "solved" << int(Qt::Key_S) << "solution";
        QTest::newRow("H while the solution is shown") << "solution" << int(Qt::Key_H) << "hint";
        QTest::newRow("H after a mate") << "solved" << int(Qt::Key_H) << "hint";
        QTest::newRow("H after the second move missed") << "out of moves" << int(Qt::Key_H) << "hint";
        QTest::newRow("U after a mate") << "solved" << int(Qt::Key_U) << "unchanged";
        QTest::newRow("U while the solution is shown") << "solution" << int(Qt::Key_U) << "unchanged";
        QTest::newRow("U at the start") << "start" << int(Qt::Key_U) << "unchanged";
        QTest::newRow("R at the start") << "start" << int(Qt::Key_R) << "unchanged";
        // All five keys get the same row for the time when Black thinks, including B, which must
        // not leave the page either.
        for (const Qt::Key key : {Qt::Key_R, Qt::Key_U, Qt::Key_H, Qt::Key_S, Qt::Key_B})
            QTest::newRow(("key " + QKeySequence(key).toString() + " while Black thinks").toLatin1())
                << "thinking" << int(key) << "unchanged";
    }

    // Brings the problem into the named state, takes a snapshot, presses the key and compares. The
    // key move and the refuted try are worked out first, while the board still shows the diagram.
    void keysCallTheirCommands() {
        QFETCH(QString, before);
        QFETCH(int, key);
        QFETCH(QString, after);
        ManualClockScope time;
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(OpenFirstProblem(app));
        PgnMateRiddleVM* vm = app.Riddle();
        const Clicks keyMove = KeyClicks(*vm);
        const auto found = RefutedTry(vm->Board);
        QVERIFY2(found, "the problem has no refuted try");

        // Running out of moves begins with a refuted try as well, so both states share this step
        // and the next block adds the second move.
        if (before == "refuted" || before == "out of moves") {
            QVERIFY(app.PlayMove(found->first.From, found->first.To, found->first.Promotion));
            QVERIFY(app.AwaitAnswer() && vm->Refuted());
        }
        if (before == "out of moves") {
            // After a refuted try White has no mate in one, so any legal second move misses and
            // the first in the list will do.
            const auto moves = MateAI::GetAvailableMovements(*MateAI::CopyBoard(vm->Board));
            QVERIFY(!moves.empty());
            QVERIFY(app.PlayMove(moves.front()));
            QVERIFY(app.AwaitAnswer() && vm->NoMoves.Value());
        }
        if (before == "solved") {
            QVERIFY(app.PlayMove(keyMove.From, keyMove.To, keyMove.Promotion));
            QVERIFY(app.AwaitAnswer());
            if (!vm->Solved.Value()) {
                // Black's answer is chosen at run time and need not be the stored one. The solver
                // is therefore asked for the mates in the position that arose, instead of playing
                // the stored second move.
                const auto mates = MateSolver::MatesInOne(*MateAI::CopyBoard(vm->Board));
                QVERIFY(!mates.empty());
                QVERIFY(app.PlayMove(mates.front().Move));
            }
            QTRY_VERIFY(vm->Solved.Value());
            // The prompt's delay is run out before the snapshot is taken, so nothing that waits
            // for it can fall between the snapshot and the key press.
            time.Clock->Advance(PgnMateRiddleVM::kRatePromptDelayMs); // no prompt below eight solves
        }
        if (before == "solution")
            QVERIFY(app.Click("Solution") && vm->Solving.Value());
        // The answer is deliberately not awaited here: the key has to arrive while Working is
        // still true.
        if (before == "thinking")
            QVERIFY(app.PlayMove(keyMove.From, keyMove.To, keyMove.Promotion) && vm->Working.Value());
        app.Settle();

        // One comparable snapshot of all a key could disturb. The page name would show that the
        // page was left, and the dialog flag that a hint or an error was opened, neither of which
        // the model's own values would reveal.
        const auto state = [&] {
            return std::tuple(vm->Board.History.size(), vm->MovesText.Value(), vm->Solving.Value(), vm->Solved.Value(),
                              vm->MoveIndex(), vm->Working.Value(), vm->FirstTryOpen(), app.PageName(),
                              GlobalScript::DialogOpen());
        };
        const auto was = state();
        // Kept before the key is pressed, because running the solution to its end sets Solved as
        // well.
        const bool solvedBefore = vm->Solved.Value();
        QVERIFY(app.KeyThroughFrames(Qt::Key(key)));

        if (after == "unchanged") {
            QVERIFY(state() == was);
            // An ignored key must not cancel the search either, so the answer is still awaited and
            // counted.
            if (before == "thinking") { // and Black's answer comes as it would have
                QVERIFY(app.AwaitAnswer());
                QVERIFY(vm->Solved.Value() || vm->Board.History.size() == 2);
            }
        } else if (after == "hint") {
            QTRY_VERIFY(app.Shows("Hint"));
            QVERIFY(app.Find("Begin by moving ", true));
        } else if (after == "solution") {
            // The player's moves taken back, and the stored key on the board from the diagram.
            QVERIFY(vm->Solving.Value());
            // The first solution step is on the board, yet the history is empty: shown moves are
            // counted by MoveIndex and written to MovesText, not entered as the player's moves.
            QCOMPARE(vm->MoveIndex(), 1);
            QVERIFY(vm->Board.History.empty());
            QCOMPARE(vm->MovesText.Value(), "1. " + vm->Pgn->Moves.front().Command());
            // Starting the solution does not touch Solved: it stays true after a mate and false
            // after a failed try.
            QCOMPARE(vm->Solved.Value(), solvedBefore);
            QTRY_COMPARE(app.Puzzle()->StatusDetail(), QString("Press Solution for the next move."));
            // The solution goes on to its mate, and a solve stays what it was.
            QVERIFY(app.KeyThroughFrames(Qt::Key_S) && app.KeyThroughFrames(Qt::Key_S));
            QTRY_VERIFY(vm->Solved.Value());
            QTRY_COMPARE(app.Puzzle()->StatusDetail(), QString("The solution ends in mate."));
            // A problem the player had already mated must still count as solved without help after
            // its solution was shown.
            if (solvedBefore)
                QVERIFY(vm->Pgn->SolvedUnaided);
        }
    }

    // A selected square serves as the witness here. Loading a problem again would set up the board
    // anew and lose the selection, even if the id stayed the same.
    void nextOnAPacksLastProblemChangesNothing() {
        AppDriver app;
        QVERIFY(app.Start());
        // The pack page sets the pack that Back returns to.
        QVERIFY(app.Click("Mate in 2") && app.WaitForPage("packsScreen"));
        QVERIFY(app.Click("Pack 1") && app.WaitForPage("groupPuzzlesPage"));
        const PgnModel last = PackProblems(1).back();
        QVERIFY(app.OpenProblem(std::make_shared<PgnModel>(last), 1));
        PgnMateRiddleVM* vm = app.Riddle();
        const Clicks key = KeyClicks(*vm);
        QVERIFY(app.ClickSquare(key.From));

        QVERIFY(app.Click("Next"));
        app.Settle();
        QVERIFY(!GlobalScript::DialogOpen());
        QVERIFY(app.Shows(Title(last.Id)));
        QCOMPARE(vm->Pgn->Id, last.Id);
        QCOMPARE(vm->GroupId, 1);
        // The coordinate takes the row first and the column second, both counted from 1. For "e4"
        // the digit gives row 4, and 'e' - 'a' + 1 gives column 5.
        const PgnCoordinate selected(key.From[1].digitValue(), key.From[0].unicode() - 'a' + 1);
        QVERIFY2(vm->Board.At(selected).IsSelected, "the selection stays");

        QVERIFY(app.Click("Back"));
        QTRY_COMPARE(app.PageName(), QString("groupPuzzlesPage"));
        // Back must return to the pack the problem belongs to, so the pack number is checked as
        // well as the page.
        QCOMPARE(GroupContentsVM::Instance->GroupId, 1);
    }

    // A next problem whose position the board refuses: the error is shown and stays the only dialog,
    // and the page keeps the problem it had.
    void aFailedNextLoadShowsItsErrorAndKeepsTheProblem() {
        AppDriver app;
        QVERIFY(app.Start());
        const std::vector<PgnModel> pack = PackProblems(1);
        // A reference into the vector above, which therefore has to live until the end of the
        // test.
        const PgnModel& before = pack[0];
        {
            // The block closes this connection before the page loads anything, so the change is
            // complete and no handle stays open beside the application's own.
            SQLite::Database db(DatabaseService::GetPath(), SQLite::OPEN_READWRITE);
            SQLite::Statement update(db, R"(UPDATE "PgnRecord" SET "FEN" = ? WHERE "Id" = ?)");
            // In the last field "1B5P" one empty square, a bishop, five empty squares and a pawn
            // fill the eight files, which puts the pawn on h1.
            update.bind(1, "8/7k/8/5K2/8/3R4/8/1B5P w - - 0 1"); // a white pawn on the first row
            // Ids within a pack run on by one, so the following id is the problem that Next will
            // load. The check on exec confirms that exactly one row was changed.
            update.bind(2, before.Id + 1);
            QCOMPARE(update.exec(), 1);
        }
        QVERIFY(app.OpenProblem(std::make_shared<PgnModel>(before), 1));
        PgnMateRiddleVM* vm = app.Riddle();
        // The shared pointer itself is kept, so the later comparison demands the very same object
        // and not just a problem with the same id.
        const auto shown = vm->Pgn;

        QVERIFY(app.Click("Next"));
        QTRY_VERIFY(app.Shows("Error"));
        // The error has to outlast the work still queued after the failed load, so it is looked
        // for again once the window has settled.
        app.Settle();
        QVERIFY(app.Shows("Error"));
        QCOMPARE(vm->Pgn, shown);
        QVERIFY(app.Shows(Title(before.Id)));
        QVERIFY(app.Click("OK"));
        QTRY_VERIFY(!GlobalScript::DialogOpen());
        app.Settle();
        QVERIFY2(!GlobalScript::DialogOpen(), "no later dialog follows the error");

        // The problem plays on.
        const Clicks key = KeyClicks(*vm);
        // Playing the key proves that the board still accepts moves after the failure and was not
        // left half set up.
        QVERIFY(app.PlayMove(key.From, key.To, key.Promotion));
        QCOMPARE(vm->Board.History.size(), std::size_t(1));
    }

    // The credit under the title in plain words; a database that cannot be read leaves it out, keeps
    // the title and says why.
    void creditSaysWhereTheProblemComesFrom() {
        AppDriver app;
        QVERIFY(app.Start());
        // Returns the id of one problem that meets the condition, or 0 when there is none, which
        // the check below turns into a failure. The condition is pasted into the SQL text, so it
        // must be a literal from this test.
        const auto firstId = [](const char* where) {
            SQLite::Database db(DatabaseService::GetPath(), SQLite::OPEN_READONLY);
            SQLite::Statement query(db, std::string(R"(SELECT "Id" FROM "PgnRecord" WHERE )") + where + " LIMIT 1");
            return query.executeStep() ? query.getColumn(0).getInt() : 0;
        };
        const int generated = firstId(R"("Source" LIKE 'Computer-generated%')");
        const int composed = firstId(R"("Composer" <> '')");
        QVERIFY(generated && composed);
        // The thousands of an id give its pack: 3012 / 1000 is 3 in integer division.
        QVERIFY(app.OpenProblem(std::make_shared<PgnModel>(DatabaseService::GetRandom(generated)), generated / 1000));
        QVERIFY(app.Shows("Computer-generated problem"));
        // The bracketed detail that may follow in the stored source must not reach the page; the
        // credit uses the plain words alone.
        QVERIFY(!app.Find("Computer-generated (", true));
        QVERIFY(app.OpenProblem(std::make_shared<PgnModel>(DatabaseService::GetRandom(composed)), composed / 1000));
        QVERIFY(app.Shows(Q(DatabaseService::GetProblemOrigin(composed)->Credit())));

        // Overwriting the file with 4096 equal bytes removes the SQLite header, so the next query
        // fails as not being a database. The file is closed first so that the bytes are really
        // written.
        QFile file(Q(DatabaseService::GetPath()));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(4096, 'x'));
        file.close();
        // The expected warning is announced before it is caused. QTest fails the test if it never
        // comes, so this also checks that the reason is logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^The credit of problem " + QString::number(composed) +
                                                              " cannot be read: "));
        // Wiring the same model again makes the page read the credit anew, this time from the
        // unreadable file.
        app.Puzzle()->WireModel(app.Puzzle()->Model());
        QCOMPARE(app.Puzzle()->Credit(), QString());
        QVERIFY(app.Shows(Title(composed)));
    }

    // At each size the panel's texts are whole, the buttons on screen, and the controls stay where
    // they are from one problem to the next, whatever the credit line holds.
    void layoutKeepsEverythingOnScreen_data() {
        // A landscape, a portrait and a large window, so that both arrangements of board and panel
        // are covered.
        QTest::addColumn<QSize>("size");
        QTest::newRow("800x600") << QSize(800, 600);
        QTest::newRow("600x900") << QSize(600, 900);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }

    void layoutKeepsEverythingOnScreen() {
        QFETCH(QSize, size);
        AppDriver app;
        QVERIFY(app.Start(size));
        QVERIFY(OpenFirstProblem(app));
        app.Settle();
        // Control rectangles are in screen coordinates, so the window's rectangle is moved there
        // too before the two are compared.
        const QRect window(app.Window()->mapToGlobal(QPoint(0, 0)), size);
        const QStringList controls = {"Undo", "Reset", "Hint", "Solution", "Next", "Share", "Back"};
        // The places on the first problem are the measure for the problems after it and for the
        // end of the solution.
        const Places places = PlacesOf(app, controls);
        // Six problems are checked, each followed by Next, so the pack needs at least seven.
        for (int i = 0; i < 6; ++i) {
            app.Settle();
            for (const QString& button : controls)
                QVERIFY2(window.contains(app.RectOf(button)), qPrintable(button));
            QVERIFY(InPlace(app, places));
            // A Text item sets its truncated property when it is elided or cut, which a look at
            // its rectangle alone would not show.
            for (const char* text : {"statusTitle", "statusMoves", "statusDetail"}) {
                const auto* item = app.Puzzle()->findChild<QQuickItem*>(text);
                QVERIFY2(item && !item->property("truncated").toBool(), text);
            }
            QVERIFY(app.Click("Next"));
        }

        // Solution clicked again and again where it stands: the solution runs to its end, the buttons
        // it hides leave their room empty, and the clicks after it hit nothing.
        const auto* board = app.Puzzle()->findChild<QQuickItem*>("chessboard");
        const QRectF before = board->mapRectToScene(board->boundingRect());
        // The guarded pointer becomes null when the page is destroyed. Together with the
        // comparison it shows that no click led away from the page, not even to a new page of the
        // same kind.
        const QPointer<MateIn2RiddleBehaviour> page = app.Puzzle();
        // Three clicks play the three half-moves, and the other two fall where the button was.
        for (int i = 0; i < 5; ++i)
            ClickAt(app, places["Solution"]);
        QVERIFY2(page && app.Puzzle() == page, "the clicks left the puzzle");
        QTRY_VERIFY(app.Riddle()->Solved.Value());
        app.Settle();
        QVERIFY(!app.Shows("Solution") && !app.Shows("Undo"));
        QVERIFY(InPlace(app, places));
        // Hiding the buttons must not make the board grow or shift either.
        QCOMPARE(board->mapRectToScene(board->boundingRect()), before);
    }

    // At every size the problem's board is as large as a riddle's, which holds less beside or under it,
    // and no control, panel or text of the page covers it.
    void boardAsLargeAsTheRiddles_data() {
        // The narrow and portrait sizes put the controls under the board, and the wide ones beside
        // it, so the board is limited by height in some rows and by width in others.
        QTest::addColumn<QSize>("size");
        for (const QSize size : {QSize(570, 640), QSize(600, 900), QSize(800, 600), QSize(1920, 1080)})
            QTest::addRow("%dx%d", size.width(), size.height()) << size;
    }
    void boardAsLargeAsTheRiddles() {
        QFETCH(QSize, size);
        AppDriver app;
        QVERIFY(app.Start(size));
        // The board's rectangle in scene coordinates, whose origin is the window's top left
        // corner. A page without a board gives an empty rectangle, and its zero width then fails
        // the comparison for the problem.
        const auto boardOf = [&] {
            const auto* board = app.Page()->findChild<QQuickItem*>("chessboard");
            return board ? board->mapRectToScene(board->boundingRect()) : QRectF();
        };
        QList<qreal> riddles;
        // The riddles are measured first, one after another from the main menu, so that all widths
        // come from the same window size.
        for (const char* entry : {"Eight Queens", "Knight's Tour", "Knight Checkmate"}) {
            QVERIFY(app.Click(entry));
            QTRY_VERIFY(app.Shows("Solution"));
            app.Settle();
            riddles << boardOf().width();
            QVERIFY(app.Click("Back"));
            QTRY_COMPARE(app.PageName(), QString("mainMenu"));
        }
        QVERIFY(OpenFirstProblem(app));
        app.Settle();
        const QRectF board = boardOf();
        qInfo().noquote() << size << "problem" << board.width() << "riddles" << riddles;
        QVERIFY(QRectF(QPointF(0, 0), QSizeF(size)).contains(board));
        for (const qreal riddle : riddles)
            QVERIFY2(board.width() >= riddle, qPrintable(QString("%1 < %2").arg(board.width()).arg(riddle)));
        const QRect window(app.Window()->mapToGlobal(QPoint(0, 0)), size);
        // Button rectangles are on screen and the board's is in the scene, so they are shifted by
        // the window's corner. With the window at (100, 50) a button at (110, 500) becomes (10,
        // 450).
        for (const char* name : {"Undo", "Reset", "Hint", "Solution", "Next", "Share", "Back"})
            QVERIFY2(!board.intersects(QRectF(app.RectOf(name).translated(-window.topLeft()))), name);
        // These texts are not buttons and are found by object name. They must be visible, since a
        // hidden text would pass the overlap check without proving anything.
        for (const char* item : {"keysLine", "statusTitle", "titleText"}) {
            const auto* text = app.Page()->findChild<QQuickItem*>(item);
            QVERIFY2(text && text->isVisible(), item);
            QVERIFY2(!board.intersects(text->mapRectToScene(text->boundingRect())), item);
        }
    }

    // The riddle pages keep their controls in place too, while solution requests solve the riddle and
    // the requests after it hit nothing.
    void riddleControlsKeepTheirPlaces_data() {
        // The requests column holds the number of solution clicks that solve the riddle: one
        // places all the queens, while the checkmate takes nine.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("requests");
        QTest::newRow("queens") << "Eight Queens" << QSize(800, 600) << 1;
        QTest::newRow("checkmate") << "Knight Checkmate" << QSize(800, 600) << 9;
        QTest::newRow("checkmate, portrait") << "Knight Checkmate" << QSize(600, 900) << 9;
    }
    void riddleControlsKeepTheirPlaces() {
        QFETCH(QString, entry);
        QFETCH(QSize, size);
        QFETCH(int, requests);
        AppDriver app;
        QVERIFY(app.Start(size));
        QVERIFY(app.Click(entry));
        QTRY_VERIFY(app.Shows("Solution"));
        app.Settle();
        const QString name = app.PageName();
        const Places places = PlacesOf(app, {"Undo", "Reset", "Hint", "Solution", "Back"});
        // Two clicks more than needed are made, 3 for the queens and 11 for the checkmate. The
        // last ones fall on the room the hidden button leaves and must not reach anything else.
        for (int i = 0; i < requests + 2; ++i)
            ClickAt(app, places["Solution"]);
        QTRY_VERIFY(app.Shows("Correct!"));
        app.Settle();
        // Had one of the extra clicks hit another control, the page might have changed; its name
        // must be the one from the start.
        QCOMPARE(app.PageName(), name);
        QVERIFY(!app.Shows("Solution") && !app.Shows("Hint"));
        QVERIFY(InPlace(app, places));
    }

    // In the smallest window, and at its least width or height, a puzzle's squares stay 30 pixels or
    // more and every button shows its whole label inside the window.
    void smallestWindowKeepsPagesUsable_data() {
        // An empty entry stands for the puzzle page, which is reached through the packs, and any
        // other is the name of a main menu button.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QSize>("size"); // 0 for the window's minimum
        for (const char* entry : {"", "Eight Queens", "Knight Checkmate"}) {
            const QString page = *entry ? entry : "problem";
            QTest::addRow("%s, minimum", qPrintable(page)) << entry << QSize(0, 0);
            QTest::addRow("%s, least width", qPrintable(page)) << entry << QSize(0, 840);
            QTest::addRow("%s, least width, tall", qPrintable(page)) << entry << QSize(0, 1000);
            QTest::addRow("%s, least height", qPrintable(page)) << entry << QSize(1000, 0);
        }
    }
    void smallestWindowKeepsPagesUsable() {
        QFETCH(QString, entry);
        QFETCH(QSize, size);
        AppDriver app;
        QVERIFY(app.Start());
        const QSize least = app.Window()->minimumSize();
        QVERIFY(least.width() > 0 && least.height() > 0);
        // Only the dimensions given as 0 are replaced. QSize(0, 840) with a minimum width of 570
        // would become 570 x 840, and QSize(0, 0) becomes the minimum itself.
        if (size.height() == 0)
            size.setHeight(least.height());
        if (size.width() == 0)
            size.setWidth(least.width());
        app.Window()->resize(size);
        if (entry.isEmpty())
            QVERIFY(OpenFirstProblem(app));
        else
            QVERIFY(app.Click(entry) && WaitFor([&] { return app.Shows("Solution"); }));
        app.Settle();
        // Confirms that the window took the size asked for. Otherwise the rectangle built from it
        // below would not be the real window.
        QCOMPARE(app.Window()->size(), size);
        const QRect window(app.Window()->mapToGlobal(QPoint(0, 0)), size);
        // Two opposite corners are enough: if both lie inside the window, so do the squares
        // between them. The search uses the beginning of the name, since the rest tells what
        // stands on the square.
        for (const char* square : {"a1,", "h8,"}) {
            const QRect r = app.RectOf(square, true);
            QVERIFY2(window.contains(r) && r.width() >= 30, qPrintable(QString("%1: %2 pixels").arg(square).arg(r.width())));
        }
        for (const QString& name : app.Names(QAccessible::Button)) {
            if (name.size() > 2 && name[2] == ' ')
                continue; // a square
            QAccessibleInterface* a = app.Find(name);
            const auto* button = qobject_cast<QQuickItem*>(a->object());
            // A Qt Quick Controls button keeps its label in contentItem. A button without one
            // fails the check just as a cut label does.
            const auto* label = button ? button->property("contentItem").value<QQuickItem*>() : nullptr;
            QVERIFY2(label && !label->property("truncated").toBool(), qPrintable(name + " is cut"));
            QVERIFY2(window.contains(a->rect()), qPrintable(name + " is outside the window"));
        }
    }

    // Riddle pages: the counter and the correct panel in one status object, never cut off; after the
    // given number of solution requests the riddle is solved.
    void riddleStatusIsWholeAndAnnounced_data() {
        // A row with 0 requests checks the opening status and the counter alone, and its last
        // column is not used.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("solved");
        QTest::newRow("queens") << "Eight Queens"
                                << "Remaining Queens: 8" << 1
                                << "Remaining Queens: 0. Correct! Eight queens stand and none attacks another.";
        QTest::newRow("tour") << "Knight's Tour"
                              << "Remaining Tiles: 63" << 0 << "";
        // Black moves first and mates on the fifth move, which makes five black and four white
        // half-moves, so nine requests with one half-move each.
        QTest::newRow("checkmate") << "Knight Checkmate"
                                   << "Remaining Black's Moves: 5" << 9
                                   << "Remaining Black's Moves: 0. Correct! Mate by the black knight on Black's "
                                      "fifth move.";
    }

    void riddleStatusIsWholeAndAnnounced() {
        QFETCH(QString, entry);
        QFETCH(QString, status);
        QFETCH(int, requests);
        QFETCH(QString, solved);
        AppDriver app;
        QVERIFY(app.Start(QSize(800, 600)));
        QVERIFY(app.Click(entry));
        QTRY_COMPARE(app.StatusText(), status);
        const auto* counter = app.Page()->findChild<QQuickItem*>("counterText");
        QVERIFY(counter && !counter->property("truncated").toBool());
        for (int i = 0; i < requests; ++i)
            QVERIFY(app.Click("Solution"));
        // The counter and the message of the correct panel are read as one text, so a reader hears
        // both together.
        if (requests > 0)
            QTRY_COMPARE(app.StatusText(), solved);
    }

    // The knight checkmate riddle lets White promote too: 1... d5 2. e5 a6 3. e6 a5 4. exf7+ Kd7 5. fxg8.
    void riddleChooserBlocksTheOtherControls() {
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(app.Click("Knight Checkmate"));
        QTRY_VERIFY(qobject_cast<KnightCheckmateRiddleBehaviour*>(app.Page()));
        auto* page = qobject_cast<KnightCheckmateRiddleBehaviour*>(app.Page());
        const BoardVM& board = page->VM()->Board;
        // Seven half-moves, four by Black and three by White, leave White to move with one black
        // move remaining. Each string is split after two characters: "d7d5" is d7 to d5.
        for (const char* move : {"d7d5", "e4e5", "a7a6", "e5e6", "a6a5", "e6f7", "e8d7"})
            QVERIFY2(app.PlayMove(QString(move).left(2), QString(move).mid(2)), move);
        QTRY_COMPARE(app.StatusText(), QString("Remaining Black's Moves: 1")); // the status follows the moves
        QVERIFY(app.ClickSquare("f7"));
        QVERIFY(app.ClickSquare("g8"));
        QTRY_VERIFY(app.Shows("Queen"));
        for (const char* button : {"Solution", "Hint", "Reset", "Undo"})
            QVERIFY2(!app.IsEnabled(button), button);
        for (const char* button : {"Solution", "Hint", "Undo"})
            app.Click(button);
        for (Qt::Key key : {Qt::Key_S, Qt::Key_H, Qt::Key_R, Qt::Key_U})
            QVERIFY(app.KeyThroughFrames(key));
        QVERIFY(!page->VM()->Solving.Value());
        QVERIFY(!GlobalScript::DialogOpen());
        // Still the seven moves played above: the open promotion has not been entered, and Undo
        // took nothing back.
        QCOMPARE(board.History.size(), std::size_t(7));

        // A knight is chosen instead of the queen, so the notation "fxg8=N" shows that the
        // player's choice was played and not a default.
        QVERIFY(app.Click("Knight"));
        QTRY_COMPARE(board.History.size(), std::size_t(8));
        QCOMPARE(Q(board.History.back()->PgnCommand), QString("fxg8=N"));
        QVERIFY(app.IsEnabled("Solution"));
    }

    // Pure functions

    void statusTexts_data() {
        // The flags pack six yes-or-no inputs into one number, so a row can combine them: 16 | 32
        // is out of moves after a refuted try, where the first message wins, and 2 | 4 is a
        // solution shown to its end, where the title stays "Solution".
        QTest::addColumn<int>("flags"); // working, solving, solved, draw, noMoves, refuted as bits 0-5
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("detail");
        QTest::newRow("start") << 0 << ""
                               << "White to move"
                               << "Mate in 2 moves.";
        QTest::newRow("black thinks") << 1 << ""
                                      << "Black is thinking…"
                                      << "";
        QTest::newRow("black replied") << 0 << "Kf1"
                                       << "Black played Kf1"
                                       << "White to move and mate in 1.";
        QTest::newRow("refuted") << 32 << "b6"
                                 << "Black played b6"
                                 << "After this defence White has no mate.";
        QTest::newRow("out of moves") << (16 | 32) << "Kb7"
                                      << "No mate"
                                      << "White's second move did not mate. Undo and try again.";
        QTest::newRow("stalemate") << 8 << ""
                                   << "Stalemate"
                                   << "Black cannot move: a draw. Undo and try another move.";
        QTest::newRow("solved") << 4 << ""
                                << "Correct!"
                                << "Mate! The problem is solved.";
        QTest::newRow("showing solution") << 2 << ""
                                          << "Solution"
                                          << "Press Solution for the next move.";
        QTest::newRow("solution shown to mate") << (2 | 4) << ""
                                                << "Solution"
                                                << "The solution ends in mate.";
    }

    void statusTexts() {
        QFETCH(int, flags);
        QFETCH(QString, reply);
        QFETCH(QString, title);
        QFETCH(QString, detail);
        // The shift is done before the mask. For flags 48, bit(4) is 48 >> 4 & 1 = 1 and bit(3) is
        // 6 & 1 = 0.
        const auto bit = [&](int n) { return (flags >> n & 1) != 0; };
        // The braces fill the input by position, so the bits must stay in the order given for the
        // flags column.
        const auto status =
            MateIn2RiddleBehaviour::ComputeStatus({bit(0), bit(1), bit(2), bit(3), bit(4), bit(5), reply});
        QCOMPARE(status.Title, title);
        QCOMPARE(status.Detail, detail);
    }

    // Empty parts are dropped. A part that ends without a closing mark gets a full stop when
    // another part follows, while "…", "!" and the mate sign "#" already end a sentence. The last
    // part is left as it is.
    void announcementJoinsSentences_data() {
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QString>("joined");
        QTest::newRow("plain") << QStringList{"White to move", "", "Mate in 2 moves."}
                               << "White to move. Mate in 2 moves.";
        QTest::newRow("marks end sentences")
            << QStringList{"Correct!", "1. Kf6 Kh6 2. Rh3#", "Mate!"} << "Correct! 1. Kf6 Kh6 2. Rh3# Mate!";
        QTest::newRow("refutation") << QStringList{"Black played b6", "1. Rh6? b6!", "After this defence."}
                                    << "Black played b6. 1. Rh6? b6! After this defence.";
        QTest::newRow("ellipsis") << QStringList{"Black is thinking…", "1. Rb2", ""} << "Black is thinking… 1. Rb2";
    }

    void announcementJoinsSentences() {
        QFETCH(QStringList, parts);
        QFETCH(QString, joined);
        QCOMPARE(MateIn2RiddleBehaviour::JoinSentences(parts), joined);
    }

    // With the chooser open every control but Back is unusable, whatever the riddle's state.
    void chooserMakesControlsUnusable() {
        // The last argument says that the chooser is open. Solution, Hint and Undo stay shown
        // though unusable, even before any move, so the controls do not jump when the chooser
        // opens.
        for (const bool movesMade : {false, true}) {
            const auto s = MateIn2RiddleBehaviour::ComputeStates(false, false, false, false, false, movesMade, true);
            QVERIFY(!s.UndoUsable && !s.ResetUsable && !s.SolutionUsable && !s.ShareUsable && !s.HintUsable &&
                    !s.NextUsable);
            QVERIFY(s.SolutionAndHintShown && s.UndoShown);
        }
    }
};

// Generates main with the application object the window tests need and runs each private slot,
// once per data row where a _data slot exists. The class is declared in a source file, so its moc
// output has to be included after it.
QTEST_MAIN(PuzzlePageTests)
#include "PuzzlePageTests.moc"
