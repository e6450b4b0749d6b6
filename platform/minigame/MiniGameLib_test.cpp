#include "platform/minigame/MiniGameLib.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/PlatformTestFixture.h"
#include "platform/standin/StandinMiniGameHost.h"

namespace WebGLMiniGame {
namespace {

using MiniGameTest = WukGame::Testing::PlatformFixture;

TEST_F(MiniGameTest, WithoutAHostEveryCallAnswersItsDefault) {
    EXPECT_FALSE(MiniGameLib::IsMiniGame());
    EXPECT_EQ(MiniGameLib::GetStorageSync("k"), "");
    EXPECT_EQ(MiniGameLib::GetIntStorageSync("k"), 0);
    int32_t area[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    MiniGameLib::GetWXSafeArea(area[0], area[1], area[2], area[3], area[4], area[5], area[6], area[7]);
    for (int32_t v : area) EXPECT_EQ(v, 0);
    int32_t bottom = 5;
    MiniGameLib::GetWXMenuButtonBoundingClientRect(bottom);
    EXPECT_EQ(bottom, 0);
    bool called = false;
    MiniGameLib::Lib().GetSubscribeSetting([&](bool) { called = true; });
    MiniGameLib::Lib().RequirePrivacyAuthorize([&](bool) { called = true; });
    EXPECT_FALSE(called) << "no action is ever called without a host";
    EXPECT_FALSE(MiniGameLib::IsIosPlatform());
}

TEST_F(MiniGameTest, TheHostServesStorageScreenAndPlatform) {
    auto made = std::make_unique<StandinMiniGameHost>();
    StandinMiniGameHost* host = made.get();
    MiniGameLib::RegistImp(std::move(made));
    EXPECT_TRUE(MiniGameLib::IsMiniGame());
    MiniGameLib::SetStorageSync("name", "value");
    MiniGameLib::SetIntStorageSync("n", 7);
    EXPECT_EQ(MiniGameLib::GetStorageSync("name"), "value");
    EXPECT_EQ(MiniGameLib::GetIntStorageSync("n"), 7);
    MiniGameLib::Lib().RemoveStorageSync("name");
    EXPECT_EQ(MiniGameLib::GetStorageSync("name"), "");

    host->menu[5] = 88;
    int32_t bottom = 0;
    MiniGameLib::GetWXMenuButtonBoundingClientRect(bottom);
    EXPECT_EQ(bottom, 88);

    for (const auto& [text, ios, android] : {std::tuple{"ios", true, false}, std::tuple{"iOS", false, false},
                                              std::tuple{"android", false, true}, std::tuple{"windows", false, false}}) {
        host->platform = text;
        EXPECT_EQ(MiniGameLib::IsIosPlatform(), ios) << text;
        EXPECT_EQ(MiniGameLib::IsAndroidPlatform(), android) << text;
    }

    std::string err;
    TextMap answer;
    host->subscribeAnswer = {{"tmpl1", "accept"}};
    MiniGameLib::Lib().RequestSubscribeMessage({"tmpl1"}, [&](const std::string& e, const TextMap& a) {
        err = e + "done";
        answer = a;
    });
    EXPECT_EQ(err, "") << "the host answers in a later frame";
    host->Deliver();
    EXPECT_EQ(err, "done");
    EXPECT_EQ(answer.at("tmpl1"), "accept");

    MiniGameLib::Lib().ShareToWXList("title", "https://img", "7", "inviter_roleid=9", true);
    ASSERT_EQ(host->shares.size(), 1u);
    EXPECT_EQ(host->shares[0].query, "inviter_roleid=9");
}

TEST_F(MiniGameTest, ShareQueryFillsOnlyTheKeysItHas) {
    MiniGameShareInfo::m_inviter_svrid = "3";
    MiniGameLib::OnShowShareResult(std::nullopt);
    EXPECT_FALSE(MiniGameLib::QueryDic().has_value());
    MiniGameLib::OnShowShareResult(TextMap{{"inviter_roleid", "900"}});
    EXPECT_EQ(MiniGameShareInfo::m_inviter_roleid, "900");
    EXPECT_EQ(MiniGameShareInfo::m_inviter_svrid, "3");
    EXPECT_EQ(MiniGameShareInfo::m_inviter_type, 0);

    MiniGameLib::OnShowShareResult(TextMap{{"inviter_type", "2x"},
                                           {"inviter_svrid", "12"},
                                           {"invite_time", "1700000000"},
                                           {"inviter_chapterId", "5"}});
    EXPECT_EQ(MiniGameShareInfo::m_inviter_type, 0) << "a type that is not a decimal integer is skipped";
    EXPECT_EQ(MiniGameShareInfo::m_inviter_svrid, "12") << "and the other keys still count";
    EXPECT_EQ(MiniGameShareInfo::m_invite_time, "1700000000");
    EXPECT_EQ(MiniGameShareInfo::m_inviter_chapterId, "5");
    EXPECT_TRUE(log().Contains(Engine::LogType::Warning, "inviter_type is not a decimal integer"));
    MiniGameLib::OnShowShareResult(TextMap{{"inviter_type", "-4"}});
    EXPECT_EQ(MiniGameShareInfo::m_inviter_type, -4);
    EXPECT_EQ(MiniGameLib::QueryDic()->size(), 1u);
}

TEST_F(MiniGameTest, ShowListenersComeAndGo) {
    int shown = 0;
    uint64_t token = MiniGameLib::AddListenerWXOnShow([&] { ++shown; });
    MiniGameLib::MiniOnShowCallBack();
    MiniGameLib::RemoveListenerWXOnShow(token);
    MiniGameLib::MiniOnShowCallBack();
    EXPECT_EQ(shown, 1);
}

TEST(WXUdpSocketTest, TheHostHasNoUdp) {
    WXUdpSocket socket;
    socket.Init();
    socket.SetCallBack(nullptr, nullptr, nullptr);
    EXPECT_THROW(socket.Create("relay", 1, 2), std::runtime_error);
    EXPECT_THROW(socket.Send(nullptr, 0, 0), std::runtime_error);
    EXPECT_THROW(socket.Close(), std::runtime_error);
    BaseMiniGameImp base;
    EXPECT_EQ(base.ClassName(), "BaseMiniGameImp");
    EXPECT_TRUE(base.IsMiniGame());
}

}  // namespace
}  // namespace WebGLMiniGame
