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
#include "battle/frame/BattleContext.h"
#include "battle/frame/BattleCoreMgr.h"
#include "battle/frame/BattleStep.h"
#include "battle/frame/StartLevelParam.h"
#include "battle/input/BattleInput.h"
#include "battle/level/BattleLevelLogic.h"

namespace BattleCore::testing {

class FakeBattleDriver : public IBattleCoreDriver {
public:
    float GetHostTime() const override { return hostTime; }
    float GetHostRealTime() const override { return realTime; }
    int32_t GetHostFrameCount() const override { return frameCount; }
    void ShowGmText(const std::string& text) override { gmTexts.push_back(text); }
    void ReportException(const std::string& exceptionText, const std::string& message) override {
        reports.push_back(exceptionText + "|" + message);
    }
    void BeginProfile(const std::string& name) override { profile.push_back("begin " + name); }
    void EndProfile() override { profile.push_back("end"); }
    int64_t GetHostTick() const override { return tick; }

    float hostTime = 0;
    float realTime = 0;
    int32_t frameCount = 0;
    int64_t tick = 0;
    std::vector<std::string> gmTexts;
    std::vector<std::string> reports;
    std::vector<std::string> profile;
};

// Writes "<entity type>:<event id>" per delivered event; throws on the ids in `throwOn`.
class RecordingVisual : public IEntityVisual {
public:
    RecordingVisual(Entity& entity, std::vector<std::string>& log) : m_entity(&entity), m_log(&log) {}
    void OnEntityEvent(int32_t eventId) override {
        m_log->push_back(std::to_string(m_entity->GetTypeId()) + ":" + std::to_string(eventId));
        if (onEvent) onEvent(eventId);
        for (int32_t id : throwOn) {
            if (id == eventId) throw std::runtime_error("visual failed");
        }
    }

    std::vector<int32_t> throwOn;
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
                if (configure) configure(*visuals.back());
                return visuals.back().get();
            },
            [this](int32_t typeId, IEntityVisual*) { freed.push_back(typeId); });
    }

    std::vector<std::unique_ptr<RecordingVisual>> visuals;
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
        drawSum += Context().random.Next(0, 1000);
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

// The sample tables, a driver, and the start parameters of sample level 10101 on map 1.
struct FrameFixture {
    FrameFixture() : loader(GC_BATTLE_TABLE_DIR), tables(loader) {
        mgr.RegDriver(driver);
        mgr.RegTables(tables);
        param.m_levelID = 10101;
        param.m_mapID = 1;
        param.m_needRecordInputSet = true;
        PlayerCreateParam player;
        player.PlayerID = 9001;
        player.PlayerLv = 12;
        player.AutoReliveNum = 1;
        player.ReliveNum = 2;
        param.AddPlayerCreateParam(player);
    }

    FakeBattleDriver driver;
    FolderBinAssetLoader loader;
    BattleConfigSet tables;
    BattleCoreMgr mgr;
    StartLevelParam param;
};

}  // namespace BattleCore::testing
