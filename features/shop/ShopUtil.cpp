/*
 * Small helpers between the shop's code and the client's shared services: the network client, the
 * common dialogs, the sprite helper and the text tables. They hold no state of their own, and the
 * widget helpers accept null, so callers can pass optional controls unchecked. Dialogs are reached
 * through the ICommUI event interface, and nothing is shown while no one has registered it.
 */
#include "features/shop/ShopUtil.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <string>

#include "config/mgr/ConfigHooks.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/util/NumberFormat.h"
#include "core/services/CoreHooks.h"
#include "core/text/LocalizationManager.h"
#include "net/game/GameClient.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Result.h"
#include "protocol/schema/Shop.h"
#include "ui/common/CommonDialogs.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UIButton.h"
#include "ui/framework/kit/UIImageEffect.h"
#include "ui/framework/kit/UISpriteHelper.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace KyvGame {

std::string PrefixedNumber(std::string_view prefix, int64_t n) {
    std::string text(prefix);
    text += std::to_string(n);
    return text;
}

// Parsing must consume the whole text: "-5" gives -5, while "12a" stops at the "a" and gives none.
// "+5", " 5" and an empty text give none as well, and so does 2147483648, which is out of range.
std::optional<int32_t> ParseDecimal(std::string_view text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, 10);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

bool ShopNet::Send(net::CSPkg& pkg, int32_t resCmd, const EventOwner* owner,
                   std::function<void(CSMsgResult, const net::CSPkg*)> handler) {
    // The handler is bound to its owner through the delegate. The result is whatever SendCSMsg
    // reports about the sending; the server's answer comes later, through the handler.
    return GameClient::Instance().SendCSMsg(pkg, resCmd, CSMsgDelegate::Callable(owner, std::move(handler)), true);
}

void ShopUi::ShowReward(const net::CSBootyAwardList& list) {
    // The popup gets its own shared copy, so it does not depend on the caller's list, which may
    // belong to an answer package that is soon gone.
    auto copy = std::make_shared<net::CSBootyAwardList>();
    list.CopyTo(*copy);
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowGetRewardUI(copy, false, true, true);
}

void ShopUi::ShowTip(const std::string& text) { CoreHooks::ShowTip(text); }

void ShopUi::ShowTwoButtonTip(const std::string& title, const std::string& content, const std::string& label0, int32_t color0,
                              std::function<void()> action0, const std::string& label1, int32_t color1,
                              std::function<void()> action1) {
    // The constructor fills the first button and index 1 is set afterwards. The colours are cast
    // unchecked, so pass values of CommonButtonColor.
    auto param = std::make_shared<CommonButtonTipUIParam>(content, title, label0, static_cast<CommonButtonColor>(color0),
                                                          std::move(action0));
    param->BtnName[1] = label1;
    param->BtnColor[1] = static_cast<CommonButtonColor>(color1);
    param->BtnAction[1] = std::move(action1);
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowCommonButtonTipUI(param);
}

// While no gate is installed the hook is not called, so showTip has no effect.
bool ShopFuncOpen(int32_t funcType, bool showTip) { return !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(funcType, showTip); }

// The pointers lead into the given list, so they hold only while it lives and its records stay in
// place.
std::vector<const net::CSOneShopItemData*> ShopRecords(const net::CSGetShopItemRes& list) {
    std::vector<const net::CSOneShopItemData*> records;
    // The negative case is cut off before the cast, which would turn -1 into a huge size. A count
    // of -1 gives no records, and a count of 5 on a list of 3 gives 3.
    const size_t n = std::min<size_t>(static_cast<size_t>(std::max(list.ShopItemCount, 0)), list.ShopItemList.size());
    for (size_t i = 0; i < n; ++i) records.push_back(&list.ShopItemList[i]);
    return records;
}

// Either component may be absent; whichever is present is set.
void ShopUi::SetButtonGrey(Engine::Button* button, bool grey) {
    if (button == nullptr || button->sceneObject() == nullptr) return;
    if (auto* ui = button->sceneObject()->GetComponent<WukGame::UIButton>()) ui->SetGray(grey);
    if (auto* effect = button->sceneObject()->GetComponent<WukGame::UIImageEffect>()) effect->SetIsGray(grey);
}

void ShopUi::SetText(Engine::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

void ShopUi::SetSprite(Engine::Image* image, const std::string& spriteName) {
    // An empty name leaves the current sprite in place and does not clear it.
    if (image != nullptr && !spriteName.empty()) WukGame::UISpriteHelper::Instance().SetSprite(image, spriteName, false);
}

void ShopUi::RebuildLayout(Engine::Transform* t) {
    // A null or a plain Transform fails the cast and is skipped. The rebuild is immediate, so
    // sizes can be read right after the call.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(t)) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

Engine::SceneObject* ShopUi::ObjectOf(Engine::Transform* t) { return t ? t->sceneObject() : nullptr; }

void ShopUi::CloseQuickBuyUI() {
    // The window is found by its type name, which keeps this code independent of its class.
    if (UIManager* mgr = UISys::Mgr(); mgr && mgr->GetUIWindowByType("QuickBuyUI")) mgr->CloseWindow(std::string("QuickBuyUI"));
}

std::string ShopUi::MoneyPriceText(int32_t price, const std::string& showPrice1, const std::string& showPrice2) {
    std::string text = TextConfigMgr::Instance().GetText(ShopText::kRealMoneyPrice, price);
    LocalizationManager::GetMoneyShowText(text, showPrice1, showPrice2);
    return text;
}

std::string ShopUi::PrivilegeValueText(bool isPercent, float val) {
    // For a ratio of 0.125 v is 12.5 and the result is "12.5%"; a plain 5 gives "5".
    const float v = isPercent ? val * 100 : val;
    std::string out;
    // If the G7 format is refused, the default number text is used, so the value is still shown.
    if (!NumberFormat::TryFormat(FormatArg(v), "G7", out)) out = NumberFormat::ToText(FormatArg(v));
    return isPercent ? out + "%" : out;
}

}  // namespace KyvGame
