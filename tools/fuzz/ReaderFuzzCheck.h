#pragma once

// Hostile input through the readers of outside input that sit above the platform layer: JSON through
// the engine's parse, the stored-data tree, the start-up's asset lists, the skill display documents,
// the server directory and the authentication answer (and the platform's readers, JsonFuzzCheck.h);
// bytes through the battle record reader and its replay. None may throw, crash or hang; what they
// accept keeps the rules below. A broken rule aborts. Shared by the libFuzzer entries (*_fuzz.cpp)
// and the seeded tests that run with the other tests.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "battle/input/InputCmdDataSet.h"
#include "battle/skilldisp/SkillDispReader.h"
#include "core/codec/PbReadBuf.h"
#include "core/services/DJson.h"
#include "platform/JsonFuzzTestUtil.h"
#include "session/login/AccountAuthMgr.h"
#include "session/login/WorldDirMgr.h"
#include "startup/release/AssetBundleUtil.h"
#include "tools/battlerunner/BattleRunner.h"

namespace Tools::Fuzz {

using WukGame::JsonFuzz::Require;

// Every value of a stored-data tree read through the getters, which may refuse a kind but never fail.
inline void WalkStoredTree(const WukGame::DJsonData& node, int depth) {
    Require(depth <= WukGame::JsonImp::kMaxDepth, "a stored tree is within its bound");
    auto visit = [&](const WukGame::DJsonValue& value) {
        if (const auto* child = std::get_if<WukGame::DJsonDataPtr>(&value); child && *child) WalkStoredTree(**child, depth + 1);
    };
    if (const auto* list = node.GetListData()) {
        for (const auto& v : *list) visit(v);
        for (int i = 0; i < node.ArrayCount(); ++i) {
            try {
                (void)node.GetIntDataByIndex(i);
            } catch (const WukGame::DJsonTypeError&) {
            }
        }
    }
    if (const auto* dict = node.GetDictData()) {
        for (const auto& [key, v] : *dict) {
            visit(v);
            Require(node.ContainsKey(key), "every key of a table is found");
            try {
                (void)node.GetStringDataByKey(key);
            } catch (const WukGame::DJsonTypeError&) {
            }
        }
    }
}

inline void RunJsonReaders(std::string_view text) {
    WukGame::JsonFuzz::RunText(text);
    const std::string copy(text);
    try {
        WukGame::JsonImp json;
        if (WukGame::DJsonDataPtr tree = json.Deserialize(text)) WalkStoredTree(*tree, 1);

        std::string error;
        auto list = WukGame::AssetBundleUtil::ParseAssetMd5List("u", copy, error);
        Require(list.has_value() == error.empty(), "an asset list gives entries or an error");
        if (list)
            for (const auto& entry : *list) Require(entry.m_contentSize >= 0, "a listed size is never negative");
        error.clear();
        auto rows = WukGame::AssetBundleUtil::ReadJsonList("u", copy, error);
        Require(rows.has_value() == error.empty(), "a JSON list gives rows or an error");
        (void)WukGame::AssetBundleUtil::ParseRootMeta(copy);

        std::string dispError;
        auto disp = BattleCore::SkillDispReader::Parse(text, dispError);
        Require(disp.has_value() == dispError.empty(), "a skill display document gives a tree or an error");
        Require(dispError.size() < 400, "a skill display error quotes no text");

        KyvGame::WorldDirMgr dir;
        if (dir.ParseDirJson(copy)) {
            for (const auto& world : dir.worldList())
                Require(dir.GetWorldInfo(world->world_id) != nullptr, "every listed world is found by its id");
        }
        if (auto account = KyvGame::AccountAuthMgr::ParseAuthResult(copy); account && account->ret == 0) {
            std::string parseError;
            auto answer = Engine::ParseJson(text, parseError);
            Require(answer && answer->is_object() && answer->contains("ret"), "a success has a result code");
            const nlohmann::json& ret = (*answer)["ret"];
            Require(ret == 0 || ret == "0", "only a result code of 0 is a success");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "raised: %s\n", e.what());
        Require(false, "a reader raises nothing");
    }
}

// Battle record bytes through the strict reader and, with tables, a replay bounded by its options.
inline void RunBattleRecord(const std::vector<uint8_t>& bytes, const BattleCore::Runner::RunOptions* replay) {
    try {
        BattleCore::InputCmdDataSet set;
        ProtoBase::PbReadBuf buf(bytes.data(), static_cast<int32_t>(bytes.size()));
        const bool reads = set.FromSerilizeData(buf);
        if (!replay) return;
        const BattleCore::Runner::RunResult r = BattleCore::Runner::Replay(*replay, bytes);
        Require(r.error.empty() || !r.started, "a refused record starts no battle");
        if (!reads) Require(!r.error.empty(), "a record the reader refuses is not replayed");
        Require(r.frames <= replay->maxReplayFrames, "a replay ends within its frame bound");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "raised: %s\n", e.what());
        Require(false, "the record reader raises nothing");
    }
}

}  // namespace Tools::Fuzz
