#pragma once

#include <filesystem>
#include <memory>
#include <vector>

namespace SQLite {
class Database;
}

namespace crownlane::server {

struct Account;

/// The accounts on disk: an SQLite file with one JSON document for each. Every failure throws.
class Store {
public:
    /// It keeps the file to itself, so a second server on the same folder fails to start.
    explicit Store(const std::filesystem::path& file);
    ~Store();

    std::vector<Account> Load(int world) const;
    /// All of them or none. What it has saved outlives the process, however that ends.
    void Save(int world, const std::vector<const Account*>& accounts);

private:
    std::unique_ptr<SQLite::Database> m_Database;
};

}  // namespace crownlane::server
