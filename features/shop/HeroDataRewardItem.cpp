/*
 * Turns one award into a card that shows either a hero or a reward icon. ScriptGenerator finds the
 * nodes and BindMemberProperty builds both child widgets on them, so the two run in that order.
 * InitItem then keeps a copy of the award and picks the side to show. ShowMask and
 * EnableDefaultAni work from what InitItem stored, so they mean something only after it.
 */
#include "features/shop/HeroDataRewardItem.h"

#include <memory>

#include "battle_client/scene/DebugBehaviours.h"
#include "config/mgr/ItemConfigMgr.h"
#include "config/schema/Item.h"
#include "engine/media/Animation.h"
#include "features/heroes/screens/HeroItem.h"
#include "features/shop/ShopUtil.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/RewardItem.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

void HeroDataRewardItem::ScriptGenerator() {
    m_goHeroRoot = ShopUi::ObjectOf(FindChild("animeNode/m_goHeroRoot"));
    m_itemHero = ShopUi::ObjectOf(FindChild("animeNode/m_goHeroRoot/m_itemHero"));
    m_goMaskHero = ShopUi::ObjectOf(FindChild("animeNode/m_goHeroRoot/m_goMaskHero"));
    m_goItemRoot = ShopUi::ObjectOf(FindChild("animeNode/m_goItemRoot"));
    m_itemReward = ShopUi::ObjectOf(FindChild("animeNode/m_goItemRoot/m_itemReward"));
    m_goMaskComm = ShopUi::ObjectOf(FindChild("animeNode/m_goItemRoot/m_goMaskComm"));
}

// Both widgets are built whatever the award will be, so Hero() and Reward() can be non-null on the
// same card. Without an animeNode the method stops with the animator and relay empty, which the
// later methods test for.
void HeroDataRewardItem::BindMemberProperty() {
    WidgetUtil::SetActive(m_goMaskHero.get(), false);
    WidgetUtil::SetActive(m_goMaskComm.get(), false);
    if (m_itemHero) m_heroItem = CreateWidget<HeroItem>(m_itemHero.get());
    if (m_itemReward) m_rewardItem = CreateWidget<RewardItem>(m_itemReward.get());
    Engine::SceneObject* anime = ShopUi::ObjectOf(FindChild("animeNode"));
    if (anime == nullptr) return;
    m_animator = ComponentOf<Engine::Animator>(anime);
    m_animEvents = ComponentOf<AnimEventBehaviour>(anime);
    // Animation events reach the card only through the node's relay.
    if (m_animEvents) m_animEvents->AddEventHandle(this, [this](int32_t eventId) { OnAnimEvent(eventId); });
}

// The relay holds a lambda that captures this card, so it is taken off by the same key it was
// added with; otherwise a late event would call into a destroyed card. Clearing the callback also
// lets go of whatever it captured.
void HeroDataRewardItem::OnDestroy() {
    if (m_animEvents) m_animEvents->RemoveEventHandle(this);
    m_animCallbck1 = nullptr;
}

void HeroDataRewardItem::InitItem(const net::CSBootyAwardItem& award, bool needShowData, Engine::ScrollRect* scroll) {
    award.CopyTo(m_awardItem);
    m_needShowData = needShowData;
    m_scrollRect = scroll;
    const ItemConfigData* item = ItemConfigDataMgr::Instance().GetItemConfig(static_cast<uint32_t>(award.AwardItemID));
    const ResDef::ItemFuncData* func = item ? item->GetItemFuncData() : nullptr;
    // An item without a config or function data leaves the roots and m_isHero as they were,
    // although the award and the flag above are already replaced.
    if (func == nullptr) return;
    m_isHero = func->FuncValue == kFuncHero;
    WidgetUtil::SetActive(m_goHeroRoot.get(), m_isHero);
    WidgetUtil::SetActive(m_goItemRoot.get(), !m_isHero);
    if (m_isHero) {
        // Function 5 with first parameter 1001 shows hero 1001. When needShowData is false the
        // hero root is still shown, but the hero widget stays unfilled.
        if (needShowData && m_heroItem != nullptr) {
            m_heroItem->RefreshData(static_cast<uint32_t>(func->ArrFuncParam[0]), false, true, false, true, 0);
            m_heroItem->ActiveBlackBG(false);
        }
        return;
    }
    if (m_rewardItem == nullptr) return;
    const std::unique_ptr<BootyBaseShowData> show = BootyHelper::GetBaseShowData(m_awardItem);
    RewardItemArgs args;
    args.bindClickEvent = true;
    args.showQualityBoxEffect = true;
    args.showEquipBoxEffect = true;
    m_rewardItem->InitItem(show.get(), args);
}

// At most one mask shows, on the visible side. A hero card set up without its data gets none, and
// false hides both.
void HeroDataRewardItem::ShowMask(bool show) {
    WidgetUtil::SetActive(m_goMaskComm.get(), show && !m_isHero);
    WidgetUtil::SetActive(m_goMaskHero.get(), show && m_isHero && m_needShowData);
}

void HeroDataRewardItem::ShowCommNum(bool show) {
    if (m_rewardItem != nullptr) m_rewardItem->ActiveNum(show);
}

void HeroDataRewardItem::SetGray(bool gray) { WukGame::UISpriteHelper::SetGray(gameObject(), gray); }

// Switching off only disables the animator. Switching on also picks the clip by the stored award's
// quality: 3 plays the common one, 4 the rare one, and an award without show data counts as 0.
void HeroDataRewardItem::EnableDefaultAni(bool enable) {
    if (!m_animator) return;
    m_animator->SetEnabled(enable);
    if (!enable) return;
    const std::unique_ptr<BootyBaseShowData> show = BootyHelper::GetBaseShowData(m_awardItem);
    const int32_t quality = show ? show->Quality : 0;
    m_animator->Play(quality < kRareQuality ? kCommonAnim : kRareAnim);
}

void HeroDataRewardItem::SetAnimSpeed(float speed) {
    if (m_animator) m_animator->SetSpeed(speed);
}

void HeroDataRewardItem::OnAnimEvent(int32_t eventId) {
    if (eventId != 1 || !m_animCallbck1) return;
    // The callback is moved out and the member emptied before the call, so a callback may set its
    // successor through SetAnimCallback without having it wiped afterwards. A second event 1 finds
    // nothing to call.
    std::function<void()> callback = std::move(m_animCallbck1);
    m_animCallbck1 = nullptr;
    callback();
}

}  // namespace KyvGame
