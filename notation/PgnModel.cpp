#include "notation/PgnModel.h"

#include <cctype>

namespace zodi {

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Digits followed by one to three dots start at pos; returns the length of that number, or 0.
size_t MoveNumberAt(const std::string& text, size_t pos) {
    size_t i = pos;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    if (i == pos || i >= text.size() || text[i] != '.')
        return 0;
    size_t dots = 0;
    while (i + dots < text.size() && text[i + dots] == '.' && dots < 3)
        ++dots;
    return i - pos + dots;
}

} // namespace

// Same chunks as the expression [0-9]+[.]{1,3}((?![0-9]+\.{1,3}).)* : a move number, then
// everything up to the next move number or line feed.
std::vector<std::string> SplitMovetext(const std::string& movetext) {
    std::vector<std::string> chunks;
    size_t pos = 0;
    while (pos < movetext.size()) {
        const size_t numberLength = MoveNumberAt(movetext, pos);
        if (numberLength == 0) {
            ++pos;
            continue;
        }
        size_t end = pos + numberLength;
        while (end < movetext.size() && movetext[end] != '\n' && MoveNumberAt(movetext, end) == 0)
            ++end;
        chunks.push_back(movetext.substr(pos, end - pos));
        pos = end;
    }
    return chunks;
}

void PgnModel::ResolveMoveText() {
    if (_resolved)
        return;
    Moves.clear();
    for (const std::string& chunk : SplitMovetext(Movetext))
        Moves.emplace_back(chunk);
    _resolved = true;
}

} // namespace zodi
