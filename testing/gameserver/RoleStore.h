#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "testing/gameserver/PlayerModel.h"

namespace StandIn {

// The stand-in game server's roles by account (uin), kept in a JSON file between runs: an object of
// decimal uin to the role's object (PlayerModel::ToJson). Written whole beside the file and renamed
// over it, so a reader never sees half a file.
class RoleStore {
public:
    // No file: the roles live as long as the store.
    explicit RoleStore(std::string file = {}) : m_file(std::move(file)) {}

    const std::string& File() const { return m_file; }
    // Reads the file when there is one. A file that does not read (bad JSON, a wrong type, too large)
    // is moved aside to "<file>.broken", so nothing in it is lost, and the store starts empty; each
    // problem is a line in `errors`.
    void Load(std::vector<std::string>& errors);
    // False, with a line in `errors`, when the file cannot be written; the old one then stays.
    bool Save(std::vector<std::string>& errors) const;

    PlayerModel* ByUin(uint32_t uin);
    const PlayerModel* ByUin(uint32_t uin) const;
    PlayerModel* ByRoleId(uint64_t roleId);
    // Another account's role has the name.
    bool NameTaken(std::string_view name, uint32_t exceptUin = 0) const;
    // Under the model's uin, replacing a role there.
    PlayerModel& Put(PlayerModel model);
    const std::map<uint32_t, PlayerModel>& All() const { return m_roles; }

private:
    std::string m_file;
    std::map<uint32_t, PlayerModel> m_roles;
};

}  // namespace StandIn
