#pragma once
// A problem's Id: its pack and its place in the pack, counted from 1. The database numbers every
// problem so (pack 3's first problem is 3001), and the pack of an Id is read back from it.

namespace zodi {

struct ProblemId {
    int Pack = 0;
    int Position = 0;

    // A pack holds positions 1 to MaxPosition; one more would be the next pack's first Id.
    static constexpr int MaxPosition = 999;

    [[nodiscard]] static constexpr ProblemId FromValue(int id) { return {id / 1000, id % 1000}; }
    [[nodiscard]] constexpr int Value() const { return Pack * 1000 + Position; }

    bool operator==(const ProblemId&) const = default;
};

} // namespace zodi
