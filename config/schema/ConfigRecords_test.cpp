// The wire forms of the config records: row sizes, text maxima and the edge cases of the tables.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigTestUtil.h"
#include "protocol/RecordTestUtil.h"

namespace ResDef {
namespace {

using KyvGame::testing::RowBytes;
using net::testing::Pack;
using net::testing::Unpack;

// The length is a 4-byte field that counts the terminator, so an empty text takes 4 + 1 bytes and
// a text of n bytes takes n + 5.
constexpr size_t kEmptyText = 5;  // the length 1 and the terminator

// Default rows hold zeros and empty texts, so their packed size is the fixed bytes plus 5 for each
// text. MonsterCfg, for example, gives 202 + 2 * 5 = 212. A field added, dropped or changed in
// width shifts the sum.
TEST(ConfigRecords, RowSizes) {
    struct Case {
        const char* name;
        size_t size;
        size_t expected;
    };
    const Case cases[] = {
        {"PlayerExpConfig", RowBytes(PlayerExpConfig()).size(), 68},
        {"ResBehaviorRule", RowBytes(ResBehaviorRule()).size(), 20},
        {"GamePlaySkillCfg", RowBytes(GamePlaySkillCfg()).size(), 48},
        {"SkillAssociationHeroConfig", RowBytes(SkillAssociationHeroConfig()).size(), 64},
        {"AdLimitTimeBootyParamConfig", RowBytes(AdLimitTimeBootyParamConfig()).size(), 4},
        {"HeroStarGrowUpConfig", RowBytes(HeroStarGrowUpConfig()).size(), 201 + 5 * kEmptyText},
        {"GoodsConfig", RowBytes(GoodsConfig()).size(), 84 + 9 * kEmptyText},
        {"GMBatchConfig", RowBytes(GMBatchConfig()).size(), 4 + 11 * kEmptyText},
        {"ModelConfig", RowBytes(ModelConfig()).size(), 154 + 14 * kEmptyText},
        {"LevelBaseConfig", RowBytes(LevelBaseConfig()).size(), 182 + 2 * kEmptyText},
        {"MonsterCfg", RowBytes(MonsterCfg()).size(), 202 + 2 * kEmptyText},
        {"FestActConfig", RowBytes(FestActConfig()).size(), 9 + 12 * kEmptyText},
    };
    for (const Case& c : cases) EXPECT_EQ(c.size, c.expected) << c.name;

    auto gift = std::make_unique<ChapterGiftConfig>();
    gift->GiftName = "章节礼包";  // 12 bytes of UTF-8
    gift->IsTurn = 1;
    const std::vector<uint8_t> bytes = RowBytes(*gift);
    // 42 is the size with an empty name, its length field and terminator already counted, so four
    // characters of 3 bytes each add just 12.
    EXPECT_EQ(bytes.size(), 42u + 12);
    EXPECT_EQ(bytes.back(), 1);  // IsTurn last, after the three floats
}

// A record's packed size when its texts are empty: the fixed bytes and 5 for each text.
struct StatedSize {
    // `packed` is measured from a real row and `stated` is the figure written in the test; the
    // name only labels a mismatch.
    const char* name;
    size_t packed;
    size_t stated;
};

// Packs a fresh default row of T and pairs its measured size with the stated one. The row must
// stay untouched, since any text in it would add its own bytes to the size.
template <class T>
StatedSize Sized(const char* name, size_t stated) {
    auto row = std::make_unique<T>();
    return {name, RowBytes(*row).size(), stated};
}

// Every "N bytes plus K strings" the record tables give, recomputed from the written records.
TEST(ConfigRecords, EveryStatedRecordSizeHolds) {
    // The fixed part and the text count are kept apart so that a mismatch is easier to trace:
    // FuncOpenConfig is 39 + 6 * 5 = 69. BatchData is one text and nothing else, 5 bytes in all,
    // which shows that a record has no header of its own.
    const StatedSize cases[] = {
        Sized<FuncParamConfig>("FuncParamConfig", 8),
        Sized<BattleParamFuncData>("BattleParamFuncData", 13),
        Sized<BattleParamConfig>("BattleParamConfig", 40),
        Sized<FriendParamConfig>("FriendParamConfig", 8),
        Sized<FuncOpenConfig>("FuncOpenConfig", 39 + 6 * kEmptyText),
        Sized<ItemFuncData>("ItemFuncData", 13),
        Sized<GoodsConfig>("GoodsConfig", 84 + 9 * kEmptyText),
        Sized<MoneyExchangeConfig>("MoneyExchangeConfig", 12),
        Sized<CurrencyTypeConfig>("CurrencyTypeConfig", 13 + 5 * kEmptyText),
        Sized<GetGoodsWayConfig>("GetGoodsWayConfig", 21 + 1 * kEmptyText),
        Sized<FashionActiveData>("FashionActiveData", 13),
        Sized<ComposeInfo>("ComposeInfo", 8),
        Sized<HeroBaseConfig>("HeroBaseConfig", 66 + 11 * kEmptyText),
        Sized<HeroProfessionConfig>("HeroProfessionConfig", 25 + 2 * kEmptyText),
        Sized<StarQualityConfig>("StarQualityConfig", 75 + 3 * kEmptyText),
        Sized<HeroStarUpCostEntryCfg>("HeroStarUpCostEntryCfg", 24),
        Sized<HeroStarGrowUpConfig>("HeroStarGrowUpConfig", 201 + 5 * kEmptyText),
        Sized<HeroStarRollbackItemCfgEntry>("HeroStarRollbackItemCfgEntry", 8),
        Sized<HeroStarRollbackConfig>("HeroStarRollbackConfig", 132),
        Sized<HeroDecomposeConfig>("HeroDecomposeConfig", 16),
        Sized<MoneyConsumed>("MoneyConsumed", 8),
        Sized<LevelUpConsumedConfig>("LevelUpConsumedConfig", 32),
        Sized<BeginHeroSkillData>("BeginHeroSkillData", 8),
        Sized<HeroSkillData>("HeroSkillData", 8),
        Sized<SpecialEffectData>("SpecialEffectData", 4 + 2 * kEmptyText),
        Sized<SkillLvUpConfig>("SkillLvUpConfig", 16 + 7 * kEmptyText),
        Sized<HeroCompositeInfoCfg>("HeroCompositeInfoCfg", 97 + 4 * kEmptyText),
        Sized<SkillAssociationHeroConfig>("SkillAssociationHeroConfig", 64),
        Sized<HeroTuJianConfig>("HeroTuJianConfig", 45),
        Sized<HeroGradingConfig>("HeroGradingConfig", 104),
        Sized<HeroGongMingConfig>("HeroGongMingConfig", 22),
        Sized<SPHeroConfig>("SPHeroConfig", 92 + 2 * kEmptyText),
        Sized<ZhenRongHeroEntryCfg>("ZhenRongHeroEntryCfg", 9),
        Sized<HeroZhenRongConfig>("HeroZhenRongConfig", 57 + 2 * kEmptyText),
        Sized<HeroStarConfig>("HeroStarConfig", 12 + 3 * kEmptyText),
        Sized<EquipBaseConfig>("EquipBaseConfig", 29 + 3 * kEmptyText),
        Sized<EquipExtraAttrConfig>("EquipExtraAttrConfig", 26),
        Sized<EquipPosLevelConfig>("EquipPosLevelConfig", 28),
        Sized<EquipPosCuiLianConfig>("EquipPosCuiLianConfig", 41),
        Sized<EquipDecomposeConfig>("EquipDecomposeConfig", 28),
        Sized<EquipDecomposeFilterConfig>("EquipDecomposeFilterConfig", 5),
        Sized<EquipGrowConfig>("EquipGrowConfig", 30 + 3 * kEmptyText),
        Sized<EquipConstConfig>("EquipConstConfig", 13),
        Sized<EquipRedConfig>("EquipRedConfig", 9),
        Sized<FaBaoNewBaseConfig>("FaBaoNewBaseConfig", 34 + 2 * kEmptyText),
        Sized<FaBaoNewUpStarConfig>("FaBaoNewUpStarConfig", 82 + 1 * kEmptyText),
        Sized<FaBaoNewUpQualityConfig>("FaBaoNewUpQualityConfig", 65),
        Sized<FaBaoNewSuitUpDemandInfo>("FaBaoNewSuitUpDemandInfo", 5),
        Sized<FaBaoNewSuitConfig>("FaBaoNewSuitConfig", 56 + 1 * kEmptyText),
        Sized<FaBaoNewSlotConfig>("FaBaoNewSlotConfig", 6 + 1 * kEmptyText),
        Sized<FaBaoNewProbabilityShowConfig>("FaBaoNewProbabilityShowConfig", 4 + 2 * kEmptyText),
        Sized<FaBaoNewFuncConfig>("FaBaoNewFuncConfig", 8),
        Sized<FaBaoNewDescomposeConfig>("FaBaoNewDescomposeConfig", 41),
        Sized<HuiZhangConfig>("HuiZhangConfig", 16 + 4 * kEmptyText),
        Sized<HuiZhangAttrConfig>("HuiZhangAttrConfig", 17),
        Sized<HuiZhangRecastConfig>("HuiZhangRecastConfig", 14),
        Sized<HuiZhangRecastConsumeConfig>("HuiZhangRecastConsumeConfig", 36),
        Sized<HuiZhangSkillConfig>("HuiZhangSkillConfig", 49 + 3 * kEmptyText),
        Sized<HuiZhangItemComposeConfig>("HuiZhangItemComposeConfig", 28),
        Sized<HuiZhangDecomposeConfig>("HuiZhangDecomposeConfig", 36),
        Sized<HuiZhangConstantConfig>("HuiZhangConstantConfig", 16),
        Sized<HeadConfig>("HeadConfig", 32 + 4 * kEmptyText),
        Sized<HeadActiveConditionData>("HeadActiveConditionData", 8),
        Sized<HeadFrameConfig>("HeadFrameConfig", 44 + 4 * kEmptyText),
        Sized<ChatFrameConfig>("ChatFrameConfig", 64 + 5 * kEmptyText),
        Sized<TitleConfig>("TitleConfig", 72 + 4 * kEmptyText),
        Sized<TitleParamConfig>("TitleParamConfig", 8),
        Sized<GuanZhiConfig>("GuanZhiConfig", 61 + 5 * kEmptyText),
        Sized<GuanZhiTaskConfig>("GuanZhiTaskConfig", 44 + 1 * kEmptyText),
        Sized<GuideConfig>("GuideConfig", 40 + 3 * kEmptyText),
        Sized<GuideNodeConfig>("GuideNodeConfig", 16 + 3 * kEmptyText),
        Sized<GuideUITargetConfig>("GuideUITargetConfig", 4 + 2 * kEmptyText),
        Sized<GamePlaySkillCfg>("GamePlaySkillCfg", 48),
        Sized<GamePlayGongFaCfg>("GamePlayGongFaCfg", 41 + 8 * kEmptyText),
        Sized<GamePlaySkillGroupCfg>("GamePlaySkillGroupCfg", 16 + 4 * kEmptyText),
        Sized<GMCommandConfig>("GMCommandConfig", 28 + 2 * kEmptyText),
        Sized<BatchData>("BatchData", 0 + 1 * kEmptyText),
        Sized<GMBatchConfig>("GMBatchConfig", 4 + 11 * kEmptyText),
        Sized<GPSkillLibFilterData>("GPSkillLibFilterData", 16),
    };
    // A row that cannot be packed comes back from RowBytes as no bytes, so it would show up here
    // as size 0. EXPECT rather than ASSERT lets one run list every wrong record.
    for (const StatedSize& c : cases) EXPECT_EQ(c.packed, c.stated) << c.name;
}

// Fields that look alike across records keep their own widths and signs.
TEST(ConfigRecords, LookAlikeFieldsKeepTheirOwnWidths) {
    // The bytes of -1 and of 0xFFFFFFFF are the same on the wire, so only the type of the field
    // tells them apart. Each value is therefore read back and widened to 64 bits, where a signed
    // field gives -1 and an unsigned one gives 4294967295.
    auto festival = std::make_unique<FestivalMissionConfig>();
    festival->ActivitySubID = -1;
    std::vector<uint8_t> bytes = RowBytes(*festival);
    // The next check reads four bytes from the start, so a shorter row has to stop the test here.
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));
    auto festivalBack = std::make_unique<FestivalMissionConfig>();
    ASSERT_EQ(Unpack(*festivalBack, bytes).code, 0);
    EXPECT_EQ(static_cast<int64_t>(festivalBack->ActivitySubID), -1) << "signed";
    auto collect = std::make_unique<CollectActConfig>();
    collect->ActivitySubID = 0xFFFFFFFFu;
    auto collectBack = std::make_unique<CollectActConfig>();
    ASSERT_EQ(Unpack(*collectBack, RowBytes(*collect)).code, 0);
    EXPECT_EQ(static_cast<int64_t>(collectBack->ActivitySubID), 4294967295LL) << "unsigned";
    auto recruit = std::make_unique<HeroRecruitActConfig>();
    recruit->ActivitySubID = 0xFFFFFFFFu;
    auto recruitBack = std::make_unique<HeroRecruitActConfig>();
    ASSERT_EQ(Unpack(*recruitBack, RowBytes(*recruit)).code, 0);
    EXPECT_EQ(static_cast<int64_t>(recruitBack->ActivitySubID), 4294967295LL) << "unsigned";

    // A badge attribute: quality and put-back one byte each, then a signed 32-bit weight.
    auto attr = std::make_unique<HuiZhangAttrConfig>();
    // Each field gets a different value, so a swap or a wrong width shows in the bytes: 1 takes
    // four bytes, 2 and 3 take one each, and -2 becomes FF FF FF FE. These ten bytes are the start
    // of the 17; the rest is covered by the size alone.
    attr->AttrID = 1;
    attr->Quality = 2;
    attr->IsPutBack = 3;
    attr->Weight = -2;
    bytes = RowBytes(*attr);
    ASSERT_EQ(bytes.size(), 17u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 10),
              (std::vector<uint8_t>{0, 0, 0, 1, 2, 3, 0xFF, 0xFF, 0xFF, 0xFE}));
    // A badge recast: its weight is one byte.
    auto recast = std::make_unique<HuiZhangRecastConfig>();
    // Quality takes four bytes here, against one in HuiZhangAttrConfig, so the same value 1
    // becomes 0, 0, 0, 1. The weight 200 follows as a single byte.
    recast->Quality = 1;
    recast->Weight = 200;
    recast->IsLuckyRecast = 1;
    bytes = RowBytes(*recast);
    ASSERT_EQ(bytes.size(), 14u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 6), (std::vector<uint8_t>{0, 0, 0, 1, 200, 1}));

    // A dispatch mission: three 2-byte fields back to back; all five rewards, then the preview.
    auto mission = std::make_unique<RewardMissionConfig>();
    // The six bytes 1 to 6 are all different, so a swapped field or a swapped byte order would
    // break the run.
    mission->HeroQualityMin = 0x0102;
    mission->HeroStarMin = 0x0304;
    mission->RequiredHeroNum = 0x0506;
    // Only the first of the five rewards is set; the other four must still be written, as zeros.
    mission->BootyIdList[0] = 11;
    mission->BootyIdPreview = 16;
    bytes = RowBytes(*mission);
    // Where the first 2-byte field starts: 4 + 10 + 4 + 1 + 4 + 4 = 27. The whole row is then 27 +
    // 6 + 16 + 5 + 20 + 4 = 78 bytes.
    const size_t u16s = 4 + 2 * kEmptyText + 4 + 1 + 4 + 4;
    ASSERT_EQ(bytes.size(), u16s + 6 + 4 * 4 + kEmptyText + 5 * 4 + 4);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + u16s, bytes.begin() + u16s + 6), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
    // The last 24 bytes are the five rewards of 4 bytes each and the 4-byte preview, so 11 stands
    // at the front and 16 at the very end.
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 24, bytes.end()),
              (std::vector<uint8_t>{0, 0, 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16}));

    // Drop functions carry two floats whatever the function; a fashion with one bonus carries two.
    auto lib = std::make_unique<BattleDropLibCfg>();
    // 1.0f is 0x3F800000 in IEEE 754 and travels high byte first. The second float stays zero and
    // is written all the same, which gives the 8 bytes at the end.
    lib->optFuncVal[0] = 1.0f;
    bytes = RowBytes(*lib);
    ASSERT_EQ(bytes.size(), 4u + 4 + 1 + 8);
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 8, bytes.end()), (std::vector<uint8_t>{0x3F, 0x80, 0, 0, 0, 0, 0, 0}));
    auto drop = std::make_unique<BattleDropItemCfg>();
    EXPECT_EQ(RowBytes(*drop).size(), 4 + kEmptyText + 1 + 8 + 4 * 4 + 4);
    auto fashion = std::make_unique<FashionConfig>();
    fashion->ImpactData[0].Value = 5;
    // The last term is two bonus entries of 7 bytes each. Only the first is filled in, yet both
    // are counted, for a total of 63 bytes.
    EXPECT_EQ(RowBytes(*fashion).size(), 4 + 3 * kEmptyText + 1 + 1 + kEmptyText + 13 + 1 + kEmptyText + 4 + 2 * 7);
}

TEST(ConfigRecords, FieldsTravelInDeclarationOrderWithoutCounts) {
    auto skill = std::make_unique<SkillAssociationHeroConfig>();
    skill->SkillID = 7;
    // The values differ from one slot to the next, so a hero id out of place is seen. With no
    // count in front of the array, the row is exactly 4 + 15 * 4 = 64 bytes.
    for (uint32_t i = 0; i < 15; ++i) skill->HeroID[i] = 1000 + i;
    const std::vector<uint8_t> bytes = RowBytes(*skill);
    ASSERT_EQ(bytes.size(), 64u);
    // One run of sixteen big-endian u32.
    for (uint32_t i = 0; i < 16; ++i) {
        // The upper three bytes are made uint32_t before the shift; left as uint8_t they would be
        // promoted to int, and a top byte of 128 or more would not fit after a shift by 24.
        const uint32_t v = (uint32_t{bytes[4 * i]} << 24) | (uint32_t{bytes[4 * i + 1]} << 16) |
                           (uint32_t{bytes[4 * i + 2]} << 8) | bytes[4 * i + 3];
        // Word 0 is the skill id, and word i holds HeroID[i - 1], so word 1 is 1000 and word 15 is
        // 1014.
        EXPECT_EQ(v, i == 0 ? 7u : 1000 + i - 1) << i;
    }
    auto rank = std::make_unique<RankConfig>();
    const std::vector<uint8_t> row = RowBytes(*rank);
    // RankID, RankSort, ParentID, then the empty RankName: length 1 and the NUL.
    EXPECT_EQ(std::vector<uint8_t>(row.begin() + 12, row.begin() + 17), (std::vector<uint8_t>{0, 0, 0, 1, 0}));
    auto batch = std::make_unique<GMBatchConfig>();
    batch->BatchOders[0].BatchDName = "$additem 1001 1";
    batch->BatchOders[1].BatchDName = "level 10";
    batch->BatchOders[2].BatchDName = "gold 100";
    // All ten batch slots are written, the three filled ones with their text and the other seven
    // as empty texts: 4 + 5 + 20 + 13 + 13 + 35 = 90 bytes.
    EXPECT_EQ(RowBytes(*batch).size(), 4 + kEmptyText + (15 + 5) + (8 + 5) + (8 + 5) + 7 * kEmptyText);
}

TEST(ConfigRecords, SignedFieldsKeepTheirSign) {
    auto text = std::make_unique<TextConfig>();
    text->ID = 20010001;
    // A negative count shows whether the sign survives the round trip; a field read as unsigned
    // would come back as a large positive number.
    text->ArgNum = -1;
    text->Content = "x";
    auto back = std::make_unique<TextConfig>();
    ASSERT_EQ(Unpack(*back, RowBytes(*text)).code, 0);
    EXPECT_EQ(back->ArgNum, -1);
    // Comparing whole records also covers the id and the text, which the check above leaves out.
    EXPECT_TRUE(*back == *text);
}

// A text of `max - 1` bytes fits its field; a length field of `max + 1` fails the read with -3 and
// a text of `max` bytes is refused by the writer. `offset` is where the length field stands when
// the fields before it hold zeros and empty texts.
struct TextLimit {
    const char* name;
    int32_t max;
    size_t offset;
    std::function<std::vector<uint8_t>(const std::string&)> write;
    std::function<int32_t(const std::vector<uint8_t>&)> read;
};

// Takes the text field as a member pointer, so the one helper serves any record with a std::string
// field. Each call works on a fresh row: all other fields stay zero or empty, and `offset` holds
// only under that condition. The reader needs no field, since the result code is all it returns.
template <class T>
TextLimit Limit(const char* name, int32_t max, size_t offset, std::string T::*field) {
    return {name, max, offset,
            [field](const std::string& text) {
                auto row = std::make_unique<T>();
                (*row).*field = text;
                return RowBytes(*row);
            },
            [](const std::vector<uint8_t>& bytes) {
                auto row = std::make_unique<T>();
                return Unpack(*row, bytes).code;
            }};
}

TEST(ConfigRecords, TextMaxima) {
    // Offsets add up the fields in front, with 5 for each empty text: OpenTipsDesc stands at 4 +
    // 15 + 24 + 1 = 44 and TitleIcon at 4 + 5 + 4 = 13. When a field is put in front of one of
    // these, its offset has to move too.
    const TextLimit cases[] = {
        Limit<TextConfig>("TextConfig.Content", 4096, 6, &TextConfig::Content),
        Limit<FuncOpenConfig>("FuncOpenConfig.FuncName", 64, 4, &FuncOpenConfig::FuncName),
        Limit<FuncOpenConfig>("FuncOpenConfig.OpenTipsDesc", 256, 4 + 3 * kEmptyText + 24 + 1,
                              &FuncOpenConfig::OpenTipsDesc),
        Limit<TitleConfig>("TitleConfig.TitleIcon", 32, 4 + kEmptyText + 4, &TitleConfig::TitleIcon),
        Limit<GuideNodeConfig>("GuideNodeConfig.EventParam2", 16, 12, &GuideNodeConfig::EventParam2),
        Limit<SkillLvUpConfig>("SkillLvUpConfig.SkillDesc", 400, 4, &SkillLvUpConfig::SkillDesc),
        Limit<GoodsConfig>("GoodsConfig.CanotUseTip", 64, 4 + 3 * kEmptyText + 2 + 4 + 3 + 5 * 4 + 1 + 4 + 4 * kEmptyText,
                           &GoodsConfig::CanotUseTip),
        Limit<ModelConfig>("ModelConfig.ModelName", 256, 4, &ModelConfig::ModelName),
    };
    for (const TextLimit& c : cases) {
        const std::vector<uint8_t> fits = c.write(std::string(static_cast<size_t>(c.max - 1), 'x'));
        // An empty result would make the indexing by offset below run past the end, so the test
        // stops here.
        ASSERT_FALSE(fits.empty()) << c.name;
        EXPECT_EQ(c.read(fits), 0) << c.name;
        // One byte more no longer fits: for a maximum of 32, a text of 32 bytes and its terminator
        // would need 33.
        EXPECT_TRUE(c.write(std::string(static_cast<size_t>(c.max), 'x')).empty()) << c.name;

        // The writer refuses such a text, so the overlong row has to be made by hand from the
        // longest valid one.
        std::vector<uint8_t> over = fits;
        const uint32_t found = (uint32_t{over[c.offset]} << 24) | (uint32_t{over[c.offset + 1]} << 16) |
                               (uint32_t{over[c.offset + 2]} << 8) | over[c.offset + 3];
        ASSERT_EQ(found, static_cast<uint32_t>(c.max)) << c.name;  // the length field is where it should be
        const uint32_t length = static_cast<uint32_t>(c.max) + 1;
        // Writes the new length over the old one, high byte first: for a maximum of 32, the bytes
        // 0, 0, 0, 32 become 0, 0, 0, 33.
        for (int k = 0; k < 4; ++k) over[c.offset + k] = static_cast<uint8_t>(length >> (24 - 8 * k));
        // The extra character keeps the stream in step with its new length. Without it the stream
        // would also be one byte short, and the failure might not come from the maximum.
        over.insert(over.begin() + static_cast<std::ptrdiff_t>(c.offset + 4), 'x');
        EXPECT_EQ(c.read(over), ProtoBase::PbError::PB_ERR_STR_LEN_TOO_BIG) << c.name;
    }
}

TEST(ConfigRecords, LikeFieldsHaveTheirOwnMaxima) {
    // One length on both sides of two limits: 3000 bytes fit SkinName, but with the terminator
    // they pass the maximum of SkillName. A single shared maximum could not satisfy both checks.
    const std::string name3000(3000, 'n');
    auto skin = std::make_unique<SkinBaseConfig>();
    skin->SkinName = name3000;
    auto skinBack = std::make_unique<SkinBaseConfig>();
    EXPECT_EQ(Unpack(*skinBack, RowBytes(*skin)).code, 0);
    EXPECT_EQ(skinBack->SkinName, name3000);
    auto skill = std::make_unique<SkillBaseConfg>();
    skill->SkillName = name3000;
    // No bytes at all means that the packer refused the row.
    EXPECT_TRUE(RowBytes(*skill).empty());

    // The two MissionDesc fields share a name but not a maximum: 100 bytes are too many for
    // MissionConfig and fit in RewardMissionConfig.
    const std::string desc100(100, 'd');
    auto mission = std::make_unique<MissionConfig>();
    mission->MissionDesc = desc100;
    EXPECT_TRUE(RowBytes(*mission).empty());
    auto reward = std::make_unique<RewardMissionConfig>();
    reward->MissionDesc = desc100;
    EXPECT_FALSE(RowBytes(*reward).empty());
}

TEST(ConfigRecords, EmptyTextsAndShortLengths) {
    auto strengthen = std::make_unique<StrengthenWaysConfig>();
    std::vector<uint8_t> bytes = RowBytes(*strengthen);
    ASSERT_EQ(bytes.size(), 4 + 2 * kEmptyText + 4);
    auto back = std::make_unique<StrengthenWaysConfig>();
    EXPECT_EQ(Unpack(*back, bytes).code, 0);
    EXPECT_EQ(back->Name, "");
    // The terminator counts, so 1 is the smallest valid length and 0 is too small. Four bytes of
    // 0xFF must give the same error; a length taken as unsigned would be 4294967295 and fail as
    // too big instead.
    for (uint8_t length : {0, 0xFF}) {  // 0, then -1 as a signed length
        std::vector<uint8_t> bad = bytes;
        // Bytes 4 to 7 are the length field of the first text, just after the 4-byte field that
        // opens the row.
        for (int k = 4; k < 8; ++k) bad[k] = length;
        EXPECT_EQ(Unpack(*back, bad).code, ProtoBase::PbError::PB_ERR_STR_LEN_TOO_SMALL);
    }
}

TEST(ConfigRecords, PackWritesWhatUnpackReads) {
    // The row mixes the cases that could go wrong in different ways: a text of several bytes per
    // character, a nested record, a negative parameter and an array with only one slot set.
    auto goods = std::make_unique<GoodsConfig>();
    goods->ItemID = 1001;
    goods->Name = "金币袋";
    goods->ItemType = 5;
    goods->Func.FuncValue = 2;
    goods->Func.ArrFuncParam = {301, -1, 0};
    goods->GetWayID[3] = 9;
    goods->UseComposeNeedCnt = 10;
    net::testing::Packed p = Pack(*goods);
    ASSERT_EQ(p.code, 0);
    EXPECT_EQ(p.bytes, RowBytes(*goods));  // the bytes the table writer gives
    auto back = std::make_unique<GoodsConfig>();
    // The count of bytes used must equal the whole size, so nothing is left unread at the end of
    // the row.
    EXPECT_EQ(Unpack(*back, p.bytes).used, static_cast<int32_t>(p.bytes.size()));
    EXPECT_TRUE(*back == *goods);

    // The text maxima hold on the way out as on the way in; a row that does not fit is written only in part.
    auto open = std::make_unique<FuncOpenConfig>();
    // Both texts are as long as their fields allow: 63 + 1 = 64 and 255 + 1 = 256.
    open->FuncName = std::string(63, 'f');
    open->OpenTipsDesc = std::string(255, 't');
    p = Pack(*open);
    ASSERT_EQ(p.code, 0);
    auto openBack = std::make_unique<FuncOpenConfig>();
    ASSERT_EQ(Unpack(*openBack, p.bytes).code, 0);
    EXPECT_EQ(openBack->OpenTipsDesc, open->OpenTipsDesc);
    // The 256th character makes the length 257, one over the maximum, while FuncName in front of
    // it still fits.
    open->OpenTipsDesc.push_back('t');
    p = Pack(*open);
    EXPECT_EQ(p.code, ProtoBase::PbError::PB_ERR_STR_LEN_TOO_BIG);
    // `openBack` still holds the last valid row, so its size is that of a full row, and the failed
    // pack must have stopped short of it. Callers have to look at the code, because bytes are
    // there even after a failure.
    EXPECT_LT(p.bytes.size(), RowBytes(*openBack).size());
    // Ten bytes run out inside FuncName, whose length field starts at 4, so the lack of room is
    // reported before the overlong OpenTipsDesc is reached.
    EXPECT_EQ(Pack(*open, 10).code, ProtoBase::PbError::PB_ERR_WRITE_BUFF_INSUFFIX);
}

}  // namespace
}  // namespace ResDef
