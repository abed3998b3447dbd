/*
 * Keeps one world's accounts, clans and record in memory, with pending edits held apart from the
 * settled state. Commands change only the pending side; Commit collects the differences through
 * Changes, hands them to the store, and lets Settle move them into the settled maps. The indexes
 * by credential, name, mark and clan member cover the settled state alone, so a lookup through
 * them skips whatever has a pending edit and examines the edits one by one. References to pending
 * edits end at the next Settle.
 */
#include "server/core/World.h"

#include <algorithm>
#include <limits>
#include <queue>
#include <unordered_set>

#include "protocol/Cipher.h"
#include "server/core/Clan.h"
#include "server/core/Reply.h"
#include "server/core/Store.h"
#include "server/core/TextChecks.h"

namespace crownlane::server {
namespace {

/// Ids differ across the worlds too, so that the battle servers can tell where a player is from.
constexpr int kIDsPerWorld = 100000;

/// The account's lowest key from `lowest` to `highest`, if it has one.
std::optional<std::int64_t> KeyWithin(const Mark& keyOf, const Account& account, std::int64_t lowest,
                                      std::int64_t highest) {
    // An account may have several keys for one mark. With keys 3, 8 and 12 and a range from 5 to
    // 20 the answer is 8; with none inside it stays empty.
    std::optional<std::int64_t> within;
    for (const std::int64_t key : keyOf(account)) {
        if (key >= lowest && key <= highest && (!within || key < *within)) within = key;
    }
    return within;
}

int IDOf(const Account* account) { return account->m_Identity.m_ID; }

// Compares just the fields that CredentialsOf reads. A field added there must be added here too,
// or Settle would keep outdated entries in m_Credentials.
bool SignsInAlike(const Account& one, const Account& other) {
    return one.m_Identity.m_Credential == other.m_Identity.m_Credential &&
           one.m_Identity.m_SecurityCode == other.m_Identity.m_SecurityCode;
}

}  // namespace

/// The fingerprints that sign in to the account: that of its id, and that of its security code.
std::vector<std::string> CredentialsOf(const Account& account) {
    std::vector<std::string> credentials;
    const Identity& identity = account.m_Identity;
    // Blank ones are left out, or all accounts without one would share an entry.
    if (!identity.m_Credential.empty()) credentials.push_back(identity.m_Credential);
    // The code is fingerprinted here, so a lookup by code must pass its fingerprint, not the code.
    if (!identity.m_SecurityCode.empty()) credentials.push_back(Fingerprint(identity.m_SecurityCode));
    return credentials;
}

World::World(int index, Store& store, std::map<std::string, Mark, std::less<>> marks)
    : m_Index(index), m_Store(store), m_Marks(std::move(marks)) {
    StoredWorld stored = store.Load(index, BaseID(), BaseID() + kIDsPerWorld - 1);
    for (Account& account : stored.m_Accounts) {
        // Indexing reads the account, so it comes before the move into the map.
        Index(account);
        const int id = account.m_Identity.m_ID;
        m_Stored[id] = &m_Accounts.emplace(id, std::move(account)).first->second;
    }
    m_Damaged = std::move(stored.m_Damaged);
    // The record remembers ids whose accounts have left, so that Create starts above them as well.
    m_HighestStoredID = std::max(stored.m_HighestID, stored.m_Record.m_HighestDepartedID);
    for (Clan& clan : stored.m_Clans) IndexClan(m_Clans.emplace(clan.m_Index, std::move(clan)).first->second);
    m_Record = std::move(stored.m_Record);
    for (const auto& [index, clan] : m_Clans) FileClanName(clan);
}

// Undoes BaseID: 100001 / 100000 - 1 is world 0, and 299999 is world 1. An id from 0 to 99999
// gives -1, which is no world.
int World::IndexOf(int userID) { return userID / kIDsPerWorld - 1; }

int World::BaseID() const { return (m_Index + 1) * kIDsPerWorld; }

std::vector<const Account*> World::Players() const {
    std::vector<const Account*> players;
    // Find returns the edited copy where there is one, so a stored player appears once and as he
    // now is.
    for (const auto& entry : m_Accounts) players.push_back(Find(entry.first));
    for (const auto& [id, account] : m_Edits) {
        if (!m_Accounts.contains(id)) players.push_back(&account);
    }
    return players;
}

std::vector<const Account*> World::SeededPlayers() const {
    std::vector<const Account*> seeded;
    for (const int id : m_Seeded) {
        // An edit may change whether a player counts as seeded, so an edited one is judged below
        // by his edit.
        if (!m_Edits.contains(id)) seeded.push_back(m_Stored.at(id));
    }
    for (const auto& [id, account] : m_Edits) {
        if (IsSeededPlayer(account)) seeded.push_back(&account);
    }
    std::ranges::sort(seeded, {}, [](const Account* player) { return player->m_Identity.m_ID; });
    return seeded;
}

std::vector<const Account*> World::Marked(std::string_view mark, const Mark& keyOf, std::int64_t lowest,
                                          std::int64_t highest) const {
    return FirstMarked(mark, keyOf, lowest, highest, std::numeric_limits<size_t>::max());
}

std::vector<const Account*> World::FirstMarked(std::string_view mark, const Mark& keyOf, std::int64_t lowest,
                                               std::int64_t highest, size_t count, const Takes& takes) const {
    std::vector<const Account*> marked;
    const auto taken = [&takes](const Account& account) { return !takes || takes(account); };
    const auto found = m_Marked.find(mark);
    // A mark that is not in m_Marks has no index, so the keys of every player are worked out on
    // the spot.
    if (!m_Marks.contains(mark)) {
        for (const Account* player : Players()) {
            if (marked.size() < count && KeyWithin(keyOf, *player, lowest, highest) && taken(*player)) {
                marked.push_back(player);
            }
        }
        return marked;
    }
    if (found != m_Marked.end()) {
        // The stored accounts of each key lie by rising id: the runs of the keys are merged.
        using Entry = std::set<std::pair<std::int64_t, int>>::const_iterator;
        const auto& byKey = found->second.m_ByKey;
        std::vector<std::pair<Entry, Entry>> runs;
        // Each run covers one key. Entries (5, 100001), (5, 100004) and (7, 100002) make two runs,
        // which merge to 100001, 100002, 100004.
        for (auto run = byKey.lower_bound({lowest, std::numeric_limits<int>::min()});
             run != byKey.end() && run->first <= highest;) {
            const auto end = byKey.upper_bound({run->first, std::numeric_limits<int>::max()});
            runs.emplace_back(run, end);
            run = end;
        }
        const auto later = [&runs](size_t a, size_t b) { return runs[a].first->second > runs[b].first->second; };
        std::priority_queue<size_t, std::vector<size_t>, decltype(later)> next(later);
        for (size_t run = 0; run < runs.size(); ++run) next.push(run);
        std::unordered_set<int> seen;
        while (!next.empty() && marked.size() < count) {
            const size_t run = next.top();
            // The run leaves the queue before its iterator moves: the queue orders runs by the id
            // they stand on, and changing that inside it would break the order.
            next.pop();
            const int id = runs[run].first->second;
            if (++runs[run].first != runs[run].second) next.push(run);
            // An account with several keys in the range lies in several runs but is taken once.
            if (m_Edits.contains(id) || !seen.insert(id).second) continue;
            if (const Account* account = m_Stored.at(id); taken(*account)) marked.push_back(account);
        }
    }
    for (const auto& [id, account] : m_Edits) {
        if (KeyWithin(keyOf, account, lowest, highest) && taken(account)) marked.push_back(&account);
    }
    std::ranges::sort(marked, {}, IDOf);
    // The stored side may stop at `count` because all matching edits are added before the cut.
    // With a count of 2, stored 100003, 100005 and 100009 and an edited 100004, the list is
    // 100003, 100005 and 100004; sorted and cut, it leaves 100003 and 100004.
    if (marked.size() > count) marked.resize(count);
    return marked;
}

// The lowest key leads, and the lower id wins a tie. Both sides are gathered first and ranked
// together at the end.
std::vector<const Account*> World::Leading(std::string_view mark, const Mark& keyOf, size_t count) const {
    constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();
    std::vector<std::pair<std::int64_t, const Account*>> leading;
    if (!m_Marks.contains(mark)) {
        for (const Account* player : Players()) {
            if (const auto key = KeyWithin(keyOf, *player, kLowest, kHighest)) leading.emplace_back(*key, player);
        }
    } else if (const auto found = m_Marked.find(mark); found != m_Marked.end()) {
        std::unordered_set<int> seen;
        for (const auto& [key, id] : found->second.m_ByKey) {
            // Keys come in rising order, so the first entry of an account holds its lowest key,
            // and its later ones are passed over. Only stored accounts count towards the limit;
            // edits can push them down but never make a further stored one necessary.
            if (seen.size() == count) break;
            if (!m_Edits.contains(id) && seen.insert(id).second) leading.emplace_back(key, m_Stored.at(id));
        }
    }
    if (m_Marks.contains(mark)) {
        for (const auto& [id, account] : m_Edits) {
            if (const auto key = KeyWithin(keyOf, account, kLowest, kHighest)) leading.emplace_back(*key, &account);
        }
    }
    std::ranges::sort(leading, {}, [](const auto& entry) { return std::pair(entry.first, IDOf(entry.second)); });
    std::vector<const Account*> players;
    for (size_t place = 0; place < std::min(count, leading.size()); ++place) players.push_back(leading[place].second);
    return players;
}

const Account* World::FindByCredential(std::string_view fingerprint) const {
    const Account* found = nullptr;
    const auto consider = [&found](const Account& account) {
        // Several accounts may share a credential; the lowest id wins, whether it is stored or
        // edited.
        if (!found || account.m_Identity.m_ID < found->m_Identity.m_ID) found = &account;
    };
    for (auto [entry, end] = m_Credentials.equal_range(fingerprint); entry != end; ++entry) {
        if (!m_Edits.contains(entry->second)) consider(*m_Stored.at(entry->second));
    }
    for (const auto& [id, account] : m_Edits) {
        if (std::ranges::count(CredentialsOf(account), fingerprint) > 0) consider(account);
    }
    return found;
}

// Without `credentials` the sign-in entries are left as they are, which is right only if Unindex
// was called with the same flag and the ways in have not changed.
void World::Index(const Account& account, bool credentials) {
    const int id = account.m_Identity.m_ID;
    if (IsSeededPlayer(account)) m_Seeded.insert(id);
    if (credentials) {
        for (std::string& credential : CredentialsOf(account)) m_Credentials.emplace(std::move(credential), id);
    }
    m_Names.File(id, account.m_NickName);
    for (const auto& [name, keyOf] : m_Marks) {
        Mark::Keys keys = keyOf(account);
        if (keys.empty()) continue;
        Marks& marked = m_Marked[name];
        for (const std::int64_t key : keys) marked.m_ByKey.emplace(key, id);
        // The keys are kept as filed, so that Unindex erases exactly these without asking the mark
        // again.
        marked.m_KeyOf[id] = std::move(keys);
    }
}

// Takes the settled account, before it is overwritten, since its old credentials are the ones to
// remove. Names are left alone here: Index files the new one, and Settle sees to those who depart.
void World::Unindex(const Account& account, bool credentials) {
    const int userID = account.m_Identity.m_ID;
    m_Seeded.erase(userID);
    for (const std::string& credential : credentials ? CredentialsOf(account) : std::vector<std::string>()) {
        for (auto [entry, end] = m_Credentials.equal_range(credential); entry != end; ++entry) {
            if (entry->second != userID) continue;
            // Erasing ends the iterator, so the loop must stop here. Another account's entry under
            // the same credential stays.
            m_Credentials.erase(entry);
            break;
        }
    }
    for (auto& [name, marked] : m_Marked) {
        if (const auto found = marked.m_KeyOf.find(userID); found != marked.m_KeyOf.end()) {
            for (const std::int64_t key : found->second) marked.m_ByKey.erase({key, userID});
            marked.m_KeyOf.erase(found);
        }
    }
}

// An edit hides the stored account. The result is null for an unknown id.
const Account* World::Find(int userID) const {
    if (const auto edited = m_Edits.find(userID); edited != m_Edits.end()) return &edited->second;
    const auto stored = m_Stored.find(userID);
    return stored == m_Stored.end() ? nullptr : stored->second;
}

const Account* World::FindIf(const std::function<bool(const Account&)>& matches) const {
    for (const Account* player : Players()) {
        if (matches(*player)) return player;
    }
    return nullptr;
}

bool World::NicknameTaken(std::string_view name, int exceptID) const {
    const NameForms forms(name);
    for (const int id : m_Names.Meeting(forms)) {
        // The index knows the stored name, which an edited player may have given up; his present
        // name is compared below.
        if (id != exceptID && !m_Edits.contains(id)) return true;
    }
    return std::ranges::any_of(m_Edits, [&forms, exceptID](const auto& edit) {
        const Account& player = edit.second;
        // Players without a name yet do not block one another.
        return player.m_Identity.m_ID != exceptID && !player.m_NickName.empty() &&
               forms.Meet(NameForms(player.m_NickName));
    });
}

bool World::ClanNameTaken(std::string_view name) const {
    const NameForms forms(name);
    if (std::ranges::any_of(m_ClanNames.Meeting(forms), [this](int index) { return !m_ClanEdits.contains(index); })) {
        return true;
    }
    return std::ranges::any_of(m_ClanEdits, [&forms](const auto& edit) {
        return edit.second.IsOpen() && forms.Meet(NameForms(edit.second.m_Name));
    });
}

void World::FileClanName(const Clan& clan) { m_ClanNames.File(clan.m_Index, clan.IsOpen() ? clan.m_Name : ""); }

const DamagedAccount* World::FindDamaged(std::string_view credential) const {
    const auto found =
        std::ranges::find_if(m_Damaged, [credential](const auto& damaged) { return damaged.Holds(credential); });
    return found == m_Damaged.end() ? nullptr : &*found;
}

// The first call copies the account into the edits; later calls before Settle give that same copy,
// with its changes kept.
Account& World::Edit(int userID) { return m_Edits.try_emplace(userID, Found(Find(userID))).first->second; }

Account& World::Create() {
    int highest = std::max(m_HighestStoredID, BaseID());
    for (const auto* accounts : {&m_Edits, &m_Accounts}) {
        // The highest id of the world's own range.
        const auto above = accounts->lower_bound(BaseID() + kIDsPerWorld);
        // The map may also hold accounts with ids of other worlds' ranges. In world 0 with 100007
        // and 200003, the search for 200000 stops at 200003, and the one before it, 100007,
        // counts.
        if (above != accounts->begin() && IndexOf(std::prev(above)->first) == m_Index) {
            highest = std::max(highest, std::prev(above)->first);
        }
    }
    const int id = highest + 1;
    // After 199999 world 0 is full: 200000 would belong to world 1. The check comes before the
    // insertion, so no account is made under such an id.
    Require(IndexOf(id) == m_Index);
    Account& account = m_Edits[id];
    account.m_Identity.m_ID = id;
    return account;
}

// The account stays in the maps, and Find still returns it, until Settle removes it.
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
    // Edits are searched first, so that an edited clan hides its stored form.
    for (const auto* clans : {&m_ClanEdits, &m_Clans}) {
        if (const auto found = clans->find(index); found != clans->end()) return &found->second;
    }
    return nullptr;
}

const Clan* World::ClanOf(int userID) const {
    const Clan* found = nullptr;
    const auto consider = [&found, userID](const Clan& clan) {
        if (clan.Member(userID) && (!found || clan.m_Index < found->m_Index)) found = &clan;
    };
    for (auto [entry, end] = m_ClansOf.equal_range(userID); entry != end; ++entry) {
        // An edited clan may have lost or gained this member, so it is judged by its edit in the
        // loop below.
        if (!m_ClanEdits.contains(entry->second)) consider(m_Clans.at(entry->second));
    }
    for (const auto& [index, clan] : m_ClanEdits) consider(clan);
    return found;
}

void World::IndexClan(const Clan& clan) {
    for (const ClanMember& member : clan.m_Members) m_ClansOf.emplace(member.m_UserID, clan.m_Index);
}

void World::UnindexClan(const Clan& clan) {
    for (const ClanMember& member : clan.m_Members) {
        for (auto [entry, end] = m_ClansOf.equal_range(member.m_UserID); entry != end; ++entry) {
            if (entry->second != clan.m_Index) continue;
            // A player may have entries for several clans; only this clan's goes.
            m_ClansOf.erase(entry);
            break;
        }
    }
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
    // Copied on the first edit only, so that later calls add to the same pending record.
    if (!m_RecordEdit) m_RecordEdit = m_Record;
    return *m_RecordEdit;
}

// The result points into the pending edits and must be used before Settle moves them away.
WorldChanges World::Changes() const {
    WorldChanges changes{.m_World = m_Index, .m_Departed = m_Departed};
    for (const auto& [id, account] : m_Edits) {
        // An account that was opened for editing but ends equal to its stored form is not saved.
        const bool changed = !m_Accounts.contains(id) || m_Accounts.at(id) != account;
        // A departed player is listed for removal only, even if he was edited before he left.
        if (changed && std::ranges::find(m_Departed, id) == m_Departed.end()) changes.m_Accounts.push_back(&account);
    }
    for (const auto& [index, clan] : m_ClanEdits) {
        if (!m_Clans.contains(index) || m_Clans.at(index) != clan) changes.m_Clans.push_back(&clan);
    }
    if (m_RecordEdit && *m_RecordEdit != m_Record) changes.m_Record = &*m_RecordEdit;
    return changes;
}

// `alongside` is a second world whose changes go in the same save, so that a player's move between
// the two is stored whole or not at all.
void World::Commit(const Wars* wars, World* alongside) {
    std::vector<WorldChanges> changes{Changes()};
    if (alongside) changes.push_back(alongside->Changes());
    if (wars || std::ranges::any_of(changes, [](const WorldChanges& world) { return !world.Empty(); })) {
        // This must come before Settle, since the changes point at the edits. If it throws,
        // neither world is settled and the edits remain pending.
        m_Store.Save(changes, wars);
    }
    // Runs even when nothing was saved, to drop edits that changed nothing. It does not wait for
    // the save to reach the disk.
    Settle();
    if (alongside) alongside->Settle();
}

void World::Settle() {
    // Names are filed while the edits still hold their clans; the loop further down moves them
    // out.
    for (const auto& [index, clan] : m_ClanEdits) FileClanName(clan);
    if (m_RecordEdit) m_Record = std::move(*m_RecordEdit);
    m_RecordEdit.reset();
    for (auto& [id, account] : m_Edits) {
        const auto stored = m_Accounts.find(id);
        // Most commits keep the ways in: their fingerprints are not worked out again.
        const bool credentials = stored == m_Accounts.end() || !SignsInAlike(stored->second, account);
        // The old entries go first, while the stored account still has the values they were filed
        // under.
        if (stored != m_Accounts.end()) Unindex(stored->second, credentials);
        Index(account, credentials);
        // m_Stored points at the account's place in the map, so it is set after the account has
        // been moved there.
        m_Stored[id] = &m_Accounts.insert_or_assign(id, std::move(account)).first->second;
    }
    for (auto& [index, clan] : m_ClanEdits) {
        if (const auto stored = m_Clans.find(index); stored != m_Clans.end()) UnindexClan(stored->second);
        IndexClan(m_Clans[index] = std::move(clan));
    }
    // Comes after the edits are settled: a player who was edited and then left has just been put
    // back into the maps and indexes, and is taken out here.
    for (const int id : m_Departed) {
        if (const auto stored = m_Accounts.find(id); stored != m_Accounts.end()) Unindex(stored->second);
        m_Names.File(id, "");
        m_Stored.erase(id);
        m_Accounts.erase(id);
    }
    m_HighestStoredID = std::max(m_HighestStoredID, m_Record.m_HighestDepartedID);
    m_Edits.clear();
    m_ClanEdits.clear();
    m_Departed.clear();
}

}  // namespace crownlane::server
