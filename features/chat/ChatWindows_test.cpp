// The chat window, its tabs and input row, the link picker and the main screen's ticker, over the
// chat system filled by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/app/GameTime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RectTransform.h"
#include "core/services/BaseConfigInfo.h"
#include "engine/testing/UiFixture.h"
#include "features/chat/ChatTestUtil.h"
#include "features/chat/ChatWindows.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/common/ButtonConfirmUIMgr.h"

namespace KyvGame::ChatTest {
namespace {

// Drives real windows over the chat system. The controller is a member so that its event handlers
// live as long as the test that raises the events.
class ChatWindowTest : public ChatFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, as the chat system and the controller are set up on top of
        // it. The controller registers last, before a test can ask for a window through an event.
        ChatFixture::SetUp();
        Sys().OnInit();
        controller.RegUIMessage();
    }
    // Opens the window, passes role and channel with an empty name and runs one frame so that the
    // change reaches the widgets. The result is null when the window did not open, so callers
    // assert on it before use.
    ChatUI* OpenChat(uint64_t role, uint32_t channel) {
        ChatUI* ui = Open<ChatUI>();
        if (ui) ui->Init(role, {}, channel);
        Frame();
        return ui;
    }
    // Looks for a part of a visible text, not for a whole one. That makes it fit for proving
    // absence too: searching for "<color" finds a leftover tag anywhere in a line.
    static bool HasText(Engine::SceneObject* root, const std::string& text) {
        const std::vector<std::string> texts = Engine::Testing::UiFixture::VisibleTexts(root);
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(text) != std::string::npos; });
    }
    // Returns nullptr when no tab has the channel. The tests use the result directly, so ask only
    // for channels that are on the tab row.
    ChatUITab* Tab(ChatUI& ui, uint32_t channel) {
        for (ChatUITab* t : ui.m_chatTabWidget->Tabs())
            if (t->Channel() == channel) return t;
        return nullptr;
    }
    ChatUIController controller;
};

// Opens the same view with and without a running cool-down and checks that exactly one of the two
// send labels shows.
TEST_F(ChatWindowTest, TheWorldViewOpensUnlockedUnlessACoolDownRuns) {
    struct Case {
        bool coolDown;
        bool locked;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        // Starts each case from an empty chat system; without it, state left by one case would
        // decide the next one's label.
        Sys().ResetForTests();
        Sys().OnInit();
        if (c.coolDown) {
            Sys().curChatChannel(kChatWorld);
            // The cool-down is produced the real way: a message goes out on the world channel and
            // the answer with result 0 comes back. Sending alone is not taken as enough.
            Sys().SendChatMsgReq(ChatMsgParam(kChatWorld, "x"), nullptr);
            SendAnswer(0);
        }
        // Channel 0 asks for no particular channel, and the window is expected to settle on the
        // world channel.
        ChatUI* ui = OpenChat(0, 0);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->CurChannel(), kChatWorld);
        ChatInputWidget* input = ui->m_chatInputWidget;
        EXPECT_EQ(Shown(input->m_textNoSend.get()), c.locked);
        EXPECT_EQ(Shown(input->m_textSend.get()), !c.locked);
        if (c.locked) {
            EXPECT_EQ(input->m_textNoSend->text(), TextConfigMgr::Instance().GetText(20070030, std::array<FormatArg, 1>{FormatArg(10)}));
        }
        EXPECT_TRUE(Tab(*ui, kChatWorld)->IsSelect());
        Mgr().CloseWindow<ChatUI>();
        // Lets the close take effect, so that the next case opens a window of its own.
        Frame();
    }
}

TEST_F(ChatWindowTest, MessagesShowAndTheWorldRedCountClearsWhenSeen) {
    Notify({L(kChatWorld, kOpenTime + 1, 7, "<color=#ff0000>loud</color> hello")});
    // Opened on the system channel on purpose: on the world channel the message would count as
    // read at once and the red number would never be seen.
    ChatUI* ui = OpenChat(0, kChatSystem);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(Tab(*ui, kChatWorld)->m_textRedNum->text(), "1");
    EXPECT_TRUE(Shown(Tab(*ui, kChatWorld)->m_goRed.get()));
    // The system channel hides the input, the private layout shows it again: both end up shown.
    EXPECT_TRUE(Shown(ui->m_goNoInput.get()));
    EXPECT_TRUE(ui->m_chatInputWidget->Visible());

    // Goes through the tab's button and not through the channel setter, so that the click wiring
    // is tested as well.
    Press(Tab(*ui, kChatWorld)->gameObject()->GetComponent<Engine::Button>());
    Frames(2);
    EXPECT_EQ(ui->CurChannel(), kChatWorld);
    EXPECT_FALSE(Shown(Tab(*ui, kChatWorld)->m_goRed.get()));
    Engine::SceneObject* list = ui->m_chatWidget->gameObject();
    // The line was sent as "<color=#ff0000>loud</color> hello". The word has to survive while the
    // tag around it is gone.
    EXPECT_TRUE(HasText(list, "loud"));
    EXPECT_FALSE(HasText(list, "<color"));
    EXPECT_TRUE(HasText(list, "Other"));

    Notify({L(kChatWorld, kOpenTime + 2, 7, "more")});
    Frame();
    EXPECT_EQ(Sys().UnReadCount(0), 0);  // shown at once, so read
    Press(ui->m_btnClose.get());
    Frame();
    EXPECT_EQ(Window<ChatUI>(), nullptr);
}

// Role 0 with no stored conversation leaves nothing to talk to, so the hint takes the place of the
// input row and of the partner list.
TEST_F(ChatWindowTest, ThePrivateViewWithoutConversationsShowsTheHintAndNoInput) {
    ChatUI* ui = OpenChat(0, kChatPrivate);
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(Shown(ui->m_goNull.get()));
    EXPECT_FALSE(ui->m_chatInputWidget->Visible());
    EXPECT_FALSE(Shown(ui->m_itemPrivate.get()));
}

TEST_F(ChatWindowTest, ConversationsListTheirPartnersAndCountTheirUnread) {
    std::vector<Line> lines;
    // All 150 lines come from role 8, with rising times, so they form a single conversation with
    // 150 unread messages.
    for (int i = 0; i < 150; ++i) lines.push_back(L(kChatPrivate, kOpenTime + 10 + static_cast<uint32_t>(i), 8, "m", "LongName7"));
    // Sends the lines in fifteen pushes of ten. The std::min keeps the last slice inside the
    // vector if the count is ever not a multiple of ten.
    for (size_t at = 0; at < lines.size(); at += 10)
        Notify(std::vector<Line>(lines.begin() + static_cast<long>(at), lines.begin() + static_cast<long>(std::min(at + 10, lines.size()))));
    ChatUI* ui = OpenChat(0, kChatWorld);
    ASSERT_NE(ui, nullptr);
    // Counts above 99 are shortened: 150 unread messages read "99+". The world channel is open, so
    // the private ones are still unread.
    EXPECT_EQ(Tab(*ui, kChatPrivate)->m_textRedNum->text(), "99+");

    // The private channel opens on the newest conversation.
    ui->RefreshSelect();
    Frame();
    // No role was given when the window opened, so role 8 was picked from the stored
    // conversations.
    EXPECT_EQ(ui->RoleId(), 8u);
    EXPECT_TRUE(Shown(ui->m_itemPrivate.get()));
    ASSERT_EQ(ui->m_chatPrivateGroup->Items().size(), 1u);
    // "LongName7" has nine characters and is cut to its first four plus dots, while "Sixsix" with
    // six stays whole.
    EXPECT_EQ(ui->m_chatPrivateGroup->Items()[0]->m_textName->text(), "Long...");
    EXPECT_EQ(ChatPrivateItem::CutName("Sixsix"), "Sixsix");
    // Showing the conversation marks it as read, which takes its count from 150 to 0.
    EXPECT_EQ(Sys().UnReadCount(8), 0);
}

TEST_F(ChatWindowTest, DeletingTheShownConversationFallsBackToTheNextOne) {
    // Two conversations, with role 9 the newer. Role 9 is opened and deleted, so role 8 is the one
    // left to fall back to.
    Notify({L(kChatPrivate, kOpenTime + 1, 8, "a", "Eight"), L(kChatPrivate, kOpenTime + 2, 9, "b", "Nine")});
    ChatUI* ui = OpenChat(9, kChatPrivate);
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(Shown(ui->m_chatPrivateGroup->m_tfPrivateDelet.get()));
    ASSERT_TRUE(ui->m_chatPrivateGroup->CurChatData().has_value());
    EXPECT_EQ(ui->m_chatPrivateGroup->CurChatData()->chatText, "b") << "the group keeps the shown conversation's newest entry";
    std::shared_ptr<ButtonTipTitleConfirmUIParam> asked;
    // Catches the confirm dialog's parameters so that the test can press its buttons itself. The
    // lambda writes to asked by reference, so asked has to be declared before the press and
    // outlive it.
    GameEvent::AddListener(ICommUI_Event::ShowTipTitleConfirmUI(),
                           EventListener::Callable(this, [&asked](const std::shared_ptr<ButtonTipTitleConfirmUIParam>& p) { asked = p; }));
    Press(ui->m_chatPrivateGroup->m_btnPrivateDelet.get());
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->m_title, Text(20070017));
    // Entry 1 of the button actions is the confirming one; the conversation is deleted by this
    // call, not by the press on the delete button.
    asked->m_arrBtnAction[1]();
    Frames(2);
    EXPECT_EQ(Sys().GetPrivateChatData(9), nullptr);
    EXPECT_EQ(ui->RoleId(), 8u);
    ASSERT_TRUE(ui->m_chatPrivateGroup->CurChatData().has_value());
    EXPECT_EQ(ui->m_chatPrivateGroup->CurChatData()->chatText, "a");
    // Role 0 selects nobody, and the entry kept for the shown conversation has to be emptied along
    // with it.
    ui->m_chatPrivateGroup->RefreshSelect("", 0);
    EXPECT_FALSE(ui->m_chatPrivateGroup->CurChatData().has_value());
}

TEST_F(ChatWindowTest, DeletingTheShownConversationListsTheRestFromTheNewest) {
    std::vector<Line> lines;
    // Thirty partners, roles 20 to 49, with one message each and rising times. Role 20 is
    // therefore the oldest conversation, and role 49 the newest.
    for (uint32_t i = 0; i < 30; ++i) lines.push_back(L(kChatPrivate, kOpenTime + 1 + i, 20 + i, "m", "P" + std::to_string(i)));
    // A push holds ten messages at most.
    for (size_t at = 0; at < lines.size(); at += 10) Notify(std::vector<Line>(lines.begin() + static_cast<long>(at), lines.begin() + static_cast<long>(at + 10)));
    ChatUI* ui = OpenChat(20, kChatPrivate);
    ASSERT_NE(ui, nullptr);
    Engine::LoopListView* view = ui->m_chatPrivateGroup->List()->LoopRectView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->ItemTotalCount(), 30);
    // Scrolls away from the top first. The list starts at index 0 anyway, so without this step the
    // final check would pass even if nothing were reset.
    view->MovePanelToItemIndex(25);
    Frame();
    std::vector<int> shown = view->ShownItemIndexes();
    ASSERT_FALSE(shown.empty());
    // The smallest index on screen tells how far the list is scrolled: anything above 0 means that
    // the first row has left the view.
    ASSERT_GT(*std::min_element(shown.begin(), shown.end()), 0) << "scrolled down the conversations";
    std::shared_ptr<ButtonTipTitleConfirmUIParam> asked;
    GameEvent::AddListener(ICommUI_Event::ShowTipTitleConfirmUI(),
                           EventListener::Callable(this, [&asked](const std::shared_ptr<ButtonTipTitleConfirmUIParam>& p) { asked = p; }));
    Press(ui->m_chatPrivateGroup->m_btnPrivateDelet.get());
    ASSERT_NE(asked, nullptr);
    asked->m_arrBtnAction[1]();
    Frames(2);
    EXPECT_EQ(Sys().GetPrivateChatData(20), nullptr);
    // One of thirty conversations was deleted, so 29 rows remain.
    EXPECT_EQ(view->ItemTotalCount(), 29);
    shown = view->ShownItemIndexes();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(*std::min_element(shown.begin(), shown.end()), 0) << "the list starts again from the newest conversation";
}

TEST_F(ChatWindowTest, TheMessageMenuReportsOutsideTheCoolDownOnly) {
    std::vector<uint64_t> reported;
    // Records whom a report is about: the sender of the message if there is one, otherwise the
    // role passed along. The vector is caught by reference, so the hook must not outlive this
    // test.
    ChatHooks::openReport = [&reported](uint64_t role, const net::CSChatItemData* item) { reported.push_back(item ? item->RoleBaseData.RoleID : role); };
    // Fixes the server's clock, since the cases below give the last report as an offset from this
    // same number.
    SetServerNow(1700000000);
    Notify({L(kChatWorld, kOpenTime + 1, 7, "rude words")});
    ChatUI* ui = OpenChat(0, kChatWorld);
    ASSERT_NE(ui, nullptr);
    net::CSChatItemData item;
    FillItem(L(kChatWorld, kOpenTime + 1, 7, "rude words"), item);
    struct Case {
        int32_t lastReport;
        size_t reports;
    };
    // A report made 10 seconds ago blocks a new one, one made 400 seconds ago does not. The second
    // number is the total recorded so far, as the vector is not emptied between the cases: 0, then
    // 1.
    for (const Case& c : {Case{1700000000 - 10, 0}, Case{1700000000 - 400, 1}}) {
        Sys().ResetForTests();
        // Set after the reset, so that the reset cannot undo it, and before the press, which reads
        // it.
        ClientSaveData::Instance().GetSaveData<ChatSaveData>().LastReportTime = c.lastReport;
        ui->SetExtratPos({10, 20, 0}, &item);
        EXPECT_TRUE(Shown(ui->m_goExtra.get()));
        Press(ui->m_btnChatReport.get());
        EXPECT_EQ(reported.size(), c.reports) << c.lastReport;
        // A refused report leaves the menu open; one that goes through closes it.
        EXPECT_EQ(Shown(ui->m_goExtra.get()), c.reports == 0) << c.lastReport;
    }
    EXPECT_EQ(reported.back(), 7u);
    // The hook is shared by the whole program and its lambda refers to a local vector, so it is
    // taken out before the test returns.
    ChatHooks::openReport = nullptr;
}

// Asks for a private chat with a player on the blocked list. The window still opens on the private
// channel, but no conversation is stored and a tip tells why.
TEST_F(ChatWindowTest, APrivateChatWithABlockedPlayerOpensAnEmptyView) {
    blocked = {12};
    ChatBaseData party;
    party.roleId = 12;
    // Goes through the event interface as other features would. If nobody had registered it, the
    // call would be skipped and the window check below would fail.
    if (auto* ui = GameEvent::Get<IChatUI>()) ui->CreatePrivateChatChannal(party);
    Frames(3);
    ChatUI* ui = Window<ChatUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->CurChannel(), kChatPrivate);
    EXPECT_EQ(Sys().GetPrivateChatData(12), nullptr);
    EXPECT_TRUE(Shown(ui->m_goNull.get()));
    // Searches the whole list of tips, so the check does not depend on this tip being the last one
    // shown.
    EXPECT_NE(std::find(shownTips.begin(), shownTips.end(), Text(20070016)), shownTips.end());
}

TEST_F(ChatWindowTest, ThePickerTypesEmojiAndShiftsOnAPrivateView) {
    // Stores a conversation with role 8 first, so that the private view has a partner and the
    // input row with its link button is there to press.
    Notify({L(kChatPrivate, kOpenTime + 1, 8, "a")});
    ChatUI* ui = OpenChat(8, kChatPrivate);
    ASSERT_NE(ui, nullptr);
    Press(ui->m_chatInputWidget->m_btnLink.get());
    Frames(2);
    ChatLinkUI* picker = Window<ChatLinkUI>();
    ASSERT_NE(picker, nullptr);
    // The picker learns from its channel that it belongs to a private view and moves its
    // background to the matching x position.
    EXPECT_FLOAT_EQ(Engine::RectTransform::Of(picker->m_rectBG.get())->anchoredPosition().x, ChatLinkUI::kPrivateShift);
    ASSERT_EQ(picker->TabItems().size(), 1u);
    EXPECT_EQ(picker->TabItems()[0]->m_textSelect->text(), Text(20070006));
    ASSERT_NE(picker->EmojiPage(), nullptr);
    ASSERT_EQ(picker->EmojiPage()->Items().size(), 2u);  // "[e03]" is not offered in chat
    // Presses the same emoji three times. The picker has to stay open in between, and each press
    // adds a token behind the earlier ones instead of replacing them.
    for (int i = 0; i < 3; ++i) Press(picker->EmojiPage()->Items()[0]->gameObject()->GetComponent<Engine::Button>());
    EXPECT_EQ(ui->m_chatInputWidget->m_inputChat->text(), "[e01][e01][e01]");
}

TEST_F(ChatWindowTest, AGoodsRowMakesFiveItemsThatScrollTheirPageAndEndALongPress) {
    ChatLinkUI* picker = Open<ChatLinkUI>();
    ASSERT_NE(picker, nullptr);
    // The goods tab is not offered: its page is made here as the tab would make it.
    EXPECT_FALSE(Shown(picker->m_itemGoods.get()));
    auto* page = picker->CreateWidget<ChatLinkGoodsPage>(picker->m_itemGoods->sceneObject(), true);
    // The null check on the page comes first, so its members are not read when the widget could
    // not be made.
    ASSERT_TRUE(page != nullptr && page->m_scrollGoods != nullptr && page->m_itemGoodsLoop != nullptr);
    EXPECT_FALSE(page->m_itemGoodsLoop->activeSelf()) << "the row template is hidden";
    auto* row = page->CreateWidget<ChatLinkGoodsLoopItem>(page->m_itemGoodsLoop.get(), true);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->Items().size(), static_cast<size_t>(ChatLinkGoodsPage::ROW_GOODS_COUNT));
    EXPECT_FALSE(row->m_itemGoods->activeSelf());
    // The items have to reach the scroll view of the page around them, although they are created
    // by the row and not by the page.
    for (ChatLinkGoodsItem* item : row->Items()) EXPECT_EQ(item->m_parentScroll.get(), page->m_scrollGoods.get());
    ChatLinkGoodsItem* item = row->Items()[0];
    item->m_goodsInfo = std::make_shared<GoodsInfo>();
    item->OnPressGoodsItem(true);
    // A single update is far too short to end the press, so the item still has to count as
    // pressed.
    item->OnUpdate();
    EXPECT_TRUE(item->IsPressed());
    // The frame time is a global value that the loop overwrites, so it is kept here and put back
    // afterwards for the code that follows.
    const float delta = GameTime::deltaTime;
    // At 0.05 seconds a step, the one-second limit is passed after about twenty updates. The bound
    // of 100 steps, five seconds in all, ends the loop if the press never does.
    for (int i = 0; i < 100 && item->IsPressed(); ++i) {
        GameTime::deltaTime = 0.05f;
        item->OnUpdate();
    }
    GameTime::deltaTime = delta;
    EXPECT_FALSE(item->IsPressed()) << "a press ends after a second";
    // The time is still there after the press has ended by itself; it returns to 0 with the
    // release below.
    EXPECT_GT(item->PressTime(), ChatLinkGoodsItem::kLongPressSeconds);
    item->OnPressGoodsItem(false);
    EXPECT_EQ(item->PressTime(), 0.0f);
}

TEST_F(ChatWindowTest, TheTickerShowsTheNewestUnreadConversationAndBlinks) {
    ChatUI* host = OpenChat(0, kChatWorld);
    ASSERT_NE(host, nullptr);
    // The ticker needs a parent, so it is built on the chat window's hint node. That node is
    // switched on by hand, as the world view has no use for it.
    auto* ticker = host->CreateWidgetByType<HomeChatInfoBlock>(host->m_goNull.get(), true);
    host->m_goNull->sceneObject()->SetActive(true);
    ASSERT_NE(ticker, nullptr);
    // With no message stored there is nothing to show, so the content stays hidden.
    EXPECT_FALSE(Shown(ticker->m_goContent.get()));

    Notify({L(kChatWorld, kOpenTime + 1, 7, "world line")});
    EXPECT_TRUE(Shown(ticker->m_goContent.get()));
    EXPECT_EQ(ticker->m_textChannlType->text(), Text(20070027));
    // A world message fills the ticker but does not make it blink; unread private ones do.
    EXPECT_FALSE(ticker->Blinking());

    Notify({L(kChatPrivate, kOpenTime + 5, 8, "from eight", "Eight"), L(kChatPrivate, kOpenTime + 9, 9, "from nine", "Nine"),
            L(kChatPrivate, kOpenTime + 7, 8, "eight again", "Eight")});
    // Counts unread messages over all partners: two from role 8 and one from role 9 make 3.
    EXPECT_EQ(ticker->m_textRedNum->text(), "3");
    // Role 9 wins by time, at +9 against +7 for role 8, although the line from role 8 comes last
    // in the push.
    EXPECT_EQ(ticker->SendRoleId(), 9u);
    EXPECT_EQ(ticker->ChatType(), kChatPrivate);
    EXPECT_TRUE(ticker->Blinking());
    EXPECT_TRUE(HasText(ticker->gameObject(), "from nine")) << Engine::Testing::UiFixture::DumpWindow(ticker->gameObject());

    // Read: the newest message of all shows, without the count.
    Sys().RemoveUnRead(8, 0);
    Sys().RemoveUnRead(9, 0);
    // Both conversations had to be marked as read: after role 8 alone, one message from role 9
    // would still be counted.
    EXPECT_FALSE(Shown(ticker->m_goRedNote.get()));
    // With nothing unread, the last line to arrive is shown. That is "eight again", even though
    // its time of +7 lies before the +9 of role 9.
    EXPECT_TRUE(HasText(ticker->gameObject(), "eight again"));
    EXPECT_EQ(ticker->SendRoleId(), 8u);
    Press(ticker->m_btnSelf.get());
    // Checked before a frame has passed: the press itself stops the blinking.
    EXPECT_FALSE(ticker->Blinking());
    Frames(2);
    // The press takes the chat from the world view to the private conversation that the ticker was
    // showing.
    EXPECT_EQ(Window<ChatUI>()->CurChannel(), kChatPrivate);
    EXPECT_EQ(Window<ChatUI>()->RoleId(), 8u);
}

// Rounds of pushes from partners never seen before, with lines of channels the protocol does not
// define, while the ticker shows the unread conversations: after the first round the lines held, the
// timers and the log stay where they are.
TEST_F(ChatWindowTest, AFloodOfNewPartnersAndChannelsReachesAPlateau) {
    ChatUI* host = OpenChat(0, kChatWorld);
    ASSERT_NE(host, nullptr);
    auto* ticker = host->CreateWidgetByType<HomeChatInfoBlock>(host->m_goNull.get(), true);
    host->m_goNull->sceneObject()->SetActive(true);
    ASSERT_NE(ticker, nullptr);
    // A snapshot of what could grow without limit. The defaulted comparison covers all four
    // numbers, so a field added here is compared as well.
    struct Held {
        size_t lines, ids, timers;
        int logged;
        bool operator==(const Held&) const = default;
    };
    std::vector<Held> rounds;
    // Neither counter is reset between rounds, so each private line has a partner and a time of
    // its own: 8 * 150 = 1200 new partners a round, 4800 in total.
    uint64_t partner = 1000;
    uint32_t second = kOpenTime + 1;
    for (int round = 0; round < 4; ++round) {
        // Each push carries ten lines: eight private, one odd, one world. The odd channel runs
        // from 5 to 254 and then starts over: push 250 of the whole test, which is push 100 of the
        // second round, uses 5 again.
        for (int push = 0; push < 150; ++push) {
            std::vector<Line> lines;
            for (int k = 0; k < 8; ++k) lines.push_back(L(kChatPrivate, second++, partner++, "hi"));
            // A channel of its own each push, none the protocol defines.
            lines.push_back(L(static_cast<uint32_t>(5 + (round * 150 + push) % 250), second++, 7, "odd"));
            lines.push_back(L(kChatWorld, second++, 7, "world"));
            Notify(lines);
        }
        Frame();
        ASSERT_TRUE(ticker->Blinking());
        // Taken after the frame above, so that work put off to the next frame is part of the
        // snapshot.
        rounds.push_back({Sys().HeldLineCount(), Sys().ChatIdCount(), GameTimerMgr::Instance().GetLiveTimerCount(), LogCount("")});
    }
    // The first round fills the stores up to their limits, so the second one, rounds[1], is the
    // yardstick for the third and fourth.
    for (size_t r = 2; r < rounds.size(); ++r) {
        EXPECT_TRUE(rounds[r] == rounds[1]) << "round " << r << ": lines " << rounds[r].lines << " (" << rounds[1].lines
                                            << "), ids " << rounds[r].ids << " (" << rounds[1].ids << "), timers "
                                            << rounds[r].timers << " (" << rounds[1].timers << "), log lines "
                                            << rounds[r].logged << " (" << rounds[1].logged << ")";
    }
    EXPECT_TRUE(Sys().GetChatData(5).empty());
    // 600 world lines were sent, but the store settles at one more than the limit constant, so the
    // plateau is the limit plus 1.
    EXPECT_EQ(Sys().GetChatData(kChatWorld).size(), static_cast<size_t>(ChatSys::kChatMsgLimitNum) + 1);
    // Of the 4800 partners, no more conversations are kept than the limit allows.
    EXPECT_EQ(Sys().GetPrivateChannalListData().size(), ChatSys::kMaxPrivateChats);
}

}  // namespace
}  // namespace KyvGame::ChatTest

namespace KyvGame::ChatTest {
namespace {

// Adds access to single rows of the message list; the setup and helpers of the window tests are
// inherited.
class ChatRowTest : public ChatWindowTest {
protected:
    // The bubble of the newest message on the open window's list.
    ChatPlayerItem* NewestBubble(ChatUI& ui) {
        // Covers only the rows on screen, so the result is the newest message in view. It is null
        // when the list shows nothing.
        std::vector<ChatItem*> rows = ui.m_chatWidget->ShownItems();
        if (rows.empty()) return nullptr;
        auto newest = std::max_element(rows.begin(), rows.end(), [](ChatItem* a, ChatItem* b) { return a->Index() < b->Index(); });
        // A row holds two bubbles, one for own messages and one for those of others, and the
        // message decides which of them is in use.
        return (*newest)->Data().isSelfSend ? (*newest)->m_playerSelf : (*newest)->m_playerOther;
    }
};

TEST_F(ChatRowTest, OthersMessagesLeaveTheViewWhereItIsTheOwnOneScrollsDown) {
    // Three pushes of ten lines give the list the indexes 0 to 29.
    for (uint32_t i = 0; i < 30; i += 10) {
        std::vector<Line> lines;
        for (uint32_t k = 0; k < 10; ++k) lines.push_back(L(kChatWorld, kOpenTime + 1 + i + k, 7, "line " + std::to_string(i + k)));
        Notify(lines);
    }
    ChatUI* ui = OpenChat(0, kChatWorld);
    ASSERT_NE(ui, nullptr);
    Engine::LoopListView* view = ui->m_chatWidget->List();
    // Tells whether a row is on screen right now. The indexes are fetched on each call, because
    // scrolling changes them.
    auto shows = [view](int index) {
        const std::vector<int> shown = view->ShownItemIndexes();
        return std::find(shown.begin(), shown.end(), index) != shown.end();
    };
    // A freshly opened window stands at the newest message.
    EXPECT_TRUE(shows(29));
    // Goes to the oldest message, like a player reading back. The next line from someone else must
    // not pull the view away.
    view->MovePanelToItemIndex(0);
    Frame();
    ASSERT_TRUE(shows(0));
    Notify({L(kChatWorld, kOpenTime + 100, 7, "another")});
    Frame();
    EXPECT_TRUE(shows(0));
    // The new line has index 30 and is stored, but it lies below the visible part.
    EXPECT_FALSE(shows(30));
    // The player's own message gets index 31, and the view jumps to it, leaving index 0 behind.
    Notify({L(kChatWorld, kOpenTime + 101, kSelf, "mine")});
    Frame();
    EXPECT_TRUE(shows(31));
    EXPECT_FALSE(shows(0));
}

TEST_F(ChatRowTest, AVoiceMessageShowsItsSecondsAndItsTextBelow) {
    Line l = L(kChatWorld, kOpenTime + 1, 7, "spoken words");
    l.voiceUrl = "https://voice.example/7.amr";
    auto pkg = ProtoUtil::BuildCSMsg(net::netMacros::CS_CMD_CHAT_NOTIFY_SPEAK);
    net::CSChatNotifySpeak& msg = *pkg->Body->ChatNotifySpeak();
    // Says how many entries of the item array are filled.
    msg.ChatItmeCnt = 1;
    FillItem(l, msg.ChatItemData[0]);
    // Set after FillItem, which writes to the same entry and might otherwise replace it.
    msg.ChatItemData[0].VoiceTime = 7;
    Sys().HandleChatNotifySpeak(CSMsgResult::NoError, pkg.get());
    ChatUI* ui = OpenChat(0, kChatWorld);
    ASSERT_NE(ui, nullptr);
    ChatPlayerItem* bubble = NewestBubble(*ui);
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(Shown(bubble->m_goVoice.get()));
    EXPECT_EQ(bubble->m_textVoiceTime->text(), "7" + Text(20010047));
    // Two line breaks precede the spoken text, which moves it below the voice bar in the same
    // bubble.
    EXPECT_EQ(bubble->m_richTextContent->Param().Content, "\n\nspoken words");
    // The bubble keeps at least the width of the voice bar, however short the text is.
    EXPECT_GE(Engine::RectTransform::Of(bubble->m_rectContent.get())->sizeDelta().x, ChatPlayerItem::VOICE_WIDTH);
}

TEST_F(ChatRowTest, HeadsOpenOtherPlayersAndTranslateShowsOnlyForTheirText) {
    // The area setting is global and decides whether translating is offered, so it is switched for
    // this test and set back at its end.
    WukGame::BaseConfigInfo::LocalAreaType = WukGame::LocalAreaType::US;
    std::vector<uint64_t> detail;
    GameEvent::AddListener(IChatUI_Event::ShowPlayerDetail(),
                           EventListener::Callable(this, [&detail](uint64_t role, std::string) { detail.push_back(role); }));
    struct Case {
        uint64_t role;
        uint8_t textType;
        bool translate;
    };
    // Only plain text from another player can be translated: text type 1 rules it out in the
    // second case, and being the player's own message in the third.
    for (const Case& c : {Case{7, 0, true}, Case{7, 1, false}, Case{kSelf, 0, false}}) {
        Mgr().CloseWindow<ChatUI>();
        Frame();
        // Empties the chat system, so that the newest bubble belongs to this case's message.
        Sys().ResetForTests();
        auto pkg = ProtoUtil::BuildCSMsg(net::netMacros::CS_CMD_CHAT_NOTIFY_SPEAK);
        net::CSChatNotifySpeak& msg = *pkg->Body->ChatNotifySpeak();
        msg.ChatItmeCnt = 1;
        FillItem(L(kChatWorld, kOpenTime + 1, c.role, "bonjour"), msg.ChatItemData[0]);
        msg.ChatItemData[0].TextType = c.textType;
        Sys().HandleChatNotifySpeak(CSMsgResult::NoError, pkg.get());
        ChatUI* ui = OpenChat(0, kChatWorld);
        ASSERT_NE(ui, nullptr);
        ChatPlayerItem* bubble = NewestBubble(*ui);
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(Shown(bubble->m_btnTranslate.get()), c.translate) << c.role << " " << int(c.textType);
        // The number of tips so far, so that the press can be judged by what it adds.
        const size_t tips = Tips().size();
        Press(bubble->m_btnHead.get());
        if (c.role == kSelf) {
            EXPECT_EQ(Tips().size(), tips + 1);
            EXPECT_EQ(Tips().back(), Text(20070019));
        }
    }
    // Two cases with role 7 opened the details, and the press on the player's own head opened
    // none.
    EXPECT_EQ(detail, (std::vector<uint64_t>{7, 7}));
    WukGame::BaseConfigInfo::LocalAreaType = WukGame::LocalAreaType::CN;
}

// Changed on purpose: switching a translation lays the rows out again without filling them from the
// stored messages, which would drop the translation just shown.
TEST_F(ChatRowTest, ATranslationReachesItsRowAndTheButtonSwitchesBack) {
    WukGame::BaseConfigInfo::LocalAreaType = WukGame::LocalAreaType::US;
    Notify({L(kChatWorld, kOpenTime + 1, 7, "bonjour")});
    ChatUI* ui = OpenChat(0, kChatWorld);
    ASSERT_NE(ui, nullptr);
    ChatPlayerItem* bubble = NewestBubble(*ui);
    ASSERT_NE(bubble, nullptr);
    // Takes a copy of the stored message. The answer therefore has to find its row by what the
    // message holds, not by its address.
    ChatData answer = Sys().GetChatData(kChatWorld).back();
    ChatData::OnTranslate(answer, "hello");
    Frame();
    // Fetched again, since the frame may have laid the rows out anew and given the message another
    // row object.
    bubble = NewestBubble(*ui);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->m_richTextContent->Param().Content, "hello");
    // The first press returns to the text as it was sent, the second shows the translation again.
    // No second answer is fed in, so the row must have kept the first.
    Press(bubble->m_btnTranslate.get());
    EXPECT_EQ(bubble->m_richTextContent->Param().Content, "bonjour");
    Press(bubble->m_btnTranslate.get());
    EXPECT_EQ(bubble->m_richTextContent->Param().Content, "hello");
    WukGame::BaseConfigInfo::LocalAreaType = WukGame::LocalAreaType::CN;
}

TEST_F(ChatRowTest, TheSendButtonChecksPartnerAndLength) {
    // A link's token counts in full: 258 bytes behind one shown character.
    const std::string longToken = "[1|" + std::string(250, 'a') + "|1|1|1|1]";
    struct Case {
        uint32_t channel;
        std::string typed;
        std::string link;
        bool tooLong;
    };
    // Private chat without a partner and an empty world message are turned down silently; a link
    // that is too long brings a tip.
    for (const Case& c : {Case{kChatPrivate, "hi", "", false}, Case{kChatWorld, "", "", false}, Case{kChatWorld, "", longToken, true}}) {
        ChatUI* ui = OpenChat(0, c.channel);
        ASSERT_NE(ui, nullptr);
        ChatInputWidget* input = ui->m_chatInputWidget;
        input->m_inputChat->SetText(c.typed);
        // Adds a link with its token and the name "L" to show for it. The input then holds one
        // character, so a check on the shown text alone would let it through.
        if (!c.link.empty()) input->InputMgr()->AddInput(c.link, "L");
        const size_t tips = Tips().size();
        input->OnClickSendBtn();
        EXPECT_EQ(Tips().size(), tips + (c.tooLong ? 1 : 0)) << c.channel;
        if (c.tooLong) {
            EXPECT_EQ(Tips().back(), Text(20070025));
        }
        EXPECT_EQ(input->m_inputChat->text(), c.link.empty() ? c.typed : "L");  // nothing sent, nothing cleared
        Mgr().CloseWindow<ChatUI>();
        Frame();
    }
}

TEST_F(ChatRowTest, TheVoiceOverlayCountsAndGivesUp) {
    // Opens the overlay through the event interface, which also tests that the controller answers
    // it.
    if (auto* ui = GameEvent::Get<IChatUI>()) ui->ShowChatVoiceUI();
    Frames(2);
    ChatVoiceUI* overlay = Window<ChatVoiceUI>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(Shown(overlay->m_goVoice.get()));
    EXPECT_FALSE(Shown(overlay->m_goSend.get()));
    // The voice icon runs through its frames, one shown at a time.
    ASSERT_NE(overlay->m_itemVoice.get(), nullptr);
    ASSERT_GE(overlay->m_itemVoice->childCount(), 2);
    // Collects which child was visible in each frame. A set drops repeats, so its size can be
    // compared with the number of children.
    std::set<int> framesShown;
    // Twelve frames of 0.05 seconds, 0.6 seconds in total, have to be enough for one full round of
    // the icon.
    for (int f = 0; f < 12; ++f) {
        Frames(1, 0.05f);
        int shown = -1, count = 0;
        for (int i = 0; i < overlay->m_itemVoice->childCount(); ++i)
            if (overlay->m_itemVoice->GetChild(i)->sceneObject()->activeSelf()) shown = i, ++count;
        // Exactly one child may be visible: none would be a gap in the animation, two would
        // overlap.
        EXPECT_EQ(count, 1);
        framesShown.insert(shown);
    }
    EXPECT_EQ(framesShown.size(), static_cast<size_t>(overlay->m_itemVoice->childCount()));
    // Ticks are called by hand, so the test does not wait for real seconds. The first call shows
    // 0, so the third shows 2.
    for (int i = 0; i < 3; ++i) overlay->OnTick();
    EXPECT_EQ(overlay->m_textVoiceTime->text(), "2 ''");
    // Goes on from the three calls above until there have been thirty in all, which is where
    // recording gives up.
    for (int i = 3; i < ChatVoiceUI::kMaxRecordTicks; ++i) overlay->OnTick();
    Frame();
    ASSERT_FALSE(Tips().empty());
    EXPECT_EQ(Tips().back(), Text(20070005));

    if (auto* ui = GameEvent::Get<IChatUI>()) ui->TransformVoice();
    EXPECT_TRUE(Shown(overlay->m_goSend.get()));
    EXPECT_EQ(overlay->State(), ChatVoiceState::Transform);
    // The engine cuts longer frames down to this value, so it is the largest step that still
    // counts in full.
    const float step = Engine::Time::maximumDeltaTime();
    // Enough frames to pass the 15-second limit, with five to spare. With a step of 0.25 this
    // would be 60 + 5 = 65 frames, or 16.25 seconds.
    Frames(static_cast<int>(ChatVoiceUI::MAX_TRANSFORM_TIME / step) + 5, step);
    ASSERT_FALSE(shownTips.empty());
    EXPECT_EQ(shownTips.back(), Text(20070004));
    if (auto* ui = GameEvent::Get<IChatUI>()) ui->CloseChatVoiceUI();
    Frames(2);
    EXPECT_EQ(Window<ChatVoiceUI>(), nullptr);
}

}  // namespace
}  // namespace KyvGame::ChatTest
