#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "server/core/Account.h"

namespace crownlane::server {

class Store;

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
    bool NicknameTaken(std::string_view name) const;

    /// An account to change, until the command ends. Refuses an unknown id.
    Account& Edit(int userID);
    /// A blank account with the next id.
    Account& Create();

    /// Touches the disk only when something has changed.
    void Commit();
    void Rollback() { m_Edits.clear(); }

private:
    int m_Index;
    Store& m_Store;
    std::map<int, Account> m_Accounts;
    std::map<int, Account> m_Edits;
};

}  // namespace crownlane::server
