#pragma once

#include <memory>
#include <variant>

namespace crownlane {

struct CharInvenData;
struct CharNoticeData;
struct ChatData;
struct DeckNoticeData;

/// What one row of a recycling list shows: a chat line, a comment on a hero or a deck, or a hero.
struct ItemCellData {
    int m_Index = 0;
    std::variant<const ChatData*, const CharNoticeData*, const DeckNoticeData*, std::shared_ptr<CharInvenData>> m_Row;
};

}  // namespace crownlane
