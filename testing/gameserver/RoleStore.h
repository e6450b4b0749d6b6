#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "testing/gameserver/PlayerModel.h"

namespace StandIn {

// Writes `text` beside `path` ("<path>.tmp") and renames it over the path, so a reader never sees half
// a file. Only a regular file is replaced: anything else at either name (a FIFO, a device, a folder, a
// link) is refused, with the reason in `error`, and left as it is; the temporary file is made anew, so
// no link is followed.
bool WriteWholeFile(const std::string& path, const std::string& text, std::string& error);

// The stand-in game server's roles by account (uin), kept in a JSON file between runs: an object of
// decimal uin to the role's object (PlayerModel::ToJson). Written whole beside the file and renamed
// over it, so a reader never sees half a file. The store reads, renames and replaces only a regular
// file (through a link, the file the link names): a FIFO, a device, a folder or a link to one of them
// at the path is refused and left as it is.
class RoleStore {
public:
    // No file: the roles live as long as the store.
    explicit RoleStore(std::string file = {}) : m_file(std::move(file)), m_target(m_file) {}

    // The file the roles are kept in; empty when there is none or Load refused the one given.
    const std::string& File() const { return m_file; }
    // Whether the store may keep its roles at this path: nothing stands there yet, or a regular file
    // (or a link to one). False with the reason otherwise.
    static bool Usable(const std::string& file, std::string& error);
    // Reads the file when there is one. A file that does not read (bad JSON, a wrong type, a number
    // outside its field's range, a key that is not a number, a role id or name twice, too large) is
    // moved aside to "<file>.broken", so nothing in it is lost, and the store starts empty; each
    // problem is a line in `errors`. False when the path is not Usable, or the file cannot be opened
    // or moved aside: the store then keeps no file (File() is empty) and touches nothing there.
    bool Load(std::vector<std::string>& errors);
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
    // Keeps no file from now on.
    bool Refuse(std::vector<std::string>& errors, std::string error);
    bool SetAside(std::vector<std::string>& errors);

    std::string m_file;
    // The regular file read and replaced: m_file, or the file its link names.
    std::string m_target;
    std::map<uint32_t, PlayerModel> m_roles;
};

}  // namespace StandIn
