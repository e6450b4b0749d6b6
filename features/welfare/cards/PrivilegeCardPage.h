#pragma once

// The privilege card page of the super-welfare hub: the normal and the senior month card side by side,
// each with its buy side (price, purchase reward) or its daily side (days left, daily reward, claim),
// its privilege lines and advert-skip block, and the round prize for holding every card. The cards are
// the shop's; every change arrives as the card update event, which rebuilds the whole page.

#include <cstdint>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"

namespace KyvGame {

class PrivilegeCard;
class RedNoteIcon;
class RewardItem;

// One privilege of a card: background by card kind, description, plus mark and value.
class PrivilegeItemText : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void SetData(uint32_t cardType, uint8_t privilegeType, float val);

    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Transform> m_rectTxt;
    Engine::Ref<Engine::Text> m_textPower, m_textPowerValue;
    Engine::Ref<Engine::SceneObject> m_goAdd;
};

class PrivilegeCardPageItem : public UIEventItem<PrivilegeCardPageItem> {
public:
    static constexpr int32_t kTextLeftDay = 21042683;
    static constexpr int32_t kTextGot = 20480004;
    static constexpr int32_t kTextGet = 20480005;
    static constexpr int32_t kTextDailyGot = 20470006;
    static constexpr uint8_t kPrivilegePassAd = 14;
    static constexpr int32_t kActivityWatchAd = 3;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void InitValue(PrivilegeCard* card);
    void SetBase();
    void RefreshPower();
    void RefreshPowerAd();
    void OnClickYueKaBtn();
    void OnClickGetBtn();
    PrivilegeCard* Card() const { return m_card; }
    const std::vector<PrivilegeItemText*>& PowerLines() const { return m_itemList; }
    const std::vector<RewardItem*>& DailyAwards() const { return m_dailyAwardItemList; }

    Engine::Ref<Engine::Button> m_btnYueKa, m_btnGet;
    Engine::Ref<Engine::Text> m_textYuekaCost, m_textGet, m_textLeftDay, m_textPower;
    Engine::Ref<Engine::SceneObject> m_goBuyAward, m_goLeftDay, m_goActive, m_itemPower, m_goAdPower;
    Engine::Ref<Engine::Transform> m_tfBuyAward, m_tfRed, m_rectScrollView, m_tfDailyAward, m_tfPower;
    Engine::Ref<Engine::HorizontalLayoutGroup> m_layoutContent;
    Engine::Ref<Engine::Image> m_imgIcon;
    RewardItem* m_buyAwardItem = nullptr;
    RedNoteIcon* m_redIcon = nullptr;

private:
    PrivilegeCard* m_card = nullptr;
    std::vector<RewardItem*> m_dailyAwardItemList;
    std::vector<PrivilegeItemText*> m_itemList;
};

class PrivilegeCardPage : public ChildPageBase {
public:
    static constexpr uint32_t kSoundHuoDong = 306;
    static constexpr int32_t kTextCannotGain = 21042684;
    static constexpr int32_t kTextRuleTitle = 20470009;
    static constexpr int32_t kTextRuleContent = 20470001;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnClickGainBtn();
    void OnClickCannotGainBtn();
    void OnClickRuleBtn();
    const std::vector<RewardItem*>& PrizeItems() const { return m_rewardItems; }

    PrivilegeCardPageItem* m_cardUiItem1 = nullptr;
    PrivilegeCardPageItem* m_cardUiItem2 = nullptr;
    Engine::Ref<Engine::SceneObject> m_goFirstAllBuyCard;
    Engine::Ref<Engine::Transform> m_tfPrize, m_tfContent;
    Engine::Ref<Engine::Button> m_btnGain, m_btnCannotGain;
    Engine::Ref<Engine::HorizontalLayoutGroup> m_cardNode;
    Engine::Ref<Engine::RectTransform> m_cardContentRect;

private:
    std::vector<RewardItem*> m_rewardItems;
};

}  // namespace KyvGame
