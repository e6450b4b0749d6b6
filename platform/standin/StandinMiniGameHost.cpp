/*
 * Acts as the mini-game host for the game: requests are noted in lists and counters, and answers
 * come from settable fields. A callback normally goes through Later into a queue that Pump
 * empties, so the game hears back on a later step, or at once when answerAtOnce is set. Pump also
 * reports the launch query once and sends the on-show event after an outside page was opened.
 * Storage lives in three maps by value type and is written to a file after each change once
 * KeepStorageIn has named one. The friends' ranking is painted straight into the texture the game
 * hands over.
 */
#include "platform/standin/StandinMiniGameHost.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/app/BLogger.h"
#include "engine/Files.h"
#include "engine/JsonParse.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/GlyphRaster.h"
#include "engine/ui/Texture.h"

namespace WebGLMiniGame {

namespace {

// The storage file holds a few hundred small records; a larger one is not the host's.
constexpr uint64_t kMaxStorageBytes = 16 << 20;
// The friends' ranking shows five rows at a time.
constexpr int kOpenDataRows = 5;

// The code points of a UTF-8 text; a byte that starts no whole sequence stands for itself.
std::vector<char32_t> DecodeUtf8(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many bytes follow. A plain ASCII byte, a stray continuation byte
        // or a sequence cut off by the end of the text takes the single-byte path, so the loop
        // always moves on.
        const size_t extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        if (extra == 0 || i + extra >= s.size()) {
            out.push_back(b);
            ++i;
            continue;
        }
        // The shifted mask keeps just the payload bits of the lead byte. For E4 B8 AD, extra is 2
        // and the mask 0x0F, which leaves 4; adding six bits from each of the next two bytes gives
        // 0x138 and then 0x4E2D.
        char32_t c = static_cast<char32_t>(b & (0x3F >> extra));
        for (size_t k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

}  // namespace

void StandinMiniGameHost::KeepStorageIn(std::string path) {
    m_storageFile = std::move(path);
    // What was in memory is dropped before the file is read, so values set earlier do not mix with
    // the stored ones. Call this before the game starts to use storage.
    texts.clear();
    ints.clear();
    floats.clear();
    std::optional<int64_t> length = Engine::Files::Length(m_storageFile);
    // No file yet is the normal first run: the maps stay empty, the path is kept, and the first
    // change creates the file.
    if (!length) return;
    // The length is checked before reading, so an oversized file is never pulled into memory. It
    // then takes the same path as an unreadable one: a warning and an empty start.
    std::optional<std::string> text =
        static_cast<uint64_t>(*length) <= kMaxStorageBytes ? Engine::Files::ReadAllText(m_storageFile) : std::nullopt;
    std::string error;
    std::optional<nlohmann::json> doc = text ? Engine::ParseJson(*text, error) : std::nullopt;
    if (!doc || !doc->is_object()) {
        WukGame::BLogger::Warning("the mini-game storage {0} does not read, it starts empty: {1}", m_storageFile,
                                  text ? error : std::string("too large or unreadable"));
        return;
    }
    // Gives null for a section that is absent or not an object, so one damaged section does not
    // stop the others from loading.
    auto section = [&doc](const char* name) -> const nlohmann::json* {
        auto it = doc->find(name);
        return it != doc->end() && it->is_object() ? &*it : nullptr;
    };
    if (const nlohmann::json* t = section("texts"))
        for (auto it = t->begin(); it != t->end(); ++it)
            if (it->is_string()) texts[it.key()] = it->get<std::string>();
    // Numbers outside the 32-bit range are skipped, not cut down: 3000000000 is left out, and the
    // key then reads as 0.
    if (const nlohmann::json* n = section("ints"))
        for (auto it = n->begin(); it != n->end(); ++it)
            if (it->is_number_integer() && it->get<int64_t>() >= INT32_MIN && it->get<int64_t>() <= INT32_MAX)
                ints[it.key()] = static_cast<int32_t>(it->get<int64_t>());
    // Whole numbers are accepted here as well, so a value written as 5 loads as 5.0.
    if (const nlohmann::json* f = section("floats"))
        for (auto it = f->begin(); it != f->end(); ++it)
            if (it->is_number()) floats[it.key()] = it->get<float>();
}

// Writes all three maps on each call, not just the changed key. Without a file name it does
// nothing and storage lives in memory only. A failed write is logged and the maps keep the new
// value.
void StandinMiniGameHost::SaveStorage() {
    if (m_storageFile.empty()) return;
    nlohmann::json doc{{"texts", texts}, {"ints", ints}, {"floats", floats}};
    if (!Engine::Files::WriteAtomic(m_storageFile, doc.dump(1)))
        WukGame::BLogger::Error("the mini-game storage could not be written to {0}", m_storageFile);
}

// Logs a service the first time it is used and stays silent after that. Because only the service
// name is the key, the detail in the log is that of the first use.
void StandinMiniGameHost::Used(const std::string& service, const std::string& detail) {
    if (!m_used.insert(service).second) return;
    if (logLine) logLine("host: " + service + " used" + (detail.empty() ? std::string() : " (" + detail + ")"));
}

// The single way back to the game for callbacks. With answerAtOnce the action runs before the
// calling method returns, so a caller must have its own state ready first. An empty action is
// allowed in both modes.
void StandinMiniGameHost::Later(Action a) {
    if (answerAtOnce) {
        if (a) a();
        return;
    }
    m_pending.push_back(std::move(a));
}

std::string StandinMiniGameHost::GetConfigText() {
    Used("config text", std::to_string(configText.size()) + " bytes");
    return configText;
}

void StandinMiniGameHost::Vibrate() {
    Used("vibration");
    ++vibrateCount;
}

// The copy always succeeds, so the failure callback is left unused.
void StandinMiniGameHost::SetClipboardData(const std::string& str, Action success, Action) {
    Used("clipboard");
    clipboard = str;
    Later(std::move(success));
}

std::string StandinMiniGameHost::GetWXSDKVersion() {
    Used("SDK version", sdkVersion);
    return sdkVersion;
}

void StandinMiniGameHost::CreateAudio(const std::string& src, uint32_t audioGID, bool loop, float volume, Action canplayCB,
                                      Action playCB, Action pauseCB, Action endedCB, Action errorCB) {
    Used("audio by id", "audio " + std::to_string(audioGID) + " from " + src);
    audios[audioGID] = {src, audioGID, loop, volume, std::move(canplayCB), std::move(playCB), std::move(pauseCB),
                        std::move(endedCB), std::move(errorCB), false};
    // Ready to play once loaded; the answer names the audio, which may be gone by then.
    Later([this, audioGID] {
        auto it = audios.find(audioGID);
        if (it != audios.end() && it->second.canplayCB) it->second.canplayCB();
    });
}

bool StandinMiniGameHost::GetIsPlayingByGID(uint32_t gid) {
    auto it = audios.find(gid);
    return it != audios.end() && it->second.playing;
}

void StandinMiniGameHost::PlayAudioByGID(uint32_t gid) {
    auto it = audios.find(gid);
    if (it == audios.end()) return;
    played.push_back(gid);
    it->second.playing = true;
    // The handler looks the audio up again by id, since it may have been stopped or destroyed
    // while the answer waited. playing is already true before this runs, so GetIsPlayingByGID says
    // so straight after the play request.
    Later([this, gid] {
        auto a = audios.find(gid);
        if (a == audios.end() || !a->second.playing) return;
        if (a->second.playCB) a->second.playCB();
        if (a->second.loop || !endAudioAfterPlay) return;
        // A short sound: it has played out by the next answer.
        Later([this, gid] {
            auto e = audios.find(gid);
            if (e == audios.end() || !e->second.playing) return;
            e->second.playing = false;
            if (e->second.endedCB) e->second.endedCB();
        });
    });
}

// Stopping clears the flag without calling pauseCB or endedCB. The flag is also what makes play
// answers still in the queue do nothing.
void StandinMiniGameHost::StopAllAudio() {
    for (auto& [gid, audio] : audios) audio.playing = false;
}

void StandinMiniGameHost::StopAudioByGID(uint32_t gid) {
    if (auto it = audios.find(gid); it != audios.end()) it->second.playing = false;
}

void StandinMiniGameHost::SetAudioVolumeByGID(uint32_t gid, float volume) {
    if (auto it = audios.find(gid); it != audios.end()) it->second.volume = volume;
}

void StandinMiniGameHost::DestroyAudioByGID(uint32_t gid) { audios.erase(gid); }

void StandinMiniGameHost::SetStorageSync(const std::string& key, const std::string& data) {
    Used("storage", m_storageFile.empty() ? "in memory" : "kept in " + m_storageFile);
    texts[key] = data;
    SaveStorage();
}

void StandinMiniGameHost::SetIntStorageSync(const std::string& key, int32_t data) {
    Used("storage", m_storageFile.empty() ? "in memory" : "kept in " + m_storageFile);
    ints[key] = data;
    SaveStorage();
}

void StandinMiniGameHost::SetFloatStorageSync(const std::string& key, float data) {
    Used("storage", m_storageFile.empty() ? "in memory" : "kept in " + m_storageFile);
    floats[key] = data;
    SaveStorage();
}

// The three maps are separate, so one key can hold a text, an integer and a float at once;
// removing it drops all three.
void StandinMiniGameHost::RemoveStorageSync(const std::string& key) {
    texts.erase(key);
    ints.erase(key);
    floats.erase(key);
    SaveStorage();
}

std::string StandinMiniGameHost::GetStorageSync(const std::string& key) {
    Used("storage", m_storageFile.empty() ? "in memory" : "kept in " + m_storageFile);
    auto it = texts.find(key);
    return it == texts.end() ? std::string() : it->second;
}

// An unknown key reads as 0, the same as a stored 0. A value stored as text or float under this
// key is not looked at.
int32_t StandinMiniGameHost::GetIntStorageSync(const std::string& key) {
    auto it = ints.find(key);
    return it == ints.end() ? 0 : it->second;
}

float StandinMiniGameHost::GetFloatStorageSync(const std::string& key) {
    auto it = floats.find(key);
    return it == floats.end() ? 0.0f : it->second;
}

void StandinMiniGameHost::ClearStorageSync() {
    texts.clear();
    ints.clear();
    floats.clear();
    SaveStorage();
}

void StandinMiniGameHost::GetWXMenuButtonBoundingClientRect(int32_t& width, int32_t& height, int32_t& left, int32_t& right,
                                                            int32_t& top, int32_t& bottom) {
    Used("menu button area");
    // The order in menu is that of the parameters, with width and height first. The safeArea array
    // below starts with the four edges and has its sizes after them, so the two cannot be filled
    // alike.
    width = menu[0], height = menu[1], left = menu[2], right = menu[3], top = menu[4], bottom = menu[5];
}

void StandinMiniGameHost::GetWXSafeArea(int32_t& left, int32_t& right, int32_t& top, int32_t& bottom, int32_t& width,
                                        int32_t& height, int32_t& screenWidth, int32_t& screenHeight) {
    Used("safe area");
    left = safeArea[0], right = safeArea[1], top = safeArea[2], bottom = safeArea[3];
    width = safeArea[4], height = safeArea[5], screenWidth = safeArea[6], screenHeight = safeArea[7];
}

void StandinMiniGameHost::RealtimeError(const std::string& msg) {
    Used("real-time log");
    realtimeLog.push_back("error:" + msg);
}

void StandinMiniGameHost::CreateVideo(const std::string& name, const std::string& src, float, float, float, float, bool, bool,
                                      bool, bool, bool, bool, bool, const std::string&) {
    Used("video", src);
    videos[name] = src;
}

void StandinMiniGameHost::ShareToWXList(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                                        const std::string& query, bool toCurrentGroup) {
    Used("share", "\"" + title + "\" with " + query);
    shares.push_back({title, imageUrl, imageUrlId, query, toCurrentGroup});
}

void StandinMiniGameHost::AuthorizeUserInfo(AuthCallback cb) {
    Used("authorisation");
    // The answer fields are read when the callback runs, not when the request is made. Changing
    // authorizeSucc before the next Pump therefore changes the answer to a request already
    // waiting. The other authorisation and privacy requests work the same way.
    Later([this, cb] {
        if (cb) cb(authorizeSucc, authorizeFirst);
    });
}

void StandinMiniGameHost::AuthorizeWxFriendInteraction(AuthCallback cb, bool) {
    Used("friend authorisation");
    Later([this, cb] {
        if (cb) cb(authorizeSucc, authorizeFirst);
    });
}

void StandinMiniGameHost::Authorize(const std::string& scope, AuthCallback cb, bool) {
    Used("authorisation", scope);
    // Only real requests are listed. GetAuthorizeSetting merely asks for the state and leaves
    // askedScopes alone.
    askedScopes.push_back(scope);
    Later([this, cb] {
        if (cb) cb(authorizeSucc, authorizeFirst);
    });
}

void StandinMiniGameHost::GetUserInfoSetting(AuthCallback cb) {
    Used("authorisation");
    Later([this, cb] {
        if (cb) cb(settingAsked, settingGranted);
    });
}

void StandinMiniGameHost::GetAuthorizeSetting(const std::string& scope, AuthCallback cb) {
    Used("authorisation", scope);
    Later([this, cb] {
        if (cb) cb(settingAsked, settingGranted);
    });
}

void StandinMiniGameHost::GetPrivacySetting(std::function<void(int32_t)> cb) {
    Used("privacy");
    Later([this, cb] {
        if (cb) cb(privacyNeeded);
    });
}

void StandinMiniGameHost::RequirePrivacyAuthorize(std::function<void(bool)> cb) {
    Used("privacy");
    Later([this, cb] {
        if (cb) cb(privacyAccepted);
    });
}

void StandinMiniGameHost::OpenPrivacyContract(std::function<void(bool, const std::string&)> cb) {
    Used("privacy");
    Later([cb] {
        if (cb) cb(true, std::string());
    });
}

void StandinMiniGameHost::OpenSetting(std::function<void(bool)> cb, bool) {
    Used("settings page");
    ++settingsOpened;
    Later([this, cb] {
        if (cb) cb(settingsResult);
    });
}

void StandinMiniGameHost::CreateGameClubButton(float, float) {
    Used("game club");
    gameClubButton = true;
}

void StandinMiniGameHost::GetFriendCloudAuth(std::function<void(int32_t)> cb) {
    Used("friend authorisation");
    Later([this, cb] {
        if (cb) cb(friendAuthCode);
    });
}

void StandinMiniGameHost::GetFriendCloudAuthGuid(std::function<void(int32_t)> cb) {
    Used("friend authorisation");
    Later([this, cb] {
        if (cb) cb(friendAuthCode);
    });
}

void StandinMiniGameHost::ShowOpenData(Engine::Object* texture, float, float, float, float) {
    openDataShown = true;
    ++openDataShownCount;
    // An object that is no Texture2D, or null, gives a null picture. The view still counts as
    // shown, but there is nothing to draw on.
    auto* picture = dynamic_cast<Engine::Texture2D*>(texture);
    Used("open data", picture ? std::to_string(picture->width()) + "x" + std::to_string(picture->height()) + " texture"
                              : std::string("no texture"));
    m_openDataTexture = picture;
    // Showing paints only the empty striped sheet; the names come when PostMessage asks for a
    // ranking.
    DrawOpenData(false);
}

void StandinMiniGameHost::HideOpenData() {
    openDataShown = false;
    m_openDataTexture = nullptr;
}

void StandinMiniGameHost::PostMessage(const std::string& typeStr) {
    Used("friend ranking", "ranking " + typeStr);
    postedMessages.push_back(typeStr);
    // The open data's page answers the ranking posted with its rows.
    if (openDataShown) DrawOpenData(true);
}

void StandinMiniGameHost::DrawOpenData(bool withRows) {
    Engine::Texture2D* picture = m_openDataTexture.get();
    if (picture == nullptr || picture->width() <= 0 || picture->height() <= 0) return;
    // The friends' ranking as the host draws it: a pale sheet of alternate rows.
    const int w = picture->width(), h = picture->height();
    std::vector<Engine::Color32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    // At least 1, so a texture less than five pixels high does not cause a division by zero below.
    // A height of 200 gives rows of 40.
    const int rowHeight = std::max(1, h / kOpenDataRows);
    // The texture's rows run from the bottom up; the ranking's first row is the top one.
    auto at = [&](int x, int yFromTop) -> Engine::Color32& {
        // Flips the vertical axis: with h = 200, yFromTop 0 lands in texture row 199.
        return pixels[static_cast<size_t>(h - 1 - yFromTop) * static_cast<size_t>(w) + static_cast<size_t>(x)];
    };
    for (int y = 0; y < h; ++y) {
        const bool odd = (y / rowHeight) % 2 == 1;
        const Engine::Color32 c = odd ? Engine::Color32{236, 226, 205, 255} : Engine::Color32{250, 244, 230, 255};
        for (int x = 0; x < w; ++x) at(x, y) = c;
    }
    // The font is fetched only when rows are wanted. Without one the row loop does not run, so
    // write never sees a null font and the sheet keeps its stripes.
    Engine::GlyphRaster* font = withRows ? Engine::detail::DrawingFont() : nullptr;
    // Two fifths of a row, kept between 1 and 40 pixels: a row of 40 gives glyphs of 16, while a
    // row of 200 would give 80 and is held at 40.
    const int glyphHeight = std::max(1, std::min(rowHeight * 2 / 5, 40));
    // A line of dark ink from x, centred in its row.
    auto write = [&](const std::string& text, int x, int row) {
        const int top = row * rowHeight + (rowHeight - glyphHeight) / 2;
        for (char32_t ch : DecodeUtf8(text)) {
            // ASCII takes half a cell and other characters a full square one, so the pen moves by
            // a fixed step even when the font has no glyph.
            const int gw = ch < 0x80 ? glyphHeight / 2 : glyphHeight;
            const Engine::GlyphBox* g = font->Get(ch, gw, glyphHeight);
            for (int gy = 0; g != nullptr && gy < g->h; ++gy)
                for (int gx = 0; gx < g->w; ++gx) {
                    const int px = x + gx, py = top + gy;
                    // Ink outside the picture is dropped. Long names and very small textures rely
                    // on this, as at() does not check its range.
                    if (px < 0 || px >= w || py < 0 || py >= h) continue;
                    const int a = g->At(gx, gy);
                    Engine::Color32& c = at(px, py);
                    // Blends ink over the sheet by the glyph's coverage: 0 keeps the background
                    // and 255 gives pure ink. With coverage 128, background 250 and ink 70, the
                    // result is 159.
                    auto mix = [a](uint8_t bg, int ink) { return static_cast<uint8_t>((bg * (255 - a) + ink * a) / 255); };
                    c = Engine::Color32{mix(c.r, 70), mix(c.g, 50), mix(c.b, 30), 255};
                }
            x += gw;
        }
    };
    for (int row = 0; font != nullptr && row < kOpenDataRows && row < static_cast<int>(friendRanking.size()); ++row) {
        const Friend& f = friendRanking[static_cast<size_t>(row)];
        write(std::to_string(row + 1), w / 20, row);
        write(f.name, w / 6, row);
        const std::string value = std::to_string(f.value);
        // Right-aligned to one tenth from the edge, counting half a glyph height per digit. With w
        // = 300 and glyphs of 16, "1234" starts at 300 - 30 - 32 = 238 and ends at 270.
        write(value, w - w / 10 - static_cast<int>(value.size()) * (glyphHeight / 2), row);
    }
    picture->SetPixels32(pixels);
}

void StandinMiniGameHost::RequestSubscribeMessage(const std::vector<std::string>& tmplIds,
                                                  std::function<void(const std::string&, const TextMap&)> cb) {
    std::string ids;
    for (const std::string& id : tmplIds) ids += (ids.empty() ? "" : ",") + id;
    Used("subscribe", "templates " + ids);
    subscribeRequests.push_back(tmplIds);
    // The ids are captured by copy, since the caller's list may be gone when the answer is given.
    Later([cb, tmplIds, this] {
        if (!cb) return;
        TextMap answer = subscribeAnswer;
        // With no answer and no error set, each requested template is accepted. A set error goes
        // out with subscribeAnswer as it stands, even when that is empty.
        if (answer.empty() && subscribeErr.empty())
            for (const std::string& id : tmplIds) answer[id] = "accept";
        cb(subscribeErr, answer);
    });
}

void StandinMiniGameHost::GetSubscribeSetting(std::function<void(bool)> cb) {
    Used("subscribe setting");
    Later([cb, this] {
        if (cb) cb(subscribeMainSwitch);
    });
}

uint64_t StandinMiniGameHost::OnTouchSubscribe(std::function<void(int64_t, int32_t)> cb, int32_t subscribeType) {
    Used("touch subscribe", "type " + std::to_string(subscribeType));
    // Without a callback nothing is registered and the token is 0. Real tokens start at 1, so 0
    // can stand for no subscription.
    if (!cb) return 0;
    touchSubscribed.push_back(subscribeType);
    const uint64_t token = ++m_nextToken;
    m_touch[token] = {std::move(cb), subscribeType};
    return token;
}

void StandinMiniGameHost::OffTouchSubscribe(uint64_t token) {
    // Only a token that was still registered counts, so dropping the same one twice adds 1.
    if (m_touch.erase(token) > 0) ++touchUnsubscribed;
}

void StandinMiniGameHost::Touch(int64_t timeStamp) {
    // A listener may drop itself or others while it runs.
    std::vector<uint64_t> tokens;
    // The tokens are copied first: a listener added during this touch waits for the next one, and
    // one dropped before its turn is skipped by the lookup.
    for (const auto& [token, listener] : m_touch) tokens.push_back(token);
    for (uint64_t token : tokens) {
        auto it = m_touch.find(token);
        if (it == m_touch.end()) continue;
        // Calls a copy, because a listener that drops itself erases the stored function while it
        // is running.
        std::function<void(int64_t, int32_t)> cb = it->second.cb;
        cb(timeStamp, it->second.subscribeType);
    }
}

void StandinMiniGameHost::DoWXOpenPage(const std::string& openLink) {
    Used("game club page", openLink);
    openedPages.push_back(openLink);
    // The player comes back from the page: the host shows the game again.
    m_showDue = true;
}

void StandinMiniGameHost::GetWXGameClubData(const std::vector<int32_t>& typeLst, const std::vector<std::string>& subKeyLst,
                                            std::function<void(const std::string&, const std::string&, const std::string&)> cb) {
    Used("game club data", std::to_string(typeLst.size()) + " types");
    askedTypes.push_back(typeLst);
    // Both lists grow by one entry per request, so the same index in askedTypes and askedKeys
    // belongs to the same request.
    askedKeys.push_back(subKeyLst);
    Later([cb, this] {
        if (cb) cb(clubData, clubIv, clubSignature);
    });
}

void StandinMiniGameHost::ShareImageToGameCenter(const std::string& url, const std::string&, const std::string&,
                                                 const std::string&, const std::string&) {
    Used("game centre share", url);
    ++gameCenterShares;
}

void StandinMiniGameHost::ShareCanvasToGameCenter(int32_t, int32_t, int32_t width, int32_t height, int32_t, int32_t,
                                                  const std::string&, const std::string&, const std::string&,
                                                  const std::string&) {
    Used("game centre share", std::to_string(width) + "x" + std::to_string(height) + " canvas");
    ++gameCenterShares;
}

void StandinMiniGameHost::NavigateToMiniProgram(const std::string& appId, const std::string& path, const TextMap&) {
    Used("mini program", appId + path);
    openedPages.push_back(appId + path);
    // Leaving for another program ends in a return to the game as well, so the next Pump sends
    // on-show. Several such trips before one Pump give a single event.
    m_showDue = true;
}

void StandinMiniGameHost::OpenCustomerService() {
    Used("customer service");
    m_showDue = true;
}

void StandinMiniGameHost::Pump() {
    if (!m_launched) {
        // Set before the callback, so the launch query is reported once even if the game calls
        // Pump from inside it. It also comes ahead of any queued answer.
        m_launched = true;
        Used("launch query", std::to_string(launchQuery.size()) + " keys");
        MiniGameLib::OnShowShareResult(launchQuery);
    }
    std::vector<Action> due;
    // The queue is swapped out before it runs. Answers that queue further ones then do not change
    // the list being walked, and the new ones wait for the next Pump.
    due.swap(m_pending);
    for (Action& a : due)
        if (a) a();
    if (m_showDue) {
        // Checked after the answers, so a page opened by one of them is followed by on-show in
        // this same Pump. Clearing the flag before the callback keeps a page opened from within
        // on-show for the next one.
        m_showDue = false;
        ++showEvents;
        Used("on-show");
        MiniGameLib::MiniOnShowCallBack();
    }
}

}  // namespace WebGLMiniGame
