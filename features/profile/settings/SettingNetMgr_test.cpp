// The settings data without a server: the offer and record pushes, the feedback query, texts counted
// in 16-bit units, the stored slider percent and the option rows' entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/profile/ProfileTestUtil.h"
#include "core/services/BaseConfigInfo.h"
#include "features/profile/settings/PersonSettingUI.h"
#include "features/profile/settings/PingLunActUI.h"
#include "features/profile/settings/ServiceDataMgr.h"
#include "features/profile/settings/SettingNetMgr.h"
#include "features/profile/settings/SettingWindows.h"
#include "features/shop/PingLunActNetMgr.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/CumuChargeService.h"
#include "protocol/schema/RoleProfile.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/TimeUtil.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/testing/ScriptedWebTransport.h"
#include "net/game/GameClient.h"
#include "net/http/DHttpRequest.h"
#include "net/http/HttpConnection.h"
#include "session/platforminfo/PlatformConfigMgr.h"

namespace KyvGame::ProfileTest {
namespace {

using net::netMacros;

// ServiceDataMgr is a single shared instance, so its offer and record state are emptied before and
// after each test.
class SettingDataTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        ServiceDataMgr::Instance().OnRoleLogout();
    }
    void TearDown() override {
        ServiceDataMgr::Instance().OnRoleLogout();
        ProfileFixture::TearDown();
    }
    // Plays the server's data push by calling the handler directly, so no connection is needed.
    static void RecordTime(uint32_t time) {
        auto pkg = Pkg(netMacros::CS_CMD_NOTIFY_VIP_SERVICE_DATA);
        pkg->Body->NotifyVipServiceData()->RecordTime = time;
        ServiceDataMgr::Instance().HandleVipServiceData(CSMsgResult::NoError, pkg.get());
    }
};

// The time follows each push, but the flag only ever goes up here: a later zero clears the time
// and leaves the flag at 1. Only logout takes it back.
TEST_F(SettingDataTest, ARecordTimeOfZeroKeepsTheRecordedFlag) {
    ServiceDataMgr& s = ServiceDataMgr::Instance();
    RecordTime(1700000100);
    EXPECT_EQ(s.ServerRecordTime, 1700000100u);
    EXPECT_EQ(s.IsServerHaveRecorded, 1);
    RecordTime(0);
    EXPECT_EQ(s.ServerRecordTime, 0u);
    EXPECT_EQ(s.IsServerHaveRecorded, 1);
}

// ReqServiceRecord passes an empty delegate and relies on the handler registered for the command.
// This proves that a send that fails at once takes that route too.
TEST_F(SettingDataTest, ARecordRequestThatCannotBeSentReachesTheRecordHandler) {
    // The handler has to be registered for the failure to arrive anywhere. Calling Init again
    // after another test did so changes nothing.
    ServiceDataMgr::Instance().Init();
    GameClient& client = GameClient::Instance();
    // Past the send gate, with the connection closed: the send fails at once.
    client.Shutdown();
    client.SetStatus(GameClientStatus::StatusEnter);
    shownTips.clear();
    ServiceDataMgr::Instance().ReqServiceRecord();
    // The client is shared, so its status is put back for the tests that follow.
    client.SetStatus(GameClientStatus::StatusInit);
    // The handler leaves no state to check, so its run is recognised by the body name it gives to
    // CheckedBody, which turns up in the tip.
    const auto named = [](const std::string& tip) { return tip.find("CSVipServiceRecordReq") != std::string::npos; };
    EXPECT_TRUE(std::any_of(shownTips.begin(), shownTips.end(), named)) << "the failure reaches the record handler's check";
}

TEST_F(SettingDataTest, TheOfferIsCopiedAndLogoutEmptiesEverything) {
    ServiceDataMgr& s = ServiceDataMgr::Instance();
    {
        // The package lives only inside this block. The checks after it read the offer once the
        // package is destroyed, so a manager that kept a pointer into it would not pass.
        auto pkg = Pkg(netMacros::CS_CMD_NOTIFY_VIP_SERVICE_CFG);
        auto& cfg = *pkg->Body->NotifyVipServiceCfg();
        cfg.UseQQ = 1;
        cfg.QQ = 4242;
        cfg.NoticeCnt = 1;
        cfg.NoticeList[0].Title = "T";
        s.HandleNotifyVipServicecfg(CSMsgResult::NoError, pkg.get());
    }
    EXPECT_EQ(s.NotifyVipCfg().QQ, 4242u) << "the package is gone, the copy stays";
    EXPECT_EQ(s.NotifyVipCfg().NoticeList[0].Title, "T");
    RecordTime(5);
    s.SetRedDot(1);
    // Asserted first so that the false after logout means something: at this point the offer, the
    // record state and the red dot are all set.
    ASSERT_TRUE(s.HoldsRoleData());
    // The next role's first copy must be recorded again: the flag goes with the role.
    s.OnRoleLogout();
    EXPECT_FALSE(s.HoldsRoleData());
    EXPECT_EQ(s.NotifyVipCfg().QQ, 0u);
    EXPECT_EQ(s.NotifyVipCfg().NoticeCnt, 0);
    EXPECT_EQ(s.IsServerHaveRecorded, 0);
    EXPECT_EQ(s.ServerRecordTime, 0u);
    EXPECT_EQ(s.RedDot(), 0);
}

// The value 2 is there to tell "equals 1" from "not zero"; a plain truth test would wrongly report
// it as closed.
TEST_F(SettingDataTest, OnlyOneInTheSettingsPushClosesTheInviteVibration) {
    struct Row {
        uint8_t value;
        bool closed;
    };
    std::vector<bool> heard;
    // The test listens for the event because the manager keeps no copy of the switch that could be
    // read instead.
    GameEvent::AddListener(ITeamUI_Event::CloseInviteShock(), EventListener::Callable(this, [&](bool c) { heard.push_back(c); }));
    for (const Row& row : {Row{1, true}, Row{0, false}, Row{2, false}}) {
        heard.clear();
        auto pkg = Pkg(netMacros::CS_CMD_SETTING_DATA);
        pkg->Body->SettingData()->IsCloseInviteShock = row.value;
        SettingNetMgr::Instance().HandleNotifySettingData(CSMsgResult::NoError, pkg.get());
        // Each push must raise exactly one event, including those that leave the vibration on, or
        // the team UI would never hear of it being switched back.
        ASSERT_EQ(heard.size(), 1u) << int(row.value);
        EXPECT_EQ(heard[0], row.closed) << int(row.value);
    }
}

// A timeout comes without a package, so the handler must get by on the result code alone. The
// window and the typed code stay for another try, and no reward is shown.
TEST_F(SettingDataTest, AFailedGiftAnswerShowsItsCodeAndKeepsTheWindow) {
    ExChangeGiftUI* ui = Open<ExChangeGiftUI>();
    ASSERT_NE(ui, nullptr);
    ui->m_inputField->SetText("CODE1");
    SettingNetMgr::Instance().OnExchangeGift(CSMsgResult::MsgTimeOut, nullptr);
    // Gives a close, had one been asked for, a frame to take effect before the window is looked
    // up.
    Frame();
    EXPECT_EQ(shownTips.back(), TextConfigMgr::Instance().GetText(SettingNetMgr::kTextNetError, 3));
    ASSERT_NE(Window<ExChangeGiftUI>(), nullptr);
    EXPECT_EQ(ui->m_inputField->text(), "CODE1");
    EXPECT_TRUE(rewardCounts.empty());
}

TEST_F(SettingDataTest, TextsCountInSixteenBitUnits) {
    struct Row {
        std::string text;
        size_t units;
    };
    // "签名" is two units in six bytes; a face outside the basic plane is two units.
    for (const Row& row : {Row{"", 0}, Row{"abc", 3}, Row{"签名", 2}, Row{"a\xF0\x9F\x98\x80", 3}}) EXPECT_EQ(SettingText::Units(row.text), row.units) << row.text;
    EXPECT_EQ(SettingText::CutUnits("abcdef", 4), "abcd");
    // The limit of 2 falls inside the pair, so the result is one unit shorter than allowed.
    EXPECT_EQ(SettingText::CutUnits("a\xF0\x9F\x98\x80", 2), "a") << "a pair is never split";
    // A limit above the length returns the whole text; nothing is padded.
    EXPECT_EQ(SettingText::CutUnits("签名", 5), "签名");
}

TEST_F(SettingDataTest, TheFeedbackQueryIsEscapedAndCapped) {
    const std::string info = R"({"EncKey":"k","Platform":[{"Name":"cn","FeedBackPath":"https://feedback.example/post"}]})";
    // The reader passed to Reload returns this text instead of a stored configuration, and "cn"
    // picks the platform entry of that name.
    PlatformConfigMgr::Instance().Reload([info](std::string_view) { return std::optional<std::string>(info); }, "cn");
    const std::optional<std::string> url = SettingNetMgr::FeedbackUrl("a&b=c");
    ASSERT_TRUE(url.has_value());
    // Finding the text at position 0 makes this a starts-with check, which also fixes Uin as the
    // first parameter.
    EXPECT_EQ(url->rfind("https://feedback.example/post?Uin=", 0), 0u) << *url;
    EXPECT_NE(url->find("&RoleName=Tester&"), std::string::npos) << *url;
    // Unescaped, the "&" would end the content after "a" and start a parameter named "b".
    EXPECT_NE(url->find("&Content=a%26b%3Dc"), std::string::npos) << *url;
    // 2050 characters go in. A run of 2000 must be in the address and a run of 2001 must not,
    // which pins the cut to the exact limit.
    const std::string longText(SettingNetMgr::kMaxFeedbackUnits + 50, 'x');
    const std::string capped = *SettingNetMgr::FeedbackUrl(longText);
    EXPECT_NE(capped.find(std::string(SettingNetMgr::kMaxFeedbackUnits, 'x')), std::string::npos);
    EXPECT_EQ(capped.find(std::string(SettingNetMgr::kMaxFeedbackUnits + 1, 'x')), std::string::npos);
    // The same platform entry without a feedback path: the configuration loads, yet there is no
    // address to build on.
    PlatformConfigMgr::Instance().Reload([](std::string_view) { return std::optional<std::string>(R"({"EncKey":"k","Platform":[{"Name":"cn"}]})"); },
                                         "cn");
    EXPECT_FALSE(SettingNetMgr::FeedbackUrl("x").has_value()) << "no address, nothing to send";
}

// The last row sets the other bound: 0.509 must give 50, so simple rounding, which gives 51, would
// fail just as plain truncation fails for 0.53.
TEST_F(SettingDataTest, SliderValuesStoreAsWholePercents) {
    struct Row {
        float value;
        int32_t percent;
    };
    // 0.53f * 100 is 52.99999 in float: the stored value must survive an open and a close.
    for (const Row& row : {Row{0.25f, 25}, Row{0.53f, 53}, Row{0.59f, 59}, Row{0.0f, 0}, Row{1.0f, 100}, Row{0.509f, 50}})
        EXPECT_EQ(PersonSettingUI::SliderPercent(row.value), row.percent) << row.value;
    // Each whole percent from 0 to 100 must come back unchanged after being divided by 100, as
    // happens when a stored value is shown on the slider and saved again.
    for (int p = 0; p <= 100; ++p) EXPECT_EQ(PersonSettingUI::SliderPercent(static_cast<float>(p) / 100.0f), p);
}

// Ties each option to the entry it is saved under and to its label. A swapped pair would make one
// switch load and store another's setting.
TEST_F(SettingDataTest, EachOptionRowHasItsEntryAndLabel) {
    using sType = SystemSaveData::sType;
    struct Row {
        SettingTooleType type;
        sType entry;
        int32_t text;
    };
    const Row rows[] = {{SettingTooleType::TEAM_INVITE, sType::teamInvite, 20200013},
                        {SettingTooleType::HURT_VIBRATE_OFF, sType::battleVibrateData, 20200014},
                        {SettingTooleType::BATTLE_HERO_COMPOSE_LV_OFF, sType::battleHeroComposeLvOff, 20200016},
                        {SettingTooleType::SKIP_DRAW_CARD_ANIM, sType::skipDrawCardAnim, 20200019},
                        {SettingTooleType::CLOSE_BATTLE_DAMAGETIPS, sType::closeBattleDamageTips, 21042568},
                        {SettingTooleType::BATTLE_VIEW_OFF, sType::closeBattleView, 21042636}};
    for (const Row& row : rows) {
        sType entry{};
        int32_t text = 0;
        ASSERT_TRUE(SettingTooleItem::Describe(row.type, entry, text));
        EXPECT_EQ(entry, row.entry);
        EXPECT_EQ(text, row.text);
    }
    sType entry{};
    int32_t text = 0;
    // A value Describe does not know must be reported as false, so that the caller does not use
    // the entry and text it passed in.
    EXPECT_FALSE(SettingTooleItem::Describe(static_cast<SettingTooleType>(6), entry, text));
}

// The window opens the pushed address only when it is a web address; the other two schemes leave
// the button without effect.
TEST_F(SettingDataTest, AnAddressOfferOpensOnlyWebAddressesAndRecordsNothing) {
    struct Row {
        std::string url;
        bool opened;
    };
    for (const Row& row : {Row{"https://service.example/vip", true}, Row{"file:///etc/passwd", false}, Row{"javascript:alert(1)", false}}) {
        auto pkg = Pkg(netMacros::CS_CMD_NOTIFY_VIP_SERVICE_CFG);
        auto& cfg = *pkg->Body->NotifyVipServiceCfg();
        // With UseQQ at 0 the offer is an address to open instead of a number to copy, and the
        // same button serves both.
        cfg.UseQQ = 0;
        cfg.Url = row.url;
        ServiceDataMgr::Instance().HandleNotifyVipServicecfg(CSMsgResult::NoError, pkg.get());
        PersonalServiceUI* ui = Open<PersonalServiceUI>();
        ASSERT_NE(ui, nullptr);
        // No notice: both texts keep the template's.
        EXPECT_EQ(TextOf(ui->m_txtServiceTxt), "");
        // The list of opened addresses keeps growing across rows, so each row compares with the
        // count from just before its press.
        const size_t before = Engine::Application::openedUrls().size();
        Press(ui->m_btnClipBoard);
        const auto& opened = Engine::Application::openedUrls();
        EXPECT_EQ(opened.size(), before + (row.opened ? 1 : 0)) << row.url;
        // Read only when something was opened: the list may still be empty, or end with an earlier
        // row's address.
        if (row.opened) {
            EXPECT_EQ(opened.back(), row.url);
        }
        // Opening an address leaves the recorded flag alone.
        EXPECT_EQ(ServiceDataMgr::Instance().IsServerHaveRecorded, 0);
        ui->Close();
        Frame();
    }
}

// Covers two ways to have no page: no questionnaire at all, where the default title shows and the
// button just closes the window, and an address that is not a web page, where the pushed title
// still shows. Title and page are therefore decided separately.
TEST_F(SettingDataTest, AQuestionnaireWithoutConfigOrWebAddressShowsNoPage) {
    QuestionnaireUI* ui = Open<QuestionnaireUI>();
    ASSERT_NE(ui, nullptr);
    ui->Init();
    EXPECT_EQ(TextOf(ui->m_textTitle), "问卷调查");
    EXPECT_FALSE(ui->m_webViewOpen);
    ui->OnClickNaireBtn();
    Frame();
    EXPECT_EQ(Window<QuestionnaireUI>(), nullptr);
    // A configured address that is no web page: the title shows, the page does not.
    auto pkg = Pkg(netMacros::CS_CMD_QUESTIONNAIRE_CFG);
    pkg->Body->QuestionnaireCfg()->Url = "javascript:alert(";
    pkg->Body->QuestionnaireCfg()->Title = "Tell us";
    QuestionnaireDataMgr::Instance().HandleQuestionnaireCfg(CSMsgResult::NoError, pkg.get());
    ui = Open<QuestionnaireUI>();
    ASSERT_NE(ui, nullptr);
    ui->Init();
    EXPECT_EQ(TextOf(ui->m_textTitle), "Tell us");
    EXPECT_FALSE(ui->m_webViewOpen);
    // The questionnaire manager is shared, so its pushed config is removed for later tests.
    QuestionnaireDataMgr::Instance().OnRoleLogout();
}

// The welfare controller's questionnaire entry.
TEST_F(SettingDataTest, TheWelfareQuestionnaireEntryOpensTheQuestionnaireFilled) {
    auto pkg = Pkg(netMacros::CS_CMD_QUESTIONNAIRE_CFG);
    pkg->Body->QuestionnaireCfg()->Title = "Tell us";
    QuestionnaireDataMgr::Instance().HandleQuestionnaireCfg(CSMsgResult::NoError, pkg.get());
    // The window is opened by the controller, not by the test, so it has to be looked up after a
    // frame. Init is not called here either: the title proves that this entry fills the window
    // itself.
    PersonalServiceUIController::ShowQuestionUI();
    Frame();
    QuestionnaireUI* ui = Window<QuestionnaireUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(TextOf(ui->m_textTitle), "Tell us");
    ui->Close();
    Frame();
    QuestionnaireDataMgr::Instance().OnRoleLogout();
}

// The names are compared as one whole list, so a pair that is added, dropped or moved fails the
// test. The values are then read by position, 2 for the world and 6 for TotalRmb, which holds only
// while that order does.
TEST_F(SettingDataTest, TheCustomerServiceMiniProgramGetsEightPairsInOrder) {
    Player().WorldID = 7;
    Player().TotalRmb = 60;
    Player().FightVal = 1234;
    std::vector<std::string> names;
    for (const auto& [name, value] : PersonSettingUI::MiniQuery(Player())) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"Uin", "ChannelType", "WorldId", "RoleName", "RoleId", "Level", "TotalRmb", "FightVal"}));
    const auto pairs = PersonSettingUI::MiniQuery(Player());
    EXPECT_EQ(pairs[2].second, "7");
    EXPECT_EQ(pairs[3].second, "Tester");
    EXPECT_EQ(pairs[6].second, "60");
    EXPECT_EQ(pairs[7].second, "1234");
}

// Role and world are appended to the configured address as "role;world", so 12345 and 7 turn "id="
// into "id=12345;7". The address must already end where the value belongs.
TEST_F(SettingDataTest, TheQuestionnairePageNamesRoleAndWorld) {
    EXPECT_EQ(QuestionnaireUI::PageAddress("https://q.example/form?id=", 12345, 7), "https://q.example/form?id=12345;7");
}

// Sets up what a feedback needs to travel: an HTTP implementation, a configured address, a fixed
// clock and no earlier feedback. The answers are scripted, so nothing leaves the test.
class FeedbackTest : public ProfileFixture {
protected:
    static constexpr const char* kFeedbackUrl = "https://feedback.example/post";
    void SetUp() override {
        ProfileFixture::SetUp();
        auto* http = Engine::SceneObject::Create("http")->AddComponent<WukGame::HttpConnection>();
        WukGame::DHttpRequest::RegistImp(std::make_unique<WukGame::HttpRequestImp>(http));
        const std::string info = std::string(R"({"EncKey":"k","Platform":[{"Name":"cn","FeedBackPath":")") + kFeedbackUrl + R"("}]})";
        PlatformConfigMgr::Instance().Reload([info](std::string_view) { return std::optional<std::string>(info); }, "cn");
        SetServerNow(kProfileNow);
        // The time of the last feedback is static. Left over from another test, it could make the
        // cool-down refuse the first send.
        TimeUtil::LastFeedBackTime = 0;
    }
    void TearDown() override {
        TimeUtil::LastFeedBackTime = 0;
        // Unregistered before the base fixture goes down, because the implementation was given a
        // pointer to the scene's connection component.
        WukGame::DHttpRequest::Unregist();
        ProfileFixture::TearDown();
    }
    // Counts only requests that begin with the feedback address, so other web traffic does not
    // disturb the numbers.
    size_t Posts() {
        const auto& r = web()->requests();
        return static_cast<size_t>(std::count_if(r.begin(), r.end(), [](const auto& q) { return q.url.find(kFeedbackUrl) == 0; }));
    }
    bool TipShown(const std::string& text) const { return std::find(shownTips.begin(), shownTips.end(), text) != shownTips.end(); }
    // Three frames give the scripted transfer time to finish and its callback time to show the
    // tip.
    void Send(FeedBackUI& ui, const std::string& text) {
        ui.m_inputField->SetText(text);
        Press(ui.m_btnSend);
        Frames(3);
    }
};

// Follows one window through an empty text, a failed transfer, a successful one, a refusal by the
// cool-down and a last send after it. The number of posts tells a refused press from a sent one.
TEST_F(FeedbackTest, ASentFeedbackStartsTheCoolDownAndAFailedOneDoesNot) {
    FeedBackUI* ui = Open<FeedBackUI>();
    ASSERT_NE(ui, nullptr);
    // Pressed with no text entered. It shows a tip and sends nothing, which is why the count after
    // the next send is 1 and not 2.
    Press(ui->m_btnSend);
    EXPECT_TRUE(TipShown(TextConfigMgr::Instance().GetText(20200010))) << "empty text";
    // The transfer fails: its tip, and the next one may go at once.
    Engine::Testing::ScriptedWebTransport::Answer failed;
    failed.networkError = "unreachable";
    // The star matches whatever query follows the address. Scripting the same pattern again
    // further down makes the next send succeed.
    web()->Script(std::string(kFeedbackUrl) + "*", failed);
    Send(*ui, "the map is slow");
    ASSERT_EQ(Posts(), 1u);
    EXPECT_NE(web()->requests().back().url.find("&Content=the"), std::string::npos) << web()->requests().back().url;
    EXPECT_TRUE(std::any_of(shownTips.begin(), shownTips.end(), [](const std::string& t) { return t.find("反馈失败") != std::string::npos; }));
    EXPECT_FALSE(TipShown(TextConfigMgr::Instance().GetText(20200006)));
    // Still 0 after the failure, so the second send, at the same server time, is let through.
    EXPECT_EQ(TimeUtil::LastFeedBackTime, 0);
    Engine::Testing::ScriptedWebTransport::Answer ok;
    web()->Script(std::string(kFeedbackUrl) + "*", ok);
    Send(*ui, "the map is slow");
    ASSERT_EQ(Posts(), 2u);
    EXPECT_TRUE(TipShown(TextConfigMgr::Instance().GetText(20200006))) << ::testing::PrintToString(shownTips);
    EXPECT_NE(Window<FeedBackUI>(), nullptr) << "the window stays open";
    // Right after a sent one the cool-down refuses, with its seconds left.
    shownTips.clear();
    // The clock has not moved since the successful send, so this one is refused and the count
    // stays at 2. One second later the same text goes out as the third post.
    Send(*ui, "again");
    EXPECT_EQ(Posts(), 2u);
    EXPECT_TRUE(TipShown(TextConfigMgr::Instance().GetText(FeedBackUI::kTextCoolDown, 0)));
    SetServerNow(kProfileNow + 1);
    Send(*ui, "again");
    EXPECT_EQ(Posts(), 3u) << ::testing::PrintToString(shownTips);
}

// The test platform is not Android, so Init must hide the reward list and use the higher
// positions, -130 for the button and -280 for the text. The claim delay depends on the area
// instead: 1 second in TW, 5 in the other two.
TEST_F(SettingDataTest, TheReviewWindowOffAndroidHidesTheRewardsAndClaimsSoonerInTw) {
    PingLunActUI* ui = Open<PingLunActUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(Shown(ui->m_goScrollView));
    ASSERT_NE(ui->m_btnToPingLun, nullptr);
    EXPECT_FLOAT_EQ(ui->m_btnToPingLun->transform()->localPosition().y, -130.0f);
    EXPECT_FLOAT_EQ(ui->m_tfText->localPosition().y, -280.0f);
    struct Row {
        WukGame::LocalAreaType area;
        float delay;
    };
    // The loop overwrites the shared area setting, so the value found here is put back at the end.
    const WukGame::LocalAreaType before = WukGame::BaseConfigInfo::LocalAreaType;
    for (const Row& row : {Row{WukGame::LocalAreaType::TW, 1.0f}, Row{WukGame::LocalAreaType::CN, 5.0f}, Row{WukGame::LocalAreaType::US, 5.0f}}) {
        WukGame::BaseConfigInfo::LocalAreaType = row.area;
        EXPECT_FLOAT_EQ(PingLunActUI::ClaimDelay(), row.delay);
    }
    WukGame::BaseConfigInfo::LocalAreaType = before;
}

}  // namespace
}  // namespace KyvGame::ProfileTest
