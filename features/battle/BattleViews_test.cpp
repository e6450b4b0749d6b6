// What the battle screens show around the fight: the HUD's map mask, music, level tip, props bar and
// hero portraits; the skill-pick cards; the revived hero's model; the result window's music, sounds,
// effects and best hero; the hero rows and damage rows with their hero icons; the merge tips and the
// damage numbers' size fitter.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/frame/Battle.h"
#include "battle/frame/BattleStep.h"
#include "battle/input/InputCmdDataSet.h"
#include "battle/player/BattleHeroMgr.h"
#include "battle/player/BattlePlayer.h"
#include "battle/player/HeroEntity.h"
#include "battle/player/RandomSkillCtrl.h"
#include "battle/skill/DamageInfo.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/scene/MapMask.h"
#include "battle_client/session/BattleSys.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Chapter.h"
#include "config/schema/Hero.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "engine/Asset.h"
#include "engine/Time.h"
#include "engine/testing/TemplateBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Texture.h"
#include "features/battle/BattleHeroReliveUi.h"
#include "features/battle/BattleInfoPopups.h"
#include "features/battle/BattleMainUI.h"
#include "features/battle/BattlePauseHolders.h"
#include "features/battle/BattleResultUI.h"
#include "features/battle/BattleScreensHooks.h"
#include "features/battle/BattleScreensTestUtil.h"
#include "features/battle/BattleSelectSkillUI.h"
#include "features/battle/BattleTeamWidgets.h"
#include "features/battle/BattleUsePropUI.h"
#include "features/battle/BattleViewHooks.h"
#include "features/battle/DamageInfoUI.h"
#include "features/battle/FloatingTipsCtrl.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/player/PrivilegeDataMgr.h"
#include "session/save/SaveRecords.h"
#include "battle/actor/ActorData.h"
#include "core/events/schema/LogicEvents.h"
#include "core/text/TextConfigMgr.h"
#include "ui/framework/TipUI.h"
#include "protocol/schema/ChapterFlow.h"
#include "session/save/ClientSaveData.h"
#include "ui/common/ButtonConfirmUIMgr.h"
#include "ui/common/UIActorWidget.h"
#include "ui/framework/kit/KitTypes.h"
#include "ui/framework/kit/UIImageEffect.h"
#include "ui/framework/kit/UISpriteHelper.h"

#include <nlohmann/json.hpp>

namespace KyvGame::BattleScreensTest {
namespace {

// Dereferences the registered interface without a check, so call it only after the fixture's
// set-up.
IBattleUI& ViewsUi() { return *GameEvent::Get<IBattleUI>(); }

// The roster's icon as the tests see it: the parameters it was made with.
class FakeHeroHead final : public UIWindowWidget {
public:
    // Filled by the fixture's CreateHeroHead hook right after the widget is made.
    BattleHeroHeadParam param;
};

// The UI actor as the tests see it: the model it was asked to show.
class FakeViewActor final : public IUIActorModel {
public:
    bool IsAlive() const override { return true; }
    // Keeps the type and id without loading anything, so tests can ask which model was wanted
    // while ModelObject stays null.
    void UpdateModel(UIActorModelType type, uint32_t id, bool) override { m_info.Set(type, id); }
    void AddFrameAnimator() override {}
    float PlayAnim(const std::string&, bool, bool) override { return 0; }
    void SetAnimeSpeed(float) override {}
    void RefreshModelSortingLayer() override {}
    void SetDummyEffectActive(bool) override {}
    Engine::SceneObject* ModelObject() const override { return nullptr; }
    void Destroy() override {}
};

// A missing image and a missing sprite both give an empty name, so tests can compare names without
// null checks.
std::string SpriteOf(const Engine::Image* image) {
    return image && image->sprite() ? image->sprite()->name() : std::string();
}

// The sprites the tests look for, in one collection the sprite helper loads at once.
void ViewSprites(const std::vector<std::string>& names) {
    // Registered before the template is built, because the builder refers to SpriteSaveInfo by its
    // type name.
    WukGame::RegisterKitTypes();
    // Maps each sprite name to the one collection, as in "icon_gold" to "viewsprites", and serves
    // the table where the sprite helper looks for its config.
    nlohmann::json table = nlohmann::json::object();
    for (const std::string& n : names) table[n] = "viewsprites";
    Engine::Resources::AddFile(std::string(WukGame::UISpriteHelper::ConfigPath) + ".txt", std::string_view(table.dump()));
    Engine::SceneObjectTemplate* t = Engine::Testing::TemplateBuilder("viewsprites")
                                         .Component("", "WukGame.SpriteSaveInfo")
                                         .AddToResources(std::string(WukGame::UISpriteHelper::SpriteInfoPath) + "viewsprites");
    auto* info = t->root()->GetComponent<WukGame::SpriteSaveInfo>();
    // All sprites share one texture and the same 8 by 8 rectangle; the tests tell them apart by
    // name alone.
    Engine::Texture2D* tex = Engine::Texture2D::Create(64, 64, "viewatlas");
    for (const std::string& n : names) {
        Engine::Sprite* sp = Engine::Sprite::Create(tex, {0, 0, 8, 8}, {0.5f, 0.5f});
        sp->SetName(n);
        info->Sprites.emplace_back(sp);
    }
    WukGame::UISpriteHelper::Reset();
    // The loader calls back before it returns, so a sprite does not depend on a later frame to
    // arrive.
    WukGame::UISpriteHelper::SetCollectionLoader([](const std::string& path, std::function<void(const Engine::SceneObjectTemplate*)> done) {
        done(Engine::Resources::Load<Engine::SceneObjectTemplate>(path));
    });
}

// Replaces the sound, actor and hero-icon hooks with recorders and serves templates and sprites,
// so tests open real windows and read what these asked for. Frame and Frames drive the windows,
// while Step drives the battle logic; many tests need both.
class BattleViewsTest : public BattleScreensFixture {
protected:
    void SetUp() override {
        BattleScreensFixture::SetUp();
        StartBundleResources();
        // The UI effects and tips as the client's bundles serve them.
        ServeUiFiles("Effect/ui/battle");
        ServeUiFiles("UI", {"MergeTip.template.json", "DamageTip.template.json"});
        // The names that tests expect to read back through SpriteOf; a test that checks a new
        // picture adds its name here.
        ViewSprites({"zd_img_mapmask01", "yx_head_101", "yx_head_102", "yx_head_103", "yx_head_104", "jn_img_miji", "wake_1011",
                     "jn_img_mijidi_3", "gf_icon_101", "hero_prof_1", "hero_prof_2", "icon_gold", "item_exp", "jn_btn_beishu1",
                     "jn_btn_beishu2", "jn_btn_beishu3", "jn_btn_zidong1", "jn_btn_zidong2", "jn_icon_11001", "jn_icon_11005",
                     "jn_icon_11006", "buff_atk", "debuff_hp"});
        BattleScreensHooks::PlayUiBgm = [this](int32_t id) { bgm.push_back(id); };
        BattleScreensHooks::PlayUISound = [this](int32_t id) { uiSounds.push_back(id); };
        BattleScreensHooks::PlayWorldSound = [this](int32_t id) { worldSounds.push_back(id); };
        UIActorWidget::hooks.createActor = [](Engine::Transform*) { return std::make_unique<FakeViewActor>(); };
        // Gives show type 0 for every model, so the widgets get an answer without a model config
        // for each id.
        UIActorWidget::hooks.modelShowType = [](uint32_t) { return std::optional<int32_t>(0); };
        // Makes a real widget under the given parent and host, so it lives and dies with its
        // window, and records the parameters in heads in the order the icons are made.
        BattleViewHooks::CreateHeroHead = [this](UIWindowBase& host, Engine::Transform* parent, const BattleHeroHeadParam& p) {
            Engine::SceneObject* go = Engine::SceneObject::Create("FakeHeroHead");
            go->transform()->SetParent(parent, false);
            auto* head = host.CreateWidget<FakeHeroHead>(go, true);
            if (head) head->param = p;
            heads.push_back(p);
            return static_cast<UIWindowWidget*>(head);
        };
    }
    // The sound hooks hold lambdas that capture this fixture, so they are cleared before it goes.
    // The bundle resources stay served until the base tear-down is through.
    void TearDown() override {
        BattleScreensHooks::ResetAll();
        UIActorWidget::ResetHooks();
        BattleScreensFixture::TearDown();
        StopBundleResources();
    }
    // Steps the battle directly, without window frames. The stepper is asked for again on each
    // pass, so the loop ends if the battle has none, and without a battle it does nothing.
    void Step(int frames) {
        BattleCore::Battle* battle = BattleCoreSys::Instance().CurrentBattle();
        for (int i = 0; i < frames && battle && battle->GetBattleStep(); ++i) battle->GetBattleStep()->StepNext();
    }
    // Both sample heroes on the field, the first one as the captain.
    void PlaceHeroes() {
        BattleCore::BattlePlayer* player = BattleCoreSys::Instance().GetCurBattlePlayer();
        ASSERT_NE(player, nullptr);
        // The ids are copied out first, so the loop that places heroes does not walk a list that
        // placing them may change.
        std::vector<uint32_t> offered;
        for (const auto& data : player->HeroMgr()->GetHeroBaseDatas()) offered.push_back(data.heroID);
        bool captain = true;
        for (uint32_t heroId : offered) {
            BattleCoreSys::Instance().SelectHero(heroId, captain);
            captain = false;
            // Gives the battle steps to carry out one selection before the next is made.
            Step(3);
        }
        // A failed assertion here leaves this helper only; a test that must stop as well checks
        // HasFatalFailure after the call.
        ASSERT_EQ(player->GetHeroList().size(), offered.size());
    }
    // Gives null if no HUD window opened, so tests assert on the result.
    BattleMainUI* Hud() {
        ViewsUi().ShowBattleMainUI();
        Frame();
        return Window<BattleMainUI>();
    }
    // The server's privilege list: exactly these types.
    static void Grant(std::initializer_list<uint8_t> types) {
        // Builds the package the server would send and hands it to the privilege handler directly,
        // without a connection. The count grows with each entry: Grant({15, 4}) fills entries 0
        // and 1 and ends with a count of 2.
        auto pkg = ProtoUtil::BuildCSMsg(net::netMacros::CS_CMD_NOTIFY_PRIVILEGE_DATA);
        net::CSNotifyPrivilegeData& data = *pkg->Body->NotifyPrivilegeData();
        for (uint8_t type : types) {
            data.PrivilegeList[data.PrivilegeCnt].PrivilegeType = type;
            data.PrivilegeList[data.PrivilegeCnt].Val = 1;
            ++data.PrivilegeCnt;
        }
        PrivilegeDataMgr::Instance().OnNotifyPrivilegeData(CSMsgResult::NoError, pkg.get());
    }
    // Whether the tip window shows or queues this text.
    bool TipShown(const std::string& text) {
        TipUI* tip = Window<TipUI>();
        if (tip == nullptr) return false;
        if (tip->m_textTip && tip->m_textTip->text() == text) return true;
        return std::find(tip->WaitTips().begin(), tip->WaitTips().end(), text) != tip->WaitTips().end();
    }
    // The re-roll commands the battle recorded: (offer GID, re-roll type).
    static std::vector<std::pair<uint32_t, int32_t>> ReRolls() {
        // Reads the battle's recorded input frames and not the window, so a re-roll appears here
        // only once it is recorded; the tests step the battle before they look. Without a battle
        // the list is empty.
        std::vector<std::pair<uint32_t, int32_t>> out;
        BattleCore::Battle* battle = BattleCoreSys::Instance().CurrentBattle();
        if (battle == nullptr) return out;
        for (const auto& player : battle->InputSet().AllPlayerSet())
            for (const auto& frame : player->FrameData())
                for (const auto& cmd : frame->m_listCmd)
                    if (cmd->Type == static_cast<uint8_t>(BattleCore::FrameCmdType::FRAME_CMD_RERAND_GPSKILL) && cmd->Data.ReRandGPSkill)
                        out.emplace_back(cmd->Data.ReRandGPSkill->EventGID, cmd->Data.ReRandGPSkill->ReRandomType);
        return out;
    }
    std::vector<int32_t> bgm, uiSounds, worldSounds;
    std::vector<BattleHeroHeadParam> heads;
};

TEST_F(BattleViewsTest, TheHudShowsTheMapMaskTheLevelTipTheMusicAndThePropsBarAndForgetsTheQuickBattleSkip) {
    ASSERT_TRUE(StartSampleBattle(10101));
    // Added before the HUD exists, so that the last check shows the skip gone once the HUD has
    // come and closed.
    ButtonConfirmUIMgr::Instance().AddSkip("QuickBattle");
    BattleMainUI* hud = Hud();
    ASSERT_NE(hud, nullptr);
    // The sample map 1 has a mask picture and mask group 1 with one timed mask.
    EXPECT_TRUE(Shown(hud->m_dimgMaskBg));
    EXPECT_EQ(SpriteOf(hud->m_dimgMaskBg), "zd_img_mapmask01");
    ASSERT_NE(hud->MapLoopMask(), nullptr);
    EXPECT_EQ(hud->MapLoopMask()->Items().size(), 1u);
    // Comparing the whole list also proves that no second piece of music was started.
    EXPECT_EQ(bgm, std::vector<int32_t>{3}) << "battle music 3 at creation";
    ASSERT_NE(hud->PropBar(), nullptr);
    ASSERT_TRUE(hud->PropBar()->m_rectContent && hud->m_tfPropNode);
    // Lets the bar and its node settle before their positions are compared.
    Frames(2);
    const Engine::Vector3 bar = hud->PropBar()->m_rectContent->position();
    const Engine::Vector3 node = hud->m_tfPropNode->position();
    EXPECT_NEAR(bar.x, node.x, 1e-3f) << "the bar stands at its node";
    EXPECT_NEAR(bar.y, node.y, 1e-3f);
    // The level tip waits for its call; then it fades in after parameter 148, stays parameter 149 and hides.
    ASSERT_NE(hud->m_tfLevelTips, nullptr);
    EXPECT_FALSE(Shown(hud->m_tfLevelTips)) << "the HUD's creation shows no tip";
    hud->ShowLevelTips();
    EXPECT_TRUE(Shown(hud->m_tfLevelTips));
    EXPECT_EQ(TextOf(hud->m_textLevelTips), "守住防线，击退来袭的怪物");
    const auto* group = hud->m_tfLevelTips->sceneObject()->GetComponent<Engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // The tip is already active but still transparent, so the check on Shown alone would not tell
    // the waiting phase from the visible one.
    EXPECT_FLOAT_EQ(group->alpha(), 0) << "it waits 1 s (parameter 148)";
    // At 60 frames a second this is 2 s, past the wait of 1 s. The 180 frames further down bring
    // the total to 5 s, past 1 + 3 + 0.3 = 4.3 s, when the tip must be hidden again.
    Frames(60 * 2);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_TRUE(Shown(hud->m_tfLevelTips));
    Frames(60 * 3);
    EXPECT_FALSE(Shown(hud->m_tfLevelTips)) << "1 s, 3 s more (parameter 149), then a 0.3 s fade";
    // Hides and shows the HUD's content as a whole; the hero list stands for the content, the map
    // mask for what lies outside it.
    hud->ShowContentByGM(false);
    EXPECT_FALSE(Shown(hud->m_tfHeroList));
    EXPECT_TRUE(Shown(hud->m_dimgMaskBg)) << "the map mask is not part of the content";
    hud->ShowContentByGM(true);
    EXPECT_TRUE(Shown(hud->m_tfHeroList));
    hud->Close();
    Frame();
    EXPECT_FALSE(ButtonConfirmUIMgr::Instance().IsSkipped("QuickBattle"));
}

// Checks the cards against the head pictures of the hero models, then the worn skin's head through
// BattleHeroItem::HeadPicture, once with the skin hook and once without.
TEST_F(BattleViewsTest, HeroCardsCarryTheHeroesPortraitsFramesAndSkillIcons) {
    ASSERT_TRUE(StartSampleBattle(10101));
    PlaceHeroes();
    BattleMainUI* hud = Hud();
    ASSERT_NE(hud, nullptr);
    ASSERT_FALSE(hud->HeroCards().empty());
    for (BattleHeroCardItem* card : hud->HeroCards()) {
        ASSERT_NE(card, nullptr);
        const auto* item = card->m_tfHeroItem;
        ASSERT_NE(item, nullptr);
        const auto* icon = item->Find("m_imgIcon")->sceneObject()->GetComponent<Engine::Image>();
        const uint32_t heroId = card->HeroId();
        // The sample heroes 1011 and 1012: models 103 and 104 give their head pictures.
        EXPECT_EQ(SpriteOf(icon), heroId == 1011 ? "yx_head_103" : "yx_head_104") << heroId;
        // The portrait must report the same picture name as the image really shows.
        ASSERT_NE(card->Portrait(), nullptr);
        EXPECT_EQ(card->Portrait()->HeadPic(), SpriteOf(icon));
        const auto* occupation = item->Find("m_imgOccupation")->sceneObject()->GetComponent<Engine::Image>();
        EXPECT_FALSE(SpriteOf(occupation).empty()) << heroId;
    }
    // The worn skin's head replaces the model's; a skin without config leaves the picture.
    BattleViewHooks::WearingSkin = [](uint32_t heroId) {
        // Both heroes get the same headPic and differ in the found flag, so the results show that
        // the flag decides: 1001 takes the skin's head, while 1002 gets an empty name.
        BattleWornSkin skin;
        skin.skinId = heroId == 1001 ? 7 : 8;
        skin.found = heroId == 1001;
        skin.headPic = "skin_head_7";
        return skin;
    };
    EXPECT_EQ(BattleHeroItem::HeadPicture(1001), "skin_head_7");
    EXPECT_EQ(BattleHeroItem::HeadPicture(1002), "");
    // Without the hook hero 1002 falls back to the head of its own model, 102.
    BattleViewHooks::WearingSkin = nullptr;
    EXPECT_EQ(BattleHeroItem::HeadPicture(1002), "yx_head_102");
}

TEST_F(BattleViewsTest, ATechniqueCardShowsItsLookAndAPickPlaysSound293) {
    ASSERT_TRUE(StartSampleBattle(10101));
    PlaceHeroes();
    BattleCore::RandomSkillData offer;
    // An offer with a single entry. RandomType 2 makes it a technique and BindID 101 says which
    // one, so the card must show its technique part and hide its hero part.
    offer.GID = 41;
    offer.RandomType = 2;
    BattleCore::BattleSkillData entry;
    entry.RandomType = 2;
    entry.BindID = 101;
    offer.SkillList.push_back(entry);
    ViewsUi().ShowRandomSkillUI(&offer);
    Frame();
    BattleSelectSkillUI* pick = Window<BattleSelectSkillUI>();
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(SpriteOf(pick->m_imgTitle), "jn_img_miji");
    // Opening the offer plays sound 427 as a UI sound, while the pick further down plays 293 as a
    // world sound; the two lists keep them apart.
    EXPECT_EQ(uiSounds, std::vector<int32_t>{427});
    ASSERT_EQ(pick->Cards().size(), 1u);
    BattleSelectSkillUIItem* card = pick->Cards()[0];
    EXPECT_TRUE(Shown(card->m_tfEquip));
    EXPECT_FALSE(Shown(card->m_tfHero));
    EXPECT_EQ(TextOf(card->m_textEquipName), "铁壁");
    EXPECT_EQ(SpriteOf(card->m_imgEquipIcon), "gf_icon_101");
    // Technique 101 has no small tag and belongs to no profession of its own.
    EXPECT_FALSE(Shown(card->m_imgTag));
    EXPECT_TRUE(Shown(card->m_goTextAll));
    EXPECT_FALSE(Shown(card->m_imgProfessionIcon));
    // Clicks are blocked for a while after the window opens. The 40 frames of 1/60 s make about
    // 0.67 s, after which the block must be gone.
    Frames(40, 1.0f / 60.0f);
    ASSERT_FALSE(pick->ClicksBlocked());
    // Runs the listeners of the card's own button, which is the path of a real tap, and the pick
    // must also close the window.
    card->gameObject()->GetComponent<Engine::Button>()->onClick.Invoke();
    Frame();
    EXPECT_EQ(worldSounds, std::vector<int32_t>{293});
    EXPECT_EQ(Window<BattleSelectSkillUI>(), nullptr);
}

TEST_F(BattleViewsTest, TheAdvertReRollIsOfferedOnlyOnceTheFreeReRollsAreGone) {
    ASSERT_TRUE(StartSampleBattle(10101));
    BattleCore::BattlePlayer* player = BattleCoreSys::Instance().GetCurBattlePlayer();
    ASSERT_NE(player, nullptr);
    // Adverts can always be watched here, so the counts alone decide which button shows.
    BattleScreensHooks::IsCanWatchAD = [](int32_t, bool) { return true; };
    // The sample allows two advert re-rolls a battle.
    struct Case {
        int32_t freeUsed, adUsed;
        bool free, advert;
    };
    // With 2 free re-rolls, 1 used still leaves one, so the free button shows and the advert stays
    // hidden. With 2 used the advert takes over, until its own 2 are used as well and neither
    // shows.
    player->MaxRerandSkillCnt = 2;
    for (const Case c : {Case{0, 0, true, false}, Case{1, 0, true, false}, Case{2, 0, false, true}, Case{2, 1, false, true},
                         Case{2, 2, false, false}}) {
        player->RerandSkillCnt = c.freeUsed;
        player->AdRerandSkillCnt = c.adUsed;
        BattleCore::RandomSkillData offer;
        offer.GID = 51;
        offer.RandomType = 2;
        offer.SkillList = {BattleCore::BattleSkillData{2, 101, 0}};
        ViewsUi().ShowRandomSkillUI(&offer);
        Frame();
        BattleSelectSkillUI* pick = Window<BattleSelectSkillUI>();
        ASSERT_NE(pick, nullptr) << c.freeUsed << "/" << c.adUsed;
        EXPECT_EQ(Shown(pick->m_btnReRand), c.free) << c.freeUsed << "/" << c.adUsed;
        EXPECT_EQ(Shown(pick->m_goAdReRand), c.advert) << c.freeUsed << "/" << c.adUsed;
        // Closes the window so that the next pair of counts is judged by a newly opened one.
        pick->Close();
        Frame();
        ASSERT_EQ(Window<BattleSelectSkillUI>(), nullptr);
    }
}

// The guide battle shows no free re-roll; the advert re-roll stands in for it while adverts last.
TEST_F(BattleViewsTest, TheGuideBattleShowsNoFreeReRoll) {
    // The callback sets the guide flag in the start parameters, so the battle is a guide battle
    // from its start.
    ASSERT_TRUE(StartSampleBattle(10101, {}, [](BattleCore::StartLevelParam& p) { p.IsGuide = true; }));
    ASSERT_TRUE(BattleCoreSys::Instance().IsGuide());
    BattleCore::BattlePlayer* player = BattleCoreSys::Instance().GetCurBattlePlayer();
    ASSERT_NE(player, nullptr);
    BattleScreensHooks::IsCanWatchAD = [](int32_t, bool) { return true; };
    player->MaxRerandSkillCnt = 2;
    // In an ordinary battle these counts, 0 of 2 used, would show the free button and hide the
    // advert; the guide flag turns both round.
    player->RerandSkillCnt = 0;
    BattleCore::RandomSkillData offer;
    offer.GID = 52;
    offer.RandomType = 2;
    offer.SkillList = {BattleCore::BattleSkillData{2, 101, 0}};
    ViewsUi().ShowRandomSkillUI(&offer);
    Frame();
    BattleSelectSkillUI* pick = Window<BattleSelectSkillUI>();
    ASSERT_NE(pick, nullptr);
    EXPECT_FALSE(Shown(pick->m_btnReRand)) << "free re-rolls are left, yet the guide battle hides them";
    EXPECT_TRUE(Shown(pick->m_goAdReRand));
}

// The free re-roll sends the shown offer's re-roll of type 0 and lets the battle run so it is stepped;
// the advert re-roll holds the battle, shows advert 8 with {"Extra":"8"} and re-rolls (type 2) only when
// that advert was watched.
TEST_F(BattleViewsTest, AReRollSendsItsTypeAndTheAdvertOneWaitsForItsOwnAdvert) {
    ASSERT_TRUE(StartSampleBattle(10101));
    PlaceHeroes();
    BattleCore::BattlePlayer* player = BattleCoreSys::Instance().GetCurBattlePlayer();
    ASSERT_NE(player, nullptr);
    BattleScreensHooks::IsCanWatchAD = [](int32_t, bool) { return true; };
    std::vector<std::pair<int32_t, std::string>> adverts;
    // Records the advert request in place of showing one; the test later reports the advert as
    // watched itself.
    BattleScreensHooks::ShowAd = [&adverts](int32_t type, const std::string& extra) { adverts.emplace_back(type, extra); };
    player->MaxRerandSkillCnt = 2;
    player->RerandSkillCnt = 0;
    player->AdRerandSkillCnt = 0;
    BattleCore::RandomSkillData offer;
    offer.GID = 53;
    offer.RandomType = 2;
    offer.SkillList = {BattleCore::BattleSkillData{2, 101, 0}};
    ViewsUi().ShowRandomSkillUI(&offer);
    Frame();
    BattleSelectSkillUI* pick = Window<BattleSelectSkillUI>();
    ASSERT_NE(pick, nullptr);
    ASSERT_TRUE(Shown(pick->m_btnReRand));
    EXPECT_TRUE(BattlePauseHolders::Instance().IsHeld(BattleSelectSkillUI::kPauseHolder));
    pick->m_btnReRand->onClick.Invoke();
    EXPECT_FALSE(BattlePauseHolders::Instance().IsHeld(BattleSelectSkillUI::kPauseHolder)) << "the battle runs to step it";
    // One step records the command, so ReRolls finds it: offer 53 with type 0.
    Step(1);
    EXPECT_EQ(ReRolls(), (std::vector<std::pair<uint32_t, int32_t>>{{53, 0}}));
    // The free re-rolls used up: the next offer offers the advert.
    player->RerandSkillCnt = 2;
    offer.GID = 54;
    ViewsUi().ShowRandomSkillUI(&offer);
    Frame();
    // The second offer must reuse the open window, so the same pointer stays valid for the checks
    // below.
    ASSERT_EQ(Window<BattleSelectSkillUI>(), pick);
    ASSERT_FALSE(Shown(pick->m_btnReRand));
    ASSERT_TRUE(Shown(pick->m_goAdReRand));
    pick->m_btnAdRerand->onClick.Invoke();
    EXPECT_EQ(adverts, (std::vector<std::pair<int32_t, std::string>>{{8, "{\"Extra\":\"8\"}"}}));
    EXPECT_TRUE(BattlePauseHolders::Instance().IsHeld(BattleSelectSkillUI::kPauseHolder));
    // Advert 7 is not the one asked for. It must neither re-roll nor release the pause, so the
    // record still holds one entry after a step.
    GameEvent::Get<IADLogic>()->AdWatchNotify(static_cast<ResDef::AdType>(7));
    Step(1);
    EXPECT_EQ(ReRolls().size(), 1u) << "another advert re-rolls nothing";
    EXPECT_TRUE(BattlePauseHolders::Instance().IsHeld(BattleSelectSkillUI::kPauseHolder));
    // Advert 8 is the requested one. It releases the pause, and after a step the record gains
    // offer 54, the one shown now, with type 2.
    GameEvent::Get<IADLogic>()->AdWatchNotify(static_cast<ResDef::AdType>(8));
    EXPECT_FALSE(BattlePauseHolders::Instance().IsHeld(BattleSelectSkillUI::kPauseHolder));
    Step(1);
    EXPECT_EQ(ReRolls(), (std::vector<std::pair<uint32_t, int32_t>>{{53, 0}, {54, 2}}));
}

// A card's first slot shows the hero's own main skill (its compose config's), also while its attack casts
// another; a second skill adds a second slot, which counts the second magazine and hides the count
// while that skill reloads.
TEST_F(BattleViewsTest, ACardShowsTheHerosOwnMainSkillAndASecondSkillInASecondSlot) {
    ASSERT_TRUE(StartSampleBattle(10101));
    PlaceHeroes();
    BattleMainUI* hud = Hud();
    ASSERT_NE(hud, nullptr);
    BattleHeroCardItem* card = nullptr;
    // The card is looked up by hero id, so the test does not depend on the order of the cards.
    for (BattleHeroCardItem* c : hud->HeroCards())
        if (c && c->HeroId() == 1011) card = c;
    ASSERT_NE(card, nullptr);
    BattleCore::HeroEntity* hero = BattleCoreSys::Instance().GetCurBattlePlayer()->HeroMgr()->GetHeroEntityByHeroID(1011);
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->AttackCmpt(), nullptr);
    EXPECT_EQ(hero->GetMainHeroSkill(), 11001u);
    ASSERT_EQ(card->SkillSlots().size(), 1u);
    EXPECT_EQ(SpriteOf(card->SkillSlots()[0]->m_imgSkillIcon), "jn_icon_11001");
    // A buff has the attack cast 11005 and a second skill 11006 join it.
    hero->AttackCmpt()->SetMainSkillID(11005);
    hero->AttackCmpt()->SetSecondSkillID(11006);
    // The skills were changed on the hero directly; this call announces the change for hero 1011,
    // and a frame follows before the slots are read again.
    ViewsUi().OnHeroSkillChanger(1011);
    Frame();
    ASSERT_EQ(card->SkillSlots().size(), 2u);
    BattleHeroSkillItem* first = card->SkillSlots()[0];
    BattleHeroSkillItem* second = card->SkillSlots()[1];
    EXPECT_EQ(first->SkillId(), 11001u) << "the hero's own main skill, not the one its attack casts";
    EXPECT_EQ(SpriteOf(first->m_imgSkillIcon), "jn_icon_11001");
    EXPECT_FALSE(first->IsSecond());
    EXPECT_TRUE(second->IsSecond());
    EXPECT_EQ(SpriteOf(second->m_imgSkillIcon), "jn_icon_11006");
    EXPECT_EQ(TextOf(second->m_textCd), std::to_string(hero->SecondMagazinesNum()));
    EXPECT_EQ(TextOf(first->m_textCd), std::to_string(hero->MagazinesNum()));
    // The two magazines must hold different numbers, or the two checks above could not tell
    // whether a slot counts the right one.
    EXPECT_NE(hero->SecondMagazinesNum(), hero->MagazinesNum()) << "the sample skills hold 8 and 4";
    // Only the second skill reloads, so its count must vanish while the first slot keeps showing
    // its own.
    hero->AttackCmpt()->SecondSkill()->EnterReloadState();
    ASSERT_TRUE(hero->SecondIsReload());
    // The steps move the battle time on and the frame lets the window follow, so both slots are
    // read in a state after the reload began.
    Step(5);
    Frame();
    EXPECT_FALSE(Shown(second->m_textCd));
    EXPECT_TRUE(Shown(first->m_textCd));
    // The expected value comes from the same ReloadFill function, fed with the second skill's
    // start and length. The check is therefore about which skill's times the slot reads, not about
    // the formula.
    EXPECT_FLOAT_EQ(second->m_imgSkillReloadMask->fillAmount(),
                    BattleHeroSkillItem::ReloadFill(BattleCoreSys::Instance().GetBattleTime(), hero->SecondStartReloadTime(), hero->SecondReloadTime()));
    // The mask sweeps round like a clock hand from the top, as the template sets it.
    for (const BattleHeroSkillItem* slot : {first, second}) {
        ASSERT_NE(slot->m_imgSkillReloadMask, nullptr);
        EXPECT_EQ(slot->m_imgSkillReloadMask->type(), Engine::Image::Type::Filled);
        EXPECT_EQ(slot->m_imgSkillReloadMask->fillMethod(), Engine::Image::FillMethod::Radial360);
        EXPECT_EQ(slot->m_imgSkillReloadMask->fillOrigin(), 2);
        EXPECT_TRUE(slot->m_imgSkillReloadMask->fillClockwise());
    }
}

// Whether a card's portrait shows its head picture grey.
bool IconGray(const BattleHeroCardItem* card) {
    const Engine::Image* icon = card && card->Portrait() ? card->Portrait()->m_imgIcon : nullptr;
    // Grey is an effect component on the image, not a colour, so an image without that component
    // counts as not grey.
    const auto* effect = icon ? icon->GetComponent<WukGame::UIImageEffect>() : nullptr;
    return effect && effect->IsGray();
}

// Takes any component and looks for an image on the same object, so a button can be passed in
// directly.
bool ImageGray(const Engine::Component* host) {
    const Engine::Image* image = host ? host->GetComponent<Engine::Image>() : nullptr;
    const auto* effect = image ? image->GetComponent<WukGame::UIImageEffect>() : nullptr;
    return effect && effect->IsGray();
}

TEST_F(BattleViewsTest, ADeadHerosCardCountsTheRevivesLeftAndWithNoneLeftItsButtonOpensNothing) {
    ASSERT_TRUE(StartSampleBattle(10101));
    PlaceHeroes();
    BattleMainUI* hud = Hud();
    ASSERT_NE(hud, nullptr);
    ASSERT_FALSE(hud->HeroCards().empty());
    BattleHeroCardItem* card = hud->HeroCards()[0];
    const ResDef::LevelBaseConfig* level = BattleSys::Instance().DataMgr().LevelBaseCfg();
    ASSERT_NE(level, nullptr);
    const auto allowed = static_cast<int32_t>(level->ReviveNum);
    ASSERT_GE(allowed, 1) << "the sample level allows a revive";
    RunData& run = BattleSys::Instance().CurRunData();
    // Tries the last revive and then none. With 1 allowed, 0 used gives "1/1" and a working
    // button, and 1 used gives "0/1" and a grey button that cannot be pressed.
    for (const int32_t used : {allowed - 1, allowed}) {
        run.ReviveNum = used;
        ASSERT_NE(card->ActorId(), 0u);
        // Calls the card's handler directly; the hero itself does not die in the battle, so what
        // is checked is the card's reaction alone.
        card->OnHeroDie(card->ActorId());
        EXPECT_TRUE(card->ShowsDeath()) << used;
        EXPECT_TRUE(IconGray(card)) << "the portrait turns grey, not merely darker";
        ASSERT_NE(card->m_btnRevive, nullptr);
        EXPECT_TRUE(Shown(card->m_btnRevive)) << used;
        EXPECT_EQ(card->m_btnRevive->interactable(), used < allowed) << used;
        EXPECT_EQ(ImageGray(card->m_btnRevive), used >= allowed) << "spent revives grey the button: " << used;
        EXPECT_EQ(TextOf(card->m_textReviveNum), "复活 " + std::to_string(allowed - used) + "/" + std::to_string(allowed)) << used;
        // Called past the button, so the handler itself must refuse when no revive is left, even
        // though the button is already disabled.
        card->OnClickRevive();
        Frames(3);
        BattleHeroReliveUi* revive = Window<BattleHeroReliveUi>();
        EXPECT_EQ(revive != nullptr, used < allowed) << used;
        if (revive) revive->Close();
        Frame();
    }
    // This handler takes the hero id, while OnHeroDie above takes the actor id.
    card->OnHeroRelive(card->HeroId());
    EXPECT_FALSE(card->ShowsDeath());
    EXPECT_FALSE(IconGray(card));
    EXPECT_FALSE(ImageGray(card->m_btnRevive)) << "revival clears the button's grey";
    ASSERT_NE(card->Portrait()->m_imgIcon, nullptr);
    EXPECT_EQ(card->Portrait()->m_imgIcon->color(), (Engine::Color{1, 1, 1, 1})) << "the colour is left alone";
    // The run data belongs to the shared session, so the spent count is set back for the tests
    // that follow.
    run.ReviveNum = 0;
}

TEST_F(BattleViewsTest, AnAwakeningUpgradeCardShowsTheWakeLookAndItsBackEffectFollowsInRealTime) {
    ASSERT_TRUE(StartSampleBattle(10101));
    PlaceHeroes();
    BattleMainUI* hud = Hud();
    ASSERT_NE(hud, nullptr);
    // The card is hung under the HUD by itself, so no skill offer has to be opened to show it.
    auto* host = hud->CreateWidgetByType<BattleSelectSkillUIItem>(hud->transform(), true);
    ASSERT_NE(host, nullptr);
    BattleCore::BattlePlayer* player = BattleCoreSys::Instance().GetCurBattlePlayer();
    BattleCore::HeroEntity* hero = player->HeroMgr()->GetHeroEntityByHeroID(1011);
    ASSERT_NE(hero, nullptr);
    // The sample compose row of hero 1011 at star 1, level 2 awakens.
    ASSERT_EQ(hero->HeroLv, 1);
    host->Init(1, 1011, 2);
    EXPECT_TRUE(Shown(host->m_goWake));
    EXPECT_FALSE(Shown(host->m_goUp));
    EXPECT_EQ(SpriteOf(host->m_imgWakeIcon), "wake_1011");
    EXPECT_EQ(TextOf(host->m_textHeroName), "觉醒·青龙");
    EXPECT_EQ(TextOf(host->m_textWakeDesc), "攻击力大幅提升");
    EXPECT_EQ(SpriteOf(host->m_imgHeroBg), "jn_img_mijidi_3");
    EXPECT_TRUE(host->HasWakeTopEffect());
    // The top effect is there at once while the back effect is still to come, which is what the
    // wait below is about.
    EXPECT_FALSE(host->HasWakeBgEffect());
    // A time scale of 0 stops scaled time, as when the battle is paused. The 30 frames of 1/60 s
    // make 0.5 s of real time, past the 0.4 s after which the back effect must appear.
    Engine::Time::SetTimeScale(0);
    Frames(30, 1.0f / 60.0f);
    EXPECT_TRUE(host->HasWakeBgEffect()) << "0.4 s of real time, also while the battle stands still";
    // The time scale is global, so it must be restored before other tests run.
    Engine::Time::SetTimeScale(1);
}

TEST_F(BattleViewsTest, TheReviveWindowShowsTheDeadHerosModel) {
    ASSERT_TRUE(StartSampleBattle(10101));
    // Init runs in the show callback, when the window exists. The hero id is all it gets here, so
    // no hero has to die in the battle first.
    UISys::Mgr()->ShowWindowAsync<BattleHeroReliveUi>([](BattleHeroReliveUi* w) { w->Init(1011); }, false, false);
    Frame();
    BattleHeroReliveUi* revive = Window<BattleHeroReliveUi>();
    ASSERT_NE(revive, nullptr);
    ASSERT_NE(revive->ActorModel(), nullptr);
    EXPECT_EQ(revive->ActorModel()->GetModelId(), 103u) << "hero 1011's model";
    EXPECT_FLOAT_EQ(revive->ActorModel()->CurScale(), 80) << "the model config's UI scale";
}

// A chapter end of the sample chapter 101 with the player's two heroes.
std::shared_ptr<net::CSNotifyFinChapter> FinData(bool won) {
    auto fin = std::make_shared<net::CSNotifyFinChapter>();
    fin->LevelInfo.LevelID = 10101;
    fin->IsFinChapter = won ? 1 : 0;
    // The counts tell how many entries of the fixed lists hold data: one player here and two
    // heroes below, so they must match the entries filled in.
    fin->PlayerCount = 1;
    net::CSFinChapterData& me = fin->PlayerStatDataList[0];
    me.PlayerShowData.RoleID = 90001;
    me.HeroCount = 2;
    me.HeroShowData[0].HeroID = 1011;
    // The weaker hero stands first, with 300 against 500, so taking the first entry as the best
    // hero or leaving the rows unsorted would show up in the tests.
    me.HeroShowData[0].Damage = 300;
    me.HeroShowData[1].HeroID = 1012;
    me.HeroShowData[1].Damage = 500;
    return fin;
}

TEST_F(BattleViewsTest, TheResultFadesTheMusicPlaysItsSoundsShowsItsEffectsAndTheBestHero) {
    struct Case {
        bool won;
        std::vector<int32_t> sounds;
        std::vector<uint32_t> effects;
    };
    // A win and a defeat each run through a whole battle and result window; they differ in music,
    // sound and the list of effects.
    for (const Case& c : {Case{true, {413}, {210, 211}}, Case{false, {414}, {212}}}) {
        ASSERT_TRUE(StartSampleBattle(10101));
        std::vector<float> fades;
        std::vector<int32_t> music;
        // One list keeps both kinds of fade in their order: a fade-out is stored as a negative
        // number and a fade-in as a positive one. The first entry is a fade-out of 0 s, stored as
        // -0.0.
        BattleViewHooks::FadeOutBgm = [&fades](float s) { fades.push_back(-s); };
        BattleViewHooks::FadeInBgm = [&fades](float s) { fades.push_back(s); };
        BattleViewHooks::PlayUISoundId = [&music](int32_t id) {
            music.push_back(id);
            // The play id that the window must remember; its end is what brings the background
            // music back.
            return 77u;
        };
        uiSounds.clear();
        ViewsUi().ShowBattleResultUI(FinData(c.won));
        Frames(3);
        BattleResultUI* result = Window<BattleResultUI>();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(music, std::vector<int32_t>{c.won ? 271 : 272});
        EXPECT_EQ(uiSounds, c.sounds);
        ASSERT_EQ(fades.size(), 1u);
        EXPECT_FLOAT_EQ(fades[0], -0.0f);
        ASSERT_NE(result->Page(), nullptr);
        CommResultWinInfoCom* info = result->Page()->Info();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->ShownEffects(), c.effects);
        // The best hero is the one of 500 damage: hero 1012, model 104.
        EXPECT_EQ(TextOf(info->m_textHeroName), "貂蝉");
        ASSERT_NE(info->ActorModel(), nullptr);
        EXPECT_EQ(info->ActorModel()->GetModelId(), 104u);
        // Id 76 is not the sound the window started, so no fade may follow. The end of 77 then
        // adds the second entry, a fade-in over 1.5 s.
        GameEvent::Get<ICommUI>()->AudioPlayEnd(76);
        EXPECT_EQ(fades.size(), 1u) << "another sound's end leaves the music";
        GameEvent::Get<ICommUI>()->AudioPlayEnd(77);
        ASSERT_EQ(fades.size(), 2u);
        EXPECT_FLOAT_EQ(fades[1], 1.5f);
        result->Close();
        Frames(2);
        // The hooks refer to the lists of this pass, so they are cleared before those go out of
        // scope. This clears the fixture's CreateHeroHead as well, so the second pass runs without
        // hero icons.
        BattleViewHooks::ResetAll();
    }
}

TEST_F(BattleViewsTest, TheBestHeroWearsTheModelOfItsSkin) {
    ASSERT_TRUE(StartSampleBattle(10101));
    // Hero 1012 gets skin model 112 and all others 0. The window must then show 112 where the test
    // above got the hero's own model 104, with the name unchanged.
    UIActorWidget::hooks.skinModelId = [](const ResDef::HeroBaseConfig& hero) { return hero.HeroID == 1012 ? 112u : 0u; };
    ViewsUi().ShowBattleResultUI(FinData(true));
    Frames(3);
    BattleResultUI* result = Window<BattleResultUI>();
    ASSERT_TRUE(result && result->Page() && result->Page()->Info());
    const CommResultWinInfoCom* info = result->Page()->Info();
    ASSERT_NE(info->ActorModel(), nullptr);
    EXPECT_EQ(info->ActorModel()->GetModelId(), 112u);
    EXPECT_EQ(TextOf(info->m_textHeroName), "貂蝉");
}

TEST_F(BattleViewsTest, DamageRowsCarryTheHeroIconWithTheFightingHerosStars) {
    ASSERT_TRUE(StartSampleBattle(10101));
    PlaceHeroes();
    std::shared_ptr<net::CSNotifyFinChapter> fin = FinData(true);
    // The lambda holds its own share of the chapter data, so the data lives until the window has
    // been created and Init has run.
    UISys::Mgr()->ShowWindowAsync<DamageInfoUI>([fin](DamageInfoUI* w) { w->Init(*fin, true, {}); }, false, false);
    Frame();
    DamageInfoUI* window = Window<DamageInfoUI>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Rows().size(), 2u);
    ASSERT_EQ(heads.size(), 2u);
    // The data lists 1011 first with 300 damage, so finding 1012 at the front proves the sorting.
    EXPECT_EQ(heads[0].heroId, 1012u) << "by damage from high to low";
    EXPECT_TRUE(heads[0].hideSpState);
    // The chapter data carries no star value, so this one must come from the hero in the running
    // battle.
    EXPECT_EQ(heads[0].star, 1) << "the fighting hero's stars";
    EXPECT_NE(window->Rows()[0]->HeroHead(), nullptr);
}

TEST_F(BattleViewsTest, TheLiveDamageRowsMakeTheirHeroIconFromTheRowsOwnIconTemplate) {
    ASSERT_TRUE(StartSampleBattle(10101));
    PlaceHeroes();
    ViewsUi().ShowBattleHeroDmgAndAttrInfoUI(Engine::Vector3{});
    Frames(3);
    BattleHeroAttrInfoUI* window = Window<BattleHeroAttrInfoUI>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Rows().size(), 2u);
    ASSERT_EQ(heads.size(), 2u);
    for (size_t i = 0; i < heads.size(); ++i) {
        ASSERT_NE(window->Rows()[i]->m_itemHero, nullptr) << i;
        // Compares pointers row by row: each icon must be made from the template of its own row,
        // not from one shared by the window.
        EXPECT_EQ(heads[i].tmpl, window->Rows()[i]->m_itemHero) << i;
        EXPECT_FALSE(window->Rows()[i]->m_itemHero->activeSelf()) << "the template itself stays hidden";
        EXPECT_TRUE(heads[i].hideSpState);
    }
}

// The daily rule in force: the buff row with its separator, then the debuff row without; the window pops
// in one unit below its button.
TEST_F(BattleViewsTest, TheBuffWindowShowsTheRulesBuffAndDebuffBelowItsButton) {
    // Selects rule 1 in the start parameters, which is what gives the window its two rows.
    ASSERT_TRUE(StartSampleBattle(10101, {}, [](BattleCore::StartLevelParam& p) { p.m_selectSkillID = 1; }));
    Mgr().ShowWindowAsync<BattleBuffInfoUI>([](BattleBuffInfoUI* w) {
        if (w) w->Init(Engine::Vector3{2, 3, 0});
    }, false, false);
    // Enough frames for the window to finish growing; the scale checked at the end must have
    // reached 1.
    Frames(30);
    BattleBuffInfoUI* w = Window<BattleBuffInfoUI>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Rows().size(), 2u);
    EXPECT_EQ(SpriteOf(w->Rows()[0]->m_dimgBuff), "buff_atk");
    EXPECT_EQ(TextOf(w->Rows()[0]->m_textBuffDesc), "英雄攻击提升10%");
    EXPECT_TRUE(Shown(w->Rows()[0]->m_dimgLine));
    EXPECT_EQ(SpriteOf(w->Rows()[1]->m_dimgBuff), "debuff_hp");
    EXPECT_EQ(TextOf(w->Rows()[1]->m_textBuffDesc), "敌人生命提升20%");
    EXPECT_FALSE(Shown(w->Rows()[1]->m_dimgLine));
    ASSERT_NE(w->m_rectContent, nullptr);
    EXPECT_NEAR(w->m_rectContent->position().x, 2.0f, 1e-3f);
    // The button stands at (2, 3), so one unit below it is y = 2, with x unchanged.
    EXPECT_NEAR(w->m_rectContent->position().y, 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(w->m_rectContent->localScale().x, 1.0f) << "grown in";
}

// One row per hero actor, filled with its hero, stars and skin, named, and refreshed on every damage
// change against the top; the damage window pops in one unit below its button, the first-pass box 0.6
// to its left.
TEST_F(BattleViewsTest, TheLiveDamageRowsNameTheirHeroesAndFollowEachDamageChange) {
    ASSERT_TRUE(StartSampleBattle(10101));
    PlaceHeroes();
    BattleCore::BattlePlayer* player = BattleCoreSys::Instance().GetCurBattlePlayer();
    const std::vector<BattleCore::HeroEntity*> heroes = player->GetHeroList();
    ASSERT_EQ(heroes.size(), 2u);
    // Gives a skin to the second hero alone, so a row that took the wrong hero's skin would be
    // noticed.
    heroes[1]->HeroSkinId = 77;
    ViewsUi().ShowBattleHeroDmgAndAttrInfoUI(Engine::Vector3{2, 3, 0});
    Frames(30);
    BattleHeroAttrInfoUI* window = Window<BattleHeroAttrInfoUI>();
    ASSERT_NE(window, nullptr);
    EXPECT_NEAR(window->m_rectContent->position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(window->m_rectContent->position().y, 2.0f, 1e-3f);
    ASSERT_EQ(window->Rows().size(), 2u);
    ASSERT_EQ(heads.size(), 2u);
    // The rows must follow the order of GetHeroList, since row, icon and hero are compared by the
    // same index.
    for (size_t i = 0; i < heroes.size(); ++i) {
        EXPECT_EQ(heads[i].heroId, heroes[i]->ActorConfigId()) << i;
        EXPECT_EQ(heads[i].star, static_cast<int32_t>(heroes[i]->HeroStar)) << i;
        EXPECT_EQ(heads[i].skinId, heroes[i]->HeroSkinId) << i;
        const ResDef::HeroBaseConfig* cfg = HeroConfigMgr::Instance().GetHeroBaseConfig(heroes[i]->ActorConfigId());
        ASSERT_NE(cfg, nullptr);
        EXPECT_EQ(TextOf(window->Rows()[i]->m_textName), std::string(cfg->Name)) << i;
        // With the top counted as at least 1, no damage gives 0 / 1 and so "0%", without a
        // division by zero.
        EXPECT_EQ(TextOf(window->Rows()[i]->m_textDmg), "0%") << "no damage yet: the top counts as 1";
    }
    // The battle's damage moves on: every row follows at the change event.
    player->GetCurHeroRunData(heroes[0]->ActorConfigId())->damage = 300;
    player->GetCurHeroRunData(heroes[1]->ActorConfigId())->damage = 600;
    const float top = static_cast<float>(player->GetCurMaxDmg());
    EXPECT_EQ(TextOf(window->Rows()[1]->m_textDmg), "0%") << "nothing before the event";
    GameEvent::Get<IBattleLogicEvent>()->OnHeroDmgChange();
    // The percentage is cut to a whole number, not rounded. With a top of 600 the rows read 50%
    // and 100%, and the second slider stands at 1.
    EXPECT_EQ(TextOf(window->Rows()[0]->m_textDmg), std::to_string(static_cast<int32_t>(300 / top * 100)) + "%");
    EXPECT_EQ(TextOf(window->Rows()[1]->m_textDmg), std::to_string(static_cast<int32_t>(600 / top * 100)) + "%");
    EXPECT_FLOAT_EQ(window->Rows()[1]->m_sliderHeroDmg->value(), 600 / top);
    window->Close();
    ViewsUi().ShowBattleFirstPassBoxInfoUI(Engine::Vector3{2, 3, 0});
    Frames(30);
    BattleFirstPassBoxInfoUI* box = Window<BattleFirstPassBoxInfoUI>();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->m_rectContent, nullptr);
    // 0.6 to the left of the button at x = 2 gives 1.4; the height stays at 3.
    EXPECT_NEAR(box->m_rectContent->position().x, 1.4f, 1e-3f);
    EXPECT_NEAR(box->m_rectContent->position().y, 3.0f, 1e-3f);
}

TEST_F(BattleViewsTest, APauseHeroRowMakesAnIconPerCallAndADamageRowShowsTheRecordedDamage) {
    ASSERT_TRUE(StartSampleBattle(10101));
    PlaceHeroes();
    BattleMainUI* hud = Hud();
    ASSERT_NE(hud, nullptr);
    auto* row = hud->CreateWidgetByType<BattlePauseHeroItem>(hud->transform(), true);
    ASSERT_NE(row, nullptr);
    // Hero 0 is refused before an icon is made, so the head count stays at 0.
    row->Init(0, {}, {});
    EXPECT_EQ(row->HeadCount(), 0u) << "hero 0 does nothing";
    row->Init(1011, {}, {});
    // A second Init for the same hero adds another icon instead of replacing the first, so two
    // calls give a count of 2. Callers that reuse a row must allow for that.
    row->Init(1011, BattleCoreSys::Instance().GetCurBattlePlayer(), {});
    EXPECT_EQ(row->HeadCount(), 2u);
    EXPECT_EQ(row->CurHeroId(), 1011u);
    auto* dmg = hud->CreateWidgetByType<HeroDmgItem>(hud->transform(), true);
    ASSERT_NE(dmg, nullptr);
    // No damage has been recorded for the hero, so both the total and the single value must read
    // "0", not stay empty.
    dmg->Init(1011);
    EXPECT_EQ(TextOf(dmg->m_textTotalDmg), "0");
    EXPECT_EQ(TextOf(dmg->m_textSingleDmg), "0");
}

TEST_F(BattleViewsTest, TheNumbersSizeFitterFollowsTheRowsIconAndTheDamagesKind) {
    ASSERT_TRUE(StartSampleBattle(10101));
    // Set explicitly, so the test does not rest on the stored setting for damage numbers.
    FloatingTipsCtrl::SetShowBattleDamageTips(true);
    const Engine::Vector3 at{0, 0, 0};
    BattleCore::DamageInfo hit;
    hit.damage = 120;
    FloatingTipsCtrl::CreateDamageTips(&at, &hit, 0);
    // Exactly one tip must be queued, so front() is sure to be the one of this hit.
    ASSERT_EQ(FloatingTipsCtrl::Queue().size(), 1u);
    const DamageTips& tip = *FloatingTipsCtrl::Queue().front();
    ASSERT_NE(tip.Object(), nullptr);
    // The sample direct-hit row has no attribute icon: the fitter is switched off.
    EXPECT_FALSE(tip.SizeFitterOn());
}

TEST_F(BattleViewsTest, ALearntTechniqueSlotShowsItsLookAndTheHighestStackOfItsBuff) {
    ASSERT_TRUE(StartSampleBattle(10101));
    PlaceHeroes();
    BattleMainUI* hud = Hud();
    ASSERT_NE(hud, nullptr);
    auto* widget = hud->CreateWidgetByType<BattleEquipWidget>(hud->transform(), true);
    ASSERT_NE(widget, nullptr);
    // The widget makes all six slots at once, and a slot without a technique hides its button.
    ASSERT_EQ(widget->Items().size(), 6u);
    TeamEquipItem* slot = widget->Items()[0];
    EXPECT_FALSE(Shown(slot->m_btnClick)) << "nothing learnt yet";
    // Technique 201 has a tag but counts no buff, so the tag shows and the stack number stays
    // hidden; 202 below is the reverse.
    slot->SetValue(201);
    EXPECT_TRUE(Shown(slot->m_btnClick));
    EXPECT_TRUE(Shown(slot->m_imgTag));
    EXPECT_EQ(TextOf(slot->m_textTag), "进阶");
    EXPECT_FALSE(Shown(slot->m_textBuffStackCount));
    // Technique 202 counts the stacks of buff 901, which no hero carries.
    slot->SetValue(202);
    EXPECT_FALSE(Shown(slot->m_imgTag));
    EXPECT_TRUE(Shown(slot->m_textBuffStackCount));
    // A technique that counts stacks shows "0" when no hero carries the buff; the number is not
    // hidden.
    EXPECT_EQ(TextOf(slot->m_textBuffStackCount), "0");
    // The slot was filled just before, so this also checks that an unknown id clears what it
    // showed.
    slot->SetValue(9999);
    EXPECT_FALSE(Shown(slot->m_btnClick)) << "an id without a technique is an empty slot";
}


// The speed button steps the speed only with the double-speed privilege, back to 1 past the maximum, and
// its picture follows; without it the power's lock text shows. The auto-attack button asks the first hero
// alone.
TEST_F(BattleViewsTest, TheSpeedButtonWrapsAtTheMaximumAndAutoAttackFollowsTheFirstHero) {
    // The privileges live in a singleton, so what an earlier test granted is cleared before the
    // locked button is tried.
    PrivilegeDataMgr::Instance().ClearData();
    ASSERT_TRUE(StartSampleBattle(10101));
    PlaceHeroes();
    // An assertion that fails inside PlaceHeroes ends the helper alone; this stops the test too.
    ASSERT_FALSE(HasFatalFailure());
    BattleMainUI* hud = Hud();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->GetMyBattlePlayer(), nullptr);
    EXPECT_EQ(hud->GetMyBattlePlayer(), BattleCoreSys::Instance().GetCurBattlePlayer());
    BattleSys& session = BattleSys::Instance();
    EXPECT_EQ(SpriteOf(hud->m_imgSpeedOn), "jn_btn_beishu1");

    hud->OnClickSpeed();
    Frame();
    // Without the privilege the press leaves the speed at 1 and shows a tip instead.
    EXPECT_EQ(session.GameSpeed(), 1);
    EXPECT_TRUE(TipShown("开通特权后可使用二倍速")) << "power 15's lock text";
    // Privilege 15 alone allows a maximum of 2, so two presses go from 1 to 2 and back to 1.
    Grant({15});
    hud->OnClickSpeed();
    EXPECT_EQ(session.GameSpeed(), 2);
    EXPECT_GT(Engine::Time::timeScale(), 1.f) << "the double speed applies at once";
    EXPECT_EQ(SpriteOf(hud->m_imgSpeedOn), "jn_btn_beishu2");
    hud->OnClickSpeed();
    EXPECT_EQ(session.GameSpeed(), 1) << "past the maximum the default speed";
    EXPECT_EQ(SpriteOf(hud->m_imgSpeedOn), "jn_btn_beishu1");
    // With privilege 4 added the maximum is 3, so the same two presses now go from 1 to 2 to 3
    // without wrapping.
    Grant({15, 4});
    hud->OnClickSpeed();
    hud->OnClickSpeed();
    EXPECT_EQ(session.GameSpeed(), 3);
    EXPECT_EQ(SpriteOf(hud->m_imgSpeedOn), "jn_btn_beishu3");
    EXPECT_EQ(ClientSaveData::Instance().GetSaveData<ActorSaveData>().LastGameSpeed, 3) << "each press is saved";

    const std::vector<BattleCore::HeroEntity*> heroes = BattleHeroEntities();
    ASSERT_GE(heroes.size(), 2u);
    // The first hero forbids auto-attack and the second allows it. A check that accepted any hero
    // would switch it on, so the refusal proves that the first one decides.
    heroes[0]->ActorData_().AttrData().AutoFight = 0;
    heroes[1]->ActorData_().AttrData().AutoFight = 1;
    session.SetAutoAtkValue(false);
    hud->OnClickAutoAtk();
    Frame();
    EXPECT_FALSE(session.AutoAtk()) << "the first hero forbids it, whatever the next allows";
    EXPECT_TRUE(TipShown(G::R(BattleMainUI::kTextAutoFightLocked)));
    // Now the first hero allows it, so one press switches it on and the next switches it off
    // again, and the picture follows both times.
    heroes[0]->ActorData_().AttrData().AutoFight = 1;
    hud->OnClickAutoAtk();
    EXPECT_TRUE(session.AutoAtk());
    EXPECT_EQ(SpriteOf(hud->m_imgAutoAtk), "jn_btn_zidong2");
    hud->OnClickAutoAtk();
    EXPECT_FALSE(session.AutoAtk());
    EXPECT_EQ(SpriteOf(hud->m_imgAutoAtk), "jn_btn_zidong1");
    PrivilegeDataMgr::Instance().ClearData();
    // Speed and privileges outlive the test in their singletons, so both are put back to their
    // starting state.
    session.SetGameSpeed(1);
}

// A won stage disables the pause button until one of the four logic events re-enables it.
TEST_F(BattleViewsTest, AWonStageDisablesThePauseButtonUntilTheNextStageEvent) {
    ASSERT_TRUE(StartSampleBattle(10101));
    BattleMainUI* hud = Hud();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->PauseEnabled());
    struct Case {
        const char* what;
        std::function<void(IBattleLogicEvent&)> raise;
    };
    // Each entry raises one event through the interface; the four are tried one by one, since any
    // of them alone must bring the button back.
    const Case cases[] = {
        {"stage change", [](IBattleLogicEvent& e) { e.OnLevelStageChg(false); }},
        {"wait-match change", [](IBattleLogicEvent& e) { e.OnWaitMatchStageChg(); }},
        {"grid change", [](IBattleLogicEvent& e) { e.OnRefreshGridDataChg(); }},
        {"new technique", [](IBattleLogicEvent& e) { e.OnLearnNewGPSkill(); }},
    };
    for (const Case& c : cases) {
        // Disables the button again at the start of each pass, so every event is tested from the
        // disabled state and not from the result of the one before.
        ViewsUi().ShowWinLevelUI();
        EXPECT_FALSE(hud->PauseEnabled()) << c.what;
        EXPECT_TRUE(Shown(hud->m_btnPause)) << "the button stays visible";
        c.raise(*GameEvent::Get<IBattleLogicEvent>());
        EXPECT_TRUE(hud->PauseEnabled()) << c.what;
    }
}

// A world-boss level shows the boss panel with neither kill counter nor time bars; a level without a
// collectable drop has no drop counter to fly booty to.
TEST_F(BattleViewsTest, AWorldBossLevelHidesTheCountersAndALevelWithoutDropHasNoCounter) {
    ASSERT_TRUE(StartSampleBattle(10101));
    BattleSys& session = BattleSys::Instance();
    // Switches the level data to the world-boss level without starting another battle; the HUD
    // opened next reads its layout from this data.
    ASSERT_TRUE(session.DataMgr().InitBaseInfo(90101, 1));
    // Type 2 is the world-boss chapter type, kChapterWorldBoss.
    ASSERT_EQ(session.DataMgr().ChapterType(), 2);
    BattleMainUI* hud = Hud();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(Shown(hud->m_tfWorldBoss));
    EXPECT_FALSE(Shown(hud->m_goKillNumBg));
    EXPECT_FALSE(Shown(hud->m_goimgProgressBg));
    EXPECT_FALSE(Shown(hud->m_goWorldBossProgressBg));
    EXPECT_NE(hud->NumTextTran(), nullptr) << "level 90101 collects gold";
    // The boss time bar is hidden when the HUD opens and appears only with this call.
    hud->ShowWorldBossCountDown();
    EXPECT_TRUE(Shown(hud->m_goWorldBossProgressBg));
    // The next level needs a HUD built from its own data, so the first one is closed and a frame
    // passes before the level data changes.
    hud->Close();
    Frame();

    ASSERT_TRUE(session.DataMgr().InitBaseInfo(70001, 1));
    hud = Hud();
    ASSERT_NE(hud, nullptr);
    // Level 70001 has no collectable drop, so there is no counter to fly to; callers of
    // NumTextTran must take null. The ordinary time bar is back on this level.
    EXPECT_EQ(hud->NumTextTran(), nullptr);
    EXPECT_TRUE(Shown(hud->m_goimgProgressBg));
}

// The drop counter's icon: a currency kind without an item shows its currency's icon, an item its own;
// a kind below 1 hides the counter.
TEST_F(BattleViewsTest, TheDropCounterShowsTheIconOfItsCurrencyOrItem) {
    BattleMainUI* hud = Hud();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->m_itemBootyNumBg, nullptr);
    // The counter is made from the HUD's own template, but by the test itself, so it exists
    // although no level with a drop is loaded.
    auto* counter = hud->CreateWidgetByTemplate<BattleDropItem>(hud->m_itemBootyNumBg, hud->m_tfShowNum, true);
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(counter->m_imgIcon, nullptr);
    // A count of 7 is shown first, so the "0" below proves that RefreshData starts the count
    // again.
    counter->RefreshCollectNum(7);
    // Kind 2 with item 0 takes the currency's icon. In the next call item 1001 is given, and its
    // icon wins over that of kind 1.
    counter->RefreshData(2, 0);
    EXPECT_EQ(SpriteOf(counter->m_imgIcon), "icon_gold");
    EXPECT_EQ(counter->m_textNum->text(), "0");
    counter->RefreshData(1, 1001);
    EXPECT_EQ(SpriteOf(counter->m_imgIcon), "item_exp");
    // Kind 0 is below 1, so the counter's whole object is switched off, not just its icon.
    counter->RefreshData(0, 0);
    EXPECT_FALSE(counter->gameObject()->activeSelf());
}

}  // namespace
}  // namespace KyvGame::BattleScreensTest
