// The platform avatar's road over the scripted web transport: the address handed to the image service
// once a head info arrives, the avatar downloaded and posted as a PNG form, and the service's answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/SceneObject.h"
#include "engine/testing/ScriptedWebTransport.h"
#include "features/profile/ProfileTestUtil.h"
#include "features/profile/heads/WXHeadImageMgr.h"
#include "net/http/DHttpRequest.h"
#include "net/http/HttpConnection.h"
#include "platform/minigame/MiniGameLib.h"
#include "session/platforminfo/PlatformConfigMgr.h"

namespace KyvGame::ProfileTest {
namespace {

// Service requests are recognised by this prefix, since the address road appends a query to it
// while the picture road posts to it bare.
constexpr const char* kService = "http://img.example.com/wxupload.php";
constexpr const char* kAvatar = "http://avatar.example.com/me.png";

class WXHeadImageTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        auto* http = Engine::SceneObject::Create("http")->AddComponent<WukGame::HttpConnection>();
        WukGame::DHttpRequest::RegistImp(std::make_unique<WukGame::HttpRequestImp>(http));
        WebGLMiniGame::MiniGameLib::RegistImp(std::make_unique<WebGLMiniGame::BaseMiniGameImp>());
        const std::string info = std::string(R"({"EncKey":"k","Platform":[{"Name":"cn","WXUploadImageUrlPath":")") + kService + R"("}]})";
        PlatformConfigMgr::Instance().Reload([info](std::string_view) { return std::optional<std::string>(info); }, "cn");
        Engine::Testing::ScriptedWebTransport::Answer png;
        // The length is passed explicitly because the literal holds zero bytes, at which a string
        // built from a plain pointer would end.
        png.body = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x02\0\0\0\x02\x08\x06\0\0\0", 29);
        web()->Script(kAvatar, png);
        Engine::Testing::ScriptedWebTransport::Answer ok;
        ok.body = R"({"ret":0,"data":{"file":"a1b2c3.png"}})";
        // The star lets one script answer both forms of the service address, with and without a
        // query.
        web()->Script(std::string(kService) + "*", ok);
    }
    void TearDown() override {
        // The manager is a singleton that is not rebuilt for each test, so a download still
        // running is stopped here, while the request services are still registered.
        WXHeadImageMgr::Instance().OnDestroy();
        WebGLMiniGame::MiniGameLib::Unregist();
        WukGame::DHttpRequest::Unregist();
        ProfileFixture::TearDown();
    }
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The avatar's download goes to another host and is not counted.
    size_t ToService() const {
        const auto& r = const_cast<WXHeadImageTest*>(this)->web()->requests();
        return static_cast<size_t>(std::count_if(r.begin(), r.end(), [](const auto& q) { return q.url.rfind(kService, 0) == 0; }));
    }
    static WXHeadImageMgr& Mgr() { return WXHeadImageMgr::Instance(); }
};

TEST_F(WXHeadImageTest, AMarkedAddressGoesToTheImageServiceOnceTheHeadInfoArrives) {
    auto info = HeadInfo({}, {}, {});
    Mgr().UpdataPlayerHeadInfo(*info);
    EXPECT_EQ(ToService(), 0u) << "nothing marked";
    // The address holds a space, "?", "=" and "&" on purpose. In the expected query below the
    // space becomes "+" and "&" becomes %26, so the whole address stays inside the one img_url
    // value.
    Mgr().SetWXUrlInfo("https://wx.example.com/a b?x=1&y");
    EXPECT_TRUE(Mgr().NeedUploadUrl());
    Mgr().UpdataPlayerHeadInfo(*info);
    Frames(3);
    ASSERT_EQ(ToService(), 1u);
    EXPECT_EQ(web()->requests().back().url, std::string(kService) + "?img_url=https%3A%2F%2Fwx.example.com%2Fa+b%3Fx%3D1%26y");
    // The mark goes with the sending and does not wait for a good answer.
    EXPECT_FALSE(Mgr().NeedUploadUrl());
    Mgr().UpdataPlayerHeadInfo(*info);
    Frames(3);
    EXPECT_EQ(ToService(), 1u) << "the mark is used once";
}

TEST_F(WXHeadImageTest, TheAvatarIsDownloadedAndPostedAsAPngFormAfterTheOldPhotoIsDeleted) {
    // The address is stored here although no upload is wanted, so the next check shows that the
    // flag alone holds the download back.
    Mgr().SetWXImageInfo(kAvatar, false);
    Mgr().HandDeletePhotoRes();
    EXPECT_FALSE(Mgr().Downloading()) << "no upload was wanted";
    Mgr().SetWXImageInfo(kAvatar, true);
    Mgr().HandDeletePhotoRes();
    // Cleared once the download begins, not when the upload is done.
    EXPECT_FALSE(Mgr().NeedUploadImage());
    // Download, polling and posting are spread over frames. The loop ends at the post, and the
    // limit of 20 turns a request that never comes into a failed assert instead of an endless
    // wait.
    for (int i = 0; i < 20 && ToService() == 0; ++i) Frame();
    ASSERT_EQ(ToService(), 1u);
    const auto& posted = web()->requests().back();
    ASSERT_TRUE(posted.multipart);
    ASSERT_EQ(posted.form.fields().size(), 1u);
    EXPECT_EQ(posted.form.fields()[0].name, "upload_img");
    const auto& bytes = posted.form.fields()[0].data;
    // Guards the iterator arithmetic below, which needs at least four bytes.
    ASSERT_GE(bytes.size(), 8u);
    // Skips the first byte of the PNG signature, which is not a letter, and reads the three that
    // follow.
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
    Mgr().HandDeletePhotoRes();
    Frames(3);
    EXPECT_EQ(ToService(), 1u) << "the wish is used once";
}

// ReadAnswer is static and only returns a name, so the table runs without a request to HeadNetMgr.
TEST_F(WXHeadImageTest, OnlyAnAcceptedAnswerNamingAPlainFileIsActedOn) {
    struct Case {
        int32_t result;
        std::optional<std::string> body;
        std::optional<std::string> file;
    };
    // Only the first two rows give a file: ret 0, and no ret at all, which reads the same. The
    // rows after them spoil the result, the body, the ret, the kind of data or file, the plainness
    // of the name or its length.
    const Case cases[] = {
        {0, R"({"ret":0,"data":{"file":"a1b2c3.png"}})", "a1b2c3.png"},
        {0, R"({"data":{"file":"a1b2c3.png"}})", "a1b2c3.png"},
        {1, R"({"ret":0,"data":{"file":"a1b2c3.png"}})", std::nullopt},
        {0, std::nullopt, std::nullopt},
        {0, "", std::nullopt},
        {0, R"({"ret":2,"data":{"file":"a1b2c3.png"}})", std::nullopt},
        {0, R"({"ret":"0","data":{"file":"a1b2c3.png"}})", std::nullopt},
        {0, R"({"ret":0,"data":[]})", std::nullopt},
        {0, R"({"ret":0,"data":{"file":7}})", std::nullopt},
        {0, R"({"ret":0,"data":{"file":"../etc/passwd"}})", std::nullopt},
        {0, R"({"ret":0,"data":{"file":")" + std::string(60, 'a') + R"("}})", std::nullopt},
        {0, "not json", std::nullopt},
    };
    for (const Case& c : cases) {
        // The rows have no names, so the body is what identifies a failing one.
        SCOPED_TRACE(c.body.value_or("<none>"));
        EXPECT_EQ(WXHeadImageMgr::ReadAnswer(c.result, c.body), c.file);
    }
}

}  // namespace
}  // namespace KyvGame::ProfileTest
