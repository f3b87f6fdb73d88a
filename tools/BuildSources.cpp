/*
 * Turns tab-separated text into SourceProblem records and stops with a BuildError at the first
 * malformed line. ReadSources picks and orders the files, ReadSource walks the lines of one file,
 * and ReadProblem builds a record through ReadPosition and ReadOrigin. The header line fixes the
 * kind for the whole file and the column map used for later field lookups, while a run named in a
 * '#' line is carried into the generated problems below it. An illegal but well-formed position is
 * no error: its record goes on with Rejection set. Order is given last, once the problems are
 * sorted by kind.
 */
#include "tools/BuildSources.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>

#include "board/FenSquares.h"
#include "board/Legality.h"
#include "notation/PgnFenModel.h"

namespace zodi::tool::build {

namespace fs = std::filesystem;

namespace {

// Empty fields are kept, so "a", two tabs and "b" give three fields, and a tab at the end gives an
// empty last one. ReadSource relies on this when it compares the number of fields with the
// header's.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

// "Loyd, Samuel; Baird, Edith" -> "Samuel Loyd and Edith Baird".
std::string ComposerNames(const std::string& authors) {
    std::string result;
    std::size_t start = 0;
    // With start equal to the size, substr still returns an empty text, which is skipped below; so
    // a closing ';' adds no name, and an empty column gives an empty result that ReadOrigin
    // refuses.
    while (start <= authors.size()) {
        std::size_t end = authors.find(';', start);
        if (end == std::string::npos)
            end = authors.size();
        std::string name = Trim(authors.substr(start, end - start));
        // Only the first comma splits the name; a name without one stays as written.
        if (const std::size_t comma = name.find(','); comma != std::string::npos)
            name = Trim(name.substr(comma + 1)) + " " + Trim(name.substr(0, comma));
        if (!name.empty())
            result += (result.empty() ? "" : " and ") + name;
        start = end + 1;
    }
    return result;
}

// A recorded text; the collection writes "None" where nothing was recorded.
std::string Recorded(const std::string& text) {
    std::string value = Trim(text);
    return value == "None" ? std::string() : value;
}

int CountPieces(const PgnFenModel& fen) { return static_cast<int>(fen.Pieces.size()); }

using Columns = std::map<std::string, std::size_t>; // name -> index

// The kind of problems that a header's columns describe; fills the columns.
Kind ReadHeader(const std::vector<std::string>& header, const std::string& where, Columns& column) {
    // Columns are found by name, so they may stand in any order and extra ones do no harm. If a
    // name occurs twice, the later column wins.
    for (std::size_t i = 0; i < header.size(); ++i)
        column[header[i]] = i;
    const auto has = [&](std::initializer_list<const char*> names) {
        return std::all_of(names.begin(), names.end(), [&](const char* n) { return column.count(n) > 0; });
    };
    // The tests run in a fixed order and the first match decides: a header with the columns of two
    // kinds counts as the earlier one.
    if (has({"fen", "pieces", "authors", "source", "date"}))
        return Kind::Composed;
    if (has({"fen", "pieces", "puzzle_id", "rating"}))
        return Kind::Game;
    if (has({"fen", "pieces", "candidate"}))
        return Kind::Generated;
    throw BuildError(where + ": unknown header; expected the columns of composed problems (fen, pieces, "
                             "authors, source, date), of game problems (fen, pieces, puzzle_id, rating) "
                             "or of generated problems (fen, pieces, candidate)");
}

// Counts the pieces of the problem's position, or rejects a well-formed position that no game reaches.
void ReadPosition(SourceProblem& problem) {
    const std::string& where = problem.Where;
    try {
        PgnFenModel fen(problem.Fen);
        fen.AnalyzePieces();
        // Thrown inside the try on purpose of the handler below, which adds the file and line.
        // Black to move therefore ends the build instead of becoming a rejection.
        if (fen.ActiveColor() != "w")
            throw BuildError("White must be to move");
        problem.Pieces = CountPieces(fen);
    } catch (const BuildError& e) {
        // This handler must stand before the one for std::exception, which would also catch a
        // BuildError and might turn it into a rejection.
        throw BuildError(where + ": bad position " + Quote(problem.Fen) + ": " + e.what());
    } catch (const std::exception& e) {
        // A well-formed position that no game reaches is left out like every other such position.
        const FenSquares squares = ReadFenSquares(problem.Fen);
        std::istringstream fields(problem.Fen);
        const bool sixFields = std::distance(std::istream_iterator<std::string>(fields), {}) == 6;
        // Reachability is asked about only when the squares fit the board and the text has all six
        // FEN fields; otherwise the fault stays empty and the line is an error.
        const std::string fault = squares.Fits && sixFields ? ReachabilityFault(problem.Fen) : std::string();
        // An empty fault means that the exception had some other cause, so the line is reported as
        // bad input with the first message.
        if (fault.empty() || !squares.WhiteToMove)
            throw BuildError(where + ": bad position " + Quote(problem.Fen) + ": " + e.what());
        problem.Rejection = "cannot arise in a game: " + fault;
        problem.Illegal = true;
        // The model failed, so the pieces are counted from the squares, where 0 is an empty one:
        // 59 zeros give 5 pieces. ReadProblem compares this number with the pieces column for
        // illegal positions too.
        problem.Pieces = static_cast<int>(64 - std::count(squares.Squares.begin(), squares.Squares.end(), 0));
    }
}

// The origin columns of the problem's kind; a generated problem names the run of its file ("seed 1",
// "search --pieces 5-5 --radius 3").
void ReadOrigin(SourceProblem& problem, const std::function<std::string(const char*)>& field, const std::string& run) {
    const std::string& where = problem.Where;
    switch (problem.Type) {
    case Kind::Composed:
        problem.Origin.Composer = ComposerNames(field("authors"));
        problem.Origin.Source = Recorded(field("source"));
        problem.Origin.Year = Recorded(field("date"));
        // Only the composer is required; source and date may be empty, also after Recorded has
        // dropped a "None".
        if (problem.Origin.Composer.empty())
            throw BuildError(where + ": the composer is missing");
        break;
    case Kind::Game:
        problem.Origin.PuzzleId = Trim(field("puzzle_id"));
        if (problem.Origin.PuzzleId.empty())
            throw BuildError(where + ": the puzzle id is missing");
        try {
            problem.Origin.Rating = ParseInt(field("rating"));
        } catch (const std::exception&) {
            throw BuildError(where + ": rating is not a whole number: " + Quote(field("rating")));
        }
        break;
    case Kind::Generated: try { ParseInt(field("candidate"));
        } catch (const std::exception&) {
            // Candidates beyond 32 bits are fine; only the digits matter.
            const std::string c = Trim(field("candidate"));
            if (c.empty() || c.find_first_not_of("0123456789") != std::string::npos)
                throw BuildError(where + ": candidate is not a whole number: " + Quote(field("candidate")));
        }
        // With the run "seed 1" and candidate 17 the text after the fixed name is " (seed 1, no.
        // 17)". Without a run from a comment line it says "seed ?".
        problem.Origin.Source = std::string(ProblemOrigin::kGeneratedSource) + " (" +
                                (run.empty() ? std::string("seed ?") : run) + ", no. " + Trim(field("candidate")) + ")";
        break;
    }
}

// One data line of a source file.
SourceProblem ReadProblem(const std::vector<std::string>& fields, const Columns& column, Kind kind,
                          const std::string& where, const std::string& run) {
    // Both lookups depend on earlier checks: ReadHeader has found the columns this kind needs, and
    // ReadSource has matched the number of fields to the header, so the index is in range.
    const auto field = [&](const char* n) { return fields[column.at(n)]; };
    SourceProblem problem;
    problem.Type = kind;
    problem.Where = where;
    problem.Fen = Trim(field("fen"));
    // Must come before the comparison below, since it sets problem.Pieces. It also throws for a
    // position that cannot be read.
    ReadPosition(problem);
    int pieces = 0;
    try {
        pieces = ParseInt(field("pieces"));
    } catch (const std::exception&) {
        throw BuildError(where + ": pieces is not a whole number: " + Quote(field("pieces")));
    }
    if (pieces != problem.Pieces)
        throw BuildError(where + ": pieces says " + std::to_string(pieces) + " but the position holds " +
                         std::to_string(problem.Pieces));
    ReadOrigin(problem, field, run);
    return problem;
}

} // namespace

void ReadSource(const fs::path& path, std::vector<SourceProblem>& out) {
    std::ifstream in(path);
    if (!in)
        throw BuildError("cannot read " + path.string());
    const std::string name = path.string();
    std::string line, run;
    std::vector<std::string> header;
    Kind kind = Kind::Composed;
    int lineNumber = 0;
    Columns column;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so that Where gives the line number an editor shows.
        ++lineNumber;
        // Files with CRLF line ends may keep the '\r', which would otherwise stick to the last
        // column's name or value.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string where = name + ":" + std::to_string(lineNumber);
        if (line.empty())
            continue;
        if (line.front() == '#') {
            // The seed starts 7 characters after the match and ends at the next space: "--seed 42
            // --n 9" gives "seed 42". With no further space the length is huge and substr stops at
            // the end of the line. The run holds until a later comment names another.
            if (const std::size_t at = line.find("--seed "); at != std::string::npos)
                run = "seed " + Trim(line.substr(at + 7, line.find(' ', at + 7) - at - 7));
            else if (const std::size_t search = line.find("zodi-tool search "); search != std::string::npos)
                run = "search " + Trim(line.substr(search + 17));
            continue;
        }
        const std::vector<std::string> fields = SplitTabs(line);
        // The first line that is neither blank nor a comment is the header.
        if (header.empty()) {
            header = fields;
            kind = ReadHeader(header, where, column);
            continue;
        }
        if (fields.size() != header.size())
            throw BuildError(where + ": expected " + std::to_string(header.size()) + " tab-separated fields, found " +
                             std::to_string(fields.size()));
        out.push_back(ReadProblem(fields, column, kind, where, run));
    }
    // A file with a header but no problems is accepted; one with only blank lines and comments is
    // not.
    if (header.empty())
        throw BuildError(name + ": no header line");
}

std::vector<SourceProblem> ReadSources(const fs::path& data) {
    if (!fs::is_directory(data))
        throw BuildError("no data folder " + data.string());
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(data))
        if (entry.is_regular_file() && entry.path().extension() == ".tsv")
            files.push_back(entry.path());
    // A directory is listed in no set order; sorting makes the problems' order, and so the
    // selection, the same on every run.
    std::sort(files.begin(), files.end());
    if (files.empty())
        throw BuildError("no problem sources (*.tsv) in " + data.string());
    std::vector<SourceProblem> problems;
    for (const fs::path& file : files)
        ReadSource(file, problems);
    // The sort must be stable: within a kind, problems keep the order of their files and lines.
    std::stable_sort(problems.begin(), problems.end(),
                     [](const SourceProblem& a, const SourceProblem& b) { return a.Type < b.Type; });
    // Numbered only after the sort, because Select breaks ties by Order. Select also keeps
    // pointers to these elements, so the vector must outlive the selection and must not grow or be
    // sorted again.
    for (std::size_t i = 0; i < problems.size(); ++i)
        problems[i].Order = i;
    return problems;
}

} // namespace zodi::tool::build
