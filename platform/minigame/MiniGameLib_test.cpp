#include "platform/minigame/MiniGameLib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/RgbaImage.h"
#include "engine/testing/PlantedFiles.h"
#include "engine/ui/Texture.h"
#include "platform/PlatformTestFixture.h"
#include "platform/standin/StandinMiniGameHost.h"

namespace WebGLMiniGame {
namespace {

using MiniGameTest = WukGame::Testing::PlatformFixture;

TEST_F(MiniGameTest, WithoutAHostEveryCallAnswersItsDefault) {
    EXPECT_FALSE(MiniGameLib::IsMiniGame());
    EXPECT_EQ(MiniGameLib::GetStorageSync("k"), "");
    EXPECT_EQ(MiniGameLib::GetIntStorageSync("k"), 0);
    // Filled with 1 so that an output the call fails to write shows up as a 1 in the loop below.
    int32_t area[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    MiniGameLib::GetWXSafeArea(area[0], area[1], area[2], area[3], area[4], area[5], area[6], area[7]);
    for (int32_t v : area) EXPECT_EQ(v, 0);
    // Starts at 5 for the same reason: a bottom left untouched would not be 0.
    int32_t bottom = 5;
    MiniGameLib::GetWXMenuButtonBoundingClientRect(bottom);
    EXPECT_EQ(bottom, 0);
    bool called = false;
    MiniGameLib::Lib().GetSubscribeSetting([&](bool) { called = true; });
    MiniGameLib::Lib().RequirePrivacyAuthorize([&](bool) { called = true; });
    EXPECT_FALSE(called) << "no action is ever called without a host";
    // The platform text is empty without a host, which is not equal to "ios".
    EXPECT_FALSE(MiniGameLib::IsIosPlatform());
}

TEST_F(MiniGameTest, EveryFacadeOperationAnswersItsDefaultWithoutAHost) {
    bool called = false;
    // One flag serves all the callbacks. The lambda is copied into each parameter, but the copies
    // write to the same variable, so the check at the end covers the whole list of calls.
    auto never = [&] { called = true; };
    EXPECT_EQ(MiniGameLib::GetOpenID(), "");
    EXPECT_EQ(MiniGameLib::GetAppID(), "");
    EXPECT_EQ(MiniGameLib::GetWXSDKVersion(), "");
    EXPECT_FALSE(MiniGameLib::GetIsPlayingByGID(1));
    EXPECT_FALSE(MiniGameLib::HasAudio(1));
    EXPECT_EQ(MiniGameLib::GetFloatStorageSync("k"), 0);
    EXPECT_EQ(MiniGameLib::GetAxisHorizontal(), 0);
    EXPECT_EQ(MiniGameLib::GetAxisVertical(), 0);
    EXPECT_FALSE(MiniGameLib::IsQQGame());
    EXPECT_EQ(MiniGameLib::GetRecordDuration(), 0);
    // The calls from here on return nothing that is tested. They must get through without a host
    // and without touching the flag.
    MiniGameLib::Vibrate();
    MiniGameLib::SetClipboardData("x", never, never);
    MiniGameLib::CreateAudio("a.mp3", 1, true, 1, never, never, never, never, never);
    MiniGameLib::PlayAudioByGID(1);
    MiniGameLib::StopAllAudio();
    MiniGameLib::SetFloatStorageSync("k", 1);
    MiniGameLib::RemoveStorageSync("k");
    MiniGameLib::ClearStorageSync();
    MiniGameLib::RealtimeLog("l");
    MiniGameLib::RealtimeWarn("w");
    MiniGameLib::CreateVideo("v", "src", 0, 0, 1, 1, false, true, false, false, false, false, false, "contain");
    MiniGameLib::DestroyVideo("v");
    MiniGameLib::ShareToWXList("t", "u", "id", "q", false);
    MiniGameLib::AuthorizeUserInfo([&](bool, bool) { called = true; });
    MiniGameLib::Authorize("scope.userInfo", [&](bool, bool) { called = true; }, true);
    MiniGameLib::GetPrivacySetting([&](int32_t) { called = true; });
    MiniGameLib::OpenPrivacyContract([&](bool, const std::string&) { called = true; });
    MiniGameLib::GetUserInfo([&](const std::string&, const std::string&) { called = true; });
    MiniGameLib::CreateUserInfoButton([&](bool, const std::string&, const std::string&) { called = true; }, 0, 0, 1, 1, "zh_CN",
                                      false);
    MiniGameLib::CreateGameClubButton(0.5f, 0.5f);
    // A null texture is fine here because the default object ignores its arguments.
    MiniGameLib::ShowOpenData(nullptr, 0, 0, 1, 1);
    MiniGameLib::PostMessage("rank");
    MiniGameLib::RequestSubscribeMessage({"tmpl"}, [&](const std::string&, const TextMap&) { called = true; });
    MiniGameLib::OnTouchSubscribe([&](int64_t, int32_t) { called = true; }, 1);
    MiniGameLib::GetWXGameClubData({1}, {"k"}, [&](const std::string&, const std::string&, const std::string&) { called = true; });
    MiniGameLib::ShareCanvasToGameCenter(0, 0, 1, 1, 1, 1, "e", "d", "t", "c");
    MiniGameLib::NavigateToMiniProgram("app", "/", {{"k", "v"}});
    MiniGameLib::DYStartRecord([&](int32_t, const std::string&, const std::string&) { called = true; });
    MiniGameLib::DYShareRecordVideo([&](const std::string&, const nlohmann::json&) { called = true; });
    MiniGameLib::ExitAppGame();
    EXPECT_FALSE(called);
}

TEST_F(MiniGameTest, FacadeOperationsReachTheHost) {
    auto made = std::make_unique<StandinMiniGameHost>();
    // Taken before the move, since made is null afterwards. The pointer stays usable only while
    // the registered host is alive.
    StandinMiniGameHost* host = made.get();
    MiniGameLib::RegistImp(std::move(made));
    MiniGameLib::Vibrate();
    MiniGameLib::ShareToWXList("title", "img", "id", "q=1", true);
    MiniGameLib::SetFloatStorageSync("f", 1.5f);
    EXPECT_EQ(host->vibrateCount, 1);
    ASSERT_EQ(host->shares.size(), 1u);
    EXPECT_EQ(host->shares[0].query, "q=1");
    // Written and read through the facade, so both directions have to reach the same host. 1.5 is
    // exact in binary, and no rounding is involved.
    EXPECT_FLOAT_EQ(MiniGameLib::GetFloatStorageSync("f"), 1.5f);
}

// The friends' ranking as the host draws it: pale rows at first, each friend's place, name and value
// once the game posted its ranking, and nothing more into a display that was hidden.
TEST_F(MiniGameTest, TheHostDrawsEachFriendsRowOnceARankingIsPosted) {
    auto made = std::make_unique<StandinMiniGameHost>();
    StandinMiniGameHost* host = made.get();
    MiniGameLib::RegistImp(std::move(made));
    // A row is 440 / 5 = 88 pixels high, so the five rows fill the picture without a remainder.
    constexpr int kW = 840, kH = 440, kRow = kH / 5;
    Engine::Texture2D* texture = Engine::Texture2D::Create(kW, kH, "friends");
    ASSERT_NE(texture, nullptr);
    // Dark pixels in the name column of a row, the top row first.
    auto inked = [&](int row) {
        // Read again at each call, because a redraw may change the image or replace it.
        const Engine::RgbaImage* px = texture->pixels();
        int n = 0;
        // For row 1 this scans y from 88 to 175 and x from 140 to 419. Each pixel takes four
        // values, and the first of them counts as dark below 160. With no image the loop does not
        // run and the count is 0, the same as for a pale row.
        for (int y = row * kRow; px != nullptr && y < (row + 1) * kRow; ++y)
            for (int x = kW / 6; x < kW / 2; ++x) n += px->pixels[(static_cast<size_t>(y) * kW + static_cast<size_t>(x)) * 4] < 160;
        return n;
    };
    MiniGameLib::ShowOpenData(texture, 0, 0, 1, 1);
    // Has to come before the checks for 0, which a texture without pixels would pass as well.
    ASSERT_NE(texture->pixels(), nullptr);
    for (int row = 0; row < 5; ++row) EXPECT_EQ(inked(row), 0) << "no names before a ranking is posted";
    MiniGameLib::PostMessage("201");
    // More than 50 dark pixels is a low bar for a name in a field of 280 by 88, so the test does
    // not hang on the exact font.
    for (int row = 0; row < 5; ++row) EXPECT_GT(inked(row), 50) << "row " << row << " names its friend";
    // The ranking shrinks to two friends while the display is about to be hidden. If the hidden
    // display were drawn again, row 4 would turn pale, so its dark pixels prove that the old
    // picture was left alone.
    host->friendRanking.resize(2);
    MiniGameLib::HideOpenData();
    MiniGameLib::PostMessage("202");
    EXPECT_GT(inked(4), 50) << "a hidden display is not drawn again";
    // Shown again, the display must now take the shorter ranking. Row 2 held a name in the earlier
    // picture, so a count of 0 also proves that old rows are wiped and not just drawn over.
    MiniGameLib::ShowOpenData(texture, 0, 0, 1, 1);
    MiniGameLib::PostMessage("202");
    EXPECT_GT(inked(1), 50);
    EXPECT_EQ(inked(2), 0) << "two friends, two rows";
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
    // Lib() leads to the same host as the static calls, so a removal made here is seen by the
    // facade's read on the next line.
    MiniGameLib::Lib().RemoveStorageSync("name");
    EXPECT_EQ(MiniGameLib::GetStorageSync("name"), "");

    // Index 5 is the sixth output of the host's call, width, height, left, right, top, bottom, and
    // the only one the facade passes on.
    host->menu[5] = 88;
    int32_t bottom = 0;
    MiniGameLib::GetWXMenuButtonBoundingClientRect(bottom);
    EXPECT_EQ(bottom, 88);

    for (const auto& [text, ios, android] : {std::tuple{"ios", true, false}, std::tuple{"iOS", false, false},
                                              std::tuple{"android", false, true}, std::tuple{"windows", false, false}}) {
        // The platform changes under a host that is already registered, so the facade must ask for
        // it at each check and not remember the first answer.
        host->platform = text;
        EXPECT_EQ(MiniGameLib::IsIosPlatform(), ios) << text;
        EXPECT_EQ(MiniGameLib::IsAndroidPlatform(), android) << text;
    }

    std::string err;
    TextMap answer;
    host->subscribeAnswer = {{"tmpl1", "accept"}};
    MiniGameLib::Lib().RequestSubscribeMessage({"tmpl1"}, [&](const std::string& e, const TextMap& a) {
        // "done" is added because a successful answer has an empty error text. Without it, err
        // would be "" both before and after the callback ran.
        err = e + "done";
        answer = a;
    });
    EXPECT_EQ(err, "") << "the host answers in a later frame";
    // The callback writes to the locals err and answer, so it must be delivered while they are in
    // scope.
    host->Deliver();
    EXPECT_EQ(err, "done");
    EXPECT_EQ(answer.at("tmpl1"), "accept");

    MiniGameLib::Lib().ShareToWXList("title", "https://img", "7", "inviter_roleid=9", true);
    // An ASSERT, because the next line reads element 0, which would be out of range if nothing had
    // been recorded.
    ASSERT_EQ(host->shares.size(), 1u);
    EXPECT_EQ(host->shares[0].query, "inviter_roleid=9");
}

TEST_F(MiniGameTest, TheHostKeepsItsStorageInAFileAcrossRuns) {
    const std::string file = (runRoot() / "host-storage.json").string();
    {
        // Lives only in this inner block, so it is gone before the next host opens the file. What
        // that one reads can only have come from the file.
        StandinMiniGameHost host;
        host.KeepStorageIn(file);
        host.SetStorageSync("account", "veteran");
        host.SetIntStorageSync("volume", 3);
        host.SetFloatStorageSync("scale", 0.5f);
        // Set and then removed within one run, to show that the removal reaches the file and not
        // just the memory.
        host.SetStorageSync("gone", "x");
        host.RemoveStorageSync("gone");
    }
    StandinMiniGameHost next;
    next.KeepStorageIn(file);
    EXPECT_EQ(next.GetStorageSync("account"), "veteran");
    EXPECT_EQ(next.GetIntStorageSync("volume"), 3);
    EXPECT_FLOAT_EQ(next.GetFloatStorageSync("scale"), 0.5f);
    EXPECT_EQ(next.GetStorageSync("gone"), "") << "a removed key stays removed";
    next.ClearStorageSync();
    // A third host is needed: asking next again would only show that its memory was cleared, not
    // the file.
    StandinMiniGameHost cleared;
    cleared.KeepStorageIn(file);
    EXPECT_EQ(cleared.GetStorageSync("account"), "");
}

// The storage is saved whatever stands at the temporary name it was once written under, and what
// stands there is left as it was.
TEST_F(MiniGameTest, TheStorageIsSavedWhateverStandsAtItsOldTemporaryName) {
    namespace fs = std::filesystem;
    using Engine::Testing::Planted;
    // This is the storage name used below with ".tmp" added. The planted object stands here while
    // the host saves.
    const fs::path temp = runRoot() / "minigame-storage.json.tmp";
    const fs::path victim = runRoot() / "victim.txt";
    for (Planted kind : Engine::Testing::kPlantedKinds) {
        const std::string what = Engine::Testing::PlantedName(kind);
        // Written afresh each round, so a change made by an earlier kind cannot affect this one.
        Engine::Testing::PutText(victim, "victim");
        ASSERT_TRUE(Engine::Testing::Plant(kind, temp, victim)) << what;
        // The save runs inside the check, which must come out false: saving may not get stuck on
        // what stands at temp.
        EXPECT_FALSE(Engine::Testing::BlocksOn(temp, [&] {
            StandinMiniGameHost host;
            host.KeepStorageIn("minigame-storage.json");
            // The stored value is the name of the kind, so it differs from round to round. If a
            // save failed, the read below would find the value of the round before, not this one.
            host.SetStorageSync("account", what);
        })) << what;
        StandinMiniGameHost next;
        next.KeepStorageIn("minigame-storage.json");
        EXPECT_EQ(next.GetStorageSync("account"), what);
        // The planted object may lead to the victim file, so its text shows whether the save wrote
        // through to it.
        EXPECT_EQ(Engine::Testing::FileText(victim), "victim") << what;
        EXPECT_TRUE(Engine::Testing::StillPlanted(kind, temp)) << what;
        // Clears the path for the next kind. remove_all also copes with a directory that has
        // contents.
        fs::remove_all(temp);
        fs::remove(victim);
    }
}

TEST_F(MiniGameTest, AStorageFileThatDoesNotReadLeavesTheStorageEmptyWithAWarning) {
    const std::string file = (runRoot() / "broken-storage.json").string();
    // The JSON stops in the middle of an object. The unnamed stream is destroyed at the end of
    // this statement, which closes the file before the host reads it.
    std::ofstream(file) << "{\"texts\": {\"account\": ";
    StandinMiniGameHost host;
    // Put in by hand to show that a failed read empties the storage and does not leave older
    // entries standing.
    host.texts["stale"] = "left from before";
    host.KeepStorageIn(file);
    EXPECT_TRUE(host.texts.empty());
    EXPECT_EQ(host.GetStorageSync("account"), "");
    EXPECT_TRUE(log().Contains(Engine::LogType::Warning, "does not read, it starts empty"));
    // The next change writes a storage that reads again.
    host.SetStorageSync("account", "fresh");
    StandinMiniGameHost next;
    next.KeepStorageIn(file);
    EXPECT_EQ(next.GetStorageSync("account"), "fresh");
}

TEST_F(MiniGameTest, TouchListenersAreTakenOffByTheirOwnTokenOnly) {
    StandinMiniGameHost host;
    std::vector<std::string> calls;
    // The listener writes its letter, the touch value and its type, so Touch(5) on type 1 gives
    // "a5:1".
    const uint64_t first = host.OnTouchSubscribe(
        [&](int64_t t, int32_t type) { calls.push_back("a" + std::to_string(t) + ":" + std::to_string(type)); }, 1);
    const uint64_t second = host.OnTouchSubscribe(
        [&](int64_t t, int32_t type) { calls.push_back("b" + std::to_string(t) + ":" + std::to_string(type)); }, 2);
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    // 0 is kept free as the answer for no listener, which is why the first token was checked
    // against 0 above.
    EXPECT_EQ(host.OnTouchSubscribe(nullptr, 3), 0u) << "no listener, no token";
    host.Touch(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"a5:1", "b5:2"}));
    // Three attempts, one effect: the first takes the listener off, the second repeats a spent
    // token and the third uses 0. The counter must stop at 1 and the second listener must remain.
    host.OffTouchSubscribe(first);
    host.OffTouchSubscribe(first);
    host.OffTouchSubscribe(0);
    EXPECT_EQ(host.touchUnsubscribed, 1) << "an unknown or spent token takes nothing off";
    EXPECT_EQ(host.TouchListenerCount(), 1u);
    calls.clear();
    host.Touch(6);
    EXPECT_EQ(calls, std::vector<std::string>{"b6:2"});
    // A listener that takes itself off as it runs is called once.
    uint64_t self = 0;
    int selfCalls = 0;
    // The token is known only after the call returns, so the lambda captures self by reference and
    // reads it when it runs. Captured by value it would hold 0 and take nothing off.
    self = host.OnTouchSubscribe(
        [&](int64_t, int32_t) {
            ++selfCalls;
            host.OffTouchSubscribe(self);
        },
        1);
    host.Touch(7);
    // If the listener had stayed on, this touch would bring the count to 2.
    host.Touch(8);
    EXPECT_EQ(selfCalls, 1);
}

TEST_F(MiniGameTest, TheHostAnswersInALaterPumpAndLogsEachServiceOnce) {
    StandinMiniGameHost host;
    std::vector<std::string> lines;
    // Set before any service is used, so the first use of each one is caught.
    host.logLine = [&](const std::string& line) { lines.push_back(line); };
    std::vector<std::string> events;
    // The callbacks are canplay, play, pause, ended and error in that order, with null for pause
    // and error. This sound does not loop, while the next one does, and that is the difference the
    // test follows.
    host.CreateAudio(
        "click.mp3", 4, false, 1, [&] { events.push_back("canplay"); }, [&] { events.push_back("play"); }, nullptr,
        [&] { events.push_back("ended"); }, nullptr);
    host.CreateAudio(
        "theme.mp3", 5, true, 1, nullptr, [&] { events.push_back("theme"); }, nullptr,
        [&] { events.push_back("theme ended"); }, nullptr);
    host.Pump();
    // Drops what the creation itself reported, such as "canplay", so that the lists below hold
    // only the results of playing.
    events.clear();
    host.PlayAudioByGID(4);
    host.PlayAudioByGID(5);
    // The playing state changes at once, although the play callback waits for the next pump.
    EXPECT_TRUE(host.GetIsPlayingByGID(4));
    EXPECT_TRUE(events.empty()) << "nothing is answered before the pump";
    host.Pump();
    EXPECT_EQ(events, (std::vector<std::string>{"play", "theme"}));
    // Pump by pump: the first after playing gives "play" and "theme", and this one adds "ended"
    // for sound 4. "theme ended" must not appear, since sound 5 loops.
    host.Pump();
    EXPECT_EQ(events, (std::vector<std::string>{"play", "theme", "ended"}))
        << "the short sound ends, the looping one plays on";
    EXPECT_FALSE(host.GetIsPlayingByGID(4));
    EXPECT_TRUE(host.GetIsPlayingByGID(5));
    // Stopping shows at once, without a pump.
    host.StopAudioByGID(5);
    EXPECT_FALSE(host.GetIsPlayingByGID(5));

    host.Vibrate();
    host.Vibrate();
    host.SetStorageSync("k", "v");
    // One write and one read count as a single service, so the log must hold one storage line and
    // not two.
    host.GetStorageSync("k");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "host: vibration used"), 1);
    EXPECT_TRUE(host.UsedServices().count("storage"));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "host: storage used (in memory)"), 1);
}

TEST_F(MiniGameTest, ShareQueryFillsOnlyTheKeysItHas) {
    // Planted directly in the static field, to see later that a query without this key leaves it
    // alone.
    MiniGameShareInfo::m_inviter_svrid = "3";
    MiniGameLib::OnShowShareResult(std::nullopt);
    // Null input must not be stored as a query. The stored one is static, so a query left over
    // from an earlier test would fail here as well.
    EXPECT_FALSE(MiniGameLib::QueryDic().has_value());
    MiniGameLib::OnShowShareResult(TextMap{{"inviter_roleid", "900"}});
    EXPECT_EQ(MiniGameShareInfo::m_inviter_roleid, "900");
    EXPECT_EQ(MiniGameShareInfo::m_inviter_svrid, "3");
    EXPECT_EQ(MiniGameShareInfo::m_inviter_type, 0);

    MiniGameShareInfo::m_invite_time = "old";
    // "2x" begins with a digit but is not a number as a whole, and it must be refused rather than
    // read as 2. The type therefore stays 0, while the other three keys are taken.
    MiniGameLib::OnShowShareResult(TextMap{{"inviter_type", "2x"},
                                           {"inviter_svrid", "12"},
                                           {"invite_time", "1700000000"},
                                           {"inviter_chapterId", "5"}});
    EXPECT_EQ(MiniGameShareInfo::m_inviter_type, 0) << "a type that is not a decimal integer is not taken";
    EXPECT_EQ(MiniGameShareInfo::m_inviter_svrid, "12") << "the keys before it still count";
    EXPECT_EQ(MiniGameShareInfo::m_invite_time, "1700000000") << "the keys after it still count";
    EXPECT_EQ(MiniGameShareInfo::m_inviter_chapterId, "5");
    // Four, because the query is kept as it came, with the refused type still in it.
    EXPECT_EQ(MiniGameLib::QueryDic()->size(), 4u);
    EXPECT_TRUE(log().Contains(Engine::LogType::Warning, "inviter_type is not a decimal integer"));
    // A sign is allowed. The stored query is replaced and not merged, so its size falls from 4 to
    // 1.
    MiniGameLib::OnShowShareResult(TextMap{{"inviter_type", "-4"}});
    EXPECT_EQ(MiniGameShareInfo::m_inviter_type, -4);
    EXPECT_EQ(MiniGameLib::QueryDic()->size(), 1u);
}

// The host's launch hands the query of the link that opened the game to the share result, once.
TEST_F(MiniGameTest, TheHostsLaunchDeliversItsQuery) {
    auto made = std::make_unique<StandinMiniGameHost>();
    StandinMiniGameHost* host = made.get();
    // Set before the first pump, because that is when the launch hands the query over.
    host->launchQuery = {{"inviter_roleid", "4242"}, {"inviter_type", "3"}};
    MiniGameLib::RegistImp(std::move(made));
    EXPECT_FALSE(MiniGameLib::QueryDic().has_value()) << "not launched before the first pump";
    host->Pump();
    ASSERT_TRUE(MiniGameLib::QueryDic().has_value());
    EXPECT_EQ(MiniGameLib::QueryDic()->size(), 2u);
    EXPECT_EQ(MiniGameShareInfo::m_inviter_roleid, "4242");
    EXPECT_EQ(MiniGameShareInfo::m_inviter_type, 3);
    // A different role id, so a second delivery would be seen as "1" in place of "4242".
    host->launchQuery = {{"inviter_roleid", "1"}};
    host->Pump();
    EXPECT_EQ(MiniGameShareInfo::m_inviter_roleid, "4242") << "a launch happens once";
}

TEST_F(MiniGameTest, ShowListenersComeAndGo) {
    int shown = 0;
    uint64_t token = MiniGameLib::AddListenerWXOnShow([&] { ++shown; });
    // No host is registered in this test: the listeners belong to the facade. This call counts
    // once, and the one after the removal must not.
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
    // Null data and a length of 0 still throw, so the refusal does not depend on the arguments.
    EXPECT_THROW(socket.Send(nullptr, 0, 0), std::runtime_error);
    EXPECT_THROW(socket.Close(), std::runtime_error);
    // Creating it also proves at compile time that the class leaves no pure virtual function open,
    // so a host can derive from it and override only what it needs.
    BaseMiniGameImp base;
    EXPECT_EQ(base.ClassName(), "BaseMiniGameImp");
    EXPECT_TRUE(base.IsMiniGame());
}

}  // namespace
}  // namespace WebGLMiniGame
