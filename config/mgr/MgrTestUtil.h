#pragma once

// The fixture of the config managers' tests: table files built in memory from rows filled in place,
// a recording log with every level on, and empty hooks.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigTestUtil.h"
#include "config/mgr/ConfigHooks.h"
#include "config/schema/Achievement.writer.h"
#include "config/schema/ActivityRes.writer.h"
#include "config/schema/Attribute.writer.h"
#include "config/schema/BattleLevelRecord.writer.h"
#include "config/schema/Booty.writer.h"
#include "config/schema/Bubble.writer.h"
#include "config/schema/BuffRecord.writer.h"
#include "config/schema/BuyBox.writer.h"
#include "config/schema/ChallengeActivity.writer.h"
#include "config/schema/ChatEmoji.writer.h"
#include "config/schema/ClimbTower.writer.h"
#include "config/schema/DailyEliteChallenge.writer.h"
#include "config/schema/DrawPool.writer.h"
#include "config/schema/EffectFont.writer.h"
#include "config/schema/Pill.writer.h"
#include "core/app/LogTestSinks.h"

namespace KyvGame::testing {

// The bytes of a row as the table writer writes it; empty when the writer refuses the row. Defined
// here, after every schema's writers, so that it finds the writer of any config record.
template <class T>
std::vector<uint8_t> RecordBytes(const T& row) {
    return ProtoBase::testing::WrittenBytes(
        [&row](ProtoBase::PbWriteBuf& buf) { return ResDef::writer::Write(row, buf); });
}

// A table file of these rows.
template <class T>
std::vector<uint8_t> TableBytes(const std::vector<const T*>& rows) {
    return ProtoBase::testing::TableOfRows(rows, [](const T& row) { return RecordBytes(row); });
}

class ConfigMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        DLogger::SetLevel(31);
        sink = InstallDLogSink();
        ConfigHooks::ResetAll();
    }
    void TearDown() override {
        ConfigHooks::ResetAll();
        DLogger::SetLevel(20);
    }

    // The table file of T: one row per filler, in order.
    template <class T>
    void Put(std::initializer_list<std::function<void(T&)>> fills) {
        std::vector<std::unique_ptr<T>> owned;
        std::vector<const T*> rows;
        for (const auto& fill : fills) {
            owned.push_back(std::make_unique<T>());
            fill(*owned.back());
            rows.push_back(owned.back().get());
        }
        loader.files[std::string(ResTypeName<T>())] = TableBytes<T>(rows);
    }
    // `count` rows, the filler told each row's index.
    template <class T>
    void PutN(int count, const std::function<void(T&, int)>& fill) {
        std::vector<std::unique_ptr<T>> owned;
        std::vector<const T*> rows;
        for (int i = 0; i < count; ++i) {
            owned.push_back(std::make_unique<T>());
            fill(*owned.back(), i);
            rows.push_back(owned.back().get());
        }
        loader.files[std::string(ResTypeName<T>())] = TableBytes<T>(rows);
    }

    // How many lines of the level hold `part`.
    int Count(DLogLevel level, const std::string& part) const {
        int n = 0;
        for (const auto& e : sink->events) {
            if (e.Level == level && e.Message.find(part) != std::string::npos) ++n;
        }
        return n;
    }
    int Errors(const std::string& part = std::string()) const { return Count(DLogLevel::ERROR, part); }
    void ClearLog() { sink->events.clear(); }

    RecordingDLogSink* sink = nullptr;
    MemoryBinAssetLoader loader;
    ScopedResBinLoader scoped{loader};
};

}  // namespace KyvGame::testing
