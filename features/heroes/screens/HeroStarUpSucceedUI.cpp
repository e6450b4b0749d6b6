/*
 * Fills the result popup of a star-up and the before-and-after lines inside it. The nodes are
 * looked up first, then listeners, star groups and the effect's sorting layer are attached to
 * them, and the effect is created last because it uses that layer. InitUI stores the hero and the
 * star reached, then compares attributes against the star before and looks up the skill of the new
 * star. Rewards take a separate path: an event hands them over, the window holds them, and its
 * destruction passes them on to the reward popup.
 */
#include "features/heroes/screens/HeroStarUpSucceedUI.h"

#include "config/mgr/AttrDataConfigMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Attribute.h"
#include "config/schema/Hero.h"
#include "config/schema/HeroSkill.h"
#include "config/schema/ResCommon.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/NumberFormat.h"
#include "core/util/WukMath.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "protocol/schema/HeroGrowth.h"
#include "ui/common/AttrHelper.h"
#include "ui/common/StarItemGroup.h"
#include "ui/common/UICommonCfg.h"

namespace KyvGame {

// ---- attribute line ----

void HeroBTAttrsItem::ScriptGenerator() {
    m_imgBg = FindChildComponent<Engine::Image>("m_imgBg");
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
    m_textType = FindChildComponent<Engine::Text>("m_textType");
    m_textValue = FindChildComponent<Engine::Text>("m_textValue");
    m_textNextValue = FindChildComponent<Engine::Text>("m_textNextValue");
}

// Shared core of both attribute forms. The return value tells the caller whether the line is
// visible, so that a background is set just for a line that shows.
bool HeroBTAttrsItem::FillDetail(const HeroDataEntryPtr& hero, const ResDef::ResAttrImpactData* entry, float after, float before) {
    std::unique_ptr<AttrDisplayInfo> info;
    // A type or add type of 0 marks an empty entry, which is not looked up. It ends in the same
    // hidden state as an entry without display data.
    if (hero && entry != nullptr && entry->DataType != 0 && entry->AddType != 0)
        info = AttrHelper::GetAttrDisplayInfo(entry, false);
    if (!info) {
        Show(false);
        return false;
    }
    // Lines are refilled, so one hidden by an earlier fill has to be shown again here.
    Show(true);
    HeroUi::SetSprite(m_imgIcon.get(), info->iconName);
    // The parameters come as after, before, while Fill takes before, after; keep the swap when
    // editing. At most one decimal is kept: 10.04 reads 10 and 12.25 reads 12.3.
    Fill(info->attrName, TextConfigMgr::Floatdispose(before, "{0:0.#}"), TextConfigMgr::Floatdispose(after, "{0:0.#}"));
    return true;
}

void HeroBTAttrsItem::Fill(const std::string& type, const std::string& before, const std::string& after) {
    HeroUi::SetText(m_textType.get(), type);
    HeroUi::SetText(m_textValue.get(), before);
    HeroUi::SetText(m_textNextValue.get(), after);
}

void HeroBTAttrsItem::ShowBg(const std::string& sprite) {
    HeroUi::SetSprite(m_imgBg.get(), sprite);
    ShowOrHideBg(true);
}

// Takes the new value ahead of the old one, the reverse of the custom, level and fight forms.
// Index 1 gets a background and index 2 none, which stripes the list.
void HeroBTAttrsItem::SetDetailValueData(const HeroDataEntryPtr& hero, const ResDef::ResAttrImpactData* entry, float after,
                                         float before, int index) {
    if (FillDetail(hero, entry, after, before)) ShowOrHideBg(index % 2 == 1);
}

void HeroBTAttrsItem::SetDetailValueData(const HeroDataEntryPtr& hero, const ResDef::ResAttrImpactData* entry, float after,
                                         float before, const std::string& bgSprite) {
    if (FillDetail(hero, entry, after, before)) ShowBg(bgSprite);
}

namespace {

// Writes a float without the one-decimal limit of the attribute form, so 0.05 stays 0.05.
std::string PlainFloat(float v) { return NumberFormat::ToText(FormatArg(v)); }

}  // namespace

// Writes texts and background but leaves the icon and the line's own visibility as they were. A
// line hidden earlier therefore stays hidden until the caller shows it; the level and fight forms
// behave the same way.
void HeroBTAttrsItem::SetDataCustom(const std::string& title, float before, float after, int index) {
    Fill(title, PlainFloat(before), PlainFloat(after));
    ShowOrHideBg(index % 2 == 1);
}

void HeroBTAttrsItem::SetDataCustom(const std::string& title, float before, float after, const std::string& bgSprite) {
    Fill(title, PlainFloat(before), PlainFloat(after));
    ShowBg(bgSprite);
}

// Whole numbers go through to_string, so they carry no separators or short forms: 123456 is shown
// as 123456.
void HeroBTAttrsItem::SetLvData(int64_t before, int64_t after, int index) {
    Fill(G::R(kTextLevel), std::to_string(before), std::to_string(after));
    ShowOrHideBg(index % 2 == 1);
}

void HeroBTAttrsItem::SetLvData(int64_t before, int64_t after, const std::string& bgSprite) {
    Fill(G::R(kTextLevel), std::to_string(before), std::to_string(after));
    ShowBg(bgSprite);
}

void HeroBTAttrsItem::SetMaxLvData(int64_t before, int64_t after, int index) {
    Fill(G::R(kTextMaxLevel), std::to_string(before), std::to_string(after));
    ShowOrHideBg(index % 2 == 1);
}

void HeroBTAttrsItem::SetMaxLvData(int64_t before, int64_t after, const std::string& bgSprite) {
    Fill(G::R(kTextMaxLevel), std::to_string(before), std::to_string(after));
    ShowBg(bgSprite);
}

void HeroBTAttrsItem::SetFight(int64_t before, int64_t after, int index) {
    Fill(G::R(kTextFight), std::to_string(before), std::to_string(after));
    ShowOrHideBg(index % 2 == 1);
}

void HeroBTAttrsItem::SetFight(int64_t before, int64_t after, const std::string& bgSprite) {
    Fill(G::R(kTextFight), std::to_string(before), std::to_string(after));
    ShowBg(bgSprite);
}

// Compares the hero's current value with the value at the next level, not with another star. The
// texts are written even when the line ends up hidden.
void HeroBTAttrsItem::SetAtkSpeedAttr(const HeroDataEntryPtr& hero) {
    if (!hero) {
        Show(false);
        return;
    }
    constexpr auto kAtkSpeed = static_cast<int32_t>(ResDef::ActorAttrDataType::AtkSpeed);
    const float before = hero->GetCurAttrValue(kAtkSpeed);
    const float after = hero->NextLvAttrData().GetValueByAttrID(kAtkSpeed);
    const ResDef::AttrDataConfig* cfg = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(kAtkSpeed);
    // Without a config for the attribute the title is empty, but the values are still written.
    Fill(cfg ? cfg->AttrName : std::string(), PlainFloat(before), PlainFloat(after));
    // The comparison is strict, so an unchanged attack speed hides the line.
    Show(after > before);
}

void HeroBTAttrsItem::ShowOrHideBg(bool show) { HeroUi::SetActive(m_imgBg.get(), show); }

// ---- window ----

void HeroStarUpSucceedUI::ScriptGenerator() {
    m_rectContainer = FindChildComponent<Engine::RectTransform>("m_rectContainer");
    m_tfTitleEffect = FindChild("m_rectContainer/m_tfTitleEffect");
    m_tfCurStarLvNode = FindChild("m_rectContainer/m_tfCurStarLvNode");
    m_tfNxtStarLvNode = FindChild("m_rectContainer/m_tfNxtStarLvNode");
    m_goAttrUpScroll = HeroUi::ObjectAt(*this, "m_rectContainer/m_goAttrUpScroll");
    m_tfAttrsContent = FindChild("m_rectContainer/m_goAttrUpScroll/m_tfAttrsContent");
    m_itemAttrs = HeroUi::ObjectAt(*this, "m_rectContainer/m_goAttrUpScroll/m_tfAttrsContent/m_itemAttrs");
    // This node is the model handed to AdjustIconNum for the lines; hidden, it does not appear as
    // an unfilled line of its own.
    HeroUi::SetActive(m_itemAttrs.get(), false);
    m_goHeroSkill = HeroUi::ObjectAt(*this, "m_rectContainer/m_goHeroSkill");
    m_btnImgEmptyBg = FindChildComponent<Engine::Button>("m_rectContainer/m_goHeroSkill/m_btnImgEmptyBg");
    m_imgMask = FindChildComponent<Engine::Image>("m_rectContainer/m_goHeroSkill/m_imgMask");
    m_imgIcon = FindChildComponent<Engine::Image>("m_rectContainer/m_goHeroSkill/m_imgIcon");
    m_imgBg = FindChildComponent<Engine::Image>("m_rectContainer/m_goHeroSkill/m_imgBg");
    m_textName = FindChildComponent<Engine::Text>("m_rectContainer/m_goHeroSkill/m_textName");
    m_textSkillDesc = FindChildComponent<Engine::Text>("m_rectContainer/m_goHeroSkill/m_textSkillDesc");
    m_goLevelChange = HeroUi::ObjectAt(*this, "m_rectContainer/m_goHeroSkill/m_goLevelChange");
    m_textAttrNowLv = FindChildComponent<Engine::Text>("m_rectContainer/m_goHeroSkill/m_goLevelChange/m_textAttrNowLv");
    m_textAttrNewLv = FindChildComponent<Engine::Text>("m_rectContainer/m_goHeroSkill/m_goLevelChange/m_textAttrNewLv");
    m_goStarArrowImg = HeroUi::ObjectAt(*this, "m_rectContainer/m_goHeroSkill/m_goLevelChange/m_goStarArrowImg");
    m_tfEffect = FindChild("m_tfEffect");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
}

// Needs the nodes found by ScriptGenerator. A node that was not found leaves its member null, and
// the later steps that use the close button, effect or sorting layer check for that.
void HeroStarUpSucceedUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { OnClickCloseBtn(); });
    if (m_tfEffect) m_goEffectSortingLayer = ComponentOf<WukGame::UIEffectSortingLayer>(m_tfEffect);
    if (m_tfCurStarLvNode) m_starCurItemGroup = CreateWidgetByType<StarItemGroup>(m_tfCurStarLvNode.get());
    if (m_tfNxtStarLvNode) m_starNextItemGroup = CreateWidgetByType<StarItemGroup>(m_tfNxtStarLvNode.get());
}

void HeroStarUpSucceedUI::RegisterEvent() {
    // The awards are only stored at this point; showing them waits until the window goes.
    AddUIEvent(IHeroUI_Event::OnStarSucceedUIClose(),
               [this](const std::shared_ptr<net::CSBootyAwardList>& list) { InitAwardData(list); });
}

void HeroStarUpSucceedUI::OnCreate() {
    if (m_tfEffect) m_succeedEffect = CreateUIEffect(kEffectHeroUpStarSuc, m_tfEffect.get(), m_goEffectSortingLayer.get());
    // Runs after the effect has been created under the node, so the reset comes when the effect is
    // already in place.
    if (m_goEffectSortingLayer) m_goEffectSortingLayer->ResetLayer();
    HeroUi::PlaySound(kSysSoundTuPo);
}

// Handing the awards over here, and not in the close button's handler, ties the reward popup to
// the end of the window and not to one way of closing it. Without awards nothing is raised.
void HeroStarUpSucceedUI::OnDestroy() {
    if (m_goEffBlow) DestroyUIEffect(m_goEffBlow);
    if (m_goEffFrame) DestroyUIEffect(m_goEffFrame);
    m_starKuangTimer.Reset();
    if (!m_awardList) return;
    // The list is moved out before the event is raised, so the window no longer holds it while
    // listeners run.
    std::shared_ptr<net::CSBootyAwardList> list = std::move(m_awardList);
    m_awardList = nullptr;
    // The three flags mean experience off, heroes on and window on.
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowGetRewardUI(list, false, true, true);
}

void HeroStarUpSucceedUI::InitUI(const HeroDataEntryPtr& hero) {
    // Takes the star before from the record: star 3 gives 2. The test for 0 matters because the
    // star is unsigned and 0 - 1 would wrap to a huge number.
    if (hero) InitUI(hero, hero->Star > 0 ? hero->Star - 1 : 0);
}

// Works from the star that was sent, so the star rows are right even while the record still has
// the old star: sent 2 shows 2 and 3. The hero and the reached star must be stored before the two
// Init calls below, which read them.
void HeroStarUpSucceedUI::InitUI(const HeroDataEntryPtr& hero, uint32_t sentStar) {
    if (!hero) return;
    m_curHeroData = hero;
    m_reachedStar = sentStar + 1;
    // Starts hidden so that a refill without a growth row does not keep the level change of an
    // earlier one.
    HeroUi::SetActive(m_goLevelChange.get(), false);
    HeroUi::ShowStarRow(m_starCurItemGroup, sentStar, Engine::TextAnchor::MiddleRight);
    HeroUi::ShowStarRow(m_starNextItemGroup, m_reachedStar, Engine::TextAnchor::MiddleLeft);
    InitAttrList(sentStar);
    InitUnlockSkill();
}

void HeroStarUpSucceedUI::RefreshUI() {
    if (!m_curHeroData) return;
    HeroDataEntryPtr hero = HeroRoleData::RosterOrEmpty().GetDataEntry(m_curHeroData->HeroNO);
    // Turns the reached star back into the sent one, 3 into 2, so InitUI arrives at 3 again
    // whatever star the fetched record has. If the hero has left the roster, the window keeps what
    // it shows.
    if (hero) InitUI(hero, m_reachedStar > 0 ? m_reachedStar - 1 : 0);
}

// Builds the lines from the attributes meant for the panel. The old values are computed for the
// star before, the new ones are read from the hero as it is now.
void HeroStarUpSucceedUI::InitAttrList(uint32_t beforeStar) {
    m_baseAttrList.clear();
    for (const ResDef::AttrDataConfig* cfg : AttrDataConfigMgr::Instance().GetAllShowAttrCfg())
        if (cfg->AttrPanelShowType == 1) m_baseAttrList.push_back(cfg);
    int shown = 0;
    // The star before may have no row, as with star 0 for a hero whose first star is 1. There is
    // then no base to compare with, and the list is emptied.
    if (HeroConfigMgr::Instance().GetStarQualityCfg(beforeStar) != nullptr) {
        // The manager is a member and outlives one call, so it is cleared before each calculation;
        // otherwise impacts of an earlier fill could count again.
        m_lastStarAttrMgr.ClearImpact();
        // Uses the hero's present level with the earlier star and all four of its stages active,
        // so the difference comes from the new star and not from levels or stages.
        const HeroActorAttrData before = m_curHeroData->GetHeroAttrData(m_lastStarAttrMgr, m_curHeroData->HeroId,
                                                                       m_curHeroData->HeroLv, beforeStar, {1, 2, 3, 4});
        AdjustIconNum(&m_attrsItems, static_cast<int>(m_baseAttrList.size()), m_tfAttrsContent.get(), m_itemAttrs.get());
        for (size_t i = 0; i < m_attrsItems.size() && i < m_baseAttrList.size(); ++i) {
            const ResDef::AttrDataConfig* cfg = m_baseAttrList[i];
            // A config without a positive id is no attribute: its line stays hidden.
            if (cfg->AttrID < 1) {
                m_attrsItems[i]->Show(false);
                continue;
            }
            // A temporary entry that serves to find the name and icon. Its add type must not be 0,
            // or FillDetail would hide the line.
            ResDef::ResAttrImpactData entry;
            entry.DataType = static_cast<int16_t>(cfg->AttrID);
            entry.AddType = 1;
            const float after = WukMath::NormalizeFloat(m_curHeroData->GetCurAttrValue(cfg->AttrID));
            const float was = WukMath::NormalizeFloat(before.GetValueByAttrID(cfg->AttrID));
            // The index counts visible lines, not configs. If the second of three configs is
            // hidden, the first and third get 1 and 2, and the stripes still alternate.
            m_attrsItems[i]->SetDetailValueData(m_curHeroData, &entry, after, was, shown + 1);
            if (m_attrsItems[i]->Visible()) ++shown;
        }
    } else {
        AdjustIconNum(&m_attrsItems, 0, m_tfAttrsContent.get(), m_itemAttrs.get());
    }
    // With no visible line the whole scroll area goes, not just its content.
    HeroUi::SetActive(m_goAttrUpScroll.get(), shown > 0);
}

void HeroStarUpSucceedUI::InitUnlockSkill() {
    const ResDef::HeroStarGrowUpConfig* grow =
        HeroConfigMgr::Instance().GetHeroStarGrowUpConfig(m_curHeroData->HeroId, m_reachedStar, 0);
    // Stays null without a growth row, for a skill type of 0, or when the lookup finds nothing;
    // each of these hides the skill area.
    const ResDef::SkillLvUpConfig* skill =
        grow != nullptr && grow->StarUpSkillUpType != 0
            ? HeroConfigMgr::Instance().GetUnlockSkillInfoBySkillType(m_curHeroData->HeroId, grow->StarUpSkillUpType)
            : nullptr;
    HeroUi::SetActive(m_goHeroSkill.get(), skill != nullptr);
    if (skill != nullptr) {
        HeroUi::SetSprite(m_imgBg.get(), UICommonCfg::GetSkillBgKuang(static_cast<int>(skill->SkillType)));
        HeroUi::SetSprite(m_imgMask.get(), UICommonCfg::GetSkillBgMask(static_cast<int>(skill->SkillType)));
        HeroUi::SetSprite(m_imgIcon.get(), skill->SkillIconName);
    }
    // The description and level change depend on the growth row, not on the skill, so they are
    // written even while the area is hidden. Without a row the old text stays, out of sight.
    if (grow == nullptr) return;
    HeroUi::SetText(m_textSkillDesc.get(), grow->UnlockSkillDesc);
    HeroUi::ShowSkillLvChange(grow->UnlockSkillLvChange, m_textAttrNowLv.get(), m_textAttrNewLv.get(), m_goStarArrowImg.get());
}

}  // namespace KyvGame
