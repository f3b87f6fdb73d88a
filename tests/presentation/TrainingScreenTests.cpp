// Training and progress on the real window: Train opens the next problem for the player, a failed one
// comes back two days later on the wall clock, Next moves on, Back returns to the packs screen, a retry
// leaves the rating as it was; the progress page names each picture by its summary.

#include <QAccessible>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest/QtTest>

#include "AppDriver.h"
#include "core/WallClock.h"
#include "database/DatabaseService.h"
#include "puzzles/PgnMateRiddleVM.h"
#include "puzzles/PlayerRating.h"

Q_IMPORT_QML_PLUGIN(ZodiPlugin)

using namespace zodi;

namespace {

constexpr std::int64_t kDay0 = 20'600 * WallClock::kDayMs + 10 * 3'600'000LL; // 10:00 UTC

// Packs screen, then its Train entry; the problem it opened, or 0.
int Train(AppDriver& app) {
    if (!app.WaitForPage("packsScreen") || !app.Press("Train"))
        return 0;
    if (!WaitFor([&] { return app.Riddle() != nullptr; }))
        return 0;
    app.Settle();
    return app.Riddle()->Pgn->Id;
}

// Asks for the hint and closes its dialog: the attempt is no longer at the first try.
bool TakeHint(AppDriver& app) {
    if (!app.Click("Hint") || !WaitFor([&] { return app.Find("Begin by moving", true) != nullptr; }))
        return false;
    app.Key(Qt::Key_Escape);
    return WaitFor([&] { return app.Find("Begin by moving", true) == nullptr; });
}

} // namespace

class TrainingScreenTests : public QObject {
    Q_OBJECT

private slots:
    void failedProblemComesBackTwoDaysLater() {
        ManualClockScope clock;
        auto wall = std::make_shared<ManualWallClock>(kDay0);
        WallClock::Register(wall);
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(app.Click("Mate in 2"));

        const int first = Train(app);
        QVERIFY(first != 0);
        QVERIFY(TakeHint(app));
        const double afterFirst = PlayerRating::Current().Rating;
        QVERIFY2(afterFirst < 1500, "a problem's first attempt that is not at the first try loses");
        QVERIFY(app.Click("Next"));
        QTRY_VERIFY(app.Riddle()->Pgn->Id != first);
        QVERIFY(app.Click("Back"));
        QTRY_COMPARE(app.PageName(), QString("packsScreen"));

        // Later the same day the failed problem is not due yet; two days later it comes first.
        wall->Advance(6 * 3'600'000LL);
        QVERIFY(Train(app) != first);
        QVERIFY(app.Click("Back"));
        wall->AdvanceDays(2);
        QCOMPARE(Train(app), first);
        QVERIFY(TakeHint(app));
        QVERIFY(app.Click("Back"));
        QTRY_COMPARE(app.PageName(), QString("packsScreen"));
        QVERIFY2(PlayerRating::Current().Rating == afterFirst, "a retry never changes the rating");
        const double now = afterFirst;

        // The retry page says when it is due again: tomorrow, after the failure today.
        QVERIFY(app.Click("Retry"));
        QTRY_VERIFY(app.Find("No. " + QString::number(first)));
        QVERIFY(app.Find("No. " + QString::number(first))->text(QAccessible::Description).endsWith("Due tomorrow"));
        QCOMPARE(PlayerRating::Current().Rating, now);
        WallClock::Register(nullptr);
    }

    void progressPicturesSayWhatTheyShow() {
        ManualClockScope clock;
        WallClock::Register(std::make_shared<ManualWallClock>(kDay0));
        AppDriver app;
        QVERIFY(app.Start({1000, 1100})); // every entry of the packs screen in view
        QVERIFY(app.Click("Mate in 2"));
        QVERIFY(Train(app) != 0);
        QVERIFY(TakeHint(app));
        QVERIFY(app.Click("Back"));
        QVERIFY(app.WaitForPage("packsScreen"));
        QVERIFY(app.Press("Progress"));
        QTRY_COMPARE(app.PageName(), QString("progressPage"));
        const QStringList charts = app.Names(QAccessible::Chart);
        QCOMPARE(charts.size(), 4);
        const int rating = PlayerRating::Shown(PlayerRating::Current().Rating);
        QCOMPARE(charts[0], QString("Rating over time. Rating %1, down %2 in the last 7 days.").arg(rating).arg(1500 - rating));
        QVERIFY2(charts[1].startsWith("Solved and at the first try, per pack. Pack 1: 0 of "), qPrintable(charts[1]));
        QCOMPARE(charts[2], QString("Days played. Days played: 1, 1 of them in the last 12 weeks. Current streak: 1 day."));
        QCOMPARE(charts[3], QString("Time per problem. Time per problem: nothing solved yet."));
        QVERIFY(app.Click("Back"));
        QTRY_COMPARE(app.PageName(), QString("packsScreen"));
        WallClock::Register(nullptr);
    }
};

QTEST_MAIN(TrainingScreenTests)
#include "TrainingScreenTests.moc"
