// The chat system's store: pushes in, lists, unread counts and events out; the send answer and the
// world cool-down; the report cool-down; what a logout clears.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/app/GameApp.h"
#include "core/util/TimeUtil.h"
#include "engine/Time.h"
#include "features/chat/ChatTestUtil.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/framework/kit/RichTextItem.h"

namespace KyvGame::ChatTest {
namespace {

class ChatSysTest : public ChatFixture {};

// The loop sends one message more than before says. With 60, 61 messages go out and all stay; with
// 61, 62 go out and the oldest is dropped, so the first line left is the one at opening + 2.
TEST_F(ChatSysTest, ChannelListKeepsAtMostSixtyOneMessages) {
    struct Case {
        int before;
        size_t after;
        uint32_t firstTime;
    };
    for (const Case& c : {Case{60, 61, kOpenTime + 1}, Case{61, 61, kOpenTime + 2}}) {
        // The second case counts from an empty store, so the lines of the first must go.
        Sys().ResetForTests();
        for (int i = 0; i <= c.before; ++i) {
            Line l;
            // Different times let the front line tell which message was dropped.
            l.time = kOpenTime + 1 + static_cast<uint32_t>(i);
            Notify({l});
        }
        const auto& world = Sys().GetChatData(kChatWorld);
        EXPECT_EQ(world.size(), c.after) << c.before;
        EXPECT_EQ(world.front().time, c.firstTime) << c.before;
        EXPECT_EQ(Sys().GetHomePageChatData().size(), c.after) << c.before;
    }
}

// 3,000 private messages in one second from 1,500 partners, then 1,000 from one: what is held stays
// under the bounds all the way (so each push costs a bounded amount), the newest partners are kept and
// the unread count still counts every line.
TEST_F(ChatSysTest, APrivateFloodStaysWithinItsBounds) {
    // 61, not 60: a list is trimmed before the append.
    const size_t limit = static_cast<size_t>(ChatSys::kChatMsgLimitNum) + 1;
    // Sends count messages in batches of ten and checks the bounds after every batch, so a bound
    // passed only for a while is noticed too. A failed ASSERT leaves this lambda, not the whole
    // test.
    auto push = [&](uint64_t firstRole, int count, bool oneRole) {
        for (int i = 0; i < count; i += 10) {
            std::vector<Line> lines(10);
            for (int k = 0; k < 10; ++k) {
                lines[static_cast<size_t>(k)].channel = kChatPrivate;
                // Halving the running index gives each partner two messages in a row: 3000
                // messages reach roles 1000 to 2499.
                lines[static_cast<size_t>(k)].role = oneRole ? firstRole : firstRole + static_cast<uint64_t>((i + k) / 2);
                // All messages share one second. Ids can then differ only through the walk in
                // GetChatId, and the quietest partner can be told only by arrival order.
                lines[static_cast<size_t>(k)].time = kOpenTime + 5;
            }
            Notify(lines);
            ASSERT_LE(Sys().GetPrivateChannalListData().size(), ChatSys::kMaxPrivateChats);
            // UINT64_MAX matches no role used here, so no unread list is left out of the count.
            ASSERT_LE(static_cast<size_t>(Sys().UnAllReadCount(UINT64_MAX)), ChatSys::kMaxPrivateChats);
            // 100 conversations of 61 lines allow 6100 ids. An id not released with its line would
            // pass this bound sooner or later.
            ASSERT_LE(Sys().ChatIdCount(), ChatSys::kMaxPrivateChats * limit);
            // Each push starts the list anew, so it holds no more than the ten lines just sent.
            ASSERT_LE(Sys().LastInfoList().size(), 10u);
        }
    };
    push(1000, 3000, false);
    // 1500 partners compete for 100 places, so 2400 to 2499 remain and the first one is long gone.
    EXPECT_EQ(Sys().GetPrivateChatData(1000), nullptr);
    ASSERT_NE(Sys().GetPrivateChatData(2499), nullptr);
    // Dropping other partners must leave the unread lines of a kept one alone.
    EXPECT_EQ(Sys().UnReadCount(2499), 2);
    push(77, 1000, true);
    ASSERT_NE(Sys().GetPrivateChatData(77), nullptr);
    EXPECT_EQ(Sys().GetPrivateChatData(77)->size(), limit);
    // The unread lines past the list are counted, not kept.
    EXPECT_EQ(Sys().UnReadCount(77), 1000);
    // Id 0 has to clear the overflow count with the list; otherwise 939 would remain. The
    // conversation itself stays, so its ids stay taken.
    Sys().RemoveUnRead(77, 0);
    EXPECT_EQ(Sys().UnReadCount(77), 0);
    EXPECT_LE(Sys().ChatIdCount(), ChatSys::kMaxPrivateChats * limit);
    // Every line held keeps an id of its own.
    std::set<uint32_t> ids;
    // insert reports false for a value already present, so a shared id fails here.
    for (const ChatData& d : *Sys().GetPrivateChatData(77)) EXPECT_TRUE(ids.insert(d.chatId).second) << d.chatId;
}

// No push arrives in between to empty the last-batch list, so trimming alone has to keep it at 61
// through 4000 lines.
TEST_F(ChatSysTest, ABroadcastFloodKeepsOnlyTheNewestSystemLines) {
    const size_t limit = static_cast<size_t>(ChatSys::kChatMsgLimitNum) + 1;
    for (int i = 0; i < 4000; ++i) {
        Sys().AddSystemChatData("line " + std::to_string(i));
        ASSERT_LE(Sys().LastInfoList().size(), limit);
    }
    EXPECT_EQ(Sys().GetChatData(kChatSystem).size(), limit);
    EXPECT_EQ(Sys().LastInfoList().size(), limit);
    EXPECT_EQ(Sys().LastInfoList().back().chatText, "line 3999");
    // Notices skip the unread lists, so even a flood leaves the shared channel count at 0.
    EXPECT_EQ(Sys().UnReadCount(0), 0);
}

// Six entries go in and four are stored. The one with neither text nor voice and the one from
// blocked role 66 drop out; the voice message, the own message and both private ones remain.
TEST_F(ChatSysTest, NotificationEntriesAreFilteredAndCounted) {
    blocked = {66};
    Line empty;
    empty.text.clear();
    Line voice;
    voice.text.clear();
    // Text is cleared but a voice address is set, which is enough for the entry to be kept.
    voice.voiceUrl = "https://voice.example/a.amr";
    Line fromBlocked;
    fromBlocked.role = 66;
    Line own;
    own.role = kSelf;
    Line privateRead;
    privateRead.channel = kChatPrivate;
    privateRead.role = 9;
    // A read flag keeps the line out of the unread list, not out of the conversation.
    privateRead.isRead = 1;
    Line privateNew;
    privateNew.channel = kChatPrivate;
    privateNew.role = 9;
    Notify({empty, voice, fromBlocked, own, privateRead, privateNew});

    EXPECT_EQ(Sys().LastInfoList().size(), 4u);  // voice, own, both private
    EXPECT_EQ(Sys().GetChatData(kChatWorld).size(), 2u);
    ASSERT_NE(Sys().GetPrivateChatData(9), nullptr);
    EXPECT_EQ(Sys().GetPrivateChatData(9)->size(), 2u);
    EXPECT_EQ(Sys().UnReadCount(0), 1);  // the voice message; the own one is not counted
    EXPECT_EQ(Sys().UnReadCount(9), 1);  // the read-flagged one is not counted
    EXPECT_EQ(heard["SendChatInfo"], 1);
    // Two private lines were stored, yet the event is heard once, because it is raised after the
    // whole batch.
    EXPECT_EQ(heard["OnPrivateChatUpdate"], 1);
    EXPECT_EQ(heard["OnWorldChatUpdate"], 1);
    EXPECT_EQ(heard["AddChatDetailMsg"], 1);

    // The own message was the later of the two world entries, so it is the last line.
    const ChatData& mine = Sys().GetChatData(kChatWorld).back();
    EXPECT_TRUE(mine.isSelfSend);
    EXPECT_TRUE(mine.isSender);
    EXPECT_EQ(mine.senderData.roleId, kSelf);
    EXPECT_EQ(mine.senderData.roleName, "Tester");
}

// Two ways to be turned away: an answer code that refuses the push, which shows a tip, and a push
// with no current player.
TEST_F(ChatSysTest, ARefusedOrEarlyNotificationStoresNothing) {
    Notify({Line{}}, 20010051);
    EXPECT_TRUE(Sys().GetHomePageChatData().empty());
    EXPECT_EQ(Tips().size(), 1u);
    DataCenterSys::Instance().SetCurPlayerData(nullptr);
    Notify({Line{}});
    EXPECT_TRUE(Sys().GetHomePageChatData().empty());
    // Covers both pushes, since neither may announce new lines.
    EXPECT_EQ(heard["AddChatDetailMsg"], 0);
}

// All three messages have offset 50, so the first gets 50 and the walk gives the others 51 and 52.
TEST_F(ChatSysTest, ChatIdsFollowTheOpeningTimeAndStayDistinct) {
    Line a;
    a.time = kOpenTime + 50;
    Notify({a, a, a});
    const auto& world = Sys().GetChatData(kChatWorld);
    ASSERT_EQ(world.size(), 3u);
    EXPECT_EQ(world[0].chatId, 50u);
    EXPECT_EQ(world[1].chatId, 51u);
    EXPECT_EQ(world[2].chatId, 52u);
    // Private messages of the same second take their own ids too, so a translation finds one row.
    Line p = a;
    p.channel = kChatPrivate;
    // The private message shares the id set with the world lines and continues the run at 53.
    Notify({p});
    EXPECT_EQ(Sys().GetPrivateChatData(7)->back().chatId, 53u);
}

// Follows the unread lists of two partners, 8 with two lines and 9 with one, from the first push
// until partner 8 has none left.
TEST_F(ChatSysTest, UnreadQuestionsAndRemoval) {
    // A world message lands under key 0, which the private questions must ignore.
    Notify({Line{}});
    EXPECT_FALSE(Sys().HasUnReadPrivateChatData());
    EXPECT_EQ(Sys().UnAllPrivateReadCount(), 0);
    Line p1 = L(kChatPrivate, kOpenTime + 10, 8, "a");
    Line p2 = L(kChatPrivate, kOpenTime + 20, 9, "b");
    Line p3 = L(kChatPrivate, kOpenTime + 30, 8, "c");
    Notify({p1, p2, p3});
    EXPECT_TRUE(Sys().HasUnReadPrivateChatData());
    EXPECT_EQ(Sys().UnAllPrivateReadCount(), 3);
    // Two partners here against three messages above: this query counts lists, the other one
    // lines.
    EXPECT_EQ(Sys().UnAllReadCount(0), 2);
    // The newest unread of each conversation, oldest first.
    const auto last = Sys().GetUnReadLastPrivateChatData();
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0].chatText, "b");
    EXPECT_EQ(last[1].chatText, "c");
    // The unread query names the oldest line held, which here is also the conversation's first.
    EXPECT_EQ(Sys().GetUnReadChatData(8), Sys().GetPrivateChatData(8)->front().chatId);

    heard.clear();
    // An id nobody holds removes nothing, but the event is still raised.
    Sys().RemoveUnRead(8, 999);
    EXPECT_EQ(heard["OnRemoveUnReadChatData"], 1);
    EXPECT_EQ(Sys().UnReadCount(8), 2);
    // Removes line "a" by its id, leaving "c" as the only unread line.
    Sys().RemoveUnRead(8, Sys().GetUnReadChatData(8));
    EXPECT_EQ(Sys().UnReadCount(8), 1);
    Sys().RemoveUnRead(8, 0);
    EXPECT_FALSE(Sys().HasUnReadPrivateChatData(8));
    // One event for each of the three removals, including the one without a match.
    EXPECT_EQ(heard["OnRemoveUnReadChatData"], 3);
}

// Before any message the summary consists of the world row alone, with no text.
TEST_F(ChatSysTest, SummariesSortNewestFirstAndShowTheWorldPlaceholder) {
    auto channels = Sys().GetChannalListData();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].chatType, kChatWorld);
    EXPECT_TRUE(channels[0].chatText.empty());
    // The offsets 10, 20 and 30 differ from the expected order, so the rows come out right only if
    // they are sorted across world and private lines.
    Notify({L(kChatPrivate, kOpenTime + 10, 8, "old"), L(kChatWorld, kOpenTime + 20, 5, "w"), L(kChatPrivate, kOpenTime + 30, 9, "new")});
    channels = Sys().GetChannalListData();
    ASSERT_EQ(channels.size(), 3u);
    EXPECT_EQ(channels[0].chatText, "new");
    EXPECT_EQ(channels[1].chatText, "w");
    EXPECT_EQ(channels[2].chatText, "old");
    ChatData shown;
    // The last real-time line is the private "new", so it answers directly and the conversations
    // need not be sorted.
    ASSERT_TRUE(Sys().GetCurrPrivateShowData(shown));
    EXPECT_EQ(shown.chatText, "new");
}

// Covers opening, opening again, a blocked partner and removal, with one world message to show
// what a removal does to other channels.
TEST_F(ChatSysTest, ConversationsOpenOnceRefuseBlockedAndDeleteEverythingRealtime) {
    ChatBaseData party;
    party.roleId = 12;
    party.roleName = "Pal";
    Sys().CreatePrivateChatChannal(party, kChatPrivate);
    ASSERT_NE(Sys().GetPrivateChatData(12), nullptr);
    // Nothing was said yet, so the front line is the placeholder, which carries the partner's
    // data.
    EXPECT_EQ(Sys().GetPrivateChatData(12)->front().receiverData.roleName, "Pal");
    Notify({L(kChatPrivate, kOpenTime + 5, 12, "yo")});
    Sys().CreatePrivateChatChannal(party, kChatPrivate);
    // The placeholder and "yo": opening the conversation a second time added nothing.
    EXPECT_EQ(Sys().GetPrivateChatData(12)->size(), 2u);

    blocked = {13};
    party.roleId = 13;
    Sys().CreatePrivateChatChannal(party, kChatPrivate);
    EXPECT_EQ(Sys().GetPrivateChatData(13), nullptr);
    EXPECT_EQ(Tips().back(), Text(20070016));

    Notify({Line{}});
    // Drops the events heard so far, so the counts below come from the removal alone.
    heard.clear();
    Sys().RemovePrivateChatChannal(12);
    EXPECT_EQ(Sys().GetPrivateChatData(12), nullptr);
    EXPECT_TRUE(Sys().GetHomePageChatData().empty());  // the world message went too
    // Removal empties the shared real-time list but not the channel's own.
    EXPECT_EQ(Sys().GetChatData(kChatWorld).size(), 1u);
    EXPECT_FALSE(Sys().HasUnReadPrivateChatData(12));
    EXPECT_EQ(heard["AddChatDetailMsg"], 1);
    EXPECT_EQ(heard["OnPrivateChatUpdate"], 1);
}

// The markup must come back unchanged: system text is stored as given.
TEST_F(ChatSysTest, SystemLinesAreStoredButNotUnread) {
    Sys().AddSystemChatData("<color=#ff0000>server notice</color>");
    const auto& sys = Sys().GetChatData(kChatSystem);
    ASSERT_EQ(sys.size(), 1u);
    EXPECT_TRUE(sys[0].showAsSys);
    EXPECT_EQ(sys[0].chatText, "<color=#ff0000>server notice</color>");
    EXPECT_EQ(Sys().UnReadCount(0), 0);
    EXPECT_EQ(heard["AddChatDetailMsg"], 1);
}

TEST_F(ChatSysTest, SendAnswerRunsTheCallbackOnceAndStartsTheWorldCoolDown) {
    // Reads the world interval from the tables; the cases below need it to be 10.
    Sys().OnInit();
    ASSERT_EQ(Sys().TotalLocalWorldSendIntervalTime(), 10);
    struct Case {
        uint32_t channel;
        int32_t ret;
        int calls;
        int32_t left;
    };
    // An accepted send on the system channel runs the callback without a cool-down, a refused one
    // on the world channel does neither, and an accepted one there does both and starts at 10.
    for (const Case& c : {Case{kChatSystem, 0, 1, 0}, Case{kChatWorld, 20010051, 0, 0}, Case{kChatWorld, 0, 1, 10}}) {
        int calls = 0;
        Sys().curChatChannel(c.channel);
        Sys().SendChatMsgReq(ChatMsgParam(c.channel, "x"), [&calls] { ++calls; });
        SendAnswer(c.ret);
        if (c.ret == 0) SendAnswer(0);  // a second answer finds no callback
        EXPECT_EQ(calls, c.calls) << c.channel << " " << c.ret;
        EXPECT_EQ(Sys().ShowLocalWorldSendResidueIntervalTime(), c.left) << c.channel << " " << c.ret;
    }
    // Runs frames at the longest step the engine allows. Two or three ticks may have passed by
    // then, so both 8 and 7 are accepted.
    for (int i = 0; i < 2; ++i) Frames(4, Engine::Time::maximumDeltaTime());
    EXPECT_LE(Sys().ShowLocalWorldSendResidueIntervalTime(), 8);
    EXPECT_GE(Sys().ShowLocalWorldSendResidueIntervalTime(), 7);
}

// The time is written straight into the save record, so the first check passes only if the system
// loads it from there.
TEST_F(ChatSysTest, ReportCoolDownCountsFromTheStoredTime) {
    const int64_t now = 1700000000;
    SetServerNow(now);
    ChatSaveData& save = ClientSaveData::Instance().GetSaveData<ChatSaveData>();
    save.LastReportTime = static_cast<int32_t>(now - 120);
    EXPECT_FALSE(Sys().CheckReportCD());
    // The report was 120 seconds ago and 180 are left, which makes the configured wait 300
    // seconds.
    EXPECT_EQ(Tips().back(), TextConfigMgr::Instance().GetText(20070032, std::array<FormatArg, 1>{FormatArg(180)}));
    // A new role of the same device still waits.
    Sys().OnRoleLogout();
    EXPECT_FALSE(Sys().CheckReportCD());
    // Now exactly 300 seconds have passed; the limit itself already allows a report.
    SetServerNow(now + 180);
    EXPECT_TRUE(Sys().CheckReportCD());
}

// Puts something into the state a logout has to clear, and a report time into the state it has to
// keep.
TEST_F(ChatSysTest, LogoutClearsTheRoleButKeepsTheReportTime) {
    Notify({Line{}, L(kChatPrivate, kOpenTime + 9, 8, "p")});
    Sys().AddUnSendText(ChatInputType::Chat, "half typed");
    Sys().curChatRoleId = 8;
    Sys().curChatChannel(kChatPrivate);
    int calls = 0;
    Sys().SendChatMsgReq(ChatMsgParam(kChatWorld, "x"), [&calls] { ++calls; });
    SetServerNow(1700000000);
    ClientSaveData::Instance().GetSaveData<ChatSaveData>().LastReportTime = 1700000000 - 10;
    // Reading the time also loads it into the system's own member, so the check after the logout
    // covers the cached value.
    EXPECT_EQ(Sys().LastReportTime(), 1700000000 - 10);

    Sys().OnRoleLogout();
    EXPECT_TRUE(Sys().GetHomePageChatData().empty());
    EXPECT_TRUE(Sys().GetChatData(kChatWorld).empty());
    EXPECT_EQ(Sys().GetPrivateChatData(8), nullptr);
    EXPECT_EQ(Sys().UnReadCount(0), 0);
    EXPECT_FALSE(Sys().HasUnReadPrivateChatData());
    EXPECT_EQ(Sys().curChatChannel(), kChatSystem);
    EXPECT_EQ(Sys().GetUnSendText(ChatInputType::Chat), "");
    EXPECT_EQ(Sys().curChatRoleId, 0u);
    // The answer to the first role's send arrives after the logout and must find the slot empty.
    SendAnswer(0);
    EXPECT_EQ(calls, 0);  // the old role's callback is gone
    EXPECT_EQ(Sys().LastReportTime(), 1700000000 - 10);
    // The next role starts with fresh ids.
    Line again;
    again.time = kOpenTime + 100;
    Notify({again});
    EXPECT_EQ(Sys().GetChatData(kChatWorld).back().chatId, 100u);
}

// The role logout as the data centre runs it (through the logic systems): every store of the first
// role is read back through its own query.
TEST_F(ChatSysTest, TheDataCentresLogoutLeavesNothingOfTheFirstRole) {
    DataCenterRegistry registry;
    DataCenterSys centre(registry);
    ASSERT_TRUE(centre.OnInit());
    // Registers the chat system with the app, so the data centre's cleaning can reach its logout.
    GameApp::Instance().AddLogicSys(Sys());
    auto role = std::make_unique<PlayerData>();
    role->roleid = kSelf;
    centre.SetCurPlayerData(std::move(role));
    // GetChatId reads the opening time from the shared instance, not from the local centre, so it
    // is set there.
    DataCenterSys::Instance().SvrOpenTime = kOpenTime;
    // fill puts data into one store and holds asks that store's own query whether the data is
    // there. A new store kept per role belongs in the table below.
    struct Row {
        const char* store;
        std::function<void()> fill;
        std::function<bool()> holds;
    };
    const std::vector<Row> rows = {
        {"world channel", [] { Notify({Line{}}); }, [] { return !Sys().GetChatData(kChatWorld).empty(); }},
        {"real-time list", [] { Notify({Line{}}); }, [] { return !Sys().GetHomePageChatData().empty(); }},
        {"system channel", [] { Sys().AddSystemChatData("notice"); }, [] { return !Sys().GetChatData(kChatSystem).empty(); }},
        {"conversations", [] { Notify({L(kChatPrivate, kOpenTime + 3, 8, "p")}); }, [] { return Sys().GetPrivateChatData(8) != nullptr; }},
        {"unread", [] { Notify({L(kChatPrivate, kOpenTime + 4, 9, "q")}); }, [] { return Sys().HasUnReadPrivateChatData(); }},
        {"unsent text", [] { Sys().AddUnSendText(ChatInputType::Chat, "typed"); }, [] { return !Sys().GetUnSendText(ChatInputType::Chat).empty(); }},
        {"partner", [] { Sys().curChatRoleId = 8; }, [] { return Sys().curChatRoleId != 0; }},
        {"channel", [] { Sys().curChatChannel(kChatWorld); }, [] { return Sys().curChatChannel() != kChatSystem; }},
    };
    // Everything is filled first, so one logout has to clear all stores together.
    for (const Row& r : rows) r.fill();
    // Shows that each query can see its data; without this, the false results after the logout
    // would prove nothing.
    for (const Row& r : rows) EXPECT_TRUE(r.holds()) << r.store;
    centre.CleanClientData();
    for (const Row& r : rows) EXPECT_FALSE(r.holds()) << r.store;
}

// ---- records

TEST_F(ChatSysTest, ReceivedRecordsNameTheirParties) {
    // A record counts as the player's own either by role id or by the sender flag; head 0 marks a
    // custom picture.
    struct Case {
        uint64_t role;
        uint8_t isSender;
        uint16_t head;
        bool self;
    };
    // The first case is a received message, the second is own through the role id, and the third
    // is own through the flag although the role is 7.
    for (const Case& c : {Case{7, 0, 3, false}, Case{kSelf, 0, 3, true}, Case{7, 1, 0, true}}) {
        net::CSChatItemData item;
        Line l;
        l.role = c.role;
        l.isSender = c.isSender;
        FillItem(l, item);
        item.RoleBaseData.Head = c.head;
        item.RoleBaseData.HeadSex = 1;
        item.RoleBaseData.HeadURL = "https://img.example/h.png";
        const ChatData d = ChatData::FromItem(item, 5);
        EXPECT_EQ(d.isSelfSend, c.self) << c.role;
        EXPECT_EQ(d.isSender, c.self) << c.role;
        EXPECT_EQ(d.roleID, c.role);
        // The other party sits on the receiver's side for an own message and on the sender's side
        // for a received one.
        const ChatBaseData& other = c.self ? d.receiverData : d.senderData;
        EXPECT_EQ((c.self ? d.senderData : d.receiverData).roleId, kSelf);
        EXPECT_EQ(other.IsCustom, c.head == 0);
        EXPECT_EQ(other.IconUrl, "https://img.example/h.png");
        // The head fills the upper 32 bits and the sex value the lower ones: head 3 with sex 1
        // gives 3 * 4294967296 + 1 = 12884901889.
        EXPECT_EQ(other.HeadID, (uint64_t{c.head} << 32) | 1u);
        ASSERT_NE(d.ChatItemData, nullptr);
        const ChatData copy = d;
        ASSERT_NE(copy.ChatItemData, nullptr);
        // Copying a record must clone its item. A shared pointer value would tie the copies in the
        // different lists to one object.
        EXPECT_NE(copy.ChatItemData.get(), d.ChatItemData.get());
    }
}

TEST_F(ChatSysTest, ConfigTablesAnswerTheirQuestions) {
    ChatConfigMgr& cfg = ChatConfigMgr::Instance();
    EXPECT_EQ(cfg.GetFaceFormats(), (std::vector<std::string>{"[e01]", "[e02]", "[e03]"}));
    EXPECT_EQ(cfg.GetChatFaceFormats(), (std::vector<std::string>{"[e01]", "[e02]"}));
    // "[e01]" has two configurations, yet the format lists above name it once.
    EXPECT_EQ(cfg.GetChatExpressionConfigs("[e01]").size(), 2u);
    EXPECT_TRUE(cfg.GetChatExpressionConfigs("[none]").empty());
    EXPECT_NE(WukGame::RichTextCfgHelper::GetExpressionData("[e01]"), nullptr);
    EXPECT_EQ(cfg.GetChatParam(20), 10);
    // An unknown parameter answers 0, the value on which the world cool-down reads its interval
    // again.
    EXPECT_EQ(cfg.GetChatParam(999), 0);
    EXPECT_NE(cfg.GetChannelCfg(4), nullptr);
    // A channel without a row gives null and exactly one log line; its name below is an empty
    // string.
    EXPECT_EQ(cfg.GetChannelCfg(3), nullptr);
    EXPECT_EQ(LogCount("GetChannelCfg get cfg fail,type:3"), 1);
    EXPECT_EQ(ChatConfigMgr::GetChannelName(4), Text(20070009));
    EXPECT_EQ(ChatConfigMgr::GetChannelName(3), "");
}

// An empty translation raises nothing. A real one is announced with the id from the request, 77,
// by which its row can be found.
TEST_F(ChatSysTest, ATranslationGoesToTheCopyTakenAtTheRequest) {
    ChatData d;
    d.chatId = 77;
    d.chatText = "hola";
    ChatData::OnTranslate(d, "");
    EXPECT_TRUE(translated.empty());
    ChatData::OnTranslate(d, "hello");
    ASSERT_EQ(translated.size(), 1u);
    EXPECT_EQ(translated[0].chatId, 77u);
    EXPECT_EQ(translated[0].translateText, "hello");
    EXPECT_TRUE(translated[0].IsTranslated);
}

// Needs no fixture, since stripping works on the string alone.
TEST(ChatMarkupTest, OtherPlayersMarkupIsRemovedButEmojiAndLinksStay) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Stripping has to go on until no tag is left: taking the inner tag out of
    // "<co<color=#ff0000>lor=#ff0000>z" forms a new colour tag, which must go too. An opener that
    // never closes properly loses just its "<", as in "<size=<b>9", which ends as "size=9". Names
    // must match whole, so "<colorful>" stays, and so do plain comparisons such as "a < b > c".
    for (const Case& c : {Case{"<color=#ff0000>red</color>", "red"}, Case{"<size=80>big</size> [e01]", "big [e01]"},
                          Case{"<color=red>x", "x"}, Case{"a < b > c", "a < b > c"}, Case{"[1|sword|5|3|0|7]", "[1|sword|5|3|0|7]"},
                          Case{"<colorful>", "<colorful>"}, Case{"[icon_gold]<b>", "[icon_gold]"},
                          // Upper case, bold and italic, tags that a cut would join, broken openers.
                          Case{"<COLOR=#ff0000>red</COLOR>", "red"}, Case{"<Size=90>big", "big"}, Case{"<B>x</b><i>y</I>", "xy"},
                          Case{"<co<color=#ff0000>lor=#ff0000>z", "z"}, Case{"<co<b>lor=red>z</co</b>lor>", "z"},
                          Case{"<<b>b>x<</b>/b>", "x"}, Case{"<color=red\n>x", "color=red\n>x"}, Case{"<size=<b>9", "size=9"},
                          Case{"a<b", "a<b"}, Case{"1 <3 [e01]", "1 <3 [e01]"}})
        EXPECT_EQ(StripPlayerMarkup(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace KyvGame::ChatTest
