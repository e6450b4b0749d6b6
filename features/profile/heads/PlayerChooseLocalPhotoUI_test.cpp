// The PC photo chooser over the run root's streaming-assets folder and the scripted web transport:
// listing, selection, and the upload with its answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/SceneObject.h"
#include "engine/testing/ScriptedWebTransport.h"
#include "features/profile/ProfileTestUtil.h"
#include "features/profile/heads/HeadNetMgr.h"
#include "features/profile/heads/ImageLoaderMgr.h"
#include "features/profile/heads/PlayerChooseLocalPhotoUI.h"
#include "net/http/DHttpRequest.h"
#include "net/http/HttpConnection.h"
#include "session/platforminfo/PlatformConfigMgr.h"
#include "startup/resource/DResources.h"
#include "ui/framework/WaitingUI.h"

namespace KyvGame::ProfileTest {
namespace {

// Serves three purposes that must agree: the address in the platform info, the key of the scripted
// answers and the prefix by which Uploads() counts.
constexpr const char* kUploadUrl = "http://img.example.com/upload.php";

// The chooser belongs to PC builds.
class PlayerChooseLocalPhotoTest : public ProfileFixture {
protected:
    void Configure(Engine::EngineConfig& config) override { config.profile = "pc"; }
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the services registered here
        // live inside its lifetime.
        ProfileFixture::SetUp();
        WukGame::DResources::RegistImp(std::make_unique<WukGame::ResourcesImp>());
        auto* http = Engine::SceneObject::Create("http")->AddComponent<WukGame::HttpConnection>();
        WukGame::DHttpRequest::RegistImp(std::make_unique<WukGame::HttpRequestImp>(http));
        // The entry's name and the second argument of Reload below are both "cn", and the upload
        // address is spliced in from the constant.
        const std::string info = std::string(R"({"EncKey":"k","Platform":[{"Name":"cn","UploadImageUrlPath":")") + kUploadUrl + R"("}]})";
        // The loader captures the text by value and ignores the name it is asked for, so each
        // lookup gets this same JSON.
        PlatformConfigMgr::Instance().Reload([info](std::string_view) { return std::optional<std::string>(info); }, "cn");
        const std::string dir = Engine::Application::streamingAssetsPath();
        // A PNG head is enough for the thumbnail's size.
        const Engine::Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0, 2, 0, 0, 0, 2, 8, 6, 0, 0, 0};
        // One PNG, one JPG, one upper-case extension and one file that is no picture by name. All
        // four hold the same PNG bytes, so the content cannot explain why two of them are left out
        // of the list.
        for (const char* name : {"a.png", "b.JPG", "c.jpg", "notes.txt"}) Engine::Files::WriteAllBytes(dir + "/" + name, png);
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp, while the scene object that the HTTP
        // implementation was built on still belongs to a running fixture.
        WukGame::DHttpRequest::Unregist();
        WukGame::DResources::Unregist();
        ProfileFixture::TearDown();
    }
    // Sets the body alone; the other fields of the answer keep their defaults.
    static Engine::Testing::ScriptedWebTransport::Answer Body(std::string body) {
        Engine::Testing::ScriptedWebTransport::Answer a;
        a.body = std::move(body);
        return a;
    }
    PlayerChooseLocalPhotoUI* OpenChooser() { return Open<PlayerChooseLocalPhotoUI>(); }
    // Filled only in tests that add listeners for the overlay events; elsewhere both stay empty.
    std::vector<uint32_t> waitsShown, waitsFinished;
    // The const_cast lets this const method call web(). Comparing find() with 0 makes it a prefix
    // test, so an upload address followed by a query would count too.
    size_t Uploads() const {
        const auto& r = const_cast<PlayerChooseLocalPhotoTest*>(this)->web()->requests();
        return static_cast<size_t>(std::count_if(r.begin(), r.end(), [](const auto& q) { return q.url.find(kUploadUrl) == 0; }));
    }
};

TEST_F(PlayerChooseLocalPhotoTest, ListsPngAndLowerCaseJpgFilesOnly) {
    PlayerChooseLocalPhotoUI* ui = OpenChooser();
    ASSERT_NE(ui, nullptr);
    // A set keeps the check independent of the order in which the folder is listed.
    std::set<std::string> names;
    for (const auto* item : ui->Items()) names.insert(item->PhotoName());
    EXPECT_EQ(names, (std::set<std::string>{"a.png", "c.jpg"}));
    // Each thumbnail keeps its file's bytes and full path.
    for (const auto* item : ui->Items()) {
        EXPECT_EQ(item->Path(), Engine::Application::streamingAssetsPath() + "/" + item->PhotoName());
        // The item's bytes are wrapped in an optional to match what ReadAllBytes returns, so a
        // file that gives no value is a mismatch and does not pass as empty bytes.
        EXPECT_EQ(std::optional<Engine::Bytes>(item->ImgData()), Engine::Files::ReadAllBytes(item->Path()));
    }
}

TEST_F(PlayerChooseLocalPhotoTest, TheUploadOverlayIsFinishedWhenTheAnswerIsRead) {
    // Both listeners are added before the window opens, so no overlay event of the exchange is
    // missed.
    GameEvent::AddListener(ICommUI_Event::ShowWaitUI(), EventListener::Callable(this, [this](uint32_t seq) { waitsShown.push_back(seq); }));
    GameEvent::AddListener(ICommUI_Event::FinWaitUI(), EventListener::Callable(this, [this](uint32_t seq) { waitsFinished.push_back(seq); }));
    PlayerChooseLocalPhotoUI* ui = OpenChooser();
    ASSERT_NE(ui, nullptr);
    ASSERT_FALSE(ui->Items().empty());
    // A selection has to come first, because the sure button posts nothing without one.
    ui->Items()[0]->OnClick();
    // A quick refusal takes the overlay down at once instead of leaving it to its time limit.
    web()->Script(kUploadUrl, Body(R"({"ret":3})"));
    Press(ui->m_btnSure.get());
    Frames(3);
    EXPECT_EQ(waitsShown, std::vector<uint32_t>{WaitUISeq::SDK_UPLOAD_IMAGE});
    EXPECT_EQ(waitsFinished, std::vector<uint32_t>{WaitUISeq::SDK_UPLOAD_IMAGE});
    // A ret of 3 is a refusal, so the overlay goes away but the window stays for another try.
    EXPECT_NE(Window<PlayerChooseLocalPhotoUI>(), nullptr);
    // Every way the answer can read ends the exchange.
    const std::pair<int32_t, std::optional<std::string>> answers[] = {
        {1, std::nullopt},
        {0, std::string()},
        {0, std::string("<html>")},
        {0, std::string(R"({"ret":"0"})")},
        {0, std::string(R"({"ret":2})")},
        {0, std::string(R"({"ret":0,"data":{}})")},
        {0, std::string(R"({"ret":0,"data":{"file":"../a.jpg"}})")},
        {0, std::string(R"({"ret":0,"data":{"file":"a.jpg"}})")},
    };
    // The first pass went through the window; these go straight to Read. The list mixes a failed
    // request, unreadable bodies, a refusal, accepted answers without a usable file and one with a
    // plain file name, since success and failure alike must finish the overlay.
    for (const auto& [result, body] : answers) {
        // Emptied for each answer. Without this the second answer would count 2, its own event and
        // the one before it.
        waitsFinished.clear();
        HeadPhotoUpload::Read(result, body);
        // Counts the upload's own sequence number instead of comparing the whole list, so another
        // overlay finishing in the same call would not fail the check.
        EXPECT_EQ(std::count(waitsFinished.begin(), waitsFinished.end(), WaitUISeq::SDK_UPLOAD_IMAGE), 1) << body.value_or("(failed)");
    }
}

TEST_F(PlayerChooseLocalPhotoTest, CancelClosesTheWindowWithoutPosting) {
    PlayerChooseLocalPhotoUI* ui = OpenChooser();
    ASSERT_NE(ui, nullptr);
    ASSERT_FALSE(ui->Items().empty());
    // Selects a photo before cancelling, so that zero uploads is down to the cancel button and not
    // to an empty selection.
    ui->Items()[0]->OnClick();
    Press(ui->m_btnCancel.get());
    Frames(2);
    EXPECT_EQ(Window<PlayerChooseLocalPhotoUI>(), nullptr);
    EXPECT_EQ(Uploads(), 0u);
}

// Takes one window through three presses of the sure button: nothing selected, a refused answer,
// an accepted answer. The order matters, because the window has to survive the first two presses
// to be there for the third.
TEST_F(PlayerChooseLocalPhotoTest, TheSelectedFileIsPostedAndAnAcceptedAnswerClosesTheWindow) {
    PlayerChooseLocalPhotoUI* ui = OpenChooser();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->Items().size(), 2u);
    Press(ui->m_btnSure.get());
    Frame();
    EXPECT_EQ(Uploads(), 0u) << "nothing is selected";
    // Clicking the second item and then the first shows that the last click wins: the index ends
    // at 0 and the earlier item loses its mark.
    ui->Items()[1]->OnClick();
    ui->Items()[0]->OnClick();
    EXPECT_EQ(ui->GetSelectIndex(), 0);
    EXPECT_FALSE(ui->Items()[1]->IsSlect());
    // A failed answer leaves the window open; an accepted one without a file closes it.
    web()->Script(kUploadUrl, Body(R"({"ret":3})"));
    Press(ui->m_btnSure.get());
    Frames(3);
    ASSERT_EQ(Uploads(), 1u);
    // A reference into the transport's request list. It is used up before the next press, since a
    // further request may move what it refers to.
    const auto& posted = web()->requests().back();
    ASSERT_TRUE(posted.multipart);
    ASSERT_EQ(posted.form.fields().size(), 1u);
    EXPECT_EQ(posted.form.fields()[0].name, "upload_img");
    EXPECT_EQ(posted.form.fields()[0].fileName, ui->Items()[0]->PhotoName());
    // The listing order is not fixed, so item 0 may be either file: a.png must give image/png,
    // c.jpg must give image/jpg.
    EXPECT_EQ(posted.form.fields()[0].mimeType, ui->Items()[0]->PhotoName() == "a.png" ? "image/png" : "image/jpg");
    EXPECT_NE(Window<PlayerChooseLocalPhotoUI>(), nullptr);
    // The tip carries the service's ret as text, here "3".
    EXPECT_TRUE(UiTest::HasTipText(G::R(HeadPhotoUpload::kTextUploadFailed, std::string("3"))));
    web()->Script(kUploadUrl, Body(R"({"ret":0,"data":{}})"));
    Press(ui->m_btnSure.get());
    Frames(3);
    EXPECT_EQ(Window<PlayerChooseLocalPhotoUI>(), nullptr);
}

// Covers Read by a table, then the two path helpers, then the size limit of Post. Read is called
// directly, so no window or request takes part in the table.
TEST_F(PlayerChooseLocalPhotoTest, UploadAnswersAndPathsReadAsTheImageServiceMeansThem) {
    // The accepted flag and the tip are checked separately because they can go together: with
    // "data" as an array the ret is fine and the answer accepted, yet the player still sees the
    // JSON error.
    struct Case {
        const char* what;
        int32_t result;
        std::optional<std::string> body;
        bool accepted;
        std::optional<std::string> tip;
    };
    const std::string jsonError = G::R(HeadPhotoUpload::kTextJsonError);
    const Case cases[] = {
        // A failed request names its result.
        {"failed request", 1, std::nullopt, false, G::R(HeadPhotoUpload::kTextUploadFailed, std::string("NetworkError"))},
        {"timed-out request", 3, std::nullopt, false, G::R(HeadPhotoUpload::kTextUploadFailed, std::string("MsgTimeOut"))},
        {"empty body", 0, std::string(), false, jsonError},
        {"not JSON", 0, std::string("<html>"), false, jsonError},
        {"ret of the wrong kind", 0, std::string(R"({"ret":"0"})"), false, jsonError},
        {"missing ret, no file", 0, std::string(R"({"data":{}})"), true, std::nullopt},
        {"data of the wrong kind", 0, std::string(R"({"ret":0,"data":[]})"), true, jsonError},
        {"file too long", 0, std::string(R"({"ret":0,"data":{"file":")") + std::string(60, 'a') + "\"}}", true, jsonError},
    };
    for (const Case& c : cases) {
        // Marks where this case's tips begin, so that tips left by earlier cases are not compared.
        const size_t before = shownTips.size();
        const auto answer = HeadPhotoUpload::Read(c.result, c.body);
        EXPECT_EQ(answer.accepted, c.accepted) << c.what;
        // No row yields a file, not even the accepted ones: the name is absent, sits in data of
        // the wrong kind, or is too long.
        EXPECT_FALSE(answer.file) << c.what;
        const std::vector<std::string> shown(shownTips.begin() + static_cast<long>(before), shownTips.end());
        // A row without a tip expects an empty list, so an unexpected tip fails as surely as a
        // missing one.
        EXPECT_EQ(shown, c.tip ? std::vector<std::string>{*c.tip} : std::vector<std::string>{}) << c.what;
    }
    // Backslashes separate folders too, and the upper-case extension still gives image/png. A path
    // without an extension falls back to image/jpg, and one without a folder gives an empty name.
    EXPECT_EQ(ImageLoaderMgr::GetFileNameByPath("C:\\pics\\Me.PNG"), "Me.PNG");
    EXPECT_EQ(ImageLoaderMgr::GetImageMineByPath("C:\\pics\\Me.PNG"), "image/png");
    EXPECT_EQ(ImageLoaderMgr::GetImageMineByPath("/sdcard/photo"), "image/jpg");
    EXPECT_EQ(ImageLoaderMgr::GetFileNameByPath("nofolder.png"), "");
    // A file above the limit is refused before it is read.
    const std::string big = Engine::Application::streamingAssetsPath() + "/big.png";
    // Exactly one byte above the limit, the smallest size that must be refused.
    Engine::Files::WriteAllBytes(big, Engine::Bytes(static_cast<size_t>(HeadPhotoUpload::kMaxPhotoBytes) + 1, 0));
    EXPECT_FALSE(HeadPhotoUpload::Post(big, [](int32_t, const std::optional<std::string>&) {}));
    EXPECT_TRUE(UiTest::HasTipText(G::R(HeadPhotoUpload::kTextLoadImageFailed)));
}

// A path the picker gave that cannot be posted: an empty one only says so in the log; a missing file
// tells the player too. Neither puts up the overlay or posts anything.
TEST_F(PlayerChooseLocalPhotoTest, APathThatCannotBePostedIsRefusedBeforeAnythingIsSent) {
    GameEvent::AddListener(ICommUI_Event::ShowWaitUI(), EventListener::Callable(this, [this](uint32_t seq) { waitsShown.push_back(seq); }));
    const std::string missing = Engine::Application::streamingAssetsPath() + "/gone.png";
    struct Case {
        const char* what;
        std::string path;
        std::string log;
        std::optional<std::string> tip;
    };
    // Both log texts begin with "pick image", which the wider count in the loop relies on.
    const Case cases[] = {
        {"empty path", "", "pick image failed: path empty", std::nullopt},
        {"missing file", missing, "pick image[" + missing + "] failed, error[file not found]", G::R(HeadPhotoUpload::kTextLoadImageFailed)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t tipsBefore = shownTips.size();
        const int logsBefore = LogCount(c.log);
        // The narrow count checks that the expected line appears; this wide one catches a second
        // line with other wording.
        const int otherLogsBefore = LogCount("pick image");
        int answers = 0;
        EXPECT_FALSE(HeadPhotoUpload::Post(c.path, [&answers](int32_t, const std::optional<std::string>&) { ++answers; }));
        // Gives a request that was sent after all time to show up before the zero counts below are
        // checked.
        Frames(3);
        EXPECT_EQ(LogCount(c.log), logsBefore + 1);
        EXPECT_EQ(LogCount("pick image"), otherLogsBefore + 1) << "one error line only";
        const std::vector<std::string> shown(shownTips.begin() + static_cast<long>(tipsBefore), shownTips.end());
        EXPECT_EQ(shown, c.tip ? std::vector<std::string>{*c.tip} : std::vector<std::string>{});
        // A false return is the whole answer: the callback must not run as well, or a caller would
        // handle the same failure twice.
        EXPECT_EQ(answers, 0);
        EXPECT_EQ(Uploads(), 0u);
        EXPECT_TRUE(waitsShown.empty());
    }
}

}  // namespace
}  // namespace KyvGame::ProfileTest
