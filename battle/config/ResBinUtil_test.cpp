/*
 * Checks the strict reading of table files, from whole files through damaged ones to loader
 * lookups and key building. The tests build their files in memory with the table writers, change
 * or cut single bytes, and read them back through ResBinUtil. Failures are judged twice, by the
 * missing result and by the text that reached the captured log, so the cases that expect success
 * mostly also require that log to be empty.
 */
#include "battle/config/ResBinUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/config/ResBinTestUtil.h"
#include "core/app/LogTestFixture.h"

namespace BattleCore {
namespace {

using namespace testing;

class ResBinUtilTest : public KyvGame::testing::BLogTest {
protected:
    // ChapterNum is ten times the id, so a value shows which row it came from: chapter 2 gives 20.
    static std::unique_ptr<ChapterConfig> Chapter(int32_t id) {
        auto row = std::make_unique<ChapterConfig>();
        row->ChapterID = id;
        row->ChapterNum = id * 10;
        row->IsContinue = 1;
        return row;
    }

    // The -1 lies behind the variable-length text, so it reads back right only if the reader steps
    // over exactly the text's bytes.
    static std::unique_ptr<GoodsConfig> Goods(uint32_t id, const std::string& tip) {
        auto row = std::make_unique<GoodsConfig>();
        row->ItemID = id;
        row->CanotUseTip = tip;
        row->Func.ArrFuncParam[2] = -1;
        return row;
    }

    // Two chapters: 21 bytes each, no text.
    static std::vector<uint8_t> TwoChapters() {
        // TableOf takes raw pointers, so both rows must live until it returns.
        auto a = Chapter(1);
        auto b = Chapter(2);
        return TableOf<ChapterConfig>({a.get(), b.get()});
    }
};

// Matches a part of a line, since the logged messages carry more than the tests pin down. With no
// lines it gives false, so an error that was never logged fails the check.
bool Contains(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& l : lines) {
        if (l.find(part) != std::string::npos) return true;
    }
    return false;
}

TEST_F(ResBinUtilTest, ReadsEveryRowInFileOrder) {
    auto rows = ResBinUtil::ReadResBin<ChapterConfig>(TwoChapters(), "ChapterConfig");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0]->ChapterID, 1);
    EXPECT_EQ((*rows)[1]->ChapterNum, 20);
    EXPECT_EQ((*rows)[1]->IsContinue, 1);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ResBinUtilTest, HeadFieldsOtherThanTagAndCountAreNotChecked) {
    std::vector<uint8_t> file = TwoChapters();
    // Bytes 12 to 15 are left alone because they hold the row count, which is checked.
    for (size_t i : {4u, 5u, 8u, 11u, 16u, 19u}) file[i] = 0xA5;  // len, version, crc32
    file.insert(file.end(), {1, 2, 3});                             // trailing bytes are ignored
    auto rows = ResBinUtil::ReadResBin<ChapterConfig>(file, "ChapterConfig");
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->size(), 2u);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ResBinUtilTest, NoRows) {
    // A head that announces zero rows is a valid empty table: the list exists but has no rows.
    // ReadOneConfig has no first row to give and returns null, still without an error.
    auto rows = ResBinUtil::ReadResBin<ChapterConfig>(TableFile({}, 0), "ChapterConfig");
    ASSERT_TRUE(rows);
    EXPECT_TRUE(rows->empty());
    MemoryBinAssetLoader loader;
    loader.files["ChapterConfig"] = TableFile({}, 0);
    EXPECT_EQ(ResBinUtil::ReadOneConfig<ChapterConfig>(loader), nullptr);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ResBinUtilTest, BadFilesFailWithAnError) {
    std::vector<uint8_t> wrongTag = TwoChapters();
    wrongTag[3] = 0xEE;
    std::vector<uint8_t> manyRows = TwoChapters();
    manyRows[15] = 43;  // 43 rows cannot fit in the 42 bytes that follow
    std::vector<uint8_t> hugeCount = TwoChapters();
    const std::vector<uint8_t> good = TwoChapters();
    // The count is stored high byte first: 43 in byte 15 alone reads as 43, while 0xFF in all four
    // bytes reads as 4294967295.
    for (size_t i = 12; i < 16; ++i) hugeCount[i] = 0xFF;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* error;
    };
    // The file is a 20-byte head and two 21-byte rows, 62 bytes in all. Cutting it to 19 leaves
    // the head incomplete, and dropping the last 3 leaves row 2 with 18 of its 21 bytes. An empty
    // file has an error of its own, apart from the one for a bad head.
    const Case cases[] = {
        {"empty", {}, "加载资源失败: T"},
        {"19 bytes", std::vector<uint8_t>(good.begin(), good.begin() + 19), "读取文件头失败: T"},
        {"wrong tag", wrongTag, "读取文件头失败: T"},
        {"count beyond the data", manyRows, "announces 43 rows but only 42 bytes"},
        {"count 2^32 - 1", hugeCount, "announces 4294967295 rows"},
        {"ends inside the last row", std::vector<uint8_t>(good.begin(), good.end() - 3),
         "ends inside row 2 of 2"},
    };
    for (const Case& c : cases) {
        // Without this, an error logged by an earlier case could satisfy a later one.
        sink->events.clear();
        EXPECT_FALSE(ResBinUtil::ReadResBin<ChapterConfig>(c.bytes, "T")) << c.name;
        EXPECT_TRUE(Contains(Errors(), c.error)) << c.name << ": " << (Errors().empty() ? "" : Errors()[0]);
    }
}

TEST_F(ResBinUtilTest, EveryTruncationFailsCleanly) {
    auto a = Goods(7001, "等级不足");
    auto b = Goods(7002, "");
    auto c = Chapter(3);
    const std::vector<uint8_t> goods = TableOf<GoodsConfig>({a.get(), b.get()});
    // The same chapter may appear three times because ReadResBin does not key the rows, so repeats
    // are no error.
    const std::vector<uint8_t> chapters = TableOf<ChapterConfig>({c.get(), c.get(), c.get()});
    // Each proper prefix is tried, from no bytes to one short of the whole, so the cuts fall in
    // the head, in length fields, inside text and in fixed fields.
    for (size_t n = 0; n < goods.size(); ++n) {
        std::vector<uint8_t> cut(goods.begin(), goods.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_FALSE(ResBinUtil::ReadResBin<GoodsConfig>(cut, "GoodsConfig")) << n;
    }
    for (size_t n = 0; n < chapters.size(); ++n) {
        std::vector<uint8_t> cut(chapters.begin(), chapters.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_FALSE(ResBinUtil::ReadResBin<ChapterConfig>(cut, "ChapterConfig")) << n;
    }
    // The uncut file must load, which shows that the failures above came from the cuts alone.
    auto whole = ResBinUtil::ReadResBin<GoodsConfig>(goods, "GoodsConfig");
    ASSERT_TRUE(whole);
    EXPECT_EQ((*whole)[0]->CanotUseTip, "等级不足");
    EXPECT_EQ((*whole)[1]->Func.ArrFuncParam[2], -1);
}

TEST_F(ResBinUtilTest, TextFieldsAreCheckedAgainstTheirMaximum) {
    // ItemID, UseLevel, then the text's length field and bytes, then Func.
    auto textRow = [](int32_t length) {
        // The 8 zero bytes are the two 4-byte fields before the text, and the 13 appended below
        // are Func. Only the text length varies, so it alone decides whether the row loads.
        std::vector<uint8_t> body(8, 0);
        PutU32(body, static_cast<uint32_t>(length));
        if (length > 0) body.insert(body.end(), static_cast<size_t>(length), 'x');
        body.insert(body.end(), 13, 0);
        return TableFile(body, 1);
    };
    struct Case {
        int32_t length;
        bool loads;
        const char* code;
    };
    // The stored length includes one byte after the text, so 1 is the smallest valid value and
    // means an empty text. The largest is 64, and the values just outside, 0 and 65, each have
    // their own error code.
    for (Case c : {Case{64, true, ""}, Case{65, false, "PB_ERR_STR_LEN_TOO_BIG"},
                   Case{0, false, "PB_ERR_STR_LEN_TOO_SMALL"}, Case{1, true, ""}}) {
        sink->events.clear();
        auto rows = ResBinUtil::ReadResBin<GoodsConfig>(textRow(c.length), "GoodsConfig");
        EXPECT_EQ(bool(rows), c.loads) << c.length;
        if (!c.loads) {
            EXPECT_TRUE(Contains(Errors(), std::string("解析资源容器失败: GoodsConfig, 类型:GoodsConfig, Ret:") + c.code))
                << c.length;
        } else {
            // Length 64 gives a text of 63 characters, and length 1 gives none.
            EXPECT_EQ((*rows)[0]->CanotUseTip.size(), static_cast<size_t>(c.length - 1));
        }
    }
}

TEST_F(ResBinUtilTest, ByteAfterTheTextIsSkippedWhateverItIs) {
    std::vector<uint8_t> body = RowBytes(*Goods(1, "ab"));
    // The two id fields take 8 bytes, the length 4 and "ab" 2, so index 14 is the byte after the
    // text.
    body[8 + 4 + 2] = 0x7F;
    // The file bytes are a temporary that ends with this statement, so the row must hold its own
    // copy of the text checked below.
    auto rows = ResBinUtil::ReadResBin<GoodsConfig>(TableFile(body, 1), "GoodsConfig");
    ASSERT_TRUE(rows);
    EXPECT_EQ((*rows)[0]->CanotUseTip, "ab");
}

TEST_F(ResBinUtilTest, LoaderAndFileNames) {
    MemoryBinAssetLoader loader;
    loader.files["ChapterConfig"] = TwoChapters();
    // This table has no rows, so the size tells which file was read: 2 for the type's own name, 0
    // for this one.
    loader.files["OtherName"] = TableFile({}, 0);
    EXPECT_EQ(ResBinUtil::ReadResBin<ChapterConfig>(loader)->size(), 2u);
    EXPECT_EQ(ResBinUtil::ReadResBin<ChapterConfig>(loader, "OtherName")->size(), 0u);
    EXPECT_EQ(ResBinUtil::ReadOneConfig<ChapterConfig>(loader)->ChapterID, 1);
    // A missing file is the loader's to report.
    EXPECT_FALSE(ResBinUtil::ReadResBin<ChapterConfig>(loader, "Missing"));
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(ResTypeName<ChapterConfig>(), "ChapterConfig");
    // The type name doubles as the default file name, so it must come out letter for letter as the
    // type spells it.
    EXPECT_EQ(ResTypeName<SkillBaseConfg>(), "SkillBaseConfg");
}

TEST(ResBinUtilKeys, SixtyFourBitAndTextKeys) {
    EXPECT_EQ(ResBinUtil::Make64Key(1, 2), (uint64_t{1} << 32) | 2);
    // The first key fills the high 32 bits. A -1 cast to uint32_t becomes 0xFFFFFFFF there and
    // must not spill into the low half.
    EXPECT_EQ(ResBinUtil::Make64Key(static_cast<uint32_t>(-1), 0), 0xFFFFFFFF00000000ull);
    EXPECT_NE(ResBinUtil::Make64Key(1, 2), ResBinUtil::Make64Key(2, 1));
    // A zero part is written out, not skipped, so the key keeps all three positions.
    EXPECT_EQ(ResBinUtil::MakeStringKey(10, 0, 7), "10_0_7");
    EXPECT_EQ(ResBinUtil::MakeStringKey(1001, 3, 2), "1001_3_2");
}

}  // namespace
}  // namespace BattleCore
