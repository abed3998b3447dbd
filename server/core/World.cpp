#include "server/core/World.h"

#include <algorithm>

#include "server/core/Reply.h"
#include "server/core/Store.h"
#include "server/core/TextChecks.h"

namespace crownlane::server {
namespace {

/// Ids differ across the worlds too, so that the battle servers can tell where a player is from.
constexpr int kIDsPerWorld = 100000;

}  // namespace

World::World(int index, Store& store) : m_Index(index), m_Store(store) {
    StoredWorld stored = store.Load(index, BaseID(), BaseID() + kIDsPerWorld - 1);
    for (Account& account : stored.m_Accounts) m_Accounts.emplace(account.m_Identity.m_ID, std::move(account));
    m_Damaged = std::move(stored.m_Damaged);
    m_HighestStoredID = std::max(stored.m_HighestID, stored.m_Record.m_HighestDepartedID);
    for (Clan& clan : stored.m_Clans) m_Clans.emplace(clan.m_Index, std::move(clan));
    m_Record = std::move(stored.m_Record);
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

bool World::NicknameTaken(std::string_view name, int exceptID) const {
    const NameForms forms(name);
    return FindIf([&forms, exceptID](const Account& player) {
        return player.m_Identity.m_ID != exceptID && !player.m_NickName.empty() &&
               forms.Meet(NameForms(player.m_NickName));
    });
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

void World::Depart(int userID) {
    Found(Find(userID));
    m_Departed.push_back(userID);
    int& highest = EditRecord().m_HighestDepartedID;
    highest = std::max(highest, userID);
}

std::vector<const Clan*> World::Clans() const {
    std::vector<const Clan*> clans;
    for (const auto& entry : m_Clans) clans.push_back(FindClan(entry.first));
    for (const auto& [index, clan] : m_ClanEdits) {
        if (!m_Clans.contains(index)) clans.push_back(&clan);
    }
    return clans;
}

const Clan* World::FindClan(int index) const {
    for (const auto* clans : {&m_ClanEdits, &m_Clans}) {
        if (const auto found = clans->find(index); found != clans->end()) return &found->second;
    }
    return nullptr;
}

const Clan* World::ClanOf(int userID) const {
    for (const Clan* clan : Clans()) {
        if (clan->Member(userID)) return clan;
    }
    return nullptr;
}

Clan& World::EditClan(int index) { return m_ClanEdits.try_emplace(index, Found(FindClan(index))).first->second; }

Clan& World::CreateClan() {
    const auto clans = Clans();
    const int index = clans.empty() ? 1 : clans.back()->m_Index + 1;
    Clan& clan = m_ClanEdits[index];
    clan.m_Index = index;
    return clan;
}

WorldRecord& World::EditRecord() {
    if (!m_RecordEdit) m_RecordEdit = m_Record;
    return *m_RecordEdit;
}

WorldChanges World::Changes() const {
    WorldChanges changes{.m_World = m_Index, .m_Departed = m_Departed};
    for (const auto& [id, account] : m_Edits) {
        const bool changed = !m_Accounts.contains(id) || m_Accounts.at(id) != account;
        if (changed && std::ranges::find(m_Departed, id) == m_Departed.end()) changes.m_Accounts.push_back(&account);
    }
    for (const auto& [index, clan] : m_ClanEdits) {
        if (!m_Clans.contains(index) || m_Clans.at(index) != clan) changes.m_Clans.push_back(&clan);
    }
    if (m_RecordEdit && *m_RecordEdit != m_Record) changes.m_Record = &*m_RecordEdit;
    return changes;
}

void World::Commit(const Wars* wars, World* alongside) {
    std::vector<WorldChanges> changes{Changes()};
    if (alongside) changes.push_back(alongside->Changes());
    if (wars || std::ranges::any_of(changes, [](const WorldChanges& world) { return !world.Empty(); })) {
        m_Store.Save(changes, wars);
    }
    Settle();
    if (alongside) alongside->Settle();
}

void World::Settle() {
    if (m_RecordEdit) m_Record = std::move(*m_RecordEdit);
    m_RecordEdit.reset();
    for (auto& [id, account] : m_Edits) m_Accounts[id] = std::move(account);
    for (auto& [index, clan] : m_ClanEdits) m_Clans[index] = std::move(clan);
    for (const int id : m_Departed) m_Accounts.erase(id);
    m_HighestStoredID = std::max(m_HighestStoredID, m_Record.m_HighestDepartedID);
    m_Edits.clear();
    m_ClanEdits.clear();
    m_Departed.clear();
}

}  // namespace crownlane::server
