/*
 * Keeps a map from kind number to item widget and lets a mask decide which items show. Player
 * events reach the bar's Update methods, which write the amounts into the items, while a goods
 * item listens for bag changes itself. Taps come back from an item through its two callbacks to
 * ClickCB and ClickIconCB. A gain starts a burst on the bar, and once the gold or diamond delay is
 * over the item plays its own landing effect.
 */
#pragma once

// The currency bar at the top of most screens: one item per kind of amount the player owns (stamina,
// gold, diamonds, talent points, hero souls, the secret-treasure currency, friend points, hero score
// and up to two chosen goods), the ones a mask selects shown under one layout node, kept current from
// the player-data events, with the stamina countdown, the buy and detail taps and the gain effects.
//
//   auto* bar = CreateWidgetByType<CurrencyDisplayBlock>(m_tfCurrencyNode, true);
//   bar->SetShowType(TopDisplayMask(TopDisplayItemType::TOP_DIS_ITEM_TYPE_GOLD) | ...);
//   bar->AddGoodsType(TopDisplayItemType::TOP_DIS_ITEM_TYPE_GOODS_FIRST, itemId, true, 1);
//
// The gain-effect window CurrencyGetEffectUI plays the same effects over the whole screen.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/app/GameTimer.h"
#include "core/app/Singleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class Slider;
}

namespace KyvGame {

class RedNoteIcon;

// The numbers have to differ modulo 32, because TopDisplayMask folds them into 32 bits: 101 and
// 102 take the places of 5 and 6, so a new kind 5 would share its bit with the first goods.
enum class TopDisplayItemType : int32_t {
    NONE = 0,
    TOP_DIS_ITEM_TYPE_POWER = 1,
    TOP_DIS_ITEM_TYPE_GOLD = 2,
    TOP_DIS_ITEM_TYPE_DIAMOND = 3,
    TOP_DIS_ITEM_TYPE_TALENT = 4,
    TOP_DIS_ITEM_TYPE_HERO_SOUL = 11,
    TOP_DIS_ITEM_TYPE_SECRET_TREASURE = 12,
    TOP_DIS_ITEM_TYPE_FRIEND_POINT = 15,
    TOP_DIS_ITEM_TYPE_HERO_SCORE = 20,
    TOP_DIS_ITEM_TYPE_GOODS_FIRST = 101,
    TOP_DIS_ITEM_TYPE_GOODS_SECOND = 102,
    MAX = 103,
};

// The show-mask bit of a kind: 2 shifted left by (kind mod 32), computed unsigned.
constexpr int32_t TopDisplayMask(int32_t kind) {
    // Kind 3 gives 2 << 3 = 16 and kind 101 gives 2 << 5 = 64. Kind 30 lands on the sign bit,
    // hence the unsigned shift, and a kind with remainder 31 would lose its bit and give 0.
    return static_cast<int32_t>(2u << (static_cast<uint32_t>(kind) % 32u));
}
constexpr int32_t TopDisplayMask(TopDisplayItemType kind) { return TopDisplayMask(static_cast<int32_t>(kind)); }

class CurrencyDisplayBlockItem : public UIWindowWidget {
public:
    using ClickCallback = std::function<void(TopDisplayItemType)>;

    void ScriptGenerator() override;

    virtual void OnPlayEffect(Engine::Transform* /*tfEffectNode*/) {}
    virtual void SetVal(const std::string& text);
    virtual void SetVal(uint32_t val, uint32_t maxVal);

    void InitUI(TopDisplayItemType type, int32_t itemID);
    static bool IsCanBuyType(TopDisplayItemType type);
    void SetCallBack(ClickCallback cb, ClickCallback iconCb);
    void SetCanBuy(bool isCanBuy);
    void ShowRedNode(bool isShow);
    void RefreshGoods();
    void SetIcon(const std::string& iconName);
    std::string GetIcon() const { return m_iconName; }
    void SetTimeVal(const std::string& value);
    void SetPro(float val, float maxVal);
    int32_t GetItemId() const { return m_itemID; }
    void SetDrawCardPoolType(int32_t type) { m_drawCardPoolType = type; }
    int32_t GetDrawCardPoolType() const { return m_drawCardPoolType; }
    void PlayEffect() { OnPlayEffect(m_tfEffectNode); }
    TopDisplayItemType Type() const { return m_type; }

    Engine::Image* m_imgBkg = nullptr;
    Engine::Slider* m_slider = nullptr;
    Engine::Image* m_imgSliderBG = nullptr;
    Engine::Transform* m_tfFillArea = nullptr;
    Engine::Image* m_imgSliderFill = nullptr;
    Engine::Text* m_textSlider = nullptr;
    Engine::Text* m_textVal = nullptr;
    Engine::Text* m_textTime = nullptr;
    Engine::Image* m_imgIcon = nullptr;
    Engine::Image* m_imgCanBuy = nullptr;
    Engine::Transform* m_tfRedNode = nullptr;
    Engine::Transform* m_tfEffectNode = nullptr;

protected:
    TopDisplayItemType m_type = TopDisplayItemType::NONE;
    // Both callbacks are empty until set, and calling an empty std::function throws
    // std::bad_function_call, so test them before use.
    ClickCallback m_clickCB;
    ClickCallback m_clickIcon;
    int32_t m_itemID = 0;
    int32_t m_drawCardPoolType = 0;
    std::string m_iconName;
};

// The red dot of a first open of the buy window today, made once when the item is created.
class CurrencyRedDotItem : public CurrencyDisplayBlockItem {
public:
    RedNoteIcon* RedNote() const { return m_redNoteIcon; }

protected:
    void CreateRedNote(int32_t notify, int32_t adType, int32_t lastOpenTime);

    RedNoteIcon* m_redNoteIcon = nullptr;
};

// The countdown takes the absolute time of the next point, which is the last gain plus the
// recovery interval. With 61 seconds left it reads 01 : 01, and minutes do not roll over into
// hours: 3725 seconds read 62 : 05. At full stamina the timer is dropped and the text emptied.
class CurrencyDisplayBlockItemSTMA : public CurrencyRedDotItem {
public:
    static constexpr int32_t kRecoveryIntervalParam = 106;

    void OnCreate() override;
    void OnDestroy() override;

    void SetRecoverTime(uint32_t recoverTime);
    void UpdateTime();
    void StopTimer();
    bool TimerRunning() const { return !m_gameTimer.IsNull(); }

private:
    // The cap that ends the countdown is not the maximum the bar prints. At level 30 with no level
    // row the bar shows 29/20 and still counts, then stops at 30; without a player the answer is
    // false.
    bool StmaIsMax() const;

    uint32_t m_recoverTime = 0;
    ScopedGameTimer m_gameTimer;
    bool m_inited = false;
};

// Gold and diamonds: the item-level effect after a gain.
class CurrencyEffectItem : public CurrencyRedDotItem {
public:
    void OnDestroy() override;
    void OnPlayEffect(Engine::Transform* tfEffectNode) override;
    bool HasEffect() const { return m_effect != nullptr; }

protected:
    virtual uint32_t EffectId() const = 0;
    virtual const char* TimerName() const = 0;
    void DestroyEffect();

    UIEffectPtr m_effect;
    ScopedGameTimer m_destroyTimer;
};

class CurrencyDisplayBlockItemGold : public CurrencyEffectItem {
public:
    void OnCreate() override;

protected:
    // 41 is also the landing effect CurrencyGetEffectUI plays for gold, as 44 is for diamonds;
    // change them in both places.
    uint32_t EffectId() const override { return 41; }
    const char* TimerName() const override { return "DestroyGoldEffect"; }
};

class CurrencyDisplayBlockItemDiamond : public CurrencyEffectItem {
protected:
    uint32_t EffectId() const override { return 44; }
    const char* TimerName() const override { return "DestroyDiamondEffect"; }
};

class CurrencyDisplayBlockItemTalent : public CurrencyDisplayBlockItem {};
class CurrencyDisplayBlockItemHeroSoul : public CurrencyDisplayBlockItem {};
class CurrencyDisplayBlockItemSecretTreasure : public CurrencyDisplayBlockItem {};
class CurrencyDisplayBlockItemFriendPoint : public CurrencyDisplayBlockItem {};
class HeroScoreDisplayBlockItem : public CurrencyDisplayBlockItem {};

class GoodsDisplayBlockItem : public CurrencyDisplayBlockItem {
public:
    void RegisterEvent() override;
};

// The bars alive and the switch of the gain effects.
class CurrencyDiplayBlockMgr : public Singleton<CurrencyDiplayBlockMgr> {
public:
    uint32_t m_blockCount = 0;
    bool m_showGetEff = true;
    void SetShowGetEff(bool show) { m_showGetEff = show; }
};

class CurrencyDisplayBlock : public UIWindowWidget {
public:
    // 103, the size of m_blockClick: indexes 0 to 102 are valid and the second goods kind takes
    // the last. A kind numbered 103 or more needs MAX raised first.
    static constexpr int kKindCount = static_cast<int>(TopDisplayItemType::MAX);
    static constexpr float kWideAreaWidth = 200;
    static constexpr float kWideAreaHeight = 60;
    static constexpr float kMiniGameShift = 150;
    static constexpr float kGainDelay = 1.5f;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;

    // Changes what shows without touching CurMask(): after a mask of 24 on a new bar CurMask()
    // still gives 28.
    void SetShowType(int32_t mask);
    // Joins the three bits, so a repeated kind counts once, and does nothing when the result
    // equals m_curMask. Gold, gold and hero soul give 8 | 4096 = 4104.
    void SetShowType(TopDisplayItemType type1, TopDisplayItemType type2, TopDisplayItemType type3);
    // A second call for the same kind puts in new settings. The pool type steers the tap: 2 opens
    // the item's buy window, 3 the shop, and a value such as 9 nothing.
    void AddGoodsType(TopDisplayItemType type, int32_t itemID, bool isSetToTop, int32_t drawCardPoolType);
    void SetCanBuy(bool isCanBuy);
    void SetIsShowBlock(bool isShow);
    void NoClickCB();
    void BlockClickCB(TopDisplayItemType type, bool block);

    void UpdatePower(CurrencyDisplayBlockItem* item = nullptr);
    void UpdateGold(CurrencyDisplayBlockItem* item = nullptr);
    void UpdateDiamond(CurrencyDisplayBlockItem* item = nullptr);
    void UpdateTalent(CurrencyDisplayBlockItem* item = nullptr);
    // The item is refreshed while hidden too, so its amount is in place when a mask brings it up.
    void UpdateHeroSoul(CurrencyDisplayBlockItem* item = nullptr);
    void UpdateTreasure(CurrencyDisplayBlockItem* item = nullptr);
    void UpdateFriendPoint(CurrencyDisplayBlockItem* item = nullptr);
    void UpdateHeroScore(CurrencyDisplayBlockItem* item = nullptr);

    void OnPlayEffect(TopDisplayItemType type);
    // When both flags are set, gold's burst starts first and diamonds are not pending meanwhile. A
    // hidden bar drops the gain, and a new gain restarts the delay of a running burst.
    void ShowCurrencyEffect(bool isGold, bool isDiamond);
    void ClickCB(TopDisplayItemType type);
    void ClickIconCB(TopDisplayItemType type);

    // The item of a kind, or null.
    CurrencyDisplayBlockItem* Item(TopDisplayItemType type) const;
    bool ItemShown(TopDisplayItemType type) const;
    int32_t CurMask() const { return m_curMask; }
    bool GoldEffectPending() const { return !m_goldTimer.IsNull(); }
    bool DiamondEffectPending() const { return !m_diamondTimer.IsNull(); }
    bool HasGoldBurst() const { return m_goldEffect1 != nullptr || m_goldEffect2 != nullptr; }
    bool HasDiamondBurst() const { return m_diamondEffect1 != nullptr || m_diamondEffect2 != nullptr; }

    Engine::RectTransform* m_rectTrfLayout = nullptr;
    Engine::Transform* m_tfEffectScoreParent = nullptr;
    Engine::SceneObject* m_goodsBlockItemTemp = nullptr;

private:
    template <class T>
    T* AddFixedItem(TopDisplayItemType type, const char* path);
    void ApplyMask(int32_t mask);
    void RebuildLayout();
    void SetCurrencyVal(TopDisplayItemType type, CurrencyDisplayBlockItem* item, uint32_t value);
    void PlayBurst(UIEffectPtr& e1, UIEffectPtr& e2, uint32_t id1, uint32_t id2);
    void OpenItemTips(int32_t currencyType, uint32_t amount);
    bool ClickBlocked(TopDisplayItemType type) const;
    // The kinds whose count and icon both open their buying window.
    bool OpenBuy(TopDisplayItemType type);
    void OpenCurrencyDetail(int32_t currencyType, uint32_t amount);
    uint32_t Amount(TopDisplayItemType type) const;

    // Sorted by kind number, which is not the order on screen: goods 101 can be the first child of
    // the layout.
    std::map<int32_t, CurrencyDisplayBlockItem*> m_dicItems;
    std::array<bool, kKindCount> m_blockClick{};
    int32_t m_curMask = 0;
    CurrencyDisplayBlockItem* m_diamondItem = nullptr;
    CurrencyDisplayBlockItem* m_goldItem = nullptr;
    // Gold and diamonds have separate timers, so restarting one delay leaves the other alone.
    ScopedGameTimer m_goldTimer;
    ScopedGameTimer m_diamondTimer;
    UIEffectPtr m_goldEffect1, m_goldEffect2, m_diamondEffect1, m_diamondEffect2;
    bool m_counted = false;
};

}  // namespace KyvGame
