/*
 * Guards the table of protocol constants, in which each row has a name, a value and a mark that
 * tells commands from limits. One test walks the whole table and compares totals, the others check
 * chosen values and the lookup from id to command name.
 */
#include "protocol/schema/Constants.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using net::netMacros;
using Info = net::netMacrosInfo;

// Searching backwards from position 0 can only match at the very start, so the rest of the string
// is not scanned.
bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

TEST(netMacros, ConstantCountsByKind) {
    EXPECT_EQ(Info::kConstantCount, 1123);
    EXPECT_EQ(Info::kCommandCount, 756);
    int csCmd = 0, cs = 0, ssCmd = 0, limits = 0, limitsWithCmdPrefix = 0;
    std::set<std::string> names;
    std::set<int64_t> ids;
    for (const Info::Row& row : Info::kRows) {
        std::string name = row.name;
        // The sets drop duplicates, so their sizes equal the totals at the end only if no name and
        // no command id occurs twice.
        names.insert(name);
        if (!row.command) {
            ++limits;
            // The prefix does not decide the kind: three limits are named like commands, and only
            // the row's mark tells them apart.
            if (StartsWith(name, "CS_CMD_")) ++limitsWithCmdPrefix;
            continue;
        }
        ids.insert(row.value);
        // Command ids must fit into 16 unsigned bits; the highest one checked by name below,
        // 64006, would not fit a signed 16-bit field.
        EXPECT_GE(row.value, 0) << name;
        EXPECT_LE(row.value, 0xFFFF) << name;
        // The longer prefix has to be tested first, because a name starting with CS_CMD_ also
        // starts with CS_ and would be counted there.
        if (StartsWith(name, "CS_CMD_")) {
            ++csCmd;
        } else if (StartsWith(name, "SS_CMD_")) {
            ++ssCmd;
        } else if (StartsWith(name, "CS_")) {
            ++cs;
        } else {
            ADD_FAILURE() << "command without a known prefix: " << name;
        }
    }
    // The parts must add up when constants are added: 709 + 45 + 2 = 756 commands, and with 367
    // limits 1123 constants.
    EXPECT_EQ(csCmd, 709);
    EXPECT_EQ(cs, 45);
    EXPECT_EQ(ssCmd, 2);
    EXPECT_EQ(limits, 367);
    EXPECT_EQ(limitsWithCmdPrefix, 3);
    EXPECT_EQ(names.size(), 1123u);
    EXPECT_EQ(ids.size(), 756u);
}

TEST(netMacros, NamedValues) {
    EXPECT_EQ(netMacros::CS_CMD_ACT_LOGIN_REQ, 2001);
    EXPECT_EQ(netMacros::CS_CMD_HEATBEAT_REQ, 2009);
    EXPECT_EQ(netMacros::CS_SKIN_DATA_NOTIFY, 4381);
    EXPECT_EQ(netMacros::CS_CMD_NOTIFY_ACT_RANK_BOOTY_CFG, 5305);
    EXPECT_EQ(netMacros::SS_CMD_SVR_TO_TUNNEL_CENTER_SVR_INFO_RSP, 64006);
    EXPECT_EQ(netMacros::CS_EQUIP_ONE_KEY_UP_POS_LEVEL_RES, 16122);
    EXPECT_EQ(netMacros::PROTOCOL_MAGIC, 0x3243);
    EXPECT_EQ(netMacros::PROTOCOL_MINI_MAGIC, 0x3244);
    // Written in decimal, this is 0x3245, one above the value before it.
    EXPECT_EQ(netMacros::PROTOCOL_SEC_MAGIC, 12869);
    EXPECT_EQ(netMacros::PROTOCOL_RELAY_MAGIC, 66);
    EXPECT_EQ(netMacros::MAX_CHAT_TEXT_LEN, 256);
    EXPECT_EQ(netMacros::CS_MAX_CHAT_TEXT_LEN, 256);
    EXPECT_EQ(netMacros::MAX_RANK_SHOW_COUNT, 128);
    EXPECT_EQ(netMacros::CSMAX_RANK_SHOW_COUNT, 128);
    EXPECT_EQ(netMacros::CS_BATTLE_MAX_PACK_DATA_SIZE, 204800);
    EXPECT_EQ(netMacros::CS_CMD_STORE_COMMENT_MAX_TEXT_LEN, 512);
}

TEST(netMacros, CommandIdsByValue) {
    EXPECT_TRUE(Info::IsCommand(2001));
    EXPECT_STREQ(Info::CommandName(4381), "CS_SKIN_DATA_NOTIFY");
    // Ids without a package body member are still commands.
    for (int id : {2011, 4100, 4115, 4126, 4127, 4330, 4353, 5509, 10058, 10061}) {
        EXPECT_TRUE(Info::IsCommand(id)) << id;
    }
    // Undefined ids, and limits that look like commands.
    for (int id : {0, 2017, 65535, 128, 512}) {
        // 128 and 512 are values of limits in the table, so the lookup must consider command rows
        // only. For an id that is no command the name is a null pointer.
        EXPECT_FALSE(Info::IsCommand(id)) << id;
        EXPECT_EQ(Info::CommandName(id), nullptr);
    }
}

}  // namespace
