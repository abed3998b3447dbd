// The columns of the tables of story, talk and sound.

#include "base/Random.h"
#include "tables/data/GameTableFile.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/TableCells.h"

namespace crownlane {

Table<StoryQuestTable> GameTableManager::Load_SQT_CSVFile(std::string_view file) const {
    return Open(file).ReadTable(&StoryQuestTable::m_Index, [](TableRow& row, StoryQuestTable& chapter) {
        // The order of the arguments is the order of the columns; swapping two would fill the
        // wrong fields.
        row.Read(chapter.m_Index, chapter.m_NeedClearStageIndex, chapter.m_Rewards, chapter.m_Title,
                 chapter.m_SimpleStory);
    });
}

Table<TalkTable> GameTableManager::Load_TKT_CSVFile(std::string_view file) const {
    return Open(file).ReadTable(&TalkTable::m_Index, [](TableRow& row, TalkTable& speaker) {
        row.Read(speaker.m_Index, speaker.ImageFileName, speaker.CharName);
    });
}

Table<CharTalkTable> GameTableManager::Load_CTT_CSVFile(std::string_view file, int language, Random& random) const {
    // No field serves as the key, so none is named. The lambda captures by reference because it
    // needs the language and advances the caller's random generator.
    return Open(file).ReadTable<CharTalkTable>(nullptr, [&](TableRow& row, CharTalkTable& chatter) {
        // The row number and the other languages' scripts come first.
        for (int cell = 0; cell <= language; ++cell) row.Read(kUnusedCell);
        // For language 1 the loop has skipped cells 0 and 1, so this reads cell 2. Scripts of
        // later languages are left unread.
        chatter.Talk = row.Next(StringParser_ForCTT, "lines of speaker^message");
        // The use count does not come from the row but from the generator, one draw per row, so
        // the same file can load with different counts.
        chatter.m_UseCnt = random.Range(0, 3);
    });
}

Table<SoundDataTable> GameTableManager::Load_SDT_CSVFile(std::string_view file) const {
    return Open(file).ReadTable(&SoundDataTable::m_iIndex, [](TableRow& row, SoundDataTable& sound) {
        row.Read(sound.m_iIndex, sound.m_SoundFileName, sound.m_isBGM, sound.m_fDefaultVolume);
    });
}

Table<TutorialTable> GameTableManager::Load_TTT_CSVFile(std::string_view file) const {
    // The floor is both the key and the one field that is read.
    return Open(file).ReadTable(&TutorialTable::m_iFloor,
                                [](TableRow& row, TutorialTable& tutorial) { row.Read(tutorial.m_iFloor); });
}

}  // namespace crownlane
