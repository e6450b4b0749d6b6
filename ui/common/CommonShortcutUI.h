/*
 * The declarations here split a pop-up window into a frame, CommonShortcutUI, and pages derived
 * from ChildPageBase that hold the working state. The frame keeps one current page pointer and a
 * theme, and its Init and two InitCommonUseUI overloads take the arguments that the different
 * pages need. Counts on the buy page and the item page can come from typed text through OnEndEdit
 * or from a CountStepper, and both pages have a RefreshInputCnt that accepts an unsigned count.
 * Share ids and callbacks are stored when a page is set up, because the later button handlers take
 * no arguments.
 */
#pragma once

// The small framed window of a fast purchase or use without leaving the screen, with one page:
//   PropQuickBuyPage: buy 1 to 99 of a battle prop with a currency (or share for one in battle);
//   PropQuickUsePage: confirm the use of a battle prop;
//   ItemQuickUsePage: choose how many of a bag item to use, and use them. The item and box tips embed
//   this page too.
//
//   CommonShortcutUI::Open(ResDef::GoodsTypeDefine::GOODS_TYPE_BATTLE_CONSUMABLE, itemId, shareId);

#include <cstdint>
#include <functional>
#include <string>

#include "config/schema/Item.h"
#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class LayoutElement;
class VerticalLayoutGroup;
}

namespace WukGame {
class WukButton;
}

namespace KyvGame {

class GoodsInfo;
class RewardItem;

enum class CommonShortcutUITheme : int32_t { THEME_01 = 0, THEME_02 = 1 };

// The add and minus buttons of a count page: a tap steps once, a press held past 0.2 s (unscaled)
// steps every 0.2 s until released. The hold timer dies with the page.
class CountStepper {
public:
    static constexpr float kPressDuration = 0.2f;
    // The step is signed while the pages keep their counts in uint32_t. An onStep handler has to
    // deal with the lower bound before converting back: 0 plus a step of -1 in uint32_t arithmetic
    // gives 4294967295, which an upper limit alone would turn into the maximum count.
    void Bind(Engine::SceneObject* minus, Engine::SceneObject* add, std::weak_ptr<const void> alive,
              std::function<void(int32_t step)> onStep);
    void Stop() { m_timer.Reset(); }
    // The timer handle itself is the state, with no separate flag, so whatever ends the timer also
    // ends the hold as seen by the pages' own Holding().
    bool Holding() const { return !m_timer.IsNull(); }

private:
    void BindOne(Engine::SceneObject* go, int32_t step);

    // Held weakly so that the stepper never prolongs its owner's life; a callback has to lock it
    // to learn whether the owner still exists. The const void type lets an owner of any class be
    // passed.
    std::weak_ptr<const void> m_alive;
    std::function<void(int32_t)> m_onStep;
    ScopedGameTimer m_timer;
};

class PropQuickBuyPage : public ChildPageBase {
public:
    // The two modes differ by 38 units of height (480 against 442), so a change to the layout of
    // one mode needs its own constant changed with it.
    static constexpr float MULTI_MODE_HEIGHT = 480;
    static constexpr float SINGLE_MODE_HEIGHT = 442;
    static constexpr uint32_t MAX_BUY_CNT = 99;
    static constexpr uint32_t SINGLE_BUY_CNT = 1;
    static constexpr int32_t kBadInputTip = 21041300;
    static constexpr int32_t kShareText = 21041488;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnDestroy() override;

    void Init(ResDef::GoodsTypeDefine goodsType, uint32_t itemId, uint32_t wxShareID);
    // Takes a count that is already a number. Text from the input field arrives as a string in
    // OnEndEdit and must be parsed there first, since a negative or unreadable entry has no
    // uint32_t form.
    void RefreshInputCnt(uint32_t inputCnt);
    void RefreshCurrencyCnt();
    void OnEndEdit(const std::string& val);
    void OnClickBuyConfirmBtn();
    void OnClickShareBtn();
    void SetWXShareBtnActive();
    void OnBattleAddProp();

    uint32_t CurBuyCnt() const { return m_curBuyCnt; }
    int32_t CurrencyType() const { return m_currencyType; }
    uint32_t CurNeedMoneyNum() const { return m_curNeedMoneyNum; }
    bool Holding() const { return m_stepper.Holding(); }

    Engine::SceneObject* m_goMultiMode = nullptr;
    Engine::Transform* m_tfBuyPropNode = nullptr;
    Engine::SceneObject* m_itemBuyProp = nullptr;
    Engine::SceneObject* m_goSingleMode = nullptr;
    Engine::Button* m_btnShare = nullptr;
    Engine::Image* m_imgShare = nullptr;
    Engine::Text* m_textShare = nullptr;
    Engine::Button* m_btnBuyConfirm = nullptr;
    Engine::Text* m_textCoinNum = nullptr;
    Engine::Image* m_imgCoin = nullptr;
    Engine::Image* m_imgPropIcon = nullptr;
    Engine::SceneObject* m_goBtnMinusCnt = nullptr;
    Engine::SceneObject* m_goBtnAddCnt = nullptr;
    Engine::InputField* m_inputBuyCnt = nullptr;
    Engine::Text* m_textPropDesc = nullptr;

private:
    // Static and given only the goods type, so the choice of mode cannot depend on the item, the
    // count or the share id of a particular page.
    static bool IsMultiMode(ResDef::GoodsTypeDefine goodsType);

    ResDef::GoodsTypeDefine m_curQuickBuyType = ResDef::GoodsTypeDefine::GOODS_TYPE_COMMON;
    uint32_t m_curItemId = 0;
    Engine::LayoutElement* m_curLyotEle = nullptr;
    uint32_t m_curBuyCnt = 1;
    int32_t m_currencyType = 0;
    uint32_t m_curNeedMoneyNum = 0;
    CountStepper m_stepper;
    // Kept from Init because OnClickShareBtn and SetWXShareBtnActive run later without arguments.
    uint32_t m_wxShareID = 0;
};

class PropQuickUsePage : public ChildPageBase {
public:
    static constexpr float EXTRA_TXT_SPACING = 1.5f;

    void ScriptGenerator() override;
    void RegisterEvent() override;

    // The page has fields for the action and the share id but none for cfg or extraTxt, so
    // anything a later handler needs from those two must be put into the widgets or captured
    // during this call.
    void Init(const ResDef::GoodsConfig* cfg, const std::string& extraTxt, std::function<void()> clickAct, uint32_t wxShareID);
    void SetBtnCanUse(bool isCanUse);
    void SetWXShareBtnActive();
    void OnBattleAddProp();

    Engine::Image* m_imgPropIcon = nullptr;
    Engine::Text* m_textPropDesc = nullptr;
    Engine::Button* m_btnShare = nullptr;
    Engine::Text* m_textShare = nullptr;
    Engine::Button* m_btnUse = nullptr;

private:
    std::function<void()> m_useAct;
    uint32_t m_wxShareID = 0;
};

class ItemQuickUsePage : public ChildPageBase {
public:
    static constexpr uint32_t SINGLE_USE_CNT = 1;
    static constexpr int32_t kComposeUseText = 21041412;
    static constexpr int32_t kComposeCntTip = 21041413;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnDestroy() override;

    // Every fill starts afresh: the stack, its count limits and the use button.
    void Init(const GoodsInfo* info, bool showInfo, bool isUseMax);
    // Replaces the previous callback, and an empty function removes it. The callback receives the
    // chosen count, so the caller need not read it back from the page.
    void SetUseCallBack(std::function<void(uint32_t useNum)> useCallBack) { m_useCallBack = std::move(useCallBack); }
    // Goes through RefreshInputCnt like the other count changes instead of writing m_curUseCnt
    // directly, which keeps the number and what is displayed on one path.
    void OnClickMaxNumBtn() { RefreshInputCnt(MAX_USE_CNT); }
    void RefreshInputCnt(uint32_t inputCnt);
    void OnEndEdit(const std::string& val);
    void OnClickUseBtn();

    uint32_t CurUseCnt() const { return m_curUseCnt; }
    uint32_t MaxUseCnt() const { return MAX_USE_CNT; }
    uint32_t MultiCnt() const { return m_multiCnt; }
    uint32_t ItemGID() const { return m_itemGID; }
    bool Holding() const { return m_stepper.Holding(); }

    Engine::SceneObject* m_goBosItemInfo = nullptr;
    Engine::Transform* m_tfItemNode = nullptr;
    Engine::Text* m_textItemName = nullptr;
    Engine::Text* m_textItemType = nullptr;
    Engine::Text* m_textItemNum = nullptr;
    Engine::SceneObject* m_goBtnGroup = nullptr;
    Engine::SceneObject* m_goBtnMinusCnt = nullptr;
    Engine::SceneObject* m_goBtnAddCnt = nullptr;
    Engine::InputField* m_inputBuyCnt = nullptr;
    Engine::Text* m_textCntTips = nullptr;
    Engine::Button* m_btnMaxNum = nullptr;
    Engine::Button* m_btnUse = nullptr;
    Engine::Text* m_textUse = nullptr;
    RewardItem* m_itemReward = nullptr;

private:
    void ShowCount();
    void SetUseEnabled(bool enabled);

    // The stack is remembered by its ids; there is no field for the GoodsInfo pointer given to
    // Init.
    uint32_t m_itemGID = 0;
    uint32_t m_itemId = 0;
    uint32_t m_curUseCnt = 1;
    // Written like a constant, but it is state of each page: 99 is just the starting value.
    // MaxUseCnt() and the max button read the current value, so do not make it static or
    // constexpr.
    uint32_t MAX_USE_CNT = 99;
    uint32_t m_multiCnt = 1;
    CountStepper m_stepper;
    std::function<void(uint32_t)> m_useCallBack;
    std::string m_defaultUseText;
    std::string m_defaultCntTips;
};

class CommonShortcutUI : public UIWindow {
public:
    // Opens the window (pop tween) and calls Init with THEME_01, unless one is open already.
    static void Open(ResDef::GoodsTypeDefine type, uint32_t itemId, uint32_t wxShareID);

    ModalType GetModalType() const override { return ModalType::UndertintHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;

    void Init(ResDef::GoodsTypeDefine quickBuyType, uint32_t itemId, uint32_t wxShareID, CommonShortcutUITheme theme);
    // The arguments match PropQuickUsePage: action, cfg, extraTxt and wxShareID are those of its
    // Init, and isCanUse is that of its SetBtnCanUse.
    void InitCommonUseUI(std::function<void()> action, const ResDef::GoodsConfig* cfg, bool isCanUse,
                         const std::string& extraTxt, uint32_t wxShareID, CommonShortcutUITheme theme);
    // Takes a GoodsInfo as ItemQuickUsePage::Init does. The number of arguments alone separates
    // this overload from the one above.
    void InitCommonUseUI(const GoodsInfo* info, CommonShortcutUITheme theme);
    void SetCurUITheme(CommonShortcutUITheme theme);

    ChildPageBase* CurChildPage() const { return m_curChildPage; }
    CommonShortcutUITheme CurTheme() const { return m_curTheme; }

    Engine::RectTransform* m_rectContent = nullptr;
    Engine::Image* m_imgBg = nullptr;
    Engine::SceneObject* m_goImgTitleBg = nullptr;
    Engine::Text* m_textQBuyTitle = nullptr;
    Engine::Button* m_btnClose = nullptr;
    Engine::Transform* m_tfPageNode = nullptr;

private:
    ResDef::GoodsTypeDefine m_curQuickBuyType = ResDef::GoodsTypeDefine::GOODS_TYPE_COMMON;
    // Null until a page has been set, so users of CurChildPage() must test it. It has the base
    // type because the pages share no other interface, and being a raw pointer it does not delete
    // the page when the window goes.
    ChildPageBase* m_curChildPage = nullptr;
    Engine::VerticalLayoutGroup* m_vertLyOtGp = nullptr;
    Engine::RectTransform* m_rectTfCloseBtn = nullptr;
    CommonShortcutUITheme m_curTheme = CommonShortcutUITheme::THEME_01;
};

}  // namespace KyvGame
