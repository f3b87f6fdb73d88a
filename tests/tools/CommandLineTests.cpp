// zodi-tool's command line: what each command says, and its exit status, when it is given too little,
// too much or something malformed; and the help and version texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/ToolProcess.h"

namespace zodi {
namespace {

// Runs zodi-tool through RunTool and checks its exit status, standard output and standard error.
// One parameterised test walks a table of CommandLine rows and compares both streams as whole
// texts, so a change to a message in the tool needs the same change in its row. The full help text
// is not spelled out: rows hold the placeholder {usage}, which the test swaps for what --help
// prints at that moment. A second test covers the help of single commands and looks just for
// fragments, leaving the rest of that wording free to change.
constexpr const char* kFen = "4k3/8/8/8/8/8/8/4K3 w - - 0 1";

// The help text, as --help prints it.
std::string Usage() { return RunTool({"--help"}).Out; }

// The rows below fill this by position, so the order of the members matters: arguments, status,
// standard error, standard output. For example {{}, 2, "{usage}"} means no arguments at all,
// status 2, and the help text as an error, while --help itself gives the same text on standard
// output with status 0.
struct CommandLine {
    std::vector<std::string> Args;
    int Status;
    std::string Err; // all of standard error; "{usage}" stands for the help text
    // A row that leaves this out expects standard output to be empty, so the error rows also check
    // that their message did not go to the wrong stream. The placeholder works here too.
    std::string Out = "";
};

// GoogleTest prints a failing row with this; without it the parameter would show as raw bytes. The
// quotes keep argument borders visible, since a FEN holds spaces but is passed as one argument. A
// row without arguments prints nothing.
std::ostream& operator<<(std::ostream& os, const CommandLine& c) {
    for (const std::string& arg : c.Args)
        os << "'" << arg << "' ";
    return os;
}

class ToolCommandLine : public testing::TestWithParam<CommandLine> {};

TEST_P(ToolCommandLine, SaysWhatIsWrongAndExitsWithItsStatus) {
    const CommandLine& c = GetParam();
    // Copies, because GetParam returns a constant row and the placeholder is replaced in place.
    std::string err = c.Err, out = c.Out;
    // Swaps the first {usage} in each text, 7 being the length of the placeholder; a second one in
    // the same text would stay as it is. The tool is run for its help text just when the
    // placeholder is found, so most rows need a single run.
    for (std::string* text : {&err, &out})
        if (const auto at = text->find("{usage}"); at != std::string::npos)
            text->replace(at, 7, Usage());
    const ToolResult result = RunTool(c.Args);
    // These are EXPECT checks, not ASSERT, so a wrong status still shows what the tool wrote on
    // both streams.
    EXPECT_EQ(result.Status, c.Status);
    EXPECT_EQ(result.Err, err);
    EXPECT_EQ(result.Out, out);
}

// A std::string, unlike kFen, so that rows can join it to literals with +. The rows using it need
// this path to be absent from the machine that runs the tests.
const std::string kNoFolder = "/nonexistent/zodi-data";

// Many rows sit just past a limit, such as --radius 8 where 1 to 7 is allowed, and the message
// repeats the offending value. In the FEN rows one thing is wrong at a time: 3KQ2RR adds up to
// 3+1+1+2+1+1 = 9 squares, whereas 4K2Z has the right 8 and fails on its letter. QRN fails for 4-4
// because two kings leave room for two more units. Usage mistakes exit with 2; a missing data
// folder, found once the command line has been accepted, exits with 1.
INSTANTIATE_TEST_SUITE_P(
    Commands, ToolCommandLine,
    testing::Values(
        // Help, version and unknown commands.
        CommandLine{{}, 2, "{usage}"}, CommandLine{{"--help"}, 0, "", "{usage}"}, CommandLine{{"-h"}, 0, "", "{usage}"},
        CommandLine{{"help"}, 0, "", "{usage}"}, CommandLine{{"--version"}, 0, "", "zodi-tool 1.0\n"},
        CommandLine{{"--version", "moves"}, 0, "", "zodi-tool 1.0\n"},
        CommandLine{{"castle"}, 2, "zodi-tool: unknown command 'castle'\n{usage}"},
        CommandLine{{"--bogus"}, 2, "zodi-tool: unknown command '--bogus'\n{usage}"},
        // The chess queries.
        CommandLine{{"moves"}, 2, "zodi-tool moves: expected a FEN position in one argument (quote it)\n"},
        CommandLine{
            {"defence", kFen, kFen}, 2, "zodi-tool defence: expected a FEN position in one argument (quote it)\n"},
        CommandLine{{"solve", kFen, "--x"}, 2, "zodi-tool solve: expected a FEN position in one argument (quote it)\n"},
        CommandLine{{"perft", kFen}, 2, "zodi-tool perft: perft needs a FEN position and a depth\n"},
        CommandLine{
            {"perft", kFen, "1", "--divide", "--x"}, 2, "zodi-tool perft: perft needs a FEN position and a depth\n"},
        CommandLine{{"perft", kFen, "-2"}, 2, "zodi-tool perft: depth must be between 1 and 8: -2\n"},
        CommandLine{{"perft", kFen, "three"}, 2, "zodi-tool perft: depth must be a whole number: three\n"},
        CommandLine{{"perft", "8/8/8/8 w - - 0 1", "1"},
                    2,
                    "zodi-tool perft: FEN pieces error: 8/8/8/8 (the position has 4 ranks where 8 are needed)\n"},
        CommandLine{{"moves", "4k3/8/8/8/8/8/8/8/4K3 w - - 0 1"},
                    2,
                    "zodi-tool moves: FEN pieces error: 4k3/8/8/8/8/8/8/8/4K3 (the position has 9 ranks where 8 are "
                    "needed)\n"},
        CommandLine{
            {"solve", "4k3/8/8/8/8/8/8/4K4 w - - 0 1"},
            2,
            "zodi-tool solve: FEN pieces error: 4k3/8/8/8/8/8/8/4K4 (rank 1 has 9 squares where 8 are needed)\n"},
        CommandLine{
            {"defence", "4k3/8/8/8/8/8/8/9 b - - 0 1"},
            2,
            "zodi-tool defence: FEN pieces error: 4k3/8/8/8/8/8/8/9 (rank 1 has 9 squares where 8 are needed)\n"},
        CommandLine{{"moves", "8/8/8/8/8/8/4k3/3KQ2RR w - - 0 1"},
                    2,
                    "zodi-tool moves: FEN pieces error: 8/8/8/8/8/8/4k3/3KQ2RR (rank 1 has 9 squares where 8 are "
                    "needed)\n"},
        CommandLine{{"perft", "4k3/8/8/8/8/8/8/4K2Z w - - 0 1", "1"},
                    2,
                    "zodi-tool perft: FEN pieces error: 4k3/8/8/8/8/8/8/4K2Z (unknown piece letter 'Z' in rank 1)\n"},
        // Database maintenance.
        CommandLine{
            {"db"},
            2,
            "zodi-tool db: usage: zodi-tool db create|import|cleanup|renumber|validate|stats|figures FILE ...\n"},
        CommandLine{{"db", "frob", "x.db"}, 2, "zodi-tool db: unknown db command 'frob'\n"},
        CommandLine{{"db", "import", "x.db"}, 2, "zodi-tool db: usage: zodi-tool db import FILE PACKNAME PGNFILE\n"},
        CommandLine{{"db", "create", "a.db", "b"}, 2, "zodi-tool db: usage: zodi-tool db create FILE\n"},
        CommandLine{{"db", "validate"}, 2, "zodi-tool db: usage: zodi-tool db validate FILE\n"},
        CommandLine{
            {"db", "stats", kNoFolder + "/x.db"}, 2, "zodi-tool db: " + kNoFolder + "/x.db: no such database file\n"},
        // The problem-set build.
        CommandLine{{"db", "build"}, 2, "zodi-tool db: db build needs OUT.db --data DIR [--threads T]\n"},
        CommandLine{{"db", "build", "out.db"}, 2, "zodi-tool db: db build needs OUT.db --data DIR [--threads T]\n"},
        CommandLine{
            {"db", "build", "--data", "d"}, 2, "zodi-tool db: db build needs OUT.db --data DIR [--threads T]\n"},
        CommandLine{{"db", "build", "out.db", "--data"}, 2, "zodi-tool db: missing value after --data\n"},
        CommandLine{{"db", "build", "out.db", "extra", "--data", "d"}, 2, "zodi-tool db: unexpected argument extra\n"},
        CommandLine{
            {"db", "build", "out.db", "--data", "d", "--bogus"}, 2, "zodi-tool db: unexpected argument --bogus\n"},
        CommandLine{{"db", "build", "out.db", "--data", "d", "--threads", "0"},
                    2,
                    "zodi-tool db: --threads must be between 1 and 256: 0\n"},
        CommandLine{{"db", "build", "out.db", "--data", "d", "--threads", "x"},
                    2,
                    "zodi-tool db: --threads needs a whole number: 'x'\n"},
        CommandLine{{"db", "build", "out.db", "--data", kNoFolder},
                    1,
                    "zodi-tool db build: no data folder " + kNoFolder + "\n"},
        // The generator.
        CommandLine{
            {"generate"}, 2, "zodi-tool generate: generate needs --pieces MIN-MAX --count N --seed S [--threads T]\n"},
        CommandLine{{"generate", "--pieces", "4-5", "--count"}, 2, "zodi-tool generate: missing value after --count\n"},
        CommandLine{{"generate", "--pieces", "4-5", "--count", "3", "--seed", "1", "--colour", "white"},
                    2,
                    "zodi-tool generate: unknown option --colour\n"},
        CommandLine{{"generate", "--pieces", "5-4", "--count", "3", "--seed", "1"},
                    2,
                    "zodi-tool generate: --pieces needs MIN-MAX with MIN <= MAX: 5-4\n"},
        CommandLine{{"generate", "--pieces", "2-5", "--count", "3", "--seed", "1"},
                    2,
                    "zodi-tool generate: --pieces must be between 3 and 32: 2\n"},
        CommandLine{{"generate", "--pieces", "4-5", "--count", "0", "--seed", "1"},
                    2,
                    "zodi-tool generate: --count must be between 1 and 100000: 0\n"},
        CommandLine{{"generate", "--pieces", "4-5", "--count", "3", "--seed", "-1"},
                    2,
                    "zodi-tool generate: --seed must be between 0 and 2147483647: -1\n"},
        CommandLine{{"generate", "--pieces", "4-5", "--count", "3", "--seed", "1", "--threads", "0"},
                    2,
                    "zodi-tool generate: --threads must be between 1 and 256: 0\n"},
        CommandLine{{"generate", "--pieces", "4-5", "--count", "three", "--seed", "1"},
                    2,
                    "zodi-tool generate: --count needs a whole number: 'three'\n"},
        // The search.
        CommandLine{{"search"},
                    2,
                    "zodi-tool search: search needs --pieces MIN-MAX [--radius R] [--material UNITS] [--jobs N] "
                    "[--threads T]\n"},
        CommandLine{{"search", "--pieces", "4-6"}, 2, "zodi-tool search: --pieces must be between 3 and 5: 6\n"},
        CommandLine{{"search", "--pieces", "4-5", "--radius", "8"},
                    2,
                    "zodi-tool search: --radius must be between 1 and 7: 8\n"},
        CommandLine{{"search", "--pieces", "4-4", "--material", "QK"},
                    2,
                    "zodi-tool search: --material takes the units besides the kings as FEN letters: QK\n"},
        CommandLine{{"search", "--pieces", "4-4", "--material", "QRN"},
                    2,
                    "zodi-tool search: no material set of 4-4 units is QRN\n"},
        CommandLine{{"search", "--pieces", "4-5", "--count", "3"}, 2, "zodi-tool search: unknown option --count\n"}));

// A command's --help (or -h) is its own: what it does, its usage line and its options, on standard
// output with status 0, whatever else the line holds.
TEST(ToolCommandHelp, EachCommandDescribesItselfAndSucceeds) {
    struct Case {
        std::vector<std::string> Args;
        // Looked for anywhere in the output, so the start of the usage line is enough, as in the
        // second case. Inside this struct the name hides the function Usage above.
        std::string Usage;
        std::vector<std::string> Mentions;
    };
    // Two cases put the flag behind an incomplete command: generate lacks --count and --seed, and
    // perft lacks its depth. Without the flag these would be errors with status 2, so they show
    // that help is handled before the arguments are checked.
    for (const Case& c :
         {Case{{"generate", "--help"}, "Usage: zodi-tool generate [OPTIONS]", {"--pieces MIN-MAX", "--seed S"}},
          Case{{"generate", "--pieces", "4-5", "-h"}, "Usage: zodi-tool generate", {"--count N"}},
          Case{
              {"db", "build", "--help"}, "Usage: zodi-tool db build [OPTIONS] OUT.db", {"--data DIR", "--report FILE"}},
          Case{{"solve", "--help"}, "Usage: zodi-tool solve [OPTIONS] FEN", {"mate in two"}},
          Case{{"perft", kFen, "--help"}, "Usage: zodi-tool perft [OPTIONS] FEN DEPTH", {"--divide"}},
          Case{{"db", "--help"}, "Usage: zodi-tool db [OPTIONS] [SUBCOMMAND]", {"renumber", "build"}}}) {
        const ToolResult result = RunTool(c.Args);
        // Names the case in a failure message, which would otherwise not tell which turn of the
        // loop it came from.
        SCOPED_TRACE(c.Usage);
        EXPECT_EQ(result.Status, 0);
        EXPECT_EQ(result.Err, "");
        EXPECT_NE(result.Out.find(c.Usage), std::string::npos) << result.Out;
        for (const std::string& mention : c.Mentions)
            EXPECT_NE(result.Out.find(mention), std::string::npos) << mention << " in " << result.Out;
    }
}

} // namespace
} // namespace zodi
