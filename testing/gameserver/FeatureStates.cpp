#include "testing/gameserver/FeatureStates.h"

#include <map>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace StandIn {

namespace {

// The members of each feature's state its handlers read with a fixed kind. A kind is "n" (a number;
// true and false read as one), "s" (a text), "b" (true or false), "o" (an object), "a" (an array) or
// "?" (anything); [kind] is an array of that kind; an object lists its members, "*" standing for every
// other key and "#" for every other key, which must then be a whole number. Members left out are read
// as whatever kind they hold (their handlers test the kind before they read), and so are the features
// left out.
constexpr std::pair<const char*, const char*> kShapes[] = {
    {"battle", R"({"next_gid": "n", "level": "n", "revives": "n", "advert_revives": "n", "chapter": "n", "started": "n",
                   "difficult": "n", "width": "n", "height": "n",
                   "stage_start": {"level": "n", "difficult": "n", "width": "n", "height": "n", "map": "n", "seed": "n",
                                   "time": "n", "stage": "n", "logic": "n", "role_level": "n", "lineup": [["n"]],
                                   "random_lib": "a"}})"},
    {"badges", R"({"details": {"#": {"id": "n", "attrs": ["n"], "skills": ["n"], "lock": "n", "fight": "n"}},
                   "worn": {"#": "n"}, "wornItems": {"#": "n"}, "recasts": {"#": [["n"]]}, "counts": {"*": "n"}})"},
    {"emoji", R"({"owned": ["n"], "using": ["n"]})"},
    {"equipment", R"({"bag": [{"gid": "n", "id": "n", "fight": "n", "extras": ["n"]}],
                      "slots": [{"prof": "n", "pos": "n", "level": "n", "cuilian": "n", "fail": "n",
                                 "item": {"gid": "n", "id": "n", "fight": "n", "extras": ["n"]}}]})"},
    {"friends", R"({"friends": ["n"], "applies": ["n"], "black": ["n"], "sent": {"*": "n"}, "recv": {"*": "n"},
                    "got": {"*": "n"}, "sendTotal": "n", "getTotal": "n"})"},
    {"helpbox", R"({"sent": "b"})"},
    {"levelBoxes", R"({"*": "n"})"},
    {"mail", R"({"mails": [{"id": "n", "sendTime": "n", "read": "n", "fetched": "n", "gold": "n", "sender": "s", "title": "s",
                             "content": "s", "items": [{"type": "n", "id": "n", "count": "n"}]}]})"},
    {"mainscreen", R"({"selectedLevel": "n"})"},
    {"missions", R"({"daily": {"*": {"p": "n", "t": "n", "d": "n"}}, "achieve": {"*": {"p": "n", "t": "n", "d": "n"}},
                     "challenge": {"*": {"p": "n", "t": "n", "d": "n"}}, "boxes": ["n"], "freeUsed": "b",
                     "offer": [{"id": "n", "start": "n", "heroes": ["n"], "got": "n"}]})"},
    {"officer", R"({"rank": "n", "tasks": {"*": {"progress": "n", "drawn": "n"}}})"},
    {"picbook", R"({"#": {"max": "n", "cur": "n", "award": "n"}})"},
    {"pills", R"({"#": "n"})"},
    {"profile", R"({"head": "n", "sex": "n", "frame": "n", "chatFrame": "n", "photo": "n", "url": "s", "title": "n",
                    "heads": ["a"], "frames": ["n"], "chatFrames": ["n"], "photos": [{"gid": "n", "url": "s"}], "titles": ["n"],
                    "skins": {"#": {"cur": "n", "owned": ["n"]}}, "times": {"*": "n"}, "fashions": {"#": "n"}})"},
    {"settings", R"({"inviteShock": "n", "serviceRecord": "n", "sign": "s", "codes": ["s"], "redNodes": {"#": "n"},
                     "shareDay": "n", "shares": {"#": "n"}})"},
    {"stageSweep", R"({"day": "n", "eliteBattles": "n", "eliteBought": "n", "eliteAwarded": [{"star": "n", "time": "n"}],
                       "res": {"*": {"bought": "n", "sweeps": "n", "battles": "n"}}, "boxes": {"*": ["n"]}})"},
    {"stages", R"({"day": "n", "towerBattles": "n", "towerBought": "n", "towerAwardToday": "b", "towerPass": "n",
                   "towerAwarded": ["n"], "dailyGroup": "n", "dailyBattles": "n", "dailyBought": "n", "dailySweeps": "n",
                   "dailyPoint": "n", "dailyBest": "n", "dailyAwardTime": "n", "dailyAwarded": ["n"]})"},
    {"supplybox", R"({"takenDay": "n"})"},
    {"talent", R"({"normal": ["n"], "special": ["n"]})"},
    {"tour", R"({"start": "n", "day": "n", "quick": "n"})"},
    {"treasure", R"({"entries": {"#": {"star": "n", "level": "n", "active": "b"}}, "battle": [{"id": "n", "prof": "n", "slot": "n"}]})"},
    {"worldboss", R"({"day": "n", "battles": "n", "bought": "n", "max": "n", "total": "n", "awards": {"*": "n"}})"},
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
