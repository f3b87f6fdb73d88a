#pragma once
// Observable value: setting a different value notifies the subscribers synchronously, in subscription order.
//
//     Prop<bool> Solved;
//     Solved.Subscribe(this, [this](const bool& v) { _panel.SetVisible(v); }); // called at once with false
//     Solved.SetValue(true);                                                   // called again with true
//     Solved.Unsubscribe(this);
//
// A subscription is identified by its owner key (usually the subscriber's `this`): subscribing the same
// owner again replaces its callback and moves it to the end. The Prop holds the callbacks, and whatever
// they capture, until they are removed or the Prop is destroyed.

#include <algorithm>
#include <atomic>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Errors.h"

namespace zodi {

namespace detail {

template <typename T> struct IsSharedPtr : std::false_type {};
template <typename U> struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};

template <typename U>
concept HasToString = requires(const U& u) {
    { u.ToString() } -> std::convertible_to<std::optional<std::string>>;
};

template <typename U>
concept Streamable = requires(std::ostream& os, const U& u) {
    os << u;
};

// Text of an object: its own ToString() when it has one, else what operator<< writes.
template <typename U> std::optional<std::string> ObjectText(const U& u) {
    if constexpr (std::is_same_v<U, bool>) {
        return u ? "true" : "false";
    } else if constexpr (std::is_integral_v<U>) {
        return std::to_string(u);
    } else if constexpr (std::is_convertible_v<const U&, std::string>) {
        return std::string(u);
    } else if constexpr (HasToString<U>) {
        return std::optional<std::string>(u.ToString());
    } else {
        static_assert(Streamable<U>, "Prop<T>::ToString needs a ToString() member or operator<<");
        std::ostringstream os;
        os << u;
        return os.str();
    }
}

} // namespace detail

template <typename T> class Prop {
public:
    using SampleEventHandler = std::function<void(const T& value)>;

    Prop() = default;
    // Goes through SetValue, so the comparison runs against the default of T.
    explicit Prop(T v) { SetValue(std::move(v)); }

    // Subscribers capture their owners; a Prop is an identity, never copied or moved.
    Prop(const Prop&) = delete;
    Prop& operator=(const Prop&) = delete;

    ~Prop() { ClearSubscriptions(); }

    [[nodiscard]] const T& Value() const { return _value; }

    // Stores v and then calls every subscriber in order, unless v equals the current value.
    void SetValue(T v) {
        if (Equal(_value, v))
            return;
        _value = v;
        // The snapshot keeps the callbacks alive even if one of them changes the list or destroys this Prop.
        const auto snapshot = _render.load();
        if (!snapshot)
            return;
        for (const auto& entry : *snapshot)
            entry.Handler(v);
    }

    // Makes f the one subscription of owner, at the end of the list, and calls f alone with the current
    // value. An empty f changes nothing.
    void Subscribe(const void* owner, SampleEventHandler f) {
        if (!owner)
            throw ArgumentNullException("owner");
        if (!f)
            return;
        Update([&](List& list) {
            Remove(list, owner);
            list.push_back(Entry{owner, f});
        });
        const T current = _value;
        f(current);
    }

    // Removes owner's subscription, if any.
    void Unsubscribe(const void* owner) {
        Update([&](List& list) { Remove(list, owner); });
    }

    void ClearSubscriptions() noexcept {
        if (!_render.load())
            return;
        _render.store(nullptr);
    }

    [[nodiscard]] bool IsSubscribed(const void* owner) const {
        const auto list = _render.load();
        return list && std::any_of(list->begin(), list->end(), [&](const Entry& e) { return e.Owner == owner; });
    }

    // The value's own text; no text for an empty reference.
    [[nodiscard]] std::optional<std::string> ToString() const {
        if constexpr (detail::IsSharedPtr<T>::value) {
            if (!_value)
                return std::nullopt;
            return detail::ObjectText(*_value);
        } else {
            return detail::ObjectText(_value);
        }
    }

private:
    struct Entry {
        const void* Owner;
        SampleEventHandler Handler;
    };
    using List = std::vector<Entry>;

    // References (shared_ptr) compare by the objects they point to; both empty are equal.
    static bool Equal(const T& current, const T& v) {
        if constexpr (detail::IsSharedPtr<T>::value) {
            if (!current || !v)
                return !current && !v;
            return *current == *v;
        } else {
            return current == v;
        }
    }

    static void Remove(List& list, const void* owner) {
        const auto it = std::find_if(list.rbegin(), list.rend(), [&](const Entry& e) { return e.Owner == owner; });
        if (it != list.rend())
            list.erase(std::next(it).base());
    }

    // Replaces the whole list by compare-and-swap, so that concurrent changes are not lost.
    template <typename Change> void Update(Change change) {
        auto current = _render.load();
        for (;;) {
            auto next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
            change(*next);
            std::shared_ptr<const List> replacement;
            if (!next->empty())
                replacement = std::move(next);
            if (_render.compare_exchange_weak(current, replacement))
                return;
        }
    }

    std::atomic<std::shared_ptr<const List>> _render;
    T _value{};
};

} // namespace zodi
