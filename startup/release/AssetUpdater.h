#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Routine.h"

namespace WukGame {

class StartupUI;

// What the update server tells the client to do before it enters the game.
enum class AssetUpdateType : int32_t {
    UPDATE_NONE = 0,
    UPDATE_ASSET = 1,
    UPDATE_PROGRAME = 2,
    UPDATE_ERROR = 3,
    UPDATE_REPAIR_CLIENT = 4,
};
// The member name, or the number for a kind this client does not know.
std::string AssetUpdateTypeName(AssetUpdateType type);

// The update server's answer.
struct AssetVerInfo {
    std::string m_name;
    std::string m_assetUrl;
    std::string m_version;
    int32_t m_area = 0;
    AssetUpdateType m_updateType = AssetUpdateType::UPDATE_NONE;
    std::string m_err;
    int32_t m_progSize = 0;
    std::string m_progUrl;
    std::string m_help;
};

// The version check: one GET to the base config's version address; the JSON answer becomes an
// AssetVerInfo. Failures leave no answer and put their text in the asset version manager's error.
class AssetUpdater {
public:
    static constexpr int kTimeoutSeconds = 15;

    static AssetUpdater& Instance();
    static void ResetForTests();

    Engine::Routine CheckUpdate(bool repairClient, StartupUI* startUI);
    const std::optional<AssetVerInfo>& svrVerInfo() const { return m_svrVerInfo; }
    std::string NewVersion() const { return m_svrVerInfo ? m_svrVerInfo->m_version : std::string(); }
    // The answer of a parsed reply object (an ordered JSON object).
    template <class Json>
    static AssetVerInfo ParseVerInfo(const Json& verJson);

private:
    AssetUpdater() = default;
    std::optional<AssetVerInfo> m_svrVerInfo;
};

}  // namespace WukGame
