/*
 * The window holds one page widget, and the page's base class holds the way back to the window and
 * the award list under offer. Data flows from FirstChargeUI::Init into
 * FirstChargeWidget::RefreshUI, which stores raw pointers into the config entry; the click
 * handlers work from these. None of those pointers owns its target.
 */
#pragma once

// The first-charge window: the current tier's offer (title, showcase hero, rewards, price) with its
// claim and buy buttons. The claim goes out as request 10041; the purchase through the shop's
// real-money road.

#include <cstdint>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/kit/RichTextItem.h"

namespace net {
class CSBootyAwardList;
class CSFirstChargeActCfgEntry;
class CSGoodsInfoEntry;
}  // namespace net

namespace ResDef {
class HeroBaseConfig;
}

namespace KyvGame {

class FirstChargeUI;
class RewardItem;
class UIActorWidget;

// Shared part of a charge page: closing the window that hosts it and checking hero awards against
// the bag.
class BaseChargeWidget : public UIWindowWidget {
public:
    // Call right after creation; until then CloseOwner has no effect.
    void InitOwner(FirstChargeUI* owner) { m_ownerUI = owner; }
    // True, after opening the bag-full dialog, when the hero awards do not fit the hero bag.
    bool CheckHeroCountIsMax();

protected:
    void CloseOwner();
    FirstChargeUI* m_ownerUI = nullptr;
    // Borrowed from the config entry; null until a refresh has found the tier's goods.
    const net::CSBootyAwardList* m_data = nullptr;
};

class FirstChargeWidget : public BaseChargeWidget {
public:
    static constexpr int32_t kTextPrice = 20220007;
    static constexpr int32_t kTextNotClaimable = 20440003;
    static constexpr int32_t kTextClaimed = 21042659;
    static constexpr int32_t kTextActClosed = 20010111;
    static constexpr int32_t kTextNoGoods = 20030005;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    void OnDestroy() override;

    void RefreshUI(const net::CSFirstChargeActCfgEntry* cfg);
    void AfterModelCreate();
    void ChangeHeroState();
    void DestroyTimer();
    void OnClickGetBtn();
    void OnClickChargeBtn();
    void OnClickVideoBtn();
    void OnClickPreViewBtn();

    Engine::Ref<Engine::Transform> m_goModel, m_tfRewardRoot;
    Engine::Ref<Engine::Image> m_imgTitle, m_imgDesc, m_imgHeroIcon, m_imgQuality, m_imgProfession;
    Engine::Ref<Engine::Button> m_btnClose, m_btnGet, m_btnCharge, m_btnVideo, m_btnPreView;
    Engine::Ref<WukGame::RichTextItem> m_richTextTitle, m_richTextExtra;
    Engine::Ref<Engine::Text> m_textDiscount, m_textPrice, m_textName;
    Engine::Ref<Engine::SceneObject> m_itemReward, m_goNameBg;

    const std::vector<RewardItem*>& Items() const { return m_items; }
    uint32_t DanWei() const { return m_danWei; }

private:
    // Resized by AdjustIconNum to the number of awards; an element may be null and is checked
    // before use.
    std::vector<RewardItem*> m_items;
    // Null until the first refresh, which the video and preview handlers check for.
    const net::CSFirstChargeActCfgEntry* m_cfg = nullptr;
    // Meaningful only while m_hasGoods is true.
    uint32_t m_goodsId = 0;
    bool m_hasGoods = false;
    // Tier of the last refresh, sent with the claim request; 0 before that.
    uint32_t m_danWei = 0;
    UIActorWidget* m_ActorModel = nullptr;
    // Set while the entrance animation plays, empty once the hero is idle.
    GameTimerHandle m_enterTimer;
    // Null when the tier shows no hero; the name plate is then hidden.
    const ResDef::HeroBaseConfig* m_heroBaseConfig = nullptr;
};

class FirstChargeUI : public UIWindow {
public:
    static constexpr uint32_t kSoundFirstCharge = 294;

    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnDestroy() override;
    ModalType GetModalType() const override { return ModalType::UndertintHaveClose; }

    void Init();
    // Null until Init has found a config entry and made the page.
    FirstChargeWidget* Page() const { return m_firstChargePage; }

    Engine::Ref<Engine::Transform> m_tfItemNode;

private:
    FirstChargeWidget* m_firstChargePage = nullptr;
};

}  // namespace KyvGame
