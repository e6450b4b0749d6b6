// UI effect handles, the effect helper's groups, and the vertex-effect pools.

#include "ui/framework/kit/UIEffectGo.h"

#include <gtest/gtest.h>

#include "core/services/DPlatform.h"
#include "engine/testing/TemplateBuilder.h"
#include "ui/framework/kit/KitTestUtil.h"
#include "ui/framework/kit/UIClipEffectMgr.h"
#include "ui/framework/kit/UiEffectPool.h"

namespace WukGame {
namespace {

// Makes unforced creation finish in a later frame, which gives the tests a real loading phase to
// act in.
struct WebGLPlatform : PlatformImp {
    bool IsWebGLMode() override { return true; }
};

class UIEffectTest : public KitTest::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        // One child carries an Animator and another a renderer, so the animation and clip settings
        // each have something to work on.
        Engine::Testing::TemplateBuilder("glow")
            .Set("", "rect", {{"sizeDelta", {10, 10}}})
            .Object("Anim")
            .Component("Anim", "Animator")
            .Object("Body")
            .Component("Body", "SpriteRenderer")
            .AddToResources("Effect/ui/glow");
        parent = Engine::Testing::CreateUiObject("Slot", canvas)->transform();
    }
    void TearDown() override {
        // The registered platform is shared by the whole program; without this the next test would
        // still run in WebGL mode.
        DPlatform::Unregist();
        KitFixture::TearDown();
    }
    // Needs a loaded handle, because FindChind gives null before that and the result is used
    // unchecked.
    static Engine::Renderer* Body(UIEffectGo* h) {
        return h->FindChind("Body")->sceneObject()->GetComponent<Engine::Renderer>();
    }
    Engine::Transform* parent = nullptr;
};

// The test allocates the object and hands it over itself, so it decides exactly when the loading
// phase ends.
TEST_F(UIEffectTest, SettingsMadeWhileLoadingApplyInOrderWhenTheObjectArrives) {
    auto h = std::make_shared<UIEffectGo>();
    std::vector<bool> created;
    h->SetOnCreated([&](bool ok, UIEffectGo*) { created.push_back(ok); });
    h->SetLocalPosition({5, 6, 0});
    h->SetAnchoredPosition({1, 2});  // applied after the local position, so it wins
    h->SetLocalScale({2, 2, 2});
    h->SetLayer(5, 0);
    h->SetClipRect({1, 2, 3, 4});
    h->InitAnim("Anim");
    h->SetActive(false);
    EXPECT_EQ(h->localPosition().x, 5);
    EXPECT_EQ(h->m_GoObj(), nullptr);

    Engine::SceneObject* go = DResources::AllocSceneObject("Effect/ui/glow", parent);
    EXPECT_EQ(h->FindChind("Body"), nullptr);  // not loaded yet
    // The clip keyword and rectangle live on materials, so the renderer needs one before the
    // handle takes the object over.
    go->transform()->Find("Body")->sceneObject()->GetComponent<Engine::Renderer>()->SetSharedMaterial(
        Engine::Material::Create(nullptr, "fx"));
    h->OnSceneObjectCreated(go);

    auto* rt = Engine::RectTransform::Of(go->transform());
    ASSERT_NE(rt, nullptr);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 1);
    EXPECT_FLOAT_EQ(go->transform()->localScale().y, 2);
    EXPECT_EQ(go->layer(), 5);
    Engine::Material* m = Body(h.get())->material();
    EXPECT_TRUE(m->IsKeywordEnabled(UIClip::Keyword));
    EXPECT_FLOAT_EQ(m->GetVector(UIClip::RectProperty).w, 4);
    EXPECT_NE(h->Animator(), nullptr);
    EXPECT_FALSE(go->activeSelf());
    // Comparing the whole list proves that the callback ran once and reported success.
    EXPECT_EQ(created, std::vector<bool>{true});

    h->Destroy();
    // Checked with no Tick in between, so the keyword has to be cleared inside Destroy itself and
    // not in a later frame.
    EXPECT_FALSE(m->IsKeywordEnabled(UIClip::Keyword));
}

TEST_F(UIEffectTest, WebGLLoadsInALaterFrameAndADestroyedHandleNeverGetsItsObject) {
    DPlatform::RegistImp(std::make_unique<WebGLPlatform>());
    int calls = 0;
    // The weights keep the outcomes apart in one number: 1 for a success, 100 for a failure, 1000
    // for any call on the dropped handle. A final 1 therefore means one success and nothing else.
    auto kept = UIEffectHelper::CreateUIEffectGo("Effect/ui/glow", parent, nullptr, false,
                                                 [&](bool ok, UIEffectGo*) { calls += ok ? 1 : 100; });
    auto dropped = UIEffectHelper::CreateUIEffectGo("Effect/ui/glow", parent, nullptr, false,
                                                    [&](bool, UIEffectGo*) { calls += 1000; });
    EXPECT_EQ(kept->m_GoObj(), nullptr);
    // Must come before the first Tick, while the load is still pending.
    dropped->Destroy();
    EXPECT_TRUE(UIEffectGo::IsNull(dropped));
    for (int i = 0; i < 3; ++i) Tick();
    EXPECT_NE(kept->m_GoObj(), nullptr);
    EXPECT_EQ(dropped->m_GoObj(), nullptr);
    EXPECT_EQ(calls, 1);
    // One child shows that the dropped load left no stray object under the parent.
    EXPECT_EQ(parent->childCount(), 1);
    // A forced load is at once even here.
    auto now = UIEffectHelper::CreateUIEffectGo("Effect/ui/glow", parent, nullptr, true);
    EXPECT_NE(now->m_GoObj(), nullptr);
}

TEST_F(UIEffectTest, OuterObjectSurvivesItsHandleButLosesTheAddedSorting) {
    Engine::SceneObject* outer = Engine::Testing::CreateUiObject("Outer", canvas);
    auto h = UIEffectHelper::CreateUIEffectGo(outer, nullptr);
    h->AddUIEffectSortingLayer(3);
    ASSERT_NE(outer->GetComponent<UIEffectSortingLayer>(), nullptr);
    EXPECT_EQ(outer->GetComponent<UIEffectSortingLayer>()->m_sortOrder, 3);
    h->Destroy();
    // Gives the engine a frame to carry out the removal before the component is looked up again.
    Tick();
    ASSERT_TRUE(Engine::Ref<Engine::SceneObject>(outer));
    EXPECT_EQ(outer->GetComponent<UIEffectSortingLayer>(), nullptr);
    EXPECT_TRUE(UIEffectGo::IsNull(h));
    UIEffectGo other;
    other.Destroy();
    // Two unrelated handles, equal because both are destroyed.
    EXPECT_TRUE(*h == other);
    EXPECT_TRUE(h->Equals(nullptr));
}

TEST_F(UIEffectTest, ByIdTheParentsOwnSortingWinsAndMissingIdsGiveNull) {
    // Stands in for the effect table with a single entry: id 7, scaled by 1.5.
    UIEffectHelper::FindEffect = [](uint32_t id) -> std::optional<UIEffectHelper::EffectInfo> {
        if (id == 7) return UIEffectHelper::EffectInfo{"Effect/ui/glow", 1.5f};
        return std::nullopt;
    };
    // Two candidates are set up, one on the parent and one passed in, so the bound layer shows
    // which of them wins.
    auto* own = parent->sceneObject()->AddComponent<UIEffectSortingLayer>();
    auto* passed = Engine::Testing::CreateUiObject("Other", canvas)->AddComponent<UIEffectSortingLayer>();
    auto h = UIEffectHelper::CreateUIEffectGoById(7, parent, passed);
    ASSERT_FALSE(UIEffectGo::IsNull(h));
    EXPECT_EQ(h->BoundSortingLayer(), own);
    EXPECT_FLOAT_EQ(h->m_GoObj()->transform()->localScale().x, 1.5f);
    EXPECT_EQ(UIEffectHelper::CreateUIEffectGoById(8, parent, passed), nullptr);
    EXPECT_EQ(UIEffectHelper::CreateUIEffectGoById(7, nullptr, passed), nullptr);
}

TEST_F(UIEffectTest, EffectSortingNeedsALoadedObject) {
    std::vector<int> orders;
    UIEffectHooks::AddEffectSortingLayer = [&](Engine::SceneObject*, int order) { orders.push_back(order); };
    auto loading = std::make_shared<UIEffectGo>();
    // No object yet, so this order of 4 must never reach the hook, not even when the object
    // arrives on the next line.
    loading->AddEffectSortingLayer(4);
    loading->OnSceneObjectCreated(DResources::AllocSceneObject("Effect/ui/glow", parent));
    EXPECT_TRUE(orders.empty());  // not recorded for later
    loading->AddEffectSortingLayer(6);
    EXPECT_EQ(orders, std::vector<int>{6});
}

TEST_F(UIEffectTest, GroupMessagesCreateRestartAndHide) {
    auto& helper = UIEffectHelper::Instance();
    Engine::Transform* second = Engine::Testing::CreateUiObject("Slot2", canvas)->transform();
    helper.RegisterEffectMsg("Effect/ui/glow", parent);
    helper.RegisterEffectMsg("Effect/ui/glow", second);
    // Hiding a group that has no effects yet must not create any, hence the null handle below.
    helper.SendEffectMsg("Effect/ui/glow", false);
    EXPECT_EQ(helper.GroupHandle("Effect/ui/glow", 0), nullptr);
    helper.SendEffectMsg("Effect/ui/glow", true);
    UIEffectGoPtr a = helper.GroupHandle("Effect/ui/glow", 0);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->m_GoObj()->activeSelf());
    helper.SendEffectMsg("Effect/ui/glow", false);
    EXPECT_FALSE(a->m_GoObj()->activeSelf());
    EXPECT_EQ(helper.GroupHandle("Effect/ui/glow", 0), a);  // reused, not created again

    helper.SendEffectDelayMsg("Effect/ui/glow", true, 0.5f);
    // 20 frames of 0.02 s make 0.4 s, short of the 0.5 s delay, so the effect is still hidden. The
    // 10 frames after that bring it to 0.6 s, past the delay. The margin on both sides keeps
    // rounding from deciding the result.
    for (int i = 0; i < 20; ++i) Tick(0.02f);
    EXPECT_FALSE(a->m_GoObj()->activeSelf());
    for (int i = 0; i < 10; ++i) Tick(0.02f);
    EXPECT_TRUE(a->m_GoObj()->activeSelf());
    helper.RemoveEffectMsg("Effect/ui/glow");
    EXPECT_EQ(helper.GroupSize("Effect/ui/glow"), 0u);
    // The group is gone, but the local pointer still holds the handle and its object. The plain
    // object has nothing that takes a speed, so the next call gives false.
    EXPECT_TRUE(UIEffectHelper::SetEffectPlaySpeed(a->m_GoObj(), 2));
    EXPECT_FALSE(UIEffectHelper::SetEffectPlaySpeed(Engine::Testing::CreateUiObject("Plain", canvas), 2));
}

TEST_F(UIEffectTest, WrapParentIsOwnedByTheHandle) {
    auto h = UIEffectHelper::CreateUIEffectGoWrapParent("Effect/ui/glow", parent, nullptr);
    ASSERT_NE(h->WrapParentGo(), nullptr);
    EXPECT_EQ(h->WrapParentGo()->name(), "wrap");
    // The effect sits under the wrapper and not directly under the slot.
    EXPECT_EQ(h->m_GoObj()->transform()->parent(), h->WrapParent());
    h->Destroy();
    Tick();
    // Zero children means the wrapper went together with the effect.
    EXPECT_EQ(parent->childCount(), 0);
}

TEST(UiEffectPoolTest, CountsAndEmptiesReleasedLists) {
    auto& pool = UiEffectListPool<int>::Pool();
    // The pool is static, so lists counted earlier in the same run would upset the totals below.
    pool.Clear();
    auto a = UiEffectListPool<int>::Get();
    a->push_back(3);
    auto b = UiEffectListPool<int>::Get();
    EXPECT_EQ(pool.countAll, 2);
    EXPECT_EQ(pool.countActive(), 2);
    // Kept as a bare address, used for comparison after the list itself has moved back into the
    // pool.
    std::vector<int>* first = a.get();
    UiEffectListPool<int>::Release(std::move(a));
    EXPECT_EQ(pool.countInactive(), 1);
    auto c = UiEffectListPool<int>::Get();
    // The released list is handed out again, without the 3 that was pushed into it, and countAll
    // stays at 2 because nothing new was made.
    EXPECT_EQ(c.get(), first);
    EXPECT_TRUE(c->empty());
    EXPECT_EQ(pool.countAll, 2);
    UiEffectListPool<int>::Release(std::move(b));
    UiEffectListPool<int>::Release(std::move(c));
    pool.Clear();
}

}  // namespace
}  // namespace WukGame
