#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "battle/actor/ActorEntity.h"
#include "battle_client/actors/ActorManager.h"
#include "battle_client/actors/ActorStatusBars.h"
#include "battle_client/actors/ActorsTestUtil.h"
#include "battle_client/actors/GameMonsterActor.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/effects/ActorVisuals.h"
#include "battle_client/effects/DialogTips.h"
#include "battle_client/effects/EffectSys.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/Bubble.h"
#include "config/schema/Monster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame::ActorsTest {
namespace {

// The sample battle with the UI manager of the client, so bubbles find their shared root on its canvas.
class DialogTipsBattleTest : public ActorsBattleFixture {
protected:
    void SetUp() override {
        ActorsBattleFixture::SetUp();
        EffectSys::Instance().ResetForTests();
        EffectSys::Instance().OnInit();
        ActorVisuals::InstallBattleClientHooks();
        UISys::Instance().ResetForTests();
        ASSERT_TRUE(UISys::Instance().OnInit());
        ASSERT_NE(UISys::Mgr()->CanvasTrans(), nullptr);
    }
    void TearDown() override {
        for (auto& [cfg, bubbles] : m_savedBubbles) cfg->Bubbles = bubbles;
        m_savedBubbles.clear();
        EffectSys::Instance().ResetForTests();
        ActorsBattleFixture::TearDown();
        UISys::Instance().ResetForTests();
    }
    void Frame(float dt = 1.0f / 30.0f) override {
        ActorsBattleFixture::Frame(dt);
        EffectSys::Instance().OnLateUpdate();
    }
    // Gives every sample monster row these triggers until the test ends. The rows are the loaded
    // table's own, so the actors made from them read the change.
    void SetAllMonsterBubbles(std::array<int32_t, 5> bubbles) {
        for (uint32_t id : {2001u, 2002u, 2003u, 2004u, 2011u, 2012u, 2013u, 2021u, 2022u, 2023u, 2031u}) {
            const ResDef::MonsterCfg* row = MonsterConfigMgr::Instance().GetMonsterCfg(id);
            if (row == nullptr) continue;
            auto* cfg = const_cast<ResDef::MonsterCfg*>(row);
            m_savedBubbles.emplace_back(cfg, cfg->Bubbles);
            cfg->Bubbles = bubbles;
        }
    }
    std::vector<GameMonsterActor*> LiveMonsters() const {
        std::vector<GameMonsterActor*> out;
        for (const auto& [id, actor] : ActorManager::Instance().GetAllActor()) {
            auto* monster = dynamic_cast<GameMonsterActor*>(actor);
            if (!GameActor::IsNull(actor) && monster && actor->BindEntity) out.push_back(monster);
        }
        return out;
    }
    GameMonsterActor* FirstBoss() {
        for (int i = 0; i < 900; ++i) {
            Frame();
            for (GameMonsterActor* monster : LiveMonsters())
                if (monster->BindEntity->IsBoss()) return monster;
        }
        return nullptr;
    }

private:
    std::vector<std::pair<ResDef::MonsterCfg*, std::array<int32_t, 5>>> m_savedBubbles;
};

float TextAlpha(const DialogTips& tips) { return tips.TextDialog() ? tips.TextDialog()->color().a : -1; }

Engine::Image* BubbleImage(const DialogTips& tips) {
    Engine::Transform* bubble = tips.DialogObject() ? tips.DialogObject()->transform()->Find("bubble") : nullptr;
    return bubble ? bubble->sceneObject()->GetComponent<Engine::Image>() : nullptr;
}

// A boss whose config lists [3, 0, 3, 5] gets its bubbles when it enters and plays trigger 3, then 5,
// each once: shown after the trigger's delay, 1 s of fade-in, full until the talk's time, 1 s of
// fade-out; the next waits its own delay. Monsters that are not bosses never talk.
TEST_F(DialogTipsBattleTest, ABossPlaysItsConfiguredTriggersInOrderWithTheirFadesAndDelays) {
    SetAllMonsterBubbles({3, 0, 3, 5, 0});
    ASSERT_TRUE(StartLocalBattle(10101));
    GameMonsterActor* boss = FirstBoss();
    ASSERT_NE(boss, nullptr);
    for (GameMonsterActor* monster : LiveMonsters())
        EXPECT_EQ(monster->GetCmpt<DialogTips>() != nullptr, monster->BindEntity->IsBoss()) << monster->GetActorConfigId();
    DialogTips* tips = boss->GetCmpt<DialogTips>();
    ASSERT_NE(tips, nullptr) << "attached when the boss entered";
    EXPECT_EQ(tips->BubbleList(), (std::vector<int32_t>{3, 5})) << "0 and the repeated 3 are skipped";
    EXPECT_EQ(tips->CurrentIndex(), 0);
    ASSERT_NE(tips->TalkCfg(), nullptr);
    EXPECT_EQ(tips->TalkCfg()->TalkID, 301);
    EXPECT_FALSE(tips->Visible()) << "waiting for the trigger's delay";

    struct Seen {
        int32_t talk = 0;
        float shown = -1, full = -1, fadeOut = -1, hidden = -1;
        float alphaWhileFull = -1;
    };
    std::vector<Seen> seen;
    BattleCoreSys& core = BattleCoreSys::Instance();
    const float start = core.GetBattleTime();
    bool wasVisible = false, wasFading = false;
    for (int i = 0; i < 900 && (seen.size() < 2 || seen.back().hidden < 0); ++i) {
        Frame();
        ASSERT_FALSE(GameActor::IsNull(boss)) << "the boss stays for the whole talk";
        ASSERT_NE(boss->BindEntity->CurrState(), BattleCore::ActorStateID::Die);
        const float now = core.GetBattleTime() - start;
        if (tips->Visible() && !wasVisible) seen.push_back({tips->TalkCfg()->TalkID, now});
        if (!seen.empty()) {
            Seen& s = seen.back();
            if (tips->Visible() && s.full < 0 && !tips->FadingIn()) s.full = now;
            if (s.full >= 0 && s.fadeOut < 0 && tips->Visible()) s.alphaWhileFull = TextAlpha(*tips);
            if (tips->FadingOut() && !wasFading) s.fadeOut = now;
            if (!tips->Visible() && wasVisible) s.hidden = now;
        }
        wasVisible = tips->Visible();
        wasFading = tips->FadingOut();
    }
    ASSERT_EQ(seen.size(), 2u) << "one bubble per distinct trigger";
    EXPECT_EQ(seen[0].talk, 301);
    EXPECT_TRUE(seen[1].talk == 501 || seen[1].talk == 502) << seen[1].talk;
    const float frame = 0.1f;
    struct Expect {
        float delay, dur;
    };
    const Expect expect[] = {{2, 4}, {1, 2}};  // trigger 3 waits 2 s for talk 301; trigger 5 waits 1 s
    for (size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const float before = k == 0 ? 0 : seen[0].hidden;
        EXPECT_NEAR(seen[k].shown - before, expect[k].delay, frame);
        EXPECT_NEAR(seen[k].full - seen[k].shown, 1, frame) << "a 1 s fade-in";
        EXPECT_NEAR(seen[k].alphaWhileFull, 1, 1e-4f);
        EXPECT_NEAR(seen[k].fadeOut - seen[k].shown, expect[k].dur, frame) << "the talk's battle time";
        EXPECT_NEAR(seen[k].hidden - seen[k].fadeOut, 1, frame) << "a 1 s fade-out";
    }
    EXPECT_NEAR(TextAlpha(*tips), 0, 1e-4f);
    EXPECT_EQ(tips->CurrentIndex(), 1);

    // The list is used up: the component stays idle.
    for (int i = 0; i < 150; ++i) Frame();
    EXPECT_FALSE(tips->Visible());
    EXPECT_FALSE(tips->FadingIn());
    EXPECT_EQ(tips->CurrentIndex(), 1);
}

// A mirrored talk turns the bubble image and its text half a turn about the vertical axis and puts the
// bubble at that talk's offsets from the boss.
TEST_F(DialogTipsBattleTest, AMirroredTalkTurnsHalfATurnAndUsesItsOwnOffsets) {
    SetAllMonsterBubbles({});  // the sample boss would talk on its own
    ASSERT_TRUE(StartLocalBattle(10101));
    GameMonsterActor* boss = FirstBoss();
    ASSERT_NE(boss, nullptr);
    DialogTips* tips = boss->AddCmpt<DialogTips>();
    ASSERT_NE(tips, nullptr);
    ASSERT_NE(BubbleImage(*tips), nullptr);
    struct Case {
        int32_t trigger;
        float eulerY, offsetX, offsetZ;
    };
    // Talk 301 is upright at (1.5, 2); trigger 5's talks 501 and 502 are mirrored at (-1.5, 2).
    const Case cases[] = {{3, 0, 1.5f, 2}, {5, 180, -1.5f, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger);
        tips->SetBubbleList({c.trigger});
        tips->SetTalkGroup();
        for (int i = 0; i < 120 && !tips->Visible(); ++i) Frame();
        ASSERT_TRUE(tips->Visible());
        EXPECT_NEAR(tips->TalkCfg()->OffSetX, c.offsetX, 1e-4f);
        EXPECT_NEAR(tips->TextDialog()->transform()->localEulerAngles().y, c.eulerY, 0.01f);
        EXPECT_NEAR(BubbleImage(*tips)->transform()->localEulerAngles().y, c.eulerY, 0.01f);
        const Engine::Vector3 want = UISys::ConvertToUISpace(boss->Position() + Engine::Vector3(c.offsetX, 0, c.offsetZ));
        const Engine::Vector3 got = tips->DialogObject()->transform()->position();
        EXPECT_NEAR(got.x, want.x, 1e-3f);
        EXPECT_NEAR(got.y, want.y, 1e-3f);
        for (int i = 0; i < 300 && tips->Visible(); ++i) Frame();
        ASSERT_FALSE(tips->Visible());
    }
}

// A dead boss's bubble does not start fading out: it stays until its actor goes.
TEST_F(DialogTipsBattleTest, ADeadBossesBubbleDoesNotFadeOut) {
    SetAllMonsterBubbles({});  // the sample boss would talk on its own
    ASSERT_TRUE(StartLocalBattle(10101));
    GameMonsterActor* boss = FirstBoss();
    ASSERT_NE(boss, nullptr);
    DialogTips* tips = boss->AddCmpt<DialogTips>();
    tips->SetBubbleList({5});
    tips->SetTalkGroup();
    for (int i = 0; i < 120 && !tips->Visible(); ++i) Frame();
    ASSERT_TRUE(tips->Visible());
    const BattleCore::ActorStateID state = boss->BindEntity->CurrState();
    boss->BindEntity->SetCurrState(BattleCore::ActorStateID::Die);
    BattleCoreSys& core = BattleCoreSys::Instance();
    const float shownAt = core.GetBattleTime();
    for (int i = 0; i < 300 && core.GetBattleTime() < shownAt + 5; ++i) Frame();
    ASSERT_GE(core.GetBattleTime(), shownAt + 5) << "well past the talk's 2 s";
    EXPECT_FALSE(tips->FadingOut());
    EXPECT_TRUE(tips->Visible());
    EXPECT_NEAR(TextAlpha(*tips), 1, 1e-4f);
    boss->BindEntity->SetCurrState(state);
}

// Every boss's bubble hangs under one root, made once on the UI canvas and drawn just above the HP bars;
// a boss that goes takes its bubble and leaves the root.
TEST_F(DialogTipsBattleTest, TwoBossesShareOneBubbleRootDrawnAboveTheHpBars) {
    SetAllMonsterBubbles({});  // the sample boss would talk on its own
    ASSERT_TRUE(StartLocalBattle(10101));
    GameMonsterActor* boss = FirstBoss();
    ASSERT_NE(boss, nullptr);
    UIManager* mgr = UISys::Mgr();
    ASSERT_EQ(mgr->DialogRootTransform.get(), nullptr) << "no bubble yet";
    // The HP bars' root, as the first bar makes it.
    Engine::Transform* hpRoot = HpBar::HpBarRoot();
    ASSERT_NE(hpRoot, nullptr);
    ASSERT_EQ(mgr->HpRootTransform.get(), hpRoot);
    Engine::Canvas* hpCanvas = hpRoot->sceneObject()->GetComponent<Engine::Canvas>();
    ASSERT_NE(hpCanvas, nullptr) << "the template carries its canvas";
    hpCanvas->SetOverrideSorting(true);
    hpCanvas->SetSortingOrder(7);

    // A second talker: another monster when one is there, else a hero (the sample wave holds one boss).
    GameActor* other = nullptr;
    for (GameMonsterActor* monster : LiveMonsters())
        if (monster != boss) other = monster;
    for (GameActor* hero : ActorManager::Instance().GetAllHeroActors())
        if (other == nullptr && !GameActor::IsNull(hero)) other = hero;
    ASSERT_NE(other, nullptr);
    DialogTips* first = boss->AddCmpt<DialogTips>();
    DialogTips* second = other->AddCmpt<DialogTips>();
    ASSERT_NE(first->DialogObject(), nullptr);
    ASSERT_NE(second->DialogObject(), nullptr);

    Engine::Transform* root = mgr->DialogRootTransform.get();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(first->DialogObject()->transform()->parent(), root);
    EXPECT_EQ(second->DialogObject()->transform()->parent(), root);
    Engine::Transform* layer = mgr->RootCanvas()->transform();
    EXPECT_EQ(root->parent(), layer) << "on the UI canvas, beside the HP bars";
    EXPECT_EQ(hpRoot->parent(), layer);
    int roots = 0;
    for (int i = 0; i < layer->childCount(); ++i) roots += layer->GetChild(i)->sceneObject()->name() == "DialogTipRoot" ? 1 : 0;
    EXPECT_EQ(roots, 1) << "made once";
    Engine::Canvas* rootCanvas = root->sceneObject()->GetComponent<Engine::Canvas>();
    ASSERT_NE(rootCanvas, nullptr);
    EXPECT_TRUE(rootCanvas->overrideSorting());
    EXPECT_EQ(rootCanvas->sortingOrder(), 8) << "one above the HP bars";
    EXPECT_NEAR(root->localScale().x, 1, 1e-5f);

    other->RemoveCmpt<DialogTips>();
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(mgr->DialogRootTransform.get(), root) << "the root stays";
    EXPECT_EQ(first->DialogObject()->transform()->parent(), root);
    EXPECT_EQ(root->childCount(), 1);
}

// With the sample tables as shipped, the first chapter's boss talks on its own. With an HP root made
// from its template before the boss comes, the bubble root sorts one above that root's canvas, on the
// same layer, so the bubble is drawn over the bars.
TEST_F(DialogTipsBattleTest, TheSampleBossTalksAboveTheHpBars) {
    ASSERT_TRUE(StartLocalBattle(10101));
    Engine::Transform* hpRoot = HpBar::HpBarRoot();
    ASSERT_NE(hpRoot, nullptr);
    UIManager* mgr = UISys::Mgr();
    ASSERT_EQ(mgr->DialogRootTransform.get(), nullptr) << "the boss has not come yet";
    Engine::Canvas* hpCanvas = hpRoot->sceneObject()->GetComponent<Engine::Canvas>();
    ASSERT_NE(hpCanvas, nullptr) << "the HP root's template carries its canvas";
    EXPECT_FALSE(hpCanvas->overrideSorting()) << "the bars keep the UI canvas's order";
    EXPECT_EQ(hpCanvas->sortingOrder(), mgr->RootCanvas()->sortingOrder());

    GameMonsterActor* boss = FirstBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->GetActorConfigId(), 2004u);
    DialogTips* tips = boss->GetCmpt<DialogTips>();
    ASSERT_NE(tips, nullptr) << "the sample row lists the boss's triggers";
    EXPECT_EQ(tips->BubbleList(), (std::vector<int32_t>{3, 5}));
    for (int i = 0; i < 120 && !tips->Visible(); ++i) Frame();
    ASSERT_TRUE(tips->Visible());
    ASSERT_NE(tips->TextDialog(), nullptr);
    EXPECT_EQ(tips->TextDialog()->text(), "此路是我开！");
    EXPECT_TRUE(tips->DialogObject()->activeInHierarchy());

    Engine::Transform* root = mgr->DialogRootTransform.get();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(tips->DialogObject()->transform()->parent(), root);
    EXPECT_EQ(root->parent(), hpRoot->parent()) << "both on the UI canvas";
    Engine::Canvas* rootCanvas = root->sceneObject()->GetComponent<Engine::Canvas>();
    ASSERT_NE(rootCanvas, nullptr);
    EXPECT_TRUE(rootCanvas->overrideSorting());
    EXPECT_EQ(rootCanvas->sortingLayerID(), hpCanvas->sortingLayerID());
    EXPECT_EQ(rootCanvas->sortingOrder(), hpCanvas->sortingOrder() + 1);
}

}  // namespace
}  // namespace KyvGame::ActorsTest
