/*
 * Runs the table reader against files held in memory, from whole tables down to every truncated
 * length. A test puts bytes under a file name in the loader, reads them back through ResBinUtil
 * and compares the rows, the keyed index or the log lines. Good files come from the generated
 * table writers; damaged ones are made by cutting or overwriting those bytes, so the tests depend
 * on the byte layout of head and rows. The reader finds its loader through a global pointer, which
 * the fixture sets for the life of each test.
 */
#include "config/ResBinUtil.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigTestUtil.h"
#include "core/app/LogTestSinks.h"

namespace KyvGame {
namespace {

using ResDef::FriendFuncIdDef;
using ResDef::FriendParamConfig;
using ResDef::LadderPriceConfig;
using ResDef::TextConfig;
using testing::MemoryBinAssetLoader;
using testing::PutU32;
using testing::ScopedResBinLoader;
using testing::TableFile;
using testing::TableOf;

class ResBinUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        DLogger::SetLevel(31);
        sink = testing::InstallDLogSink();
    }
    void TearDown() override { DLogger::SetLevel(20); }

    std::vector<std::string> Lines(DLogLevel level) const {
        std::vector<std::string> out;
        for (const auto& e : sink->events) {
            if (e.Level == level) out.push_back(e.Message);
        }
        return out;
    }
    bool Logged(DLogLevel level, const std::string& part) const {
        for (const auto& l : Lines(level)) {
            if (l.find(part) != std::string::npos) return true;
        }
        return false;
    }

    // The rows live on the heap through `owned`, so the raw pointers in `list` stay valid while
    // both vectors grow and until TableOf has written them.
    static std::vector<uint8_t> Texts(const std::vector<std::pair<uint32_t, std::string>>& rows) {
        std::vector<std::unique_ptr<TextConfig>> owned;
        std::vector<const TextConfig*> list;
        for (const auto& [id, text] : rows) {
            owned.push_back(std::make_unique<TextConfig>());
            owned.back()->ID = id;
            owned.back()->Content = text;
            list.push_back(owned.back().get());
        }
        return TableOf<TextConfig>(list);
    }

    // Each triple is PriceID, Num, CurrencyNum. A row takes 16 bytes in the file, more than these
    // three fields need; the tests below count on 32 bytes for two rows.
    static std::vector<uint8_t> Ladder(const std::vector<std::array<int32_t, 3>>& rows) {
        std::vector<std::unique_ptr<LadderPriceConfig>> owned;
        std::vector<const LadderPriceConfig*> list;
        for (const auto& r : rows) {
            owned.push_back(std::make_unique<LadderPriceConfig>());
            owned.back()->PriceID = r[0];
            owned.back()->Num = r[1];
            owned.back()->CurrencyNum = r[2];
            list.push_back(owned.back().get());
        }
        return TableOf<LadderPriceConfig>(list);
    }

    testing::RecordingDLogSink* sink = nullptr;
    MemoryBinAssetLoader loader;
    // Declared after `loader`, so it is destroyed first: the global pointer is put back before the
    // loader it pointed to goes away.
    ScopedResBinLoader scoped{loader};
};

TEST_F(ResBinUtilTest, ReadsTheFileNamedAfterTheRecordType) {
    loader.files["TextConfig"] = Texts({{1, "a"}, {2, "bc"}});
    loader.files["OtherTexts"] = Texts({{9, "z"}});
    auto rows = ResBinUtil::ReadResBin<TextConfig>();
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[1]->Content, "bc");
    EXPECT_EQ(ResBinUtil::ReadResBin<TextConfig>("OtherTexts")->front()->ID, 9u);
    EXPECT_EQ(ResBinUtil::ReadOneConfig<TextConfig>()->ID, 1u);
    EXPECT_TRUE(sink->events.empty());
}

TEST_F(ResBinUtilTest, NoRowsIsAnEmptyListAndNoFirstRow) {
    // A head that announces 0 rows, with nothing after it. This is a valid file, so ReadResBin
    // gives an engaged optional holding an empty list, and only ReadOneConfig turns that into
    // null.
    loader.files["TextConfig"] = TableFile({}, 0);
    auto rows = ResBinUtil::ReadResBin<TextConfig>();
    ASSERT_TRUE(rows);
    EXPECT_TRUE(rows->empty());
    EXPECT_EQ(ResBinUtil::ReadOneConfig<TextConfig>(), nullptr);
    ResOrderedMap<uint32_t, std::shared_ptr<const TextConfig>> dict;
    EXPECT_TRUE(ResBinUtil::ReadResBinDict(dict, [](const TextConfig& r) { return r.ID; }));
    EXPECT_TRUE(dict.Empty());
    EXPECT_TRUE(sink->events.empty());
}

TEST_F(ResBinUtilTest, MissingFileIsAWarningAndNoLoaderMissesEveryFile) {
    EXPECT_FALSE(ResBinUtil::ReadResBin<TextConfig>());
    // The test loader itself reports nothing; without any loader the reader warns.
    ResBinUtil::SetLoader(nullptr);
    // The null loader does not outlast the test: `scoped` restores the loader from before the
    // fixture, whatever is set now.
    EXPECT_FALSE(ResBinUtil::ReadResBin<TextConfig>("TextConfig"));
    EXPECT_TRUE(Logged(DLogLevel::WARNING, "加载配置失败: TextConfig"));
    EXPECT_TRUE(Lines(DLogLevel::ERROR).empty());
}

TEST_F(ResBinUtilTest, BadFilesFailWithAnErrorAndNothingIsThrown) {
    const std::vector<uint8_t> good = Texts({{1, "ab"}, {2, "cd"}});
    std::vector<uint8_t> wrongTag = good;
    wrongTag[3] = 0xEE;
    std::vector<uint8_t> huge = good;
    // Bytes 12 to 15 are the row count, high byte first; all ones give 4294967295.
    for (size_t i = 12; i < 16; ++i) huge[i] = 0xFF;
    // One row laid out by hand: ID 1, two zero bytes, then only the length of Content, with no
    // text after it.
    std::vector<uint8_t> longText = TableFile({}, 1);
    PutU32(longText, 1);
    longText.insert(longText.end(), {0, 0});
    PutU32(longText, 4097);  // one more than the field's maximum
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* error;
    };
    // In the two cut files the last row is {2, "cd"}. Taking 2 bytes leaves its length claiming
    // more than remains, hence TOO_BIG; taking 7 removes the length as well, hence TOO_SMALL. The
    // 19-byte file ends inside the head.
    const Case cases[] = {
        {"empty file", {}, "加载资源失败: TextConfig"},
        {"19 bytes", std::vector<uint8_t>(good.begin(), good.begin() + 19), "读取文件头失败"},
        {"wrong tag", wrongTag, "读取文件头失败"},
        {"count 2^32 - 1", huge, "announces 4294967295 rows"},
        {"cut inside the last text", std::vector<uint8_t>(good.begin(), good.end() - 2), "PB_ERR_STR_LEN_TOO_BIG"},
        {"cut before the last text", std::vector<uint8_t>(good.begin(), good.end() - 7), "PB_ERR_STR_LEN_TOO_SMALL"},
        {"text over its maximum", longText, "解析资源容器失败: TextConfig, 类型:TextConfig, Ret:PB_ERR_STR_LEN_TOO_BIG"},
    };
    for (const Case& c : cases) {
        // Cleared so that a match can come only from this case's file.
        sink->events.clear();
        loader.files["TextConfig"] = c.bytes;
        EXPECT_NO_THROW(EXPECT_FALSE(ResBinUtil::ReadResBin<TextConfig>()) << c.name);
        EXPECT_TRUE(Logged(DLogLevel::ERROR, c.error)) << c.name << ": " << (sink->events.empty() ? "" : sink->events[0].Message);
        EXPECT_TRUE(Lines(DLogLevel::FATAL).empty()) << c.name;
    }
    // A row of numbers cut short would read as zeros; the reader refuses it.
    const std::vector<uint8_t> ladder = Ladder({{1, 1, 5}, {1, 2, 6}});
    // Two rows make 32 bytes; without the last 2 the second row has 14 of its 16, so the error
    // names row 2 of 2.
    loader.files["LadderPriceConfig"] = std::vector<uint8_t>(ladder.begin(), ladder.end() - 2);
    EXPECT_FALSE(ResBinUtil::ReadResBin<LadderPriceConfig>());
    EXPECT_TRUE(Logged(DLogLevel::ERROR, "table file LadderPriceConfig (LadderPriceConfig) ends inside row 2 of 2"));
}

// Compares the exact list of lines: a fixed one for the kind of failure, then one with the detail.
// ReadResBinBytes reports them in that order and skips the second when there is no detail, as for
// the empty file.
TEST_F(ResBinUtilTest, AFailedFileLogsItsFixedLineAndThenWhichFile) {
    const std::vector<uint8_t> ladder = Ladder({{1, 1, 5}, {1, 2, 6}});
    std::vector<uint8_t> wrongTag = ladder;
    wrongTag[3] = 0xEE;
    std::vector<uint8_t> tooMany = ladder;
    // Byte 15 is the low byte of the count, so 2 becomes 200 while the other three bytes stay
    // zero.
    tooMany[15] = 200;  // the head announces 200 rows
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::vector<std::string> lines;
    };
    const std::string shortRow = "解析资源容器失败: LadderPriceConfig, 类型:LadderPriceConfig, Ret:PB_ERR_READ_BUFF_INSUFFIX";
    const Case cases[] = {
        {"empty", {}, {"加载资源失败: LadderPriceConfig"}},
        {"19 bytes",
         std::vector<uint8_t>(ladder.begin(), ladder.begin() + 19),
         {"读取文件头失败", "读取文件头失败: LadderPriceConfig"}},
        {"wrong tag", wrongTag, {"读取文件头失败", "读取文件头失败: LadderPriceConfig"}},
        {"too many rows", tooMany,
         {shortRow, "table file LadderPriceConfig (LadderPriceConfig) announces 200 rows but only 32 bytes follow the head"}},
        {"cut inside a row", std::vector<uint8_t>(ladder.begin(), ladder.end() - 2),
         {shortRow, "table file LadderPriceConfig (LadderPriceConfig) ends inside row 2 of 2"}},
    };
    for (const Case& c : cases) {
        sink->events.clear();
        loader.files["LadderPriceConfig"] = c.bytes;
        EXPECT_FALSE(ResBinUtil::ReadResBin<LadderPriceConfig>()) << c.name;
        // Each line as written, without the level and clock the log puts before it.
        std::vector<std::string> texts;
        for (const std::string& line : Lines(DLogLevel::ERROR)) {
            size_t at = 0;
            // Moves to the third '|', searching from just past the last one found: in "A|B|C|text"
            // `at` goes 1, 3, 5 and the text starts at 6. A line with fewer bars is kept whole.
            for (int bar = 0; bar < 3 && at != std::string::npos; ++bar) at = line.find('|', at == 0 ? 0 : at + 1);
            texts.push_back(at == std::string::npos ? line : line.substr(at + 1));
        }
        EXPECT_EQ(texts, c.lines) << c.name;
    }
    loader.files.erase("LadderPriceConfig");
}

TEST_F(ResBinUtilTest, EveryTruncationOfAFileFails) {
    const std::vector<uint8_t> file = Texts({{1, "第一"}, {2, ""}, {3, "x"}});
    // Covers every length short of the whole file, 0 included. A cut exactly between two rows
    // leaves only complete rows but still fails, because the head announces 3.
    for (size_t n = 0; n < file.size(); ++n) {
        loader.files["TextConfig"] = std::vector<uint8_t>(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_FALSE(ResBinUtil::ReadResBin<TextConfig>()) << n;
    }
    loader.files["TextConfig"] = file;
    EXPECT_EQ(ResBinUtil::ReadResBin<TextConfig>()->size(), 3u);
}

// Of the keys 5, 6, 5, 7 the third row repeats 5, so it is logged as row 3 and dropped, while the
// row with key 7 after it is still read.
TEST_F(ResBinUtilTest, RepeatedKeyKeepsTheFirstRowAndReadsOn) {
    loader.files["TextConfig"] = Texts({{5, "first"}, {6, "b"}, {5, "again"}, {7, "c"}});
    ResOrderedMap<int32_t, std::shared_ptr<const TextConfig>> dict;
    auto rows = ResBinUtil::ReadResBinDict(dict, [](const TextConfig& r) { return static_cast<int32_t>(r.ID); });
    ASSERT_TRUE(rows);
    EXPECT_TRUE(Logged(DLogLevel::ERROR, "配置表: TextConfig 第3行 有重复键值: 5 "));
    EXPECT_TRUE(Lines(DLogLevel::FATAL).empty());
    // Index and rows hold the same rows, in file order.
    ASSERT_EQ(rows->size(), 3u);
    ASSERT_EQ(dict.Count(), 3u);
    EXPECT_EQ((*dict.Find(5))->Content, "first");
    size_t i = 0;
    // Comparing pointers shows that index and list share the same row objects, not equal copies.
    for (const auto& [key, row] : dict) EXPECT_EQ(row, (*rows)[i++]) << key;
}

// The value type of `dict` picks the overload: a ResRowList per key collects its rows, where a
// single shared_ptr would drop the repeat. Key 5 gets "a" and "c", and nothing is logged.
TEST_F(ResBinUtilTest, ListsPerKeyKeepEveryRowInFileOrder) {
    loader.files["TextConfig"] = Texts({{5, "a"}, {6, "b"}, {5, "c"}});
    ResOrderedMap<uint32_t, ResRowList<TextConfig>> dict;
    auto rows = ResBinUtil::ReadResBinDict(dict, [](const TextConfig& r) { return r.ID; });
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->size(), 3u);
    ASSERT_EQ(dict.Count(), 2u);
    EXPECT_EQ(dict.begin()->first, 5u);
    ASSERT_EQ(dict.Find(5)->size(), 2u);
    EXPECT_EQ((*dict.Find(5))[1]->Content, "c");
    EXPECT_TRUE(sink->events.empty());
}

TEST_F(ResBinUtilTest, RepeatedKeyPairKeepsTheFirstRow) {
    // The fourth row repeats the pair (109, 2), so 3 rows stay and the price remains 100, not 999.
    // (110, 1) shares only its second half with (109, 1) and is no repeat.
    loader.files["LadderPriceConfig"] = Ladder({{109, 1, 50}, {109, 2, 100}, {110, 1, 7}, {109, 2, 999}});
    ResOrderedMap<int32_t, ResOrderedMap<int32_t, std::shared_ptr<const LadderPriceConfig>>> dict;
    auto rows = ResBinUtil::ReadResBinDict(
        dict, [](const LadderPriceConfig& r) { return r.PriceID; }, [](const LadderPriceConfig& r) { return r.Num; });
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->size(), 3u);
    EXPECT_EQ((*dict.Find(109)->Find(2))->CurrencyNum, 100);
    // The line names the type twice and the first key only.
    const std::vector<std::string> errors = Lines(DLogLevel::ERROR);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].ends_with("|配置表: LadderPriceConfig 重复键值: LadderPriceConfig, 109")) << errors[0];
}

// FuncID is a number in the row; the key function's cast to the enumeration makes the message show
// a name, ApplyCntLimit for 2. A value with no name, such as 99, falls back to its decimal text.
TEST_F(ResBinUtilTest, EnumerationKeysAreNamedInMessages) {
    auto a = std::make_unique<FriendParamConfig>();
    a->FuncID = 2;
    auto b = std::make_unique<FriendParamConfig>();
    b->FuncID = 2;
    loader.files["FriendParamConfig"] = TableOf<FriendParamConfig>({a.get(), b.get()});
    ResOrderedMap<FriendFuncIdDef, std::shared_ptr<const FriendParamConfig>> dict;
    ResBinUtil::ReadResBinDict(dict, [](const FriendParamConfig& r) { return static_cast<FriendFuncIdDef>(r.FuncID); });
    EXPECT_TRUE(Logged(DLogLevel::ERROR, "第2行 有重复键值: ApplyCntLimit "));
    EXPECT_EQ(ProtoBase::ResKeyText(static_cast<FriendFuncIdDef>(99)), "99");
}

TEST(ResBinUtilKeys, SixtyFourBitAndTextKeys) {
    EXPECT_EQ(ResBinUtil::Make64Key(1, 2) >> 32, 1u);
    EXPECT_EQ(ResBinUtil::Make64Key(1, 2) & 0xFFFFFFFFu, 2u);
    // A key of -1 becomes 0xFFFFFFFF in the high half and leaves the low half zero.
    EXPECT_EQ(ResBinUtil::Make64Key(static_cast<uint32_t>(int32_t{-1}), 0), 0xFFFFFFFF00000000ull);
    EXPECT_NE(ResBinUtil::Make64Key(2, 3), ResBinUtil::Make64Key(3, 2));
    EXPECT_EQ(ResBinUtil::MakeStringKey(10, 0, 7), "10_0_7");
    EXPECT_EQ(ResBinUtil::MakeStringKey(1001, 5, 3), "1001_5_3");
    EXPECT_EQ(ResBinUtil::MakeStringKey("hero", 12), "hero_12");
    EXPECT_EQ(ResBinUtil::MakeStringKey("a", "b"), "a_b");
    EXPECT_EQ(ResTypeFullName<ResDef::TextConfig>(), "ResDef.TextConfig");
    EXPECT_EQ(ResTypeName<ResDef::SkillBaseConfg>(), "SkillBaseConfg");
}

}  // namespace
}  // namespace KyvGame
