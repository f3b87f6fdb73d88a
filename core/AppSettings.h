#pragma once
// The persistent settings store, as callbacks that the presentation fills once at start-up.

#include <functional>
#include <string>

#include "core/Task.h"

namespace zodi {

class AppSettings {
public:
    using HasKeyDelegate = std::function<bool(const std::string& key)>;
    using AddDelegate = std::function<void(const std::string& key, const std::string& value)>;
    using SaveDelegate = std::function<Task<>()>;

    struct Table {
        HasKeyDelegate ContainsKey;
        AddDelegate Add;
        SaveDelegate SaveAsync;
    };

    // The one key the puzzles use: present once the player accepted to rate the application.
    static inline const std::string RateAcceptedKey = "RateAccepted";

    static void Fill(Table table);

    // False while no store is installed.
    static bool ContainsKey(const std::string& key);
    static void Add(const std::string& key, const std::string& value);
    // Completes when the store has been written to persistent storage.
    static Task<> SaveAsync();

private:
    static Table& Entries();
};

} // namespace zodi
