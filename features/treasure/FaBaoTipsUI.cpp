/*
 * Fills two popups about a treasure: a tip with buttons that put it in or out of battle or open
 * its manual, and a skill tip showing either star-by-star descriptions or a single skill card. In
 * both, UI references are looked up by node path first, child widgets are created on those nodes,
 * and a call to Init then supplies the data. The tip reads the player's own data and turns clicks
 * into network requests, closing itself after each. The skill tip's description lines instead
 * follow whichever player is being viewed, so reached stars and the scroll position reflect that
 * player's entry.
 */
#include "features/treasure/FaBaoTipsUI.h"

#include "config/mgr/FaBaoNewConfigMgr.h"
#include "config/mgr/GamePlaySkillCfgMgr.h"
#include "config/schema/GamePlaySkill.h"
#include "config/schema/Treasure.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Tween.h"
#include "features/battle/BattleSelectSkillUI.h"
#include "features/battle/BattleSkillsBookUI.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/treasure/FaBaoMiJiUI.h"
#include "features/treasure/FaBaoNewDataMgr.h"
#include "features/treasure/FaBaoNewNetMgr.h"
#include "features/treasure/FaBaoWidgets.h"
#include "features/treasure/TreasureHooks.h"
#include "protocol/schema/EquipmentTreasure.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/StarItemGroup.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

constexpr const char* kColorInForce = "129434";
constexpr uint8_t kCardGongFa = 2;

// Can return null, which callers treat as a treasure with no star reached. FaBaoTipsUI::Init does
// not go through here: its buttons act on the player's own slots, so it reads the own entry
// directly.
FaBaoEntryPtr ViewedEntry(uint32_t id) {
    FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
    return FaBaoUi::OtherPlayerView() ? data.GetOtherPlayerFaBaoNewData(id) : data.GetFaBaoNewData(id);
}

}  // namespace

// The hook is tested before it is called, so when none is installed the answer is false and the
// player's own data is used.
bool FaBaoUi::OtherPlayerView() { return TreasureHooks::OtherPlayerHeroPageOpen && TreasureHooks::OtherPlayerHeroPageOpen(); }

// ---- treasure tip

void FaBaoTipsUI::ScriptGenerator() {
    m_imgQuality = FindChildComponent<Engine::Image>("m_imgQuality");
    m_tfFaBaoItem = FindChild("m_imgQuality/Top/m_tfFaBaoItem");
    m_textFaBaoName = FindChildComponent<Engine::Text>("m_imgQuality/Top/m_textFaBaoName");
    m_textType = FindChildComponent<Engine::Text>("m_imgQuality/Top/m_textType");
    m_textScore = FindChildComponent<Engine::Text>("m_imgQuality/Top/m_textScore");
    m_tfFaBaoText = FindChild("m_imgQuality/m_tfFaBaoText");
    m_textFaBaoSkill = FindChildComponent<Engine::Text>("m_imgQuality/m_tfFaBaoText/m_textFaBaoSkill");
    m_goBtns = HeroUi::ObjectAt(*this, "m_imgQuality/m_goBtns");
    m_btnBuild = FindChildComponent<Engine::Button>("m_imgQuality/m_goBtns/m_btnBuild");
    m_btnBattle = FindChildComponent<Engine::Button>("m_imgQuality/m_goBtns/m_btnBattle");
    m_tfRedBattle = FindChild("m_imgQuality/m_goBtns/m_btnBattle/m_tfRedBattle");
    m_btnUnBattle = FindChildComponent<Engine::Button>("m_imgQuality/m_goBtns/m_btnUnBattle");
}

// Needs the references found by ScriptGenerator; a node that was not found simply gets no widget
// or listener.
void FaBaoTipsUI::BindMemberProperty() {
    if (m_tfRedBattle) m_redNoteIcon = CreateWidgetByType<RedNoteIcon>(m_tfRedBattle.get());
    if (m_btnBattle) m_btnBattle->onClick.AddListener([this] { OnClickBattleBtn(); });
    if (m_btnUnBattle) m_btnUnBattle->onClick.AddListener([this] { OnClickUnBattleBtn(); });
    if (m_btnBuild) m_btnBuild->onClick.AddListener([this] { OnClickBuildBtn(); });
}

// Derived from the star row that Init stores, so it gives 0 before Init has run, and also when the
// row or its skill is missing from the config.
uint32_t FaBaoTipsUI::SkillProfession() const {
    const ResDef::GamePlayGongFaCfg* skill = m_upStarCfg ? GamePlaySkillCfgMgr::Instance().GetGongFaCfg(m_upStarCfg->GongFaID) : nullptr;
    return skill ? static_cast<uint32_t>(skill->GongFaBelongProfession) : 0;
}

// A null config returns before anything changes, so the previous treasure stays in place.
// m_upStarCfg has to be assigned before the free slot is looked up, because SkillProfession reads
// it.
void FaBaoTipsUI::Init(const ResDef::FaBaoNewBaseConfig* cfg) {
    if (cfg == nullptr) return;
    m_cfg = cfg;
    HeroUi::SetSprite(m_imgQuality.get(), UICommonCfg::GetItemTipsBgQualityImgName(static_cast<int>(cfg->Quality)));
    FaBaoNewConfigMgr& cfgs = FaBaoNewConfigMgr::Instance();
    FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
    FaBaoEntryPtr entry = data.GetFaBaoNewData(cfg->FaBaoID);
    // An owned treasure shows the skill of its current star; one without an entry falls back to
    // the initial row, so the tip can still describe it.
    m_upStarCfg = entry ? cfgs.GetFaBaoStarUpConfig(cfg->FaBaoID, entry->Star) : cfgs.GetFaBaoStarUpConfigInit(cfg->FaBaoID);
    const ResDef::GamePlayGongFaCfg* skill = m_upStarCfg ? GamePlaySkillCfgMgr::Instance().GetGongFaCfg(m_upStarCfg->GongFaID) : nullptr;
    if (skill) {
        HeroUi::SetText(m_textFaBaoName.get(), skill->GongFaName);
        HeroUi::SetText(m_textFaBaoSkill.get(), skill->GongFaDesc);
    }
    HeroUi::SetText(m_textType.get(), cfg->Desc);
    // Created on the first Init and reused afterwards, so calling Init again does not stack a
    // second icon on the node.
    if (m_gongFaItem == nullptr && m_tfFaBaoItem) m_gongFaItem = CreateWidgetByType<GongFaItem>(m_tfFaBaoItem.get());
    if (m_gongFaItem && skill) {
        m_gongFaItem->UpdateItem(skill, nullptr);
        m_gongFaItem->JustShowIcon();
    }
    // The two buttons are never shown together. Out of battle with free slot 3, the battle button
    // shows; out of battle with free slot 0, both are hidden; in battle, just the withdraw button
    // shows, whatever slots are free.
    const bool inBattle = data.GetFaBaoNewBattleData(cfg->FaBaoID) != nullptr;
    const int32_t freeSlot = data.GetEmptySlotIdx(SkillProfession());
    HeroUi::SetActive(m_btnBattle.get(), !inBattle && freeSlot > 0);
    HeroUi::SetActive(m_btnUnBattle.get(), inBattle);
    if (const ResDef::GamePlayGongFaCfg* current = cfgs.GetGongFaIdByFaBaoId(cfg->FaBaoID); current && m_redNoteIcon)
        m_redNoteIcon->Bind(FaBaoNewDataMgr::GetFaBaoBattleRed(static_cast<uint32_t>(current->GongFaBelongProfession), cfg->FaBaoID),
                            RedNoteType::All);
}

// Switches the parent of all three buttons, so hiding it overrides the separate battle and
// withdraw states set by Init without changing them.
void FaBaoTipsUI::SetBtnState(bool isOpen) { HeroUi::SetActive(m_goBtns.get(), isOpen); }

void FaBaoTipsUI::OnClickBattleBtn() {
    HeroUi::PlaySound(kSoundBattle);
    const uint32_t profession = SkillProfession();
    // Asked again at click time instead of reusing the value from Init, since the slots may have
    // changed while the tip was open. Without a positive slot no request is sent, but the tip
    // still closes.
    const int32_t slot = FaBaoNewDataMgr::Instance().GetEmptySlotIdx(profession);
    if (m_cfg && slot > 0) FaBaoNewNetMgr::Instance().FaBaoNewBattleReq(profession, m_cfg->FaBaoID, static_cast<uint32_t>(slot));
    Close();
}

void FaBaoTipsUI::OnClickUnBattleBtn() {
    HeroUi::PlaySound(kSoundUnBattle);
    const net::CSFaBaoNewBattleEntry* battle = m_cfg ? FaBaoNewDataMgr::Instance().GetFaBaoNewBattleData(m_cfg->FaBaoID) : nullptr;
    // Withdrawing uses the same request as deploying, with treasure id 0 put into the slot the
    // treasure now occupies. If it is no longer in battle there is no slot to clear and nothing is
    // sent.
    if (battle) FaBaoNewNetMgr::Instance().FaBaoNewBattleReq(SkillProfession(), 0, battle->SlotID);
    Close();
}

void FaBaoTipsUI::OnClickBuildBtn() {
    // Copied into a local so the callback captures the value and not this window, which closes
    // below and may be gone by the time the manual window is ready.
    const uint32_t id = m_cfg ? m_cfg->FaBaoID : 0;
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<FaBaoMiJiUI>([id](FaBaoMiJiUI* w) {
            if (w) w->Init(id, true, false);
        });
    Close();
}

// ---- skill tip

void FaBaoSkillTipsUIItem::ScriptGenerator() {
    m_goSkillDamgeType = HeroUi::ObjectAt(*this, "m_goSkillDamgeType");
    m_imgSkillDamgeType = FindChildComponent<Engine::Image>("m_goSkillDamgeType/m_imgSkillDamgeType");
    m_textSkillDamgeType = FindChildComponent<Engine::Text>("m_goSkillDamgeType/m_textSkillDamgeType");
    m_goStar = HeroUi::ObjectAt(*this, "m_goSkillDamgeType/m_goStar");
    m_tfStarNode = FindChild("m_goSkillDamgeType/m_goStar/m_tfStarNode");
    m_tfText = FindChild("m_tfText");
    m_textSkillDesc = FindChildComponent<Engine::Text>("m_tfText/m_textSkillDesc");
}

void FaBaoSkillTipsUIItem::BindMemberProperty() {
    if (m_tfStarNode) m_starItemGroup = CreateWidgetByType<StarItemGroup>(m_tfStarNode.get());
}

void FaBaoSkillTipsUIItem::Init(const ResDef::FaBaoNewUpStarConfig* upStarCfg) {
    if (upStarCfg == nullptr) return;
    HeroUi::SetText(m_textSkillDesc.get(), upStarCfg->UpStarDesc);
    FaBaoEntryPtr entry = ViewedEntry(upStarCfg->FaBaoID);
    // Shown again on every call because a reused line may have had its star label hidden by an
    // earlier row.
    HeroUi::SetActive(m_goStar.get(), true);
    // A line is in force from its own star upward. With an entry at star 3, the rows for stars 1
    // and 3 are in force and lose their star label, while the row for star 5 keeps it. Without an
    // entry no row is in force.
    m_inForce = entry && entry->Star >= upStarCfg->Star;
    if (m_inForce) {
        if (m_textSkillDesc) m_textSkillDesc->SetColor(UICommonCfg::ParseColor(kColorInForce));
        HeroUi::SetActive(m_goStar.get(), false);
    }
    if (m_starItemGroup) {
        StarItemShowParam p;
        p.ShowStar = upStarCfg->Star;
        p.StarSpacingX = -14;
        p.ChildAlignment = Engine::TextAnchor::MiddleCenter;
        m_starItemGroup->UpdateInfo(p, 0, 0);
        // The star node is as wide as the stars it shows.
        if (Engine::RectTransform* star = Engine::RectTransform::Of(m_tfStarNode.get()))
            star->SetSizeDelta({m_starItemGroup->GetParentCurrentWidth(), star->sizeDelta().y});
    }
    // The description text is rebuilt before m_tfText, its parent, so the parent is laid out from
    // the text's new size and not the old one.
    for (Engine::Transform* t : {m_textSkillDesc ? m_textSkillDesc->transform() : nullptr, m_goStar ? m_goStar->transform() : nullptr, m_tfText.get()})
        if (Engine::RectTransform* r = Engine::RectTransform::Of(t)) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(r);
}

void FaBaoSkillTipsUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_tfHighLevelContent = FindChild("m_tfHighLevelContent");
    m_imgSkillBg = FindChildComponent<Engine::Image>("m_tfHighLevelContent/m_imgSkillBg");
    // The same node as m_imgSkillBg, held as a RectTransform so that OnDestroy can end the tweens
    // running on it.
    m_tfImgBg = Engine::RectTransform::Of(FindChild("m_tfHighLevelContent/m_imgSkillBg"));
    m_goHeroskill = HeroUi::ObjectAt(*this, "m_tfHighLevelContent/m_imgSkillBg/m_goHeroskill");
    m_textSkilName = FindChildComponent<Engine::Text>("m_tfHighLevelContent/m_imgSkillBg/m_goHeroskill/text/m_textSkilName");
    m_textSkilTypeDes = FindChildComponent<Engine::Text>("m_tfHighLevelContent/m_imgSkillBg/m_goHeroskill/text/m_textSkilTypeDes");
    m_imgAttricon = FindChildComponent<Engine::Image>("m_tfHighLevelContent/m_imgSkillBg/m_goHeroskill/text/m_imgAttricon");
    m_tfSkill = FindChild("m_tfHighLevelContent/m_imgSkillBg/m_goHeroskill/m_tfSkill");
    m_scrollSkillContent = FindChildComponent<Engine::ScrollRect>("m_tfHighLevelContent/m_imgSkillBg/m_scrollSkillContent");
    m_tfSkillDescNode = FindChild("m_tfHighLevelContent/m_imgSkillBg/m_scrollSkillContent/Viewport/m_tfSkillDescNode");
    m_itemSkillDesc = HeroUi::ObjectAt(*this, "m_tfHighLevelContent/m_imgSkillBg/m_scrollSkillContent/Viewport/m_tfSkillDescNode/m_itemSkillDesc");
    m_tfBaseLevelContent = FindChild("m_tfBaseLevelContent");
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void FaBaoSkillTipsUI::OnCreate() {
    // This node is the template the description lines are made from, so it is hidden to keep it
    // from showing as an extra line.
    HeroUi::SetActive(m_itemSkillDesc.get(), false);
    if (m_tfSkill) m_skillItem = CreateWidgetByType<FaBaoHeadItem>(m_tfSkill.get());
}

void FaBaoSkillTipsUI::OnDestroy() {
    if (m_tfImgBg) Engine::Tweens::KillAll(m_tfImgBg.get());
    // The list holds plain pointers, so clearing it forgets the lines without deleting them.
    m_skillDescItems.clear();
}

// With 5 lines, index 2 gives p = 3 and (5 - 3) / 5 = 0.4, and the last index, 4, gives 0. Index 0
// or -1 gives 1. The result stays within 0 to 1 as long as the index is below the line count; zero
// lines return early to avoid dividing by zero.
float FaBaoSkillTipsUI::ScrollPositionOf(size_t lines, int currentIndex) {
    if (lines == 0) return 1.0f;
    const float p = currentIndex <= 0 ? 0.0f : static_cast<float>(currentIndex + 1);
    return (static_cast<float>(lines) - p) / static_cast<float>(lines);
}

// The two faces exclude each other, so each branch switches one on and the other off before
// filling it. A show type outside the two handled values leaves the window as it was.
void FaBaoSkillTipsUI::Init(const ResDef::FaBaoNewBaseConfig* cfg, FaBaoSkillTipeShowType showType) {
    if (cfg == nullptr) return;
    if (showType == FaBaoSkillTipeShowType::Detail) {
        HeroUi::SetActive(m_tfHighLevelContent.get(), true);
        HeroUi::SetActive(m_tfBaseLevelContent.get(), false);
        InitHighLevelContent(cfg);
    } else if (showType == FaBaoSkillTipeShowType::Skill) {
        HeroUi::SetActive(m_tfHighLevelContent.get(), false);
        HeroUi::SetActive(m_tfBaseLevelContent.get(), true);
        InitBaseLevelContent(cfg->FaBaoID);
    }
}

// Takes a skill id directly, for callers that have no treasure config, and so can only show the
// card face.
void FaBaoSkillTipsUI::Init(uint32_t gongfaID) {
    HeroUi::SetActive(m_tfHighLevelContent.get(), false);
    HeroUi::SetActive(m_tfBaseLevelContent.get(), true);
    ShowSkillCard(gongfaID);
}

void FaBaoSkillTipsUI::ShowSkillCard(uint32_t gongfaID) {
    if (m_gongfaItem == nullptr && m_tfBaseLevelContent) m_gongfaItem = CreateWidgetByType<BattleSelectSkillUIItem>(m_tfBaseLevelContent.get());
    // The id is checked against the config first, so an unknown skill leaves the card's content
    // untouched.
    if (m_gongfaItem && GamePlaySkillCfgMgr::Instance().GetGongFaCfg(gongfaID)) m_gongfaItem->Init(kCardGongFa, gongfaID, 2);
}

// Resolves the treasure to its skill, then fills the same card widget as ShowSkillCard; whichever
// runs first creates it.
void FaBaoSkillTipsUI::InitBaseLevelContent(uint32_t faBaoID) {
    const ResDef::GamePlayGongFaCfg* skill = FaBaoNewConfigMgr::Instance().GetGongFaIdByFaBaoId(faBaoID);
    if (m_gongfaItem == nullptr && m_tfBaseLevelContent) m_gongfaItem = CreateWidgetByType<BattleSelectSkillUIItem>(m_tfBaseLevelContent.get());
    if (m_gongfaItem && skill) m_gongfaItem->Init(kCardGongFa, skill->GongFaID, 2);
}

void FaBaoSkillTipsUI::InitHighLevelContent(const ResDef::FaBaoNewBaseConfig* cfg) {
    FaBaoNewConfigMgr& cfgs = FaBaoNewConfigMgr::Instance();
    const ResDef::GamePlayGongFaCfg* skill = cfgs.GetGongFaIdByFaBaoId(cfg->FaBaoID);
    if (skill == nullptr) return;
    HeroUi::SetSprite(m_imgSkillBg.get(), UICommonCfg::GetItemTipsBgQualityImgName(static_cast<int>(cfg->Quality)));
    HeroUi::SetText(m_textSkilName.get(), skill->GongFaName);
    HeroUi::SetSprite(m_imgAttricon.get(), UICommonCfg::GetHeroProfessionIcon(static_cast<uint32_t>(skill->GongFaBelongProfession)));
    if (m_skillItem) {
        m_skillItem->Init(cfg->FaBaoID, false, false);
        m_skillItem->SetGary(false);
    }
    const std::vector<const ResDef::FaBaoNewUpStarConfig*> rows = cfgs.GetHaveDescFaBaoStarUpConfigs(cfg->FaBaoID);
    // With no described stars there are no lines to build, so the list and the scroll position are
    // left alone.
    if (rows.empty()) return;
    FaBaoEntryPtr entry = ViewedEntry(cfg->FaBaoID);
    AdjustIconNum(&m_skillDescItems, static_cast<int>(rows.size()), m_tfSkillDescNode.get(), m_itemSkillDesc.get());
    // Set on an exact star match only. With rows for stars 1, 3 and 5, an entry at star 3 gives
    // index 1 and position (3 - 2) / 3, about 0.33. An entry at star 4 matches no row, so current
    // stays -1 and the position is 1, although the first two lines are in force.
    int current = -1;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i < m_skillDescItems.size() && m_skillDescItems[i]) m_skillDescItems[i]->Init(rows[i]);
        if (entry && rows[i]->Star == entry->Star) current = static_cast<int>(i);
    }
    // The lines have just received new text, so the content height must be recomputed before
    // scrolling; a normalized position is relative to that height and would otherwise land in the
    // wrong place.
    if (m_tfSkillDescNode)
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Engine::RectTransform::Of(m_tfSkillDescNode.get()));
    m_scrollPos = ScrollPositionOf(rows.size(), current);
    if (m_scrollSkillContent) m_scrollSkillContent->SetVerticalNormalizedPosition(m_scrollPos);
}

}  // namespace KyvGame
