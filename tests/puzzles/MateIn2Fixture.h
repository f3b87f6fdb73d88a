/*
 * Sets up the global services that the mate-in-2 view-models reach for, and takes them down again
 * after each test. SetUp registers the doubles and an empty database, MakePacks fills that
 * database and builds the globals, and the test then moves time forward through Clock. The
 * services and the fixture share the same doubles, so a test reads directly what the view-models
 * recorded. PackRows and the totals can be used only once World exists.
 */
#pragma once
// A world for the mate-in-2 view-models: a real database file in a temporary folder, a manual clock,
// and recording doubles for analytics, dialogs, the rating prompt and the settings store.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardVM.h"
#include "board/MateSolver.h"
#include "board/Position.h"
#include "core/AnalyticsService.h"
#include "core/AppSettings.h"
#include "core/Completion.h"
#include "core/CrossService.h"
#include "core/Global.h"
#include "core/ManualClock.h"
#include "core/NavigationService.h"
#include "core/Scheduler.h"
#include "database/DatabaseService.h"
#include "notation/PgnModel.h"
#include "puzzles/PuzzlePackService.h"
#include "tests/puzzles/RiddleFakes.h"

namespace zodi::testing {

using fakes::PromptingCross;
using fakes::RecordingAnalytics;

class TestDatabase : public DatabaseService {
public:
    explicit TestDatabase(std::string path) : _path(std::move(path)) {}
    std::string Path() const override { return _path; }

private:
    std::string _path;
};

// A problem with its solution computed by the solver.
inline PgnModel Problem(const std::string& fen) {
    PgnModel model;
    model.FEN.emplace(fen);
    BoardVM board;
    LoadPosition(board, fen);
    // The solver supplies the stored line, so a test position needs no solution written by hand.
    // Id stays unset here, since numbers are given after the problems are added to a pack.
    model.Movetext = MateSolver::Solve(board, 1).Movetext(false);
    model.PiecesCount = static_cast<int>(model.FEN->Pieces.size());
    return model;
}

class MateIn2World : public ::testing::Test {
protected:
    // Some tests call TearDown and SetUp again inside a loop, so everything recorded is cleared or
    // rebuilt here rather than left to the fixture's construction.
    void SetUp() override {
        // The process id and the test name keep test processes running side by side out of each
        // other's folders. Anything left under the same name is deleted first.
        _dir =
            std::filesystem::temp_directory_path() / ("zodi-puzzles-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        DatabaseService::Initialise(std::make_shared<TestDatabase>((_dir / "database.1.0.db").string()));
        DatabaseService::CreateIfNotExists();

        Alerts.clear();
        Settings.clear();
        Saves = 0;
        Clock = std::make_shared<ManualClock>();
        Scheduler::Register(Clock);
        Analytics = std::make_shared<RecordingAnalytics>();
        AnalyticsService::Instance = Analytics;
        Cross = std::make_shared<PromptingCross>();
        CrossService::Initialize(Cross);
        PackService::Initialize(std::make_shared<PuzzlePackService>());
        NavigationService::Fill({
            .NavigateToMateIn2 = nullptr,
            .DisplayAlert =
                [this](std::string title, std::string message, std::string ok) {
                    Alerts.push_back(title + "|" + message + "|" + ok);
                    return Task<>::Completed();
                },
            .ConfirmAlert = nullptr,
            .ShowGroupContents = nullptr,
        });
        AppSettings::Fill({
            .ContainsKey = [this](const std::string& key) { return Settings.count(key) > 0; },
            .Add = [this](const std::string& key, const std::string& value) { Settings[key] = value; },
            .SaveAsync =
                [this] {
                    ++Saves;
                    return Task<>::Completed();
                },
        });
    }

    // The order matters: prompts are closed and waits run out while the services are still
    // registered, because resumed work may use them. The database is let go before its folder is
    // deleted.
    void TearDown() override {
        World.reset();
        Cross->Prompts.CloseAll();
        Clock->Advance(10000); // let every pending wait finish
        Scheduler::Register(nullptr);
        AnalyticsService::Instance.reset();
        CrossService::Initialize(nullptr);
        PackService::Initialize(nullptr);
        NavigationService::Fill({});
        AppSettings::Fill({});
        DatabaseService::Initialise(nullptr);
        std::filesystem::remove_all(_dir);
    }

    // Fills packs 1 to 5 (pack k gets problems[k - 1]), numbers them and builds the globals.
    void MakePacks(const std::vector<std::vector<PgnModel>>& problems) {
        for (int pack = 1; pack <= 5; ++pack) {
            // Packs without a list are still added, but empty, so MakePacks({}) gives five empty
            // packs. The conditional yields a temporary vector, which the const reference keeps
            // alive for this pass.
            const auto& list = pack <= static_cast<int>(problems.size()) ? problems[pack - 1] : std::vector<PgnModel>{};
            DatabaseService::AddProblem("Pack " + std::to_string(pack), list);
        }
        DatabaseService::FixCountsAndIndexes();
        World = std::make_unique<Global>();
    }

    // Read through this pointer at each use, so a test may register another clock and store it
    // here. TearDown then advances the new one.
    std::shared_ptr<ManualClock> Clock;
    std::shared_ptr<RecordingAnalytics> Analytics;
    std::shared_ptr<PromptingCross> Cross;
    std::vector<std::string> Alerts;
    std::map<std::string, std::string> Settings;
    int Saves = 0;
    // Null until MakePacks or the test itself builds it.
    std::unique_ptr<Global> World;

private:
    std::filesystem::path _dir;
};

// Taps a square as the board view does: only a selectable square reacts.
inline void Tap(BoardVM& board, const std::string& square) { fakes::Click(board, square); }

// The recorded events as "category|action|label".
inline std::vector<std::string> EventTexts(const RecordingAnalytics& analytics) {
    std::vector<std::string> texts;
    for (const auto& e : analytics.Events)
        texts.push_back(e.Category + "|" + e.Action + "|" + e.Label);
    return texts;
}

// Zero means that the board is locked, since a tap on any square would then do nothing.
inline int SelectableCount(const BoardVM& board) {
    int count = 0;
    for (const TileVM& tile : board.Tiles())
        count += tile.CanBeSelected ? 1 : 0;
    return count;
}

} // namespace zodi::testing
