/*
 * Condenses judged problems into flat records and prints statistics about them. FactsOf turns the
 * terms of one problem into a ProblemFacts, and PrintFigures only counts and averages such
 * records. PrintDatabaseFigures joins the two: it reads the rows, judges them in parallel, then
 * marks near-copies in one ordered pass before printing. The order of the problems matters to the
 * result, since both the near-copies and the tenths follow it.
 */
#include "tools/ProblemFigures.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>

#include "board/Position.h"
#include "board/ProblemRules.h"
#include "board/Twins.h"
#include "notation/PgnModel.h"
#include "tools/Parallel.h"
#include "tools/ProblemRating.h"

namespace zodi::tool {

namespace {

int Points(PgnChessPiece kind) {
    switch (kind) {
    case PgnChessPiece::Pawn: return 1;
    case PgnChessPiece::Knight:
    case PgnChessPiece::Bishop: return 3;
    case PgnChessPiece::Rook: return 5;
    case PgnChessPiece::Queen: return 9;
    default: return 0;
    }
}

// Units and material, from the diagram.
void AddPositionFacts(ProblemFacts& facts, const std::string& fen) {
    BoardVM board(BoardVM::Detached{});
    LoadPosition(board, fen);
    for (const TileVM& tile : board.Tiles()) {
        if (!tile.Piece)
            continue;
        // Kings count as units too, though Points gives them 0 and so leaves the material
        // unchanged.
        ++facts.Units;
        (tile.Piece->IsBlack ? facts.BlackMaterial : facts.WhiteMaterial) += Points(tile.Piece->Piece);
    }
}

std::string Percent(int part, int whole) {
    if (!whole)
        return "-";
    // Adding half of the whole before the integer division rounds to the nearest percent, halves
    // upwards: 1 of 8 gives (100 + 4) / 8 = 13, 2 of 3 gives (200 + 1) / 3 = 67.
    return std::to_string((100 * part + whole / 2) / whole) + " %";
}

} // namespace

const char* OriginName(Origin origin) {
    return origin == Origin::Composed ? "composed" : origin == Origin::Game ? "game" : "generated";
}

// Leaves Pack and NearCopy at their defaults, because they depend on the set and not on the one
// problem; the caller fills them in.
ProblemFacts FactsOf(const ProblemTerms& terms, const std::string& fen, const std::string& defence, Origin from,
                     int rating) {
    ProblemFacts facts;
    facts.From = from;
    AddPositionFacts(facts, fen);
    // A check outranks a capture, so a key that does both is 0.
    facts.KeyKind = terms.KeyChecks ? 0 : terms.KeyCaptures ? 1 : 2;
    // The mate-in-two test comes first because front() on an empty list of keys is undefined.
    facts.PromotionKey = terms.Solution.IsMateInTwo() && terms.Solution.Keys.front().Move.Promotion.has_value();
    facts.QueenKey = terms.KeyPromotesToQueen;
    facts.ForcedCheck = terms.IsForcedCheck();
    facts.TakesFlight = terms.TakesFlight();
    facts.GivesFlight = terms.GivesFlight();
    facts.Zugzwang = terms.IsZugzwang();
    facts.Threats = terms.Threats;
    facts.Variations = terms.Variations();
    facts.Defences = static_cast<int>(terms.Solution.Defences.size());
    facts.Tries = terms.Solution.Tries;
    facts.Effort = terms.Solution.Nodes;
    // StoredDual stays false when no line matches the stored defence.
    for (const DefenceLine& line : terms.Solution.Defences)
        if (line.Move.Command == defence)
            facts.StoredDual = DistinctMates(line.Mates).size() > 1;
    // Must come last: ModelRating reads the key, flight, count, material and effort fields set
    // above.
    facts.Rating = from == Origin::Game ? rating : ModelRating(facts);
    return facts;
}

void PrintFigures(std::ostream& out, const std::vector<ProblemFacts>& problems, int packs) {
    out << "  figures (pack, origin: problems; two or more variations, key takes a flight, gives a flight, "
           "promotes to a queen, checks, forced check; stored line with a dual, near-copies):\n";
    for (int pack = 1; pack <= packs; ++pack) {
        // Origin 3 is no Origin value but the sum over the whole pack, so the filter and the label
        // below test origin < 3 before using it.
        for (int origin = 0; origin <= 3; ++origin) {
            int n = 0, variations = 0, takes = 0, gives = 0, queen = 0, checks = 0, forced = 0, duals = 0, copies = 0;
            for (const ProblemFacts& f : problems) {
                if (f.Pack != pack || (origin < 3 && static_cast<int>(f.From) != origin))
                    continue;
                ++n;
                variations += f.Variations >= 2;
                takes += f.TakesFlight;
                gives += f.GivesFlight;
                queen += f.QueenKey;
                checks += f.KeyKind == 0;
                forced += f.ForcedCheck;
                duals += f.StoredDual;
                copies += f.NearCopy;
            }
            // An origin without problems in the pack gets no line, so the percentages below never
            // divide by zero.
            if (!n)
                continue;
            out << "    " << pack << ", " << (origin < 3 ? OriginName(static_cast<Origin>(origin)) : "all") << ": " << n
                << "; " << Percent(variations, n) << ", " << Percent(takes, n) << ", " << Percent(gives, n) << ", "
                << Percent(queen, n) << ", " << Percent(checks, n) << ", " << Percent(forced, n) << "; " << duals
                << ", " << copies << '\n';
        }
    }
    const auto tenths = [&](const char* what, const auto& value) {
        out << "  " << what << ", mean of each tenth of each pack:\n";
        for (int pack = 1; pack <= packs; ++pack) {
            std::vector<double> values;
            for (const ProblemFacts& f : problems)
                if (f.Pack == pack)
                    values.push_back(value(f));
            if (values.empty())
                continue;
            out << "    " << pack << ":";
            for (std::size_t tenth = 0; tenth < 10; ++tenth) {
                // Integer bounds split the values without gap or overlap even when ten does not
                // divide them: 25 values give 0 to 2, then 2 to 5, and the last ends at 25. With
                // fewer than ten values some tenths are empty and print 0.
                const std::size_t begin = tenth * values.size() / 10, end = (tenth + 1) * values.size() / 10;
                double sum = 0;
                for (std::size_t i = begin; i < end; ++i)
                    sum += values[i];
                char mean[16];
                std::snprintf(mean, sizeof mean, " %.0f", end > begin ? sum / static_cast<double>(end - begin) : 0.0);
                out << mean;
            }
            out << '\n';
        }
    };
    tenths("rating", [](const ProblemFacts& f) { return static_cast<double>(f.Rating); });
    tenths("effort (the solver's nodes)", [](const ProblemFacts& f) { return static_cast<double>(f.Effort); });
}

int PrintDatabaseFigures(const std::string& file, std::ostream& out) {
    struct Row {
        int Pack;
        std::string Fen, Solution;
        Origin From;
        int Rating, Units;
    };
    std::vector<Row> rows;
    {
        SQLite::Database db(file, SQLite::OPEN_READONLY);
        // The order by Id decides which of two near-copies counts as the earlier one, and which
        // tenth of its pack a problem falls in.
        SQLite::Statement query(db, R"(SELECT "GroupId", "FEN", "Solution", "Composer", "PuzzleId", "Rating",
                                              "PiecesCount" FROM "PgnRecord" ORDER BY "Id")");
        while (query.executeStep()) {
            // The composer is looked at first, so a row with both a composer and a puzzle id
            // counts as composed.
            const Origin from = !query.getColumn(3).getString().empty()   ? Origin::Composed
                                : !query.getColumn(4).getString().empty() ? Origin::Game
                                                                          : Origin::Generated;
            rows.push_back({query.getColumn(0).getInt(), query.getColumn(1).getString(), query.getColumn(2).getString(),
                            from, query.getColumn(5).getInt(), query.getColumn(6).getInt()});
        }
    }
    std::vector<ProblemFacts> problems(rows.size());
    // Half the hardware threads, but at least one, also when the count is unknown and reported as
    // 0. Each job writes only its own element of the presized vector, so no lock is needed.
    Parallel(rows.size(), static_cast<int>(std::max(1U, std::thread::hardware_concurrency() / 2)), [&](std::size_t i) {
        const Row& row = rows[i];
        const ProblemVerdict verdict = ExamineProblem(row.Fen, true);
        PgnModel model;
        model.Movetext = row.Solution;
        model.FEN.emplace(row.Fen);
        model.FEN->AnalyzePieces();
        model.ResolveMoveText();
        // Black's answer to the first move of the stored solution; empty when there is no move or
        // no answer.
        const std::string defence =
            !model.Moves.empty() && model.Moves.front().CounterMove ? model.Moves.front().CounterMove->Command() : "";
        problems[i] = FactsOf(verdict.Terms, row.Fen, defence, row.From, row.Rating);
        // Replaces the model's rating for composed and generated problems; for a game problem
        // FactsOf has already taken the same number.
        if (row.Rating > 0)
            problems[i].Rating = row.Rating; // as the file holds it
        problems[i].Pack = row.Pack;
    });
    // Kept out of the parallel jobs, since each answer depends on the positions admitted before
    // it.
    CopyFilter copies;
    int packs = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        problems[i].NearCopy = copies.Admit(rows[i].Fen) != Copy::None;
        packs = std::max(packs, problems[i].Pack);
    }
    PrintFigures(out, problems, packs);
    return 0;
}

} // namespace zodi::tool
