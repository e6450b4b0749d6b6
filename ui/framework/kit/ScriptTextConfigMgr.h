#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/ui/Text.h"
#include "startup/release/StartupText.h"

namespace KyvGame {

// The widget kit's own text table, with colour-id tags resolved from its colour table, so labels can
// show texts before the game's tables are there.
class ScriptTextConfigMgr {
public:
    static ScriptTextConfigMgr& Instance();
    static void Reset();

    void LoadConfig();
    // The text with its colour-id tags resolved; none when the table lacks the id.
    std::optional<std::string> GetText(int strID) const;
    // "<cid=N>x</cid>" becomes "<color=#hex>x</color>" when the colour table holds N, else "x".
    std::string DoFormatColor(const std::string& content) const;
    static bool GetTextDefineString(const std::string& content, std::string& define);
    size_t TextCount() const { return m_TextConfigs.size(); }

private:
    ScriptTextConfigMgr() { LoadConfig(); }
    std::map<int, WukGame::TextConfigItem> m_TextConfigs;
    std::map<uint32_t, std::string> m_colorCfgs;
};

// Fills a label from the kit's text table by id when it wakes.
class UITextIDBinder : public Engine::Behaviour {
    ENGINE_OBJECT(UITextIDBinder, Engine::Behaviour)
public:
    static constexpr bool NEED_UPDATE_LABEL_IN_AWAKE = true;
    UITextIDBinder() = default;
    UITextIDBinder(const UITextIDBinder& other) : Engine::Behaviour(other), m_labelBind(other.m_labelBind), m_textID(other.m_textID) {}
    Engine::Ref<Engine::Text> m_labelBind;
    int m_textID = 0;
    Engine::Text* LabelBind();
    // 1 without a label, 3 for id 0, 0 when set, 2 when the table lacks the text.
    int UpdateBindLabel();

protected:
    void Awake() override {
        if (NEED_UPDATE_LABEL_IN_AWAKE) UpdateBindLabel();
    }

private:
    bool m_looked = false;
};

}  // namespace KyvGame
