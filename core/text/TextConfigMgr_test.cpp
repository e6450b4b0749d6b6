/*
 * Checks the text id names, the look-ups with their tag, argument and server-result rules, and the
 * number texts. Most tests use m_texts, a TextConfigMgr of the fixture's own filled from in-memory
 * rows, while the shorthand and quality tests go through the singleton, for which SetUp installs
 * the test table. Log events captured in m_sink show whether a call reported an error. The record
 * of missing ids belongs to the whole process, so the test that reads it clears it first.
 */
#include "core/text/TextConfigMgr.h"
#include "core/text/TextMisses.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/app/LogTestFixture.h"
#include "core/text/TextTestTable.h"
#include "core/util/StringFormat.h"

namespace KyvGame {
namespace {

TEST(TextDefine, SixteenHundredMembersOf944DescriptiveAnd656LabelIdNames) {
    // Every member's value lies in one of these ranges; walk them and count the names.
    struct Range {
        int32_t from, to;
    };
    // The last range alone spans 1,040,001 values; the walk works because EnumName returns null
    // for a value without a name.
    const Range ranges[] = {{0, 0}, {1621, 1621}, {9122, 9123}, {20010000, 21050000}};
    int distinctValues = 0, descriptive = 0, label = 0, lable = 0, labelIdNames = 0;
    for (const Range& r : ranges) {
        for (int32_t v = r.from; v <= r.to; ++v) {
            const char* name = EnumName(static_cast<TextDefine>(v));
            if (name == nullptr) continue;
            std::string_view n(name);
            ++distinctValues;
            if (n.starts_with("LabelId")) {
                ++labelIdNames;
                // Seven is the length of "LabelId"; what follows has to spell the value itself.
                EXPECT_EQ(n.substr(7), std::to_string(v));
            } else {
                ++descriptive;
                // Each comparison adds 0 or 1. The prefixes are case-sensitive, so the two odd
                // spellings looked up at the end count towards neither sum.
                label += n.starts_with("ID_LABEL_");
                lable += n.starts_with("ID_LABLE_");
            }
        }
    }
    // Two ids carry both a descriptive and a LabelId name; the descriptive one is what the id gives back.
    TextDefine alias{};
    ASSERT_TRUE(EnumFromName("LabelId20430005", alias));
    EXPECT_STREQ(EnumName(alias), "ID_LABEL_SHENGQI_QUALITY_TEXT");
    ASSERT_TRUE(EnumFromName("LabelId20830003", alias));
    EXPECT_STREQ(EnumName(alias), "ID_LABEL_ROOLBACK");
    // The walk sees each value once: 944 descriptive names and 654 LabelId names make 1598. The
    // two aliases were counted under their descriptive names, so adding them back gives 656, and
    // 944 + 656 is 1600 members.
    EXPECT_EQ(distinctValues, 1598);
    EXPECT_EQ(descriptive, 944);
    EXPECT_EQ(labelIdNames + 2, 656);
    EXPECT_EQ(label, 756);
    EXPECT_EQ(lable, 87);
    EXPECT_TRUE(EnumFromName("ID_lABEL_HEAD_UPLOAD_FAILED_TIP", alias));
    EXPECT_TRUE(EnumFromName("D_LABEL_MAINLOGINUI_BOTTOM_FOUR_TIP", alias));
    // The server-result test below uses this value as its Ret.
    EXPECT_EQ(static_cast<int32_t>(SvrTextDefine::ERR_LEVEL_PLAYER_NOT_IN_BATTLE), 1455);
}

TEST(WukTextDefineHelper, NamesAnIdOrSaysItHasNone) {
    struct Case {
        uint32_t id;
        bool found;
        const char* name;
    };
    const Case cases[] = {
        {20430005, true, "ID_LABEL_SHENGQI_QUALITY_TEXT"}, {20830003, true, "ID_LABEL_ROOLBACK"},
        {21042504, true, "LabelId21042504"},               {20010027, true, "ID_LABEL_COMM_MONEY_WAN"},
        {0, true, "ID_LABEL_NONE"},                        {5, false, ""},
        {21042957, false, ""},
    };
    for (const Case& c : cases) {
        // Starting from a non-empty text shows that a failed look-up overwrites the output instead
        // of leaving it.
        std::string define = "stale";
        EXPECT_EQ(WukTextDefineHelper::TryGetTextString(c.id, define), c.found) << c.id;
        EXPECT_EQ(define, c.name);
    }
}

// A result record shaped as the protocol's.
struct FakeResult {
    int32_t Ret = 0;
    uint8_t ParamCnt = 0;
    // The array has two slots however many are filled, so ParamCnt tells how many of them count.
    std::array<std::string, 2> Params;
};

// m_texts is a member and so is built before SetUp runs; it depends on its own reader, not on the
// installed table. Errors and Logged read the events collected so far in the current test, which
// makes the expected counts cumulative.
class TextConfigMgrTest : public testing::DLogTest {
protected:
    void SetUp() override {
        DLogTest::SetUp();
        testing::InstallTestTextTable();
    }
    int Errors() const {
        int n = 0;
        for (auto& e : m_sink->events) n += e.Level == DLogLevel::ERROR;
        return n;
    }
    bool Logged(std::string_view text) const {
        for (auto& e : m_sink->events) {
            if (e.Message.find(text) != std::string::npos) return true;
        }
        return false;
    }

    TextConfigMgr m_texts{[](const std::function<void(TextConfigRow&&)>& add) {
        for (TextConfigRow& row : testing::TestTextRows()) add(std::move(row));
        return true;
    }};
};

TEST_F(TextConfigMgrTest, MissingIdsShowTheirIdAndColourTagsAreStripped) {
    EXPECT_EQ(m_texts.GetText(5), "id:5");
    EXPECT_EQ(m_texts.GetText(-3), "id:-3");
    // The id is looked up before the arguments are counted, so a missing row ignores them and logs
    // no mismatch.
    EXPECT_EQ(m_texts.GetText(5, 1, 2), "id:5");
    EXPECT_EQ(m_texts.GetText(1001), "abcd");
    EXPECT_EQ(m_texts.GetText(static_cast<uint32_t>(1001)), "abcd");
    EXPECT_EQ(m_texts.GetText(TextDefine::ID_LABEL_TEN), "十");
    // Misses go to the record of missing ids, not to the log as errors.
    EXPECT_EQ(Errors(), 0);
}

TEST_F(TextConfigMgrTest, MissingIdsAreCountedOnceEachInOrder) {
    // Other tests in the process may have left ids behind. The look-ups below miss 9, 5, 9 and 7,
    // and the ordered set gives them back as 5, 7, 9.
    ClearMissingTextIds();
    m_texts.GetText(1001);
    m_texts.GetText(9);
    m_texts.GetText(5, 1, 2);
    m_texts.GetText(9);
    EXPECT_EQ(m_texts.GetResultText(7, 0, {}), "Error msg not in textConf, id:7");
    EXPECT_EQ(MissingTextIds(), (std::vector<int32_t>{5, 7, 9}));
}

TEST_F(TextConfigMgrTest, ColourTagsEndAtTheNearestCloseAndNeverCrossALine) {
    struct Case {
        std::string in, out;
    };
    // In "<cid=1a>" the digits stop at the a, which is not ">", so the tag does not count as one;
    // "<cid=>" passes because the digits may be absent.
    const Case cases[] = {
        {"a<cid=3>b</cid>c<cid=7>d</cid>", "abcd"},
        {"<cid=>x</cid>", "x"},
        {"<cid=1><cid=2>x</cid></cid>", "<cid=2>x</cid>"},
        {"<cid=1>x\ny</cid>", "<cid=1>x\ny</cid>"},
        {"<cid=1a>x</cid>", "<cid=1a>x</cid>"},
        {"<cid=5>open", "<cid=5>open"},
        {"no tags", "no tags"},
    };
    for (const Case& c : cases) {
        std::string content = c.in;
        TextConfigMgr::DoFormatColor(content);
        EXPECT_EQ(content, c.out) << c.in;
    }
}

TEST_F(TextConfigMgrTest, ArgumentsAreCheckedAgainstTheTable) {
    EXPECT_EQ(m_texts.GetText(1002, "3", 7), "3 of 7");
    EXPECT_EQ(Errors(), 0);
    // Too few and too many arguments: one error line each, the content as it stands.
    EXPECT_EQ(m_texts.GetText(1002, "3"), "{0} of {1}");
    EXPECT_EQ(Errors(), 1);
    EXPECT_TRUE(Logged("invalid string arg num, strId[1002] config num[2] input num[1]"));
    EXPECT_EQ(m_texts.GetText(1002, 1, 2, 3), "{0} of {1}");
    EXPECT_EQ(Errors(), 2);
    // A placeholder without an argument stays as written.
    EXPECT_EQ(m_texts.GetText(1005, "x"), "{5} and x");
    // The output is bounded, whatever the table and the arguments hold.
    EXPECT_LE(m_texts.GetText(1006, std::string(20000, 'x')).size(), StringFormat::kDefaultMaxLength);
    // Without arguments nothing is formatted; an empty argument list formats a text that takes none.
    EXPECT_EQ(m_texts.GetText(1004), "{{x}}");
    EXPECT_EQ(m_texts.GetText(1004, std::span<const FormatArg>()), "{x}");
    EXPECT_EQ(m_texts.GetTranslateText(1003, {}), "line\nnext");
    // The input holds a, \n, b, \\n and a last backslash. The second backslash of the pair joins
    // the n, so the first one stays in front of the line break.
    EXPECT_EQ(TextConfigMgr::DoTextTranslate("a\\nb\\\\n\\"), "a\nb\\\n\\");
}

TEST_F(TextConfigMgrTest, ServerResultsKeepColourTagsAndCheckTheirParameterCount) {
    FakeResult r;
    r.ParamCnt = 2;
    // A Ret of 0 wins over the parameter count of 2.
    EXPECT_EQ(m_texts.GetText(r), "");
    r.Ret = 42;
    EXPECT_EQ(m_texts.GetText(r), "Error msg not in textConf, id:42");
    r.Ret = 1455;
    r.ParamCnt = 1;
    r.Params[0] = "7";
    EXPECT_EQ(m_texts.GetText(r), "<cid=2>not in battle</cid>: 7");
    r.ParamCnt = 2;
    // Count 2 against the row's 1 returns the raw content, so the filled Params[0] is not used.
    EXPECT_EQ(m_texts.GetText(r), "<cid=2>not in battle</cid>: {0}");
    EXPECT_TRUE(Logged("invalid text [1455] param count[1] server res param count[2]"));
    // A count above what the record holds formats with what there is.
    EXPECT_EQ(m_texts.GetResultText(1455, 1, {}), "<cid=2>not in battle</cid>: {0}");
}

TEST_F(TextConfigMgrTest, ARepeatedIdKeepsItsFirstRowAndAShortTableKeepsWhatItRead) {
    TextConfigMgr texts([](const std::function<void(TextConfigRow&&)>& add) {
        add({1, 0, "first"});
        add({1, 0, "second"});
        add({2, 0, "two"});
        // Returning false reports a failed read, which adds the second error to the one for the
        // repeated id; the rows already added stay.
        return false;
    });
    EXPECT_EQ(texts.GetText(1), "first");
    EXPECT_EQ(texts.GetText(2), "two");
    EXPECT_EQ(texts.Count(), 2u);
    EXPECT_EQ(Errors(), 2);
    EXPECT_TRUE(Logged("有重复键值: 1"));

    // Built after the error count is checked, because an empty reader logs an error of its own.
    TextConfigMgr none(TextTableReader{});
    EXPECT_EQ(none.GetText(1), "id:1");
}

TEST_F(TextConfigMgrTest, ChineseNumerals) {
    struct Case {
        int32_t n;
        const char* text;
    };
    // 10 and 15 lose the leading 一, while 20 and above keep their first numeral; 20 and 30 also
    // show that a zero unit adds nothing.
    const Case cases[] = {{0, "零"},  {7, "七"},  {10, "十"},    {15, "十五"},
                          {20, "二十"}, {25, "二十五"}, {30, "三十"}, {99, "九十九"}};
    for (const Case& c : cases) EXPECT_EQ(m_texts.NumberToChinese(c.n), c.text) << c.n;
    EXPECT_EQ(m_texts.NumToChineseLikeYear(2024), "二零二四");
    EXPECT_EQ(m_texts.NumToChineseLikeYear(0), "");
    EXPECT_EQ(m_texts.GetNumChinese("05"), "");
    EXPECT_EQ(m_texts.WeekToStr(7), "星期日");
    EXPECT_EQ(m_texts.WeekToStr(3), "星期三");
}

TEST_F(TextConfigMgrTest, CountsWithUnits) {
    EXPECT_EQ(m_texts.GetThousandFormatStr(100000), "100000");
    EXPECT_EQ(m_texts.GetThousandFormatStr(100001), "10万");
    EXPECT_EQ(m_texts.GetThousandFormatStr(1002, 250000), "{0} of {1}");  // one argument for two
    EXPECT_EQ(m_texts.GetMillionFormatStr(1000000), "1000000");
    EXPECT_EQ(m_texts.GetMillionFormatStr(1234567), "123万");
    // One decimal is cut and six are padded from "12.3456"; 120000 divides to a whole 12, so the
    // two decimals asked for do not appear.
    EXPECT_EQ(m_texts.GetThousandFormatStr(123456, 100000, 1), "12.3万");
    EXPECT_EQ(m_texts.GetThousandFormatStr(123456, 100000, 6), "12.345600万");
    EXPECT_EQ(m_texts.GetThousandFormatStr(120000, 100000, 2), "12万");
    EXPECT_EQ(m_texts.GetThousandFormatStr(120000, 200000, 2), "120000");

    struct Case {
        uint64_t n;
        bool thousand;
        const char* text;
    };
    // 1234567 / 10000 is 123.4567, which rounds to 123.457 and is then cut to 123.45. 999 stays
    // plain even with the thousands unit allowed, since that unit starts at 1000.
    const Case cases[] = {
        {9999, false, "9999"},         {10000, false, "1万"},      {1234567, false, "123.45万"},
        {123456789, false, "1.23亿"},  {1500, true, "1.5千"},      {999, true, "999"},
        // 99999999 is 100000000 in single precision.
        {99999999, false, "10000万"}, {100000000, false, "1亿"},
    };
    for (const Case& c : cases) EXPECT_EQ(m_texts.Numdispose(c.n, "", c.thousand), c.text) << c.n;
    EXPECT_EQ(m_texts.Numdispose(12345, ""), "1.23万");
    EXPECT_EQ(m_texts.Numdispose(9999.5f), "9999.5");
    // From 10000 on the fraction is dropped before the unit is applied, so 20000.7 counts as
    // 20000.
    EXPECT_EQ(m_texts.Numdispose(20000.7f), "2万");

    // The casts pick the uint64_t overload; the plain 12345 further down goes to the int32_t one.
    EXPECT_EQ(TextConfigMgr::NumDisposeEn(static_cast<uint64_t>(999)), "999");
    EXPECT_EQ(TextConfigMgr::NumDisposeEn(static_cast<uint64_t>(1000)), "1.0K");
    EXPECT_EQ(TextConfigMgr::NumDisposeEn(static_cast<uint64_t>(100000)), "100K");
    EXPECT_EQ(TextConfigMgr::NumDisposeEn(static_cast<uint64_t>(1500000)), "1.5M");
    EXPECT_EQ(TextConfigMgr::NumDisposeEn(static_cast<uint64_t>(100000000)), "100M");
    EXPECT_EQ(TextConfigMgr::NumDisposeEn(12345), "12.3K");
    EXPECT_EQ(TextConfigMgr::Floatdispose(2.25f, "{0:0.#}"), "2.3");
    // 1.2345 * 100 + 0.5 is 123.95, whose floor 123 gives 1.23.
    EXPECT_FLOAT_EQ(TextConfigMgr::Round(1.2345f, 2), 1.23f);
    EXPECT_FLOAT_EQ(TextConfigMgr::Round(2.5f, 0), 3.0f);
}

TEST_F(TextConfigMgrTest, TheShorthandsReachTheSingleton) {
    EXPECT_EQ(G::R("plain {0}"), "plain {0}");
    EXPECT_EQ(G::R("plain {0}", 4), "plain 4");
    // An empty list returns the source as it is, just like the call without arguments.
    EXPECT_EQ(G::R("plain {0}", std::span<const FormatArg>()), "plain {0}");
    EXPECT_EQ(G::R(TextDefine::ID_LABEL_SUNDAY), "星期日");
    EXPECT_EQ(G::R(20010031), "一");
    EXPECT_EQ(G::R(TextDefine::ID_LABEL_COMM_MONEY_WAN, 12), "12万");
    EXPECT_EQ(G::R(1002, "a", "b"), "a of b");
    FakeResult r;
    r.Ret = 42;
    EXPECT_EQ(G::R(r), "Error msg not in textConf, id:42");
    EXPECT_EQ(TextConfigMgr::HeroDecomposeQualityText(static_cast<ResDef::ColorQuality>(3)), "蓝色");
    EXPECT_EQ(TextConfigMgr::HeroDecomposeQualityText(static_cast<ResDef::ColorQuality>(2)), "绿色");
    EXPECT_EQ(TextConfigMgr::HeroDecomposeQualityText(static_cast<ResDef::ColorQuality>(4)), "");
    // The index is the quality value: 1 and 3 to 6 have names of their own, while 0, 2 and 7 fall
    // back to green.
    const char* names[] = {"绿", "白", "绿", "蓝", "紫", "橙", "红", "绿"};
    for (int q = 0; q < 8; ++q) {
        EXPECT_EQ(TextConfigMgr::GetMissionOfferRewardQualityName(static_cast<ResDef::ColorQuality>(q)), names[q]) << q;
    }
}

}  // namespace
}  // namespace KyvGame
