/*
 * Stores local save records as JSON under keys built from the install path, device, class name
 * and, where needed, role. A record loads itself when it is first handed out and writes itself
 * back on Save, both through one storage switch. ClientSaveData owns the live records and
 * remembers the order in which they were added. The password functions at the end work apart from
 * the records: they encrypt a text under a key file created on first use and open it again.
 */
#include "session/save/ClientSaveData.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>

#include "core/app/DLogger.h"
#include "core/services/DPlatform.h"
#include "core/util/Utf16.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Prefs.h"
#include "platform/minigame/MiniGameLib.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"

namespace KyvGame {

// Even positions feed h1 and odd ones h2, in unsigned arithmetic so that overflow wraps. For "a",
// h1 = (5381 * 33) ^ 97 = 177604, h2 stays 5381 and the result is 372029373. The hash is part of
// each storage key, so any change to it makes existing records unreachable.
int32_t SaveKeyHash(std::string_view utf8) {
    const std::u16string units = Utf8ToUtf16(utf8);
    uint32_t h1 = 5381;
    uint32_t h2 = 5381;
    for (size_t i = 0; i < units.size(); ++i) {
        const uint32_t unit = units[i];
        if (unit == 0) break;
        if (i % 2 == 0) {
            h1 = (h1 * 33u) ^ unit;
        } else {
            h2 = (h2 * 33u) ^ unit;
        }
    }
    return static_cast<int32_t>(h1 + h2 * 1566083941u);
}

namespace {

// Get and Set both ask this, so a record is read from the same store it was written to.
bool UseMiniGameStorage() {
    return WebGLMiniGame::MiniGameLib::IsMiniGame() && !WukGame::DPlatform::IsInstantGame();
}

}  // namespace

std::string SaveStorage::Get(const std::string& key) {
    if (UseMiniGameStorage()) return WebGLMiniGame::MiniGameLib::GetStorageSync(key);
    return Engine::Prefs::GetString(key);
}

void SaveStorage::Set(const std::string& key, const std::string& text) {
    if (UseMiniGameStorage()) {
        WebGLMiniGame::MiniGameLib::SetStorageSync(key, text);
        return;
    }
    Engine::Prefs::SetString(key, text);
    // A failed flush is only logged; the caller gets no sign of it.
    if (!Engine::Prefs::Save()) DLogger::Error("save record {0}: the settings could not be written", key);
}

void BaseClientData::Init(std::string configName) {
    // The key has to be in place before Load, which returns at once for an empty one.
    m_configName = std::move(configName);
    Load();
}

void BaseClientData::Load() {
    if (m_configName.empty()) return;
    const std::string text = SaveStorage::Get(m_configName);
    if (text.empty()) return;
    WukGame::DJsonDataPtr tree = WukGame::DJson::Deserialize(text);
    if (!tree) return;
    try {
        Deserialize(*tree);
    } catch (const WukGame::DJsonTypeError& e) {
        DLogger::Error("save record {0} unreadable, defaults kept: {1}", m_configName, std::string(e.what()));
        // Deserialize may have filled some fields before it threw; the reset keeps a half-read
        // record from being used or saved.
        ResetToDefaults();
    }
}

void BaseClientData::Save() {
    // A detached record has no key and is never stored.
    if (m_configName.empty()) return;
    WukGame::DJsonData node;
    Serialize(node);
    std::optional<std::string> text = WukGame::DJson::Serialize(node);
    if (!text || text->empty()) return;
    SaveStorage::Set(m_configName, *text);
}

// The result serves both as map key and as storage key. The parts are joined without separators,
// and changing their order or content would orphan stored records.
std::optional<std::string> ClientSaveData::BuildKey(std::string_view className, bool perRole) {
    std::string key = std::to_string(SaveKeyHash(Engine::Application::dataPath()));
    key += Engine::SystemInfo::deviceUniqueIdentifier();
    key += className;
    if (perRole) {
        PlayerData* player = DataCenterSys::HasInstance() ? DataCenterSys::Instance().CurPlayerData() : nullptr;
        if (player == nullptr) {
            DLogger::Error("save record {0} belongs to a role, but no role is logged in", std::string(className));
            return std::nullopt;
        }
        key += std::to_string(player->roleid);
    }
    return key;
}

BaseClientData* ClientSaveData::Find(const std::string& key) const {
    auto it = m_dictSaveData.find(key);
    return it == m_dictSaveData.end() ? nullptr : it->second.get();
}

// emplace keeps an existing record while the key is still appended to m_order, so the key must be
// new. GetSaveData ensures this by calling Find first.
void ClientSaveData::Add(const std::string& key, std::unique_ptr<BaseClientData> record) {
    m_dictSaveData.emplace(key, std::move(record));
    m_order.push_back(key);
}

void ClientSaveData::SaveAllData() {
    // at() throws for an unknown key; Add and Clear change the map and the order list together to
    // keep them matched.
    for (const std::string& key : m_order) m_dictSaveData.at(key)->Save();
}

// Destroys the records, so references handed out by GetSaveData are invalid afterwards.
void ClientSaveData::Clear() {
    m_dictSaveData.clear();
    m_order.clear();
}

namespace PasswordSeal {
namespace {

constexpr std::string_view kPrefix = "gcm1:";
constexpr size_t kKeySize = 32;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

std::filesystem::path KeyPath() { return std::filesystem::path(Engine::Application::persistentDataPath()) / "save_seal.key"; }

// Gives the stored key, or with create makes one when there is no file of exactly 32 bytes. A text
// sealed under an earlier key cannot be opened with a new one.
std::optional<std::array<unsigned char, kKeySize>> LoadKey(bool create) {
    std::array<unsigned char, kKeySize> key{};
    // A first run has no key yet: that is not an error.
    std::optional<Engine::Bytes> bytes;
    if (Engine::Files::Exists(KeyPath())) bytes = Engine::Files::ReadAllBytes(KeyPath());
    if (bytes) {
        if (bytes->size() == kKeySize) {
            std::copy(bytes->begin(), bytes->end(), key.begin());
            return key;
        }
    }
    if (!create) return std::nullopt;
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) return std::nullopt;
    // The key is returned only once it is on disk; otherwise a text could be sealed with a key
    // that is lost at exit.
    if (!Engine::Files::WriteAtomic(KeyPath(), key.data(), key.size())) return std::nullopt;
    return key;
}

std::string Base64(const std::vector<unsigned char>& data) {
    // Four characters for each started group of 3 bytes: 28 bytes give 4 * (30 / 3) = 40.
    // EVP_EncodeBlock also writes a terminating zero, which falls on the string's own terminator.
    std::string out(4 * ((data.size() + 2) / 3), '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(), static_cast<int>(data.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::optional<std::vector<unsigned char>> Unbase64(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    std::vector<unsigned char> out(text.size() / 4 * 3);
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as data: 40 characters ending in "==" report 30 bytes, of
    // which 28 are real. The double sign is tested first because such a text also ends with a
    // single one.
    size_t size = static_cast<size_t>(n);
    if (text.ends_with("==")) size -= 2;
    else if (text.ends_with("=")) size -= 1;
    out.resize(size);
    return out;
}

}  // namespace

std::optional<std::string> Seal(std::string_view plain) {
    std::optional<std::array<unsigned char, kKeySize>> key = LoadKey(true);
    if (!key) return std::nullopt;
    // Layout is nonce, encrypted text, tag; GCM keeps the text's length. The nonce is drawn anew
    // each time, as GCM must not reuse one under the same key.
    std::vector<unsigned char> out(kNonceSize + plain.size() + kTagSize);
    if (RAND_bytes(out.data(), kNonceSize) != 1) return std::nullopt;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (ctx == nullptr) return std::nullopt;
    int len = 0;
    // The chain stops at the first failing step. The tag can be fetched only after the final call
    // has completed it.
    bool ok = EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, key->data(), out.data()) == 1 &&
              EVP_EncryptUpdate(ctx, out.data() + kNonceSize, &len, reinterpret_cast<const unsigned char*>(plain.data()),
                                static_cast<int>(plain.size())) == 1 &&
              EVP_EncryptFinal_ex(ctx, out.data() + kNonceSize + len, &len) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTagSize, out.data() + kNonceSize + plain.size()) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return std::nullopt;
    return std::string(kPrefix) + Base64(out);
}

std::optional<std::string> Unseal(std::string_view sealed) {
    if (!sealed.starts_with(kPrefix)) return std::nullopt;
    std::optional<std::vector<unsigned char>> data = Unbase64(sealed.substr(kPrefix.size()));
    // Below 28 bytes there is no room for nonce and tag, and textSize would wrap around; exactly
    // 28 is a sealed empty text.
    if (!data || data->size() < kNonceSize + kTagSize) return std::nullopt;
    // No key is created here, since a new one could not open an existing text.
    std::optional<std::array<unsigned char, kKeySize>> key = LoadKey(false);
    if (!key) return std::nullopt;
    const size_t textSize = data->size() - kNonceSize - kTagSize;
    std::string plain(textSize, '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (ctx == nullptr) return std::nullopt;
    int len = 0;
    // The tag is set before the final call, which verifies it. Until that succeeds the decrypted
    // bytes are unproven, so a changed text or another key yields nothing.
    bool ok = EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, key->data(), data->data()) == 1 &&
              EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(plain.data()), &len, data->data() + kNonceSize,
                                static_cast<int>(textSize)) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTagSize, data->data() + kNonceSize + textSize) == 1 &&
              EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(plain.data()) + len, &len) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return std::nullopt;
    return plain;
}

}  // namespace PasswordSeal

}  // namespace KyvGame
