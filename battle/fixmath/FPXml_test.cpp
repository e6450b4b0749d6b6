/*
 * Checks the XML form of FP by writing a value and by reading small documents back. OnFirstElement
 * places a reader on the holder element, ReadXml runs, and the tests then look at both the value
 * and the node the reader stopped on. Raw values are the number times 2^32.
 */
#include "battle/fixmath/FPXml.h"

#include <gtest/gtest.h>

#include "battle/fixmath/FP.h"
#include "core/app/BLogger.h"
#include "core/services/XmlSerializeUtil.h"

namespace BattleCore {
namespace {

using Node = FPXmlReader::NodeType;

FPXmlReader OnFirstElement(std::string_view text) {
    FPXmlReader reader(text);
    reader.Read();
    return reader;
}

// -12884901888 is -3 times 2^32; reading the written text back must restore that raw value
// exactly.
TEST(FPXml, WritesTheRawValueAsOneChild) {
    std::string out = "<v>";
    FP::FromRaw(-12884901888).WriteXml(out);
    out += "</v>";
    EXPECT_EQ(out, "<v><_serializedValue>-12884901888</_serializedValue></v>");
    EXPECT_EQ(FP::GetSchema(), nullptr);

    FPXmlReader reader = OnFirstElement(out);
    FP back;
    back.ReadXml(reader);
    EXPECT_EQ(back.RawValue(), -12884901888);
}

// 6442450944 is 1.5 times 2^32. Blanks around the digits and between the tags must not matter.
TEST(FPXml, ReadsTheChildAndTheHolderEndTag) {
    FPXmlReader reader = OnFirstElement(
        "<?xml version=\"1.0\"?>\n<v>\n  <_serializedValue> 6442450944 </_serializedValue>\n</v>\n<next/>");
    ASSERT_EQ(reader.GetNodeType(), Node::Element);
    FP value;
    value.ReadXml(reader);
    EXPECT_EQ(value, FP::FromFloat(1.5f));
    EXPECT_EQ(reader.GetNodeType(), Node::Element) << "both end tags consumed";
    EXPECT_EQ(reader.Name(), "next");
}

TEST(FPXml, ReadsTheHolderTextAsAFloatAndLeavesItsEndTag) {
    FPXmlReader reader = OnFirstElement("<v>-1.5</v>");
    FP value;
    value.ReadXml(reader);
    EXPECT_EQ(value.RawValue(), -6442450944);
    EXPECT_EQ(reader.GetNodeType(), Node::EndElement);
    EXPECT_EQ(reader.Name(), "v");

    FPXmlReader tenth = OnFirstElement("<v>0.1</v>");
    value.ReadXml(tenth);
    // The float nearest to 0.1 is slightly larger than 0.1, which gives 429496736 where exact
    // decimal rounding gives 429496730.
    EXPECT_EQ(value.RawValue(), 429496736) << "single precision, as FromFloat";
}

TEST(FPXml, ReadsNothingOffAnElement) {
    FPXmlReader reader("<v>1</v>");
    FP value = FP(7);
    value.ReadXml(reader);  // before the first node
    reader.Read();
    reader.Read();  // on the text
    value.ReadXml(reader);
    EXPECT_EQ(value, FP(7));
    EXPECT_EQ(reader.GetNodeType(), Node::Text);
}

TEST(FPXml, ChecksTheChildNameAndTheNumbers) {
    // The name check is the logger's assertion: it raises only while the fatal level is on.
    WukGame::BLogger::SetLevel(31);
    FPXmlReader wrongName = OnFirstElement("<v><raw>5</raw></v>");
    FP value;
    EXPECT_ANY_THROW(value.ReadXml(wrongName));
    WukGame::BLogger::SetLevel(0);
    // With the assertion silent, the child's text is taken whatever its name is, so "<raw>" yields
    // raw value 5.
    FPXmlReader quiet = OnFirstElement("<v><raw>5</raw></v>");
    value.ReadXml(quiet);
    EXPECT_EQ(value.RawValue(), 5);

    // In order: a trailing letter, an empty child, a holder text that is no float, a number above
    // the 64-bit range, and a document that ends inside the child.
    for (const char* bad : {"<v><_serializedValue>12x</_serializedValue></v>",
                            "<v><_serializedValue></_serializedValue></v>", "<v>one</v>",
                            "<v><_serializedValue>99999999999999999999</_serializedValue></v>",
                            "<v><_serializedValue>1"}) {
        // The reader is built outside the expectation, so the error has to come from ReadXml and
        // not from the first Read.
        FPXmlReader reader = OnFirstElement(bad);
        EXPECT_THROW(value.ReadXml(reader), WukGame::XmlError) << bad;
    }
}

}  // namespace
}  // namespace BattleCore
