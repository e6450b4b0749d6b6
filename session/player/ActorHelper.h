#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>


namespace KyvGame {

// The player checks that screens call instead of reaching the player data; without a logged-in role
// they give fixed answers (progress queries answer 1, so the first chapter counts as reached).
class ActorHelper {
public:
    static inline float GroundHeight = 0.01f;
    static constexpr std::string_view HeroResPath = "Model/HeroModel";
    static constexpr std::string_view MonsterResPath = "Model/MonsterModel";
    static constexpr std::string_view BossResPath = "Model/BossModel";
    static constexpr std::string_view DisplayRootName = "DisplayRoot";
    static constexpr std::string_view ModelRootName = "ModelRoot";
    static constexpr std::string_view SkeletonModelName = "SkeletonModel";
    static inline bool IsHaveRole = false;
    static constexpr int32_t ActorOrderInterval = 10;

    // One cost of a multi-currency price.
    struct MoneyConsumed {
        int32_t ConsumedMoneyType = 0;
        uint32_t ConsumedNum = 0;
    };

    static bool CheckItemEnough(uint32_t costItemID, uint32_t needNum, bool showTip,
                                const std::function<void()>& onBuySuccessRes = {});
    static bool CheckItemEnoughByQuickBuy(uint32_t costItemID, uint32_t needNum, bool showTip);
    static bool CheckCurrencyEnough(int32_t currencyType, uint32_t need, bool showTip,
                                    const std::function<void()>& onBuySuccessRes = {});
    // Stops at the first short currency, so at most one tip or window opens.
    static bool CheckMultiCurrencyEnough(std::span<const MoneyConsumed> consumed, bool showTip,
                                         const std::function<void()>& onBuySuccessRes = {});
    static void ShowConfirmUICostDiamond(int32_t currencyType, uint32_t num, const std::function<void()>& confirmAction,
                                         const std::function<void()>& closeAction);
    static bool CheckCanChangeName(bool showTips);
    static int32_t GetItemCountByItemId(uint32_t itemId);
    static uint32_t GetPlayerLevel();
    static int32_t GetCurUnlockLevelID(int32_t difficult, int32_t type);
    // Note the order: chapter first, unlike the player data's.
    static int32_t GetMaxPassStage(int32_t chapterId, int32_t difficult);
    static int32_t GetMaxPassChapterID(int32_t difficult, int32_t chapterType);
};

}  // namespace KyvGame
