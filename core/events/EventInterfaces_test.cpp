/*
 * Checks the generated event interfaces against a hand-written table of names, groups and event
 * counts, then sends events through them and compares what listeners record. The table tests read
 * ids back through the interned names, so a missing, extra or misplaced event shows up as a wrong
 * count. The sending tests use a fixture with its own manager: a test adds listeners under an
 * event id, calls the interface method on the registered sender and checks the log. Interned ids
 * and GameEvent are shared by the whole process, so the tests compare ids relative to each other
 * and reset GameEvent around its use.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/LogTestFixture.h"
#include "core/events/GameEvent.h"
#include "core/events/RegisterEventInterfaces.h"
#include "core/events/StringId.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"

namespace KyvGame {
namespace {

// One row per event interface: what the registration and the id tables must hold.
struct InterfaceRow {
    std::string_view name;
    // The group expected by this table, written by hand; declaredGroup below is what the interface
    // itself says, and the test compares the two.
    DEventGroup group;
    int events;
    // A function rather than a value, so filling in the rows interns nothing; the call is what
    // builds the interface's id table. It must name the first declared event, because counting
    // starts there.
    int32_t (*firstId)();
    DEventGroup declaredGroup;
    // Hides the interface type behind a plain function pointer, so rows of different interfaces
    // fit in one vector. The lambda in the macro captures nothing, which is what lets it convert.
    bool (*registered)(const DEventMgr&);
};

#define GC_EVENTS_ROW(I, G, N, First)                                                            \
    InterfaceRow {                                                                               \
        #I, DEventGroup::G, N, &I##_Event::First, I::kEventGroup,                               \
            [](const DEventMgr& mgr) { return mgr.GetInterface<I>() != nullptr; }                \
    }

const std::vector<InterfaceRow>& Interfaces() {
    // Built once, at the first call, and shared by the tests that walk it. A new event in an
    // interface needs its N raised here and the totals in the count test adjusted.
    static const std::vector<InterfaceRow> rows = {
        GC_EVENTS_ROW(IActorLogicEvent, GroupLogic, 35, OnMainPlayerNameChange),
        GC_EVENTS_ROW(IADLogic, GroupLogic, 5, OnADDataChange),
        GC_EVENTS_ROW(IBattleLogicEvent, GroupLogic, 26, OnExpChange),
        GC_EVENTS_ROW(ICommLogicEvent, GroupLogic, 1, OnTouchDragEnd),
        GC_EVENTS_ROW(IFuncOpenLogic, GroupLogic, 2, OnFuncOpenDataChange),
        GC_EVENTS_ROW(IGuideLogic, GroupLogic, 7, GuidanceException),
        GC_EVENTS_ROW(IPrivilegeLogic, GroupLogic, 1, OnPrivilegeDataChange),
        GC_EVENTS_ROW(IShengQiLogicEvent, GroupLogic, 4, UpdateShengQiBagData),
        GC_EVENTS_ROW(IShopLogicEvent, GroupLogic, 16, OnHeroBoxSrvDataChange),
        GC_EVENTS_ROW(ITeamLogic, GroupLogic, 4, OnInviteTimeChange),
        GC_EVENTS_ROW(IYueKaLogic, GroupLogic, 5, OnTXZDataChange),
        GC_EVENTS_ROW(IBadgeUI, GroupUI, 3, OnNotifyBadgeData),
        GC_EVENTS_ROW(IBagSystemUI, GroupUI, 2, ShowBagSystemUI),
        GC_EVENTS_ROW(IBattleDebugUI, GroupUI, 7, ShowBattleDebugUI),
        GC_EVENTS_ROW(IBattleUI, GroupUI, 30, ShowBattleMainUI),
        GC_EVENTS_ROW(IBindAccountActUI, GroupUI, 2, ShowBindAccountActUI),
        GC_EVENTS_ROW(IBindPhoneUI, GroupUI, 2, UpdateBindPhoneData),
        GC_EVENTS_ROW(IChatUI, GroupUI, 25, ShowChatVoiceUI),
        GC_EVENTS_ROW(IClimbTowerUI, GroupUI, 6, RefreshClimbTowerUI),
        GC_EVENTS_ROW(ICommUI, GroupUI, 68, ShowWaitUI),
        GC_EVENTS_ROW(IConfirmUI, GroupUI, 2, ShowTipTitleConfirmUI),
        GC_EVENTS_ROW(IDailyChallengeUI, GroupUI, 1, UpdateDailyChallengeUI),
        GC_EVENTS_ROW(IDrawCardUI, GroupUI, 9, ShowDrawCardMainUI),
        GC_EVENTS_ROW(IEliteChallengeUI, GroupUI, 2, OnEliteChallengeDataUpdate),
        GC_EVENTS_ROW(IEquipUI, GroupUI, 5, OnEquipDataUpdate),
        GC_EVENTS_ROW(IFaBaoNewUI, GroupUI, 13, ShowFaBaoNewMainUI),
        GC_EVENTS_ROW(IFBActUI, GroupUI, 2, ShowFBActUI),
        GC_EVENTS_ROW(IFriendUI, GroupUI, 9, ShowFriendUI),
        GC_EVENTS_ROW(IFuncOpenUI, GroupUI, 2, ShowFuncOpenUI),
        GC_EVENTS_ROW(IGuideTaskUI, GroupUI, 3, RefreshGuideTaskData),
        GC_EVENTS_ROW(IHeadSettingUI, GroupUI, 9, ShowHeadSettingUI),
        GC_EVENTS_ROW(IHeroUI, GroupUI, 39, ShowHeroFight),
        GC_EVENTS_ROW(IHolidayActUI, GroupUI, 15, ShowHolidayActUI),
        GC_EVENTS_ROW(ILevelUI, GroupUI, 10, OnSelectLevel),
        GC_EVENTS_ROW(ILoginRewardUI, GroupUI, 5, ShowLoginRewardUI),
        GC_EVENTS_ROW(ILoginUI, GroupUI, 18, ShowMainLogin),
        GC_EVENTS_ROW(IMailUI, GroupUI, 7, SendNewMail),
        GC_EVENTS_ROW(IMissionUI, GroupUI, 13, ShowMissionAchieveUI),
        GC_EVENTS_ROW(IPersonalServiceUI, GroupUI, 5, ShowPersonalServiceUI),
        GC_EVENTS_ROW(IPingLunActUI, GroupUI, 2, ShowPingLunActUI),
        GC_EVENTS_ROW(IPlayerRankUI, GroupUI, 6, ShowPlayerRankUI),
        GC_EVENTS_ROW(IRelayBattleUI, GroupUI, 2, UpdateRelayUI),
        GC_EVENTS_ROW(IShopUI, GroupUI, 18, ShowShopUI),
        GC_EVENTS_ROW(IStyleUI, GroupUI, 11, ShowStyleUI),
        GC_EVENTS_ROW(ITalentPage, GroupUI, 5, OnTalentDataUpdate),
        GC_EVENTS_ROW(ITargetGiftUI, GroupUI, 2, OnTargetGiftUIRealClose),
        GC_EVENTS_ROW(ITeamUI, GroupUI, 5, ShowInviteTeammateUI),
        GC_EVENTS_ROW(ITourUI, GroupUI, 2, OnRefreshTourInfo),
        GC_EVENTS_ROW(IUpPoolUI, GroupUI, 5, UpdateSevenDayChargeData),
        GC_EVENTS_ROW(IVIPUI, GroupUI, 3, UpdateConfig),
        GC_EVENTS_ROW(IWelfareUI, GroupUI, 77, OnCloseTargetGiftUI),
        GC_EVENTS_ROW(IWorldBossUI, GroupUI, 10, OnWorldBossDataUpdate),
        GC_EVENTS_ROW(IYueKaUI, GroupUI, 3, ShowYueKaMainUI),
    };
    return rows;
}

#undef GC_EVENTS_ROW

// The number of events of an interface, read back from the interned names: a table interns all its
// events at once, so they hold consecutive ids.
int CountInternedEvents(const InterfaceRow& row) {
    // Must come before the names are read: this call interns the table that the loop walks.
    int32_t first = row.firstId();
    // The dot closes the interface name, so an interface whose longer name merely begins with this
    // one is not counted.
    std::string prefix = std::string(row.name) + ".";
    int count = 0;
    while (StringId::HashToString(first + count).starts_with(prefix)) ++count;
    // With IADLogic starting at id f, the names at f to f + 4 match and f + 5 does not, which
    // gives 5. Starting from its third event, AdWatchNotify, would give only 3.
    return count;
}

TEST(EventInterfaces, FiftyThreeInterfacesWithFiveHundredSeventyOneEvents) {
    DEventMgr mgr;
    RegisterEventInterface_Logic::Register(mgr);
    RegisterEventInterface_UI::Register(mgr);

    // Indexed by the numeric value of DEventGroup, UI at 0 and Logic at 1; a further group would
    // need a larger array.
    int interfaces[2] = {0, 0};
    int events[2] = {0, 0};
    for (const InterfaceRow& row : Interfaces()) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_TRUE(row.registered(mgr));
        EXPECT_EQ(row.declaredGroup, row.group);
        EXPECT_EQ(CountInternedEvents(row), row.events);
        // The id just before must belong to something else. Otherwise the row names an event that
        // is not the first, and the count above has missed those ahead of it.
        EXPECT_EQ(StringId::HashToString(row.firstId() - 1).starts_with(std::string(row.name) + "."), false);
        int g = static_cast<int>(row.group);
        ++interfaces[g];
        // Adds the table's number, not the counted one; the check above ties the two together for
        // each interface.
        events[g] += row.events;
    }
    int logic = static_cast<int>(DEventGroup::GroupLogic);
    int ui = static_cast<int>(DEventGroup::GroupUI);
    // The totals catch a row dropped from the table, which the loop cannot notice: 11 + 42 = 53
    // interfaces and 106 + 465 = 571 events.
    EXPECT_EQ(interfaces[logic], 11);
    EXPECT_EQ(events[logic], 106);
    EXPECT_EQ(interfaces[ui], 42);
    EXPECT_EQ(events[ui], 465);
    EXPECT_EQ(events[logic] + events[ui], 571);
}

TEST(EventInterfaces, EachGroupRegistersOnlyItsOwnInterfacesAndOnlyOnce) {
    DEventMgr mgr;
    RegisterEventInterface_Logic::Register(mgr);
    EXPECT_NE(mgr.GetInterface<IADLogic>(), nullptr);
    EXPECT_EQ(mgr.GetInterface<ICommUI>(), nullptr);
    // The repeated registration throws at the first interface already present and leaves the
    // existing entry in place, so the same manager can still take the UI group afterwards.
    EXPECT_THROW(RegisterEventInterface_Logic::Register(mgr), std::logic_error);
    RegisterEventInterface_UI::Register(mgr);
    EXPECT_NE(mgr.GetInterface<ICommUI>(), nullptr);
}

TEST(EventInterfaces, GameEventFindsEverySenderAfterInit) {
    // GameEvent is process-wide, so an earlier test may have left it initialised; without this
    // reset the null check below would depend on test order.
    GameEvent::ResetForTests();
    EXPECT_EQ(GameEvent::Get<ILoginUI>(), nullptr);
    GameEvent::Init();
    for (const InterfaceRow& row : Interfaces()) EXPECT_TRUE(row.registered(GameEvent::Mgr())) << row.name;
    EXPECT_NE(GameEvent::Get<ILoginUI>(), nullptr);
    // The process-wide start-up test registers the groups itself.
    GameEvent::ResetForTests();
}

TEST(EventInterfaces, FirstUseOfAnIdInternsItsWholeTable) {
    // Whatever ran before, the advert events sit in declaration order around the one read first.
    int32_t watch = IADLogic_Event::AdWatchNotify();
    // Offsets from the id read first are used because absolute ids depend on what was interned
    // earlier. AdWatchNotify is third of five, so the first event is at watch - 2 and the last at
    // watch + 2.
    EXPECT_EQ(StringId::HashToString(watch - 2), "IADLogic.OnADDataChange");
    EXPECT_EQ(StringId::HashToString(watch), "IADLogic.AdWatchNotify");
    EXPECT_EQ(IADLogic_Event::OnLimitTimeDataChange(), watch + 2);
    EXPECT_EQ(StringId::HashToString(IShopLogicEvent_Event::OnBuyShopItemSucc()), "IShopLogicEvent.OnBuyShopItemSucc");
}

// A window-like listener that records what it hears.
struct Listener : EventOwner {
    // Borrowed: the vector must outlive the listener. Several listeners share one log, so its
    // order is the order of the calls.
    std::vector<std::string>* log;
    std::string name;
    Listener(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void Say(const std::string& what) { log->push_back(name + ":" + what); }

    void OnNothing() { Say("-"); }
    void OnInt(int32_t v) { Say(std::to_string(v)); }
    // The "u" keeps an unsigned argument apart from a signed one in the log: 7 is written as "u7"
    // here and as "7" by OnInt.
    void OnUInt(uint32_t v) { Say("u" + std::to_string(v)); }
    void OnCurrency(ResDef::CurrencyType type, uint32_t oldVal, uint32_t newVal) {
        Say(std::to_string(static_cast<int32_t>(type)) + "," + std::to_string(oldVal) + "," + std::to_string(newVal));
    }
    void OnRank(net::CSRankIDCommonList type, net::CSRankIDCommonList subType, bool showActivityRank, bool needInit) {
        Say(std::to_string(static_cast<int32_t>(type)) + "," + std::to_string(static_cast<int32_t>(subType)) + "," +
            (showActivityRank ? "T" : "F") + (needInit ? "T" : "F"));
    }
};

// Gives each test a manager of its own with both groups registered, so listeners left behind by
// one test are not heard in the next. The event ids are still the process-wide ones.
class GeneratedSenderTest : public testing::DLogTest {
protected:
    void SetUp() override {
        DLogTest::SetUp();
        RegisterEventInterface_Logic::Register(m_mgr);
        RegisterEventInterface_UI::Register(m_mgr);
    }
    template <class I>
    I& Get() {
        return *m_mgr.GetInterface<I>();
    }
    bool Add(int32_t id, const EventListener& l) { return m_mgr.GetDispatcher().AddListener(id, l); }
    void Remove(int32_t id, const EventListener& l) { m_mgr.GetDispatcher().RemoveListener(id, l); }

    DEventMgr m_mgr;
    std::vector<std::string> m_log;
};

TEST_F(GeneratedSenderTest, SeveralArgumentsArriveInOrder) {
    Listener a(&m_log, "a");
    Add(IActorLogicEvent_Event::OnMainPlayerCurrencyChange(), EventListener::Method(&a, &Listener::OnCurrency));
    Add(IPlayerRankUI_Event::ShowPlayerRankUI(), EventListener::Method(&a, &Listener::OnRank));
    // The enumerations have a fixed underlying type, so any int32_t value can be cast to them
    // without naming an enumerator.
    Get<IActorLogicEvent>().OnMainPlayerCurrencyChange(static_cast<ResDef::CurrencyType>(3), 100, 250);
    Get<IPlayerRankUI>().ShowPlayerRankUI(static_cast<net::CSRankIDCommonList>(7), static_cast<net::CSRankIDCommonList>(2),
                                          true, false);
    EXPECT_EQ(m_log, (std::vector<std::string>{"a:3,100,250", "a:7,2,TF"}));
}

TEST_F(GeneratedSenderTest, OnlyListenersWithTheDeclaredTypesHear) {
    Listener asInt(&m_log, "int"), asUInt(&m_log, "uint"), none(&m_log, "none");
    int32_t id = IShopLogicEvent_Event::OnBuyShopItemSucc();
    // All three listeners sit under the same id but have different signatures: (int32_t),
    // (uint32_t) and no parameters. A send matches the exact decayed types, with no conversion
    // from int to uint, so only the first hears the 7.
    Add(id, EventListener::Method(&asInt, &Listener::OnInt));
    Add(id, EventListener::Method(&asUInt, &Listener::OnUInt));
    Add(id, EventListener::Method(&none, &Listener::OnNothing));
    Get<IShopLogicEvent>().OnBuyShopItemSucc(7);
    Get<IShopLogicEvent>().OnShopDataChange();  // nobody listens
    EXPECT_EQ(m_log, std::vector<std::string>{"int:7"});
}

TEST_F(GeneratedSenderTest, SameNamedEventsOfTwoInterfacesStayApart) {
    Listener comm(&m_log, "comm"), confirm(&m_log, "confirm"), welfare(&m_log, "welfare"), holiday(&m_log, "holiday");
    Listener level(&m_log, "level"), gift(&m_log, "gift");
    Add(ICommUI_Event::CloseTipTitleConfirmUI(), EventListener::Method(&comm, &Listener::OnNothing));
    Add(IConfirmUI_Event::CloseTipTitleConfirmUI(), EventListener::Method(&confirm, &Listener::OnNothing));
    Add(IWelfareUI_Event::UpdataTotalChargeData(), EventListener::Method(&welfare, &Listener::OnNothing));
    Add(IHolidayActUI_Event::UpdataTotalChargeData(), EventListener::Method(&holiday, &Listener::OnNothing));
    // The same name with different parameters: no argument in ILevelUI, a uint in IWelfareUI.
    Add(ILevelUI_Event::OnTargetGiftUIClose(), EventListener::Method(&level, &Listener::OnNothing));
    Add(IWelfareUI_Event::OnTargetGiftUIClose(), EventListener::Method(&gift, &Listener::OnUInt));

    // The sends run in a different order from the registrations, so the log shows which listener
    // each send reached. An id shared by two same-named events would add an entry or put one out
    // of place.
    Get<IConfirmUI>().CloseTipTitleConfirmUI();
    Get<IHolidayActUI>().UpdataTotalChargeData();
    Get<IWelfareUI>().OnTargetGiftUIClose(12);
    Get<ICommUI>().CloseTipTitleConfirmUI();
    Get<IWelfareUI>().UpdataTotalChargeData();
    Get<ILevelUI>().OnTargetGiftUIClose();
    EXPECT_EQ(m_log, (std::vector<std::string>{"confirm:-", "holiday:-", "gift:u12", "comm:-", "welfare:-", "level:-"}));
    EXPECT_EQ(StringId::HashToString(IConfirmUI_Event::ShowTipTitleConfirmUI()), "IConfirmUI.ShowTipTitleConfirmUI");
    EXPECT_NE(ICommUI_Event::AdWatchNotify(), IADLogic_Event::AdWatchNotify());
}

TEST_F(GeneratedSenderTest, AListenerRemovedDuringTheSendIsStillCalledThenGone) {
    Listener first(&m_log, "first"), second(&m_log, "second");
    int32_t id = ILoginUI_Event::ShowMainLogin();
    Get<ILoginUI>().ShowMainLogin();  // no listener yet: nothing happens
    auto removeSecond = [&] {
        m_log.push_back("remove");
        // A newly made listener is enough to remove the registered one, since equality compares
        // the object, the method's type and the method itself.
        Remove(id, EventListener::Method(&second, &Listener::OnNothing));
    };
    // Added first so that it runs before second's turn; the removal then happens while that call
    // is still pending.
    Add(id, EventListener::Callable(&first, removeSecond));
    Add(id, EventListener::Method(&second, &Listener::OnNothing));
    Get<ILoginUI>().ShowMainLogin();
    EXPECT_EQ(m_log, (std::vector<std::string>{"remove", "second:-"}));
    m_log.clear();
    Get<ILoginUI>().ShowMainLogin();
    // The removal took effect once the earlier send was over. The callable still runs and now
    // tries to remove a listener that is no longer there.
    EXPECT_EQ(m_log, std::vector<std::string>{"remove"});
    EXPECT_TRUE(m_sink->events.empty());  // the second removal, inside a send, is silent
}

TEST_F(GeneratedSenderTest, AListenerWhoseOwnerDiesDuringTheSendIsSkipped) {
    std::vector<std::string> log;
    // Held on the heap so that a listener can destroy it in the middle of a send. The log is
    // declared earlier and therefore outlives it.
    auto doomed = std::make_unique<Listener>(&log, "doomed");
    Listener killer(&log, "killer");
    int32_t id = IBattleUI_Event::OnHeroRelive();
    // The argument is unused but has to be declared: without the uint32_t the signature would
    // differ from the event's and this callable would not be called.
    Add(id, EventListener::Callable(&killer, [&](uint32_t) { doomed.reset(); }));
    Add(id, EventListener::Method(doomed.get(), &Listener::OnUInt));
    Get<IBattleUI>().OnHeroRelive(4);
    // Unlike a removed listener, one whose owner has died must not be called, as its target no
    // longer exists. The listener shares ownership of the liveness flag, so the flag can still be
    // read after the owner is gone.
    EXPECT_TRUE(log.empty());
}

TEST_F(GeneratedSenderTest, ValueRecordsArriveAsCopiesAndCallbacksCanBeCalledLater) {
    std::vector<Engine::Vector3> seen;
    int32_t id = IBattleLogicEvent_Event::DisplayActorDieResEff();
    // Taking the record by value copies it, because the dispatch hands class types over by const
    // reference. With a null owner there is no liveness token, so the captured locals must live
    // through every send.
    Add(id, EventListener::Callable(nullptr, [&](Engine::Vector3 pos, bool isBoss) {
            EXPECT_TRUE(isBoss);
            pos.x = 99;  // changes this listener's copy only
            seen.push_back(pos);
        }));
    // Has the same signature as the listener above, since const and references are stripped. Both
    // have a null owner, yet they count as two listeners because each lambda expression has its
    // own type.
    Add(id, EventListener::Callable(nullptr, [&](const Engine::Vector3& pos, bool) { seen.push_back(pos); }));
    Get<IBattleLogicEvent>().DisplayActorDieResEff(Engine::Vector3(1, 2, 3), true);
    // Stops the test here if a listener was missed, since the lines below index both elements.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].x, 99);
    EXPECT_EQ(seen[1].x, 1);
    EXPECT_EQ(seen[1].z, 3);

    std::function<void()> kept;
    Add(ICommUI_Event::ShowWaitUITip(), EventListener::Callable(nullptr, [&](uint32_t echoSeq, const std::string& tip,
                                                                           std::function<void()> onWaiting) {
            EXPECT_EQ(echoSeq, 17u);
            EXPECT_EQ(tip, "wait");
            // Moves from this listener's own by-value copy, so the sender's callback is untouched
            // and kept stays usable after the send returns.
            kept = std::move(onWaiting);
        }));
    int waited = 0;
    Get<ICommUI>().ShowWaitUITip(17, "wait", [&] { ++waited; });
    // An assertion, because calling an empty std::function would throw.
    ASSERT_TRUE(kept);
    kept();
    EXPECT_EQ(waited, 1);
}

}  // namespace
}  // namespace KyvGame
