// The power counter, reward tips, return-materials popup, level-up, kept-skill and power-change popups
// and the skill description tips.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "engine/media/Animation.h"
#include "engine/ui/Layout.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/player/BoxNetMgr.h"
#include "ui/common/CostItem.h"
#include "ui/common/DescriptionTipsUI.h"
#include "ui/common/FightChangeUI.h"
#include "ui/common/ItemWidgetTestUtil.h"
#include "ui/common/KeepSkillUI.h"
#include "ui/common/LevelUpUI.h"
#include "ui/common/RewardItem.h"
#include "ui/common/RewardTipsUI.h"
#include "ui/common/StarItemGroup.h"
#include "ui/framework/kit/UIImageEffect.h"

namespace KyvGame {
namespace {

using ItemWidgetTest::ItemWidgetFixture;

// Fixture for the popup tests. Config rows go in before the base SetUp and the login comes last,
// so a window opened by a test finds both its tables and a logged-in player. Fixtures derived from
// it keep that order: their own rows first, then PopupTest::SetUp.
class PopupTest : public ItemWidgetFixture {
protected:
    // Added in the constructor, so it is there before any SetUp runs. The reward tips test reads
    // this text back from a button that was given no name.
    PopupTest() { textRows.push_back({20010001, 0, "OK"}); }
    void SetUp() override {
        GoodsRow(501, 3, 1, 0);
        // The currency row refers to 9003, which is the goods row added right after it.
        CurrencyRow(3, 3, 9003);
        GoodsRow(9003, 5, 3, 3);
        ItemWidgetFixture::SetUp();
        Login();
    }
    // For windows opened through a static Open, which hands back no pointer: two frames let the
    // window come up, then it is looked up by type. Callers check the result for null before using
    // it.
    template <class W>
    W* Opened() {
        Frames(2);
        return UiTest::CreatedWindow<W>();
    }
};

TEST_F(PopupTest, PowerCounterCountsUpThenPulses) {
    CommonFightUI* fight = Widget<CommonFightUI>();
    ASSERT_NE(fight, nullptr);
    fight->SetFight(12000, false);
    EXPECT_EQ(fight->m_textCur->text(), "12000");
    EXPECT_FALSE(Shown(fight->m_textAdd));
    // Eight digits are shown in full, with no shortening and no separators.
    fight->SetFight(12345678, false);
    EXPECT_EQ(fight->m_textCur->text(), "12345678");
    // Set without animation to give the next call a known start: 1500 - 1000 gives the "+500",
    // while the main text still shows the old 1000.
    fight->SetFight(1000, false);
    fight->SetFight(1500, true);
    EXPECT_EQ(fight->m_textCur->text(), "1000");
    EXPECT_EQ(fight->m_textAdd->text(), "+500");
    EXPECT_TRUE(Shown(fight->m_textAdd));
    // Half a second in. The bounds are strict but wide, so the test proves that the number is
    // moving without fixing its curve.
    Frames(30, 1.0f / 60);
    const int mid = std::stoi(fight->m_textCur->text());
    EXPECT_GT(mid, 1000);
    EXPECT_LT(mid, 1500);
    // 65 frames in total, about 1.08 s, by which time the count has to be over and the added
    // amount hidden.
    Frames(35, 1.0f / 60);
    EXPECT_EQ(fight->m_textCur->text(), "1500");
    EXPECT_FALSE(Shown(fight->m_textAdd));
    EXPECT_FALSE(fight->Counting());
    // The pulse begins after the count ends: the node is larger than 1 three frames later and must
    // be back at exactly 1 after 30 more.
    Frames(3, 1.0f / 60);
    EXPECT_GT(fight->m_goNode->transform()->localScale().x, 1.0f);
    Frames(30, 1.0f / 60);
    EXPECT_FLOAT_EQ(fight->m_goNode->transform()->localScale().x, 1.0f);
}

TEST_F(PopupTest, RewardTipsButtonsByNameAndAutoClose) {
    // With false the window is returned by the call itself, so it can be filled at once without
    // running frames.
    CommonGetRewardTipsUI* w = Mgr().ShowWindow<CommonGetRewardTipsUI>(false);
    ASSERT_NE(w, nullptr);
    auto none = std::make_shared<CommonGetRewardTipsData>();
    none->Title = "Rewards";
    none->CSRewardList = std::make_shared<net::CSBootyAwardList>();
    // The count tells how many entries of the award array are valid and has to match the entries
    // filled below it.
    none->CSRewardList->AwardItemCnt = 2;
    none->CSRewardList->AwardItem[0].AwardItemType = 1;
    none->CSRewardList->AwardItem[0].AwardItemID = 501;
    none->CSRewardList->AwardItem[0].AwardItemCnt = 3;
    // This award has a type and a count but no id, and it still gets an item of its own.
    none->CSRewardList->AwardItem[1].AwardItemType = 3;
    none->CSRewardList->AwardItem[1].AwardItemCnt = 20;
    w->RefreshParam(none);
    EXPECT_EQ(w->m_textTitle->text(), "Rewards");
    EXPECT_EQ(w->Items().size(), 2u);
    // Without button callbacks neither button shows, and the close button is the way out.
    EXPECT_FALSE(Shown(w->m_btnConfirm));
    EXPECT_FALSE(Shown(w->m_btnCancel));
    EXPECT_TRUE(Shown(w->m_btnClose));
    // One orange button with the default name, that keeps the popup open.
    int pressed = 0;
    auto one = std::make_shared<CommonGetRewardTipsData>("Title", std::vector<const ResDef::BootyConfig*>{}, [&pressed] { ++pressed; });
    one->AutoClose[0] = false;
    w->RefreshParam(one);
    ASSERT_TRUE(Shown(w->m_btnConfirm));
    EXPECT_EQ(w->m_textList[0]->text(), "OK");
    EXPECT_EQ(SpriteOf(w->m_btnConfirm->sceneObject()->GetComponent<Engine::Image>()),
              UICommonCfg::GetCommonButtonLargeIconName(CommonButtonColor::ORANGE));
    w->m_btnConfirm->onClick.Invoke();
    // A close would need frames to take effect, so they run before the check that the window is
    // still there.
    Frames(2);
    EXPECT_EQ(pressed, 1);
    EXPECT_NE(Mgr().GetWindow<CommonGetRewardTipsUI>(), nullptr);
    // The second fill carried no rewards, so the two items of the first fill must be gone.
    EXPECT_TRUE(w->Items().empty());
}

TEST_F(PopupTest, ReturnMaterialsShowsTheCostAndTheHero) {
    DataCenterSys::Instance().CurPlayerData()->Diamond = 5;
    CommonReturnMaterialUI* w = Mgr().ShowWindow<CommonReturnMaterialUI>(false);
    ASSERT_NE(w, nullptr);
    bool confirmed = false;
    // The player owns 5 and the price is 6. A shortfall is still displayed, with the owned part
    // and the price part in separate colours.
    w->InitUI("Return", "Get back", "Go", ResDef::CurrencyType::CURRENCY_DIAMOND, 6, [&confirmed] { confirmed = true; });
    ASSERT_EQ(w->Costs().size(), 1u);
    EXPECT_EQ(w->Costs()[0]->m_costNum->text(), "<color=#ea424a>5</color><color=#603f2f>/6</color>");
    // A null material list is accepted and leaves the popup with no material items.
    w->SetMaterials(nullptr);
    EXPECT_TRUE(w->Materials().empty());
    w->m_btnConfirm->onClick.Invoke();
    EXPECT_TRUE(confirmed);
}

// Owner for the listeners below, with one counter for each close event. Counting, rather than
// setting a flag, lets a test notice an event that is sent twice.
struct ClosedEvents : EventOwner {
    int levelUp = 0;
    int keepSkill = 0;
};

TEST_F(PopupTest, LevelUpShowsLevelsRewardsAndSound) {
    ClosedEvents heard;
    // Registered before the window opens, so that the close event cannot be missed.
    GameEvent::AddListener(ICommUI_Event::OnLevelUpUIClose(), EventListener::Callable(&heard, [&heard] { ++heard.levelUp; }));
    LevelUpUI::Open(9, 10);
    LevelUpUI* w = Opened<LevelUpUI>();
    ASSERT_NE(w, nullptr);
    EXPECT_NE(w->m_dimgTiltle, nullptr) << "the title is the kit's image";
    EXPECT_EQ(w->m_textLvlPre->text(), "9");
    EXPECT_EQ(w->m_textLvlNew->text(), "10");
    // No awards have been announced yet, so the first opening shows the levels alone.
    EXPECT_TRUE(w->Items().empty());
    // Compares the whole list of played sounds, so a second or an additional sound would fail as
    // well.
    EXPECT_EQ(sounds, (std::vector<uint32_t>{LevelUpUI::kLevelUpSound}));
    // Three level-up awards.
    auto pkg = ProtoUtil::BuildCSMsg(net::netMacros::CS_CMD_BOOTY_NOTIFY_RES);
    net::CSBootyNotifyRes& res = *pkg->Body->BootyNotifyRes();
    res.GetBootyType = 2;
    res.BootyList.AwardItemCnt = 3;
    for (int i = 0; i < 3; ++i) {
        res.BootyList.AwardItem[static_cast<size_t>(i)].AwardItemType = 1;
        res.BootyList.AwardItem[static_cast<size_t>(i)].AwardItemID = 501;
        res.BootyList.AwardItem[static_cast<size_t>(i)].AwardItemCnt = i + 1;
    }
    // The message goes straight to its handler, which leaves the awards for the window. The InitUI
    // that follows then shows three items where there were none.
    BoxNetMgr::Instance().HandleNotifyBootyRes(CSMsgResult::NoError, pkg.get());
    w->InitUI(10, 11);
    EXPECT_EQ(w->Items().size(), 3u);
    w->m_btnClose->onClick.Invoke();
    Frames(3);
    EXPECT_EQ(heard.levelUp, 1);
    // The manager is a singleton that outlasts this test, so the role is logged out before another
    // test runs.
    BoxNetMgr::Instance().OnRoleLogout();
}

TEST_F(PopupTest, PowerRiseCountsUpAndCloses) {
    FightChangeUI::Open(1000, 1250);
    FightChangeUI* w = Opened<FightChangeUI>();
    ASSERT_NE(w, nullptr);
    FightChangeWidget* widget = w->Widget();
    ASSERT_NE(widget, nullptr);
    // Both effect nodes keep their effects above the window's canvas, whatever its order becomes.
    for (Engine::Transform* node : {widget->m_tfEffectNode, widget->m_tfFrontEffectNode}) {
        ASSERT_NE(node, nullptr);
        EXPECT_NE(node->GetComponent<WukGame::UIEffectSortingLayer>(), nullptr) << node->sceneObject()->name();
    }
    // The texts are already set while the content is still hidden: the old value, and 1250 - 1000
    // as the gain.
    EXPECT_EQ(widget->m_textCur->text(), "1000");
    EXPECT_EQ(widget->m_textAdd->text(), "+250");
    EXPECT_TRUE(Shown(widget->m_rectArrow) || !widget->ContentShown());
    EXPECT_EQ(sounds, (std::vector<uint32_t>{FightChangeWidget::kUpSound}));
    EXPECT_FALSE(widget->ContentShown());
    Frames(6, 1.0f / 60);  // 0.1 s
    EXPECT_TRUE(widget->ContentShown());
    // 62 frames are about 1.03 s after the content appeared. The count has reached 1250 and the
    // gain text is emptied.
    Frames(62, 1.0f / 60);
    EXPECT_EQ(widget->m_textCur->text(), "1250");
    EXPECT_EQ(widget->m_textAdd->text(), "");
    Frames(50, 1.0f / 60);  // 1.9 s after the content appeared
    EXPECT_NE(Mgr().GetWindow<FightChangeUI>(), nullptr);
    // Together 62 + 50 + 10 frames are about 2.03 s after the content appeared. The window was
    // still open at 1.87 s, so it closes by itself between the two.
    Frames(10, 1.0f / 60);
    EXPECT_EQ(Mgr().GetWindow<FightChangeUI>(), nullptr);
}

TEST_F(PopupTest, PowerFallsAndLimits) {
    // A drop from 1250 to 1000 shows neither a signed amount nor the arrow.
    FightChangeUI::Open(1250, 1000);
    FightChangeUI* w = Opened<FightChangeUI>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Widget()->m_textAdd->text(), "");
    EXPECT_FALSE(Shown(w->Widget()->m_rectArrow));
    // Single precision: 16,777,217 shows as 16777216.
    w->Widget()->ShowFight(16777217, 16777217, 0);
    EXPECT_EQ(w->Widget()->m_textCur->text(), "16777216");
    // Self-destroy 0: it never closes by itself.
    Frames(300, 1.0f / 60);
    EXPECT_NE(Mgr().GetWindow<FightChangeUI>(), nullptr);
    // Destroyed during the delay, the count-up never starts.
    w->Widget()->ShowFight(1, 2, 2);
    w->Close();
    // Half a second is longer than the 0.1 s delay, so a start left pending by the closed window
    // would fire in these frames.
    Frames(30, 1.0f / 60);
    EXPECT_EQ(Mgr().GetWindow<FightChangeUI>(), nullptr);
}

class KeepSkillTest : public PopupTest {
protected:
    void SetUp() override {
        // 11, 12 and 13 are the offered skills and 99 is the kept one. The id is built into the
        // icon and the description, so a test can tell from a text which skill is shown.
        for (uint32_t id : {11u, 12u, 13u, 99u}) {
            ResDef::GamePlayGongFaCfg& g = gongFaRows.Add();
            g.GongFaID = id;
            g.GongFaIcon = "gf" + std::to_string(id);
            g.GongFaQuality = 4;
            g.GongFaDesc = "kept " + std::to_string(id);
        }
        // The shipped zone and scale speed.
        Param(154, 150);
        Param(155, 8);
        PopupTest::SetUp();
        // The window's roll: its animator's controller and clip as shipped.
        const char* src = std::getenv("GC_SOURCE_DIR");
        for (const char* file : {"ui_keepskill_roll.controller.json", "ui_keepskill_roll.anim.json"}) {
            // Without GC_SOURCE_DIR the path starts at the working directory. A file that cannot
            // be opened fails the assertion by name, and a fatal failure in SetUp keeps the test
            // body from running.
            std::ifstream in(std::filesystem::path(src ? src : ".") / "data/ui/Anim" / file);
            ASSERT_TRUE(in) << file;
            std::stringstream text;
            text << in.rdbuf();
            Engine::Resources::AddFile(std::string("Anim/") + file, text.str());
        }
        record = std::make_shared<net::CSNotifyBattleAfterData>();
        record->SkillCount = 3;
        record->SkillList[0] = 11;
        record->SkillList[1] = 12;
        record->SkillList[2] = 13;
        record->SaveSkillID = 99;
        // Returns a copy of the shared pointer, so a window that holds it keeps the data alive
        // after the clear hook has reset the fixture's own pointer.
        ItemWidgetHooks::keepSkillData = [this] { return record; };
        ItemWidgetHooks::clearKeepSkillData = [this] { record.reset(); };
    }
    // A test may change it before KeepSkillUI::Open. Once the window has been created this pointer
    // is null.
    std::shared_ptr<net::CSNotifyBattleAfterData> record;
};

TEST_F(KeepSkillTest, TheStripRepeatsTheOfferedSkillsAroundTheKeptOne) {
    ClosedEvents heard;
    GameEvent::AddListener(ICommUI_Event::OnKeepSkillUIClose(), EventListener::Callable(&heard, [&heard] { ++heard.keepSkill; }));
    KeepSkillUI::Open();
    KeepSkillUI* w = Opened<KeepSkillUI>();
    ASSERT_NE(w, nullptr);
    const auto& strip = w->Strip();
    ASSERT_EQ(strip.size(), 36u);
    // Gives 0 for a slot without a config, so an empty slot shows up as a wrong id instead of a
    // crash.
    auto id = [&strip](size_t i) { return strip[i]->Cfg() ? strip[i]->Cfg()->GongFaID : 0u; };
    EXPECT_EQ((std::vector<uint32_t>{id(0), id(1), id(2), id(3), id(4), id(5)}), (std::vector<uint32_t>{11, 12, 13, 11, 12, 13}));
    // Slot i holds offered skill i modulo 3, so 30 gives 11 and 31 gives 12. Slot 32 would give
    // 13, but there the kept skill 99 takes its place, and 33 goes on with 11.
    EXPECT_EQ(id(30), 11u);
    EXPECT_EQ(id(31), 12u);
    EXPECT_EQ(id(32), 99u);
    EXPECT_EQ(id(33), 11u);
    EXPECT_EQ(w->m_textSkillTips->text(), "kept 99");
    EXPECT_EQ(record, nullptr);  // cleared at creation
    // The fourth slot starts large.
    EXPECT_FLOAT_EQ(strip[3]->transform()->localScale().x, KeepSkillUI::m_maxScale);
    EXPECT_FLOAT_EQ(strip[0]->transform()->localScale().x, KeepSkillUI::m_minScale);
    // Nothing scales before the start.
    Frames(10, 1.0f / 60);
    EXPECT_FLOAT_EQ(strip[3]->transform()->localScale().x, KeepSkillUI::m_maxScale);
    // Closing from code works without a roll and still sends the close event once.
    w->Close();
    Frames(2);
    EXPECT_EQ(heard.keepSkill, 1);
}

// The template's roll: the strip slides left past the centre, the icon in the zone grows while the
// others shrink, and it stops with the kept skill in the middle; only then does a tap close the window.
TEST_F(KeepSkillTest, TheRollEndsOnTheKeptSkillAndThenATapOnTheBlankCloses) {
    ClosedEvents heard;
    GameEvent::AddListener(ICommUI_Event::OnKeepSkillUIClose(), EventListener::Callable(&heard, [&heard] { ++heard.keepSkill; }));
    KeepSkillUI::Open();
    KeepSkillUI* w = Opened<KeepSkillUI>();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->m_rectContainerAnim, nullptr);
    ASSERT_NE(w->m_rectContainerAnim->runtimeAnimatorController(), nullptr);
    // The animator stays off until the start button is pressed; enabled earlier, it would play the
    // roll by itself.
    EXPECT_FALSE(w->m_rectContainerAnim->enabled());
    const auto& strip = w->Strip();
    ASSERT_EQ(strip.size(), 36u);
    auto* content = Engine::RectTransform::Of(w->m_tfskillContent);
    ASSERT_NE(content, nullptr);
    // The centre mark is the middle of the UI's canvas; the fourth slot starts there.
    const float centre = Mgr().RootCanvas()->transform()->position().x;
    // Signed distance from the centre in world space, negative to the left. It falls as the strip
    // slides left.
    auto offset = [&](size_t i) { return strip[i]->transform()->position().x - centre; };
    EXPECT_NEAR(offset(3), 0, 1e-3);
    const float range = w->ScaleRange();
    // The value the fixture set as parameter 154. An icon is in the zone while its offset lies
    // strictly between -150 and 150.
    EXPECT_FLOAT_EQ(range, 150);
    // Once the window has popped up to its full size, while the blocker shows, a tap on the blank
    // closes nothing.
    Frames(30, 1.0f / 60);
    EXPECT_NEAR(offset(3), 0, 1e-3);
    Click(Engine::Vector2(20, 20));
    Frames(2, 1.0f / 60);
    ASSERT_EQ(Mgr().GetWindow<KeepSkillUI>(), w);
    // A click on the object instead of onClick.Invoke, so the test also fails when the button
    // cannot be reached.
    ASSERT_TRUE(Click(w->m_btnStart->sceneObject()));
    EXPECT_TRUE(w->Rolling());
    EXPECT_TRUE(w->m_rectContainerAnim->enabled());
    EXPECT_FALSE(Shown(w->m_btnStart));

    auto scales = [&] {
        std::vector<float> out;
        for (const GamePlaySkillItem* item : strip) out.push_back(item->transform()->localScale().x);
        return out;
    };
    std::set<size_t> grown;
    int frames = 0;
    float lastX = content->anchoredPosition().x;
    // Runs until the kept skill's item appears. The cap of 600 frames, 10 s, turns a roll that
    // never ends into a failed assertion below instead of a hang.
    while (!Shown(w->m_tfcurskillItem) && frames < 600) {
        const std::vector<float> before = scales();
        Frame(1.0f / 60);
        ++frames;
        const std::vector<float> after = scales();
        // The strip may rest but must not slide back to the right; the tolerance absorbs float
        // rounding.
        EXPECT_LE(content->anchoredPosition().x, lastX + 1e-3f) << "frame " << frames;
        lastX = content->anchoredPosition().x;
        // The first icon in the zone, in strip order, moves toward the large scale; those before it toward
        // the small one; those after it are left as they are.
        size_t first = strip.size();
        // With offsets of -200, -60 and 90, the icon at -60 is the first in the zone: the one at
        // -200 has to shrink, and the one at 90 stays as it is although it is inside too. With no
        // icon in the zone, first remains the strip's size and each icon counts as before it.
        for (size_t i = 0; i < strip.size() && first == strip.size(); ++i)
            if (offset(i) > -range && offset(i) < range) first = i;
        for (size_t i = 0; i < strip.size(); ++i) {
            if (i < first) {
                // Compares distances to the small scale, so an icon already resting there passes
                // as well as one still on its way.
                EXPECT_LE(std::abs(after[i] - KeepSkillUI::m_minScale), std::abs(before[i] - KeepSkillUI::m_minScale) + 1e-5f)
                    << "frame " << frames << " icon " << i;
            } else if (i == first) {
                EXPECT_GE(after[i], before[i] - 1e-5f) << "frame " << frames;
                EXPECT_LE(after[i], KeepSkillUI::m_maxScale + 1e-5f);
                // A set of slots, so an icon that stays large for many frames counts once.
                if (after[i] > 1.0f) grown.insert(i);
            } else {
                EXPECT_FLOAT_EQ(after[i], before[i]) << "frame " << frames << " icon " << i;
            }
        }
    }
    ASSERT_TRUE(Shown(w->m_tfcurskillItem)) << "after " << frames << " frames";
    EXPECT_GT(frames, 200);  // a roll of a few seconds
    // Icons all along the strip grew as they passed; the kept one stopped in the middle, large.
    EXPECT_GT(grown.size(), 20u);
    EXPECT_TRUE(grown.count(32));
    EXPECT_NEAR(offset(32), 0, 0.5f);
    // The kept icon ends clearly enlarged, while its left neighbour, which passed the centre just
    // before, has already shrunk below normal size.
    EXPECT_GT(strip[32]->transform()->localScale().x, 1.1f);
    EXPECT_LT(strip[31]->transform()->localScale().x, 1.0f);
    EXPECT_FALSE(w->Rolling());
    EXPECT_FALSE(Shown(w->m_imgClose));
    EXPECT_TRUE(Shown(w->m_textCloseTips));
    EXPECT_EQ(w->m_tfcurskillItem->childCount(), 1);  // the kept skill's icon
    // Nothing scales or moves any more.
    const std::vector<float> end = scales();
    Frames(20, 1.0f / 60);
    // Exact float equality is intended: any scaling still running would change at least one value
    // in 20 frames.
    EXPECT_EQ(scales(), end);
    EXPECT_NEAR(offset(32), 0, 0.5f);
    // The end of the roll sends no close event by itself; that comes with the tap.
    EXPECT_EQ(heard.keepSkill, 0);
    // A tap on the blank now reaches the backdrop, which closes the window.
    Click(Engine::Vector2(20, 20));
    Frames(2);
    EXPECT_EQ(Mgr().GetWindow<KeepSkillUI>(), nullptr);
    EXPECT_EQ(heard.keepSkill, 1);
}

TEST_F(KeepSkillTest, WithoutOfferedSkillsTheStripStaysEmpty) {
    // The ids stay in SkillList, so this shows that the count decides. The offered slots then have
    // no config, while slot 32 still gets the kept skill.
    record->SkillCount = 0;
    KeepSkillUI::Open();
    KeepSkillUI* w = Opened<KeepSkillUI>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Strip()[0]->Cfg(), nullptr);
    EXPECT_EQ(w->Strip()[32]->Cfg()->GongFaID, 99u);
}

class SkillTipsTest : public PopupTest {
protected:
    void SetUp() override {
        // Returns the added row, so a call can set a further field on it, as the one for type 4
        // does.
        auto skill = [this](uint32_t type, uint32_t unlockType, uint32_t need, std::string buff) -> ResDef::SkillLvUpConfig& {
            ResDef::SkillLvUpConfig& s = skillRows.Add();
            s.HeroID = 7;
            s.SkillType = type;
            s.SkillUnlockType = unlockType;
            s.SkillUnlockNeed = need;
            s.SkillDesc = "desc" + std::to_string(type);
            s.BuffName = std::move(buff);
            s.BuffDesc = "buff text";
            s.SkillName = "skill" + std::to_string(type);
            s.SkillIconName = "sk" + std::to_string(type);
            return s;
        };
        // Type 1 unlocks at hero level 40. The others use unlock type 2, which goes by stars: 6
        // for type 3, and 1 for types 2 and 4.
        skill(1, 1, 40, "");
        skill(3, 2, 6, "Burn");
        skill(2, 2, 1, "");
        skill(4, 2, 1, "").SkillUnlockDesc = "locked special";
        // Three star steps for skill type 2, one fewer than the talent window needs before it
        // scrolls.
        for (uint32_t star : {2u, 4u, 6u}) {
            ResDef::HeroStarGrowUpConfig& g = growRows.Add();
            g.HeroID = 7;
            g.StarLevel = star;
            g.StarUpSkillUpType = 2;
            g.SkillLevel = 1;
            g.UnlockSkillDesc = "step" + std::to_string(star);
        }
        for (uint32_t stage : {1u, 2u, 3u, 4u}) {
            ResDef::SPHeroConfig& sp = spRows.Add();
            sp.HeroID = 7;
            sp.HeroJieJi = stage;
            sp.UpSkillDesc = "stage" + std::to_string(stage);
        }
        PopupTest::SetUp();
        Star(6, 6);
        // Chosen to sit just below the limits: level 30 is under the 40 of skill 1, and star 5 is
        // under the 6 of skill 3. Tests raise one value to cross a limit.
        hero.HeroID = 7;
        hero.HeroLv = 30;
        hero.Star = 5;
        hero.Grading = 3;
    }
    const ResDef::SkillLvUpConfig* Skill(uint32_t type) { return ItemWidgetHooks::skillBySkillType(7, type); }
    SkillTipHero hero;
};

TEST_F(SkillTipsTest, AwakeningShowsTheStarsStillToReach) {
    DescriptionTipsUI* w = Mgr().ShowWindow<DescriptionTipsUI>(false);
    ASSERT_NE(w, nullptr);
    w->RefreshDesc(hero, {}, Skill(3));
    EXPECT_TRUE(Shown(w->m_goUnlock));
    EXPECT_TRUE(Shown(w->m_goArousal));
    EXPECT_FALSE(Shown(w->m_textSkilTypeDes));
    ASSERT_NE(w->Stars()->StarCfg(), nullptr);
    EXPECT_EQ(w->Stars()->StarCfg()->StarLevel, 6u);
    EXPECT_TRUE(Shown(w->m_goBuffTitle));
    EXPECT_EQ(w->m_textBuffName->text(), "Burn");
    // Reaching the needed star swaps the two parts: the awakening block hides and the skill type
    // text takes over.
    hero.Star = 6;
    w->RefreshDesc(hero, {}, Skill(3));
    EXPECT_FALSE(Shown(w->m_goArousal));
    EXPECT_TRUE(Shown(w->m_textSkilTypeDes));
    EXPECT_EQ(SpriteOf(w->m_imgSkillBg), "com_tips_tianfukuang5");
    // No buff name: the block hides, its description is still set.
    w->RefreshDesc(hero, {}, Skill(1));
    EXPECT_FALSE(Shown(w->m_goBuffTitle));
    EXPECT_EQ(w->m_textBuffDes->text(), "buff text");
    // The unlock row by level: 30 of 40 is grey, 40 is reached.
    ASSERT_EQ(w->Rows().size(), 1u);
    EXPECT_EQ(w->Rows()[0]->m_textSkillDesc->color(), UICommonCfg::ParseColor("6e6e6e"));
    hero.HeroLv = 40;
    w->RefreshDesc(hero, {}, Skill(1));
    EXPECT_EQ(w->Rows()[0]->m_textSkillDesc->color(), UICommonCfg::ParseColor("595959"));
}

TEST_F(SkillTipsTest, ManualDescriptionsCountUtf16Units) {
    DescriptionTipsUI* w = Mgr().ShowWindow<DescriptionTipsUI>(false);
    ASSERT_NE(w, nullptr);
    // The string has 37 characters, of which 14 are visible. It turns the layout element off while
    // the 15 characters below leave it on, so the colour tags cannot be part of the count.
    w->SetDescManually("<color=#ff0000>12345678901234</color>");
    EXPECT_FALSE(w->m_lyelTxtBuffDesc->enabled());
    // Switched on by hand, so the next check shows that the second text does not turn it off. Its
    // 15 characters are 15 UTF-16 units but 45 bytes in UTF-8.
    w->m_lyelTxtBuffDesc->SetEnabled(true);
    w->SetDescManually("一二三四五六七八九十一二三四五");
    EXPECT_TRUE(w->m_lyelTxtBuffDesc->enabled());
}

TEST_F(SkillTipsTest, TalentsScrollFromFourSteps) {
    DescriptionGeniusTipsUI* w = Mgr().ShowWindow<DescriptionGeniusTipsUI>(false);
    ASSERT_NE(w, nullptr);
    w->RefreshDesc(hero, {}, Skill(2), 0);
    ASSERT_EQ(w->Rows().size(), 3u);
    // Three steps use the container that grows with its content. With the fourth step added below,
    // the other container takes over, and the two are not shown together.
    EXPECT_TRUE(Shown(w->m_goSkillContentHeightAuto));
    EXPECT_FALSE(Shown(w->m_goSkillContent));
    EXPECT_TRUE(Shown(w->Rows()[2]->m_goStar));   // star 6 above the hero's 5
    EXPECT_FALSE(Shown(w->Rows()[0]->m_goStar));
    ResDef::HeroStarGrowUpConfig extra;
    extra.StarLevel = 8;
    // Replaces the lookup and ignores its arguments. It returns pointers, so the rows must outlive
    // the window's reading of them: extra lives in this test, the others in growRows.
    ItemWidgetHooks::starGrowUpList = [this, &extra](uint32_t, uint32_t) {
        std::vector<const ResDef::HeroStarGrowUpConfig*> steps;
        for (const auto& r : growRows.owned) steps.push_back(r.get());
        steps.push_back(&extra);
        return steps;
    };
    w->RefreshDesc(hero, {}, Skill(2), 0);
    EXPECT_TRUE(Shown(w->m_goSkillContent));
    EXPECT_FALSE(Shown(w->m_goSkillContentHeightAuto));
}

TEST_F(SkillTipsTest, SpecialTalentsListTheLaterStages) {
    DescriptionSpGeniusTipsUI* w = Mgr().ShowWindow<DescriptionSpGeniusTipsUI>(false);
    ASSERT_NE(w, nullptr);
    w->RefreshDesc(hero, {}, Skill(4), 0);
    // With 0 as the last argument stages 2 to 4 are listed and stage 1 is left out, which makes
    // three rows.
    ASSERT_EQ(w->Rows().size(), 3u);
    EXPECT_EQ(w->Rows()[0]->m_textDesc->text(), "stage2");
    EXPECT_EQ(w->Rows()[2]->m_textDesc->text(), "stage4");
    // The line separates a row from the next one, so the last row has none.
    EXPECT_TRUE(Shown(w->Rows()[0]->m_goLine));
    EXPECT_FALSE(Shown(w->Rows()[2]->m_goLine));
    EXPECT_EQ(w->m_textSkilTypeDes->text(), "locked special");
    // A stage other than 0 narrows the list to that stage alone.
    w->RefreshDesc(hero, {}, Skill(4), 3);
    ASSERT_EQ(w->Rows().size(), 1u);
    EXPECT_EQ(w->Rows()[0]->m_textDesc->text(), "stage3");
}

TEST_F(SkillTipsTest, GameplaySkillTipsOnlyInBattle) {
    ResDef::GamePlayGongFaCfg cfg;
    cfg.GongFaQuality = 3;
    GamePlaySkillItem* item = Widget<GamePlaySkillItem>();
    ASSERT_NE(item, nullptr);
    item->RefreshData(&cfg, 2, true);
    EXPECT_EQ(SpriteOf(item->m_imgKuang), "jn_frame_skill_c_b");
    EXPECT_TRUE(Shown(item->m_textLevel));
    // The battle hook has not been set to true yet, so this press must open nothing.
    item->m_button->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(Mgr().GetWindow<DescriptionTipsUI>(), nullptr);
    ItemWidgetHooks::isInBattle = [] { return true; };
    // The config above has no name set, so the name in the tips can only come from this call.
    item->SetSpecificSkillName("Shield");
    item->m_button->onClick.Invoke();
    Frames(2);
    DescriptionTipsUI* tips = Mgr().GetWindow<DescriptionTipsUI>();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->m_textSkilName->text(), "Shield");
}

}  // namespace
}  // namespace KyvGame
