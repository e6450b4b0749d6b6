// The enumerations of the skill display records with their editor labels, and the editor's enum
// filters.

#include "battle/skilldisp/SkillDispEnumFilters.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/schema/SkillDisp.h"
#include "battle/skilldisp/SkillDispEnumInfo.h"

namespace BattleCore {
namespace {

using Values = std::optional<std::vector<int32_t>>;

// Compares the editor's table with the generated names in both directions: every listed value must
// have its generated name, and every generated name in the swept range must be listed. The fixed
// totals make any added or dropped enumeration or value show up here.
TEST(SkillDispEnums, EveryEnumerationListsEveryValueOnce) {
    const std::vector<SkillDispEnumInfo>& enums = SkillDispEnumInfos();
    EXPECT_EQ(enums.size(), 65u);
    size_t values = 0;
    std::set<std::string> names;
    for (const SkillDispEnumInfo& e : enums) {
        // insert reports second as false for a repeated name, which would make a lookup by name
        // ambiguous.
        EXPECT_TRUE(names.insert(e.name).second) << e.name;
        values += e.values.size();
        // The listed values are exactly those the generated enumeration names.
        std::set<int32_t> listed;
        for (const SkillDispEnumValueInfo& v : e.values) {
            EXPECT_TRUE(listed.insert(v.value).second) << e.name << " " << v.value;
            EXPECT_STREQ(e.nameOf(v.value), v.name) << e.name;
        }
        // This is the reverse check: a value that nameOf knows but the table leaves out fails
        // here, as does a listed value without a name. Only -4 to 63 is swept, so an unlisted
        // value beyond that range would show up only if the range were widened.
        for (int32_t v = -4; v < 64; ++v) EXPECT_EQ(e.nameOf(v) != nullptr, listed.count(v) == 1) << e.name << " " << v;
    }
    // The sum over all the enumerations, so one value added to any of them changes it.
    EXPECT_EQ(values, 259u);

    const SkillDispEnumInfo* fire = FindSkillDispEnumInfo("SkillBulletFireDir");
    // An assertion rather than an expectation, because the lines below dereference the pointer.
    // The size check guards index 6 in the same way.
    ASSERT_NE(fire, nullptr);
    ASSERT_EQ(fire->values.size(), 8u);
    EXPECT_STREQ(fire->values[6].name, "FireAsNearEnemy");
    EXPECT_STREQ(fire->values[6].label, "寻找附近的敌人");
    const SkillDispEnumInfo* dirs = FindSkillDispEnumInfo("SkillFixedBulletDir");
    ASSERT_NE(dirs, nullptr);
    EXPECT_EQ(dirs->values.size(), 24u);
    // A value without a label holds a null pointer, not an empty string, so the pointer itself is
    // compared.
    EXPECT_EQ(dirs->values.back().label, nullptr);
    // The first entry here is 1, so a position in the list can't stand in for the value.
    EXPECT_EQ(FindSkillDispEnumInfo("SkillEffectPosMode")->values.front().value, 1);
    EXPECT_EQ(FindSkillDispEnumInfo("NoSuchEnum"), nullptr);
    // Member names repeat across enumerations; each keeps its own value.
    EXPECT_EQ(static_cast<int32_t>(SkillBulletFireDir::FireToPos), 1);
    EXPECT_EQ(static_cast<int32_t>(SkillElemPositionType::FireToPos), 4);
}

// One call of a filter: its name, the value passed in and the expected answer. A disengaged
// optional is a different answer from an engaged empty list.
struct FilterCase {
    const char* filter;
    int32_t val;
    Values offered;
};

// Vectors compare element by element, so order counts: for 7 the repeat event filter must give 4
// then 3, and {3, 4} would fail.
TEST(SkillDispEnumFilters, OfferTheirValuesInOrder) {
    const Values none = std::nullopt;
    const FilterCase cases[] = {
        {"SkillRuleEventTypeFilterByRepeatEvent", 7, std::vector<int32_t>{4, 3}},
        {"SkillRuleEventTypeFilterByRepeatEvent", 11, std::vector<int32_t>{0}},
        {"SkillRuleEventTypeFilterByRepeatEvent", 1, std::vector<int32_t>{0, 2, 3, 4}},
        {"SkillLightChainRunModeFilterByTargetType", 1, none},
        {"SkillLightChainRunModeFilterByTargetType", 0, std::vector<int32_t>{0}},
        {"SkillLightChainRunModeFilterByTargetType", 2, std::vector<int32_t>{0}},
        {"SkillEffectDirFilterByPosType", 0, none},
        {"SkillEffectDirFilterByPosType", 9, none},
        {"SkillEffectDirFilterByPosType", 6, std::vector<int32_t>{0}},
        {"SkillEffectDirFilterByPosType", 7, std::vector<int32_t>{0}},
        {"SkillEffectDirFilterByPosType", 8, std::vector<int32_t>{0}},
        {"SkillEffectDirFilterByPosType", 2, std::vector<int32_t>{0, 1, 3}},
        {"SkillMoveDestTypeFilterByTriggerType", 0, std::vector<int32_t>{0, 1, 3, 5, 6}},
        {"SkillMoveDestTypeFilterByTriggerType", 1, std::vector<int32_t>{0, 1, 3, 5, 6, 7}},
        {"SkillMoveDestTypeFilterByTriggerType", 2, std::vector<int32_t>{0, 1, 3, 5, 6, 7}},
        {"SkillMoveDestTypeFilterByTriggerType", -1, std::vector<int32_t>{0, 1, 3, 5, 6}},
        {"SkillElemTriggerTypeFilterByRuleElem", 1, std::vector<int32_t>{0, 1, 2}},
        {"SkillElemTriggerTypeFilterByRuleElem", 0, std::vector<int32_t>{0, 1}},
        {"SkillRepeatTriggleEventFilterByRuleEvent", 0, std::vector<int32_t>{0, 1, 10, 2, 3, 4, 5, 6, 7, 9, 12, 11, 14}},
        {"SkillRepeatTriggleEventFilterByRuleEvent", 1, none},
        {"SkillFixedBulletDirFilter", 123, std::vector<int32_t>{0, 1, 2, 3, 4}},
        {"SkillImpactTypeFilterSkill", 0, std::vector<int32_t>{3, 0, 1, 2, 7, 8}},
        {"SkillSoundPosTypeFilterByRepeatEvent", 3, std::vector<int32_t>{0, 2}},
        {"SkillSoundPosTypeFilterByRepeatEvent", 99, std::vector<int32_t>{0}},
        {"SkillSoundPosTypeFilterByTriggerType", 1, none},
        {"SkillBufferObjetTypeFilterByRepeatEventType", 4, std::vector<int32_t>{0, 1, 2, 3}},
        {"SkillHideObjTypeFilterByTriggleType", 1, std::vector<int32_t>{1, 0}},
        {"SkillShootPointLifeTypeFilterByTriggerType", 0, std::vector<int32_t>{1, 0}},
        {"SkillSelfTriggerLoopTypeFilterTriggerType", 0, none},
    };
    for (const FilterCase& c : cases) {
        // Going through the name lookup also tests that each table entry is bound to the right
        // function. An unknown name ends the test, while a wrong list lets the remaining cases
        // run.
        const SkillDispEnumFilterEntry* f = FindSkillDispEnumFilter(c.filter);
        ASSERT_NE(f, nullptr) << c.filter;
        EXPECT_EQ(f->filterEnum(c.val), c.offered) << c.filter << "(" << c.val << ")";
    }
    // The static call must agree with the first case above, which went through the table. The
    // parentheses around the braced list keep its comma from splitting the macro's arguments.
    EXPECT_EQ(SkillRuleEventTypeFilterByRepeatEvent::FilterEnum(7), (Values{{4, 3}}));
}

TEST(SkillDispEnumFilters, ThereAre39AndEachGivesANewList) {
    std::set<std::string> names;
    for (const SkillDispEnumFilterEntry& f : SkillDispEnumFilters()) EXPECT_TRUE(names.insert(f.name).second) << f.name;
    // The set holds distinct names, so a duplicate entry can't make up the count.
    EXPECT_EQ(names.size(), 39u);
    EXPECT_EQ(FindSkillDispEnumFilter("IUIEnumFilter"), nullptr);

    Values first = SkillFixedBulletDirFilter::FilterEnum(0);
    ASSERT_TRUE(first);
    // Changes the returned list, then asks again: if calls shared one list, the second answer
    // would end in 99.
    first->push_back(99);
    EXPECT_EQ(SkillFixedBulletDirFilter::FilterEnum(0), (Values{{0, 1, 2, 3, 4}}));
}

}  // namespace
}  // namespace BattleCore
