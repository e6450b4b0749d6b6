/*
 * Runs the level-up popup, a hero icon widget and the window that presents one hero. The popup
 * compares the attribute lists from before and after, reveals each gain in its own row by
 * staggered timers and closes itself after a fixed time. The presenting window builds its icon in
 * OnCreate, and UpdateUI then fills name and icon from the main roster, so the icon is filled only
 * if UpdateUI follows creation.
 */
#include "features/heroes/screens/HeroUpLvUI.h"

#include <algorithm>
#include <optional>
#include <string>

#include "config/mgr/AttrDataConfigMgr.h"
#include "config/mgr/GamePlaySkillCfgMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/GamePlaySkill.h"
#include "config/schema/Attribute.h"
#include "config/schema/Hero.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/screens/HeroDetailWidgets.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "session/player/ClientAttrImpact.h"
#include "ui/common/AttrHelper.h"
#include "ui/common/UICommonCfg.h"

namespace KyvGame {

void HeroUpLvUI::ScriptGenerator() {
    m_rectAttr = FindChild("Content/m_rectAttr");
    Engine::Transform* t = FindChild("Content/m_rectAttr/m_itemHeroAttr");
    m_itemHeroAttr = t ? t->sceneObject() : nullptr;
    // The row in the layout serves as the template handed to AdjustIconNum, so it is hidden
    // itself.
    HeroUi::SetActive(m_itemHeroAttr.get(), false);
}

void HeroUpLvUI::OnDestroy() {
    // The timer callbacks hold raw pointers to the rows and to this window, so their handles are
    // dropped when the window goes.
    m_timers.clear();
    m_closeTimer.Reset();
}

void HeroUpLvUI::Track(GameTimerHandle timer) { m_timers.emplace_back(GameTimerMgr::Instance(), timer); }

void HeroUpLvUI::StartCloseTimer() {
    // Started again by each update, so the popup keeps one closing time, counted from the last.
    m_closeTimer = ScopedGameTimer(GameTimerMgr::Instance(),
                                   GameTimerMgr::Instance().CreateOnceTimer("closeherolevelUp", kCloseAfter, [this] { Close(); }));
}

// Fills no rows. The number is kept even for a hero the roster lacks, but the closing time starts
// only when the entry and its base config exist.
void HeroUpLvUI::UpdateUI(uint32_t heroNO) {
    m_heroNO = heroNO;
    HeroDataEntryPtr hero = HeroRoleData::RosterOrEmpty().GetDataEntry(heroNO);
    if (hero && hero->BaseCfg() != nullptr) StartCloseTimer();
}

void HeroUpLvUI::UpdateUI(const ActorAttrImpactMgr& lastAttr, const ActorAttrImpactMgr& curAttr) {
    const auto& cur = curAttr.listEffect();
    AdjustIconNum(&m_rows, static_cast<int>(cur.size()), m_rectAttr.get(), m_itemHeroAttr.get());
    int k = 0;
    for (size_t i = 0; i < m_rows.size() && i < cur.size(); ++i) {
        HeroDetailUIAttrItem* row = m_rows[i];
        const ActorAttrImpactData& now = cur[i];
        const auto& last = lastAttr.listEffect();
        // Matches on the data type alone; m_addType plays no part in finding the earlier value.
        auto before = std::find_if(last.begin(), last.end(), [&now](const ActorAttrImpactData& e) { return e.m_dataType == now.m_dataType; });
        const float gain = before != last.end() ? now.m_value - before->m_value : 0.0f;
        // Only a rise gets display info: 100 to 120 asks for a gain of 20, while 1000 to 1000
        // gives 0 and null. An attribute with no earlier entry counts as no gain, not as a gain of
        // its full value.
        std::unique_ptr<AttrDisplayInfo> info =
            before != last.end() && gain > 0
                ? AttrHelper::GetAttrDisplayInfo(static_cast<int32_t>(now.m_dataType), gain, static_cast<int32_t>(now.m_addType), false)
                : nullptr;
        if (!info) {
            row->Show(false);
            continue;
        }
        // Rows appear one after another.
        row->Show(false);
        row->SetAttrItem(info->iconName, info->attrName, info->strVal);
        // k counts the rows to be shown, not i, so hidden ones leave no pause: with the second of
        // three attributes unchanged, the first appears after 0 s and the third after 0.1 s, not
        // 0.2 s. The callback keeps the raw row pointer, which has to stay valid until the timer
        // fires or is dropped.
        Track(GameTimerMgr::Instance().CreateOnceTimer("AttrTimer" + std::to_string(k), kRowStep * static_cast<float>(k),
                                                       [row] { row->Show(true); }));
        ++k;
    }
    // The 2 seconds run from this update, not from the last row's appearance.
    StartCloseTimer();
}

void HeroDetailUIIconItem::ScriptGenerator() {
    m_imgBg = FindChildComponent<Engine::Image>("m_imgBg");
    m_imgFrame = FindChildComponent<Engine::Image>("m_imgFrame");
    m_imgProfession = FindChildComponent<Engine::Image>("m_imgProfession");
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
    m_textLevel = FindChildComponent<Engine::Text>("m_textLevel");
}

// A null entry leaves the icon as it was. isActive only picks the text: the level, or the
// not-owned line when false.
void HeroDetailUIIconItem::UpdateItem(const HeroDataEntryPtr& entry, bool bBigItem, bool isActive) {
    if (!entry) return;
    const int quality = static_cast<int>(entry->Quality);
    HeroUi::SetSprite(m_imgBg.get(), UICommonCfg::GetHeroQualityBGImgName(quality, false));
    HeroUi::SetSprite(m_imgFrame.get(), UICommonCfg::GetHeroQualityImgName(quality, bBigItem));
    if (const ResDef::HeroBaseConfig* base = entry->BaseCfg()) {
        // Profession ids share the attribute table.
        if (const ResDef::AttrDataConfig* attr = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(static_cast<int32_t>(base->ProfessionID)))
            HeroUi::SetSprite(m_imgProfession.get(), attr->smallIcon);
    }
    HeroUi::SetSprite(m_imgIcon.get(), entry->Icon);
    HeroUi::SetText(m_textLevel.get(), isActive ? G::R(kLevelText, entry->HeroLv) : G::R(kNotOwnedText));
}

void HeroCallUI::ScriptGenerator() {
    m_itemHero = FindChild("Content/m_itemHero");
    m_textName = FindChildComponent<Engine::Text>("Content/m_textName");
    m_textskillIDesc = FindChildComponent<Engine::Text>("Content/m_rectCurskill/m_textskillIDesc");
}

void HeroCallUI::OnCreate() {
    if (m_itemHero) m_icon = CreateWidgetByType<HeroDetailUIIconItem>(m_itemHero.get());
    HeroUi::PlaySound(kSysSoundCardSummon);
}

void HeroCallUI::OnDestroy() {
    if (auto* logic = GameEvent::Get<IActorLogicEvent>()) logic->OnCloseHideFightValUI();
}

void HeroCallUI::UpdateUI(uint32_t heroNO) {
    HeroDataMgr* roster = HeroRoleData::MainRoster();
    HeroDataEntryPtr hero = roster ? roster->GetDataEntry(heroNO) : nullptr;
    // Stops before the first write, so an unknown number leaves name, icon and skill line together
    // as they were.
    if (!hero || hero->BaseCfg() == nullptr) return;
    HeroUi::SetText(m_textName.get(), hero->Name);
    if (m_icon) m_icon->UpdateItem(hero, true, true);
    // Today the level look-up names no technique, so the line keeps its template text.
    const std::optional<HeroUnlockSkillInfo> unlock = HeroConfigMgr::Instance().GetUnlockSkillInfoBylevel(hero->HeroId, hero->HeroLv);
    if (!unlock) return;
    if (const ResDef::GamePlayGongFaCfg* gongFa = GamePlaySkillCfgMgr::Instance().GetGongFaCfg(unlock->SkillId))
        HeroUi::SetText(m_textskillIDesc.get(), gongFa->GongFaDesc);
}

}  // namespace KyvGame
