#pragma once

// The two input records of the sample level 10102 the long-replay benchmarks play, made once per
// program (at 30 frames per second; the heroes have 10^9 hit points):
//   0 "stall", 36,000 frames (20 minutes): the captain 1011 (attack 1) casts its light chain and 1001
//      stands by; the waves are fought down slowly and the level stalls at its boss, which the heroes
//      cannot kill. It measures a long battle's steady frame with few actors.
//   1 "siege", 21,000 frames (11 minutes 40 s): heroes 1001 and 1002, which have no attack skill;
//      about a hundred monsters walk and cast at them (the sample level's peak, held). It measures
//      the frame at its most crowded: actors, their components, searches and destroyed actors. The
//      level is won near frame 24,200, so the record stops short of that.
// A replay that ends before its frame count fails the case: the sample level or its tables changed.

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "tools/battlerunner/BattleRunner.h"

namespace BattleBench {

constexpr uint32_t kStallFrames = 36000;
constexpr uint32_t kSiegeFrames = 21000;

inline uint32_t LongReplayFrames(int64_t kind) { return kind == 0 ? kStallFrames : kSiegeFrames; }

inline BattleCore::Runner::RunOptions LongRun(int64_t kind) {
    BattleCore::Runner::RunOptions o;
    o.tableDir = GC_BATTLE_TABLE_DIR;
    o.levelId = 10102;
    o.seed = 77;
    o.maxFrames = LongReplayFrames(kind);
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
