#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "server/core/Account.h"
#include "server/core/Clan.h"
#include "server/core/Store.h"

namespace crownlane::server {

class Store;
struct DamagedAccount;
struct Wars;

/// The players of one game server. A command edits copies, which replace the accounts only once they are on disk.
class World {
public:
    World(int index, Store& store);

    /// The world that issued a user id, which need not exist.
    static int IndexOf(int userID);
    int Index() const { return m_Index; }

    /// Everyone, by rising id, as the running command has left them.
    std::vector<const Account*> Players() const;
    const Account* Find(int userID) const;
    const Account* FindIf(const std::function<bool(const Account&)>& matches) const;
    /// Whether the name of a player other than `exceptID` would read as this one (`NameForms`).
    bool NicknameTaken(std::string_view name, int exceptID = 0) const;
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
    WorldChanges Changes() const;
    /// Takes the saved changes over.
    void Settle();

    int m_Index;
    Store& m_Store;
    std::map<int, Account> m_Accounts;
    std::map<int, Account> m_Edits;
    std::vector<DamagedAccount> m_Damaged;
    int m_HighestStoredID = 0;
    std::map<int, Clan> m_Clans;
    std::map<int, Clan> m_ClanEdits;
    WorldRecord m_Record;
    std::optional<WorldRecord> m_RecordEdit;
    std::vector<int> m_Departed;
};

}  // namespace crownlane::server
