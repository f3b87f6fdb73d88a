#pragma once
// Reads PGN text holding any number of games into problem records.

#include <string>
#include <vector>

#include "notation/PgnModel.h"

namespace zodi {

class PGNParser {
public:
    // A game is a block of header lines, one blank line, the movetext lines and one blank line.
    static std::vector<PgnModel> Parse(const std::string& data);

private:
    static void FillLine(const std::string& line, PgnModel& model);
    static std::string GetLineValue(const std::string& line, const std::string& tag);
    static const std::vector<std::string>& SupportedTags();
};

} // namespace zodi
