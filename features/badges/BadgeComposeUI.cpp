/*
 * Runs a three-slot compose flow on one list of item GIDs that the compose window and its picker
 * share through a shared_ptr. The picker changes that list as tiles are clicked and, on closing,
 * asks the compose window to redraw from it if that window is still open. The one-key button fills
 * the same list directly. Composing checks that the three GIDs still resolve to one material with
 * a recipe, sends the material's id and empties the list.
 */
#include "features/badges/BadgeComposeUI.h"

#include <algorithm>

#include "config/mgr/ItemConfigMgr.h"
#include "config/schema/Item.h"
#include "core/text/TextConfigMgr.h"
#include "features/badges/BadgeConfigMgr.h"
#include "features/badges/BadgeItem.h"
#include "features/badges/BadgeNetMgr.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// Applied to the three slots and to the picker's tiles; the result widget keeps its own scale.
constexpr float kComposeScale = 0.8f;

const PlayerData* ComposePlayer() { return DataCenterSys::Instance().CurPlayerData(); }

// 0 stands for each kind of failure: no player data, GID 0, or an item the bag does not hold.
// OnClickComposeBtn relies on it to turn down a selection that has gone stale.
uint32_t ItemIdOf(uint32_t gid) {
    const PlayerData* p = ComposePlayer();
    GoodsInfoPtr item = p && gid != 0 ? p->GetItemDataByGID(gid) : nullptr;
    return item && !GoodsInfo::IsNull(item.get()) ? item->ItemID() : 0;
}

}  // namespace

// ---- material slot

void BadgeComposeMaterialItem::ScriptGenerator() {
    m_imgQuality = FindChildComponent<Engine::Image>("info/m_imgQuality");
    m_imgIcon = FindChildComponent<Engine::Image>("info/m_imgIcon");
    m_goSelect = HeroUi::ObjectAt(*this, "info/m_goSelect");
    m_btnClick = FindChildComponent<Engine::Button>("m_btnClick");
}

// Resolves GID to item to goods row, and a failure at any step leaves goods null. A held item
// without a goods row is therefore drawn as an empty slot too, and the two ids are set together or
// zeroed together.
void BadgeComposeMaterialItem::Init(uint32_t itemGID) {
    const PlayerData* p = ComposePlayer();
    GoodsInfoPtr item = p && itemGID != 0 ? p->GetItemDataByGID(itemGID) : nullptr;
    const ResDef::GoodsConfig* goods = item ? ItemConfigMgr::Instance().GetGoodsConfig(item->ItemID()) : nullptr;
    if (goods == nullptr) {
        // No GID, or one the bag no longer holds: the empty slot.
        ItemGID = 0;
        ItemID = 0;
        SetQuality(kEmptyFrame);
        SetIcon(kEmptyIcon);
        return;
    }
    ItemGID = itemGID;
    ItemID = item->ItemID();
    SetQuality(UICommonCfg::GetItemQualityImgName(goods->Quality));
    SetIcon(goods->IconName_Man);
}

void BadgeComposeMaterialItem::SetSelect(bool select) { HeroUi::SetActive(m_goSelect.get(), select); }

// The highlight's active flag is the selection state itself, with no separate bool.
// OnClickMaterial reads it to choose between adding and removing, so toggling the highlight just
// for looks would change what the next click does.
bool BadgeComposeMaterialItem::IsSelect() const { return HeroUi::IsActive(m_goSelect.get()); }

void BadgeComposeMaterialItem::SetIcon(const std::string& sprite) { HeroUi::SetSprite(m_imgIcon.get(), sprite); }

void BadgeComposeMaterialItem::SetQuality(const std::string& sprite) { HeroUi::SetSprite(m_imgQuality.get(), sprite); }

void BadgeComposeMaterialItem::BindClick(std::function<void(BadgeComposeMaterialItem*)> action) {
    // Has to be read before the assignment below, after which m_clickAction is set and a first
    // binding could no longer be told from a rebinding.
    const bool first = !m_clickAction;
    m_clickAction = std::move(action);
    BadgeUi::BindClickOnce(m_btnClick.get(), first, [this] {
        // The stored action is looked up at click time, so rebinding takes effect without a new
        // listener. The test matters because calling an empty std::function throws.
        if (m_clickAction) m_clickAction(this);
    });
}

// ---- compose window

void BadgeComposeUI::ScriptGenerator() {
    m_tfMaterial1 = FindChild("BG/TopBg/m_tfMaterial1");
    m_tfMaterial2 = FindChild("BG/TopBg/m_tfMaterial2");
    m_tfMaterial3 = FindChild("BG/TopBg/m_tfMaterial3");
    m_itemMaterial = HeroUi::ObjectAt(*this, "BG/TopBg/m_itemMaterial");
    m_tfBadge = FindChild("BG/TopBg/m_tfBadge");
    m_textTips = FindChildComponent<Engine::Text>("BG/TopBg/m_textTips");
    m_btnAdd = FindChildComponent<Engine::Button>("BG/m_btnAdd");
    m_btnCompose = FindChildComponent<Engine::Button>("BG/m_btnCompose");
    m_btnClose = FindChildComponent<Engine::Button>("BG/m_btnClose");
}

void BadgeComposeUI::BindMemberProperty() {
    // False means the selection was left as it was, either for want of player data or because no
    // material reaches three.
    if (m_btnAdd) m_btnAdd->onClick.AddListener([this] {
            if (!OneKeyAddMaterial()) BadgeUi::ShowTip(kTextNothingToAdd);
        });
    if (m_btnCompose) m_btnCompose->onClick.AddListener([this] { OnClickComposeBtn(); });
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void BadgeComposeUI::OnCreate() {
    for (Engine::Transform* parent : {m_tfMaterial1.get(), m_tfMaterial2.get(), m_tfMaterial3.get()}) {
        BadgeComposeMaterialItem* slot = parent ? CreateWidgetByType<BadgeComposeMaterialItem>(parent) : nullptr;
        // Pushed even when null, so that position i in this list keeps matching entry i of the
        // selection. If the second parent is absent the list is slot, null, slot, and the third
        // GID still lands in the third slot.
        m_badgeMaterialItemList.push_back(slot);
        if (slot == nullptr) continue;
        HeroUi::SetScale(slot->transform(), kComposeScale);
        slot->SetIcon(BadgeComposeMaterialItem::kEmptyIcon);
        // The clicked slot is not passed on: the selection is a plain list, and a GID's slot
        // follows from its position there.
        slot->BindClick([this](BadgeComposeMaterialItem*) { OpenPicker(); });
    }
    if (m_tfBadge) m_composeItem = CreateWidgetByType<BadgeComposeMaterialItem>(m_tfBadge.get());
}

void BadgeComposeUI::OpenPicker() {
    // The callback gets its own copy of the shared_ptr, so the list stays alive if this window
    // closes before the picker is ready. Capturing this instead could leave a dangling pointer.
    BadgeComposeSelection selection = m_selectItemGIDList;
    UISys::Mgr()->ShowWindowAsync<BadgeComposeSelectMaterialUI>([selection](BadgeComposeSelectMaterialUI* w) {
        if (w) w->Init(selection);
    });
}

void BadgeComposeUI::RefreshSelectBadge() {
    const std::vector<uint32_t>& sel = *m_selectItemGIDList;
    // Slots beyond the selection are given GID 0, which Init draws as empty. With two picks, slots
    // 0 and 1 show them and slot 2 is cleared.
    for (size_t i = 0; i < m_badgeMaterialItemList.size(); ++i)
        if (m_badgeMaterialItemList[i]) m_badgeMaterialItemList[i]->Init(i < sel.size() ? sel[i] : 0);
    if (m_composeItem == nullptr) return;
    if (sel.size() == kSlots) {
        // The first pick is enough to find the recipe, because both the picker and the one-key
        // fill keep the list to a single material.
        const int32_t result = BadgeConfigMgr::Instance().GetComposeItemID(ItemIdOf(sel[0]));
        const ResDef::GoodsConfig* goods = result > 0 ? ItemConfigMgr::Instance().GetGoodsConfig(static_cast<uint32_t>(result)) : nullptr;
        if (goods == nullptr) return;
        m_composeItem->SetIcon(goods->IconName_Man);
        m_composeItem->SetQuality(UICommonCfg::GetItemQualityImgName(goods->Quality));
        return;
    }
    // With fewer than three picks the result is drawn empty, so that an earlier result does not
    // linger after a pick is taken back.
    m_composeItem->SetIcon(BadgeItem::kEmptyIcon);
    m_composeItem->SetQuality(BadgeComposeMaterialItem::kEmptyFrame);
}

// Takes the first material, in recipe table order, of which the player has at least three, and
// replaces any earlier picks. With counts of 2, 5 and 9 the second material is used, although
// there are more of the third.
bool BadgeComposeUI::OneKeyAddMaterial() {
    const PlayerData* p = ComposePlayer();
    if (p == nullptr) return false;
    for (int32_t material : BadgeConfigMgr::Instance().GetAllBadgeComposeMaterial()) {
        const auto id = static_cast<uint32_t>(material);
        if (p->GetItemCountByItemId(id) < static_cast<int32_t>(kSlots)) continue;
        // Cleared in place, not swapped for a new vector, because a picker may hold the same list.
        m_selectItemGIDList->clear();
        if (const std::vector<GoodsInfoPtr>* entries = p->GetBagItemByItemID(id)) {
            for (const GoodsInfoPtr& e : *entries) {
                if (m_selectItemGIDList->size() == kSlots) break;
                m_selectItemGIDList->push_back(e->ItemGID());
            }
        }
        RefreshSelectBadge();
        return true;
    }
    return false;
}

void BadgeComposeUI::OnClickComposeBtn() {
    const std::vector<uint32_t>& sel = *m_selectItemGIDList;
    if (sel.size() != kSlots) return;
    const uint32_t itemId = ItemIdOf(sel[0]);
    // Checked again at click time, since an item may have left the bag after it was picked; its id
    // then reads 0 and differs from the others. The test for 0 is needed as well, because three
    // vanished GIDs would all read 0 and match.
    if (itemId == 0 || std::any_of(sel.begin(), sel.end(), [itemId](uint32_t gid) { return ItemIdOf(gid) != itemId; })) return;
    if (BadgeConfigMgr::Instance().GetComposeItemID(itemId) <= 0) return;
    BadgeNetMgr::Instance().BadgeItemComposeReq(static_cast<int32_t>(itemId));
    // Emptied without waiting for a reply, so a second click stops at the size check. sel refers
    // to this same vector, so sel[0] must not be read from here on.
    m_selectItemGIDList->clear();
    RefreshSelectBadge();
}

// ---- material picker

void BadgeComposeSelectMaterialUI::ScriptGenerator() {
    m_tfMaterial = FindChild("BG/bg/ScrollView/Viewport/m_tfMaterial");
    m_textSelectTips = FindChildComponent<Engine::Text>("BG/m_textSelectTips");
    m_btnConfirm = FindChildComponent<Engine::Button>("BG/m_btnConfirm");
    m_btnClose = FindChildComponent<Engine::Button>("BG/m_btnClose");
}

void BadgeComposeSelectMaterialUI::BindMemberProperty() {
    if (m_btnConfirm) m_btnConfirm->onClick.AddListener([this] { OnConfirm(); });
    // Closing does the same as confirming: clicks have already changed the shared list, so there
    // is nothing to discard, but the compose window still has to redraw.
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { OnConfirm(); });
}

void BadgeComposeSelectMaterialUI::Init(BadgeComposeSelection selection) {
    // Must be set before LoadMaterial, which returns at once without a list.
    m_selectItemGIDList = std::move(selection);
    LoadMaterial();
}

void BadgeComposeSelectMaterialUI::WriteCount() {
    const size_t n = m_selectItemGIDList ? m_selectItemGIDList->size() : 0;
    HeroUi::SetText(m_textSelectTips.get(), G::R(kTextCount, static_cast<int32_t>(n), static_cast<int32_t>(BadgeComposeUI::kSlots)));
}

void BadgeComposeSelectMaterialUI::LoadMaterial() {
    const std::vector<int32_t> materials = BadgeConfigMgr::Instance().GetAllBadgeComposeMaterial();
    const PlayerData* p = ComposePlayer();
    if (materials.empty() || p == nullptr || !m_selectItemGIDList) return;
    std::vector<GoodsInfoPtr> items;
    for (GoodsInfoPtr& item : p->GetAllBagItemDatas())
        if (std::find(materials.begin(), materials.end(), static_cast<int32_t>(item->ItemID())) != materials.end()) items.push_back(std::move(item));
    // An item without a goods row is sorted as quality 0.
    auto quality = [](const GoodsInfoPtr& g) {
        const ResDef::GoodsConfig* c = ItemConfigMgr::Instance().GetGoodsConfig(g->ItemID());
        return c ? c->Quality : 0;
    };
    // Lowest quality comes first. The stable sort keeps bag order among items of equal quality, so
    // their tiles do not change places at random.
    std::stable_sort(items.begin(), items.end(), [&](const GoodsInfoPtr& a, const GoodsInfoPtr& b) { return quality(a) < quality(b); });
    // The loop below uses a widget's position to index items, so there must not be more widgets
    // than items.
    AdjustIconNum(&m_badgeItems, static_cast<int>(items.size()), m_tfMaterial.get());
    for (size_t i = 0; i < m_badgeItems.size(); ++i) {
        BadgeComposeMaterialItem* w = m_badgeItems[i];
        if (w == nullptr) continue;
        const uint32_t gid = items[i]->ItemGID();
        w->Init(gid);
        HeroUi::SetScale(w->transform(), kComposeScale);
        const auto& sel = *m_selectItemGIDList;
        // Marks the picks already in the shared list, so reopening the picker shows the current
        // selection.
        w->SetSelect(std::find(sel.begin(), sel.end(), gid) != sel.end());
        w->BindClick([this](BadgeComposeMaterialItem* item) { OnClickMaterial(item); });
        WriteCount();
    }
}

void BadgeComposeSelectMaterialUI::OnClickMaterial(BadgeComposeMaterialItem* item) {
    if (item == nullptr || !m_selectItemGIDList) return;
    std::vector<uint32_t>& sel = *m_selectItemGIDList;
    if (item->IsSelect()) {
        std::erase(sel, item->ItemGID);
        item->SetSelect(false);
    } else {
        // Comparing with the first pick is enough, as later picks passed the same test. Once the
        // last pick is removed, any material may be chosen again. This runs before the limit
        // check, so with three picked, a different material gives the mixed tip and not the full
        // one.
        if (!sel.empty() && item->ItemID != ItemIdOf(sel.front())) {
            BadgeUi::ShowTip(kTextMixed);
            return;
        }
        if (sel.size() >= BadgeComposeUI::kSlots) {
            BadgeUi::ShowTip(kTextFull);
            return;
        }
        sel.push_back(item->ItemGID);
        item->SetSelect(true);
    }
    WriteCount();
}

// The compose window is looked up by type at this moment instead of being remembered, since it may
// have closed first.
void BadgeComposeSelectMaterialUI::OnConfirm() {
    // The picker always closes; the compose window redraws when it is still open.
    if (BadgeComposeUI* owner = UISys::Mgr() ? UISys::Mgr()->GetWindow<BadgeComposeUI>() : nullptr) owner->RefreshSelectBadge();
    Close();
}

}  // namespace KyvGame
