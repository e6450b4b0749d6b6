// The battle picture of the sample level: every actor where the camera sees it, with its HP bar.
#include "battle_client/effects/BattlePicture.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntity.h"
#include "battle/frame/Battle.h"
#include "battle_client/actors/ActorStatusBars.h"
#include "battle_client/actors/ActorsTestUtil.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/scene/CameraMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/Monster.h"
#include "engine/Application.h"
#include "engine/media/Camera.h"

namespace KyvGame::ActorsTest {
namespace {

class BattlePictureTest : public ActorsBattleFixture {
protected:
    void SetUp() override {
        ActorsBattleFixture::SetUp();
        Engine::Screen::SetResolution(640, 360);
        // Looking straight down on the field, as wide as the sample level.
        Engine::SceneObject* eye = Engine::SceneObject::Create("PictureCamera");
        eye->SetTag("MainCamera");
        auto* cam = eye->AddComponent<Engine::Camera>();
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(9);
        eye->transform()->SetPositionAndRotation({0, 30, 0}, Engine::Quaternion::Euler(90, 0, 0));
    }
};

// A colour close to the expected one, channel by channel.
bool Near(Engine::Color32 got, Engine::Color want, int slack = 3) {
    Engine::Color32 w(want);
    return std::abs(got.r - w.r) <= slack && std::abs(got.g - w.g) <= slack && std::abs(got.b - w.b) <= slack;
}

TEST_F(BattlePictureTest, AnActorStandsWhereTheCameraSeesItWithItsHpBarFilledToItsHp) {
    Engine::RgbaImage empty(64, 36);
    EXPECT_FALSE(BattlePicture::Draw(empty)) << "no battle, no picture";
    ASSERT_TRUE(StartLocalBattle(10101));
    BattleCore::Battle* battle = BattleCoreSys::Instance().CurrentBattle();
    // The battle's own camera when the level built one, else the one above.
    CameraMgr* mgr = CameraMgr::Battle();
    const Engine::Camera* cam = mgr && mgr->Cam() ? mgr->Cam() : Engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    bool hurtChecked = false, anyChecked = false;
    for (int frames = 0; frames < 3000 && !battle->HasBattleProcessFinish() && !hurtChecked; ++frames) {
        Frame();
        if (frames % 15 != 0) continue;
        Engine::RgbaImage picture(640, 360, {0, 0, 0, 255});
        const bool drawn = BattlePicture::Draw(picture);
        ASSERT_EQ(drawn, !ActorManager::Instance().GetAllActor().empty());
        if (!drawn) continue;
        const std::vector<BattlePicture::ActorMark> marks = BattlePicture::ActorMarks(picture);
        for (const BattlePicture::ActorMark& m : marks) {
            GameActor* actor = ActorManager::Instance().GetActorByID(m.actorId);
            ASSERT_NE(actor, nullptr);
            // The mark is the actor's own place as the camera projects it, or the nearest place at the
            // picture's edge for an actor the camera does not see.
            Engine::Vector3 s = cam->WorldToScreenPoint(actor->Position());
            const bool seen = s.x >= 0 && s.x < 640 && 360 - s.y >= 0 && 360 - s.y < 360;
            EXPECT_EQ(m.offView, !seen);
            if (!seen) {
                EXPECT_TRUE(m.x >= 0 && m.x < 640 && m.y >= 0 && m.y < 360) << m.x << "," << m.y;
                EXPECT_TRUE(s.x < 0 || s.x >= 640 || std::fabs(m.x - s.x) < 20) << "along the edge, where it stands";
                continue;
            }
            EXPECT_NEAR(m.x, s.x, 0.01f);
            EXPECT_NEAR(m.y, 360 - s.y, 0.01f);
            // Only an actor that no other shape or label covers is read off the picture.
            bool alone = m.barX0 >= 1 && m.barX1 < 639 && m.barY0 >= 16 && m.y < 358;
            for (const BattlePicture::ActorMark& o : marks)
                if (o.actorId != m.actorId && std::fabs(o.x - m.x) < 60 && std::fabs(o.y - m.y) < 60) alone = false;
            if (!alone || !actor->BindEntity || actor->BindEntity->IsDied()) continue;
            const bool hero = actor->ActorType == BattleCore::ActorEntityType::eHero;
            Engine::Color body = hero ? Engine::Color(0.25f, 0.55f, 1.0f) : Engine::Color(0.9f, 0.3f, 0.25f);
            if (!actor->Visible()) continue;
            const int cx = static_cast<int>(std::lround(m.x)), cy = static_cast<int>(std::lround(m.y - m.radius));
            EXPECT_TRUE(Near(picture.At(cx, cy), body)) << "actor " << m.actorId;
            const auto& data = actor->BindEntity->ActorData_();
            const float ratio = HpRatio(data.HP(), data.MaxHp());
            EXPECT_FLOAT_EQ(m.hpRatio, ratio);
            // The bar's filled pixels, in the HP colour, across its middle row.
            Engine::Color hp = HpRatioColor(ratio);
            int filled = 0;
            const int row = (m.barY0 + m.barY1) / 2;
            for (int x = m.barX0; x < m.barX1; ++x) filled += Near(picture.At(x, row), {hp.r, hp.g, hp.b});
            EXPECT_NEAR(filled, (m.barX1 - m.barX0) * ratio, 1.01) << "actor " << m.actorId << " at " << ratio;
            anyChecked = true;
            hurtChecked |= ratio > 0 && ratio < 0.999f;
        }
    }
    EXPECT_TRUE(anyChecked);
    EXPECT_TRUE(hurtChecked) << "an actor with part of its HP gone was seen";
    // A damage number is drawn in its colour where the camera sees its place.
    const Engine::Vector3 at = ActorManager::Instance().GetAllActor().begin()->second->Position();
    const Engine::Vector3 s = cam->WorldToScreenPoint(at);
    Engine::RgbaImage picture(640, 360, {0, 0, 0, 255});
    BattlePicture::DrawFloatingTexts(picture, {{at, "888", {1, 0.9f, 0, 1}}});
    int lit = 0, elsewhere = 0;
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 640; ++x) {
            if (!Near(picture.At(x, y), {1, 0.9f, 0}, 40)) continue;
            (std::fabs(x - s.x) < 20 && std::fabs(y - (360 - s.y)) < 12 ? lit : elsewhere) += 1;
        }
    EXPECT_GT(lit, 10);
    EXPECT_EQ(elsewhere, 0);
}

// Heroes and monsters carry the names their tables give them, as the battle's own bars show them.
TEST_F(BattlePictureTest, ActorsAreNamedAsTheirTablesNameThem) {
    ASSERT_TRUE(StartLocalBattle(10101));
    BattleCore::Battle* battle = BattleCoreSys::Instance().CurrentBattle();
    bool heroSeen = false, monsterSeen = false;
    for (int frames = 0; frames < 3000 && !battle->HasBattleProcessFinish() && !(heroSeen && monsterSeen); ++frames) {
        Frame();
        for (const auto& [id, actor] : ActorManager::Instance().GetAllActor()) {
            const uint32_t configId = actor->GetActorConfigId();
            std::string want;
            if (actor->ActorType == BattleCore::ActorEntityType::eHero) {
                const ResDef::HeroBaseConfig* cfg = HeroConfigMgr::Instance().GetHeroBaseConfig(configId);
                ASSERT_NE(cfg, nullptr) << configId;
                want = cfg->Name;
                heroSeen = true;
            } else if (actor->ActorType == BattleCore::ActorEntityType::eMonster) {
                const ResDef::MonsterCfg* cfg = MonsterConfigMgr::Instance().GetMonsterCfg(configId);
                ASSERT_NE(cfg, nullptr) << configId;
                want = cfg->Name;
                monsterSeen = true;
            } else {
                continue;
            }
            ASSERT_FALSE(want.empty()) << configId;
            EXPECT_EQ(BattlePicture::ActorLabel(*actor), want) << configId;
        }
    }
    EXPECT_TRUE(heroSeen && monsterSeen);
}

}  // namespace
}  // namespace KyvGame::ActorsTest
