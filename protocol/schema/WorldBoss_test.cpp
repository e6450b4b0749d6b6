#include "protocol/schema/WorldBoss.h"

#include "protocol/PackCasesTestUtil.h"

namespace {

using namespace net;
using namespace net::testing;

constexpr size_t kShowData = 77;  // CSRoleBaseShowData as constructed

TEST(WorldBossRecords, SizesAndCodes) {
    ExpectPacks({
        {"unlisted event type", Make<CSNotifyWorldBossEvent>([](auto& r) { r.BossEventType = 3; }), 0, 4},
        {"rank event never created", Make<CSNotifyWorldBossEvent>([](auto& r) { r.BossEventType = 1; }), -22, 4},
        {"rank event",
         Make<CSNotifyWorldBossEvent>([](auto& r) {
             r.BossEventType = 1;
             r.create();
         }),
         0, 4 + 2 * kShowData + 1 + 8},
        {"level-pass event",
         Make<CSNotifyWorldBossEvent>([](auto& r) {
             r.BossEventType = 2;
             r.create();
         }),
         0, 12},
        // OverPlayer travels whatever IsOverPlayer says.
        {"rank event without overtaking", Make<BossRankEventData>(), 0, 2 * kShowData + 1 + 8},
        {"state without awards", Make<CSNotifyPlayerWorldBossData>(), 0, 52},
        {"65 awards", Make<CSNotifyPlayerWorldBossData>([](auto& r) { r.AwardCount = 65; }), -7, 52},
        {"51 confirmed skills", Make<CSBossConfirmSelectSkillRes>([](auto& r) { r.SkillCount = 51; }), -7, 9},
        {"13 bosses", Make<CSNotifyWorldBossData>([](auto& r) { r.BossCount = 13; }), -7, 16},
        {"damage reward", Make<CSAwardWorldBossReq>(), 0, 8},
    });
}

TEST(WorldBossRecords, UnpackCreatesTheSelectedEvent) {
    auto read = std::make_unique<CSNotifyWorldBossEvent>();
    EXPECT_EQ(Unpack(*read, Bytes({{3, 4}, {0xAB, 1}})).used, 4);
    EXPECT_EQ(read->EventData.RankEventData, nullptr);

    std::vector<uint8_t> bytes = Bytes({{2, 4}, {7, 4}, {3, 4}});
    Unpacked u = Unpack(*read, bytes);
    EXPECT_EQ(u.code, 0);
    ASSERT_NE(read->EventData.LevelPassEventData, nullptr);
    EXPECT_EQ(read->EventData.LevelPassEventData->BossID, 7);
    EXPECT_EQ(read->EventData.LevelPassEventData->Stage, 3);
}

}  // namespace
