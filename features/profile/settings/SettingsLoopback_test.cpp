// The settings over loopback: a gift code typed and redeemed, a refused one, the signature set from the
// settings window and shown back, the customer-service copy recorded once, the store review's award
// after its delay, the frame-rate panel's tap count and the red-node marks the server keeps for the role.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/BaseConfigInfo.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/WukPlatform.h"
#include "engine/CopyBuffer.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "features/profile/ProfileLoopbackFixture.h"
#include "features/profile/ProfileTestUtil.h"
#include "features/profile/settings/PersonSettingUI.h"
#include "features/profile/settings/PingLunActUI.h"
#include "features/profile/settings/ServiceDataMgr.h"
#include "features/profile/settings/SettingHooks.h"
#include "features/profile/settings/SettingNetMgr.h"
#include "features/profile/settings/SettingWindows.h"
#include "features/shop/FBActNetMgr.h"
#include "features/shop/PingLunActNetMgr.h"
#include "net/client/GameClientFactory.h"
#include "net/game/GameClient.h"
#include "platform/standin/StandinPlatformSwitchesTestUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/ChallengeTower.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/Login.h"
#include "protocol/schema/RoleProfile.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/login/AccountAuthMgr.h"
#include "session/login/WorldDirMgr.h"
#include "session/player/RedNodeDataMgr.h"
#include "session/save/ClientSaveData.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/PlayerModel.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/login/ServerSelectorUI.h"

namespace KyvGame::ProfileTest {
namespace {

using net::netMacros;
using StandIn::GameServerStandIn;

// The returning role, named "Tester", on the shared loopback client.
class SettingsLoopbackTest : public ProfileLoopback {
protected:
    // Starts from the base fixture's role and changes just the name, so the rest of the account
    // stays as the other profile tests have it. The settings test looks for this exact name on
    // screen.
    GameServerStandIn::Role Role() const override {
        GameServerStandIn::Role role = ProfileLoopback::Role();
        role.name = "Tester";
        return role;
    }
    // The hooks outlive a single test, and the frame-rate tests store lambdas in them that capture
    // a local counter by reference. Without this reset a later test could call a lambda whose
    // counter is gone.
    void TearDownClient() override { SettingHooks::ResetAll(); }
};

// Follows one code through both outcomes: granted the first time, refused the second. The pair
// shows that the window closes on a grant and not merely on any answer.
TEST_F(SettingsLoopbackTest, AGiftCodeIsRedeemedOnceAndTheWindowCloses) {
    ExChangeGiftUI* ui = Open<ExChangeGiftUI>();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->m_inputField, nullptr);
    EXPECT_EQ(ui->m_inputField->characterLimit(), 29);
    // Taken before the code is sent, so the later check is on the gain of 2 and does not depend on
    // how many the role starts with.
    const uint32_t before = Model().CountOf(1001);
    ui->m_inputField->SetText("WELCOME2026");
    Press(ui->m_btnExChange);
    // The closing window is also the sign that the answer has been handled, so the checks on the
    // server model and the rewards below can run without further waiting.
    ASSERT_TRUE(Pump([&] { return Window<ExChangeGiftUI>() == nullptr; })) << "the granted code closes the window";
    auto req = Received(netMacros::CS_CMD_GET_CHANNEL_GIFT_REQ, 0);
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->Body->GetChannelGiftReq()->Seq, "WELCOME2026");
    EXPECT_EQ(Model().CountOf(1001), before + 2) << "the server granted booty 6001";
    // One entry means the reward was reported once. The same size is checked again after the
    // refusal, which proves that a refused code reports nothing.
    ASSERT_EQ(rewardCounts.size(), 1u);
    EXPECT_EQ(rewardCounts[0], (std::vector<uint32_t>{200, 2}));

    // The same code again: the server's refusal shows, the window and its text stay.
    ui = Open<ExChangeGiftUI>();
    // The first window has closed, so its pointer must not be used any more; the second half works
    // on the newly opened one.
    ASSERT_NE(ui, nullptr);
    ui->m_inputField->SetText("WELCOME2026");
    Press(ui->m_btnExChange);
    // Nothing closes on a refusal, so the tip is what to wait for. Checking the window and its
    // text earlier would pass before the answer had arrived.
    ASSERT_TRUE(Pump([&] { return TipShown("兑换码已被使用"); }));
    // The second request does go out: the client keeps no list of used codes, and the refusal is
    // the server's.
    EXPECT_EQ(Count(netMacros::CS_CMD_GET_CHANNEL_GIFT_REQ), 2u);
    ASSERT_NE(Window<ExChangeGiftUI>(), nullptr);
    EXPECT_EQ(ui->m_inputField->text(), "WELCOME2026");
    EXPECT_EQ(rewardCounts.size(), 1u);
}

// Three refusals made by the client alone: no text, too many characters, and too many bytes. The
// request count at the end must still be 0.
TEST_F(SettingsLoopbackTest, CodesAreCheckedBeforeSending) {
    ExChangeGiftUI* ui = Open<ExChangeGiftUI>();
    ASSERT_NE(ui, nullptr);
    Press(ui->m_btnExChange);
    EXPECT_TRUE(TipShown(TextConfigMgr::Instance().GetText(20200003))) << "an empty code";
    // A 30-character code cannot be typed; set by other means it is refused.
    ui->m_inputField->SetText(std::string(30, 'A'));
    EXPECT_EQ(ui->m_inputField->text().size(), 29u);
    // A limit of 0 lifts the cap, so all 30 letters reach the button's own check. With the limit
    // of 29 still in place the field would cut the text and that check would not be reached.
    ui->m_inputField->SetCharacterLimit(0);
    ui->m_inputField->SetText(std::string(30, 'A'));
    Press(ui->m_btnExChange);
    EXPECT_TRUE(TipShown(TextConfigMgr::Instance().GetText(20200007)));
    // Ten wide characters are within the character limit but thirty bytes: refused before the request.
    shownTips.clear();
    // The content type is widened so that the field takes the wide characters; the assertion on
    // the text below confirms that none was filtered out.
    ui->m_inputField->SetContentType(Engine::InputField::ContentType::Standard);
    std::string wide;
    for (int i = 0; i < 10; ++i) wide += "码";
    ui->m_inputField->SetText(wide);
    ASSERT_EQ(ui->m_inputField->text(), wide);
    Press(ui->m_btnExChange);
    // This is the same tip as in the previous step. The list of tips was emptied in between,
    // otherwise the old entry would satisfy the check.
    EXPECT_TRUE(TipShown(TextConfigMgr::Instance().GetText(20200007)));
    // Gives a request sent by mistake a frame to go out before the count is taken.
    Frame();
    EXPECT_EQ(Count(netMacros::CS_CMD_GET_CHANNEL_GIFT_REQ), 0u);
    ASSERT_NE(Window<ExChangeGiftUI>(), nullptr);
}

TEST_F(SettingsLoopbackTest, TheSignatureIsSentAndShownInTheSettings) {
    // This window stays open under the signature window, and the pointer is used again at the end
    // to see the new text appear without reopening.
    PersonSettingUI* settings = Open<PersonSettingUI>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(TextOf(settings->m_textSign), TextConfigMgr::Instance().GetText(PersonSettingUI::kTextNoSign)) << "no signature yet";
    EXPECT_TRUE(HasText(settings->gameObject(), "Tester"));
    Press(settings->m_btnSign);
    ASSERT_TRUE(Pump([&] { return Window<JiangHuSignUI>() != nullptr; }));
    JiangHuSignUI* sign = Window<JiangHuSignUI>();
    // 26 units are one too many: the tip shows and the window stays.
    sign->m_inputField->SetText(std::string(26, 's'));
    Press(sign->m_btnOK);
    EXPECT_TRUE(TipShown(TextConfigMgr::Instance().GetText(20200002)));
    ASSERT_NE(Window<JiangHuSignUI>(), nullptr);
    // Twenty characters, within the 25 that the step above leaves as the longest accepted length.
    const std::string text = "Wandering the rivers";
    sign->m_inputField->SetText(text);
    Press(sign->m_btnOK);
    // A single frame, not a wait on a condition: the window has to close on the press itself,
    // before any answer is needed.
    Frame();
    EXPECT_EQ(Window<JiangHuSignUI>(), nullptr) << "closes without waiting";
    ASSERT_TRUE(Pump([&] { return Count(netMacros::CS_CMD_SET_PERSONAL_SIGN_REQ) == 1; }));
    // On failure the message prints the signature the server holds, which tells a text that was
    // never stored from one that was stored but did not reach the player data.
    ASSERT_TRUE(Pump([&] { return Player()->Sign == text; })) << StandIn::SignOf(Model());
    auto req = Received(netMacros::CS_CMD_SET_PERSONAL_SIGN_REQ, 0);
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->Body->SetPersonalSignReq()->Sign, text);
    Frame();
    EXPECT_EQ(TextOf(settings->m_textSign), text);
}

TEST_F(SettingsLoopbackTest, TheServiceNumberIsCopiedAndRecordedOnce) {
    // The window's texts and number come from this offer, so opening it earlier would test an
    // empty one.
    ASSERT_TRUE(Pump([] { return ServiceDataMgr::Instance().NotifyVipCfg().QQ != 0; })) << "the offer is pushed at login";
    if (auto* e = GameEvent::Get<IPersonalServiceUI>()) e->ShowPersonalServiceUI();
    ASSERT_TRUE(Pump([&] { return Window<PersonalServiceUI>() != nullptr; }));
    PersonalServiceUI* ui = Window<PersonalServiceUI>();
    // Two notices: the first goes to the description, the last to the service text.
    EXPECT_EQ(TextOf(ui->m_txtDescTxt), "服务时间：每天9点至21点\n");
    EXPECT_EQ(TextOf(ui->m_txtServiceTxt), "专属顾问：复制号码即可添加");
    Press(ui->m_btnClipBoard);
    // Checked straight after the press, with no frame between: the copy does not wait for the
    // server to record it.
    EXPECT_EQ(Engine::CopyBuffer::Text(), "800012345");
    ASSERT_TRUE(Pump([] { return ServiceDataMgr::Instance().IsServerHaveRecorded == 1; }));
    EXPECT_EQ(Count(netMacros::CS_CMD_VIP_SERVICE_RECORD_REQ), 1u);
    // The flag is now set, so this press may copy again but must not send. The frame after it
    // gives a stray request time to show up in the count.
    Press(ui->m_btnClipBoard);
    Frame();
    EXPECT_EQ(Count(netMacros::CS_CMD_VIP_SERVICE_RECORD_REQ), 1u) << "the server has it already";
}

// A recorded mark comes back in the server's whole set and hides the service's red dot; a cleared one
// is dropped at once and leaves the server's set.
TEST_F(SettingsLoopbackTest, RedNodeMarksAreKeptByTheServer) {
    RedNodeDataMgr& marks = RedNodeDataMgr::Instance();
    constexpr int32_t kService = static_cast<int32_t>(net::RedNodeType::RedNodeTypeClickVipService);
    // Reads the mark from the server's own data, not from the client's copy; an empty result means
    // that the server holds no mark. The marks are keyed by type as text, so the "1" here has to
    // agree with kService.
    const auto serverParam = [this]() -> std::optional<int32_t> {
        const nlohmann::json* s = Model().FindFeature("settings");
        if (s == nullptr || !s->contains("redNodes") || !(*s)["redNodes"].contains("1")) return std::nullopt;
        return (*s)["redNodes"]["1"].get<int32_t>();
    };
    ASSERT_FALSE(marks.HaveRedNode(kService));
    marks.RecordRedNodeReq(kService, 3);
    ASSERT_TRUE(Pump([&] { return marks.HaveRedNode(kService); })) << "the server pushes its whole set";
    // The parameter travels unchanged: 3 is passed to the record request and 3 is stored under the
    // mark's key.
    EXPECT_EQ(serverParam(), 3);
    EXPECT_EQ(ServiceDataMgr::Instance().RedDot(), 0);

    marks.ClearRedNodeReq(kService);
    EXPECT_FALSE(marks.HaveRedNode(kService)) << "dropped without waiting";
    // Waits on the server's set, because the client's copy is already empty and would say nothing
    // about whether the request arrived.
    ASSERT_TRUE(Pump([&] { return !serverParam().has_value(); }));
    EXPECT_EQ(Count(netMacros::CS_CMD_CLEAR_RED_NODE_REQ), 1u);
    // One more frame, then the mark is checked again: the server's answer must not bring back what
    // the client dropped.
    Frame();
    EXPECT_FALSE(marks.HaveRedNode(kService));
}

TEST_F(SettingsLoopbackTest, TheReviewIsClaimedAfterItsDelayAndTheWindowCloses) {
    if (auto* e = GameEvent::Get<IPingLunActUI>()) e->ShowPingLunActUI();
    ASSERT_TRUE(Pump([&] { return Window<PingLunActUI>() != nullptr; }));
    Press(Window<PingLunActUI>()->m_btnToPingLun);
    // The two steps lie on either side of the 5 s delay: 2.0 s is too early, 2.0 + 3.5 = 5.5 s is
    // past it.
    AdvanceReal(2.0);
    Frame();
    EXPECT_EQ(Count(netMacros::CS_CMD_GET_PINGLUN_ACT_AWARD_REQ), 0u) << "not before 5 s outside TW";
    AdvanceReal(3.5);
    ASSERT_TRUE(Pump([&] { return Count(netMacros::CS_CMD_GET_PINGLUN_ACT_AWARD_REQ) == 1; }));
    ASSERT_TRUE(Pump([&] { return Window<PingLunActUI>() == nullptr; })) << "the award time closes it";
    EXPECT_GT(PingLunActNetMgr::Instance().GetAwardTime(), 0);
    EXPECT_EQ(rewardCounts.size(), 1u);
}

TEST_F(SettingsLoopbackTest, TheSocialPageWindowOpensOnceWhenAskedFor) {
    if (auto* e = GameEvent::Get<IFBActUI>()) e->ShowFBActUI();
    ASSERT_TRUE(Pump([&] { return Window<FBActUI>() != nullptr; }));
    Frames(2);
    // Counts over the whole window list, since looking up one window by type would not reveal a
    // second copy. The two frames before it give a duplicate time to open.
    const auto& all = UISys::Mgr()->GetAllWindowList();
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](UIWindow* w) { return dynamic_cast<FBActUI*>(w) != nullptr; }), 1);
    Window<FBActUI>()->Close();
}

TEST_F(SettingsLoopbackTest, TheSixthTapOpensTheFrameRatePanel) {
    int opened = 0;
    // The hook is replaced by a counter, so the test needs no real panel and can tell one opening
    // from several.
    SettingHooks::openFpsPanel = [&] { ++opened; };
    PersonSettingUI* ui = Open<PersonSettingUI>();
    ASSERT_NE(ui, nullptr);
    // Five taps must do nothing and the sixth must open the panel once, which pins the threshold
    // from both sides.
    for (int i = 0; i < 5; ++i) ui->OnClickFpsBtn();
    EXPECT_EQ(opened, 0);
    ui->OnClickFpsBtn();
    EXPECT_EQ(opened, 1);
}

TEST_F(SettingsLoopbackTest, TheThirdTapOnTheGiftCodeWindowsHiddenControlOpensTheFrameRatePanel) {
    int opened = 0;
    SettingHooks::openFpsPanel = [&] { ++opened; };
    ExChangeGiftUI* ui = Open<ExChangeGiftUI>();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->m_btnFrame, nullptr) << "the template places the control";
    Press(ui->m_btnFrame);
    Press(ui->m_btnFrame);
    EXPECT_EQ(opened, 0);
    Press(ui->m_btnFrame);
    EXPECT_EQ(opened, 1);
    // A new window counts from the start again.
    ui->Close();
    // The old window has to be gone first, so that the next open gives a new one with its own
    // count.
    ASSERT_TRUE(Pump([&] { return Window<ExChangeGiftUI>() == nullptr; }));
    ui = Open<ExChangeGiftUI>();
    ASSERT_NE(ui, nullptr);
    Press(ui->m_btnFrame);
    Press(ui->m_btnFrame);
    EXPECT_EQ(opened, 1);
}
}  // namespace
}  // namespace KyvGame::ProfileTest
