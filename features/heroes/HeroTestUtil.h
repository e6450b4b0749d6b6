#pragma once

// The hero feature's test fixture: the UI framework with the client's templates, the sample config
// tables of data/config (which the stand-in game server reads too), a logged-in role whose hero
// records the test writes, the function gate answered by the gate override, and the tips recorded.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "config/FuncGateOverrideTestUtil.h"
#include "core/util/schema/RedNoteNotify.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "session/player/PlayerData.h"
#include "ui/common/StarItemGroup.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame::HeroTest {

// The star level a star row shows (0 for none) and the stars it draws.
inline uint32_t ShownStar(const StarItemGroup* row) { return row && row->StarCfg() ? row->StarCfg()->StarLevel : 0; }
inline size_t StarCount(const StarItemGroup* row) {
    size_t n = 0;
    if (row == nullptr || row->m_tfStarNode == nullptr || !row->m_tfStarNode->sceneObject()->activeSelf()) return 0;
    for (const StarItem* s : row->Stars()) n += s != nullptr && s->gameObject() && s->gameObject()->activeSelf() ? 1 : 0;
    return n;
}

// One hero record as the server sends it.
struct HeroRec {
    uint32_t no = 0;
    uint32_t id = 0;
    uint32_t level = 1;
    uint32_t star = 1;
    uint32_t fight = 0;
    uint32_t link = 0;
    uint32_t spStage = 0;
    std::vector<uint32_t> minStars = {};
};

class HeroFixture : public UiTest::UiFrameworkFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The logged-in role with currencies (gold 2, hero experience 10).
    PlayerData& Login(uint32_t gold = 100000, uint32_t heroExp = 100000);
    PlayerData& Player() { return *m_player; }
    HeroDataMgr& Roster();
    // A hero record through the player data, as the 9002 handler delivers it. `all`: the whole roster.
    void Feed(const std::vector<HeroRec>& heroes, bool all = true, uint32_t gongMingLv = 0,
              const std::vector<uint32_t>& gongMingHeroes = {});
    // A fight plan record (five slots, 0 for empty).
    void Plan(const std::vector<uint32_t>& heroNos);
    // Bag items, one stack each (GIDs from 1).
    void Bag(const std::vector<std::pair<uint32_t, uint32_t>>& items);
    // The sprite table knows these names (one collection), so images show what they were given.
    static void UseSprites(const std::vector<std::string>& names);
    // Whether the red-dot node (or its dynamic child) is on.
    static bool Dot(RedNoteNotify id);
    static bool Dot(RedNoteNotify id, uint64_t key);

    // What the gate answers: only the listed functions are open; each closed one asked for with its
    // tip is kept.
    testing::FuncGateOverride gates;
    std::set<int32_t>& openFuncs = gates.open;
    std::vector<int32_t>& tipAsks = gates.tipAsks;
    std::vector<std::string> tips;

private:
    PlayerData* m_player = nullptr;
};

}  // namespace KyvGame::HeroTest
