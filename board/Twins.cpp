#include "board/Twins.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "board/FenSquares.h"

namespace zodi {

namespace {

// Squares A1 = 0 ... H8 = 63 holding FEN letters, with the side to move and the castling and en
// passant fields.
struct Image {
    std::array<char, 64> Squares{};
    bool WhiteToMove = true;
    std::string Castling = "-";
    int EnPassant = -1;

    [[nodiscard]] std::string Text() const {
        std::string text(Squares.begin(), Squares.end());
        std::replace(text.begin(), text.end(), '\0', '.');
        return text + (WhiteToMove ? " w " : " b ") + Castling + " " + std::to_string(EnPassant);
    }
};

Image Read(const std::string& fen) {
    const FenSquares position = ReadFenSquares(fen);
    return {position.Squares, position.WhiteToMove, position.Castling, position.EnPassant};
}

// Transform t: bit 0 mirrors the files, bit 1 the ranks, bit 2 swaps ranks and files.
int Map(int square, int t) {
    int r = square / 8, c = square % 8;
    if (t & 1)
        c = 7 - c;
    if (t & 2)
        r = 7 - r;
    if (t & 4)
        std::swap(r, c);
    return r * 8 + c;
}

Image Transformed(const Image& image, int t, bool swapColours) {
    Image out;
    out.WhiteToMove = image.WhiteToMove != swapColours;
    out.Castling = image.Castling;
    const int mapping = swapColours ? t ^ 2 : t;
    for (int s = 0; s < 64; ++s) {
        char piece = image.Squares[s];
        if (piece && swapColours)
            piece = static_cast<char>(std::isupper(static_cast<unsigned char>(piece))
                                          ? std::tolower(static_cast<unsigned char>(piece))
                                          : std::toupper(static_cast<unsigned char>(piece)));
        out.Squares[Map(s, mapping)] = piece;
    }
    if (swapColours)
        for (char& right : out.Castling)
            right = static_cast<char>(std::isupper(static_cast<unsigned char>(right))
                                          ? std::tolower(static_cast<unsigned char>(right))
                                          : std::toupper(static_cast<unsigned char>(right)));
    if (image.EnPassant >= 0)
        out.EnPassant = Map(image.EnPassant, mapping);
    return out;
}

// Every image of the position under the symmetries it allows.
std::vector<Image> Images(const std::string& fen) {
    const Image image = Read(fen);
    const bool pawns = std::any_of(image.Squares.begin(), image.Squares.end(),
                                   [](char piece) { return piece == 'P' || piece == 'p'; });
    const bool castling = image.Castling != "-";
    // Castling fixes the files; pawns fix the direction of the ranks.
    const int transforms = castling ? 1 : pawns ? 2 : 8;
    std::vector<Image> images;
    for (int t = 0; t < transforms; ++t)
        for (const bool swap : {false, true})
            images.push_back(Transformed(image, t, swap));
    return images;
}

} // namespace

std::string TwinKey(const std::string& fen) {
    std::string best;
    for (const Image& image : Images(fen)) {
        std::string text = image.Text();
        if (best.empty() || text < best)
            best = std::move(text);
    }
    return best;
}

std::vector<std::string> DisplacedKeys(const std::string& fen) {
    std::vector<std::string> keys;
    for (Image& image : Images(fen)) {
        for (int s = 0; s < 64; ++s) {
            const char piece = image.Squares[s];
            if (!piece)
                continue;
            image.Squares[s] = 0;
            keys.push_back(image.Text() + " " + piece);
            image.Squares[s] = piece;
        }
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

} // namespace zodi
