// What a screen reader hears: moves in words, what each page says after each event, and the notifier
// that says it, seen through Qt's accessibility events as a screen reader sees them; then a problem, a
// pack page and a riddle played by keyboard alone, with the announcements in order.

#include <QAccessible>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>

#include "AppDriver.h"
#include "board/BoardVM.h"
#include "board/MateAI.h"
#include "board/MateSolver.h"
#include "presentation/ChessBoardView.h"
#include "presentation/EightQueensRiddleBehaviour.h"
#include "presentation/GroupProblemsComponent.h"
#include "presentation/KnightCheckmateRiddleBehaviour.h"
#include "presentation/KnightTourRiddleBehaviour.h"
#include "presentation/Notifier.h"
#include "presentation/SpokenMove.h"
#include "presentation/Translation.h"
#include "puzzles/GroupContentsVM.h"
#include "puzzles/PgnMateRiddleVM.h"

// Checks the sentences meant for a screen reader on two levels. The table tests pass made-up input
// to the functions that build the sentences and compare the text; the later tests start the
// program, send it keys and button presses, and look at what the notifier showed and which element
// has the focus. Those later tests share one path: StartListening starts the program, hooks Listen
// to the notifier and empties the two globals, and from then on each showing adds a sentence to
// the list. Tests clear the list between stages, after waiting for the sentences of the stage
// before, so that a late one is not counted with the next.
Q_IMPORT_QML_PLUGIN(ZodiPlugin)

using namespace zodi;

namespace {

using Event = MateIn2RiddleBehaviour::SpokenEvent;
using RiddleEvent = RiddlePageBehaviour::RiddleEvent;

// What the notification says each time it is shown, read from its accessible interface as a screen
// reader reads it (offscreen, Qt sends no accessibility events: the item's own signal tells when), and
// how often it was hidden.
QStringList heard;
// Both globals outlive a test, because the lambda in Listen captures nothing and writes to them
// directly. A test that reads them has to begin with StartListening, or it sees what the test
// before left behind.
int hidden = 0;

// The notifier is both sender and context of the connection, so the connection ends with that
// item. It must exist when this is called, and a second call for the same item would record each
// sentence twice.
void Listen() {
    QObject::connect(Notifier::I.data(), &QQuickItem::visibleChanged, Notifier::I.data(), [] {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(Notifier::I.data());
        if (!a || a->role() != QAccessible::Notification)
            return;
        // The signal comes for hiding as well as for showing, and the state tells which. The name
        // is read at the moment of showing, so a sentence set only after the item appeared would
        // be recorded with the old text.
        if (a->state().invisible)
            ++hidden;
        else
            heard << a->text(QAccessible::Name);
    });
}

// Compares only the beginning of the name, so that entries whose names go on with changing details
// still match. The prefix has to be distinctive enough: "Pack 1" would also accept "Pack 10".
bool WaitForFocus(const AppDriver& app, const QString& name) {
    return WaitFor([&] { return app.FocusedName().startsWith(name); });
}

// The square under the board's cursor has the focus.
bool SquareFocused(const AppDriver& app, const QString& name = {}) {
    // More than one element can be in the focused list, and one match is enough. Without a name, a
    // text shaped like "a1, empty" counts as a square, while the board's own name, which ends in
    // "Chess board", does not; with a name the whole text must be equal.
    return WaitFor([&] {
        const auto focused = app.Focused();
        return std::any_of(focused.begin(), focused.end(), [&](QAccessibleInterface* a) {
            const QString n = a->text(QAccessible::Name);
            return name.isEmpty() ? QRegularExpression("^[a-h][1-8], ").match(n).hasMatch() : n == name;
        });
    });
}

// From the main menu to pack 1's page by Return alone, its first unsolved problem focused.
bool OpenPackOne(AppDriver& app) {
    // Each Return goes to whatever has the focus at that moment, so the wait before it is needed:
    // a key sent while the next page is still taking the focus would activate something else or
    // get lost.
    if (!WaitForFocus(app, "Mate in 2"))
        return false;
    app.Key(Qt::Key_Return);
    if (!WaitForFocus(app, "Pack 1"))
        return false;
    app.Key(Qt::Key_Return);
    return WaitForFocus(app, "No. ");
}

// The order matters: the notifier is looked at only after the program has started, and the globals
// are emptied last, so that neither an earlier test nor the start itself leaves a sentence in the
// list.
bool StartListening(AppDriver& app) {
    if (!app.Start() || !Notifier::I)
        return false;
    Listen();
    heard.clear();
    hidden = 0;
    return true;
}

// Looks the board up afresh on each call, since the page changes during a test. The result is null
// while there is no page or the page has no board, so callers that wait for a page test it before
// reading the name.
QAccessibleInterface* Board(const AppDriver& app) {
    auto* view = app.Page() ? app.Page()->findChild<ChessBoardView*>() : nullptr;
    return view ? QAccessible::queryAccessibleInterface(view) : nullptr;
}

} // namespace

// Qt Test runs the slots in the order they are declared, initTestCase first, and calls a test once
// for each row of the slot with the same name and the ending _data. The tests up to retryOpening
// only call functions; those after it start a program of their own, so none depends on a page
// another left open.
class SpeechTests : public QObject {
    Q_OBJECT

private slots:
    // The texts of the pure functions below come through the installed translation, as in the program:
    // English has its plural forms there ("1 line", "3 lines").
    void initTestCase() { QVERIFY(Translation::Instance().Apply("en")); }


    // The notation supplies the kind of piece, the capture, promotion, castling, check and mate;
    // the side and the squares come from the other columns. So "exd5+" with Black, e6 and d5
    // becomes "Black pawn e6 takes d5, check.", while castling leaves the squares unspoken.
    void spokenMove_data() {
        QTest::addColumn<bool>("black");
        QTest::addColumn<QString>("san");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("enPassant");
        QTest::addColumn<QString>("captured");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("quiet") << false << "Ne7" << "c8" << "e7" << false << QString() << "White knight c8 to e7.";
        QTest::newRow("capture, check") << true << "exd5+" << "e6" << "d5" << false << QString() << "Black pawn e6 takes d5, check.";
        QTest::newRow("mate") << false << "Nc6#" << "e7" << "c6" << false << QString() << "White knight e7 to c6, checkmate.";
        QTest::newRow("promotion, mate")
            << false << "e8=Q#" << "e7" << "e8" << false << QString() << "White pawn e7 to e8, promotes to a queen, checkmate.";
        QTest::newRow("capture and under-promotion")
            << false << "exd8=N+" << "e7" << "d8" << false << QString() << "White pawn e7 takes d8, promotes to a knight, check.";
        QTest::newRow("king side") << false << "O-O" << "e1" << "g1" << false << QString() << "White castles king side.";
        QTest::newRow("queen side, check") << true << "O-O-O+" << "e8" << "c8" << false << QString()
                                           << "Black castles queen side, check.";
        // The notation of an en passant capture looks like that of any pawn capture, so only the
        // flag can bring the words "en passant" into the sentence.
        QTest::newRow("en passant") << false << "exd6" << "e5" << "d6" << true << QString() << "White pawn e5 takes d6 en passant.";
        QTest::newRow("the piece taken named")
            << false << "Rxh5#" << "h2" << "h5" << false << "black rook" << "White rook h2 takes the black rook on h5, checkmate.";
        // The form "takes the black pawn on d6" would be untrue here: the pawn taken stands on d5,
        // beside the capturing one, and d6 is empty. The flag therefore wins over the captured
        // piece's name.
        QTest::newRow("the pawn taken en passant is not named")
            << false << "exd6" << "e5" << "d6" << true << "black pawn" << "White pawn e5 takes d6 en passant.";
        QTest::newRow("marks of a written solution") << true << "Nb5!" << "a7" << "b5" << false << QString()
                                                     << "Black knight a7 to b5.";
    }
    // QFETCH finds a column by the variable's name and type, so a column renamed or retyped in the
    // data slot has to be changed here too.
    void spokenMove() {
        QFETCH(bool, black);
        QFETCH(QString, san);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, enPassant);
        QFETCH(QString, captured);
        QFETCH(QString, spoken);
        QCOMPARE(SpokenMove(black, san, from, to, enPassant, captured), spoken);
    }

    // A written line says neither the side nor the square a piece comes from, so the sentences
    // have neither. The beginning decides the form: "1." opens a key or a try, "1..." a list of
    // Black's replies. Commas between replies and slashes between mates both turn into "or".
    void bookLineSpoken_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("checking key") << "1. Rh2+!" << "Key: rook to h2, check.";
        QTest::newRow("key and threat") << "1. Ne7! (threat: 2. Nc6#)" << "Key: knight to e7. Threat: knight to c6, checkmate.";
        QTest::newRow("two threats") << "1. Bg2! (threat: 2. Bd5# / Qe4#)"
                                     << "Key: bishop to g2. Threat: bishop to d5, checkmate, or queen to e4, checkmate.";
        QTest::newRow("zugzwang") << "1. Kb6! (zugzwang)" << "Key: king to b6. Zugzwang.";
        QTest::newRow("replies met by one mate")
            << "1... Nb5, Nd5 2. Nc6#" << "After knight to b5 or knight to d5: knight to c6, checkmate.";
        QTest::newRow("a checking reply, two promotions")
            << "1... Nc8+ 2. bxc8=Q# / bxc8=R#"
            << "After knight to c8, check: pawn takes c8, promotes to a queen, checkmate, or pawn takes c8, promotes "
               "to a rook, checkmate.";
        // The extra letter in "Rfxe1#" tells two rooks apart and must survive in speech as "rook
        // from f"; without it the listener could not know which rook mates.
        QTest::newRow("pawn reply, two pieces of a kind") << "1... exd6 2. Rfxe1#"
                                                          << "After pawn takes d6: rook from f takes e1, checkmate.";
        QTest::newRow("castling") << "1... O-O-O 2. Qb7#" << "After castles queen side: queen to b7, checkmate.";
        // The question mark alone turns the line from a key into a try, and the move after it into
        // the refutation. The exclamation mark after "b4+" is not spoken.
        QTest::newRow("try") << "1. Qc5? b4+!" << "Try: queen to c5, refuted by pawn to b4, check.";
        QTest::newRow("tries heading") << "Tries:" << "Tries:";
    }
    void bookLineSpoken() {
        QFETCH(QString, line);
        QFETCH(QString, spoken);
        QCOMPARE(SpokenBookLine(line), spoken);
    }

    // The history column counts the moves of both sides, and so tells which situation to describe:
    // 0 is the start, "mate in 2", and 2 means that White has moved and Black has answered, "White
    // to mate in one". A pack of 0 leaves the pack out of the sentence, and an empty cursor leaves
    // out the cursor's.
    void mateIn2Spoken_data() {
        QTest::addColumn<int>("event");
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<int>("history");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<int>("pack");
        QTest::addColumn<QString>("cursor");
        QTest::addColumn<QString>("spoken");
        const QStringList none;
        const QStringList white{"White knight c8 to e7."};
        const QStringList black{"Black knight a7 to b5."};
        const QStringList mate{"White knight e7 to c6, checkmate."};
        QTest::newRow("opened") << int(Event::Opened) << none << 0 << "" << 1 << ""
                                << "Problem 1001, Pack 1. White to move, mate in 2.";
        QTest::newRow("white's first move") << int(Event::Moves) << white << 1 << "" << 0 << ""
                                            << "White knight c8 to e7.";
        QTest::newRow("black's answer") << int(Event::Moves) << black << 2 << "" << 0 << ""
                                        << "Black knight a7 to b5. White to mate in one.";
        // The same move and history as the row above; the flag alone replaces "White to mate in
        // one" with the advice to undo.
        QTest::newRow("refuted key") << int(Event::Moves) << black << 2 << "refuted" << 0 << ""
                                     << "Black knight a7 to b5. After this defence White has no mate. Undo with U.";
        QTest::newRow("mate") << int(Event::Moves) << mate << 3 << "solved" << 0 << ""
                              << "White knight e7 to c6, checkmate. Correct, the problem is solved.";
        QTest::newRow("mate, with the full solution shown")
            << int(Event::Moves) << mate << 3 << "solved full" << 0 << ""
            << "White knight e7 to c6, checkmate. Correct, the problem is solved. Full solution: 3 lines after the "
               "Back button.";
        // One line takes the singular, "1 line", where the row above has "3 lines". The history
        // stays 0 in this row: the ending comes from the solved flag, not from the number of
        // moves.
        QTest::newRow("solution's mate, one line") << int(Event::Solution) << mate << 0 << "solving solved one" << 0
                                                   << ""
                                                   << "Solution: White knight e7 to c6, checkmate. The solution ends "
                                                      "in mate. Full solution: 1 line after the Back button.";
        // The problem stays solved and its solution stays shown while a line is played through, so
        // both flags are set; the line flag has to hold back "Correct" and the count, or they
        // would be repeated after each move.
        QTest::newRow("a line of the full solution played") << int(Event::Moves) << black << 2 << "solved full line"
                                                            << 0 << "" << "Black knight a7 to b5.";
        QTest::newRow("stalemate") << int(Event::Moves) << none << 1 << "draw" << 0 << ""
                                   << "Stalemate: Black cannot move. Undo with U.";
        QTest::newRow("second move missed") << int(Event::Moves) << black << 4 << "noMoves" << 0 << ""
                                            << "Black knight a7 to b5. White's second move did not mate. Undo with U.";
        // Undo names the position it arrives at, not the move taken back: history 0 gives the
        // opening task, and history 2 in the next row gives White's second move.
        QTest::newRow("undo to the start") << int(Event::Undo) << none << 0 << "" << 0 << ""
                                           << "Undone. White to move, mate in 2.";
        QTest::newRow("undo to the second move") << int(Event::Undo) << none << 2 << "" << 0 << ""
                                                 << "Undone. White to mate in one.";
        QTest::newRow("reset") << int(Event::Reset) << none << 0 << "" << 0 << ""
                               << "Problem 1001 from the start. White to move, mate in 2.";
        QTest::newRow("solution step") << int(Event::Solution) << white << 0 << "solving" << 0 << ""
                                       << "Solution: White knight c8 to e7. Press S for the next move.";
        QTest::newRow("solution's mate") << int(Event::Solution) << mate << 0 << "solving solved" << 0 << ""
                                         << "Solution: White knight e7 to c6, checkmate. The solution ends in mate.";
        QTest::newRow("next") << int(Event::Next) << none << 0 << "" << 0 << "h8, white king"
                              << "Problem 1001. White to move, mate in 2. Cursor on h8, white king.";
        QTest::newRow("next into another pack") << int(Event::Next) << none << 0 << "" << 2 << ""
                                                << "Problem 1001, Pack 2. White to move, mate in 2.";
        // An empty text is the sign for silence: the notifier shows nothing for it, as
        // notifierShowsOncePerSentence checks.
        QTest::newRow("nothing happened") << int(Event::None) << none << 0 << "" << 0 << "" << "";
    }
    void mateIn2Spoken() {
        QFETCH(int, event);
        QFETCH(QStringList, moves);
        QFETCH(int, history);
        QFETCH(QString, flags);
        QFETCH(int, pack);
        QFETCH(QString, cursor);
        QFETCH(QString, spoken);
        MateIn2RiddleBehaviour::SpokenInput in;
        in.Event = Event(event);
        in.Moves = moves;
        in.HistorySize = history;
        // The flags are found as parts of one string, so a word must not occur inside another:
        // "solving" and "solved" are different enough to be told apart. A new word has to be
        // checked against the ones here.
        in.Solving = flags.contains("solving");
        in.Solved = flags.contains("solved");
        in.Draw = flags.contains("draw");
        in.NoMoves = flags.contains("noMoves");
        in.Refuted = flags.contains("refuted");
        // "full" stands for 3 lines and is looked for before "one", which stands for 1; with
        // neither, no full solution is shown and the count is 0.
        in.FullSolutionLines = flags.contains("full") ? 3 : flags.contains("one") ? 1 : 0;
        in.PlayingLine = flags.contains("line");
        in.ProblemId = 1001;
        in.Pack = pack;
        in.Cursor = cursor;
        QCOMPARE(MateIn2RiddleBehaviour::ComputeSpoken(in), spoken);
    }

    // The sentences are computed while the rows are built, and riddlesSpoken only compares two
    // strings. This works because initTestCase, which installs the translation with the plural
    // forms, runs before the data slots. The braces fill the input structs by position, so
    // reordering their fields would change the meaning of these rows, in places without a compile
    // error.
    void riddlesSpoken_data() {
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("expected");
        using Queens = EightQueensRiddleBehaviour;
        using Tour = KnightTourRiddleBehaviour;
        using Checkmate = KnightCheckmateRiddleBehaviour;
        QTest::newRow("queen placed") << Queens::ComputeSpoken({RiddleEvent::Change, {"a1"}, {}, 7, 0, false})
                                      << "Queen on a1. 7 queens to place.";
        // The last value marks the queen just placed as attacked, which the count of attacked
        // queens before it could not tell: 2 attacked queens might be two others.
        QTest::newRow("queen placed where another attacks it")
            << Queens::ComputeSpoken({RiddleEvent::Change, {"b2"}, {}, 6, 2, false, true})
            << "Queen on b2, attacked. 6 queens to place.";
        QTest::newRow("queen taken away") << Queens::ComputeSpoken({RiddleEvent::Change, {}, {"a1"}, 8, 0, false})
                                          << "Queen taken from a1. 8 queens to place.";
        QTest::newRow("eighth queen, attacked")
            << Queens::ComputeSpoken({RiddleEvent::Change, {"h8"}, {}, 0, 2, false})
            << "Queen on h8. All 8 queens stand, 2 of them attacked.";
        // No square was added or taken and 0 queens are left. This combination, reported as a
        // change, is how a refused ninth queen is recognised.
        QTest::newRow("ninth queen refused") << Queens::ComputeSpoken({RiddleEvent::Change, {}, {}, 0, 2, false})
                                             << "No queen left to place: take one away first.";
        QTest::newRow("queens solved") << Queens::ComputeSpoken({RiddleEvent::Change, {"b8"}, {}, 0, 0, true})
                                       << "Queen on b8. Correct! Eight queens stand and none attacks another.";
        QTest::newRow("queens shown")
            << Queens::ComputeSpoken({RiddleEvent::Solution, {"e1", "g2", "b8"}, {"a1"}, 0, 0, true})
            << "Solution: queens on e1, g2 and b8. Correct! Eight queens stand and none attacks another.";
        QTest::newRow("queens reset") << Queens::ComputeSpoken({RiddleEvent::Reset, {}, {"a1", "c2"}, 8, 0, false})
                                      << "Board cleared. 8 queens to place.";
        // The square the knight starts on counts as visited: after one jump two squares are done,
        // and 64 - 2 leaves 62. Back on the start it is 63, as in the undo row below.
        QTest::newRow("knight jumps") << Tour::ComputeSpoken({RiddleEvent::Change, "c2", 62, false, false, false})
                                      << "Knight to c2. 62 squares to visit.";
        QTest::newRow("knight stuck")
            << Tour::ComputeSpoken({RiddleEvent::Change, "b1", 12, true, false, false})
            << "Knight to b1. 12 squares to visit. No unvisited square is a knight's jump away: undo with U.";
        QTest::newRow("knight back") << Tour::ComputeSpoken({RiddleEvent::Undo, "a1", 63, false, false, false})
                                     << "Knight back on a1. 63 squares to visit.";
        QTest::newRow("tour complete") << Tour::ComputeSpoken({RiddleEvent::Solution, "c6", 0, false, true, true})
                                       << "Solution: knight to c6. Correct! The knight has visited all 64 squares.";
        QTest::newRow("black's move")
            << Checkmate::ComputeSpoken({RiddleEvent::Change, {"Black knight g8 to f6."}, 4, false})
            << "Black knight g8 to f6. White to move, 4 black moves left.";
        // Mate and solution are separate values: here the first is true and the second is left
        // out, hence false. With 2 of the 5 black moves left, this mate came on Black's third
        // move.
        QTest::newRow("a mate not asked for")
            << Checkmate::ComputeSpoken({RiddleEvent::Change, {"Black knight e5 to f3, checkmate."}, 2, false, true})
            << "Black knight e5 to f3, checkmate. Checkmate, but not the one asked for: mate with a black knight on "
               "Black's fifth move. Undo with U.";
        QTest::newRow("black's moves used up")
            << Checkmate::ComputeSpoken({RiddleEvent::Change, {"Black pawn a7 to a6."}, 0, false})
            << "Black pawn a7 to a6. No black moves left. Undo with U.";
        // With 0 black moves left, the row above says that they are used up; here the solved value
        // takes precedence, so the success is spoken and no advice to undo follows.
        QTest::newRow("the knight's mate")
            << Checkmate::ComputeSpoken(
                   {RiddleEvent::Change, {"Black knight g3 takes h1, checkmate."}, 0, false, true, true})
            << "Black knight g3 takes h1, checkmate. Correct! Mate by the black knight on Black's fifth move.";
        QTest::newRow("checkmate riddle reset") << Checkmate::ComputeSpoken({RiddleEvent::Reset, {}, 5, true})
                                                << "Back to the start after 1. e4. Black to move, 5 black moves left.";
    }
    void riddlesSpoken() {
        QFETCH(QString, spoken);
        QFETCH(QString, expected);
        QCOMPARE(spoken, expected);
    }

    // The page is named only where there is more than one, and the text for an empty list replaces
    // the count altogether, so "0 problems" is not spoken.
    void retryOpening_data() {
        QTest::addColumn<int>("problems");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("empty");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("one") << 1 << 1 << 1 << "" << "Retry, 1 problem.";
        QTest::newRow("several pages") << 40 << 2 << 3 << "" << "Retry, 40 problems. Page 2 of 3.";
        QTest::newRow("nothing yet") << 0 << 1 << 1 << "Nothing to retry yet." << "Retry. Nothing to retry yet.";
    }
    void retryOpening() {
        QFETCH(int, problems);
        QFETCH(int, index);
        QFETCH(int, pages);
        QFETCH(QString, empty);
        QFETCH(QString, spoken);
        QCOMPARE(GroupProblemsComponent::RetryOpening(problems, index, pages, empty), spoken);
    }

    // The retry entry follows the pack rows; its page, which has no tile yet, says so when it opens.
    void retryPageSaysWhatItHolds() {
        AppDriver app;
        QVERIFY(StartListening(app));
        QVERIFY(WaitForFocus(app, "Mate in 2"));
        app.Key(Qt::Key_Return);
        QVERIFY(WaitForFocus(app, "Pack 1"));
        // Five presses have to lead from Pack 1 to the retry entry. If the list grows so that it
        // needs more, the wait below fails and this number must follow.
        for (int i = 0; i < 5; ++i)
            app.Key(Qt::Key_Down);
        QVERIFY(WaitForFocus(app, "Retry"));
        heard.clear(); // the packs screen said what it is
        app.Key(Qt::Key_Return);
        QTRY_COMPARE(app.PageName(), QString("groupPuzzlesPage"));
        auto* page = qobject_cast<GroupProblemsComponent*>(app.Page());
        QVERIFY(page && !page->EmptyText().isEmpty());
        // Compares the whole list, so a second sentence, or the same one spoken twice, fails as
        // well as a wrong one.
        QTRY_COMPARE(heard, QStringList({"Retry. " + page->EmptyText()}));
        // There is no problem tile to take the focus, so it goes to Back; a keyboard user would
        // otherwise be left with the focus nowhere.
        QVERIFY(WaitForFocus(app, "Back"));
    }

    // The notifier is a notification that shows again for every sentence, the same one twice included,
    // and says nothing for an empty one.
    void notifierShowsOncePerSentence() {
        AppDriver app;
        QVERIFY(StartListening(app));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(Notifier::I.data());
        QCOMPARE(a->role(), QAccessible::Notification);
        QVERIFY(a->state().invisible);
        Notifier::Say("White knight c8 to e7.");
        Notifier::Say("White knight c8 to e7.");
        Notifier::Say("");
        Notifier::Say("Black knight a7 to b5.");
        // Compared at once, without waiting: each showing has to happen inside the call of Say. If
        // sentences were put off to the event loop, this line would fail.
        QCOMPARE(heard, QStringList({"White knight c8 to e7.", "White knight c8 to e7.", "Black knight a7 to b5."}));
        // Three sentences shown one after the other give two hidings between them. Without a
        // hiding the item would simply stay visible, visibleChanged would not be emitted, and the
        // repeated sentence would go unheard.
        QCOMPARE(hidden, 2); // hidden again before each sentence after the first
        QCOMPARE(a->text(QAccessible::Name), QString("Black knight a7 to b5."));
    }

    // From the menu to a problem and through it by keyboard alone: the board says the problem when it
    // takes the focus, then each selection, move, answer and result is heard once, in order; Reset
    // starts again with the focus on the board.
    void problemPlayedByKeyboardIsHeardInOrder() {
        // Declared before the program's driver so that it is destroyed after it: locals go in
        // reverse order, and the program never runs on past the scope of its clock.
        ManualClockScope time;
        AppDriver app;
        QVERIFY(StartListening(app));
        QVERIFY(OpenPackOne(app));
        // The packs screen and the pack page each say one sentence. Waiting for both before
        // clearing keeps the second from arriving late and being counted with the problem's.
        QTRY_COMPARE(heard.size(), 2);
        QVERIFY2(heard[0].startsWith("Mate in 2 packs: ") && heard[1].startsWith("Pack 1, "), qPrintable(heard.join(" | ")));
        heard.clear();
        app.Key(Qt::Key_Return);
        QTRY_VERIFY(app.Riddle());
        PgnMateRiddleVM& vm = *app.Riddle();
        const QString id = QString::number(vm.Pgn->Id);
        QTRY_VERIFY(Board(app) && Board(app)->text(QAccessible::Name) ==
                                      "Problem " + id + ", Pack 1. White to move, mate in 2. Chess board");
        QVERIFY(SquareFocused(app));
        // The opening is spoken as the name of the board when it takes the focus. A notice with
        // the same text would make the listener hear the problem twice.
        QVERIFY(heard.isEmpty());

        // The problem is whichever one the pack page focused, so its key is computed rather than
        // written down here. The solver is given a copy, which keeps its work away from the board
        // in play.
        const MateSolution solution = MateSolver::Solve(*MateAI::CopyBoard(vm.Board));
        QVERIFY(!solution.Keys.empty());
        const Movement key = solution.Keys.front().Move;
        // The two taps below say only from where and to where. A promotion would also need a
        // choice of piece, so the test insists on a key without one, and on the same for the mate
        // further down.
        QVERIFY(!key.Promotion);
        QVERIFY(app.KeyTap(Sq(key.Source)));
        QVERIFY(app.KeyTap(Sq(key.Destination)));
        // A history of 2 is the key and Black's answer. The mates are looked for only after this,
        // because which moves mate depends on what Black replied.
        QVERIFY(app.AwaitAnswer() && vm.Board.History.size() == 2);
        // Three sentences so far: the selection from the first tap, White's move from the second,
        // and Black's answer. The mating move adds a selection and a result, which makes five.
        QTRY_COMPARE(heard.size(), 3);
        const std::vector<SolvedMove> mates = MateSolver::MatesInOne(*MateAI::CopyBoard(vm.Board));
        QVERIFY(!mates.empty() && !mates.front().Move.Promotion);
        app.Settle(); // Black's piece has slid to its square
        QVERIFY(app.KeyTap(Sq(mates.front().Move.Source)));
        QVERIFY(app.KeyTap(Sq(mates.front().Move.Destination)));
        QTRY_VERIFY2(vm.Solved.Value(), qPrintable(heard.join(" | ")));
        QTRY_COMPARE(heard.size(), 5);

        // The squares, pieces and ratings depend on the problem, so the sentences are matched by
        // pattern. The two selection patterns have no end mark, since how the list of targets goes
        // on is not tested here.
        const QString square = "[a-h][1-8]";
        const QStringList expected = {
            "^" + square + ", white \\w+ selected\\. It can (go|take)",
            "^White \\w+ " + square + " (to|takes) " + square + "[^.]*\\.$",
            "^Black .*\\. (White to mate in one|After this defence White has no mate\\. Undo with U)\\.$",
            "^" + square + ", white \\w+ selected\\.",
            // The problem's first attempt, solved at the first try: the rating goes up.
            "^White .*, checkmate\\. Correct, the problem is solved\\. Full solution: \\d+ lines? after the Back "
            "button\\. Rating \\d+, (up \\d+|unchanged)\\.$",
        };
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(QRegularExpression(expected[i]).match(heard[i]).hasMatch(), qPrintable(heard[i]));
        // The third pattern also accepts the ending for a refuted first move, which must not occur
        // here: after a key White has a mate against each reply.
        QVERIFY2(!heard[2].contains("no mate"), "the key is never refuted");
        QCOMPARE(heard[1], SpokenMove(*vm.Board.History[0]));

        // Reset by its button: the button goes unusable and the board takes the focus.
        heard.clear();
        QVERIFY(app.Press("Reset"));
        QTRY_COMPARE(heard, QStringList({"Problem " + id + " from the start. White to move, mate in 2."}));
        QVERIFY(SquareFocused(app));
    }

    // Escape drops a selection first, and only then goes back.
    void escapeClearsTheSelectionFirst() {
        AppDriver app;
        QVERIFY(StartListening(app));
        QVERIFY(OpenPackOne(app));
        QTRY_COMPARE(heard.size(), 2); // the packs screen and the pack page said what they are
        heard.clear();
        app.Key(Qt::Key_Return);
        QTRY_VERIFY(app.Riddle());
        QVERIFY(SquareFocused(app));
        // Return on the freshly opened board selects at once, so the cursor has to start on a
        // piece that White can move.
        app.Key(Qt::Key_Return);
        QTRY_COMPARE(heard.size(), 1);
        QVERIFY(heard.front().contains(" selected."));
        app.Key(Qt::Key_Escape);
        QTRY_COMPARE(heard.size(), 2);
        QCOMPARE(heard.back(), QString("Selection cleared."));
        // Checked only after "Selection cleared." was heard, when the first Escape has surely been
        // handled. Looking earlier would pass even if that key were about to leave the page.
        QCOMPARE(app.PageName(), QString("mateIn2RiddlePage"));
        app.Key(Qt::Key_Escape);
        QTRY_COMPARE(app.PageName(), QString("groupPuzzlesPage"));
    }

    // Within the board, the square under the cursor is what has the focus, however the board got it:
    // the board's accessible focus names it, and a screen reader is told of it after the board (when
    // the window becomes active too). Away from the board, no square has it.
    void boardFocusIsTheCursorsSquare_data() {
        // An empty square means that any will do, because a problem's starting cursor depends on
        // its position. The riddle opens on an empty board, so its square can be named.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("square");
        QTest::newRow("a problem opened") << "problem" << "";
        QTest::newRow("the board again by Shift+Tab") << "back by Shift+Tab" << "";
        QTest::newRow("a riddle opened") << "riddle" << "a1, empty";
        QTest::newRow("the next problem by the Next button") << "next" << "";
    }
    void boardFocusIsTheCursorsSquare() {
        QFETCH(QString, how);
        QFETCH(QString, square);
        AppDriver app;
        QVERIFY(StartListening(app));
        if (how == "riddle") {
            QVERIFY(WaitForFocus(app, "Mate in 2"));
            app.Key(Qt::Key_Down);
            QVERIFY(WaitForFocus(app, "Eight Queens"));
        } else {
            QVERIFY(OpenPackOne(app));
        }
        app.Key(Qt::Key_Return);
        QVERIFY(SquareFocused(app, square));
        auto* view = app.Page()->findChild<ChessBoardView*>();
        QVERIFY(view);
        int problem = 0;
        if (how == "next") {
            problem = app.Riddle()->Pgn->Id;
            // The number of stops before Next is not fixed, so the loop looks at the focus after
            // each Tab. The limit of 80 turns an unreachable button into a failure instead of an
            // endless loop.
            for (int tabs = 0; app.FocusedName() != "Next"; ++tabs) {
                QVERIFY2(tabs < 80, "Tab never reaches Next");
                app.Key(Qt::Key_Tab);
            }
            heard.clear();
            app.Key(Qt::Key_Return);
            // The notice and the new focus belong to the next problem, so the changed id is
            // awaited first. It is then stored again, because the end of the test checks that
            // Enter did not skip to yet another one.
            QTRY_VERIFY(app.Riddle()->Pgn->Id != problem);
            problem = app.Riddle()->Pgn->Id;
            QVERIFY(SquareFocused(app));
        }
        if (how.startsWith("back")) {
            app.Key(Qt::Key_Tab);
            QTRY_VERIFY(!view->hasActiveFocus());
            // The board remembers its cursor while the focus is elsewhere, but must not offer a
            // focused square then; a reader would otherwise be told of two focused places.
            QCOMPARE(view->FocusedSquare(), nullptr);
            QVERIFY(!app.FocusedName().isEmpty());
            // Qt reports Tab with Shift held as a key of its own, Backtab, so both the key and the
            // modifier are sent.
            app.KeyWith(Qt::Key_Backtab, Qt::ShiftModifier);
            QTRY_VERIFY(view->hasActiveFocus());
        }
        // For a null object Qt returns a null interface, so the check below also catches a board
        // that has the focus but no focused square.
        QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(view->FocusedSquare());
        QVERIFY(focused);
        QCOMPARE(focused->role(), QAccessible::ListItem);
        QVERIFY(focused->state().focused);
        // Comparing pointers is enough, because Qt keeps one accessible interface for each object
        // and hands out the same one again.
        QCOMPARE(focused->parent(), Board(app));
        QCOMPARE(focused->text(QAccessible::Name), view->CursorName());
        QVERIFY(square.isEmpty() || focused->text(QAccessible::Name) == square);
        QVERIFY(SquareFocused(app, focused->text(QAccessible::Name)));
        if (how == "next") {
            // The notice names the square that has the focus; the arrows move from it, and Enter taps
            // it instead of skipping another problem.
            QTRY_VERIFY(!heard.isEmpty());
            QVERIFY2(heard.back().endsWith("Cursor on " + focused->text(QAccessible::Name) + '.'), qPrintable(heard.back()));
            const QString before = view->CursorName();
            // On an edge or in a corner some arrows have nowhere to go: on h8, for instance, two
            // of the four lead off the board. The keys are tried in turn until the name changes,
            // and one that moves the cursor ends the loop.
            for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right}) {
                if (view->CursorName() != before)
                    break;
                app.Key(key);
            }
            QVERIFY(view->CursorName() != before);
            app.Key(Qt::Key_Return);
            app.Settle();
            QCOMPARE(app.Riddle()->Pgn->Id, problem);
            QVERIFY(view->hasActiveFocus());
        }
    }

    // Home, End, Page Up, Page Down and the First and Last buttons turn the pages; the page line keeps
    // "N of M" and every turn is heard once: the page by the notifier, the problem that takes the focus
    // by the focus alone.
    void packPagesTurnByKeysAndButtons() {
        AppDriver app;
        QVERIFY(StartListening(app));
        QVERIFY(OpenPackOne(app));
        auto* page = qobject_cast<GroupProblemsComponent*>(app.Page());
        QVERIFY(page && page->VM());
        const int pages = page->VM()->TotalPages.Value();
        // With only two pages, Page Up from the last would already reach page 1, and Home after it
        // would turn nothing and say nothing, so the wait for one sentence would fail.
        QVERIFY(pages > 2);
        const QString last = QString::number(pages);
        struct Step {
            const char* how;
            int page;
        };
        // Each step starts on the page where the one before ended, so the order is part of the
        // test. With 5 pages the path is 5, 4, 1, 2, 5, 1: each step really turns a page, and the
        // last leaves page 1 for the check after the loop.
        const Step steps[] = {{"End", pages}, {"Page Up", pages - 1}, {"Home", 1}, {"Page Down", 2},
                              {"Last", pages}, {"First", 1}};
        for (const Step& step : steps) {
            heard.clear();
            const QString how = step.how;
            // The names of keys are sent as keys; the remaining two, Last and First, are buttons
            // and are pressed by their names.
            if (how == "End" || how == "Home" || how.startsWith("Page"))
                app.Key(how == "End"       ? Qt::Key_End
                        : how == "Home"    ? Qt::Key_Home
                        : how == "Page Up" ? Qt::Key_PageUp
                                           : Qt::Key_PageDown);
            else
                QVERIFY2(app.Press(how), step.how);
            const QString index = QString::number(step.page);
            QTRY_COMPARE(page->PageText(), index + " of " + last);
            QTRY_COMPARE(heard.size(), 1);
            QCOMPARE(heard.front(), "Page " + index + " of " + last + '.');
            QVERIFY(app.FocusedName().startsWith("No. "));
        }
        // On the first page Home turns nothing and says nothing.
        heard.clear();
        app.Key(Qt::Key_Home);
        // Silence cannot be waited for: a retrying check would pass at once on the empty list. The
        // pause gives an unwanted sentence time to arrive.
        QTest::qWait(50);
        QVERIFY(heard.isEmpty());
    }

    // A queen placed and taken away by keyboard is heard with the count; Back from a riddle returns to
    // its menu entry.
    void riddleByKeyboardAndBackToItsEntry() {
        AppDriver app;
        QVERIFY(StartListening(app));
        QVERIFY(WaitForFocus(app, "Mate in 2"));
        app.Key(Qt::Key_Down);
        QVERIFY(WaitForFocus(app, "Eight Queens"));
        app.Key(Qt::Key_Return);
        QTRY_COMPARE(app.PageName(), QString("eightQueensRiddlePage"));
        QTRY_VERIFY(Board(app) && Board(app)->text(QAccessible::Name).startsWith("Eight Queens. Place eight queens"));
        QVERIFY(Board(app)->text(QAccessible::Name).endsWith("8 queens to place. Chess board"));
        QVERIFY(SquareFocused(app, "a1, empty"));
        app.Key(Qt::Key_Return);
        // The list has not been cleared since the start, so this also shows that neither the menu
        // nor the riddle's opening used the notifier. The cursor stays on a1, which is why the
        // same key takes the queen away again next.
        QTRY_COMPARE(heard, QStringList({"Queen on a1. 7 queens to place."}));
        app.Key(Qt::Key_Return);
        QTRY_COMPARE(heard.size(), 2);
        QCOMPARE(heard.back(), QString("Queen taken from a1. 8 queens to place."));
        app.Key(Qt::Key_Escape);
        QTRY_COMPARE(app.PageName(), QString("mainMenu"));
        // The menu's first entry is Mate in 2, so finding Eight Queens focused shows that the menu
        // remembered where the user left it.
        QVERIFY(WaitForFocus(app, "Eight Queens"));
    }

    // A knight mate that is not the riddle's is heard and shown, and Undo takes it back.
    void knightCheckmateSaysAMateThatIsNoSolution() {
        AppDriver app;
        QVERIFY(StartListening(app));
        QVERIFY(WaitForFocus(app, "Mate in 2"));
        QVERIFY(app.Click("Knight Checkmate"));
        QTRY_COMPARE(app.PageName(), QString("knightCheckmateRiddlePage"));
        // The test plays both sides from the position after 1. e4. The knight reaches f3 on
        // Black's third move and mates: White's own pieces fill the squares around the king, the
        // knight on e2 blocks the queen's way to f3, and the pawn that could have taken there has
        // gone to g3.
        for (const char* move : {"b8c6", "g1e2", "c6e5", "g2g3", "e5f3"})
            QVERIFY2(app.PlayMove(QString(move).left(2), QString(move).mid(2)), move);
        QTRY_VERIFY(heard.size() >= 5 && heard.back().startsWith("Black knight e5 to f3, checkmate. Checkmate, but"));
        QVERIFY(app.Shows("Checkmate, but not the one asked for."));
        QVERIFY(app.Press("Undo"));
        // Undo takes back only the mating move. Two of Black's five moves remain played, so 3 are
        // left and Black is to move again.
        QTRY_COMPARE(heard.back(), QString("Undone. Black to move, 3 black moves left."));
        QVERIFY(!app.Shows("Checkmate, but not the one asked for."));
    }
};

// Supplies the main function that runs the slots. The class with Q_OBJECT is defined in a source
// file and not in a header, so the generated moc code has to be included after it.
QTEST_MAIN(SpeechTests)
#include "SpeechTests.moc"
