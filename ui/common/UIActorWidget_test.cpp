/*
 * Drives UIActorWidget through its static hooks and a fake model widget, so that models,
 * animations and voices can be checked without real assets or audio. The fixture opens a host
 * window, makes one widget on it and keeps pointers to the fakes that the widget asks for. The
 * fakes and the sound hooks write to one shared log, so a test can compare the order of model,
 * animation and sound calls as a list of strings. Random picks come from a queue that the test
 * fills beforehand.
 */
#include "ui/common/UIActorWidget.h"

#include <deque>
#include <map>

#include "config/schema/Hero.h"
#include "engine/media/Renderer.h"
#include "engine/testing/TemplateBuilder.h"
#include "engine/testing/UiHarness.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/OtherPlayerData.h"
#include "session/player/PlayerData.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame {

class ActorHostWin : public UIWindow {
public:
    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
};

namespace {

struct ActorLog {
    std::vector<std::string> calls;
};

class FakeActor : public IUIActorModel {
public:
    // Hanging the model under the root passed in lets a test follow the transform chain from model
    // to root. The log is held by reference, so it must outlive the fake.
    FakeActor(ActorLog& log, Engine::Transform* root) : m_log(log) {
        m_model = Engine::SceneObject::Create("Model");
        m_model->transform()->SetParent(root, false);
    }
    bool IsAlive() const override { return alive; }
    // The log gets the id alone, so the expected lists in the tests say nothing about the model
    // type.
    void UpdateModel(UIActorModelType type, uint32_t id, bool) override {
        m_info.Set(type, id);
        m_log.calls.push_back("model " + std::to_string(id));
    }
    void AddFrameAnimator() override { m_log.calls.push_back("frame animator"); }
    // The return value is the animation's length in seconds: 0 for idle, 1.5 for other names. The
    // flags become suffixes, so a forced skill2 that does not loop is logged as "skill2 force".
    float PlayAnim(const std::string& name, bool loop, bool force) override {
        m_log.calls.push_back(name + (loop ? " loop" : "") + (force ? " force" : ""));
        return name == "idle" ? 0.0f : 1.5f;
    }
    void SetAnimeSpeed(float) override {}
    void RefreshModelSortingLayer() override { ++sortingRefreshes; }
    void SetDummyEffectActive(bool) override {}
    Engine::SceneObject* ModelObject() const override { return m_model; }
    void Destroy() override { m_log.calls.push_back("destroyed"); }
    // The action is stored and not run, so a test decides when the model counts as created.
    void SetCallBackCreateModelSuccess(std::function<void()> action) override { modelSuccess = std::move(action); }

    bool alive = true;
    std::function<void()> modelSuccess;
    int sortingRefreshes = 0;

private:
    ActorLog& m_log;
    Engine::SceneObject* m_model = nullptr;
};

class UIActorWidgetTest : public UiTest::UiFrameworkFixture {
protected:
    // The order matters. The template must be registered before the window built from it is shown,
    // and the hooks must be in place before CreateWidget, because the widget asks for its actor
    // while it is being made: some tests use actors[0] without ever setting a model.
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        Engine::Testing::TemplateBuilder b("ActorHostWin");
        b.Component("", "Canvas", {{"overrideSorting", true}});
        b.Object("ActorA/UIModelRoot").Object("ActorB/UIModelRoot");
        b.AddToResources("UI/ActorHostWin");
        StartUISys();
        Frame();
        UIActorWidget::hooks.createActor = [this](Engine::Transform* root) {
            // The widget takes ownership; the pointer kept in actors is valid only as long as the
            // widget holds its actor.
            auto a = std::make_unique<FakeActor>(log, root);
            actors.push_back(a.get());
            return a;
        };
        // Three kinds of model: 7 has show type 1, ids from 100 up have no config, and the rest
        // have show type 2. Tests use 150 as the model without config.
        UIActorWidget::hooks.modelShowType = [](uint32_t id) -> std::optional<int32_t> {
            if (id == 7) return 1;
            if (id >= 100) return std::nullopt;
            return 2;
        };
        // Only show type 2 has a voice, with a number derived from the model: model 8 plays 908
        // and model 9 plays 909.
        UIActorWidget::hooks.modelSoundId = [](uint32_t id, int32_t type) { return type == 2 && id != 0 ? 900 + id : 0; };
        UIActorWidget::hooks.play2DSound = [this](uint32_t sound) {
            log.calls.push_back("play " + std::to_string(sound));
            // Counts from 1, so the first voice of a test is stopped as "stop 1" and 0 never
            // stands for a playing sound.
            return ++nextGid;
        };
        UIActorWidget::hooks.stopAudio = [this](uint32_t gid) { log.calls.push_back("stop " + std::to_string(gid)); };
        UIActorWidget::hooks.randomRange = [this](int, int) {
            // The requested range is ignored. Queued rolls are used in order, and an empty queue
            // gives 1.
            int v = rolls.empty() ? 1 : rolls.front();
            if (!rolls.empty()) rolls.pop_front();
            return v;
        };
        host = Mgr().ShowWindow<ActorHostWin>(false);
        ASSERT_NE(host, nullptr);
        a = host->CreateWidget<UIActorWidget>("ActorA");
        ASSERT_NE(a, nullptr);
    }
    void TearDown() override {
        // The hooks are static and capture this fixture, so they must be gone before the fixture
        // is; otherwise the next user of the widget would call into a destroyed object.
        UIActorWidget::ResetHooks();
        UiFrameworkFixture::TearDown();
    }

    ActorLog log;
    std::vector<FakeActor*> actors;
    std::deque<int> rolls;
    uint32_t nextGid = 0;
    ActorHostWin* host = nullptr;
    UIActorWidget* a = nullptr;
};

TEST_F(UIActorWidgetTest, DrawsJustAboveItsWindow) {
    ASSERT_NE(a->SortingGroupOf(), nullptr);
    EXPECT_EQ(host->SortingOrder(), 2000);
    EXPECT_EQ(a->SortingGroupOf()->sortingOrder, 2001);
    // The order is an offset from the window that replaces the former one: 2000 + 5 gives 2005,
    // not 2006.
    a->SetSortingOrder(5);
    EXPECT_EQ(a->SortingGroupOf()->sortingOrder, 2005);
    EXPECT_EQ(a->SortingGroupOf()->sortingLayerName(), "Default");
}

TEST_F(UIActorWidgetTest, PlacementOfTheModelRoot) {
    Engine::Transform* root = a->GoModelRootTrans();
    EXPECT_EQ(root->localScale().x, 80.0f);
    EXPECT_NEAR(root->localEulerAngles().x, 270.0f, 1e-3);  // -90
    a->ChangeScale(100);
    EXPECT_EQ(root->localScale().y, 100.0f);
    // Turning around y also clears the initial tilt around x, which is why x is expected at 0
    // afterwards.
    a->ChangeRotaY(30);
    Engine::Vector3 e = root->localEulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3);
    EXPECT_NEAR(e.y, 30, 1e-3);
    EXPECT_NEAR(e.z, 0, 1e-3);
}

TEST_F(UIActorWidgetTest, ModelChanges) {
    a->UpdateModel(UIActorModelType::Hero, 7, true);
    // The type differs but the id is the one shown, so the id alone decides whether there is
    // anything to do.
    a->UpdateModel(UIActorModelType::Monster, 7, false);  // the model shown: nothing
    a->UpdateModel(UIActorModelType::Hero, 150, true);    // no config: nothing
    a->UpdateModel(UIActorModelType::Hero, 8, true);
    // The frame animator appears once although two of the accepted calls pass true: changing to
    // model 8 does not add it again.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"model 7", "frame animator", "model 8"}));
    EXPECT_EQ(a->GetModelId(), 8u);
}

TEST_F(UIActorWidgetTest, TapsPickANewShowAnimationAndOneVoice) {
    a->UpdateModel(UIActorModelType::Hero, 8, true);
    log.calls.clear();
    // The widget rolls again while the roll equals its current index. Both zeros are thrown away
    // and 2 is taken, which plays skill2.
    rolls = {0, 0, 2};  // the first tap cannot pick index 0
    a->OnClickHeroRandomPlayAnim(11);
    EXPECT_EQ(a->RandomIndex(), 2);
    EXPECT_TRUE(a->IsPlayAnim());
    // A tap while the animation plays only restarts the voice.
    a->OnClickHeroRandomPlayAnim(11);
    // The second tap adds no animation entry. It stops voice 1 and starts the same sound again as
    // voice 2.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"skill2 force", "play 908", "stop 1", "play 908"}));

    // 100 frames of 0.02 s make 2 s, enough for the 1.5 s animation to end and the widget to
    // accept a new pick.
    Frames(100, 0.02f);  // past the 1.5 s show animation
    EXPECT_FALSE(a->IsPlayAnim());
    log.calls.clear();
    // The current index is now 2, so the first roll is refused and 0 is taken.
    rolls = {2, 0};
    a->OnClickHeroRandomPlayAnim(11);
    EXPECT_EQ(a->RandomIndex(), 0);
    EXPECT_EQ(log.calls.front(), "huandan loop");

    // Another widget's voice replaces this one's.
    UIActorWidget* b = host->CreateWidget<UIActorWidget>("ActorB");
    b->UpdateModel(UIActorModelType::Hero, 9, true);
    log.calls.clear();
    b->OnClickHeroRandomPlayAnim(12);
    EXPECT_EQ(log.calls.back(), "play 909");
    // The third tap on the first widget started voice 3. The second widget stops it before playing
    // its own, so the voice id is shared by all widgets and ends at 4.
    EXPECT_EQ(log.calls[log.calls.size() - 2], "stop 3");
    a->OnClickHeroRandomPlayAnim(0);  // no hero: nothing
    EXPECT_EQ(UIActorWidget::AudioGID(), 4u);
}

TEST_F(UIActorWidgetTest, PlayerFiguresComeFromBodyTypeAndClothFashion) {
    // The widget only hands fashion data on to its hooks: a token stands for each player's.
    static const char mineToken = 0, otherToken = 0;
    // The two pointers serve only as identities. Hooks may compare their addresses but must not
    // read through them, as there is no fashion data behind them.
    const auto* mine = reinterpret_cast<const PlayerFashionData*>(&mineToken);
    const auto* theirs = reinterpret_cast<const PlayerFashionData*>(&otherToken);
    UIActorWidget::hooks.matchModelId = [](int32_t body, uint32_t cloth) -> uint32_t {
        // Cloth 0 means "use what is worn", so the widget has to resolve it before it asks for a
        // match.
        if (cloth == 0) ADD_FAILURE() << "cloth 0 is never matched";
        if (body == 1 && cloth == 9001) return 8;
        if (body == 2 && cloth == 9001) return 9;
        if (body == 1 && cloth == 9002) return 150;  // a model without config
        return 0;
    };
    const PlayerData* fashionOwner = nullptr;
    UIActorWidget::hooks.playerFashionData = [&](const PlayerData& p) { return &p == fashionOwner ? mine : nullptr; };
    // The own data wear 9001 and the other data 9002, so the model chosen shows which data were
    // asked.
    UIActorWidget::hooks.wearingClothFashion = [&](const PlayerFashionData& f) -> uint32_t { return &f == mine ? 9001 : 9002; };

    a->UpdateCurPlayerModel(9001);  // no role logged in
    EXPECT_TRUE(log.calls.empty());
    auto me = std::make_unique<PlayerData>();
    me->BodyType = 2;
    // Ownership moves to the data center on the next line; this pointer keeps the address for the
    // comparison in the fashion hook.
    const PlayerData* meView = me.get();
    DataCenterSys::Instance().SetCurPlayerData(std::move(me));
    a->UpdateCurPlayerModel(0);  // no fashion data to say what is worn
    EXPECT_TRUE(log.calls.empty());
    fashionOwner = meView;
    // The worn cloth is 9001, and with body 2 that matches model 9.
    a->UpdateCurPlayerModel(0);
    EXPECT_EQ(a->GetModelId(), 9u);
    a->UpdateCurPlayerModel(9002);  // no match for this body: the model stays
    EXPECT_EQ(a->GetModelId(), 9u);

    PlayerData male;
    male.BodyType = 1;
    a->UpdatePlayerModel(&male, 9001);
    EXPECT_EQ(a->GetModelId(), 8u);
    a->UpdatePlayerModel(nullptr, 9001);
    a->UpdatePlayerModel(1, 9002);  // the match names a model without config
    a->UpdatePlayerModel(1, 0u);
    EXPECT_EQ(a->GetModelId(), 8u);
    a->UpdatePlayerModel(2, theirs, 0);  // the worn cloth of those data
    EXPECT_EQ(a->GetModelId(), 8u) << "9002 has no match for body 2";
    a->UpdatePlayerModel(2, mine, 0);
    EXPECT_EQ(a->GetModelId(), 9u);

    OtherPlayerData other;
    other.BodyType = 1;
    a->UpdatePlayerModel(&other);  // no fashion data of another player
    EXPECT_EQ(a->GetModelId(), 9u);
    UIActorWidget::hooks.otherPlayerFashionData = [&](const OtherPlayerData&) { return mine; };
    a->UpdatePlayerModel(&other);
    EXPECT_EQ(a->GetModelId(), 8u);
    // Four changes took effect. The refused calls in between left no entry, so they never reached
    // the model widget.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"model 9", "model 8", "model 9", "model 8"}));
    // The data center is a singleton that outlasts the test, so the role is logged out again for
    // the tests that follow.
    DataCenterSys::Instance().SetCurPlayerData(nullptr);
}

TEST_F(UIActorWidgetTest, HeroesShowTheirSkinAndTheModelIsReachable) {
    ResDef::HeroBaseConfig hero;
    hero.HeroID = 1001;
    hero.ModelID = 8;
    // 0 means no skin, and the hero's own ModelID 8 is then shown.
    uint32_t skinModel = 0;
    UIActorWidget::hooks.skinModelId = [&](const ResDef::HeroBaseConfig& h) { return h.HeroID == 1001 ? skinModel : 0; };
    a->UpdateModel(&hero, true);
    EXPECT_EQ(a->GetModelId(), 8u);
    skinModel = 7;
    a->UpdateModel(&hero, true);
    EXPECT_EQ(a->GetModelId(), 7u);
    skinModel = 150;  // a skin model without config: nothing
    a->UpdateModel(&hero, true);
    a->UpdateModel(nullptr, true);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"model 8", "model 7"})) << "no frame animator on this path";
    ASSERT_NE(a->LogicObj(), nullptr);
    EXPECT_EQ(a->LogicObj(), actors[0]->ModelObject());
    EXPECT_EQ(a->GoModelTrans(), a->LogicObj()->transform());
    EXPECT_EQ(a->GoModelTrans()->parent(), a->GoModelRootTrans());
}

TEST_F(UIActorWidgetTest, TheModelWidgetsCallbackAndTheEffectLayerWhenTheModelShows) {
    bool made = false;
    a->SetCallBackCreateModelSuccess([&made] { made = true; });
    ASSERT_TRUE(actors.back()->modelSuccess) << "the action goes to the display's model widget";
    actors.back()->modelSuccess();
    EXPECT_TRUE(made);

    // An effect under the widget follows the owner's order plus the widget's effect order.
    auto* fx = Engine::Testing::CreateUiObject("Fx", a->gameObject())->AddComponent<Engine::SpriteRenderer>();
    fx->SetSharedMaterial(Engine::Material::Create(nullptr, "fx"));
    a->CheckSortingLayer(4);
    EXPECT_EQ(fx->sortingOrder(), host->SortingOrder() + 4);
    // The order is spoiled on purpose: OnModelShow must restore it from the remembered offset 4.
    fx->SetSortingOrder(0);
    a->OnModelShow();
    EXPECT_EQ(fx->sortingOrder(), host->SortingOrder() + 4);
}

TEST_F(UIActorWidgetTest, DeadActorDoesNothing) {
    actors[0]->alive = false;
    // The fake would answer 1.5 for skill1, so 0 shows that a dead actor is not asked at all.
    EXPECT_EQ(a->UpdateDisplaySkeletonAnim("skill1", false, true), 0.0f);
    a->OnClickHeroRandomPlayAnim(11);
    EXPECT_FALSE(a->IsPlayAnim());
    EXPECT_TRUE(log.calls.empty());
}

}  // namespace
}  // namespace KyvGame
