#pragma once

// The two 36,000-frame input records of the sample level 10102 the long-replay benchmarks play, made
// once per program (20 minutes at 30 frames per second; the heroes have 10^9 hit points):
//   0 "stall": the captain 1011 (attack 1) casts its light chain and 1001 stands by; the waves are
//      fought down slowly and the level stalls at its boss, which the heroes cannot kill.
//   1 "siege": heroes 1001 and 1002, which have no attack skill; about a hundred monsters walk and
//      cast at them for the whole record (the sample level's peak, held).

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "tools/battlerunner/BattleRunner.h"

namespace BattleBench {

constexpr uint32_t kLongReplayFrames = 36000;

inline BattleCore::Runner::RunOptions LongRun(int64_t kind) {
    BattleCore::Runner::RunOptions o;
    o.tableDir = GC_BATTLE_TABLE_DIR;
    o.levelId = 10102;
    o.seed = 77;
    o.maxFrames = kLongReplayFrames;
    o.heroHp = 1000000000;
    o.heroAtk = 1;
    o.heroes = kind == 0 ? std::vector<uint32_t>{1011, 1001} : std::vector<uint32_t>{1001, 1002};
    return o;
}

// The live run's record, made once per kind.
inline const std::vector<uint8_t>& LongRecord(int64_t kind) {
    static std::mutex mutex;
    static std::map<int64_t, std::vector<uint8_t>> records;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = records.find(kind);
    if (it == records.end()) it = records.emplace(kind, BattleCore::Runner::PlayLive(LongRun(kind)).record).first;
    return it->second;
}

}  // namespace BattleBench
