/*
 * Joins the fakes to a real battle: FrameFixture registers the driver and tables with the manager,
 * and contexts made by that manager can take the visuals and level logics from here. What the
 * battle sends out is kept in public lists for a test to compare, while the clocks stay where the
 * test puts them. The level logics take each random number from the context's generator, so
 * adding, dropping or moving a draw changes the values after it. RecordingVisualHost hands its own
 * address to the factory and must stay in place while the factory can call it.
 */
#pragma once

// Fakes for the tests of the battle frame: a host driver whose clocks the test sets, visuals that
// write what they receive into a list, and a level logic that finishes after a number of frames.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/config/ResBinTestUtil.h"
#include "battle/fixmath/FixTestTables.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/BattleCoreMgr.h"
#include "battle/frame/BattleStep.h"
#include "battle/frame/StartLevelParam.h"
#include "battle/input/BattleInput.h"
#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/frame/Battle.h"
#include "battle/frame/FTimerMgr.h"
#include "battle/frame/PlayerManager.h"
#include "battle/level/BattleLevelLogic.h"

namespace BattleCore::testing {

class FakeBattleDriver : public IBattleCoreDriver {
public:
    float GetHostTime() const override { return hostTime; }
    float GetHostRealTime() const override { return realTime; }
    int32_t GetHostFrameCount() const override { return frameCount; }
    void ShowGmText(const std::string& text) override { gmTexts.push_back(text); }
    // Joined with "|" so that a test can compare text and message as one string.
    void ReportException(const std::string& exceptionText, const std::string& message) override {
        reports.push_back(exceptionText + "|" + message);
    }
    void BeginProfile(const std::string& name) override { profile.push_back("begin " + name); }
    void EndProfile() override { profile.push_back("end"); }
    int64_t GetHostTick() const override { return tick; }
    void DrawGizmozSphere(const TSVector& center, FP radius) override { gizmos.push_back({center, TSVector(radius, radius, radius), false}); }
    void DrawGizmozCube(const TSVector& center, const TSVector& size) override { gizmos.push_back({center, size, true}); }

    // Editor drawing: a sphere's size holds its radius three times.
    struct Gizmo {
        TSVector center;
        TSVector size;
        bool cube;
    };

    float hostTime = 0;
    float realTime = 0;
    int32_t frameCount = 0;
    int64_t tick = 0;
    std::vector<std::string> gmTexts;
    std::vector<std::string> reports;
    std::vector<std::string> profile;
    std::vector<Gizmo> gizmos;
};

// Writes "<entity type>:<event id>" per delivered event; throws on the ids in `throwOn`.
class RecordingVisual : public IEntityVisual {
public:
    // Keeps both addresses, so the entity and the log must outlive the visual's use.
    RecordingVisual(Entity& entity, std::vector<std::string>& log) : m_entity(&entity), m_log(&log) {}
    void OnEntityEvent(int32_t eventId) override {
        // Logged before the callback and the throw, so a failing event still shows in the list,
        // and whatever `onEvent` sends is sent before the exception leaves.
        m_log->push_back(std::to_string(m_entity->GetTypeId()) + ":" + std::to_string(eventId));
        if (onEvent) onEvent(eventId);
        for (int32_t id : throwOn) {
            if (id == eventId) throw std::runtime_error("visual failed");
        }
    }

    std::vector<int32_t> throwOn;
    // Optional; calling an empty std::function would throw, hence the check above.
    std::function<void(int32_t)> onEvent;

private:
    Entity* m_entity;
    std::vector<std::string>* m_log;
};

// Registers recording visuals for every entity type on a context; owns them.
class RecordingVisualHost {
public:
    void Register(BattleContext& context, int32_t typeId) {
        context.visualFactory->RegVisualFactory(
            typeId,
            [this](int32_t, Entity& entity) -> IEntityVisual* {
                visuals.push_back(std::make_unique<RecordingVisual>(entity, log));
                // Runs before the factory gets the visual, so a test can set `throwOn` or
                // `onEvent` ahead of the first event.
                if (configure) configure(*visuals.back());
                return visuals.back().get();
            },
            [this](int32_t typeId, IEntityVisual*) { freed.push_back(typeId); });
    }

    // Only grows: freeing a visual records its type in `freed` and leaves the object here, so
    // tests can still look at it.
    std::vector<std::unique_ptr<RecordingVisual>> visuals;
    // One list for all visuals of this host, so the order of deliveries between entities shows
    // too.
    std::vector<std::string> log;
    std::vector<int32_t> freed;
    std::function<void(RecordingVisual&)> configure;
};

// Finishes after `finishFrame` frames, winning; draws from the generator in every frame.
class FinishingLevelLogic : public NormalLevelLogic {
public:
    FinishingLevelLogic(BattleContext& context, uint32_t finishFrame) : NormalLevelLogic(context), m_finishFrame(finishFrame) {}

    void OnUpdate() override {
        ++updates;
        // The sum lets a test compare the draws of two runs by one number.
        drawSum += Context().random.Next(0, 1000);
        // Counted before the comparison: a `finishFrame` of 3 ends in the third update, while 0
        // and 1 both end in the first.
        if (++m_frames >= m_finishFrame) {
            Context().IsBattleFinish = true;
            Context().IsWin = true;
        }
    }
    void ProcessBattleFin() override { ++finishes; }
    FP GetBattleFightTime() const override { return Context().time; }

    int32_t updates = 0;
    int32_t finishes = 0;
    int64_t drawSum = 0;

private:
    uint32_t m_finishFrame;
    uint32_t m_frames = 0;
};

class ScriptedMonster : public ActorEntity {
public:
    ScriptedMonster(BattleContext& context, uint32_t cfg) : ActorEntity(context), m_cfg(cfg) {}
    std::string name() const override { return {}; }
    int32_t GetTypeId() const override { return static_cast<int32_t>(EntityTypeDefine::EntityMonster); }
    ActorEntityType ActorType() const override { return ActorEntityType::eMonster; }
    uint32_t ActorConfigId() const override { return m_cfg; }
    bool OnInitActorAttr() override {
        // Above the 50 to 120 hit points that Spawn draws from.
        ActorData_().BaseData().MaxHP = 200;
        return true;
    }

private:
    uint32_t m_cfg;
};

// A level that spawns monsters on a timer, hits a random one every frame and finishes at a frame.
class ScriptedLevelLogic : public NormalLevelLogic {
public:
    // `chancyModifier`: every monster carries an attack-fire modifier with a 50% chance, which
    // nothing in the battle queries (the step debugger's check does).
    ScriptedLevelLogic(BattleContext& context, uint32_t finishFrame, bool chancyModifier = false)
        : NormalLevelLogic(context), m_finishFrame(finishFrame) {
        if (chancyModifier) {
            // Left null when the modifier is off; Spawn tests the pointer. One config serves every
            // monster.
            m_chancy = std::make_unique<BuffGlobalAttrConfig>();
            m_chancy->Attr.DataType = static_cast<int16_t>(BattleGlobalAttrType::AtkFireDamageRatio);
            m_chancy->Attr.AddType = 1;
            m_chancy->Attr.Value = FP::Half;
            m_chancy->Param[1] = FP::Half;
        }
    }

    void OnGameStart() override {
        // Has to be in place before the spawn timer first fires, half a time unit from now.
        Context().actorMgr->SetActorFactory([](BattleContext& ctx, const ActorEntityCreateData& data) {
            return std::make_unique<ScriptedMonster>(ctx, data.m_monsterID);
        });
        // Both handles must hold no live timer, or the manager refuses the new one. Due time
        // timers run before per-frame ones, so in a frame with both, Spawn takes its draws before
        // the drift.
        Context().timerMgr->CreateLoopTimer(m_spawn, "spawn", FP::Half, [this] { Spawn(); });
        Context().timerMgr->CreateLoopFrameTimer(m_drift, "drift", [this] {
            for (const auto& actor : Context().actorMgr->m_listActor) {
                // Dead actors take no draw, so the number of draws in a frame depends on who is
                // alive.
                if (actor->IsDied()) continue;
                const TSVector2 step = Context().random.RandomInsideCircle(FP::EN1);
                // The circle's y becomes the world's z, so the height stays as it is.
                actor->transform->SetPosition(actor->Position() + TSVector(step.x, FP::Zero, step.y));
            }
        });
    }

    void OnUpdate() override {
        BattleContext& ctx = Context();
        auto& actors = ctx.actorMgr->m_listActor;
        // No actors exist before the first spawn; there is nothing to index then, and no number is
        // drawn.
        if (!actors.empty()) {
            // Works as an index because Next leaves out its upper bound: three actors give 0, 1 or
            // 2.
            ActorEntity& target = *actors[static_cast<size_t>(ctx.random.Next(0, static_cast<int32_t>(actors.size())))];
            if (!target.IsDied()) {
                ActorData& data = target.ActorData_();
                data.SetHP(data.HP() - ctx.random.Next(5, 40));
                if (data.HP() <= 0) {
                    // Set before the event is sent, so a visual that handles it finds the new
                    // state.
                    target.m_currState = ActorStateID::Die;
                    target.SendVisualEvent(EntityVisualEvent::ACTOR_DIE, nullptr, false, true);
                    // Needs a player at index 0, which FrameFixture's parameters supply.
                    ctx.playerMgr->GetPlayerByIdx(0)->m_taskEventData.AddKillEntityNum();
                    m_battleLogicData.Exp += ctx.random.Next(1, 10);
                }
            }
        }
        SendVisualEvent(EntityVisualEvent::LEVEL_UPDATE_COUNT_DOWN, nullptr, true, false);
        // Goes by the battle's frame id, where FinishingLevelLogic counts its own updates.
        if (ctx.battle->m_currFrameId >= m_finishFrame) {
            ctx.IsBattleFinish = true;
            ctx.IsWin = true;
        }
    }
    FP GetBattleFightTime() const override { return Context().time; }

private:
    void Spawn() {
        BattleContext& ctx = Context();
        // Each draw has a statement of its own, which fixes their order; as arguments of one call
        // they could be evaluated in any order. The ids come out as 500, 501 or 502.
        const uint32_t cfg = 500 + static_cast<uint32_t>(ctx.random.Next(0, 3));
        const int32_t hp = ctx.random.Next(50, 120);
        const int32_t shield = ctx.random.Next(0, 10);
        const FP x = ctx.random.Next(FP(-6), FP(6));
        ActorEntityCreateData* data =
            ActorEntityCreateData::CreateMonsterCreateData(ctx, cfg, ActorEntitySide::SideDef, nullptr, nullptr, false);
        data->SetBornPos(TSVector(x, FP::Zero, FP(7)), TSVector::back);
        ActorEntity* monster = ctx.actorMgr->CreateActorEntity(data);
        monster->ActorData_().SetHP(hp);
        monster->ActorData_().SetShield(shield);
        if (m_chancy) monster->ActorData_().GlobalAttrData().AddAttrData(*m_chancy);
    }

    uint32_t m_finishFrame;
    FTimerHandle m_spawn;
    FTimerHandle m_drift;
    std::unique_ptr<BuffGlobalAttrConfig> m_chancy;
};

// The sample tables, a driver, and the start parameters of sample level 10101 on map 1.
struct FrameFixture {
    FrameFixture() : loader(GC_BATTLE_TABLE_DIR), tables(loader) {
        Testing::LoadGeneratedTables();  // no battle is made without them
        mgr.RegDriver(driver);
        mgr.RegTables(tables);
        param.m_levelID = 10101;
        param.m_mapID = 1;
        param.m_needRecordInputSet = true;
        PlayerCreateParam player;
        player.roleId = 9001;
        player.playerLv = 12;
        player.autoReliveNum = 1;
        player.reliveCnt = 2;
        param.AddPlayerCreateParam(player);
    }

    // The order of these members matters: `loader` must exist before `tables` is built from it,
    // and `mgr` is destroyed before the driver and tables registered with it.
    FakeBattleDriver driver;
    FolderBinAssetLoader loader;
    BattleConfigSet tables;
    BattleCoreMgr mgr;
    StartLevelParam param;
};

}  // namespace BattleCore::testing
