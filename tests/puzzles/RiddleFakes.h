#pragma once
// Test doubles for the puzzles: a manual clock, recording analytics, a rating prompt and dialogs that the
// test answers, and clicks that reach a tile the way the board view forwards them.
//
//     class MyTest : public fakes::RiddleTest {};
//     TEST_F(MyTest, ...) {
//         vm.HintCommand();
//         ASSERT_EQ(Dialogs.PendingCount(), 1u);
//         Dialogs.Answer(true);        // OK / "next" / "yes"
//         Clock->Advance(250);
//         Cross->Answer(false);        // the rating prompt: "no"
//     }

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardVM.h"
#include "core/AnalyticsService.h"
#include "core/AppLinks.h"
#include "core/Completion.h"
#include "core/CrossService.h"
#include "core/ManualClock.h"
#include "core/NavigationService.h"
#include "core/Scheduler.h"
#include "core/Task.h"
#include "tests/core/UnhandledTasks.h"

namespace zodi::fakes {

struct AnalyticsEvent {
    std::string Category;
    std::string Action;
    std::string Label;
    friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const AnalyticsEvent& e) {
    return os << "(" << e.Category << ", " << e.Action << ", " << e.Label << ")";
}

class RecordingAnalytics final : public AnalyticsService {
public:
    std::vector<std::string> Pages;
    std::vector<AnalyticsEvent> Events;

    [[nodiscard]] int Count(const std::string& category) const {
        return static_cast<int>(std::count_if(Events.begin(), Events.end(),
                                              [&](const AnalyticsEvent& e) { return e.Category == category; }));
    }

protected:
    void _page(const std::string& page) override { Pages.push_back(page); }
    void _event(const std::string& category, const std::string& action, const std::string& label) override {
        Events.push_back({category, action, label});
    }
    void _exception(const std::string&, bool) override {}
    void _initialize(const std::string&, const std::string&, const std::string&) override {}
};

// A question put to the player: an alert (no cancel text), a confirm dialog or the rating prompt.
struct Question {
    std::string Title;
    std::string Message;
    std::string OkText;
    std::string CancelText;
    std::chrono::nanoseconds AskedAt{};
    Completion<bool> Answer;
};

// Questions in the order asked; Answer() answers the latest one still open.
class QuestionLog {
public:
    std::vector<std::shared_ptr<Question>> Asked;

    std::shared_ptr<Question> Ask(std::string title, std::string message, std::string ok, std::string cancel) {
        auto q = std::make_shared<Question>();
        q->Title = std::move(title);
        q->Message = std::move(message);
        q->OkText = std::move(ok);
        q->CancelText = std::move(cancel);
        q->AskedAt = Scheduler::IsRegistered() ? Clock::Now() : std::chrono::nanoseconds();
        Asked.push_back(q);
        return q;
    }

    [[nodiscard]] std::size_t PendingCount() const {
        return static_cast<std::size_t>(
            std::count_if(Asked.begin(), Asked.end(), [](const auto& q) { return !q->Answer.IsCompleted(); }));
    }

    [[nodiscard]] const Question& Last() const { return *Asked.back(); }

    void Answer(bool ok) {
        for (auto it = Asked.rbegin(); it != Asked.rend(); ++it)
            if (!(*it)->Answer.IsCompleted()) {
                // Keep the question alive while its waiters run.
                const auto q = *it;
                q->Answer.SetResult(ok);
                return;
            }
        ADD_FAILURE() << "no question is open";
    }

    // Answers every open question with false (cancel, "no"), so that no coroutine is left waiting.
    void CloseAll() {
        while (PendingCount() > 0)
            Answer(false);
    }
};

// The rating prompt of the platform, answered by the test.
class PromptingCross final : public CrossService {
public:
    QuestionLog Prompts;
    // The last prompt's store link.
    std::string LastData;

protected:
    Task<bool> _rateActionPrompt(std::string title, std::string description, std::string data) override {
        LastData = data;
        return Prompts.Ask(std::move(title), std::move(description), "yes", "no")->Answer.Wait();
    }
    Task<bool> _postImageToFacebook(std::any, std::string, std::string) override {
        return Task<bool>::FromResult(false);
    }
};

// The alert and confirm dialogs of the navigation table.
class DialogRecorder : public QuestionLog {
public:
    void Install() {
        NavigationService::Table table;
        table.DisplayAlert = [this](std::string title, std::string message, std::string ok) {
            return Closed(Ask(std::move(title), std::move(message), std::move(ok), "")->Answer);
        };
        table.ConfirmAlert = [this](std::string title, std::string message, std::string ok, std::string cancel) {
            return Ask(std::move(title), std::move(message), std::move(ok), std::move(cancel))->Answer.Wait();
        };
        NavigationService::Fill(std::move(table));
    }

private:
    static Task<> Closed(Completion<bool> answer) { co_await answer; }
};

// The square "e4" of a board.
inline TileVM& Square(BoardVM& board, std::string_view square) {
    return *board.TileAt(square[1] - '0', square[0] - 'a' + 1);
}

// A click as the board view forwards it: only on a selectable tile. False when it was not forwarded.
inline bool Click(BoardVM& board, std::string_view square) {
    TileVM& tile = Square(board, square);
    if (!tile.CanBeSelected || !tile.Tapped)
        return false;
    tile.Tapped(tile);
    return true;
}

// The selectable squares, as "a1 b3 ..." in board order.
inline std::string Selectable(const BoardVM& board) {
    std::string text;
    for (const TileVM& tile : board.Tiles())
        if (tile.CanBeSelected)
            text += (text.empty() ? "" : " ") + tile.Coordinates.ToSan();
    return text;
}

// Installs the doubles and a manual clock for each test; afterwards closes what is still open, runs the
// clock on and checks that nothing was left waiting and no task failed unseen.
class RiddleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scheduler::Register(Clock);
        AnalyticsService::Instance = Analytics;
        CrossService::Initialize(Cross);
        Dialogs.Install();
    }

    void TearDown() override {
        Dialogs.CloseAll();
        Cross->Prompts.CloseAll();
        Clock->Advance(60'000);
        Dialogs.CloseAll();
        Cross->Prompts.CloseAll();
        EXPECT_EQ(Clock->PendingCount(), 0u) << "a wait was left pending";
        EXPECT_EQ(Unhandled.Messages, std::vector<std::string>{}) << "a task failed unseen";
        NavigationService::Fill({});
        CrossService::Initialize(nullptr);
        AnalyticsService::Instance = nullptr;
        Scheduler::Register(nullptr);
    }

    std::shared_ptr<ManualClock> Clock = std::make_shared<ManualClock>();
    std::shared_ptr<RecordingAnalytics> Analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<PromptingCross> Cross = std::make_shared<PromptingCross>();
    DialogRecorder Dialogs;
    UnhandledTasks Unhandled;
};

} // namespace zodi::fakes
