// The display tree cache, the switch test and the dummy point names.

#include "battle/skilldisp/SkillDispConfigMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/skilldisp/AvatarDefine.h"
#include "battle/skilldisp/SkillDispTestUtil.h"
#include "core/app/LogTestSinks.h"

namespace BattleCore {
namespace {

using testing::MemorySkillDispLoader;

// The speed is written as a raw fixed-point number with 32 fraction bits: 64424509440 / 4294967296
// = 15, which is the FP(15) the first test expects.
constexpr const char* kBulletDoc = R"({"$type": "SkillDispScriptObject", "m_skillDispId": 1203,
    "m_skillDispData": {"m_allElemBullet": [{"m_bulletData": {"m_initMoveSpeed": 64424509440}}]}})";

// Gives each test a fresh loader and manager, and a sink that records log events so that failures
// can be counted. The log level is shared state outside the fixture, so TearDown sets it to 0 and
// later tests do not inherit level 31.
class SkillDispConfigMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        sink = KyvGame::testing::InstallBLogSink();
        WukGame::BLogger::SetLevel(31);
    }
    void TearDown() override { WukGame::BLogger::SetLevel(0); }

    size_t ErrorCount() const {
        size_t n = 0;
        // The comparison yields 0 or 1, so the sum counts the error events and passes over the
        // other levels.
        for (const auto& e : sink->events) n += e.Level == WukGame::BLogLevel::ERROR;
        return n;
    }

    KyvGame::testing::RecordingBLogSink* sink = nullptr;
    // Must stay declared before mgr: the manager keeps a pointer to the loader, and members are
    // built in this order and destroyed in reverse.
    MemorySkillDispLoader loader;
    SkillDispConfigMgr mgr{loader};
};

TEST_F(SkillDispConfigMgrTest, LoadsATreeOnceAndSharesIt) {
    loader.documents["SkillDisp/1203"] = kBulletDoc;
    std::shared_ptr<const SkillDispData> first = mgr.GetSkillDispData(1203);
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->m_allElemBullet);
    EXPECT_EQ(first->m_allElemBullet->at(0).m_bulletData.m_initMoveSpeed, FP(15));
    EXPECT_EQ(mgr.GetSkillDispData(1203), first);
    EXPECT_EQ(SkillDispConfigHelper::GetSkillDispData(mgr, 1203), first);
    // Three requests, one of them through the helper, cost one load.
    EXPECT_EQ(loader.loads["SkillDisp/1203"], 1);
}

TEST_F(SkillDispConfigMgrTest, AMissingOrUnreadableTreeIsAskedForAgainOnEveryRequest) {
    // Id 7 has a document whose bullet list is a number instead of an array, while id 5 has no
    // document at all. Both come back as null.
    loader.documents["SkillDisp/7"] = R"({"$type": "SkillDispScriptObject", "m_skillDispData": {"m_allElemBullet": 3}})";
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(mgr.GetSkillDispData(5));
        EXPECT_FALSE(mgr.GetSkillDispData(7));
    }
    EXPECT_EQ(loader.loads["SkillDisp/5"], 2);
    EXPECT_EQ(loader.loads["SkillDisp/7"], 2);
    // Four requests failed but two errors were logged, so not every failed request logs one.
    EXPECT_EQ(ErrorCount(), 2u);

    // Once the asset can be read, the next request finds it and keeps it.
    loader.documents["SkillDisp/5"] = kBulletDoc;
    EXPECT_TRUE(mgr.GetSkillDispData(5));
    EXPECT_TRUE(mgr.GetSkillDispData(5));
    // Two failed loads plus the one that succeeded make 3; the last request came from the cache.
    EXPECT_EQ(loader.loads["SkillDisp/5"], 3);
}

TEST_F(SkillDispConfigMgrTest, LoadLeavesTheCacheAlone) {
    loader.documents["SkillDisp/1203"] = kBulletDoc;
    std::shared_ptr<const SkillDispData> loaded = mgr.LoadSkillDispData(1203);
    ASSERT_TRUE(loaded);
    std::shared_ptr<const SkillDispData> cached = mgr.GetSkillDispData(1203);
    // The pointers differ because Load stored nothing, so Get had to load a second tree from the
    // same document.
    EXPECT_NE(cached, loaded);
    EXPECT_EQ(loader.loads["SkillDisp/1203"], 2);
    // A negative id is not rejected early. It becomes the path "SkillDisp/-4", reaches the loader
    // and fails there.
    EXPECT_EQ(mgr.LoadSkillDispData(-4), nullptr);
    EXPECT_EQ(loader.loads["SkillDisp/-4"], 1);
}

TEST_F(SkillDispConfigMgrTest, ATreeFromTheEditorReplacesTheCachedOneWithoutLoading) {
    loader.documents["SkillDisp/1203"] = kBulletDoc;
    ASSERT_TRUE(mgr.GetSkillDispData(1203));
    auto edited = std::make_shared<const SkillDispData>();
    mgr.UpdateSkillDispDataFromEditor(1203, edited);
    // One tree may sit under several ids; id 88 had no entry before this call.
    mgr.UpdateSkillDispDataFromEditor(88, edited);
    EXPECT_EQ(mgr.GetSkillDispData(1203), edited);
    EXPECT_EQ(mgr.GetSkillDispData(88), edited);
    EXPECT_EQ(loader.loads["SkillDisp/1203"], 1);
    // Uses count because operator[] would insert the key it is asked about.
    EXPECT_EQ(loader.loads.count("SkillDisp/88"), 0u);

    // None stored by the editor stays none, and nothing is loaded in its place.
    mgr.UpdateSkillDispDataFromEditor(1203, nullptr);
    // The stored null is found as an entry and returned, unlike a failed load, which leaves no
    // entry behind.
    EXPECT_EQ(mgr.GetSkillDispData(1203), nullptr);
    EXPECT_EQ(loader.loads["SkillDisp/1203"], 1);
}

TEST_F(SkillDispConfigMgrTest, EverySampleSkillFindsItsSampleTree) {
    testing::FolderSkillDispLoader folder(GC_SKILLDISP_DOC_DIR);
    SkillDispConfigMgr samples(folder);
    for (int32_t id : {11001, 11002, 12001, 12002}) {
        // The ASSERT checks end the test at the first bad id, before the null tree or absent array
        // would be dereferenced below; the streamed id tells which one it was.
        std::shared_ptr<const SkillDispData> tree = samples.GetSkillDispData(id);
        ASSERT_TRUE(tree) << id;
        ASSERT_TRUE(tree->m_allElemAnimation) << id;
        EXPECT_FALSE(tree->m_allElemAnimation->empty()) << id;
    }
    // No sample has id 1, and the error count that follows shows that a missing file is not logged
    // as an error.
    EXPECT_FALSE(samples.GetSkillDispData(1));
    EXPECT_EQ(ErrorCount(), 0u);
}

struct SwitchCase {
    SkillDispSwitchType type;
    std::vector<int32_t> ids;  // m_switchID, m_switchID2, m_switchID3, m_switchID4
    int32_t level;
    bool enough;
};

// Id n stands for bit n - 1 of the level, and Equation needs the bit of each id in use. Ids {1, 0,
// 0, 3} ask for bits 0 and 2, so level 5 (binary 101) passes and level 1 fails. A 0 in the second
// to fourth place is ignored, while a 0 in the first place still counts.
TEST(SkillDispSwitchParam, ChecksTheSwitchBitsOfTheLevel) {
    const auto eq = SkillDispSwitchType::Equation;
    const auto ne = SkillDispSwitchType::NotEquation;
    // Wrapping example: id 33 gives bit 32, which wraps to bit 0, so level 1 passes; id -1 gives
    // -2, which wraps to bit 30.
    const SwitchCase cases[] = {
        {eq, {3, 0, 0, 0}, 4, true},
        {eq, {3, 0, 0, 0}, 3, false},
        {ne, {3, 0, 0, 0}, 4, false},
        {ne, {3, 0, 0, 0}, 3, true},
        {eq, {1, 2, 0, 0}, 1, false},
        {eq, {1, 2, 0, 0}, 3, true},
        {eq, {1, 0, 0, 3}, 5, true},
        {eq, {1, 0, 0, 3}, 1, false},
        {eq, {1, 2, 3, 4}, 15, true},
        // Switch 0 is bit 31, and ids wrap modulo 32.
        {eq, {0, 0, 0, 0}, INT32_MIN, true},
        {eq, {0, 0, 0, 0}, INT32_MAX, false},
        {eq, {33, 0, 0, 0}, 1, true},
        {eq, {-1, 0, 0, 0}, 1 << 30, true},
        // A type other than the two never lets an element run.
        {static_cast<SkillDispSwitchType>(2), {1, 0, 0, 0}, 1, false},
        {static_cast<SkillDispSwitchType>(2), {1, 0, 0, 0}, 0, false},
    };
    for (const SwitchCase& c : cases) {
        SkillDispSwitchParam p;
        p.m_switchType = c.type;
        // Each case must list four ids, since the vector is indexed without a bounds check.
        p.m_switchID = c.ids[0];
        p.m_switchID2 = c.ids[1];
        p.m_switchID3 = c.ids[2];
        p.m_switchID4 = c.ids[3];
        EXPECT_EQ(p.CheckSwitchEnough(c.level), c.enough)
            << static_cast<int>(c.type) << " " << c.ids[0] << "," << c.ids[1] << "," << c.ids[2] << "," << c.ids[3]
            << " level " << c.level;
    }
}

TEST(AvatarDefine, NamesTheThreeDummyPoints) {
    AvatarDefine::CheckInit();
    EXPECT_EQ(AvatarDefine::GetDummyPointArrary(),
              (std::vector<DummyPoint>{DummyPoint::DM_NONE, DummyPoint::DM_ACTOR_CENTER, DummyPoint::DM_FIRE}));
    EXPECT_STREQ(AvatarDefine::GetDummyPointName(0), "DM_NONE");
    EXPECT_STREQ(AvatarDefine::GetDummyPointName(1), "DM_ACTOR_CENTER");
    EXPECT_STREQ(AvatarDefine::GetDummyPointName(2), "DM_FIRE");
    // Indices outside 0 to 2 give null, so a caller must test the result before using it as text.
    EXPECT_EQ(AvatarDefine::GetDummyPointName(3), nullptr);
    EXPECT_EQ(AvatarDefine::GetDummyPointName(-1), nullptr);
    EXPECT_EQ(AvatarDefine::GetDummyPointByName("DM_FIRE"), DummyPoint::DM_FIRE);
    EXPECT_EQ(AvatarDefine::GetDummyPointByName("DM_ACTOR_CENTER"), DummyPoint::DM_ACTOR_CENTER);
    // Names match by exact case. An unknown name gives DM_NONE, which is also the answer for the
    // valid name "DM_NONE", so the two cannot be told apart.
    EXPECT_EQ(AvatarDefine::GetDummyPointByName("dm_fire"), DummyPoint::DM_NONE);
    EXPECT_EQ(AvatarDefine::GetDummyPointByName("DM_MAX"), DummyPoint::DM_NONE);
    EXPECT_EQ(AvatarDefine::GetDummyPointByName(""), DummyPoint::DM_NONE);
}

}  // namespace
}  // namespace BattleCore
