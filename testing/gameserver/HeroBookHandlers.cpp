// The server's side of the picture book: the first-collection reward of a collected hero (9033, the
// hero's ActiveBootyID once) and the activation of its next collection row within the highest star
// reached (9035). Both change the role's "picbook" state and answer after the hero record 9002.
#include "testing/gameserver/HeroBookHandlers.h"

#include <algorithm>
#include <memory>
#include <string>

#include "config/schema/Hero.h"
#include "config/schema/HeroSkill.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/HeroData.h"
#include "protocol/schema/HeroGrowth.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/PlayerModel.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/StandInTables.h"

namespace StandIn {

using net::netMacros;

namespace {

// Sent when the role's book has no entry for the hero, and for the first reward also when the hero
// table has no row for it.
constexpr int32_t kBookMissing = 21049001;
constexpr int32_t kBookClaimed = 21049003;
// Covers a connection without a role as well as a star that has no row, is out of order or lies
// above the highest reached.
constexpr int32_t kBookNotAllowed = 21049004;

// Hero id → the highest star of its copies now.
std::map<uint32_t, uint32_t> OwnedStars(const PlayerModel& p) {
    // A missing hero starts at 0 through operator[], so copies with 3 and 5 stars give 5 in any
    // order.
    std::map<uint32_t, uint32_t> owned;
    for (const HeroEntry& h : p.heroes) owned[h.heroId] = std::max(owned[h.heroId], h.star);
    return owned;
}

// The state, "<hero id>" → {"max", "cur", "award"}, brought up to the copies owned now.
nlohmann::json& BookState(PlayerModel& p) {
    nlohmann::json& s = p.Feature("picbook");
    if (!s.is_object()) s = nlohmann::json::object();
    for (const auto& [id, star] : OwnedStars(p)) {
        // Heroes no longer owned keep their entries, because only owned ones are visited and none
        // is erased.
        nlohmann::json& e = s[std::to_string(id)];
        if (!e.is_object()) e = {{"max", 0}, {"cur", 0}, {"award", 0}};
        // The maximum only rises: a hero that once had 5 stars keeps 5 when its best copy now has
        // 3.
        e["max"] = std::max(e.value("max", 0u), star);
    }
    return s;
}

// Sends the refusal itself when there is no role, so a caller that gets null must return without
// replying again.
PlayerModel* BookPlayer(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) req.ReplyResult(kBookNotAllowed);
    return p;
}

void AnswerFirstActive(Request& req) {
    PlayerModel* p = BookPlayer(req);
    if (p == nullptr) return;
    const uint32_t heroId = req.Pkg().Body->CSHeroTuJianFirstActiveReq()->HeroID;
    // Bringing the state up to date comes before the search, so a hero gained since the last
    // request is already found.
    nlohmann::json& state = BookState(*p);
    auto it = state.find(std::to_string(heroId));
    if (it == state.end()) return req.ReplyResult(kBookMissing);
    if (it->value("award", 0) == 1) return req.ReplyResult(kBookClaimed);
    const ResDef::HeroBaseConfig* base = nullptr;
    for (const auto& row : req.Tables().Config<ResDef::HeroBaseConfig>())
        if (row->HeroID == heroId) base = row.get();
    // The reward is marked as taken only after this check, so a refusal leaves it open.
    if (base == nullptr) return req.ReplyResult(kBookMissing);
    (*it)["award"] = 1;
    auto awards = std::make_unique<net::CSBootyAwardList>();
    // The grant runs before the reply is built, so its rows are collected in a separate list and
    // copied into the body. A hero with ActiveBootyID 0 is granted nothing, yet its reward still
    // counts as taken.
    const uint32_t parts = base->ActiveBootyID != 0 ? GrantBootyRows(*p, req.Tables(), base->ActiveBootyID, req.Now(), *awards) : 0;
    // The parts the grant changed are joined with kHeroes, which stands for the "award" mark set
    // above.
    req.Changed(parts | ModelPart::kHeroes);
    req.Reply([&](net::CSPkgBody& body) { awards->CopyTo(body.CSHeroTuJianFirstActiveRes()->BootyAwardList); });
}

void AnswerActive(Request& req) {
    PlayerModel* p = BookPlayer(req);
    if (p == nullptr) return;
    const net::CSHeroTuJianActiveReq& in = *req.Pkg().Body->CSHeroTuJianActiveReq();
    nlohmann::json& state = BookState(*p);
    auto it = state.find(std::to_string(in.HeroID));
    if (it == state.end()) return req.ReplyResult(kBookMissing);
    // Hero and star must match in the same row; a row for another star of the hero is not enough.
    const bool hasRow = std::any_of(req.Tables().Config<ResDef::HeroTuJianConfig>().begin(), req.Tables().Config<ResDef::HeroTuJianConfig>().end(),
                                    [&](const auto& r) { return r->HeroID == in.HeroID && r->Star == in.Star; });
    const uint32_t cur = it->value("cur", 0u);
    // The first activation may start at the grading's first star; later ones go one star at a time.
    const bool inOrder = cur == 0 ? in.Star >= 1 : in.Star == cur + 1;
    // With cur 2 and max 4, star 3 passes while 2 and 4 are out of order. With cur 0 and max 4,
    // star 3 passes at once if it has a row, but 5 is refused.
    if (!hasRow || !inOrder || in.Star > it->value("max", 0u)) return req.ReplyResult(kBookNotAllowed);
    (*it)["cur"] = in.Star;
    req.Changed(ModelPart::kHeroes);
    req.Reply([](net::CSPkgBody& body) { (void)body.CSHeroTuJianActiveRes(); });
}

}  // namespace

// Merges the stars the caller counted with the stored state. The player is const, so the state is
// not brought up to date here; a hero owned but not yet stored still gets an entry, with nothing
// activated.
void FillPictureBook(const PlayerModel& player, const std::map<uint32_t, uint32_t>& owned, net::CSHeroData& out) {
    std::map<uint32_t, net::CSHeroTuJianEntry> entries;
    for (const auto& [id, star] : owned) {
        entries[id].HeroID = id;
        entries[id].MaxStar = star;
    }
    if (const nlohmann::json* s = player.FindFeature("picbook"); s && s->is_object()) {
        for (const auto& [key, e] : s->items()) {
            if (!e.is_object()) continue;
            // BookState writes the keys as decimal hero ids, which is what stoul needs; it throws
            // on a key that does not start with a number.
            const uint32_t id = static_cast<uint32_t>(std::stoul(key));
            net::CSHeroTuJianEntry& t = entries[id];
            t.HeroID = id;
            // Either side may be ahead: stored 3 and owned 4 gives 4, stored 5 and owned 3 gives
            // 5.
            t.MaxStar = std::max(t.MaxStar, e.value("max", 0u));
            t.CurAciveStar = e.value("cur", 0u);
            t.FirstActiveAward = static_cast<uint8_t>(e.value("award", 0));
        }
    }
    // The map is ordered by hero id, so a full list leaves out the highest ids, and the count
    // covers only the entries written.
    size_t n = 0;
    for (const auto& [id, e] : entries) {
        if (n == out.TuJianList.size()) break;
        e.CopyTo(out.TuJianList[n++]);
    }
    out.TuJianNum = static_cast<uint32_t>(n);
}

void RegisterHeroBookHandlers(HandlerRegistry& r) {
    r.Add(netMacros::CS_CMD_HERO_TUJIAN_FIRST_ACTIVE_REQ, AnswerFirstActive);
    r.Add(netMacros::CS_CMD_HERO_TUJIAN_ACTIVE_REQ, AnswerActive);
}

}  // namespace StandIn
