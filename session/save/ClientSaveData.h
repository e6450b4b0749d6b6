#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/app/Singleton.h"
#include "session/save/BaseClientData.h"

namespace KyvGame {

// The hash of the data path in a save key: two interleaved multiply-xor sums over the UTF-16 units,
// ending at a unit of value 0.
int32_t SaveKeyHash(std::string_view utf8);

// Hands out one live record per storage key, loading it on first use; the records live for the
// process (references stay valid across role switches).
class ClientSaveData : public Singleton<ClientSaveData> {
public:
    // A role-scoped record asked for without a logged-in role is a caller error: it gets a detached
    // default record, logged, that is neither kept nor saved.
    template <class T>
    T& GetSaveData() {
        std::optional<std::string> key = GetDataKey<T>();
        if (!key) return Detached<T>();
        if (BaseClientData* found = Find(*key)) return static_cast<T&>(*found);
        auto record = std::make_unique<T>();
        T& ref = *record;
        ref.Init(*key);
        Add(*key, std::move(record));
        return ref;
    }

    // Hash of the data path, device id, class name, and for role-scoped types the role id; none for a
    // role-scoped type without a logged-in role.
    template <class T>
    std::optional<std::string> GetDataKey() const {
        return BuildKey(T::kSaveName, T::kPerRole);
    }

    void SaveAllData();
    size_t Count() const { return m_order.size(); }
    // Forgets every record (tests).
    void Clear();

private:
    static std::optional<std::string> BuildKey(std::string_view className, bool perRole);
    BaseClientData* Find(const std::string& key) const;
    void Add(const std::string& key, std::unique_ptr<BaseClientData> record);

    template <class T>
    T& Detached() {
        static T record;
        record = T();
        return record;
    }

    std::unordered_map<std::string, std::unique_ptr<BaseClientData>> m_dictSaveData;
    std::vector<std::string> m_order;
};

// Seals the stored password with AES-256-GCM under a key kept in the run root's persistent folder.
namespace PasswordSeal {
// "gcm1:" and the base64 of nonce, text and tag; nothing when the key cannot be made.
std::optional<std::string> Seal(std::string_view plain);
// Nothing for a text that is not sealed with the current key.
std::optional<std::string> Unseal(std::string_view sealed);
}  // namespace PasswordSeal

}  // namespace KyvGame
