#pragma once

#include "server/core/Call.h"

namespace crownlane::server {

/// The hero's character record. Refuses the command when the tables no longer have it.
inline const CharTable& KindOf(const Call& call, const Hero& hero) {
    return Found(call.tables.Find_CHT_Table(hero.m_CharIndex));
}

}  // namespace crownlane::server
