/*
 * Declares the widget, the two windows and the parameter struct, with behaviour left to the member
 * definitions. A caller fills a CommonGetRewardTipsData and passes it to RefreshParam, while the
 * confirmation takes its texts, cost and callback directly through InitUI. Button settings travel
 * in two-slot arrays that share one index between the struct and the window. The node and
 * component pointers start as null and are raw, so these types do not own what they point to.
 */
#pragma once

// Three small shared pieces:
//   CommonFightUI: the combat-power counter; it counts up from an old value with a "+" gain label
//     and a short pulse.
//   CommonGetRewardTipsUI with CommonGetRewardTipsData: rewards under a title with up to two buttons.
//   CommonReturnMaterialUI: a confirmation with a description, one returned hero, one currency cost.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/schema/Booty.h"
#include "config/schema/Item.h"
#include "core/app/GameTimer.h"
#include "protocol/schema/Result.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
// Forward declarations are enough because this header only holds pointers to these types; a source
// that calls their members has to include the full definitions.
class Outline;
class Shadow;
class Text;
}  // namespace Engine

namespace KyvGame {

class CostItem;
class HeroDataEntry;
class RewardItemEx;

// A nonzero m_tweenValId is the sign of a running count, so whatever ends the count has to put it
// back to 0 or Counting() keeps returning true.
class CommonFightUI : public UIWindowWidget {
public:
    static constexpr float m_selfDestroyTime = 2.0f;
    static constexpr float m_animTime = 1.0f;
    static constexpr float m_scaleAnimTime = 0.1f;
    // A factor on the normal size: 1.2 shows a text 100 wide as 120.
    static constexpr float m_scaleVal = 1.2f;

    void ScriptGenerator() override;
    void OnCreate() override;
    void OnDestroy() override;

    // Without isShowAdd the value is set; with it the counter counts up to it.
    void SetFight(float fight, bool isShowAdd);
    // The type of the second argument picks the overload, and the first argument changes meaning
    // with it: the new value before a bool, the old value before a float. An int such as
    // SetFight(100.0f, 200) is ambiguous and does not compile, so write 200.0f.
    void SetFight(float oldFight, float newFight);
    void UpdateFight(float val);

    float Fight() const { return m_fight; }
    // Looks at the value tween alone; a scale tween that is still running does not count.
    bool Counting() const { return m_tweenValId != 0; }

    Engine::SceneObject* m_goNode = nullptr;
    Engine::Text* m_textCur = nullptr;
    Engine::Text* m_textAdd = nullptr;

private:
    void ShowValue(float val);

    uint64_t m_tweenValId = 0;
    uint64_t m_tweenScaleId = 0;
    ScopedGameTimer m_gameTimer;
    float m_fight = 0;
};

struct CommonGetRewardTipsData {
    static constexpr int32_t kDefaultButtonText = 20010001;

    CommonGetRewardTipsData();
    // The vector is copied or moved in, but its elements stay bare pointers, so the configs must
    // outlive the struct and each window that holds it.
    CommonGetRewardTipsData(std::string title, std::vector<const ResDef::BootyConfig*> rewardList);
    // A third argument on its own is the callback. A button name is accepted only together with a
    // callback, and a colour only together with both.
    CommonGetRewardTipsData(std::string title, std::vector<const ResDef::BootyConfig*> rewardList, std::function<void()> cb);
    CommonGetRewardTipsData(std::string title, std::vector<const ResDef::BootyConfig*> rewardList, std::string btnName,
                            std::function<void()> cb);
    CommonGetRewardTipsData(std::string title, std::vector<const ResDef::BootyConfig*> rewardList, std::string btnName,
                            CommonButtonColor col, std::function<void()> cb);

    std::string Title;
    // Configured rewards; the server list is used without them.
    std::optional<std::vector<const ResDef::BootyConfig*>> RewardList;
    std::shared_ptr<net::CSBootyAwardList> CSRewardList;
    // Index i in BtnName, BtnAction, BtnColor and AutoClose describes the same button, so fill the
    // slots together.
    std::array<std::string, 2> BtnName;
    // Slots start empty, and calling an empty std::function throws, so test one before invoking
    // it.
    std::array<std::function<void()>, 2> BtnAction;
    std::array<CommonButtonColor, 2> BtnColor{CommonButtonColor::BLUE, CommonButtonColor::BLUE};
    std::function<void()> OnClickCloseBtn;
    std::array<bool, 2> AutoClose{true, true};
    bool HaveCloseBtn = true;
};

class CommonGetRewardTipsUI : public UIWindow {
public:
    // Has to equal the literal 2 that sizes the arrays in CommonGetRewardTipsData; raised here
    // alone, a loop up to it would read past their ends.
    static constexpr int BUTTON_NUM = 2;

    void ScriptGenerator() override;
    void BindMemberProperty() override;

    void RefreshParam(std::shared_ptr<CommonGetRewardTipsData> param);
    const std::vector<RewardItemEx*>& Items() const { return m_items; }

    Engine::RectTransform* m_rectContainer = nullptr;
    Engine::Text* m_textTitle = nullptr;
    Engine::Transform* m_tfContent = nullptr;
    Engine::SceneObject* m_itemReward = nullptr;
    Engine::Button* m_btnConfirm = nullptr;
    Engine::Button* m_btnCancel = nullptr;
    Engine::Button* m_btnClose = nullptr;
    std::array<Engine::Button*, BUTTON_NUM> m_btnList{};
    std::array<Engine::Text*, BUTTON_NUM> m_textList{};
    std::array<Engine::Outline*, BUTTON_NUM> m_outlineList{};
    std::array<Engine::Shadow*, BUTTON_NUM> m_shadowList{};

private:
    // Shared with the caller, so the callbacks live as long as the window holds this, and a later
    // change to the struct is visible here too.
    std::shared_ptr<CommonGetRewardTipsData> m_param;
    std::vector<RewardItemEx*> m_items;
};

class CommonReturnMaterialUI : public UIWindow {
public:
    // {0} colours only the first number, while the part after the slash keeps its fixed colour.
    // With red, 5 and 3 it gives <color=red>5</color><color=#603f2f>/3</color>.
    static constexpr const char* kCostFormat = "<color={0}>{1}</color><color=#603f2f>/{2}</color>";

    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;

    void InitUI(const std::string& title, const std::string& desc, const std::string& confirmText,
                ResDef::CurrencyType currencyType, uint32_t costCnt, std::function<void()> confirmCb);
    // Takes the same currency pair as InitUI, so the cost can change without passing the texts and
    // the callback again.
    void SetCost(ResDef::CurrencyType currencyType, uint32_t costCnt);
    // The owned hero shown as the returned material; none leaves the content as it is.
    void SetMaterials(const std::shared_ptr<HeroDataEntry>& heroData);

    const std::vector<CostItem*>& Costs() const { return m_curCostList; }
    const std::vector<RewardItemEx*>& Materials() const { return m_rewardItems; }

    Engine::RectTransform* m_rectContainer = nullptr;
    Engine::Text* m_textTitle = nullptr;
    Engine::Text* m_textDesc = nullptr;
    Engine::Transform* m_rectContent = nullptr;
    Engine::SceneObject* m_itemReward = nullptr;
    Engine::Button* m_btnConfirm = nullptr;
    Engine::Text* m_textConfirm = nullptr;
    Engine::Transform* m_rectCostInfo = nullptr;
    Engine::Text* m_textTips = nullptr;

private:
    std::function<void()> m_confirmCb;
    std::vector<CostItem*> m_curCostList;
    std::vector<RewardItemEx*> m_rewardItems;
};

}  // namespace KyvGame
