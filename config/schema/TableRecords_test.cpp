// The file forms of the buy-box, draw-pool, reward, battle, activity-art and chat records: text
// maxima, fixed arrays and the bytes the Parts of the design data give.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "config/mgr/MgrTestUtil.h"
#include "protocol/RecordTestUtil.h"

namespace ResDef {
namespace {

using KyvGame::testing::RecordBytes;
using net::testing::Unpack;

// A text field of a record with its maximum.
struct TableTextLimit {
    const char* name;
    // The count includes the terminator, so a field with maximum 32 holds at most 31 characters of
    // text.
    int32_t max;
    // Gives the bytes of a whole record with just this field set. An empty vector means the writer
    // refused the text.
    std::function<std::vector<uint8_t>(const std::string&)> write;
    // Gives the unpack code, where 0 is success, and puts the field's text in the second argument.
    std::function<int32_t(const std::vector<uint8_t>&, std::string&)> read;
};

// Hides the record type T behind two std::function members, so one array can hold fields of many
// different records. Both lambdas capture the member pointer by value, so the returned case
// depends on nothing local to this call.
template <class T>
TableTextLimit TableLimit(const char* name, int32_t max, std::string T::*field) {
    return {name, max,
            [field](const std::string& text) {
                // A new record for each call leaves the other fields at their defaults, so the
                // tested text alone decides whether writing succeeds.
                auto row = std::make_unique<T>();
                (*row).*field = text;
                return RecordBytes(*row);
            },
            [field](const std::vector<uint8_t>& bytes, std::string& text) {
                auto row = std::make_unique<T>();
                const int32_t code = Unpack(*row, bytes).code;
                // The text is copied out even when unpacking failed, so callers should look at the
                // code before they rely on it.
                text = (*row).*field;
                return code;
            }};
}

// Each case is tried on both sides of its limit. For ChatExpressionConfig.FormatStr, with maximum
// 32, 31 characters must survive a write and a read, 32 characters must be refused by the writer,
// and a file edited to hold those 32 must be refused by the reader.
TEST(TableRecords, TextMaxima) {
    // The label only appears in failure messages, while the member pointer chooses the field that
    // is tested, so the two must be kept in step by hand when a row is added.
    const TableTextLimit cases[] = {
        TableLimit<BuyBoxConfig>("BuyBoxConfig.BoxName", 64, &BuyBoxConfig::BoxName),
        TableLimit<BuyBoxConfig>("BuyBoxConfig.BoxDesc", 256, &BuyBoxConfig::BoxDesc),
        TableLimit<BuyBoxConfig>("BuyBoxConfig.EntranceIcon", 128, &BuyBoxConfig::EntranceIcon),
        TableLimit<UpBoxConfig>("UpBoxConfig.DescText", 256, &UpBoxConfig::DescText),
        TableLimit<UpBoxConfig>("UpBoxConfig.HeroNameBg", 64, &UpBoxConfig::HeroNameBg),
        TableLimit<UpBoxConfig>("UpBoxConfig.EnsureDescColorDown", 128, &UpBoxConfig::EnsureDescColorDown),
        TableLimit<BootyPoolConfig>("BootyPoolConfig.RuleDesc", 1024, &BootyPoolConfig::RuleDesc),
        TableLimit<BootyPoolConfig>("BootyPoolConfig.WindowText", 256, &BootyPoolConfig::WindowText),
        TableLimit<BootyPoolConfig>("BootyPoolConfig.MustGetIcon", 64, &BootyPoolConfig::MustGetIcon),
        TableLimit<ChouKaPreviewRewardConfig>("ChouKaPreviewRewardConfig.Desc", 256, &ChouKaPreviewRewardConfig::Desc),
        TableLimit<BootyTypeNameConfig>("BootyTypeNameConfig.BootyTypeName", 128, &BootyTypeNameConfig::BootyTypeName),
        TableLimit<MapConfig>("MapConfig.MapResPath", 128, &MapConfig::MapResPath),
        TableLimit<LianXuChargeResConfig>("LianXuChargeResConfig.RechargeMoneyColor", 4096,
                                     &LianXuChargeResConfig::RechargeMoneyColor),
        TableLimit<ChatExpressionConfig>("ChatExpressionConfig.FormatStr", 32, &ChatExpressionConfig::FormatStr),
        TableLimit<EmojiConfig>("EmojiConfig.GetWay", 256, &EmojiConfig::GetWay),
        TableLimit<BubbleTalkConfig>("BubbleTalkConfig.TalkContent", 256, &BubbleTalkConfig::TalkContent),
        TableLimit<AchieveBaseConfig>("AchieveBaseConfig.Name", 128, &AchieveBaseConfig::Name),
        // Like fields with their own maxima.
        TableLimit<GoodsConfig>("GoodsConfig.ItemTypeName", 1024, &GoodsConfig::ItemTypeName),
        TableLimit<GoodsConfig>("GoodsConfig.FuncDesc", 1024, &GoodsConfig::FuncDesc),
        TableLimit<GoodsConfig>("GoodsConfig.Desc", 1024, &GoodsConfig::Desc),
        TableLimit<GoodsConfig>("GoodsConfig.ComposeDesc", 1024, &GoodsConfig::ComposeDesc),
        TableLimit<GoodsConfig>("GoodsConfig.GetDesc", 1024, &GoodsConfig::GetDesc),
        TableLimit<GoodsConfig>("GoodsConfig.CanotUseTip", 64, &GoodsConfig::CanotUseTip),
        TableLimit<GuanZhiConfig>("GuanZhiConfig.GuanZhiName", 4096, &GuanZhiConfig::GuanZhiName),
        TableLimit<GuanZhiConfig>("GuanZhiConfig.TalentPointsDesc", 4096, &GuanZhiConfig::TalentPointsDesc),
        TableLimit<GuanZhiConfig>("GuanZhiConfig.GuanZhiGradientUpColor", 4096, &GuanZhiConfig::GuanZhiGradientUpColor),
        TableLimit<GuanZhiConfig>("GuanZhiConfig.GuanZhiGradientDownColor", 4096, &GuanZhiConfig::GuanZhiGradientDownColor),
        TableLimit<GuanZhiConfig>("GuanZhiConfig.GuanZhiOutlineColor", 4096, &GuanZhiConfig::GuanZhiOutlineColor),
        TableLimit<GuanZhiTaskConfig>("GuanZhiTaskConfig.TaskDesc", 4096, &GuanZhiTaskConfig::TaskDesc),
        TableLimit<GMCommandConfig>("GMCommandConfig.GmDes", 64, &GMCommandConfig::GmDes),
        TableLimit<GMCommandConfig>("GMCommandConfig.GmOrder", 64, &GMCommandConfig::GmOrder),
        TableLimit<MapEffectInfo>("MapEffectInfo.EffectPath", 128, &MapEffectInfo::EffectPath),
        TableLimit<LevelMapConfig>("LevelMapConfig.BackgroundPath", 128, &LevelMapConfig::BackgroundPath),
        TableLimit<LevelMapConfig>("LevelMapConfig.MaskBg", 256, &LevelMapConfig::MaskBg),
        TableLimit<MapLoopSceneEffectInfo>("MapLoopSceneEffectInfo.effectPath", 256, &MapLoopSceneEffectInfo::effectPath),
        TableLimit<MapMaskConfig>("MapMaskConfig.MaskRes", 256, &MapMaskConfig::MaskRes),
        TableLimit<FaBaoNewUpStarConfig>("FaBaoNewUpStarConfig.UpStarDesc", 1024, &FaBaoNewUpStarConfig::UpStarDesc),
        TableLimit<ChapterConfig>("ChapterConfig.Name", 64, &ChapterConfig::Name),
        TableLimit<FashionConfig>("FashionConfig.Description", 1024, &FashionConfig::Description),
        TableLimit<FashionConfig>("FashionConfig.Name", 64, &FashionConfig::Name),
        TableLimit<FashionConfig>("FashionConfig.IconMale", 64, &FashionConfig::IconMale),
        TableLimit<FashionConfig>("FashionConfig.IconFemale", 64, &FashionConfig::IconFemale),
        TableLimit<FashionConfig>("FashionConfig.FashionTypeName", 64, &FashionConfig::FashionTypeName),
        TableLimit<CarnivalSubTaskConfig>("CarnivalSubTaskConfig.TaskDesc", 64, &CarnivalSubTaskConfig::TaskDesc),
        TableLimit<FestivalMissionConfig>("FestivalMissionConfig.MissionDesc", 256, &FestivalMissionConfig::MissionDesc),
        TableLimit<TaskStandardConfig>("TaskStandardConfig.TaskDesc", 256, &TaskStandardConfig::TaskDesc),
        TableLimit<CollectActBaseConfig>("CollectActBaseConfig.TitleIcon", 256, &CollectActBaseConfig::TitleIcon),
    };
    for (const TableTextLimit& c : cases) {
        const std::string longest(static_cast<size_t>(c.max - 1), 'x');
        const std::vector<uint8_t> fits = c.write(longest);
        // A failed ASSERT ends the whole test, leaving the later cases untried, because the steps
        // below need these bytes. The EXPECT checks let the loop go on.
        ASSERT_FALSE(fits.empty()) << c.name;
        std::string back;
        EXPECT_EQ(c.read(fits, back), 0) << c.name;
        EXPECT_EQ(back, longest) << c.name;
        // One byte more: the writer refuses it, and a file holding it fails with -3.
        EXPECT_TRUE(c.write(std::string(static_cast<size_t>(c.max), 'x')).empty()) << c.name;
        std::vector<uint8_t> over = fits;
        // Finds the text inside the record by its run of 'x'. This relies on the byte before it
        // not being 'x' (0x78) too: a maximum of 120 would end its length in 0x78, and the match
        // would start one byte early.
        const auto text = std::search(over.begin(), over.end(), longest.begin(), longest.end());
        ASSERT_NE(text, over.end()) << c.name;
        // The four bytes before the text are its length. The position is kept as an index because
        // the insert below may move the vector's storage and invalidate the iterator.
        const size_t at = static_cast<size_t>(text - over.begin()) - 4;
        // The new length covers c.max characters and the terminator, one more than allowed: 33 for
        // a maximum of 32.
        const uint32_t length = static_cast<uint32_t>(c.max) + 1;
        // Writes the length with its highest byte first. For a maximum of 256 it is 257, which
        // gives 0, 0, 1, 1.
        for (int k = 0; k < 4; ++k) over[at + k] = static_cast<uint8_t>(length >> (24 - 8 * k));
        // The extra character makes the data agree with the raised length, so the reader fails on
        // the limit and not because the bytes run out or are out of step.
        over.insert(over.begin() + static_cast<std::ptrdiff_t>(at + 4), 'x');
        EXPECT_EQ(c.read(over, back), ProtoBase::PbError::PB_ERR_STR_LEN_TOO_BIG) << c.name;
    }
}

TEST(TableRecords, AnEmptyTextIsItsLengthOneAndTheTerminator) {
    auto box = std::make_unique<BuyBoxConfig>();
    const std::vector<uint8_t> bytes = RecordBytes(*box);
    // BoxType, then four i32, then the first text.
    ASSERT_GE(bytes.size(), 22u);
    // The text starts at 1 + 4 * 4 = 17. Its five bytes are the length 1, highest byte first, and
    // the zero terminator that this length counts.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 17, bytes.begin() + 22), (std::vector<uint8_t>{0, 0, 0, 1, 0}));
    auto back = std::make_unique<BuyBoxConfig>();
    // A leftover value shows that reading an empty text overwrites the field instead of skipping
    // it.
    back->BoxName = "old";
    ASSERT_EQ(Unpack(*back, bytes).code, 0);
    EXPECT_EQ(back->BoxName, "");
}

TEST(TableRecords, ChanceRowsTravelAByteAndAFloat) {
    auto row = std::make_unique<BuyBoxChanceConfig>();
    row->CardPoolID = 3;
    // 255 is the largest value that fits in the field's single byte, and it must come back as 255
    // and not as -1.
    row->HeroStar = 255;
    row->HeroID = 7;
    row->Chance = 0.125f;
    const std::vector<uint8_t> bytes = RecordBytes(*row);
    // The record takes 4 + 1 + 4 + 4 = 13 bytes with no padding after the single byte. 0.125 is 2
    // to the power -3, whose IEEE 754 bits are 0x3E000000, written highest byte first like the
    // integers.
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0, 0, 0, 3, 255, 0, 0, 0, 7, 0x3E, 0x00, 0x00, 0x00}));
    auto back = std::make_unique<BuyBoxChanceConfig>();
    ASSERT_EQ(Unpack(*back, bytes).code, 0);
    EXPECT_EQ(back->HeroStar, 255);
    EXPECT_EQ(back->Chance, 0.125f);
}

TEST(TableRecords, DrawPoolTailAfterTheFreeRefreshInterval) {
    auto pool = std::make_unique<BootyPoolConfig>();
    // Four different bytes make a wrong byte order visible, and mark where the compared tail
    // starts.
    pool->FreeRefreshInterval = 0x01020304;
    pool->ChouKaInfoList[0].Cnt = 1;
    pool->ChouKaInfoList[1].Cnt = 10;
    pool->ChouKaInfoList[1].Discount = 0.9f;
    // Entry 0 of this list stays unset, yet it still takes its eight zero bytes in the tail.
    // Without them entry 1 would be read from the wrong place.
    pool->BootyPoolCurrencyList[1].BootyCurrencyType = 3;
    pool->BootyPoolCurrencyList[1].BootyCurrencyCnt = 20;
    pool->CostID = 5;
    pool->EnsureID = 6;
    pool->EnsureCnt = 7;
    pool->BootyPoolSort = 8;
    pool->DrawCardTipsTextID = 9;
    const std::vector<uint8_t> bytes = RecordBytes(*pool);
    const std::vector<uint8_t> tail = {
        1, 2, 3, 4,                                                       // FreeRefreshInterval
        0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 10, 0x3F, 0x66, 0x66, 0x66,      // the two draw kinds
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3,  0,    0,    0,    20,        // the two currencies
        0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0, 7,  8,    0,    0,    0,    9};  // CostID .. DrawCardTipsTextID
    ASSERT_GE(bytes.size(), tail.size());
    // Comparing from the end makes the check independent of the length of the fields before
    // FreeRefreshInterval. The tail is 4 + 16 + 16 + 17 = 53 bytes, with BootyPoolSort as the one
    // single-byte field.
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - static_cast<std::ptrdiff_t>(tail.size()), bytes.end()), tail);
    auto entry = std::make_unique<ChouKaInfoEntry>();
    entry->Cnt = 10;
    entry->Discount = 0.9f;
    // An entry written alone gives the same eight bytes as it does inside the pool, so the list
    // puts nothing between its entries.
    EXPECT_EQ(RecordBytes(*entry), (std::vector<uint8_t>{0, 0, 0, 0x0A, 0x3F, 0x66, 0x66, 0x66}));
}

TEST(TableRecords, PreviewAwardIdsAreTwelveBytesAfterTheDescription) {
    auto row = std::make_unique<ChouKaPreviewRewardConfig>();
    row->Desc = "d";
    // The zero in the middle must keep its place: if it were dropped, 102 would move into the
    // second slot.
    row->ShowAwardIDS = {101, 0, 102};
    const std::vector<uint8_t> bytes = RecordBytes(*row);
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 12, bytes.end()),
              (std::vector<uint8_t>{0, 0, 0, 101, 0, 0, 0, 0, 0, 0, 0, 102}));
    auto back = std::make_unique<ChouKaPreviewRewardConfig>();
    ASSERT_EQ(Unpack(*back, bytes).code, 0);
    // Writing the unpacked record again compares all its written fields at once, without naming
    // each of them.
    EXPECT_EQ(RecordBytes(*back), bytes);
}

// Default records are enough here, because fixed arrays are written in full even when nothing was
// set. The sums follow the fields' widths, so adding, removing or widening a field changes the
// size and fails the check. The wave record, for example, comes to 147 bytes.
TEST(TableRecords, BattleRecordsCarryEveryFixedEntry) {
    // Every field at its width, the two kill bonuses and four path indices always present.
    EXPECT_EQ(RecordBytes(MonsterWaveConfig()).size(),
              4u * 4 + 1 + 4 * 5 + 2 * 8 + 4 + 1 + 4 * 4 + 9 * 4 + 6 * 4 + 1 + 3 * 4);
    EXPECT_EQ(RecordBytes(MonsterPathConfig()).size(), 4u + 6 * 8 + 4);
    EXPECT_EQ(RecordBytes(BattleTypeConfig()).size(), 4u + 4 + 4 + 1 + 1 + 4 + 4 + 4 + 1 + 1 + 8 + 4);
    // The 5 is the empty MapResPath: four bytes of length and one terminator.
    EXPECT_EQ(RecordBytes(MapConfig()).size(), 4u + 4 + 5 + 12);
    EXPECT_EQ(RecordBytes(IntPos()).size(), 8u);
    EXPECT_EQ(RecordBytes(BattleLvUpConfig()).size(), 16u);
}

TEST(TableRecords, RecordsNoTableLoadsStillReadAndWrite) {
    auto cross = std::make_unique<SvrCrossConfig>();
    cross->WorldID = 1;
    // A negative id shows that the sign survives the trip.
    cross->SvrID = -2;
    cross->Merge2SvrID = 3;
    cross->RankRegionID = 4;
    auto crossBack = std::make_unique<SvrCrossConfig>();
    ASSERT_EQ(Unpack(*crossBack, RecordBytes(*cross)).code, 0);
    EXPECT_EQ(crossBack->SvrID, -2);
    auto broadcast = std::make_unique<BroadCastConfig>();
    // This is above 2147483647, the largest signed 32-bit value, so it only comes back intact if
    // the field is treated as unsigned.
    broadcast->TextID = 4000000000u;
    auto broadcastBack = std::make_unique<BroadCastConfig>();
    ASSERT_EQ(Unpack(*broadcastBack, RecordBytes(*broadcast)).code, 0);
    EXPECT_EQ(broadcastBack->TextID, 4000000000u);
    auto wish = std::make_unique<WishFuncParamConfig>();
    wish->FuncID = static_cast<int32_t>(WishFuncParamIdDef::DoubuleUpRate);
    EXPECT_EQ(RecordBytes(*wish).size(), 8u);
    EXPECT_EQ(RecordBytes(BuyBoxBootyConfig()).size(), 28u);
    EXPECT_EQ(RecordBytes(DailyChallengePointCfg()).size(), 16u);
    EXPECT_EQ(RecordBytes(EndLessClimbTowerChapterCfg()).size(), 4u + 2 * 5);
    EXPECT_EQ(RecordBytes(ResAttrLvImpactData()).size(), 11u);
    // Packing one writes the bytes the table writer gives.
    net::testing::Packed packed = net::testing::Pack(*cross);
    EXPECT_EQ(packed.code, 0);
    EXPECT_EQ(packed.bytes, RecordBytes(*cross));
}

class ChatRecordsTest : public KyvGame::testing::ConfigMgrTest {};

TEST_F(ChatRecordsTest, ExpressionFramesReadAsOneListInFileOrder) {
    // Each lambda fills one row, and the rows are written in the order given. The key "#1" comes
    // twice, with another expression between its two frames.
    Put<ChatExpressionConfig>({[](auto& r) {
                                   r.FormatStr = "#1";
                                   r.FrameNo = 1;
                               },
                               [](auto& r) {
                                   r.FormatStr = "#2";
                                   r.FrameNo = 1;
                               },
                               [](auto& r) {
                                   r.FormatStr = "#1";
                                   r.FrameNo = 2;
                               }});
    auto rows = KyvGame::ResBinUtil::ReadResBin<ChatExpressionConfig>();
    // The result must be checked before it is dereferenced, so a failed load ends the test here
    // instead of crashing it.
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3u);
    // The last row is still the second "#1". Loading by key would have merged it with the first,
    // and sorting by FormatStr would have moved it ahead of "#2".
    EXPECT_EQ((*rows)[2]->FormatStr, "#1");
    EXPECT_EQ((*rows)[2]->FrameNo, 2);
}

}  // namespace
}  // namespace ResDef
