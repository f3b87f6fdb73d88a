#include "notation/PgnModel.h"

#include <cctype>

#include "core/Errors.h"

namespace zodi {

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// At pos: the length of a move number (digits and one to three dots), or 0; digits sets the length
// of the run of digits there, so that a caller can step over a run that is no number in one go (no
// later digit of the run starts one either).
size_t MoveNumberAt(const std::string& text, size_t pos, size_t& digits) {
    size_t i = pos;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    digits = i - pos;
    if (i == pos || i >= text.size() || text[i] != '.')
        return 0;
    size_t dots = 0;
    while (i + dots < text.size() && text[i + dots] == '.' && dots < 3)
        ++dots;
    return i - pos + dots;
}

} // namespace

// Same chunks as the expression [0-9]+[.]{1,3}((?![0-9]+\.{1,3}).)* : a move number, then
// everything up to the next move number or line feed. Every character is looked at a bounded
// number of times.
std::vector<std::string> SplitMovetext(const std::string& movetext) {
    std::vector<std::string> chunks;
    size_t pos = 0;
    size_t digits = 0;
    while (pos < movetext.size()) {
        const size_t numberLength = MoveNumberAt(movetext, pos, digits);
        if (numberLength == 0) {
            pos += digits > 0 ? digits : 1;
            continue;
        }
        size_t end = pos + numberLength;
        while (end < movetext.size() && movetext[end] != '\n') {
            if (MoveNumberAt(movetext, end, digits) != 0)
                break;
            end += digits > 0 ? digits : 1;
        }
        chunks.push_back(movetext.substr(pos, end - pos));
        pos = end;
    }
    return chunks;
}

void PgnModel::ResolveMoveText() {
    if (_resolved)
        return;
    if (Movetext.size() > kMaxMovetextLength)
        throw InvalidArgumentException("Movetext error: longer than " + std::to_string(kMaxMovetextLength) +
                                           " characters: " + Quote(Movetext),
                                       "Movetext");
    Moves.clear();
    for (const std::string& chunk : SplitMovetext(Movetext))
        Moves.emplace_back(chunk);
    _resolved = true;
}

} // namespace zodi
