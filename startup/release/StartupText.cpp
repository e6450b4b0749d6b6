/*
 * Builds one table of texts on first use and answers lookups by id from it. The constructor copies
 * the rows into a map, and both GetText forms go through GetTextConfigs to read it. After a failed
 * read the instance stays, with an empty map, so nothing is read again until ResetForTests drops
 * it.
 */
#include "startup/release/StartupText.h"

#include <memory>
#include <span>

#include "core/app/BLogger.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "startup/resource/BResBinUtil.h"

namespace WukGame {

namespace {

std::unique_ptr<StartupTextConfigMgr>& StartupTextSlot() {
    static std::unique_ptr<StartupTextConfigMgr> instance;
    return instance;
}

}  // namespace

StartupTextConfigMgr& StartupTextConfigMgr::Instance() {
    if (!StartupTextSlot()) StartupTextSlot().reset(new StartupTextConfigMgr());
    return *StartupTextSlot();
}

// Pointers from GetTextConfigs and references from Instance dangle after this.
void StartupTextConfigMgr::ResetForTests() { StartupTextSlot().reset(); }

StartupTextConfigMgr::StartupTextConfigMgr() {
    // The built-in copy: the start-up shows its texts before any bundle is open.
    auto rows = BResBinUtil::ReadResBinFromInternelResource<ScriptTextConfig>(kTablePath);
    if (!rows) {
        BLogger::Warning("read startup text config failed");
        return;
    }
    for (const auto& row : *rows) {
        TextConfigItem item;
        item.Text = row->Content;
        item.ArgNum = row->ArgNum;
        item.NeedReplace = !item.Text.empty() && item.Text.find("##") != std::string::npos;
        // With a repeated ID the later row replaces the earlier one.
        m_TextConfigs[row->ID] = std::move(item);
    }
}

const TextConfigItem* StartupTextConfigMgr::GetTextConfigs(uint32_t strID) const {
    auto it = m_TextConfigs.find(strID);
    return it == m_TextConfigs.end() ? nullptr : &it->second;
}

std::string StartupTextConfigMgr::GetText(int32_t textId) const {
    const TextConfigItem* item = GetTextConfigs(static_cast<uint32_t>(textId));
    return item ? item->Text : std::string();
}

std::string StartupTextConfigMgr::GetText(int32_t textId, const std::vector<std::string>& args) const {
    const TextConfigItem* item = GetTextConfigs(static_cast<uint32_t>(textId));
    // A row "{0} of {1}" with ArgNum 2 gives "" when called with one argument.
    if (!item || item->Text.empty() || item->ArgNum != static_cast<int16_t>(args.size())) return {};
    std::string text = item->Text;
    if (!args.empty()) {
        std::vector<KyvGame::FormatArg> list(args.begin(), args.end());
        // Filling comes before the translation, so a backslash-n inside an argument becomes a line
        // break too.
        text = KyvGame::StringFormat::FormatSpan(text, list);
    }
    return KyvGame::TextConfigMgr::DoTextTranslate(text);
}

// Even without arguments this takes the checked, translated form, unlike GetText(id), which
// returns the stored text.
std::string StartupText(StartupTextDefine id, const std::vector<std::string>& args) {
    return StartupTextConfigMgr::Instance().GetText(id, args);
}

}  // namespace WukGame
