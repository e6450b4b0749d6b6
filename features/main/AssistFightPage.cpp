/*
 * Drives a page of five entry buttons from one table, so finding controls, hooking clicks and
 * refreshing locks are loops over its rows instead of code per button. ScriptGenerator fills the
 * page's control fields and the later steps depend on it: BindMemberProperty hooks the clicks, and
 * OnCreate ties the badges to their red nodes and sets the lock tips. A level change runs the tip
 * refresh again. A click leads back to its row, which decides between a notice and a feature
 * window.
 */
#include "features/main/AssistFightPage.h"

#include "config/mgr/FuncOpenCfgMgr.h"
#include "core/events/schema/LogicEvents.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

namespace {

using ResDef::FuncType;

// Pointers to members let this static table name a page's fields before any page exists; each
// method applies them to its own instance with this->*.
struct AssistEntryDef {
    const char* name;  // the suffix of the entry's control names
    FuncType func;     // FUNC_TYPE_NONE: a notice, no window
    const char* window;
    Engine::Ref<Engine::Button> AssistFightPage::*button;
    Engine::Ref<Engine::Transform> AssistFightPage::*redNode;
    Engine::Ref<Engine::SceneObject> AssistFightPage::*tip;
    Engine::Ref<Engine::Text> AssistFightPage::*tipText;
};

using P = AssistFightPage;
// Rows follow the order of AssistFightPage::Entry, because an Entry value is cast straight to the
// row index: HuiJuan is 2 and must be the third row. A row left out would still compile, as a
// value-initialised one with null member pointers.
const std::array<AssistEntryDef, AssistFightPage::kEntryCount> kAssistEntries = {{
    {"Talent", FuncType::FUNC_TYPE_TALENT, "TalentPage", &P::m_btnTalent, &P::m_tfTalentRedNode, &P::m_goTalentTip,
     &P::m_textTalentTip},
    {"DanYao", FuncType::FUNC_TYPE_DANYAO, "DanYaoPage", &P::m_btnDanYao, &P::m_tfDanYaoRedNode, &P::m_goDanYaoTip,
     &P::m_textDanYaoTip},
    {"HuiJuan", FuncType::FUNC_TYPE_HERO_DRAWATLAS, "HeroDrawAtlasUI", &P::m_btnHuiJuan, &P::m_tfHuiJuanRedNode,
     &P::m_goHuiJuanTip, &P::m_textHuiJuanTip},
    {"Equip", FuncType::FUNC_TYPE_NONE, nullptr, &P::m_btnEquip, &P::m_tfEquipRedNode, &P::m_goEquipTip, &P::m_textEquipTip},
    {"JueJI", FuncType::FUNC_TYPE_NONE, nullptr, &P::m_btnJueJI, &P::m_tfJueJIRedNode, &P::m_goJueJITip, &P::m_textJueJITip},
}};

}  // namespace

void AssistFightPage::ScriptGenerator() {
    for (const AssistEntryDef& def : kAssistEntries) {
        const std::string name = def.name;
        // For "Talent" this gives BtnNode/m_btnTalent, with m_tfTalentRedNode and m_goTalentTip
        // below it and m_textTalentTip inside the tip.
        const std::string button = "BtnNode/m_btn" + name;
        this->*def.button = FindChildComponent<Engine::Button>(button);
        this->*def.redNode = FindChild(button + "/m_tf" + name + "RedNode");
        if (Engine::Transform* tip = FindChild(button + "/m_go" + name + "Tip")) this->*def.tip = tip->sceneObject();
        this->*def.tipText = FindChildComponent<Engine::Text>(button + "/m_go" + name + "Tip/m_text" + name + "Tip");
    }
    m_btnClose = FindChildComponent<Engine::Button>("Image/m_btnClose");
}

void AssistFightPage::BindMemberProperty() {
    for (size_t i = 0; i < kAssistEntries.size(); ++i) {
        // The index is captured by value, since the loop variable is gone by the time a click
        // arrives.
        if (Engine::Button* button = (this->*kAssistEntries[i].button).get())
            button->onClick.AddListener([this, i] { OnClickEntry(static_cast<Entry>(i)); });
    }
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

AssistFightPage::EntryParts AssistFightPage::Parts(Entry entry) const {
    const AssistEntryDef& def = kAssistEntries[static_cast<size_t>(entry)];
    return {this->*def.button, this->*def.redNode, this->*def.tip, this->*def.tipText};
}

const MainRedDot& AssistFightPage::Badge(Entry entry) const {
    switch (entry) {
        case DanYao: return m_danyaoRedIcon;
        case HuiJuan: return m_drawAtlasRedNote;
        default: return m_talentRedIcon;
    }
}

void AssistFightPage::RegisterEvent() {
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelChange(), this, &AssistFightPage::RefreshBtnImgStatu);
}

void AssistFightPage::OnCreate() {
    BindRedNode();
    RefreshBtnImgStatu();
}

void AssistFightPage::BindRedNode() {
    m_talentRedIcon.Attach(*this, m_tfTalentRedNode.get());
    m_talentRedIcon.Bind(RedNoteNotify::RedTalent, RedNoteType::All);
    m_danyaoRedIcon.Attach(*this, m_tfDanYaoRedNode.get());
    m_danyaoRedIcon.Bind(RedNoteNotify::RedDanYao, RedNoteType::All);
    m_drawAtlasRedNote.Attach(*this, m_tfHuiJuanRedNode.get());
    m_drawAtlasRedNote.Bind(RedNoteNotify::RedDrawAtlas, RedNoteType::All);
}

void AssistFightPage::RefreshBtnImgStatu() {
    for (size_t i = 0; i < kAssistEntries.size(); ++i) {
        const AssistEntryDef& def = kAssistEntries[i];
        Engine::SceneObject* tip = (this->*def.tip).get();
        // Notice entries keep their tip shown, with whatever text the layout gave it.
        if (def.func == FuncType::FUNC_TYPE_NONE) {
            MainUi::SetActive(tip, true);
            continue;
        }
        MainUi::SetActive(tip, !MainUi::FuncOpen(def.func, false));
        // The level text is written even while the tip is hidden. Without a config row the label
        // keeps its former text.
        if (const ResDef::FuncOpenConfig* cfg = FuncOpenCfgMgr::Instance().GetFuncOpenCfg(static_cast<uint32_t>(def.func)))
            MainUi::SetText((this->*def.tipText).get(), MainUi::Text(kTextLockLevel, cfg->OpenLevel));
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
