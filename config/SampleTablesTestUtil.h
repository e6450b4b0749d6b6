#pragma once

// The sample tables of data/config for a whole test program: the config managers read them once per
// process, so they are installed before the first test and kept to the last.
//   [[maybe_unused]] ::testing::Environment* const kTables = KyvGame::testing::AddSampleTablesEnvironment();

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "config/ConfigTestUtil.h"
#include "config/ConfigTextTable.h"
#include "core/text/TextConfigMgr.h"

namespace KyvGame::testing {

// Set in the process of its own that each test of the shared loopback client (testing/client) runs in.
inline constexpr const char* kLoopbackClientProcess = "GC_LOOPBACK_CLIENT_CHILD";

class SampleTablesEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // A loopback client test's own process reads the tables as the client does.
        if (std::getenv(kLoopbackClientProcess) != nullptr) return;
        m_scoped = std::make_unique<ScopedResBinLoader>(m_loader);
        TextConfigMgr::SetTableReader(ConfigTextTableReader());
    }
    void TearDown() override { m_scoped.reset(); }

private:
    FolderBinAssetLoader m_loader{GC_CONFIG_TABLE_DIR};
    std::unique_ptr<ScopedResBinLoader> m_scoped;
};

// GoogleTest owns the environment it is given.
inline ::testing::Environment* AddSampleTablesEnvironment() {
    return ::testing::AddGlobalTestEnvironment(new SampleTablesEnvironment);
}

}  // namespace KyvGame::testing
