// The settings page on a real window (offscreen): reached from the main menu and by --open, used by
// keyboard, each choice stored in settings.ini and applied at once, kept across a restart; and the
// sounds, which are silent here (no audio device) with one log line.

#include <QSettings>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "AppDriver.h"
#include "board/MateAI.h"
#include "board/MateSolver.h"
#include "presentation/ChessBoardView.h"
#include "presentation/SettingsController.h"
#include "presentation/SoundPlayer.h"
#include "puzzles/PgnMateRiddleVM.h"

Q_IMPORT_QML_PLUGIN(ZodiPlugin)

using namespace zodi;

namespace {

QString Stored(const AppDriver& app, const QString& key) {
    return QSettings(app.DataDir() + "/settings.ini", QSettings::IniFormat).value(key).toString();
}

// Tab from the focused control until the named one has the focus; false when it never does.
bool TabTo(AppDriver& app, const QString& name) {
    for (int i = 0; i < 40; ++i) {
        if (app.FocusedName() == name)
            return true;
        app.Key(Qt::Key_Tab);
    }
    return app.FocusedName() == name;
}

QStringList Logged;
void Collect(QtMsgType, const QMessageLogContext&, const QString& message) { Logged << message; }

} // namespace

class SettingsTests : public QObject {
    Q_OBJECT

private slots:
    // By keyboard alone: the main menu's entry, a choice of each kind, stored and applied at once, then
    // kept after a restart; Escape goes back to the menu.
    void chosenByKeyboardStoredAndApplied() {
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(TabTo(app, "Settings"));
        app.Key(Qt::Key_Return);
        QVERIFY(app.WaitForPage("settingsPage"));
        QTRY_COMPARE(app.Window()->title(), QString("Zodi vi 2 - Settings"));
        // The focus starts on the board colours' current choice, described by its setting as chosen.
        QTRY_COMPARE(app.FocusedName(), QString("Brown"));
        QCOMPARE(app.Find("Brown")->text(QAccessible::Description), QString("Board colours, chosen"));
        QCOMPARE(app.Find("Blue")->text(QAccessible::Description), QString("Board colours"));

        app.Key(Qt::Key_Right);
        app.Key(Qt::Key_Right);
        QTRY_COMPARE(app.FocusedName(), QString("Blue"));
        app.Key(Qt::Key_Space);
        QTRY_COMPARE(SettingsController::Instance().BoardColours(), QString("blue"));
        QCOMPARE(Stored(app, "BoardColours"), QString("blue"));
        QTRY_COMPARE(app.Find("Blue")->text(QAccessible::Description), QString("Board colours, chosen"));
        QCOMPARE(app.Find("Brown")->text(QAccessible::Description), QString("Board colours"));

        QVERIFY(TabTo(app, "Letters"));
        app.Key(Qt::Key_Space);
        QTRY_COMPARE(Stored(app, "PieceSet"), QString("letters"));
        QVERIFY(app.Root()->PieceImage(PgnChessPieceModel(PgnChessPiece::Knight, true)).toString().endsWith("letters/NB.svg"));

        QVERIFY(TabTo(app, "Light"));
        app.Key(Qt::Key_Space);
        QTRY_VERIFY(!SettingsController::Instance().Dark());
        QCOMPARE(Stored(app, "Theme"), QString("light"));
        // The page itself is drawn in the light colours at once.
        app.Settle();
        QVERIFY(app.Window()->grabWindow().pixelColor(2, 2).lightness() > 200);

        for (const char* box : {"Coordinates on the board", "Animations (without them a move jumps to its square)"}) {
            QVERIFY(TabTo(app, box));
            app.Key(Qt::Key_Space);
        }
        QTRY_COMPARE(Stored(app, "Animations"), QString("false"));
        QCOMPARE(Stored(app, "Coordinates"), QString("false"));

        QVERIFY(TabTo(app, "Volume"));
        app.Key(Qt::Key_Left);
        QTRY_COMPARE(Stored(app, "Volume"), QString("60"));

        app.Key(Qt::Key_Escape);
        QVERIFY(app.WaitForPage("mainMenu"));

        // After a restart: the same choices, applied to a problem's board.
        QVERIFY(app.Restart());
        QCOMPARE(SettingsController::Instance().BoardColours(), QString("blue"));
        QCOMPARE(SettingsController::Instance().Volume(), 60);
        QVERIFY(app.OpenProblem());
        app.Settle();
        auto* board = app.Puzzle()->findChild<ChessBoardView*>();
        QVERIFY(board);
        QCOMPARE(board->SlideDuration(), 0); // no animations: a move jumps
        const QList<QQuickItem*> items = board->findChildren<QQuickItem*>();
        QVERIFY2(std::none_of(items.begin(), items.end(), [](const QQuickItem* item) {
                     return item->isVisible() && item->property("text").toString() == "a";
                 }), "a coordinate is drawn");
        // Back to the defaults for the tests after this one.
        SettingsController& settings = SettingsController::Instance();
        settings.SetBoardColours("brown");
        settings.SetPieceSet("classic");
        settings.SetTheme("dark");
        settings.SetAnimations(true);
        settings.SetCoordinates(true);
        QTRY_COMPARE(board->SlideDuration(), 250);
    }

    // --open settings starts on the page.
    void openedByName() {
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(AppHost::Open("settings").isEmpty());
        QVERIFY(app.WaitForPage("settingsPage"));
        QVERIFY(app.Click("Back"));
        QVERIFY(app.WaitForPage("mainMenu"));
    }

    // A move, a capture, a check and a mate each ask for their sound; with no audio device (offscreen)
    // the game stays silent and says so once, whatever it plays; sound off asks for none.
    void soundsSilentWithoutADevice() {
        ManualClockScope time;
        AppDriver app;
        QVERIFY(app.Start());
        auto model = std::make_shared<PgnModel>();
        model->Id = 99201;
        model->FEN.emplace("1kN5/nP6/1K6/8/8/8/8/8 w - - 0 1"); // 1. Ne7 Nb5 2. Nc6#
        model->Movetext = "1. Ne7 Nb5 2. Nc6# 1-0";
        QVERIFY(app.OpenProblem(model, 1));
        Logged.clear();
        const auto before = [] {
            std::array<int, SoundPlayer::kSounds> counts{};
            for (int i = 0; i < SoundPlayer::kSounds; ++i)
                counts[i] = SoundPlayer::Played(static_cast<SoundPlayer::Sound>(i));
            return counts;
        }();
        const auto played = [&](SoundPlayer::Sound s) { return SoundPlayer::Played(s) - before[static_cast<int>(s)]; };
        const bool firstSounds = SoundPlayer::Silence().isEmpty(); // the line comes with the first sound
        const QtMessageHandler previous = qInstallMessageHandler(Collect);
        QVERIFY(app.PlayMove("c8", "e7"));
        QVERIFY(app.AwaitAnswer());
        const std::vector<SolvedMove> mates = MateSolver::MatesInOne(*MateAI::CopyBoard(app.Riddle()->Board));
        QVERIFY(!mates.empty() && app.PlayMove(mates.front().Move));
        qInstallMessageHandler(previous);
        QTRY_VERIFY(app.Riddle()->Solved.Value());
        // The key and Black's answer, whichever it was (a knight move, or a check).
        QCOMPARE(played(SoundPlayer::Sound::Move) + played(SoundPlayer::Sound::Check) +
                     played(SoundPlayer::Sound::Capture), 2);
        QCOMPARE(played(SoundPlayer::Sound::Solve), 1);
        QVERIFY(!SoundPlayer::Silence().isEmpty());
        QCOMPARE(Logged.filter("Sound:").size(), firstSounds ? 1 : 0);

        SettingsController::Instance().SetSound(false);
        const int moves = played(SoundPlayer::Sound::Move);
        QVERIFY(app.Click("Reset"));
        QVERIFY(app.PlayMove("c8", "e7"));
        QCOMPARE(played(SoundPlayer::Sound::Move), moves);
        SettingsController::Instance().SetSound(true);
    }
};

QTEST_MAIN(SettingsTests)
#include "SettingsTests.moc"
