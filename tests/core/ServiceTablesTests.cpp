/*
 * Checks the static services through which core code reaches its host. Navigation and settings
 * forward to tables of functions, while analytics and the cross service forward to a registered
 * object. Empty slots and a missing analytics instance are skipped for ordinary calls, but
 * initialising analytics or using the cross service without an implementation throws. This state
 * is global, so each test first sets up what it relies on.
 */
#include <gtest/gtest.h>

#include "core/AnalyticsService.h"
#include "core/AppSettings.h"
#include "core/Completion.h"
#include "core/CrossService.h"
#include "core/Errors.h"
#include "core/NavigationService.h"

namespace zodi {
namespace {

class CountingAnalytics : public AnalyticsService {
public:
    int Calls = 0;
    std::string Initialized;

protected:
    void _page(const std::string&) override { ++Calls; }
    void _event(const std::string&, const std::string&, const std::string&) override { ++Calls; }
    void _exception(const std::string&, bool) override { ++Calls; }
    // Leaves out the second argument, so the tracking id checked later can only have been stored
    // by the base class.
    void _initialize(const std::string& app, const std::string&, const std::string& version) override {
        Initialized = app + " " + version;
    }
};

TEST(ServiceTables, EmptySlotsAreSkipped) {
    NavigationService::Fill({});
    AppSettings::Fill({});
    AnalyticsService::Instance.reset();

    // An empty slot gives back a finished task, so a caller that awaits it carries on instead of
    // hanging.
    EXPECT_TRUE(NavigationService::DisplayAlert("t", "m", "ok").IsCompleted());
    EXPECT_TRUE(NavigationService::NavigateToMateIn2(nullptr, 1).IsCompleted());
    Task<bool> confirm = NavigationService::ConfirmAlert("t", "m", "ok", "cancel");
    ASSERT_TRUE(confirm.IsCompleted());
    // With no dialog to ask, the answer is false, the same as a refusal.
    EXPECT_FALSE(confirm.Get());
    EXPECT_FALSE(AppSettings::ContainsKey("RateAccepted"));
    AppSettings::Add("RateAccepted", "ok");
    EXPECT_TRUE(AppSettings::SaveAsync().IsCompleted());
    AnalyticsService::Event("Hint", "MateIn2", "1001"); // no instance: nothing happens
    AnalyticsService::Page("MateIn2Problem1001");
    // Unlike the calls above, initialising without an instance is an error.
    EXPECT_THROW(AnalyticsService::Initialize("Zodi vi 2", "id", "1.0"), InvalidOperationException);
}

TEST(ServiceTables, FilledSlotsForwardAndDialogsWaitForTheirButton) {
    Completion<> alert;
    Completion<bool> confirm;
    NavigationService::Table table;
    // Returns the pending wait itself, so the caller's task ends only when the completion is set,
    // as with a real button.
    table.DisplayAlert = [&](const std::string&, const std::string&, const std::string&) { return alert.Wait(); };
    table.ConfirmAlert = [&](const std::string&, const std::string&, const std::string&, const std::string&) {
        return confirm.Wait();
    };
    NavigationService::Fill(table);

    Task<> shown = NavigationService::DisplayAlert("Hint", "text", "ok");
    EXPECT_FALSE(shown.IsCompleted()) << "pending until OK is pressed";
    alert.SetResult();
    EXPECT_TRUE(shown.IsCompleted());

    Task<bool> answer = NavigationService::ConfirmAlert("Hint #1", "text", "next", "close");
    // Finishes the pending answer before Get, which would throw on an unfinished task.
    confirm.SetResult(false);
    EXPECT_FALSE(answer.Get());
    // The slots refer to local completions, so they have to be emptied before those go out of
    // scope.
    NavigationService::Fill({});

    auto analytics = std::make_shared<CountingAnalytics>();
    AnalyticsService::Instance = analytics;
    AnalyticsService::Page("p");
    AnalyticsService::Event("c", "a", "l");
    AnalyticsService::Exception("e", false);
    AnalyticsService::Initialize("Zodi vi 2", "UA-1", "1.0");
    // Page, Event and Exception are counted once each; initialising is recorded separately.
    EXPECT_EQ(analytics->Calls, 3);
    EXPECT_EQ(analytics->TrackingId, "UA-1");
    EXPECT_EQ(analytics->Initialized, "Zodi vi 2 1.0");
    AnalyticsService::Instance.reset();
}

TEST(ServiceTables, CrossServiceNeedsAnImplementationAndHasDefaults) {
    CrossService::Initialize(nullptr);
    EXPECT_THROW((void)CrossService::RateActionPrompt("t", "d", "link"), InvalidOperationException);

    // Overrides only two functions, so saving, the window size and the display calls below run on
    // the base class's defaults.
    class Minimal : public CrossService {
    protected:
        Task<bool> _rateActionPrompt(std::string, std::string, std::string) override {
            return Task<bool>::FromResult(true);
        }
        Task<bool> _postImageToFacebook(std::any, std::string, std::string) override {
            return Task<bool>::FromResult(false);
        }
    };
    CrossService::Initialize(std::make_shared<Minimal>());
    EXPECT_TRUE(CrossService::RateActionPrompt("t", "d", "link").Get());
    EXPECT_TRUE(CrossService::SaveJPEG(std::any{}).IsCompleted());
    // The default size is 0 by 0 and is available at once, so Get needs no wait.
    const WindowSize size = CrossService::GetCurrentWindowSize().Get();
    EXPECT_EQ(size.X, 0);
    EXPECT_EQ(size.Y, 0);
    CrossService::ActivateDisplay();
    CrossService::ReleaseDisplay();
    // Removes the static implementation so that it does not reach later tests.
    CrossService::Initialize(nullptr);
}

} // namespace
} // namespace zodi
