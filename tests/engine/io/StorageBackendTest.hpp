#pragma once
// A fixture for the stores that keep their values in the database and, without an open Storage,
// in memory: every rule holds the same with either backend.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/io/Storage.hpp"
#include "tests/testkit/TempDir.hpp"

namespace fg::iotest {

enum class Backend { Database, Memory };

inline const char* BackendName(Backend b) { return b == Backend::Database ? "Database" : "Memory"; }

inline void PrintTo(Backend b, std::ostream* os) { *os << BackendName(b); }

/// Names the instantiated cases "Database" and "Memory".
inline std::string BackendCaseName(const ::testing::TestParamInfo<Backend>& info) {
    return BackendName(info.param);
}

class StorageBackendTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        // Opening and closing starts a new closed period, so no memory value of an earlier test
        // is left over.
        ASSERT_TRUE(Storage::Open(dir.Path()));
        if (GetParam() == Backend::Memory) Storage::Close();
    }
    void TearDown() override { Storage::Close(); }

    // Reopens the database so a read comes from the file, not from anything kept in memory.
    void Reopen() {
        if (GetParam() != Backend::Database) return;
        Storage::Close();
        ASSERT_TRUE(Storage::Open(dir.Path()));
    }

    test::TempDir dir;
};

}  // namespace fg::iotest
