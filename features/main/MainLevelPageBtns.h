#pragma once

// The entry buttons of the main level page's two columns, each with its rule of when it shows, its
// red point and what a click opens.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "features/main/MainLevelPageBtn.h"
#include "protocol/schema/QuickBuy.h"

namespace KyvGame {

// ---- left column

class MainLvRankUIBtn : public MainLevelPageBtnBase {
public:
    void OnCreate() override;
    void CheckFuncOpen() override;
    void OnClick(MainLevelPageBtnBase*) override;
};

class MainLvPageFriendBtn : public MainLevelPageBtnBase {
public:
    void RegisterEvent() override;
    void OnCreate() override;
    void InitRedPoint() override;
    void CheckFuncOpen() override;
    void RefreshRedPoint() override;
    void OnClick(MainLevelPageBtnBase*) override;
};

class MainLvMailBtn : public MainLevelPageBtnBase {
public:
    void RegisterEvent() override;
    void OnCreate() override;
    void InitRedPoint() override;
    void CheckFuncOpen() override;
    void RefreshRed();
    void OnClick(MainLevelPageBtnBase*) override;
};

class MainLvSkillsBookBtn : public MainLevelPageBtnBase {
public:
    void OnCreate() override;
    void CheckFuncOpen() override;
    void OnClick(MainLevelPageBtnBase*) override;
};

// ---- right column

class MainLvFirstChargeBtn : public MainLevelPageBtnBase {
public:
    void RegisterEvent() override;
    void OnCreate() override;
    void InitIcon() override;
    void InitRedPoint() override;
    void CheckFuncOpen() override;
    void RefreshRedPoint() override;
    void OnClick(MainLevelPageBtnBase*) override;
};

class MainLvPageNewServerRevelryBtn : public MainLevelPageBtnBase {
public:
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    void CheckFuncOpen() override;
    void RefreshRedPoint() override;
    void OnClick(MainLevelPageBtnBase*) override;
    bool EndCheckArmed() const { return !GameTimer::IsNull(m_endTimer); }

private:
    void StartEndTimer();
    void UpdateTimer();
    GameTimerHandle m_endTimer;
    std::optional<int64_t> m_endTimer_time;
};

class MainLvPageActCenterBtn : public MainLevelPageBtnBase {
public:
    void RegisterEvent() override;
    void OnCreate() override;
    void Init(ResDef::FuncType type) override;
    void CheckFuncOpen() override;
    void BindRedNode();
    void OnClick(MainLevelPageBtnBase*) override;
};

class MainLvPageSevenDayBtn : public MainLevelPageBtnBase {
public:
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    void InitRedPoint() override;
    void CheckFuncOpen() override;
    void RefreshRedPoint() override;
    void OnClick(MainLevelPageBtnBase*) override;
    void StartTimer();

private:
    bool FirstEvent() const;
    bool SecondEvent() const;
    void UpdateTimer();
    GameTimerHandle m_sevenDayTimer;
};

class MainLvPageSuperWelfareWheelBtn : public MainLevelPageBtnBase {
public:
    void RegisterEvent() override;
    void OnCreate() override;
    void CheckFuncOpen() override;
    void RefreshRedPoint() override;
    void OnClick(MainLevelPageBtnBase*) override;

private:
    bool m_curState = false;
};

class MainLvPageActRankBtn : public MainLevelPageBtnBase {
public:
    void RegisterEvent() override;
    void OnCreate() override;
    void InitRedPoint() override;
    void CheckFuncOpen() override;
    void UpdataIcon();
    void OnClick(MainLevelPageBtnBase*) override;
};

class MainLvPageOptionalGiftBtn : public MainLevelPageBtnBase {
public:
    void RegisterEvent() override;
    void OnCreate() override;
    void CheckFuncOpen() override;
    void RefreshRedPoint() override;
    void OnClick(MainLevelPageBtnBase*) override;
};

class MainLvPageNoviceOnlineAwardBtn : public MainLevelPageBtnBase {
public:
    void RegisterEvent() override;
    void OnCreate() override;
    void CheckFuncOpen() override;
    void RefreshRedPoint() override;
    void OnClick(MainLevelPageBtnBase*) override;
};

class MainLvPageHolidayActBtn : public MainLevelPageBtnBase {
public:
    void RegisterEvent() override;
    void OnCreate() override;
    void CheckFuncOpen() override;
    void RefreshRedPoint() override;
    void UpdateImg();
    void OnClick(MainLevelPageBtnBase*) override;
};

class MainLvPageSevenDayLoginBtn : public MainLevelPageBtnBase {
public:
    void RegisterEvent() override;
    void OnCreate() override;
    void CheckFuncOpen() override;
    void RefreshRedPoint() override;
    void OnClick(MainLevelPageBtnBase*) override;
};

class MainLvTongXingZhengBtn : public MainLevelPageBtnBase {
public:
    void RegisterEvent() override;
    void OnCreate() override;
    void InitRedPoint() override;
    void CheckFuncOpen() override;
    void OnClick(MainLevelPageBtnBase*) override;
};

class MainLvPageQuestionaireBtn : public MainLevelPageBtnBase {
public:
    void RegisterEvent() override;
    void OnCreate() override;
    void CheckFuncOpen() override;
    void RefreshRedPoint() override;
    void OnClick(MainLevelPageBtnBase*) override;
};

class MainLvPageHeroWelfareMainBtn : public MainLevelPageBtnBase {
public:
    void RegisterEvent() override;
    void OnCreate() override;
    void CheckFuncOpen() override;
    void RefreshRedPoint() override;
    void OnClick(MainLevelPageBtnBase*) override;
};

class MainLvPageSuperWelfareNewBtn : public MainLevelPageBtnBase {
public:
    void RegisterEvent() override;
    void OnCreate() override;
    void InitRedPoint() override;
    void CheckFuncOpen() override;
    void OnClick(MainLevelPageBtnBase*) override;
};

class MainLvPageSevenOptionalGiftBtn : public MainLevelPageBtnBase {
public:
    void OnCreate() override;
    void CheckFuncOpen() override;
    void OnClick(MainLevelPageBtnBase*) override;
};

class BadgeRecastActBtn : public MainLevelPageBtnBase {
public:
    void OnCreate() override;
    void InitRedPoint() override;
    void CheckFuncOpen() override;
    void OnClick(MainLevelPageBtnBase*) override;
};

class MainLvPageStoreReviewsActBtn : public MainLevelPageBtnBase {
public:
    void RegisterEvent() override;
    void OnCreate() override;
    void InitRedPoint() override;
    void CheckFuncOpen() override;
    void OnClick(MainLevelPageBtnBase*) override;
};

// ---- kinds no screen places (they behave so when a host creates them)

class FunctionPreviewBtn : public MainLevelPageBtnBase {
public:
    void RegisterEvent() override;
    void OnCreate() override;
    void InitRedPoint() override;
    void CheckFuncOpen() override;
    void RefreshRedPoint() override;
    void OnClick(MainLevelPageBtnBase*) override;
};

class MainLvMoreBtn : public MainLevelPageBtnBase {
public:
    void RegisterEvent() override;
    void OnCreate() override;
    void CheckFuncOpen() override;
    void RefreshRedPoint() override;
    void OnClick(MainLevelPageBtnBase*) override;
};

class MainLvNotifyBtn : public MainLevelPageBtnBase {
public:
    void OnCreate() override;
    void CheckFuncOpen() override;
    void OnClick(MainLevelPageBtnBase*) override;
};

class MainLvPageBindPhoneBtn : public MainLevelPageBtnBase {
public:
    void RegisterEvent() override;
    void OnCreate() override;
    void CheckFuncOpen() override;
    void RefreshRedPoint() override;
    void OnClick(MainLevelPageBtnBase*) override;
};

class MainLvPageDrawCardBtn : public MainLevelPageBtnBase {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void InitIcon() override;
    void InitName() override {}
    void InitRedPoint() override;
    void CheckFuncOpen() override;
    void RefreshRedPoint() override {}
    void OnClick(MainLevelPageBtnBase*) override;
};

class MainLvPageHeroRecruitActBtn : public MainLevelPageBtnBase {
public:
    void RegisterEvent() override;
    void OnCreate() override;
    void CheckFuncOpen() override;
    void RefreshRedPoint() override;
};

class MainLvTourBtn : public MainLevelPageBtnBase {
public:
    void RegisterEvent() override;
    void OnCreate() override;
    void InitIcon() override;
    void CheckFuncOpen() override;
    void RefreshRedPoint() override;
    void OnClick(MainLevelPageBtnBase*) override;
};

// ---- the target-gift entry

// Never shown itself: makes the target-gift button when a gift to show on the main screen exists.
class MainLvPageTargetGiftBtn;
class MainLvPageTargetGiftBtnMgr : public MainLevelPageBtnBase {
public:
    void RegisterEvent() override;
    void OnCreate() override;
    void CheckFuncOpen() override;
    void OnClick(MainLevelPageBtnBase*) override;
    void OnTargetGiftDataChange();
    void CreateOrUpdateTargetGiftBtnByLst(const std::vector<uint32_t>& types);
    void SetActiveTargetGiftBtn() {}
    MainLvPageTargetGiftBtn* GiftBtn() const { return m_btnGift; }

private:
    MainLvPageTargetGiftBtn* m_btnGift = nullptr;
    bool m_hasCheckFuncOpen = false;
};

// The target gift that runs out first, with its countdown, opening the target-gift window.
class MainLvPageTargetGiftBtn : public MainLevelPageBtnBase {
public:
    void RegisterEvent() override;
    void InitBtn(ResDef::FuncType type);
    void RefreshTargetGiftBtn();
    int32_t GetNowTime() const;
    void RefreshTime();
    void EndTimeShow() override;
    void RefreshRedPoint() override;
    void OnClick(MainLevelPageBtnBase*) override;
    void InitFuncType();
    bool CheckTargetGiftBtnOpen(int32_t serverSeconds) const;
    void SetWelfareClick();
    bool GetWelfareClick() const;
    // A copy of the gift: the welfare data may replace its records at any push.
    const net::CSTargetGiftEntry* Entry() const { return m_entry.get(); }

private:
    std::unique_ptr<net::CSTargetGiftEntry> m_entry;
};

// The target-gift rules the entry relies on, over the welfare data's sorted gift list.
namespace TargetGiftRules {
// Known, not bought, reached, and unlimited or still running at `now`.
bool IsValid(const net::CSTargetGiftEntry& entry, int64_t now);
bool CheckTargetGiftValid(uint32_t giftId, int64_t now);
// Each type with a valid gift once, in list order.
std::vector<uint32_t> GetAllValidTargetGiftType(int64_t now);
// Among the valid gifts of the type, the greatest reach time, ties by the greater goods id.
const net::CSTargetGiftEntry* GetLastestValidTargetGiftEntryByType(uint32_t type, int64_t now);
// Among the valid gifts shown on the main screen, the one that runs out first (first on ties).
const net::CSTargetGiftEntry* GetLastestValidTargetGiftUIEntry(int64_t now);
bool IsDisplayedInMain(uint32_t type);
// Seconds left of a gift: 2147483647 without a limit.
int64_t LeftSeconds(const net::CSTargetGiftEntry& entry, int64_t now);
// The function type and the click flag of a gift type.
ResDef::FuncType FuncTypeOf(uint32_t giftType);
std::optional<int32_t> WelfareClickOf(ResDef::FuncType funcType);
}  // namespace TargetGiftRules

}  // namespace KyvGame
