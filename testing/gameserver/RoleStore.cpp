#include "testing/gameserver/RoleStore.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "engine/JsonParse.h"

namespace StandIn {

namespace {

// A roles file of a few thousand roles stays far below this.
constexpr std::uintmax_t kMaxRolesFileBytes = 64u << 20;

void SetAside(const std::string& file, std::vector<std::string>& errors) {
    std::error_code ec;
    std::filesystem::rename(file, file + ".broken", ec);
    errors.push_back(ec ? "cannot move the roles file aside: " + ec.message()
                        : "the roles file was moved aside to " + file + ".broken");
}

}  // namespace

void RoleStore::Load(std::vector<std::string>& errors) {
    m_roles.clear();
    if (m_file.empty()) return;
    std::error_code ec;
    if (!std::filesystem::exists(m_file, ec)) return;
    const std::uintmax_t size = std::filesystem::file_size(m_file, ec);
    if (ec || size > kMaxRolesFileBytes) {
        errors.push_back("roles file " + m_file + (ec ? " cannot be read" : " is too large"));
        return SetAside(m_file, errors);
    }
    std::ifstream in(m_file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    std::optional<nlohmann::json> j = Engine::ParseJson(text.str(), error);
    if (!j || !j->is_object()) {
        errors.push_back("unreadable roles file " + m_file + (error.empty() ? ": not an object" : ": " + error));
        return SetAside(m_file, errors);
    }
    std::map<uint32_t, PlayerModel> roles;
    for (const auto& [key, value] : j->items()) {
        try {
            size_t used = 0;
            const unsigned long uin = std::stoul(key, &used);
            if (used != key.size() || uin == 0 || uin > UINT32_MAX) throw std::invalid_argument("not an account");
            PlayerModel m = PlayerModel::FromJson(static_cast<uint32_t>(uin), value);
            if (m.roleId == 0) throw std::invalid_argument("no role id");
            roles[m.uin] = std::move(m);
        } catch (const std::exception& e) {
            errors.push_back("roles file " + m_file + ": role " + key + ": " + e.what());
            return SetAside(m_file, errors);
        }
    }
    m_roles = std::move(roles);
}

bool RoleStore::Save(std::vector<std::string>& errors) const {
    if (m_file.empty()) return true;
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [uin, m] : m_roles) j[std::to_string(uin)] = m.ToJson();
    const std::string temp = m_file + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc | std::ios::binary);
        out << j.dump(1);
        out.flush();
        if (!out.good()) {
            errors.push_back("cannot write " + temp);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, m_file, ec);
    if (ec) {
        errors.push_back("cannot replace " + m_file + ": " + ec.message());
        return false;
    }
    return true;
}

PlayerModel* RoleStore::ByUin(uint32_t uin) {
    auto it = m_roles.find(uin);
    return it == m_roles.end() ? nullptr : &it->second;
}

const PlayerModel* RoleStore::ByUin(uint32_t uin) const {
    auto it = m_roles.find(uin);
    return it == m_roles.end() ? nullptr : &it->second;
}

PlayerModel* RoleStore::ByRoleId(uint64_t roleId) {
    for (auto& [uin, m] : m_roles) {
        if (m.roleId == roleId) return &m;
    }
    return nullptr;
}

bool RoleStore::NameTaken(std::string_view name, uint32_t exceptUin) const {
    for (const auto& [uin, m] : m_roles) {
        if (uin != exceptUin && m.name == name) return true;
    }
    return false;
}

PlayerModel& RoleStore::Put(PlayerModel model) {
    const uint32_t uin = model.uin;
    return m_roles[uin] = std::move(model);
}

}  // namespace StandIn
