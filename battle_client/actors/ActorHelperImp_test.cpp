// The actor helpers of the session answered by the presentation: the sample level's actors and UI
// effects on dummy points.
#include "battle_client/actors/ActorHelperImp.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "battle/actor/ActorEntity.h"
#include "battle_client/actors/ActorsTestUtil.h"
#include "config/ResBinUtil.h"
#include "config/mgr/MgrTestUtil.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/Model.h"
#include "config/schema/Model.writer.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/framework/kit/UIEffectGo.h"

namespace KyvGame::ActorsTest {
namespace {

// Install runs after the battle fixture is up, and TearDown undoes the two in reverse order. The
// hooks are process-wide, so Reset keeps the presentation's answers from leaking into the next
// test.
class ActorHelperTest : public ActorsBattleFixture {
protected:
    void SetUp() override {
        ActorsBattleFixture::SetUp();
        ActorHelperImp::Install();
    }
    void TearDown() override {
        ActorHelperHooks::Reset();
        ActorsBattleFixture::TearDown();
    }
};

TEST_F(ActorHelperTest, SelfHeroesLookUpsAndModelFolders) {
    GameActor* hero = StartWithHero(true);
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(ActorHelper::IsSelfHeroActor(hero->ActorID));
    EXPECT_FALSE(ActorHelper::IsSelfHeroActor(999999)) << "no such hero";
    PlayerData* me = DataCenterSys::Instance().CurPlayerData();
    ASSERT_NE(me, nullptr);
    // Ownership is judged against the current player's role id, so moving that id by one turns the
    // same hero into somebody else's. The player data is shared by the process, hence the value is
    // put back straight after.
    const uint64_t roleId = me->roleid;
    me->roleid = roleId + 1;
    EXPECT_FALSE(ActorHelper::IsSelfHeroActor(hero->ActorID)) << "another role's hero";
    me->roleid = roleId;

    EXPECT_EQ(ActorHelper::GetGameActor(hero->GoModel()), hero);
    EXPECT_EQ(ActorHelper::GetGameActor(nullptr), nullptr);
    EXPECT_EQ(ActorHelper::GetActorResPath(hero), ActorHelper::HeroResPath);
    EXPECT_EQ(ActorHelper::GetActorResPath(nullptr), ActorHelper::MonsterResPath);
    bool sawMonster = false;
    // Monsters appear some time after the start. The loop runs until the first frame that has one,
    // and 600 frames bound it if none comes. Resuming on each pass keeps a pause from using up
    // those frames.
    for (int i = 0; i < 600 && !sawMonster; ++i) {
        BattleCoreSys::Instance().ResumeBattle();
        Frame();
        for (const auto& [id, actor] : ActorManager::Instance().GetAllActor()) {
            if (GameActor::IsNull(actor) || actor->ActorType == BattleCore::ActorEntityType::eHero) continue;
            sawMonster = true;
            EXPECT_FALSE(ActorHelper::IsSelfHeroActor(id)) << "a monster is nobody's hero";
            // The expected path follows the entity: a boss has its own folder, while a monster or
            // an actor without an entity uses the monster folder.
            EXPECT_EQ(ActorHelper::GetActorResPath(actor), actor->BindEntity && actor->BindEntity->IsBoss()
                                                               ? ActorHelper::BossResPath
                                                               : ActorHelper::MonsterResPath);
        }
    }
    EXPECT_TRUE(sawMonster);
}

TEST_F(ActorHelperTest, EffectsSitOnTheirDummyPointsAtTheirScale) {
    Engine::SceneObject* parent = Engine::SceneObject::Create("FashionModel");
    Engine::SceneObject* head = Engine::SceneObject::Create("Head");
    head->transform()->SetParent(parent->transform(), false);

    UIEffectGoPtr plain = ActorHelper::CreateEffect(parent->transform(), "Effect/ui/main/eff_ui_redpoint", 1.5f, 5, 3);
    ASSERT_TRUE(plain);
    ASSERT_NE(plain->m_GoObj(), nullptr);
    EXPECT_EQ(plain->m_GoObj()->transform()->localScale().x, 1.5f);
    EXPECT_EQ(plain->m_GoObj()->layer(), 5);
    // A path without an asset gives null, not an empty effect.
    EXPECT_EQ(ActorHelper::CreateEffect(parent->transform(), "Effect/ui/none", 1, 5, 3), nullptr);

    // Rows of fashion effect 77 for UI models: one on the head, one on an unknown point (the model
    // itself), one without a path; 78 has rows for battle only.
    std::vector<ResDef::FashionKindEffectConfig> rows(4);
    // Scale counts in sixtieths: 120 is expected as 2.0 and 30 as 0.5 below.
    rows[0].ID = 77, rows[0].IsUI = 1, rows[0].Path = "Effect/ui/main/eff_ui_redpoint", rows[0].Dummy = "Head",
    rows[0].Scale = 120;
    rows[1].ID = 77, rows[1].IsUI = 1, rows[1].Path = "Effect/ui/main/eff_ui_moneytree", rows[1].Dummy = "Tail",
    rows[1].Scale = 30;
    rows[2].ID = 77, rows[2].IsUI = 1, rows[2].Scale = 60;
    rows[3].ID = 78, rows[3].IsUI = 0, rows[3].Path = "Effect/ui/main/eff_ui_redpoint", rows[3].Scale = 60;
    // Answers the tables held in `files` itself and passes other names on to the loader that was
    // installed before, so the rest of the sample config stays readable.
    struct Overlay : ProtoBase::IBinAssetLoader {
        std::optional<std::vector<uint8_t>> LoadBinAsset(const std::string& name) override {
            if (auto it = files.find(name); it != files.end()) return it->second;
            return base ? base->LoadBinAsset(name) : std::nullopt;
        }
        ProtoBase::IBinAssetLoader* base = nullptr;
        std::map<std::string, std::vector<uint8_t>> files;
    } overlay;
    overlay.base = ResBinUtil::Loader();
    overlay.files["FashionKindEffectConfig"] =
        testing::TableBytes<ResDef::FashionKindEffectConfig>({&rows[0], &rows[1], &rows[2], &rows[3]});
    ResBinUtil::SetLoader(&overlay);
    // A fresh manager has read nothing yet, so the next query loads the table through the overlay
    // and not from rows kept earlier.
    ModelConfigMgr::Instance() = ModelConfigMgr();

    std::optional<std::vector<UIEffectGoPtr>> made = ActorHelper::CreateFashionKindEffectByEffID(parent, 77, 5, nullptr);
    ASSERT_TRUE(made);
    // Three rows carry id 77, but the one without a path is skipped, which leaves two effects in
    // row order.
    ASSERT_EQ(made->size(), 2u);
    EXPECT_EQ((*made)[0]->Parent(), head->transform());
    EXPECT_FLOAT_EQ((*made)[0]->m_GoObj()->transform()->localScale().x, 2.0f);
    EXPECT_EQ((*made)[1]->Parent(), parent->transform());
    EXPECT_FLOAT_EQ((*made)[1]->m_GoObj()->transform()->localScale().x, 0.5f);
    std::optional<std::vector<UIEffectGoPtr>> battleOnly = ActorHelper::CreateFashionKindEffectByEffID(parent, 78, 5, nullptr);
    ASSERT_TRUE(battleOnly);
    EXPECT_TRUE(battleOnly->empty()) << "outside a battle the UI rows count";
    // An id with no rows at all gives nullopt, unlike 78 above, whose rows exist but do not apply
    // here and give an empty list.
    EXPECT_FALSE(ActorHelper::CreateFashionKindEffectByEffID(parent, 79, 5, nullptr));

    // The overlay is a local object, so the loader must point back at the base before this scope
    // ends. The manager is renewed as well, to forget the test rows.
    ResBinUtil::SetLoader(overlay.base);
    ModelConfigMgr::Instance() = ModelConfigMgr();
}

}  // namespace
}  // namespace KyvGame::ActorsTest
