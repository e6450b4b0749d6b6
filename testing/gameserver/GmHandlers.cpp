// The server's side of the GM request (2012): a development server runs the line's command against
// the role of a GM account (ServerOptions::gmRoles) and tells the console what it did in the GM answer
// (2013), sent unasked, as the client waits for nothing. Any other role's line is refused and changes
// nothing.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/schema/Hero.h"
#include "config/schema/Item.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/StandInTables.h"

namespace StandIn {

using net::netMacros;

namespace {

// The answer's text holds 2047 bytes and its terminator.
constexpr size_t kMaxGmMsg = 2047;

// Cuts the line at each blank and drops empty pieces, so "addmoney  2 1000 " still gives three
// words. An empty or all-blank line gives no words. Only the space separates; a tab stays part of
// its word.
std::vector<std::string> GmWords(std::string_view line) {
    std::vector<std::string> words;
    size_t pos = 0;
    while (pos < line.size()) {
        const size_t blank = line.find(' ', pos);
        const std::string_view word = line.substr(pos, blank == std::string_view::npos ? std::string_view::npos : blank - pos);
        if (!word.empty()) words.emplace_back(word);
        if (blank == std::string_view::npos) break;
        pos = blank + 1;
    }
    return words;
}

// True only when the whole text is one decimal number that fits 64 bits: "10" passes, while "",
// "10x", "+10" and an overflowing number fail. "-5" passes too, so callers check the range
// themselves. "10x" still writes 10 to value, so value counts only after true.
bool ParseCount(const std::string& text, int64_t& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end;
}

// Scans the table from the start until a row matches; the member pointer picks the column to
// compare, so one helper serves goods by ItemID and heroes by HeroID.
template <class Row, class Key>
bool HasRow(const Request& req, Key key, Key Row::*field) {
    for (const auto& row : req.Tables().Config<Row>()) {
        if ((*row).*field == key) return true;
    }
    return false;
}

// The text the console shows for one line.
std::string RunGm(Request& req, const std::vector<std::string>& words) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return "no role";
    // The role is checked before the words are looked at, so a plain role gets the same refusal
    // for a valid, unknown or empty line. With gmRoles empty, every role is refused.
    const std::vector<uint64_t>& gms = req.Options().gmRoles;
    if (std::find(gms.begin(), gms.end(), p->roleId) == gms.end())
        return "refused: role " + std::to_string(p->roleId) + " is not a GM's role";
    if (words.empty()) return "empty gm";
    const std::string& cmd = words[0];
    // The count stays 1 when "additem" or "addhero" comes without a third word.
    int64_t id = 0, count = 1;
    if (cmd == "addmoney") {
        // "addmoney <currency type> <amount>", as the item tips' developer buttons send it.
        if (words.size() < 3 || !ParseCount(words[1], id) || id <= 0 || id > 1000 || !ParseCount(words[2], count) || count <= 0 ||
            count > 1000000)
            return "addmoney: bad currency or amount";
        // The id is at most 1000 here, so the cast keeps its value. The sum below is taken in 64
        // bits and capped: 4294967000 plus 1000 ends at 4294967295 instead of wrapping to a small
        // balance.
        uint32_t* wallet = CurrencyOf(*p, static_cast<int32_t>(id));
        if (wallet == nullptr) return "addmoney: no currency " + std::to_string(id);
        *wallet = static_cast<uint32_t>(std::min<int64_t>(int64_t{*wallet} + count, UINT32_MAX));
        // Gold and diamonds are reported as a change of the base part, every other currency as a
        // change of kCurrencies.
        const bool base = id == static_cast<int64_t>(ResDef::CurrencyType::CURRENCY_GOLD) || id == static_cast<int64_t>(ResDef::CurrencyType::CURRENCY_DIAMOND);
        req.Changed(base ? ModelPart::kBase : ModelPart::kCurrencies);
        return "addmoney " + std::to_string(id) + " +" + std::to_string(count) + " ok";
    }
    if (cmd == "additem" || cmd == "addhero") {
        // The upper bound keeps the later casts to uint32_t exact; without it 4294967297 would
        // become id 1.
        if (words.size() < 2 || !ParseCount(words[1], id) || id <= 0 || id > UINT32_MAX) return cmd + ": bad id";
        if (words.size() >= 3 && (!ParseCount(words[2], count) || count <= 0 || count > 1000000)) return cmd + ": bad count";
    }
    if (cmd == "additem") {
        // The table is asked before the model is touched, so an unknown id changes nothing.
        if (!HasRow<ResDef::GoodsConfig, uint32_t>(req, static_cast<uint32_t>(id), &ResDef::GoodsConfig::ItemID))
            return "additem: no goods " + std::to_string(id);
        p->AddItem(static_cast<uint32_t>(id), static_cast<uint32_t>(count), req.Now());
        req.Changed(ModelPart::kBag);
        return "additem " + std::to_string(id) + " x" + std::to_string(count) + " ok";
    }
    if (cmd == "addhero") {
        if (!HasRow<ResDef::HeroBaseConfig, uint32_t>(req, static_cast<uint32_t>(id), &ResDef::HeroBaseConfig::HeroID))
            return "addhero: no hero " + std::to_string(id);
        // One line adds ten copies at most: "addhero 1001 50" passes the count check and adds ten.
        for (int64_t i = 0; i < count && i < 10; ++i) p->AddHero(static_cast<uint32_t>(id));
        req.Changed(ModelPart::kHeroes);
        return "addhero " + std::to_string(id) + " ok";
    }
    if (cmd == "clearbag") {
        p->bag.clear();
        req.Changed(ModelPart::kBag);
        return "clearbag ok";
    }
    // Names are compared exactly, so "AddItem" ends here as well.
    return "unknown gm: " + cmd;
}

// A package without the GM body gets no answer; any other line gets one push, refusals included.
void HandleGm(Request& req) {
    const net::CSGMReq* gm = req.Pkg().Body->GMReq();
    if (gm == nullptr) return;
    std::string msg = RunGm(req, GmWords(gm->input));
    // An unknown command is repeated in the answer, so the text can grow with the input and is cut
    // to fit the field.
    if (msg.size() > kMaxGmMsg) msg.resize(kMaxGmMsg);
    req.Log("gm: " + gm->input + " -> " + msg);
    req.Push(netMacros::CS_CMD_GM_RES, [&msg](net::CSPkgBody& body) { body.GMRes()->msg = msg; });
}

}  // namespace

void RegisterGmHandlers(HandlerRegistry& registry) { registry.Add(netMacros::CS_CMD_GM_REQ, HandleGm); }

}  // namespace StandIn
