#pragma once

// The entry buttons of the main level page's two columns, each with its rule of when it shows, its
// red point and what a click opens.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "features/main/MainLevelPageBtn.h"
#include "protocol/schema/QuickBuy.h"

namespace KyvGame {

// ---- the table of entries

// One clause of when an entry shows: a function open, an activity open, a check that holds and one
// that does not. Unset parts are not asked.
struct MainLvGate {
    ResDef::FuncType func = ResDef::FuncType::FUNC_TYPE_NONE;  // none: the entry's own function
    bool noFunc = false;                                       // no function asked at all
    int32_t act = 0;
    std::string_view need{};
    std::string_view unless{};
};

enum class MainLvColumn { Left, Right, Unplaced };

// When a check of whether the entry shows refreshes its red point: only once shown, or every time.
enum class MainLvRedWhen { OnShow, Always };

class MainLvEntryBtn;
struct MainLvEntry;
using MainLvMake = MainLevelPageBtnBase* (*)(UIWindowBase& owner, const MainLvEntry& entry, Engine::SceneObject* tmpl,
                                             Engine::Transform* parent);

// One entry button of the main level page. Most entries are only their row; the few with timers,
// faces or rules of their own are classes the row names in `make`.
struct MainLvEntry {
    MainLvColumn column = MainLvColumn::Unplaced;
    ResDef::FuncType func = ResDef::FuncType::FUNC_TYPE_NONE;
    std::vector<MainLvGate> shows{};      // shown when any clause holds
    std::vector<std::string_view> red{};  // red when any check holds
    bool (*redRule)() = nullptr;         // a red rule beyond the checks (both must allow)
    MainLvRedWhen redWhen = MainLvRedWhen::OnShow;
    std::vector<int32_t> recheck{};       // events after which it checks again whether it shows
    std::vector<int32_t> rered{};         // events after which it refreshes its red point
    bool recheckOnFuncOpen = false;      // also when the function-open data changes
    std::optional<RedNoteNotify> node{};  // the red-dot node its badge follows
    bool badgeCount = false;              // the badge shows the node's count too
    bool plainBadge = false;
    bool redAtStart = false;
    std::string_view window{};            // the window a click opens
    void (*click)(MainLvEntryBtn&) = nullptr;  // the click when it is more than opening the window
    MainLvMake make = nullptr;           // a class of its own (none: MainLvEntryBtn)
    std::string_view maker{};             // an entry another feature makes (MainLevelPageBtnMakers)
};

namespace MainLvEntries {
// Every entry, the page's columns in their order first.
const std::vector<MainLvEntry>& All();
const MainLvEntry* Find(ResDef::FuncType func);
// Makes the entry's button from the column's template under the parent.
MainLevelPageBtnBase* Make(UIWindowBase& owner, const MainLvEntry& entry, Engine::SceneObject* tmpl, Engine::Transform* parent);
}  // namespace MainLvEntries

// An entry button whose whole behaviour is its row.
class MainLvEntryBtn : public MainLevelPageBtnBase {
public:
    explicit MainLvEntryBtn(const MainLvEntry& entry) : m_entry(&entry) {}
    const MainLvEntry& Entry() const { return *m_entry; }

    void RegisterEvent() override;
    void OnCreate() override;
    void InitRedPoint() override;
    void CheckFuncOpen() override;
    void RefreshRedPoint() override;
    void OnClick(MainLevelPageBtnBase*) override;

protected:
    bool Shows() const;

private:
    const MainLvEntry* m_entry;
};

// ---- entries whose whole behaviour is their row

class MainLvRankUIBtn final : public MainLvEntryBtn {
public:
    using MainLvEntryBtn::MainLvEntryBtn;
};

class MainLvSkillsBookBtn final : public MainLvEntryBtn {
public:
    using MainLvEntryBtn::MainLvEntryBtn;
};

class MainLvPageSuperWelfareWheelBtn final : public MainLvEntryBtn {
public:
    using MainLvEntryBtn::MainLvEntryBtn;
    void CheckFuncOpen() override;
    void RefreshRedPoint() override;
    bool CurState() const { return m_curState; }

private:
    // The last check's answer: while neither wheel nor gift is open the point stays as it was.
    bool m_curState = false;
};

class MainLvPageOptionalGiftBtn final : public MainLvEntryBtn {
public:
    using MainLvEntryBtn::MainLvEntryBtn;
};

class MainLvPageNoviceOnlineAwardBtn final : public MainLvEntryBtn {
public:
    using MainLvEntryBtn::MainLvEntryBtn;
};

class MainLvPageSevenDayLoginBtn final : public MainLvEntryBtn {
public:
    using MainLvEntryBtn::MainLvEntryBtn;
};

class MainLvPageHeroWelfareMainBtn final : public MainLvEntryBtn {
public:
    using MainLvEntryBtn::MainLvEntryBtn;
};

class MainLvPageSuperWelfareNewBtn final : public MainLvEntryBtn {
public:
    using MainLvEntryBtn::MainLvEntryBtn;
};

class MainLvPageSevenOptionalGiftBtn final : public MainLvEntryBtn {
public:
    using MainLvEntryBtn::MainLvEntryBtn;
};

class BadgeRecastActBtn final : public MainLvEntryBtn {
public:
    using MainLvEntryBtn::MainLvEntryBtn;
};

class MainLvMoreBtn final : public MainLvEntryBtn {
public:
    using MainLvEntryBtn::MainLvEntryBtn;
};

class MainLvNotifyBtn final : public MainLvEntryBtn {
public:
    using MainLvEntryBtn::MainLvEntryBtn;
};

class MainLvPageBindPhoneBtn final : public MainLvEntryBtn {
public:
    using MainLvEntryBtn::MainLvEntryBtn;
};

class MainLvPageHeroRecruitActBtn final : public MainLvEntryBtn {
public:
    using MainLvEntryBtn::MainLvEntryBtn;
};

// ---- entries with a part of their own

class MainLvPageFriendBtn : public MainLvEntryBtn {
public:
    using MainLvEntryBtn::MainLvEntryBtn;
    void CheckFuncOpen() override;
};

class MainLvMailBtn : public MainLvEntryBtn {
public:
    using MainLvEntryBtn::MainLvEntryBtn;
    void RegisterEvent() override;
    // Its badge follows the mail node, whose own value is whether unread mail waits.
    void RefreshRed();
};

class MainLvPageHolidayActBtn : public MainLvEntryBtn {
public:
    using MainLvEntryBtn::MainLvEntryBtn;
    void RegisterEvent() override;
    void CheckFuncOpen() override;
    void UpdateImg();
};

class MainLvPageQuestionaireBtn : public MainLvEntryBtn {
public:
    using MainLvEntryBtn::MainLvEntryBtn;
    void OnClick(MainLevelPageBtnBase*) override;
};

class MainLvTourBtn : public MainLvEntryBtn {
public:
    using MainLvEntryBtn::MainLvEntryBtn;
    void InitIcon() override;
};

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

class MainLvPageActRankBtn : public MainLevelPageBtnBase {
public:
    void RegisterEvent() override;
    void OnCreate() override;
    void InitRedPoint() override;
    void CheckFuncOpen() override;
    void UpdataIcon();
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

class MainLvPageStoreReviewsActBtn : public MainLevelPageBtnBase {
public:
    void RegisterEvent() override;
    void OnCreate() override;
    void InitRedPoint() override;
    void CheckFuncOpen() override;
    void OnClick(MainLevelPageBtnBase*) override;
};

class FunctionPreviewBtn : public MainLevelPageBtnBase {
public:
    void RegisterEvent() override;
    void OnCreate() override;
    void InitRedPoint() override;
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
