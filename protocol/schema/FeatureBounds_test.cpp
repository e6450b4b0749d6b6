// Bounds of the feature and activity messages: list counts and string maxima. A failing count has been
// written when pack stops, so the bytes written up to the failure, unpacked into a fresh record, fail at
// the same point with the same code, having read exactly those bytes.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/codec/PbError.h"
#include "protocol/schema/AchieveAdvert.h"
#include "protocol/schema/ActResourceStarUpWeek.h"
#include "protocol/schema/ActivityConsumeTurntable.h"
#include "protocol/schema/BattlePassGodGift.h"
#include "protocol/schema/BuyBox.h"
#include "protocol/schema/CardDraw.h"
#include "protocol/schema/CarnivalGuideTask.h"
#include "protocol/schema/ChallengeTower.h"
#include "protocol/schema/ChargeGiftSignExchange.h"
#include "protocol/schema/Chat.h"
#include "protocol/schema/CumuChargeService.h"
#include "protocol/schema/DailyChargeGrowFund.h"
#include "protocol/schema/DailyMissionPillEmoji.h"
#include "protocol/schema/FeatureTestCase.h"
#include "protocol/schema/FestivalMissionCumu.h"
#include "protocol/schema/FestivalPassWordBag.h"
#include "protocol/schema/LoginAwardMonthCard.h"
#include "protocol/schema/MakeUpChargeRecruit.h"
#include "protocol/schema/OptionalChapterGift.h"
#include "protocol/schema/VipOnlineMobileBind.h"

namespace net {
namespace {

using testing::Bytes;
using testing::Make;
using testing::Maker;
using ProtoBase::PbError;

// The code for a refused count depends on the field's type. A signed count of -1 gives kNeg, while
// an unsigned count of 0xFFFFFFFF is simply a very large number and gives kBig. Changing a count
// field between signed and unsigned therefore changes the code that its rows must expect.
constexpr int32_t kOk = PbError::PB_NO_ERROR;
constexpr int32_t kNeg = PbError::PB_ERR_REF_LEN_TOO_SMALL;  // -6
constexpr int32_t kBig = PbError::PB_ERR_REF_LEN_TOO_BIG;    // -7

struct CountCase {
    // Supplies the object to pack through filled(), a separate one to read into through fresh(),
    // and the comparison through equal(). Keeping the concrete type behind this member lets
    // records of different types share one table.
    Maker record;
    int32_t code;
    int32_t written;  // bytes written when pack returns, read when unpack returns
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CountCase. Without it a failing case would be printed as a dump of the object's raw bytes
// instead of its name.
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.record.name; }

// GoogleTest accepts only letters, digits and underscores in a parameter's name, so
// "ActivityOpen.AtBound" becomes "ActivityOpen_AtBound". Two cases that differ only in a dot
// against an underscore would collide, and duplicate names are rejected. The argument is a copy,
// so the name kept in the case stays as written.
std::string Name(std::string name) {
    for (char& ch : name) {
        if (ch == '.') ch = '_';
    }
    return name;
}

// To work out the last number of a row, add the fields before the count, the elements of the lists
// already written and the four bytes of the count itself. For an accepted record, add its elements
// too: 64 activities of 20 bytes after the count give 4 + 64 * 20 = 1284. A new field ahead of a
// count shifts the number in every row that stops behind it.
std::vector<CountCase> CountCases() {
    return {
        // Activity opening, cumulative consume, turntable.
        {Make<CSNotifyActivityOpenConfig>("ActivityOpen.AtBound", [](auto& r) { r.ActivityCount = 64; }), kOk,
         4 + 64 * 20},
        {Make<CSNotifyActivityOpenConfig>("ActivityOpen.OverBound", [](auto& r) { r.ActivityCount = 65; }), kBig, 4},
        {Make<CSNotifyActivityOpenConfig>("ActivityOpen.Negative", [](auto& r) { r.ActivityCount = -1; }), kNeg, 4},
        {Make<CSNotifyTurnTableParamCfg>("TurnTableParam.FourKinds", [](auto& r) { r.TurnTableTypeCnt = 4; }), kBig,
         4},
        {Make<CSNotifyTurnTableAwardData>("TurnTableAward.FourKinds", [](auto& r) { r.TurnTableTypeCnt = 4; }), kBig,
         5},
        {Make<CSNotifyTurnTableTurnData>("TurnTableTurn.FourKinds", [](auto& r) { r.TurnTableTypeCnt = 4; }), kBig, 5},
        {Make<CSNotifyTurnTableTurnData>("TurnTableTurn.TopBitCount", [](auto& r) { r.TurnTableTypeCnt = 0xFFFFFFFFu; }),
         kBig, 5},
        {Make<CSTurnTableHitCellList>("HitCells.OverBound", [](auto& r) { r.HitCellCnt = 33; }), kBig, 4},
        {Make<CSTurnTableAwardEntry>("TurnTableAwardEntry.Boxes65", [](auto& r) { r.AwardBoxCnt = 65; }), kBig, 8},
        {Make<CSTurnTableAwardEntry>("TurnTableAwardEntry.Cells64",
                                     [](auto& r) {
                                         // Both lists are filled to 64 entries of four bytes,
                                         // which adds 512 bytes to the 12 fixed ones, 524 in all.
                                         // The row above shows that 65 boxes are already refused.
                                         r.AwardBoxCnt = 64;
                                         r.HisHitCellCnt = 64;
                                     }),
         kOk, 12 + 128 * 4},
        {Make<CSGetCumuConsumeDataRes>("CumuConsumeData.Records21", [](auto& r) { r.AwardRecordNum = 21; }), kBig, 8},
        {Make<CSGetCumuConsumeDataRes>("CumuConsumeData.NoRecords", [](auto& r) { r.CumuRecordNum = 1; }), kOk,
         12 + 5},
        // Charge gifts, sign-ins, festival exchange.
        {Make<CSNotifyFirstChargeActCfg>("FirstChargeCfg.ThreeTiers", [](auto& r) { r.CfgCnt = 3; }), kBig, 4},
        {Make<CSNotifyLianXuChargeActData>("LianXuData.Records17", [](auto& r) { r.DailyChargeRecordCnt = 17; }), kBig,
         9},
        {Make<CSNotifyLianXuChargeActCfg>("LianXuCfg.Entries64", [](auto& r) { r.CfgCnt = 64; }), kOk,
         20 + 64 * (8 + 5 + 4 + 4)},
        {Make<CSFestivalExchangeCfgEntry>("ExchangeCfg.Consume6", [](auto& r) { r.ConsumeCnt = 6; }), kBig, 16},
        {Make<CSFestivalExchangeCfgEntry>("ExchangeCfg.ConsumeTopBit", [](auto& r) { r.ConsumeCnt = 0x80000000u; }),
         kBig, 16},
        {Make<CSNotifyNewPlayerSignActData>("NewPlayerSign.Days31", [](auto& r) { r.SignDayCnt = 31; }), kBig, 4},
        // Cumulative charge, VIP service.
        {Make<CSNotifyVipServiceCfg>("VipServiceCfg.Notices6", [](auto& r) { r.NoticeCnt = 6; }), kBig, 18},
        {Make<CSGetCumuChargeDataRes>("CumuChargeData.Records21", [](auto& r) { r.RecordNum = 21; }), kBig, 8},
        {Make<CSGetCumuChargeDataRes>("CumuChargeData.Negative", [](auto& r) { r.RecordNum = -1; }), kNeg, 8},
        // Login award, month card.
        {Make<CSLoginAwardCfg>("LoginAwardCfg.Days15", [](auto& r) { r.CfgNum = 15; }), kBig, 4},
        {Make<CSLoginAwardData>("LoginAwardData.AllBits", [](auto& r) { r.Num = 0xFFFFFFFFu; }), kBig, 4},
        {Make<CSNotifyMonthCardActCfg>("MonthCardCfg.Negative", [](auto& r) { r.CfgCnt = -1; }), kNeg, 4},
        {Make<CSNotifyMonthCardActCfg>("MonthCardCfg.ActivateOver", [](auto& r) { r.ActivateCfgCnt = 11; }), kBig, 8},
        // Carnival, new-guide tasks.
        {Make<CSNotifyCarnivalTaskData>("CarnivalData.Three", [](auto& r) { r.CarnivalCnt = 3; }), kBig, 5},
        {Make<CSCarnivalEntry>("CarnivalEntry.Gifts37",
                               [](auto& r) {
                                   // The 256 tasks are accepted and written at 29 bytes apiece, so
                                   // the gift count is refused only at byte 24 + 7424 + 4 = 7452.
                                   // In the next row both lists are empty, and the award count
                                   // ends at byte 32, four bytes behind the gift count.
                                   r.TaskCnt = 256;
                                   r.GiftCnt = 37;
                               }),
         kBig, 24 + 256 * 29 + 4},
        {Make<CSCarnivalEntry>("CarnivalEntry.AwardAllBits", [](auto& r) { r.AwardCnt = 0xFFFFFFFFu; }), kBig, 32},
        {Make<CSNotifyNewGuidTaskCfg>("NewGuideCfg.Tasks51", [](auto& r) { r.TaskDataCnt = 51; }), kBig, 4},
        // Daily charge, grow fund, login activities.
        {Make<CSNotifyGrowFundCfg>("GrowFundCfg.Levels51", [](auto& r) { r.GrowFundCnt = 51; }), kBig, 20},
        {Make<CSNotifyLoginActData>("LoginActData.AllBits", [](auto& r) { r.LoginActCnt = 0xFFFFFFFFu; }), kBig, 9},
        {Make<CSNotifyLoginActCfg>("LoginActCfg.Negative", [](auto& r) { r.LoginActCnt = -1; }), kNeg, 8},
        {Make<CSNotifyDailyChargeActData>("DailyChargeData.Offers11", [](auto& r) { r.DailyChargeDataCnt = 11; }),
         kBig, 4},
        // Activity resources, hero star-up, second week.
        {Make<CSNotifyActResourceCfg>("ActResourceCfg.AtBound", [](auto& r) { r.ResCnt = 14; }), kOk, 4 + 14 * 58},
        {Make<CSNotifyActResourceCfg>("ActResourceCfg.Sets15", [](auto& r) { r.ResCnt = 15; }), kBig, 4},
        {Make<CSNotifyActResourceCfg>("ActResourceCfg.Negative", [](auto& r) { r.ResCnt = -1; }), kNeg, 4},
        {Make<CSNotifyHeroUpStarActData>("HeroUpStarData.Tiers21", [](auto& r) { r.BootyCnt = 21; }), kBig, 4},
        {Make<CSNotifySecondWeekActCfg>("SecondWeekCfg.Awards9",
                                        [](auto& r) {
                                            // Two accepted lists have to be written in full before
                                            // the third count is reached. The tasks end at byte 4
                                            // + 1920 = 1924, the gift count and its 32 gifts at
                                            // 2984, and the refused award count at 2988.
                                            r.TaskCfgCnt = 64;
                                            r.GiftCfgCnt = 32;
                                            r.AwardCfgCnt = 9;
                                        }),
         kBig, 4 + 64 * 30 + 4 + 32 * 33 + 4},
        // Make-up consecutive charge, hero recruit.
        {Make<CSNotifyLianXuChargeParamCfg>("LianXuParam.Six", [](auto& r) { r.CfgCnt = 6; }), kBig, 4},
        {Make<CSNotifyLianXuChargeParamCfg>("LianXuParam.Negative", [](auto& r) { r.CfgCnt = -1; }), kNeg, 4},
        {Make<CSNotifyBuQiLianXuChargeActData>("BuQiData.Records21", [](auto& r) { r.DailyChargeRecordCnt = 21; }),
         kBig, 9},
        {Make<CSNotifyHeroRecruitActData>("HeroRecruitData.AllBits", [](auto& r) { r.TaskCnt = 0xFFFFFFFFu; }), kBig,
         8},
        // VIP, novice online reward.
        {Make<CSNotifyVipData>("VipData.Gifts17", [](auto& r) { r.GiftCnt = 17; }), kBig, 16},
        {Make<CSNotifyVipCfg>("VipCfg.Levels17", [](auto& r) { r.LevelCfgCnt = 17; }), kBig, 4},
        {Make<CSNotifyNoviceRewardActData>("NoviceData.Tasks21", [](auto& r) { r.TaskCnt = 21; }), kBig, 24},
        // Festival battle pass, word collection, custom bag.
        {Make<CSFestivalZLLevelConfig>("FestivalPassCfg.Levels129", [](auto& r) { r.CfgCnt = 129; }), kBig, 4},
        {Make<CSFestivalZLLevelConfig>("FestivalPassCfg.Negative", [](auto& r) { r.CfgCnt = -1; }), kNeg, 4},
        {Make<CSFestivalJiziCfgEntry>("JiziCfg.Consume6", [](auto& r) { r.ConsumeCnt = 6; }), kBig, 16},
        {Make<CSFestivalJiziCfgEntry>("JiziCfg.ConsumeAllBits", [](auto& r) { r.ConsumeCnt = 0xFFFFFFFFu; }), kBig, 16},
        {Make<CSBuyDataEntry>("CustomBagBuy.FixBoxes5",
                              [](auto& r) {
                                  // Four optional boxes of 12 bytes pass and are written first, so
                                  // the refused count of fixed boxes ends at byte 12 + 48 + 4 =
                                  // 64.
                                  r.OptBoxCnt = 4;
                                  r.FixBoxCnt = 5;
                              }),
         kBig, 12 + 4 * 12 + 4},
        {Make<CSNotifyCustomBagConfig>("CustomBag.FifthBox",
                                       [](auto& r) {
                                           // The refused count sits inside a list element: the
                                           // outer count takes 4 bytes and the bag takes 21 up to
                                           // and including its box count. The inner code must
                                           // reach the caller unchanged, and packing must stop at
                                           // byte 25 instead of finishing the bag.
                                           r.BagCnt = 1;
                                           r.BagData[0].ItemBoxCnt = 5;
                                       }),
         kBig, 4 + 21},
        {Make<CSNotifyCustomBagConfig>("CustomBag.NinthContent",
                                       [](auto& r) {
                                           // One level deeper than the row above. The bag and its
                                           // box count are accepted, then the box writes 12 bytes
                                           // that end with its content count of 9, so the position
                                           // is 4 + 21 + 12 = 37. BagCnt and ItemBoxCnt must be
                                           // set to 1, or the inner count would not be visited at
                                           // all.
                                           r.BagCnt = 1;
                                           r.BagData[0].ItemBoxCnt = 1;
                                           r.BagData[0].ItemBoxList[0].BootyCnt = 9;
                                       }),
         kBig, 4 + 21 + 12},
        {Make<CSNotifyCustomBagConfig>("CustomBag.Bags21", [](auto& r) { r.BagCnt = 21; }), kBig, 4},
        // Festival missions, cumulative charge and consume.
        {Make<CSNotifyFestivalMissionDegree>("MissionDegree.Boxes6", [](auto& r) { r.ActiveAwardNum = 6; }), kBig, 8},
        {Make<CSNotifyFestivalMissionCfg>("MissionCfg.Missions65", [](auto& r) { r.MissionCfgCnt = 65; }), kBig, 4},
        {Make<CSGetFestCumuConsumeDataRes>("FestConsumeData.Money21",
                                           [](auto& r) {
                                               // Twenty award records of 13 bytes are accepted,
                                               // which moves the refusal of the second list to byte
                                               // 8 + 260 + 4 = 272. The same number, 21, is refused
                                               // in the first list of the similar record near the
                                               // top of the table.
                                               r.AwardRecordNum = 20;
                                               r.CumuRecordNum = 21;
                                           }),
         kBig, 8 + 20 * 13 + 4},
        {Make<CSGetFestRmbCumuChargeDataRes>("FestRmbData.Negative", [](auto& r) { r.RecordNum = -1; }), kNeg, 8},
        // Battle pass, task standard, seven-day sign.
        {Make<CSNotifyZhanLingData>("PassData.Levels129", [](auto& r) { r.ZhanLingCnt = 129; }), kBig, 16},
        {Make<CSNotifyZhanLingData>("PassData.Stages17",
                                    [](auto& r) {
                                        // The first list is taken to the largest count that
                                        // passes, since the row above refuses 129. Its 128 entries
                                        // of 6 bytes put the end of the stage count at byte 16 +
                                        // 768 + 4 = 788.
                                        r.ZhanLingCnt = 128;
                                        r.ZhanLingStageCnt = 17;
                                    }),
         kBig, 16 + 128 * 6 + 4},
        {Make<CSNotifyZhanLingLevelConfig>("PassLevelCfg.Negative", [](auto& r) { r.ZhanLingCnt = -1; }), kNeg, 12},
        {Make<CSNotifyTaskStandardData>("TaskStandardData.Tasks17", [](auto& r) { r.TaskCnt = 17; }), kBig, 8},
        {Make<CSNotifySevenSignActCfg>("SevenSignCfg.Days33", [](auto& r) { r.DayCnt = 33; }), kBig, 4},
        // Optional gift, collection, badge activity.
        {Make<CSNotifyOptionalGiftData>("OptionalGiftData.Four", [](auto& r) { r.OptionalGiftCnt = 4; }), kBig, 4},
        {Make<CSNotifyOptionalGiftData>("OptionalGiftData.SecondDays8",
                                        [](auto& r) {
                                            // The first gift has no days and takes 12 bytes. The
                                            // second stops at its own day count, which is the end
                                            // of its 12 bytes, so the position is 4 + 12 + 12 =
                                            // 28. The refusal must come from the element that
                                            // holds the bad count, not from the first one.
                                            r.OptionalGiftCnt = 2;
                                            r.OptionalGiftList[1].DayGiftCnt = 8;
                                        }),
         kBig, 4 + 12 + 12},
        {Make<CSNotifyCollectActData>("CollectData.Rounds5", [](auto& r) { r.ActAwardRoundCount = 5; }), kBig, 16},
        {Make<CSNotifyCollectActData>("CollectData.Negative", [](auto& r) { r.ActAwardRoundCount = -1; }), kNeg, 16},
        {Make<CSHuiZhangActCfgNotify>("BadgeActCfg.Tasks65", [](auto& r) { r.TaskCfgCnt = 65; }), kBig, 14 + 4},
        {Make<CSHuiZhangActDataNotify>("BadgeActData.Gifts33",
                                       [](auto& r) {
                                           // The 32 tasks of 17 bytes are written before the gift
                                           // count is judged: 9 + 544 + 4 = 557.
                                           r.TaskCnt = 32;
                                           r.GiftCnt = 33;
                                       }),
         kBig, 9 + 32 * 17 + 4},
        // Achievements and adverts.
        {Make<CSAchieveNotifyRes>("Achieve.AtBound", [](auto& r) { r.AchieveCnt = 256; }), kOk, 5 + 256 * 17},
        {Make<CSAchieveNotifyRes>("Achieve.Over", [](auto& r) { r.AchieveCnt = 257; }), kBig, 5},
        {Make<CSAchieveNotifyRes>("Achieve.Negative", [](auto& r) { r.AchieveCnt = -1; }), kNeg, 5},
        {Make<CSNotifyHelpBoxData>("HelpBox.Heroes6", [](auto& r) { r.HeroCnt = 6; }), kBig, 4},
        {Make<CSNotifyAdData>("AdData.Types51", [](auto& r) { r.AdTypeCount = 51; }), kBig, 4},
        // Buy boxes.
        {Make<CSBuyBoxWishHeroReq>("WishHeroReq.Four", [](auto& r) { r.HeroCount = 4; }), kBig, 8},
        {Make<CSBuyBoxWishHeroReq>("WishHeroReq.Negative", [](auto& r) { r.HeroCount = -1; }), kNeg, 8},
        {Make<CSNotifyBuyBoxConfig>("BuyBoxConfig.Boxes11", [](auto& r) { r.BoxCnt = 11; }), kBig, 4},
        {Make<CSBuyBoxProbabilityEntry>("BuyBoxProbability.Items101",
                                        [](auto& r) { r.BuyBoxHeroProbabilityCount = 101; }),
         kBig, 9},
        // Challenges, climb tower.
        {Make<CSNotifyClimbTowerData>("ClimbTower.Awards33", [](auto& r) { r.AwardCount = 33; }), kBig, 21},
        {Make<CSNotifyDailyChallengeData>("DailyChallenge.Awards11", [](auto& r) { r.AwardCount = 11; }), kBig,
         16 + 16 + 16 + 4},
        // Chat and report.
        {Make<CSPlayerReportReq>("Report.Flag2", [](auto& r) { r.IsChat = 2; }), kBig, 13},
        {Make<CSChatNotifySpeak>("ChatNotify.Items11", [](auto& r) { r.ChatItmeCnt = 11; }), kBig, 7},
        {Make<CSNotifyOfflineSpeakData>("OfflineChat.TopBit", [](auto& r) { r.OffLineChatCnt = 2147483648u; }), kBig,
         4},
        // Card draw.
        {Make<CSCmdChouKaConfigNotify>("ChouKaConfig.Pools31", [](auto& r) { r.BootyPoolCfgCnt = 31; }), kBig, 4},
        {Make<CSCmdChouKaCntConfigNotify>("ChouKaCnt.Rewards201", [](auto& r) { r.CntRewardCfgCnt = 201; }), kBig, 4},
        {Make<CSChouKaFabaoData>("ChouKaFabao.Negative", [](auto& r) { r.ChouKaFabaoCnt = -1; }), kNeg, 4},
        // Daily missions, pills, emoji.
        {Make<CSDailyMissionActiveDataNotify>("DailyActive.Boxes6", [](auto& r) { r.ActiveAwardNum = 6; }), kBig, 8},
        {Make<CSDailyMissionNotify>("DailyMission.Negative", [](auto& r) { r.DailyMissionCnt = -1; }), kNeg, 9},
        {Make<CSSetUsingEmojiReq>("UsingEmoji.Seventeen", [](auto& r) { r.UsingEmojiCnt = 17; }), kBig, 4},
        {Make<CSNotifyEmojiData>("EmojiData.Owned129", [](auto& r) { r.EmojiCnt = 129; }), kBig, 5},
        {Make<CSNotifyDanYaoComposeData>("DanYaoCompose.Deleted65",
                                         [](auto& r) {
                                             // Two composed pills of 12 bytes stand between the
                                             // first count and the refused one, giving 5 + 24 + 4
                                             // = 33. A non-empty first list proves that the second
                                             // count is found by position after the elements.
                                             r.DanYaoComposeCnt = 2;
                                             r.DelDanYaoComposeCnt = 65;
                                         }),
         kBig, 5 + 2 * 12 + 4},
    };
}

// Holds no state of its own; it exists so that each row of the table runs, fails and can be
// filtered as a separate test.
class FeatureCounts : public ::testing::TestWithParam<CountCase> {};

// Takes a row through both directions with the same expectations. The packed bytes feed the second
// half, so whatever position packing reached is also where the input for unpacking ends.
TEST_P(FeatureCounts, PackAndUnpackStopAtTheSamePoint) {
    const CountCase& c = GetParam();
    auto record = c.record.filled();
    testing::Packed p = testing::Pack(*record);
    EXPECT_EQ(p.code, c.code);
    // Has to be an ASSERT: if the length is wrong, the prefix handed to unpack is not the one the
    // row describes, and the later checks would only add noise.
    ASSERT_EQ(static_cast<int32_t>(p.bytes.size()), c.written);

    // A separate object is needed because reading back into the filled one would hide a field that
    // unpack never sets.
    auto back = c.record.fresh();
    testing::Unpacked u = testing::Unpack(*back, p.bytes);
    EXPECT_EQ(u.code, c.code);
    EXPECT_EQ(u.used, c.written);
    // Equality is claimed only for accepted records. After a refusal the bytes end at the count,
    // so fields and elements behind it never travelled and the two objects may well differ.
    if (c.code == kOk) {
        EXPECT_TRUE(c.record.equal(*record, *back));
    }
}

// The name generator gives tests such as
// Records/FeatureCounts.PackAndUnpackStopAtTheSamePoint/ActivityOpen_AtBound, so a filter on the
// record's name keeps working when rows are added or moved. The default would be the row's index.
INSTANTIATE_TEST_SUITE_P(Records, FeatureCounts, ::testing::ValuesIn(CountCases()),
                         [](const ::testing::TestParamInfo<CountCase>& info) { return Name(info.param.record.name); });

// A string field: a record whose field at `offset` is the text handed to `set`, with maximum `max`.
struct StringCase {
    std::string name;
    // Builds a new record on each call, with the text in the field under test and the other fields
    // at their defaults. The tests also call it with an empty text to get an object to unpack
    // into.
    std::function<testing::RecordPtr(const std::string&)> make;
    // Counts the closing zero byte, so the longest text is one byte shorter: a maximum of 64 holds
    // 63 bytes of text.
    int32_t max;
    int32_t offset;  // where the string's length field stands when every earlier field is empty
};

void PrintTo(const StringCase& c, std::ostream* os) { *os << c.name; }

// Hides the record type behind RecordPtr so that fields of unrelated records fit one table. T
// cannot be deduced from a lambda passed as std::function, so it must be named at the call, and
// that in turn lets the setters be written with auto parameters.
template <class T>
StringCase Str(std::string name, std::function<void(T&, const std::string&)> set, int32_t max, int32_t offset) {
    // The inner lambda captures the setter by value because it is stored in the case and runs long
    // after this function has returned.
    return {std::move(name),
            [set](const std::string& text) {
                auto r = std::make_unique<T>();
                set(*r, text);
                return testing::RecordPtr(std::move(r));
            },
            max, offset};
}

// An empty string still occupies five bytes, four of length and one closing zero, and the offsets
// count on it. The last resource slot, for instance, stands at 8 + 9 * 5 = 53 behind nine empty
// slots, and TaskDesc of the new-guide task at 8 + 5 = 13 behind an empty TaskName.
std::vector<StringCase> StringCases() {
    return {
        Str<CSNotifySupplyGiftData>("SupplyGift.GiftName", [](auto& r, auto& s) { r.GiftName = s; }, 64, 4),
        Str<CSCarnivalSubTaskCfgEntry>("CarnivalSubTask.TaskDesc", [](auto& r, auto& s) { r.TaskDesc = s; }, 256, 12),
        Str<CSNewGuidTaskCfgEntry>("NewGuideTask.TaskName", [](auto& r, auto& s) { r.TaskName = s; }, 64, 8),
        Str<CSNewGuidTaskCfgEntry>("NewGuideTask.TaskDesc", [](auto& r, auto& s) { r.TaskDesc = s; }, 256, 13),
        Str<CSActResourceCfgEntry>("ActResource.FirstSlot", [](auto& r, auto& s) { r.ResourceName[0] = s; }, 128, 8),
        Str<CSActResourceCfgEntry>("ActResource.LastSlot", [](auto& r, auto& s) { r.ResourceName[9] = s; }, 128,
                                   8 + 9 * 5),
        Str<CSMobileBindCfg>("MobileBind.Url", [](auto& r, auto& s) { r.Url = s; }, 512, 0),
        Str<CSNotifyFestActCfg>("FestAct.EntranceName", [](auto& r, auto& s) { r.EntranceName = s; }, 64, 4),
        Str<CSNotifyFestActCfg>("FestAct.TitlePic", [](auto& r, auto& s) { r.TitlePic = s; }, 128, 30),
        Str<CSZhanLingCfgEntry>("PassLevel.TextDesc", [](auto& r, auto& s) { r.TextDesc = s; }, 512, 8),
        Str<CSAdConfigDataEntry>("AdConfig.LastShowAdParam", [](auto& r, auto& s) { r.ShowAdParam[15] = s; }, 1204,
                                 41 + 15 * 5),
        Str<CSGetChannelGiftReq>("ChannelGift.Seq", [](auto& r, auto& s) { r.Seq = s; }, 30, 0),
        Str<CSChatSpeakReq>("ChatSpeak.Text", [](auto& r, auto& s) { r.Text = s; }, 256, 11),
        Str<CSChatSpeakReq>("ChatSpeak.VoiceUrl", [](auto& r, auto& s) { r.VoiceUrl = s; }, 500, 21),
        Str<CSBroadcastNotifyRes>("Broadcast.Msg", [](auto& r, auto& s) { r.Msg = s; }, 256, 6),
        Str<CSStoreCommentGuideConfigNotify>("StoreComment.TextDesc", [](auto& r, auto& s) { r.TextDesc = s; }, 512,
                                             0),
        Str<CSBootyPoolConfig>("BootyPool.RuleDesc", [](auto& r, auto& s) { r.RuleDesc = s; }, 1024, 49),
        Str<CSBuyBoxConfigEntry>("BuyBoxConfig.BoxName", [](auto& r, auto& s) { r.BoxName = s; }, 64, 17),
        Str<CSLianXuChargeActCfgEntry>("LianXuCfg.DangweiDesc", [](auto& r, auto& s) { r.DangweiDesc = s; }, 256, 8),
    };
}

class FeatureStrings : public ::testing::TestWithParam<StringCase> {};

// Covers the largest accepted text, first by looking at the raw bytes and then by a round trip.
TEST_P(FeatureStrings, HoldMaximumLessOneBytes) {
    const StringCase& c = GetParam();
    auto fits = c.make(testing::Text(static_cast<size_t>(c.max - 1)));
    testing::Packed p = testing::Pack(*fits);
    ASSERT_EQ(p.code, 0);
    // This raw access relies on the offset of the case: it is right because the earlier strings
    // are empty, so nothing in front of the field varies in size.
    const uint8_t* len = p.bytes.data() + c.offset;
    // The length travels high byte first and includes the closing zero, so a text of 63 bytes
    // announces 64.
    EXPECT_EQ((len[0] << 24) | (len[1] << 16) | (len[2] << 8) | len[3], c.max);
    // The last byte of the string must be the zero. With offset 4 and maximum 64 the text fills
    // bytes 8 to 70 and the zero stands at 4 + 4 + 63 = 71.
    EXPECT_EQ(p.bytes[static_cast<size_t>(c.offset + 4 + c.max - 1)], 0);

    auto back = c.make("");
    EXPECT_EQ(testing::Unpack(*back, p.bytes).code, 0);
    // Packing the object again and comparing the bytes checks the string and its neighbours
    // without a comparison for each record type. A wrong length read by unpack would shift
    // whatever follows the field.
    EXPECT_EQ(testing::Pack(*back).bytes, p.bytes);
}

// One byte more than the test above, so the text alone fills the maximum and leaves no room for
// the closing zero.
TEST_P(FeatureStrings, RefuseTheMaximumBeforeWritingIt) {
    const StringCase& c = GetParam();
    auto tooLong = c.make(testing::Text(static_cast<size_t>(c.max)));
    testing::Packed p = testing::Pack(*tooLong);
    EXPECT_EQ(p.code, PbError::PB_ERR_STR_LEN_TOO_BIG);
    // Unlike a count, a string is judged before its length goes out, so the output ends exactly
    // where the field would begin: 13 bytes for TaskDesc of the new-guide task.
    EXPECT_EQ(static_cast<int32_t>(p.bytes.size()), c.offset);
}

// Starts from a valid packed record and damages only the length field, so a failure can be put
// down to that field.
TEST_P(FeatureStrings, RefuseBadLengthsOnUnpack) {
    const StringCase& c = GetParam();
    Bytes bytes = testing::Pack(*c.make("")).bytes;
    // The field needs at least its length and the closing zero behind the offset. This guards the
    // writes below, which index the buffer without checks of their own.
    ASSERT_GE(static_cast<int32_t>(bytes.size()), c.offset + 5);
    // Overwrites the four length bytes in place, high byte first: for 65 the shifts of 24, 16, 8
    // and 0 yield 0, 0, 0 and 65. The buffer is captured by reference, so successive calls replace
    // the previous length.
    auto setLength = [&](uint32_t n) {
        for (int k = 0; k < 4; ++k) bytes[static_cast<size_t>(c.offset + k)] = static_cast<uint8_t>(n >> (24 - 8 * k));
    };
    // Zero is not the length of an empty string, which is 1 because of the closing zero; it is
    // refused as too small.
    setLength(0);
    EXPECT_EQ(testing::Unpack(*c.make(""), bytes).code, PbError::PB_ERR_STR_LEN_TOO_SMALL);
    // The smallest length above the limit, since the maximum itself is accepted in the first test.
    // The buffer still holds just the empty text, yet the expected code is the one for the length
    // and not one for missing data.
    setLength(static_cast<uint32_t>(c.max + 1));
    EXPECT_EQ(testing::Unpack(*c.make(""), bytes).code, PbError::PB_ERR_STR_LEN_TOO_BIG);
}

// Each string case runs through the three tests of FeatureStrings, with its dotted name made
// acceptable in the same way as for the counts.
INSTANTIATE_TEST_SUITE_P(Fields, FeatureStrings, ::testing::ValuesIn(StringCases()),
                         [](const ::testing::TestParamInfo<StringCase>& info) { return Name(info.param.name); });

// The feature enumerations travel in plain integer fields; their values are the wire values.
template <class E>
constexpr int32_t V(E e) {
    // The explicit cast is needed because a scoped enumeration does not convert to an integer by
    // itself.
    return static_cast<int32_t>(e);
}

// The expected numbers are written out as literals, so inserting or reordering an enumerator fails
// here instead of silently changing what is sent. The enumerations do not share a starting point:
// BIND_PHONE_STATUS_INITIAL is 0 while TURN_TABLE_TYPE_LUCKY is 1.
TEST(FeatureEnums, ValuesMatchTheWire) {
    struct Case {
        const char* name;
        int32_t value;
        int32_t wire;
    };
    const Case cases[] = {
        {"TURN_TABLE_TYPE_LUCKY", V(TurnTableType::TURN_TABLE_TYPE_LUCKY), 1},
        {"TURN_TABLE_TYPE_CHARGE", V(TurnTableType::TURN_TABLE_TYPE_CHARGE), 3},
        {"LEVEL_LIMIT_GIFT_TYPE_DAY", V(LevelLimitGiftType::LEVEL_LIMIT_GIFT_TYPE_DAY), 1},
        {"LEVEL_LIMIT_GIFT_TYPE_NO_REFRESH", V(LevelLimitGiftType::LEVEL_LIMIT_GIFT_TYPE_NO_REFRESH), 4},
        {"BIND_PHONE_STATUS_INITIAL", V(BindPhoneStatus::BIND_PHONE_STATUS_INITIAL), 0},
        {"BIND_PHONE_STATUS_AWARDED", V(BindPhoneStatus::BIND_PHONE_STATUS_AWARDED), 1},
        {"MONTH_CARD_TYPE_SENIOR", V(MonthCardActType::MONTH_CARD_TYPE_SENIOR), 2},
        {"FB_OP_TYPE_INVITE", V(FbActOpType::FB_OP_TYPE_INVITE), 3},
        {"FB_SHARE_STATUS_NOT_AWARD", V(FbShareStatus::FB_SHARE_STATUS_NOT_AWARD), 1},
        {"FB_SHARE_STATUS_AWARDED", V(FbShareStatus::FB_SHARE_STATUS_AWARDED), 2},
        {"FB_OP_MIN_TYPE_GET_AWARD", V(FbActOpMinType::FB_OP_MIN_TYPE_GET_AWARD), 2},
        {"DC_SHOP_TYPE_FREE", V(DailyChargeShopType::DC_SHOP_TYPE_FREE), 0},
        {"DC_SHOP_TYPE_YIJIAN", V(DailyChargeShopType::DC_SHOP_TYPE_YIJIAN), 2},
        {"FUND_STATE_CAN", V(FundStateType::FUND_STATE_CAN), 2},
        {"FUND_STATE_WAIT", V(FundStateType::FUND_STATE_WAIT), 3},
        {"HuiZhangActGoodType::Free", V(HuiZhangActGoodType::Free), 0},
        {"HuiZhangActGoodType::RMB", V(HuiZhangActGoodType::RMB), 1},
        {"HuiZhangActGoodType::Currency", V(HuiZhangActGoodType::Currency), 2},
        {"LOGIN_ACT_SUPP_SIGNIN_STATUS", V(LoginActSignStatus::LOGIN_ACT_SUPP_SIGNIN_STATUS), 1},
        {"LOGIN_ACT_UN_RECV_STATUS", V(LoginActSignStatus::LOGIN_ACT_UN_RECV_STATUS), 4},
        {"WATCH_AD_TYPE_FAIL", V(WatchAdActionType::WATCH_AD_TYPE_FAIL), 1},
        {"WATCH_AD_TYPE_CLOSE", V(WatchAdActionType::WATCH_AD_TYPE_CLOSE), 4},
        {"CS_BROADCAST_SYSTEM_TYPE", V(CS_BROADCAST_TYPE::CS_BROADCAST_SYSTEM_TYPE), 1},
        {"CS_BROADCAST_FABAO", V(CS_BROADCAST_TYPE::CS_BROADCAST_FABAO), 4},
    };
    // EXPECT lets the loop run on after a mismatch, and the streamed name tells which enumerator
    // is wrong, since the line number is the same for all cases.
    for (const Case& c : cases) EXPECT_EQ(c.value, c.wire) << c.name;
}

}  // namespace
}  // namespace net
