// The image loader over the scripted web transport: one request at a time, one download for many
// waiters, the 50-sprite memory cache and the cache folder behind it, refused answers and addresses.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "engine/Files.h"
#include "engine/WebRequest.h"
#include "engine/testing/PlantedFiles.h"
#include "engine/testing/ScriptedWebTransport.h"
#include "features/profile/ProfileTestUtil.h"
#include "features/profile/heads/ImageLoaderMgr.h"

namespace KyvGame::ProfileTest {
namespace {

// The loader is a singleton, so its sprites, queue and running routine would carry over from one
// test to the next; ClearData on both sides of each test prevents that. It does not touch the
// cache folder, so a test that needs an empty one deletes it itself.
class ImageLoaderTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        ImageLoaderMgr::Instance().ClearData();
        Engine::Testing::ScriptedWebTransport::Answer png;
        // The length is passed explicitly because the literal contains zero bytes and would
        // otherwise be cut at the first. Later checks for 29 bytes refer to this body.
        png.body = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x02\0\0\0\x02\x08\x06\0\0\0", 29);
        web()->Script("http://img.example.com/*", png);
    }
    void TearDown() override {
        ImageLoaderMgr::Instance().ClearData();
        ProfileFixture::TearDown();
    }
    static std::string Url(int i) { return "http://img.example.com/p" + std::to_string(i) + ".png"; }
    size_t Downloads(const std::string& url) const {
        const auto& r = const_cast<ImageLoaderTest*>(this)->web()->requests();
        // Only requests for exactly this address count, so a total of 1 after repeated loads shows
        // that the other answers came from a cache.
        return static_cast<size_t>(std::count_if(r.begin(), r.end(), [&](const auto& q) { return q.url == url; }));
    }
    // The callback keeps the raw pointer, so the counter has to outlive the request.
    void Load(const std::string& url, int* answered, std::function<bool(const ImageLoaderCallbackShell&)> condition = nullptr) {
        shells.push_back(ImageLoaderMgr::Instance().AddImagePath(url, [answered](Engine::Sprite*) { ++*answered; }, true, std::move(condition)));
    }
    void Settle() {
        // The frame limit makes a loader that never goes idle fail the following expectations
        // instead of hanging the run.
        for (int i = 0; i < 400 && ImageLoaderMgr::Instance().IsBusy(); ++i) Frame();
    }
    std::vector<ImageShellPtr> shells;
};

TEST_F(ImageLoaderTest, ThreeWaitersShareOneDownloadAndARefusedShellOnlyCaches) {
    int answered = 0;
    for (int i = 0; i < 3; ++i) Load(Url(1), &answered);
    int refused = 0;
    // This request comes last in the queue and finds the sprite in memory; its condition then
    // keeps the callback from running.
    Load(Url(1), &refused, [](const ImageLoaderCallbackShell&) { return false; });
    Settle();
    EXPECT_EQ(Downloads(Url(1)), 1u);
    EXPECT_EQ(answered, 3);
    EXPECT_EQ(refused, 0);
    EXPECT_TRUE(ImageLoaderMgr::Instance().IsCached(Url(1)));
}

TEST_F(ImageLoaderTest, TheFiftyFirstSpriteEvictsTheFirstWhichComesBackFromItsCacheFile) {
    int answered = 0;
    // The bound is inclusive, so the addresses 0 to 50 make 51 requests, one more than the memory
    // cache holds.
    for (int i = 0; i <= static_cast<int>(ImageLoaderMgr::MAX_CACHE_SIZE); ++i) Load(Url(i), &answered);
    Settle();
    EXPECT_EQ(answered, 51);
    EXPECT_FALSE(ImageLoaderMgr::Instance().IsCached(Url(0)));
    EXPECT_TRUE(ImageLoaderMgr::Instance().IsCached(Url(1)));
    // The address is gone from memory but its file remains, so this load raises the answers to 52
    // while its download count stays at 1.
    Load(Url(0), &answered);
    Settle();
    EXPECT_EQ(answered, 52);
    EXPECT_EQ(Downloads(Url(0)), 1u) << "read from the cache folder";
}

TEST_F(ImageLoaderTest, EachRequestIsServedByARoutineNamedAfterItsAddress) {
    // A file left by an earlier run would be served within the Load call, and the checks for a
    // running download would fail.
    Engine::Files::DeleteFolderRecursive(ImageLoaderMgr::LocalImagePath());
    ImageLoaderMgr& loader = ImageLoaderMgr::Instance();
    const auto running = [&loader] { return loader.ServingRoutine().m_cort.IsRunning(); };
    int answered = 0;
    // The download spans frames.
    Load(Url(7), &answered);
    // No frame has passed yet: an idle loader starts the routine inside AddImagePath.
    EXPECT_EQ(loader.ServingRoutine().m_name, Url(7));
    EXPECT_TRUE(running());
    EXPECT_EQ(answered, 0);
    Settle();
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(running());
    // From the cache folder it ends within the frame it starts, and the next request is served at once.
    loader.ClearData();
    Load(Url(7), &answered);
    Load(Url(8), &answered);
    // Address 7 was answered inside its own Load call, taking the count from 1 to 2, while address
    // 8 has no file yet and is still downloading.
    EXPECT_EQ(answered, 2);
    EXPECT_EQ(loader.ServingRoutine().m_name, Url(8));
    EXPECT_TRUE(running());
    // A logout stops the download's routine: nothing answers afterwards and the loader serves again.
    loader.ClearData();
    EXPECT_FALSE(running());
    EXPECT_FALSE(loader.IsBusy());
    // These frames give the stopped download time to answer, which it must not do.
    Frames(5);
    EXPECT_EQ(answered, 2);
    // The stopped download wrote no file, so address 8 is requested from the host again and brings
    // the count to 3.
    Load(Url(8), &answered);
    Settle();
    EXPECT_EQ(answered, 3);
    // A callback that logs out and asks again: the newer request is the one served, and stopped by the next logout.
    loader.ClearData();
    // Address 7 has a file, so this callback runs while its routine is still being started. It
    // clears the loader and starts a newer loop from inside the older one, which must then return
    // without overwriting the newer routine. The callback itself does not count, so only address
    // 11 raises the total to 4.
    shells.push_back(loader.AddImagePath(Url(7), [&](Engine::Sprite*) {
        loader.ClearData();
        Load(Url(11), &answered);
    }, true));
    EXPECT_EQ(loader.ServingRoutine().m_name, Url(11));
    EXPECT_TRUE(running());
    Settle();
    EXPECT_EQ(answered, 4);
}

TEST_F(ImageLoaderTest, ACacheFileThatDoesNotDecodeIsDeletedAndDownloadedAgain) {
    const std::string url = Url(9);
    const std::string file = ImageLoaderMgr::LocalImagePath() + "/" + std::to_string(ImageLoaderMgr::AddressHash(url));
    ASSERT_TRUE(Engine::Files::CreateFolders(ImageLoaderMgr::LocalImagePath()));
    ASSERT_TRUE(Engine::Files::WriteAllText(file, "not a picture"));
    // The matching address file makes HasLocalImage accept the bad picture; without it the loader
    // would download at once and never try to decode.
    ASSERT_TRUE(Engine::Files::WriteAllText(file + ".url", url));
    int answered = 0;
    Load(url, &answered);
    // By now the file has been tried and deleted and the request put back at the front, all inside
    // Load, so what runs next is its download.
    EXPECT_EQ(answered, 0);
    EXPECT_TRUE(ImageLoaderMgr::Instance().ServingRoutine().m_cort.IsRunning()) << "the download of the same request";
    Settle();
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(Downloads(url), 1u);
    // The downloaded body has replaced the planted text of 13 characters.
    EXPECT_EQ(Engine::Files::ReadAllBytes(file)->size(), 29u);
}

TEST_F(ImageLoaderTest, TwoAddressesOfOneHashShowTheirOwnPictures) {
    // These two addresses share their 32-bit hash, and so their cache file name.
    const std::string a = "http://img.example.com/c50878.png";
    const std::string b = "http://img.example.com/c934024.png";
    ASSERT_EQ(ImageLoaderMgr::AddressHash(a), ImageLoaderMgr::AddressHash(b));
    const auto png = [](char side) {
        Engine::Testing::ScriptedWebTransport::Answer answer;
        // The byte goes in at two places and the total stays at 29 bytes. The two pictures decode
        // to widths 2 and 3, which tells them apart below.
        answer.body = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0", 19) + side + std::string("\0\0\0", 3) + side +
                      std::string("\x08\x06\0\0\0", 5);
        return answer;
    };
    web()->Script(a, png('\x02'));
    web()->Script(b, png('\x03'));
    std::vector<int> widths;
    const auto load = [&](const std::string& url) {
        shells.push_back(ImageLoaderMgr::Instance().AddImagePath(
            url, [&widths](Engine::Sprite* s) { widths.push_back(s && s->texture() ? s->texture()->width() : 0); }, true));
    };
    load(a);
    load(b);
    Settle();
    // And again: from memory, then once the memory is cleared, from the folder or the host.
    load(a);
    load(b);
    Settle();
    // Both addresses share one file, last written for b. The next load of a finds b's address
    // beside it, downloads and overwrites the file, and so b has to be downloaded as well.
    ImageLoaderMgr::Instance().ClearData();
    load(a);
    load(b);
    Settle();
    // Requests are served one at a time in the order asked, so the widths alternate through all
    // three rounds.
    EXPECT_EQ(widths, (std::vector<int>{2, 3, 2, 3, 2, 3}));
}

TEST_F(ImageLoaderTest, TheCacheFolderKeepsItsNewestPicturesWithinTheBound) {
    const std::string folder = ImageLoaderMgr::LocalImagePath();
    Engine::Files::DeleteFolderRecursive(folder);
    ASSERT_TRUE(Engine::Files::CreateFolders(folder));
    const size_t over = 3;
    // The 403 files span 402 seconds, so a start one hour back keeps every written time in the
    // past.
    const auto start = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (size_t i = 0; i < ImageLoaderMgr::kMaxCacheFiles + over; ++i) {
        const std::string file = folder + "/" + std::to_string(1000 + i);
        ASSERT_TRUE(Engine::Files::WriteAllText(file, "x"));
        ASSERT_TRUE(Engine::Files::WriteAllText(file + ".url", "http://img.example.com/" + std::to_string(i)));
        // Written one second apart, the lowest names first.
        const auto path = Engine::Files::Resolve(file, false);
        ASSERT_TRUE(path.has_value());
        std::filesystem::last_write_time(*path, start + std::chrono::seconds(static_cast<int64_t>(i)));
    }
    ImageLoaderMgr::TrimCacheFolder();
    // Files 1000, 1001 and 1002 must be gone together with their address files, and 1003 is the
    // first one kept. At one byte each, only the bound on the number of files applies here.
    for (size_t i = 0; i < over + 1; ++i) {
        const std::string file = folder + "/" + std::to_string(1000 + i);
        EXPECT_EQ(Engine::Files::Exists(file), i >= over) << file;
        EXPECT_EQ(Engine::Files::Exists(file + ".url"), i >= over) << file;
    }
    EXPECT_TRUE(Engine::Files::Exists(folder + "/" + std::to_string(1000 + ImageLoaderMgr::kMaxCacheFiles + over - 1)));
    size_t pictures = 0;
    // Address files carry a dot in their names, so this counts pictures alone, as TrimCacheFolder
    // does.
    for (const std::string& name : Engine::Files::ListFiles(folder)) pictures += name.find('.') == std::string::npos ? 1 : 0;
    EXPECT_EQ(pictures, ImageLoaderMgr::kMaxCacheFiles);
}

TEST_F(ImageLoaderTest, AddressesThatAreNotWebAddressesOrPlainFileNamesAnswerNothing) {
    int answered = 0;
    for (const char* url : {"file:///etc/passwd", "", "javascript:alert(1)"}) {
        Load(url, &answered);
        // The shell of a refused address never receives the callback, so Valid() is false from the
        // start and not because an answer used it up.
        EXPECT_FALSE(shells.back()->Valid()) << url;
    }
    shells.push_back(ImageLoaderMgr::Instance().AddImagePath("../../x.png", [&answered](Engine::Sprite*) { ++answered; }, false));
    EXPECT_FALSE(shells.back()->Valid());
    Settle();
    EXPECT_EQ(answered, 0);
    EXPECT_FALSE(ImageLoaderMgr::Instance().IsBusy());
}


// A picture and its address are cached whatever stands at the temporary names they were once written
// under, and what stands there is left as it was.
TEST_F(ImageLoaderTest, APictureIsCachedWhateverStandsAtItsOldTemporaryNames) {
    using Engine::Testing::Planted;
    namespace fs = std::filesystem;
    const fs::path folder = *Engine::Files::Resolve(ImageLoaderMgr::LocalImagePath(), true);
    int number = 0;
    for (Planted kind : Engine::Testing::kPlantedKinds) {
        for (const char* tail : {".tmp", ".url.tmp"}) {
            const std::string what = std::string(Engine::Testing::PlantedName(kind)) + " at " + tail;
            // Each case takes a new address, so neither the memory cache nor a file from an
            // earlier case can answer it.
            const std::string url = Url(100 + ++number);
            const fs::path file = folder / std::to_string(ImageLoaderMgr::AddressHash(url));
            const fs::path temp = file.string() + tail;
            // The dot in this name keeps TrimCacheFolder from counting or deleting the file.
            const fs::path victim = folder / "victim.txt";
            Engine::Testing::PutText(victim, "victim");
            ASSERT_TRUE(Engine::Testing::Plant(kind, temp, victim)) << what;
            int answered = 0;
            EXPECT_FALSE(Engine::Testing::BlocksOn(temp, [&] {
                Load(url, &answered);
                Settle();
            })) << what;
            EXPECT_EQ(answered, 1) << what;
            EXPECT_EQ(Engine::Testing::FileText(file).size(), 29u) << what;
            EXPECT_EQ(Engine::Testing::FileText(file.string() + ".url"), url) << what;
            EXPECT_EQ(Engine::Testing::FileText(victim), "victim") << what;
            EXPECT_TRUE(Engine::Testing::StillPlanted(kind, temp)) << what;
            // The victim's name is used again in the next case, so both are removed here;
            // remove_all also takes a folder that is not empty.
            fs::remove_all(temp);
            fs::remove(victim);
        }
    }
}
}  // namespace
}  // namespace KyvGame::ProfileTest
