#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace crownlane {

/// Integer preferences of the device, kept in one file of their own and written at every change. The game's own
/// files are not among them.
class PreferenceStore {
public:
    /// Reads the file; a missing or spoiled one gives an empty store.
    explicit PreferenceStore(std::filesystem::path file);

    int GetInt(std::string_view key, int absent = 0) const;
    bool HasKey(std::string_view key) const { return m_Values.contains(key); }
    void SetInt(std::string_view key, int value);
    void DeleteAll();

private:
    void Save() const;

    std::filesystem::path m_File;
    std::map<std::string, int, std::less<>> m_Values;
};

}  // namespace crownlane
