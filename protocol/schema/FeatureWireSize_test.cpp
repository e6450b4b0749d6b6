// Wire sizes and bytes of the feature and activity messages: each row builds a record, packs it, checks
// its size and the bytes at one place, and unpacks the bytes back into an equal record.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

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
using testing::Hex;
using testing::Make;
using testing::Maker;

// Negative, so it cannot be mistaken for an offset. Offset 0 means something else: it compares
// just the listed bytes at the front, while this value compares the full length too. For example,
// four bytes listed for a 13-byte record pass at offset 0 but could not pass here.
constexpr int32_t kWhole = -1;  // the bytes are the whole record
// Saves a row from working out an offset that depends on the list sizes. With five bytes listed
// for a 36-byte record, the comparison starts at 36 - 5 = 31.
constexpr int32_t kTail = -2;   // the bytes end the record

// One row of the table, filled by position in braces, so the order of the fields is part of how
// the rows are written. The last two have defaults, which lets a row stop after the size or after
// the bytes. A row holds the functions that build a record and not the record itself, so copying
// rows stays cheap even for the biggest messages.
struct SizeCase {
    Maker record;
    // The exact packed size in bytes. It is checked twice: against what packing produced and
    // against what unpacking consumed.
    int32_t size;
    // Left empty, the byte comparison is skipped and the row rests on its size and the round trip.
    Bytes bytes = {};
    // Either one of the two markers above or a zero-based offset into the packed bytes, which must
    // not be negative. With the default, a row that lists bytes has to list the complete record.
    int32_t at = kWhole;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SizeCase. Without it a failing row would be shown as a dump of the object's raw bytes instead of
// its name.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.record.name; }

// The fill for rows that test a record just as its constructor leaves it. That need not be all
// zeros: CSGetChannelGiftReq packs to 0, 0, 0, 1, 0 without any field being set. The type is
// spelled out at each use so that the function converts to the std::function<void(T&)> that Make
// takes.
template <class T>
void Nothing(T&) {}

// Sizes of records with lists are mostly written as a sum, the fixed part plus count times entry
// size, so a changed entry shows which factor to adjust. A fill usually sets the count and leaves
// the entries as constructed, since the count alone decides how many are packed in most of these
// records. Row names become test names, so they must be unique.
std::vector<SizeCase> Cases() {
    const Bytes one0 = Hex({0});
    const Bytes four0 = Hex({0, 0, 0, 0});
    // The rows are copied out of the braced list into the vector, which works because Maker holds
    // copyable functions. No message record is built here; that waits until a test calls filled or
    // fresh.
    return {
        // Activity opening, cumulative consume, turntable.
        {Make<CSNotifyActivityOpenConfig>("ActivityOpen.Empty", Nothing<CSNotifyActivityOpenConfig>), 4, four0},
        {Make<CSNotifyActivityOpenConfig>("ActivityOpen.Full",
                                          [](auto& r) {
                                              // The count drives the packed length: 64 entries of
                                              // 20 bytes after the 4-byte count give 1284, while
                                              // the row above, with no entries, packs to the count
                                              // alone.
                                              r.ActivityCount = 64;
                                              // Index 63 is the last entry packed at this count,
                                              // and its DelayTime ends the record, at offset 1280.
                                              // Four different byte values make the order visible:
                                              // the most significant byte goes first.
                                              r.ActivityList[63].DelayTime = 0x01020304;
                                          }),
         4 + 64 * 20, Hex({1, 2, 3, 4}), kTail},
        {Make<CSGetCumuConsumeConfReq>("CumuConsumeConfReq", Nothing<CSGetCumuConsumeConfReq>), 1, one0},
        {Make<CSGetCumuConsumeDataReq>("CumuConsumeDataReq", Nothing<CSGetCumuConsumeDataReq>), 1, one0},
        {Make<CSNotifyTurnTableAwardData>("TurnTableAward.TotalOnly", [](auto& r) { r.Total = 1; }), 5,
         Hex({1, 0, 0, 0, 0})},
        {Make<CSNotifyTurnTableAwardData>("TurnTableAward.ThreeKinds", [](auto& r) { r.TurnTableTypeCnt = 3; }),
         5 + 3 * 12},
        {Make<CSNotifyTurnTableParamCfg>("TurnTableParam.ThreeKinds", [](auto& r) { r.TurnTableTypeCnt = 3; }),
         4 + 3 * 29},
        {Make<CSNotifyTurnTableTurnData>("TurnTableTurn.ThreeKinds", [](auto& r) { r.TurnTableTypeCnt = 3; }),
         5 + 3 * 17},
        {Make<CSTurnTableHitCellList>("HitCells.AtBound", [](auto& r) { r.HitCellCnt = 32; }), 4 + 32 * 4},
        // Charge gifts, sign-ins, festival exchange.
        {Make<CSNotifyFirstChargeActCfg>("FirstChargeCfg.TwoTiers", [](auto& r) { r.CfgCnt = 2; }), 4 + 2 * 53},
        {Make<CSLevelLimitGiftCfgEntry>("LevelLimitGift.Discount", [](auto& r) { r.Discount = 0.5f; }), 58,
         Hex({0x3F, 0, 0, 0}), 46},
        {Make<CSGetLianXuChargeAwardRes>("LianXuAwardRes.TypeFirst", [](auto& r) { r.ActivityType = 0x01020304; }),
         13, Hex({1, 2, 3, 4, 0, 0, 0, 0, 0}), 0},
        {Make<CSFestivalSignActSignRes>("FestivalSignRes.DayFirst", [](auto& r) { r.SignDay = 7; }), 13,
         Hex({0, 0, 0, 7, 0, 0, 0, 0, 0}), 0},
        {Make<CSNotifyLianXuChargeAwardData>("LianXuAwardData.NoDaily",
                                             [](auto& r) { r.TotalAwardRecordCnt = 1; }),
         20, Hex({0, 0, 0, 0, 0, 0, 0, 1}), 4},
        // Cumulative charge, phone binding, VIP service.
        {Make<CSGetCumuChargeConfReq>("CumuChargeConfReq", Nothing<CSGetCumuChargeConfReq>), 1, one0},
        {Make<CSGetCumuChargeDataReq>("CumuChargeDataReq", Nothing<CSGetCumuChargeDataReq>), 4, four0},
        {Make<CSGetCumuChargeConfRes>("CumuChargeConfRes.Empty", Nothing<CSGetCumuChargeConfRes>), 4, four0},
        {Make<CSBindPhoneAwardRes>("BindPhoneAwardRes.StateFirst", [](auto& r) { r.State = 1; }), 6,
         Hex({1, 0, 0, 0, 0, 0})},
        {Make<CSNotifyVipServiceCfg>("VipServiceCfg.FiveNotices", [](auto& r) { r.NoticeCnt = 5; }), 18 + 5 * 10},
        // Login award, month card, small welfare.
        {Make<CSNotifyMonthCardActData>("MonthCardData.Empty", Nothing<CSNotifyMonthCardActData>), 9},
        {Make<CSLoginAwardReq>("LoginAwardReq", Nothing<CSLoginAwardReq>), 1, one0},
        {Make<CSGetPingLunActAwardReq>("PingLunAwardReq", Nothing<CSGetPingLunActAwardReq>), 1, one0},
        {Make<CSGetAccountBindActAwardReq>("AccountBindAwardReq", Nothing<CSGetAccountBindActAwardReq>), 1, one0},
        {Make<CSFbActOpReq>("FbActOpReq", [](auto& r) { r.OpType = 1; r.Op = 1; }), 2, Hex({1, 1})},
        {Make<CSFbActData>("FbActData", [](auto& r) { r.InviteState = 2; }), 3, Hex({0, 0, 2})},
        {Make<CSLoginAwardCfg>("LoginAwardCfg.AtBound", [](auto& r) { r.CfgNum = 14; }), 4 + 14 * 8},
        {Make<CSMonthCardActCfgEntry>("MonthCardCfg.FourPrivileges",
                                      [](auto& r) {
                                          // No count is set in this row, yet the entry at index 3
                                          // is on the wire and ends the 36 bytes, so this list
                                          // does not wait for a count. The type takes one byte, at
                                          // offset 31.
                                          r.PrivilegeList[3].PrivilegeType = 7;
                                          // 1.0f has the bit pattern 0x3F800000, so the float
                                          // travels as its four raw bytes, most significant first,
                                          // right after the type.
                                          r.PrivilegeList[3].Val = 1.0f;
                                      }),
         36, Hex({7, 0x3F, 0x80, 0, 0}), kTail},
        // Carnival and new-guide tasks.
        {Make<CSBuyCarnivalGiftReq>("BuyCarnivalGift.SignedGift", [](auto& r) { r.GiftID = -1; r.ActivityID = 21001; }),
         16, Hex({0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x52, 0x09})},
        {Make<CSNotifyCarnivalTaskData>("CarnivalData.TwoCarnivals", [](auto& r) { r.CarnivalCnt = 2; }), 5 + 2 * 32},
        {Make<CSCarnivalEntry>("CarnivalEntry.NegativeProgressCnt", [](auto& r) { r.TaskProgressCnt = -5; }), 32,
         Hex({0xFF, 0xFF, 0xFF, 0xFB}), 4},
        {Make<CSCarnivalEntry>("CarnivalEntry.AllAtBound",
                               [](auto& r) {
                                   // Three lists with entries of different sizes are filled
                                   // together, so a count applied to the wrong list would change
                                   // the total: 32 + 7424 + 288 + 90 = 7834 bytes. The 32 is the
                                   // size of the entry with all three lists empty, as the row
                                   // above shows.
                                   r.TaskCnt = 256;
                                   r.GiftCnt = 36;
                                   r.AwardCnt = 10;
                               }),
         32 + 256 * 29 + 36 * 8 + 10 * 9},
        {Make<CSNotifyNewGuidTaskCfg>("NewGuideCfg.AtBound", [](auto& r) { r.TaskDataCnt = 50; }), 4 + 50 * 34},
        // Daily charge, grow fund, login activities.
        {Make<CSFundParamConfig>("FundParam.Ratio", [](auto& r) { r.ReturnRatio = 12.5f; }), 16,
         Hex({0x41, 0x48, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {Make<CSNotifyGrowFundCfg>("GrowFundCfg.Empty", [](auto& r) { r.GrowFundParam.ReturnRatio = 12.5f; }), 20,
         Hex({0x41, 0x48, 0, 0}), 0},
        {Make<CSOneKeyLoginActSignRes>("OneKeyLoginSignRes.TypeFirst", [](auto& r) { r.ActivityType = 56; }), 13,
         Hex({0, 0, 0, 56, 0, 0, 0, 0, 0}), 0},
        {Make<CSAwardDailyChargeActRes>("DailyChargeAwardRes.ResultOnly", Nothing<CSAwardDailyChargeActRes>), 5},
        {Make<CSNotifyDailyChargeActData>("DailyChargeData.AtBound", [](auto& r) { r.DailyChargeDataCnt = 10; }),
         4 + 10 * 8},
        // Activity resources, hero star-up, second week.
        {Make<CSActResourceCfgEntry>("ActResource.EmptySlots", Nothing<CSActResourceCfgEntry>), 58,
         Hex({0, 0, 0, 1, 0}), kTail},
        {Make<CSNotifyHeroUpStarActData>("HeroUpStarData.Empty", [](auto& r) { r.Level = 3; }), 16,
         Hex({0, 0, 0, 0, 0, 0, 0, 3}), 0},
        {Make<CSNotifySecondWeekActCfg>("SecondWeekCfg.AtBounds",
                                        [](auto& r) {
                                            // Each list brings its own 4-byte count and entry
                                            // size: 4 + 1920, 4 + 1056 and 4 + 64 add up to 3052
                                            // bytes.
                                            r.TaskCfgCnt = 64;
                                            r.GiftCfgCnt = 32;
                                            r.AwardCfgCnt = 8;
                                        }),
         4 + 64 * 30 + 4 + 32 * 33 + 4 + 8 * 8},
        // Make-up consecutive charge, hero recruit.
        {Make<CSNotifyBuQiLianXuChargeActCfg>("BuQiCfg.Empty", Nothing<CSNotifyBuQiLianXuChargeActCfg>), 20},
        {Make<CSNotifyLianXuChargeParamCfg>("LianXuParam.AtBound", [](auto& r) { r.CfgCnt = 5; }), 4 + 5 * 16},
        {Make<CSNotifyBuQiLianXuChargeActData>("BuQiData.FlagBeforeCount",
                                               [](auto& r) {
                                                   r.ActivityType = 32;
                                                   // Packs to a single byte at offset 4, between the
                                                   // type and the last four zero bytes. A flag written
                                                   // after those zeros would give the same size, so
                                                   // only the byte comparison notices a changed order.
                                                   r.IsOpenNextCharge = 1;
                                               }),
         9, Hex({0, 0, 0, 32, 1, 0, 0, 0, 0})},
        {Make<CSBuQiLianXuChargeAwardRes>("BuQiAwardRes.TypeFirst", [](auto& r) { r.ActivityType = 32; }), 13,
         Hex({0, 0, 0, 32}), 0},
        {Make<CSNotifyHeroRecruitActData>("HeroRecruitData.AtBound", [](auto& r) { r.TaskCnt = 20; }), 8 + 20 * 11},
        // VIP, novice online reward, mobile binding.
        {Make<CSChapterHangCurrencyMulti>("HangMulti", [](auto& r) { r.Type = 2; r.Multi = 1.5f; }), 5,
         Hex({2, 0x3F, 0xC0, 0, 0})},
        {Make<CSVipLevelCfgEntry>("VipLevel.ThreePrivileges", [](auto& r) { r.PrivilegeCnt = 3; }), 98},
        {Make<CSVipLevelCfgEntry>("VipLevel.NegativePrivilegeCnt", [](auto& r) { r.PrivilegeCnt = -1; }), 98,
         Hex({0xFF, 0xFF, 0xFF, 0xFF}), 24},
        {Make<CSVipLevelCfgEntry>("VipLevel.HugePrivilegeCnt",
                                  [](auto& r) {
                                      // This count does not steer the packed length. The record is
                                      // 98 bytes with a count of 3, -1 or 100, because the list is
                                      // written at its fixed length and the count is just a value
                                      // at offset 24.
                                      r.PrivilegeCnt = 100;
                                      // Marks the last slot of the fixed list. The count ends at
                                      // offset 28 and 14 slots of 5 bytes follow, so slot 13
                                      // starts at 93 and fills the tail, 28 + 70 = 98.
                                      r.PrivilegeList[13].PrivilegeType = 9;
                                  }),
         98, Hex({9, 0, 0, 0, 0}), kTail},
        {Make<CSNotifyVipData>("VipData.AtBound", [](auto& r) { r.GiftCnt = 16; r.GiftList[15] = 77; }), 80,
         Hex({0, 0, 0, 77}), kTail},
        {Make<CSVipDailyReq>("VipDailyReq", Nothing<CSVipDailyReq>), 1, one0},
        {Make<CSMobileBindAwardReq>("MobileBindAwardReq", Nothing<CSMobileBindAwardReq>), 1, one0},
        {Make<CSMobileBindClickReq>("MobileBindClickReq", Nothing<CSMobileBindClickReq>), 1, one0},
        // Festival battle pass, word collection, custom bag.
        {Make<CSFestivalZhanLingAwardEntry>("FestivalPassAward", [](auto& r) { r.Level = 1; r.IsGetFreeAward = 1; }),
         6, Hex({0, 0, 0, 1, 1, 0})},
        {Make<CSNotifyCustomBagConfig>("CustomBag.Full",
                                       [](auto& r) {
                                           // The size is built from the inside out: a box is 12 +
                                           // 8 * 8 = 76 bytes, a bag 21 + 4 * 76 = 325, and the
                                           // record 4 + 20 * 325 = 6504.
                                           r.BagCnt = 20;
                                           for (auto& bag : r.BagData) {
                                               // Nested lists follow their own counts, so the
                                               // counts have to be set in each bag and each box.
                                               // Setting the outer one alone would pack 20 bags
                                               // without boxes, 4 + 20 * 21 = 424 bytes.
                                               bag.ItemBoxCnt = 4;
                                               for (auto& box : bag.ItemBoxList) box.BootyCnt = 8;
                                           }
                                       }),
         4 + 20 * (21 + 4 * (12 + 8 * 8))},
        // Festival missions, cumulative charge and consume.
        {Make<CSFestivalMissionEntry>("FestivalMission", [](auto& r) { r.HaveDrawn = 1; r.ActiveDegree = 2; }), 21,
         Hex({1, 0, 0, 0, 2}), kTail},
        {Make<CSFestCumuConsumeActAwardRecord>("FestConsumeRecord", Nothing<CSFestCumuConsumeActAwardRecord>), 13},
        {Make<CSGetFestCumuChargeConfReq>("FestChargeConfReq", Nothing<CSGetFestCumuChargeConfReq>), 1, one0},
        {Make<CSGetFestCumuChargeDataReq>("FestChargeDataReq", Nothing<CSGetFestCumuChargeDataReq>), 4, four0},
        {Make<CSNotifyFestivalMissionCfg>("FestivalMissionCfg.AtBound", [](auto& r) { r.MissionCfgCnt = 64; }),
         4 + 64 * 29 + 5, Hex({0, 0, 0, 1, 0}), kTail},
        // Battle pass, god gift, task standard, seven-day sign.
        {Make<CSNotifyZhanLingLevelConfig>("PassLevelCfg.Empty", Nothing<CSNotifyZhanLingLevelConfig>), 12},
        {Make<CSNotifyZhanLingActParamConfig>("PassParamCfg.IdBeforeType",
                                              [](auto& r) {
                                                  // The two fields get different values because they
                                                  // have the same width: swapping them on the wire
                                                  // would keep the size and, if done in both
                                                  // directions, the round trip as well.
                                                  r.ActivityID = 1;
                                                  r.ActivityType = 2;
                                              }),
         12, Hex({0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0})},
        {Make<CSTaskStandardAwardReq>("TaskStandardAwardReq", [](auto& r) { r.ActivityType = 77; r.TaskID = 5; }), 8,
         Hex({0, 0, 0, 77, 0, 0, 0, 5})},
        {Make<CSMonthCardActivateAllBootyReq>("ActivateAllReq", Nothing<CSMonthCardActivateAllBootyReq>), 1, one0},
        {Make<CSGodGiftAwardReq>("GodGiftAwardReq", [](auto& r) { r.Reverse = 1; }), 1, Hex({1})},
        {Make<CSNotifySevenSignActCfg>("SevenSignCfg.Empty", Nothing<CSNotifySevenSignActCfg>), 4, four0},
        // Optional gift, chapter gift, collection, badge activity, store review.
        {Make<CSChapterGiftConfigEntry>("ChapterGift.Scale", [](auto& r) { r.ImgScale = 1.0f; }), 38,
         Hex({0x3F, 0x80, 0, 0}), 25},
        {Make<CSNotifyCollectActData>("CollectData.TwoRounds",
                                      [](auto& r) {
                                          // The compared bytes start at this count, at offset 12,
                                          // and run to the end at 28: the count, the rounds 1 and
                                          // 2, and four zero bytes. All four list values would
                                          // need 16 bytes after the count, but only 12 are left,
                                          // so the count limits what is packed.
                                          r.ActAwardRoundCount = 2;
                                          r.ActAwardRoundList = {1, 2, 0, 0};
                                      }),
         28, Hex({0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0}), 12},
        {Make<CSHuiZhangActCfgNotify>("BadgeActCfg.Empty", Nothing<CSHuiZhangActCfgNotify>), 22},
        {Make<CSStoreCommentGuideCommentedReq>("StoreCommentedReq", Nothing<CSStoreCommentGuideCommentedReq>), 1, one0},
        {Make<CSStoreCommentGuideGetAwardReq>("StoreAwardReq", Nothing<CSStoreCommentGuideGetAwardReq>), 1, one0},
        {Make<CSStoreCommentGuideCommentedRes>("StoreCommentedRes", Nothing<CSStoreCommentGuideCommentedRes>), 5},
        // Achievements and adverts.
        {Make<CSWatchAdLogReq>("WatchAdLog", [](auto& r) { r.AdType = 9; r.ActionType = 4; }), 9,
         Hex({0, 0, 0, 9, 0, 0, 0, 4, 0})},
        {Make<CSAchieveAllAwardReq>("AchieveAllReq", Nothing<CSAchieveAllAwardReq>), 1, one0},
        {Make<CSBuyHelpBoxReq>("BuyHelpBoxReq", Nothing<CSBuyHelpBoxReq>), 1, one0},
        {Make<CSCancelHelpBoxReq>("CancelHelpBoxReq", Nothing<CSCancelHelpBoxReq>), 1, one0},
        {Make<CSAdConfigDataEntry>("AdConfig.Constructed", Nothing<CSAdConfigDataEntry>), 24 + 1 + 4 + 12 + 16 * 5 + 2},
        {Make<CSNotifyHelpBoxData>("HelpBox.NoHeroes", [](auto& r) { r.FreeBooty.AwardItemCnt = 1; }), 16 + 24,
         Hex({0, 0, 0, 0, 0, 1}), 2},
        // Buy boxes.
        {Make<CSBuyBoxWishHeroReq>("WishHeroReq.ThreeHeroes",
                                   [](auto& r) {
                                       r.HeroCount = 3;
                                       // The row lists no bytes, so these values are checked
                                       // through the final equality: they must come back from the
                                       // packed bytes into a fresh record.
                                       r.HeroList = {1, 2, 3};
                                   }),
         20},
        {Make<CSBuyBoxEntry>("BuyBoxEntry.NoWish", Nothing<CSBuyBoxEntry>), 46},
        {Make<CSNotifyBuyBoxConfig>("BuyBoxConfig.Empty", Nothing<CSNotifyBuyBoxConfig>), 4, four0},
        {Make<CSBuyBoxBlessHeroReq>("BlessHeroReq.HighBoxId", [](auto& r) { r.BoxID = 2147483648u; }), 8,
         Hex({0x80, 0, 0, 0}), 0},
        // Challenges, climb tower, channel gift.
        {Make<CSNotifyClimbTowerData>("ClimbTower.NoAwards", Nothing<CSNotifyClimbTowerData>), 29},
        {Make<CSNotifyClimbTowerData>("ClimbTower.ScalarsAfterList",
                                      [](auto& r) {
                                          // Two awards add 8 bytes to the 29 of the row above, 4
                                          // bytes each, which gives 37.
                                          r.AwardCount = 2;
                                          // Sits behind the variable list, so its offset moves
                                          // with the award count: 33 here, 25 without awards.
                                          // Comparing at the tail keeps the row independent of
                                          // that.
                                          r.PassMaxLevelID = 9;
                                      }),
         37, Hex({0, 0, 0, 9}), kTail},
        {Make<CSAwardDailyChallengeReq>("AwardDailyChallengeReq", Nothing<CSAwardDailyChallengeReq>), 4, four0},
        {Make<CSUpDailyChallengeReq>("UpDailyChallengeReq", Nothing<CSUpDailyChallengeReq>), 4, four0},
        {Make<CSClimbTowerAwardDailyBootyReq>("TowerDailyReq", Nothing<CSClimbTowerAwardDailyBootyReq>), 1, one0},
        {Make<CSClimbTowerDirectPassReq>("TowerDirectPassReq", Nothing<CSClimbTowerDirectPassReq>), 1, one0},
        {Make<CSGetChannelGiftReq>("ChannelGift.EmptyCode", Nothing<CSGetChannelGiftReq>), 5, Hex({0, 0, 0, 1, 0})},
        // Chat, broadcast, report.
        {Make<CSPlayerReportReq>("Report.NoChat", [](auto& r) { r.RoleID = 1; r.ChatItemData.Time = 5; }), 13,
         Hex({0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0})},
        {Make<CSChatNotifySpeak>("ChatNotify.Empty", [](auto& r) { r.SendFinish = 1; }), 7, Hex({1, 0}), kTail},
        // Card draw.
        {Make<CSChouKaPreviewRewardConfig>("PreviewReward.Ids", [](auto& r) { r.ShowAwardIDS = {1, 2, 3}; }), 40,
         Hex({0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3}), kTail},
        {Make<CSBootyPoolConfig>("BootyPool.FixedEntries",
                                 [](auto& r) {
                                     // Only some slots are given values, and no list count is set.
                                     // The expected bytes from offset 83 on still cover both slots
                                     // of each list, 16 + 16 + 5 = 37 bytes, which reach exactly
                                     // to the end at 120.
                                     r.ChouKaInfoList[0].Cnt = 10;
                                     // 0.9 has no exact float form; the nearest float is
                                     // 0x3F666666, which is what the expected bytes hold.
                                     r.ChouKaInfoList[0].Discount = 0.9f;
                                     // Using the second slot proves that the empty first one is
                                     // still written: the 5 lands in the last byte of the second
                                     // 8-byte entry, at offset 114.
                                     r.BootyPoolCurrencyList[1].BootyCurrencyCnt = 5;
                                     r.BootyPoolSort = 4;
                                 }),
         120,
         Hex({0, 0, 0, 10, 0x3F, 0x66, 0x66, 0x66, 0, 0, 0, 0, 0, 0, 0, 0,  // the two draw-count entries
              0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5,               // the two currency entries
              0, 0, 0, 0, 4}),
         83},
        {Make<CSCmdChouKaConfigNotify>("ChouKaConfig.Empty", Nothing<CSCmdChouKaConfigNotify>), 8},
        {Make<CSChouKaHeroData>("ChouKaHeroData.Empty", [](auto& r) { r.BootyList.AwardItemCnt = 1; }), 8 + 24,
         Hex({0, 0, 0, 0, 0, 0, 0, 1}), 0},
        {Make<CSCmdChouKaCntConfigNotify>("ChouKaCntConfig.AtBound", [](auto& r) { r.CntRewardCfgCnt = 200; }),
         4 + 200 * 12},
        // Daily missions, pills, emoji.
        {Make<CSDailyMissionNotify>("DailyMission.Empty", Nothing<CSDailyMissionNotify>), 9},
        {Make<CSSetUsingEmojiReq>("UsingEmoji.AtBound", [](auto& r) { r.UsingEmojiCnt = 16; }), 68},
        {Make<CSDailyMissionAllAwardReq>("DailyAllAwardReq", Nothing<CSDailyMissionAllAwardReq>), 1, one0},
        {Make<CSDanYaoUseAllReq>("DanYaoUseAllReq", Nothing<CSDanYaoUseAllReq>), 1, one0},
        {Make<CSDanYaoUseItemReq>("DanYaoUseItem.Signed", [](auto& r) { r.DanYaoItemID = -1; r.ItemCnt = 3; }), 8,
         Hex({0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 3})},
    };
}

class FeatureWireSize : public ::testing::TestWithParam<SizeCase> {};

// Fatal checks guard the steps that later ones depend on, and the others let the test go on so
// that one run reports as much as possible.
TEST_P(FeatureWireSize, PacksToItsSizeAndUnpacksBack) {
    const SizeCase& c = GetParam();
    auto record = c.record.filled();
    testing::Packed p = testing::Pack(*record);
    ASSERT_EQ(p.code, 0);
    // Fatal because the expected offsets mean nothing in a record of another length.
    ASSERT_EQ(static_cast<int32_t>(p.bytes.size()), c.size);
    // The round trip alone cannot see a mistake that packing and unpacking share, such as two
    // fields swapped in both. The listed bytes pin the layout itself.
    if (!c.bytes.empty()) {
        const size_t n = c.bytes.size();
        // Has to come before the offset is worked out: the tail offset is an unsigned subtraction,
        // and five listed bytes against a four-byte record would wrap to a huge number.
        ASSERT_LE(n, p.bytes.size());
        const size_t at = c.at == kWhole ? 0 : c.at == kTail ? p.bytes.size() - n : static_cast<size_t>(c.at);
        if (c.at == kWhole) {
            EXPECT_EQ(p.bytes, c.bytes);
        } else {
            // Keeps the iterators below inside the buffer. A row with 4 bytes at offset 46 of a
            // 58-byte record ends at 50 and passes.
            ASSERT_LE(at + n, p.bytes.size());
            EXPECT_EQ(Bytes(p.bytes.begin() + static_cast<ptrdiff_t>(at), p.bytes.begin() + static_cast<ptrdiff_t>(at + n)),
                      c.bytes);
        }
    }
    // Starts from a newly constructed record, not a copy of the filled one, so a value set by the
    // fill can only get here through the packed bytes.
    auto back = c.record.fresh();
    testing::Unpacked u = testing::Unpack(*back, p.bytes);
    EXPECT_EQ(u.code, 0);
    // Unpacking must consume the whole record; stopping early would leave bytes that a following
    // record would be read from.
    EXPECT_EQ(u.used, c.size);
    // The comparison casts both sides to the row's record type without a check, which holds
    // because both were made by the same Maker.
    EXPECT_TRUE(c.record.equal(*record, *back));
}

INSTANTIATE_TEST_SUITE_P(Records, FeatureWireSize, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<SizeCase>& info) {
                             std::string name = info.param.record.name;
                             for (char& ch : name) {
                                 // GoogleTest accepts only letters, digits and underscores in a
                                 // parameter name, so "ActivityOpen.Empty" becomes
                                 // "ActivityOpen_Empty". Two row names that differ only in a dot
                                 // and an underscore would collide.
                                 if (ch == '.') ch = '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace net
