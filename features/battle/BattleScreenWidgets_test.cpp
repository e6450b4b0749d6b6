// The HUD's small pieces: boss bars and their music, the banners, the combo counter, the boss
// countdown, the world-boss time, the rising attribute tips, the stage cut, and the stage strip's
// layout with the star-task, life and score widgets.

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "battle/frame/EntityVisualParams.h"
#include "battle_client/session/BattleSys.h"
#include "core/events/GameEvent.h"
#include "core/services/ScriptBehaviour.h"
#include "core/events/schema/UIEventsAToH.h"
#include "engine/Asset.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "features/battle/BattleBossWidgets.h"
#include "features/battle/BattleMainUI.h"
#include "features/battle/BattleScreensHooks.h"
#include "features/battle/BattleScreensTestUtil.h"
#include "features/battle/BattleSmallWidgets.h"
#include "features/battle/DropItemsCtrl.h"
#include "features/battle/LevelNodeUI.h"
#include "ui/framework/kit/UIEffectGo.h"

namespace KyvGame::BattleScreensTest {
namespace {

// Looks the interface up again on each call and dereferences it unchecked, so a battle UI handler
// must be registered by then. Most tests raise HUD actions through it, as the game's own events
// do, let frames run, and then read the windows, widgets and recorded sounds. A few pure
// formatting and layout functions are called directly instead.
IBattleUI& WidgetsUi() { return *GameEvent::Get<IBattleUI>(); }

// A boss bar that dies when told, as the presentation's bars report it.
class FakeBossBar final : public BossHpBar {
public:
    // A bar whose boss is still alive ignores a new Init and keeps its boss; only a fresh bar (id
    // 0) or a dead one takes the next. Tests that send a second wave must therefore kill the bars
    // first, or the old ids stay.
    void Init(int32_t index, int32_t count, uint32_t monsterId, int32_t) override {
        if (monsterId_ != 0 && !dead) return;
        this->index = index;
        this->count = count;
        monsterId_ = monsterId;
        dead = false;
    }
    // Holds a single callback: a later call replaces the earlier one, and RemoveDieCB leaves it
    // empty, which HasDieCallback then reports.
    void SetDieCallback(std::function<void()> onDie) override { m_onDie = std::move(onDie); }
    void RemoveDieCB() override { m_onDie = nullptr; }
    bool IsDie() const override { return dead; }
    void SetShown(bool show) override { shown = show; }
    bool HasDieCallback() const { return static_cast<bool>(m_onDie); }
    // Marks the bar dead before telling the listener, so a listener that asks IsDie on its bars
    // counts this one as well. With the order turned round, the last death would still see a
    // living boss.
    void Die() {
        dead = true;
        if (m_onDie) m_onDie();
    }
    int32_t index = 0, count = 0;
    uint32_t monsterId_ = 0;
    bool dead = false;
    bool shown = true;

private:
    std::function<void()> m_onDie;
};

// Serves the UI bundles and records the music and world sounds the widgets ask for, so a test can
// compare ids in the order they were played.
class BattleWidgetsTest : public BattleScreensFixture {
protected:
    // The recorders go in before any test opens a window, because opening the HUD already plays
    // music.
    void SetUp() override {
        BattleScreensFixture::SetUp();
        StartBundleResources();
        // The battle's UI effects, as the client's bundles serve them.
        ServeUiFiles("Effect/ui/battle");
        BattleScreensHooks::PlayUiBgm = [this](int32_t id) { bgm.push_back(id); };
        BattleScreensHooks::PlayWorldSound = [this](int32_t id) { sounds.push_back(id); };
    }
    // Drops are destroyed first, while the bundle resources and the fixture are still up. The
    // hooks are static and hold this fixture, or locals of a test body that has already returned,
    // so they must be cleared before anything calls them again.
    void TearDown() override {
        DropItemsCtrl::Destroy();
        BattleScreensHooks::ResetAll();
        BattleScreensFixture::TearDown();
        StopBundleResources();
    }
    // Opens the HUD through the event and gives it one frame. The result can be null, and gtest's
    // ASSERT macros can't be used in a function that returns a value, so each caller checks the
    // pointer itself.
    BattleMainUI* Hud() {
        WidgetsUi().ShowBattleMainUI();
        Frame();
        return Window<BattleMainUI>();
    }
    // Music ids in order of play. Opening the HUD adds one, so tests that look at later music
    // clear the list first.
    std::vector<int32_t> bgm;
    // World sounds only; UI sounds go through another hook, which the normal wave test records for
    // itself.
    std::vector<int32_t> sounds;
};

// Walks one widget through three states: bosses without actors, two bosses with small bars, and
// one boss with the large bar. Music id 3 is the one the HUD starts with, so seeing it again means
// the battle music is back.
TEST_F(BattleWidgetsTest, BossBarsShowOnlyBossesWithActorsAndTheMusicReturnsWhenAllAreDead) {
    std::vector<FakeBossBar*> bars;
    BattleScreensHooks::CreateBossHpBar = [&bars](UIWindowWidget&, Engine::Transform*, bool) {
        auto bar = std::make_unique<FakeBossBar>();
        // Ownership goes to the widget with the returned pointer; the list keeps only raw
        // pointers, good for as long as the widget keeps its bars.
        bars.push_back(bar.get());
        return std::unique_ptr<BossHpBar>(std::move(bar));
    };
    BattleMainUI* hud = Hud();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(bgm, std::vector<int32_t>{3}) << "the HUD's battle music";
    bgm.clear();
    BattleMainBoosHpWidget* widget = hud->BossHpWidget();
    ASSERT_NE(widget, nullptr);
    BattleCore::LevelBossEnterShowHpData data;
    data.AllBossCount = 2;
    data.BossIdList = {501, 502};
    // No actor yet: an empty, visible widget.
    widget->SetValue(&data);
    EXPECT_TRUE(widget->Visible());
    EXPECT_TRUE(bars.empty());
    // With this hook every id but 0 has an actor, so the same data that made no bar a moment ago
    // now makes two.
    BattleScreensHooks::HasBossActor = [](uint32_t id) { return id != 0; };
    widget->SetValue(&data);
    ASSERT_EQ(widget->MultipleCount(), 2u);
    EXPECT_TRUE(Shown(widget->m_tfMultipleHp));
    EXPECT_FALSE(Shown(widget->m_tfSingleHp));
    // Bar numbers count from 1, so the second bar in the list has index 2 of 2.
    EXPECT_EQ(bars[1]->index, 2);
    EXPECT_EQ(bars[1]->count, 2);
    // The first death leaves one boss alive and must not touch the music; the second brings it
    // back and hides the group.
    bars[0]->Die();
    EXPECT_TRUE(bgm.empty()) << "one of two bosses is down";
    bars[1]->Die();
    EXPECT_EQ(bgm, std::vector<int32_t>{3});
    EXPECT_FALSE(Shown(widget->m_tfMultipleHp));
    // A single boss gets the large bar; its death brings the music back too.
    data.AllBossCount = 1;
    // The 0 has no actor under the hook above, so only 503 can get a bar.
    data.BossIdList = {503, 0};
    widget->SetValue(&data);
    ASSERT_NE(widget->SingleBar(), nullptr);
    EXPECT_TRUE(Shown(widget->m_tfSingleHp));
    // The cast holds because the hook makes nothing but FakeBossBar. The music list was not
    // cleared since the pair died, hence two entries of 3 below.
    static_cast<FakeBossBar*>(widget->SingleBar())->Die();
    EXPECT_EQ(bgm, (std::vector<int32_t>{3, 3}));
    EXPECT_FALSE(Shown(widget->m_tfSingleHp));
}

// Sends waves of three, two and three bosses to one widget. Bars are reused by position, so a bar
// left over from a larger wave must lose both its place on screen and its die callback, or the
// smaller wave would wait for a boss it doesn't have.
TEST_F(BattleWidgetsTest, AnEventWithFewerBossesHidesTheSpareBarsAndTheMusicWaitsOnlyForItsOwn) {
    std::vector<FakeBossBar*> bars;
    BattleScreensHooks::CreateBossHpBar = [&bars](UIWindowWidget&, Engine::Transform*, bool) {
        auto bar = std::make_unique<FakeBossBar>();
        bars.push_back(bar.get());
        return std::unique_ptr<BossHpBar>(std::move(bar));
    };
    BattleScreensHooks::HasBossActor = [](uint32_t id) { return id != 0; };
    BattleMainUI* hud = Hud();
    ASSERT_NE(hud, nullptr);
    BattleMainBoosHpWidget* widget = hud->BossHpWidget();
    ASSERT_NE(widget, nullptr);
    BattleCore::LevelBossEnterShowHpData data;
    data.AllBossCount = 3;
    data.BossIdList = {601, 602, 603};
    widget->SetValue(&data);
    ASSERT_EQ(bars.size(), 3u);
    // All three must be dead before the next wave, since a living bar refuses new ids. Their
    // deaths also play the music, which is why the list is cleared next.
    for (FakeBossBar* bar : bars) bar->Die();
    bgm.clear();
    // The next wave has two bosses: the third bar goes out of sight and out of the count.
    data.AllBossCount = 2;
    data.BossIdList = {611, 612};
    widget->SetValue(&data);
    ASSERT_EQ(bars.size(), 3u) << "bars are reused, not made again";
    EXPECT_EQ(widget->MultipleCount(), 2u);
    EXPECT_TRUE(bars[0]->shown);
    EXPECT_TRUE(bars[1]->shown);
    EXPECT_FALSE(bars[2]->shown);
    EXPECT_FALSE(bars[2]->HasDieCallback());
    EXPECT_EQ(bars[1]->monsterId_, 612u);
    EXPECT_EQ(bars[1]->count, 2);
    EXPECT_TRUE(Shown(widget->m_tfMultipleHp));
    bars[0]->Die();
    EXPECT_TRUE(bgm.empty());
    // The second death is enough: the third bar, still dead from the first wave, takes no part in
    // the count.
    bars[1]->Die();
    EXPECT_EQ(bgm, std::vector<int32_t>{3}) << "both bosses of the wave are down";
    EXPECT_FALSE(Shown(widget->m_tfMultipleHp));
    // Three bosses again: the spare bar comes back for the third.
    data.AllBossCount = 3;
    data.BossIdList = {621, 622, 623};
    widget->SetValue(&data);
    EXPECT_EQ(widget->MultipleCount(), 3u);
    EXPECT_TRUE(bars[2]->shown);
    // The spare bar has been dead since the first wave, so it accepts 623 when it is called back.
    EXPECT_EQ(bars[2]->monsterId_, 623u);
    EXPECT_TRUE(bars[2]->HasDieCallback());
}

// Wave type 3 raises the start banner and changes the music to id 4. Showing it twice checks that
// the second showing replaces the four effects instead of adding four more.
TEST_F(BattleWidgetsTest, TheBossWaveShowsTheStartBannerBehindTheHudAndEachShowingKeepsOneOfEachEffect) {
    BattleMainUI* hud = Hud();
    ASSERT_NE(hud, nullptr);
    bgm.clear();
    BattleCore::LevelMonsterWaveParam wave;
    wave.waveType = 3;
    WidgetsUi().ShowMonsterWaveInfo(&wave);
    StartBattleUI* banner = hud->StartBanner();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->Visible());
    // Sibling 0 is drawn first in the UI, so everything else under the same parent covers the
    // banner.
    EXPECT_EQ(banner->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(banner->EffectCount(), 4u);
    EXPECT_EQ(bgm, std::vector<int32_t>{4});
    // A copy of the shared pointers keeps the old effect objects alive, so IsDestroyed can still
    // be asked after the banner has let them go.
    const std::vector<std::shared_ptr<WukGame::UIEffectGo>> first = banner->Effects();
    WidgetsUi().ShowMonsterWaveInfo(&wave);
    Frame();
    // The second showing plays the banner afresh: one effect under each of its four parents.
    ASSERT_EQ(banner->EffectCount(), 4u);
    EXPECT_EQ(banner->UIEffectCount(), 4u);
    const std::set<Engine::Transform*> parents = {banner->m_tfEffEnter, banner->m_tfText, banner->m_tfEffRole, banner->m_tfEffBg};
    std::set<Engine::Transform*> seen;
    for (const auto& effect : banner->Effects()) {
        ASSERT_FALSE(WukGame::UIEffectGo::IsNull(effect));
        seen.insert(effect->Parent());
    }
    // The set drops duplicates: two effects under one parent would leave it a parent short, even
    // though the count of four was right.
    EXPECT_EQ(seen, parents);
    for (const auto& effect : first) EXPECT_TRUE(effect->IsDestroyed()) << "the first showing's effects are gone";
}

// Wave type 1 goes to the HUD's own banner. The sound list shows whether a wave really raised it:
// 416 is added when the banner comes up, and not by a wave that finds it already up.
TEST_F(BattleWidgetsTest, ANormalWaveRaisesTheEnemyAttackBannerWithItsEffectOnceWhileItIsUp) {
    BattleMainUI* hud = Hud();
    ASSERT_NE(hud, nullptr);
    std::vector<int32_t> uiSounds;
    BattleScreensHooks::PlayUISound = [&uiSounds](int32_t id) { uiSounds.push_back(id); };
    BattleCore::LevelMonsterWaveParam wave;
    wave.waveType = 1;
    WidgetsUi().ShowMonsterWaveInfo(&wave);
    EXPECT_TRUE(Shown(hud->m_tfenemyAttack));
    // Held here so the same effect can be compared after the second wave and asked whether it was
    // destroyed after the third.
    const std::shared_ptr<WukGame::UIEffectGo> effect = hud->EnemyAttackEffect();
    ASSERT_FALSE(WukGame::UIEffectGo::IsNull(effect));
    EXPECT_EQ(effect->Parent(), hud->m_tfenemyAttack);
    EXPECT_EQ(uiSounds, std::vector<int32_t>{416});
    // A wave while the banner is still up changes nothing.
    WidgetsUi().ShowMonsterWaveInfo(&wave);
    EXPECT_EQ(hud->EnemyAttackEffect(), effect);
    EXPECT_EQ(uiSounds, std::vector<int32_t>{416});
    // The banner goes after the camera move's time; the next wave brings it back with a fresh effect only.
    Frames(40);
    EXPECT_FALSE(Shown(hud->m_tfenemyAttack));
    WidgetsUi().ShowMonsterWaveInfo(&wave);
    EXPECT_TRUE(Shown(hud->m_tfenemyAttack));
    EXPECT_TRUE(effect->IsDestroyed());
    ASSERT_FALSE(WukGame::UIEffectGo::IsNull(hud->EnemyAttackEffect()));
    EXPECT_EQ(uiSounds, (std::vector<int32_t>{416, 416}));
    const std::shared_ptr<WukGame::UIEffectGo> second = hud->EnemyAttackEffect();
    hud->Close();
    Frame();
    EXPECT_TRUE(second->IsDestroyed()) << "the HUD takes its banner effect with it";
}

// The banner's time runs on scaled time. The 50 frames before the pause and the 80 after it
// together outlast the banner, while the 120 paused frames between them must add nothing; if they
// counted, the window would already be gone at the check.
TEST_F(BattleWidgetsTest, TheStageWonBannerClosesAfterTwoBattleSecondsAndWaitsWhilePaused) {
    WidgetsUi().ShowWinLevelUI();
    Frame();
    WinLevelUI* w = Window<WinLevelUI>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(sounds, std::vector<int32_t>{265});
    EXPECT_FALSE(Shown(w->m_goeff_ui_jinji));
    Frames(50);
    EXPECT_TRUE(Shown(w->m_goeff_ui_jinji));
    Engine::Time::SetTimeScale(0);
    Frames(120);
    EXPECT_NE(Window<WinLevelUI>(), nullptr);
    Engine::Time::SetTimeScale(1);
    Frames(80);
    EXPECT_EQ(Window<WinLevelUI>(), nullptr);
}

// Follows the counter through a first hit, a visible combo, a hit during the fade, a full fade and
// a pause.
TEST_F(BattleWidgetsTest, TheComboShowsFromTheSecondHitFadesOutAndKeepsItsLastPlayedCount) {
    // The expected values fit the cube of what is left: at 0.5 that is 0.5 * 0.5 * 0.5 = 0.125.
    // Progress past 1 stays at 0 and doesn't turn negative.
    const std::vector<std::pair<float, float>> fades = {{0, 1}, {0.5f, 0.125f}, {1, 0}, {2, 0}};
    for (const auto& [p, alpha] : fades) EXPECT_FLOAT_EQ(BattleLianJiUI::FadeAlpha(p), alpha) << p;
    BattleMainUI* hud = Hud();
    ASSERT_NE(hud, nullptr);
    auto* combo = hud->CreateWidgetByType<BattleLianJiUI>(hud->transform(), true);
    ASSERT_NE(combo, nullptr);
    // Start fade 1 s, fade 0.5 s: ticks of 0.1 s.
    EXPECT_FLOAT_EQ(combo->TimerInterval(), 0.1f);
    // One hit is no combo yet: nothing plays and the text stays hidden until the second.
    combo->AddLianJiNum();
    Frame();
    EXPECT_FALSE(combo->IsPlaying());
    EXPECT_FALSE(Shown(combo->m_textLian));
    combo->AddLianJiNum();
    Frames(10);
    ASSERT_TRUE(combo->LoadOk());
    EXPECT_TRUE(combo->IsPlaying());
    EXPECT_EQ(combo->LastNum(), 2);
    EXPECT_FLOAT_EQ(combo->NumberAlpha(), 1);
    Frames(75);
    EXPECT_LT(combo->NumberAlpha(), 1.0f) << "fading";
    combo->AddLianJiNum();
    EXPECT_FLOAT_EQ(combo->NumberAlpha(), 1) << "a hit within the fade starts it again";
    Frames(120);
    EXPECT_FALSE(combo->IsPlaying());
    // The running count starts over once the fade ends, while the last played number keeps the 3.
    EXPECT_EQ(combo->CurNum(), 0);
    EXPECT_EQ(combo->LastNum(), 3);
    // Paused, nothing fades.
    combo->AddLianJiNum();
    combo->AddLianJiNum();
    Engine::Time::SetTimeScale(0);
    Frames(200);
    EXPECT_TRUE(combo->IsPlaying());
}

// A countdown of zero still appears and reads 0. The world boss bar stays hidden for as long as
// the countdown lives and comes up once it has gone.
TEST_F(BattleWidgetsTest, ABossCountdownOfZeroShowsZeroAndHandsOverToTheWorldBossBar) {
    BattleMainUI* hud = Hud();
    ASSERT_NE(hud, nullptr);
    WidgetsUi().ShowBossAppearCountdownUI(0);
    BossAppearCountdownUI* countdown = hud->BossCountdown();
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(TextOf(countdown->m_textCountdown), "距离Boss出场还有<color=yellow>0</color>秒");
    EXPECT_FALSE(Shown(hud->m_goWorldBossProgressBg));
    // Only one countdown per window.
    WidgetsUi().ShowBossAppearCountdownUI(5);
    // The second call, with 5, leaves the running countdown as it was, so it still stands at 0.
    EXPECT_EQ(countdown->Countdown(), 0);
    Frames(65);
    EXPECT_EQ(hud->BossCountdown(), nullptr);
    EXPECT_TRUE(Shown(hud->m_goWorldBossProgressBg));
}

// Fractions are cut towards zero, so 59.9 reads 00:59 and -0.5 becomes 0 and is still written.
// -1.5 becomes -1, which is refused with false; 125 is 2 * 60 + 5.
TEST_F(BattleWidgetsTest, TheWorldBossTimeIsWholeSecondsAndANegativeTimeLeavesTheText) {
    const std::vector<std::tuple<float, bool, std::string>> cases = {
        {59.9f, true, "00:59"}, {0, true, "00:00"}, {125, true, "02:05"}, {-0.5f, true, "00:00"}, {-1.5f, false, ""}};
    for (const auto& [t, changed, text] : cases) {
        std::string out;
        EXPECT_EQ(BattleWorldBossWidget::FormatLastTime(t, out), changed) << t;
        if (changed) {
            EXPECT_EQ(out, text) << t;
        }
    }
}

// Steps the tips by hand with no frame in between, so the elapsed time is exactly 1, then 1.49,
// then 1.5 seconds. The rise is measured from the starting height, 65 after one second, and the
// end puts the tips back there for their next use.
TEST_F(BattleWidgetsTest, AttributeTipsRiseWithinASecondAndVanishAtOneAndAHalf) {
    BattleMainUI* hud = Hud();
    ASSERT_NE(hud, nullptr);
    auto* tips = hud->CreateWidgetByType<BattleUpgradeHeroTips>(hud->transform(), true);
    ASSERT_NE(tips, nullptr);
    EXPECT_FALSE(tips->UseFul());
    auto* rect = dynamic_cast<Engine::RectTransform*>(tips->transform());
    ASSERT_NE(rect, nullptr);
    const float startY = rect->anchoredPosition().y;
    tips->SetHeroProperties({{"攻击", "+10"}, {"生命", "+100"}, {"防御", "+5"}});
    ASSERT_EQ(tips->Rows().size(), 3u);
    EXPECT_EQ(TextOf(tips->Rows()[1]->m_textProperty), "生命 +100");
    EXPECT_TRUE(tips->UseFul());
    tips->Step(1.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, startY + 65);
    tips->Step(0.49f);
    EXPECT_TRUE(tips->UseFul());
    tips->Step(0.01f);
    EXPECT_FALSE(tips->UseFul());
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, startY);
}

// Asks for the cut twice in each case; the single sound 268 shows that the second request neither
// opened nor restarted anything.
TEST_F(BattleWidgetsTest, OneStageCutAsksForTheNextStageOnceAndALeaveAsksForNothing) {
    const std::vector<std::pair<const char*, bool>> cases = {{"cut runs out", false}, {"battle left", true}};
    for (const auto& [name, leave] : cases) {
        sounds.clear();
        WidgetsUi().ShowCutLevelUI();
        Frame();
        WidgetsUi().ShowCutLevelUI();
        Frame();
        CutLevelUI* cut = Window<CutLevelUI>();
        ASSERT_NE(cut, nullptr) << name;
        EXPECT_TRUE(cut->TimerRunning()) << name;
        EXPECT_EQ(sounds, std::vector<int32_t>{268}) << name;
        // Clears the session state just before the outcome is decided, so a WaitGoNext seen
        // afterwards comes from this cut and not from the previous case.
        BattleSys::Instance().ResetForTests();
        if (leave) WidgetsUi().CloseAllBattleUI(true);
        Frames(40);
        EXPECT_EQ(Window<CutLevelUI>(), nullptr) << name;
        // The next stage is asked for (the session waits for it) only when the cut ran out.
        EXPECT_EQ(BattleSys::Instance().CurBattleState() == ClientBattleState::WaitGoNext, !leave) << name;
    }
}

// The strip shows five stages, starting one before the current stage. For 10 stages at stage 3
// that is 2 to 6, with the current one at node 1. Once the window touches the last stage it can't
// move, and the current node is -1.
TEST_F(BattleWidgetsTest, TheStripStopsAtTheChapterEnd) {
    struct Case {
        int32_t stageCount, stage;
        bool canMove;
        float progress;
        std::vector<int32_t> stages;
        int32_t current;
    };
    // Stage 6 of 8 would start at 5 and run to 9, so the window is pulled back to 4..8, and
    // progress is 6 - 4 = 2. Stage 4 of 8 ends at 7 and may still move; stage 5 ends exactly at 8
    // and may not.
    const std::vector<Case> cases = {
        {8, 6, false, 2, {4, 5, 6, 7, 8}, -1},
        {10, 3, true, 1, {2, 3, 4, 5, 6}, 1},
        {8, 4, true, 1, {3, 4, 5, 6, 7}, 1},
        {8, 5, false, 1, {4, 5, 6, 7, 8}, -1},
    };
    for (const Case& c : cases) {
        const LevelNodeLayout l = LevelNodeUI::Layout(c.stageCount, c.stage, true, 1);
        EXPECT_EQ(l.canMove, c.canMove) << c.stageCount << "/" << c.stage;
        EXPECT_FLOAT_EQ(l.progress, c.progress) << c.stageCount << "/" << c.stage;
        EXPECT_EQ(l.stages, c.stages) << c.stageCount << "/" << c.stage;
        EXPECT_EQ(l.currentNode, c.current) << c.stageCount << "/" << c.stage;
    }
    // Once stopped, it stays stopped.
    EXPECT_FALSE(LevelNodeUI::Layout(20, 3, false, 2).canMove);
}

// A task shows its count only when asked to, and its colour follows whether it is done. The
// score's first number changes colour when it reaches the second.
TEST_F(BattleWidgetsTest, StarTasksLivesAndScoreReadAsTheirTexts) {
    EXPECT_EQ(EliteItem::FormatTask("击杀", true, 3, 10, false), "<color=#FFFFFF>击杀(3/10)</color>");
    EXPECT_EQ(EliteItem::FormatTask("通关", false, 1, 1, true), "<color=#00FF34>通关</color>");
    EXPECT_EQ(PlayerScoreNode::Format(5, 5), "<color=#FF3E3E>5</color>/5");
    EXPECT_EQ(PlayerScoreNode::Format(4, 5), "<color=#FFE759>4</color>/5");
    BattleMainUI* hud = Hud();
    ASSERT_NE(hud, nullptr);
    auto* lives = hud->CreateWidgetByType<PlayerHpNode>(hud->transform(), true);
    ASSERT_NE(lives, nullptr);
    // Lives are held between 0 and the maximum: 7 of 5 shows 5, -1 shows none over 5 backgrounds,
    // and a maximum of 0 shows nothing at all. One widget takes every case in turn, so its icons
    // must shrink as well as grow.
    const std::vector<std::tuple<int32_t, int32_t, size_t, size_t>> cases = {{7, 5, 5, 5}, {-1, 5, 0, 5}, {2, 5, 2, 5}, {3, 0, 0, 0}};
    for (const auto& [cur, max, shown, background] : cases) {
        lives->SetHp(cur, max);
        EXPECT_EQ(lives->CurCount(), shown) << cur << "/" << max;
        EXPECT_EQ(lives->DefaultCount(), background) << cur << "/" << max;
    }
}

// A particle mover that lands its drop when the test says so, found on any effect.
class HeldMoverFinder final : public WukGame::IScriptBehaviour, public WukGame::IParticleTargetMove {
public:
    WukGame::ILineRenderController* GetLineRenderCmpt(Engine::SceneObject*, bool) override { return nullptr; }
    WukGame::ILineRenderController* GetComplexLineRenderCmpt(Engine::SceneObject*, bool) override { return nullptr; }
    WukGame::ILocalTrailRender* GetLocalTrailRender(Engine::SceneObject*, bool) override { return nullptr; }
    WukGame::IEffectDestroy* GetEffectDestroyCmpt(Engine::SceneObject*) override { return nullptr; }
    WukGame::IParticleTargetMove* GetParticleTargetMove(Engine::SceneObject*, bool) override { return this; }
    // This and SetTarget both just store the callback, so a drop stays in flight whichever of the
    // two starts it.
    void Play(Engine::Transform*, std::function<void()> callback) override { land = std::move(callback); }
    void Play() override {}
    void SetTarget(Engine::Transform*, std::function<void()> callback) override { land = std::move(callback); }
    // The callback is moved out and the field emptied before the call, because landing may start
    // another flight that stores a new callback here. A second Land with nothing in flight does
    // nothing.
    void Land() {
        std::function<void()> now = std::move(land);
        land = nullptr;
        if (now) now();
    }
    std::function<void()> land;
};

// The limit is counted for each effect id apart. A drop over it makes no object and returns null,
// but its callback still runs at once, so whatever waits for the arrival isn't left hanging.
TEST_F(BattleWidgetsTest, PastTheLimitOfAnEffectIdADropArrivesAtOnceAndOtherIdsStillPlay) {
    // A mover that never lands keeps the drops in flight, so the running ones pile up.
    WukGame::DScriptBehaviour::RegistImp(std::make_unique<HeldMoverFinder>());
    // A guard, not calls at the end, because a failed ASSERT leaves the body early. Drops go
    // first, as running ones may still refer to the mover that the registry owns.
    struct Unregister {
        ~Unregister() {
            DropItemsCtrl::Destroy();
            WukGame::DScriptBehaviour::Unregist();
        }
    } unregister;
    int arrived = 0;
    // The loop includes MaxCount itself, so it starts one drop more than that number: 31 running
    // means MaxCount is 30. The next request is the first to be turned away.
    for (int i = 0; i <= DropItemsCtrl::MaxCount(); ++i)
        ASSERT_NE(DropItemsCtrl::CreateDropActorDieResEff(71, {}, nullptr, [&arrived] { ++arrived; }), nullptr) << i;
    EXPECT_EQ(DropItemsCtrl::RunningCount(71), 31u);
    EXPECT_EQ(arrived, 0);
    EXPECT_EQ(DropItemsCtrl::CreateDropActorDieResEff(71, {}, nullptr, [&arrived] { ++arrived; }), nullptr);
    EXPECT_EQ(arrived, 1);
    EXPECT_NE(DropItemsCtrl::CreateDropActorDieResEff(213, {}, nullptr, nullptr), nullptr);
    // A burst goes back to its pool after half a second.
    DropItemsCtrl::CreateResBoomEff({}, 214);
    EXPECT_EQ(DropItemsCtrl::RunningCount(214), 1u);
    Frames(35);
    EXPECT_EQ(DropItemsCtrl::RunningCount(214), 0u);
    DropItemsCtrl::Destroy();
    EXPECT_EQ(DropItemsCtrl::RunningCount(71), 0u);
}

// A refused drop must report its arrival and leave the running count alone. No mover finder is
// registered here, so no effect can fly.
TEST_F(BattleWidgetsTest, ADropThatCannotFlyArrivesAtOnceAndHoldsNoPlaceOfItsLimit) {
    struct Destroy {
        ~Destroy() { DropItemsCtrl::Destroy(); }
    } destroy;
    // No particle mover on the effect: refused, however many are asked for.
    int arrived = 0;
    // Runs well past the limit on purpose. A refusal for the limit also returns null, so the
    // running count of 0 on each pass is what shows that no place was taken.
    for (int i = 0; i <= DropItemsCtrl::MaxCount() + 5; ++i) {
        EXPECT_EQ(DropItemsCtrl::CreateDropActorDieResEff(71, {}, nullptr, [&arrived] { ++arrived; }), nullptr) << i;
        EXPECT_EQ(DropItemsCtrl::RunningCount(71), 0u) << i;
    }
    // Counting from 0 up to and including MaxCount + 5 makes MaxCount + 6 requests, each with one
    // arrival.
    EXPECT_EQ(arrived, DropItemsCtrl::MaxCount() + 6);
    // No effect config for the id: refused the same way, before any effect is made.
    arrived = 0;
    EXPECT_EQ(DropItemsCtrl::CreateDropActorDieResEff(987654, {}, nullptr, [&arrived] { ++arrived; }), nullptr);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(DropItemsCtrl::RunningCount(987654), 0u);
    // A refusal without a callback is no fault either.
    EXPECT_EQ(DropItemsCtrl::CreateDropActorDieResEff(71, {}, nullptr, nullptr), nullptr);
    EXPECT_EQ(DropItemsCtrl::RunningCount(71), 0u);
}

// Lands a drop, takes it from the pool again under the same id, then under another. The object's
// address must stay the same throughout, while its effect survives only as long as the id does.
TEST_F(BattleWidgetsTest, ADropObjectTakenAgainKeepsTheEffectOfItsIdAndReplacesAnotherIdsEffect) {
    auto owned = std::make_unique<HeldMoverFinder>();
    // The registry takes ownership below; this raw pointer is kept to land drops and is good until
    // the guard unregisters the mover.
    HeldMoverFinder* mover = owned.get();
    WukGame::DScriptBehaviour::RegistImp(std::move(owned));
    struct Unregister {
        ~Unregister() {
            DropItemsCtrl::Destroy();
            WukGame::DScriptBehaviour::Unregist();
        }
    } unregister;
    int arrived = 0;
    DropItems* drop = DropItemsCtrl::CreateDropActorDieResEff(71, {}, nullptr, [&arrived] { ++arrived; });
    ASSERT_NE(drop, nullptr);
    ASSERT_NE(drop->m_goEff, nullptr);
    const std::shared_ptr<WukGame::UIEffectGo> first = drop->m_goEff;
    // Landing runs the callback and returns the drop to the pool, which is what lets the next
    // request get the same object.
    mover->Land();
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(DropItemsCtrl::RunningCount(71), 0u);

    // The same id again: the pooled object comes back with its effect.
    ASSERT_EQ(DropItemsCtrl::CreateDropActorDieResEff(71, {}, nullptr, nullptr), drop);
    EXPECT_EQ(drop->m_goEff, first);
    EXPECT_FALSE(first->IsDestroyed());
    // Still needed without a callback of the test's own: a drop in flight is not in the pool, so
    // the next request would get a different object.
    mover->Land();

    // Another id: the old effect goes and the new id's effect is made.
    ASSERT_EQ(DropItemsCtrl::CreateDropActorDieResEff(213, {}, nullptr, nullptr), drop);
    EXPECT_EQ(drop->m_curId, 213u);
    EXPECT_TRUE(first->IsDestroyed());
    ASSERT_NE(drop->m_goEff, nullptr);
    EXPECT_NE(drop->m_goEff, first);
    EXPECT_FALSE(drop->m_goEff->IsDestroyed());
    EXPECT_EQ(DropItemsCtrl::RunningCount(213), 1u);
}

// The hook counts how often the panel is built. Showing, hiding and showing again must toggle the
// node each time but build only once, since hiding keeps the panel.
TEST_F(BattleWidgetsTest, TheGmPanelIsMadeOnceOnItsFirstShowAndFollowsTheShowEvent) {
    int made = 0;
    BattleScreensHooks::CreateBattleGmUI = [&made](UIWindowBase& host, Engine::Transform* parent) -> UIWindowWidget* {
        ++made;
        return host.CreateWidget<UIWindowWidget>(parent ? parent->sceneObject() : nullptr);
    };
    BattleMainUI* hud = Hud();
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(Shown(hud->m_goGmNode));
    for (bool show : {true, false, true}) {
        GameEvent::Get<IBattleUI>()->ShowBattleGmUI(show);
        EXPECT_EQ(Shown(hud->m_goGmNode), show);
    }
    EXPECT_EQ(made, 1);
    EXPECT_NE(hud->BattleGmUI(), nullptr);
}

}  // namespace
}  // namespace KyvGame::BattleScreensTest
