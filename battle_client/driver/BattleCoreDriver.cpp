/*
 * Answers the battle core's host calls by passing them on to the engine, to optional hooks and to
 * the resource facade. Skill display documents are loaded, released, checked for size and parsed
 * in one call, which logs a failure and returns null. The utility half converts between
 * fixed-point and float vectors and holds the battle rate in static fields, so RefreshFixedRate
 * has to run before a battle reads them.
 */
#include "battle_client/driver/BattleCoreDriver.h"

#include <cmath>
#include <random>
#include <string_view>

#include "battle/fixmath/TSVector.h"
#include "battle/skilldisp/SkillDispReader.h"
#include "core/app/BLogger.h"
#include "core/app/DLogger.h"
#include "core/services/CoreHooks.h"
#include "core/services/DPlatform.h"
#include "platform/minigame/MiniGameLib.h"
#include "core/util/StackTrace.h"
#include "engine/Application.h"
#include "engine/Time.h"

namespace KyvGame {

// Only a pointer to the resources is kept, so they must outlive the driver.
BattleCoreDriver::BattleCoreDriver(IResBinResources& resources)
    : m_resources(&resources), m_tables(resources, "ResBin_fp") {}

float BattleCoreDriver::GetHostTime() const { return Engine::Time::time(); }

float BattleCoreDriver::GetHostRealTime() const { return Engine::Time::realtimeSinceStartup(); }

int32_t BattleCoreDriver::GetHostFrameCount() const { return Engine::Time::frameCount(); }

float BattleCoreDriver::GetHostRandom01() const {
    // The engine's own generator, never the battle's seeded one.
    static std::mt19937 generator{std::random_device{}()};
    // The seed differs from run to run, so nothing that has to replay identically may depend on
    // this value.
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(generator);
}

int32_t BattleCoreDriver::NameToLayer(const std::string& layerName) const { return Engine::LayerMask::NameToLayer(layerName); }

void BattleCoreDriver::ShowGmText(const std::string& text) {
    // Calling an empty std::function throws, hence the test.
    if (OnShowGmText) OnShowGmText(text);
}

void BattleCoreDriver::ReportException(const std::string& exceptionText, const std::string& message) {
    // The trace is taken here, at the time of the report; where the exception arose can only come
    // from its text.
    if (CoreHooks::ReportException) CoreHooks::ReportException(exceptionText, message, CurrentStackTrace());
}

std::optional<std::vector<uint8_t>> BattleCoreDriver::LoadBinAsset(const std::string& fileName) {
    return m_tables.LoadBinAsset(fileName);
}

std::shared_ptr<const BattleCore::SkillDispData> BattleCoreDriver::LoadSkillDispData(const std::string& path) {
    // Holds the name that actually loaded. For "SkillDisp/7" the plain name is tried first, then
    // "SkillDisp/7.asset", and the assignment inside the second call makes the unload below
    // release the right one.
    std::string assetPath = path;
    std::optional<std::vector<uint8_t>> bytes = m_resources->LoadResourceAsset(assetPath);
    // The documents are authored as "<id>.asset.json".
    if (!bytes) bytes = m_resources->LoadResourceAsset(assetPath = path + ".asset");
    if (!bytes) {
        DLogger::Warning("load skill disp failed: {0}", path);
        return nullptr;
    }
    // The bytes are already a separate vector, so the asset can go before parsing. Doing it ahead
    // of the size check releases refused documents too.
    m_resources->UnloadBinResource(assetPath);
    if (bytes->size() > kMaxSkillDispBytes) {
        WukGame::BLogger::Error("skill display {0} is larger than {1} bytes", path, kMaxSkillDispBytes);
        return nullptr;
    }
    std::string error;
    // The view borrows the bytes and carries their length, so no terminator is needed; the vector
    // lives until the function returns.
    std::optional<BattleCore::SkillDispScriptObject> asset = BattleCore::SkillDispReader::Parse(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), error);
    if (!asset) {
        WukGame::BLogger::Error("skill display {0} unreadable: {1}", path, error);
        return nullptr;
    }
    return asset->m_skillDispData;
}

void BattleCoreUtil::RefreshFixedRate() {
    // The web player on an iPhone, as its host reports it: the result window and the directory ask the
    // same.
    const bool slow = WukGame::DPlatform::IsWebGLPlatform() && WebGLMiniGame::MiniGameLib::IsIosPlatform();
    // Both statics change together: 15 gives a step of about 0.0667 s and a SmoothDeltaTime of 0.1
    // s, 30 gives about 0.0333 s and 0.05 s.
    FixedFps = slow ? 15 : 30;
    FixedDeltaTime = 1.0f / static_cast<float>(FixedFps);
}

Engine::Vector3 BattleCoreUtil::TsToVec(const BattleCore::TSVector& v) {
    return Engine::Vector3(v.x.AsFloat(), v.y.AsFloat(), v.z.AsFloat());
}

Engine::Vector2 BattleCoreUtil::TsToVec2(const BattleCore::TSVector2& v) {
    return Engine::Vector2(v.x.AsFloat(), v.y.AsFloat());
}

BattleCore::TSVector BattleCoreUtil::VecToTs(const Engine::Vector3& v) {
    return BattleCore::TSVector::FromFloat(v.x, v.y, v.z);
}

// From (0, 0, 0) to (3, 4, 10) the result is 5, as z is left out.
float BattleCoreUtil::Vector2Distance(const Engine::Vector3& a, const Engine::Vector3& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace KyvGame
