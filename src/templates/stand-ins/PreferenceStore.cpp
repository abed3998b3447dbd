/*
 * Reads key=value lines into a map once, answers from that map afterwards, and rewrites the whole
 * file whenever a value is set.
 */
#include "templates/stand-ins/PreferenceStore.h"

#include <fstream>

#include "base/Log.h"
#include "base/Parse.h"

namespace crownlane {

PreferenceStore::PreferenceStore(std::filesystem::path file) : m_File(std::move(file)) {
    std::ifstream in(m_File);
    std::string line;
    while (std::getline(in, line)) {
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        if (const auto value = ParseInt(std::string_view(line).substr(equals + 1))) {
            // When a key occurs twice, the later line wins.
            m_Values[line.substr(0, equals)] = *value;
        }
    }
}

int PreferenceStore::GetInt(std::string_view key, int absent) const {
    const auto found = m_Values.find(key);
    return found == m_Values.end() ? absent : found->second;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    m_Values.insert_or_assign(std::string(key), value);
    Save();
}

void PreferenceStore::DeleteAll() {
    m_Values.clear();
    std::error_code ignored;
    // The error code form does not throw, so it does no harm if the file was never written.
    std::filesystem::remove(m_File, ignored);
}

void PreferenceStore::Save() const {
    std::ofstream out(m_File, std::ios::trunc);
    for (const auto& [key, value] : m_Values) out << key << '=' << value << '\n';
    // A file that failed to open also leaves the stream in a failed state, so one test covers both
    // cases. The values stay in memory.
    if (!out) LogWarning("The preferences could not be written to {0}", m_File.string());
}

}  // namespace crownlane
