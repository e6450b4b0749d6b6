#include "ui/framework/kit/ScriptTextConfigMgr.h"

#include <charconv>
#include <memory>

#include "config/ResBinUtil.h"
#include "core/app/BLogger.h"
#include "core/util/WukPlatform.h"
#include "engine/Application.h"
#include "startup/resource/DResources.h"
#include "startup/schema/StartupText.h"

namespace KyvGame {

namespace {

std::unique_ptr<ScriptTextConfigMgr>& ScriptTextConfigMgrSlot() {
    static std::unique_ptr<ScriptTextConfigMgr> instance;
    return instance;
}

}  // namespace

ScriptTextConfigMgr& ScriptTextConfigMgr::Instance() {
    if (!ScriptTextConfigMgrSlot()) ScriptTextConfigMgrSlot().reset(new ScriptTextConfigMgr());
    return *ScriptTextConfigMgrSlot();
}

void ScriptTextConfigMgr::Reset() { ScriptTextConfigMgrSlot().reset(); }

void ScriptTextConfigMgr::LoadConfig() {
    m_TextConfigs.clear();
    std::optional<ResRowList<WukGame::ScriptTextConfig>> rows;
    if (WukPlatform::IsPcPlatform() && !WukPlatform::IsEditorPlatform()) {
        if (auto bytes = WukGame::DResources::LoadStreamAsset("ResBin/ScriptTextConfig.bytes"))
            rows = ResBinUtil::ReadResBinBytes<WukGame::ScriptTextConfig>(std::span<const uint8_t>(*bytes),
                                                                         "ScriptTextConfig");
    }
    if (!rows || rows->empty()) rows = ResBinUtil::ReadResBin<WukGame::ScriptTextConfig>("ScriptTextConfig");
    if (!rows) {
        WukGame::BLogger::Warning("read script text config failed");
    } else {
        for (const auto& row : *rows) {
            WukGame::TextConfigItem item;
            item.ArgNum = row->ArgNum;
            item.Text = row->Content;
            item.NeedReplace = item.Text.find("##") != std::string::npos;
            m_TextConfigs[static_cast<int>(row->ID)] = std::move(item);
        }
    }
    auto colors = ResBinUtil::ReadResBin<WukGame::ScriptColorConfig>("ScriptColorConfig");
    if (!colors) {
        WukGame::BLogger::Warning("read script color cfg failed");
        return;
    }
    for (const auto& row : *colors) m_colorCfgs[row->ID] = row->Color;
}

std::optional<std::string> ScriptTextConfigMgr::GetText(int strID) const {
    auto it = m_TextConfigs.find(strID);
    if (it == m_TextConfigs.end()) return std::nullopt;
    return DoFormatColor(it->second.Text);
}

std::string ScriptTextConfigMgr::DoFormatColor(const std::string& content) const {
    static const std::string open = "<cid=", close = "</cid>";
    if (content.find(open) == std::string::npos) return content;
    std::string out;
    size_t last = 0;
    for (size_t p = content.find(open); p != std::string::npos; p = content.find(open, p + 1)) {
        if (p < last) continue;
        size_t q = p + open.size();
        while (q < content.size() && content[q] >= '0' && content[q] <= '9') ++q;
        if (q >= content.size() || content[q] != '>') continue;
        size_t end = content.find(close, q + 1);
        // The content of a tag stays on one line; tags do not nest.
        if (end == std::string::npos || content.find('\n', q + 1) < end) continue;
        std::string_view id(content.data() + p + open.size(), q - p - open.size());
        std::string inner = content.substr(q + 1, end - q - 1);
        out.append(content, last, p - last);
        int value = 0;
        auto [ptr, ec] = std::from_chars(id.data(), id.data() + id.size(), value);
        auto colour = ec == std::errc() && ptr == id.data() + id.size() && value >= 0
                          ? m_colorCfgs.find(static_cast<uint32_t>(value))
                          : m_colorCfgs.end();
        if (colour != m_colorCfgs.end()) out += "<color=#" + colour->second + ">" + inner + "</color>";
        else out += inner;
        last = end + close.size();
    }
    out.append(content, last, std::string::npos);
    return out;
}

bool ScriptTextConfigMgr::GetTextDefineString(const std::string&, std::string& define) {
    define.clear();
    return false;
}

Engine::Text* UITextIDBinder::LabelBind() {
    if (!m_labelBind && !m_looked) {
        m_looked = true;
        m_labelBind = GetComponent<Engine::Text>();
    }
    return m_labelBind.get();
}

int UITextIDBinder::UpdateBindLabel() {
    Engine::Text* label = LabelBind();
    if (label == nullptr) return 1;
    if (m_textID == 0) return 3;
    std::optional<std::string> text = ScriptTextConfigMgr::Instance().GetText(m_textID);
    if (text && !text->empty()) {
        label->SetText(*text);
        return 0;
    }
    if (Engine::Application::isPlaying()) label->SetText("id:" + std::to_string(m_textID));
    return 2;
}

}  // namespace KyvGame
