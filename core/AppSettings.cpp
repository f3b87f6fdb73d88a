/*
 * Routes settings calls through one shared table of callbacks, each of which may be empty.
 */
#include "core/AppSettings.h"

namespace zodi {

AppSettings::Table& AppSettings::Entries() {
    // Constructed on first use, so Fill does not depend on static initialisation order between
    // source files.
    static Table table;
    return table;
}

void AppSettings::Fill(Table table) { Entries() = std::move(table); }

bool AppSettings::ContainsKey(const std::string& key) {
    const auto& entry = Entries().ContainsKey;
    return entry && entry(key);
}

void AppSettings::Add(const std::string& key, const std::string& value) {
    if (const auto& entry = Entries().Add)
        entry(key, value);
}

Task<> AppSettings::SaveAsync() {
    if (const auto& entry = Entries().SaveAsync)
        return entry();
    return Task<>::Completed();
}

} // namespace zodi
