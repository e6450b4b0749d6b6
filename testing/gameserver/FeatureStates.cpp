#include "testing/gameserver/FeatureStates.h"

#include <map>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace StandIn {

namespace {

// The members of each feature's state its handlers read with a fixed kind. A number's kind is the
// type its handlers read it as, so that a number they could not hold (1e300 read as a count) stops the
// file, not a request: "u8", "i32", "u32", "i64" and "u64" are whole numbers of those ranges, "u31" one
// read both as i32 and as u32 (0 to 2^31 - 1), "f32" a number of a float's range; true and false read
// as 1 and 0 of each. The other kinds are "s" (a text), "b" (true or false), "o" (an object), "a" (an
// array) and "?" (anything); [kind] is an array of that kind; an object lists its members, "*" standing
// for every other key and "#" for every other key, which must then be a whole number. Members left out
// are read as whatever kind they hold (their handlers test the kind before they read), and so are the
// features left out.
constexpr std::pair<const char*, const char*> kShapes[] = {
    {"battle", R"({"next_gid": "u64", "level": "u32", "revives": "i32", "advert_revives": "i32", "chapter": "i32",
                   "started": "i32", "difficult": "i32", "width": "i32", "height": "i32",
                   "stage_start": {"level": "u31", "difficult": "i32", "width": "i32", "height": "i32", "map": "u31",
                                   "seed": "i32", "time": "u32", "stage": "i32", "logic": "i32", "role_level": "u32",
                                   "lineup": [["u32"]], "badge_skills": [["i32"]], "random_lib": "a",
                                   "talents": {"normal": "u31", "special": ["u31"]}, "tower_day": "i32", "open_day": "i32"}})"},
    {"badges", R"({"details": {"#": {"id": "i32", "attrs": ["i32"], "skills": ["i32"], "lock": "i32", "fight": "i32"}},
                   "worn": {"#": "u32"}, "wornItems": {"#": "i32"}, "recasts": {"#": [["i32"]]}, "counts": {"*": "i32"}})"},
    {"emoji", R"({"owned": ["u32"], "using": ["u32"]})"},
    {"equipment", R"({"bag": [{"gid": "u32", "id": "u32", "fight": "i32", "extras": ["i32"]}],
                      "slots": [{"prof": "u8", "pos": "u8", "level": "i32", "cuilian": "i32", "fail": "i32",
                                 "item": {"gid": "u32", "id": "u32", "fight": "i32", "extras": ["i32"]}}]})"},
    {"friends", R"({"friends": ["u64"], "applies": ["u64"], "black": ["u64"], "sent": {"*": "i32"}, "recv": {"*": "i32"},
                    "got": {"*": "i32"}, "sendTotal": "i32", "getTotal": "i32"})"},
    {"helpbox", R"({"sent": "b"})"},
    {"levelBoxes", R"({"*": "u32"})"},
    {"mail", R"({"mails": [{"id": "u64", "sendTime": "u32", "read": "u32", "fetched": "i32", "gold": "u32", "sender": "s",
                             "title": "s", "content": "s", "items": [{"type": "i32", "id": "i32", "count": "i32"}]}]})"},
    {"mainscreen", R"({"selectedLevel": "i32"})"},
    {"missions", R"({"daily": {"*": {"p": "i64", "t": "i64", "d": "i64"}}, "achieve": {"*": {"p": "i64", "t": "i64", "d": "i64"}},
                     "challenge": {"*": {"p": "i64", "t": "i64", "d": "i64"}}, "boxes": ["u32"], "freeUsed": "b",
                     "offer": [{"id": "u32", "start": "i64", "heroes": ["u32"], "got": "i64"}]})"},
    {"officer", R"({"rank": "u32", "tasks": {"*": {"progress": "i32", "drawn": "u8"}}})"},
    {"picbook", R"({"#": {"max": "u32", "cur": "u32", "award": "i32"}})"},
    {"pills", R"({"#": "u32"})"},
    {"profile", R"({"head": "u32", "sex": "u8", "frame": "u32", "chatFrame": "u32", "photo": "u64", "url": "s", "title": "u32",
                    "heads": ["a"], "frames": ["u32"], "chatFrames": ["u32"], "photos": [{"gid": "u64", "url": "s"}],
                    "titles": ["u32"], "skins": {"#": {"cur": "u32", "owned": ["u32"]}}, "times": {"*": "u32"},
                    "fashions": {"#": "i32"}, "privileges": [{"val": "f32"}]})"},
    {"settings", R"({"inviteShock": "u8", "serviceRecord": "u32", "sign": "s", "codes": ["s"], "redNodes": {"#": "i32"},
                     "shareDay": "u32", "shares": {"#": "u32"}})"},
    {"stageSweep", R"({"day": "i64", "eliteBattles": "i32", "eliteBought": "i32", "eliteAwarded": [{"star": "i32", "time": "u32"}],
                       "res": {"*": {"bought": "i32", "sweeps": "i32", "battles": "i32"}}, "boxes": {"*": ["i32"]}})"},
    {"stages", R"({"day": "i64", "towerBattles": "i32", "towerBought": "i32", "towerAwardToday": "b", "towerPass": "i32",
                   "towerAwarded": ["i32"], "dailyGroup": "i32", "dailyBattles": "i32", "dailyBought": "i32",
                   "dailySweeps": "i32", "dailyPoint": "i32", "dailyBest": "i32", "dailyAwardTime": "u32",
                   "dailyAwarded": ["i32"]})"},
    {"supplybox", R"({"takenDay": "i64"})"},
    {"talent", R"({"normal": ["u32"], "special": ["u32"]})"},
    {"tour", R"({"start": "u32", "day": "i64", "quick": "i32"})"},
    {"treasure", R"({"entries": {"#": {"star": "u32", "level": "u32", "active": "b"}},
                     "battle": [{"id": "u32", "prof": "u32", "slot": "u32"}]})"},
    {"worldboss", R"({"day": "i64", "battles": "i32", "bought": "i32", "max": "i64", "total": "i64", "awards": {"*": "u32"}})"},
};

const std::map<std::string, nlohmann::json, std::less<>>& Shapes() {
    static const std::map<std::string, nlohmann::json, std::less<>> shapes = [] {
        std::map<std::string, nlohmann::json, std::less<>> out;
        for (const auto& [feature, shape] : kShapes) out.emplace(feature, nlohmann::json::parse(shape));
        return out;
    }();
    return shapes;
}

}  // namespace

const nlohmann::json* FeatureStateShape(std::string_view feature) {
    const auto& shapes = Shapes();
    const auto it = shapes.find(feature);
    return it == shapes.end() ? nullptr : &it->second;
}

}  // namespace StandIn
