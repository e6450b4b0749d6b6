// The table seams apart from the rest of the composition root: the config tables' names must not meet
// the foundation's own table-head type in one unit.
#include "app/ClientApp.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle_client/driver/BattleCoreSys.h"
#include "config/ConfigTextTable.h"
#include "config/ResBinResourceLoader.h"
#include "config/ResBinUtil.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "engine/Asset.h"

namespace KyvGame {

namespace {

// The config tables from the engine's resources until the bundle facade serves them.
class EngineResBinResources final : public IResBinResources {
public:
    std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string&) override { return std::nullopt; }
    std::optional<std::vector<uint8_t>> LoadResourceAsset(const std::string& path) override {
        Engine::Object* object = CoreHooks::LoadResourceAsset ? CoreHooks::LoadResourceAsset(path)
                                                              : Engine::Resources::Load<Engine::TextAsset>(path);
        auto* asset = dynamic_cast<Engine::TextAsset*>(object);
        if (!asset) return std::nullopt;
        return asset->bytes();
    }
    void UnloadBinResource(const std::string&) override {}
};

}  // namespace

void ClientApp::InstallTableReaders() {
    static EngineResBinResources resources;
    static ResBinResourceLoader loader(resources);
    // The battle's tables and skill display documents come the same way.
    BattleCoreSys::SetResources(&resources);
    ResBinUtil::SetLoader(&loader);
    TextConfigMgr::SetTableReader(ConfigTextTableReader());
    CoreHooks::GetText = [](int32_t textId) { return TextConfigMgr::Instance().GetText(textId); };
}

}  // namespace KyvGame
