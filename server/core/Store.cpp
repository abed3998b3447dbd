/*
 * Keeps accounts, clans, world records and wars as JSON documents in one SQLite file, with a table
 * of sign-ins beside them. `Save` turns the changes into text on the caller's thread and queues
 * them; a single writer thread commits whatever has queued up in one transaction and then wakes
 * those who wait in `Await`. `m_Mutex` guards the queue and the outcome of the saves,
 * `m_DatabaseMutex` the database, and no method here holds both at once. After a failed commit,
 * further saves end unsaved until `Recover` is called. Loading tolerates damage: a document that
 * cannot be read is reported and set aside or replaced by a blank one.
 */
#include "server/core/Store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <thread>

#include "base/Log.h"
#include "base/Parse.h"
#include "protocol/Cipher.h"
#include "server/core/Account.h"
#include "server/core/Clan.h"
#include "server/core/StoredText.h"
#include "server/core/Wars.h"

namespace crownlane::server {
namespace {

using Json = nlohmann::json;

// Fills a value from JSON by the shape of its type, calling itself for what is nested. A field
// that the document lacks keeps the value it had, so older documents still load, and names that
// the type does not know are ignored. A value of the wrong kind throws, which the callers catch.
template <class T>
void FromJson(const Json& json, T& value) {
    if constexpr (StoredRecord<T>) {
        ForEachField(value, [&json](std::string_view name, auto& field) {
            if (const auto found = json.find(name); found != json.end()) FromJson(*found, field);
        });
    } else if constexpr (Keyed<T>) {
        // JSON keys are text, so "12" becomes the key 12; a key that does not begin with a number
        // throws.
        for (const auto& [key, element] : json.items()) FromJson(element, value[std::stoi(key)]);
    } else if constexpr (List<T>) {
        // A list that can grow takes the document's length. An array of fixed size takes what
        // fits: of five stored numbers, an array of three reads the first three, and with two
        // stored its third stays as it was.
        if constexpr (requires { value.resize(0); }) value.resize(json.size());
        for (size_t i = 0; i < std::min(json.size(), value.size()); ++i) FromJson(json[i], value[i]);
    } else {
        json.get_to(value);
    }
}

/// Why the document cannot be the account with this id, or empty when it can.
std::string Read(const std::string& text, int id, Account& account) {
    // The parser's own message would quote the document, secrets and all.
    const Json document = Json::parse(text, nullptr, false);
    // A failed parse gives a discarded value instead of throwing, and that is no object either, so
    // one check covers both.
    if (!document.is_object()) return "it is no JSON object";
    try {
        FromJson(document, account);
    } catch (const std::exception&) {
        return "a field holds what it cannot hold";
    }
    // The row's id is the one looked up by, so a document that carries another would put the
    // account under the wrong player.
    return account.m_Identity.m_ID == id ? "" : "it names another id";
}

/// Reads each document into the account of its place, on several threads: a world of thousands of players is read
/// in a fraction of a second. Gives why each could not be read, empty for those that could.
std::vector<std::string> ReadAll(const std::vector<std::pair<int, std::string>>& documents,
                                 std::vector<Account>& accounts) {
    constexpr size_t kPerThread = 256;
    std::vector<std::string> faults(documents.size());
    // 1000 documents make 1000 / 256 = 3 threads if the machine has as many; fewer than 512 are
    // read by the caller alone. `hardware_concurrency` may give 0, hence the inner lower bound of
    // 1.
    const size_t threads =
        std::clamp<size_t>(documents.size() / kPerThread, 1, std::max(1u, std::thread::hardware_concurrency()));
    const auto read = [&](size_t first) {
        // With 3 threads, the first reads 0, 3, 6 and so on, the second 1, 4, 7. No two touch the
        // same place in `faults` or `accounts`, so no lock is needed.
        for (size_t index = first; index < documents.size(); index += threads) {
            faults[index] = Read(documents[index].second, documents[index].first, accounts[index]);
        }
    };
    std::vector<std::thread> helpers;
    for (size_t first = 1; first < threads; ++first) helpers.emplace_back(read, first);
    // The calling thread does the first share itself, which is why the helpers start at 1.
    read(0);
    for (std::thread& helper : helpers) helper.join();
    return faults;
}

/// A file that is there but empty has lost its accounts, where a missing one is a first start.
std::string WarnedIfEmpty(const std::filesystem::path& file) {
    // This must run before the database is opened, as opening creates a missing file. For a
    // missing file the size query sets the error code, and no warning is given.
    std::error_code noSize;
    if (std::filesystem::file_size(file, noSize) == 0 && !noSize) {
        LogWarning("{0} is empty, so every world starts without its players", file.string());
    }
    return file.string();
}

/// A damaged clan stands in the list as a closed one, so that its index is not given again.
std::vector<Clan> LoadClans(SQLite::Database& database, int world) {
    std::vector<Clan> clans;
    SQLite::Statement query(database, "SELECT id, document FROM clans WHERE world = ? ORDER BY id");
    query.bind(1, world);
    while (query.executeStep()) {
        // The clan is added before its document is read, so that a damaged one still takes its
        // place in the list.
        Clan& clan = clans.emplace_back();
        const int index = query.getColumn(0).getInt();
        const Json document = Json::parse(query.getColumn(1).getString(), nullptr, false);
        try {
            if (document.is_object()) FromJson(document, clan);
        } catch (const std::exception&) {
            // The reading may have stopped halfway, so the fields filled so far are thrown away.
            clan = Clan();
        }
        if (clan.m_Index != index) {
            // Worlds count from 0 in the store but from 1 in the log.
            LogWarning("The stored clan {0} of world {1} is damaged; it is left closed", index, world + 1);
            clan = Clan{.m_Index = index};
        }
    }
    return clans;
}

/// Reads a stored document that must be an object; false, leaving the value blank, when it is damaged.
template <class T>
bool ReadObject(const std::string& text, T& value) {
    const Json document = Json::parse(text, nullptr, false);
    try {
        // Thrown only to reach the handler below, so that both kinds of damage end the same way.
        if (!document.is_object()) throw std::runtime_error("no object");
        FromJson(document, value);
        return true;
    } catch (const std::exception&) {
        value = T();
        return false;
    }
}

/// The fingerprints that sign in to the account: of the id that made it and of its security code.
std::vector<std::string> CredentialsOf(const Identity& identity) {
    // The credential is kept as it will be compared, while the security code is stored plainly and
    // gets its fingerprint here. Empty ones are left out, or all accounts without a code would
    // share one fingerprint.
    std::vector<std::string> credentials;
    if (!identity.m_Credential.empty()) credentials.push_back(identity.m_Credential);
    if (!identity.m_SecurityCode.empty()) credentials.push_back(Fingerprint(identity.m_SecurityCode));
    return credentials;
}

/// Most saves find them as they were, and then write nothing.
constexpr const char* kWriteSignIn =
    "INSERT INTO sign_ins VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET id = excluded.id WHERE id != excluded.id";

// Expects a statement made from `kWriteSignIn`. The reset after each run is needed before the next
// values can be bound.
void WriteSignIns(SQLite::Statement& write, int world, const Identity& identity) {
    for (const std::string& credential : CredentialsOf(identity)) {
        write.bind(1, world);
        write.bind(2, credential);
        write.bind(3, identity.m_ID);
        write.exec();
        write.reset();
    }
}

/// A store written before the sign-ins were kept apart learns them from the accounts that can be read.
void IndexSignIns(SQLite::Database& database) {
    // The table's presence marks the work as done. It is created and filled in one transaction, so
    // a start that is cut short leaves no table behind and the next one begins again.
    if (database.tableExists("sign_ins")) return;
    SQLite::Transaction transaction(database);
    database.exec(
        "CREATE TABLE sign_ins (world INTEGER NOT NULL, credential TEXT NOT NULL, id INTEGER NOT NULL,"
        " PRIMARY KEY (world, credential))");
    SQLite::Statement query(database, "SELECT id, world, document FROM accounts");
    SQLite::Statement writeSignIn(database, kWriteSignIn);
    while (query.executeStep()) {
        Account account;
        // A damaged account is passed over here; `DamagedAccount::Holds` can still recognise its
        // owner from the document itself.
        if (Read(query.getColumn(2).getString(), query.getColumn(0).getInt(), account).empty()) {
            WriteSignIns(writeSignIn, query.getColumn(1).getInt(), account.m_Identity);
        }
    }
    transaction.commit();
}

// Lists the fingerprints that lead to an account, even if its document can no longer be read.
std::vector<std::string> SignInsOf(SQLite::Database& database, int world, int id) {
    SQLite::Statement query(database, "SELECT credential FROM sign_ins WHERE world = ? AND id = ?");
    query.bind(1, world);
    query.bind(2, id);
    std::vector<std::string> credentials;
    while (query.executeStep()) credentials.push_back(query.getColumn(0).getString());
    return credentials;
}

// A world without a row gets a blank record in silence, as on a first start; the warning is for a
// row that is there but damaged.
WorldRecord LoadRecord(SQLite::Database& database, int world) {
    WorldRecord record;
    SQLite::Statement query(database, "SELECT document FROM worlds WHERE id = ?");
    query.bind(1, world);
    if (query.executeStep() && !ReadObject(query.getColumn(0).getString(), record)) {
        LogWarning("The stored record of world {0} is damaged; it starts afresh", world + 1);
    }
    return record;
}

/// Binds the values in turn, runs it, and readies it for the next.
class Prepared {
public:
    Prepared(SQLite::Database& database, const char* statement) : m_Statement(database, statement) {}

    // The fold binds from left to right, so the values must come in the order of the statement's
    // question marks. If the run throws, the reset is skipped and the statement is unfit for
    // reuse; `Commit` then discards them all.
    template <class... Values>
    void Run(const Values&... values) {
        int place = 0;
        (m_Statement.bind(++place, values), ...);
        m_Statement.exec();
        m_Statement.reset();
    }

private:
    SQLite::Statement m_Statement;
};

}  // namespace

/// A save written out, so that it needs no more of the accounts it was made from.
struct Store::Written {
    // What one world has to write. An absent record means that it did not change, not that it is
    // to be erased.
    struct World {
        int m_World = 0;
        std::optional<std::string> m_Record;
        // The identity travels beside its document because the sign-ins are written from it,
        // without parsing the text again.
        std::vector<std::pair<Identity, std::string>> m_Accounts;
        std::vector<std::pair<int, std::string>> m_Clans;
        std::vector<int> m_Departed;
    };
    std::optional<std::string> m_Wars;
    std::vector<World> m_Worlds;
};

// A queued save: the text to write, and the outcome shared with whoever waits for it.
struct Store::Taken {
    std::shared_ptr<Saving> m_Saving;
    Written m_Written;
};

/// What a save runs, made once for the writer.
struct Store::Statements {
    // Preparing a statement needs its table, so this can be made only after the constructor has
    // created them all. The order of the values differs: accounts take the id before the world,
    // clans the world before the id.
    explicit Statements(SQLite::Database& database)
        : m_Wars(database, "INSERT OR REPLACE INTO shared VALUES ('wars', ?)"),
          m_Record(database, "INSERT OR REPLACE INTO worlds VALUES (?, ?)"),
          m_Account(database, "INSERT OR REPLACE INTO accounts VALUES (?, ?, ?)"),
          m_SignIn(database, kWriteSignIn),
          m_Erase(database, "DELETE FROM accounts WHERE id = ? AND world = ?"),
          m_EraseSignIns(database, "DELETE FROM sign_ins WHERE id = ? AND world = ?"),
          m_Clan(database, "INSERT OR REPLACE INTO clans VALUES (?, ?, ?)") {}

    Prepared m_Wars;
    Prepared m_Record;
    Prepared m_Account;
    Prepared m_SignIn;
    Prepared m_Erase;
    Prepared m_EraseSignIns;
    Prepared m_Clan;
};

// Tells whether a credential belongs to an account that could not be read, trying the cheapest
// evidence first: the stored sign-ins, then the raw text, which works even if it is no valid JSON,
// and last the security code, if the document still parses.
bool DamagedAccount::Holds(std::string_view credential) const {
    if (std::ranges::find(m_Credentials, credential) != m_Credentials.end()) return true;
    // The quotes make it match a whole JSON string, not a part of a longer one.
    if (m_Document.find(Format("\"{0}\"", credential)) != std::string::npos) return true;
    const Json document = Json::parse(m_Document, nullptr, false);
    const Json::json_pointer code("/Identity/SecurityCode");
    return document.is_object() && document.contains(code) && document[code].is_string() &&
           Fingerprint(document[code].get<std::string>()) == credential;
}

// The handler belongs to the whole constructor, so it also catches a database that fails to open
// in the initializer list. The members are gone by then, and it uses nothing but the path and the
// exception.
Store::Store(const std::filesystem::path& file) try
    : m_Database(
          std::make_unique<SQLite::Database>(WarnedIfEmpty(file), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)) {
    // A saved account replaces a document of some pages; with the library's small default cache, a store of thousands
    // of accounts read those pages back from the file at every save. The cache grows only as far as the store does.
    m_Database->exec(
        "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "PRAGMA cache_size = -65536;"
        "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, world INTEGER NOT NULL, document TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS clans (world INTEGER NOT NULL, id INTEGER NOT NULL, document TEXT NOT NULL,"
        " PRIMARY KEY (world, id));"
        "CREATE TABLE IF NOT EXISTS shared (name TEXT PRIMARY KEY, document TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS worlds (id INTEGER PRIMARY KEY, document TEXT NOT NULL)");
    // Reads the accounts table, so it comes after the tables are created. The writer starts last,
    // when nothing else in the constructor can fail and leave a running thread behind.
    IndexSignIns(*m_Database);
    m_Writer = std::thread([this] { WriteOut(); });
} catch (const SQLite::Exception& fault) {
    // The exclusive lock is held for as long as the store is open, so a second process on the same
    // file ends up here.
    if (fault.getErrorCode() == SQLITE_BUSY) {
        throw std::runtime_error(Format("Another game or server is using {0}", file.string()));
    }
    throw std::runtime_error(Format("Cannot read the accounts in {0}: {1}", file.string(), fault.what()));
}

// Saves that are still queued are written before this returns: the writer leaves its loop only
// when it is told to stop and finds the queue empty.
Store::~Store() {
    {
        const std::scoped_lock lock(m_Mutex);
        m_Stopping = true;
        m_Wake.notify_one();
    }
    m_Writer.join();
}

// Sees what has been committed, not what is still queued. Good accounts and damaged ones are
// returned apart, so that a damaged document is neither lost nor mistaken for a free place.
StoredWorld Store::Load(int world, int lowestID, int highestID) const {
    const std::scoped_lock lock(m_DatabaseMutex);
    StoredWorld stored;
    SQLite::Statement query(*m_Database, "SELECT id, document FROM accounts WHERE world = ?");
    query.bind(1, world);
    std::vector<std::pair<int, std::string>> documents;
    while (query.executeStep()) documents.emplace_back(query.getColumn(0).getInt(), query.getColumn(1).getString());
    std::vector<Account> accounts(documents.size());
    const std::vector<std::string> faults = ReadAll(documents, accounts);
    for (size_t index = 0; index < documents.size(); ++index) {
        auto& [id, document] = documents[index];
        if (faults[index].empty()) {
            stored.m_Accounts.push_back(std::move(accounts[index]));
        } else {
            LogWarning("The stored account {0} of world {1} is damaged ({2}); it is kept aside as it is", id, world + 1,
                       faults[index]);
            stored.m_Damaged.push_back({id, std::move(document), SignInsOf(*m_Database, world, id)});
        }
    }
    // The highest id is sought in all worlds and among damaged rows too, so that a new id above it
    // meets no stored account in this range. It is 0 if the range is empty.
    SQLite::Statement highest(*m_Database, "SELECT COALESCE(MAX(id), 0) FROM accounts WHERE id BETWEEN ? AND ?");
    highest.bind(1, lowestID);
    highest.bind(2, highestID);
    if (highest.executeStep()) stored.m_HighestID = highest.getColumn(0).getInt();
    stored.m_Clans = LoadClans(*m_Database, world);
    stored.m_Record = LoadRecord(*m_Database, world);
    return stored;
}

Wars Store::LoadWars() const {
    const std::scoped_lock lock(m_DatabaseMutex);
    Wars wars;
    SQLite::Statement query(*m_Database, "SELECT document FROM shared WHERE name = 'wars'");
    if (query.executeStep() && !ReadObject(query.getColumn(0).getString(), wars)) {
        LogWarning("The stored wars are damaged; they start afresh, and the damaged ones are kept as 'wars damaged'");
        // The next save of the wars replaces the row 'wars', so the damaged text is copied under
        // another name first. An earlier copy there is overwritten.
        SQLite::Statement keep(*m_Database,
                               "INSERT OR REPLACE INTO shared SELECT 'wars damaged', document FROM shared"
                               " WHERE name = 'wars'");
        keep.exec();
    }
    return wars;
}

// Returns without waiting for the disk; `Await` gives the outcome. The documents are written out
// before the lock is taken, so the lock is held briefly, and the caller may change the accounts as
// soon as this returns.
std::shared_ptr<const Saving> Store::Save(std::span<const WorldChanges> worlds, const Wars* wars) {
    Taken taken{std::make_shared<Saving>(), {}};
    if (wars) taken.m_Written.m_Wars = StoredText::Of(*wars);
    for (const WorldChanges& changes : worlds) {
        Written::World& written = taken.m_Written.m_Worlds.emplace_back();
        written.m_World = changes.m_World;
        if (changes.m_Record) written.m_Record = StoredText::Of(*changes.m_Record);
        for (const Account* account : changes.m_Accounts) {
            written.m_Accounts.push_back({account->m_Identity, StoredText::Of(*account)});
        }
        for (const Clan* clan : changes.m_Clans) written.m_Clans.emplace_back(clan->m_Index, StoredText::Of(*clan));
        written.m_Departed = changes.m_Departed;
    }
    const std::scoped_lock lock(m_Mutex);
    // Must come before the move below, which empties `taken`.
    m_Latest = taken.m_Saving;
    m_Taken.push_back(std::move(taken));
    m_Wake.notify_one();
    return m_Latest;
}

// Empty after `Recover` until the next save, so a caller has to check it.
std::shared_ptr<const Saving> Store::Latest() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Latest;
}

// Blocks until the writer or `Recover` has ended the save, and returns at once if that has already
// happened. The caller keeps the saving alive meanwhile, and the writer thread must not call this,
// as it would wait for itself.
bool Store::Await(const Saving& saving) const {
    std::unique_lock lock(m_Mutex);
    saving.m_Ending.wait(lock, [&saving] { return saving.m_Ended; });
    return saving.m_Saved;
}

bool Store::Failed() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Failed;
}

// Lets saves through again after a failure. Those still queued end as unsaved, since they may
// build on changes that were lost; without a failure nothing happens, and the queue is left alone.
void Store::Recover() {
    const std::scoped_lock lock(m_Mutex);
    if (!m_Failed) return;
    End(m_Taken, false);
    m_Taken.clear();
    m_Latest.reset();
    m_Failed = false;
}

// Call it with `m_Mutex` held: `Await` reads both flags under that lock, and would otherwise miss
// the wake-up.
void Store::End(std::vector<Taken>& taken, bool saved) {
    for (Taken& each : taken) {
        each.m_Saving->m_Ended = true;
        each.m_Saving->m_Saved = saved;
        each.m_Saving->m_Ending.notify_all();
    }
}

void Store::WriteOut() {
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_Wake.wait(lock, [this] { return !m_Taken.empty() || m_Stopping; });
        // An empty queue here can only mean that the store is stopping.
        if (m_Taken.empty()) return;
        // Takes the whole queue at once: five saves that arrive during one commit go into the next
        // as a single transaction.
        std::vector<Taken> taken = std::move(m_Taken);
        // A moved-from vector is valid but its content is unspecified, so it is emptied
        // explicitly.
        m_Taken.clear();
        bool saved = false;
        if (!m_Failed) {
            // Commands can go on queueing saves while the disk is busy. `m_Failed` is set under
            // the lock again, before any waiter learns the outcome.
            lock.unlock();
            saved = Commit(taken);
            lock.lock();
            m_Failed = !saved;
        }
        End(taken, saved);
    }
}

// Writes all the saves or none, which is why they share one result. An exception destroys the
// transaction before the handler runs, and that rolls it back.
bool Store::Commit(const std::vector<Taken>& taken) {
    const std::scoped_lock lock(m_DatabaseMutex);
    try {
        SQLite::Transaction transaction(*m_Database);
        if (!m_Statements) m_Statements = std::make_unique<Statements>(*m_Database);
        for (const Taken& each : taken) Write(each.m_Written, *m_Statements);
        transaction.commit();
        return true;
    } catch (const std::exception& fault) {
        LogError("Could not save the changes of {0} commands: {1}", taken.size(), fault.what());
        // One may have stopped halfway.
        m_Statements.reset();
        return false;
    }
}

// Runs inside the transaction of `Commit`. Saves are written in the order they were queued, so the
// later document of an account replaces the earlier.
void Store::Write(const Written& written, Statements& statements) {
    if (written.m_Wars) statements.m_Wars.Run(*written.m_Wars);
    for (const Written::World& world : written.m_Worlds) {
        if (world.m_Record) statements.m_Record.Run(world.m_World, *world.m_Record);
        for (const auto& [identity, document] : world.m_Accounts) {
            statements.m_Account.Run(identity.m_ID, world.m_World, document);
            for (const std::string& credential : CredentialsOf(identity)) {
                statements.m_SignIn.Run(world.m_World, credential, identity.m_ID);
            }
        }
        for (const int id : world.m_Departed) {
            // The world is part of the condition because an id has one row across all worlds. If
            // account 7 is written to world 2 and departs from world 0 in the same save, this
            // finds no row for world 0 and leaves the new one alone, whichever world comes first.
            statements.m_Erase.Run(id, world.m_World);
            statements.m_EraseSignIns.Run(id, world.m_World);
        }
        for (const auto& [index, document] : world.m_Clans) statements.m_Clan.Run(world.m_World, index, document);
    }
}

}  // namespace crownlane::server
