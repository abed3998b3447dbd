#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "server/core/Account.h"
#include "server/core/Clan.h"
#include "server/core/NameIndex.h"
#include "server/core/Store.h"

namespace crownlane::server {

class Store;
struct DamagedAccount;
struct Wars;

/// What a pass before each command looks for in an account: a key for the accounts it has work with, none for the
/// others, or a key for each of several things that it holds (the boards it wrote on). `World::Marked` finds them by
/// their keys without a walk of every player.
class Mark {
public:
    using Keys = std::vector<std::int64_t>;

    template <class KeyOf>
    requires std::is_invocable_r_v < std::optional<std::int64_t>, KeyOf,
    const Account& > Mark(KeyOf keyOf)  // NOLINT(google-explicit-constructor): a key's function is a mark.
        : m_Keys([keyOf = std::move(keyOf)](const Account& account) {
              const std::optional<std::int64_t> key = keyOf(account);
              return key ? Keys{*key} : Keys{};
          }) {}
    template <class KeysOf>
    requires std::is_invocable_r_v<Keys, KeysOf, const Account&> Mark(
        KeysOf keysOf)  // NOLINT(google-explicit-constructor)
        : m_Keys(std::move(keysOf)) {}

    Keys operator()(const Account& account) const { return m_Keys(account); }

private:
    std::function<Keys(const Account&)> m_Keys;
};

/// Whether a command takes an account that it has found.
using Takes = std::function<bool(const Account&)>;

/// The players of one game server. A command edits copies, which replace the accounts only once they are on disk.
class World {
public:
    /// Each mark is kept in step with the accounts, under its name.
    World(int index, Store& store, std::map<std::string, Mark, std::less<>> marks = {});

    /// The world that issued a user id, which need not exist.
    static int IndexOf(int userID);
    int Index() const { return m_Index; }

    /// Everyone, by rising id, as the running command has left them. A walk of the whole world: a command that runs
    /// often finds those it needs by `Marked`, `SeededPlayers` or `FindByCredential`.
    std::vector<const Account*> Players() const;
    bool IsEmpty() const { return m_Accounts.empty() && m_Edits.empty(); }
    /// The players who cannot sign in, by rising id.
    std::vector<const Account*> SeededPlayers() const;
    /// Those whose key of that mark lies from `lowest` to `highest`, by rising id, as the running command has left
    /// them. A world without that mark walks everyone.
    std::vector<const Account*> Marked(std::string_view mark, const Mark& keyOf, std::int64_t lowest,
                                       std::int64_t highest) const;
    /// The first `count` of them that `takes` takes, by rising id; it looks at only as many as it needs, and at the
    /// first of each key between.
    std::vector<const Account*> FirstMarked(std::string_view mark, const Mark& keyOf, std::int64_t lowest,
                                            std::int64_t highest, size_t count, const Takes& takes = {}) const;
    /// The first `count` of all those marked, by their lowest key and then by rising id.
    std::vector<const Account*> Leading(std::string_view mark, const Mark& keyOf, size_t count) const;
    /// The account that signs in with this fingerprint of an id or a security code, if any.
    const Account* FindByCredential(std::string_view fingerprint) const;
    const Account* Find(int userID) const;
    const Account* FindIf(const std::function<bool(const Account&)>& matches) const;
    /// Whether the name of a player other than `exceptID` would read as this one (`NameForms`).
    bool NicknameTaken(std::string_view name, int exceptID = 0) const;
    /// Whether the name of an open clan would read as this one.
    bool ClanNameTaken(std::string_view name) const;
    /// The stored account that could not be read and names this credential, if any.
    const DamagedAccount* FindDamaged(std::string_view credential) const;

    /// An account to change, until the command ends. Refuses an unknown id.
    Account& Edit(int userID);
    /// A blank account with an id above every id stored, damaged accounts' included.
    Account& Create();
    /// The player leaves the world when the command is saved: his account goes from it, and his id is never given
    /// again. Until then he is found as before.
    void Depart(int userID);

    /// The clans, open and closed, by rising index, as the running command has left them.
    std::vector<const Clan*> Clans() const;
    const Clan* FindClan(int index) const;
    /// The open clan that the player is a member of, if any.
    const Clan* ClanOf(int userID) const;
    /// A clan to change, until the command ends. Refuses an unknown index.
    Clan& EditClan(int index);
    /// A clan without members, with an index above every one given.
    Clan& CreateClan();

    /// The world's own record, as the running command has left it.
    const WorldRecord& Record() const { return m_RecordEdit ? *m_RecordEdit : m_Record; }
    /// The record to change, until the command ends.
    WorldRecord& EditRecord();

    /// Touches the disk only when something has changed; given wars, and the changes of another world that the
    /// command made, are saved in the same transaction.
    void Commit(const Wars* wars = nullptr, World* alongside = nullptr);
    void Rollback() {
        m_Edits.clear();
        m_ClanEdits.clear();
        m_RecordEdit.reset();
        m_Departed.clear();
    }

private:
    /// The ids that the world gives lie above it.
    int BaseID() const;
    /// Files a stored clan's name while it is open.
    void FileClanName(const Clan& clan);
    WorldChanges Changes() const;
    /// Takes the saved changes over.
    void Settle();
    /// Files a stored account under each mark, and under its credentials unless told they are filed already.
    void Index(const Account& account, bool credentials = true);
    void Unindex(const Account& account, bool credentials = true);
    /// Files the members of a stored clan, after dropping what it was filed under.
    void IndexClan(const Clan& clan);
    void UnindexClan(const Clan& clan);

    /// One mark's keys of the stored accounts.
    struct Marks {
        std::set<std::pair<std::int64_t, int>> m_ByKey;
        std::map<int, Mark::Keys> m_KeyOf;
    };

    int m_Index;
    Store& m_Store;
    std::map<int, Account> m_Accounts;
    /// The same accounts by id, found at once in a large world; their nodes in `m_Accounts` never move.
    std::unordered_map<int, const Account*> m_Stored;
    std::map<std::string, Mark, std::less<>> m_Marks;
    std::map<std::string, Marks, std::less<>> m_Marked;
    /// Of the stored accounts: the seeded ones, and those that each credential signs in to.
    std::set<int> m_Seeded;
    std::multimap<std::string, int, std::less<>> m_Credentials;
    /// The stored players' nicknames, and the stored open clans' names.
    NameIndex m_Names;
    NameIndex m_ClanNames;
    std::map<int, Account> m_Edits;
    std::vector<DamagedAccount> m_Damaged;
    int m_HighestStoredID = 0;
    std::map<int, Clan> m_Clans;
    std::map<int, Clan> m_ClanEdits;
    /// The stored clans that each player is a member of.
    std::multimap<int, int> m_ClansOf;
    WorldRecord m_Record;
    std::optional<WorldRecord> m_RecordEdit;
    std::vector<int> m_Departed;
};

}  // namespace crownlane::server
