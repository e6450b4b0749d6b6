#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace StandIn {

class StandInTables;

// A generator of one role: seeded from the role, its draws counted in the model, so that a draw gives
// the same value whether or not the program was restarted in between.
class RoleRandom {
public:
    RoleRandom() { Reset(0, 0); }
    void Reset(uint64_t seed, uint64_t draws);
    uint64_t Seed() const { return m_seed; }
    uint64_t Draws() const { return m_draws; }
    // One draw each.
    uint32_t Next();
    // 0 .. n-1 (0 when n is 0).
    uint32_t Below(uint32_t n) { return n == 0 ? 0 : Next() % n; }
    // An index by weight (one draw while the weights sum to 32 bits); none when every weight is 0.
    std::optional<size_t> Weighted(const std::vector<uint32_t>& weights);

private:
    uint64_t m_seed = 0;
    uint64_t m_draws = 0;
    std::mt19937 m_engine;
};

struct BagItem {
    uint32_t gid = 0;
    uint32_t itemId = 0;
    uint32_t count = 0;
    // An item type of the protocol (1 goods).
    uint8_t itemType = 1;
    uint32_t createTime = 0;
    // Raised when the item's own detail changes (a badge locked or recast), so the bag push carries it.
    uint32_t revision = 0;
};

struct HeroEntry {
    // The hero's own number, unique within the role.
    uint32_t heroNo = 0;
    uint32_t heroId = 0;
    uint32_t level = 1;
    uint32_t star = 1;
    // The partner's number (both sides of a link), 0 for none.
    uint32_t linkHeroNo = 0;
    // An Sp hero's special-skill stage.
    uint32_t spJieJi = 0;
    // The stages of the current star already activated (1 to 4).
    std::vector<uint32_t> minStars;
};

// A level the role may play, per chapter kind and difficulty.
struct UnlockedLevel {
    int32_t type = 1;
    int32_t levelId = 0;
    int32_t difficult = 1;
};

// The role's results on one level.
struct StageRecord {
    int32_t difficult = 1;
    int32_t stars = 0;
    int32_t battleCount = 0;
    int32_t passCount = 0;
    uint32_t firstPassTime = 0;
    uint32_t lastBattleTime = 0;
    int32_t bestTime = 0;
};

// A field of a role (or of a file of roles) that does not read; the message names the field, such as
// "bag[2].count" or "currencies: key \"x\"".
class RoleFieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An account number as roles are kept under it, 1 to 4294967295: a JSON number, or a decimal key
// written as std::to_string writes it (so no two keys name one account). Throws RoleFieldError naming
// `field`.
uint32_t ReadUin(const nlohmann::json& value, const std::string& field);
uint32_t ReadUinKey(const std::string& key, const std::string& field);

// One role of the stand-in game server, as it keeps it in its roles file.
class PlayerModel {
public:
    uint32_t uin = 0;
    uint64_t roleId = 0;
    std::string name;
    uint32_t createTime = 0;
    // 0 until the role has logged in once and left.
    uint32_t lastLogoutTime = 0;
    // The latest second of the server clock the role was kept at: a later run's clock starts there at
    // the earliest, so that the role's clock never runs backwards (0: never kept).
    uint32_t clock = 0;
    uint16_t level = 1;
    uint32_t exp = 0;
    uint32_t gold = 0;
    uint32_t diamond = 0;
    uint32_t stamina = 0;
    // The other currencies by their type.
    std::map<uint32_t, uint32_t> currencies;
    std::vector<BagItem> bag;
    std::vector<HeroEntry> heroes;
    std::vector<UnlockedLevel> unlocked;
    // By level id.
    std::map<int32_t, StageRecord> stages;
    // The last global id handed out, for bag items and heroes alike.
    uint32_t lastGid = 0;

    // A feature's own state, under the feature's name; kept in the roles file with the rest. Starts as
    // an empty object.
    nlohmann::json& Feature(std::string_view feature);
    const nlohmann::json* FindFeature(std::string_view feature) const;

    RoleRandom& Random() { return m_random; }
    const RoleRandom& Random() const { return m_random; }

    uint32_t NextGid() { return ++lastGid; }
    // Adds to the stack of the item (goods stack) or makes one; returns its GID.
    uint32_t AddItem(uint32_t itemId, uint32_t count, uint32_t now, uint8_t itemType = 1);
    // False, and nothing taken, when the bag holds fewer. An emptied stack leaves the bag.
    bool TakeItem(uint32_t itemId, uint32_t count);
    uint32_t CountOf(uint32_t itemId) const;
    const BagItem* ItemByGid(uint32_t gid) const;
    // Returns the hero's number.
    uint32_t AddHero(uint32_t heroId, uint32_t level = 1, uint32_t star = 1);
    const HeroEntry* HeroByNo(uint32_t heroNo) const;
    // Once per level, chapter kind and difficulty.
    void Unlock(int32_t type, int32_t levelId, int32_t difficult);
    bool IsUnlocked(int32_t levelId, int32_t difficult) const;

    nlohmann::json ToJson() const;
    // A role as ToJson wrote it; fields left out keep their defaults and fields it does not know are
    // skipped. Throws RoleFieldError, naming the field, for a wrong type, a number outside its field's
    // range or an object key that is not a number.
    static PlayerModel FromJson(uint32_t uin, const nlohmann::json& j);

private:
    nlohmann::json m_features = nlohmann::json::object();
    RoleRandom m_random;
};

// What a new role starts with beyond what the tables give (its level's stamina, the first chapter's
// first level). Heroes and items must be rows of the hero and goods tables; others are left out.
struct NewRoleStart {
    uint32_t gold = 1000;
    uint32_t diamond = 100;
    std::vector<uint32_t> heroIds = {1001};
    // Item id and count.
    std::vector<std::pair<uint32_t, uint32_t>> items = {{1001, 5}};
};

// A new role from the tables: the lowest level of the player level table with its stamina, the start's
// heroes and items where the tables have them (heroes from the game's hero table, or the battle's
// while the game's sample data has none), and the first level of the first normal chapter of the
// game's chapter and level tables open. Notes go to `log` (rows the tables lack).
PlayerModel NewPlayer(uint32_t uin, uint64_t roleId, std::string name, uint32_t now, const NewRoleStart& start,
                      const StandInTables& tables, std::vector<std::string>& log);

// The player levels the role's experience fills, by the player level table: while the experience
// reaches its level's Exp and the next level has a row, that Exp is used up and the level rises. The
// levels reached, lowest first; none at the table's last level, where the experience keeps growing.
std::vector<uint16_t> FillLevels(PlayerModel& player, const StandInTables& tables);

// Gives each named member of a feature state the type it is read as (an object or an array): a missing
// one, or one of another type in a hand-edited roles file, becomes an empty one.
void EnsureMembers(nlohmann::json& state, std::initializer_list<const char*> keys, nlohmann::json::value_t type);

}  // namespace StandIn
