// Reading display documents: what a well-formed document gives, and how a malformed one fails.

#include "battle/skilldisp/SkillDispReader.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/skilldisp/SkillDispJson.h"

namespace BattleCore {
namespace {

// Wraps tree text in an otherwise well-formed asset with id 1203. The argument is pasted in
// verbatim, so a case can also put something there that is no object: Doc("[]") gives an array
// where the tree belongs.
std::string Doc(const std::string& data) {
    return R"({"$type": "SkillDispScriptObject", "m_skillDispId": 1203, "m_skillDispData": )" + data + "}";
}

TEST(SkillDispReader, ReadsTheAssetsIdAndTree) {
    std::string error;
    // Fixed-point fields are stored as their raw 64-bit integer and not as a decimal, so
    // -4294967296 stands for -1: the raw value counts steps of 1/2^32.
    std::optional<SkillDispScriptObject> asset = SkillDispReader::Parse(
        Doc(R"({"m_allElemTranslate": [{"m_transParam": {"m_destType": 6, "m_flashdistanceX": -4294967296}},
                                        {"m_isUseSwitchLevel": true, "m_switchParam": {"m_switchID": 2},
                                         "m_unknownField": {"ignored": [1, 2]}}],
                "m_allElemClear": [],
                "m_allElemSound": null,
                "m_allElemSummonNpc": [{"m_posOffset": {"x": 1, "z": -2}, "m_npcResID": 4294967295}]})"),
        error);
    ASSERT_TRUE(asset) << error;
    EXPECT_EQ(asset->m_skillDispId, 1203);
    // This refers into the tree held by asset. The second Parse below assigns to asset, so the
    // reference must not be used after that.
    const SkillDispData& tree = *asset->m_skillDispData;
    ASSERT_TRUE(tree.m_allElemTranslate);
    ASSERT_EQ(tree.m_allElemTranslate->size(), 2u);
    EXPECT_EQ((*tree.m_allElemTranslate)[0].m_transParam.m_destType, SkillMoveDestType::SKILL_FLASH_FORWARD);
    EXPECT_EQ((*tree.m_allElemTranslate)[0].m_transParam.m_flashdistanceX, FP(-1));
    // m_gravity is missing from a m_transParam that is present: defaults fill in field by field,
    // not only for records left out as a whole.
    EXPECT_EQ((*tree.m_allElemTranslate)[0].m_transParam.m_gravity, FP(100));
    EXPECT_TRUE((*tree.m_allElemTranslate)[1].m_isUseSwitchLevel);
    // The same entry carries m_unknownField, which is skipped with its nested content and does not
    // disturb the fields around it.
    EXPECT_EQ((*tree.m_allElemTranslate)[1].m_switchParam.m_switchID, 2);
    // An empty array stays an array with no entries, while null and a left-out key both give no
    // array at all. Callers must test for presence before looking at the size.
    ASSERT_TRUE(tree.m_allElemClear);
    EXPECT_TRUE(tree.m_allElemClear->empty());
    EXPECT_FALSE(tree.m_allElemSound);
    EXPECT_FALSE(tree.m_allElemBullet);
    const SkillElemSummonNpc& npc = tree.m_allElemSummonNpc->front();
    // The vector's parts are raw values too, so x is 1/2^32 and not 1. The left-out y becomes 0.
    EXPECT_EQ(npc.m_posOffset, TSVector(FP::FromRaw(1), FP(0), FP::FromRaw(-2)));
    // 4294967295 is the largest unsigned 32-bit value; a read through a signed 32-bit integer
    // would lose it.
    EXPECT_EQ(npc.m_npcResID, 4294967295u);

    // Without a tree the asset holds an empty one.
    asset = SkillDispReader::Parse(R"({"$type": "SkillDispScriptObject"})", error);
    ASSERT_TRUE(asset) << error;
    EXPECT_EQ(asset->m_skillDispId, 0);
    ASSERT_TRUE(asset->m_skillDispData);
    EXPECT_FALSE(asset->m_skillDispData->m_allElemAnimation);
}

// A stored enumeration value needs only to fit in 32 bits; it need not match an enumerator. Code
// that switches over such a field therefore has to cope with values outside its list.
TEST(SkillDispReader, EnumerationsTakeAnyValueTheDocumentStores) {
    std::string error;
    std::optional<SkillDispScriptObject> asset = SkillDispReader::Parse(
        Doc(R"({"m_allElemBullet": [{"m_triggerType": 7, "m_switchParam": {"m_switchType": -3}}]})"), error);
    ASSERT_TRUE(asset) << error;
    const SkillElemBullet& bullet = asset->m_skillDispData->m_allElemBullet->front();
    EXPECT_EQ(static_cast<int32_t>(bullet.m_triggerType), 7);
    EXPECT_EQ(static_cast<int32_t>(bullet.m_switchParam.m_switchType), -3);
    // Level -1 has all 32 bits set, so each switch counts as on, yet type -3 is neither Equation
    // nor NotEquation and the check falls through to false.
    EXPECT_FALSE(bullet.m_switchParam.CheckSwitchEnough(-1));
}

// One failing document. The name appears only in the messages of failed expectations, to tell the
// cases of the table apart.
struct Malformed {
    const char* name;
    std::string text;
    const char* errorStart;  // the error's beginning: the path of the value at fault
};

// The path joins field names with dots and gives array entries a zero-based index in brackets, as
// in m_allElemBullet[1]. Faults in the document as a whole are reported under "document:" instead.
// Cases with an empty errorStart check only that some error is set.
TEST(SkillDispReader, AMalformedDocumentFailsWithThePathOfTheFault) {
    const Malformed cases[] = {
        {"not json", "{\"$type\": ", ""},
        {"trailing text", Doc("{}") + "x", ""},
        {"not an object", "[1, 2]", "document:"},
        {"no type", R"({"m_skillDispId": 1})", "$type:"},
        {"another type", R"({"$type": "SceneObjectTemplate"})", "$type:"},
        {"type not a string", R"({"$type": 3})", "$type:"},
        {"id too big", R"({"$type": "SkillDispScriptObject", "m_skillDispId": 2147483648})", "m_skillDispId:"},
        {"id a string", R"({"$type": "SkillDispScriptObject", "m_skillDispId": "7"})", "m_skillDispId:"},
        {"tree an array", Doc("[]"), "m_skillDispData:"},
        {"tree null", Doc("null"), "m_skillDispData:"},
        {"array an object", Doc(R"({"m_allElemBullet": {}})"), "m_skillDispData.m_allElemBullet:"},
        {"entry null", Doc(R"({"m_allElemBullet": [{}, null]})"), "m_skillDispData.m_allElemBullet[1]:"},
        {"fp a float", Doc(R"({"m_allElemBullet": [{"m_bulletData": {"m_initMoveSpeed": 10.5}}]})"),
         "m_skillDispData.m_allElemBullet[0].m_bulletData.m_initMoveSpeed:"},
        {"fp beyond 64 bits", Doc(R"({"m_allElemBullet": [{"m_bulletData": {"m_delayMove": 9223372036854775808}}]})"),
         "m_skillDispData.m_allElemBullet[0].m_bulletData.m_delayMove:"},
        {"bool a number", Doc(R"({"m_allElemBullet": [{"m_isMasterElement": 1}]})"),
         "m_skillDispData.m_allElemBullet[0].m_isMasterElement:"},
        {"i32 too small", Doc(R"({"m_allElemBullet": [{"m_elemIndex": -2147483649}]})"),
         "m_skillDispData.m_allElemBullet[0].m_elemIndex:"},
        {"u32 negative", Doc(R"({"m_allElemSummonNpc": [{"m_npcResID": -1}]})"),
         "m_skillDispData.m_allElemSummonNpc[0].m_npcResID:"},
        {"byte too big", Doc(R"({"m_allChooseTargetEvent": [{"m_shootId": 256}]})"),
         "m_skillDispData.m_allChooseTargetEvent[0].m_shootId:"},
        {"enum beyond 32 bits", Doc(R"({"m_allElemClear": [{"m_clearType": 4294967296}]})"),
         "m_skillDispData.m_allElemClear[0].m_clearType:"},
        {"text a number", Doc(R"({"m_allElemEffect": [{"m_effectInfo": {"m_templatePath": 5}}]})"),
         "m_skillDispData.m_allElemEffect[0].m_effectInfo.m_templatePath:"},
        {"vector an array", Doc(R"({"m_allElemSummonNpc": [{"m_posOffset": [1, 2, 3]}]})"),
         "m_skillDispData.m_allElemSummonNpc[0].m_posOffset:"},
        {"vector part a float", Doc(R"({"m_allElemSummonNpc": [{"m_posOffset": {"y": 0.5}}]})"),
         "m_skillDispData.m_allElemSummonNpc[0].m_posOffset.y:"},
        {"record null", Doc(R"({"m_allElemBullet": [{"m_bulletData": null}]})"),
         "m_skillDispData.m_allElemBullet[0].m_bulletData:"},
        {"optional record a number", Doc(R"({"m_allElemBuff": [{"m_conditionParam": 1}]})"),
         "m_skillDispData.m_allElemBuff[0].m_conditionParam:"},
        {"shared record a string", Doc(R"({"m_allElemAnimation": [{"m_animatorTime": "1"}]})"),
         "m_skillDispData.m_allElemAnimation[0].m_animatorTime:"},
        {"number array entry", Doc(R"({"m_allElemBullet": [{"m_bulletData": {"m_fireGroup":
             {"m_fixedDir": [0, 1], "m_fixDirDamageRatio": [4294967296, true]}}}]})"),
         "m_skillDispData.m_allElemBullet[0].m_bulletData.m_fireGroup.m_fixDirDamageRatio[1]:"},
        {"deep in a list", Doc(R"({"m_allRuleEvent": [{"m_selfTriggerEvent": {"m_skillTriggerDataList":
             [{"m_triggerId": 1}, {"m_triggerProfoundMeaning": "yes"}]}}]})"),
         "m_skillDispData.m_allRuleEvent[0].m_selfTriggerEvent.m_skillTriggerDataList[1].m_triggerProfoundMeaning:"},
    };
    for (const Malformed& c : cases) {
        // A fresh string for each case, so that a message left by the case before cannot pass for
        // this one's.
        std::string error;
        EXPECT_FALSE(SkillDispReader::Parse(c.text, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test. An empty errorStart matches any message.
        EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << c.name << ": " << error;
    }
}

// 1e400 does not fit a double, so the JSON library refuses it while parsing; the reader has to
// turn that into an ordinary error instead of letting an exception out.
TEST(SkillDispReader, ANumberPastEveryRangeFailsWithoutThrowing) {
    std::string error;
    for (const char* number : {"1e400", "-1e400"}) {
        EXPECT_FALSE(SkillDispReader::Parse(R"({"$type": "SkillDispScriptObject", "m_skillDispId": )" + std::string(number) + "}", error));
        EXPECT_EQ(error.rfind("document: not valid JSON at byte", 0), 0u) << error;
    }
    // 1e300 does fit a double and gets through the parser, so the fault surfaces later, at the
    // integer field, with that field's path.
    EXPECT_FALSE(SkillDispReader::Parse(R"({"$type": "SkillDispScriptObject", "m_skillDispId": 1e300})", error));
    EXPECT_EQ(error.rfind("m_skillDispId: expected", 0), 0u) << error;
}

TEST(SkillDispReader, DeepNestingAndLongArraysFailCleanly) {
    std::string error;
    // Far past the nesting bound: a reader or destructor recursing once per bracket could exhaust
    // the stack here.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_FALSE(SkillDispReader::Parse(Doc(deep), error));
    EXPECT_EQ(error, "document: nested deeper than 128 levels");
    // The string is never closed, so parsing fails with 100000 characters pending. The message has
    // to stay short however long the input is.
    EXPECT_FALSE(SkillDispReader::Parse(R"({"$type": ")" + std::string(100000, 'x'), error));
    EXPECT_LT(error.size(), 100u) << "the text is not quoted";

    // Keys that name no field are skipped without being walked; nesting past the bound fails anyway.
    std::string nested = "1";
    // Each pass adds one level. With the document, the tree and the array around them, 100 objects
    // make 103 levels, below the bound of 128; the next loop brings the total to 2003.
    for (int i = 0; i < 100; ++i) nested = "{\"m_bulletData\": " + nested + "}";
    EXPECT_TRUE(SkillDispReader::Parse(Doc("{\"m_allElemBullet\": [" + nested + "]}"), error)) << error;
    for (int i = 0; i < 1900; ++i) nested = "{\"m_bulletData\": " + nested + "}";
    EXPECT_FALSE(SkillDispReader::Parse(Doc("{\"m_allElemBullet\": [" + nested + "]}"), error));
    EXPECT_EQ(error, "document: nested deeper than 128 levels");

    std::string longArray = "[";
    // Entry 0 is a valid empty record and each later entry is a number, so the first fault sits at
    // index 1.
    for (int i = 0; i < 100000; ++i) longArray += i ? ",7" : "{}";
    longArray += "]";
    EXPECT_FALSE(SkillDispReader::Parse(Doc("{\"m_allElemBullet\": " + longArray + "}"), error));
    // Reading stops at the first bad entry; the remaining 99998 add nothing to the message.
    EXPECT_EQ(error, "m_skillDispData.m_allElemBullet[1]: expected an object");

    // Empty records cost their full size: enough of them stop the read instead of filling memory.
    nlohmann::json empties = nlohmann::json::array();
    for (int i = 0; i < 1000; ++i) empties.push_back(nlohmann::json::object());
    // The budget is set on the JSON reader itself, since Read and Parse take no such setting.
    SkillDispJsonReader reader;
    reader.SetRecordBudget(100 * sizeof(SkillElemBullet));
    SkillDispData tree;
    EXPECT_FALSE(reader.ReadAt(nlohmann::json{{"m_allElemBullet", empties}}, tree, "m_skillDispData"));
    // Entries 0 to 99 use up the budget exactly and are accepted; entry 100 is the first to pass
    // it. Reaching the limit is allowed, exceeding it is not.
    EXPECT_EQ(reader.Error(), "m_skillDispData.m_allElemBullet[100]: the records pass " +
                                  std::to_string(100 * sizeof(SkillElemBullet)) + " bytes");
}

}  // namespace
}  // namespace BattleCore
