/*
 * Compares the problems stored in the database with those solved, and replays their solutions on a
 * board. ValidateAll hands the work to Validate, which checks in parallel through Playback,
 * records each outcome in the database and returns the failures; only then does ValidateAll throw.
 * CheckPackMinimums stands apart and needs nothing but the pack sizes.
 */
#include "tools/BuildValidation.h"

#include <utility>
#include <vector>

#include "board/BoardVM.h"
#include "database/DatabaseService.h"
#include "notation/PgnModel.h"
#include "tools/Parallel.h"

namespace zodi::tool::build {

namespace {

// The fewest problems a pack may hold (index 1 ... 5): pack 1's come from an exhaustive search of
// four and five units; packs 4 and 5 take only so many forced checks.
constexpr std::array<int, kPacks + 1> kPackMinimums = {0, 400, 400, 400, 500, 500};

// Reads every problem back from the file, checks that its position and solution are the ones solved
// and that the solution plays back on the board; marks each problem, all in one transaction.
std::vector<std::string> Validate(const std::map<std::string, const SourceProblem*>& solved, int threads) {
    const std::vector<PgnModel> stored = DatabaseService::GetNonValidatedProblems();
    // One slot per problem, made before the threads start: each call writes only its own index, so
    // no lock is needed.
    std::vector<std::string> faults(stored.size());
    Parallel(stored.size(), threads, [&](std::size_t i) {
        const PgnModel& model = stored[i];
        // The key is the raw FEN text, so the stored position must match the solved one character
        // for character.
        const auto source = solved.find(model.FEN->Raw());
        std::string fault;
        if (source == solved.end())
            fault = "the position is not one of the sources";
        else if (source->second->Solution != model.Movetext)
            fault = "the solver gives " + source->second->Solution;
        else
            fault = Playback(model.FEN->Raw(), model.Movetext);
        if (!fault.empty())
            faults[i] =
                "problem " + std::to_string(model.Id) + " (" + model.FEN->Raw() + ", " + model.Movetext + "): " + fault;
    });
    // Collected in stored order after the parallel part, so the failures come in the same order
    // whatever the number of threads.
    std::vector<std::pair<int, bool>> outcomes;
    std::vector<std::string> failures;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        outcomes.emplace_back(stored[i].Id, faults[i].empty());
        if (!faults[i].empty())
            failures.push_back(faults[i]);
    }
    // Failed problems are passed on too, marked false, before ValidateAll throws.
    DatabaseService::SetProblemsAsValidated(outcomes);
    return failures;
}

} // namespace

std::string Playback(const std::string& fenText, const std::string& movetext) {
    PgnModel model;
    model.FEN.emplace(fenText);
    model.FEN->AnalyzePieces();
    model.Movetext = movetext;
    model.ResolveMoveText();
    // Flattens numbered moves into half-moves: the key with its reply, then the mate, make two
    // entries in Moves but three here. The pointers lead into model, which must stay alive and
    // unchanged.
    std::vector<const PgnMoveModel*> moves;
    for (const PgnMoveModel& move : model.Moves) {
        moves.push_back(&move);
        if (move.CounterMove)
            moves.push_back(move.CounterMove.get());
    }
    if (moves.size() != 3)
        return "the solution has " + std::to_string(moves.size()) + " half-moves, not 3";
    BoardVM board(BoardVM::Detached{});
    board.Reset();
    board.SetPieces(*model.FEN);
    board.ActivePlayer = PgnPlayer::White;
    for (const PgnMoveModel* move : moves) {
        const HistoryEntry entry = board.MovePiece(*move);
        if (!entry)
            return "the move " + move->Command() + " cannot be played";
        // The notation must match exactly, check and mate signs included: a stored "Qg7" fails if
        // the board writes "Qg7#".
        if (entry->PgnCommand != move->Command())
            return "the board writes " + entry->PgnCommand + " for the stored " + move->Command();
    }
    // Mate is judged by the board's own notation for the last move.
    if (board.History.back()->PgnCommand.find('#') == std::string::npos)
        return "the last move does not mate";
    return {};
}

void ValidateAll(const std::map<std::string, const SourceProblem*>& solved, int threads) {
    const std::vector<std::string> failures = Validate(solved, threads);
    if (failures.empty())
        return;
    std::string message = std::to_string(failures.size()) + " problems do not validate:";
    // The first line gives the full count, but at most 20 failures are listed: 35 failures give 20
    // lines of detail.
    for (std::size_t i = 0; i < failures.size() && i < 20; ++i)
        message += "\n  " + failures[i];
    throw BuildError(message);
}

void CheckPackMinimums(const PackSizes& sizes) {
    // Pack numbers start at 1 and kPackDefinitions at 0, hence pack - 1 for the title. A pack of
    // exactly the minimum passes: 500 is enough for pack 4, 499 throws.
    for (int pack = 1; pack <= kPacks; ++pack) {
        const int minimum = kPackMinimums[pack];
        if (sizes[pack] < minimum)
            throw BuildError(std::string(kPackDefinitions[pack - 1].Title) + " holds " + std::to_string(sizes[pack]) +
                             " problems; it needs at least " + std::to_string(minimum));
    }
}

} // namespace zodi::tool::build
