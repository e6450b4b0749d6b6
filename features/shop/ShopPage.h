#pragma once

// The shop window: a strip of tabs over the shop's pages, a bubble that describes the current shop,
// and the jump entry other screens open it through. Of its pages the daily featured page, the diamond
// recharge page and the score pages are built.

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

class ShopDiamondItemGroupWidget;
class ShopGroupDiamondUI;
class ShopGroupItemBase;

enum class ShopSubPageType : int32_t { None = 0, Shop = 1, Score = 2, BossScore = 3, Skin = 4, DrawCardScore = 5, Recharge = 6 };

// The diamond packs for real money, in one diamond group, three to a row; a tap on a pack starts its
// purchase. The page asks for the goods table when it is shown without one.
class ShopRechargeSubPage : public ChildPageBase {
public:
    // The page's one group type (ShopMainGroupType's diamond group).
    static constexpr int32_t kGroupDiamond = 1;

    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnPageShowed(int oldShowType, int newShowType) override;

    void RefreshDiamond();
    void RefreshSort();
    ShopGroupDiamondUI* Group() const;
    // The group's rows; none before the group exists.
    const std::vector<ShopDiamondItemGroupWidget*>& Rows() const;
    int32_t TargetGroupType() const { return m_targetGroupType; }
    // A group type to show (0 keeps the last one), then the page refreshed as when it is shown.
    void CenterOn(int32_t groupType);
    // Scrolls the first group of the type to the top of the view, as far as the content reaches.
    void JustCenterOnChild(int32_t groupType);
    Engine::Vector2 LastCenterPosition() const { return m_tempV2; }

    Engine::Ref<Engine::Transform> m_rectGroupRoot;
    Engine::Ref<Engine::ScrollRect> m_scrollRect;

private:
    void MakeDataDirty();
    void OnTimer();
    // The rectangle of a transform, looked up once per object.
    Engine::RectTransform* RectOf(Engine::Transform* t);

    // The type's group list, an empty one added on first request.
    std::vector<ShopGroupItemBase*>& GetGroupListSafely(int32_t type) { return m_dicAllGroup[type]; }
    std::map<int32_t, std::vector<ShopGroupItemBase*>> m_dicAllGroup;
    // Keyed by the object's handle (slot and generation), so a destroyed transform's key never returns.
    std::map<uint64_t, Engine::Ref<Engine::RectTransform>> m_rectCache;
    Engine::Vector2 m_tempV2;
    int32_t m_targetGroupType = 0;
    ScopedGameTimer m_gameTimer;
    ScopedGameTimer m_onceGameTimer;
};

class ShopPage : public UIWindow {
public:
    static constexpr int32_t kTextShopTab = 20220030;
    static constexpr int32_t kTextRechargeTab = 20220033;
    static constexpr int32_t kTextScoreTab = 20220031;
    static constexpr int32_t kTextBossScoreTab = 20220032;
    static constexpr int32_t kTextDrawCardScoreTab = 21042889;
    static constexpr int32_t kTextSkinTab = 21042817;
    static constexpr int32_t kGateFashionShop = 705;
    static constexpr int32_t kGateDailyShop = 340;
    static constexpr int32_t kGateHeroDecompose = 602;
    static constexpr int32_t kGateWorldBoss = 603;
    static constexpr int32_t kGateDrawCardScore = 709;
    static constexpr int32_t kGateExchangeShop = 370;
    static constexpr uint32_t kSoundShop = 256;
    // The window's design width: a wider one moves the bubble left, by at most 80.
    static constexpr float kDesignWidth = 1334.0f;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    bool IsFullScreen() const override { return true; }
    // The tab icons of a page: selected, then not selected; none for None.
    static std::pair<const char*, const char*> TabIcons(ShopSubPageType type);

    void OnJumpMainShop(ShopSubPageType pageType, int32_t shopGroupType);
    void OpenTab(int32_t tabType);
    void OnClickCloseBtn() { Close(); }

    ShopSubPageType CurPageType() const { return m_curPageType; }
    SwitchPageMgr* Switcher() const { return m_switchPageMgr.get(); }
    const std::vector<ShopSubPageType>& OpenPageTypes() const { return m_openPageType; }

    Engine::Ref<Engine::SceneObject> m_goRightDown, m_goQiPao, m_itemTabTemp;
    Engine::Ref<Engine::Text> m_textShopDesc;
    Engine::Ref<Engine::Transform> m_tfRoot, m_tfSubPageNode, m_tfTabNode;
    Engine::Ref<Engine::Button> m_btnClose;

private:
    void RefreshOtherTabs();
    void OnSwitchAction(int oldId, int newId);
    void OnSwitchCurPageType();
    void RefreshRed();

    ShopSubPageType m_curPageType = ShopSubPageType::None;
    std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
    std::vector<ShopSubPageType> m_openPageType;
};

}  // namespace KyvGame
