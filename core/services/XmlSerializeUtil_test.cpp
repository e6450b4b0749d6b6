/*
 * Round-trips a small settings type through XML, first as strings and then as files, with one
 * visitor function on the type naming the fields for both directions. The string calls answer
 * malformed text by throwing XmlError, while the file calls turn failure into false or an empty
 * optional and leave a log message. Another test compares the cost of parsing with the number of
 * attributes, and the last one covers conversions between bytes and text.
 */
#include "core/services/XmlSerializeUtil.h"

#include <gtest/gtest.h>

#include "core/app/LogHandlers.h"
#include "core/app/LogTestSinks.h"
#include "core/services/StringUtility.h"
#include "core/services/XFileUtil.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/WorkCost.h"

namespace WukGame {
namespace {

struct Settings : IXmlSerializable {
    std::string name = "default";
    int32_t level = 1;
    int64_t big = 0;
    float scale = 1;
    double ratio = 0.5;
    bool on = false;
    std::vector<std::string> tags;
    std::vector<int32_t> ids;
    std::string XmlName() const override { return "Settings"; }
    // Serves writing and reading alike: the members are passed by reference, so a reader can
    // assign through the same calls a writer reads from. The strings are the names in the
    // document, so changing one stops older documents from filling that field.
    void XmlFields(XmlFieldVisitor& v) override {
        v.Field("name", name);
        v.Field("level", level);
        v.Field("big", big);
        v.Field("scale", scale);
        v.Field("ratio", ratio);
        v.Field("on", on);
        v.Field("tags", tags);
        v.Field("ids", ids);
    }
};

TEST(XmlSerializeUtilTest, WhatIsWrittenReadsBack) {
    Settings s;
    // Quotes, angle brackets and the ampersand need escaping in an attribute. The newline does
    // too, because an XML parser turns a raw one in an attribute value into a space.
    s.name = "a<b> & \"c\"\n";
    s.level = -7;
    // 2 to the power of 40 does not fit in 32 bits, so a narrowing anywhere on the way would show.
    s.big = 1LL << 40;
    // Neither 0.1 nor 1/3 has an exact binary form, so the exact comparisons below hold only if
    // enough digits are written.
    s.scale = 0.1f;
    s.ratio = 1.0 / 3;
    s.on = true;
    // The empty string between two others must come back as an item of its own, or the list would
    // shrink to two.
    s.tags = {"x", "", "<y>"};
    s.ids = {3, -4};
    std::string xml = XmlSerializeUtil::SerializeToXml(s);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Settings\n  name=", 0), 0u) << xml;
    Settings back = XmlSerializeUtil::DeSerializeFromXml<Settings>(xml);
    EXPECT_EQ(back.name, s.name);
    EXPECT_EQ(back.level, -7);
    EXPECT_EQ(back.big, s.big);
    EXPECT_EQ(back.scale, s.scale);
    EXPECT_EQ(back.ratio, s.ratio);
    EXPECT_TRUE(back.on);
    EXPECT_EQ(back.tags, s.tags);
    EXPECT_EQ(back.ids, s.ids);

    // Reading by name needs the type registered first. The name "Other" was not, so it throws
    // although the document itself is well formed.
    XmlSerializeUtil::RegisterType<Settings>();
    auto byName = XmlSerializeUtil::DeSerializeFromXml(xml, "Settings");
    EXPECT_EQ(static_cast<Settings&>(*byName).level, -7);
    EXPECT_THROW(XmlSerializeUtil::DeSerializeFromXml(xml, "Other"), XmlError);
    XmlSerializeUtil::ResetForTests();

    // Left-out fields keep their defaults; comments and a byte order mark are fine.
    Settings partial = XmlSerializeUtil::DeSerializeFromXml<Settings>("\xEF\xBB\xBF<!-- c --><Settings level='3'/>");
    EXPECT_EQ(partial.level, 3);
    EXPECT_EQ(partial.name, "default");
}

TEST(XmlSerializeUtilTest, MalformedDocumentsThrow) {
    // Among the faults are an unclosed tag, a wrong root, a repeated attribute, a second root
    // element and a fraction where an integer item is expected.
    const char* bad[] = {
        "",
        "<Settings",
        "<Settings level=\"x\"/>",
        "<Other/>",
        "<Settings></Setting>",
        "<Settings level=\"1\" level=\"2\"/>",
        "<Settings name=\"&bogus;\"/>",
        "<Settings/><Settings/>",
        "<!DOCTYPE x [<!ENTITY a \"b\">]><Settings/>",
        "<Settings><ids><item>1.5</item></ids></Settings>",
        "<Settings><tags><other/></tags></Settings>",
    };
    for (const char* doc : bad) EXPECT_THROW(XmlSerializeUtil::DeSerializeFromXml<Settings>(doc), XmlError) << doc;
    std::string deep;
    for (int i = 0; i < 40; ++i) deep += "<a>";
    EXPECT_THROW(XmlSerializeUtil::DeSerializeFromXml<Settings>("<Settings>" + deep + "</Settings>"), XmlError);
}

TEST(XmlSerializeUtilTest, ManyAttributesCostInProportionAndARepeatIsFoundLate) {
    auto many = [](int n) {
        // Settings has no fields a0, a1 and so on, yet level must still read as 2: unknown
        // attributes are skipped, not refused.
        std::string doc = "<Settings level=\"2\"";
        for (int i = 0; i < n; ++i) doc += " a" + std::to_string(i) + "=\"v\"";
        return doc + "/>";
    };
    // Looking for repeats by comparing each name with all earlier ones would grow with the square
    // of n and exceed the linear limit.
    const double growth = Engine::Testing::WorkGrowth(
        [&](int n) { EXPECT_EQ(XmlSerializeUtil::DeSerializeFromXml<Settings>(many(n)).level, 2); }, 3000);
    EXPECT_LT(growth, Engine::Testing::kLinearGrowth);
    std::string repeated = many(5000);
    // Two characters from the end is just before "/>", so the second a17 follows a4999, far from
    // the first.
    repeated.insert(repeated.size() - 2, " a17=\"w\"");
    EXPECT_THROW(XmlSerializeUtil::DeSerializeFromXml<Settings>(repeated), XmlError);
}

class XmlFileTest : public Engine::Testing::EngineFixture {
protected:
    void TearDown() override {
        // Replaces the recording sink that the test installed, so later tests do not log into it.
        BLogger::SetLogHandler(std::make_unique<EngineLogHandler>());
        EngineFixture::TearDown();
    }
};

TEST_F(XmlFileTest, FilesRoundTripAndBadFilesGiveNone) {
    auto* sink = KyvGame::testing::InstallBLogSink();
    BLogger::SetLevel(31);
    Settings s;
    s.level = 42;
    std::string path = (runRoot() / "persistent" / "cfg" / "settings.xml").string();
    EXPECT_FALSE(XmlSerializeUtil::SerializeToXmlFile(nullptr, path));
    EXPECT_FALSE(XmlSerializeUtil::SerializeToXmlFile(&s, ""));
    ASSERT_TRUE(XmlSerializeUtil::SerializeToXmlFile(&s, path));
    auto back = XmlSerializeUtil::DeSerializeFromXmlFile<Settings>(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->level, 42);
    EXPECT_FALSE(XmlSerializeUtil::DeSerializeFromXmlFile<Settings>(path + ".missing").has_value());
    std::string badPath = (runRoot() / "persistent" / "bad.xml").string();
    ASSERT_TRUE(XFileUtil::WriteToFile((runRoot() / "persistent").string(), "bad.xml", std::string_view("<Settings")));
    EXPECT_FALSE(XmlSerializeUtil::DeSerializeFromXmlFile<Settings>(badPath).has_value());
    ASSERT_FALSE(sink->events.empty());
    // Reads the newest event, so the malformed file must stay the last thing that logs before this
    // check. The byte position itself is left open.
    EXPECT_NE(sink->events.back().Message.find("DeSerializeFromXml from " + badPath + " failed: XML at byte"), std::string::npos);
}

TEST(StringUtilityTest, CjkBytesAndTextIdentityForms) {
    // The first three bytes are one Chinese character. The zero byte ends the text, so the 0x41
    // after it is dropped.
    std::vector<uint8_t> bytes{0xE4, 0xB8, 0xAD, 0x00, 0x41};
    EXPECT_EQ(StringUtility::AutoCJK936_UTF8BytesToString(&bytes), "\xE4\xB8\xAD");
    EXPECT_EQ(StringUtility::AutoCJK936_UTF8BytesToString(nullptr), std::nullopt);
    std::string text = "ab\xE4\xB8\xAD";
    EXPECT_EQ(StringUtility::UTF8BytesToString(text), text);
    EXPECT_EQ(StringUtility::StringToUTF8Bytes(text), text);
}

}  // namespace
}  // namespace WukGame
