// The application's screens on a real window (offscreen), started on a fresh data folder with the
// shipped database and driven by mouse clicks and key presses at what assistive technology sees.

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <filesystem>

#include "AppDriver.h"
#include "board/MateAI.h"
#include "core/AppLinks.h"
#include "core/AppSettings.h"
#include "core/CrossService.h"
#include "core/Global.h"
#include "core/NavigationService.h"
#include "database/DatabaseService.h"
#include "database/FileDatabaseService.h"
#include "presentation/ChessBoardTileView.h"
#include "presentation/ChessBoardView.h"
#include "presentation/CommandLine.h"
#include "presentation/MainMenuOptionScript.h"
#include "presentation/MainScale.h"
#include "presentation/MateIn2PreviewItem.h"
#include "presentation/QtScheduler.h"
#include "presentation/host/HostCrossService.h"
#include "puzzles/PgnMateRiddleVM.h"

// Drives the application through AppDriver: a test starts it, finds controls by the names they
// give to assistive technology, clicks or presses keys, then compares what is shown with the
// riddle's view model, the database and the files in the data folder. The helpers work out moves
// on copies of the board, so asking for a move leaves the played position alone. Tests that time
// Black's answer declare a ManualClockScope before the driver and move time on themselves. Later
// tests run the built or installed program as a process, or feed tables of rows to functions that
// need no window.
Q_IMPORT_QML_PLUGIN(ZodiPlugin)

using namespace zodi;

namespace {

// Every legal move of the side to move on a scratch copy of board, with the notation it gets.
struct LegalMove {
    Movement Move;
    // The notation as the played entry reports it. The tests search it for '#', which marks a move
    // that mates.
    std::string San;
    // False when the other side has no reply at all, which means mate or stalemate; tests that
    // need an answer from Black pick moves where this is true.
    bool OpponentCanMove = false;
};

// Lists the candidates from one copy and plays each of them on a fresh copy of its own, because a
// played move changes the board and would spoil the position for the next candidate.
std::vector<LegalMove> LegalMoves(const BoardVM& board) {
    std::vector<LegalMove> moves;
    auto scratch = MateAI::CopyBoard(board);
    for (const Movement& m : MateAI::GetAvailableMovements(*scratch)) {
        auto copy = MateAI::CopyBoard(board);
        const HistoryEntry entry = MateAI::Play(*copy, m);
        // A null entry means the move could not be played, so it is left out of the list instead
        // of being reported without notation.
        if (!entry)
            continue;
        // The available movements are asked for the side to move, so the turn has to pass to the
        // opponent first; without this the flag would describe the player who has just moved.
        copy->SwitchActivePlayer();
        moves.push_back({m, entry->PgnCommand, !MateAI::GetAvailableMovements(*copy).empty()});
    }
    return moves;
}

// A stored move as the squares to click (and the promotion to choose) on board; none when it cannot
// be played there.
std::optional<Movement> AsClicks(const BoardVM& board, const PgnMoveModel& move) {
    // The stored move is played on a copy, because playing it is what resolves it to a source and
    // a destination square. The caller's board keeps its position and its history.
    auto copy = MateAI::CopyBoard(board);
    const HistoryEntry entry = copy->MovePiece(move);
    if (!entry)
        return std::nullopt;
    Movement m{*entry->SourceTile, *entry->DestinationTile, std::nullopt};
    // A promotion shows as a pawn on the source square before the move and another piece on the
    // destination square after it. A pawn on c7 that stands as a queen on c8 gives Promotion =
    // Queen; a pawn that is still a pawn leaves it empty.
    const OptionalPiece before = board.At(m.Source).Piece;
    const OptionalPiece after = copy->At(m.Destination).Piece;
    if (before && after && before->Piece == PgnChessPiece::Pawn && after->Piece != PgnChessPiece::Pawn)
        m.Promotion = after->Piece;
    return m;
}

// Needs a riddle with at least one stored move and a board still in its starting position. If the
// first stored move cannot be played there, value() throws, so tests fetch the key before they
// play anything.
Movement KeyMove(const PgnMateRiddleVM& vm) { return AsClicks(vm.Board, vm.Pgn->Moves.front()).value(); }

// White's mate after Black's answer: the stored second move when Black answered as the stored line
// does, otherwise a mate in one found on the position.
std::optional<Movement> MatingMove(const PgnMateRiddleVM& vm) {
    // Stored moves are whole moves, White's with an optional answer by Black, while the history
    // counts half-moves. After one exchange the history has two entries, and played[1] is Black's.
    const auto& stored = vm.Pgn->Moves;
    const HistoryList& played = vm.Board.History;
    // The stored second move fits only the answer it was written for, so the notation of Black's
    // actual reply is compared first. When it differs, or the stored move cannot be played, the
    // search below takes over.
    if (stored.size() >= 2 && stored[0].CounterMove && played.size() == 2 &&
        played[1]->PgnCommand == stored[0].CounterMove->Command())
        if (const auto m = AsClicks(vm.Board, stored[1]))
            return m;
    // Any mate will do here: the first legal move with '#' in its notation is taken, without a
    // preference among several.
    for (const LegalMove& m : LegalMoves(vm.Board))
        if (m.San.find('#') != std::string::npos)
            return m.Move;
    // No mate in one exists on this position. Callers check for this before they use the move.
    return std::nullopt;
}

// A file that cannot be opened reads as empty, so a check that it contains some text fails in the
// ordinary way when the file was not written.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sums the packs of the current database, so the expected progress texts follow the shipped data
// instead of a fixed number. It needs an initialised DatabaseService, which means a started
// application.
int TotalProblems() {
    int total = 0;
    for (const GroupRecord& group : DatabaseService::GetGroups())
        total += group.ProblemsCount;
    return total;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the slot it is named after. SolveOpenProblem stands outside the slots, so it is not run as a
// test.
class PresentationTests : public QObject {
    Q_OBJECT

    // The stored key, Black's answer, then White's mate.
    static void SolveOpenProblem(AppDriver& app) {
        // A failed QVERIFY in here returns from this helper and not from the calling test. A
        // caller whose next steps depend on the solution has to ask QTest::currentTestFailed().
        PgnMateRiddleVM* vm = app.Riddle();
        QVERIFY(vm);
        QVERIFY(app.PlayMove(KeyMove(*vm)));
        // A riddle that is already solved by its first move has no answer to wait for, and waiting
        // for one would fail.
        if (vm->Solved.Value())
            return;
        // Two half-moves in the history mean that Black's reply is on the board. MatingMove needs
        // that position, so the order of these steps matters.
        QVERIFY(app.AwaitAnswer() && vm->Board.History.size() == 2);
        const auto mate = MatingMove(*vm);
        QVERIFY2(mate, "no mate in one after Black's answer");
        QVERIFY(app.PlayMove(*mate));
        QTRY_VERIFY(vm->Solved.Value());
    }

private slots:
    // Menu and packs

    void menuLeadsToPacksAndPacksScreenStays() {
        AppDriver app;
        QVERIFY(app.Start());
        // The whole list is compared in order, so an added, missing, renamed or moved menu entry
        // fails here.
        QCOMPARE(app.Names(QAccessible::Button),
                 QStringList({"Mate in 2", "Eight Queens", "Knight's Tour", "Knight Checkmate", "Settings",
                              "Privacy Policy", "Facebook Page", "Exit"}));
        // A QPointer turns null when its object is destroyed, which lets the check below tell a
        // destroyed page from one that is merely hidden.
        QPointer<QQuickItem> menu = app.Page();

        QVERIFY(app.Click("Mate in 2"));
        QTRY_COMPARE(app.PageName(), QString("packsScreen"));
        QTRY_VERIFY(!menu); // the menu page was destroyed when left
        // Kept as the identity of this page: coming back to the packs later has to give the same
        // object, not an equal new one.
        QQuickItem* packs = app.Page();
        QVERIFY(app.Shows("0  /  " + QString::number(TotalProblems()) + " problems solved"));
        // Packs are numbered from 1 on the screen but stored from 0, so "Pack 1" is described by
        // PackRows[0] and "Pack 5" by PackRows[4].
        for (int pack = 1; pack <= 5; ++pack) {
            QAccessibleInterface* row = app.Find("Pack " + QString::number(pack));
            QVERIFY(row);
            QCOMPARE(row->text(QAccessible::Description),
                     QString::fromStdString(Global::Instance->PackRows[pack - 1]->Description) + ", " +
                         QString::number(Global::Instance->PackRows[pack - 1]->GroupRecord.ProblemsCount) +
                         " problems, 0 solved, 0 unaided, 0 at the first try");
        }

        // The packs screen is only hidden and shown again, never rebuilt.
        QVERIFY(app.Click("Back"));
        QTRY_COMPARE(app.PageName(), QString("mainMenu"));
        QVERIFY(!packs->isVisible());
        QVERIFY(app.Click("Mate in 2"));
        QTRY_COMPARE(app.Page(), packs);
    }

    void riddleEntriesOpenTheirPages() {
        AppDriver app;
        QVERIFY(app.Start());
        // Each pair holds the menu entry's name, which is also looked for on the opened page, and
        // the object name of the page it leads to.
        const std::pair<QString, QString> riddles[] = {{"Eight Queens", "eightQueensRiddlePage"},
                                                       {"Knight's Tour", "knightTourRiddlePage"},
                                                       {"Knight Checkmate", "knightCheckmateRiddlePage"}};
        for (const auto& [entry, page] : riddles) {
            QVERIFY(app.Click(entry));
            QTRY_COMPARE(app.PageName(), page);
            QVERIFY(app.Shows(entry));
            QVERIFY(app.Click("Back"));
            QTRY_COMPARE(app.PageName(), QString("mainMenu"));
        }
        // Opened once more to leave it by the keyboard: B has to do what the Back button did in
        // the loop.
        QVERIFY(app.Click("Eight Queens"));
        QTRY_COMPARE(app.PageName(), QString("eightQueensRiddlePage"));
        app.Key(Qt::Key_B);
        QTRY_COMPARE(app.PageName(), QString("mainMenu"));
    }

    void menuShortcutsOpenLinksAndQuit() {
        AppDriver app;
        QVERIFY(app.Start());
        app.Key(Qt::Key_P);
        QTRY_COMPARE(app.OpenedLinks, QStringList({QString::fromStdString(AppLinks::PrivacyPolicyLink)}));
        app.Key(Qt::Key_F);
        // The driver collects the opened links in order, so the second key press makes the list
        // two long and its link is the last one.
        QTRY_COMPARE(app.OpenedLinks.size(), 2);
        QCOMPARE(app.OpenedLinks.last(), QString::fromStdString(AppLinks::SocialPageLink));
        // The analytics file is searched as text, so the order and the spacing of the keys in a
        // written line are part of what is checked.
        QVERIFY(ReadFile(app.DataDir() + "/analytics.jsonl").contains(R"("hit":"social","network":"Facebook")"));
        QCOMPARE(app.QuitRequests, 0);
        app.Key(Qt::Key_E);
        QTRY_COMPARE(app.QuitRequests, 1);

        // The links are settings: an edited link is used after a restart.
        app.Stop();
        {
            // The settings object lives in its own block because QSettings writes its changes at
            // the latest when it is destroyed; the edit has to be in the file before the
            // application starts again.
            QSettings settings(app.DataDir() + "/settings.ini", QSettings::IniFormat);
            // The first run has already written the link to the settings file, which is what gives
            // a user a key to edit.
            QVERIFY(settings.contains("Links/PrivacyPolicyLink"));
            settings.setValue("Links/PrivacyPolicyLink", "https://example.org/edited");
        }
        QVERIFY(app.Start());
        QVERIFY(app.Click("Privacy Policy"));
        QTRY_COMPARE(app.OpenedLinks.last(), QString("https://example.org/edited"));
    }

    void packPageTurnsPages() {
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(app.Click("Mate in 2"));
        QVERIFY(app.WaitForPage("packsScreen"));
        QVERIFY(app.Click("Pack 1"));
        QTRY_COMPARE(app.PageName(), QString("groupPuzzlesPage"));
        // A page holds 18 tiles. The integer division counts the full pages and one is added for
        // the rest: 100 problems would give 100 / 18 = 5, and 6 pages.
        const int pages = DatabaseService::GetGroup(1).ProblemsCount / 18 + 1;
        // Reads the names afresh at each call, so a waiting check sees the page as it is then. The
        // pattern keeps the problem tiles and drops buttons such as Back and Next.
        const auto tiles = [&] { return app.Names(QAccessible::Button).filter(QRegularExpression("^No\\. ")); };

        QVERIFY(app.Shows("Pack 1 (4-5 pieces)"));
        QVERIFY(app.Shows("1 of " + QString::number(pages)));
        QCOMPARE(tiles().size(), 18);
        QCOMPARE(tiles().first(), QString("No. 1001"));
        QVERIFY(!app.IsEnabled("Previous"));
        QVERIFY(app.IsEnabled("Next"));

        QVERIFY(app.Click("Next"));
        QTRY_VERIFY(app.Shows("2 of " + QString::number(pages)));
        // The second page starts 18 problems later: 1001 + 18 = 1019. This check waits, because
        // the footer and the tiles need not change in the same step.
        QTRY_COMPARE(tiles().first(), QString("No. 1019"));
        QCOMPARE(tiles().size(), 18);
        QVERIFY(app.IsEnabled("Previous"));
        QVERIFY(app.Click("Previous"));
        QTRY_VERIFY(app.Shows("1 of " + QString::number(pages)));
        QTRY_COMPARE(tiles().first(), QString("No. 1001"));
    }

    // Solving

    void solvingMarksThePackAndSurvivesARestart() {
        // With the manual clock Black's answer does not arrive by itself, so the checks of the
        // thinking state below cannot race with it. Declared before the driver, the clock outlives
        // the application that waits on it.
        ManualClockScope time;
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(app.OpenProblem());
        PgnMateRiddleVM* vm = app.Riddle();
        QVERIFY(app.Shows("Zodi vi 2 | #1001"));
        // Not every problem has to have an origin or a credit; the line is looked for only when
        // the database gives one.
        const auto origin = DatabaseService::GetProblemOrigin(1001);
        if (origin && !origin->Credit().empty())
            QVERIFY(app.Shows(QString::fromStdString(origin->Credit())));
        QVERIFY(!app.IsEnabled("Undo"));
        QVERIFY(app.IsEnabled("Solution"));
        QVERIFY(app.IsEnabled("Share"));

        // The key: Black thinks, then its answer is shown on the board.
        QVERIFY(app.PlayMove(KeyMove(*vm)));
        // Checked at once, without waiting: Black has to be thinking as soon as the key is played,
        // and Undo, Hint and Next are locked for that time.
        QVERIFY(vm->Working.Value());
        QVERIFY(app.Shows("Black is thinking"));
        QVERIFY(!app.IsEnabled("Undo"));
        QVERIFY(!app.IsEnabled("Hint"));
        QVERIFY(!app.IsEnabled("Next"));
        QVERIFY(app.AwaitAnswer() && vm->Board.History.size() == 2);
        QTRY_VERIFY(!app.Shows("Black is thinking"));
        const HistoryEntry answer = vm->Board.History.back();
        // A square's name starts with its coordinate and a comma, followed by what stands on it.
        // Searching for the prefix with the comma finds the square whatever piece it holds now.
        QAccessibleInterface* from = app.Find(Sq(*answer->SourceTile) + ',', true);
        QAccessibleInterface* to = app.Find(Sq(*answer->DestinationTile) + ',', true);
        QVERIFY(from && to);
        QVERIFY(from->text(QAccessible::Description).contains("last move, from"));
        QVERIFY(to->text(QAccessible::Description).contains("last move, to"));
        // The answer marks its squares as the last move. That mark must not be mistaken for a
        // selection, which would offer the piece for moving.
        QVERIFY(!to->text(QAccessible::Description).contains("selected"));
        QVERIFY(app.IsEnabled("Undo"));
        // Once a move has been played, Share and Solution are off and Undo is on, the same
        // combination as the "second move" row of controlStates.
        QVERIFY(!app.IsEnabled("Share"));
        QVERIFY(!app.IsEnabled("Solution"));

        const auto mate = MatingMove(*vm);
        QVERIFY(mate);
        QVERIFY(app.PlayMove(*mate));
        QTRY_VERIFY(app.Shows("Correct!"));
        // After the solution these buttons are gone and not just disabled; Reset is what remains
        // to play the problem again.
        QVERIFY(!app.Shows("Undo"));
        QVERIFY(!app.Shows("Hint"));
        QVERIFY(!app.Shows("Solution"));
        QVERIFY(app.Shows("Reset"));

        // The pack page, the packs screen, the database, the analytics.
        QVERIFY(app.Click("Back"));
        QTRY_COMPARE(app.PageName(), QString("groupPuzzlesPage"));
        QTRY_VERIFY(app.Find("No. 1001"));
        QCOMPARE(app.Find("No. 1001")->text(QAccessible::Description),
                 QString::number(DatabaseService::GetRandom(1001).PiecesCount) + " pieces, solved at the first try");
        // The search for "solved" would also match "tried, not solved", so this holds only for a
        // neighbour that has not been touched at all.
        QVERIFY(!app.Find("No. 1002")->text(QAccessible::Description).contains("solved"));
        QVERIFY(app.Click("Back"));
        QTRY_COMPARE(app.PageName(), QString("packsScreen"));
        // Kept in a variable because the same text is expected again after the restart, when it
        // has to come from the stored database.
        const QString progress = "1  /  " + QString::number(TotalProblems()) + " problems solved";
        QVERIFY(app.Shows(progress));
        // The three numbers are separate counts. One problem solved with the key and the mate,
        // without help, raises each of them by one.
        QVERIFY(
            app.Find("Pack 1")->text(QAccessible::Description).endsWith(", 1 solved, 1 unaided, 1 at the first try"));
        QVERIFY(
            app.Find("Pack 2")->text(QAccessible::Description).endsWith(", 0 solved, 0 unaided, 0 at the first try"));
        const QByteArray analytics = ReadFile(app.DataDir() + "/analytics.jsonl");
        QVERIFY(analytics.contains(R"("hit":"screenview","screen":"MateIn2Problem1001")"));
        QVERIFY(analytics.contains(R"("action":"MateIn2","category":"Solved","hit":"event","label":"Problem1001")"));

        QVERIFY(app.Restart());
        // Asked of the database first and of the screens afterwards, so a failure tells whether
        // the solution was not stored or not shown.
        QVERIFY(DatabaseService::GetRandom(1001).Solved);
        QVERIFY(app.Click("Mate in 2"));
        QTRY_VERIFY(app.Shows(progress));
        QVERIFY(app.Click("Pack 1"));
        QTRY_VERIFY(app.Find("No. 1001"));
        QVERIFY(app.Find("No. 1001")->text(QAccessible::Description).endsWith("solved at the first try"));
    }

    // First try and retry, as the tiles, the pack row, the retry entry and the retry page say them.
    void firstTryAndRetryAreShownAndSaid() {
        ManualClockScope time;
        AppDriver app;
        QVERIFY(app.Start());
        // Gives a readable text instead of using a null interface when nothing has that name. The
        // waiting comparisons can then poll while one page replaces another.
        const auto description = [&](const QString& name) {
            QAccessibleInterface* found = app.Find(name);
            return found ? found->text(QAccessible::Description) : QString("(not shown)");
        };
        const auto pieces = [](int id) {
            return QString::number(DatabaseService::GetRandom(id).PiecesCount) + " pieces";
        };
        // Clicks Back and waits for the named page, and gives false if either fails, so one
        // QVERIFY covers the whole step.
        const auto back = [&](const char* page) {
            return app.Click("Back") && app.WaitForPage(page);
        };

        // 1001: the key, then the mate.
        QVERIFY(app.OpenProblem("No. 1001"));
        SolveOpenProblem(app);
        QVERIFY(back("groupPuzzlesPage"));
        QTRY_COMPARE(description("No. 1001"), pieces(1001) + ", solved at the first try");

        // 1002: a first move that is not the key, refuted.
        QVERIFY(app.Click("No. 1002"));
        // Waits for the problem's number as well as for a riddle, since a riddle alone would not
        // show that the clicked one is open.
        QTRY_VERIFY(app.Riddle() && app.Riddle()->Pgn->Id == 1002);
        PgnMateRiddleVM* vm = app.Riddle();
        const Movement key = KeyMove(*vm);
        const std::vector<LegalMove> legal = LegalMoves(vm->Board);
        // The wrong first move must differ from the key in its squares, must not promote, so that
        // no chooser comes between, and must not mate, since a mate would solve the problem
        // instead of spoiling the try.
        const auto other = std::find_if(legal.begin(), legal.end(), [&](const LegalMove& m) {
            return !(m.Move.Source == key.Source && m.Move.Destination == key.Destination) && !m.Move.Promotion &&
                   m.San.find('#') == std::string::npos;
        });
        QVERIFY(other != legal.end());
        QVERIFY(app.PlayMove(other->Move));
        // The page is left only after Black has replied, so the stored result is that of a refuted
        // try and not of a move still waiting for its answer.
        QVERIFY(app.AwaitAnswer() && vm->Board.History.size() == 2);
        QVERIFY(back("groupPuzzlesPage"));
        QTRY_COMPARE(description("No. 1002"), pieces(1002) + ", tried, not solved");

        // 1003: a hint, then the key and the mate.
        QVERIFY(app.Click("No. 1003"));
        QTRY_VERIFY(app.Riddle() && app.Riddle()->Pgn->Id == 1003);
        // The hint dialog covers the board and takes the input, so it is closed before the
        // solution is played. Having asked for it costs the first try, as the description without
        // "at the first try" shows.
        QVERIFY(app.Click("Hint"));
        QTRY_VERIFY(app.Shows("ok"));
        QVERIFY(app.Click("ok"));
        QTRY_VERIFY(!app.Shows("ok"));
        SolveOpenProblem(app);
        QVERIFY(back("groupPuzzlesPage"));
        QTRY_COMPARE(description("No. 1003"), pieces(1003) + ", solved");
        QCOMPARE(description("No. 1004"), pieces(1004));

        // The packs screen counts the first try; the retry entry opens 1002 and 1003, in pack order.
        QVERIFY(back("packsScreen"));
        // 1001 and 1003 count as solved and as unaided, since the hint alone does not take the
        // latter away; 1001 alone was solved at the first try. 1002 was tried but not solved and
        // is in none of the three.
        QTRY_VERIFY(description("Pack 1").endsWith(", 2 solved, 2 unaided, 1 at the first try"));
        // The two problems are 1002, tried and not solved, and 1003, solved after a hint. 1001
        // succeeded at the first try and 1004 was not opened, so neither belongs here.
        QTRY_COMPARE(description("Retry"),
                     QString("Solved but not at the first try, or tried and not solved, 2 problems"));
        QVERIFY(app.Click("Retry"));
        QTRY_COMPARE(app.PageName(), QString("groupPuzzlesPage"));
        QVERIFY(app.Shows("Retry"));
        QVERIFY(app.Shows("1 of 1"));
        const auto tiles = [&] {
            QStringList names = app.Names(QAccessible::Button);
            names.erase(
                std::remove_if(names.begin(), names.end(), [](const QString& n) { return !n.startsWith("No. "); }),
                names.end());
            return names;
        };
        QTRY_COMPARE(tiles(), QStringList({"No. 1002", "No. 1003"}));
        // Each with when training brings it back.
        QVERIFY(QRegularExpression("^" + pieces(1002) + ", tried, not solved, Due (now|tomorrow)$")
                    .match(description("No. 1002")).hasMatch());
        QVERIFY(QRegularExpression("^" + pieces(1003) + ", solved, Due (now|tomorrow)$")
                    .match(description("No. 1003")).hasMatch());

        // A problem opened from it is played in its pack, and Back leads to the retry page again.
        QVERIFY(app.Click("No. 1002"));
        QTRY_VERIFY(app.Riddle() && app.Riddle()->Pgn->Id == 1002);
        // Opening from the retry page keeps the link to the problem's own pack, and the earlier
        // wrong move has used up the first try for good.
        QCOMPARE(app.Riddle()->GroupId, 1);
        QVERIFY(!app.Riddle()->FirstTryOpen());
        QVERIFY(back("groupPuzzlesPage"));
        // The retry page and a pack page share the object name groupPuzzlesPage, so the title is
        // what shows which of them Back has reached.
        QVERIFY(app.Shows("Retry"));
        QTRY_COMPARE(tiles(), QStringList({"No. 1002", "No. 1003"}));

        // Kept over a restart.
        QVERIFY(app.Restart());
        QVERIFY(app.Click("Mate in 2"));
        QTRY_VERIFY(description("Pack 1").endsWith(", 2 solved, 2 unaided, 1 at the first try"));
        QTRY_VERIFY(description("Retry").endsWith(", 2 problems"));
    }

    void wrongKeyRunsOutOfMovesAndUndoes() {
        ManualClockScope time;
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(app.OpenProblem());
        PgnMateRiddleVM* vm = app.Riddle();
        const Movement key = KeyMove(*vm);

        // A first move that is not the key and leaves Black a move, then a second that does not mate.
        const auto pick = [&](const std::vector<LegalMove>& moves, bool notKey) {
            // Looks for a move without mate that leaves the other side a reply, so that Black
            // really answers. With notKey set the key is passed over too; for the second move
            // there is no key to avoid.
            return std::find_if(moves.begin(), moves.end(), [&](const LegalMove& m) {
                return (!notKey || !(m.Move == key)) && m.San.find('#') == std::string::npos && m.OpponentCanMove;
            });
        };
        // The list is held in a variable because the iterator found in it is used afterwards;
        // searching a temporary would leave it pointing into freed memory.
        const auto first = LegalMoves(vm->Board);
        const auto wrong = pick(first, true);
        QVERIFY(wrong != first.end());
        QVERIFY(app.PlayMove(wrong->Move));
        QVERIFY(app.AwaitAnswer() && vm->Board.History.size() == 2);
        const auto second = LegalMoves(vm->Board);
        const auto miss = pick(second, false);
        QVERIFY(miss != second.end());
        QVERIFY(app.PlayMove(miss->Move));
        QVERIFY(app.AwaitAnswer());
        QTRY_VERIFY(app.Shows("No mate"));
        // Two moves of each side: the wrong first move, the answer, the second move without mate
        // and the answer to that.
        QCOMPARE(vm->Board.History.size(), std::size_t(4));
        QVERIFY(!app.Shows("Hint"));
        QVERIFY(!app.Shows("Solution"));
        QVERIFY(app.IsEnabled("Undo"));
        // With no moves left the board has to refuse input, so not one of its tiles may be
        // selectable.
        for (const TileVM& tile : vm->Board.Tiles())
            QVERIFY(!tile.CanBeSelected);

        QVERIFY(app.Click("Undo"));
        QTRY_VERIFY(!app.Shows("No mate"));
        // Undo takes back White's move together with Black's answer, so four half-moves become two
        // and it is White's turn again with a chance to mate.
        QCOMPARE(vm->Board.History.size(), std::size_t(2));
        QVERIFY(app.Shows("Hint"));
        QVERIFY(vm->Board.At(miss->Move.Source).CanBeSelected);
        QVERIFY(!vm->Solved.Value());
    }

    void promotionThroughTheChooser() {
        AppDriver app;
        QVERIFY(app.Start());
        // A position made for this test: the pawn on c7 mates with c8=Q, so one move brings up the
        // chooser and solves the riddle, with no answer of Black to wait for.
        auto model = std::make_shared<PgnModel>();
        model->Id = 99001;
        model->FEN.emplace("k7/2P5/1K6/8/8/8/8/8 w - - 0 1");
        model->Movetext = "1. c8=Q# 1-0";
        NavigationService::NavigateToMateIn2(model, 1).Get();
        QTRY_VERIFY(app.Riddle());
        QCOMPARE(app.SquareName("c7"), QString("c7, white pawn"));

        QVERIFY(app.ClickSquare("c7"));
        QVERIFY(app.ClickSquare("c8"));
        // Clicking the target square does not finish the move yet. It opens the chooser, and the
        // piece changes only after a choice.
        QTRY_VERIFY(app.Shows("Queen"));
        for (const char* piece : {"Queen", "Rook", "Knight", "Bishop"})
            QVERIFY2(app.Find(piece) && app.Find(piece)->role() == QAccessible::Button, piece);
        QVERIFY(app.Click("Queen"));
        QTRY_VERIFY(app.Shows("Correct!"));
        // "Rook" was one of the chooser's buttons, so its absence shows that the chooser has
        // closed.
        QVERIFY(!app.Shows("Rook"));
        QCOMPARE(app.SquareName("c8"), QString("c8, white queen"));
        QCOMPARE(app.SquareName("c7"), QString("c7, empty"));
    }

    // Dialogs

    void hintDialogIsModal() {
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(app.OpenProblem());
        PgnMateRiddleVM* vm = app.Riddle();
        const PgnMoveModel& key = vm->Pgn->Moves.front();
        // The expected text follows the stored key: a piece is named together with its string
        // form, and a key without a piece gives the King wording.
        const QString expected =
            key.Piece ? QString("Begin by moving %1 (%2).")
                            .arg(EnumName(key.Piece->Piece), QString::fromStdString(Global::ToString(key.Piece->Piece)))
                      : QString("Begin by moving King.");
        QVERIFY(app.Click("Hint"));
        QTRY_VERIFY(app.Shows(expected));
        QVERIFY(app.Shows("Hint"));

        // Nothing below the dialog answers: neither the board nor the shortcuts.
        const PgnCoordinate source = KeyMove(*vm).Source;
        // The square clicked is the one the key starts from, which can be selected in normal play.
        // If the click reached the board, IsSelected would show it, and S would start the
        // solution.
        QVERIFY(app.ClickSquare(Sq(source)));
        QVERIFY(app.KeyThroughFrames(Qt::Key_S));
        QVERIFY(!vm->Board.At(source).IsSelected);
        QVERIFY(!vm->Solving.Value());

        QVERIFY(app.Click("ok"));
        QTRY_VERIFY(!app.Shows(expected));
        // The same click works once the dialog is closed, so it was the dialog that held back the
        // first one and not a wrong square.
        QVERIFY(app.ClickSquare(Sq(source)));
        QTRY_VERIFY(vm->Board.At(source).IsSelected);
    }

    void confirmDialogAnswersBothWays() {
        AppDriver app;
        QVERIFY(app.Start());
        for (const bool ok : {false, true}) {
            // The task stays open until a button is pressed, and its value tells which: true for
            // the ok button, false for cancel. Both answers are tried on the same running
            // application.
            Task<bool> answer = NavigationService::ConfirmAlert("Question", "Go on?", "yes", "no");
            QTRY_VERIFY(app.Shows("Go on?"));
            QVERIFY(!answer.IsCompleted());
            QVERIFY(app.Click(ok ? "yes" : "no"));
            QTRY_VERIFY(answer.IsCompleted());
            QCOMPARE(answer.Get(), ok);
            QTRY_VERIFY(!app.Shows("Go on?"));
        }
    }

    // A dialog asked again while it is open answers the earlier request (an alert with OK, a
    // confirmation with cancel) and shows the new texts, which its button then answers.
    void dialogShownAgainAnswersTheEarlierRequest() {
        AppDriver app;
        QVERIFY(app.Start());
        Task<> firstAlert = NavigationService::DisplayAlert("Notice", "First alert", "ok");
        QTRY_VERIFY(app.Shows("First alert"));
        Task<> secondAlert = NavigationService::DisplayAlert("Notice", "Second alert", "ok");
        // Checked without waiting: the second request itself completes the first one, so whoever
        // waits on the first alert is not left hanging when its text disappears.
        QVERIFY(firstAlert.IsCompleted());
        QTRY_VERIFY(app.Shows("Second alert") && !app.Shows("First alert"));
        QVERIFY(!secondAlert.IsCompleted());
        QVERIFY(app.Click("ok"));
        QTRY_VERIFY(secondAlert.IsCompleted());
        QTRY_VERIFY(!app.Shows("Second alert"));

        Task<bool> firstQuestion = NavigationService::ConfirmAlert("Question", "First question", "yes", "no");
        QTRY_VERIFY(app.Shows("First question"));
        Task<bool> secondQuestion = NavigationService::ConfirmAlert("Question", "Second question", "sure", "never");
        QVERIFY(firstQuestion.IsCompleted());
        // The replaced question counts as declined, so a caller does not take a question that
        // nobody answered for a yes.
        QVERIFY(!firstQuestion.Get());
        // The button texts have to change with the question; a "yes" left over from the first one
        // would answer something else than it says.
        QTRY_VERIFY(app.Shows("Second question") && app.Shows("sure") && !app.Shows("yes"));
        QVERIFY(app.Click("sure"));
        QTRY_VERIFY(secondQuestion.IsCompleted());
        QVERIFY(secondQuestion.Get());
        QTRY_VERIFY(!app.Shows("Second question"));
    }

    void ratingPromptAcceptedIsRememberedAfterRestart() {
        ManualClockScope time;
        AppDriver app;
        // Seven problems of pack 2 already solved: the next solution is the eighth.
        const std::string db = (app.DataDir() + "/database.1.0.db").toStdString();
        // The database is put in place before the application starts, under the name the
        // application uses in its data folder, so the start finds these solved problems.
        std::filesystem::copy_file(ZODI_ASSET_DIR "/database.1.0.db", db);
        DatabaseService::Initialise(std::make_shared<FileDatabaseService>(db));
        for (int id = 2001; id <= 2007; ++id)
            DatabaseService::SetProblemAsSolved(id, true);

        QVERIFY(app.Start());
        QVERIFY(app.OpenProblem());
        SolveOpenProblem(app);
        // SolveOpenProblem can fail and still return here, so the test stops before it waits for a
        // prompt that cannot come.
        if (QTest::currentTestFailed())
            return;
        // The prompt appears a fixed delay after the solution. Advancing the manual clock by
        // exactly that delay brings it up without a real wait.
        time.Clock->Advance(PgnMateRiddleVM::kRatePromptDelayMs);
        QTRY_VERIFY(app.Shows("Congratulations!"));
        QVERIFY(app.Shows("It seems that you enjoy this game! Would you like to rate it now?"));
        // The answer may be stored only after the user has given it, so the key must still be
        // missing while the question is open.
        QVERIFY(!AppSettings::ContainsKey("RateAccepted"));
        QVERIFY(app.Click("yes"));
        QTRY_VERIFY(!app.Shows("Congratulations!"));
        QTRY_VERIFY(AppSettings::ContainsKey("RateAccepted"));
        QVERIFY(app.OpenedLinks.isEmpty()); // no store page on this platform
        QVERIFY(ReadFile(app.DataDir() + "/analytics.jsonl")
                    .contains(R"("category":"RatePrompted","hit":"event","label":"accepted")"));

        QVERIFY(app.Restart());
        QVERIFY(AppSettings::ContainsKey("RateAccepted"));
    }

    // The puzzle page

    void puzzleShortcutsDoWhatTheirButtonsDo() {
        ManualClockScope time;
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(app.OpenProblem());
        PgnMateRiddleVM* vm = app.Riddle();

        app.Key(Qt::Key_U); // nothing to undo yet
        app.Key(Qt::Key_S); // first half-move of the solution
        QTRY_VERIFY(vm->Solving.Value());
        // S has played one half-move of the stored solution, so the index stands at 1; R ends the
        // demonstration and brings it back to 0.
        QCOMPARE(vm->MoveIndex(), 1);
        QVERIFY(!app.IsEnabled("Undo"));
        QVERIFY(app.IsEnabled("Reset"));

        app.Key(Qt::Key_R);
        QTRY_VERIFY(!vm->Solving.Value());
        QCOMPARE(vm->MoveIndex(), 0);

        QVERIFY(app.PlayMove(KeyMove(*vm)));
        // The two half-moves checked on the next line show that this key press changed nothing:
        // the key was still on the board when Black answered.
        app.Key(Qt::Key_U); // ignored while Black thinks
        QVERIFY(app.AwaitAnswer() && vm->Board.History.size() == 2);
        app.Key(Qt::Key_U);
        QTRY_VERIFY(vm->Board.History.empty());

        app.Key(Qt::Key_H);
        // "Hint" is also the name of a button on the page, so the dialog's own "ok" is waited for
        // as well.
        QTRY_VERIFY(app.Shows("Hint") && app.Find("ok"));
        QVERIFY(app.KeyThroughFrames(Qt::Key_B)); // the dialog is modal
        QCOMPARE(app.PageName(), QString("mateIn2RiddlePage"));
        QVERIFY(app.Click("ok"));
        QTRY_VERIFY(!app.Find("ok"));

        app.Key(Qt::Key_B);
        QTRY_COMPARE(app.PageName(), QString("groupPuzzlesPage"));
    }

    void leavingWhileBlackThinks() {
        ManualClockScope time;
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(app.OpenProblem());
        // Watches the page's lifetime: it has to be destroyed after Back, even though a wait for
        // Black's answer was pending.
        QPointer<QQuickItem> page = app.Page();
        QVERIFY(app.PlayMove(KeyMove(*app.Riddle())));
        QVERIFY(app.Riddle()->Working.Value());
        QVERIFY(time.Clock->PendingCount() > 0);
        QVERIFY(app.Click("Back"));
        QTRY_COMPARE(app.PageName(), QString("groupPuzzlesPage"));
        QTRY_VERIFY(!page);
        // Black's answer comes now; the page and its riddle are gone.
        time.Clock->Advance(1200);
        QCoreApplication::processEvents();
        QCOMPARE(time.Clock->PendingCount(), std::size_t(0));
        QCOMPARE(app.PageName(), QString("groupPuzzlesPage"));
        QVERIFY(!DatabaseService::GetRandom(1001).Solved);

        // Opening the problem again builds a new riddle: no move of the abandoned try is left on
        // the board and Black is not thinking.
        QVERIFY(app.Click("No. 1001"));
        QTRY_VERIFY(app.Riddle());
        QVERIFY(app.Riddle()->Board.History.empty());
        QVERIFY(!app.Riddle()->Working.Value());
        QVERIFY(app.IsEnabled("Solution"));
    }

    // The window closes while Black thinks and the answer's time never comes: its wait ends with the
    // page, and nothing of it is left (the sanitizers' leak check looks).
    void closingWhileBlackThinksLeavesNoWait() {
        ManualClockScope time;
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(app.OpenProblem());
        QVERIFY(app.PlayMove(KeyMove(*app.Riddle())));
        QVERIFY(app.Riddle()->Working.Value());
        // The clock is not advanced in this test, so stopping the application is the one thing
        // that can end Black's wait.
        app.Stop();
        QVERIFY(!app.Riddle());
    }

    void sharingWritesTheBoardAndLeavesThePage() {
        QTemporaryDir cache;
        // Set before the application starts, so the shared picture is written under this temporary
        // folder and not into the user's own cache.
        qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
        AppDriver app;
        QVERIFY(app.Start({1000, 720}));
        QVERIFY(app.OpenProblem());
        MateIn2RiddleBehaviour* page = app.Puzzle();
        // The spy is connected before the click; a signal sent earlier than that would not be
        // counted.
        QSignalSpy shared(page, &MateIn2RiddleBehaviour::shared);
        QVERIFY(app.Click("Share"));
        // Checked directly after the click, because sharing has to begin at once. The notice in
        // the footer may take a moment to appear, so that check waits.
        QVERIFY(page->Sharing());
        QTRY_VERIFY(app.Shows("Taking a screenshot…"));
        QVERIFY2(!app.Shows("Hint"), "the share footer replaces the button bar");
        QTRY_COMPARE_WITH_TIMEOUT(shared.count(), 1, 5000);

        const QString path = MateIn2RiddleBehaviour::SharePath();
        QVERIFY(path.startsWith(cache.path()));
        const QImage shot(path);
        QVERIFY(!shot.isNull());
        // The picture is in device pixels while the window's size is in logical ones: at a ratio
        // of 2 a window 1000 wide gives a picture 2000 wide.
        QCOMPARE(shot.size(), app.Window()->size() * app.Window()->devicePixelRatio());
        // The board is in the picture: the light and dark squares' colours, at the centres of a1 and b1.
        const QRect a1 = app.RectOf("a1,", true);
        const QRect b1 = app.RectOf("b1,", true);
        QVERIFY(!a1.isEmpty() && !b1.isEmpty());
        // The colour is taken three pixels above the square's lower edge, where a piece in the
        // middle of the square does not cover it. a1 is a dark square and b1 a light one, and
        // their lightness has to differ by more than 30.
        const QColor dark = shot.pixelColor(a1.center().x(), a1.bottom() - 3);
        const QColor light = shot.pixelColor(b1.center().x(), b1.bottom() - 3);
        QVERIFY2(light.lightness() > dark.lightness() + 30, "light and dark squares differ in the picture");
        // Sharing puts the picture on the clipboard too, besides writing the file.
        QVERIFY(!QGuiApplication::clipboard()->image().isNull());
        QVERIFY(ReadFile(app.DataDir() + "/analytics.jsonl").contains(R"("category":"Share")"));

        // The page is as it was, with one line saying where the picture went.
        QTRY_VERIFY(!page->Sharing());
        QVERIFY(app.Shows("Hint"));
        QVERIFY(app.IsEnabled("Share"));
        QVERIFY(app.IsEnabled("Solution"));
        QVERIFY(app.Riddle()->Board.History.empty());
        QVERIFY(page->ShareNotice().contains(path));
        qunsetenv("XDG_CACHE_HOME");
    }

    void squaresNameWhatStandsOnThem() {
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(app.OpenProblem());
        PgnMateRiddleVM* vm = app.Riddle();
        // Every square says its coordinate and its piece, read from the position.
        for (const TileVM& tile : vm->Board.Tiles()) {
            // The expected name is built from the model's tile, for example "c7, white pawn" or
            // "c7, empty", and compared with what the square says of itself.
            const QString name = Sq(tile.Coordinates) + ", " + (tile.Piece ? PieceDisplayName(*tile.Piece) : "empty");
            QCOMPARE(app.SquareName(Sq(tile.Coordinates)), name);
        }
        // White at the bottom: a8 top left, h1 bottom right, squares as large as the board's cells.
        const QRect a8 = app.Find("a8,", true)->rect();
        const QRect h1 = app.Find("h1,", true)->rect();
        const QRect a1 = app.Find("a1,", true)->rect();
        // Vertical positions grow downwards, so a smaller top means higher on the screen: a8 lies
        // above a1 in the same column, and h1 to the right of a1 in the same row.
        QVERIFY(a8.top() < a1.top() && a8.left() == a1.left());
        QVERIFY(h1.left() > a1.left() && h1.top() == a1.top());
        auto* board = app.Page()->findChild<ChessBoardView*>();
        QVERIFY(board);
        // The cell is worked out from the shorter side, so the board stays square and fits
        // whichever way its area is stretched.
        const qreal cell = ChessBoardView::CellFor(std::min(board->width(), board->height()));
        QVERIFY(qAbs(board->CellSize() - cell) < 1e-9);

        // A selected piece: its square outlined, its targets with a dot (empty) or a ring (capture).
        const Movement key = KeyMove(*vm);
        QVERIFY(app.ClickSquare(Sq(key.Source)));
        QTRY_VERIFY(app.Find(Sq(key.Source) + ',', true)->text(QAccessible::Description).contains("selected"));
        // The beginning "can " is enough here, since the rest of the description depends on what
        // stands on the target square.
        QVERIFY(app.Find(Sq(key.Destination) + ',', true)->text(QAccessible::Description).startsWith("can "));
        const auto squares = board->findChildren<ChessBoardTileView*>();
        QCOMPARE(squares.size(), 64);
        // Each square is compared with its own tile, so squares that should show nothing are
        // checked as well. A reachable tile has either the dot or the capture mark, depending on
        // whether a piece stands on it.
        for (const ChessBoardTileView* square : squares) {
            const TileVM& tile = *square->Model();
            QCOMPARE(square->Outline(), tile.IsSelected);
            QCOMPARE(square->TargetDot(), tile.CanMoveTo && !tile.Piece);
            QCOMPARE(square->CaptureMark(), tile.CanMoveTo && tile.Piece.has_value());
            QCOMPARE(square->StateColor(), ChessBoardTileView::StateHexColor(tile));
        }
    }

    void layoutFollowsTheWindow() {
        AppDriver app;
        QVERIFY(app.Start({480, 860}));
        QVERIFY(app.OpenProblem());
        // Says whether the named object lies wholly in the window. The window's rectangle is moved
        // to screen coordinates to match the object's, and an empty rectangle, as for an object
        // that is not found, counts as outside.
        const auto inside = [&](const QString& name, bool prefix = false) {
            const QRect window(app.Window()->mapToGlobal(QPoint(0, 0)), app.Window()->size());
            const QRect r = app.RectOf(name, prefix);
            return !r.isEmpty() && window.contains(r);
        };
        // Portrait: the board above the controls, all of it in the window.
        QTRY_VERIFY(inside("h1,", true));
        QVERIFY(inside("a8,", true) && inside("Undo") && inside("Back"));
        // In the 480 by 860 window the lower edge of h1, and with it the board, has to lie above
        // the Undo button.
        QVERIFY(app.RectOf("h1,", true).bottom() < app.RectOf("Undo").top());

        // Landscape: the controls beside the board.
        app.Window()->resize(1200, 700);
        // The layout follows the resize only after events have been handled, so this check waits.
        // The ones after it look at the finished layout.
        QTRY_VERIFY(app.RectOf("h1,", true).right() < app.RectOf("Undo").left());
        QVERIFY(inside("a8,", true) && inside("h1,", true) && inside("Back"));
    }

    // A large window: the main menu and the packs screen spread over most of it, not a narrow column.
    void wideWindowIsUsed_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("spanned"); // the objects whose union is measured
        QTest::newRow("main menu") << "mainMenu" << QStringList({"Zodi vi 2", "Mate in 2", "Exit"});
        QTest::newRow("packs screen") << "packsScreen" << QStringList({"Back", "Pack 1", "Pack 5"});
    }
    void wideWindowIsUsed() {
        QFETCH(QString, page);
        QFETCH(QStringList, spanned);
        AppDriver app;
        const QSize size(1920, 1080);
        QVERIFY(app.Start(size));
        if (page == "packsScreen")
            QVERIFY(app.Click("Mate in 2"));
        QTRY_COMPARE(app.PageName(), page);
        app.Settle();
        // Named objects, or (the menu's title) a text on the page.
        const auto rectOf = [&](const QString& name) {
            // The accessible rectangle is in screen coordinates and is mapped into the window, so
            // that it can be united with the scene rectangles from the search below.
            if (const QRect r = app.RectOf(name); r.isValid())
                return QRectF(app.Window()->mapFromGlobal(r.topLeft()), r.size());
            for (const QQuickItem* item : app.Page()->findChildren<QQuickItem*>())
                if (item->isVisible() && item->property("text").toString() == name)
                    return item->mapRectToScene(item->boundingRect());
            return QRectF();
        };
        // Starts as a null rectangle, which a union ignores, so the first named object sets the
        // area and the others widen it.
        QRectF area;
        for (const QString& name : spanned) {
            const QRectF r = rectOf(name);
            QVERIFY2(r.isValid(), qPrintable(name));
            area |= r;
        }
        // Half the window each way, so the named objects must span at least 960 by 540 of the 1920
        // by 1080. On failure the message gives the measured size.
        QVERIFY2(area.width() >= size.width() / 2 && area.height() >= size.height() / 2,
                 qPrintable(QString("%1 x %2").arg(area.width()).arg(area.height())));
    }

    // Every problem tile shows its piece count in full, beside its title or below it, at every size of
    // the window from the smallest it allows.
    void tilesShowTheirPieceCount_data() {
        QTest::addColumn<QSize>("size");
        for (const QSize size : {QSize(570, 640), QSize(640, 640), QSize(700, 700), QSize(760, 600), QSize(800, 600),
                                 QSize(600, 900), QSize(1000, 720), QSize(1920, 1080)})
            QTest::newRow(qPrintable(QString("%1x%2").arg(size.width()).arg(size.height()))) << size;
    }
    void tilesShowTheirPieceCount() {
        QFETCH(QSize, size);
        AppDriver app;
        QVERIFY(app.Start(size));
        QVERIFY(app.Click("Mate in 2") && app.WaitForPage("packsScreen"));
        QVERIFY(app.Click("Pack 1") && app.WaitForPage("groupPuzzlesPage"));
        // The layout has to come to rest before positions are measured, or the tiles could still
        // have the sizes of an earlier step.
        app.Settle();
        const auto tiles = app.Page()->findChildren<MateIn2PreviewItem*>();
        QVERIFY(!tiles.isEmpty());
        // Maps an item's rectangle into the scene, so that items with different parents can be
        // compared with each other.
        const auto rect = [](const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
        for (const MateIn2PreviewItem* tile : tiles) {
            // The three parts are found by object name, so a renamed part in the tile's QML makes
            // the null check below fail.
            const auto* pieces = tile->findChild<QQuickItem*>("piecesText");
            const auto* title = tile->findChild<QQuickItem*>("titleText");
            const auto* mini = tile->findChild<QQuickItem*>("miniature");
            QVERIFY(pieces && title && mini);
            const QString what = tile->Title() + " at " + QTest::currentDataTag();
            QVERIFY2(pieces->isVisible() && pieces->property("text").toString() == tile->Pieces(), qPrintable(what));
            // A shortened text keeps its full string in the text property and stays visible, so
            // the comparison above would not notice it; the truncated flag does.
            QVERIFY2(!pieces->property("truncated").toBool() && !title->property("truncated").toBool(), qPrintable(what));
            // The drawn text (a text's bounding rectangle is what it paints) inside the tile, clear of the
            // title's and of the miniature.
            const QRectF drawn = rect(pieces), titleDrawn = rect(title);
            QVERIFY2(rect(tile).contains(drawn), qPrintable(what));
            QVERIFY2(!drawn.intersects(titleDrawn), qPrintable(what));
            QVERIFY2(!drawn.intersects(rect(mini)), qPrintable(what));
            // The miniature board must not pay for the text's room: at least 40 units of width
            // have to remain for it at each tested size.
            QVERIFY2(mini->width() >= 40, qPrintable(what));
        }
    }

    void idleWindowDrawsNothing() {
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(app.OpenProblem());
        // An interval of 40 ms is 1000 / 40 = 25 frames per second. Waiting for it shows that the
        // quick start phase has passed before frames are counted.
        QTRY_COMPARE(app.Root()->FrameInterval(), 40); // 25 frames per second after the first second
        // Gives frames already under way time to finish, so that they are not counted as drawn by
        // an idle window.
        QTest::qWait(300);
        int frames = 0;
        // frameSwapped comes once for each frame shown, so a window with nothing to change must
        // not send it during the following second.
        connect(app.Window(), &QQuickWindow::frameSwapped, this, [&] { ++frames; });
        QTest::qWait(1000);
        QCOMPARE(frames, 0);
    }

    // Failures

    void brokenDatabaseIsKeptAsideAndReplaced() {
        AppDriver app;
        // The damaged file is written before the start, in the place where the application keeps
        // its own copy of the database.
        QFile broken(app.DataDir() + "/database.1.0.db");
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("this is not a database");
        broken.close();

        QVERIFY(app.Start());
        QTRY_VERIFY(app.Find("Your saved progress was damaged", true));
        QVERIFY(app.Click("OK"));
        QVERIFY(app.Click("Mate in 2"));
        QTRY_VERIFY(app.Find("0  /  ", true));
        // An empty replacement would also show "0  /  ", so a total of zero is ruled out
        // separately.
        QVERIFY(!app.Shows("0  /  0 problems solved"));
        QVERIFY(app.Find("Pack 1"));
        // The damaged file is renamed and not deleted: there has to be exactly one, and its
        // content must be what was written above.
        const QStringList aside = QDir(app.DataDir()).entryList({"database.1.0.damaged-*.db"});
        QCOMPARE(aside.size(), 1);
        QCOMPARE(ReadFile(app.DataDir() + "/" + aside[0]), QByteArray("this is not a database"));
    }

    void malformedProblemIsRefusedWithAnAlert() {
        AppDriver app;
        QVERIFY(app.Start());
        // Malformed text, and a position that no game can reach (Black in check with White to move).
        for (const char* fen : {"this/is/no/position w - - 0 1", "4k3/8/8/8/8/8/8/4R1K1 w - - 0 1"}) {
            auto model = std::make_shared<PgnModel>();
            model->Id = 99002;
            model->FEN.emplace(fen);
            NavigationService::NavigateToMateIn2(model, 1).Get();
            QTRY_VERIFY(app.Shows("Error"));
            // The refused problem must not leave a half-opened page behind; the user is still on
            // the menu when the alert appears.
            QCOMPARE(app.PageName(), QString("mainMenu"));
            QVERIFY(ReadFile(app.DataDir() + "/analytics.jsonl").contains(R"("fatal":false,"hit":"exception")"));
            // The alert is closed before the next position is tried, because an "Error" still on
            // the screen would satisfy that round's check by itself.
            QVERIFY(app.Click("OK"));
            QTRY_VERIFY(!app.Shows("Error"));
        }
    }

    // The program

    void screenshotOfAPage() {
        QTemporaryDir dir;
        const QString file = dir.filePath("pack.png");
        QProcess zodi;
        // Runs the built program as its own process, which opens the page, writes the picture and
        // ends by itself. The data folder is temporary, so the user's progress is not touched.
        zodi.start(ZODI_APP_PATH,
                   {"--data-dir", dir.path(), "--open", "pack:1", "--size", "800x600", "--screenshot", file});
        QVERIFY(zodi.waitForFinished(30000));
        QCOMPARE(zodi.exitCode(), 0);
        const QImage image(file);
        QCOMPARE(image.size(), QSize(800, 600));
        // Not a blank picture: the page's background and its light squares are both in it.
        QSet<QRgb> colours;
        // Samples every seventh pixel in both directions, 115 by 86 points of the 800 by 600
        // picture, which is enough to tell a drawn page from a plain area.
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                colours.insert(image.pixel(x, y));
        QVERIFY(colours.size() > 20);
    }

    void freshInstallRunsAndKeepsASolvedProblem() {
        ManualClockScope time;
        QTemporaryDir prefix;
        QTemporaryDir data;
        QProcess install;
        // Installs from the build folder into a temporary prefix, so the checks below use the
        // files as a user gets them and nothing on the system changes.
        install.start("cmake", {"--install", ZODI_BUILD_DIR, "--prefix", prefix.path()});
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());
        const QString app = prefix.filePath("games/zodi");
        const QString assets = prefix.filePath("share/zodi");
        for (const QString& file : {app, prefix.filePath("games/zodi-tool"), assets + "/database.1.0.db",
                                    prefix.filePath("share/applications/com.example.zodi.desktop"),
                                    prefix.filePath("share/icons/hicolor/256x256/apps/com.example.zodi.png"),
                                    prefix.filePath("share/doc/zodi/copyright")})
            QVERIFY2(QFile::exists(file), qPrintable(file));

        // The installed program shows the main menu, on a copy of its own database.
        QProcess zodi;
        zodi.start(app, {"--data-dir", data.path(), "--size", "800x600", "--screenshot", data.filePath("menu.png")});
        QVERIFY(zodi.waitForFinished(30000));
        QCOMPARE(zodi.exitCode(), 0);
        // The log line names the installed folder as the source, which shows that the program
        // found its assets beside itself and not in the source tree.
        QVERIFY(zodi.readAllStandardError().contains(("Copying db from $" + assets + "/database.1.0.db").toUtf8()));
        QCOMPARE(QImage(data.filePath("menu.png")).size(), QSize(800, 600));

        // A problem solved on the installed database stays solved when the program starts again.
        {
            // The driver works on the data folder the installed program has just used. Its block
            // ends before that program is started again, so two applications do not hold the
            // database at once.
            AppDriver driver(data.path(), assets);
            QVERIFY(driver.Start());
            QVERIFY(driver.OpenProblem());
            SolveOpenProblem(driver);
        }
        zodi.start(app, {"--data-dir", data.path(), "--open", "pack:1", "--screenshot", data.filePath("pack.png")});
        QVERIFY(zodi.waitForFinished(30000));
        QCOMPARE(zodi.exitCode(), 0);
        // The second start has to find the existing copy and keep it; copying the shipped database
        // again would wipe out the solved problem.
        QVERIFY(zodi.readAllStandardError().contains("Database exists on target path"));
        // Reads the file directly with a service of its own, because both applications that used
        // it have ended.
        DatabaseService::Initialise(
            std::make_shared<FileDatabaseService>(data.filePath("database.1.0.db").toStdString()));
        QVERIFY(DatabaseService::GetRandom(1001).Solved);
        QCOMPARE(DatabaseService::GetSolvedProblemsCount(1), 1);
        // Lets go of the service before the temporary folder with its file is removed at the end
        // of the test.
        DatabaseService::Initialise(nullptr);
    }

    void withoutDisplayItSaysSo() {
        // The test itself runs with a platform or a display set, and a child process would inherit
        // it, so the three variables are taken out of the copy.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(name);
        QProcess zodi;
        zodi.setProcessEnvironment(env);
        zodi.start(ZODI_APP_PATH, {});
        QVERIFY(zodi.waitForFinished(30000));
        // Qt aborts a program when it cannot load a platform plugin. A normal exit with code 3
        // shows that the program noticed the lack of a display earlier and reported it.
        QCOMPARE(zodi.exitStatus(), QProcess::NormalExit);
        QCOMPARE(zodi.exitCode(), 3);
        QVERIFY(zodi.readAllStandardError().contains("cannot open a window: no display"));

        // Runs in the same environment without a display, so the help has to be printed before a
        // window is asked for.
        zodi.start(ZODI_APP_PATH, {"--help"});
        QVERIFY(zodi.waitForFinished(30000));
        QCOMPARE(zodi.exitCode(), 0);
        QVERIFY(zodi.readAllStandardOutput().contains("--data-dir <DIR>"));
    }

    // Black's answer on the real clock, which reads between whole milliseconds: each of a few riddles
    // gets its move just before a whole millisecond, where a start read in whole milliseconds would lie
    // furthest behind, and they all wait at once.
    void blackAnswersNoSoonerThan800MsOnTheRealClock() {
        using namespace std::chrono_literals;
        using Time = std::chrono::steady_clock::time_point;
        const std::shared_ptr<IScheduler> previous = Scheduler::IsRegistered() ? Scheduler::Current() : nullptr;
        Scheduler::Register(std::make_shared<QtScheduler>());
        // Puts the earlier scheduler back on each way out, including the early return of a failed
        // QVERIFY, so the following tests do not run on the real clock by accident.
        const auto restore = qScopeGuard([&] { Scheduler::Register(previous); });
        struct Attempt {
            std::unique_ptr<PgnMateRiddleVM> Riddle;
            Time Thinking, Answered;
        };
        // The vector gets its full size here and does not grow later. The subscriptions below keep
        // references to its elements, which a reallocation would leave dangling.
        std::vector<Attempt> attempts(24);
        for (Attempt& a : attempts) {
            auto model = std::make_shared<PgnModel>();
            model->FEN.emplace("8/7k/8/5K2/8/3R4/8/1B6 w - - 0 1");
            model->Movetext = "1. Kf6 Kh6 2. Rh3# 1-0";
            a.Riddle = std::make_unique<PgnMateRiddleVM>(model, 1);
            // The change to true marks when Black starts to think and the change to false when the
            // answer is there; the difference between the two is the time that counts.
            a.Riddle->Working.Subscribe(this, [&a](const bool& working) {
                (working ? a.Thinking : a.Answered) = std::chrono::steady_clock::now();
            });
        }
        for (Attempt& a : attempts) {
            BoardVM& board = a.Riddle->Board;
            // Coordinates are the rank and then the file, both from 1, so this is the king's move
            // from f5 to f6, the stored key.
            const HistoryEntry move = board.MovePiece(PgnCoordinate(5, 6), PgnCoordinate(6, 6), std::nullopt);
            QVERIFY(move);
            board.SwitchActivePlayer();
            // Spins until the clock's part below a millisecond reaches 980 µs. At 12.985 ms the
            // remainder is 985 µs and the loop ends; cut to whole milliseconds that start would
            // read 12 ms, almost a full one too early.
            while (Clock::Now() % 1ms < 980us) {
            }
            // Reports the move that was made directly on the board, which is what sets Black
            // thinking. It comes after the turn has passed to Black.
            board.OnMovement(move);
        }
        // The first wait handles events for the other riddles too, so the whole loop takes about
        // one thinking time and not 24 of them.
        for (const Attempt& a : attempts) {
            QTRY_VERIFY(a.Riddle->Board.History.size() == 2 && !a.Riddle->Working.Value());
            // Compared in nanoseconds, because rounding to milliseconds could turn an answer after
            // 799.98 ms into a passing 800.
            const auto waited = std::chrono::duration_cast<std::chrono::nanoseconds>(a.Answered - a.Thinking);
            QVERIFY2(waited >= 800ms, qPrintable(QString::number(waited.count() / 1e6, 'f', 3) + " ms"));
        }
    }

    // Rules of the screens, case by case

    void ratingPromptOpensTheStorePage_data() {
        QTest::addColumn<int>("platform");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("opened");
        // The store address is joined from its fixed part and the application's id, and the prompt
        // has to open exactly this text.
        const QString android = QString::fromStdString(AppLinks::AndroidStoreDetailsAddress + AppLinks::ApplicationId);
        const QString windows = QString::fromStdString(AppLinks::WindowsStoreReviewLink);
        QTest::newRow("no") << int(PlatformKind::Android) << false << "";
        QTest::newRow("yes, Android") << int(PlatformKind::Android) << true << android;
        QTest::newRow("yes, Windows store ARM") << int(PlatformKind::WindowsStoreArm) << true << windows;
        QTest::newRow("yes, Windows store x64") << int(PlatformKind::WindowsStoreX64) << true << windows;
        // A yes on desktop Linux still counts as a yes, but there is no store page, so the list of
        // opened links stays empty.
        QTest::newRow("yes, Linux") << int(PlatformKind::LinuxDesktop) << true << "";
    }

    void ratingPromptOpensTheStorePage() {
        QFETCH(int, platform);
        QFETCH(bool, answer);
        QFETCH(QString, opened);
        QStringList buttons;
        NavigationService::Table table;
        // Stands in for the dialog: it records the two button texts and answers at once with the
        // row's value, so no window is needed and the result is complete when the call returns.
        table.ConfirmAlert = [&](const std::string&, const std::string&, const std::string& ok,
                                 const std::string& cancel) {
            buttons << QString::fromStdString(ok) << QString::fromStdString(cancel);
            return Task<bool>::FromResult(answer);
        };
        NavigationService::Fill(table);
        QStringList links;
        CrossService::Initialize(std::make_shared<HostCrossService>(
            [&](const std::string& url) { links << QString::fromStdString(url); }, PlatformKind(platform)));
        Task<bool> result = CrossService::RateActionPrompt("Congratulations!", "Rate it?", "review link");
        // The table is emptied before the checks, because its function refers to local variables
        // of this test and a failed check returns early.
        NavigationService::Fill({});
        QVERIFY(result.IsCompleted());
        QCOMPARE(result.Get(), answer);
        QCOMPARE(buttons, QStringList({"yes", "no"}));
        QCOMPARE(links, opened.isEmpty() ? QStringList() : QStringList({opened}));
        // Posting a picture is not done on this host, so the task's answer is false even though
        // nothing has gone wrong.
        QVERIFY(!CrossService::PostImageToFacebook({}, "t", "d").Get());
        CrossService::Initialize(nullptr);
    }

    void controlStates_data() {
        QTest::addColumn<bool>("working");
        QTest::addColumn<bool>("solving");
        QTest::addColumn<bool>("solved");
        QTest::addColumn<bool>("draw");
        QTest::addColumn<bool>("noMoves");
        QTest::addColumn<bool>("moves");
        // undo, reset, solution, share, hint usable; hint and solution shown; undo shown; panels
        QTest::addColumn<QString>("expected");
        // The letters read from left to right: undo and reset off, solution, share and hint
        // usable, a fixed dash, hint with solution shown, undo shown, then the draw, no-moves and
        // correct panels, here all hidden.
        QTest::newRow("start") << false << false << false << false << false << false << "--SSH-HU---";
        // While Black thinks the buttons stay in their places but none of the five can be used, so
        // the bar does not jump when the answer comes.
        QTest::newRow("black thinks") << true << false << false << false << false << true << "------HU---";
        QTest::newRow("second move") << false << false << false << false << false << true << "UR--H-HU---";
        // During the demonstration Solution stays usable for the next half-move and Reset ends it,
        // while Undo and Hint are off.
        QTest::newRow("showing solution") << false << true << false << false << false << false << "-RSS--HU---";
        QTest::newRow("solved") << false << false << true << false << false << true << "UR--H-----C";
        QTest::newRow("draw") << false << false << false << true << false << true << "UR--H--UD--";
        // The no-moves panel takes the place of hint and solution. Undo stays, since it is the way
        // back into the problem.
        QTest::newRow("out of moves") << false << false << false << false << true << true << "UR--H--U-N-";
    }

    void controlStates() {
        QFETCH(bool, working);
        QFETCH(bool, solving);
        QFETCH(bool, solved);
        QFETCH(bool, draw);
        QFETCH(bool, noMoves);
        QFETCH(bool, moves);
        QFETCH(QString, expected);
        const auto s = MateIn2RiddleBehaviour::ComputeStates(working, solving, solved, draw, noMoves, moves);
        QString got;
        got += s.UndoUsable ? 'U' : '-';
        got += s.ResetUsable ? 'R' : '-';
        got += s.SolutionUsable ? 'S' : '-';
        got += s.ShareUsable ? 'S' : '-';
        got += s.HintUsable ? 'H' : '-';
        // A fixed separator between what can be used and what is shown. The rows have a dash in
        // the same place, so both strings keep their length of eleven.
        got += '-';
        got += s.SolutionAndHintShown ? 'H' : '-';
        got += s.UndoShown ? 'U' : '-';
        got += s.DrawPanelShown ? 'D' : '-';
        got += s.NoMovesPanelShown ? 'N' : '-';
        got += s.CorrectPanelShown ? 'C' : '-';
        QCOMPARE(got, expected);
        // Next hangs on Black's thinking alone, so it is checked for each row here and has no
        // letter in the string.
        QCOMPARE(s.NextUsable, !working);
    }

    void interfaceScale_data() {
        QTest::addColumn<QSizeF>("pixels");
        QTest::addColumn<qreal>("dpi");
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QSizeF>("size");
        // 12 cm wide: one unit per pixel, the screen's own size.
        QTest::newRow("12 cm") << QSizeF(472.44, 800) << 100.0 << 1.0 << 1.0 << QSizeF(472.44, 800);
        // 25 cm wide: 800 units span 20 cm, and the interface fills the window at that scale.
        QTest::newRow("25 cm") << QSizeF(984.25, 600) << 100.0 << 1.0 << 100.0 / 101.6
                               << QSizeF(984.25 * 1.016, 600 * 1.016);
        // Turned to portrait: 15 cm wide, back to scale 1.
        QTest::newRow("turned") << QSizeF(600, 984.25) << 100.0 << 1.0 << 1.0 << QSizeF(600, 984.25);
        // A high-density screen of the same physical size scales the same.
        QTest::newRow("dpr 2") << QSizeF(1968.5, 1200) << 200.0 << 2.0 << 100.0 / 101.6
                               << QSizeF(984.25 * 1.016, 600 * 1.016);
    }

    void interfaceScale() {
        QFETCH(QSizeF, pixels);
        QFETCH(qreal, dpi);
        QFETCH(qreal, dpr);
        QFETCH(qreal, scale);
        QFETCH(QSizeF, size);
        // For the 25 cm row: 984.25 / 100 * 2.54 = 25 cm, and 800 units on 20 cm are 101.6 to the
        // inch, so the scale is 100 / 101.6 = 0.984 and the width 984.25 * 1.016 = 1000 units. At
        // a ratio of 2, 200 dpi and twice the pixels give the same.
        const MainScale::Adjustment a = MainScale::Compute(pixels, dpi, dpr);
        QCOMPARE(a.Scale, scale);
        QVERIFY(qAbs(a.Size.width() - size.width()) < 0.01 && qAbs(a.Size.height() - size.height()) < 0.01);
        // The physical width comes from the raw pixels and the raw dpi; the device pixel ratio has
        // no part in it.
        QCOMPARE(a.PhysicalCm.width(), pixels.width() / dpi * 2.54);
    }

    void sizesFromTheScreen() {
        QCOMPARE(MainMenuOptionScript::WidthFor(500), 480.0);
        QCOMPARE(MainMenuOptionScript::WidthFor(1000), 650.0);
        // For a board of 400 a cell is 46.34, so eight cells take 370.72 and the rest is left
        // around the squares. The tolerance allows for floating-point rounding.
        QVERIFY(qAbs(ChessBoardView::CellFor(400) - 46.34) < 1e-9);
    }

    void commandLine_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("dataDir");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("error");
        QTest::newRow("none") << QStringList() << ""
                              << ""
                              << "";
        QTest::newRow("all") << QStringList({"--data-dir", "/tmp/z", "--open", "problem:2017", "--screenshot", "a.png"})
                             << "/tmp/z"
                             << "problem:2017"
                             << "";
        QTest::newRow("missing value") << QStringList({"--data-dir"}) << ""
                                       << ""
                                       << "option --data-dir needs a value";
        // The page name is kept in the result although it is refused, so the caller has to look at
        // the error first. The message lists the accepted names, and the test compares it word for
        // word.
        QTest::newRow("unknown page")
            << QStringList({"--open", "pack:9"}) << ""
            << "pack:9"
            << "unknown page 'pack:9' (menu, packs, pack:N, retry, train, progress, problem:ID, settings, queens, knight-tour, "
               "knight-checkmate)";
        QTest::newRow("riddle page") << QStringList({"--open", "knight-checkmate"}) << ""
                                     << "knight-checkmate"
                                     << "";
        QTest::newRow("bad size") << QStringList({"--size", "big"}) << ""
                                  << ""
                                  << "size 'big' is not WIDTHxHEIGHT";
        // Beyond what the graphics draw: a 37 GB picture, a side longer than a texture, too many pixels.
        const QString tooLarge = " is too large: a window can be at most 16384 pixels wide or high and hold at most "
                                 "67 million pixels";
        // The rows reach both limits: 16385 is one more than a side may have, while 9000 x 9000
        // has allowed sides but 81 million pixels.
        for (const char* size : {"99999x99999", "16385x600", "800x16385", "9000x9000"})
            QTest::addRow("size %s", size) << QStringList({"--size", size}) << "" << ""
                                           << "size '" + QString(size) + "'" + tooLarge;
        // Exactly on both limits: the longest side, and 16384 * 4096 = 67,108,864 pixels. It has
        // to be accepted, so the limits themselves are still allowed.
        QTest::newRow("largest size") << QStringList({"--size", "16384x4096"}) << "" << "" << "";
        QTest::newRow("unknown") << QStringList({"--fast"}) << ""
                                 << ""
                                 << "unknown argument '--fast'";
    }

    void commandLine() {
        QFETCH(QStringList, args);
        QFETCH(QString, dataDir);
        QFETCH(QString, open);
        QFETCH(QString, error);
        std::vector<std::string> list;
        for (const QString& a : args)
            list.push_back(a.toStdString());
        // Parsing returns its result, error included, as values and does not end the program, so
        // rows with faulty arguments can be checked like the others.
        const CommandLine line = ParseCommandLine(list);
        QCOMPARE(QString::fromStdString(line.Error), error);
        QCOMPARE(QString::fromStdString(line.DataDir), dataDir);
        QCOMPARE(QString::fromStdString(line.Open), open);
    }

    void missingDisplay_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<bool>("socketExists");
        QTest::addColumn<QString>("problem");
        QTest::newRow("nothing") << ""
                                 << ""
                                 << "" << false << "no display: neither DISPLAY nor WAYLAND_DISPLAY is set.";
        // A platform that is named explicitly needs no display, so there is no problem even with
        // both display variables empty.
        QTest::newRow("platform") << "offscreen"
                                  << ""
                                  << "" << false << "";
        QTest::newRow("x server up") << ""
                                     << ":0"
                                     << "" << true << "";
        QTest::newRow("x server down") << ""
                                       << ":7"
                                       << "" << false << "no X server answers on display :7.";
        // A display on another host has no local socket to look for. The row says that no socket
        // exists and still expects no complaint.
        QTest::newRow("remote x") << ""
                                  << "host:0"
                                  << "" << false << "";
        QTest::newRow("wayland") << ""
                                 << ""
                                 << "wayland-0" << true << "";
    }

    void missingDisplay() {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(bool, socketExists);
        QFETCH(QString, problem);
        // The variables are present but empty in many rows, and empty has to count as not set: the
        // "nothing" row expects exactly that message.
        const std::map<std::string, std::string> env = {{"QT_QPA_PLATFORM", platform.toStdString()},
                                                        {"DISPLAY", display.toStdString()},
                                                        {"WAYLAND_DISPLAY", wayland.toStdString()},
                                                        {"XDG_RUNTIME_DIR", "/run/user/1000"}};
        const auto result = MissingDisplay(
            [&](const char* name) -> const char* {
                // Behaves like getenv, with null for an unknown name. The returned pointer belongs
                // to a string in env, which outlives the call.
                const auto it = env.find(name);
                return it == env.end() ? nullptr : it->second.c_str();
            },
            [&](const std::string&) { return socketExists; });
        // No problem comes back as an empty optional, which is compared as an empty text so that
        // one column serves both outcomes.
        QCOMPARE(QString::fromStdString(result.value_or("")), problem);
    }
};

// Supplies main with an application object and runs the slots. The class is declared in this
// source file, so the generated moc code has to be included after it.
QTEST_MAIN(PresentationTests)
#include "PresentationTests.moc"
