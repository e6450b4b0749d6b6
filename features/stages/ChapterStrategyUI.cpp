/*
 * Fills the strategy sheet from two config rows looked up by chapter id.
 * ChapterStrategyUI::SetData drives the rest: it turns the non-zero derates into attribute rows,
 * cuts the suggested hero ids into groups of four and hands each group to a StrategyGroupItem,
 * which fills one card per hero. ScriptGenerator has to run first on each widget, as it finds the
 * child nodes and hides the templates the lists are built from. A change in the player's heroes
 * runs SetData again with the stored chapter id, so the cards follow the roster.
 */
#include "features/stages/ChapterStrategyUI.h"

#include <array>

#include "battle_client/session/LevelCfgMgr.h"
#include "config/schema/Chapter.h"
#include "core/events/schema/LogicEvents.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/screens/HeroItem.h"
#include "features/shop/ShopUtil.h"
#include "features/stages/EmbattleUI.h"
#include "session/datacenter/DataCenterSys.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame {

namespace {

// The config has twelve hero slots, so this size gives at most three groups.
constexpr int kStrategyHeroesPerGroup = 4;

// The eight derates in display order, each with the name its row shows (no table names them).
struct DerateRow {
    // A pointer to member lets one loop read each derate from whichever config row is loaded, as
    // m_cfg->*field.
    float ResDef::ChapterAttrRestraintCfg::*field;
    const char* name;
};
constexpr std::array<DerateRow, 8> kDerateRows = {{{&ResDef::ChapterAttrRestraintCfg::PhyAtkDerate, "物理"},
                                                   {&ResDef::ChapterAttrRestraintCfg::DrugAtkDerate, "毒"},
                                                   {&ResDef::ChapterAttrRestraintCfg::WaterAtkDerate, "水"},
                                                   {&ResDef::ChapterAttrRestraintCfg::FireAtkDerate, "火"},
                                                   {&ResDef::ChapterAttrRestraintCfg::EarthAtkDerate, "土"},
                                                   {&ResDef::ChapterAttrRestraintCfg::ElectricAtkDerate, "电"},
                                                   {&ResDef::ChapterAttrRestraintCfg::DarkAtkDerate, "暗"},
                                                   {&ResDef::ChapterAttrRestraintCfg::LightAtkDerate, "光"}}};

void RebuildNow(Engine::Transform* t) {
    if (auto* rect = t ? Engine::RectTransform::Of(t) : nullptr) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

}  // namespace

void StrategyAttrsItem::ScriptGenerator() {
    m_imgTypeIcon = FindChildComponent<Engine::Image>("m_imgTypeIcon");
    m_textHeroType = FindChildComponent<Engine::Text>("m_textHeroType");
    m_textAttrsType = FindChildComponent<Engine::Text>("m_textAttrsType");
    m_textAttrsValue = FindChildComponent<Engine::Text>("m_textAttrsValue");
}

// Shows one modifier with its sign turned round: a derate of -0.25 becomes 25 and prints "+25%" in
// 4ba083, while 0.25 becomes -25 and prints "-25%" in 992721. An empty icon name hides the icon
// and leaves its sprite alone.
void StrategyAttrsItem::SetData(float attrValue, const std::string& attrsNames, const std::string& iconNames) {
    WidgetUtil::SetActive(m_imgTypeIcon.get(), !iconNames.empty());
    if (!iconNames.empty()) UICommonCfg::SetSprite(m_imgTypeIcon.get(), iconNames);
    ShopUi::SetText(m_textHeroType.get(), attrsNames);
    const float v = attrValue * -100.0f;
    const std::string value = attrValue < 0 ? StringFormat::Format("+{0}", v) : StringFormat::Format("{0}", v);
    if (m_textAttrsValue) {
        m_textAttrsValue->SetText(StringFormat::Format("{0}%", value));
        m_textAttrsValue->SetColor(UICommonCfg::ParseColor(attrValue < 0 ? "4ba083" : "992721"));
    }
}

void StrategyHeroPlanPageItem::ScriptGenerator() {
    HeroPlanPageItem::ScriptGenerator();
    m_imgCoreFlag = FindChildComponent<Engine::Image>("m_imgCoreFlag");
    m_imgLockMask = FindChildComponent<Engine::Image>("m_imgLockMask");
    WidgetUtil::SetActive(m_imgCoreFlag.get(), false);
}

void StrategyHeroPlanPageItem::SetHeroId(HeroDataMgr& heroDataMgr, uint32_t id) {
    HeroDataEntryPtr entry = heroDataMgr.GetMaxDataEntryByID(id);
    // Ownership is noted before the fallback below, because afterwards entry can also be set for a
    // hero the player lacks and no longer tells the two cases apart.
    m_isActive = entry != nullptr;
    if (!entry) entry = heroDataMgr.GetNoActiveHeroDataEntry(id);
    UpdateItemInfo(entry, false, false);
}

void StrategyHeroPlanPageItem::SetCoreFlagShow(bool isShow) { WidgetUtil::SetActive(m_imgCoreFlag.get(), isShow); }

// Reads the flag and hero that SetHeroId left behind. An owned hero shows its level; an unowned
// one, or a card with no entry, shows the not-owned text. The lock mask follows m_isActive alone.
void StrategyHeroPlanPageItem::UpdateActiveText() {
    const HeroDataEntryPtr& hero = Hero();
    m_levelLabel = m_isActive && hero ? TextConfigMgr::Instance().GetText(kTextLevel, hero->HeroLv) : TextConfigMgr::Instance().GetText(kTextNotOwned);
    SetLvLabel(m_levelLabel);
    WidgetUtil::SetActive(m_imgLockMask.get(), !m_isActive);
}

void StrategyGroupItem::ScriptGenerator() {
    m_tfHeroContent = FindChild("m_tfHeroContent");
    m_itemHeroPlanPage = WidgetUtil::ObjectAt(*this, "m_tfHeroContent/m_itemHeroPlanPage");
    m_textFormation = FindChildComponent<Engine::Text>("m_textFormation");
    WidgetUtil::SetActive(m_itemHeroPlanPage.get(), false);
}

void StrategyGroupItem::SetData(const std::vector<uint32_t>& heroIds, int index) {
    ShopUi::SetText(m_textFormation.get(), TextConfigMgr::Instance().GetText(kTextFormation, index + 1));
    AdjustIconNum<StrategyHeroPlanPageItem>(&m_planItemList, static_cast<int>(heroIds.size()), m_tfHeroContent.get(),
                                            m_itemHeroPlanPage.get());
    // Without player data the cards stay unfilled and StagesHeroData is not called, though the
    // heading and the card count are already set.
    if (m_planItemList.empty() || DataCenterSys::Instance().CurPlayerData() == nullptr) return;
    HeroDataMgr& heroes = StagesHeroData();
    for (size_t i = 0; i < m_planItemList.size() && i < heroIds.size(); ++i) {
        StrategyHeroPlanPageItem* card = m_planItemList[i];
        if (card == nullptr) continue;
        card->SetHeroId(heroes, heroIds[i]);
        // The core mark goes on the last card: with four cards, i = 3 gives 4 == 4.
        card->SetCoreFlagShow(i + 1 == m_planItemList.size());
        card->UpdateActiveText();
    }
}

void ChapterStrategyUI::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("m_textTitle");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_scrollRect = FindChildComponent<Engine::ScrollRect>("m_scrollRect");
    m_tfContent = FindChild("m_scrollRect/m_tfContent");
    m_imgChapterIcon = FindChildComponent<Engine::Image>("m_scrollRect/m_tfContent/m_imgChapterIcon");
    m_tfAttrsContent = FindChild("m_scrollRect/m_tfContent/m_tfAttrsContent");
    m_itemStrategyAttrs = WidgetUtil::ObjectAt(*this, "m_scrollRect/m_tfContent/m_tfAttrsContent/m_itemStrategyAttrs");
    m_textTipsNoAttrs = FindChildComponent<Engine::Text>("m_scrollRect/m_tfContent/m_textTipsNoAttrs");
    m_tfItemGroupNode = FindChild("m_scrollRect/m_tfContent/m_tfItemGroupNode");
    m_itemGroup = WidgetUtil::ObjectAt(*this, "m_scrollRect/m_tfContent/m_tfItemGroupNode/m_itemGroup");
    WidgetUtil::SetActive(m_itemStrategyAttrs.get(), false);
    WidgetUtil::SetActive(m_itemGroup.get(), false);
}

void ChapterStrategyUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void ChapterStrategyUI::RegisterEvent() {
    // The id is read when the event fires, not when it is registered, so the refresh uses the
    // chapter shown last.
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerHeroChange(), [this] { SetData(m_chapterID); });
}

void ChapterStrategyUI::SetData(int32_t chapterID) {
    // Stored before the lookups, so a later hero change tries the same chapter again even if its
    // config was missing.
    m_chapterID = chapterID;
    m_cfg = LevelCfgMgr::Instance().GetChpAttrRestraintCfg(static_cast<uint32_t>(chapterID));
    const ResDef::ChapterConfig* chapter = LevelCfgMgr::Instance().GetChapterCfg(chapterID);
    // Both rows are needed; if either is missing the sheet keeps what it showed before.
    if (m_cfg == nullptr || chapter == nullptr) return;
    ShopUi::SetText(m_textTitle.get(), chapter->Name);
    if (m_imgChapterIcon) {
        m_imgChapterIcon->SetEnabled(true);
        UICommonCfg::SetSprite(m_imgChapterIcon.get(), chapter->IconName);
        // The native size comes from the sprite, so this has to follow SetSprite.
        m_imgChapterIcon->SetNativeSize();
    }
    // Points into kDerateRows, which lives as long as the program. Zero derates are dropped, so
    // the "no attributes" tip below appears only when all eight are zero.
    std::vector<const DerateRow*> rows;
    for (const DerateRow& row : kDerateRows)
        if (m_cfg->*row.field != 0) rows.push_back(&row);
    AdjustIconNum<StrategyAttrsItem>(&m_strategyAttrsItems, static_cast<int>(rows.size()), m_tfAttrsContent.get(), m_itemStrategyAttrs.get());
    for (size_t i = 0; i < rows.size() && i < m_strategyAttrsItems.size(); ++i) {
        if (m_strategyAttrsItems[i]) m_strategyAttrsItems[i]->SetData(m_cfg->*rows[i]->field, rows[i]->name, "");
    }
    WidgetUtil::SetActive(m_textTipsNoAttrs.get(), rows.empty());
    const std::array<uint32_t, 12> ids = {m_cfg->SuggestHero_1, m_cfg->SuggestHero_2,  m_cfg->SuggestHero_3,  m_cfg->SuggestHero_4,
                                          m_cfg->SuggestHero_5, m_cfg->SuggestHero_6,  m_cfg->SuggestHero_7,  m_cfg->SuggestHero_8,
                                          m_cfg->SuggestHero_9, m_cfg->SuggestHero_10, m_cfg->SuggestHero_11, m_cfg->SuggestHero_12};
    // Counts the filled slots, and the integer division keeps whole groups: 8 ids give 2 groups, 7
    // give 1 and the last three are not shown. The groups are then cut by position, so filled
    // slots must come first.
    const int n = static_cast<int>(std::count_if(ids.begin(), ids.end(), [](uint32_t id) { return id != 0; }));
    const int groups = n / kStrategyHeroesPerGroup;
    AdjustIconNum<StrategyGroupItem>(&m_groupItemList, groups, m_tfItemGroupNode.get(), m_itemGroup.get());
    for (int k = 0; k < groups && k < static_cast<int>(m_groupItemList.size()); ++k) {
        if (m_groupItemList[static_cast<size_t>(k)] == nullptr) continue;
        // Group k covers indexes 4k to 4k + 3: k = 1 takes 4 to 7, which are SuggestHero_5 to
        // SuggestHero_8.
        const std::vector<uint32_t> group(ids.begin() + k * kStrategyHeroesPerGroup, ids.begin() + (k + 1) * kStrategyHeroesPerGroup);
        m_groupItemList[static_cast<size_t>(k)]->SetData(group, k);
    }
    // Inner before outer: m_tfContent contains the group node, so its own layout is right only
    // once the groups have been laid out.
    RebuildNow(m_tfItemGroupNode.get());
    RebuildNow(m_tfContent.get());
}

}  // namespace KyvGame
