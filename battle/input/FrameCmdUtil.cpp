/*
 * Creates frame commands with the payload their type selects, and answers for a given command
 * whether that payload is present and how many bytes it takes when packed. The three switches over
 * the type, two here and one in CompareFrameCmd, need a case for each new payload type.
 */
#include "battle/input/FrameCmdUtil.h"

namespace BattleCore {

std::unique_ptr<BattleFrameCmd> BuildFrameCmdData(FrameCmdType cmdType) {
    auto cmd = std::make_unique<BattleFrameCmd>();
    cmd->Type = static_cast<uint8_t>(cmdType);
    // The type picks the payload member, so a command whose Type is changed afterwards would no
    // longer match its data.
    cmd->Data.create(cmd->Type);
    return cmd;
}

bool HasFrameCmdPayload(const BattleFrameCmd& cmd) {
    const BattleFrameData& d = cmd.Data;
    switch (static_cast<FrameCmdType>(cmd.Type)) {
        case FrameCmdType::FRAME_CMD_GM: return d.Gm != nullptr;
        case FrameCmdType::FRAME_CMD_RELIVE: return d.Relive != nullptr;
        case FrameCmdType::FRAME_CMD_SELECT_RANDOM_SKILL: return d.SelectRandomSkill != nullptr;
        case FrameCmdType::FRAME_CMD_LEARN_ALL_RANDOM_SKILL: return d.LearnAllRandomSkill != nullptr;
        case FrameCmdType::FRAME_CMD_RERAND_GPSKILL: return d.ReRandGPSkill != nullptr;
        case FrameCmdType::FRAME_CMD_USE_BATTLE_PROP: return d.UseBattleProp != nullptr;
        case FrameCmdType::FRAME_CMD_GET_BATTLE_PROP: return d.GetBattleProp != nullptr;
        case FrameCmdType::FRAME_CMD_ADD_BATTLE_PROP: return d.AddBattleProp != nullptr;
        case FrameCmdType::FRAME_CMD_SELECT_HERO: return d.SelectHero != nullptr;
        case FrameCmdType::FRAME_CMD_TOUCH_SCREEN: return d.TouchScreen != nullptr;
        case FrameCmdType::FRAME_CMD_AUTO_ATK_STATE: return d.AutoAtk != nullptr;
        case FrameCmdType::FRAME_CMD_UPGRAED_HERO: return d.UpgradeHero != nullptr;
        case FrameCmdType::FRAME_CMD_CLICK_DROP_ITEM: return d.ClickDropItem != nullptr;
    }
    // Reached by type bytes outside the list, which can come from unpacked data.
    return true;
}

int32_t FrameCmdReadSize(const BattleFrameCmd& cmd) {
    switch (static_cast<FrameCmdType>(cmd.Type)) {
        case FrameCmdType::FRAME_CMD_GM:
            // Type, length field, text and terminator: "add gold 10" has 11 characters and takes 1
            // + 4 + 11 + 1 = 17 bytes. A missing payload counts as an empty text, 6 bytes.
            return 1 + 4 + (cmd.Data.Gm ? static_cast<int32_t>(cmd.Data.Gm->GmString.size()) : 0) + 1;
        case FrameCmdType::FRAME_CMD_RELIVE:
        case FrameCmdType::FRAME_CMD_LEARN_ALL_RANDOM_SKILL:
        case FrameCmdType::FRAME_CMD_SELECT_HERO:
        case FrameCmdType::FRAME_CMD_UPGRAED_HERO: return 1 + 4;
        // The second number is the payload's packed size and has to follow its fields: here a
        // 4-byte id and two single bytes.
        case FrameCmdType::FRAME_CMD_SELECT_RANDOM_SKILL: return 1 + 6;
        case FrameCmdType::FRAME_CMD_RERAND_GPSKILL: return 1 + 5;
        case FrameCmdType::FRAME_CMD_USE_BATTLE_PROP:
        case FrameCmdType::FRAME_CMD_GET_BATTLE_PROP: return 1 + 9;
        case FrameCmdType::FRAME_CMD_ADD_BATTLE_PROP: return 1 + 10;
        case FrameCmdType::FRAME_CMD_TOUCH_SCREEN: return 1 + 16;
        case FrameCmdType::FRAME_CMD_AUTO_ATK_STATE:
        case FrameCmdType::FRAME_CMD_CLICK_DROP_ITEM: return 1 + 1;
    }
    // A type without a payload record travels as its one byte.
    return 1;
}

}  // namespace BattleCore
