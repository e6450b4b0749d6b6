// The sprite helper and the image effects it switches.

#include "ui/framework/kit/UISpriteHelper.h"

#include <gtest/gtest.h>

#include "core/app/DLogger.h"
#include "core/app/DataMisses.h"
#include "core/app/LogTestSinks.h"
#include "engine/testing/TemplateBuilder.h"
#include "ui/framework/kit/KitTestUtil.h"
#include "ui/framework/kit/UIImageEffect.h"

namespace WukGame {
namespace {

// Fixture with two small collections and a loader that parks each load until the test lets it
// arrive. That makes the order of requests and arrivals explicit, so the races between them can be
// played out step by step.
class SpriteHelperTest : public KitTest::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        KyvGame::DataMisses::Clear();
        tex = Engine::Texture2D::Create(100, 100, "atlas");
        // The helper reads this table when it is constructed, so it goes in before a test first
        // calls H(). The entry "gone" points to "icons", which is built without such a sprite, to
        // cover a name the table knows and the collection lacks.
        AddText(UISpriteHelper::ConfigPath, R"({"a":"icons","b":"icons","c":"icons","x":"other","gone":"icons"})");
        icons = AddCollection("icons", {"a", "b", "c"});
        other = AddCollection("other", {"x"});
        // Records the path and keeps the callback instead of answering. The size of loads
        // therefore counts the loads started, while pending holds those not yet answered.
        UISpriteHelper::SetCollectionLoader([this](const std::string& path, auto done) {
            loads.push_back(path);
            pending.emplace_back(path, std::move(done));
        });
    }
    const Engine::SceneObjectTemplate* AddCollection(const std::string& name, const std::vector<std::string>& sprites) {
        // The template is registered under the same prefix the helper puts before a collection
        // name, so "icons" is found at "Config/SpriteConfig/icons", by the default load as well.
        Engine::SceneObjectTemplate* t = Engine::Testing::TemplateBuilder(name)
                                             .Component("", "WukGame.SpriteSaveInfo")
                                             .AddToResources(std::string(UISpriteHelper::SpriteInfoPath) + name);
        auto* info = t->root()->GetComponent<SpriteSaveInfo>();
        for (const std::string& s : sprites) {
            // Each sprite is 10 by 20, so a height of 20 on an image shows that its native size
            // was applied.
            Engine::Sprite* sp = Engine::Sprite::Create(tex, {0, 0, 10, 20}, {0.5f, 0.5f});
            sp->SetName(s);
            // Only the list is filled here; the name map is built by CacheSprites when the helper
            // receives the template.
            info->Sprites.emplace_back(sp);
        }
        return t;
    }
    // Completes the oldest load of a path.
    void Arrive(const std::string& path, const Engine::SceneObjectTemplate* result) {
        for (auto it = pending.begin(); it != pending.end(); ++it)
            if (it->first == path) {
                // Moved out and erased before it runs, so a load started from inside the callback
                // can append to pending without upsetting the iterator.
                auto done = std::move(it->second);
                pending.erase(it);
                done(result);
                return;
            }
        // Reached only when no parked load has this path, which means the helper never asked for
        // it or it has already arrived.
        FAIL() << "no load of " << path;
    }
    void TearDown() override {
        // The misses are static state, so they are cleared before and after each test to keep one
        // test's notes out of the next.
        KyvGame::DataMisses::Clear();
        KitFixture::TearDown();
    }
    // The whole expected list with its single entry: comparing it with All() also proves that
    // nothing else was noted.
    static std::vector<KyvGame::DataMiss> SpriteMiss(const std::string& name, const std::string& where) {
        return {KyvGame::DataMiss{KyvGame::DataKind::Sprite, name, where}};
    }
    Engine::Image* NewImage(const std::string& name) { return Engine::Testing::CreateUi<Engine::Image>(name, canvas); }
    static std::string SpriteName(Engine::Image* img) { return img->sprite() ? img->sprite()->name() : "none"; }

    UISpriteHelper& H() { return UISpriteHelper::Instance(); }
    Engine::Texture2D* tex = nullptr;
    const Engine::SceneObjectTemplate *icons = nullptr, *other = nullptr;
    std::vector<std::string> loads;
    std::vector<std::pair<std::string, std::function<void(const Engine::SceneObjectTemplate*)>>> pending;
};

// Two requests of one image before the collection arrives. Both callbacks run on arrival, but the
// one for "a" finds "b" in the pending entry and leaves.
TEST_F(SpriteHelperTest, LatestRequestOfAnImageWins) {
    Engine::Image* img = NewImage("Icon");
    H().SetSprite(img, "a", false);
    H().SetSprite(img, "b", true);
    // The second request joined the load already registered for "icons", so just one path was
    // recorded.
    EXPECT_EQ(loads, std::vector<std::string>{"Config/SpriteConfig/icons"});
    EXPECT_EQ(SpriteName(img), "none");
    Arrive("Config/SpriteConfig/icons", icons);
    EXPECT_EQ(SpriteName(img), "b");
    EXPECT_FLOAT_EQ(img->rectTransform()->sizeDelta().y, 20);  // the native size was asked for with "b"
    // The matching callback erased the image's entry, so nothing is left waiting.
    EXPECT_EQ(H().PendingCount(), 0u);
    // Cached now: applied at once, no new load.
    H().SetSprite(img, "c", false);
    EXPECT_EQ(SpriteName(img), "c");
    // Still one load: the cached branch returns before it reaches the loader.
    EXPECT_EQ(loads.size(), 1u);
}

// The opposite order to the test above: the later request is answered first, and the earlier one
// must not undo it.
TEST_F(SpriteHelperTest, CachedSetReplacesAPendingOne) {
    Engine::Image* img = NewImage("Icon");
    H().SetSprite(img, "x", false);
    // Puts "other" in the cache, so that "x" can be set at once further down.
    Arrive("Config/SpriteConfig/other", other);
    H().SetSprite(img, "a", false);  // pending on "icons"
    H().SetSprite(img, "x", false);  // cached: at once
    EXPECT_EQ(SpriteName(img), "x");
    // The cached set of "x" erased the pending entry, so the callback for "a" finds none and
    // leaves the image as it is.
    Arrive("Config/SpriteConfig/icons", icons);
    EXPECT_EQ(SpriteName(img), "x");
}

// Four images wait on "icons" and differ in how they end: two get their sprite, one is destroyed
// first, and one asks for a sprite the collection does not hold.
TEST_F(SpriteHelperTest, OneLoadServesEveryImageWaitingForTheCollection) {
    Engine::Image* i1 = NewImage("I1");
    Engine::Image* i2 = NewImage("I2");
    Engine::Image* i3 = NewImage("I3");
    H().SetSprite(i1, "a", false);
    H().SetSprite(i2, "b", false);
    H().SetSprite(i3, "c", false);
    Engine::Image* i4 = NewImage("Gone");
    H().SetSprite(i4, "gone", false);  // named in the table, missing from its collection
    // Destroyed and ticked before the arrival, so the callback for "b" finds its weak reference
    // null and must skip the image without disturbing those queued after it.
    Engine::Destroy(i2->sceneObject(), 0);
    Tick();
    EXPECT_EQ(loads.size(), 1u);
    Arrive("Config/SpriteConfig/icons", icons);
    EXPECT_EQ(SpriteName(i1), "a");
    EXPECT_EQ(SpriteName(i3), "c");
    // The lookup gave null and that null was applied; the single miss below names the sprite and
    // its collection.
    EXPECT_EQ(i4->sprite(), nullptr);
    EXPECT_EQ(KyvGame::DataMisses::All(), SpriteMiss("gone", "not in its collection icons"));
}

// The cache must own the template as well as point to its sprites. The test checks this from both
// sides: the template survives a sweep while the helper lives, and goes once the helper is reset.
TEST_F(SpriteHelperTest, ALoadedCollectionOutlivesTheSweepOfUnusedAssets) {
    Engine::Image* img = NewImage("Icon");
    H().SetSprite(img, "a", false);
    Arrive("Config/SpriteConfig/icons", icons);
    ASSERT_EQ(SpriteName(img), "a");
    // Nothing in the scene refers to the collection's template, only the helper does.
    Engine::Ref<const Engine::Object> collection(icons);
    auto sweep = Engine::Resources::UnloadUnusedAssets();
    // The reference reads null once its object is destroyed, so this compares the template's life
    // and not just a stored address.
    EXPECT_TRUE(collection != nullptr);
    H().SetSprite(img, "b", false);
    EXPECT_EQ(SpriteName(img), "b") << "applied at once";
    EXPECT_EQ(loads.size(), 1u) << "no second load";
    // The hold goes with the helper: the next sweep drops the template.
    UISpriteHelper::Reset();
    sweep = Engine::Resources::UnloadUnusedAssets();
    EXPECT_TRUE(collection == nullptr);
}

// A failed load runs no callbacks, so the image keeps its pending entry, but the loading record is
// gone and the collection is not cached. A new set of the same name must therefore go to the
// loader again.
TEST_F(SpriteHelperTest, FailedLoadKeepsRequestsAndTheNextSetTriesAgain) {
    Engine::Image* img = NewImage("Icon");
    H().SetSprite(img, "a", false);
    Arrive("Config/SpriteConfig/icons", nullptr);
    EXPECT_EQ(H().PendingCount(), 1u);
    EXPECT_EQ(KyvGame::DataMisses::All(), SpriteMiss("icons", "a sprite collection that did not load"));
    H().SetSprite(img, "a", false);
    // Two loads in all: the failed one and the retry.
    EXPECT_EQ(loads.size(), 2u);
    Arrive("Config/SpriteConfig/icons", icons);
    // Only the retry's callback is left to run, and its name matches the pending entry.
    EXPECT_EQ(SpriteName(img), "a");
}

// The helper's complaints are milder outside the editor: renderer races are errors there and
// warnings in the editor; a collection that fails or lacks a sprite stops the editor.
TEST_F(SpriteHelperTest, ComplaintsTakeTheirLevelFromTheEditor) {
    // Collects the logged events, so that the test can look up the level a message was given.
    KyvGame::testing::RecordingDLogSink* sink = KyvGame::testing::InstallDLogSink();
    KyvGame::DLogger::SetLevel(31);
    // Gives the level of the first event whose text contains the part, or NONE when there is no
    // such event; NONE therefore also serves to assert that a message was not logged.
    auto levelOf = [sink](const std::string& part) {
        for (const auto& e : sink->events)
            if (e.Message.find(part) != std::string::npos) return e.Level;
        return KyvGame::DLogLevel::NONE;
    };
    // Adds "y", whose collection "broken" is made to fail below. The new table takes effect
    // because each pass resets the helper, which then reads it again.
    AddText(UISpriteHelper::ConfigPath, R"({"a":"icons","b":"icons","c":"icons","x":"other","y":"broken"})");
    Engine::SceneObject* go = Engine::Testing::CreateUiObject("Badge", canvas);
    auto* r = go->AddComponent<Engine::SpriteRenderer>();
    Engine::SceneObject* gone = Engine::Testing::CreateUiObject("Gone", canvas);
    auto* r2 = gone->AddComponent<Engine::SpriteRenderer>();
    Engine::SceneObjectTemplate* holed = Engine::Testing::TemplateBuilder("holed")
                                             .Component("", "WukGame.SpriteSaveInfo")
                                             .AddToResources(std::string(UISpriteHelper::SpriteInfoPath) + "holed");
    auto* holes = holed->root()->GetComponent<SpriteSaveInfo>();
    // A single null slot, so the complaint about it must name index 0.
    holes->Sprites.emplace_back(nullptr);
    // The same story is played twice, as a device and then in the editor, and only the expected
    // levels differ.
    for (bool editor : {false, true}) {
        SCOPED_TRACE(editor ? "editor" : "device");
        KyvGame::DLogger::SetEditorMode(editor);
        // Without this the second pass would find the messages, and the levels, of the first.
        sink->events.clear();
        // Empties the cache, so the collections have to load again and the races can recur. It
        // drops the loader too, which is why one is installed right after.
        UISpriteHelper::Reset();
        UISpriteHelper::SetCollectionLoader([this](const std::string& path, auto done) {
            loads.push_back(path);
            pending.emplace_back(path, std::move(done));
        });
        const KyvGame::DLogLevel race = editor ? KyvGame::DLogLevel::WARNING : KyvGame::DLogLevel::ERROR;
        const KyvGame::DLogLevel broken = editor ? KyvGame::DLogLevel::FATAL : KyvGame::DLogLevel::WARNING;

        // A later name for the same renderer: the earlier load says so when it arrives, naming the
        // renderer as it is then ("null" once it has gone).
        Engine::SceneObject* dropped = Engine::Testing::CreateUiObject("Dropped", canvas);
        auto* r3 = dropped->AddComponent<Engine::SpriteRenderer>();
        H().SetSprite(r, "a");
        H().SetSprite(r, "b");
        H().SetSprite(r3, "a");
        H().SetSprite(r3, "b");
        // The renderer goes after its requests and before the load arrives, so the message can no
        // longer take a name from it.
        Engine::Destroy(dropped, 0);
        Tick();
        Arrive("Config/SpriteConfig/icons", icons);
        EXPECT_EQ(levelOf("image Badge m_spriteName changed a to b"), race);
        EXPECT_EQ(levelOf("image null m_spriteName changed a to b"), race);
        // The name taken at request time is used only in the message about a missing entry, and
        // this renderer's entry still held "b".
        EXPECT_EQ(levelOf("image Dropped"), KyvGame::DLogLevel::NONE);
        ASSERT_NE(r->sprite(), nullptr);
        EXPECT_EQ(r->sprite()->name(), "b");

        // A cached set answers the request before its load arrives.
        H().SetSprite(r2, "x");
        // By now "icons" is cached, so "c" is applied at once and the pending entry for "x" is
        // erased.
        H().SetSprite(r2, "c");
        Arrive("Config/SpriteConfig/other", other);
        // The load of "other" finds no entry, which gives the second kind of message, with the
        // name taken when "x" was requested.
        EXPECT_EQ(levelOf("image Gone target has reset to exist image,this call set sprite x"), race);
        EXPECT_EQ(r2->sprite()->name(), "c");

        H().SetSprite(r, "y");
        if (editor) {
            // In editor mode the fatal log throws out of the helper and through Arrive, so the
            // call itself has to be expected to throw.
            EXPECT_THROW(Arrive("Config/SpriteConfig/broken", nullptr), KyvGame::FatalLogError);
        } else {
            Arrive("Config/SpriteConfig/broken", nullptr);
        }
        // Holds in both passes: the sink receives the message even when the call throws.
        EXPECT_EQ(levelOf("load spriteSaveInfo fatal: broken."), broken);

        if (editor) {
            // Called directly on the component, as the slot check needs neither the loader nor the
            // helper.
            EXPECT_THROW(holes->CacheSprites(), KyvGame::FatalLogError);
        } else {
            holes->CacheSprites();
        }
        EXPECT_EQ(levelOf("[holed] cache sprite fail, miss sprite[0]"), broken);
        pending.clear();
    }
    // Mode and level are static settings of the logger, so they are set again here for the tests
    // that run later.
    KyvGame::DLogger::SetEditorMode(false);
    KyvGame::DLogger::SetLevel(20);
}

TEST_F(SpriteHelperTest, NamesOutsideTheTableDoNothing) {
    Engine::Image* img = NewImage("Icon");
    H().SetSprite(img, "", false);
    H().SetSprite(img, "nope", false);
    // The cast picks the Image overload. A null target returns before the table lookup, so it
    // neither loads nor notes a miss.
    H().SetSprite(static_cast<Engine::Image*>(nullptr), "a", false);
    EXPECT_TRUE(loads.empty());
    // Only the name asked for and absent from the table is a miss.
    EXPECT_EQ(KyvGame::DataMisses::All(), SpriteMiss("nope", ""));
    EXPECT_EQ(H().GetSpriteBelongPath("a"), std::optional<std::string>("icons"));
    EXPECT_EQ(H().GetSpriteBelongPath("nope"), std::nullopt);
    EXPECT_EQ(H().GetSpriteBelongPath(""), std::nullopt);
}

TEST_F(SpriteHelperTest, MissingTableLeavesEverythingAlone) {
    // Reset comes first so that the next Instance() reads the broken table. It parses to nothing,
    // the name map stays empty, and "a" is then unknown even though its collection exists.
    UISpriteHelper::Reset();
    AddText(UISpriteHelper::ConfigPath, "{not json");
    Engine::Image* img = NewImage("Icon");
    UISpriteHelper::Instance().SetSprite(img, "a", false);
    EXPECT_EQ(UISpriteHelper::Instance().GetSpriteBelongPath("a"), std::nullopt);
    EXPECT_EQ(img->sprite(), nullptr);
}

TEST_F(SpriteHelperTest, DefaultLoaderUsesTheResourceFacadeAtOnce) {
    // An empty function counts as no loader, so the helper takes the resource facade's path.
    UISpriteHelper::SetCollectionLoader(nullptr);
    Engine::Image* img = NewImage("Icon");
    H().SetSprite(img, "b", false);
    // No Arrive is needed: the load, the caching and the waiting callback all ran inside
    // SetSprite.
    EXPECT_EQ(SpriteName(img), "b");
    Engine::SceneObject* go = Engine::Testing::CreateUiObject("R", canvas);
    auto* r = go->AddComponent<Engine::SpriteRenderer>();
    H().SetSprite(r, "x");
    ASSERT_NE(r->sprite(), nullptr);
    EXPECT_EQ(r->sprite()->name(), "x");
}

TEST_F(SpriteHelperTest, GrayAndCircleSwitchTheImageEffect) {
    Engine::Image* img = NewImage("Icon");
    // Switching off an image that was never gray must not add the component.
    UISpriteHelper::SetGray(img, false);
    EXPECT_EQ(img->GetComponent<UIImageEffect>(), nullptr);
    UISpriteHelper::SetGray(img, true);
    ASSERT_NE(img->GetComponent<UIImageEffect>(), nullptr);
    EXPECT_TRUE(img->GetComponent<UIImageEffect>()->IsGray());
    // Uses the effect that SetGray added, which carries both flags.
    UISpriteHelper::SetCircle(img, true);
    EXPECT_TRUE(img->GetComponent<UIImageEffect>()->IsCircle());

    Engine::SceneObject* panel = Engine::Testing::CreateUiObject("Panel", canvas);
    auto* hidden = Engine::Testing::CreateUi<Engine::Image>("Hidden", panel);
    // Inactive on purpose: graying the panel has to reach hidden children too.
    hidden->sceneObject()->SetActive(false);
    UISpriteHelper::SetGray(panel, true);
    ASSERT_NE(hidden->GetComponent<UIImageEffect>(), nullptr);
    EXPECT_TRUE(UISpriteHelper::IsIgnorLogImage(Engine::Testing::CreateUiObject("m_itemTap", canvas)));
}

TEST_F(SpriteHelperTest, ModelOffsetKeepsTheScaleForNonPositiveScale) {
    Engine::Image* img = NewImage("Model");
    img->transform()->SetLocalScale({2, 2, 2});
    // A scale of 0 sets the position only, so the image stays at the 2 it was given above.
    UISpriteHelper::SetUIModelOffset(img, 5, -3, 0, false);
    EXPECT_FLOAT_EQ(img->transform()->localPosition().x, 5);
    EXPECT_FLOAT_EQ(img->transform()->localScale().x, 2);
    UISpriteHelper::SetUIModelOffset(img, 0, 0, 1.5f, false);
    EXPECT_FLOAT_EQ(img->transform()->localScale().z, 1.5f);
    // Null is checked before the native size is applied, so this call must simply return.
    UISpriteHelper::SetUIModelOffset(nullptr, 0, 0, 1, true);
}

// Covers the image effect's materials and mesh coordinates, and the two sorting components,
// without going through the sprite helper.
class ImageEffectTest : public KitTest::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Engine::Resources::AddFile("Mat/UIMat.mat.json", std::string_view(R"({"shader":"UI/Default"})"));
        tex = Engine::Texture2D::Create(100, 100, "atlas");
    }
    Engine::Texture2D* tex = nullptr;
};

TEST_F(ImageEffectTest, VariantsFollowGrayAndCircle) {
    auto* img = Engine::Testing::CreateUi<Engine::Image>("Img", canvas);
    img->SetSprite(Engine::Sprite::Create(tex, {0, 0, 100, 100}, {0.5f, 0.5f}));
    auto* effect = img->sceneObject()->AddComponent<UIImageEffect>();
    effect->SetIsGray(true);
    effect->SetIsCircle(true);
    // The material is compared after a tick, once the effect has had a frame to act on both flags.
    Tick();
    Engine::Material* m = img->material();
    // Compares addresses: the image must use the very material GetMat gives for gray and circle,
    // in that argument order, and not an equal copy.
    ASSERT_EQ(m, UIImageEffect::GetMat(true, true));
    EXPECT_TRUE(m->IsKeywordEnabled("GRAY_ON"));
    EXPECT_EQ(m->GetInt("_IsCircle"), 1);
    EXPECT_FALSE(UIImageEffect::GetMat(false, true)->IsKeywordEnabled("GRAY_ON"));
    EXPECT_EQ(UIImageEffect::GetMat(true, false)->GetInt("_IsCircle"), 0);
    effect->SetIsGray(false);
    effect->SetIsCircle(false);
    Tick();
    // With both flags off the image is back on the default material and keeps no plain variant.
    EXPECT_EQ(img->material(), Engine::Graphic::defaultGraphicMaterial());
}

TEST_F(ImageEffectTest, ImageWithoutTextureWaitsForOneAndADirtyMark) {
    auto* img = Engine::Testing::CreateUi<Engine::Image>("Img", canvas);
    auto* effect = img->sceneObject()->AddComponent<UIImageEffect>();
    effect->SetIsGray(true);
    Tick();
    EXPECT_NE(img->material(), UIImageEffect::GetMat(true, false));
    img->SetSprite(Engine::Sprite::Create(tex, {0, 0, 100, 100}, {0.5f, 0.5f}));
    Tick();
    // Giving the image a texture is not enough by itself; the effect has to be marked dirty as
    // well, as the next step does.
    EXPECT_NE(img->material(), UIImageEffect::GetMat(true, false));
    effect->SetDirty(true);
    Tick();
    EXPECT_EQ(img->material(), UIImageEffect::GetMat(true, false));
}

TEST_F(ImageEffectTest, CircleCoordinatesRunOverTheSpritesOwnRectangle) {
    auto* img = Engine::Testing::CreateUi<Engine::Image>("Img", canvas);
    img->SetSprite(Engine::Sprite::Create(tex, {50, 50, 50, 50}, {0.5f, 0.5f}));  // a quarter of the atlas
    img->sceneObject()->AddComponent<UIImageEffect>()->SetIsCircle(true);
    // Builds the mesh at once, so the vertices can be read without a tick.
    Engine::Canvas::ForceUpdateCanvases();
    const auto& v = img->canvasRenderer()->vertices();
    ASSERT_EQ(v.size(), 4u);
    // The sprite starts at 50 of the 100 wide atlas, so its first corner has 0.5 in uv0. The
    // second set, uv1, ignores the atlas and runs from 0 to 1 across the sprite, which the corners
    // 0 and 2 confirm.
    EXPECT_FLOAT_EQ(v[0].uv0.x, 0.5f);
    EXPECT_FLOAT_EQ(v[0].uv1.x, 0);
    EXPECT_FLOAT_EQ(v[0].uv1.y, 0);
    EXPECT_FLOAT_EQ(v[2].uv1.x, 1);
    EXPECT_FLOAT_EQ(v[2].uv1.y, 1);
}

TEST_F(ImageEffectTest, EffectSortsAboveItsCanvasAndMovesLowQueuesToTransparent) {
    canvas->GetComponent<Engine::Canvas>()->SetSortingOrder(2000);
    Engine::SceneObject* fx = Engine::Testing::CreateUiObject("Fx", canvas);
    auto* r = Engine::Testing::CreateUiObject("Particles", fx)->AddComponent<Engine::SpriteRenderer>();
    Engine::Material* shared = Engine::Material::Create(nullptr, "fx");
    shared->SetRenderQueue(2000);
    r->SetSharedMaterial(shared);
    auto* sorting = fx->AddComponent<UIEffectSortingLayer>();
    sorting->m_sortOrder = 5;
    sorting->ResetLayer();
    // The canvas order plus the effect's own: 2000 + 5.
    EXPECT_EQ(r->sortingOrder(), 2005);
    EXPECT_EQ(r->material()->renderQueue(), 3000);
    // The queue was raised on the renderer's own material; the shared one keeps 2000, so other
    // users of it are not affected.
    EXPECT_EQ(shared->renderQueue(), 2000);
}

TEST_F(ImageEffectTest, SimpleSortingStacksChildrenByName) {
    Engine::SceneObject* list = Engine::Testing::CreateUiObject("List", canvas, {100, 0});
    // Created out of name order, so child 0 is "b", 1 is "a" and 2 is "c"; the checks below use
    // these indices.
    for (auto [name, h] : {std::pair{"b", 30.0f}, std::pair{"a", 20.0f}, std::pair{"c", 10.0f}})
        Engine::Testing::CreateUiObject(name, list, {100, h});
    // Inactive, so it must take no room: its height of 5 is absent from the total.
    Engine::Testing::CreateUiObject("B", list, {100, 5})->SetActive(false);
    auto* sorting = list->AddComponent<UISimpleSorting>();
    sorting->ForceSorting();
    auto y = [&](int i) { return list->transform()->GetChild(i)->localPosition().y; };
    // Each child sits below the heights before it: "a" at 0, "b" at -20 after a height of 20, "c"
    // at -50 after 20 + 30. The list's height becomes 20 + 30 + 10 = 60.
    EXPECT_FLOAT_EQ(y(1), 0);    // a
    EXPECT_FLOAT_EQ(y(0), -20);  // b
    EXPECT_FLOAT_EQ(y(2), -50);  // c
    EXPECT_FLOAT_EQ(Engine::RectTransform::Of(list->transform())->sizeDelta().y, 60);
    EXPECT_LT(UISimpleSorting::SortByName(Engine::RectTransform::Of(list->transform()->GetChild(0)),
                                          Engine::RectTransform::Of(list->transform()->GetChild(3))),
              0);  // "b" before "B"
}

}  // namespace
}  // namespace WukGame
