#pragma once
// Full disks for tests: the running test again, in a child process that has a small tmpfs mounted at a
// folder, inside a mount namespace of its own (util-linux unshare with a user namespace, so that no
// root is needed where the kernel allows such namespaces). Where no such mount can be made the test
// is skipped, saying why.
//
//   TEST_F(Fixture, Name) {
//       const auto disk = SmallDisk::Folder();
//       if (!disk)
//           return SmallDisk::RunThisTest(2048); // in the parent: runs the child, checks it
//       ... the test, with *disk a 2 MB disk ...
//   }

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace zodi::SmallDisk {

inline constexpr const char* kVariable = "ZODI_SMALL_DISK";

// The small disk's folder, in the child; empty in the parent.
inline std::optional<std::filesystem::path> Folder() {
    const char* folder = std::getenv(kVariable);
    return folder ? std::optional<std::filesystem::path>(folder) : std::nullopt;
}

// Resizes the mounted disk (in the child); false when the mount refuses.
inline bool Resize(const std::filesystem::path& folder, int kilobytes) {
    const std::string command =
        "mount -o remount,size=" + std::to_string(kilobytes) + "k '" + folder.string() + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

// Runs the current test in a child on a disk of that size and reports its outcome here.
inline void RunThisTest(int kilobytes) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "zodi-disk-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string(test->test_suite_name()) + "." + test->name();
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    // Exit 77: the namespace or the mount cannot be made here.
    const std::string command = std::string(kVariable) + "='" + pattern +
                                "' unshare --user --map-root-user --mount sh -c 'mount -t tmpfs -o size=" +
                                std::to_string(kilobytes) + "k tmpfs \"$0\" || exit 77; exec \"$1\" --gtest_filter=\"$2\"' '" +
                                pattern + "' '" + self + "' '" + filter + "' 2>&1 || echo \"exit $?\"";
    std::string output;
    if (FILE* child = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), child))
            output.append(buffer.data(), n);
        pclose(child);
    }
    std::error_code error;
    fs::remove_all(pattern, error);
    if (output.find("exit 77") != std::string::npos || output.find("unshare failed") != std::string::npos ||
        output.find("unshare: ") != std::string::npos)
        GTEST_SKIP() << "no small disk can be mounted here (user and mount namespaces, tmpfs): " << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

} // namespace zodi::SmallDisk
