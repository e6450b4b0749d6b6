/*
 * Shows one piece of equipment in a tips window, in three forms: worn in a slot, owned but loose,
 * or known only by its id. Each Open overload keeps its arguments until the window exists and then
 * runs the matching Init. Init must get through FillCommon first, since that sets the config row
 * which the attribute lines and the buttons rely on; after it come the base line, the extra lines
 * and the button row. The click handlers read the config, the held piece and the opened-from-bag
 * flag to choose the next window or send the wear request.
 */
#include "features/equipment/equip/EquipTipsUi.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/mgr/ConfigHooks.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Attribute.h"
#include "config/schema/Equip.h"
#include "config/schema/Hero.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/NumericCast.h"
#include "core/util/WukMath.h"
#include "features/equipment/equip/EquipBagUi.h"
#include "features/equipment/equip/EquipConfigMgr.h"
#include "features/equipment/equip/EquipDecomposeUI.h"
#include "features/equipment/equip/EquipNetMgr.h"
#include "features/equipment/equip/EquipWidgets.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "protocol/schema/EquipmentTreasure.h"
#include "ui/common/AttrHelper.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

using namespace ResDef;

namespace {

// A dark grey: 0.30588236 is 78 of 255 in each channel.
const Engine::Color kBaseColor{0.30588236f, 0.30588236f, 0.30588236f, 1.0f};

void Paint(Engine::Text* t, Engine::Color c) {
    if (t) t->SetColor(c);
}

// An unset hook counts as open, so the buttons keep working where no function check is installed.
bool EquipFuncOpenWithTip() {
    return !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(EquipDataMgr::kFuncEquip, true);
}

// The window is shown asynchronously, so init is copied and may run after the caller has returned.
// The lambdas passed in must therefore capture by value; a reference to a caller's local would
// dangle.
template <class F>
void OpenTips(F init) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    mgr->ShowWindowAsync<EquipTipsUi>([init](EquipTipsUi* w) {
        if (w) init(*w);
    });
}

}  // namespace

// ---- attribute line ----

void EquipTipAttrItem::ScriptGenerator() {
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_textVaule = FindChildComponent<Engine::Text>("m_textVaule");
}

// One line serves three cases. With isCuiLian false it is the base attribute, with a slot level
// bonus if isGet is set. With isCuiLian true it is an extra attribute: a tempering bonus and the
// quality colour if isGet is set, otherwise a range from minimum to maximum. The level is read as
// a slot level or a tempering level accordingly. An attribute without display info leaves the line
// as it was.
void EquipTipAttrItem::UpdateAttrItem(const ResAttrImpactData& minAttrValue, const ResAttrImpactData* maxAttrValue, int32_t attrQuality,
                                      int32_t level, bool isCuiLian, bool isGet, uint32_t equipHeroType) {
    const int32_t absolute = static_cast<int32_t>(ActorAttrAddType::ABSOLUTE_VAL);
    std::unique_ptr<AttrDisplayInfo> info = AttrHelper::GetAttrDisplayInfo(minAttrValue.DataType, minAttrValue.Value, absolute, false);
    if (!info) return;
    HeroUi::SetText(m_textName.get(), info->attrName);
    std::string suffix;
    if (isCuiLian) {
        // Type 0 means the attribute is not tied to a profession, so its name stays without a
        // profession text.
        if (equipHeroType != 0) {
            const HeroProfessionConfig* prof = HeroConfigMgr::Instance().GetHeroProfessionCfgByID(equipHeroType);
            if (prof == nullptr) return;
            HeroUi::SetText(m_textName.get(), info->attrName + G::R(kProfessionText, prof->ProfessionName));
        }
        if (isGet) {
            const EquipPosCuiLianConfig* row = EquipConfigMgr::Instance().GetEquipPosCuiLianConfig(level);
            // The tempering bonus is rounded down, whereas the base line below rounds to the
            // nearest whole number. A ratio of 0.14 on a value of 140 is 19.6, which gives (+19)
            // here and (+20) there.
            if (row && row->UpAttrRatio > 0)
                suffix = "(+" + std::to_string(TruncToInt<int32_t>(std::floor(row->UpAttrRatio * minAttrValue.Value))) + ")";
            Paint(m_textName.get(), UICommonCfg::GetQualityColor(attrQuality));
            Paint(m_textVaule.get(), UICommonCfg::GetQualityColor(attrQuality));
        } else {
            Paint(m_textName.get(), kBaseColor);
            Paint(m_textVaule.get(), kBaseColor);
            // Without a maximum the line shows a single value. With the texts 10 and 25 it reads
            // 10-25.
            if (maxAttrValue != nullptr)
                if (auto max = AttrHelper::GetAttrDisplayInfo(maxAttrValue->DataType, maxAttrValue->Value, absolute, false))
                    suffix = "-" + max->strVal;
        }
    } else {
        Paint(m_textName.get(), kBaseColor);
        Paint(m_textVaule.get(), kBaseColor);
        // The level row is looked up only for isGet; otherwise row stays null and no bonus is
        // added.
        const EquipPosLevelConfig* row = isGet ? EquipConfigMgr::Instance().GetEquipPosLevelConfig(level) : nullptr;
        if (row && row->UpAttrRatio > 0) suffix = "(+" + std::to_string(WukMath::RoundToInt(row->UpAttrRatio * minAttrValue.Value)) + ")";
    }
    HeroUi::SetText(m_textVaule.get(), info->strVal + suffix);
}

// ---- window ----

void EquipTipsUi::Open(const EquipPosEntryPtr& slot, bool isOtherPlayer) {
    // The shared pointer is captured by value, which keeps the slot alive until the window
    // appears.
    OpenTips([slot, isOtherPlayer](EquipTipsUi& w) { w.Init(slot, isOtherPlayer); });
}

void EquipTipsUi::Open(const EquipEntryPtr& entry, bool isOpenFromBag) {
    OpenTips([entry, isOpenFromBag](EquipTipsUi& w) { w.Init(entry, isOpenFromBag); });
}

void EquipTipsUi::Open(uint32_t equipID) {
    OpenTips([equipID](EquipTipsUi& w) { w.Init(equipID); });
}

void EquipTipsUi::ScriptGenerator() {
    m_imgQuality = FindChildComponent<Engine::Image>("m_imgQuality");
    m_tfEquip = FindChild("m_imgQuality/Top/m_tfEquip");
    m_textName = FindChildComponent<Engine::Text>("m_imgQuality/Top/m_textName");
    m_textType = FindChildComponent<Engine::Text>("m_imgQuality/Top/m_textType");
    m_textRating = FindChildComponent<Engine::Text>("m_imgQuality/Top/m_textRating");
    m_tfBaseAttrContent = FindChild("m_imgQuality/m_tfBaseAttrContent");
    m_goAttachmentAttrTitle = HeroUi::ObjectAt(*this, "m_imgQuality/m_goAttachmentAttrTitle");
    m_textAttachAttr = FindChildComponent<Engine::Text>("m_imgQuality/m_goAttachmentAttrTitle/m_textAttachAttr");
    m_tfAttachmentAttrContent = FindChild("m_imgQuality/m_tfAttachmentAttrContent");
    m_textDesc = FindChildComponent<Engine::Text>("m_imgQuality/m_textDesc");
    m_goBottom = HeroUi::ObjectAt(*this, "m_imgQuality/Bottom");
    m_btnReplace = FindChildComponent<Engine::Button>("m_imgQuality/Bottom/m_btnReplace");
    m_btnNurtur = FindChildComponent<Engine::Button>("m_imgQuality/Bottom/m_btnNurtur");
    m_tfCanUpRed = FindChild("m_imgQuality/Bottom/m_btnNurtur/m_tfCanUpRed");
    m_btnDecompose = FindChildComponent<Engine::Button>("m_imgQuality/Bottom/m_btnDecompose");
    m_btnWear = FindChildComponent<Engine::Button>("m_imgQuality/Bottom/m_btnWear");
}

void EquipTipsUi::BindMemberProperty() {
    if (m_btnReplace) m_btnReplace->onClick.AddListener([this] { OnClickReplace(); });
    if (m_btnNurtur) m_btnNurtur->onClick.AddListener([this] { OnClickNurtur(); });
    if (m_btnDecompose) m_btnDecompose->onClick.AddListener([this] { OnClickDecompose(); });
    if (m_btnWear) m_btnWear->onClick.AddListener([this] { OnClickWear(); });
}

// The child widgets are made once and then refilled by whichever Init runs, which is why Init
// tests them for null before use.
void EquipTipsUi::OnCreate() {
    if (m_tfEquip) m_equipItem = CreateWidgetByType<EquipItem>(m_tfEquip.get());
    if (m_tfCanUpRed) m_canUpRedIcon = CreateWidgetByType<RedNoteIcon>(m_tfCanUpRed.get());
}

// Returns false for an id without a config row, and each Init then stops before changing its own
// state. The row pointer is null in that case, and the click handlers do nothing while it is.
bool EquipTipsUi::FillCommon(uint32_t equipId) {
    m_cfg = EquipConfigMgr::Instance().GetEquipBaseConfig(equipId);
    if (m_cfg == nullptr) return false;
    HeroUi::SetText(m_textName.get(), m_cfg->EquipName);
    HeroUi::SetText(m_textDesc.get(), m_cfg->EquipDesc);
    HeroUi::SetText(m_textType.get(), UICommonCfg::GetEquipTypeName(m_cfg->EquipPosType));
    HeroUi::SetSprite(m_imgQuality.get(), UICommonCfg::GetItemTipsBgQualityImgName(m_cfg->EquipQuality));
    return true;
}

// The row's container is switched separately from the buttons in it, so the preview can hide them
// all through the container alone.
void EquipTipsUi::ShowButtons(bool replace, bool nurtur, bool decompose, bool wear, bool bottom) {
    HeroUi::SetActive(m_btnReplace.get(), replace);
    HeroUi::SetActive(m_btnNurtur.get(), nurtur);
    HeroUi::SetActive(m_btnDecompose.get(), decompose);
    HeroUi::SetActive(m_btnWear.get(), wear);
    HeroUi::SetActive(m_goBottom.get(), bottom);
}

void EquipTipsUi::Init(const EquipPosEntryPtr& equipData, bool isOtherPlayer) {
    if (!equipData || !FillCommon(equipData->EquipData.EquipID)) return;
    m_isOpenFromBag = false;
    m_isGet = true;
    // The pointer shares ownership with the slot but points at the piece inside it. Nothing is
    // copied, and the whole slot stays alive as long as this window holds the piece.
    m_equipData = EquipEntryPtr(equipData, &equipData->EquipData);
    if (m_equipItem) m_equipItem->SetData(equipData, equipData->EquipPosType);
    HeroUi::SetActive(m_textRating.get(), true);
    HeroUi::SetText(m_textRating.get(), G::R(kRatingText, m_equipData->FightVal));
    FillBase(equipData->PosLevel, true);
    FillExtras(*m_equipData, equipData->PosCuiLianLevel);
    // A piece worn by another player offers neither replacing nor upgrading, though the container
    // stays active.
    ShowButtons(!isOtherPlayer, !isOtherPlayer, false, false, true);
}

void EquipTipsUi::Init(const EquipEntryPtr& equipData, bool isOpenFromBag) {
    if (!equipData || !FillCommon(equipData->EquipID)) return;
    m_isOpenFromBag = isOpenFromBag;
    m_isGet = true;
    m_equipData = equipData;
    if (m_equipItem) m_equipItem->SetData(*equipData);
    HeroUi::SetActive(m_textRating.get(), true);
    HeroUi::SetText(m_textRating.get(), G::R(kRatingText, equipData->FightVal));
    // Slot and tempering levels belong to the slot, not to the piece, so a loose piece is shown
    // with level 0 for both.
    FillBase(0, true);
    FillExtras(*equipData, 0);
    ShowButtons(false, false, true, true, true);
}

void EquipTipsUi::Init(uint32_t equipID) {
    if (!FillCommon(equipID)) return;
    m_isGet = false;
    m_isOpenFromBag = false;
    // Drops a piece held from an earlier Init, so that OnClickWear cannot act on it while a
    // preview is shown.
    m_equipData.reset();
    if (m_equipItem) m_equipItem->SetData(equipID);
    HeroUi::SetActive(m_textRating.get(), false);
    FillBase(0, true);
    FillPreview();
    HeroUi::SetActive(m_goBottom.get(), false);
}

// Has an effect only after OnCreate has made the icon; a call before that is ignored.
void EquipTipsUi::BindCanUpRed(const std::shared_ptr<RedNoteBaseItem>& redNote) {
    if (m_canUpRedIcon) m_canUpRedIcon->Bind(redNote, RedNoteType::All);
}

// Needs the config row, which it dereferences unchecked, so FillCommon must have succeeded before.
void EquipTipsUi::FillBase(int32_t posLevel, bool owned) {
    AdjustIconNum<EquipTipAttrItem>(&m_attrItemList, 1, m_tfBaseAttrContent.get());
    if (!m_attrItemList.empty()) m_attrItemList[0]->UpdateAttrItem(m_cfg->AttrData, nullptr, 0, posLevel, false, owned, 0);
}

void EquipTipsUi::FillExtras(const net::CSEquipEntry& item, int32_t cuiLianLevel) {
    std::vector<const EquipExtraAttrConfig*> rows;
    // Ids of 0 or less are passed over as empty places, and ids without a config row are dropped,
    // so the number of lines can be smaller than the id list.
    for (int32_t id : item.ExtraAttrIDList)
        if (id > 0)
            if (const EquipExtraAttrConfig* row = EquipConfigMgr::Instance().GetEquipExtraAttrConfig(id)) rows.push_back(row);
    // Attributes tied to a profession come before the general ones of type 0. The sort is stable,
    // so equal types keep the order of the piece's list: types 0, 2, 0 become 2, 0, 0.
    std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->EquipHeroType > b->EquipHeroType; });
    AdjustIconNum<EquipTipAttrItem>(&m_attrExtraItemList, static_cast<int>(rows.size()), m_tfAttachmentAttrContent.get());
    for (size_t i = 0; i < rows.size() && i < m_attrExtraItemList.size(); ++i)
        m_attrExtraItemList[i]->UpdateAttrItem(rows[i]->AttrData, nullptr, rows[i]->AttrQuality, cuiLianLevel, true, true, rows[i]->EquipHeroType);
    ShowExtraSection();
}

// Collects the extra attributes a piece of this slot type and level can have, one group for each
// pair of profession type and attribute type. A group keeps the rows with the lowest and highest
// value, and its maximum stays null while only one value has been seen. Values 30, 10, 20, 50 give
// 30 alone, then 10 to 30, no change for 20, and finally 10 to 50.
std::vector<EquipTipsAttrMMData> EquipTipsUi::PreviewRanges(const EquipBaseConfig& cfg) {
    std::vector<EquipTipsAttrMMData> groups;
    auto rows = EquipConfigMgr::Instance().GetEquipExtraAttrConfigs(cfg.EquipPosType, cfg.EquipLevel);
    if (!rows) return groups;
    for (const EquipExtraAttrConfig* row : *rows) {
        // Rows for other professions cannot apply to this piece; type 0 rows apply to all of them.
        if (row->EquipHeroType != 0 && row->EquipHeroType != cfg.EquipHeroType) continue;
        auto g = std::find_if(groups.begin(), groups.end(), [row](const EquipTipsAttrMMData& d) {
            return d.minAttrCfg->EquipHeroType == row->EquipHeroType && d.minAttrCfg->AttrData.DataType == row->AttrData.DataType;
        });
        if (g == groups.end()) {
            groups.push_back({row, nullptr});
            continue;
        }
        const float v = row->AttrData.Value;
        const float lo = g->minAttrCfg->AttrData.Value;
        // A value equal to either end adds nothing. Skipping it keeps a group of identical values
        // without a maximum, so it shows one number and not a range such as 10-10.
        if (v == lo || (g->maxAttrCfg && v == g->maxAttrCfg->AttrData.Value)) continue;
        if (v < lo) {
            // The old minimum has to be saved as the maximum before it is replaced, but only if
            // there is no maximum yet, as an existing one is already higher.
            if (g->maxAttrCfg == nullptr) g->maxAttrCfg = g->minAttrCfg;
            g->minAttrCfg = row;
        } else if (g->maxAttrCfg == nullptr || v > g->maxAttrCfg->AttrData.Value) {
            g->maxAttrCfg = row;
        }
    }
    // The same order as in FillExtras, so preview and owned piece list profession attributes
    // first.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const EquipTipsAttrMMData& a, const EquipTipsAttrMMData& b) { return a.minAttrCfg->EquipHeroType > b.minAttrCfg->EquipHeroType; });
    return groups;
}

// Adds an attribute into a sum kept per attribute type: values 5 and 7 of one type end as 12.
// AddType is taken from the first attribute of the type, and later ones contribute only their
// value, so attributes of one type should share it.
void EquipTipsUi::CheckAttr(std::map<int16_t, ResAttrImpactData>& dicAttrData, const ResAttrImpactData& attrData) {
    auto [it, fresh] = dicAttrData.try_emplace(attrData.DataType);
    if (fresh) {
        it->second.DataType = attrData.DataType;
        it->second.AddType = attrData.AddType;
        it->second.Value = 0;
    }
    it->second.Value += attrData.Value;
}

void EquipTipsUi::FillPreview() {
    HeroUi::SetText(m_textAttachAttr.get(), G::R(kPreviewTitleText));
    const std::vector<EquipTipsAttrMMData> groups = PreviewRanges(*m_cfg);
    AdjustIconNum<EquipTipAttrItem>(&m_attrExtraItemList, static_cast<int>(groups.size()), m_tfAttachmentAttrContent.get());
    for (size_t i = 0; i < groups.size() && i < m_attrExtraItemList.size(); ++i) {
        const EquipTipsAttrMMData& g = groups[i];
        // The quality and profession come from the minimum row. Passing false for isGet selects
        // the range form, in which the level of 0 is not used.
        m_attrExtraItemList[i]->UpdateAttrItem(g.minAttrCfg->AttrData, g.maxAttrCfg ? &g.maxAttrCfg->AttrData : nullptr,
                                               g.minAttrCfg->AttrQuality, 0, true, false, g.minAttrCfg->EquipHeroType);
    }
    ShowExtraSection();
}

// Has to run after the line items have been adjusted to the new count, because it judges by the
// length of that list. Without extra lines both the title and the content area are hidden.
void EquipTipsUi::ShowExtraSection() {
    const bool any = !m_attrExtraItemList.empty();
    HeroUi::SetActive(m_goAttachmentAttrTitle.get(), any);
    HeroUi::SetActive(m_tfAttachmentAttrContent.get(), any);
}

void EquipTipsUi::OnClickReplace() {
    if (m_cfg == nullptr) return;
    // The bag is opened at the piece's own profession and slot type, so the player sees candidates
    // for the same slot.
    EquipBagUi::Open(m_cfg->EquipHeroType, EquipTabType::Bag, m_cfg->EquipPosType);
    Close();
}

void EquipTipsUi::OnClickNurtur() {
    if (m_cfg == nullptr) return;
    EquipBagUi::Open(m_cfg->EquipHeroType, EquipTabType::Enhance, m_cfg->EquipPosType);
    Close();
}

void EquipTipsUi::OnClickDecompose() {
    if (!EquipFuncOpenWithTip() || m_cfg == nullptr) return;
    // For a piece opened from the bag, the bag is asked for before the decompose window, both
    // ahead of closing these tips.
    if (m_isOpenFromBag) EquipBagUi::Open(m_cfg->EquipHeroType, EquipTabType::Bag, m_cfg->EquipPosType);
    EquipDecomposeUI::Open(DecomposeTabType::Equip);
    Close();
}

void EquipTipsUi::OnClickWear() {
    if (!EquipFuncOpenWithTip() || m_cfg == nullptr || !m_equipData) return;
    // From the bag no wear request is sent here; the player is taken to the bag page for the
    // piece's slot type instead.
    if (m_isOpenFromBag) {
        EquipBagUi::Open(m_cfg->EquipHeroType, EquipTabType::Bag, m_cfg->EquipPosType);
        Close();
        return;
    }
    HeroDataMgr* roster = HeroRoleData::MainRoster();
    HeroDataEntryPtr hero = roster ? roster->GetPlanHeroByProfrssion(m_cfg->EquipHeroType) : nullptr;
    // Wearing needs both a hero of the piece's profession in the plan and an unlocked slot for
    // that hero's level. A missing roster or hero ends in the same tip as a locked slot.
    if (hero && !EquipConfigMgr::Instance().CheckEquipPosLock(m_cfg->EquipPosType, hero->HeroLv, m_cfg->EquipHeroType)) {
        EquipNetMgr::Instance().EquipWearReq(m_equipData->EquipGID);
        // The window closes without waiting for the answer; a refusal tip or the wear sound comes
        // later from the network handler.
        Close();
        return;
    }
    // On this path the window stays open, so the player can still pick another button after
    // reading the required level.
    CoreHooks::ShowTip(G::R(kPosLockedText, EquipConfigMgr::Instance().UnlockLevel(m_cfg->EquipPosType)));
}

}  // namespace KyvGame
