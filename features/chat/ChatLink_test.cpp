// Link tokens from other players and the input row's display texts.
#include <gtest/gtest.h>

#include <string>

#include "core/text/LocalizationManager.h"
#include "engine/SceneObject.h"
#include "features/chat/ChatLink.h"
#include "features/chat/ChatTestUtil.h"
#include "ui/common/UICommonCfg.h"

namespace KyvGame::ChatTest {
namespace {

TEST(ChatLinkTokenTest, OnlySixWellFormedPiecesMakeALink) {
    struct Case {
        const char* token;
        bool link;
    };
    // In order: a valid token, a "|" inside the name (seven pieces), a type over one byte, a
    // number over 64 bits, a missing parameter, an empty name (dropped, so five pieces) and a type
    // that is no number.
    for (const Case& c : {Case{"[1|Sword|5|3|0|7]", true}, Case{"[1|Sw|ord|5|3|0|7]", false}, Case{"[256|Sword|5|3|0|7]", false},
                          Case{"[1|Sword|99999999999999999999|3|0|7]", false}, Case{"[1|Sword|5|3|0]", false}, Case{"[1||5|3|0|7]", false},
                          Case{"[x|Sword|5|3|0|7]", false}}) {
        ChatLinkParam link;
        link.InitParam(c.token, {});
        EXPECT_EQ(link.m_linkType == LinkType::Goods, c.link) << c.token;
        EXPECT_EQ(link.GetText().empty(), !c.link) << c.token;
    }
    EXPECT_EQ(ChatLinkParam::BuildLinkChatInfo(1, "Sword", 5, 3, 0, 7), "[1|Sword|5|3|0|7]");
}

TEST(ChatLinkTokenTest, GoodsLinksColourFromQualityTwoAndNameTheOwnerByLowHalves) {
    struct Case {
        const char* token;
        bool coloured;
        uint64_t owner;
    };
    // The last case checks the truncation: 4294967297 is 2^32 + 1, whose low half is 1, and -1 has
    // the low half 0xFFFFFFFF.
    for (const Case& c : {Case{"[1|Sword|5|0|1|2]", false, (1ull << 32) | 2u}, Case{"[1|Sword|5|1|0|7]", false, 7},
                          Case{"[1|Sword|5|2|0|7]", true, 7}, Case{"[1|Sword|5|4|4294967297|-1]", true, (1ull << 32) | 0xFFFFFFFFull}}) {
        ChatLinkParam link;
        link.InitParam(c.token, {});
        const std::string text = link.GetText();
        EXPECT_EQ(text.rfind("<color=", 0) == 0, c.coloured) << c.token;
        EXPECT_NE(text.find("[Sword]"), std::string::npos) << c.token;
        EXPECT_EQ(link.OwnerRoleId(), c.owner) << c.token;
    }
    // The display text is another player's: no markup survives.
    ChatLinkParam forged;
    // Quality 0 adds no colour of its own, so a tag in the result could only have come from the
    // name.
    forged.InitParam("[1|<color=#ff0000>Sword</color>|5|0|0|7]", {});
    EXPECT_EQ(forged.GetText(), "[Sword]");
}

class ChatInputTest : public ChatFixture {
protected:
    void SetUp() override {
        ChatFixture::SetUp();
        Engine::SceneObject* go = Engine::SceneObject::Create("input");
        field = go->AddComponent<Engine::InputField>();
        Engine::SceneObject* text = Engine::SceneObject::Create("overlay");
        text->transform()->SetParent(go->transform());
        overlay = text->AddComponent<WukGame::RichTextItem>();
        mgr = std::make_unique<ChatInputMgr>(field, overlay);
    }
    void TearDown() override {
        // The manager goes first, so that its destructor takes the listener off the field before
        // the base class tears down.
        mgr.reset();
        ChatFixture::TearDown();
    }
    // Stands in for typing: setting the text fires onValueChanged, which runs the manager's
    // OnInputChange.
    void Type(const std::string& text) { field->SetText(text); }

    Engine::InputField* field = nullptr;
    WukGame::RichTextItem* overlay = nullptr;
    std::unique_ptr<ChatInputMgr> mgr;
};

TEST_F(ChatInputTest, EmojiTypeTwiceLinksOnce) {
    mgr->AddInput("[e01]", "[e01]");
    mgr->AddInput("[e01]", "[e01]");
    EXPECT_EQ(field->text(), "[e01][e01]");
    mgr->AddInput("[1|Sword|5|2|0|7]", "Sword");
    // Same display text but another item: refused, so the field keeps one "Sword" and the first
    // token, with item 5, is the one sent.
    mgr->AddInput("[1|Sword|6|2|0|7]", "Sword");
    EXPECT_EQ(field->text(), "[e01][e01]Sword");
    EXPECT_EQ(mgr->GetInputInfo(), "[e01][e01][1|Sword|5|2|0|7]");
}

TEST_F(ChatInputTest, ExpansionReplacesTheFirstOccurrenceAndForgetsDeletedLinks) {
    Type("Sword or ");
    mgr->AddInput("[1|Sword|5|2|0|7]", "Sword");
    // The field reads "Sword or Sword". The typed word comes first and takes the token, although
    // the link was added at the end.
    EXPECT_EQ(mgr->GetInputInfo(), "[1|Sword|5|2|0|7] or Sword");
    // The change itself already drops the pair, since "Sword" is not in the new text; that is why
    // typing the word again below stays plain.
    Type("plain text");
    EXPECT_EQ(mgr->GetInputInfo(), "plain text");
    EXPECT_TRUE(mgr->ShowInfoToSender().empty());
    Type("Sword");
    EXPECT_EQ(mgr->GetInputInfo(), "Sword");
}

TEST_F(ChatInputTest, TheLimitBoundsWhatIsAddedAndAStoredTokenComesBackAsItsText) {
    EXPECT_EQ(mgr->InputChatLength(), 50);
    EXPECT_EQ(field->characterLimit(), 50);
    Type(std::string(48, 'a'));
    // 48 + 5 units exceed 50, so nothing is added, not even a part of the emoji code.
    mgr->AddInput("[e01]", "[e01]");
    EXPECT_EQ(field->text().size(), 48u);
    mgr->ClearData(kChatWorld);
    EXPECT_EQ(field->text(), "");
    // A draft is stored in token form; InitInput shows it by name and pairs it again, so reading
    // it back gives the same token.
    Sys().AddUnSendText(ChatInputType::Chat, "[1|Sword|5|2|0|7]");
    mgr->InitInput(kChatWorld);
    EXPECT_EQ(field->text(), "Sword");
    EXPECT_EQ(mgr->GetInputInfo(), "[1|Sword|5|2|0|7]");
}

TEST_F(ChatInputTest, OnlyAWholeTokenIsShownAsItsText) {
    mgr->SetInpute("[1|Sword|5|3|0|7]");
    EXPECT_EQ(field->text(), "Sword");
    mgr->ClearData(kChatWorld);
    // The leading "say " defeats the anchored pattern, so the token stays as raw text and no pair
    // is made.
    mgr->SetInpute("say [1|Sword|5|3|0|7]");
    EXPECT_EQ(field->text(), "say [1|Sword|5|3|0|7]");
    EXPECT_TRUE(mgr->ShowInfoToSender().empty());
}

TEST_F(ChatInputTest, EnglishAllowsTwoHundredForty) {
    LocalizationManager& loc = LocalizationManager::Instance();
    const auto before = loc.CurrentLanguageType();
    loc.CurrentLanguageType(LocalizationManager::ResLanguageType::RES_LANGUAGE_TYPE_EN);
    // The limit is picked in the constructor, so the fixture's manager keeps its 50 and a new one
    // has to be built after the switch.
    ChatInputMgr english(field, overlay);
    EXPECT_EQ(english.InputChatLength(), 240);
    // The language belongs to a shared instance, so it is put back for the tests that run
    // afterwards.
    loc.CurrentLanguageType(before);
}

}  // namespace
}  // namespace KyvGame::ChatTest
