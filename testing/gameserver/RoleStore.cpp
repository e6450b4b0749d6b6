/*
 * Keeps the roles in a map by account and carries them to and from one JSON file. Load asks
 * Inspect what stands at the path, parses the whole text into local maps and hands them to the
 * store only when each role has passed its checks. Content that does not read goes through
 * SetAside, while a path or file that cannot be used goes through Refuse, which clears the file
 * name so that Save then writes nothing. Save turns the map into text and leaves the replacing to
 * WriteWholeFile, on the path Load settled in m_target.
 */
#include "testing/gameserver/RoleStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/JsonParse.h"
#include "engine/UserFile.h"

namespace StandIn {

namespace fs = std::filesystem;

namespace {

// A roles file of a few thousand roles stays far below this.
constexpr uint64_t kMaxRolesFileBytes = 64u << 20;

// The link case serves callers that ask with symlink_status, SetAside and WriteWholeFile; Inspect
// follows a link before it asks. Types without a case of their own share the default.
std::string KindOf(fs::file_type type) {
    switch (type) {
        case fs::file_type::directory: return "a folder";
        case fs::file_type::fifo: return "a FIFO";
        case fs::file_type::character:
        case fs::file_type::block: return "a device";
        case fs::file_type::socket: return "a socket";
        case fs::file_type::symlink: return "a link";
        default: return "not a regular file";
    }
}

// A name quoted in an error: a file may hold names of any length.
std::string Quoted(const std::string& text) {
    // Counted in bytes: a name of 24 is shown whole, one of 25 as its first 24 followed by "...".
    constexpr size_t kShown = 24;
    return "\"" + (text.size() <= kShown ? text : text.substr(0, kShown) + "...") + "\"";
}

// What stands at the store's path: `target` is the regular file to read and replace (the path, or the
// file its link names), or, with `usable` false, `error` says why the store leaves the path alone.
struct Place {
    // Usable without exists means nothing stands there yet: Load then starts empty and the first
    // Save makes the file.
    bool usable = false;
    bool exists = false;
    std::string target;
    std::string error;
};

// Looks at the path itself first and follows it only when it is a link, so the error can tell a
// link from what it names. Nothing is opened here.
Place Inspect(const std::string& file) {
    Place place;
    std::error_code ec;
    const fs::file_type type = fs::symlink_status(file, ec).type();
    // Tested before ec, because a missing path may come back with ec set as well and is no error
    // here.
    if (type == fs::file_type::not_found) {
        place.usable = true;
        place.target = file;
        return place;
    }
    if (ec) {
        place.error = "cannot look at " + file + ": " + ec.message();
        return place;
    }
    if (type == fs::file_type::regular) {
        place.usable = place.exists = true;
        place.target = file;
        return place;
    }
    if (type != fs::file_type::symlink) {
        place.error = file + " is " + KindOf(type) + ", not a regular file; it is left as it is";
        return place;
    }
    // Resolves a whole chain of links to one path without links. The later rename then replaces
    // the named file and not the link; a link to nothing, or one in a loop, fails here.
    const fs::path named = fs::canonical(file, ec);
    if (ec) {
        place.error = file + " is a link that names no file (" + ec.message() + "); it is left as it is";
        return place;
    }
    const fs::file_type namedType = fs::status(named, ec).type();
    if (ec || namedType != fs::file_type::regular) {
        place.error = file + " is a link to " + named.string() + ", which is " + KindOf(namedType) +
                      ", not a regular file; both are left as they are";
        return place;
    }
    place.usable = place.exists = true;
    place.target = named.string();
    return place;
}

// One write may take only part of the text: of 10 bytes it may take 6, and the next turn offers
// the last 4 from offset 6. An interrupted call is tried again; a result of 0 counts as failure,
// so the loop cannot spin without progress.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool RoleStore::Usable(const std::string& file, std::string& error) {
    const Place place = Inspect(file);
    if (!place.usable) error = place.error;
    return place.usable;
}

// Returns false in each case, so callers can return its result directly. With m_file empty, later
// calls of Load and Save succeed without touching the disk.
bool RoleStore::Refuse(std::vector<std::string>& errors, std::string error) {
    errors.push_back(std::move(error) + "; the roles are kept only while the server runs");
    m_file.clear();
    m_target.clear();
    return false;
}

// True leaves m_file and m_target set, so the store goes on empty and the next Save makes a new
// file at the old place.
bool RoleStore::SetAside(std::vector<std::string>& errors) {
    const std::string aside = m_target + ".broken";
    std::error_code ec;
    const fs::file_type there = fs::symlink_status(aside, ec).type();
    if (there != fs::file_type::not_found && there != fs::file_type::regular) {
        return Refuse(errors, "cannot move the roles file aside: " + aside + " is " + KindOf(there) +
                                  ", not a regular file; both are left as they are");
    }
    // Replaces a regular ".broken" file from an earlier run, so only the latest one is kept.
    fs::rename(m_target, aside, ec);
    if (ec) return Refuse(errors, "cannot move the roles file aside: " + ec.message() + "; it is left as it is");
    errors.push_back("the roles file was moved aside to " + aside);
    return true;
}

bool RoleStore::Load(std::vector<std::string>& errors) {
    m_roles.clear();
    if (m_file.empty()) return true;
    const Place place = Inspect(m_file);
    if (!place.usable) return Refuse(errors, "roles file " + place.error);
    m_target = place.target;
    if (!place.exists) return true;
    std::string error;
    // Opened as the client opens the user's files: a FIFO or device put there meanwhile is refused too.
    std::optional<Engine::UserFile> file = Engine::UserFile::Open(m_target, UINT64_MAX, error);
    if (!file) return Refuse(errors, "roles file: " + error + "; it is left as it is");
    // Checked before ReadAll, so an oversized file is not read into memory. A file of exactly the
    // limit still passes.
    if (file->size() > kMaxRolesFileBytes) {
        errors.push_back("roles file " + m_file + " is too large");
        return SetAside(errors);
    }
    std::optional<Engine::Bytes> bytes = file->ReadAll(error);
    file.reset();
    if (!bytes) return Refuse(errors, "roles file: " + error + "; it is left as it is");
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    std::optional<nlohmann::json> j = Engine::ParseJson(text, error);
    // Valid JSON of another kind, such as [1, 2], leaves no parser error, hence the text of its
    // own.
    if (!j || !j->is_object()) {
        errors.push_back("unreadable roles file " + m_file + (error.empty() ? ": not an object" : ": " + error));
        return SetAside(errors);
    }
    // Filled apart from m_roles, so one bad account leaves the store empty and not half loaded.
    // The other two maps remember which account first used a role id or name, for the error text.
    std::map<uint32_t, PlayerModel> roles;
    std::map<uint64_t, uint32_t> ids;
    std::map<std::string, uint32_t> names;
    for (const auto& [key, value] : j->items()) {
        // Declared outside the try so the handler can still name the place; it stays "the
        // accounts" until the key has been read as a number.
        std::string where = "the accounts";
        try {
            const uint32_t uin = ReadUinKey(key, where);
            where = "account " + key;
            PlayerModel m = PlayerModel::FromJson(uin, value);
            if (m.roleId == 0) throw RoleFieldError("no role_id");
            if (auto [at, added] = ids.emplace(m.roleId, uin); !added) {
                throw RoleFieldError("role_id " + std::to_string(m.roleId) + " is account " + std::to_string(at->second) + "'s too");
            }
            // Empty names enter the map too, but are never reported as a clash.
            if (auto [at, added] = names.emplace(m.name, uin); !m.name.empty() && !added) {
                throw RoleFieldError("name " + Quoted(m.name) + " is account " + std::to_string(at->second) + "'s too");
            }
            roles[uin] = std::move(m);
        } catch (const RoleFieldError& e) {
            const std::string what = e.what();
            // Some errors already begin with the place, so it is added only when absent: "no
            // role_id" becomes "account 10001: no role_id".
            errors.push_back("roles file " + m_file + ": " + (what.starts_with(where) ? what : where + ": " + what));
            return SetAside(errors);
        }
    }
    m_roles = std::move(roles);
    return true;
}

bool WriteWholeFile(const std::string& path, const std::string& text, std::string& error) {
    const std::string temp = path + ".tmp";
    std::error_code ec;
    // What stands at either path may have changed since it was looked at: only regular files are replaced.
    for (const std::string* at : {&path, &temp}) {
        // Must come before the remove below, which would itself delete a link or a FIFO.
        const fs::file_type type = fs::symlink_status(*at, ec).type();
        if (type != fs::file_type::not_found && type != fs::file_type::regular) {
            error = *at + " is " + KindOf(type) + ", not a regular file; it is left as it is";
            return false;
        }
    }
    // A temporary file left by a run that stopped while writing; made anew so no link is followed.
    fs::remove(temp, ec);
    // O_EXCL makes the open fail if something has appeared at the name since the remove.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = "cannot make " + temp + ": " + std::strerror(errno);
        return false;
    }
    const bool written = WriteAll(fd, text);
    // close stands first in the condition so the descriptor is released even after a failed write;
    // its own failure counts as a failed write too.
    if (::close(fd) != 0 || !written) {
        error = "cannot write " + temp;
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, path, ec);
    if (ec) {
        error = "cannot replace " + path + ": " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool RoleStore::Save(std::vector<std::string>& errors) const {
    if (m_file.empty()) return true;
    nlohmann::json j = nlohmann::json::object();
    // Plain decimal keys without leading zeros, the form Load reads back.
    for (const auto& [uin, m] : m_roles) j[std::to_string(uin)] = m.ToJson();
    std::string error;
    if (WriteWholeFile(m_target, j.dump(1), error)) return true;
    errors.push_back("cannot write the roles file: " + error);
    return false;
}

PlayerModel* RoleStore::ByUin(uint32_t uin) {
    auto it = m_roles.find(uin);
    return it == m_roles.end() ? nullptr : &it->second;
}

const PlayerModel* RoleStore::ByUin(uint32_t uin) const {
    auto it = m_roles.find(uin);
    return it == m_roles.end() ? nullptr : &it->second;
}

// Walks the roles in order of uin, as the map has no index by role id.
PlayerModel* RoleStore::ByRoleId(uint64_t roleId) {
    for (auto& [uin, m] : m_roles) {
        if (m.roleId == roleId) return &m;
    }
    return nullptr;
}

// Compares exactly, so case matters. Load takes no account 0, so the default exceptUin exempts no
// loaded role.
bool RoleStore::NameTaken(std::string_view name, uint32_t exceptUin) const {
    for (const auto& [uin, m] : m_roles) {
        if (uin != exceptUin && m.name == name) return true;
    }
    return false;
}

// The reference, like the pointers from ByUin, stays valid while other accounts are added, since
// map entries do not move; Load clears them all. Role ids and names are not compared here, so
// callers check for clashes first: Load sets a file with a duplicate aside.
PlayerModel& RoleStore::Put(PlayerModel model) {
    const uint32_t uin = model.uin;
    return m_roles[uin] = std::move(model);
}

}  // namespace StandIn
