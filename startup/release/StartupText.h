#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "startup/schema/StartupText.h"

namespace WukGame {

// One loaded start-up text.
struct TextConfigItem {
    bool NeedReplace = false;  // not empty and holds "##"
    int16_t ArgNum = 0;
    std::string Text;
};

// The start-up texts, read from the built-in "Config/ResBin/StartupTextConfig" when first used (never
// from bundles, which do not exist yet). A missing table or id gives empty texts.
class StartupTextConfigMgr {
public:
    static constexpr const char* kTablePath = "Config/ResBin/StartupTextConfig";

    static StartupTextConfigMgr& Instance();
    // Forgets the table so the next use reads it again (tests).
    static void ResetForTests();

    const TextConfigItem* GetTextConfigs(uint32_t strID) const;
    // The text as stored; "" for an absent id.
    std::string GetText(int32_t textId) const;
    // The text filled with the arguments ("{0}" ...), backslash-n turned into line breaks; "" when the
    // text is empty, the id absent or the table's argument count differs.
    std::string GetText(int32_t textId, const std::vector<std::string>& args) const;

    std::string GetText(StartupTextDefine id) const { return GetText(static_cast<int32_t>(id)); }
    std::string GetText(StartupTextDefine id, const std::vector<std::string>& args) const {
        return GetText(static_cast<int32_t>(id), args);
    }

private:
    StartupTextConfigMgr();
    std::map<uint32_t, TextConfigItem> m_TextConfigs;
};

// Short form of a formatted start-up text.
std::string StartupText(StartupTextDefine id, const std::vector<std::string>& args = {});

}  // namespace WukGame
