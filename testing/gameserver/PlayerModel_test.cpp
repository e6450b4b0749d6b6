/*
 * Runs the role model through its random draws, bag and hero changes, awards, JSON form, account
 * numbers and first creation. Most tests build a PlayerModel, change it through its methods and
 * compare its fields or its ToJson result. Two table-driven tests feed small JSON texts to
 * FromJson and look for a part of the RoleFieldError message, which ties the wording and the
 * member paths of those messages to this code. Only the new-role test reads StandInTables, and it
 * stops early when no table directory is found. No test shares a model with another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/schema/Result.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/PlayerModel.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/StandInTables.h"

namespace StandIn {
namespace {

// A role's place in its random sequence is just a seed and a count, so Reset with a count has to
// land where that many calls of Next would have left the generator.
TEST(RoleRandomTest, ASeedAndADrawCountGiveTheSameNextDraws) {
    RoleRandom a;
    a.Reset(110002, 0);
    std::vector<uint32_t> draws;
    for (int i = 0; i < 5; ++i) draws.push_back(a.Next());
    RoleRandom b;
    // With three draws already counted, the next one is the fourth of the sequence, draws[3]. Two
    // calls of Next then bring the count from 3 to 5.
    b.Reset(110002, 3);
    EXPECT_EQ(b.Next(), draws[3]);
    EXPECT_EQ(b.Next(), draws[4]);
    EXPECT_EQ(b.Draws(), 5u);
    RoleRandom other;
    other.Reset(110003, 0);
    EXPECT_NE(other.Next(), draws[0]);
    // Neither result hangs on the value drawn: with all weights 0 there is nothing to choose, and
    // with 7 as the only weight above 0 index 1 is the only possible answer.
    EXPECT_EQ(a.Weighted({0, 0}), std::nullopt);
    EXPECT_EQ(a.Weighted({0, 7, 0}), std::optional<size_t>(1));
}

// Items and heroes take their ids from one counter. The potion gets 1, the second AddItem joins
// that stack and takes no id, so the hero gets 2 and the box 3. If stacking used up an id, the
// hero would get 3.
TEST(PlayerModelTest, ItemsStackAndHeroesShareTheRolesGlobalIds) {
    PlayerModel m;
    const uint32_t potion = m.AddItem(1001, 3, 50);
    EXPECT_EQ(m.AddItem(1001, 2, 60), potion);
    const uint32_t hero = m.AddHero(1002);
    const uint32_t box = m.AddItem(2001, 1, 70);
    EXPECT_EQ((std::vector<uint32_t>{potion, hero, box}), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(m.CountOf(1001), 5u);
    // One more than the 5 held: the refusal must leave the stack whole, or the exact take of 5
    // below would fail as well.
    EXPECT_FALSE(m.TakeItem(1001, 6));
    EXPECT_EQ(m.CountOf(1001), 5u);
    EXPECT_TRUE(m.TakeItem(1001, 5));
    // Taking the last 5 removes the stack itself, so its id finds nothing, while the hero with the
    // next id is still there.
    EXPECT_EQ(m.ItemByGid(potion), nullptr);
    ASSERT_NE(m.HeroByNo(hero), nullptr);
    EXPECT_EQ(m.HeroByNo(hero)->heroId, 1002u);
}

// GrantAward returns the changed parts of the model as ModelPart flags and writes the id of what
// it created back into the award, which is why the award is a variable and not a temporary.
TEST(PlayerModelTest, AwardsGoIntoTheModelWithTheGidsTheyCreate) {
    struct Case {
        int32_t type;
        int32_t id;
        int32_t count;
        uint32_t parts;
    };
    // All rows run in order on one model, so their effects add up for the checks after the loop,
    // and the ids expected inside it depend on the row order. The last two rows, type 9 and a
    // goods award with count 0, must report no changed part.
    const Case cases[] = {
        {1, 1001, 3, ModelPart::kBag}, {2, 0, 50, ModelPart::kBase}, {3, 0, 5, ModelPart::kBase},
        {4, 0, 70, ModelPart::kBase},  {5, 1002, 1, ModelPart::kHeroes}, {7, 0, 6, ModelPart::kBase},
        {9, 77, 1, 0},                 {1, 1001, 0, 0},
    };
    PlayerModel m;
    for (const Case& c : cases) {
        net::CSBootyAwardItem award;
        award.AwardItemType = c.type;
        award.AwardItemID = c.id;
        award.AwardItemCnt = c.count;
        EXPECT_EQ(GrantAward(m, award, 9), c.parts) << c.type;
        // The count is tested too because the last row is also of type 1 but adds nothing. The
        // first goods row makes the first stack of an empty model, hence id 1.
        if (c.type == 1 && c.count > 0) {
            EXPECT_EQ(award.AwardItemParam[0], 1);
        }
        // The hero gets 2 since only the item row before it took an id; the gold, diamond,
        // experience and stamina rows take none.
        if (c.type == 5) {
            EXPECT_EQ(award.AwardItemParam[0], 2);
        }
    }
    // Still the 3 of the first row, so the goods row with count 0 left the stack alone.
    EXPECT_EQ(m.CountOf(1001), 3u);
    EXPECT_EQ((std::vector<uint32_t>{m.gold, m.diamond, m.exp, m.stamina}), (std::vector<uint32_t>{50, 5, 70, 6}));
    ASSERT_EQ(m.heroes.size(), 1u);
}

TEST(PlayerModelTest, EveryPartSurvivesItsJson) {
    PlayerModel m;
    m.uin = 10001;
    m.roleId = 110001;
    m.name = "Ann";
    m.level = 7;
    m.gold = 1234;
    m.currencies[5] = 9;
    m.AddItem(1001, 4, 100);
    m.AddHero(1001, 3, 2);
    m.Unlock(1, 10101, 1);
    // The values follow the member order of StageRecord: difficulty 1, 3 stars, 4 battles, 2
    // passes, first pass at 100, last battle at 200, best time 55. Inserting a member in the
    // middle of the struct would shift them.
    m.stages[10101] = StageRecord{1, 3, 4, 2, 100, 200, 55};
    m.Feature("shop")["bought"] = 2;
    // One draw after the reset makes the count differ from its default 0, so the check for 1 below
    // shows that the generator's position is kept as well as its seed.
    m.Random().Reset(77, 0);
    m.Random().Next();

    // Comparing two ToJson results cannot show a field that ToJson leaves out, since it would be
    // absent from both. The direct checks that follow read some values from the restored model
    // itself.
    const PlayerModel back = PlayerModel::FromJson(10001, m.ToJson());
    EXPECT_EQ(back.ToJson(), m.ToJson());
    ASSERT_NE(back.FindFeature("shop"), nullptr);
    EXPECT_EQ((*back.FindFeature("shop"))["bought"], 2);
    EXPECT_EQ(back.Random().Draws(), 1u);
    // The item took 1 and the hero 2. If the counter were not kept, a restored role would hand out
    // 1 again and two things would share an id.
    EXPECT_EQ(back.lastGid, 2u);
}

// Every field is read against its type's range, and the error names the field.
TEST(PlayerModelTest, AFieldThatDoesNotReadIsAnErrorNamingIt) {
    using Json = nlohmann::json;
    // Each error is a part of the message to be found, so some rows stop before the end of the
    // range. Paths use a dot for a member and brackets for an array index counted from 0, as in
    // bag[1].type for the second bag entry.
    const struct {
        const char* role;
        const char* error;
    } cases[] = {
        {R"({"gold": "many"})", "gold is a string, not a number"},
        {R"({"gold": -1})", "gold: -1 is not a whole number from 0 to 4294967295"},
        {R"({"level": 70000})", "level: 70000 is not a whole number from 0 to 65535"},
        {R"({"gold": 1e300})", "gold: 1e+300 is not a whole number from 0 to 4294967295"},
        {R"({"exp": 2.5})", "exp: 2.5 is not a whole number"},
        {R"({"role_id": -5})", "role_id: -5 is not a whole number from 0 to 18446744073709551615"},
        {R"({"name": 5})", "name is a number, not a text"},
        {R"({"bag": {"gid": 1}})", "bag is an object, not an array"},
        {R"({"bag": [5]})", "bag[0] is a number, not an object"},
        {R"({"bag": [{}, {"type": 300}]})", "bag[1].type: 300 is not a whole number from 0 to 255"},
        {R"({"heroes": [{"min_stars": [1, -2]}]})", "heroes[0].min_stars[1]: -2 is not a whole number from 0 to 4294967295"},
        {R"({"stages": {"10101": {"stars": 3000000000}}})", "stages.10101.stars: 3000000000 is not a whole number from -2147483648"},
        {R"({"stages": {"10101": 3}})", "stages.10101 is a number, not an object"},
        {R"({"stages": {"level one": {}}})", "stages: key \"level one\" is not a whole number from -2147483648"},
        {R"({"currencies": {"gems": 5}})", "currencies: key \"gems\" is not a whole number from 0 to 4294967295"},
        {R"({"currencies": {"-1": 5}})", "currencies: key \"-1\" is not"},
        {R"({"currencies": {"05": 5}})", "currencies: key \"05\" is not"},
        {R"({"currencies": {"5": -5}})", "currencies.5: -5 is not"},
        {R"({"features": {"mail": 5}})", "features.mail is a number, not an object"},
        {R"([])", "the role is an array, not an object"},
    };
    for (const auto& c : cases) {
        try {
            // Reaching the line after this call means that the bad role was accepted. A row whose
            // text is not valid JSON would throw the library's own exception, which the handler
            // does not catch, so a typing error in the table cannot pass as an expected refusal.
            PlayerModel::FromJson(1, Json::parse(c.role));
            ADD_FAILURE() << c.role << " read";
        } catch (const RoleFieldError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << c.role << ": " << e.what();
        }
    }
    // The edges of a field's range read.
    const PlayerModel edge = PlayerModel::FromJson(1, Json::parse(R"({"role_id": 9, "level": 65535, "gold": 4294967295, "stages": {"-7": {}}})"));
    // 65535 and 4294967295 are the largest values of the 16-bit level and the 32-bit gold. The key
    // -7 reads because level ids are signed, while the same sign is refused for a currency type
    // above.
    EXPECT_EQ(edge.level, 65535u);
    EXPECT_EQ(edge.gold, 4294967295u);
    EXPECT_TRUE(edge.stages.contains(-7));
}

// A feature state's members are read as the kinds their handlers read them as, a number as the integer
// type they read it as: another kind, or a number past that type, is an error naming the member, and
// the kinds the server writes itself read back.
TEST(PlayerModelTest, AFeatureStateMemberOfAnotherKindOrANumberPastItsTypeIsAnErrorNamingIt) {
    using Json = nlohmann::json;
    const struct {
        const char* features;
        const char* error;
    } cases[] = {
        {R"({"mail": {"mails": [{"id": 9001, "read": "yes"}]}})", "features.mail.mails[0].read is a string, not a number"},
        {R"({"mail": {"mails": [{"id": 9001, "gold": "lots"}]}})", "features.mail.mails[0].gold is a string, not a number"},
        {R"({"mail": {"mails": [3]}})", "features.mail.mails[0] is a number, not an object"},
        {R"({"mail": {"mails": [{"items": [{"count": null}]}]}})", "features.mail.mails[0].items[0].count is null, not a number"},
        {R"({"stageSweep": {"day": "today"}})", "features.stageSweep.day is a string, not a number"},
        {R"({"battle": {"revives": "two"}})", "features.battle.revives is a string, not a number"},
        {R"({"battle": {"stage_start": {"lineup": [[1, 1001, "one", 1]]}}})", "features.battle.stage_start.lineup[0][2] is a string"},
        {R"({"stages": {"towerAwardToday": 1}})", "features.stages.towerAwardToday is a number, not true or false"},
        {R"({"treasure": {"entries": {"7001": {"active": 1}}}})", "features.treasure.entries.7001.active is a number, not true or false"},
        {R"({"treasure": {"entries": {"seven": {}}}})", "features.treasure.entries: key \"seven\" is not a whole number"},
        {R"({"badges": {"recasts": {"12": [[1, "x"]]}}})", "features.badges.recasts.12[0][1] is a string, not a number"},
        {R"({"friends": {"recv": {"110901": "1"}}})", "features.friends.recv.110901 is a string, not a number"},
        {R"({"profile": {"skins": {"1001": {"owned": 100101}}}})", "features.profile.skins.1001.owned is a number, not an array"},
        {R"({"settings": {"codes": [5]}})", "features.settings.codes[0] is a number, not a text"},
        {R"({"helpbox": {"sent": 0}})", "features.helpbox.sent is a number, not true or false"},
        // A number the type it is read as cannot hold: a float past its range, a fraction, a sign or a
        // size it does not take.
        {R"({"mail": {"mails": [{"id": 9001, "gold": 1e300}]}})", "features.mail.mails[0].gold: 1e+300 is not a whole number from 0 to 4294967295"},
        {R"({"mail": {"mails": [{"items": [{"type": 1, "count": 2147483648}]}]}})",
         "features.mail.mails[0].items[0].count: 2147483648 is not a whole number from -2147483648 to 2147483647"},
        {R"({"mail": {"mails": [{"sendTime": -1}]}})", "features.mail.mails[0].sendTime: -1 is not a whole number from 0"},
        {R"({"battle": {"revives": 1e300}})", "features.battle.revives: 1e+300 is not a whole number"},
        {R"({"battle": {"stage_start": {"map": 2147483648}}})", "features.battle.stage_start.map: 2147483648 is not a whole number from 0 to 2147483647"},
        {R"({"settings": {"shares": {"1": 1.5}}})", "features.settings.shares.1: 1.5 is not a whole number from 0 to 4294967295"},
        {R"({"settings": {"inviteShock": 256}})", "features.settings.inviteShock: 256 is not a whole number from 0 to 255"},
        {R"({"supplybox": {"takenDay": -1e300}})", "features.supplybox.takenDay: -1e+300 is not a whole number"},
        {R"({"stageSweep": {"day": 9223372036854775808}})", "features.stageSweep.day: 9223372036854775808 is not a whole number"},
        {R"({"worldboss": {"max": 1e19}})", "features.worldboss.max: 1e+19 is not a whole number"},
        {R"({"profile": {"head": 4294967296}})", "features.profile.head: 4294967296 is not a whole number from 0 to 4294967295"},
        {R"({"profile": {"privileges": [{"type": 4, "val": 1e300}]}})", "features.profile.privileges[0].val: 1e+300 is beyond the range of a float"},
        {R"({"officer": {"tasks": {"1_1": {"progress": 1e300}}}})", "features.officer.tasks.1_1.progress: 1e+300 is not a whole number"},
        {R"({"tour": {"start": 1e300}})", "features.tour.start: 1e+300 is not a whole number from 0 to 4294967295"},
        {R"({"treasure": {"entries": {"7001": {"star": -2}}}})", "features.treasure.entries.7001.star: -2 is not a whole number from 0"},
        {R"({"equipment": {"bag": [{"gid": 5, "fight": 1e300}]}})", "features.equipment.bag[0].fight: 1e+300 is not a whole number"},
        {R"({"friends": {"recv": {"110901": 1e300}}})", "features.friends.recv.110901: 1e+300 is not a whole number"},
    };
    for (const auto& c : cases) {
        try {
            // The rows hold only the feature states; wrapping them in a role here is what puts
            // "features." at the front of each expected path.
            PlayerModel::FromJson(1, Json{{"role_id", 9}, {"features", Json::parse(c.features)}});
            ADD_FAILURE() << c.features << " read";
        } catch (const RoleFieldError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << c.features << ": " << e.what();
        }
    }
    // Members nobody reads, and features whose handlers test each member, keep what they hold.
    const Json kept = Json::parse(R"({"mail": {"read": [4, 5], "mails": [{"id": 1, "read": 0, "fetched": true, "note": {}}]},
                                      "shop": {"day": "x", "daily": 3}, "sample": {"any": [null]}})");
    // Checking goes by the place of a member, not by its name: "read" inside a mail must be a
    // number, but the "read" list beside "mails" is left as it is. Likewise "day" may be a text
    // under "shop" though not under "stageSweep". The whole state is compared, so dropping an
    // unread member such as "note" would fail.
    EXPECT_EQ(PlayerModel::FromJson(1, Json{{"role_id", 9}, {"features", kept}}).ToJson()["features"], kept);
    // A number at either end of the type it is read as reads, and so do true and false.
    const Json edges = Json::parse(R"({"mail": {"mails": [{"id": 18446744073709551615, "gold": 4294967295, "fetched": true,
                                                           "items": [{"type": 1, "count": -2147483648}]}]},
                                       "settings": {"inviteShock": 255}, "battle": {"stage_start": {"map": 2147483647}},
                                       "worldboss": {"max": -9223372036854775808}, "profile": {"privileges": [{"val": 1.5}]}})");
    // These are the near side of limits refused above: inviteShock reads at 255 and not at 256,
    // map at 2147483647 and not one higher. The value 1.5 is accepted because a privilege's val is
    // read as a float. In the JSON library true does not equal 1, so "fetched" must come back as
    // the boolean it was.
    EXPECT_EQ(PlayerModel::FromJson(1, Json{{"role_id", 9}, {"features", edges}}).ToJson()["features"], edges);
}

// Two spellings of one number would let two keys stand for the same account, so a key is accepted
// only in its plain decimal form.
TEST(PlayerModelTest, AnAccountIsADecimalFromOneWrittenOneWay) {
    EXPECT_EQ(ReadUinKey("10001", "key"), 10001u);
    EXPECT_EQ(ReadUinKey("4294967295", "key"), 4294967295u);
    EXPECT_EQ(ReadUin(nlohmann::json(10001), "uin"), 10001u);
    // The refusals cover the empty key, values just outside the range (0 and 4294967296), and
    // other spellings of a valid number: 010001, +10001 and the two with a space would all mean
    // 10001.
    for (const char* key : {"", "0", "010001", "+10001", " 10001", "10001 ", "-1", "4294967296", "1e4", "abc"}) {
        EXPECT_THROW(ReadUinKey(key, "key"), RoleFieldError) << '"' << key << '"';
    }
    // The text "10001" is refused here although ReadUinKey takes it, because ReadUin wants a JSON
    // number. The literal 4294967296u does not wrap to 0: the language gives it a wider unsigned
    // type.
    for (const nlohmann::json& uin : {nlohmann::json(0), nlohmann::json(-1), nlohmann::json(4294967296u), nlohmann::json("10001"), nlohmann::json(1.5)}) {
        EXPECT_THROW(ReadUin(uin, "uin"), RoleFieldError) << uin.dump();
    }
}

TEST(PlayerModelTest, ANewRoleStartsFromTheSampleTables) {
    StandInTables tables;
    // Without a table directory the checks below would fail for a reason that has nothing to do
    // with NewPlayer, so the test ends here.
    ASSERT_FALSE(tables.Dir().empty());
    NewRoleStart start;
    // In both lists the first id has a row in the tables and the second has none, so one entry of
    // each must arrive and the other must only leave a note.
    start.heroIds = {1001, 4242};
    start.items = {{1001, 5}, {999999, 1}};
    std::vector<std::string> log;
    PlayerModel m = NewPlayer(10002, 110002, "Newbie", 1700000000, start, tables, log);
    // The first row of the player level table: level 1 with 60 stamina.
    EXPECT_EQ(m.level, 1u);
    EXPECT_EQ(m.stamina, 60u);
    EXPECT_EQ(m.gold, start.gold);
    ASSERT_EQ(m.heroes.size(), 1u);
    EXPECT_EQ(m.heroes[0].heroId, 1001u);
    ASSERT_EQ(m.bag.size(), 1u);
    EXPECT_EQ(m.bag[0].itemId, 1001u);
    EXPECT_EQ(m.bag[0].count, 5u);
    EXPECT_EQ(m.bag[0].createTime, 1700000000u);
    // The generator is seeded with the role id, not the account number 10002, so the two arguments
    // differ to tell them apart.
    EXPECT_EQ(m.Random().Seed(), 110002u);
    // Looks for a piece of text in any line, so the order of the notes and further notes do not
    // matter.
    const auto mentions = [&](const std::string& text) {
        for (const std::string& line : log) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    };
    EXPECT_TRUE(mentions("hero 4242"));
    EXPECT_TRUE(mentions("item 999999"));
    // Leaving out a start hero or item is reported through the log alone and does not count as an
    // error of the tables.
    EXPECT_TRUE(tables.Errors().empty());
}

TEST(PlayerModelTest, FeatureMembersGetTheTypeTheyAreReadAs) {
    PlayerModel p;
    // A reference into the model's own state, so the members set and repaired below are changed in
    // place.
    nlohmann::json& s = p.Feature("sample");
    s["kept"] = nlohmann::json::array({1, 2});
    s["wrong"] = 7;
    s["other"] = "left alone";
    // One call applies a single type to all its keys. "kept" is already an array and keeps 1 and
    // 2, "wrong" loses its 7 for an empty array, and "missing" is created. "other" is not listed,
    // so its text stays.
    EnsureMembers(s, {"kept", "wrong", "missing"}, nlohmann::json::value_t::array);
    EnsureMembers(s, {"map"}, nlohmann::json::value_t::object);
    EXPECT_EQ(s["kept"], nlohmann::json::array({1, 2}));
    EXPECT_EQ(s["wrong"], nlohmann::json::array());
    EXPECT_EQ(s["missing"], nlohmann::json::array());
    EXPECT_EQ(s["map"], nlohmann::json::object());
    EXPECT_EQ(s["other"], "left alone");
}

}  // namespace
}  // namespace StandIn
