/*
 * Fills the equipment icon, a cost line and an attribute row from config rows and slot data. The
 * icon's SetData overloads funnel into one another, from hero to slot to item to config row, and
 * the outer ones write lock, level and tempering after the inner call because the inner call
 * resets them. Drawing an item or an empty slot also turns the button off, so BindClick has to
 * follow SetData; a click then hands the icon itself to the callback. The attribute row derives
 * its before and after numbers from one base value and two ratios.
 */
#include "features/equipment/equip/EquipWidgets.h"

#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ItemConfigMgr.h"
#include "config/schema/Attribute.h"
#include "config/schema/Hero.h"
#include "config/schema/Item.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/NumericCast.h"
#include "engine/ui/RectTransform.h"
#include "features/equipment/equip/EquipConfigMgr.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "protocol/schema/EquipmentTreasure.h"
#include "ui/common/AttrHelper.h"
#include "ui/common/StarItemGroup.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

using namespace ResDef;

namespace {

// The same text id as EquipTipAttrItem::kProfessionText, so the growth rows and the tips mark a
// profession-bound attribute with the same wording.
constexpr int32_t kProfessionNameText = 21042816;
constexpr int32_t kRatioNameText = 21042758;

// Positions 0 and 1 share a picture. A position outside 0 to 4 gives nullptr, and the slot look
// then keeps whatever icon sprite was there.
const char* PlaceholderIcon(int32_t pos) {
    switch (pos) {
        case 0:
        case 1: return "yx_zb_icon_wuqi";
        case 2: return "yx_zb_icon_yifu";
        case 3: return "yx_zb_icon_xiezi";
        case 4: return "yx_zb_icon_toukui";
        default: return nullptr;
    }
}

// Shifts only the horizontal anchor and keeps y. A null component, or one whose transform is no
// RectTransform, is skipped, since the pointer cast yields null.
void MoveX(Engine::Component* c, float x) {
    auto* rect = c ? dynamic_cast<Engine::RectTransform*>(c->sceneObject()->transform()) : nullptr;
    if (rect == nullptr) return;
    Engine::Vector2 p = rect->anchoredPosition();
    rect->SetAnchoredPosition({x, p.y});
}

}  // namespace

// ---- equipment icon ----

void EquipItem::ScriptGenerator() {
    m_imgQuality = FindChildComponent<Engine::Image>("info/m_imgQuality");
    m_imgIcon = FindChildComponent<Engine::Image>("info/m_imgIcon");
    m_imgProfession = FindChildComponent<Engine::Image>("info/m_imgProfession");
    m_tfStarNode = FindChild("info/m_tfStarNode");
    m_textEnhancementLevel = FindChildComponent<Engine::Text>("info/m_textEnhancementLevel");
    // The tempering text sits beneath this object in the tree, so switching the background on or
    // off covers the text as well.
    m_goLevelBg = HeroUi::ObjectAt(*this, "info/m_goLevelBg");
    m_textTemperingLevel = FindChildComponent<Engine::Text>("info/m_goLevelBg/m_textTemperingLevel");
    m_goUP = HeroUi::ObjectAt(*this, "info/m_goUP");
    m_tfRedNote = FindChild("info/m_tfRedNote");
    m_imgLock = FindChildComponent<Engine::Image>("info/m_imgLock");
    m_btnClick = FindChildComponent<Engine::Button>("m_btnClick");
}

void EquipItem::BindMemberProperty() {
    if (m_tfStarNode) m_starGroup = CreateWidgetByType<StarItemGroup>(m_tfStarNode.get());
    if (m_btnClick) m_btnClick->onClick.AddListener([this] { Click(); });
    HeroUi::SetActive(m_goUP.get(), false);
}

// Lets go of the shared slot and of whatever the click callback captured, so a destroyed icon no
// longer keeps the slot alive or reaches back into its owner.
void EquipItem::OnDestroy() {
    m_equipData.reset();
    m_clickAction = nullptr;
}

bool EquipItem::Clickable() const { return m_btnClick && m_btnClick->interactable() && m_clickAction != nullptr; }

void EquipItem::Click() {
    if (Clickable()) m_clickAction(this);
}

void EquipItem::SetData(const EquipBaseConfig* cfg) {
    if (cfg == nullptr) return;
    HeroUi::SetSprite(m_imgQuality.get(), UICommonCfg::GetItemQualityImgName(cfg->EquipQuality));
    HeroUi::SetSprite(m_imgIcon.get(), cfg->EquipIcon);
    HeroUi::SetSprite(m_imgProfession.get(), UICommonCfg::GetHeroProfessionIcon(cfg->EquipHeroType));
    if (m_starGroup) {
        StarItemShowParam star;
        // A negative star count is raised to 0 first; cast straight to unsigned, -1 would become
        // 4294967295 stars.
        star.ShowStar = static_cast<uint32_t>(std::max(cfg->EquipStar, 0));
        star.ChildAlignment = Engine::TextAnchor::MiddleRight;
        m_starGroup->UpdateInfo(star, 0, 0);
    }
    // A plain item has no slot, so the slot-only parts are hidden here. The slot overload turns
    // them back on afterwards where its levels call for it.
    HeroUi::SetActive(m_textEnhancementLevel.get(), false);
    HeroUi::SetActive(m_goLevelBg.get(), false);
    HeroUi::SetActive(m_imgLock.get(), false);
    if (m_btnClick) m_btnClick->SetInteractable(false);
}

void EquipItem::SetData(uint32_t equipID) { SetData(EquipConfigMgr::Instance().GetEquipBaseConfig(equipID)); }

void EquipItem::SetData(const net::CSEquipEntry& equipData) { SetData(equipData.EquipID); }

// Restores profession and stars on an icon that showed an empty slot before; the item look sets
// their content but does not activate them.
void EquipItem::ShowSlotParts(bool shown) {
    HeroUi::SetActive(m_imgProfession.get(), shown);
    HeroUi::SetActive(m_tfStarNode.get(), shown);
    HeroUi::SetActive(m_textEnhancementLevel.get(), shown);
    HeroUi::SetActive(m_goLevelBg.get(), shown);
}

void EquipItem::SetData(const EquipPosEntryPtr& equipPosData, int32_t equipPosType) {
    m_equipPosType = equipPosType;
    ShowSlotParts(equipPosData != nullptr);
    m_equipData = equipPosData;
    if (!equipPosData) {
        HeroUi::SetSprite(m_imgQuality.get(), kEmptyFrame);
        // The frame is replaced in any case, the icon only when the position has a placeholder.
        if (const char* icon = PlaceholderIcon(equipPosType)) HeroUi::SetSprite(m_imgIcon.get(), icon);
        if (m_btnClick) m_btnClick->SetInteractable(false);
        return;
    }
    SetData(equipPosData->EquipData);
    // Must run after the item look, which hides both level parts. Level 3 shows as "+3"; level 0
    // leaves the text hidden.
    const bool level = equipPosData->PosLevel > 0;
    HeroUi::SetActive(m_textEnhancementLevel.get(), level);
    if (level) HeroUi::SetText(m_textEnhancementLevel.get(), "+" + std::to_string(equipPosData->PosLevel));
    const bool temper = equipPosData->PosCuiLianLevel > 0;
    HeroUi::SetActive(m_goLevelBg.get(), temper);
    if (temper) HeroUi::SetText(m_textTemperingLevel.get(), std::to_string(equipPosData->PosCuiLianLevel));
}

void EquipItem::SetData(const HeroBaseConfig* heroCfg, int32_t equipPosType, uint32_t heroLevel, bool isOther) {
    m_equipPosType = equipPosType;
    if (heroCfg == nullptr) {
        SetData(EquipPosEntryPtr(), equipPosType);
        return;
    }
    EquipDataMgr& data = EquipDataMgr::Instance();
    const int32_t prof = static_cast<int32_t>(heroCfg->ProfessionID);
    EquipPosEntryPtr slot = isOther ? data.GetOtherPlayerEquipPosEntry(prof, equipPosType) : data.GetEquipPosEntry(prof, equipPosType);
    // The lock check is also told whether the slot holds an entry, not just the position and hero
    // level.
    IssLock = EquipConfigMgr::Instance().CheckEquipPosLock(equipPosType, heroLevel, slot != nullptr);
    HeroUi::SetActive(m_imgLock.get(), IssLock);
    // A locked position is drawn empty even if an entry exists, so EquipPosData() is null for it
    // and callers have to test IssLock to tell locked from empty.
    SetData(IssLock ? EquipPosEntryPtr() : slot, equipPosType);
    // Repeated because the item look hides the lock image; the last write has to come from
    // IssLock.
    HeroUi::SetActive(m_imgLock.get(), IssLock);
}

// Replaces any earlier callback and makes empty and locked slots clickable too. With an empty
// callback the button turns interactable, yet Clickable() stays false and Click() does nothing.
void EquipItem::BindClick(std::function<void(EquipItem*)> callback) {
    m_clickAction = std::move(callback);
    if (m_btnClick) m_btnClick->SetInteractable(true);
}

void EquipItem::SetGray(bool gray) {
    WukGame::UISpriteHelper::SetGray(m_imgIcon.get(), gray);
    WukGame::UISpriteHelper::SetGray(m_imgQuality.get(), gray);
    WukGame::UISpriteHelper::SetGray(m_imgProfession.get(), gray);
}

void EquipItem::SetUpArrowVisible(bool visible) { HeroUi::SetActive(m_goUP.get(), visible); }

void EquipItem::BindRedNoteIcon(const std::shared_ptr<RedNoteBaseItem>& item, RedNoteType type) {
    // The widget is created on the first bind and reused by later ones, so repeated refreshes do
    // not stack icons on the node. SetRedNoteScale has no effect until this has happened.
    if (m_redIcon == nullptr && m_tfRedNote) m_redIcon = CreateWidgetByType<RedNoteIcon>(m_tfRedNote.get());
    if (m_redIcon) m_redIcon->Bind(item, type);
}

void EquipItem::SetRedNoteScale(float scaleVal) {
    if (m_redIcon) m_redIcon->SetRedNoteScale(scaleVal);
}

// ---- cost line ----

void EquipUpCurrencyItem::ScriptGenerator() {
    m_imgUpIcon = FindChildComponent<Engine::Image>("m_imgUpIcon");
    m_textUpPrice = FindChildComponent<Engine::Text>("m_textUpPrice");
}

void EquipUpCurrencyItem::SetData(const EquipCost& data) {
    const CurrencyTypeConfig* cfg = ItemConfigMgr::Instance().GetCurrencyTypeCfg(data.CurrencyType);
    if (cfg == nullptr) return;
    HeroUi::SetSprite(m_imgUpIcon.get(), cfg->Icon);
    HeroUi::SetText(m_textUpPrice.get(), TextConfigMgr::Instance().Numdispose(data.CurrencyCnt, "{0:0.00}"));
}

// ---- attribute before and after ----

void EquipAttrUpItem::ScriptGenerator() {
    m_imgBG = FindChildComponent<Engine::Image>("m_imgBG");
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_textOldVal = FindChildComponent<Engine::Text>("m_textOldVal");
    m_goArrow = HeroUi::ObjectAt(*this, "m_goArrow");
    m_textNewVal = FindChildComponent<Engine::Text>("m_textNewVal");
}

// Truncates rather than rounds: 258 with ratio 0.15 is about 296.7 and shows as 296. The totals on
// HeroEquipPage round instead, so the two screens can differ by one.
int32_t EquipAttrUpItem::ShownValue(float value, float ratio) {
    const float v = value * (1.0f + ratio);
    return TruncToInt<int32_t>(v);
}

void EquipAttrUpItem::SetData(const ResAttrImpactData& attr, float curRatio, float nextRatio, bool isMax, bool isCuiLian,
                              uint32_t profession, bool changePos, bool showBg) {
    // Only the icon and name are taken from the display info; the numbers come from ShownValue.
    // Without display info the row keeps its previous content.
    std::unique_ptr<AttrDisplayInfo> info =
        AttrHelper::GetAttrDisplayInfo(attr.DataType, attr.Value, static_cast<int32_t>(ActorAttrAddType::ABSOLUTE_VAL), false);
    if (!info) return;
    HeroUi::SetActive(m_imgBG.get(), showBg);
    HeroUi::SetSprite(m_imgIcon.get(), info->iconName);
    HeroUi::SetText(m_textOldVal.get(), std::to_string(ShownValue(attr.Value, curRatio)));
    HeroUi::SetText(m_textNewVal.get(), std::to_string(ShownValue(attr.Value, nextRatio)));
    std::string name = info->attrName;
    if (profession != 0) {
        const HeroProfessionConfig* prof = HeroConfigMgr::Instance().GetHeroProfessionCfgByID(profession);
        if (prof == nullptr) return;
        // Zero means the attribute is open to every profession and gets no suffix.
        name += G::R(kProfessionNameText, prof->ProfessionName);
    }
    HeroUi::SetText(m_textName.get(), name);
    HeroUi::SetActive(m_textNewVal.get(), !isMax);
    HeroUi::SetActive(m_goArrow.get(), !isMax);
    // At the maximum there is no next value, so the remaining number moves right into the freed
    // space: from 57.2 to 80.5 on a tempering row, from 55.4 to 58.0 otherwise.
    if (changePos) MoveX(m_textOldVal.get(), isMax ? (isCuiLian ? 80.5f : 58.0f) : (isCuiLian ? 57.2f : 55.4f));
}

void EquipAttrUpItem::SetData(float curRatio, float nextRatio, bool isMax) {
    HeroUi::SetText(m_textName.get(), G::R(kRatioNameText));
    // Ratios are fractions, so 0.25 is shown as 25%.
    HeroUi::SetText(m_textOldVal.get(), G::R("{0}%", curRatio * 100.0f));
    HeroUi::SetText(m_textNewVal.get(), G::R("{0}%", nextRatio * 100.0f));
    HeroUi::SetActive(m_textNewVal.get(), !isMax);
    HeroUi::SetActive(m_goArrow.get(), !isMax);
    MoveX(m_textOldVal.get(), isMax ? 85.6f : 32.2f);
}

}  // namespace KyvGame
