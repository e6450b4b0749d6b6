#pragma once

// The seven-day optional gift window: one hero portrait per offer (a strip with arrows past one
// offer), seven day tabs of the selected offer, the selected day's rewards, titles, discount, price
// and buy state; buying goes through the shop's real-money road.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/kit/UIButton.h"
#include "ui/framework/kit/WukText.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

namespace net {
class CSBootyAwardItem;
class CSOptionalGiftCfgEntry;
class CSOptionalGiftDayEntry;
}  // namespace net

namespace KyvGame {

class RewardItem;
class SevenOptionalGiftData;
template <class V>
class OrderedById;

namespace SevenOptionalText {
inline constexpr int32_t kBuyDesc = 21042769;
inline constexpr int32_t kDayBase = 21042904;
inline constexpr int32_t kNotOpen = 20010111;
inline constexpr int32_t kNoGoods = 20030005;
}  // namespace SevenOptionalText

class OptionalGiftHeroItem : public UIEventItem<OptionalGiftHeroItem> {
public:
    void ScriptGenerator() override;
    void OnCreate() override;
    void SetValue(int index, SevenOptionalGiftData* giftData);
    void SetImage(const SevenOptionalGiftData* selected);
    // The button's own handler; the window's selection comes through the item click.
    void OnClickItemBtn() {}
    int Index() const { return m_index; }
    SevenOptionalGiftData* GiftData() const { return m_giftData; }

    Engine::Ref<WukGame::WukImage> m_dimgHero;
    Engine::Ref<WukGame::UIButton> m_btnItem;

private:
    int m_index = 0;
    SevenOptionalGiftData* m_giftData = nullptr;
};

class OptionalGiftDayInfoItem : public UIEventItem<OptionalGiftDayInfoItem> {
public:
    void ScriptGenerator() override;
    void SetValue(const net::CSOptionalGiftCfgEntry* config);
    void SetSelectImg(const net::CSOptionalGiftCfgEntry* current);
    const net::CSOptionalGiftCfgEntry* Config() const { return m_config; }

    Engine::Ref<WukGame::WukImage> m_dimgDay;
    Engine::Ref<Engine::Text> m_textDay;

private:
    const net::CSOptionalGiftCfgEntry* m_config = nullptr;
};

class OptionGiftAwardItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void SetValue(const net::CSBootyAwardItem& awardItem);

    Engine::Ref<Engine::Transform> m_tfAward;

private:
    RewardItem* m_rewardItem = nullptr;
};

class SevenOptionalGiftUI : public UIWindow {
public:
    static constexpr uint32_t kSoundFirstCharge = 294;

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void SelectHero(OptionalGiftHeroItem* item);
    void SelectDay(OptionalGiftDayInfoItem* item);
    void ScrollToIndex();
    void OnClickBuyBtn();
    void MoveHero(int step);
    const std::vector<OptionalGiftHeroItem*>& Heroes() const { return m_heroItemList; }
    const std::vector<OptionalGiftDayInfoItem*>& Days() const { return m_dayInfoItemList; }
    const net::CSOptionalGiftCfgEntry* CurShowConfig() const { return m_curShowConfig; }

    Engine::Ref<Engine::SceneObject> m_goDayInfo, m_goAwardList, m_itemOptionGiftAward, m_goDescInfo, m_goHeroInfo, m_itemOptionalGiftHero;
    std::array<Engine::Ref<Engine::SceneObject>, 7> m_itemDayInfo;
    Engine::Ref<Engine::Transform> m_tfDayInfo, m_tfAwardList, m_tfHeroContent;
    Engine::Ref<Engine::Button> m_btnShowHeroInfo, m_btnBuy, m_btnAlreadyBuy, m_btnNoOpenBuy, m_btnClose, m_btnLeftHero, m_btnRightHero;
    Engine::Ref<Engine::Text> m_textBuyDesc, m_textBuy, m_textDesc1, m_textDesc2, m_textDiscount;

private:
    void ShowDay();
    // The manager's offers (not owned), and the same as a list in their order.
    const OrderedById<SevenOptionalGiftData>* m_allGiftDataListDic = nullptr;
    std::vector<SevenOptionalGiftData*> m_allGiftDataList;
    std::vector<OptionalGiftHeroItem*> m_heroItemList;
    int m_curShowHeroIndex = 0;
    uint32_t m_curSelectActId = 0;
    SevenOptionalGiftData* m_curGiftData = nullptr;
    OptionalGiftHeroItem* m_lastSelectHeroItem = nullptr;
    // The selected offer's day configurations and day states (not owned).
    const OrderedById<net::CSOptionalGiftCfgEntry>* m_giftConfigDic = nullptr;
    const OrderedById<net::CSOptionalGiftDayEntry>* m_giftDataDic = nullptr;
    std::vector<OptionalGiftDayInfoItem*> m_dayInfoItemList;
    OptionalGiftDayInfoItem* m_lastSelectDayInfoItem = nullptr;
    const net::CSOptionalGiftCfgEntry* m_curShowConfig = nullptr;
    const net::CSOptionalGiftDayEntry* m_curShowEntry = nullptr;
    uint32_t m_curDay = 0;
    std::vector<OptionGiftAwardItem*> m_awardItemList;
    // The layout rectangle of the hero strip's content (not owned).
    Engine::RectTransform* m_heroRect = nullptr;
};

}  // namespace KyvGame
