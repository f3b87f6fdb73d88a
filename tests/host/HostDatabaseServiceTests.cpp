// Provisioning of the working copy from the asset, on real folders.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "database/DatabaseService.h"
#include "database/FileDatabaseService.h"
#include "presentation/host/HostDatabaseService.h"

namespace zodi {
namespace {

namespace fs = std::filesystem;

// Starts HostDatabaseService on real folders and checks what it leaves there, what it logs and
// which alerts it raises. The fixture builds a small asset database, each test arranges the data
// folder, and Start() constructs the service, which does its copying in the constructor. Log lines
// gather in this global and alerts in the fixture, so a test clears them before a further start
// that it wants to judge alone. DatabaseService is also shared by the whole process and is reset
// between tests.
std::vector<std::string> logLines;

// Qt takes a plain function pointer as its handler, which cannot capture the fixture; hence the
// global list. The message type is dropped, so tests compare text alone.
void Record(QtMsgType, const QMessageLogContext&, const QString& message) { logLines.push_back(message.toStdString()); }

// A file that cannot be opened reads as an empty string.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A missing folder gives the same empty list as an empty one. The order of directory entries is
// unspecified, so comparing with a list suits at most one name.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
    return names;
}

struct Alert {
    std::string title, message, button;
    bool operator==(const Alert&) const = default;
};

class HostDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zodi-host-XXXXXX").string();
        // mkdtemp writes the final name into the pattern itself. If it fails, the assertion leaves
        // SetUp while root is still empty, which TearDown checks before it removes anything.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        assets = root / "share" / "zodi";
        asset = assets / "database.1.0.db";
        data = root / "data" / "zodi";
        target = data / "database.1.0.db";
        // The data folder is deliberately not made here, so a first start has to create it.
        fs::create_directories(assets);
        // The asset: a real database with one pack of two problems.
        DatabaseService::Initialise(std::make_shared<FileDatabaseService>(asset.string()));
        DatabaseService::CreateIfNotExists();
        PgnModel model;
        model.FEN.emplace("8/8/8/8/8/8/8/K6k w - - 0 1");
        model.Movetext = "1. Kb2";
        DatabaseService::AddProblem("Pack 1", {model, model});
        // The tests rely on the result: Ids 1001 and 1002 and a problem count of 2 for the pack.
        DatabaseService::FixCountsAndIndexes();
        DatabaseService::Initialise(nullptr);
        logLines.clear();
        // Installed after the asset is built, so the recorded lines come from the test and not
        // from this preparation.
        previous = qInstallMessageHandler(Record);
    }
    void TearDown() override {
        // If SetUp stopped early, previous is still null, which gives Qt its default handler back.
        qInstallMessageHandler(previous);
        DatabaseService::Initialise(nullptr);
        // With an error code, a folder that cannot be removed does not throw out of TearDown.
        std::error_code error;
        if (!root.empty())
            fs::remove_all(root, error);
    }

    // The callback holds a pointer to the fixture, so the service must not outlive it; TearDown
    // drops the reference that DatabaseService keeps.
    std::shared_ptr<HostDatabaseService> Start(const fs::path& dataDir) {
        return std::make_shared<HostDatabaseService>(
            [this](const std::string& title, const std::string& message, const std::string& button) {
                alerts.push_back({title, message, button});
            },
            dataDir.string(), assets.string());
    }

    [[nodiscard]] long Count(const std::string& prefix) const {
        // rfind from position 0 can match only at the start of the line, so this counts prefixes
        // and not occurrences further in.
        return std::count_if(logLines.begin(), logLines.end(),
                             [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    }

    // All inside a fresh temporary folder.
    fs::path root, assets, asset, data, target;
    std::vector<Alert> alerts;
    QtMessageHandler previous = nullptr;
};

TEST_F(HostDatabaseTest, FirstStartCopiesAndLaterStartsKeepTheSolvedFlags) {
    auto host = Start(data);
    EXPECT_EQ(host->Path(), target.string());
    EXPECT_EQ(Bytes(target), Bytes(asset));
    // The copy must leave no temporary or side file next to the database.
    EXPECT_EQ(Names(data), std::vector<std::string>{"database.1.0.db"});
    // The "$" before each path is part of the logged text.
    EXPECT_EQ(logLines, std::vector<std::string>{"Copying db from $" + asset.string() + " to $" + target.string()});
    EXPECT_TRUE(alerts.empty());

    DatabaseService::Initialise(host);
    DatabaseService::SetProblemAsSolved(1002, true);
    logLines.clear();
    // A second service on the same folder stands for the next start of the program. Had it copied
    // the asset again, the solved flag of 1002 would be gone.
    DatabaseService::Initialise(Start(data));
    EXPECT_EQ(logLines, std::vector<std::string>{"Database exists on target path " + target.string()});
    EXPECT_TRUE(DatabaseService::GetRandom(1002).Solved);
    EXPECT_EQ(DatabaseService::GetSolvedProblemsCount(1), 1);
    EXPECT_TRUE(alerts.empty());
}

TEST_F(HostDatabaseTest, ZeroLengthWorkingCopyIsReplaced) {
    fs::create_directories(data);
    // Creates the file with no content. SQLite would open it as a valid database without tables,
    // so its mere existence must not count as a working copy.
    std::ofstream(target).flush();
    DatabaseService::Initialise(Start(data));
    EXPECT_EQ(Bytes(target), Bytes(asset));
    EXPECT_EQ(Count("Copying db from $"), 1);
    EXPECT_EQ(DatabaseService::GetGroup(1).ProblemsCount, 2);
    EXPECT_TRUE(alerts.empty());
}

// A failed copy raises one alert that names what failed, with the file, and what to do; it returns
// normally and leaves no file, whole or partial.
TEST_F(HostDatabaseTest, FailedCopyLeavesNoFileAndRaisesOneAlert) {
    const struct {
        const char* name;
        // A plain function pointer, so the lambdas capture nothing and receive the paths as
        // arguments.
        void (*prepare)(const fs::path& asset, const fs::path& data);
        fs::path dataDir;
        std::vector<std::string> said; // besides "Error: " at the start
    } cases[] = {
        {"asset missing", [](const fs::path& a, const fs::path&) { fs::remove(a); }, data,
         {asset.string(), "Reinstall Zodi vi 2"}},
        {"asset missing, empty working copy",
         [](const fs::path& a, const fs::path& d) {
             fs::remove(a);
             fs::create_directories(d);
             std::ofstream(d / "database.1.0.db").flush();
         },
         data, {asset.string(), "Reinstall Zodi vi 2"}},
        {"asset empty", [](const fs::path& a, const fs::path&) { std::ofstream(a, std::ios::trunc).flush(); }, data,
         {asset.string(), "empty", "Reinstall Zodi vi 2"}},
        {"folder cannot be made",
         [](const fs::path&, const fs::path& d) {
             // A regular file in the place of the parent makes creating the folder inside it fail,
             // whatever the user's permissions.
             fs::create_directories(d.parent_path());
             std::ofstream(d) << "a file where the folder should be";
         },
         data / "inside", {(data / "inside").string(), "cannot be made", "--data-dir"}},
    };
    // The asset is not restored between cases, so their order matters: the last one runs with the
    // asset emptied by the third, and its alert must still name the folder.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the folder or, after a case that put one there, the plain file.
        fs::remove_all(data);
        c.prepare(asset, data);
        alerts.clear();
        std::shared_ptr<HostDatabaseService> host;
        ASSERT_NO_THROW(host = Start(c.dataDir));
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].title, "Zodi vi 2");
        EXPECT_EQ(alerts[0].button, "OK");
        EXPECT_EQ(alerts[0].message.rfind("Error: ", 0), 0u) << alerts[0].message;
        for (const std::string& part : c.said)
            EXPECT_NE(alerts[0].message.find(part), std::string::npos) << alerts[0].message;
        // The path is still given after a failure and names where the copy would have been.
        const fs::path working = host->Path();
        EXPECT_FALSE(fs::exists(working));
        // Also catches a partial copy under another name. It is skipped where the folder itself
        // could not be made.
        if (fs::is_directory(c.dataDir)) {
            EXPECT_TRUE(Names(c.dataDir).empty());
        }

        // The player-facing queries then fail clearly and create nothing.
        DatabaseService::Initialise(host);
        EXPECT_THROW((void)DatabaseService::GetGroup(1), std::runtime_error);
        // The failed query must not have created an empty database at the path.
        EXPECT_FALSE(fs::exists(working));
    }
}

// Something that is not a file in the working copy's place is named for what it is and left alone.
TEST_F(HostDatabaseTest, WhatStandsInPlaceOfTheWorkingCopyIsNamed) {
    const struct {
        const char* name;
        // An ASSERT inside one of these lambdas leaves just the lambda, not the test.
        void (*make)(const fs::path& target);
        const char* kind;
    } cases[] = {
        {"folder", [](const fs::path& t) { fs::create_directory(t); }, "a folder"},
        {"pipe", [](const fs::path& t) { ASSERT_EQ(mkfifo(t.c_str(), 0600), 0); }, "a pipe"},
        {"link to a device", [](const fs::path& t) { fs::create_symlink("/dev/zero", t); }, "a device"},
        {"link to nothing", [](const fs::path& t) { fs::create_symlink("gone.db", t); }, "a link to nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data);
        fs::create_directories(data);
        c.make(target);
        alerts.clear();
        // Opening the pipe to read would wait for a writer, and reading /dev/zero would never end,
        // so the kind has to be known before any copying or reading.
        auto host = Start(data);
        ASSERT_EQ(alerts.size(), 1u);
        const std::string& message = alerts[0].message;
        EXPECT_NE(message.find("Error: The puzzle database " + target.string() + " is " + c.kind + ", not a file"),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find("Move it out of the folder"), std::string::npos) << message;
        // exists() follows links and is false for the link to nothing, so is_symlink() has to
        // cover that case.
        EXPECT_TRUE(fs::is_symlink(target) || fs::exists(target));
    }
}

} // namespace
} // namespace zodi
