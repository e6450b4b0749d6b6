/*
 * Runs the table reader over small tables built in memory, each a head from TableFile followed by
 * ScriptTextConfig records. One test drives the list form through good and damaged input and
 * checks its error text, one drives the callback form up to the first bad record, and one reads a
 * file registered with the engine through the loader and the built-in resources. The fixture
 * resets the resource cache after each test, so cached tables do not carry over.
 */
#include "startup/resource/BResBinUtil.h"

#include <gtest/gtest.h>

#include "core/codec/ResBinTestUtil.h"
#include "engine/testing/EngineFixture.h"
#include "startup/resource/XResCacheMgr.h"
#include "startup/schema/StartupText.h"

namespace WukGame {
namespace {

using ProtoBase::testing::PutU32;
using ProtoBase::testing::TableFile;

// ID, ArgNum, then Content as length (with its terminating zero) and bytes.
std::vector<uint8_t> Record(uint32_t id, const std::string& text, uint32_t lengthField = 0) {
    // Record(2, "bb") gives 13 bytes: 4 for the ID, 2 for ArgNum, 4 for the length 3, then b, b
    // and the zero. A non-zero lengthField replaces only the stored length, so a test can make it
    // disagree with the text.
    std::vector<uint8_t> out;
    PutU32(out, id);
    out.push_back(0);
    out.push_back(1);
    PutU32(out, lengthField ? lengthField : static_cast<uint32_t>(text.size() + 1));
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
    return out;
}

std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

class BResBinUtilTest : public Engine::Testing::EngineFixture {
protected:
    void TearDown() override {
        // The cache goes first, while the engine fixture is still up.
        XResCacheMgr::ResetForTests();
        EngineFixture::TearDown();
    }
};

TEST_F(BResBinUtilTest, ListFormsAndTheirErrors) {
    auto good = TableFile(Join({Record(1, "a"), Record(2, "bb")}), 2);
    std::vector<uint8_t> shortHead(good.begin(), good.begin() + 19);
    auto badSecond = TableFile(Join({Record(1, "a"), Record(2, "bb", 0x7fffffff), Record(3, "c")}), 3);
    auto cutShort = TableFile(Join({Record(1, "a"), Record(2, "bb")}), 2);
    // The second record is 13 bytes, so 10 stay: its ID, ArgNum and length 3 are whole, and the
    // text with its zero is gone.
    cutShort.resize(cutShort.size() - 3);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        size_t records;  // read
        const char* errorPart;
    };
    for (const Case& c : {Case{"good", good, 2, ""},
                          Case{"19 bytes", shortHead, 0, "ResDefUtil.ParseHead[Cfg/T] failed"},
                          Case{"tag 11758", TableFile(Record(1, "a"), 1, 11758), 0, "ResDefUtil.ParseHead[Cfg/T] failed"},
                          Case{"no records", TableFile({}, 0), 0, ""},
                          Case{"second fails", badSecond, 0, "Index[1] ResNum[3]"},
                          Case{"cut short", cutShort, 0, "Index[1] ResNum[2]"}}) {
        // A leftover text shows that the reader clears err itself, even when it returns none for a
        // table without records.
        std::string err = "stale";
        auto list = BResBinUtil::ReadResListFromData<ScriptTextConfig>("Cfg/T", c.bytes, err);
        EXPECT_EQ(list ? list->size() : 0u, c.records) << c.name;
        EXPECT_NE(err.find(c.errorPart), std::string::npos) << c.name << ": " << err;
        // Finding an empty text always succeeds, so the cases that expect no error need this check
        // of their own.
        if (*c.errorPart == '\0') {
            EXPECT_TRUE(err.empty()) << c.name;
        }
    }
    std::string err;
    auto list = BResBinUtil::ReadResListFromData<ScriptTextConfig>("Cfg/T", good, err);
    ASSERT_TRUE(list);
    EXPECT_EQ((*list)[1]->Content, "bb");
    EXPECT_FALSE(BResBinUtil::ReadResListFromData<ScriptTextConfig>("Cfg/T", badSecond, err));
    EXPECT_NE(err.find("Type[ScriptTextConfig]"), std::string::npos) << err;
}

TEST_F(BResBinUtilTest, CallbackFormDeliversUntilTheFirstFailure) {
    auto badSecond = TableFile(Join({Record(1, "a"), Record(2, "bb", 0x7fffffff), Record(3, "c")}), 3);
    std::vector<uint32_t> seen;
    auto keep = [&seen](const ScriptTextConfig& r) { seen.push_back(r.ID); };
    EXPECT_FALSE(BResBinUtil::ReadResListFromDataSimple<ScriptTextConfig>("Cfg/T", badSecond, keep));
    EXPECT_EQ(seen, std::vector<uint32_t>{1});
    seen.clear();
    // A head with no records is a success here, while the list form returns none for the same
    // bytes.
    EXPECT_TRUE(BResBinUtil::ReadResListFromDataSimple<ScriptTextConfig>("Cfg/T", TableFile({}, 0), keep));
    EXPECT_TRUE(seen.empty());
}

TEST_F(BResBinUtilTest, TablesThroughTheLoaderAndTheBuiltIns) {
    auto good = TableFile(Join({Record(7, "seven")}), 1);
    Engine::Resources::AddFile("Config/ResBin/ScriptTextConfig.bytes", Engine::Bytes(good.begin(), good.end()));
    auto viaLoader = BResBinUtil::ReadResBin<ScriptTextConfig>("Config/ResBin/ScriptTextConfig");
    ASSERT_TRUE(viaLoader);
    EXPECT_EQ((*viaLoader)[0]->ID, 7u);
    auto builtIn = BResBinUtil::ReadResBinFromInternelResource<ScriptTextConfig>("Config/ResBin/ScriptTextConfig");
    ASSERT_TRUE(builtIn);
    EXPECT_EQ((*builtIn)[0]->Content, "seven");
    EXPECT_FALSE(BResBinUtil::ReadResBin<ScriptTextConfig>("Config/ResBin/Missing"));
    // The load fails before a record is read, so the null callback is not reached.
    EXPECT_FALSE(BResBinUtil::ReadResBinSimple<ScriptTextConfig>("Config/ResBin/Missing", nullptr));
}

}  // namespace
}  // namespace WukGame
