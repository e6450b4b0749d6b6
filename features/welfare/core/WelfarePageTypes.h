#pragma once

// The kinds the welfare windows open on: the welfare window's tabs and the two hubs' pages. The
// windows' page managers key their pages by these values.

#include <cstdint>

namespace KyvGame {

enum class WelfareType : int32_t {
    Welfare_LimitTimeCharge = 0,
    Welfare_LianXuCharge = 1,
    Welfare_SuperGift = 2,
    Welfare_ContinueLogin = 3,
    Welfare_TotalCharge = 4,
    Welfare_CollectWords = 5,
    Welfare_IslandGift = 6,
    Welfare_SuperCashGift = 7,
    Welfare_MergeServer = 8,
};

enum class HeroWelfarePageType : int32_t {
    None = 0,
    HeroRecruitActPage = 1,
    SignInPage = 2,
    GameClubPage = 3,
    Max = 4,
};

enum class SuperWelfareNewPageType : int32_t {
    None = 0,
    PrivilegeCardPage = 1,
    VIPPage = 2,
    NoviceSevenDaySignIn = 3,
    SevenDaySignIn = 4,
    CollectAct = 5,
    GrowFundPage = 6,
    WXSharePage = 7,
    Max = 8,
};

// The page manager's key of a kind.
template <class E>
constexpr int32_t PageKey(E e) {
    return static_cast<int32_t>(e);
}

}  // namespace KyvGame
