/*
 * Pins down how an observable value stores, compares and announces its changes. Subscribe calls
 * the new callback at once with the current value, and SetValue calls the subscribers in order,
 * but only when the new value differs. Subscriptions are keyed by the owner's address, so the
 * tests use plain local variables as owners. Many tests clear their recorder after subscribing, to
 * leave only the calls caused by SetValue.
 */
#include "core/Prop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace zodi {
namespace {

// Records every call as (subscriber name, value).
template <typename T> struct Recorder {
    std::vector<std::pair<std::string, T>> Calls;

    std::function<void(const T&)> Handler(std::string name) {
        // Captures the recorder's address, so the recorder must stay in place for as long as the
        // callback can be called.
        return [this, name](const T& v) { Calls.emplace_back(name, v); };
    }
};

// Supplies the equality and the text that Prop uses for objects held through a shared pointer.
struct Piece {
    std::string Name;
    bool operator==(const Piece& other) const { return Name == other.Name; }
    std::string ToString() const { return "piece " + Name; }
};

TEST(PropTest, SettingTheSameValueNotifiesNobodyAndADifferentOneNotifiesEachOnce) {
    Prop<bool> p{false};
    Recorder<bool> rec;
    // Both hold 0; only their addresses tell the two owners apart.
    const int a = 0, b = 0;
    p.Subscribe(&a, rec.Handler("a"));
    p.Subscribe(&b, rec.Handler("b"));
    rec.Calls.clear();

    p.SetValue(false);
    EXPECT_TRUE(rec.Calls.empty());

    p.SetValue(true);
    const std::vector<std::pair<std::string, bool>> expected{{"a", true}, {"b", true}};
    EXPECT_EQ(rec.Calls, expected);
    EXPECT_TRUE(p.Value());
}

TEST(PropTest, SubscribeCallsOnlyTheNewCallbackWithTheCurrentValue) {
    Prop<int> p{5};
    Recorder<int> rec;
    const int a = 0, b = 0;
    p.Subscribe(&a, rec.Handler("a"));
    p.Subscribe(&b, rec.Handler("b"));

    const std::vector<std::pair<std::string, int>> expected{{"a", 5}, {"b", 5}};
    EXPECT_EQ(rec.Calls, expected);
}

TEST(PropTest, CallbacksSeeTheStoredValue) {
    Prop<int> p;
    std::vector<int> seen;
    const int a = 0;
    p.Subscribe(&a, [&](const int&) { seen.push_back(p.Value()); });
    p.SetValue(7);
    // The 0 comes from subscribing. The 7 shows that the value is stored before the callbacks run,
    // so reading the Prop from inside one is never stale.
    EXPECT_EQ(seen, (std::vector<int>{0, 7}));
}

TEST(PropTest, SubscribingAnOwnerAgainKeepsOneSubscriptionMovedToTheEnd) {
    Prop<int> p;
    Recorder<int> rec;
    const int a = 0, b = 0;
    p.Subscribe(&a, rec.Handler("a1"));
    p.Subscribe(&b, rec.Handler("b"));
    // Replaces the first callback of this owner and puts it behind b, which is why b is called
    // first below.
    p.Subscribe(&a, rec.Handler("a2"));
    rec.Calls.clear();

    p.SetValue(1);
    const std::vector<std::pair<std::string, int>> expected{{"b", 1}, {"a2", 1}};
    EXPECT_EQ(rec.Calls, expected);
}

TEST(PropTest, AnEmptyCallbackChangesNothing) {
    Prop<int> p;
    Recorder<int> rec;
    const int a = 0;
    p.Subscribe(&a, rec.Handler("a"));
    // An empty callback neither replaces the existing one nor removes it.
    p.Subscribe(&a, nullptr);
    rec.Calls.clear();

    p.SetValue(3);
    const std::vector<std::pair<std::string, int>> expected{{"a", 3}};
    EXPECT_EQ(rec.Calls, expected);
}

TEST(PropTest, UnsubscribeRemovesOnlyThatOwner) {
    Prop<int> p;
    Recorder<int> rec;
    const int a = 0, b = 0;
    p.Subscribe(&a, rec.Handler("a"));
    p.Subscribe(&b, rec.Handler("b"));
    p.Unsubscribe(&a);
    // Removing an owner that is no longer subscribed does nothing.
    p.Unsubscribe(&a);
    rec.Calls.clear();

    p.SetValue(2);
    const std::vector<std::pair<std::string, int>> expected{{"b", 2}};
    EXPECT_EQ(rec.Calls, expected);
    EXPECT_FALSE(p.IsSubscribed(&a));
    EXPECT_TRUE(p.IsSubscribed(&b));
}

TEST(PropTest, AfterClearSubscriptionsTheValueIsStoredAndNobodyIsCalled) {
    Prop<int> empty;
    empty.ClearSubscriptions();
    EXPECT_EQ(empty.Value(), 0);

    Prop<int> p;
    Recorder<int> rec;
    const int a = 0, b = 0;
    p.Subscribe(&a, rec.Handler("a"));
    p.Subscribe(&b, rec.Handler("b"));
    rec.Calls.clear();

    p.ClearSubscriptions();
    // The value still changes when there is nobody to tell.
    p.SetValue(9);
    EXPECT_TRUE(rec.Calls.empty());
    EXPECT_EQ(p.Value(), 9);
}

TEST(PropTest, ChangesDuringNotificationApplyFromTheNextChange) {
    Prop<int> p;
    Recorder<int> rec;
    const int a = 0, b = 0, late = 0;
    // Changes the subscriptions in the middle of a notification. SetValue has to work through the
    // list as it stood when the change began, or b would be skipped and late called twice for the
    // same value.
    p.Subscribe(&a, [&](const int& v) {
        rec.Calls.emplace_back("a", v);
        if (v == 1) {
            p.Subscribe(&late, rec.Handler("late"));
            p.Unsubscribe(&b);
        }
    });
    p.Subscribe(&b, rec.Handler("b"));
    rec.Calls.clear();

    p.SetValue(1); // b is still in the list being notified; late is called once by Subscribe
    p.SetValue(2);
    const std::vector<std::pair<std::string, int>> expected{{"a", 1}, {"late", 1}, {"b", 1}, {"a", 2}, {"late", 2}};
    EXPECT_EQ(rec.Calls, expected);
}

TEST(PropTest, ACallbackMayDestroyTheProp) {
    auto p = std::make_unique<Prop<int>>();
    int calls = 0;
    const int a = 0, b = 0;
    // Subscribing calls this with 0, so the test for 1 holds the destruction back until SetValue.
    p->Subscribe(&a, [&](const int& v) {
        if (v == 1)
            p.reset();
    });
    p->Subscribe(&b, [&](const int& v) { calls += v; });
    // The Prop is destroyed during this call, so the callbacks and the value being passed have to
    // outlive it for the second subscriber to be reached.
    p->SetValue(1);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(calls, 1); // the second subscriber still received the change
}

TEST(PropTest, ReferencesCompareByTheObjectTheyPointTo) {
    Prop<std::shared_ptr<Piece>> p;
    int calls = 0;
    const int a = 0;
    p.Subscribe(&a, [&](const std::shared_ptr<Piece>&) { ++calls; });
    // Discards the call made by Subscribe itself.
    calls = 0;

    p.SetValue(nullptr);
    EXPECT_EQ(calls, 0);
    p.SetValue(std::make_shared<Piece>(Piece{"knight"}));
    EXPECT_EQ(calls, 1);
    const auto* held = p.Value().get();
    // A different object with an equal name counts as the same value, so nobody is called and the
    // first object stays.
    p.SetValue(std::make_shared<Piece>(Piece{"knight"}));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(p.Value().get(), held); // an equal object is not stored
    p.SetValue(std::make_shared<Piece>(Piece{"rook"}));
    EXPECT_EQ(calls, 2);
    // Going from an object to null is a change, although null to null above is not.
    p.SetValue(nullptr);
    EXPECT_EQ(calls, 3);
}

TEST(PropTest, ToStringGivesTheValuesOwnText) {
    EXPECT_EQ(Prop<bool>(true).ToString(), "true");
    EXPECT_EQ(Prop<bool>().ToString(), "false");
    EXPECT_EQ(Prop<int>(-42).ToString(), "-42");
    // A null reference has no text at all, which is distinct from an empty one.
    EXPECT_EQ(Prop<std::shared_ptr<Piece>>().ToString(), std::nullopt);
    EXPECT_EQ(Prop<std::shared_ptr<Piece>>(std::make_shared<Piece>(Piece{"queen"})).ToString(), "piece queen");
}

TEST(PropTest, ConcurrentSubscriptionsAreNotLost) {
    constexpr int threads = 4;
    constexpr int perThread = 200;
    Prop<int> p;
    // One byte per subscriber, used only to give 800 distinct owner addresses.
    std::vector<char> owners(threads * perThread);
    // Created at full size because atomics cannot be moved when a vector grows.
    std::vector<std::atomic<int>> calls(owners.size());

    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            // Each thread takes its own range, such as 200 to 399 for thread 1, so the threads
            // share only the Prop.
            for (int i = t * perThread; i < (t + 1) * perThread; ++i)
                p.Subscribe(&owners[i], [&calls, i](const int&) { ++calls[i]; });
        });
    // All subscriptions must be finished before SetValue, or the count below would depend on
    // timing.
    for (auto& w : workers)
        w.join();

    p.SetValue(1);
    // One call from Subscribe and one from SetValue make 2; a lost subscription would stop at 1.
    for (std::size_t i = 0; i < owners.size(); ++i)
        ASSERT_EQ(calls[i].load(), 2) << "subscriber " << i;
}

} // namespace
} // namespace zodi
