#include "server/core/Store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "base/Log.h"
#include "base/Parse.h"
#include "protocol/Cipher.h"
#include "server/core/Account.h"
#include "server/core/Clan.h"
#include "server/core/Wars.h"

namespace crownlane::server {
namespace {

using Json = nlohmann::json;

template <class T>
concept StoredRecord = requires {
    T::kFieldNames;
};
template <class T>
concept Keyed = requires {
    typename T::mapped_type;
};
template <class T>
concept List = std::ranges::range<T> && !std::is_same_v<T, std::string>;

/// Calls `visit(name, field)` for each field; a name loses its "m_".
template <class Record, class Visitor>
void ForEachField(Record& record, Visitor visit) {
    static const auto names = Split(Record::kFieldNames, ',');
    auto name = names.begin();
    std::apply([&](auto&... fields) { (visit(std::string(Trim(*name++).substr(2)), fields), ...); }, record.Fields());
}

template <class T>
Json ToJson(const T& value) {
    Json json = StoredRecord<T> || Keyed<T> ? Json::object() : Json::array();
    if constexpr (StoredRecord<T>) {
        ForEachField(value, [&json](const std::string& name, const auto& field) { json[name] = ToJson(field); });
    } else if constexpr (Keyed<T>) {
        for (const auto& [key, element] : value) json[std::to_string(key)] = ToJson(element);
    } else if constexpr (List<T>) {
        for (const auto& element : value) json.push_back(ToJson(element));
    } else {
        json = value;
    }
    return json;
}

template <class T>
void FromJson(const Json& json, T& value) {
    if constexpr (StoredRecord<T>) {
        ForEachField(value, [&json](const std::string& name, auto& field) {
            if (json.contains(name)) FromJson(json[name], field);
        });
    } else if constexpr (Keyed<T>) {
        for (const auto& [key, element] : json.items()) FromJson(element, value[std::stoi(key)]);
    } else if constexpr (List<T>) {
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
    if (!document.is_object()) return "it is no JSON object";
    try {
        FromJson(document, account);
    } catch (const std::exception&) {
        return "a field holds what it cannot hold";
    }
    return account.m_Identity.m_ID == id ? "" : "it names another id";
}

/// A file that is there but empty has lost its accounts, where a missing one is a first start.
std::string WarnedIfEmpty(const std::filesystem::path& file) {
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
        Clan& clan = clans.emplace_back();
        const int index = query.getColumn(0).getInt();
        const Json document = Json::parse(query.getColumn(1).getString(), nullptr, false);
        try {
            if (document.is_object()) FromJson(document, clan);
        } catch (const std::exception&) {
            clan = Clan();
        }
        if (clan.m_Index != index) {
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
    std::vector<std::string> credentials;
    if (!identity.m_Credential.empty()) credentials.push_back(identity.m_Credential);
    if (!identity.m_SecurityCode.empty()) credentials.push_back(Fingerprint(identity.m_SecurityCode));
    return credentials;
}

/// Most saves find them as they were, and then write nothing.
constexpr const char* kWriteSignIn =
    "INSERT INTO sign_ins VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET id = excluded.id WHERE id != excluded.id";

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
    if (database.tableExists("sign_ins")) return;
    SQLite::Transaction transaction(database);
    database.exec(
        "CREATE TABLE sign_ins (world INTEGER NOT NULL, credential TEXT NOT NULL, id INTEGER NOT NULL,"
        " PRIMARY KEY (world, credential))");
    SQLite::Statement query(database, "SELECT id, world, document FROM accounts");
    SQLite::Statement writeSignIn(database, kWriteSignIn);
    while (query.executeStep()) {
        Account account;
        if (Read(query.getColumn(2).getString(), query.getColumn(0).getInt(), account).empty()) {
            WriteSignIns(writeSignIn, query.getColumn(1).getInt(), account.m_Identity);
        }
    }
    transaction.commit();
}

std::vector<std::string> SignInsOf(SQLite::Database& database, int world, int id) {
    SQLite::Statement query(database, "SELECT credential FROM sign_ins WHERE world = ? AND id = ?");
    query.bind(1, world);
    query.bind(2, id);
    std::vector<std::string> credentials;
    while (query.executeStep()) credentials.push_back(query.getColumn(0).getString());
    return credentials;
}

WorldRecord LoadRecord(SQLite::Database& database, int world) {
    WorldRecord record;
    SQLite::Statement query(database, "SELECT document FROM worlds WHERE id = ?");
    query.bind(1, world);
    if (query.executeStep() && !ReadObject(query.getColumn(0).getString(), record)) {
        LogWarning("The stored record of world {0} is damaged; it starts afresh", world + 1);
    }
    return record;
}

}  // namespace

bool DamagedAccount::Holds(std::string_view credential) const {
    if (std::ranges::find(m_Credentials, credential) != m_Credentials.end()) return true;
    if (m_Document.find(Format("\"{0}\"", credential)) != std::string::npos) return true;
    const Json document = Json::parse(m_Document, nullptr, false);
    const Json::json_pointer code("/Identity/SecurityCode");
    return document.is_object() && document.contains(code) && document[code].is_string() &&
           Fingerprint(document[code].get<std::string>()) == credential;
}

Store::Store(const std::filesystem::path& file) try
    : m_Database(
          std::make_unique<SQLite::Database>(WarnedIfEmpty(file), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)) {
    m_Database->exec(
        "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, world INTEGER NOT NULL, document TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS clans (world INTEGER NOT NULL, id INTEGER NOT NULL, document TEXT NOT NULL,"
        " PRIMARY KEY (world, id));"
        "CREATE TABLE IF NOT EXISTS shared (name TEXT PRIMARY KEY, document TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS worlds (id INTEGER PRIMARY KEY, document TEXT NOT NULL)");
    IndexSignIns(*m_Database);
} catch (const SQLite::Exception& fault) {
    if (fault.getErrorCode() == SQLITE_BUSY) {
        throw std::runtime_error(Format("Another game or server is using {0}", file.string()));
    }
    throw std::runtime_error(Format("Cannot read the accounts in {0}: {1}", file.string(), fault.what()));
}

Store::~Store() = default;

StoredWorld Store::Load(int world, int lowestID, int highestID) const {
    StoredWorld stored;
    SQLite::Statement query(*m_Database, "SELECT id, document FROM accounts WHERE world = ?");
    query.bind(1, world);
    while (query.executeStep()) {
        const int id = query.getColumn(0).getInt();
        std::string document = query.getColumn(1).getString();
        Account account;
        if (const std::string fault = Read(document, id, account); fault.empty()) {
            stored.m_Accounts.push_back(std::move(account));
        } else {
            LogWarning("The stored account {0} of world {1} is damaged ({2}); it is kept aside as it is", id, world + 1,
                       fault);
            stored.m_Damaged.push_back({id, std::move(document), SignInsOf(*m_Database, world, id)});
        }
    }
    SQLite::Statement highest(*m_Database, "SELECT COALESCE(MAX(id), 0) FROM accounts WHERE id BETWEEN ? AND ?");
    highest.bind(1, lowestID);
    highest.bind(2, highestID);
    if (highest.executeStep()) stored.m_HighestID = highest.getColumn(0).getInt();
    stored.m_Clans = LoadClans(*m_Database, world);
    stored.m_Record = LoadRecord(*m_Database, world);
    return stored;
}

Wars Store::LoadWars() const {
    Wars wars;
    SQLite::Statement query(*m_Database, "SELECT document FROM shared WHERE name = 'wars'");
    if (query.executeStep() && !ReadObject(query.getColumn(0).getString(), wars)) {
        LogWarning("The stored wars are damaged; they start afresh, and the damaged ones are kept as 'wars damaged'");
        SQLite::Statement keep(*m_Database,
                               "INSERT OR REPLACE INTO shared SELECT 'wars damaged', document FROM shared"
                               " WHERE name = 'wars'");
        keep.exec();
    }
    return wars;
}

void Store::Save(std::span<const WorldChanges> worlds, const Wars* wars) {
    SQLite::Transaction transaction(*m_Database);
    if (wars) {
        SQLite::Statement writeWars(*m_Database, "INSERT OR REPLACE INTO shared VALUES ('wars', ?)");
        writeWars.bind(1, ToJson(*wars).dump());
        writeWars.exec();
    }
    for (const WorldChanges& changes : worlds) Write(changes);
    transaction.commit();
}

void Store::Write(const WorldChanges& changes) {
    const int world = changes.m_World;
    if (changes.m_Record) {
        SQLite::Statement writeRecord(*m_Database, "INSERT OR REPLACE INTO worlds VALUES (?, ?)");
        writeRecord.bind(1, world);
        writeRecord.bind(2, ToJson(*changes.m_Record).dump());
        writeRecord.exec();
    }
    SQLite::Statement write(*m_Database, "INSERT OR REPLACE INTO accounts VALUES (?, ?, ?)");
    SQLite::Statement writeSignIn(*m_Database, kWriteSignIn);
    for (const Account* account : changes.m_Accounts) {
        write.bind(1, account->m_Identity.m_ID);
        write.bind(2, world);
        write.bind(3, ToJson(*account).dump());
        write.exec();
        write.reset();
        WriteSignIns(writeSignIn, world, account->m_Identity);
    }
    SQLite::Statement erase(*m_Database, "DELETE FROM accounts WHERE id = ? AND world = ?");
    SQLite::Statement eraseSignIns(*m_Database, "DELETE FROM sign_ins WHERE id = ? AND world = ?");
    for (const int id : changes.m_Departed) {
        for (SQLite::Statement* statement : {&erase, &eraseSignIns}) {
            statement->bind(1, id);
            statement->bind(2, world);
            statement->exec();
            statement->reset();
        }
    }
    SQLite::Statement writeClan(*m_Database, "INSERT OR REPLACE INTO clans VALUES (?, ?, ?)");
    for (const Clan* clan : changes.m_Clans) {
        writeClan.bind(1, world);
        writeClan.bind(2, clan->m_Index);
        writeClan.bind(3, ToJson(*clan).dump());
        writeClan.exec();
        writeClan.reset();
    }
}

}  // namespace crownlane::server
