#pragma once

// Helpers the shop's modules and screens share: sending a request with its answer handler and the
// waiting overlay, the reward popup, tips by text id, and the shop's text ids.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <string>
#include <utility>
#include <vector>

#include "core/text/TextConfigMgr.h"
#include "net/game/CSMsgDelegate.h"

namespace net {
class CSPkg;
class CSBootyAwardList;
class CSGetShopItemRes;
class CSOneShopItemData;
}  // namespace net

namespace Engine {
class Button;
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace Engine

namespace KyvGame {

class EventOwner;

namespace ShopText {
inline constexpr int32_t kCreateOrderNetError = 20030001;
inline constexpr int32_t kParseCreateOrderJsonError = 20030002;
inline constexpr int32_t kCreateOrderRetError = 20030003;
inline constexpr int32_t kCreateOrderEmpty = 20030004;
inline constexpr int32_t kGetGoodsInfoFailed = 20030005;
inline constexpr int32_t kPlayVideoAdFailed = 20010077;
inline constexpr int32_t kAdWatchSucc = 20320001;
inline constexpr int32_t kAdReliveSucc = 20320002;
inline constexpr int32_t kAdNoRemainCnt = 20320003;
inline constexpr int32_t kAdReqOften = 20320004;
inline constexpr int32_t kAdReqCd = 20320005;
inline constexpr int32_t kSkipAd = 20320006;
inline constexpr int32_t kCurrentMovieTicket = 20320007;
inline constexpr int32_t kLookAd = 20320008;
inline constexpr int32_t kCommTip = 20010029;
inline constexpr int32_t kRealMoneyPrice = 20220007;
}  // namespace ShopText

// The prefix, then the number, built by appending (GCC 12 warns falsely on a short literal + string).
std::string PrefixedNumber(std::string_view prefix, int64_t n);

// A whole decimal number in 32 bits, with an optional leading "-"; none for anything else.
std::optional<int32_t> ParseDecimal(std::string_view text);

// The function gate; open while no gate is installed.
bool ShopFuncOpen(int32_t funcType, bool showTip = false);
// A shop list's records in server order, bounded by its count.
std::vector<const net::CSOneShopItemData*> ShopRecords(const net::CSGetShopItemRes& list);

namespace ShopNet {
// Sends with the answer's handler and the waiting overlay.
bool Send(net::CSPkg& pkg, int32_t resCmd, const EventOwner* owner, std::function<void(CSMsgResult, const net::CSPkg*)> handler);
}  // namespace ShopNet

namespace ShopUi {
// ICommUI.ShowGetRewardUI(copy of the list, false, true, true).
void ShowReward(const net::CSBootyAwardList& list);
void ShowTip(const std::string& text);
template <class... A>
void ShowTipText(int32_t textId, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
        ShowTip(TextConfigMgr::Instance().GetText(textId));
    } else {
        ShowTip(TextConfigMgr::Instance().GetText(textId, args...));
    }
}
// The two-button tip dialog: title, content, then each button's label, colour and action.
void ShowTwoButtonTip(const std::string& title, const std::string& content, const std::string& label0, int32_t color0,
                      std::function<void()> action0, const std::string& label1, int32_t color1, std::function<void()> action1);
// The goods widgets' small steps, each a no-op on a missing control (and on an empty sprite name).
void SetText(Engine::Text* text, const std::string& value);
void SetSprite(Engine::Image* image, const std::string& spriteName);
void RebuildLayout(Engine::Transform* t);
// A button greyed (or not) through its UI button and image effect.
void SetButtonGrey(Engine::Button* button, bool grey);
Engine::SceneObject* ObjectOf(Engine::Transform* t);
// Closes the diamond quick-buy window when it is open.
void CloseQuickBuyUI();
// A real-money price: text 20220007 with the price, replaced outside release area CN by the goods'
// ready-made price texts.
std::string MoneyPriceText(int32_t price, const std::string& showPrice1, const std::string& showPrice2);
// A privilege's value: "{0}%" of val x 100 for a ratio, else val, to 7 significant digits (so 0.3 reads
// 30%, not the float's 30.000002%).
std::string PrivilegeValueText(bool isPercent, float val);
}  // namespace ShopUi

}  // namespace KyvGame
