/*
 * Keeps one list of the filled entries, so that they can be walked and emptied without knowing
 * their classes.
 */
#include "frame/Entry.h"

#include <vector>

#include "frame/Window.h"

namespace crownlane {
namespace {

std::vector<EntryBase*> filledEntries;

}  // namespace

bool EntryBase::IsOpen() const { return m_Window && m_Window->m_isVisible; }

void EntryBase::Fill(void* instance, Window* window) {
    m_Instance = instance;
    m_Window = window;
    filledEntries.push_back(this);
}

const std::vector<EntryBase*>& EntryBase::Filled() { return filledEntries; }

void EntryBase::EmptyAll() {
    // The list is already empty while the loop runs over the old one. The instances are not
    // deleted here.
    for (EntryBase* entry : std::exchange(filledEntries, {})) entry->m_Instance = entry->m_Window = nullptr;
}

}  // namespace crownlane
