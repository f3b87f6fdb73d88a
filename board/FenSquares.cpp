/*
 * Converts between FEN text and a 64-square array. Reading takes the first four fields and ignores
 * the move counters, so writing a position back always ends in "0 1". A bad placement is reported
 * through Fits, not by an exception, so callers check it before relying on Squares.
 */
#include "board/FenSquares.h"

#include <sstream>
#include <string_view>

namespace zodi {

FenSquares ReadFenSquares(const std::string& fen) {
    std::istringstream in(fen);
    std::string placement, side = "w", castling = "-", enPassant = "-";
    in >> placement >> side >> castling >> enPassant;
    FenSquares position;
    // FEN starts at the eighth rank, hence row 7 counting down.
    int row = 7, col = 0;
    for (const char ch : placement) {
        if (ch == '/') {
            // Using &= keeps an earlier failure from being overwritten by a later good rank.
            position.Fits &= col == 8;
            --row;
            col = 0;
        } else if (ch >= '1' && ch <= '8') {
            col += ch - '0';
        } else if (row >= 0 && col < 8 && std::string_view("PNBRQKpnbrqk").find(ch) != std::string_view::npos) {
            position.Squares[row * 8 + col++] = ch;
        } else {
            position.Fits = false;
        }
    }
    // The last rank has no slash after it, so its width is checked here, along with the rank
    // count.
    position.Fits &= row == 0 && col == 8;
    position.WhiteToMove = side != "b";
    position.Castling = castling.empty() ? "-" : castling;
    // "e3" becomes 2 * 8 + 4 = 20; other text leaves -1 and does not affect Fits.
    if (enPassant.size() == 2 && enPassant[0] >= 'a' && enPassant[0] <= 'h' && enPassant[1] >= '1' &&
        enPassant[1] <= '8')
        position.EnPassant = (enPassant[1] - '1') * 8 + (enPassant[0] - 'a');
    return position;
}

int FenSquares::Units() const {
    int units = 0;
    for (const char piece : Squares)
        units += piece != 0;
    return units;
}

std::string WriteFen(const FenSquares& position) {
    std::string text;
    for (int row = 7; row >= 0; --row) {
        int empty = 0;
        for (int col = 0; col < 8; ++col) {
            const char piece = position.Squares[row * 8 + col];
            if (!piece) {
                ++empty;
                continue;
            }
            if (empty)
                text += static_cast<char>('0' + empty);
            empty = 0;
            text += piece;
        }
        // Writes the run that reaches the h-file: a lone king on e1 gives "4K3".
        if (empty)
            text += static_cast<char>('0' + empty);
        if (row)
            text += '/';
    }
    text += position.WhiteToMove ? " w " : " b ";
    text += position.Castling.empty() ? "-" : position.Castling;
    text += ' ';
    if (position.EnPassant >= 0) {
        text += static_cast<char>('a' + position.EnPassant % 8);
        text += static_cast<char>('1' + position.EnPassant / 8);
    } else {
        text += '-';
    }
    return text + " 0 1";
}

} // namespace zodi
