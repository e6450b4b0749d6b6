// The head setting window and the skins over loopback: the window's controls send the head requests
// to the stand-in game server, whose answers land in the head data, the preview widget and the
// window's texts; a refusal shows its tip and changes nothing; a worn skin comes back in the skin data.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "config/ResBinUtil.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/BaseConfigInfo.h"
#include "core/services/DPlatform.h"
#include "core/services/PlatformTestUtil.h"
#include "engine/Files.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/profile/ProfileLoopbackFixture.h"
#include "features/profile/decoration/StyleDecorationPage.h"
#include "features/profile/fashion/StyleUI.h"
#include "features/profile/heads/HeadNetMgr.h"
#include "features/profile/heads/HeadSettingUI.h"
#include "features/heroes/screens/HeroDetailAreaPage.h"
#include "features/heroes/screens/HeroDetailUIParam.h"
#include "features/heroes/screens/HeroMainUI.h"
#include "features/heroes/screens/HeroScreenHooks.h"
#include "features/profile/skins/HeroSkinPage.h"
#include "features/profile/widgets/PlayerHeadItem.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "net/client/GameClientFactory.h"
#include "net/game/GameClient.h"
#include "platform/minigame/MiniGameLib.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/HeadTitle.h"
#include "protocol/schema/SignSkinTalent.h"
#include "protocol/schema/catalogue.h"
#include "session/platforminfo/PlatformConfigMgr.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/PlayerModel.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/loginserver/LoginServerStandIn.h"
#include "ui/framework/WaitingUI.h"

namespace KyvGame::ProfileTest {
namespace {

using net::netMacros;
using StandIn::GameServerStandIn;

class ProfileLoopbackTest : public ProfileLoopback {
protected:
    HeadSettingUI* OpenWindow() {
        // The head info came with the role's entry; the window asks for it again as it opens.
        const void* atEntry = Heads().HeadInfoRes();
        if (auto* e = GameEvent::Get<IHeadSettingUI>()) e->ShowHeadSettingUI();
        if (!Pump([this, atEntry] {
                return Window<HeadSettingUI>() != nullptr && Heads().HeadInfoRes() != nullptr && Heads().HeadInfoRes() != atEntry;
            }))
            return nullptr;
        return Window<HeadSettingUI>();
    }
    HeadSettingItem* Cell(HeadSettingUI& ui, uint64_t id) {
        HeadSettingPage* page = ui.Page();
        if (page == nullptr) return nullptr;
        for (HeadSettingItem* c : page->Cells())
            if (c && c->Item() && c->Item()->m_id == id) return c;
        return nullptr;
    }
    bool HasText(HeadSettingUI& ui, const std::string& part) {
        const auto texts = TextsOf(ui.gameObject());
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }
    // The server tells the client the role owns one skin of one hero.
    void PushOwnedSkin(uint32_t heroId, uint32_t skinId) {
        game->RunForRole(Player()->roleid, [heroId, skinId](StandIn::Request& req) {
            req.Push(netMacros::CS_SKIN_DATA_NOTIFY, [heroId, skinId](net::CSPkgBody& body) {
                net::CSSkinDataNotify& n = *body.SkinDataNotify();
                n.IsTotal = 1;
                n.HeroSkinCnt = 1;
                n.HeroSkinList[0].HeroID = heroId;
                n.HeroSkinList[0].SkinCnt = 1;
                n.HeroSkinList[0].SkinList[0].SkinID = skinId;
            });
        });
    }
    // The hero window's detail area on a hero, turned to its skin tab; the models it asks for are kept.
    HeroSkinPage* OpenSkinPage(uint32_t heroId) {
        GameEvent::AddListener(IHeroUI_Event::SetHeroModel(), EventListener::Callable(this, [this](uint32_t id) { models.push_back(id); }));
        HeroScreenHooks::BindSkinPage = [](SwitchPageMgr& switcher, int tabId) { switcher.BindChildPage<HeroSkinPage>(tabId, HeroSkinPage::kTextTitle); };
        HeroMainUI* main = Open<HeroMainUI>();
        if (main == nullptr) return nullptr;
        auto param = std::make_shared<HeroDetailUIParam>(heroId, 1);
        main->ShowHeroDetailPage(param, param->HeroData());
        Frame();
        skinDetail = main->Page() ? main->Page()->DetailPage() : nullptr;
        if (skinDetail == nullptr) return nullptr;
        skinDetail->JumpToPage(static_cast<int32_t>(HeroDetailPageType::HEROPAGE_SKIN));
        Frame();
        return skinDetail->CurSwitchPageMgr()->GetChildPage<HeroSkinPage>();
    }
    static long TipCount(const std::string& tip) {
        const std::vector<std::string> shown = Tips();
        return static_cast<long>(std::count(shown.begin(), shown.end(), tip));
    }
    // The models the skin page asked the hero view for.
    std::vector<uint32_t> models;
    HeroDetailAreaPage* skinDetail = nullptr;
};

TEST_F(ProfileLoopbackTest, AHeadIsBoughtAndWornThroughTheWindow) {
    HeadSettingUI* ui = OpenWindow();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(Count(netMacros::CS_CMD_GET_HEAD_INFO_REQ), 1u);
    // The default head is in use: its name shows, and there is nothing to buy or wear.
    EXPECT_TRUE(HasText(*ui, "流浪者"));
    EXPECT_FALSE(Shown(ui->m_btnUnLock.get()));
    EXPECT_FALSE(Shown(ui->m_btnChange.get()));
    GiveGold(150);
    HeadSettingItem* guard = Cell(*ui, ResBinUtil::Make64Key(1002, 0));
    ASSERT_NE(guard, nullptr);
    Press(guard->m_btnClickHead.get());
    EXPECT_TRUE(HasText(*ui, "守卫"));
    ASSERT_TRUE(Shown(ui->m_btnUnLock.get()));
    Press(ui->m_btnUnLock.get());
    ASSERT_TRUE(Pump([&] { return Heads().GetHeadItemParam(1002, 0)->IsActive(); }));
    auto unlock = Received(netMacros::CS_CMD_UNLOCK_HEAD_REQ, 0);
    ASSERT_NE(unlock, nullptr);
    EXPECT_EQ(unlock->Body->UnlockHeadReq()->HeadID, 1002u);
    EXPECT_EQ(Model().gold, 50u) << "the server took the price";
    EXPECT_FALSE(Shown(ui->m_btnUnLock.get()));
    ASSERT_TRUE(Shown(ui->m_btnChange.get()));
    Press(ui->m_btnChange.get());
    ASSERT_TRUE(Pump([&] { return Heads().IsCurUseHeadIcon(Heads().GetHeadItemParam(1002, 0).get()); }));
    auto set = Received(netMacros::CS_CMD_SET_HEAD_REQ, 0);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->Body->SetHeadReq()->HeadID, 1002u);
    EXPECT_EQ(set->Body->SetHeadReq()->GID, 0u);
    EXPECT_FALSE(Shown(ui->m_btnChange.get())) << "the head is in use now";
    EXPECT_EQ(ui->Preview()->IconSprite(), "head_1002");
    EXPECT_TRUE(UiTest::HasTipText(G::R(HeadNetMgr::kTextChangeSuc)));
}

TEST_F(ProfileLoopbackTest, TheHeadInfoComesWithTheRolesEntrySoTheDecorationPageAsksNothing) {
    // What the role owns and wears is known from its entry on.
    ASSERT_TRUE(Pump([this] { return Heads().HeadInfoRes() != nullptr; }));
    EXPECT_EQ(Count(netMacros::CS_CMD_GET_HEAD_INFO_REQ), 0u);
    ASSERT_NE(Heads().GetCurUseHeadParamByType(HeadUIType::head_BorderPage), nullptr);
    StyleUI::Open(StylePageType::Decoration);
    ASSERT_TRUE(Pump([this] { return Window<StyleUI>() != nullptr; }));
    Frames(3);
    EXPECT_EQ(Count(netMacros::CS_CMD_GET_HEAD_INFO_REQ), 0u);
    auto* page = Window<StyleUI>()->Switch()->GetChildPage<StyleDecorationPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->Selection(), nullptr) << "the head in use is selected";
    EXPECT_TRUE(Heads().IsCurUseHeadIcon(page->Selection().get()));
}

TEST_F(ProfileLoopbackTest, AFrameIsWornAndShownOnTheHeadWidgetWhileARefusalChangesNothing) {
    HeadSettingUI* ui = OpenWindow();
    ASSERT_NE(ui, nullptr);
    ui->Switch()->TabOnClick(ui->Switch()->GetTabById(static_cast<int>(HeadUIType::head_BorderPage)));
    Frame();
    ASSERT_EQ(ui->CurPageType(), HeadUIType::head_BorderPage);
    EXPECT_EQ(ui->Preview()->FrameSprite(), "frame_2001");
    // The badge frame is not owned: the server refuses to put it on.
    HeadSettingItem* badge = Cell(*ui, 2003);
    ASSERT_NE(badge, nullptr);
    Press(badge->m_btnClickHead.get());
    EXPECT_EQ(ui->Preview()->FrameSprite(), "frame_2003");
    ASSERT_TRUE(Shown(ui->m_btnUnLock.get()));
    Press(ui->m_btnUnLock.get());
    EXPECT_EQ(Count(netMacros::CS_CMD_UNLOCK_HEAD_FRAME_REQ), 0u) << "three badges are needed, none are held";
    EXPECT_TRUE(UiTest::HasTipText(G::R(HeadSettingUI::kTextItemShort)));
    ui->OnClickChangeBtn();
    ASSERT_TRUE(Pump([&] { return Count(netMacros::CS_CMD_SET_HEAD_FRAME_REQ) == 1; }));
    ASSERT_TRUE(Pump([&] { return UiTest::HasTipText(G::R(StandIn::kNotSupported)); }));
    EXPECT_EQ(Heads().GetCurUseHeadParamByType(HeadUIType::head_BorderPage), Heads().GetHeadFrameItem(2001));
    // The gold frame is bought and worn.
    GiveGold(300);
    Press(Cell(*ui, 2002)->m_btnClickHead.get());
    Press(ui->m_btnUnLock.get());
    ASSERT_TRUE(Pump([&] { return Heads().GetHeadFrameItem(2002)->IsActive(); }));
    Press(ui->m_btnChange.get());
    ASSERT_TRUE(Pump([&] { return Heads().IsCurUseHeadIcon(Heads().GetHeadFrameItem(2002).get()); }));
    EXPECT_EQ(Received(netMacros::CS_CMD_SET_HEAD_FRAME_REQ, 1)->Body->SetHeadFrameReq()->HeadFrameID, 2002u);
    EXPECT_EQ(ui->Preview()->FrameSprite(), "frame_2002");
    EXPECT_TRUE(HasText(*ui, "黄金头像框"));
    // The frame's bonus shows, and its 72 hours of validity.
    EXPECT_TRUE(HasText(*ui, G::R(HeadSettingUI::kTextValidHours, std::string("72"))));
}

TEST_F(ProfileLoopbackTest, AnOwnedSkinIsWornAndComesBackInTheSkinNotice) {
    game->UpdatePlayer(Uin(), [](StandIn::PlayerModel& p) {
        p.Feature("profile")["skins"]["1001"] = {{"cur", 0}, {"owned", {100101}}};
    });
    SkinNetMgr::Instance().WearSkinReq(100101);
    ASSERT_TRUE(Pump([] { return SkinDataMgr::Instance().GetWearingSkinId(1001) == 100101; }));
    EXPECT_EQ(Received(netMacros::CS_WEAR_SKIN_REQ, 0)->Body->WearSkinReq()->SkinID, 100101u);
    // A skin the role does not own is refused and the worn one stays.
    SkinNetMgr::Instance().WearSkinReq(100102);
    ASSERT_TRUE(Pump([&] { return UiTest::HasTipText(G::R(StandIn::kNotSupported)); }));
    EXPECT_EQ(SkinDataMgr::Instance().GetWearingSkinId(1001), 100101u);
    SkinNetMgr::Instance().UnWearSkinReq(100101);
    ASSERT_TRUE(Pump([] { return !SkinDataMgr::Instance().IsHaveWearingSkin(1001); }));
}

TEST_F(ProfileLoopbackTest, AStoredPhotoIsRegisteredAndAnAnswerNamingAPathIsRefused) {
    struct Waits {
        std::vector<std::string> said;
        void OnShow(uint32_t seq) { said.push_back("show " + std::to_string(seq)); }
        void OnFin(uint32_t seq) { said.push_back("fin " + std::to_string(seq)); }
    } heard;
    GameEvent::AddListener(ICommUI_Event::ShowWaitUI(), &heard, &Waits::OnShow);
    GameEvent::AddListener(ICommUI_Event::FinWaitUI(), &heard, &Waits::OnFin);
    const std::vector<std::string>& waits = heard.said;
    // The image service answered with a stored file name.
    const auto stored = HeadPhotoUpload::ReadAnswer(0, std::string(R"({"ret":0,"data":{"file":"a1b2c3.png"}})"));
    ASSERT_EQ(stored, std::optional<std::string>("a1b2c3.png"));
    // The upload's overlay goes first, so the registration's own wait is not taken down with it.
    ASSERT_FALSE(waits.empty());
    EXPECT_EQ(waits.front(), "fin " + std::to_string(WaitUISeq::SDK_UPLOAD_IMAGE));
    EXPECT_EQ(std::count(waits.begin(), waits.end(), waits.front()), 1);
    ASSERT_TRUE(Pump([this] { return Heads().CustomSetImgCount() == 1; })) << "the server's head info carries the new photo";
    EXPECT_EQ(Received(netMacros::CS_CMD_UPLOAD_PHOTO_URL_REQ, 0)->Body->UploadPhotoReq()->URL, "a1b2c3.png");
    EXPECT_EQ(HeadPhotoUpload::ReadAnswer(0, std::string(R"({"ret":0,"data":{"file":"../etc/passwd"}})")), std::nullopt);
    Frame();
    EXPECT_EQ(Count(netMacros::CS_CMD_UPLOAD_PHOTO_URL_REQ), 1u);
    GameEvent::RemoveListener(ICommUI_Event::ShowWaitUI(), &heard, &Waits::OnShow);
    GameEvent::RemoveListener(ICommUI_Event::FinWaitUI(), &heard, &Waits::OnFin);
}

// The client's own platform info, its service paths moved onto the local login stand-in, posts the
// photo to that stand-in's image service over HTTP; the stored name it answers goes out as 18119.
TEST_F(ProfileLoopbackTest, APhotoPostedToTheImageServiceIsRegisteredUnderTheNameItAnswers) {
    const std::optional<std::string> service = PlatformConfigMgr::Instance().UploadImageUrlPath();
    ASSERT_TRUE(service.has_value());
    EXPECT_EQ(*service, login.BaseUrl() + StandIn::LoginServerStandIn::kImageUploadPath);
    // A picked photo under the run root, where the client reads files.
    const std::string path = (runRoot() / "Me.PNG").string();
    const std::string bytes = std::string("\x89PNG\r\n\x1a\n", 8) + "the photo";
    ASSERT_TRUE(Engine::Files::WriteAllText(path, bytes));
    int answers = 0;
    const bool posted = HeadPhotoUpload::Post(path, [&answers](int32_t result, const std::optional<std::string>& body) {
        ++answers;
        HeadPhotoUpload::ReadAnswer(result, body);
    });
    const bool registered = posted && Pump([this] { return Count(netMacros::CS_CMD_UPLOAD_PHOTO_URL_REQ) == 1 && Heads().CustomSetImgCount() == 1; });
    Engine::Files::Delete(path);
    ASSERT_TRUE(posted);
    ASSERT_TRUE(registered) << log().Text();
    EXPECT_EQ(answers, 1);
    const auto uploads = login.Uploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].fileName, "Me.PNG");
    EXPECT_EQ(uploads[0].mimeType, "image/png");
    EXPECT_EQ(uploads[0].bytes, bytes.size());
    EXPECT_EQ(Received(netMacros::CS_CMD_UPLOAD_PHOTO_URL_REQ, 0)->Body->UploadPhotoReq()->URL, uploads[0].stored);
    EXPECT_EQ(Heads().HeadInfoRes()->PhotoList[0].URL, uploads[0].stored);
    ASSERT_TRUE(Pump([] { return TipCount(G::R(HeadNetMgr::kTextUploadSucc)) == 1; }));
}

// The registration's answer: the success tip outside the mini-game build, nothing in it.
TEST_F(ProfileLoopbackTest, ARegisteredPhotoShowsItsTipOnlyOutsideTheMiniGame) {
    struct Case {
        bool mini;
        const char* file;
        long tips;
    };
    for (const Case c : {Case{false, "a1b2c3.png", 1}, Case{true, "d4e5f6.png", 0}}) {
        SCOPED_TRACE(c.mini ? "mini-game" : "app");
        const auto count = [] { return TipCount(G::R(HeadNetMgr::kTextUploadSucc)); };
        const auto before = count();
        const auto photos = Heads().CustomSetImgCount();
        const size_t answers = Count(netMacros::CS_CMD_UPLOAD_PHOTO_URL_REQ);
        if (c.mini) WebGLMiniGame::MiniGameLib::RegistImp(std::make_unique<WebGLMiniGame::BaseMiniGameImp>());
        HeadNetMgr::Instance().SendUploadPhotoReq(c.file);
        const bool registered = Pump([this, photos] { return Heads().CustomSetImgCount() == photos + 1; });
        Frames(5);
        const auto shown = count() - before;
        WebGLMiniGame::MiniGameLib::Unregist();
        ASSERT_TRUE(registered);
        EXPECT_EQ(Count(netMacros::CS_CMD_UPLOAD_PHOTO_URL_REQ), answers + 1);
        EXPECT_EQ(shown, c.tips);
    }
}

// The set-head answer is a push: two requests sent before either answer each get their own tip.
TEST_F(ProfileLoopbackTest, TwoSetHeadRequestsBeforeAnyAnswerShowOneTipPerAnswer) {
    ASSERT_TRUE(Pump([this] { return Heads().HeadInfoRes() != nullptr; }));
    const auto count = [] { return TipCount(G::R(HeadNetMgr::kTextChangeSuc)); };
    const auto before = count();
    struct Waits {
        int shown = 0;
        void OnShow(uint32_t) { ++shown; }
    } heard;
    GameEvent::AddListener(ICommUI_Event::ShowWaitUI(), &heard, &Waits::OnShow);
    HeadNetMgr::Instance().SendSetHeadReq(1001, 0, 0);
    HeadNetMgr::Instance().SendSetHeadReq(1001, 0, 0);
    GameEvent::RemoveListener(ICommUI_Event::ShowWaitUI(), &heard, &Waits::OnShow);
    EXPECT_EQ(heard.shown, 0) << "sent bare, without the waiting overlay";
    EXPECT_EQ(count(), before) << "no answer has come yet";
    ASSERT_TRUE(Pump([&] { return count() == before + 2; })) << "tips: " << count() - before;
    Frames(10);
    EXPECT_EQ(count(), before + 2);
    EXPECT_EQ(Count(netMacros::CS_CMD_SET_HEAD_REQ), 2u);
}

// Wearing a frame or a chat frame shows the change tip when the server agrees; an unlock or a title
// answer shows nothing then, the new state coming with the server's next notice. A refusal shows its
// own tip in every case.
TEST_F(ProfileLoopbackTest, OnlyTheFrameAndChatFrameAnswersShowASuccessTip) {
    using Scripted = GameServerStandIn::Scripted;
    struct Case {
        const char* name;
        uint16_t cmd;
        std::function<void()> send;
        bool successTip;
    };
    HeadNetMgr& net = HeadNetMgr::Instance();
    const std::vector<Case> cases = {
        {"set head frame", netMacros::CS_CMD_SET_HEAD_FRAME_REQ, [&net] { net.SendSetHeadFrameReq(2002); }, true},
        {"set chat frame", netMacros::CS_CMD_SET_CHAT_FRAME_REQ, [&net] { net.SetChatFrameReq(3002); }, true},
        {"unlock head", netMacros::CS_CMD_UNLOCK_HEAD_REQ, [&net] { net.SendUnlockHeadReq(1002, 0); }, false},
        {"unlock head frame", netMacros::CS_CMD_UNLOCK_HEAD_FRAME_REQ, [&net] { net.SendUnlockHeadFrameReq(2002); }, false},
        {"unlock chat frame", netMacros::CS_CMD_UNLOCK_CHAT_FRAME_REQ, [&net] { net.UnlockChatFrameReq(3002); }, false},
        {"unlock title", netMacros::CS_CMD_TITLE_UNLOCK_REQ, [&net] { net.TitleUnlockReq(1); }, false},
        {"wear title", netMacros::CS_CMD_TITLE_WEAR_REQ, [&net] { net.TitleWearReq(1); }, false},
        {"take off title", netMacros::CS_CMD_TITLE_UNWEAR_REQ, [&net] { net.TitleUnwearReq(1); }, false},
    };
    const std::string changed = G::R(HeadNetMgr::kTextChangeSuc), refused = G::R(StandIn::kNotSupported);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t tipsBefore = shownTips.size();
        const size_t sent = Count(c.cmd);
        // The server agrees with the first request and refuses the second; the answers come in order,
        // so the refusal's tip shows after whatever the agreement showed.
        game->Script(c.cmd, Scripted::AnswerWith([](net::CSPkgBody&) {}));
        c.send();
        const bool agreed = Pump([&] { return Count(c.cmd) == sent + 1; });
        game->Script(c.cmd, Scripted::Error(StandIn::kNotSupported));
        c.send();
        const bool answered = Pump([&] { return std::count(shownTips.begin() + static_cast<long>(tipsBefore), shownTips.end(), refused) == 1; });
        Frames(5);
        game->ClearScript(c.cmd);
        ASSERT_TRUE(agreed);
        ASSERT_TRUE(answered);
        const std::vector<std::string> shown(shownTips.begin() + static_cast<long>(tipsBefore), shownTips.end());
        const std::vector<std::string> expected = c.successTip ? std::vector<std::string>{changed, refused} : std::vector<std::string>{refused};
        EXPECT_EQ(shown, expected);
    }
}

// A platform that answers as an instant game.
class InstantGamePlatform : public WukGame::Testing::FixedPlatform {
public:
    InstantGamePlatform() : FixedPlatform({}) {}
    bool IsInstantGame() override { return true; }
};

TEST_F(ProfileLoopbackTest, ADeletedPhotoShowsItsTipsOutsideTheMiniGameOrInAnInstantGame) {
    struct Case {
        bool mini, instant, tips;
    };
    const bool hadPlatform = WukGame::DPlatform::GetImp() != nullptr;
    for (const Case c : {Case{false, false, true}, Case{true, false, false}, Case{true, true, true}}) {
        SCOPED_TRACE(std::to_string(c.mini) + std::to_string(c.instant));
        ASSERT_TRUE(HeadPhotoUpload::ReadAnswer(0, std::string(R"({"ret":0,"data":{"file":"d4e5.png"}})")));
        ASSERT_TRUE(Pump([this] { return Heads().CustomSetImgCount() == 1; }));
        const uint64_t gid = Heads().HeadInfoRes()->PhotoList[0].GID;
        if (c.mini) WebGLMiniGame::MiniGameLib::RegistImp(std::make_unique<WebGLMiniGame::BaseMiniGameImp>());
        if (c.instant) WukGame::DPlatform::RegistImp(std::make_unique<InstantGamePlatform>());
        const auto count = [this](const std::string& tip) { return std::count(shownTips.begin(), shownTips.end(), tip); };
        const std::string done = G::R(HeadNetMgr::kTextDeleteSuc), refused = G::R(StandIn::kNotSupported);
        const auto doneBefore = count(done), refusedBefore = count(refused);
        HeadNetMgr::Instance().SendDeletePhotoReq(gid);
        // The delete's answer comes before the head info it brings.
        const bool deleted = Pump([this] { return Heads().CustomSetImgCount() == 0; });
        // The photo is gone: a second delete is refused.
        const size_t sent = Count(netMacros::CS_CMD_DELETE_PHOTO_URL_REQ);
        HeadNetMgr::Instance().SendDeletePhotoReq(gid);
        const bool answered = Pump([this, sent] { return Count(netMacros::CS_CMD_DELETE_PHOTO_URL_REQ) > sent; });
        Frames(5);
        const bool tippedDone = count(done) > doneBefore, tippedRefused = count(refused) > refusedBefore;
        WebGLMiniGame::MiniGameLib::Unregist();
        if (hadPlatform) WukGame::DPlatform::RegistImp(std::make_unique<WukGame::PlatformImp>());
        else WukGame::DPlatform::Unregist();
        ASSERT_TRUE(deleted);
        ASSERT_TRUE(answered);
        EXPECT_EQ(tippedDone, c.tips);
        EXPECT_EQ(tippedRefused, c.tips);
    }
}

TEST_F(ProfileLoopbackTest, TheHeroSkinPageWearsAnOwnedSkinAndTakesItOffAgain) {
    // The role owns the autumn coat; the server tells the client so.
    game->UpdatePlayer(Uin(), [](StandIn::PlayerModel& p) { p.Feature("profile")["skins"]["1001"] = {{"cur", 0}, {"owned", {100101}}}; });
    PushOwnedSkin(1001, 100101);
    ASSERT_TRUE(Pump([] { return SkinDataMgr::Instance().GetHaveOwner(1001, 100101); }));
    HeroSkinPage* page = OpenSkinPage(1001);
    ASSERT_NE(page, nullptr);
    // The default look, the owned coat and the robe for sale; the default look is worn.
    ASSERT_EQ(page->Cards().size(), 3u);
    EXPECT_EQ(page->CurShowIndex(), 0);
    EXPECT_EQ(page->m_textOwnerCount->text(), G::R(HeroSkinPage::kTextOwnerCount, std::string("2"), std::string("3")));
    EXPECT_TRUE(Shown(page->m_goWearing.get()));
    EXPECT_TRUE(Shown(page->m_textNoAttr.get()));
    Press(page->Cards()[2]->gameObject()->GetComponent<Engine::Button>());
    EXPECT_TRUE(Shown(page->m_goBuy.get()));
    Press(page->m_btnBuy.get());
    EXPECT_TRUE(UiTest::HasTipText(G::R(HeroSkinPage::kTextNoGoods, std::string("0"))));
    Press(page->Cards()[1]->gameObject()->GetComponent<Engine::Button>());
    EXPECT_EQ(models.back(), 101u) << "the coat's model is previewed";
    EXPECT_TRUE(Shown(page->m_goAttrInfo.get()));
    ASSERT_TRUE(Shown(page->m_btnWear.get()));
    Press(page->m_btnWear.get());
    ASSERT_TRUE(Pump([] { return SkinDataMgr::Instance().IsWearing(1001, 100101); }));
    EXPECT_EQ(Received(netMacros::CS_WEAR_SKIN_REQ, 0)->Body->WearSkinReq()->SkinID, 100101u);
    EXPECT_EQ(page->CurShowIndex(), 1) << "the rebuilt page opens on the worn look";
    EXPECT_TRUE(Shown(page->m_goWearing.get()));
    // The default look takes the coat off.
    Press(page->Cards()[0]->gameObject()->GetComponent<Engine::Button>());
    ASSERT_TRUE(Shown(page->m_btnWear.get()));
    Press(page->m_btnWear.get());
    ASSERT_TRUE(Pump([] { return !SkinDataMgr::Instance().IsHaveWearingSkin(1001); }));
    EXPECT_EQ(Received(netMacros::CS_UNWEAR_SKIN_REQ, 0)->Body->UnWearSkinReq()->SkinID, 100101u);
    EXPECT_EQ(HeroSkinPage::ScrollTarget(3), -303.0f);
}

TEST_F(ProfileLoopbackTest, AHiddenSkinIsListedOnceOwnedAndLeavingTheTabRestoresTheHerosModel) {
    // Hero 1002's only skin is hidden and not owned: the default look alone, worn, without attributes.
    HeroSkinPage* page = OpenSkinPage(1002);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Cards().size(), 1u);
    EXPECT_EQ(page->CurShowIndex(), 0);
    EXPECT_EQ(page->m_textOwnerCount->text(), G::R(HeroSkinPage::kTextOwnerCount, std::string("1"), std::string("1")));
    EXPECT_TRUE(Shown(page->m_goWearing.get()));
    EXPECT_TRUE(Shown(page->m_textNoAttr.get()));
    EXPECT_FALSE(Shown(page->m_btnWear.get()));
    // Once owned, the notice lists it.
    PushOwnedSkin(1002, 100201);
    ASSERT_TRUE(Pump([page] { return page->Cards().size() == 2; }));
    Press(page->Cards()[1]->gameObject()->GetComponent<Engine::Button>());
    EXPECT_EQ(models.back(), 104u) << "the skin's model is previewed";
    // Another tab of the detail area: the hero's own model again.
    skinDetail->JumpToPage(static_cast<int32_t>(HeroDetailPageType::HEROPAGE_DETAIL));
    Frame();
    EXPECT_EQ(models.back(), 0u);
}

// A skin on sale: its price from the shop's goods, the build's money text where the switch is on, and
// the buy button starts the purchase of its goods; a tap slides the card row to the card.
TEST_F(ProfileLoopbackTest, ASkinOnSaleShowsItsPriceAndItsBuyButtonStartsThePurchase) {
    bool answered = false;
    ShopNetMgr::Instance().QueryGoodsInfoReq(9101, [&answered](uint32_t, uint32_t, const net::CSGoodsInfoEntry*, bool) { answered = true; });
    ASSERT_TRUE(Pump([&answered] { return answered && ShopDataMgr::Instance().GetGoodInfo(9101) != nullptr; }));
    HeroSkinPage* page = OpenSkinPage(1011);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Cards().size(), 2u);
    // The card row's scroll view holds it inside the viewport: one of 200 leaves the row room to move.
    auto* view = Engine::RectTransform::Of(page->gameObject()->transform()->Find("m_scrollViewSkin"));
    ASSERT_NE(view, nullptr);
    view->SetSizeDelta({200, view->sizeDelta().y});
    auto* row = Engine::RectTransform::Of(page->m_rectSkinItemContent.get());
    ASSERT_NE(row, nullptr);
    Frames(20);
    EXPECT_EQ(row->anchoredPosition().x, 0.0f);
    // The tap starts the slide: on its way after a frame, exactly at 150 - 151 after 0.2 s.
    Press(page->Cards()[1]->gameObject()->GetComponent<Engine::Button>());
    EXPECT_LT(row->anchoredPosition().x, 0.0f);
    EXPECT_GT(row->anchoredPosition().x, HeroSkinPage::ScrollTarget(1));
    EXPECT_EQ(row->anchoredPosition().y, 0.0f);
    Frames(15);
    EXPECT_EQ(row->anchoredPosition().x, -1.0f);
    EXPECT_EQ(row->anchoredPosition().y, 0.0f);

    ASSERT_TRUE(Shown(page->m_goBuy.get()));
    EXPECT_EQ(page->m_textBuy->text(), G::R(HeroSkinPage::kTextPrice, std::string("30")));
    // Outside the mainland build the goods' own money text shows, the dollar one without a country.
    const WukGame::LocalAreaType area = WukGame::BaseConfigInfo::LocalAreaType;
    WukGame::BaseConfigInfo::LocalAreaType = WukGame::LocalAreaType::US;
    Press(page->Cards()[0]->gameObject()->GetComponent<Engine::Button>());
    Press(page->Cards()[1]->gameObject()->GetComponent<Engine::Button>());
    WukGame::BaseConfigInfo::LocalAreaType = area;
    EXPECT_EQ(page->m_textBuy->text(), "$30");
    const size_t before = Count(netMacros::CS_CMD_CHARGE_CHECK_REQ);
    AdvanceReal(5);  // past the purchase check's pause between requests
    Press(page->m_btnBuy.get());
    ASSERT_TRUE(Pump([this, before] { return Count(netMacros::CS_CMD_CHARGE_CHECK_REQ) > before; }));
    EXPECT_EQ(Received(netMacros::CS_CMD_CHARGE_CHECK_REQ, before)->Body->ChargeCheckReq()->GoodId, 9101u);
}

}  // namespace
}  // namespace KyvGame::ProfileTest
