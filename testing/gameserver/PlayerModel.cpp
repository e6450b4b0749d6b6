#include "testing/gameserver/PlayerModel.h"

#include <algorithm>
#include <limits>

#include "battle/schema/Hero.h"
#include "config/schema/Chapter.h"
#include "config/schema/Hero.h"
#include "config/schema/HeroSkill.h"
#include "config/schema/Item.h"
#include "config/schema/PlayerLevel.h"
#include "testing/gameserver/StandInTables.h"

namespace StandIn {

void RoleRandom::Reset(uint64_t seed, uint64_t draws) {
    m_seed = seed;
    m_draws = 0;
    // Both halves of the seed matter: roles differ in their high bits only rarely, but tests may set any.
    std::seed_seq seq{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32)};
    m_engine.seed(seq);
    m_engine.discard(draws);
    m_draws = draws;
}

uint32_t RoleRandom::Next() {
    ++m_draws;
    return static_cast<uint32_t>(m_engine());
}

std::optional<size_t> RoleRandom::Weighted(const std::vector<uint32_t>& weights) {
    uint64_t total = 0;
    for (uint32_t w : weights) total += w;
    if (total == 0) return std::nullopt;
    // A second draw only for totals past 32 bits, so they still reach every entry.
    uint64_t pick = Next();
    if (total > std::numeric_limits<uint32_t>::max()) pick = (pick << 32) | Next();
    pick %= total;
    uint64_t sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (pick < sum) return i;
    }
    return weights.size() - 1;
}

nlohmann::json& PlayerModel::Feature(std::string_view feature) {
    nlohmann::json& state = m_features[std::string(feature)];
    if (!state.is_object()) state = nlohmann::json::object();
    return state;
}

const nlohmann::json* PlayerModel::FindFeature(std::string_view feature) const {
    auto it = m_features.find(std::string(feature));
    return it == m_features.end() ? nullptr : &*it;
}

uint32_t PlayerModel::AddItem(uint32_t itemId, uint32_t count, uint32_t now, uint8_t itemType) {
    for (BagItem& item : bag) {
        if (item.itemId == itemId && item.itemType == itemType) {
            const uint64_t sum = static_cast<uint64_t>(item.count) + count;
            item.count = static_cast<uint32_t>(std::min<uint64_t>(sum, std::numeric_limits<uint32_t>::max()));
            return item.gid;
        }
    }
    BagItem item;
    item.gid = NextGid();
    item.itemId = itemId;
    item.count = count;
    item.itemType = itemType;
    item.createTime = now;
    bag.push_back(item);
    return item.gid;
}

bool PlayerModel::TakeItem(uint32_t itemId, uint32_t count) {
    if (CountOf(itemId) < count) return false;
    for (BagItem& item : bag) {
        if (item.itemId != itemId || count == 0) continue;
        const uint32_t taken = std::min(item.count, count);
        item.count -= taken;
        count -= taken;
    }
    std::erase_if(bag, [](const BagItem& item) { return item.count == 0; });
    return true;
}

uint32_t PlayerModel::CountOf(uint32_t itemId) const {
    uint64_t n = 0;
    for (const BagItem& item : bag) n += item.itemId == itemId ? item.count : 0;
    return static_cast<uint32_t>(std::min<uint64_t>(n, std::numeric_limits<uint32_t>::max()));
}

const BagItem* PlayerModel::ItemByGid(uint32_t gid) const {
    for (const BagItem& item : bag) {
        if (item.gid == gid) return &item;
    }
    return nullptr;
}

uint32_t PlayerModel::AddHero(uint32_t heroId, uint32_t heroLevel, uint32_t star) {
    HeroEntry hero;
    hero.heroNo = NextGid();
    hero.heroId = heroId;
    hero.level = heroLevel;
    hero.star = star;
    heroes.push_back(hero);
    return hero.heroNo;
}

const HeroEntry* PlayerModel::HeroByNo(uint32_t heroNo) const {
    for (const HeroEntry& hero : heroes) {
        if (hero.heroNo == heroNo) return &hero;
    }
    return nullptr;
}

void PlayerModel::Unlock(int32_t type, int32_t levelId, int32_t difficult) {
    for (const UnlockedLevel& u : unlocked) {
        if (u.type == type && u.levelId == levelId && u.difficult == difficult) return;
    }
    unlocked.push_back({type, levelId, difficult});
}

bool PlayerModel::IsUnlocked(int32_t levelId, int32_t difficult) const {
    return std::any_of(unlocked.begin(), unlocked.end(),
                       [&](const UnlockedLevel& u) { return u.levelId == levelId && u.difficult == difficult; });
}

nlohmann::json PlayerModel::ToJson() const {
    nlohmann::json j = {{"role_id", roleId},       {"name", name},         {"create_time", createTime},
                        {"last_logout", lastLogoutTime}, {"level", level}, {"exp", exp},
                        {"gold", gold},            {"diamond", diamond},   {"stamina", stamina},
                        {"last_gid", lastGid},     {"random_seed", m_random.Seed()},
                        {"random_draws", m_random.Draws()}};
    nlohmann::json cur = nlohmann::json::object();
    for (const auto& [type, value] : currencies) cur[std::to_string(type)] = value;
    j["currencies"] = cur;
    nlohmann::json items = nlohmann::json::array();
    for (const BagItem& i : bag) {
        items.push_back({{"gid", i.gid}, {"item_id", i.itemId}, {"count", i.count}, {"type", i.itemType},
                         {"create_time", i.createTime}});
    }
    j["bag"] = items;
    nlohmann::json hs = nlohmann::json::array();
    for (const HeroEntry& h : heroes) {
        hs.push_back({{"hero_no", h.heroNo}, {"hero_id", h.heroId}, {"level", h.level}, {"star", h.star},
                      {"link", h.linkHeroNo}, {"sp_stage", h.spJieJi}, {"min_stars", h.minStars}});
    }
    j["heroes"] = hs;
    nlohmann::json us = nlohmann::json::array();
    for (const UnlockedLevel& u : unlocked) us.push_back({{"type", u.type}, {"level_id", u.levelId}, {"difficult", u.difficult}});
    j["unlocked"] = us;
    nlohmann::json ss = nlohmann::json::object();
    for (const auto& [id, s] : stages) {
        ss[std::to_string(id)] = {{"difficult", s.difficult},       {"stars", s.stars},
                                  {"battle_count", s.battleCount},  {"pass_count", s.passCount},
                                  {"first_pass", s.firstPassTime},  {"last_battle", s.lastBattleTime},
                                  {"best_time", s.bestTime}};
    }
    j["stages"] = ss;
    j["features"] = m_features;
    return j;
}

namespace {

// A member of a role object; left out keeps the default, any other type than T's throws.
template <class T>
void ReadRoleField(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    out = it->get<T>();
}

// The array or object under key; empty when left out, a wrong type throws.
const nlohmann::json& RoleSection(const nlohmann::json& j, const char* key, nlohmann::json::value_t type) {
    static const nlohmann::json kEmptyArray = nlohmann::json::array();
    static const nlohmann::json kEmptyObject = nlohmann::json::object();
    auto it = j.find(key);
    if (it == j.end()) return type == nlohmann::json::value_t::array ? kEmptyArray : kEmptyObject;
    if (it->type() != type) {
        throw nlohmann::json::type_error::create(302, std::string(key) + " has the wrong type", &*it);
    }
    return *it;
}

// Decimal keys of the file's objects.
int64_t RoleKeyNumber(const std::string& key) {
    size_t used = 0;
    const long long v = std::stoll(key, &used);
    if (used != key.size()) throw std::invalid_argument("not a number: " + key);
    return v;
}

}  // namespace

PlayerModel PlayerModel::FromJson(uint32_t uin, const nlohmann::json& j) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a role is an object", &j);
    PlayerModel m;
    m.uin = uin;
    ReadRoleField(j, "role_id", m.roleId);
    ReadRoleField(j, "name", m.name);
    ReadRoleField(j, "create_time", m.createTime);
    ReadRoleField(j, "last_logout", m.lastLogoutTime);
    ReadRoleField(j, "level", m.level);
    ReadRoleField(j, "exp", m.exp);
    ReadRoleField(j, "gold", m.gold);
    ReadRoleField(j, "diamond", m.diamond);
    ReadRoleField(j, "stamina", m.stamina);
    ReadRoleField(j, "last_gid", m.lastGid);
    uint64_t seed = m.roleId;
    uint64_t draws = 0;
    ReadRoleField(j, "random_seed", seed);
    ReadRoleField(j, "random_draws", draws);
    // Far more draws than a stand-in run makes: a larger count is a broken file, not a long game.
    if (draws > (uint64_t{1} << 32)) throw nlohmann::json::other_error::create(501, "random_draws out of range", &j);
    m.m_random.Reset(seed, draws);
    for (const auto& [type, value] : RoleSection(j, "currencies", nlohmann::json::value_t::object).items()) {
        m.currencies[static_cast<uint32_t>(RoleKeyNumber(type))] = value.get<uint32_t>();
    }
    for (const nlohmann::json& i : RoleSection(j, "bag", nlohmann::json::value_t::array)) {
        BagItem item;
        ReadRoleField(i, "gid", item.gid);
        ReadRoleField(i, "item_id", item.itemId);
        ReadRoleField(i, "count", item.count);
        ReadRoleField(i, "type", item.itemType);
        ReadRoleField(i, "create_time", item.createTime);
        m.bag.push_back(item);
    }
    for (const nlohmann::json& h : RoleSection(j, "heroes", nlohmann::json::value_t::array)) {
        HeroEntry hero;
        ReadRoleField(h, "hero_no", hero.heroNo);
        ReadRoleField(h, "hero_id", hero.heroId);
        ReadRoleField(h, "level", hero.level);
        ReadRoleField(h, "star", hero.star);
        ReadRoleField(h, "link", hero.linkHeroNo);
        ReadRoleField(h, "sp_stage", hero.spJieJi);
        ReadRoleField(h, "min_stars", hero.minStars);
        // A hero has at most four stages between two stars.
        if (hero.minStars.size() > 4) throw nlohmann::json::other_error::create(501, "min_stars out of range", &h);
        m.heroes.push_back(hero);
    }
    for (const nlohmann::json& u : RoleSection(j, "unlocked", nlohmann::json::value_t::array)) {
        UnlockedLevel level;
        ReadRoleField(u, "type", level.type);
        ReadRoleField(u, "level_id", level.levelId);
        ReadRoleField(u, "difficult", level.difficult);
        m.unlocked.push_back(level);
    }
    for (const auto& [id, s] : RoleSection(j, "stages", nlohmann::json::value_t::object).items()) {
        StageRecord r;
        ReadRoleField(s, "difficult", r.difficult);
        ReadRoleField(s, "stars", r.stars);
        ReadRoleField(s, "battle_count", r.battleCount);
        ReadRoleField(s, "pass_count", r.passCount);
        ReadRoleField(s, "first_pass", r.firstPassTime);
        ReadRoleField(s, "last_battle", r.lastBattleTime);
        ReadRoleField(s, "best_time", r.bestTime);
        m.stages[static_cast<int32_t>(RoleKeyNumber(id))] = r;
    }
    m.m_features = RoleSection(j, "features", nlohmann::json::value_t::object);
    return m;
}

namespace {

// The star a new hero starts at: its grading's initial star in the game's tables, else 1.
uint32_t InitialStar(const StandInTables& tables, uint32_t heroId) {
    for (const auto& hero : tables.Config<ResDef::HeroBaseConfig>()) {
        if (hero->HeroID != heroId) continue;
        for (const auto& grading : tables.Config<ResDef::HeroGradingConfig>())
            if (grading->Grading == hero->Grading && grading->InitStar > 0) return grading->InitStar;
    }
    return 1;
}

}  // namespace

PlayerModel NewPlayer(uint32_t uin, uint64_t roleId, std::string name, uint32_t now, const NewRoleStart& start,
                      const StandInTables& tables, std::vector<std::string>& log) {
    PlayerModel m;
    m.uin = uin;
    m.roleId = roleId;
    m.name = std::move(name);
    m.createTime = now;
    m.gold = start.gold;
    m.diamond = start.diamond;
    m.Random().Reset(roleId, 0);

    const auto& levels = tables.Config<ResDef::PlayerExpConfig>();
    const ResDef::PlayerExpConfig* first = nullptr;
    for (const auto& row : levels) {
        if (first == nullptr || row->Level < first->Level) first = row.get();
    }
    if (first != nullptr) {
        m.level = static_cast<uint16_t>(std::min<uint32_t>(first->Level, std::numeric_limits<uint16_t>::max()));
        m.stamina = first->MaxStma;
    } else {
        log.push_back("new role: no player level table, level 1 without stamina");
    }

    // The game's hero table, or the battle's while the game's sample data has none.
    std::vector<uint32_t> heroTable;
    for (const auto& r : tables.Config<ResDef::HeroBaseConfig>()) heroTable.push_back(r->HeroID);
    if (heroTable.empty()) {
        for (const auto& r : tables.Battle<BattleCore::HeroBaseConfig>()) heroTable.push_back(r->HeroID);
    }
    for (uint32_t heroId : start.heroIds) {
        if (std::find(heroTable.begin(), heroTable.end(), heroId) != heroTable.end()) {
            m.AddHero(heroId, 1, InitialStar(tables, heroId));
        } else {
            log.push_back("new role: hero " + std::to_string(heroId) + " is not in the hero table");
        }
    }
    const auto& goods = tables.Config<ResDef::GoodsConfig>();
    for (const auto& [itemId, count] : start.items) {
        const bool known = std::any_of(goods.begin(), goods.end(), [&](const auto& r) { return r->ItemID == itemId; });
        if (known && count > 0) {
            m.AddItem(itemId, count, now);
        } else if (!known) {
            log.push_back("new role: item " + std::to_string(itemId) + " is not in the goods table");
        }
    }

    // The first normal chapter by its number, and its first stage, as the client's tables have them.
    const ResDef::ChapterConfig* chapter = nullptr;
    for (const auto& row : tables.Config<ResDef::ChapterConfig>()) {
        if (row->ChapterType != 1) continue;
        if (chapter == nullptr || row->ChapterNum < chapter->ChapterNum) chapter = row.get();
    }
    const ResDef::LevelBaseConfig* stage = nullptr;
    if (chapter != nullptr) {
        for (const auto& row : tables.Config<ResDef::LevelBaseConfig>()) {
            if (row->ChapterID != chapter->ChapterID || row->Difficult != chapter->Difficult) continue;
            if (stage == nullptr || row->Stage < stage->Stage) stage = row.get();
        }
    }
    if (stage != nullptr) {
        m.Unlock(chapter->ChapterType, static_cast<int32_t>(stage->LevelID), stage->Difficult);
    } else {
        log.push_back("new role: no normal chapter with a level in the tables, nothing unlocked");
    }
    return m;
}

void EnsureMembers(nlohmann::json& state, std::initializer_list<const char*> keys, nlohmann::json::value_t type) {
    for (const char* key : keys)
        if (!state.contains(key) || state[key].type() != type) state[key] = nlohmann::json(type);
}

}  // namespace StandIn
