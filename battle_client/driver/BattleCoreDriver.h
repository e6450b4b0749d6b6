#pragma once

// The client's host services for the battle core: engine clocks, table bytes and skill display
// documents through the resource facade, crash reports and GM text. Debug drawing has no view in this
// headless client, so those slots draw nothing. One driver lives for the process.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/config/IBinAssetLoader.h"
#include "battle/frame/IBattleCoreDriver.h"
#include "battle/relay/IBattleSocket.h"
#include "battle/skilldisp/ISkillDispDataLoader.h"
#include "config/ResBinResourceLoader.h"
#include "core/services/BaseClsTemplate.h"
#include "engine/Math.h"

namespace BattleCore {
class Battle;
struct TSVector2;
}  // namespace BattleCore

namespace KyvGame {

class BattleCoreDriver final : public BattleCore::IBattleCoreDriver,
                               public BattleCore::IBinAssetLoader,
                               public BattleCore::ISkillDispDataLoader {
public:
    // Skill display documents larger than this are refused.
    static constexpr size_t kMaxSkillDispBytes = 16u << 20;

    // Table files "Config/ResBin_fp/<name>" (on a PC build the stream file "ResBin_fp/<name>.bytes"
    // first) and display documents "SkillDisp/<id>" come through `resources`.
    explicit BattleCoreDriver(IResBinResources& resources);

    // IBattleCoreDriver
    float GetHostTime() const override;
    float GetHostRealTime() const override;
    int32_t GetHostFrameCount() const override;
    float GetHostRandom01() const override;
    // The engine's index of a named layer, -1 for an unknown name.
    int32_t NameToLayer(const std::string& layerName) const override;
    void ShowGmText(const std::string& text) override;
    void ReportException(const std::string& exceptionText, const std::string& message) override;

    // IBinAssetLoader
    std::optional<std::vector<uint8_t>> LoadBinAsset(const std::string& fileName) override;
    // ISkillDispDataLoader
    std::shared_ptr<const BattleCore::SkillDispData> LoadSkillDispData(const std::string& path) override;

    std::function<void(const std::string& text)> OnShowGmText;

private:
    IResBinResources* m_resources;
    ResBinResourceLoader m_tables;
};

// A host-supplied relay socket; nothing registers one, so the relay client makes its own.
class IBattleSocket {
public:
    virtual ~IBattleSocket() = default;
    virtual BattleCore::BattleSockectFactory::BattleSocketCreateFunc GetBattleSocketCreateFunc() = 0;
};

class DBattleSocket : public WukGame::BaseClsTemplate<IBattleSocket> {
public:
    // Empty without a registered service.
    static BattleCore::BattleSockectFactory::BattleSocketCreateFunc GetBattleSocketCreateFunc() {
        return m_imp ? m_imp->GetBattleSocketCreateFunc() : nullptr;
    }
};

// The bridge between the simulation's fixed-point values and the engine's floats, and the battle rate.
struct BattleCoreUtil {
    // 15 in the mini-game on iOS, 30 elsewhere; set before each battle.
    static inline int32_t FixedFps = 30;
    static inline float FixedDeltaTime = 1.0f / 30.0f;
    static inline BattleCore::Battle* CurrBattle = nullptr;

    static void RefreshFixedRate();
    static Engine::Vector3 TsToVec(const BattleCore::TSVector& v);
    static Engine::Vector2 TsToVec2(const BattleCore::TSVector2& v);
    static BattleCore::TSVector VecToTs(const Engine::Vector3& v);
    // Distance in the x and y components only.
    static float Vector2Distance(const Engine::Vector3& a, const Engine::Vector3& b);
    static float SmoothDeltaTime() { return FixedDeltaTime * 1.5f; }
};

}  // namespace KyvGame
