// The kit's own text and colour tables, and labels bound to them by id.

#include "ui/framework/kit/ScriptTextConfigMgr.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "config/ResBinUtil.h"
#include "core/codec/ResBinTestUtil.h"
#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/codec/PbWriteBuf.h"
#include "startup/schema/StartupText.h"
#include "ui/framework/kit/KitTestUtil.h"

namespace KyvGame {
namespace {

void PutStr(std::vector<uint8_t>& out, const std::string& s) {
    ProtoBase::testing::PutU32(out, static_cast<uint32_t>(s.size() + 1));
    out.insert(out.end(), s.begin(), s.end());
    out.push_back(0);
}

class ScriptTextTest : public WukGame::KitTest::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        std::vector<uint8_t> texts;
        auto text = [&](uint32_t id, const std::string& content) {
            ProtoBase::testing::PutU32(texts, id);
            texts.push_back(0);
            texts.push_back(0);  // ArgNum
            PutStr(texts, content);
        };
        text(1, "a <cid=5>red</cid> and <cid=9>plain</cid>!");
        text(2, "<cid=>x</cid>");
        text(3, "first");
        text(3, "later");
        loader.files["ScriptTextConfig"] = ProtoBase::testing::TableFile(texts, 4);
        std::vector<uint8_t> colors;
        ProtoBase::testing::PutU32(colors, 5);
        PutStr(colors, "ff0000");
        loader.files["ScriptColorConfig"] = ProtoBase::testing::TableFile(colors, 1);
        ResBinUtil::SetLoader(&loader);
    }
    void TearDown() override {
        ScriptTextConfigMgr::Reset();
        ResBinUtil::SetLoader(nullptr);
        KitFixture::TearDown();
    }
    ProtoBase::testing::MemoryBinAssetLoader loader;
};

TEST_F(ScriptTextTest, ColourIdTagsBecomeColourTagsOrLoseTheirTags) {
    auto& mgr = ScriptTextConfigMgr::Instance();
    EXPECT_EQ(mgr.GetText(1), std::optional<std::string>("a <color=#ff0000>red</color> and plain!"));
    EXPECT_EQ(mgr.GetText(2), std::optional<std::string>("x"));
    EXPECT_EQ(mgr.GetText(3), std::optional<std::string>("later"));  // a later record replaces an earlier one
    EXPECT_EQ(mgr.GetText(4), std::nullopt);
    EXPECT_EQ(mgr.DoFormatColor("no tags <cid=5"), "no tags <cid=5");
    EXPECT_EQ(mgr.DoFormatColor("<cid=5>a\nb</cid>"), "<cid=5>a\nb</cid>");
    std::string define = "x";
    EXPECT_FALSE(ScriptTextConfigMgr::GetTextDefineString("a", define));
    EXPECT_TRUE(define.empty());
}

TEST_F(ScriptTextTest, BinderFillsItsLabelOrShowsTheId) {
    struct Case {
        int id;
        bool withLabel;
        int status;
        std::string text;
    } cases[] = {{3, true, 0, "later"}, {0, true, 3, "keep"}, {77, true, 2, "id:77"}, {3, false, 1, ""}};
    for (const Case& c : cases) {
        Engine::SceneObject* go = Engine::Testing::CreateUiObject("Label", canvas);
        Engine::Text* label = c.withLabel ? go->AddComponent<Engine::Text>() : nullptr;
        if (label) label->SetText("keep");
        auto* binder = go->AddComponent<UITextIDBinder>();
        binder->m_textID = c.id;
        EXPECT_EQ(binder->UpdateBindLabel(), c.status) << c.id;
        if (label) {
            EXPECT_EQ(label->text(), c.text) << c.id;
        }
    }
}

TEST_F(ScriptTextTest, MissingTablesLeaveEveryLookupEmpty) {
    ResBinUtil::SetLoader(nullptr);
    ScriptTextConfigMgr::Reset();
    EXPECT_EQ(ScriptTextConfigMgr::Instance().GetText(1), std::nullopt);
    EXPECT_EQ(ScriptTextConfigMgr::Instance().TextCount(), 0u);
}

TEST(ScriptTextRecords, TheTextRowWritesItsFieldsInOrderAndTheColourRowWritesNothing) {
    WukGame::ScriptTextConfig row;
    row.ID = 70001;
    row.ArgNum = 2;
    row.Content = "a {0} b {1}";
    std::array<uint8_t, 64> storage{};
    ProtoBase::PbWriteBuf out(storage.data(), static_cast<int32_t>(storage.size()));
    ProtoBase::PbStack stack;
    ASSERT_EQ(row.pack(out, 0, stack), 0);
    std::vector<uint8_t> expected;
    ProtoBase::testing::PutU32(expected, 70001);
    expected.push_back(0);
    expected.push_back(2);
    PutStr(expected, "a {0} b {1}");
    EXPECT_EQ(std::vector<uint8_t>(storage.begin(), storage.begin() + out.getUsedSize()), expected);
    WukGame::ScriptTextConfig back;
    ProtoBase::PbReadBuf in(storage.data(), out.getUsedSize());
    ASSERT_EQ(back.unpack(in, 0, stack), 0);
    EXPECT_EQ(back.ID, row.ID);
    EXPECT_EQ(back.ArgNum, row.ArgNum);
    EXPECT_EQ(back.Content, row.Content);

    WukGame::ScriptColorConfig colour;
    colour.ID = 5;
    colour.Color = "ff0000";
    ProtoBase::PbWriteBuf none(storage.data(), static_cast<int32_t>(storage.size()));
    EXPECT_EQ(colour.pack(none, 0, stack), -25);
    EXPECT_EQ(none.getUsedSize(), 0);
}

}  // namespace
}  // namespace KyvGame
