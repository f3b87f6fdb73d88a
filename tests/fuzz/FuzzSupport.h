#pragma once
// Shared by the fuzz targets: the input as text, and checks that abort with a message, so that
// libFuzzer keeps the input that broke them.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "board/BoardVM.h"
#include "board/Position.h"

namespace zodi::fuzz {

inline std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

inline void Check(bool condition, const std::string& what) {
    if (!condition)
        Fail(what);
}

// Loads the position; false when it is refused, as most inputs are.
inline bool Load(BoardVM& board, const std::string& fen) {
    try {
        LoadPosition(board, fen);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The pieces, moved flags and en-passant flags of a board.
inline std::string Snapshot(const BoardVM& board) {
    std::string text;
    for (const TileVM& tile : board.Tiles()) {
        if (tile.Piece)
            text += tile.Coordinates.ToString() + tile.Piece->ToString() + (tile.Piece->MovedOnce ? "*" : "") + ' ';
        if (tile.EnPassant)
            text += tile.Coordinates.ToString() + "ep ";
    }
    return text;
}

} // namespace zodi::fuzz
