#include "features/main/AssistFightPage.h"

#include "config/mgr/FuncOpenCfgMgr.h"
#include "core/events/schema/LogicEvents.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

namespace {

using ResDef::FuncType;

struct AssistEntryDef {
    const char* name;  // the suffix of the entry's control names
    FuncType func;     // FUNC_TYPE_NONE: a notice, no window
    const char* window;
};

constexpr std::array<AssistEntryDef, AssistFightPage::kEntryCount> kAssistEntries = {{
    {"Talent", FuncType::FUNC_TYPE_TALENT, "TalentPage"},
    {"DanYao", FuncType::FUNC_TYPE_DANYAO, "DanYaoPage"},
    {"HuiJuan", FuncType::FUNC_TYPE_HERO_DRAWATLAS, "HeroDrawAtlasUI"},
    {"Equip", FuncType::FUNC_TYPE_NONE, nullptr},
    {"JueJI", FuncType::FUNC_TYPE_NONE, nullptr},
}};

}  // namespace

void AssistFightPage::ScriptGenerator() {
    for (size_t i = 0; i < kAssistEntries.size(); ++i) {
        const std::string name = kAssistEntries[i].name;
        const std::string button = "BtnNode/m_btn" + name;
        EntryParts& parts = m_entries[i];
        parts.button = FindChildComponent<Engine::Button>(button);
        parts.redNode = FindChild(button + "/m_tf" + name + "RedNode");
        if (Engine::Transform* tip = FindChild(button + "/m_go" + name + "Tip")) parts.tip = tip->sceneObject();
        parts.tipText = FindChildComponent<Engine::Text>(button + "/m_go" + name + "Tip/m_text" + name + "Tip");
    }
    m_btnClose = FindChildComponent<Engine::Button>("Image/m_btnClose");
}

void AssistFightPage::BindMemberProperty() {
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].button)
            m_entries[i].button->onClick.AddListener([this, i] { OnClickEntry(static_cast<Entry>(i)); });
    }
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void AssistFightPage::RegisterEvent() {
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelChange(), this, &AssistFightPage::RefreshBtnImgStatu);
}

void AssistFightPage::OnCreate() {
    BindRedNode();
    RefreshBtnImgStatu();
}

void AssistFightPage::BindRedNode() {
    static constexpr std::array<RedNoteNotify, 3> kNodes = {RedNoteNotify::RedTalent, RedNoteNotify::RedDanYao,
                                                            RedNoteNotify::RedDrawAtlas};
    for (size_t i = 0; i < kNodes.size(); ++i) {
        m_badges[i].Attach(*this, m_entries[i].redNode.get());
        m_badges[i].Bind(kNodes[i], RedNoteType::All);
    }
}

void AssistFightPage::RefreshBtnImgStatu() {
    for (size_t i = 0; i < kAssistEntries.size(); ++i) {
        const AssistEntryDef& def = kAssistEntries[i];
        EntryParts& parts = m_entries[i];
        if (def.func == FuncType::FUNC_TYPE_NONE) {
            MainUi::SetActive(parts.tip.get(), true);
            continue;
        }
        MainUi::SetActive(parts.tip.get(), !MainUi::FuncOpen(def.func, false));
        if (const ResDef::FuncOpenConfig* cfg = FuncOpenCfgMgr::Instance().GetFuncOpenCfg(static_cast<uint32_t>(def.func)))
            MainUi::SetText(parts.tipText.get(), MainUi::Text(kTextLockLevel, cfg->OpenLevel));
    }
}

void AssistFightPage::OnClickEntry(Entry entry) {
    const AssistEntryDef& def = kAssistEntries[static_cast<size_t>(entry)];
    if (def.func == FuncType::FUNC_TYPE_NONE) {
        if (UIManager* mgr = UIMgr()) mgr->ShowTipMsg(MainUi::Text(entry == Equip ? kTextEquipNotice : kTextJueJINotice));
        return;
    }
    if (MainUi::FuncOpen(def.func, true)) MainUi::OpenFeature(def.window);
}

}  // namespace KyvGame
