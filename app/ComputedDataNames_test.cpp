// Every sprite and effect a function of the client computes, over the whole domain it computes them
// for (each quality, grade, rank, state), has its row in the sample data: its sprite in the sprite
// table and drawn in the collection the table names, its effect in the effect table. A run shows
// only the values its roles meet; these are the others.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/activities/worldboss/WorldBossPopups.h"
#include "features/activities/worldboss/WorldBossUI.h"
#include "features/badges/BadgeItem.h"
#include "features/shop/ShopPage.h"
#include "features/stages/ChapterStartUI.h"
#include "features/summon/draw/DrawCardDisplayHeroUI.h"
#include "features/summon/draw/ShowDrawCardBootyUI.h"
#include "features/treasure/FaBaoDrawWindows.h"
#include "features/treasure/FaBaoWidgets.h"
#include "features/welfare/signin/SignInPages.h"
#include "session/login/WorldDirMgr.h"
#include "ui/common/AttrHelper.h"
#include "ui/common/UICommonCfg.h"

namespace KyvGame {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Parses with exceptions off: unreadable or malformed text gives a discarded json value instead of
// a throw. That value is no object, so the sprite table's is_object assertion is what reports it.
json ReadDataDocument(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return json::parse(text.str(), nullptr, false);
}

// The tables are read once for the whole suite and kept in static members; the tests then feed
// computed names through Sprite and Effect. Those two collect faults instead of failing at once,
// so a single run lists all the missing rows of a test together.
class ComputedDataNamesTest : public ::testing::Test {
protected:
    // The order matters: the collection names are derived from s_collectionOf, so the sprite table
    // has to be in place before the collections are walked.
    static void SetUpTestSuite() {
        const fs::path data = GC_DATA_DIR;
        const json table = ReadDataDocument(data / "ui/Config/SpriteConfig/SpriteCfg.json");
        ASSERT_TRUE(table.is_object());
        for (auto it = table.begin(); it != table.end(); ++it) s_collectionOf[it.key()] = it.value().get<std::string>();
        // The sprites each collection draws: the last step of each of its sprite assets.
        for (const std::string& collection : [] {
                 // Many sprites share a collection, so the names go through a set and each
                 // collection's document is opened once. The returned set lives as long as the
                 // loop does.
                 std::set<std::string> names;
                 for (const auto& [sprite, c] : s_collectionOf) names.insert(c);
                 return names;
             }()) {
            const json doc = ReadDataDocument(data / "ui/Config/SpriteConfig" / (collection + ".template.json"));
            // Relies on the template's layout: the sprite list sits in the root's first component.
            // A collection document with its components in another order would not be read here.
            for (const json& s : doc["root"]["components"][0]["Sprites"]) {
                const std::string asset = s["$asset"].get<std::string>();
                // Keeps what follows the last slash: "icons/quality/q3" has it at index 13, so the
                // name is "q3". Without a slash, rfind gives npos, npos + 1 wraps to 0, and the
                // whole string is the name.
                s_drawn[collection].insert(asset.substr(asset.rfind('/') + 1));
                // A listed sprite also needs its own document on disk. The assertion is fatal and
                // leaves the set-up at the first missing one, before the effect ids are read.
                ASSERT_TRUE(fs::exists(data / "ui" / (asset + ".sprites.json"))) << asset << " of " << collection;
            }
        }
        for (const json& row : ReadDataDocument(data / "config/CommonEffectConfig.json")) s_effects.insert(row["ID"].get<uint32_t>());
    }

    // Empty names and id 0 are the functions' "none".
    void Sprite(const std::string& name, const std::string& from) {
        if (name.empty()) return;
        auto it = s_collectionOf.find(name);
        // Two separate faults: a name without a row has no collection to look in, while a name
        // with a row may still be absent from the collection that row names. The message tells
        // which document to mend.
        if (it == s_collectionOf.end()) {
            m_faults.insert("sprite " + name + " (" + from + ") is not in the sprite table");
        } else if (!s_drawn[it->second].contains(name)) {
            m_faults.insert("sprite " + name + " (" + from + ") is not drawn in its collection " + it->second);
        }
    }
    // Looks for the row alone; whether the effect's own asset exists is not checked here, unlike
    // for sprites.
    void Effect(uint32_t id, const std::string& from) {
        if (id != 0 && !s_effects.contains(id)) m_faults.insert("effect " + std::to_string(id) + " (" + from + ") has no row");
    }
    // Runs after each test and reports that test's faults, since gtest builds a new fixture
    // object, and so an empty m_faults, for every test.
    void TearDown() override {
        std::string lines;
        for (const std::string& f : m_faults) lines += "\n  " + f;
        EXPECT_TRUE(m_faults.empty()) << m_faults.size() << " names without their row:" << lines;
    }

    // Static because they outlive the single fixture objects: sprite name to collection,
    // collection to the names it draws, and the known effect ids.
    static inline std::map<std::string, std::string> s_collectionOf;
    static inline std::map<std::string, std::set<std::string>> s_drawn;
    static inline std::set<uint32_t> s_effects;
    // A set, so the same name from the same place is reported once however often a loop meets it,
    // and the list comes out sorted.
    std::set<std::string> m_faults;
};

TEST_F(ComputedDataNamesTest, EveryQualityAndGradeOfTheCommonLooks) {
    // The range starts below zero on purpose of coverage: an out-of-range quality must also give a
    // known sprite or an empty name. Twelve qualities with 5 plain look-ups and 5 in two sizes
    // make 12 * (5 + 10) = 180 checks.
    for (int q = -1; q <= 10; ++q) {
        const std::string at = "quality " + std::to_string(q);
        Sprite(UICommonCfg::GetItemQualityImgName(q), "item frame, " + at);
        Sprite(UICommonCfg::GetItemTipsBgQualityImgName(q), "item tips, " + at);
        Sprite(UICommonCfg::GetMissionOfferRewardQualityIcon(q), "offer reward icon, " + at);
        Sprite(UICommonCfg::GetMissionOfferRewardQualityBg(q), "offer reward backdrop, " + at);
        Sprite(UICommonCfg::GetHeroQualityTuJianTitleBg(q), "picture book title, " + at);
        // Both sizes carry the same label, so a name they share gives one fault line and two
        // different names give two.
        for (bool big : {false, true}) {
            Sprite(UICommonCfg::GetHeroQualityImgName(q, big), "hero card, " + at);
            Sprite(UICommonCfg::GetHeroQualityBGImgName(q, big), "hero card backdrop, " + at);
            Sprite(UICommonCfg::GetHeroSpecialTagName(q, big), "hero tag, " + at);
            Sprite(UICommonCfg::GetPlaySkillQualityImgName(q, big), "skill frame, " + at);
            Sprite(UICommonCfg::GetPlaySkillQualityMaskImgName(q, big), "skill frame mask, " + at);
        }
    }
    // One counter serves three meanings here: the hero's grade, the skill's type and the special
    // skill's stage. The label of each call says which one a fault belongs to.
    for (int grade = -1; grade <= 7; ++grade) {
        const std::string at = "grade " + std::to_string(grade);
        Sprite(UICommonCfg::GetHeroGradingIcon(grade, false), "grading icon, " + at);
        Sprite(UICommonCfg::GetHeroGradingIcon(grade, true), "grading icon, " + at);
        Sprite(UICommonCfg::GetHeroGradingSkillBg(grade), "grading skill backdrop, " + at);
        Sprite(UICommonCfg::GetSkillBgKuang(grade), "skill frame by type " + std::to_string(grade));
        Sprite(UICommonCfg::GetSkillBgMask(grade), "skill mask by type " + std::to_string(grade));
        Sprite(UICommonCfg::GetSpSkillIconByStage(grade, false), "special skill stage " + std::to_string(grade));
        Sprite(UICommonCfg::GetSpSkillIconByStage(grade, true), "special skill stage " + std::to_string(grade) + ", grey");
    }
    for (int rank = 1; rank <= 5; ++rank) {
        Sprite(UICommonCfg::GetRankIcon(rank), "rank icon " + std::to_string(rank));
        Sprite(UICommonCfg::GetRankTopBg(rank), "rank flag " + std::to_string(rank));
    }
    for (int body : {1, 2}) Sprite(UICommonCfg::GetSexIcon(body), "body type " + std::to_string(body));
    for (bool read : {false, true}) Sprite(UICommonCfg::GetMailReadStateImg(read), "mail state");
    // The bound is written by hand: a button type with a value of 15 or more is covered once this
    // number is raised. The attribute loop below follows its list's size by itself.
    for (int type = 0; type < 15; ++type)
        Sprite(UICommonCfg::GetCommonButtonIconName(static_cast<CommonButtonType>(type)), "button type " + std::to_string(type));
    for (int attr = 0; attr < AttrHelper::kIconListSize; ++attr) Sprite(AttrHelper::GetAttrIconName(attr), "attribute " + std::to_string(attr));
}

TEST_F(ComputedDataNamesTest, EveryServerStateRankAndTabOfTheScreens) {
    // The icon name is computed from the object's state, so a fresh WorldInfo with just that field
    // set is enough.
    for (int state = -1; state <= 6; ++state) {
        WorldInfo world;
        world.state = state;
        Sprite(world.StateIconName(), "server state " + std::to_string(state));
    }
    // Starts at 0, unlike the rank icons of the common looks, so the value before the first rank
    // is checked too.
    for (int rank = 0; rank <= 5; ++rank) {
        Sprite(RankHeadItem::RankSprite(rank), "world boss rank " + std::to_string(rank));
        Sprite(RankBootyItem::MedalSprite(rank), "world boss medal " + std::to_string(rank));
    }
    for (int star = 0; star <= 4; ++star) Sprite(ChapterItemGoal::StarSprite(star), "elite goal star " + std::to_string(star));
    for (int gear = 0; gear <= 3; ++gear) Sprite(BadgeUi::SkillFrame(gear), "badge skill gear " + std::to_string(gear));
    for (bool take : {false, true}) Sprite(ContinuouLoginUIItem::GetBGName(take), "login reward backdrop");
    for (int type = 1; type <= 6; ++type) {
        auto [selected, plain] = ShopPage::TabIcons(static_cast<ShopSubPageType>(type));
        // A tab may have no icon and give null. A std::string must not be built from a null
        // pointer, so null becomes the empty name that Sprite skips.
        Sprite(selected ? selected : "", "shop tab " + std::to_string(type));
        Sprite(plain ? plain : "", "shop tab " + std::to_string(type));
    }
}

TEST_F(ComputedDataNamesTest, EveryGradeAndQualityOfTheDrawDisplays) {
    for (uint32_t grade = 0; grade <= 6; ++grade) {
        const std::string at = "grade " + std::to_string(grade);
        // One look record holds both the effects and the images of a grade, so its fields are
        // checked from a single call.
        const DrawCardGradeLook hero = DrawCardGradeLookOf(grade);
        Effect(hero.swordEffect, "hero draw sword, " + at);
        Effect(hero.bgEffect, "hero draw backdrop, " + at);
        // The pointers turn into std::string on the call, so a look without an image has to hold
        // an empty string, not null.
        for (const char* s : {hero.bg, hero.topLeft, hero.downLeft}) Sprite(s, "hero draw display, " + at);
        const DrawCardBootyLook card = DrawCardBootyLookOf(grade);
        for (const char* s : {card.frame, card.bg, card.light}) Sprite(s, "drawn card, " + at);
        // An id of 0 in any of these five fields means that part has no effect at this grade and
        // passes.
        for (uint32_t e : {card.wordEffect, card.frameEffect, card.particleEffect, card.bgEffect, card.admissionEffect})
            Effect(e, "drawn card, " + at);
        Sprite(FaBaoDrawCardDisplayUI::GetBg(grade), "treasure display backdrop, " + at);
        Sprite(FaBaoDrawCardDisplayUI::GetTopLeft(grade), "treasure display top left, " + at);
        Sprite(FaBaoDrawCardDisplayUI::GetRightDown(grade), "treasure display down left, " + at);
    }
    // These treasure functions take a quality, not a grade, and so get a wider range of their own:
    // 0 to 8 against 0 to 6 above.
    for (uint32_t q = 0; q <= 8; ++q) {
        const std::string at = "quality " + std::to_string(q);
        Effect(FaBaoDrawCardAnimatorUI::GetShowEffectID(q), "treasure draw, " + at);
        Effect(FaBaoDrawCardDisplayUI::GetBGEffect(q), "treasure display, " + at);
        Sprite(FaBaoUi::GetQualityFrame(q), "treasure card, " + at);
        Sprite(FaBaoShowBootyItem::GetQualityBg(static_cast<int>(q)), "treasure result card, " + at);
    }
}

}  // namespace
}  // namespace KyvGame
