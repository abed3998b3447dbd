#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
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

/// A save that the store has taken: it ends saved, or not at all.
struct Saving {
    bool m_Ended = false;
    bool m_Saved = false;
    /// Told when it ends.
    mutable std::condition_variable m_Ending;
};

/// The accounts and clans on disk: an SQLite file with one JSON document for each. Every failure of reading throws.
/// A save's documents are written out at once, on the caller's thread, and go to disk on a writer thread of the
/// store's own: all the saves taken while it committed the last ones go in one transaction, so that many commands
/// share the cost of a commit. What is read is what has been committed.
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
    /// All of them or none, the shared wars too when given, in every world named, and after every save taken
    /// before it. What it has saved outlives the process, however that ends. Throws, taking nothing, when a value
    /// cannot be written.
    std::shared_ptr<const Saving> Save(std::span<const WorldChanges> worlds, const Wars* wars = nullptr);
    /// The last save taken since `Recover`, ended or not: what is read after it was made from it.
    std::shared_ptr<const Saving> Latest() const;
    /// Waits until it has ended; whether it was saved.
    bool Await(const Saving& saving) const;
    /// Whether a save has failed since `Recover`. Every save taken after the failed one fails too, for it was made
    /// from what is not on disk.
    bool Failed() const;
    /// Fails what is still waiting, and saves again what is taken from now on.
    void Recover();

private:
    struct Written;
    struct Taken;
    struct Statements;

    /// The writer: it commits what has been taken since it last did, one transaction at a time.
    void WriteOut();
    /// Whether all of it is on disk.
    bool Commit(const std::vector<Taken>& taken);
    /// Within a transaction.
    void Write(const Written& written, Statements& statements);
    /// Tells those who wait; under the lock.
    void End(std::vector<Taken>& taken, bool saved);

    std::unique_ptr<SQLite::Database> m_Database;
    /// The writer's, kept from one transaction to the next.
    std::unique_ptr<Statements> m_Statements;
    /// Kept while the writer writes and while the store is read.
    mutable std::mutex m_DatabaseMutex;
    mutable std::mutex m_Mutex;
    /// Wakes the writer.
    std::condition_variable m_Wake;
    std::vector<Taken> m_Taken;
    std::shared_ptr<Saving> m_Latest;
    bool m_Failed = false;
    bool m_Stopping = false;
    std::thread m_Writer;
};

}  // namespace crownlane::server
