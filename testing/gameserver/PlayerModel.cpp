/*
 * Holds the state of one role, from its random stream, bag, heroes and unlocked levels to the JSON
 * states of the features, and converts it to and from a role file. ToJson and FromJson use the
 * same keys and must change together. Loading is strict: a wrong type, range or key throws an
 * error that names the field, while a member left out keeps its default. NewPlayer builds a fresh
 * role from the game's tables and logs what they lack instead of failing. FillLevels turns
 * collected experience into levels by the same tables.
 */
#include "testing/gameserver/PlayerModel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

#include "battle/schema/Hero.h"
#include "config/schema/Chapter.h"
#include "config/schema/Hero.h"
#include "config/schema/HeroSkill.h"
#include "config/schema/Item.h"
#include "config/schema/PlayerLevel.h"
#include "engine/JsonParse.h"
#include "testing/gameserver/FeatureStates.h"
#include "testing/gameserver/StandInTables.h"

namespace StandIn {

// Puts the stream at an exact position: the engine is seeded and then stepped past the draws
// already made. The same seed and count therefore continue with the same numbers, which lets a
// loaded role go on where it was saved.
void RoleRandom::Reset(uint64_t seed, uint64_t draws) {
    m_seed = seed;
    m_draws = 0;
    // Both halves of the seed matter: roles differ in their high bits only rarely, but tests may set any.
    std::seed_seq seq{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32)};
    m_engine.seed(seq);
    // Steps the engine as that many calls would, without passing through Next, so the count has to
    // be set by hand below.
    m_engine.discard(draws);
    m_draws = draws;
}

// All drawing has to go through here. A number taken from the engine without counting would make a
// reloaded role repeat part of its stream.
uint32_t RoleRandom::Next() {
    ++m_draws;
    return static_cast<uint32_t>(m_engine());
}

// Picks an index with a chance in proportion to its weight. An empty list or one of zeros gives
// nothing and uses no draw. The sum is 64 bits wide so that many large weights do not wrap.
std::optional<size_t> RoleRandom::Weighted(const std::vector<uint32_t>& weights) {
    uint64_t total = 0;
    for (uint32_t w : weights) total += w;
    if (total == 0) return std::nullopt;
    // A second draw only for totals past 32 bits, so they still reach every entry.
    uint64_t pick = Next();
    if (total > std::numeric_limits<uint32_t>::max()) pick = (pick << 32) | Next();
    // Brings the pick into 0 to total - 1. With weights {1, 0, 3} the total is 4: a pick of 0
    // gives index 0, and 1 to 3 give index 2. A zero weight does not raise the sum and so is never
    // chosen.
    pick %= total;
    uint64_t sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (pick < sum) return i;
    }
    // The pick is below the total, so the loop has returned by now; this line only gives the
    // function an ending.
    return weights.size() - 1;
}

// Creates the state on first use, and replaces a value that is not an object with an empty one,
// which discards it. Even a handler that only reads leaves an empty object behind; FindFeature
// looks without creating.
nlohmann::json& PlayerModel::Feature(std::string_view feature) {
    nlohmann::json& state = m_features[std::string(feature)];
    if (!state.is_object()) state = nlohmann::json::object();
    return state;
}

// Null when the role has no such state. The value is returned as stored, without the check for an
// object that Feature makes.
const nlohmann::json* PlayerModel::FindFeature(std::string_view feature) const {
    auto it = m_features.find(std::string(feature));
    return it == m_features.end() ? nullptr : &*it;
}

// A stack is identified by item id and type together. An existing stack grows and keeps its gid
// and creation time, so `now` matters only for a new one. Returns the gid of the stack that
// received the items.
uint32_t PlayerModel::AddItem(uint32_t itemId, uint32_t count, uint32_t now, uint8_t itemType) {
    for (BagItem& item : bag) {
        if (item.itemId == itemId && item.itemType == itemType) {
            // Added in 64 bits and capped at 4294967295, because a 32-bit sum would wrap and leave
            // the role with fewer items.
            const uint64_t sum = static_cast<uint64_t>(item.count) + count;
            item.count = static_cast<uint32_t>(std::min<uint64_t>(sum, std::numeric_limits<uint32_t>::max()));
            return item.gid;
        }
    }
    BagItem item;
    // Heroes take their numbers from the same counter, so an item and a hero created by this model
    // do not share one while it does not wrap.
    item.gid = NextGid();
    item.itemId = itemId;
    item.count = count;
    item.itemType = itemType;
    item.createTime = now;
    bag.push_back(item);
    return item.gid;
}

// Takes all of the count or nothing. The item type is ignored, so the count may be spread over
// several stacks: taking 4 from stacks of 3 and 5 empties the first and leaves 4 in the second.
bool PlayerModel::TakeItem(uint32_t itemId, uint32_t count) {
    if (CountOf(itemId) < count) return false;
    for (BagItem& item : bag) {
        if (item.itemId != itemId || count == 0) continue;
        const uint32_t taken = std::min(item.count, count);
        item.count -= taken;
        count -= taken;
    }
    // Emptied stacks are removed after the loop, since erasing inside it would upset the
    // iteration. Pointers from ItemByGid are not valid after this.
    std::erase_if(bag, [](const BagItem& item) { return item.count == 0; });
    return true;
}

// Adds the stacks of every type with this id, in 64 bits, and caps the result at the largest
// uint32_t.
uint32_t PlayerModel::CountOf(uint32_t itemId) const {
    uint64_t n = 0;
    for (const BagItem& item : bag) n += item.itemId == itemId ? item.count : 0;
    return static_cast<uint32_t>(std::min<uint64_t>(n, std::numeric_limits<uint32_t>::max()));
}

// The pointer leads into the bag, so it must not be kept across AddItem or TakeItem.
const BagItem* PlayerModel::ItemByGid(uint32_t gid) const {
    for (const BagItem& item : bag) {
        if (item.gid == gid) return &item;
    }
    return nullptr;
}

// Makes no check for a hero already owned: the same hero id added twice gives two entries that
// differ in their numbers. Callers tell copies apart by the returned number.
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

// Unlocking the same triple again changes nothing, so callers need not ask first.
void PlayerModel::Unlock(int32_t type, int32_t levelId, int32_t difficult) {
    for (const UnlockedLevel& u : unlocked) {
        if (u.type == type && u.levelId == levelId && u.difficult == difficult) return;
    }
    unlocked.push_back({type, levelId, difficult});
}

// Compares level and difficulty only; the type stored by Unlock plays no part.
bool PlayerModel::IsUnlocked(int32_t levelId, int32_t difficult) const {
    return std::any_of(unlocked.begin(), unlocked.end(),
                       [&](const UnlockedLevel& u) { return u.levelId == levelId && u.difficult == difficult; });
}

// Writes the role as FromJson reads it. The uin is not among the members, so the loader has to be
// given it separately. Seed and draw count stand in for the engine's state.
nlohmann::json PlayerModel::ToJson() const {
    nlohmann::json j = {{"role_id", roleId},       {"name", name},         {"create_time", createTime},
                        {"last_logout", lastLogoutTime}, {"clock", clock}, {"level", level}, {"exp", exp},
                        {"gold", gold},            {"diamond", diamond},   {"stamina", stamina},
                        {"last_gid", lastGid},     {"random_seed", m_random.Seed()},
                        {"random_draws", m_random.Draws()}};
    // Starts as an explicit empty object because a plain json value is null, which Section would
    // refuse on loading. The lists below start as arrays for the same reason.
    nlohmann::json cur = nlohmann::json::object();
    // JSON keys are text, so numbers are written with std::to_string, the one spelling that
    // ReadKey accepts.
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

using Json = nlohmann::json;

// Every complaint about a role file ends here. Being marked as not returning, it lets the readers
// below end without a return value.
[[noreturn]] void FieldError(const std::string& text) { throw RoleFieldError(text); }

// Member and Element build the path shown in errors: Element("bag", 2) gives "bag[2]", and Member
// adds ".count" to it. An empty path stands for the role itself, so its members appear without a
// leading dot.
std::string Member(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }
std::string Element(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

std::string KindOf(const Json& v) {
    if (v.is_null()) return "null";
    const std::string type = Engine::JsonTypeName(v);
    return (type == "object" || type == "array" ? "an " : "a ") + type;
}

[[noreturn]] void WrongKind(const std::string& field, const Json& v, const char* wanted) {
    FieldError(field + " is " + KindOf(v) + ", not " + wanted);
}

template <class T>
std::string RangeOf(T min) {
    // The unary plus turns narrow types into int before printing. For uint8_t from 0 the text
    // reads "a whole number from 0 to 255".
    return "a whole number from " + std::to_string(+min) + " to " + std::to_string(+std::numeric_limits<T>::max());
}

// A key quoted in an error: a file may hold any length of key.
std::string Quoted(const std::string& key) {
    constexpr size_t kShown = 24;
    return "\"" + (key.size() <= kShown ? key : key.substr(0, kShown) + "...") + "\"";
}

// A whole number of T's range from `min`; a fraction, a number past the range or another type throws.
template <class T>
T ReadNumber(const Json& v, const std::string& field, T min = std::numeric_limits<T>::min()) {
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
    // Unsigned values are read first because is_number_integer is true for them too, and one above
    // the int64_t range would turn negative there. in_range compares the true values whatever the
    // signs, so 300 for a uint8_t is refused and not cut to 44.
    if (v.is_number_unsigned()) {
        const uint64_t u = v.get<uint64_t>();
        if (std::in_range<T>(u) && static_cast<T>(u) >= min) return static_cast<T>(u);
    } else if (v.is_number_integer()) {
        const int64_t i = v.get<int64_t>();
        if (std::in_range<T>(i) && static_cast<T>(i) >= min) return static_cast<T>(i);
    } else if (!v.is_number_float()) {
        // Texts, booleans and other kinds are named as such. A fraction falls through to the range
        // message below, and so does 3.0, since the file holds it as a float.
        WrongKind(field, v, "a number");
    }
    FieldError(field + ": " + v.dump() + " is not " + RangeOf<T>(min));
}

// A decimal key as std::to_string writes it, of T's range from `min`.
template <class T>
T ReadKey(const std::string& key, const std::string& field, T min = std::numeric_limits<T>::min()) {
    // The key must be used up entirely and read the same when written back. That refuses "7x",
    // "07" and "-0", so two spellings cannot land on the same entry of a map.
    T value{};
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (ec != std::errc() || end != key.data() + key.size() || key != std::to_string(value) || value < min) {
        FieldError(field + ": key " + Quoted(key) + " is not " + RangeOf<T>(min));
    }
    return value;
}

// A member of a role object; left out keeps the default.
template <class T>
void ReadField(const Json& j, const std::string& path, const char* key, T& out) {
    // A missing key returns before anything is touched, so `out` must already hold its default. A
    // null under the key counts as present and is refused.
    auto it = j.find(key);
    if (it == j.end()) return;
    const std::string field = Member(path, key);
    if constexpr (std::is_same_v<T, std::string>) {
        if (!it->is_string()) WrongKind(field, *it, "a text");
        out = it->template get<std::string>();
    } else if constexpr (std::is_same_v<T, std::vector<uint32_t>>) {
        if (!it->is_array()) WrongKind(field, *it, "an array");
        // Cleared because the list in the file replaces the default and is not added to it.
        out.clear();
        for (size_t i = 0; i < it->size(); ++i) out.push_back(ReadNumber<uint32_t>((*it)[i], Element(field, i)));
    } else {
        out = ReadNumber<T>(*it, field);
    }
}

// The array or object under key; empty when left out.
const Json& Section(const Json& j, const char* key, Json::value_t type) {
    // The empty values are static so that the returned reference stays valid after the call. They
    // let callers loop over a missing section without a case of its own.
    static const Json kEmptyArray = Json::array();
    static const Json kEmptyObject = Json::object();
    auto it = j.find(key);
    if (it == j.end()) return type == Json::value_t::array ? kEmptyArray : kEmptyObject;
    if (it->type() != type) WrongKind(key, *it, type == Json::value_t::array ? "an array" : "an object");
    return *it;
}

// An object of a section's list or map.
const Json& Entry(const Json& e, const std::string& field) {
    // Returns its argument unchanged, so the check can stand in the line that binds the entry.
    if (!e.is_object()) WrongKind(field, e, "an object");
    return e;
}

// A number of a feature state of a kind named for the type its handlers read it as.
struct NumberKind {
    // The text that a shape uses for this kind, such as "u8" or "i32".
    const char* name;
    void (*check)(const Json& v, const std::string& field);
};
// One row for each number type a shape can name. The values read are thrown away; only the
// exception matters. "u31" is an int32_t that may not be negative.
constexpr NumberKind kNumberKinds[] = {
    {"u8", [](const Json& v, const std::string& field) { ReadNumber<uint8_t>(v, field); }},
    {"i32", [](const Json& v, const std::string& field) { ReadNumber<int32_t>(v, field); }},
    {"u31", [](const Json& v, const std::string& field) { ReadNumber<int32_t>(v, field, 0); }},
    {"u32", [](const Json& v, const std::string& field) { ReadNumber<uint32_t>(v, field); }},
    {"i64", [](const Json& v, const std::string& field) { ReadNumber<int64_t>(v, field); }},
    {"u64", [](const Json& v, const std::string& field) { ReadNumber<uint64_t>(v, field); }},
    {"f32", [](const Json& v, const std::string& field) {
         if (!v.is_number()) WrongKind(field, v, "a number");
         // Past it the conversion to a float is undefined.
         if (std::fabs(v.get<double>()) > std::numeric_limits<float>::max())
             FieldError(field + ": " + v.dump() + " is beyond the range of a float");
     }},
};

// A member of a feature state against its shape (FeatureStates.h). The walk follows the shape, so it
// goes no deeper than the shape does.
void CheckShape(const Json& v, const Json& shape, const std::string& field) {
    // A shape is itself JSON. A text names the kind of a single value, an array holds the one
    // shape that all elements share, and an object gives shapes by member name.
    if (shape.is_string()) {
        const std::string& kind = shape.get_ref<const std::string&>();
        for (const NumberKind& number : kNumberKinds) {
            if (kind != number.name) continue;
            // Handlers read true and false as 1 and 0.
            if (!v.is_boolean()) number.check(v, field);
            return;
        }
        if (kind == "s" && !v.is_string()) WrongKind(field, v, "a text");
        if (kind == "b" && !v.is_boolean()) WrongKind(field, v, "true or false");
        if (kind == "o" && !v.is_object()) WrongKind(field, v, "an object");
        if (kind == "a" && !v.is_array()) WrongKind(field, v, "an array");
        // "?" accepts any value, and so passes all four tests above. An unknown kind is a mistake
        // in the shape and not in the role file, so it throws a logic_error instead of a field
        // error.
        if (kind.size() != 1 || std::string_view("sboa?").find(kind) == std::string_view::npos)
            throw std::logic_error("the feature state shape of " + field + " has an unknown kind \"" + kind + "\"");
        return;
    }
    if (shape.is_array()) {
        if (!v.is_array()) WrongKind(field, v, "an array");
        // Only the first element of the shape is used, whatever the length of the value. With an
        // empty value it is not looked at.
        for (size_t i = 0; i < v.size(); ++i) CheckShape(v[i], shape.front(), Element(field, i));
        return;
    }
    Entry(v, field);
    // "*" is the shape for members without a name of their own, and "#" the one for members whose
    // keys are numbers.
    const auto other = shape.find("*");
    const auto numbered = shape.find("#");
    // The loop runs over the value's members and not the shape's, so a member missing from the
    // file is accepted.
    for (const auto& [key, member] : v.items()) {
        // A named shape wins, then "#", then "*", and a member that matches none passes unchecked.
        // A file key spelled "*" or "#" must not pick up the wildcard as if it were its name.
        const auto named = key == "*" || key == "#" ? shape.end() : shape.find(key);
        if (named != shape.end()) {
            CheckShape(member, *named, Member(field, key));
        } else if (numbered != shape.end()) {
            // Called only for its check: when the shape has "#", a member without a named shape
            // must have a key from 0 up in plain decimal, even if "*" is there too.
            ReadKey<int32_t>(key, field, 0);
            CheckShape(member, *numbered, Member(field, key));
        } else if (other != shape.end()) {
            CheckShape(member, *other, Member(field, key));
        }
    }
}

}  // namespace

// The minimum of 1 means that 0 is refused as a uin, here and for keys below.
uint32_t ReadUin(const nlohmann::json& value, const std::string& field) { return ReadNumber<uint32_t>(value, field, 1); }

uint32_t ReadUinKey(const std::string& key, const std::string& field) { return ReadKey<uint32_t>(key, field, 1); }

// Fills a fresh model and throws at the first bad field, so a caller never receives a half-read
// role. Every section may be left out: an empty object gives a role with the defaults.
PlayerModel PlayerModel::FromJson(uint32_t uin, const nlohmann::json& j) {
    if (!j.is_object()) WrongKind("the role", j, "an object");
    PlayerModel m;
    m.uin = uin;
    ReadField(j, "", "role_id", m.roleId);
    ReadField(j, "", "name", m.name);
    ReadField(j, "", "create_time", m.createTime);
    ReadField(j, "", "last_logout", m.lastLogoutTime);
    ReadField(j, "", "clock", m.clock);
    ReadField(j, "", "level", m.level);
    ReadField(j, "", "exp", m.exp);
    ReadField(j, "", "gold", m.gold);
    ReadField(j, "", "diamond", m.diamond);
    ReadField(j, "", "stamina", m.stamina);
    ReadField(j, "", "last_gid", m.lastGid);
    // Read after role_id because that is the default seed. A file without random members thus
    // starts the same stream as NewPlayer gives that role.
    uint64_t seed = m.roleId;
    uint64_t draws = 0;
    ReadField(j, "", "random_seed", seed);
    ReadField(j, "", "random_draws", draws);
    // Far more draws than a stand-in run makes: a larger count is a broken file, not a long game.
    if (draws > (uint64_t{1} << 32)) FieldError("random_draws: " + std::to_string(draws) + " is not a whole number from 0 to 4294967296");
    m.m_random.Reset(seed, draws);
    for (const auto& [type, value] : Section(j, "currencies", Json::value_t::object).items()) {
        const uint32_t key = ReadKey<uint32_t>(type, "currencies");
        m.currencies[key] = ReadNumber<uint32_t>(value, "currencies." + type);
    }
    const Json& bag = Section(j, "bag", Json::value_t::array);
    // Counted by index so that errors can name the entry, as in "bag[2].gid". Entries are taken as
    // they stand: stacks of the same item are not merged.
    for (size_t n = 0; n < bag.size(); ++n) {
        const std::string path = Element("bag", n);
        const Json& i = Entry(bag[n], path);
        BagItem item;
        ReadField(i, path, "gid", item.gid);
        ReadField(i, path, "item_id", item.itemId);
        ReadField(i, path, "count", item.count);
        ReadField(i, path, "type", item.itemType);
        ReadField(i, path, "create_time", item.createTime);
        m.bag.push_back(item);
    }
    const Json& heroes = Section(j, "heroes", Json::value_t::array);
    for (size_t n = 0; n < heroes.size(); ++n) {
        const std::string path = Element("heroes", n);
        const Json& h = Entry(heroes[n], path);
        HeroEntry hero;
        ReadField(h, path, "hero_no", hero.heroNo);
        ReadField(h, path, "hero_id", hero.heroId);
        ReadField(h, path, "level", hero.level);
        ReadField(h, path, "star", hero.star);
        ReadField(h, path, "link", hero.linkHeroNo);
        ReadField(h, path, "sp_stage", hero.spJieJi);
        ReadField(h, path, "min_stars", hero.minStars);
        // A hero has at most four stages between two stars.
        if (hero.minStars.size() > 4) FieldError(path + ".min_stars: more than 4 stages");
        m.heroes.push_back(hero);
    }
    const Json& unlocked = Section(j, "unlocked", Json::value_t::array);
    for (size_t n = 0; n < unlocked.size(); ++n) {
        const std::string path = Element("unlocked", n);
        const Json& u = Entry(unlocked[n], path);
        UnlockedLevel level;
        ReadField(u, path, "type", level.type);
        ReadField(u, path, "level_id", level.levelId);
        ReadField(u, path, "difficult", level.difficult);
        m.unlocked.push_back(level);
    }
    for (const auto& [id, value] : Section(j, "stages", Json::value_t::object).items()) {
        // The level id exists only as the key, since ToJson does not repeat it inside the record.
        const int32_t levelId = ReadKey<int32_t>(id, "stages");
        const std::string path = "stages." + id;
        const Json& s = Entry(value, path);
        StageRecord r;
        ReadField(s, path, "difficult", r.difficult);
        ReadField(s, path, "stars", r.stars);
        ReadField(s, path, "battle_count", r.battleCount);
        ReadField(s, path, "pass_count", r.passCount);
        ReadField(s, path, "first_pass", r.firstPassTime);
        ReadField(s, path, "last_battle", r.lastBattleTime);
        ReadField(s, path, "best_time", r.bestTime);
        m.stages[levelId] = r;
    }
    const Json& features = Section(j, "features", Json::value_t::object);
    // A feature's members are its handlers' to read, each as the kind its handlers read it as.
    for (const auto& [name, state] : features.items()) {
        const std::string path = "features." + name;
        Entry(state, path);
        // A feature without a known shape needs only to be an object; its members are accepted
        // unchecked.
        if (const Json* shape = FeatureStateShape(name)) CheckShape(state, *shape, path);
    }
    // Stored whole after every state has passed, including members that no shape mentions, so
    // saving the role again keeps them.
    m.m_features = features;
    return m;
}

namespace {

// The star a new hero starts at: its grading's initial star in the game's tables, else 1.
uint32_t InitialStar(const StandInTables& tables, uint32_t heroId) {
    // Goes from the hero's row to its grading and from there to the star. A grading whose initial
    // star is 0 counts as having none, and the result is then 1.
    for (const auto& hero : tables.Config<ResDef::HeroBaseConfig>()) {
        if (hero->HeroID != heroId) continue;
        for (const auto& grading : tables.Config<ResDef::HeroGradingConfig>())
            if (grading->Grading == hero->Grading && grading->InitStar > 0) return grading->InitStar;
    }
    return 1;
}

}  // namespace

// Spends experience on as many levels as it pays for and returns each level reached, in order. Say
// levels 1, 2 and 3 need 100, 200 and 300: a level 1 role with 350 ends at level 3 with 50 left,
// and the result is {2, 3}. An empty result means no level was gained.
std::vector<uint16_t> FillLevels(PlayerModel& player, const StandInTables& tables) {
    std::map<uint32_t, const ResDef::PlayerExpConfig*> rows;
    // emplace keeps the first row when a level appears twice.
    for (const auto& row : tables.Config<ResDef::PlayerExpConfig>()) rows.emplace(row->Level, row.get());
    std::vector<uint16_t> reached;
    while (player.level < std::numeric_limits<uint16_t>::max()) {
        const auto here = rows.find(player.level);
        // Stops at a level without a row, with a need of 0, with too little experience, or with no
        // row for the next level. Without the test for 0 such levels would be passed for free. At
        // the top of the table the remaining experience is kept.
        if (here == rows.end() || here->second->Exp == 0 || player.exp < here->second->Exp || rows.count(player.level + 1u) == 0) break;
        player.exp -= here->second->Exp;
        ++player.level;
        reached.push_back(player.level);
    }
    return reached;
}

// Gaps in the tables do not stop the creation: each one adds a line to `log` and the role goes
// without that part. The caller therefore always gets a role, and has to look at the log to learn
// what is missing.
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
    // Searches for the lowest level because the rows need not be in order. That row gives both the
    // starting level and the full stamina.
    const ResDef::PlayerExpConfig* first = nullptr;
    for (const auto& row : levels) {
        if (first == nullptr || row->Level < first->Level) first = row.get();
    }
    if (first != nullptr) {
        // The table's level is wider than the role's, so it is capped before the cast; a plain
        // cast would wrap to a small level.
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
        // Heroes missing from the table are logged and skipped, so the role never owns one that
        // the chosen table does not know.
        if (std::find(heroTable.begin(), heroTable.end(), heroId) != heroTable.end()) {
            m.AddHero(heroId, 1, InitialStar(tables, heroId));
        } else {
            log.push_back("new role: hero " + std::to_string(heroId) + " is not in the hero table");
        }
    }
    const auto& goods = tables.Config<ResDef::GoodsConfig>();
    for (const auto& [itemId, count] : start.items) {
        const bool known = std::any_of(goods.begin(), goods.end(), [&](const auto& r) { return r->ItemID == itemId; });
        // A known item with a count of 0 is left out without a log line, so no empty stack enters
        // the bag.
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
        // The strict comparison keeps the earlier row when two chapters share a number. The search
        // for the stage below does the same.
        if (chapter == nullptr || row->ChapterNum < chapter->ChapterNum) chapter = row.get();
    }
    const ResDef::LevelBaseConfig* stage = nullptr;
    if (chapter != nullptr) {
        for (const auto& row : tables.Config<ResDef::LevelBaseConfig>()) {
            // A level belongs to the chapter only if id and difficulty both match.
            if (row->ChapterID != chapter->ChapterID || row->Difficult != chapter->Difficult) continue;
            if (stage == nullptr || row->Stage < stage->Stage) stage = row.get();
        }
    }
    if (stage != nullptr) {
        // A stage is only searched for once a chapter is found, so `chapter` cannot be null here.
        m.Unlock(chapter->ChapterType, static_cast<int32_t>(stage->LevelID), stage->Difficult);
    } else {
        log.push_back("new role: no normal chapter with a level in the tables, nothing unlocked");
    }
    return m;
}

// Makes sure that each listed member exists with the given type, so handlers can use it without
// checks. A missing member or one of another type becomes the empty value of that type, and its
// old content is lost.
void EnsureMembers(nlohmann::json& state, std::initializer_list<const char*> keys, nlohmann::json::value_t type) {
    for (const char* key : keys)
        if (!state.contains(key) || state[key].type() != type) state[key] = nlohmann::json(type);
}

}  // namespace StandIn
