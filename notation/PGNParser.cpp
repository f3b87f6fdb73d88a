/*
 * Turns PGN text into problem records in one walk over its lines, filling one record at a time. A
 * flag tells whether the current line belongs to the headers or to the movetext, and blank lines
 * flip it; the flip out of the movetext hands the record over. Header lines are matched against a
 * fixed tag list whose positions double as PgnTags values, so the two orders must agree. Nothing
 * here catches what the FEN model throws, so one malformed FEN ends the whole parse.
 */
#include "notation/PGNParser.h"

#include "notation/enums/PgnTags.h"

namespace zodi {

namespace {

bool IsBlank(const std::string& line) { return Trim(line).empty(); }

// Every occurrence, left to right, in one pass.
void RemoveAll(std::string& text, const std::string& what) {
    std::string kept;
    kept.reserve(text.size());
    // The search resumes after each match, so text joined by a removal is not matched again. An
    // empty what would keep the loop from advancing.
    size_t from = 0;
    for (size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, from)) {
        kept.append(text, from, pos - from);
        from = pos + what.size();
    }
    kept.append(text, from, std::string::npos);
    text = std::move(kept);
}

} // namespace

const std::vector<std::string>& PGNParser::SupportedTags() {
    static const std::vector<std::string> tags = {"Event", "Site", "Date", "Round", "White", "Black", "Result", "FEN"};
    return tags;
}

std::vector<PgnModel> PGNParser::Parse(const std::string& data) {
    std::vector<PgnModel> result;
    PgnModel current;
    bool inMovetext = false;

    size_t pos = 0;
    while (pos <= data.size()) {
        size_t end = data.find_first_of("\r\n", pos);
        const bool last = end == std::string::npos;
        if (last)
            end = data.size();
        const std::string line = data.substr(pos, end - pos);
        if (last && pos == data.size())
            break; // no line after a final line break
        if (inMovetext)
            current.Movetext += line;
        else
            FillLine(line, current);
        if (IsBlank(line)) {
            if (inMovetext) {
                result.push_back(std::move(current));
                current = PgnModel();
                inMovetext = false;
            } else {
                inMovetext = true;
            }
        }
        if (last)
            break;
        pos = end + 1;
        // CR LF counts as one break; otherwise its LF would read as a blank line and flip the
        // state.
        if (data[end] == '\r' && pos < data.size() && data[pos] == '\n')
            ++pos;
    }
    // Hands over a game that no blank line closed; empty text therefore still gives one record.
    result.push_back(std::move(current));
    return result;
}

void PGNParser::FillLine(const std::string& line, PgnModel& model) {
    const auto& tags = SupportedTags();
    for (size_t i = 0; i < tags.size(); ++i) {
        const std::string& tag = tags[i];
        if (line.rfind("[" + tag, 0) != 0)
            continue;
        std::string value = GetLineValue(line, tag);
        switch (static_cast<PgnTags>(i)) {
        case PgnTags::Event: model.Event = std::move(value); break;
        case PgnTags::Site: model.Site = std::move(value); break;
        case PgnTags::Date: model.Date = std::move(value); break;
        case PgnTags::Round: model.Round = std::move(value); break;
        case PgnTags::White: model.White = std::move(value); break;
        case PgnTags::Black: model.Black = std::move(value); break;
        case PgnTags::Result: model.Result = std::move(value); break;
        // Building the FEN model splits the text at once and can throw; a repeated tag replaces
        // the earlier value.
        case PgnTags::FEN: model.FEN.emplace(std::move(value)); break;
        }
    }
}

std::string PGNParser::GetLineValue(const std::string& line, const std::string& tag) {
    // For the tag Round, [Round "3"] becomes 3"] and then 3.
    std::string value = line;
    RemoveAll(value, "[" + tag + " \"");
    RemoveAll(value, "\"]");
    return value;
}

} // namespace zodi
