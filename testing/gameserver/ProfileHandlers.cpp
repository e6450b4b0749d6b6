// The player's look on the stand-in server: head icons, head and chat frames, photos and titles kept
// in the role's "profile" record, owned by the sample tables' free rows or by an unlock that pays the
// row's price; every change answers with the result and pushes the new head info or title list. Hero
// skins are owned per hero and worn by id. Fashions are bought by their row's condition; one cloth
// fashion is worn at a time.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <string>

#include "config/ResBinUtil.h"
#include "config/schema/Head.h"
#include "config/schema/Model.h"
#include "config/schema/Skill.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/Fashion.h"
#include "protocol/schema/FashionRankGuide.h"
#include "protocol/schema/HeadTitle.h"
#include "protocol/schema/BattleStart.h"
#include "protocol/schema/RoleProfile.h"
#include "protocol/schema/SignSkinTalent.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/PlayerModel.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/StandInTables.h"

namespace StandIn {

namespace {

using net::netMacros;

// Name of the role's record that this code reads and writes. The handlers reach it through State,
// which may create it; the const readers HoldsPrivilege, FillRoleLook and FillRoleFashion use
// FindFeature and must cope with its absence.
constexpr const char* kFeature = "profile";
// The two payment kinds PayCondition charges for. Frame and fashion rows carry these numbers as
// their ActiveType; head and title unlocks pass a fixed one.
constexpr uint32_t kActiveByMoney = 1;
constexpr uint32_t kActiveByItem = 2;
constexpr size_t kMaxPhotos = 5;
// Used in two places that must agree: State writes these three into a new record, and FillRoleLook
// falls back on them for a role that has no record yet.
constexpr uint32_t kDefaultHead = 1001;
constexpr uint32_t kDefaultFrame = 2001;
constexpr uint32_t kDefaultChatFrame = 3001;

// Scans the table in order and returns the first row that matches, or null. The pointer belongs to
// the table, so callers must not keep it longer than the tables live. T has to be named at the
// call, since it can't be deduced from a lambda.
template <class T>
const T* Row(Request& req, const std::function<bool(const T&)>& match) {
    for (const auto& row : req.Tables().Config<T>())
        if (match(*row)) return row.get();
    return nullptr;
}

// Returns a reference into the role's own record, so writes through it are kept; callers that need
// a snapshot copy it. Calling it on a role without a record creates one, even if the request is
// then refused.
nlohmann::json& State(PlayerModel& p) {
    nlohmann::json& s = p.Feature(kFeature);
    if (!s.is_object()) s = nlohmann::json::object();
    // Const copies of the record are later read with operator[], which in nlohmann::json is
    // undefined for a missing key. These members must therefore exist before State returns.
    EnsureMembers(s, {"heads", "frames", "chatFrames", "photos", "titles"}, nlohmann::json::value_t::array);
    EnsureMembers(s, {"skins", "times", "fashions"}, nlohmann::json::value_t::object);
    // A new role wears the default head and the free frames.
    if (!s.contains("head")) {
        // A missing "head" marks a new record, so the four defaults are written once. Code that
        // wears a photo must set "head" to 0 and not erase it, or the frame, chat frame and sex
        // would be reset here.
        s["head"] = kDefaultHead;
        s["sex"] = 0;
        s["frame"] = kDefaultFrame;
        s["chatFrame"] = kDefaultChatFrame;
    }
    return s;
}

// When a bought frame or chat frame became the role's: its time limit counts from then.
std::string TimeKey(const char* list, uint32_t id) { return std::string(list) + ":" + std::to_string(id); }

// Compares json values, not types: a stored unsigned 1001 equals a signed 1001, and the pair
// [1002, 1] equals another array with the same two numbers in the same order.
bool Listed(const nlohmann::json& list, const nlohmann::json& key) { return std::find(list.begin(), list.end(), key) != list.end(); }

// Pays a frame's or chat frame's condition; false (nothing taken) when the role lacks it.
bool PayCondition(PlayerModel& p, uint32_t type, int32_t id, int32_t count, uint32_t& parts) {
    // For items, id is the item and count the amount: type 2 with id 7 and count 3 takes three of
    // item 7. A negative count is raised to 0 before the cast, which would otherwise turn it into
    // a huge amount.
    if (type == kActiveByItem) {
        if (!p.TakeItem(static_cast<uint32_t>(id), static_cast<uint32_t>(std::max(count, 0)))) return false;
        parts |= ModelPart::kBag;
        return true;
    }
    // Types other than item and money pass without a charge. A caller that wants to refuse them
    // must test the type first, as AnswerFashion does.
    if (type != kActiveByMoney) return true;
    uint32_t* wallet = CurrencyOf(p, id);
    // The balance is checked before the subtraction because both are unsigned: taking 50 from 30
    // would wrap to a huge balance. An unknown currency or a negative price is refused too.
    if (wallet == nullptr || count < 0 || *wallet < static_cast<uint32_t>(count)) return false;
    *wallet -= static_cast<uint32_t>(count);
    // Adds the part of the role the payment changed. Gold, diamond and stamina are reported as
    // base data, the other wallets as currencies. Comparing addresses avoids naming the currency
    // ids here.
    parts |= (wallet == &p.gold || wallet == &p.diamond || wallet == &p.stamina) ? ModelPart::kBase : ModelPart::kCurrencies;
    return true;
}

// Builds the full look message in two steps: it gathers a copy of the record and the matching head
// rows now, and returns a function that writes them into the body. The copy means later changes to
// the role don't show in a message already built, so call it after the record has been updated.
BodyFill HeadInfo(Request& req, PlayerModel& p) {
    const nlohmann::json s = State(p);
    std::vector<const ResDef::HeadConfig*> heads;
    // Walks the table and not the record, so heads go out in table order and a stored pair without
    // a row is dropped. Default heads are not stored in "heads" on unlock, so they are not listed
    // here.
    for (const auto& row : req.Tables().Config<ResDef::HeadConfig>())
        if (Listed(s["heads"], nlohmann::json::array({row->HeadID, row->Sex}))) heads.push_back(row.get());
    return [s, heads](net::CSPkgBody& body) {
        net::CSGetHeadInfoRes& r = *body.GetHeadInfoRes();
        for (const auto& photo : s["photos"]) {
            // The message arrays have a fixed size. Each loop stops when its list is full, so
            // surplus entries are left out and nothing is written past the end.
            if (r.PhotoCnt >= r.PhotoList.size()) break;
            net::CSPhotoEntry& e = r.PhotoList[r.PhotoCnt++];
            e.URL = photo.value("url", std::string());
            e.GID = photo.value("gid", uint64_t{0});
            e.IsVerified = 1;
        }
        // 0 means no photo is worn and the head id below counts. When a photo is worn,
        // AnswerSetHead has set "head" to 0.
        r.CurrPhotoGID = s.value("photo", uint64_t{0});
        for (const auto* h : heads) {
            if (r.HeadCnt >= r.HeadList.size()) break;
            net::CSSysHeadEntry& e = r.HeadList[r.HeadCnt++];
            e.HeadID = static_cast<uint32_t>(h->HeadID);
            e.Sex = h->Sex;
            e.IsActive = 1;
        }
        r.HeadID = s.value("head", 0u);
        r.Sex = s.value("sex", uint8_t{0});
        for (const auto& f : s["frames"]) {
            if (r.HeadFrameCnt >= r.HeadFrameList.size()) break;
            net::CSHeadFrameEntry& e = r.HeadFrameList[r.HeadFrameCnt++];
            e.HeadFrameID = f.get<uint32_t>();
            e.IsActive = 1;
            // Filled from the time AnswerFrame noted at purchase. An entry with no noted time is
            // sent as 0.
            e.ActiveTime = s["times"].value(TimeKey("frames", e.HeadFrameID), 0u);
        }
        r.HeadFrameID = s.value("frame", 0u);
        for (const auto& f : s["chatFrames"]) {
            if (r.ChatFrameCnt >= r.ChatFrameList.size()) break;
            net::CSChatFrameEntry& e = r.ChatFrameList[r.ChatFrameCnt++];
            e.ChatFrameID = f.get<uint32_t>();
            e.IsActive = 1;
            e.ActiveTime = s["times"].value(TimeKey("chatFrames", e.ChatFrameID), 0u);
        }
        r.ChatFrameID = s.value("chatFrame", 0u);
    };
}

// The result, the role base with its new look, then the head info.
void Done(Request& req, PlayerModel& p, uint32_t parts) {
    req.Changed(parts | ModelPart::kBase);
    req.ReplyResult(0);
    req.Push(netMacros::CS_CMD_GET_HEAD_INFO_RES, HeadInfo(req, p));
}

void AnswerHeadInfo(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNoRole);
    req.Reply(HeadInfo(req, *p));
}

// A head is identified by id and sex together, so the same id with another sex is another row,
// with its own ownership and price.
const ResDef::HeadConfig* HeadRow(Request& req, uint32_t id, uint32_t sex) {
    return Row<ResDef::HeadConfig>(req, [&](const ResDef::HeadConfig& r) { return static_cast<uint32_t>(r.HeadID) == id && r.Sex == sex; });
}

void AnswerSetHead(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNoRole);
    const net::CSSetHeadReq& in = *req.Pkg().Body->SetHeadReq();
    nlohmann::json& s = State(*p);
    // A non-zero photo id decides the case: the request's HeadID and Sex are then ignored. The
    // photo must be one of the role's own uploads.
    if (in.GID != 0) {
        const auto& photos = s["photos"];
        auto it = std::find_if(photos.begin(), photos.end(), [&](const nlohmann::json& ph) { return ph.value("gid", uint64_t{0}) == in.GID; });
        if (it == photos.end()) return req.ReplyResult(kNotSupported);
        s["photo"] = in.GID;
        // The url is copied beside the photo id because FillRoleLook sends it with the role base
        // and does not search the photo list.
        s["url"] = it->value("url", std::string());
        s["head"] = 0;
        return Done(req, *p, 0);
    }
    const ResDef::HeadConfig* row = HeadRow(req, in.HeadID, in.Sex);
    if (row == nullptr) return req.ReplyResult(kNotSupported);
    // Default heads are free to wear and never enter "heads" through an unlock, so the row's flag
    // is tested before the list.
    if (row->IsDefault != 1 && !Listed(s["heads"], nlohmann::json::array({in.HeadID, in.Sex}))) return req.ReplyResult(kNotSupported);
    s["head"] = in.HeadID;
    s["sex"] = in.Sex;
    // Photo and system head exclude each other. Without clearing both fields, the role base would
    // still send the old photo's url beside the new head.
    s["photo"] = 0;
    s["url"] = "";
    Done(req, *p, 0);
}

void AnswerUnlockHead(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNoRole);
    const net::CSUnlockHeadReq& in = *req.Pkg().Body->UnlockHeadReq();
    const ResDef::HeadConfig* row = HeadRow(req, static_cast<uint32_t>(in.HeadID), in.Sex);
    nlohmann::json& s = State(*p);
    // Same [id, sex] shape that HeadInfo and AnswerSetHead search for. Changing the order or the
    // members here would make stored heads unfindable there.
    const nlohmann::json key = nlohmann::json::array({in.HeadID, in.Sex});
    // The refusals come before the payment, so a default head or one already owned costs nothing
    // and can't be listed twice.
    if (row == nullptr || row->IsDefault == 1 || Listed(s["heads"], key)) return req.ReplyResult(kNotSupported);
    uint32_t parts = 0;
    // Last step that can fail. The head is recorded after it, so a role short of money keeps both
    // its balance and its record as they were.
    if (!PayCondition(*p, kActiveByMoney, row->ActiveCostMoneyType, row->ActiveCostMoneyCnt, parts)) return req.ReplyResult(kCurrencyShort);
    s["heads"].push_back(key);
    Done(req, *p, parts);
}

// Frames and chat frames share their rules: free rows are owned, others are bought by their condition.
template <class R>
void AnswerFrame(Request& req, uint32_t id, const char* list, const char* worn, bool unlock) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNoRole);
    const R* row = Row<R>(req, [id](const R& r) {
        // The two row types name their id field differently. The test must be made at compile
        // time, since each branch compiles for one type alone.
        if constexpr (std::is_same_v<R, ResDef::HeadFrameConfig>) return static_cast<uint32_t>(r.HeadFrameID) == id;
        else return static_cast<uint32_t>(r.ChatFrameID) == id;
    });
    if (row == nullptr) return req.ReplyResult(kNotSupported);
    nlohmann::json& s = State(*p);
    // Rows with ActiveType 0 count as owned without being listed, so they can be worn at once and
    // an unlock of them is refused.
    const bool owned = row->ActiveType == 0 || Listed(s[list], id);
    if (!unlock) {
        if (!owned) return req.ReplyResult(kNotSupported);
        s[worn] = id;
        return Done(req, *p, 0);
    }
    if (owned) return req.ReplyResult(kNotSupported);
    uint32_t parts = 0;
    const auto& c = row->ActiveCondition.ArrConditionParam;
    // The condition's first parameter is the item or currency id, the second the amount: [4, 200]
    // with ActiveType 1 takes 200 of currency 4. The error code follows the type, so the player
    // learns whether an item or a currency was short.
    if (!PayCondition(*p, row->ActiveType, c[0], c[1], parts)) return req.ReplyResult(row->ActiveType == kActiveByItem ? kItemShort : kCurrencyShort);
    s[list].push_back(id);
    // Both kinds of frame share the "times" object. The list name in the key, as in "frames:2005",
    // keeps a chat frame with the same number from overwriting it.
    s["times"][TimeKey(list, id)] = req.Now();
    Done(req, *p, parts);
}

// Accepts a bare file name such as "head_1.png" and refuses "a/b.png", since a slash is not among
// the allowed characters. "." and ".." consist of allowed characters, so they need their own test.
bool PlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The parameter is unsigned char because std::isalnum is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; });
}

void AnswerUploadPhoto(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNoRole);
    const std::string url = req.Pkg().Body->UploadPhotoReq()->URL;
    nlohmann::json& s = State(*p);
    // With five photos stored a sixth is refused until one is deleted. The test precedes NextGid,
    // so a refused upload uses up no id.
    if (!PlainFileName(url) || s["photos"].size() >= kMaxPhotos) return req.ReplyResult(kNotSupported);
    const uint64_t gid = p->NextGid();
    // The nested braces become one object with "gid" and "url", the two keys HeadInfo,
    // AnswerSetHead and AnswerDeletePhoto read. Uploading does not wear the photo; that takes a
    // set-head request with the gid.
    s["photos"].push_back({{"gid", gid}, {"url", url}});
    req.Log("photo " + url + " as " + std::to_string(gid));
    Done(req, *p, 0);
}

void AnswerDeletePhoto(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNoRole);
    const uint64_t gid = req.Pkg().Body->DeletePhotoReq()->GID;
    nlohmann::json& s = State(*p);
    auto& photos = s["photos"];
    auto it = std::find_if(photos.begin(), photos.end(), [&](const nlohmann::json& ph) { return ph.value("gid", uint64_t{0}) == gid; });
    if (it == photos.end()) return req.ReplyResult(kNotSupported);
    // Erasing invalidates the iterator, so the test below uses the gid taken from the request.
    photos.erase(it);
    // If the deleted photo was the worn one, its id and url are cleared as well, so that neither
    // is sent on for an entry that is gone. Deleting another photo leaves the look alone.
    if (s.value("photo", uint64_t{0}) == gid) {
        s["photo"] = 0;
        s["url"] = "";
    }
    Done(req, *p, 0);
}

// Sends the complete list and the worn title from a copy of the record; a title id of 0 means none
// is worn. AnswerTitle uses it after a change and PushProfileAtEnter at entry.
BodyFill Titles(PlayerModel& p) {
    const nlohmann::json s = State(p);
    return [s](net::CSPkgBody& body) {
        net::CSTitleDataNotify& n = *body.TitleDataNotify();
        n.IsAll = 1;
        n.WearTitleID = s.value("title", 0u);
        for (const auto& t : s["titles"]) {
            if (n.TitleListLen >= n.TitleList.size()) break;
            net::CSTitleEntry& e = n.TitleList[n.TitleListLen++];
            e.TitleID = t.get<uint32_t>();
            e.IsUnlock = 1;
        }
    };
}

// One routine for three requests: action 0 unlocks, 1 wears, other values take off. A refused
// action returns from inside the switch, so the report, answer and push at the end run after a
// success.
void AnswerTitle(Request& req, uint32_t id, int action) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNoRole);
    const ResDef::TitleConfig* row = Row<ResDef::TitleConfig>(req, [id](const ResDef::TitleConfig& r) { return r.TitleID == id; });
    nlohmann::json& s = State(*p);
    if (row == nullptr) return req.ReplyResult(kNotSupported);
    const bool owned = Listed(s["titles"], id);
    uint32_t parts = 0;
    switch (action) {
        case 0:  // unlock by the item the row names
            // Only rows with ActiveType 1 can be unlocked here. This number belongs to the title
            // table: the payment is made as an item, not as money.
            if (owned || row->ActiveType != 1) return req.ReplyResult(kNotSupported);
            if (!PayCondition(*p, kActiveByItem, row->ActiveParam[0], row->ActiveParam[1], parts)) return req.ReplyResult(kItemShort);
            s["titles"].push_back(id);
            break;
        case 1:
            if (!owned) return req.ReplyResult(kNotSupported);
            s["title"] = id;
            break;
        default:
            // Comparing with the worn title is enough to take it off. Ownership needs no second
            // test, since wearing it already required that.
            if (s.value("title", 0u) != id) return req.ReplyResult(kNotSupported);
            s["title"] = 0;
            break;
    }
    // parts stays 0 for wearing and taking off; an unlock adds the bag.
    req.Changed(parts);
    req.ReplyResult(0);
    req.Push(netMacros::CS_CMD_TITLE_DATA_NOTIFY, Titles(*p));
}

// Expects an object keyed by hero id as text, such as {"12": {"cur": 3, "owned": [3, 4]}}, and
// copies it into the returned function. The keys come back in text order, so "12" precedes "9".
BodyFill Skins(const nlohmann::json& skins) {
    return [skins](net::CSPkgBody& body) {
        net::CSSkinDataNotify& n = *body.SkinDataNotify();
        n.IsTotal = 1;
        for (const auto& [hero, entry] : skins.items()) {
            if (n.HeroSkinCnt >= static_cast<int32_t>(n.HeroSkinList.size())) break;
            net::CSHeroSkinEntry& h = n.HeroSkinList[static_cast<size_t>(n.HeroSkinCnt++)];
            // The key must begin with digits, as std::stoul throws otherwise. AnswerSkin forms its
            // keys with std::to_string.
            h.HeroID = static_cast<uint32_t>(std::stoul(hero));
            // 0 stands for no skin worn, the value AnswerSkin stores when one is taken off.
            h.CurSkinID = entry.value("cur", 0u);
            for (const auto& skin : entry.value("owned", nlohmann::json::array())) {
                if (h.SkinCnt >= static_cast<int32_t>(h.SkinList.size())) break;
                h.SkinList[static_cast<size_t>(h.SkinCnt++)].SkinID = skin.get<uint32_t>();
            }
        }
    };
}

// Wears a skin the role owns, or takes off the worn one.
void AnswerSkin(Request& req, uint32_t skinId, bool wear) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNoRole);
    const ResDef::SkinBaseConfig* row = Row<ResDef::SkinBaseConfig>(req, [skinId](const ResDef::SkinBaseConfig& r) { return r.SkinID == skinId; });
    nlohmann::json& skins = State(*p)["skins"];
    // The request names just the skin; its row tells which hero's entry to use. Without a row the
    // key stays empty and the next test refuses before using it.
    const std::string hero = row ? std::to_string(row->HeroID) : std::string();
    // The order matters: contains must come before skins[hero], because operator[] on a non-const
    // object would add an empty entry for a hero the role has no skins for.
    if (row == nullptr || !skins.contains(hero) || !Listed(skins[hero].value("owned", nlohmann::json::array()), skinId))
        return req.ReplyResult(kNotSupported);
    // Taking off skin 4 while 3 is worn is refused, so a late request can't undress the hero of a
    // newer choice.
    if (!wear && skins[hero].value("cur", 0u) != skinId) return req.ReplyResult(kNotSupported);
    skins[hero]["cur"] = wear ? skinId : 0;
    req.Changed(0);
    req.ReplyResult(0);
    req.Push(netMacros::CS_SKIN_DATA_NOTIFY, Skins(skins));
}

// Activates (buys) a fashion by its row's condition, wears an owned one (taking off the other worn
// fashion of its type) or takes off the worn one; the answer carries the id, the role data the list.
void AnswerFashion(Request& req, int32_t id, int action) {
    PlayerModel* p = req.Player();
    // Shared by the activate, wear and take-off commands. It fills whichever of the three results
    // the body holds, so refusals carry the fashion id too.
    const auto answer = [&req, id](int32_t ret) {
        req.Reply([ret, id](net::CSPkgBody& b) {
            if (auto* a = b.ActiveFashionRes()) {
                a->Result.Ret = ret;
                a->FashionID = id;
            } else if (auto* w = b.WearFashionRes()) {
                w->Result.Ret = ret;
                w->FashionID = id;
            } else if (auto* u = b.UnWearFashionRes()) {
                u->Result.Ret = ret;
                u->FashionID = id;
            }
        });
    };
    if (p == nullptr) return answer(kNoRole);
    const auto fid = static_cast<uint32_t>(id);
    const ResDef::FashionConfig* row = Row<ResDef::FashionConfig>(req, [fid](const ResDef::FashionConfig& r) { return r.FashionID == fid; });
    // Maps a fashion id as text to 0 for owned or 1 for worn. Having the key at all means
    // ownership, so taking a fashion off sets 0 and must not erase it.
    nlohmann::json& owned = State(*p)["fashions"];
    const std::string key = std::to_string(fid);
    if (row == nullptr) return answer(kNotSupported);
    // The fashion list travels with the role data, so its part is marked for all three actions; a
    // purchase adds the part it was paid from.
    uint32_t parts = ModelPart::kFashion;
    switch (action) {
        case 0: {
            const auto& a = row->ActiveData;
            // Restricting the type to money or item matters because PayCondition lets other types
            // through without a charge.
            if (owned.contains(key) || (a.ActiveType != kActiveByMoney && a.ActiveType != kActiveByItem)) return answer(kNotSupported);
            if (!PayCondition(*p, a.ActiveType, a.ConditionParam1, a.ConditionParam2, parts))
                return answer(a.ActiveType == kActiveByItem ? kItemShort : kCurrencyShort);
            owned[key] = 0;
            break;
        }
        case 1:
            if (!owned.contains(key)) return answer(kNotSupported);
            // Clears each owned fashion of the same type; worn is a reference into the record, so
            // the assignment is kept. Fashions of other types stay on, and so do those whose row
            // is not in the table.
            for (auto& [other, worn] : owned.items()) {
                const auto oid = static_cast<uint32_t>(std::stoul(other));
                const auto* o = Row<ResDef::FashionConfig>(req, [oid](const ResDef::FashionConfig& r) { return r.FashionID == oid; });
                if (o != nullptr && o->FashionType == row->FashionType) worn = 0;
            }
            // Must follow the loop, which also clears the requested fashion itself. With 3 worn
            // and 5 requested, both of one type, the loop sets both to 0 and this line sets 5 to
            // 1.
            owned[key] = 1;
            break;
        default:
            // contains is tested first so that operator[] does not add an entry for a fashion the
            // role lacks.
            if (!owned.contains(key) || owned[key].get<int>() == 0) return answer(kNotSupported);
            owned[key] = 0;
            break;
    }
    req.Changed(parts);
    answer(0);
}

// Sends the stored look when a role enters, in the same messages the handlers push after a change.
// Fashions are not among them, as they go with the role data through FillRoleFashion.
void PushProfileAtEnter(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return;
    // The heads, frames and chat frames the role owns, and which it wears, come with its entry.
    req.Push(netMacros::CS_CMD_GET_HEAD_INFO_RES, HeadInfo(req, *p));
    req.Push(netMacros::CS_CMD_TITLE_DATA_NOTIFY, Titles(*p));
    req.Push(netMacros::CS_SKIN_DATA_NOTIFY, Skins(State(*p)["skins"]));
    // The privileges a role holds (a card's double and triple battle speed, say), as "privileges" of
    // {"type", "val"}; a role without any is told nothing.
    const nlohmann::json& profile = State(*p);
    auto found = profile.find("privileges");
    if (found != profile.end() && found->is_array() && !found->empty()) {
        const nlohmann::json& privileges = *found;
        // The list is captured by reference, not copied, so the record must stay unchanged until
        // the body has been filled.
        req.Push(netMacros::CS_CMD_NOTIFY_PRIVILEGE_DATA, [&privileges](net::CSPkgBody& body) {
            net::CSNotifyPrivilegeData& n = *body.NotifyPrivilegeData();
            uint32_t count = 0;
            for (const nlohmann::json& entry : privileges) {
                if (count >= n.PrivilegeList.size()) break;
                // Malformed entries are skipped, not fatal. The type must be held as an unsigned
                // number: parsed JSON text gives that for 5, but a value stored from a signed int
                // in code does not count.
                if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_number_unsigned()) continue;
                n.PrivilegeList[count].PrivilegeType = entry["type"].get<uint8_t>();
                n.PrivilegeList[count].Val = entry.value("val", 1.0f);
                // Advances after an entry has been accepted, so skipped ones leave no gap in the
                // list and the count sent matches the filled places.
                ++count;
            }
            n.PrivilegeCnt = count;
        });
    }
}

}  // namespace

// Answers from the same "privileges" array that the entry push sends, with the same test for
// usable entries. It takes a const role and creates no record; a missing or misshapen record means
// no privilege.
bool HoldsPrivilege(const PlayerModel& p, int32_t type) {
    const nlohmann::json* found = p.FindFeature(kFeature);
    if (found == nullptr || !found->is_object()) return false;
    const auto privileges = found->find("privileges");
    if (privileges == found->end() || !privileges->is_array()) return false;
    for (const nlohmann::json& entry : *privileges) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_number_unsigned()) continue;
        // Compared as 64-bit signed numbers, so a negative type asked for matches no entry. An
        // entry with value 0 does not end the search: a later one of the same type can still grant
        // the privilege.
        if (entry["type"].get<int64_t>() != type) continue;
        const auto val = entry.find("val");
        // An entry without a value holds the privilege, as the login push sends it (value 1).
        if (val == entry.end() || (val->is_number() && val->get<double>() > 0)) return true;
    }
    return false;
}

// The role base's look, from the role's record.
void FillRoleLook(const PlayerModel& p, net::CSRoleBaseData& base) {
    const nlohmann::json* found = p.FindFeature(kFeature);
    // The role is const here, so State can't be used to fill in defaults. An empty object takes
    // its place and each field falls back: a role without a record shows head 1001, frame 2001 and
    // chat frame 3001.
    const nlohmann::json s = found && found->is_object() ? *found : nlohmann::json::object();
    base.Head = static_cast<int32_t>(s.value("head", kDefaultHead));
    base.HeadSex = s.value("sex", uint8_t{0});
    // Set while a photo is worn and emptied when a system head is chosen, so HeadURL and Head
    // describe one look.
    base.HeadURL = s.value("url", std::string());
    base.HeadFrame = static_cast<int32_t>(s.value("frame", kDefaultFrame));
    base.ChatFrame = static_cast<int32_t>(s.value("chatFrame", kDefaultChatFrame));
    base.Sign = SignOf(p);
}

// Writes the owned fashions into the role data, with the worn ones flagged. A role without a
// record or fashions leaves out untouched. Entries are added from out.FashionCount on, so the
// caller must pass it in with a fitting count.
void FillRoleFashion(const PlayerModel& p, net::CSFashionData& out) {
    const nlohmann::json* found = p.FindFeature(kFeature);
    if (found == nullptr || !found->is_object() || !found->contains("fashions")) return;
    for (const auto& [id, worn] : (*found)["fashions"].items()) {
        if (out.FashionCount >= static_cast<int32_t>(out.FashionList.size())) break;
        net::CSFashionEntry& e = out.FashionList[static_cast<size_t>(out.FashionCount++)];
        e.FashionID = std::stoi(id);
        e.IsWear = worn.get<int>() != 0 ? 1 : 0;
    }
}

// Ties each request to its handler. The lambdas read the body member that belongs to their own
// command and pass it on, so a command and its accessor have to be changed together.
void RegisterProfileHandlers(HandlerRegistry& registry) {
    registry.Add(netMacros::CS_CMD_GET_HEAD_INFO_REQ, AnswerHeadInfo);
    registry.Add(netMacros::CS_CMD_SET_HEAD_REQ, AnswerSetHead);
    registry.Add(netMacros::CS_CMD_UNLOCK_HEAD_REQ, AnswerUnlockHead);
    registry.Add(netMacros::CS_CMD_SET_HEAD_FRAME_REQ, [](Request& req) {
        // The two names must stay paired as State creates them and HeadInfo reads them: the list
        // "frames" with the worn field "frame". The last argument tells wearing from buying.
        AnswerFrame<ResDef::HeadFrameConfig>(req, req.Pkg().Body->SetHeadFrameReq()->HeadFrameID, "frames", "frame", false);
    });
    registry.Add(netMacros::CS_CMD_UNLOCK_HEAD_FRAME_REQ, [](Request& req) {
        AnswerFrame<ResDef::HeadFrameConfig>(req, static_cast<uint32_t>(req.Pkg().Body->UnlockHeadFrameReq()->HeadFrameID), "frames", "frame", true);
    });
    registry.Add(netMacros::CS_CMD_SET_CHAT_FRAME_REQ, [](Request& req) {
        AnswerFrame<ResDef::ChatFrameConfig>(req, req.Pkg().Body->SetChatFrameReq()->ChatFrameID, "chatFrames", "chatFrame", false);
    });
    registry.Add(netMacros::CS_CMD_UNLOCK_CHAT_FRAME_REQ, [](Request& req) {
        AnswerFrame<ResDef::ChatFrameConfig>(req, static_cast<uint32_t>(req.Pkg().Body->UnlockChatFrameReq()->ChatFrameID), "chatFrames", "chatFrame", true);
    });
    registry.Add(netMacros::CS_CMD_UPLOAD_PHOTO_URL_REQ, AnswerUploadPhoto);
    registry.Add(netMacros::CS_CMD_DELETE_PHOTO_URL_REQ, AnswerDeletePhoto);
    // The last argument is the action AnswerTitle switches on: 0 unlock, 1 wear, 2 take off, which
    // its default case handles. The fashion lambdas below use the same numbers.
    registry.Add(netMacros::CS_CMD_TITLE_UNLOCK_REQ, [](Request& req) { AnswerTitle(req, req.Pkg().Body->TitleUnlockReq()->TitleID, 0); });
    registry.Add(netMacros::CS_CMD_TITLE_WEAR_REQ, [](Request& req) { AnswerTitle(req, req.Pkg().Body->TitleWearReq()->TitleID, 1); });
    registry.Add(netMacros::CS_CMD_TITLE_UNWEAR_REQ, [](Request& req) { AnswerTitle(req, req.Pkg().Body->TitleUnwearReq()->TitleID, 2); });
    registry.Add(netMacros::CS_WEAR_SKIN_REQ, [](Request& req) { AnswerSkin(req, req.Pkg().Body->WearSkinReq()->SkinID, true); });
    registry.Add(netMacros::CS_UNWEAR_SKIN_REQ, [](Request& req) { AnswerSkin(req, req.Pkg().Body->UnWearSkinReq()->SkinID, false); });
    registry.Add(netMacros::CS_CMD_ACTIVE_FASHION_REQ, [](Request& req) { AnswerFashion(req, req.Pkg().Body->ActiveFashionReq()->FashionID, 0); });
    registry.Add(netMacros::CS_CMD_WEAR_FASHION_REQ, [](Request& req) { AnswerFashion(req, req.Pkg().Body->WearFashionReq()->FashionID, 1); });
    registry.Add(netMacros::CS_CMD_UNWEAR_FASHION_REQ, [](Request& req) { AnswerFashion(req, req.Pkg().Body->UnWearFashionReq()->FashionID, 2); });
    registry.AddRoleEnterPush(PushProfileAtEnter);
}

}  // namespace StandIn
