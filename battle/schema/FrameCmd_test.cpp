/*
 * Covers the frame command records from a single command up to a player's whole input history. A
 * command is a type byte followed by the payload member that type selects; create or unpack builds
 * that member, and pack fails when it is missing. The container tests use type 13, which has no
 * payload, so each command is one byte and sizes can be added up by hand. They also fix the order
 * in which counts are written and checked, since that decides what is left in the buffer or the
 * record after an error.
 */
#include "battle/schema/FrameCmd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/schema/RecordTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;

// The type goes in before create, which builds only the payload member for the type it finds. The
// tests can then use that member without a null check.
std::unique_ptr<BattleFrameCmd> Command(FrameCmdType type) {
    auto cmd = std::make_unique<BattleFrameCmd>();
    cmd->Type = static_cast<uint8_t>(type);
    cmd->create();
    return cmd;
}

TEST(BattleFrameCmd, TouchAndHeroPickVectors) {
    auto touch = Command(FrameCmdType::FRAME_CMD_TOUCH_SCREEN);
    touch->Data.TouchScreen->X = FP::FromRaw(6442450944);  // 1.5
    touch->Data.TouchScreen->Y = FP(-2);
    auto p = Pack(*touch);
    ASSERT_EQ(p.code, 0);
    // After the type byte 9 come two 64-bit raw values, high byte first. X is 1 and 0x80000000,
    // one half; Y is 0xFFFFFFFE, which is -2, and a zero fraction.
    EXPECT_EQ(p.bytes, (std::vector<uint8_t>{0x09, 0x00, 0x00, 0x00, 0x01, 0x80, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF,
                                             0xFE, 0x00, 0x00, 0x00, 0x00}));

    auto pick = Command(FrameCmdType::FRAME_CMD_SELECT_HERO);
    pick->Data.SelectHero->HeroId = 1001;
    p = Pack(*pick);
    ASSERT_EQ(p.code, 0);
    EXPECT_EQ(p.bytes, (std::vector<uint8_t>{0x08, 0x00, 0x00, 0x03, 0xE9}));

    // No create here: unpack builds the payload itself from the type byte it reads.
    auto back = std::make_unique<BattleFrameCmd>();
    auto u = Unpack(*back, p.bytes);
    EXPECT_EQ(u.code, 0);
    EXPECT_EQ(u.used, 5);
    ASSERT_NE(back->Data.SelectHero, nullptr);
    EXPECT_EQ(back->Data.SelectHero->HeroId, 1001u);
}

TEST(BattleFrameCmd, EveryTypeRoundTripsThroughItsOwnMember) {
    struct Case {
        FrameCmdType type;
        size_t size;  // type byte included
    };
    const Case cases[] = {
        {FrameCmdType::FRAME_CMD_GM, 1 + 4 + 3},  // the length, "gm" and its terminator
        {FrameCmdType::FRAME_CMD_RELIVE, 5},
        {FrameCmdType::FRAME_CMD_SELECT_RANDOM_SKILL, 7},
        {FrameCmdType::FRAME_CMD_LEARN_ALL_RANDOM_SKILL, 5},
        {FrameCmdType::FRAME_CMD_RERAND_GPSKILL, 6},
        {FrameCmdType::FRAME_CMD_USE_BATTLE_PROP, 10},
        {FrameCmdType::FRAME_CMD_GET_BATTLE_PROP, 10},
        {FrameCmdType::FRAME_CMD_ADD_BATTLE_PROP, 11},
        {FrameCmdType::FRAME_CMD_SELECT_HERO, 5},
        {FrameCmdType::FRAME_CMD_TOUCH_SCREEN, 17},
        {FrameCmdType::FRAME_CMD_AUTO_ATK_STATE, 2},
        {FrameCmdType::FRAME_CMD_UPGRAED_HERO, 5},
        {FrameCmdType::FRAME_CMD_CLICK_DROP_ITEM, 2},
    };
    for (const Case& c : cases) {
        auto cmd = Command(c.type);
        // Only the member of the current type exists, so these null checks decide which field is
        // filled in; the other types travel with their defaults.
        if (cmd->Data.Gm) cmd->Data.Gm->GmString = "gm";
        if (cmd->Data.ReRandGPSkill) cmd->Data.ReRandGPSkill->EventGID = 44;
        if (cmd->Data.AddBattleProp) cmd->Data.AddBattleProp->PropID = 3;
        auto p = Pack(*cmd);
        ASSERT_EQ(p.code, 0) << int(c.type);
        EXPECT_EQ(p.bytes.size(), c.size) << int(c.type);

        auto back = std::make_unique<BattleFrameCmd>();
        EXPECT_EQ(Unpack(*back, p.bytes).code, 0);
        EXPECT_TRUE(back->Data.Equals(back->Type, cmd->Data)) << int(c.type);
        EXPECT_TRUE(*back == *cmd);
    }
    // The member order differs from the codes: type 4 lands in ReRandGPSkill.
    auto back = std::make_unique<BattleFrameCmd>();
    // Six bytes: the type, EventGID 44 in four bytes, and ReRandomType 1.
    EXPECT_EQ(Unpack(*back, {4, 0, 0, 0, 44, 1}).code, 0);
    ASSERT_NE(back->Data.ReRandGPSkill, nullptr);
    EXPECT_EQ(back->Data.ReRandGPSkill->EventGID, 44u);
    EXPECT_EQ(back->Data.ReRandGPSkill->ReRandomType, 1);
    EXPECT_EQ(back->Data.SelectRandomSkill, nullptr);
}

TEST(BattleFrameCmd, UnknownTypeIsOneByte) {
    auto cmd = std::make_unique<BattleFrameCmd>();
    cmd->Type = 13;
    cmd->create();
    auto p = Pack(*cmd);
    EXPECT_EQ(p.code, 0);
    EXPECT_EQ(p.bytes, std::vector<uint8_t>{13});

    auto back = std::make_unique<BattleFrameCmd>();
    auto u = Unpack(*back, {13, 0xAA, 0xBB});
    EXPECT_EQ(u.code, 0);
    // Only the type byte is consumed. The size of an unknown payload cannot be told, so the reader
    // stands at 0xAA and whatever is read next starts there.
    EXPECT_EQ(u.used, 1);
    EXPECT_EQ(back->Type, 13);
}

TEST(BattleFrameCmd, SelectedMemberMustExistToPack) {
    auto cmd = std::make_unique<BattleFrameCmd>();
    cmd->Type = 8;
    // Type 8 selects SelectHero, which is still null without create, so packing is refused instead
    // of writing a command without its payload.
    EXPECT_EQ(Pack(*cmd).code, -22);
    cmd->create();
    EXPECT_EQ(Pack(*cmd).code, 0);
}

TEST(FrameCmdGmInfo, TextLimitCountsTheTerminator) {
    struct Case {
        size_t textBytes;
        int32_t code;
    };
    // The limit is 128 bytes with the terminator: 127 characters just fit, and 128 would need 129.
    // A packed text takes 4 bytes of length, the characters and the terminator, so the empty one
    // takes 5.
    for (Case c : {Case{0, 0}, Case{127, 0}, Case{128, -3}}) {
        auto gm = std::make_unique<FrameCmdGmInfo>();
        gm->GmString = std::string(c.textBytes, 'g');
        auto p = Pack(*gm);
        EXPECT_EQ(p.code, c.code) << c.textBytes;
        if (c.code == 0) {
            EXPECT_EQ(p.bytes.size(), 4 + c.textBytes + 1);
        }
    }
}

TEST(BattleStepFrameOnePlayer, CountIsWrittenBeforeItIsChecked) {
    struct Case {
        int32_t count;
        int32_t code;
        size_t written;
    };
    // ActorID and CmdCount take 8 bytes and are written before the count is checked, so the
    // refused counts 11 and -1 leave the same 8 bytes as an empty list. Ten commands add one byte
    // each.
    for (Case c : {Case{11, -7, 8}, Case{-1, -6, 8}, Case{0, 0, 8}, Case{10, 0, 8 + 10}}) {
        auto player = std::make_unique<BattleStepFrameOnePlayer>();
        player->ActorID = 1;
        player->CmdCount = c.count;
        player->create();
        // Changing the type after create is harmless here because type 13 needs no payload member.
        for (auto& cmd : player->CmdData) cmd.Type = 13;  // one byte each
        auto p = Pack(*player);
        EXPECT_EQ(p.code, c.code) << c.count;
        EXPECT_EQ(p.bytes.size(), c.written) << c.count;
        std::vector<uint8_t> head;
        Put(head, 1, 4);
        // The cast keeps the bits, so -1 is expected as four bytes of 0xFF.
        Put(head, static_cast<uint32_t>(c.count), 4);
        EXPECT_TRUE(std::equal(head.begin(), head.end(), p.bytes.begin())) << c.count;
    }
}

TEST(BattleStepFrameInputData, AtMostTwoPlayers) {
    auto frame = std::make_unique<BattleStepFrameInputData>();
    frame->FrameID = 9;
    frame->PlayerCount = 3;
    auto p = Pack(*frame);
    EXPECT_EQ(p.code, -7);
    // FrameID and the refused PlayerCount are already in the buffer when the error is returned.
    EXPECT_EQ(p.bytes, (std::vector<uint8_t>{0, 0, 0, 9, 3}));

    frame->PlayerCount = 2;
    p = Pack(*frame);
    EXPECT_EQ(p.code, 0);
    // Each player without commands takes 8 bytes, ActorID and CmdCount, behind the 5 bytes of
    // FrameID and PlayerCount.
    EXPECT_EQ(p.bytes.size(), 5u + 2 * 8);
    auto back = std::make_unique<BattleStepFrameInputData>();
    EXPECT_EQ(Unpack(*back, {0, 0, 0, 9, 3}).code, -7);
    // A refused count stays in the record, so after an error PlayerCount must not be used to walk
    // the players.
    EXPECT_EQ(back->PlayerCount, 3);
}

TEST(InputFrameOnePlayerData, FiveHundredCommandsAndNoMore) {
    auto player = std::make_unique<InputFrameOnePlayerData>();
    player->create();
    for (size_t i = 0; i < player->FrameData.size(); ++i) {
        player->FrameData[i].FrameID = static_cast<uint32_t>(i);
        player->FrameData[i].CmdData.Type = 13;
    }
    player->FrameCount = 500;
    auto p = Pack(*player);
    EXPECT_EQ(p.code, 0);
    // The fixed part is 16 bytes: ActorID, FrameCount and the 8-byte touch head. Each command adds
    // its FrameID and a type byte, so 500 of them make 2516 bytes in all.
    EXPECT_EQ(p.bytes.size(), 4u + 4 + 8 + 500 * 5);

    auto back = std::make_unique<InputFrameOnePlayerData>();
    EXPECT_EQ(Unpack(*back, p.bytes).code, 0);
    EXPECT_TRUE(*back == *player);

    // The count is checked after the touch head, the last of the fixed fields.
    player->FrameCount = 501;
    player->TouchScreenFrameHead.NodeCount = 2;
    p = Pack(*player);
    EXPECT_EQ(p.code, -7);
    // The refused count still leaves the whole fixed part written, but not a single command.
    EXPECT_EQ(p.bytes.size(), 4u + 4 + 8);
    player->FrameCount = -1;
    EXPECT_EQ(Pack(*player).code, -6);
    EXPECT_EQ(Pack(*player).bytes.size(), 16u);

    // The count 0x01F5 is 501, one over the limit, and the touch head holds 3 and 40. No command
    // bytes follow, as none may be read.
    const std::vector<uint8_t> tooMany = {0, 0, 0, 7, 0, 0, 1, 0xF5, 0, 0, 0, 3, 0, 0, 0, 40};
    auto refused = std::make_unique<InputFrameOnePlayerData>();
    auto u = Unpack(*refused, tooMany);
    EXPECT_EQ(u.code, -7);
    EXPECT_EQ(refused->FrameCount, 501);
    EXPECT_EQ(refused->TouchScreenFrameHead.NodeCount, 3) << "read before the count is checked";
    EXPECT_EQ(refused->TouchScreenFrameHead.NodeTotalSize, 40);
}

TEST(InputFrameOnePlayerData, CopyToCopiesOnlyCountedCommands) {
    auto src = std::make_unique<InputFrameOnePlayerData>();
    src->ActorID = 2;
    src->FrameCount = 2;
    src->TouchScreenFrameHead.NodeCount = 3;
    for (int i = 0; i < 2; ++i) {
        src->FrameData[i].FrameID = 100 + i;
        src->FrameData[i].CmdData.Type = 8;
        // Must follow the type and come before the payload is used: SelectHero is null until
        // create has run for type 8.
        src->FrameData[i].CmdData.create();
        src->FrameData[i].CmdData.Data.SelectHero->HeroId = 1001 + i;
    }
    auto dst = std::make_unique<InputFrameOnePlayerData>();
    // Marks the first slot behind the source's count of 2.
    dst->FrameData[2].FrameID = 777;
    src->CopyTo(*dst);
    EXPECT_EQ(dst->ActorID, 2u);
    EXPECT_EQ(dst->TouchScreenFrameHead.NodeCount, 3);
    EXPECT_EQ(dst->FrameData[1].FrameID, 101u);
    ASSERT_NE(dst->FrameData[1].CmdData.Data.SelectHero, nullptr);
    EXPECT_EQ(dst->FrameData[1].CmdData.Data.SelectHero->HeroId, 1002u);
    // The copy stops at FrameCount, so a target that was used before keeps its old entries behind
    // the count. Readers must go by FrameCount and not by the size of the array.
    EXPECT_EQ(dst->FrameData[2].FrameID, 777u);

    // A copy into nothing makes a new, equal record.
    std::unique_ptr<InputFrameOnePlayerData> fresh;
    src->CopyTo(fresh);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(*fresh == *src);
}

}  // namespace
}  // namespace BattleCore
