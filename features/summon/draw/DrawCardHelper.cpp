/*
 * Settles how a draw is paid for, then sends it or asks the player first. DrawCardReq tries the
 * cases in a fixed order: free single draw, enough tickets, pool without a ticket item, pool
 * without a currency, and last a confirm window. The direct and the confirmed payment both go
 * through PayAndDraw, so the currency is checked at the moment of sending.
 */
#include "features/summon/draw/DrawCardHelper.h"

#include <memory>
#include <string>

#include "config/mgr/DrawCardConfigMgr.h"
#include "config/schema/DrawPool.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/NumericCast.h"
#include "features/summon/draw/DrawCardDataMgr.h"
#include "features/summon/draw/DrawCardNetMgr.h"
#include "session/player/ActorHelper.h"
#include "ui/common/ButtonConfirmUIMgr.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// Entry 0 holds the single draw's count and discount, entry 1 the multi draw's.
const ResDef::ChouKaInfoEntry& DrawEntry(const ResDef::BootyPoolConfig& row, bool isMultDraw) {
    return row.ChouKaInfoList[isMultDraw ? 1 : 0];
}

// Checks the currency (its shortage flow shows when short) and sends the draw.
bool PayAndDraw(uint32_t poolID, int32_t currencyType, uint32_t cost, int32_t count) {
    if (!ActorHelper::CheckCurrencyEnough(currencyType, cost, true)) return false;
    DrawCardNetMgr::Instance().DrawCardReq(poolID, count);
    return true;
}

}  // namespace

// Needs owned below the entry's Cnt, or the units drop to zero or less; DrawCardReq has already
// returned when the tickets suffice. With Cnt 10, discount 0.9 and price 280, no ticket gives 9
// units and 2520, while 3 tickets give 7 full-price units and 1960.
uint32_t DrawCardHelper::CurrencyCost(const ResDef::BootyPoolConfig& row, bool isMultDraw, int32_t owned) {
    const ResDef::ChouKaInfoEntry& entry = DrawEntry(row, isMultDraw);
    const float units = owned == 0 ? entry.Discount * static_cast<float>(entry.Cnt) : static_cast<float>(entry.Cnt - owned);
    const float cost = units * static_cast<float>(row.CostCurrentyCnt);
    return TruncToInt<uint32_t>(cost);
}

bool DrawCardHelper::DrawCardReq(uint32_t poolID, bool isMultDraw) {
    const ResDef::BootyPoolConfig* row = DrawCardConfigMgr::Instance().GetBootyPoolConfig(poolID);
    if (row == nullptr) return false;
    const int32_t owned = ActorHelper::GetItemCountByItemId(row->CostItemID);
    const int32_t count = DrawEntry(*row, isMultDraw).Cnt;
    // Tested before tickets and currency, so a free pool skips both checks. A multi draw does not
    // take this path even when the pool is free.
    if (!isMultDraw && DrawCardDataMgr::Instance().IsBootyPoolFree(poolID)) {
        DrawCardNetMgr::Instance().DrawCardReq(row->BootyPoolID, count);
        return false;
    }
    if (owned >= count) {
        DrawCardNetMgr::Instance().DrawCardReq(row->BootyPoolID, count);
        return false;
    }
    const uint32_t cost = CurrencyCost(*row, isMultDraw, owned);
    const uint32_t pool = row->BootyPoolID;
    const int32_t currency = row->CostCurrentyType;
    // Without a ticket item there is nothing to make up for, so the currency is charged without
    // the confirm window.
    if (row->CostItemID == 0) {
        PayAndDraw(pool, currency, cost, count);
        return false;
    }
    TextConfigMgr& texts = TextConfigMgr::Instance();
    if (currency < 1) {
        CoreHooks::ShowTip(texts.GetText(static_cast<int32_t>(row->DrawCardTipsTextID)));
        return false;
    }
    auto param = std::make_shared<ButtonTipTitleConfirmUIParam>();
    param->m_title = texts.GetText(kTextTitle);
    // With 3 of 10 tickets at 280 each, the text receives 1960, the currency name, 7 missing and
    // 10 in total.
    param->m_content = texts.GetText(static_cast<int32_t>(row->DrawCardTipsTextID), cost, UICommonCfg::GetCurrencyName(currency),
                                     count - owned, count);
    param->m_pivotType = WukGame::TextPivotType::Center;
    param->SetButtonInfo(0, texts.GetText(kTextCancel), std::string(), {});
    param->SetButtonInfo(1, texts.GetText(kTextConfirm), "x" + std::to_string(cost), UICommonCfg::GetCurrencyIconName(currency, false),
                         [pool, currency, cost, count] {
                             // When the currency is short, the window stays open; it closes only
                             // once the request has been sent.
                             if (!PayAndDraw(pool, currency, cost, count)) return;
                             if (UIManager* mgr = UISys::Mgr()) mgr->CloseWindow(std::string("ButtonTipTitleConfirmUI"));
                         });
    param->m_clickNoClose[1] = true;
    param->m_showOnceTag = kShowOnceTag;
    param->m_showOnceText = texts.GetText(kTextDontAsk);
    param->m_defaultIsOn = false;
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowTipTitleConfirmUI(param);
    return false;
}

}  // namespace KyvGame
