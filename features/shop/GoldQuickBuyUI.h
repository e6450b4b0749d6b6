#pragma once

// The gold quick-buy window: the gold offers of the table, each bought with diamonds after a cost
// confirmation, the first also for an advert.

#include <cstdint>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
class ShopGoldConfig;
}

namespace KyvGame {

class RedNoteIcon;

class ShopGoldUIItem : public UIWindowWidget {
public:
    static constexpr int32_t kTextLimitTimes = 21042915;
    static constexpr int32_t kTextSoldOut = 21042916;
    static constexpr int32_t kTextGoldClosed = 21042787;
    static constexpr int32_t kTextIncome = 21042790;
    static constexpr int32_t kTextAdWatches = 20320012;

    static constexpr int kEnglishNameFontSize = 20;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;

    // bought and limit are today's purchases and the daily limit, or -1 and -1 without a server record.
    void UpdateUI(const ResDef::ShopGoldConfig& data, int index, int bought, int limit);
    void Refresh();
    void OnClickBuyBtn();
    void OnClickCloseBuyBtn();
    void OnClickADBuyBtn();
    int32_t GoldId() const;
    int CanBuyTimes() const { return m_CanBuyTimes; }
    // Whether the server's record gave the offer a daily limit; the offer's row, null before UpdateUI.
    bool Limited() const { return m_hasRecord; }
    const ResDef::ShopGoldConfig* Config() const { return m_cfgCache; }
    // The first offer's red dot (node RedFirstOpenBuyMoney): the gold window is due and an advert can
    // be watched.
    void RefreshAdRed();
    // The gold window is due: never closed yet, or a daily reset has passed since it last closed.
    static bool IsShowRed();
    RedNoteIcon* AdRedIcon() const { return m_redNoteIcon; }

    Engine::Ref<Engine::Text> m_textName, m_textCnt, m_textNum, m_textLimitTimes, m_textPrice, m_textGrayPrice, m_textADBuy;
    Engine::Ref<Engine::Image> m_imgMiniIcon, m_imgIcon, m_imgCostType;
    Engine::Ref<Engine::SceneObject> m_imgFirstTime;
    Engine::Ref<Engine::Button> m_btnBuy, m_btnCloseBuy, m_btnADBuy;
    Engine::Ref<Engine::Transform> m_tfAdRed;

private:
    RedNoteIcon* m_redNoteIcon = nullptr;
    const ResDef::ShopGoldConfig* m_cfgCache = nullptr;
    int m_index = 0;
    int m_CanBuyTimes = 0;
    int m_limit = -1;
    bool m_hasRecord = false;
};

class GoldQuickBuyUI : public UIWindow {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

    void Refresh();
    const std::vector<ShopGoldUIItem*>& Items() const { return m_goldUIItems; }

    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::Transform> m_tfContent;

private:
    std::vector<ShopGoldUIItem*> m_goldUIItems;
};

}  // namespace KyvGame
