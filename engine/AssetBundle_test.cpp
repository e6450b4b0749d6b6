/*
 * Tests bundles end to end: BundleWriter builds the archives in memory, AssetBundle opens them
 * from bytes, files or a zip entry, and the results are checked through lookups, load counts,
 * unload records and the log. BundleTest supplies a small sample bundle, and the tests then cover
 * refused archives, unpacking limits, name and type lookup, unloading and asynchronous opening.
 * Open bundles are shared state looked up by name, so a test that keeps several open gives them
 * different names, and one that reuses a name unloads the first holder before opening it again.
 */
#include "engine/AssetBundle.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/Application.h"
#include "engine/Archive.h"
#include "engine/BundleWriter.h"
#include "engine/Template.h"
#include "engine/testing/EngineFixture.h"

namespace Engine {
namespace {

using Testing::EngineFixture;

// A failed build is reported without stopping the test, since a function that returns a value
// cannot use ASSERT. The caller then gets empty bytes, which show up as a second failure where the
// bundle is opened.
Bytes MustBuild(const BundleWriter& w) {
    std::string error;
    auto bytes = w.Build(&error);
    EXPECT_TRUE(bytes) << error;
    return bytes ? *bytes : Bytes();
}

class BundleTest : public EngineFixture {
protected:
    // One asset of each of three types, with "Config/Data" carrying a folder so that lookups by
    // last component have something to strip. The writer is returned by value, so a test can chain
    // AddRawEntry onto it within one expression.
    BundleWriter Sample(const std::string& name) {
        BundleWriter w(name);
        w.AddAsset("hello", "TextAsset", "hello bytes");
        w.AddAsset("Config/Data", "DataAsset", R"({"$type":"Thing","value":7})");
        w.AddAsset("LoginWindow", "SceneObjectTemplate", R"({"format":"template/1","root":{"name":"LoginWindow"}})");
        return w;
    }
};

TEST_F(BundleTest, OpensFromFileMemoryAndZipEntry) {
    std::string dir = Application::persistentDataPath();
    ASSERT_TRUE(Sample("from_file").WriteFile(dir + "/from_file.ab"));
    // A package zip holding a bundle under assets/ab/, as the android package does.
    BundleWriter package("package");
    package.AddRawEntry("assets/ab/in_zip.ab", MustBuild(Sample("in_zip")));
    // The inner bundle is a raw entry, so the package's own manifest does not list it and it is
    // reachable only by its path in the zip.
    ASSERT_TRUE(package.WriteFile(dir + "/base.apk"));

    // The case name is also the bundle name expected after opening. The names must differ because
    // no case unloads its bundle: all three are still open when they are counted after the loop.
    struct Case {
        std::string name;
        std::function<AssetBundle*()> open;
    } cases[] = {
        {"from_file", [&] { return AssetBundle::LoadFromFile(dir + "/from_file.ab"); }},
        {"in_memory", [&] { return AssetBundle::LoadFromMemory(MustBuild(Sample("in_memory"))); }},
        {"in_zip", [&] { return AssetBundle::LoadFromFile("jar:file://" + dir + "/base.apk!/assets/ab/in_zip.ab"); }},
    };
    for (const Case& c : cases) {
        AssetBundle* b = c.open();
        ASSERT_NE(b, nullptr) << c.name << "\n" << log().Text();
        EXPECT_EQ(b->bundleName(), c.name);
        // The writer's hash is two 64-bit sums printed as 16 hex digits each, hence 32 characters.
        EXPECT_EQ(b->contentHash().size(), 32u);
        EXPECT_EQ(b->LoadAsset<TextAsset>("HELLO")->text(), "hello bytes");  // case is ignored
        EXPECT_EQ(b->LoadAsset<DataAsset>("Data")->data()["value"], 7);      // by last path component
        EXPECT_EQ(b->LoadAsset<DataAsset>("Data")->dataType(), "Thing");
        EXPECT_NE(b->LoadAsset<SceneObjectTemplate>("UI/LoginWindow"), nullptr);
        EXPECT_EQ(b->LoadAsset<TextAsset>("LoginWindow"), nullptr);  // the type picks
        EXPECT_EQ(b->LoadAsset("missing"), nullptr);
        EXPECT_TRUE(b->Contains("hello"));
        EXPECT_EQ(b->GetAllAssetNames().size(), 3u);
    }
    EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 3u);
    // The lookups above that return null, for a wrong type and for a missing name, must not log
    // errors either.
    EXPECT_EQ(log().ErrorCount(), 0u) << log().Text();
}

TEST_F(BundleTest, AStoredAssetLiesInTheArchiveAsItIsAndLoadsAsADeflatedOne) {
    std::string table;
    // Each row such as "row 3;" takes 6 bytes, so the table is 24,000 bytes and repeats every ten
    // rows, which makes it compress well.
    for (int i = 0; i < 4000; ++i) table += "row " + std::to_string(i % 10) + ";";
    BundleWriter w("stored");
    w.AddAsset("table", "TextAsset", Bytes(table.begin(), table.end()), {}, true);
    w.AddAsset("packed", "TextAsset", "packed:" + table);
    const Bytes archive = MustBuild(w);
    const std::string raw(archive.begin(), archive.end());
    EXPECT_NE(raw.find(table), std::string::npos);
    // The search includes the "packed:" prefix because the bare table does occur in the archive,
    // in the stored entry.
    EXPECT_EQ(raw.find("packed:" + table), std::string::npos);
    // The bound is 48,000 bytes. Two uncompressed copies would need 24,000 + 24,007 before
    // headers, so this holds only if the second entry was really deflated.
    EXPECT_LT(archive.size(), 2 * table.size());
    AssetBundle* b = AssetBundle::LoadFromMemory(archive);
    ASSERT_NE(b, nullptr) << log().Text();
    EXPECT_EQ(b->LoadAsset<TextAsset>("table")->text(), table);
    EXPECT_EQ(b->LoadAsset<TextAsset>("packed")->text(), "packed:" + table);
}

TEST_F(BundleTest, BadArchivesAreRefusedWithAClearError) {
    Bytes good = MustBuild(Sample("good"));
    // A zip keeps its central directory at the end, so cutting the archive in half loses it while
    // the start still looks like a zip.
    Bytes truncated(good.begin(), good.begin() + good.size() / 2);
    // Each case breaks one thing and names a part of the message it must produce. The scene case
    // points its file at "bundle.json", which does exist, so only the numeric path can be the
    // cause; the missing-file case is well formed but names an entry the archive does not hold.
    // The deep manifest is balanced brackets, so it is refused for its depth and not for its
    // syntax.
    struct Case {
        std::string name;
        Bytes bytes;
        const char* message;
    } cases[] = {
        {"corrupt", Bytes{'P', 'K', 3, 4, 'x', 'y', 'z'}, "Cannot open bundle"},
        {"truncated", truncated, "Cannot open bundle"},
        {"dot-dot", MustBuild(Sample("a").AddRawEntry("a/../../evil.txt", {1})), "entry name refused"},
        {"absolute", MustBuild(Sample("b").AddRawEntry("/etc/evil", {1})), "entry name refused"},
        {"no manifest", MustBuild(BundleWriter("c").SetManifestText("{}")), "not a bundle/1 document"},
        {"bad manifest", MustBuild(BundleWriter("d").SetManifestText("{nope")), "the manifest: not valid JSON"},
        {"deep manifest", MustBuild(BundleWriter("f").SetManifestText(std::string(200000, '[') + std::string(200000, ']'))),
         "the manifest: nested deeper than"},
        {"format not a text", MustBuild(BundleWriter("g").SetManifestText(R"({"format":1,"name":"g"})")),
         "not a bundle/1 document"},
        {"scene path not a text",
         MustBuild(BundleWriter("h").SetManifestText(
             R"({"format":"bundle/1","name":"h","scenes":[{"name":"S","file":"bundle.json","path":5}]})")),
         "a scene's \"path\" must be a string"},
        {"missing file",
         MustBuild(BundleWriter("e").SetManifestText(
             R"({"format":"bundle/1","name":"e","assets":[{"name":"x","type":"TextAsset","file":"a/x.bytes"}]})")),
         "is missing"},
    };
    for (const Case& c : cases) {
        // Without clearing, a message left by an earlier case could satisfy this one, as several
        // cases expect the same text.
        log().Clear();
        EXPECT_EQ(AssetBundle::LoadFromMemory(c.bytes), nullptr) << c.name;
        EXPECT_TRUE(log().Contains(LogType::Error, c.message)) << c.name << "\n" << log().Text();
    }
    EXPECT_EQ(AssetBundle::LoadFromFile(Application::persistentDataPath() + "/none.ab"), nullptr);
    EXPECT_EQ(AssetBundle::LoadFromFile("/etc/hostname"), nullptr);  // outside the run root
    // Refusals are reported as errors, not as exceptions that escaped. The count reaches back to
    // the last Clear, so it covers the final case and the two file opens.
    EXPECT_EQ(log().Count(LogType::Exception), 0u);
}

TEST_F(BundleTest, ADataTypeThatIsNoTextIsNoType) {
    // Covers a "$type" that is a number, null or an array, one that is absent, and a root that is
    // not an object. Each must give an empty type name instead of throwing from the JSON library.
    for (const char* doc : {R"({"$type":5})", R"({"$type":null})", R"({"$type":["T"]})", R"({"value":1})", "[1]"}) {
        DataAsset asset{nlohmann::json::parse(doc)};
        EXPECT_EQ(asset.dataType(), "") << doc;
    }
}

TEST_F(BundleTest, AnEntryStopsInflatingAtItsLimit) {
    // 4 MiB of zeros deflate to far less than a hundredth of their size, about 41,900 bytes, so
    // the limits below must act on the unpacked size: the zip itself is well under both of them.
    Bytes zeros(size_t(4) << 20, 0);
    Bytes zip = MustBuild(Sample("big").AddRawEntry("a/zeros.bin", zeros));
    EXPECT_LT(zip.size(), zeros.size() / 100) << "the entry is compressed";
    std::string error;
    ArchiveLimits small;
    small.maxEntryBytes = 1 << 20;
    EXPECT_FALSE(ReadZip(zip.data(), zip.size(), error, small).has_value());
    EXPECT_NE(error.find("archive entry unpacks to more than"), std::string::npos) << error;
    ArchiveLimits total;
    // Only the total is lowered here, to 2 MiB. The entry limit stays at its default, which admits
    // this 4 MiB entry, as the last read with default limits shows.
    total.maxTotalBytes = 2 << 20;
    EXPECT_FALSE(ReadZip(zip.data(), zip.size(), error, total).has_value());
    EXPECT_NE(error.find("unpacks to more than"), std::string::npos) << error;
    auto entries = ReadZip(zip.data(), zip.size(), error);
    ASSERT_TRUE(entries.has_value()) << error;
    EXPECT_EQ(entries->at("a/zeros.bin").size(), zeros.size());
}

TEST_F(BundleTest, SameNameTwiceIsRefusedAndUnloadKeepsOrDropsAssets) {
    AssetBundle* first = AssetBundle::LoadFromMemory(MustBuild(Sample("ui")));
    ASSERT_NE(first, nullptr);
    // The first "ui" is still open, so the second is refused although its bytes are valid.
    EXPECT_EQ(AssetBundle::LoadFromMemory(MustBuild(Sample("ui"))), nullptr);
    EXPECT_TRUE(log().Contains("already open"));
    Ref<TextAsset> text(first->LoadAsset<TextAsset>("hello"));
    first->LoadAsset<TextAsset>("hello");
    EXPECT_EQ(first->LoadCount("hello"), 1);  // loaded once, then served
    // A Ref does not keep its target alive: it compares equal to null once the object is gone,
    // which is how the test sees that Unload destroyed the bundle.
    Ref<AssetBundle> handle(first);
    first->Unload(false);
    EXPECT_TRUE(handle == nullptr);
    EXPECT_TRUE(text != nullptr);  // still valid
    // Unloading freed the name, so the same bundle opens again as a new object.
    AssetBundle* again = AssetBundle::LoadFromMemory(MustBuild(Sample("ui")));
    ASSERT_NE(again, nullptr);
    Ref<TextAsset> second(again->LoadAsset<TextAsset>("hello"));
    again->Unload(true);
    EXPECT_TRUE(second == nullptr);
    // One record for each of the two unloads, in order; the refused open leaves none.
    ASSERT_EQ(AssetBundle::UnloadHistory().size(), 2u);
    EXPECT_FALSE(AssetBundle::UnloadHistory()[0].unloadAllLoadedObjects);
    EXPECT_TRUE(AssetBundle::UnloadHistory()[1].unloadAllLoadedObjects);
}

TEST_F(BundleTest, ReferencesToOtherBundlesResolveAtLoadTime) {
    BundleWriter atlas("atlas_common");
    atlas.AddAsset("icon_gold", "TextAsset", "gold");
    BundleWriter ui("ui_shop");
    ui.AddDependency("atlas_common");
    ui.AddAsset("ShopWindow", "SceneObjectTemplate",
                R"({"format":"template/1","root":{"name":"ShopWindow","children":[{"$template":"Missing/Nested"}]}})");
    // The dependency is not open yet. Opening only records its name, so bundles may be opened in
    // either order.
    AssetBundle* uiBundle = AssetBundle::LoadFromMemory(MustBuild(ui));
    ASSERT_NE(uiBundle, nullptr);
    EXPECT_EQ(uiBundle->dependencies(), (std::vector<std::string>{"atlas_common"}));
    ASSERT_NE(AssetBundle::LoadFromMemory(MustBuild(atlas)), nullptr);
    auto* t = uiBundle->LoadAsset<SceneObjectTemplate>("ShopWindow");
    ASSERT_NE(t, nullptr);
    // "Missing/Nested" is in neither bundle. The template still loads and counts the failed
    // reference as one error.
    EXPECT_EQ(t->errorCount(), 1);  // the nested template is missing: logged, the rest loads
}

TEST_F(BundleTest, ALookupAcrossOpenBundlesTakesTheGivenBundleThenTheOpenOrder) {
    BundleWriter a("look_a");
    // This entry, "gold" in the second bundle and "GOLD" in the third share one key, so the text
    // returned tells which bundle answered.
    a.AddAsset("Icons/Gold", "TextAsset", "a-gold");
    a.AddAsset("Shared", "DataAsset", R"({"$type":"Thing","value":7})");
    // "Dup" and "dup" also share a key inside one bundle. The DataAsset is added first so that a
    // lookup for text has to go past it.
    a.AddAsset("Dup", "DataAsset", R"({"$type":"Thing","value":8})");
    a.AddAsset("dup", "TextAsset", "a-dup");
    BundleWriter b("look_b");
    b.AddAsset("gold", "TextAsset", "b-gold");
    b.AddAsset("Shared", "TextAsset", "b-shared");
    BundleWriter c("look_c");
    c.AddAsset("GOLD", "TextAsset", "c-gold");
    ASSERT_NE(AssetBundle::LoadFromMemory(MustBuild(a)), nullptr);
    ASSERT_NE(AssetBundle::LoadFromMemory(MustBuild(b)), nullptr);
    AssetBundle* third = AssetBundle::LoadFromMemory(MustBuild(c));
    ASSERT_NE(third, nullptr);
    struct Case {
        const char* name;
        AssetBundle* first;
        const char* text;  // null: nothing found
    };
    const Case cases[] = {
        {"gold", nullptr, "a-gold"},      // the last component, any case, the first bundle opened
        {"ui/GOLD", third, "c-gold"},     // the given bundle before the others
        {"Shared", nullptr, "b-shared"},  // an entry of another type is passed over
        {"DUP", nullptr, "a-dup"},        // of two entries with one key, the one of the type
        {"missing", third, nullptr},
    };
    for (const Case& k : cases) {
        auto* t = dynamic_cast<TextAsset*>(AssetBundle::LoadFromOpenBundles(k.name, TypeOf<TextAsset>(), k.first));
        if (!k.text) {
            EXPECT_EQ(t, nullptr) << k.name;
            continue;
        }
        ASSERT_NE(t, nullptr) << k.name;
        EXPECT_EQ(t->text(), k.text) << k.name;
    }
    // With the default type Object every entry qualifies, so the order of the entries decides and
    // the DataAsset added first wins.
    EXPECT_EQ(AssetBundle::FindOpen("look_a")->LoadAsset("dup")->GetType().name,
              "DataAsset");  // the first entry of the key
    // An unloaded bundle is passed over; one opened again comes after those already open.
    AssetBundle::FindOpen("look_a")->Unload(false);
    // The open order is now look_b, look_c.
    auto* gold = dynamic_cast<TextAsset*>(AssetBundle::LoadFromOpenBundles("gold", TypeOf<TextAsset>()));
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->text(), "b-gold");
    ASSERT_NE(AssetBundle::LoadFromMemory(MustBuild(a)), nullptr);
    // The order is now look_b, look_c, look_a. Had look_a regained its old place, this would give
    // "a-gold".
    gold = dynamic_cast<TextAsset*>(AssetBundle::LoadFromOpenBundles("gold", TypeOf<TextAsset>()));
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->text(), "b-gold");
}

// A loader may unload the very bundle it reads from, before it reads the bytes: the bundle closes at
// once and goes when the load returns. The asset is kept when loaded assets stay, and goes with them
// otherwise.
TEST_F(BundleTest, ALoadThatUnloadsItsOwnBundleEndsCleanly) {
    // Declared before restore and so destroyed after it: the registered loader captures this by
    // reference and must be replaced while it still exists.
    std::function<void()> duringLoad;
    // The text loader as it was, put back however the test ends.
    struct Restore {
        // Copied before the replacement is registered. The destructor also runs when an ASSERT
        // leaves the test early, so later tests get the normal loader back.
        AssetLoader original = *FindAssetLoaderForType(TypeOf<TextAsset>());
        ~Restore() { RegisterAssetLoader(original); }
    } restore;
    const AssetLoader& original = restore.original;
    AssetLoader unloading = original;
    unloading.load = [&](const Bytes& bytes, const AssetLoadContext& ctx) {
        // The hook is emptied before it is called, so it fires for one load only. It runs ahead of
        // the original loader, which means the bytes must stay readable after the bundle has been
        // unloaded.
        if (duringLoad) std::exchange(duringLoad, nullptr)();
        return original.load(bytes, ctx);
    };
    RegisterAssetLoader(unloading);
    struct Case {
        const char* what;
        bool withFirst;  // through the lookup across bundles, the holder given first; else in its walk
        bool lookup;     // else the bundle's own LoadAsset
    };
    const Case cases[] = {{"own load", false, false}, {"given first", true, true}, {"found in the walk", false, true}};
    for (const Case& c : cases) {
        for (bool all : {false, true}) {
            const std::string what = std::string(c.what) + (all ? ", unloading all" : ", keeping assets");
            BundleWriter w("self_unload");
            w.AddAsset("gold", "TextAsset", "gold bytes");
            w.AddAsset("silver", "TextAsset", "silver bytes");
            AssetBundle* bundle = AssetBundle::LoadFromMemory(MustBuild(w));
            ASSERT_NE(bundle, nullptr) << what;
            // Loaded while the hook is still empty, so this load is an ordinary one. It stands for
            // the assets that were already loaded when the bundle is unloaded.
            Ref<TextAsset> silver(bundle->LoadAsset<TextAsset>("silver"));
            const Ref<AssetBundle> handle(bundle);
            duringLoad = [&] { bundle->Unload(all); };
            Object* loaded = c.lookup ? AssetBundle::LoadFromOpenBundles("gold", TypeOf<TextAsset>(), c.withFirst ? bundle : nullptr)
                                      : bundle->LoadAsset("gold", TypeOf<TextAsset>());
            // An empty hook proves that the loader ran and the unload took place during the load.
            EXPECT_FALSE(duringLoad) << what;
            EXPECT_TRUE(handle == nullptr) << what;
            EXPECT_EQ(AssetBundle::FindOpen("self_unload"), nullptr) << what;
            // No other bundle is open, so a result here could only come from the closed one.
            EXPECT_EQ(AssetBundle::LoadFromOpenBundles("gold", TypeOf<TextAsset>()), nullptr) << what;
            if (all) {
                // The asset being loaded goes with the others, so the caller gets null and not a
                // pointer to a destroyed object.
                EXPECT_EQ(loaded, nullptr) << what;
                EXPECT_TRUE(silver == nullptr) << what;
            } else {
                auto* gold = dynamic_cast<TextAsset*>(loaded);
                ASSERT_NE(gold, nullptr) << what;
                EXPECT_EQ(gold->text(), "gold bytes") << what;
                // The kept asset outlives its bundle, so its link to the bundle has to be cleared.
                EXPECT_EQ(gold->bundle(), nullptr) << what;
                EXPECT_TRUE(silver != nullptr) << what;
            }
            EXPECT_EQ(AssetBundle::UnloadHistory().back().unloadAllLoadedObjects, all) << what;
        }
    }
    // Three ways of loading times two kinds of unload; each pass must record its unload once, even
    // though the destruction is delayed.
    EXPECT_EQ(AssetBundle::UnloadHistory().size(), 6u);
    // The same bundle opens and loads again as before.
    BundleWriter w("self_unload");
    w.AddAsset("gold", "TextAsset", "gold bytes");
    AssetBundle* again = AssetBundle::LoadFromMemory(MustBuild(w));
    ASSERT_NE(again, nullptr);
    // The hook is empty by now, so the replaced loader just passes the bytes to the original.
    ASSERT_NE(again->LoadAsset<TextAsset>("gold"), nullptr);
    EXPECT_EQ(again->LoadAsset<TextAsset>("gold")->text(), "gold bytes");
}

TEST_F(BundleTest, AsyncOpenAndLoadCompleteAtTheNextFrame) {
    std::string path = Application::persistentDataPath() + "/async.ab";
    ASSERT_TRUE(Sample("async").WriteFile(path));
    auto open = AssetBundle::LoadFromFileAsync(path);
    // The call only schedules the work: the bundle cannot be found by name until the frame has
    // run.
    EXPECT_FALSE(open->isDone());
    EXPECT_EQ(AssetBundle::FindOpen("async"), nullptr);
    // One frame is enough at the default latency of 1.
    RunFrames(1);
    ASSERT_TRUE(open->isDone());
    ASSERT_NE(open->assetBundle(), nullptr);
    auto load = open->assetBundle()->LoadAssetAsync("hello", TypeOf<TextAsset>());
    RunFrames(1);
    ASSERT_TRUE(load->isDone());
    EXPECT_EQ(static_cast<TextAsset*>(load->asset())->text(), "hello bytes");
}

}  // namespace
}  // namespace Engine
