#pragma once

// A battle of the sample level with a line-up for the units' tests: tables that override the
// sample ones row by row, a recording visual for the level logic and the heroes, a plain monster
// to shoot at, and helpers to step frames and send commands.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/config/ResBinTestUtil.h"
#include "battle/fixmath/FixTestTables.h"
#include "battle/frame/FrameTestUtil.h"
#include "battle/monster/MonsterEntity.h"
#include "battle/player/BattlePlayer.h"
#include "battle/player/HeroEntity.h"
#include "core/app/LogTestSinks.h"

namespace BattleCore::testing {

// Tables built row by row in memory; every other table comes from the sample folder.
class UnitTables : public IBinAssetLoader {
public:
    UnitTables() : m_folder(GC_BATTLE_TABLE_DIR) {}

    std::optional<std::vector<uint8_t>> LoadBinAsset(const std::string& fileName) override {
        auto it = m_writers.find(fileName);
        if (it != m_writers.end()) {
            it->second();
            return m_files[fileName];
        }
        return m_folder.LoadBinAsset(fileName);
    }

    template <class T>
    T& Add() {
        const std::string name(ResTypeName<T>());
        auto row = std::make_shared<T>();
        m_rows[name].push_back(row);
        m_writers[name] = [this, name] {
            std::vector<const T*> view;
            for (const auto& r : m_rows[name]) view.push_back(static_cast<const T*>(r.get()));
            m_files[name] = TableOf(view);
        };
        return *row;
    }

    void Hero(uint32_t id, uint32_t profession, uint32_t modelId = 101) {
        HeroBaseConfig& h = Add<HeroBaseConfig>();
        h.HeroID = id;
        h.ModelID = modelId;
        h.ProfessionID = profession;
        h.Grading = 3;
        HeroStarGrowUpConfig& g = Add<HeroStarGrowUpConfig>();
        g.HeroID = id;
        g.StarLevel = 1;
    }
    HeroCompositeInfoCfg& Compose(uint32_t heroId, uint32_t level, uint32_t mainSkill) {
        HeroCompositeInfoCfg& c = Add<HeroCompositeInfoCfg>();
        c.HeroID = heroId;
        c.StarLevel = 1;
        c.Level = level;
        c.MainSkill = mainSkill;
        return c;
    }
    void Param(int32_t id, FP value) {
        FuncParamConfig& p = Add<FuncParamConfig>();
        p.FuncID = id;
        p.FuncVal = value;
    }

private:
    FolderBinAssetLoader m_folder;
    std::map<std::string, std::vector<std::shared_ptr<void>>> m_rows;
    std::map<std::string, std::function<void()>> m_writers;
    std::map<std::string, std::vector<uint8_t>> m_files;
};

// Records the framework's log lines while it lives.
class LogWatch {
public:
    LogWatch() : m_sink(KyvGame::testing::InstallBLogSink()) { WukGame::BLogger::SetLevel(31); }
    ~LogWatch() { WukGame::BLogger::SetLevel(0); }
    bool Contains(const std::string& text) const {
        for (const auto& e : m_sink->events) {
            if (e.Message.find(text) != std::string::npos) return true;
        }
        return false;
    }

private:
    KyvGame::testing::RecordingBLogSink* m_sink;
};

// A monster that stands still with plenty of hit points.
class StandingMonster : public ActorEntity {
public:
    explicit StandingMonster(BattleContext& context) : ActorEntity(context) {}
    std::string name() const override { return {}; }
    int32_t GetTypeId() const override { return static_cast<int32_t>(EntityTypeDefine::EntityMonster); }
    ActorEntityType ActorType() const override { return ActorEntityType::eMonster; }
    uint32_t ActorConfigId() const override { return 2001; }
    bool OnInitActorAttr() override {
        ActorData_().BaseData().MaxHP = 100000;
        return true;
    }
};

inline HeroBaseData LineUpHero(uint32_t id, uint32_t level = 1) {
    HeroBaseData h;
    h.heroID = id;
    h.heroNO = id * 10;
    h.heroLevel = level;
    h.heroStar = 1;
    // The grown hit points the server sends; without them a hero stands dead.
    h.heroAttrList = {AttrData{static_cast<int16_t>(ActorAttrDataType::MaxHP), 1, FP(1000)}};
    h.AttrCount = 1;
    return h;
}

class UnitBattle {
public:
    UnitBattle() {
        Testing::LoadGeneratedTables();  // born circles and eggshell rings need the trigonometry tables
        mgr.RegDriver(driver);
        param.m_levelID = 10101;
        param.m_mapID = 1;
        param.m_mapWidth = 6;
        param.m_mapHeight = 8;
        PlayerCreateParam player;
        player.roleId = 9001;
        player.playerLv = 12;
        param.AddPlayerCreateParam(player);
    }

    PlayerCreateParam& PlayerParam() { return param.m_playerCreateParam[0]; }

    // Starts the battle; the tables must be complete by now.
    bool Start() {
        configSet = std::make_unique<BattleConfigSet>(tables);
        mgr.RegTables(*configSet);
        context = mgr.CreateContext(30, 7, 0);
        for (EntityTypeDefine type : {EntityTypeDefine::BattleLevelLogic, EntityTypeDefine::EntityHero}) {
            visuals.Register(*context, static_cast<int32_t>(type));
        }
        battle = BattleCoreMgr::CreateBattle(*context);
        // The battle makes the actor manager, so the factory goes in after it.
        // Waves spawn real monsters; SpawnMonster places a standing target.
        context->actorMgr->SetActorFactory([](BattleContext& ctx, const ActorEntityCreateData& d) -> std::unique_ptr<ActorEntity> {
            if (d.m_actorType == ActorEntityType::eHero) return std::make_unique<HeroEntity>(ctx);
            if (d.m_monsterParam) return std::make_unique<MonsterEntity>(ctx);
            return std::make_unique<StandingMonster>(ctx);
        });
        return battle->StartLevel(param, input, step);
    }

    BattlePlayer& Player() { return *context->playerMgr->GetPlayerByIdx(0); }
    BattleHeroMgr& Heroes() { return *Player().m_heroMgr; }
    NormalLevelLogic& Logic() { return static_cast<NormalLevelLogic&>(*context->logic); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) step.StepNext();
    }
    ActorEntity* SpawnMonster(const TSVector& pos) {
        ActorEntityCreateData* d =
            ActorEntityCreateData::CreateMonsterCreateData(*context, 2001, ActorEntitySide::SideDef, nullptr, nullptr, false);
        d->SetBornPos(pos, TSVector::back);
        return Held(context->actorMgr->CreateActorEntity(d));
    }
    // The test reads the actors it makes after their destruction, so they are never freed while it runs.
    ActorEntity* Held(ActorEntity* actor) {
        held.emplace_back(actor);
        return actor;
    }
    // Delivered events "<entity type>:<event id>" with this id.
    int Count(EntityTypeDefine type, EntityVisualEvent id) const {
        const std::string key = std::to_string(static_cast<int32_t>(type)) + ":" + std::to_string(static_cast<int32_t>(id));
        int n = 0;
        for (const std::string& line : visuals.log) n += line == key ? 1 : 0;
        return n;
    }

    UnitTables tables;
    FakeBattleDriver driver;
    std::unique_ptr<BattleConfigSet> configSet;
    BattleCoreMgr mgr;
    StartLevelParam param;
    std::unique_ptr<BattleContext> context;
    RecordingVisualHost visuals;
    std::unique_ptr<Battle> battle;
    BattleRuntimeInput input;
    BattleStep step;
    std::vector<ActorRef> held;
};

}  // namespace BattleCore::testing
