/*
 * Names the numbers by which code finds widgets in two layouts. Each has to match the id set in
 * its layout, so a change here needs the same change there. The values are distinct but not
 * sorted, so look through the whole list before taking a new number. Where slots are counted up
 * from a first id, as AddSlots does, the ids after it are in use without a name here.
 */
#pragma once

/// The GUI ids of the layouts "BattleHud" and "StageIntro".
namespace crownlane::HudId {

inline constexpr int kIntroCaption = 4901;
inline constexpr int kEliteEffect = 8504;
inline constexpr int kTimeAttackRoot = 8505;
inline constexpr int kTimeAttack = 8506;
inline constexpr int kDropRoot = 8507;
inline constexpr int kBossRoot = 8510;
inline constexpr int kBossGauge = 8511;
inline constexpr int kBossName = 8512;
inline constexpr int kBossHitPoints = 8513;
inline constexpr int kDps = 8514;
inline constexpr int kDpsTaken = 8515;
inline constexpr int kCurrentDps = 8516;
inline constexpr int kElementAdvantage = 8517;
inline constexpr int kSummonAutoToggle = 8518;
inline constexpr int kRaidDamage = 8522;
inline constexpr int kSiegeDamage = 8525;
inline constexpr int kBackgroundRoot = 8531;
inline constexpr int kWave = 8532;
inline constexpr int kSpeedLabel = 8534;
inline constexpr int kDropSlot = 8535;
inline constexpr int kCoinFrame = 8536;
inline constexpr int kStoneSlot = 8537;
inline constexpr int kPause = 8540;
inline constexpr int kChatButton = 8559;
inline constexpr int kGiveUp = 8580;
inline constexpr int kSpeed = 8541;
inline constexpr int kStageName = 8542;
inline constexpr int kLowHealthFlash = 8544;
inline constexpr int kWarningBand = 8545;
inline constexpr int kWarningCrest = 8546;
inline constexpr int kWarningRoot = 8547;
inline constexpr int kAuto = 8548;
inline constexpr int kAutoLabel = 8549;
inline constexpr int kPrincessRoot = 8550;
inline constexpr int kTip = 8552;
inline constexpr int kTipLabel = 8553;
inline constexpr int kManaEffect = 8554;
// At most four ids fit from here, 8555 to 8558, before kChatButton at 8559.
inline constexpr int kFirstEnemySkill = 8555;
inline constexpr int kFirstAutoToggle = 8560;
// Six ids fit from here, 8574 to 8579, before kGiveUp.
inline constexpr int kFirstEnemyPrincessSkill = 8574;
// Nine ids fit from here, 8581 to 8589, before kVersusRoot.
inline constexpr int kFirstEnemyCard = 8581;
inline constexpr int kVersusRoot = 8590;
inline constexpr int kRaidRoot = 8591;
inline constexpr int kNormalRoot = 8592;
inline constexpr int kSiegeRoot = 8593;
// Out of numeric order: 8526 to 8528 lie between kSiegeDamage at 8525 and kBackgroundRoot at 8531.
inline constexpr int kSiegeTarget = 8526;
inline constexpr int kSiegeTargetRow = 8528;
inline constexpr int kSiegePractice = 8527;
inline constexpr int kTowerRoot = 8594;
inline constexpr int kTowerEnchantStones = 8595;
inline constexpr int kTowerGold = 8596;
inline constexpr int kTowerRuneStones = 8597;
inline constexpr int kRecoveryGauge = 8598;
inline constexpr int kTowerFloor = 8599;
inline constexpr int kManaBar = 8600;
inline constexpr int kManaLabel = 8610;
// From here the first ids lie 20 apart up to kFirstName; kFirstRating follows only 10 after that.
inline constexpr int kFirstAllySkill = 8620;
inline constexpr int kFirstAllyCard = 8640;
inline constexpr int kFirstAllyPrincessSkill = 8660;
inline constexpr int kFirstName = 8680;
inline constexpr int kFirstRating = 8690;
inline constexpr int kFirstFriendRow = 31291;

}  // namespace crownlane::HudId
