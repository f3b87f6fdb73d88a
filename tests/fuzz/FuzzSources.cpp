// The reader of the database build's text sources (tab-separated lines with a header): any file
// gives problems or the build's error, never a crash.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/BuildSources.h"

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One file per process (parallel jobs each have their own), removed at exit.
    struct TempFile {
        std::string Path;
        ~TempFile() { std::remove(Path.c_str()); }
    };
    static const TempFile file{
        (std::filesystem::temp_directory_path() / ("zodi-fuzz-source-" + std::to_string(getpid()) + ".tsv")).string()};
    const std::string& path = file.Path;
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::vector<zodi::tool::build::SourceProblem> problems;
    try {
        zodi::tool::build::ReadSource(path, problems);
    } catch (const zodi::tool::build::BuildError&) {
    } catch (const std::exception& e) {
        zodi::fuzz::Fail(std::string("the reader fails with an error of the wrong kind: ") + e.what());
    }
    return 0;
}
