/*
 * Runs the loaders against a faked file hook and a scripted web transport, so no real file or
 * network is needed. The fixture counts file reads by name, and the transport records requests;
 * the tests use these counts to tell a kept picture from one loaded again. Downloads advance only
 * as the tests run frames, which lets a test act between the start of a download and its end.
 */
#include "startup/resource/ReleaseSpriteLoader.h"

#include <gtest/gtest.h>

#include "core/services/CoreHooks.h"
#include "engine/SceneObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Texture.h"
#include "startup/release/StartupHooks.h"
#include "startup/resource/DResources.h"

namespace WukGame {
namespace {

// The delay holds the answer back for that many frames, giving a test time to act while the
// request is still open.
Engine::Testing::ScriptedWebTransport::Answer Answer(long status, std::string body, int delayFrames = 0) {
    Engine::Testing::ScriptedWebTransport::Answer answer;
    answer.status = status;
    answer.body = std::move(body);
    answer.delayFrames = delayFrames;
    return answer;
}

// Encodes a blank texture of the given size, so the loaders decode real PNG data and a test can
// check the size that comes out.
std::string Png(int width, int height) {
    Engine::Bytes bytes = Engine::Texture2D(width, height).EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
}

// Without a build hook the tests run the stream path; a test that wants downloads sets the hook
// itself.
class ReleaseSpriteLoaderTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        DResources::RegistImp(std::make_unique<ResourcesImp>());
        // Three outcomes are served: a valid picture for "logo", a file that exists but is no
        // image for "broken", and no file for other names.
        StartupHooks::LoadStreamAssetFile = [this](const std::string& path) -> std::optional<std::vector<uint8_t>> {
            // Counts by the part after the last slash, so the checks don't depend on the folder
            // the facade puts in front: a path ending in "/logo.png" counts as "logo.png".
            ++m_reads[path.substr(path.rfind('/') + 1)];
            if (path.ends_with("/logo.png")) {
                std::string png = Png(32, 16);
                return std::vector<uint8_t>(png.begin(), png.end());
            }
            if (path.ends_with("/broken.png")) return std::vector<uint8_t>{'x'};
            return std::nullopt;
        };
    }
    // The hooks are static and the file hook captures this fixture, so they must be cleared before
    // the fixture goes away; a build hook left set would also turn the next test into a mini-game
    // one.
    void TearDown() override {
        StartupHooks::LoadStreamAssetFile = nullptr;
        KyvGame::CoreHooks::IsMiniGame = nullptr;
        DResources::Unregist();
        EngineFixture::TearDown();
    }
    Engine::Image* NewImage(const char* name) { return Engine::SceneObject::Create(name)->AddComponent<Engine::Image>(); }

    std::map<std::string, int> m_reads;
};

// Covers both memories of the stream path: the kept sprite and the list of failed names.
TEST_F(ReleaseSpriteLoaderTest, StreamFilesAreReadOnceAndFailuresRemembered) {
    Engine::Image* a = NewImage("A");
    Engine::Image* b = NewImage("B");
    ASSERT_TRUE(UIReleaseTextureHelper::SetReleaseLogo(a, UIReleaseTextureHelper::LOGO_TEXTURE_NAME, true, false));
    ASSERT_TRUE(UIReleaseTextureHelper::SetReleaseLogo(b, "logo", false, false));
    EXPECT_EQ(m_reads["logo.png"], 1);
    ASSERT_NE(a->sprite(), nullptr);
    // The same sprite object is shared by both images, not two copies of one file.
    EXPECT_EQ(a->sprite(), b->sprite());
    for (const char* name : {"missing", "broken"}) {
        EXPECT_FALSE(UIReleaseTextureHelper::SetReleaseLogo(a, name, false, false)) << name;
        // The second call must fail from memory, so the read count below stays at 1 for both the
        // absent and the unreadable file.
        EXPECT_FALSE(UIReleaseTextureHelper::SetReleaseLogo(a, name, false, false)) << name;
        EXPECT_EQ(m_reads[std::string(name) + ".png"], 1) << name;
    }
}

TEST_F(ReleaseSpriteLoaderTest, ATextureTheEngineUnloadedIsReadAgain) {
    Engine::Image* a = NewImage("A");
    ASSERT_TRUE(UIReleaseTextureHelper::SetReleaseLogo(a, "logo", false, false));
    ASSERT_NE(a->sprite(), nullptr);
    // Destroys only the texture and leaves the sprite, the state in which a kept entry no longer
    // counts.
    Engine::DestroyImmediate(a->sprite()->texture());
    ASSERT_EQ(a->sprite()->texture(), nullptr);

    Engine::Image* b = NewImage("B");
    ASSERT_TRUE(UIReleaseTextureHelper::SetReleaseLogo(b, "logo", false, false));
    // One read for the first load and one for the reload make 2.
    EXPECT_EQ(m_reads["logo.png"], 2);
    ASSERT_NE(b->sprite(), nullptr);
    ASSERT_NE(b->sprite()->texture(), nullptr);
    EXPECT_EQ(b->sprite()->texture()->width(), 32);
}

// Goes through four cases in turn: no address, a good download, a failed one and a cancelled one.
TEST_F(ReleaseSpriteLoaderTest, MiniGameDownloadsFromRegisteredAddresses) {
    KyvGame::CoreHooks::IsMiniGame = [] { return true; };
    web()->Script("https://cdn.example/login.png", Answer(200, Png(8, 8)));
    web()->Script("https://cdn.example/bad.png", Answer(404, ""));
    UIReleaseTextureHelper::AddTextureUrl("login", "https://cdn.example/login.png");
    UIReleaseTextureHelper::AddTextureUrl("login", "https://cdn.example/other.png");  // the first stays
    UIReleaseTextureHelper::AddTextureUrl("loading", "https://cdn.example/bad.png");

    Engine::Image* img = NewImage("Login");
    EXPECT_FALSE(UIReleaseTextureHelper::SetReleaseLogo(img, "logo", false, true));  // no address
    // The request asked for hiding, but without an address it is refused before the image is
    // touched.
    EXPECT_TRUE(img->enabled());
    ASSERT_TRUE(UIReleaseTextureHelper::SetReleaseLogo(img, "login", false, true));
    EXPECT_FALSE(img->enabled());
    ASSERT_TRUE(RunUntil([&] { return img->sprite() != nullptr; }, 10));
    EXPECT_TRUE(img->enabled());
    EXPECT_EQ(web()->requests().back().url, "https://cdn.example/login.png");

    // A failed download leaves the hidden image hidden.
    Engine::Image* loading = NewImage("Loading");
    // True although the answer will be 404, because the result only says that a download was
    // started.
    ASSERT_TRUE(UIReleaseTextureHelper::SetReleaseLogo(loading, "loading", false, true));
    RunFrames(5);
    EXPECT_FALSE(loading->enabled());
    EXPECT_EQ(loading->sprite(), nullptr);

    // A cancelled image is left alone by its download.
    web()->Script("https://cdn.example/start.png", Answer(200, Png(4, 4), 2));
    UIReleaseTextureHelper::AddTextureUrl("start", "https://cdn.example/start.png");
    Engine::Image* start = NewImage("Start");
    ASSERT_TRUE(UIReleaseTextureHelper::SetReleaseLogo(start, "start", false, false));
    // Comes before any frame is run, while the answer is still two frames away, so the picture
    // arrives after the image was withdrawn.
    UIReleaseTextureHelper::CancelSetTexture(start);
    RunFrames(6);
    EXPECT_EQ(start->sprite(), nullptr);
    // The cancelled download still filled the cache, so a later request for this name needs no new
    // one.
    EXPECT_NE(ReleaseSpriteLoader::Instance()->KeptSprite("start"), nullptr);
}

TEST_F(ReleaseSpriteLoaderTest, AsyncImagesKeepTheLastFive) {
    // The pattern answers each address under this host, so the loop can use six different ones.
    web()->Script("https://img.example/*", Answer(200, Png(2, 2)));
    AsyncImageDownloadBehaviour* images = AsyncImageDownloadBehaviour::Instance();
    Engine::Image* img = NewImage("Face");
    for (int i = 0; i < 6; ++i) {
        images->SetAsyncImage("https://img.example/" + std::to_string(i), img);
        // Lets each download finish before the next starts, which fixes the slot order: addresses
        // 0 to 4 take slots 0 to 4, and address 5 takes slot 0 again.
        RunFrames(3);
    }
    EXPECT_FALSE(images->IsKept("https://img.example/0"));  // the sixth took its slot
    EXPECT_TRUE(images->IsKept("https://img.example/5"));
    size_t before = web()->requests().size();
    images->SetAsyncImage("https://img.example/1", img);
    EXPECT_EQ(web()->requests().size(), before);  // kept: shown at once
    images->SetAsyncImage("https://img.example/0", img);
    RunFrames(3);
    // Address 0 had lost its slot and needs exactly one new request. It goes into slot 1, the next
    // in the ring, and pushes out address 1.
    EXPECT_EQ(web()->requests().size(), before + 1);
    // An address with the file scheme is refused before a request is made, so the count doesn't
    // move.
    images->SetAsyncImage("file:///etc/passwd", img);
    RunFrames(3);
    EXPECT_EQ(web()->requests().size(), before + 1);
}

}  // namespace
}  // namespace WukGame
