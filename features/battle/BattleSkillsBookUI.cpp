/*
 * Builds the book's widgets once when the window is created, then refills the same widgets on each
 * change of profession. A tab click goes through the tab's callback to OnTabClick, which looks up
 * the rows and hands one row or null to each slot. A slot click goes back through
 * OnGongFaItemClick, which moves the selection mark and reloads the detail card. Slots and tabs
 * hold raw pointers to config rows, so those rows must stay in place while the book is open. In
 * each class ScriptGenerator has to run before BindMemberProperty, which uses the nodes it found.
 */
#include "features/battle/BattleSkillsBookUI.h"

#include <string>

#include "config/mgr/ConfigHooks.h"
#include "config/mgr/GamePlaySkillCfgMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/GamePlaySkill.h"
#include "config/schema/Hero.h"
#include "config/schema/Skill.h"
#include "features/battle/BattleScreensHooks.h"
#include "features/battle/BattleSelectSkillUI.h"
#include "features/battle/BattleUiUtil.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UIButton.h"

namespace KyvGame {

using BattleUi::SetText;

namespace {

// Counts as closed when no hook is installed, which leaves level 3 empty. The refill asks with
// showTip false, a click on an empty slot with true.
bool FaBaoOpen(bool showTip) { return ConfigHooks::CheckFuncOpen && ConfigHooks::CheckFuncOpen(GongFaItem::kFuncFaBao, showTip); }

}  // namespace

// ---- one technique

void GongFaItem::ScriptGenerator() {
    m_dimgQuality = FindChildComponent<WukGame::WukImage>("m_dimgQuality");
    m_dimgNull = FindChildComponent<WukGame::WukImage>("m_dimgNull");
    m_goIcon = BattleUi::ObjectOf(FindChild("m_goIcon"));
    m_dimgSkillIcon = FindChildComponent<WukGame::WukImage>("m_goIcon/m_dimgSkillIcon");
    m_goSelect = BattleUi::ObjectOf(FindChild("m_goSelect"));
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_goFlag = BattleUi::ObjectOf(FindChild("m_goFlag"));
    m_textTag = FindChildComponent<Engine::Text>("m_goFlag/m_textTag");
    m_btn = OwnComponent<Engine::Button>();
}

void GongFaItem::BindMemberProperty() {
    m_flagImg = ComponentOf<Engine::Image>(m_goFlag);
    if (m_btn) m_btn->onClick.AddListener([this] { OnClick(); });
}

// A null cfg turns the slot into an empty one. The callback is stored in both cases because
// OnClick does nothing without it. The selection mark is left alone here; only UpdateSelectState
// changes it.
void GongFaItem::UpdateItem(const ResDef::GamePlayGongFaCfg* cfg, std::function<void(const ResDef::GamePlayGongFaCfg*)> afterClick) {
    m_gamePlayGongFaCfg = cfg;
    m_afterClick = std::move(afterClick);
    WidgetUtil::SetActive(m_dimgQuality, cfg != nullptr);
    WidgetUtil::SetActive(m_goIcon, cfg != nullptr);
    WidgetUtil::SetActive(m_dimgNull, cfg == nullptr);
    // Everything below reads from cfg, so the empty slot has to leave here, with name and flag
    // cleared in case the slot held a technique before.
    if (cfg == nullptr) {
        SetText(m_textName, "");
        WidgetUtil::SetActive(m_goFlag, false);
        return;
    }
    UICommonCfg::SetSprite(m_dimgQuality, UICommonCfg::GetItemQualityImgName(cfg->GongFaQuality));
    UICommonCfg::SetSprite(m_dimgSkillIcon, std::string(cfg->GongFaBattleIcon));
    SetText(m_textName, std::string(cfg->GongFaName));
    UICommonCfg::SetSprite(m_flagImg, std::string(cfg->GongFaTagIcon));
    const std::string tag(cfg->GongFaSmallTag);
    // By its path the text's parent is m_goFlag, so this also brings back the flag that an earlier
    // empty refill hid.
    WidgetUtil::SetActive(m_textTag ? m_textTag->transform()->parent() : nullptr, !tag.empty());
    if (!tag.empty()) SetText(m_textTag, tag);
}

// The book passes the same id to each slot in turn, so one comparison both marks the chosen
// technique and clears the mark on the other filled slots.
void GongFaItem::UpdateSelectState(uint32_t skillID) {
    // An empty slot keeps its mark.
    if (m_gamePlayGongFaCfg) WidgetUtil::SetActive(m_goSelect, m_gamePlayGongFaCfg->GongFaID == skillID);
}

bool GongFaItem::Selected() const { return WidgetUtil::Shown(m_goSelect); }

// Nothing in this class undoes this: a later UpdateItem sets the name's text but leaves it hidden,
// and the button stays disabled.
void GongFaItem::JustShowIcon() {
    if (m_btn) m_btn->SetInteractable(false);
    WidgetUtil::SetActive(m_textName, false);
}

void GongFaItem::OnClick() {
    // Tested before the row, so a slot without a callback stays silent even when it is empty.
    if (!m_afterClick) return;
    if (m_gamePlayGongFaCfg) {
        // The book's callback changes only marks and the detail card. One that called UpdateItem
        // on this same slot would replace m_afterClick while it is still running.
        m_afterClick(m_gamePlayGongFaCfg);
        return;
    }
    // An empty slot tells the player when the treasures are still closed.
    FaBaoOpen(true);
}

// ---- one profession tab

void SkillsBookRaceTab::ScriptGenerator() {
    m_goSelect = BattleUi::ObjectOf(FindChild("m_goSelect"));
    m_dimgIcon = FindChildComponent<WukGame::WukImage>("m_dimgIcon");
    m_textProfesssion = FindChildComponent<Engine::Text>("m_textProfesssion");
    m_btn = OwnComponent<Engine::Button>();
}

void SkillsBookRaceTab::BindMemberProperty() {
    // The kit's button plays click sound 5 itself.
    if (auto* kit = dynamic_cast<WukGame::UIButton*>(m_btn)) {
        kit->isClickSound = true;
        kit->clickSoundName = kClickSound;
    }
    // A plain engine button fails the cast above but still gets its listener here.
    if (m_btn) m_btn->onClick.AddListener([this] { OnClick(); });
}

// With a null cfg the callback is still stored and the tab's icon and text stay as they were. A
// click then passes null on, which OnTabClick ignores.
void SkillsBookRaceTab::InitItem(const ResDef::HeroProfessionConfig* cfg,
                                 std::function<void(const ResDef::HeroProfessionConfig*)> afterClick) {
    m_professionCfg = cfg;
    m_afterClick = std::move(afterClick);
    if (cfg == nullptr) return;
    UICommonCfg::SetSprite(m_dimgIcon, UICommonCfg::GetHeroProfessionIcon(cfg->ProfessionID));
    SetText(m_textProfesssion, std::string(cfg->ProfessionName));
}

void SkillsBookRaceTab::OnClick() {
    if (m_afterClick) m_afterClick(m_professionCfg);
}

void SkillsBookRaceTab::SetSelectProfessionCfg(uint32_t professionID) {
    WidgetUtil::SetActive(m_goSelect, m_professionCfg != nullptr && m_professionCfg->ProfessionID == professionID);
}

bool SkillsBookRaceTab::Selected() const { return WidgetUtil::Shown(m_goSelect); }

// ---- the book

void BattleSkillsBookUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("bg/closeBg/m_btnClose");
    m_tfTabProfession = FindChild("bg/m_tfTabProfession");
    m_itemRaceHeroTab = BattleUi::ObjectOf(FindChild("bg/m_tfTabProfession/m_itemRaceHeroTab"));
    m_itemRandom = BattleUi::ObjectOf(FindChild("bg/m_itemRandom"));
    m_text1 = FindChildComponent<Engine::Text>("bg/levelBg/level1/m_text1");
    m_text2 = FindChildComponent<Engine::Text>("bg/levelBg/level2/m_text2");
    m_text3 = FindChildComponent<Engine::Text>("bg/levelBg/level3/m_text3");
    m_tflvl1 = FindChild("bg/m_tflvl1");
    // Cleared first, so running this again does not append a second set of slots.
    m_tflvl2.clear();
    m_tflvl3.clear();
    // Node names count from 1, giving m_tflvl2_1 to m_tflvl2_5. A node that is not found is stored
    // as null and gets no item in OnCreate, which moves later items up one index. Both rows need
    // their full set for the columns to line up.
    for (int i = 1; i <= kSlots; ++i) {
        m_tflvl2.push_back(FindChild("bg/m_tflvl2_" + std::to_string(i)));
        m_tflvl3.push_back(FindChild("bg/m_tflvl3_" + std::to_string(i)));
    }
    m_itemSkill = BattleUi::ObjectOf(FindChild("m_itemSkill"));
}

// Does nothing while there is no UI manager. The window appears asynchronously, so it cannot be
// used right after this call.
void BattleSkillsBookUI::Open() {
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<BattleSkillsBookUI>(nullptr, false, true);
}

void BattleSkillsBookUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void BattleSkillsBookUI::OnCreate() {
    SetText(m_text1, BattleUi::Txt(kTextLevel, 1));
    SetText(m_text2, BattleUi::Txt(kTextLevel, 2));
    SetText(m_text3, BattleUi::Txt(kTextLevel, 3));
    WidgetUtil::SetActive(m_itemSkill, false);
    WidgetUtil::SetActive(m_itemRaceHeroTab, false);
    if (m_itemRandom) m_descItem = CreateWidget<BattleSelectSkillUIItem>(m_itemRandom, true);
    if (m_itemSkill) {
        if (m_tflvl1) m_lvl1Item = CreateWidgetByTemplate<GongFaItem>(m_itemSkill, m_tflvl1, true);
        for (Engine::Transform* slot : m_tflvl2)
            if (slot) m_lvl2ItemLst.push_back(CreateWidgetByTemplate<GongFaItem>(m_itemSkill, slot, true));
        for (Engine::Transform* slot : m_tflvl3)
            if (slot) m_lvl3ItemLst.push_back(CreateWidgetByTemplate<GongFaItem>(m_itemSkill, slot, true));
    }
    const ResRowList<ResDef::HeroProfessionConfig>& professions = HeroConfigMgr::Instance().GetHeroProfessionConfigs();
    if (m_tfTabProfession) AdjustIconNum(&m_raceabList, static_cast<int>(professions.size()), m_tfTabProfession, m_itemRaceHeroTab);
    // Bounded by both sizes, because the tab list stays empty when the tab container is missing.
    for (size_t i = 0; i < professions.size() && i < m_raceabList.size(); ++i)
        if (m_raceabList[i]) m_raceabList[i]->InitItem(professions[i].get(), [this](const ResDef::HeroProfessionConfig* p) { OnTabClick(p); });
    // The first profession opens through the same path as a click, so the slots and tabs must
    // exist by now. Run earlier, it would fill nothing and still set m_curProfessionCfg, and a
    // later click on that tab would then return early.
    if (!professions.empty()) OnTabClick(professions.front().get());
    if (BattleScreensHooks::SeeHeroSkills) BattleScreensHooks::SeeHeroSkills();
}

void BattleSkillsBookUI::OnTabClick(const ResDef::HeroProfessionConfig* profession) {
    if (profession == nullptr) return;
    for (SkillsBookRaceTab* tab : m_raceabList)
        if (tab) tab->SetSelectProfessionCfg(profession->ProfessionID);
    // The marks above are set even when the profession is already shown, but the refill is
    // skipped. This keeps the technique the player had picked.
    if (m_curProfessionCfg && m_curProfessionCfg->ProfessionID == profession->ProfessionID) return;
    m_curProfessionCfg = profession;
    auto onClick = [this](const ResDef::GamePlayGongFaCfg* cfg) { OnGongFaItemClick(cfg); };
    GamePlaySkillCfgMgr& skills = GamePlaySkillCfgMgr::Instance();
    const ResRowList<ResDef::GamePlayGongFaCfg>* lvl1 = skills.GetGamePlayGongFaCfgs(profession->ProfessionID, 1);
    if (lvl1 && !lvl1->empty()) {
        if (m_lvl1Item) m_lvl1Item->UpdateItem(lvl1->front().get(), onClick);
        // Comes after the level-1 refill, so that slot already holds the new id and gets the mark.
        // It comes before the other refills on purpose: levels 2 and 3 still hold their old rows
        // and lose their marks, whereas a slot emptied first would keep its mark.
        OnGongFaItemClick(lvl1->front().get());
    } else if (m_lvl1Item) {
        m_lvl1Item->UpdateItem(nullptr, onClick);
    }
    std::vector<const ResDef::GamePlayGongFaCfg*> lvl2;
    if (const ResRowList<ResDef::GamePlayGongFaCfg>* rows = skills.GetGamePlayGongFaCfgs(profession->ProfessionID, 2))
        for (const auto& row : *rows) lvl2.push_back(row.get());
    // Slots past the last row get null: rows 201, 202 and 203 in five slots leave the last two
    // empty. Rows beyond the slot count are not shown.
    for (size_t k = 0; k < m_lvl2ItemLst.size(); ++k)
        if (m_lvl2ItemLst[k]) m_lvl2ItemLst[k]->UpdateItem(k < lvl2.size() ? lvl2[k] : nullptr, onClick);
    // Asked once for the whole row and without a tip, since the player has not clicked on a locked
    // slot.
    const bool faBao = FaBaoOpen(false);
    for (size_t k = 0; k < m_lvl3ItemLst.size(); ++k) {
        const ResDef::GamePlayGongFaCfg* upgrade = nullptr;
        if (faBao && k < lvl2.size()) {
            // Level 3 is found through the level-2 technique in the same column: the random entry
            // whose pre-skill is 201 names technique 301 in its BindID. A technique with no such
            // entry leaves the slot below it empty.
            if (const ResDef::SkillRandomConfig* next = skills.GetSkillRandomConfigByPreSkill(lvl2[k]->GongFaID))
                upgrade = skills.GetGongFaCfg(next->BindID);
        }
        if (m_lvl3ItemLst[k]) m_lvl3ItemLst[k]->UpdateItem(upgrade, onClick);
    }
}

void BattleSkillsBookUI::OnGongFaItemClick(const ResDef::GamePlayGongFaCfg* cfg) {
    if (cfg == nullptr) return;
    if (m_lvl1Item) m_lvl1Item->UpdateSelectState(cfg->GongFaID);
    for (GongFaItem* item : m_lvl2ItemLst)
        if (item) item->UpdateSelectState(cfg->GongFaID);
    for (GongFaItem* item : m_lvl3ItemLst)
        if (item) item->UpdateSelectState(cfg->GongFaID);
    // The two 2s differ in meaning: the first makes this a technique card, the last is the feather
    // offer type.
    if (m_descItem) m_descItem->Init(2, cfg->GongFaID, 2);
}

}  // namespace KyvGame
