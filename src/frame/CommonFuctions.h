#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace crownlane {

class Button;
struct RuneTable;

/// Small functions that many windows share.
namespace CommonFuctions {

/// Whether a listed word occurs in the text, exactly as listed: for messages, and for names.
bool isContainBadMent(std::string_view text);
bool isContainBadMentID(std::string_view text);

/// A server's time text, which is nine hours ahead of UTC, as seconds since 1970; 0 when it is no time.
int strToTime(std::string_view text);
int GetKorTime(int hour);

/// Redder the further the enemy is above the party's level, and greener the further below.
Color GetLevelDiffEnemyLevelColor(int enemyLevel);
Color LevelDiffColor(int partyLevel, int enemyLevel);
/// Six hexadecimal digits.
std::string GetGradeColor(int grade);
std::string GetServerName(int index);

std::string AnalyticsNearValue(std::int64_t target, int unit);
std::string AnalyticsMyCharAverageALevelString();

std::string GetRuneGradeName(int grade);
std::string GetRuneFullName(const RuneTable& rune);
std::string GetRuneExpName(const RuneTable& rune);

std::int64_t abs(std::int64_t value);
void SetChildLayer(Node& node, Layer layer);
void ActiveSubBtnState(Button& button);
/// A button whose work is done as far as this client knows: it reads `doneCaption` on the greyed face, and otherwise
/// `liveCaption` on `liveFace`. It still answers a tap, since the server, which decides, may know better.
void ShowDone(Button& button, bool done, std::string_view liveFace, int liveCaption, int doneCaption);

}  // namespace CommonFuctions

}  // namespace crownlane
