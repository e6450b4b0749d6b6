// The level's scene side: the map object and grid root, their life across levels of one map, the
// web preload list, the stage-cut timer and the music switch, and the scene grid holder.

#include "battle_client/session/LevelBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle_client/BattleClientTestUtil.h"
#include "battle_client/scene/CameraMgr.h"
#include "battle_client/session/BattleClientHooks.h"
#include "battle_client/session/BattleSys.h"
#include "core/app/GameTime.h"
#include "core/app/RoutineMgr.h"
#include "core/app/GameTimer.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "engine/Application.h"
#include "engine/Asset.h"
#include "engine/SceneObject.h"
#include "platform/webgl/WebGLHelper.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "startup/resource/DResources.h"
#include "startup/resource/XResCacheMgr.h"
#include "startup/resource/XResource.h"

namespace KyvGame::BattleTest {
namespace {

// SetUp files this text under the path of map 1, so CreateLevelObj and the grid item test both
// build a real object from it: a root with a sprite renderer and one child.
constexpr const char* kMapTemplate = R"({"format": "template/1", "root": {"name": "Map_001",
    "components": [{"type": "SpriteRenderer"}], "children": [{"name": "Item"}]}})";

// Records each preload batch as the builder fills it.
class RecordingWebGLHelper final : public WebGLMiniGame::IWebGLHelper {
public:
    // Only the paths start afresh with each batch. The groups and use counts pile up over the life
    // of the helper, so a test has to compare them before it starts a second batch.
    void BeginPreload() override {
        ++batches;
        paths.clear();
    }
    void AddPreloadAsset(const std::string& groupKey, WebGLMiniGame::AssetBundleLoadFromType, const std::string& fromSource,
                         int32_t useCount, bool needLoadObject) override {
        groups.push_back(groupKey);
        paths.push_back(fromSource);
        useCounts.push_back(useCount);
        // Sticky over the whole run: one request that wants its object loaded leaves this true, so
        // a single check at the end covers each path added.
        loadsObject |= needLoadObject;
    }
    // Hands out whatever operation the test has put in oper. The test keeps its own hold on it and
    // sets fin by hand to end the wait; a null oper gives the caller nothing to wait for.
    WebGLMiniGame::PreloadOperPtr EndPreload(int32_t maxCountOnce, WebGLMiniGame::PreloadFailCallback) override {
        maxOnce = maxCountOnce;
        return oper;
    }
    void ClearPreloadAsset(const std::string&) override {}
    bool IsCurrInPreload(const std::string&) override { return false; }
    int32_t GetPreloadResourceCount() override { return 0; }

    int batches = 0;
    int32_t maxOnce = 0;
    bool loadsObject = false;
    std::vector<std::string> groups, paths;
    std::vector<int32_t> useCounts;
    WebGLMiniGame::PreloadOperPtr oper;
};

// The tests share the builder that belongs to the session singleton, so a map made by one test
// would still be there in the next. TearDown therefore has to bring the builder back to empty.
class LevelBuilderTest : public BattleClientFixture {
protected:
    void SetUp() override {
        BattleClientFixture::SetUp();
        WukGame::XResCacheMgr::ResetForTests();
        WukGame::XResource::EnableGoPoolRecycle = false;
        WukGame::DResources::RegistImp(std::make_unique<WukGame::ResourcesImp>());
        Engine::Resources::AddFile("Map/Map_001.template.json", kMapTemplate);
        CameraMgr::ResetBattle();
    }
    void TearDown() override {
        WebGLMiniGame::DWebGLHelper::Unregist();
        // Map id 0 differs from the sample map's id 1, so the map object is let go; passing 1
        // would keep it for the next test. This runs while the resource implementation is still
        // registered.
        Session().LevelBuilderObj().OnDestroy(0);
        CameraMgr::ResetBattle();
        WukGame::DResources::Unregist();
        WukGame::XResCacheMgr::ResetForTests();
        BattleClientFixture::TearDown();
    }
    static BattleSys& Session() { return BattleSys::Instance(); }
    static LevelBuilder& Builder() { return Session().LevelBuilderObj(); }
};

TEST_F(LevelBuilderTest, TheMapIsScaledToTheCameraHeightAndKeptForTheSameMap) {
    Engine::Screen::SetResolution(1024, 768);
    // CreateLevelObj takes no arguments and finds its map through the session, so the level has to
    // be chosen first. Level 10101 leads to map 1, as the CurMapId check below confirms.
    ASSERT_TRUE(Session().DataMgr().InitBaseInfo(10101, 1));
    Builder().CreateLevelObj();
    ASSERT_NE(CameraMgr::Battle(), nullptr) << "the camera manager is made when the session has none";
    Engine::SceneObject* map = Builder().GetMapObj();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(Builder().CurMapId(), 1u);
    EXPECT_EQ(map->transform()->parent(), Session().TransBattleRoot());
    // A 4:3 screen grows the base size to 8.897779: a view 18 high.
    const float factor = 18.0f / 14.0f;
    // Twice 8.897779 is 17.795558, which would give a scale of about 1.2711. The expected 18 / 14
    // is about 1.2857, so this check also holds the builder to the whole-number height.
    EXPECT_FLOAT_EQ(map->transform()->localScale().x, factor);
    EXPECT_FLOAT_EQ(map->transform()->localScale().z, factor);
    ASSERT_NE(Builder().GridRoot(), nullptr);
    EXPECT_EQ(Builder().GridRoot()->sceneObject()->name(), "gridRoot");
    EXPECT_EQ(Builder().GridRoot()->parent(), Session().TransBattleRoot());

    // Another level of the same map keeps the object as it is.
    Engine::Screen::SetResolution(1334, 750);
    // The screen has changed to one that would give a scale of 1, so the old factor still being
    // there proves that the second call neither rebuilt nor rescaled the map.
    Builder().CreateLevelObj();
    EXPECT_EQ(Builder().GetMapObj(), map);
    EXPECT_FLOAT_EQ(map->transform()->localScale().x, factor);

    Builder().OnDestroy(1);  // the next map is this one
    EXPECT_EQ(Builder().GetMapObj(), map);
    EXPECT_NE(Builder().GridRoot(), nullptr);
    Builder().OnDestroy(0);
    EXPECT_EQ(Builder().GetMapObj(), nullptr);
    EXPECT_EQ(Builder().GridRoot(), nullptr);
    EXPECT_EQ(Builder().CurMapId(), 0u);

    // Built again on the design screen: a view 14 high, the map at its authored size.
    Builder().CreateLevelObj();
    ASSERT_NE(Builder().GetMapObj(), nullptr);
    // The resolution that was ignored while the map was kept counts now, because OnDestroy(0)
    // forced a new object: 14 / 14 = 1.
    EXPECT_FLOAT_EQ(Builder().GetMapObj()->transform()->localScale().y, 1.0f);
}

TEST_F(LevelBuilderTest, TheWebPreloadListsTheMapTheWarningAndTheLoopScenes) {
    auto helper = std::make_unique<RecordingWebGLHelper>();
    // Ownership moves to the registry on the next line. The raw pointer stays usable until
    // TearDown unregisters the helper.
    RecordingWebGLHelper* rec = helper.get();
    WebGLMiniGame::DWebGLHelper::RegistImp(std::move(helper));
    rec->oper = std::make_shared<WebGLMiniGame::WebGLHelperPreloadAsyncOper>();
    GameRoutine routine = RoutineMgr::Instance().StartGlobalRoutine("PreloadLevelDataWebGL", Builder().PreloadLevelDataWebGL(1));
    // No frame has run yet: starting the routine already carries it through filling and closing
    // the batch, up to its first wait.
    EXPECT_EQ(rec->batches, 1);
    // The sample loop has a top and a bottom strip of one scene.
    EXPECT_EQ(rec->paths, (std::vector<std::string>{"Map/Map_001", "UI/BossComeWarning", "Map/LoopStrip", "Map/LoopStrip"}));
    EXPECT_EQ(rec->groups, std::vector<std::string>(4, "WUK_Preload4Level"));
    EXPECT_EQ(rec->useCounts, std::vector<int32_t>(4, -1));
    EXPECT_FALSE(rec->loadsObject);
    EXPECT_EQ(rec->maxOnce, 10);
    Frame();
    EXPECT_TRUE(routine.m_cort.IsRunning()) << "waits for the batch";
    rec->oper->fin = true;
    // The routine is given two frames to notice the finished batch and run to its end; the check
    // asks only that it is done by then.
    Frame();
    Frame();
    EXPECT_FALSE(routine.m_cort.IsRunning());

    // An unknown map opens and closes an empty batch.
    rec->oper.reset();
    // The operation was dropped before this start because EndPreload is reached during the start
    // itself. The empty path list shows that BeginPreload ran, since that call is what clears the
    // four earlier paths.
    GameRoutine empty = RoutineMgr::Instance().StartGlobalRoutine("PreloadLevelDataWebGL", Builder().PreloadLevelDataWebGL(777));
    EXPECT_EQ(rec->batches, 2);
    EXPECT_TRUE(rec->paths.empty());
    Frame();
    EXPECT_FALSE(empty.m_cort.IsRunning()) << "no operation: nothing to wait for";
}

TEST_F(LevelBuilderTest, OneWinTimerRaisesTheStageCutWindowAfterTheCameraMove) {
    int cuts = 0;
    GameEvent::AddListener(IBattleUI_Event::ShowCutLevelUI(), EventListener::Callable(this, [&cuts] { ++cuts; }));
    LevelMgr mgr;
    mgr.Init();
    GameTime::time = 100;
    mgr.PlayWinAnim();
    // The second call must find the pending timer and leave it alone. A second timer would show up
    // below as two cuts, or as a live count that falls by more than one.
    mgr.PlayWinAnim();
    EXPECT_TRUE(mgr.HasWinTimer());
    const size_t live = GameTimerMgr::Instance().GetLiveTimerCount();
    // The clock is set by hand and the timers are then run by Update. The jump of 60 need only be
    // longer than the configured delay, so the test does not depend on its exact value.
    GameTime::time = 100.0f + 60.0f;
    GameTimerMgr::Instance().Update();
    EXPECT_EQ(cuts, 1);
    EXPECT_FALSE(mgr.HasWinTimer());
    EXPECT_EQ(GameTimerMgr::Instance().GetLiveTimerCount(), live - 1);
    // The direct call raises the window at once, with no timer or clock step between.
    mgr.PlayCutAnim();
    EXPECT_EQ(cuts, 2);

    // A timer that has fired does not block a new one, so this arms the manager again and gives
    // Clear something to cancel.
    mgr.PlayWinAnim();
    mgr.Clear();
    GameTime::time += 60.0f;
    GameTimerMgr::Instance().Update();
    EXPECT_EQ(cuts, 2) << "a cleared timer never fires";
}

TEST_F(LevelBuilderTest, TheMusicSwitchFollowsTheStoredSetting) {
    std::vector<bool> muted;
    // The hook receives a stop flag, the inverse of the stored setting: musicOn 1 arrives as false
    // and musicOn 0 as true.
    BattleClientHooks::StopOrStartAllBgm = [&muted](bool stop) { muted.push_back(stop); };
    LevelMgr mgr;
    SystemSaveData& settings = ClientSaveData::Instance().GetSaveData<SystemSaveData>();
    settings.Set(SystemSaveData::sType::musicOn, 1);
    mgr.CutAudoiBGM();
    settings.Set(SystemSaveData::sType::musicOn, 0);
    mgr.CutAudoiBGM();
    EXPECT_EQ(muted, (std::vector<bool>{false, true}));
}

TEST_F(LevelBuilderTest, AGridItemIsPlacedUnderItsParentAndDestroyedOnce) {
    Engine::SceneObject* parent = Engine::SceneObject::Create("parent");
    std::unique_ptr<SceneGridItem> item =
        SceneGridItem::Create(parent->transform(), "Map/Map_001", 3, Engine::Vector3(1, 0, 2), Engine::Vector3(2, 2, 2));
    ASSERT_NE(item->Go.get(), nullptr);
    EXPECT_EQ(item->Idx, 3);
    Engine::Transform* t = item->Go->transform();
    EXPECT_EQ(t->parent(), parent->transform());
    EXPECT_EQ(t->localPosition(), Engine::Vector3(1, 0, 2));
    EXPECT_EQ(t->localScale(), Engine::Vector3(2, 2, 2));
    // DestroyItem releases the scene object and leaves the holder to its unique_ptr. The holder is
    // therefore still valid for the second call, which finds Go already empty and does nothing
    // more.
    SceneGridItem::DestroyItem(item.get());
    EXPECT_EQ(item->Go.get(), nullptr);
    SceneGridItem::DestroyItem(item.get());
    SceneGridItem::DestroyItem(nullptr);

    // A path that cannot be loaded still yields a holder with its index set. Callers have to test
    // Go, not the returned pointer, to learn whether anything was placed.
    std::unique_ptr<SceneGridItem> missing =
        SceneGridItem::Create(parent->transform(), "Map/NoSuchMap", 1, Engine::Vector3(0, 0, 0), Engine::Vector3(1, 1, 1));
    EXPECT_EQ(missing->Go.get(), nullptr);
    EXPECT_EQ(missing->Idx, 1);
}

}  // namespace
}  // namespace KyvGame::BattleTest
