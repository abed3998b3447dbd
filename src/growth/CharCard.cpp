/*
 * Shows the kind of a won card piece in a hero cell, with the pieces owned so far beside the
 * number that makes a hero.
 */
#include "growth/CharCard.h"

#include "engine/widgets/Label.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "lobby/heroes/InnCharListSlot.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/GrowthRules.h"

namespace crownlane {

namespace {

constexpr int kHeroCellId = 14601;
constexpr int kCountId = 31810;

}  // namespace

void CharCard::InitGUI() { m_CharSlot = &FindNode(kHeroCellId).Add<InnCharListSlot>(); }

void CharCard::OpenWindow(int charIndex) {
    CharTable* kind = Main::m_GameTableManager->Find_CHT_Table(charIndex);
    if (!kind) return;
    // The cell takes a hero, so one is made for it at the grade the kind is born with, with
    // kEmptySlot in place of a roster number.
    m_CharSlot->SetData(std::make_shared<CharInvenData>(CharInvenData{
        .m_CharIndex = charIndex, .m_UniqueIndex = kEmptySlot, .m_CurGrade = kind->m_DefaultGrade, .pCHT = kind}));
    Find<Label>(kCountId).SetText(FormatText(Text::HeroPieceCount, kind->m_CharCardCnt, kPiecesPerHero));
    Window::OpenWindow();
}

}  // namespace crownlane
