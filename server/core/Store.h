#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/WorldRecord.h"

namespace SQLite {
class Database;
}

namespace crownlane::server {

struct Account;
struct Clan;
struct Wars;

/// A stored account that cannot be read. It stays on disk as it is, and its id is never given again.
struct DamagedAccount {
    int m_ID = 0;
    std::string m_Document;
    /// What signed in to it, kept beside the documents, so that its owner is known however little of it can be read.
    std::vector<std::string> m_Credentials;

    /// Whether the document names this credential, so that its owner is not given a new account.
    bool Holds(std::string_view credential) const;
};

/// What one world has on disk.
struct StoredWorld {
    std::vector<Account> m_Accounts;
    std::vector<DamagedAccount> m_Damaged;
    /// The highest id stored in the world's range, damaged ones and those filed under another world included; 0 if
    /// none.
    int m_HighestID = 0;
    /// A clan that cannot be read is warned of and left out; its index stays taken.
    std::vector<Clan> m_Clans;
    /// Blank when none is stored; a damaged one is warned of and starts afresh.
    WorldRecord m_Record;
};

/// What one command changed in one world.
struct WorldChanges {
    bool Empty() const { return m_Accounts.empty() && m_Clans.empty() && !m_Record && m_Departed.empty(); }

    int m_World = 0;
    std::vector<const Account*> m_Accounts;
    std::vector<const Clan*> m_Clans;
    const WorldRecord* m_Record = nullptr;
    /// The players who have left the world for another; their accounts go from it.
    std::vector<int> m_Departed;
};

/// The accounts and clans on disk: an SQLite file with one JSON document for each. Every failure throws.
class Store {
public:
    /// It keeps the file to itself, so a second server on the same folder fails to start. An empty file is warned of.
    explicit Store(const std::filesystem::path& file);
    ~Store();

    /// Logs a warning for each damaged account, which it keeps aside. Ids from `lowestID` to `highestID` are the
    /// world's.
    StoredWorld Load(int world, int lowestID, int highestID) const;
    /// What the worlds share; empty wars when none are stored. Damaged wars are warned of, kept aside under another
    /// name and start afresh.
    Wars LoadWars() const;
    /// All of them or none, the shared wars too when given, in every world named. What it has saved outlives the
    /// process, however that ends.
    void Save(std::span<const WorldChanges> worlds, const Wars* wars = nullptr);

private:
    /// Within a transaction.
    void Write(const WorldChanges& changes);

    std::unique_ptr<SQLite::Database> m_Database;
};

}  // namespace crownlane::server
