#pragma once

#include <string>

#include "core/services/DJson.h"

namespace KyvGame {

// One local save record: a JSON text stored under its own key, loaded once and written through by its
// owner after every change.
class BaseClientData {
public:
    virtual ~BaseClientData() = default;

    virtual void Serialize(WukGame::DJsonData& node) = 0;
    // Throws WukGame::DJsonTypeError for a value of the wrong kind; Load then keeps the defaults.
    virtual void Deserialize(const WukGame::DJsonData& node) = 0;

    void Init(std::string configName);
    // A text that is absent, empty, not JSON or of the wrong shape leaves the defaults in place.
    void Load();
    // Nothing is written when the record serialises to nothing.
    void Save();

    const std::string& ConfigName() const { return m_configName; }

protected:
    // Back to the constructor's values (the key stays).
    virtual void ResetToDefaults() = 0;

    std::string m_configName;
};

// Storage of the records: the engine's stored settings, or the mini-game host's storage in that build.
struct SaveStorage {
    static std::string Get(const std::string& key);
    // Sets and flushes at once.
    static void Set(const std::string& key, const std::string& text);
};

}  // namespace KyvGame
