#include "server/core/World.h"

#include <algorithm>

#include "server/core/Reply.h"
#include "server/core/Store.h"

namespace crownlane::server {
namespace {

/// Ids differ across the worlds too, so that the battle servers can tell where a player is from.
constexpr int kIDsPerWorld = 100000;

}  // namespace

World::World(int index, Store& store) : m_Index(index), m_Store(store) {
    StoredWorld stored = store.Load(index, BaseID(), BaseID() + kIDsPerWorld - 1);
    for (Account& account : stored.m_Accounts) m_Accounts.emplace(account.m_Identity.m_ID, std::move(account));
    m_Damaged = std::move(stored.m_Damaged);
    m_HighestStoredID = stored.m_HighestID;
}

int World::IndexOf(int userID) { return userID / kIDsPerWorld - 1; }

int World::BaseID() const { return (m_Index + 1) * kIDsPerWorld; }

std::vector<const Account*> World::Players() const {
    std::vector<const Account*> players;
    for (const auto& entry : m_Accounts) players.push_back(Find(entry.first));
    for (const auto& [id, account] : m_Edits) {
        if (!m_Accounts.contains(id)) players.push_back(&account);
    }
    return players;
}

const Account* World::Find(int userID) const {
    for (const auto* accounts : {&m_Edits, &m_Accounts}) {
        if (const auto found = accounts->find(userID); found != accounts->end()) return &found->second;
    }
    return nullptr;
}

const Account* World::FindIf(const std::function<bool(const Account&)>& matches) const {
    for (const Account* player : Players()) {
        if (matches(*player)) return player;
    }
    return nullptr;
}

bool World::NicknameTaken(std::string_view name) const {
    return FindIf([name](const Account& player) { return player.m_NickName == name; });
}

const DamagedAccount* World::FindDamaged(std::string_view credential) const {
    const auto found =
        std::ranges::find_if(m_Damaged, [credential](const auto& damaged) { return damaged.Holds(credential); });
    return found == m_Damaged.end() ? nullptr : &*found;
}

Account& World::Edit(int userID) { return m_Edits.try_emplace(userID, Found(Find(userID))).first->second; }

Account& World::Create() {
    int highest = std::max(m_HighestStoredID, BaseID());
    for (const auto* accounts : {&m_Edits, &m_Accounts}) {
        for (const auto& entry : *accounts) {
            if (IndexOf(entry.first) == m_Index) highest = std::max(highest, entry.first);
        }
    }
    const int id = highest + 1;
    Require(IndexOf(id) == m_Index);
    Account& account = m_Edits[id];
    account.m_Identity.m_ID = id;
    return account;
}

void World::Commit() {
    std::vector<const Account*> changed;
    for (const auto& [id, account] : m_Edits) {
        if (!m_Accounts.contains(id) || m_Accounts.at(id) != account) changed.push_back(&account);
    }
    if (!changed.empty()) m_Store.Save(m_Index, changed);
    for (auto& [id, account] : m_Edits) m_Accounts[id] = std::move(account);
    m_Edits.clear();
}

}  // namespace crownlane::server
