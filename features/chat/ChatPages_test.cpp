// The chat rows' heads, titles and voice animation, the channel overview with its previews, the list
// page and the other message lists, over the chat system filled by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "config/mgr/HeadConfigMgr.h"
#include "config/schema/Head.h"
#include "engine/SceneObject.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RectTransform.h"
#include "features/chat/ChatPages.h"
#include "features/chat/ChatTestUtil.h"
#include "features/chat/ChatWindows.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/SwitchWidgets.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "platform/VoiceIm.h"

namespace KyvGame::ChatTest {
namespace {

class ChatPagesTest : public ChatFixture {
protected:
    void SetUp() override {
        ChatFixture::SetUp();
        Sys().OnInit();
        controller.RegUIMessage();
        // Writes down each role name it is asked to draw, and adds a child only to an empty
        // parent, so a reused row does not collect several heads. Tests can therefore check both
        // childCount() and the names in heads.
        ProfileHooks::showChatHead = [this](UIWindowBase&, Engine::Transform* parent, const ChatBaseData& who) {
            if (parent->childCount() == 0) Engine::SceneObject::Create("head")->transform()->SetParent(parent, false);
            heads.push_back(who.roleName);
        };
        // Only id 5 has a title. Any other id, such as the 0 of a plain sender, returns false
        // without touching the label, which is how a caller learns that there is nothing to show.
        ProfileHooks::showOfficerTitle = [](Engine::Text* text, uint32_t id) {
            if (id != 5 || text == nullptr) return false;
            text->SetText("【Captain】");
            return true;
        };
    }
    void TearDown() override {
        // The head hook captures this fixture, and both hooks outlive a single test, so they are
        // emptied before the fixture goes away.
        ProfileHooks::showChatHead = nullptr;
        ProfileHooks::showOfficerTitle = nullptr;
        ChatFixture::TearDown();
    }
    // Returns null when the window does not open, so callers assert on the result before using it.
    // The frame is run after Init so that the rows exist when the test reads them.
    ChatUI* OpenChat(uint64_t role, uint32_t channel) {
        ChatUI* ui = Open<ChatUI>();
        if (ui) ui->Init(role, {}, channel);
        Frame();
        return ui;
    }
    // A page made under the open chat window, as a screen that shows it would make it.
    template <class P>
    P* Page(ChatUI& host) {
        Engine::SceneObject* node = Engine::SceneObject::Create("pageHost");
        // The node joins the window's tree before the widget is created on it, so the page starts
        // life with its final parent.
        node->transform()->SetParent(host.transform(), false);
        return host.CreateWidgetByType<P>(node->transform(), true);
    }
    ChatUIController controller;
    std::vector<std::string> heads;
};

TEST_F(ChatPagesTest, BubblesShowTheSendersHeadAndTitleAndTheVoiceIconAnimatesWhilePlaying) {
    // The text is left empty because this line is a voice message; the url is what marks it as one
    // here.
    Line titled = L(kChatWorld, kOpenTime + 1, 7, "", "Seven");
    titled.voiceUrl = "https://voice.example/7.amr";
    // The push is put together by hand instead of through Notify because the voice fields and the
    // title id have to be set on the record itself. They are written after FillItem, so it cannot
    // overwrite them.
    auto pkg = ProtoUtil::BuildCSMsg(net::netMacros::CS_CMD_CHAT_NOTIFY_SPEAK);
    net::CSChatNotifySpeak& msg = *pkg->Body->ChatNotifySpeak();
    msg.ChatItmeCnt = 2;
    FillItem(titled, msg.ChatItemData[0]);
    msg.ChatItemData[0].VoiceTime = 3;
    msg.ChatItemData[0].VoiceID = "voice7";
    msg.ChatItemData[0].RoleBaseData.GuanZhiID = 5;
    FillItem(L(kChatWorld, kOpenTime + 2, 8, "plain", "Eight"), msg.ChatItemData[1]);
    Sys().HandleChatNotifySpeak(CSMsgResult::NoError, pkg.get());
    ChatUI* ui = OpenChat(0, kChatWorld);
    ASSERT_NE(ui, nullptr);
    std::vector<ChatItem*> rows = ui->m_chatWidget->ShownItems();
    ASSERT_EQ(rows.size(), 2u);
    // ShownItems() is not relied on for order; after sorting by Index, rows[0] is the voice
    // message of role 7 and rows[1] the plain one of role 8.
    std::sort(rows.begin(), rows.end(), [](ChatItem* a, ChatItem* b) { return a->Index() < b->Index(); });
    ChatPlayerItem* voice = rows[0]->m_playerOther;
    ChatPlayerItem* plain = rows[1]->m_playerOther;
    EXPECT_NE(std::find(heads.begin(), heads.end(), "Seven"), heads.end());
    EXPECT_NE(std::find(heads.begin(), heads.end(), "Eight"), heads.end());
    ASSERT_GT(voice->m_tfHead->childCount(), 0);
    EXPECT_TRUE(Shown(voice->m_textOfficer.get()));
    EXPECT_EQ(voice->m_textOfficer->text(), "【Captain】");
    EXPECT_FALSE(Shown(plain->m_textOfficer.get())) << "no rank row: no title, old or new";
    ASSERT_NE(voice->m_spriteLoop, nullptr);
    EXPECT_FALSE(voice->m_spriteLoop->state);
    auto owned = std::make_unique<TestVoice>();
    // RegistImp takes ownership, so a raw pointer is kept to read the play counter. It may be used
    // only while the service stays registered.
    TestVoice* service = owned.get();
    WukGame::DVoiceIm::RegistImp(std::move(owned));
    // The destructor unregisters the service on every way out of the test, so it does not stay
    // behind for the next one.
    struct Unregister {
        ~Unregister() { WukGame::DVoiceIm::Unregist(); }
    } unregister;
    Press(voice->m_btnPlayVoice.get());
    EXPECT_EQ(service->plays, 1);
    EXPECT_TRUE(voice->m_spriteLoop->state) << "the icon cycles while the message plays";
    // The end of playback is reported by calling the handler directly. With false the animation
    // stops, but the red mark is expected to stay.
    voice->HandlePlayFinish(false);
    EXPECT_FALSE(voice->m_spriteLoop->state);
    EXPECT_TRUE(Shown(voice->m_goRed.get()));
}

TEST_F(ChatPagesTest, AChatFrameGivesTheBubbleItsTextColourAndAReusedBubbleLosesIt) {
    Notify({L(kChatWorld, kOpenTime + 1, 7, "framed", "Seven")});
    ChatUI* ui = OpenChat(0, kChatWorld);
    ASSERT_NE(ui, nullptr);
    std::vector<ChatItem*> rows = ui->m_chatWidget->ShownItems();
    ASSERT_EQ(rows.size(), 1u);
    ChatPlayerItem* bubble = rows[0]->m_playerOther;
    ASSERT_TRUE(bubble->m_richTextContent && bubble->m_dimgContent);
    // The colour and sprite are noted before a frame is applied, since the last two checks compare
    // the reused bubble with them.
    const Engine::Color plainColour = bubble->m_richTextContent->m_fontColor;
    Engine::Sprite* plainSprite = bubble->m_dimgContent->sprite();
    // The test depends on the head tables holding row 3002 with a non-zero ActiveType, and stops
    // here when they do not.
    const ResDef::ChatFrameConfig* frame = HeadConfigMgr::Instance().GetChatFrameCfg(3002);
    ASSERT_TRUE(frame != nullptr && frame->ActiveType != 0);
    // The frame id is set on a copy. The row's own data stays without a frame and serves below to
    // bring the plain look back.
    ChatData framed = rows[0]->Data();
    framed.senderData.ChatFrameId = 3002;
    bubble->UpdateInfo(framed);
    EXPECT_EQ(bubble->m_richTextContent->m_fontColor, UICommonCfg::ParseColor(frame->TextColor));
    EXPECT_EQ(Engine::RectTransform::Of(bubble->m_rectContent.get())->anchoredPosition().x, 115.6f);
    // The same bubble for a message without a frame: the template's look again.
    bubble->UpdateInfo(rows[0]->Data());
    EXPECT_EQ(bubble->m_richTextContent->m_fontColor, plainColour);
    EXPECT_EQ(bubble->m_dimgContent->sprite(), plainSprite);
}

TEST_F(ChatPagesTest, ManyConversationsMakeRowsOnlyForTheViewAndRecycleThemOnScroll) {
    std::vector<Line> lines;
    // Roles 100 to 129 speak one second apart, so role 129 is the newest and belongs at index 0,
    // while role 100 is the oldest and belongs at index 29.
    for (uint32_t i = 0; i < 30; ++i) lines.push_back(L(kChatPrivate, kOpenTime + 1 + i, 100 + i, "m", "P" + std::to_string(i)));
    for (size_t at = 0; at < lines.size(); at += 10)
        Notify(std::vector<Line>(lines.begin() + static_cast<long>(at), lines.begin() + static_cast<long>(at + 10)));
    ChatUI* ui = OpenChat(129, kChatPrivate);
    ASSERT_NE(ui, nullptr);
    ChatPrivateGroup* group = ui->m_chatPrivateGroup;
    ASSERT_TRUE(group->List() != nullptr && group->List()->LoopRectView() != nullptr);
    Engine::LoopListView* view = group->List()->LoopRectView();
    // Rows made 300 past each end of the view and kept to 400; one not shown yet counts 20.
    const Engine::LoopListViewInitParam& p = view->InitParam();
    EXPECT_EQ(std::make_tuple(p.createDistanceStart, p.createDistanceEnd, p.recycleDistanceStart, p.recycleDistanceEnd,
                              p.itemDefaultWithPaddingSize, p.smoothDumpRate, p.snapFinishThreshold, p.snapVecThreshold),
              std::make_tuple(300.f, 300.f, 400.f, 400.f, 20.f, 0.3f, 0.01f, 145.f));
    EXPECT_EQ(view->ItemTotalCount(), 30);
    std::vector<ChatPrivateItem*> rows = group->Items();
    ASSERT_FALSE(rows.empty());
    EXPECT_LT(rows.size(), 30u);
    EXPECT_EQ(rows[0]->RoleId(), 129u) << "newest conversation first";
    EXPECT_TRUE(Shown(rows[0]->m_goSelect.get()));
    // Counted at the top of the list, where no rows can lie before the view; the count at the
    // bottom is compared with it.
    const int made = group->List()->GetItemCount();
    view->MovePanelToItemIndex(29);
    rows = group->Items();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back()->RoleId(), 100u);
    EXPECT_FALSE(Shown(rows.back()->m_goSelect.get())) << "a recycled row shows its own selection";
    // Rows only for the view, the 300 made before it and the 400 kept there.
    const float viewLen = view->scrollRect()->viewRect()->rect().height;
    const float rowLen = Engine::RectTransform::Of(rows.back()->transform())->rect().height;
    EXPECT_GT(group->List()->GetItemCount(), made) << "the rows before the view are made too";
    // With a view of 600 and rows of 100, for instance, the limit is ceil(1300 / 100) + 2 = 15
    // rows. The extra two allow for rows cut by either edge.
    EXPECT_LE(group->List()->GetItemCount(), static_cast<int>(std::ceil((viewLen + 300 + 400) / rowLen)) + 2);
}

TEST_F(ChatPagesTest, ConversationRowsShowTheirPartnersHead) {
    Notify({L(kChatPrivate, kOpenTime + 1, 8, "hello", "Eight")});
    ChatUI* ui = OpenChat(8, kChatPrivate);
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->m_chatPrivateGroup->Items().size(), 1u);
    ChatPrivateItem* row = ui->m_chatPrivateGroup->Items()[0];
    ASSERT_NE(row->m_tfHead, nullptr);
    EXPECT_GT(row->m_tfHead->childCount(), 0);
    // The last head drawn has to be the partner's, which shows that the conversation row went
    // through the same hook as the bubbles.
    EXPECT_EQ(heads.back(), "Eight");
}

TEST_F(ChatPagesTest, PreviewsCountUnitsAndCutAfterEleven) {
    struct Case {
        std::string text;
        std::string preview;
    };
    const std::string twentyOne = "abcdefghijklmnopqrstu";
    // The limit is twelve units. Twenty-one letters are cut to eleven plus dots, while twelve stay
    // whole. In the colour case 0 + 11 + 1 makes exactly twelve, so nothing is cut. A tab becomes
    // four spaces that count, so 4 + 10 is over the limit and seven letters remain.
    const std::vector<Case> cases = {
        {twentyOne, "abcdefghijk....."},
        {"abcdefghijkl", "abcdefghijkl"},
        // Colour tags count nothing, link tokens nothing, a closing tag one unit.
        {"<color=#ff0000>abcdefghijk</color>", "<color=#ff0000>abcdefghijk</color>"},
        {"[x|1|2]abcdefghijklm", "[x|1|2]abcdefghijk....."},
        {"\tabcdefghij", "    abcdefg....."},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ChatChannlItem::PreviewOf(c.text), c.preview) << c.text;
    size_t cut = 0;
    // Zero for the opening tag, two for the letters and one for the closing tag give 3.
    EXPECT_EQ(ChatChannlItem::ParseText("<color=#00ff00>ab</color>", cut), 3);
    // The search starts at index 1, but the result is counted from the start of the string, hence
    // 2 and not 1.
    EXPECT_EQ(ChatChannlItem::GetStringIndexOf(u"abc", 1, u'c'), 2);
    EXPECT_EQ(ChatChannlItem::GetStringIndexOf(u"abc", 1, u'z'), -1);
    EXPECT_TRUE(ChatChannlItem::StringStartWith(u"</color>", 0, u"</color>"));
    // A text shorter than the prefix is no match, and must not be read past its end.
    EXPECT_FALSE(ChatChannlItem::StringStartWith(u"</col", 0, u"</color>"));
}

TEST_F(ChatPagesTest, EmojiStayWholeWhereNamesAndPreviewsAreCut) {
    const std::string e = "\xF0\x9F\x98\x80";  // one emoji, two UTF-16 units
    struct Case {
        std::string text, cut;
    };
    // Names above 6 units keep 4, previews above 12 units keep 11: an emoji across the cut goes.
    const std::vector<Case> names = {
        {"abc" + e + "def", "abc..."},
        {"ab" + e + "cdef", "ab" + e + "..."},
        {e + e + e + e, e + e + "..."},
        {e + e + e, e + e + e},
    };
    for (const Case& c : names) EXPECT_EQ(ChatPrivateItem::CutName(c.text), c.cut) << c.text;
    // After ten letters the eleventh unit is half an emoji, so the cut falls back to ten. After
    // nine letters the emoji fills units ten and eleven and is kept. Seven emoji are fourteen
    // units, of which five whole ones, ten units, fit.
    const std::vector<Case> previews = {
        {"abcdefghij" + e + "xyz", "abcdefghij....."},
        {"abcdefghi" + e + "xyz", "abcdefghi" + e + "....."},
        {"abcdefghij" + e, "abcdefghij" + e},
        {e + e + e + e + e + e + e, e + e + e + e + e + "....."},
    };
    for (const Case& c : previews) EXPECT_EQ(ChatChannlItem::PreviewOf(c.text), c.cut) << c.text;
}

TEST_F(ChatPagesTest, TheChannelOverviewStartsAgainFromTheTopOnEveryNewMessage) {
    // One world message and twelve conversations with different roles give the thirteen entries
    // expected below.
    std::vector<Line> lines{L(kChatWorld, kOpenTime + 1, 7, "world words")};
    for (uint32_t i = 0; i < 12; ++i) lines.push_back(L(kChatPrivate, kOpenTime + 2 + i, 20 + i, "hi", "P" + std::to_string(i)));
    // A push holds ten messages at most.
    Notify(std::vector<Line>(lines.begin(), lines.begin() + 10));
    Notify(std::vector<Line>(lines.begin() + 10, lines.end()));
    ChatUI* ui = OpenChat(0, kChatWorld);
    ASSERT_NE(ui, nullptr);
    auto* page = Page<ChatChannalPage>(*ui);
    ASSERT_NE(page, nullptr);
    page->Init([](uint64_t, const std::string&, uint32_t, uint32_t) {}, 0, 0);
    Frame();
    ASSERT_EQ(page->ItemCount(), 13);
    auto* view = page->m_rectScrollView->sceneObject()->GetComponent<Engine::LoopListView>();
    ASSERT_NE(view, nullptr);
    view->MovePanelToItemIndex(10);
    Frame();
    // Gives the lowest index among the shown rows, or -1 when there are none, so an empty list
    // fails both checks that use it.
    auto first = [&page] {
        int low = -1;
        for (ChatChannlItem* row : page->ShownItems())
            if (low < 0 || row->Index() < low) low = row->Index();
        return low;
    };
    ASSERT_GT(first(), 0) << "scrolled down the overview";
    // The message goes to the world channel, which already has an entry. The page needs no
    // additional row, so the jump back to index 0 comes from the refresh alone.
    Notify({L(kChatWorld, kOpenTime + 40, 7, "more words")});
    Frame();
    EXPECT_EQ(first(), 0) << "the list count is set again, from the top";
}

TEST_F(ChatPagesTest, TheChannelOverviewListsTheWorldThenEachConversationAndDeletesOne) {
    // The long text of role 8 tests the cut in the row, and the rising times fix the expected
    // order as 9, 8, world.
    Notify({L(kChatWorld, kOpenTime + 1, 7, "world words"), L(kChatPrivate, kOpenTime + 2, 8, "abcdefghijklmnopqrstu", "Eight"),
            L(kChatPrivate, kOpenTime + 3, 9, "short", "Nine")});
    ChatUI* ui = OpenChat(0, kChatWorld);
    ASSERT_NE(ui, nullptr);
    auto* page = Page<ChatChannalPage>(*ui);
    ASSERT_NE(page, nullptr);
    std::vector<std::pair<uint64_t, std::string>> clicked;
    page->Init([&clicked](uint64_t role, const std::string& name, uint32_t, uint32_t) { clicked.emplace_back(role, name); }, 0, 0);
    Frame();
    ASSERT_EQ(page->ItemCount(), 3);
    std::vector<ChatChannlItem*> rows = page->ShownItems();
    ASSERT_EQ(rows.size(), 3u);
    std::sort(rows.begin(), rows.end(), [](ChatChannlItem* a, ChatChannlItem* b) { return a->Index() < b->Index(); });
    // Newest first; the world entry takes the place of its newest message.
    EXPECT_EQ(rows[0]->RoleId(), 9u);
    EXPECT_EQ(rows[1]->RoleId(), 8u);
    ASSERT_EQ(rows[2]->RoleId(), 0u);
    // The two swaps rearrange the local vector only, not the page. This one turns 9, 8, world into
    // world, 8, 9.
    std::swap(rows[0], rows[2]);
    EXPECT_EQ(rows[0]->m_textName->text(), Text(20070013));
    EXPECT_FALSE(Shown(rows[0]->m_btnDelete.get()));
    EXPECT_TRUE(Shown(rows[0]->m_goChatChannel.get()));
    EXPECT_FALSE(Shown(rows[0]->m_goRedNote.get()));
    // Now the order is world, 9, 8, so from here on rows[2] is role 8 with the long preview.
    std::swap(rows[1], rows[2]);
    EXPECT_TRUE(Shown(rows[2]->m_btnDelete.get()));
    EXPECT_EQ(rows[2]->m_richTextContent->Param().Content, "abcdefghijk.....");
    EXPECT_EQ(rows[2]->m_textTime->text().size(), 8u);
    EXPECT_TRUE(Shown(rows[2]->m_goRedNote.get())) << "its message is unread";
    Press(rows[2]->m_btnSelf.get());
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0], (std::pair<uint64_t, std::string>{8, "Eight"}));
    std::shared_ptr<CommonButtonTipUIParam> asked;
    // The listener keeps the dialog's parameters instead of showing one, so the test can look at
    // the buttons and run their actions itself.
    GameEvent::AddListener(ICommUI_Event::ShowCommonButtonTipUI(),
                           EventListener::Callable(this, [&asked](const std::shared_ptr<CommonButtonTipUIParam>& p) { asked = p; }));
    // The handler is called directly because the world row hides its delete button; it has to
    // refuse by itself.
    rows[0]->OnClickDeleteBtn();
    EXPECT_EQ(asked, nullptr) << "the world entry cannot be deleted";
    Press(rows[2]->m_btnDelete.get());
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->Title, Text(20070017));
    EXPECT_EQ(asked->BtnColor[0], CommonButtonColor::ORANGE);
    // Pressing delete only asks. The conversation goes when the first button's action runs, and
    // the page drops from three entries to two.
    asked->BtnAction[0]();
    Frame();
    EXPECT_EQ(Sys().GetPrivateChatData(8), nullptr);
    EXPECT_EQ(page->ItemCount(), 2);
}

TEST_F(ChatPagesTest, TheListPageShowsItsChannelAndClearsItsUnreadOnTheDownButton) {
    ChatUI* ui = OpenChat(0, kChatSystem);
    ASSERT_NE(ui, nullptr);
    auto* page = Page<ChatUIListPage>(*ui);
    ASSERT_NE(page, nullptr);
    int hidden = 0;
    // Counts only the events that hide the link panel (show is false); events that show it add
    // nothing.
    GameEvent::AddListener(IChatUI_Event::ShowChatLinkUI(), EventListener::Callable(this, [&hidden](bool show) { hidden += show ? 0 : 1; }));
    EXPECT_FALSE(Shown(page->m_btnDownUnread.get()));
    Notify({L(kChatPrivate, kOpenTime + 1, 8, "one", "Eight"), L(kChatPrivate, kOpenTime + 2, 8, "two", "Eight")});
    page->Init(kChatPrivate, 8, "Eight");
    Frame();
    ASSERT_NE(page->ChatList(), nullptr);
    EXPECT_EQ(page->ChatList()->GetItemCount(), 2);
    // The list shows both and takes them off the unread list; a new one counts again.
    Notify({L(kChatPrivate, kOpenTime + 3, 8, "three", "Eight")});
    Sys().RemoveUnRead(8, 0);
    Notify({L(kChatPrivate, kOpenTime + 4, 8, "four", "Eight")});
    // The count is read rather than fixed, because it depends on what the open list has already
    // marked as read. The button has to agree with it in either case.
    const int32_t unread = Sys().UnReadCount(8);
    page->UpdateReadCount();
    EXPECT_EQ(Shown(page->m_btnDownUnread.get()), unread > 0);
    // A hidden button cannot stand for a user's press, so with nothing unread the handler is
    // called directly. Both ways must end at zero.
    if (unread > 0) Press(page->m_btnDownUnread.get());
    else page->OnClickDownUnreadBtn();
    EXPECT_EQ(Sys().UnReadCount(8), 0);
    EXPECT_FALSE(Shown(page->m_btnDownUnread.get()));
    EXPECT_GE(hidden, 1);
    // Clearing the unread count removes no messages: "one" to "four" are all still listed.
    EXPECT_EQ(page->ChatList()->GetItemCount(), 4);
}

TEST_F(ChatPagesTest, ThePrivateListKeepsThePlaceholderAndTheHomeListShowsTheRealTimeMessages) {
    ChatBaseData party;
    party.roleId = 12;
    party.roleName = "Twelve";
    // Opens a conversation with role 12 without a message, which leaves only its placeholder in
    // the list.
    Sys().CreatePrivateChatChannal(party, kChatPrivate);
    Notify({L(kChatWorld, kOpenTime + 1, 7, "world words")});
    ChatUI* ui = OpenChat(0, kChatWorld);
    ASSERT_NE(ui, nullptr);
    // Gives each of the three widgets a node of its own under the same parent in the window.
    const auto node = [ui](const char* name) {
        Engine::SceneObject* go = Engine::SceneObject::Create(name);
        go->transform()->SetParent(ui->m_goNull.get(), false);
        return go;
    };
    auto* channel = ui->CreateWidget<ChannelChatWidget>(node("channel"), true);
    auto* conversation = ui->CreateWidget<PrivateChatWidget>(node("conversation"), true);
    auto* home = ui->CreateWidget<HomePageChatWidget>(node("home"), true);
    ASSERT_TRUE(channel && conversation && home);
    // The first two widgets look at the same conversation of role 12 and must differ: the channel
    // list gives zero entries, the private list one.
    channel->SetChannel(kChatPrivate, 12);
    conversation->SetPrivateChatRoleId(12);
    ASSERT_TRUE(channel->GetChatDataList().has_value());
    EXPECT_TRUE(channel->GetChatDataList()->empty()) << "the empty conversation's placeholder is left out";
    ASSERT_TRUE(conversation->GetChatDataList().has_value());
    EXPECT_EQ(conversation->GetChatDataList()->size(), 1u);
    // A missing conversation is told apart from an empty one: no value at all here, against a
    // value holding an empty list above.
    conversation->SetPrivateChatRoleId(99);
    EXPECT_FALSE(conversation->GetChatDataList().has_value()) << "no conversation: nothing to show";
    const auto recent = home->GetChatDataList();
    ASSERT_TRUE(recent.has_value());
    ASSERT_FALSE(recent->empty());
    // The newest message stands last in the home list.
    EXPECT_EQ(recent->back().chatText, "world words");
}

}  // namespace
}  // namespace KyvGame::ChatTest
