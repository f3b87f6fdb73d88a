/*
 * Turns a kept write into one line of text and back. Encode escapes each text part before joining,
 * so the separators it adds are the only raw ones in the line; Decode can therefore split first
 * and unescape each part afterwards. Decode is strict: one malformed part rejects the whole line,
 * and no partly filled write is returned.
 */
#include "database/PendingWrite.h"

#include <charconv>
#include <vector>

namespace zodi {

namespace {

constexpr char kSeparator = ';';
constexpr std::size_t kMaxLine = 64 * 1024; // far more than any write holds: a longer line is forged

// The parameter is unsigned so that bytes from 0x80 up, as in UTF-8 text, don't count as negative
// and get escaped as control characters.
bool Escaped(unsigned char c) { return c == ';' || c == '=' || c == '%' || c < 0x20 || c == 0x7f; }

std::string Escape(std::string_view text) {
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (Escaped(c)) {
            out += '%';
            // The high four bits come first: ';' is 0x3B and becomes "%3B".
            out += hex[c >> 4];
            out += hex[c & 0xf];
        } else {
            out += ch;
        }
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Lower case is accepted too, although Escape writes upper case.
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Two digits must follow the percent sign: "%3B" at the end of the text passes, "%3" does
        // not.
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = HexDigit(text[i + 1]);
        const int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        out += static_cast<char>(high << 4 | low);
        i += 2;
    }
    return out;
}

// Gives at least one part, and empty parts are kept: "a;;b" gives "a", "" and "b". The parts are
// views into the line and last only as long as its text.
std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find(kSeparator, start);
        parts.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

} // namespace

std::string PendingWrite::Field(const std::string& name) const {
    const auto found = Fields.find(name);
    return found == Fields.end() ? std::string() : found->second;
}

std::string Encode(const PendingWrite& write) {
    std::string line = Escape(write.Kind) + kSeparator + std::to_string(write.Id) + kSeparator + Escape(write.Position);
    // The map iterates in name order, so equal writes give equal lines.
    for (const auto& [name, value] : write.Fields)
        line += kSeparator + Escape(name) + '=' + Escape(value);
    return line;
}

std::optional<PendingWrite> Decode(std::string_view line) {
    if (line.size() > kMaxLine)
        return std::nullopt;
    const std::vector<std::string_view> parts = Split(line);
    // Kind, Id and position are required; a write without fields has exactly these three parts.
    if (parts.size() < 3)
        return std::nullopt;
    PendingWrite write;
    const auto kind = Unescape(parts[0]);
    const auto position = Unescape(parts[2]);
    // An empty position is allowed, since a write may name its problem by Id alone.
    if (!kind || kind->empty() || !position)
        return std::nullopt;
    write.Kind = *kind;
    write.Position = *position;
    const std::string_view id = parts[1];
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), write.Id);
    // The number has to fill the whole part: "12x" stops early, "-3" is negative, and a value too
    // large for int sets the error.
    if (id.empty() || error != std::errc() || end != id.data() + id.size() || write.Id < 0)
        return std::nullopt;
    for (std::size_t i = 3; i < parts.size(); ++i) {
        // The first '=' ends the name; Encode writes one inside a name or value as "%3D".
        const std::size_t equals = parts[i].find('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        const auto name = Unescape(parts[i].substr(0, equals));
        const auto value = Unescape(parts[i].substr(equals + 1));
        if (!name || name->empty() || !value)
            return std::nullopt;
        // An empty value is kept as a field; when a name occurs twice, the later value wins.
        write.Fields[*name] = *value;
    }
    return write;
}

} // namespace zodi
