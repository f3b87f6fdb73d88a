// PGN records as a file holds them: any text gives records or an exception, and the records'
// positions and solutions are read the way an import reads them.

#include "FuzzSupport.h"
#include "board/Position.h"
#include "notation/PGNParser.h"

using namespace zodi;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<PgnModel> records;
    try {
        records = PGNParser::Parse(fuzz::Text(data, size));
    } catch (const std::exception&) {
        return 0;
    }
    fuzz::Check(!records.empty(), "no record, not even an empty one");
    for (PgnModel& record : records) {
        try {
            record.ResolveMoveText();
            fuzz::Check(record.Movetext.size() <= kMaxMovetextLength, "an over-long movetext is read");
        } catch (const std::exception&) {
        }
        if (!record.FEN)
            continue;
        try {
            BoardVM board(BoardVM::Detached{});
            LoadPosition(board, *record.FEN);
        } catch (const std::exception&) {
        }
    }
    return 0;
}
