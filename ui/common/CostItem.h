#pragma once

// One price or material cost: an icon and a count text, coloured by whether the player holds enough.
// A cost is a currency (ResDef::CurrencyType) or an item (its id): the two are separate entry points.
// Tapping it opens the tip of the cost's item. Rows of costs are sized with AdjustIconNum:
//
//   AdjustIconNum(&m_costs, 1, m_rectCostRow);
//   m_costs[0]->RefreshData(ResDef::CurrencyType::CURRENCY_GOLD, 120);

#include <cstdint>
#include <string>
#include <string_view>

#include "config/schema/Item.h"
#include "engine/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIListWidgets.h"

namespace KyvGame {

class CostItem : public UIEventItem<CostItem> {
public:
    static constexpr int32_t kShortText = 21041329;
    static constexpr std::string_view kOwnColor = "#fff199";

    void ScriptGenerator() override;
    void OnCreate() override;

    void SetCostCfg(ResDef::CurrencyType moneyType);

    // "<color=C>need</color>", C by enough; with isShowOwnCnt the owned amount in its own colour and a
    // "/" come first inside it.
    void RefreshData(ResDef::CurrencyType moneyType, uint32_t needNum, std::string_view enoughColo,
                     std::string_view nEnoughColor, bool isShowOwnCnt);
    // A colour text in place of the flag would become the flag: refused.
    void RefreshData(ResDef::CurrencyType moneyType, uint32_t needNum, std::string_view enoughColo,
                     std::string_view nEnoughColor, const char* isShowOwnCnt) = delete;
    // "<color=C>owned</color>/need" (owned unabbreviated), then the whole text in textColor.
    void RefreshData(ResDef::CurrencyType moneyType, uint32_t needNum, std::string_view enoughColo,
                     std::string_view nEnoughColor, Engine::Color textColor);
    void RefreshData(uint32_t itemId, uint32_t needNum, std::string_view enoughColo, std::string_view nEnoughColor,
                     Engine::Color textColor);
    // "owned/need", owned in the short-of style when not enough.
    void RefreshData(uint32_t itemId, uint32_t needNum);
    // As above, then the whole text in the parsed colour.
    void RefreshData(uint32_t itemId, uint32_t needNum, std::string_view color);
    // "need", in the short-of style when not enough.
    void RefreshData(ResDef::CurrencyType moneyType, uint32_t needNum);
    // "self/need" with the caller's own figure; enough is the player's own amount.
    void RefreshData(ResDef::CurrencyType moneyType, uint32_t selfNum, uint32_t needNum);
    // formatType with {0} = C, {1} = self, {2} = need.
    void RefreshData(ResDef::CurrencyType moneyType, uint32_t selfNum, uint32_t needNum, std::string_view enoughColo,
                     std::string_view nEnoughColor, std::string_view formatType);

    void OnClickCostBtn();
    void AddOutline();
    void SetTextOutline(std::string_view outlineColor);

    int32_t HaveNum() const { return m_haveNum; }
    uint32_t CurItemId() const { return m_curItemId; }
    int32_t CurBootyItemType() const { return m_curBootyItemType; }

    Engine::Image* m_imgCosticon = nullptr;
    Engine::Text* m_costNum = nullptr;
    Engine::Button* m_btnCost = nullptr;

private:
    static bool CurrencyEnough(ResDef::CurrencyType moneyType, uint32_t needNum);
    void SetItemCost(uint32_t itemId);
    void SetCurrencyIcon(ResDef::CurrencyType moneyType);
    void SetItemIcon(uint32_t itemId);
    void SetCostText(const std::string& text);
    std::string OwnedOverNeed(uint32_t needNum) const;

    int32_t m_curBootyItemType = 0;
    int32_t m_haveNum = 0;
    uint32_t m_curItemId = 0;
};

}  // namespace KyvGame
