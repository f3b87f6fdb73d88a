#pragma once
// A fresh temporary folder holding an assets folder, with the shipped database as its asset (its problem
// set version cleared, as in a player's first copy), and an empty data folder; the database service
// waits only briefly for a lock meanwhile.

#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "database/DatabaseService.h"

namespace zodi::test {

namespace fs = std::filesystem;

inline void Exec(const fs::path& file, const std::string& sql) {
    SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
    db.exec(sql);
}

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zodi-data-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        assets = root / "share";
        data = root / "data";
        fs::create_directories(assets);
        fs::create_directories(data);
        asset = assets / "database.1.0.db";
        target = data / "database.1.0.db";
        fs::copy_file(ZODI_SHIPPED_DB, asset);
        Exec(asset, "PRAGMA user_version = 0");
        DatabaseService::BusyTimeoutMs = 200;
    }
    void TearDown() override {
        DatabaseService::Initialise(nullptr);
        DatabaseService::BusyTimeoutMs = 5000;
        std::error_code error;
        fs::remove_all(root, error);
    }

    fs::path root, assets, data, asset, target;
};

} // namespace zodi::test
