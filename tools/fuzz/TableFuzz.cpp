#include <fstream>

#include "base/Files.h"
#include "base/Random.h"
#include "tables/data/GameTableFile.h"
#include "tables/data/GameTableManager.h"
#include "tools/drive/TempFolder.h"
#include "tools/fuzz/Fuzz.h"

namespace crownlane {
namespace {

/// The packaged tables, in a folder that can take one more.
struct Content {
    Content() {
        std::filesystem::create_directory_symlink(ContentFolder() / "GameTable", m_Folder.Path() / "GameTable");
        m_Tables.emplace(m_Folder.Path()).LoadGameTable();
        m_Stages.emplace(m_Folder.Path());
        // The game shows these to the player. With nobody listening, they would be logged as errors.
        m_Tables->m_OnTableWarning = [](std::string_view) {};
    }

    TempFolder m_Folder;
    std::optional<GameTableManager> m_Tables;
    /// Holds the input's areas, so that its stages are placed in them.
    std::optional<GameTableManager> m_Stages;
};

/// The same text is read as areas and then as the stages placed in them.
void ReadStagesOfAreas(GameTableManager& tables, std::string_view file) {
    tables.m_WMT = {};
    tables.m_WMT = tables.Load_WMT_CSVFile(file);
    tables.Load_SST_CSVFile(file, 1);
}

}  // namespace

/// The input is a table's text, tried with the readers that do more than fill fields.
void Fuzz(std::string_view input) {
    static Content content;
    constexpr const char* kFile = "Fuzzed";
    std::ofstream(content.m_Folder.Path() / "Fuzzed.txt", std::ios::binary) << input;
    const GameTableManager& tables = *content.m_Tables;
    Random random(1);
    const std::function<void()> readers[]{[&] { tables.Load_CHT_CSVFile(kFile); },
                                          [&] { tables.Load_MIT_CSVFile(kFile); },
                                          [&] { tables.Load_MIX_CSVFile(kFile); },
                                          [&] { tables.Load_SKT_CSVFile(kFile); },
                                          [&] { tables.Load_LVT_CSVFile(kFile); },
                                          [&] { tables.Load_TKT_CSVFile(kFile); },
                                          [&] { tables.Load_AZT_CSVFile(kFile); },
                                          [&] { tables.Load_RBT_CSVFile(kFile); },
                                          [&] { tables.Load_SBT_CSVFile(kFile); },
                                          [&] { tables.Load_SFB_CSVFile(kFile); },
                                          [&] { tables.Load_SST_CSVFile(kFile, 1); },
                                          [&] { tables.Load_CTT_CSVFile(kFile, 1, random); },
                                          [&] { tables.Load_MGT_CSVFile(kFile); },
                                          [&] { tables.Load_SLU_CSVFile(kFile); },
                                          [&] { ReadStagesOfAreas(*content.m_Stages, kFile); }};
    for (const auto& read : readers) {
        try {
            read();
        } catch (const TableError&) {
        }
    }
}

}  // namespace crownlane
