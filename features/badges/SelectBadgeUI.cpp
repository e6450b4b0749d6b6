/*
 * Shows the badge a hero type wears above the other badges it could take, and sends the player's
 * choice on. Init sets the hero type and Refresh then fills the top slot and the sorted list; a
 * badge notification or a bag change runs the same refresh. The slot and the list rows are copies
 * of one template and share one class, told apart by a flag in its Init. Clicks change no badge
 * data here: they send requests through BadgeNetMgr, and the display follows when the data events
 * arrive.
 */
#include "features/badges/SelectBadgeUI.h"

#include <algorithm>
#include <memory>

#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Badge.h"
#include "config/schema/Hero.h"
#include "config/schema/Item.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "engine/ui/Layout.h"
#include "features/badges/BadgeConfigMgr.h"
#include "features/badges/BadgeItem.h"
#include "features/badges/BadgeNetMgr.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

constexpr int32_t kSelectGoodsBadge = static_cast<int32_t>(ResDef::GoodsTypeDefine::GOODS_TYPE_BADGE);

// A badge without a table row gets quality 0 instead of being dropped, so it stays in the list and
// sorts behind those of a positive quality.
int32_t SelectQuality(const BadgeParam& b) {
    const ResDef::HuiZhangConfig* row = BadgeConfigMgr::Instance().GetHuiZhangConfig(b.BadgeID);
    return row ? row->Quality : 0;
}

// Lays the container out at once, after its lines have changed, instead of waiting for the
// engine's next layout pass. Null is accepted and does nothing.
void RebuildNow(Engine::Transform* t) {
    if (auto* rect = t ? Engine::RectTransform::Of(t) : nullptr) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

}  // namespace

void BadgeAttrItem::ScriptGenerator() { m_text = OwnComponent<Engine::Text>(); }

// Builds the text at once and keeps no pointer, so the caller may refill its info list later.
void BadgeAttrItem::Init(const AttrDisplayInfo* info) {
    if (info == nullptr) return;
    HeroUi::SetText(m_text.get(), info->attrName + ":" + info->strVal);
}

void BadgeSkillItem::ScriptGenerator() {
    m_text = OwnComponent<Engine::Text>();
    m_btnSkill = FindChildComponent<Engine::Button>("m_btnSkill");
}

void BadgeSkillItem::Init(int32_t skillID) {
    const ResDef::HuiZhangSkillConfig* cfg = BadgeConfigMgr::Instance().GetHuiZhangSkillConfig(skillID);
    if (cfg == nullptr) return;
    // Read before m_cfg is overwritten, because a null m_cfg is the sign that the click listener
    // has not been added yet.
    const bool first = m_cfg == nullptr;
    m_cfg = cfg;
    HeroUi::SetText(m_text.get(), "[" + cfg->SkillName + "]");
    if (m_text) {
        // Gear 1 and gear 2 have their own colours, and any other gear is written in white.
        const char* colour = cfg->SkillGear == 1 ? "#903DD0" : cfg->SkillGear == 2 ? "#D26813" : "#FFFFFF";
        m_text->SetColor(UICommonCfg::ParseColor(colour));
    }
    // These widgets are reused when a row is refreshed. Without this check three calls of Init
    // would leave three listeners, and one click would open the skill window three times.
    if (!first || !m_btnSkill) return;
    m_btnSkill->onClick.AddListener([this] {
        if (m_cfg == nullptr) return;
        // The listener reads m_cfg when clicked, so it follows later Inits. The id is then copied
        // because the window opens asynchronously, and by that time this widget may hold another
        // skill or be gone.
        const int32_t id = m_cfg->SkillID;
        UISys::Mgr()->ShowWindowAsync<BadgeSkillUI>([id](BadgeSkillUI* w) {
            if (w) w->Init(id);
        });
    });
}

// ---- one row

void SelectBadgeItem::ScriptGenerator() {
    m_goFrame = HeroUi::ObjectAt(*this, "m_goFrame");
    m_tfBadgeItem = FindChild("m_goFrame/m_tfBadgeItem");
    m_textBadgeName = FindChildComponent<Engine::Text>("m_goFrame/m_textBadgeName");
    m_textScore = FindChildComponent<Engine::Text>("m_goFrame/m_textScore");
    m_goWare = HeroUi::ObjectAt(*this, "m_goFrame/m_goWare");
    m_textWear = FindChildComponent<Engine::Text>("m_goFrame/m_goWare/m_textWear");
    m_imgHead = FindChildComponent<Engine::Image>("m_goFrame/m_goWare/m_tfHead/m_imgHead");
    m_imgHeadFrame = FindChildComponent<Engine::Image>("m_goFrame/m_goWare/m_tfHead/m_imgHeadFrame");
    m_tfAttr = FindChild("m_goFrame/m_tfAttr");
    m_itemAttr = HeroUi::ObjectAt(*this, "m_goFrame/m_tfAttr/m_itemAttr");
    m_tfSkill = FindChild("m_goFrame/m_tfSkill");
    m_itemSkill = HeroUi::ObjectAt(*this, "m_goFrame/m_tfSkill/m_itemSkill");
    m_btnUnware = FindChildComponent<Engine::Button>("m_goFrame/m_btnUnware");
    m_btnWare = FindChildComponent<Engine::Button>("m_goFrame/m_btnWare");
    m_btnSwap = FindChildComponent<Engine::Button>("m_goFrame/m_btnSwap");
    m_goNoWear = HeroUi::ObjectAt(*this, "m_goNoWear");
}

// Bound once for the life of the widget. The handlers read m_badgeParam and m_heroType at the
// click, so a reused row acts on its latest badge.
void SelectBadgeItem::BindMemberProperty() {
    if (m_btnWare) m_btnWare->onClick.AddListener([this] { OnClickWear(); });
    if (m_btnSwap) m_btnSwap->onClick.AddListener([this] { OnClickSwap(); });
    if (m_btnUnware) m_btnUnware->onClick.AddListener([this] { OnClickUnwear(); });
}

void SelectBadgeItem::OnCreate() {
    // The attribute and skill lines are templates to copy from, so they stay hidden themselves.
    HeroUi::SetActive(m_itemAttr.get(), false);
    HeroUi::SetActive(m_itemSkill.get(), false);
    if (m_tfBadgeItem) m_badgeItem = CreateWidgetByType<BadgeItem>(m_tfBadgeItem.get());
}

// Fills a row from a badge, or shows it empty for null. isCanUnwear marks the top slot, where the
// badge can be taken off; list rows pass false and offer wear or swap. It may be called repeatedly
// on the same widget.
void SelectBadgeItem::Init(BadgeParamPtr badge, uint8_t heroType, bool isCanUnwear) {
    m_heroType = heroType;
    // The icon has to get the badge before the next line moves it away, after which the parameter
    // is empty.
    if (m_badgeItem) m_badgeItem->Init(badge, false, false);
    m_badgeParam = std::move(badge);
    // Stays null for an empty slot, which skips the filling below but still reaches the button
    // step at the end.
    const ResDef::HuiZhangConfig* row = nullptr;
    if (!m_badgeParam) {
        HeroUi::SetActive(m_goNoWear.get(), true);
        HeroUi::SetActive(m_goWare.get(), false);
        HeroUi::SetText(m_textBadgeName.get(), G::R(kTextNoBadge));
        for (Engine::Component* c : std::initializer_list<Engine::Component*>{m_textScore.get(), m_btnUnware.get()}) HeroUi::SetActive(c, false);
        HeroUi::SetActive(m_tfAttr.get(), false);
        HeroUi::SetActive(m_tfSkill.get(), false);
    } else {
        HeroUi::SetActive(m_goNoWear.get(), false);
        HeroUi::SetActive(m_textScore.get(), true);
        HeroUi::SetActive(m_tfAttr.get(), true);
        HeroUi::SetActive(m_tfSkill.get(), true);
        row = BadgeConfigMgr::Instance().GetHuiZhangConfig(m_badgeParam->BadgeID);
        // A badge without its row leaves the rest of the row, the top slot's buttons too, as it was.
        if (row == nullptr) return;
    }
    if (row != nullptr) {
        // Hero types start at 1, so 0 means the badge lies in the bag and can be worn directly.
        // From 1 up somebody wears it, and a swap is offered.
        if (m_badgeParam->wearHeroType < 1) {
            HeroUi::SetActive(m_goWare.get(), false);
            HeroUi::SetActive(m_btnSwap.get(), false);
            HeroUi::SetActive(m_btnWare.get(), true);
        } else {
            HeroUi::SetActive(m_goWare.get(), true);
            const HeroDataMgr* roster = HeroRoleData::MainRoster();
            HeroDataEntryPtr hero = roster ? roster->GetFightHeroDataByProfession(static_cast<uint32_t>(m_badgeParam->wearHeroType)) : nullptr;
            const ResDef::HeroBaseConfig* base = hero ? HeroConfigMgr::Instance().GetHeroBaseConfig(hero->HeroId) : nullptr;
            if (base != nullptr) {
                HeroUi::SetSprite(m_imgHead.get(), base->HeroHeadIcon);
                HeroUi::SetText(m_textWear.get(), base->Name + G::R(kTextWornBy));
            }
            HeroUi::SetActive(m_btnWare.get(), false);
            HeroUi::SetActive(m_btnSwap.get(), true);
        }
        HeroUi::SetText(m_textBadgeName.get(), row->HuiZhangName);
        HeroUi::SetText(m_textScore.get(),
                        G::R(kTextScore, TextConfigMgr::Instance().Numdispose(static_cast<uint64_t>(m_badgeParam->FightValue), "{0:0.00}", false)));
        std::vector<const ResDef::HuiZhangAttrConfig*> attrs;
        // Zero entries and ids without a table row are left out, so the number of lines can be
        // smaller than the number of ids.
        for (int32_t id : m_badgeParam->BaseAttrIDList)
            if (id != 0)
                if (const auto* a = BadgeConfigMgr::Instance().GetHuiZhangAttrConfig(id)) attrs.push_back(a);
        // Orders the lines by attribute type. The sort is stable, so types 5, 2, 5 become 2, 5, 5
        // with the two fives in the order of the badge's own list.
        std::stable_sort(attrs.begin(), attrs.end(), [](const auto* a, const auto* b) { return a->AttrData.DataType < b->AttrData.DataType; });
        m_attrInfoList.clear();
        for (const auto* a : attrs) {
            ResDef::ResAttrImpactData copy;
            copy.DataType = a->AttrData.DataType;
            copy.Value = a->AttrData.Value;
            copy.AddType = a->AttrData.AddType;
            if (auto info = AttrHelper::GetAttrDisplayInfo(&copy, false)) m_attrInfoList.push_back(std::move(*info));
        }
        // The info list must be complete by now, since its size sets the number of widgets and the
        // loop below uses the widget index to read from it.
        AdjustIconNum(&m_attrItemList, static_cast<int>(m_attrInfoList.size()), m_tfAttr.get(), m_itemAttr.get());
        for (size_t i = 0; i < m_attrItemList.size(); ++i)
            if (m_attrItemList[i]) m_attrItemList[i]->Init(&m_attrInfoList[i]);
        RebuildNow(m_tfAttr.get());
        m_skillIDList.clear();
        // Skill ids of 0 or less are passed over, so they produce no blank line.
        for (int32_t id : m_badgeParam->SkillIDList)
            if (id > 0) m_skillIDList.push_back(id);
        AdjustIconNum(&m_skillItemList, static_cast<int>(m_skillIDList.size()), m_tfSkill.get(), m_itemSkill.get());
        for (size_t i = 0; i < m_skillItemList.size(); ++i)
            if (m_skillItemList[i]) m_skillItemList[i]->Init(m_skillIDList[i]);
        RebuildNow(m_tfSkill.get());
    }
    // Has to come last, because it overrides the wear and swap buttons set above. A badge worn by
    // type 1 has just switched swap on; in the top slot that goes off again and take-off appears.
    // An empty slot ends with all three off.
    if (isCanUnwear) {
        HeroUi::SetActive(m_btnUnware.get(), m_badgeParam != nullptr);
        HeroUi::SetActive(m_btnWare.get(), false);
        HeroUi::SetActive(m_btnSwap.get(), false);
    }
}

void SelectBadgeItem::CloseOwner() {
    if (UIWindow* w = OwnerWindow()) w->Close();
}

void SelectBadgeItem::OnClickWear() {
    if (!m_badgeParam) return;
    // A badge from the bag is named by its GID together with the hero type that will wear it.
    BadgeNetMgr::Instance().WearHuiZhangReq(m_heroType, m_badgeParam->ItemGID);
    CloseOwner();
}

void SelectBadgeItem::OnClickSwap() {
    if (!m_badgeParam) return;
    // A swap names two hero types and no badge: the one this window is for, and the one now
    // wearing this row's badge.
    BadgeNetMgr::Instance().SwapHuiZhangReq(m_heroType, static_cast<uint32_t>(m_badgeParam->wearHeroType));
    CloseOwner();
}

void SelectBadgeItem::OnClickUnwear() {
    if (!m_badgeParam) return;
    // The window stays open here, unlike after wear and swap, so the player can pick another badge
    // once the data event has redrawn it.
    BadgeNetMgr::Instance().UnWearHuiZhangReq(m_badgeParam->ItemGID);
}

// ---- window

void SelectBadgeUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("BG/m_btnClose");
    m_tfWearBadge = FindChild("BG/m_tfEquippedBadge/m_tfWearBadge");
    m_tfBadge = FindChild("BG/ScrollView/Viewport/m_tfBadge");
    m_itemBadge = HeroUi::ObjectAt(*this, "BG/ScrollView/Viewport/m_tfBadge/m_itemBadge");
}

void SelectBadgeUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void SelectBadgeUI::RegisterEvent() {
    // Both events are needed because the list draws on two sources, the worn badges and the bag.
    AddUIEvent(IBadgeUI_Event::OnNotifyBadgeData(), this, &SelectBadgeUI::Refresh);
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerBagDataChange(), this, &SelectBadgeUI::Refresh);
}

void SelectBadgeUI::OnCreate() {
    // The template sits inside the list's own container, so it is hidden there and used just for
    // copying, first for the top slot and later for the rows.
    HeroUi::SetActive(m_itemBadge.get(), false);
    if (m_tfWearBadge && m_itemBadge) m_wearBadge = CreateWidgetByTemplate<SelectBadgeItem>(m_itemBadge.get(), m_tfWearBadge.get());
}

void SelectBadgeUI::Init(uint8_t heroType) {
    // Must be set before Refresh, since the slot and the list both look up the worn badge by it.
    m_heroType = heroType;
    Refresh();
}

void SelectBadgeUI::Refresh() {
    RefreshWearBadge();
    RefreshOtherBadge();
}

void SelectBadgeUI::RefreshWearBadge() {
    // The lookup gives null when this hero type wears nothing, and the slot then draws its empty
    // form.
    if (m_wearBadge) m_wearBadge->Init(BadgeDataMgr::Instance().GetBadgeByHeroType(m_heroType), m_heroType, true);
}

// Gathers the bag's badges and those worn by other hero types, sorts them, and fits the rows to
// the result. With no current player the bag part is skipped and the worn ones are still listed.
void SelectBadgeUI::RefreshOtherBadge() {
    BadgeDataMgr& data = BadgeDataMgr::Instance();
    std::vector<BadgeParamPtr> list;
    if (const PlayerData* player = DataCenterSys::Instance().CurPlayerData()) {
        for (const GoodsInfoPtr& item : player->GetItemListByGoodsType(kSelectGoodsBadge)) {
            // A worn badge the server also keeps in the bag is listed once, as worn.
            if (data.CheckBadgeIsWear(item->ItemGID())) continue;
            if (BadgeParamPtr b = data.GetBadgeParamByItemGID(item->ItemGID())) list.push_back(std::move(b));
        }
    }
    const BadgeParamPtr top = data.GetBadgeByHeroType(m_heroType);
    // Leaves out the badge already in the top slot; with an empty slot nothing is left out. If
    // type 1 wears 3, type 2 wears 2 and the bag holds 1, the list gets 1 and then 2.
    for (BadgeParamPtr& b : data.GetAllWearBadge())
        if (!top || b->ItemGID != top->ItemGID) list.push_back(std::move(b));
    // Higher quality comes first, then higher fight value. Badges equal in both keep the order
    // they were gathered in, bag before worn, so a refresh does not shuffle them.
    std::stable_sort(list.begin(), list.end(), [](const BadgeParamPtr& a, const BadgeParamPtr& b) {
        const int32_t qa = SelectQuality(*a), qb = SelectQuality(*b);
        if (qa != qb) return qa > qb;
        return a->FightValue > b->FightValue;
    });
    // Makes the number of row widgets match the list, which the loop below relies on when it
    // indexes list by widget position.
    AdjustIconNum(&m_selectBadgeItemList, static_cast<int>(list.size()), m_tfBadge.get(), m_itemBadge.get());
    for (size_t i = 0; i < m_selectBadgeItemList.size(); ++i)
        if (m_selectBadgeItemList[i]) m_selectBadgeItemList[i]->Init(list[i], m_heroType, false);
}

}  // namespace KyvGame
