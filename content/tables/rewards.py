"""Achievements, daily quests, and the rewards for logging in and for levels."""

from cast import Text
from sheet import numbered, table

GOLD, RUBIES, ENCHANT_STONES = 0, 1, 2
# A level bonus has its own kinds.
BONUS_RUBIES, GRADE_5_HERO, GRADE_6_HERO, GRADE_7_HERO = range(4)

# (count of one step, its rubies, title), in the order of the client's counters.
ACHIEVEMENTS = [
    (20, 10, Text("스테이지 도전", "Fight stages", "ステージに挑戦")),
    (10, 10, Text("스테이지 승리", "Win stages", "ステージで勝利")),
    (10, 5, Text("스테이지 패배", "Lose stages", "ステージで敗北")),
    (300, 10, Text("몬스터 처치", "Defeat monsters", "モンスターを倒す")),
    (20, 10, Text("보스 처치", "Defeat bosses", "ボスを倒す")),
    (200, 10, Text("스킬 사용", "Use skills", "スキルを使う")),
    (10, 10, Text("외나무다리 도전", "Fight on the Logbridge", "丸木橋に挑戦")),
    (10, 20, Text("외나무다리 승리", "Win on the Logbridge", "丸木橋で勝利")),
    (10, 5, Text("외나무다리 패배", "Lose on the Logbridge", "丸木橋で敗北")),
    (50, 5, Text("쓰러진 용사", "Heroes fallen", "倒れた勇者")),
    (10, 10, Text("PvP 도전", "Fight in PvP", "PvPに挑戦")),
    (10, 20, Text("PvP 승리", "Win in PvP", "PvPで勝利")),
    (10, 5, Text("PvP 패배", "Lose in PvP", "PvPで敗北")),
    (5, 20, Text("PvP 보상 받기", "Claim PvP rewards", "PvP報酬を受け取る")),
    (10, 10, Text("레이드 도전", "Fight raids", "レイドに挑戦")),
    (10, 20, Text("레이드 승리", "Win raids", "レイドで勝利")),
    (10, 20, Text("아지트와 클랜 보스 공격", "Attack hideouts and clan bosses", "アジトとクランボスを攻撃")),
    (3, 30, Text("아지트 보상 받기", "Claim hideout rewards", "アジト報酬を受け取る")),
    (10, 10, Text("비밀번호 상자 도전", "Try the password chest", "暗号の宝箱に挑戦")),
    (3, 20, Text("비밀번호 상자 열기", "Open the password chest", "暗号の宝箱を開ける")),
    (100, 5, Text("재료 판매", "Sell materials", "素材を売る")),
    (5, 15, Text("장비 제작", "Make equipment", "装備を作る")),
    (1, 30, Text("드레스 제작", "Make dresses", "ドレスを作る")),
    (10, 10, Text("채굴한 티켓 받기", "Collect mined tickets", "採掘したチケットを受け取る")),
    (30, 10, Text("용사 합성과 판매", "Feed or sell heroes", "勇者の合成と売却")),
    (10, 15, Text("용사 성장", "Grow heroes", "勇者を育てる")),
]

# (reward, its amount, count asked for, listed, icon, text), in the order of the server's quests.
DAILY_QUESTS = [
    (GOLD, 5_000, 10, True, "hub_battle", Text("스테이지 클리어", "Clear stages", "ステージをクリア")),
    (RUBIES, 10, 3, True, "item_feather_2", Text("용사 소환", "Summon heroes", "勇者を召喚")),
    (GOLD, 3_000, 3, True, "icon_feed", Text("용사 레벨 업", "Level up heroes", "勇者をレベルアップ")),
    (ENCHANT_STONES, 5, 1, True, "hub_day_dungeon", Text("요일 던전 도전", "Enter the weekday dungeon", "曜日ダンジョンに挑戦")),
    (RUBIES, 15, 3, True, "hub_pvp", Text("PvP 도전", "Fight in PvP", "PvPに挑戦")),
    (RUBIES, 15, 1, True, "hub_boss", Text("레이드 도전", "Fight a raid", "レイドに挑戦")),
    (ENCHANT_STONES, 5, 1, True, "hub_tower", Text("시험의 탑 도전", "Enter the Tower of Trials", "試練の塔に挑戦")),
    (GOLD, 2_000, 1, True, "hub_shop", Text("상점에서 구매", "Buy in the shop", "ショップで購入")),
    (RUBIES, 5, 2, True, "hub_mine", Text("채굴 보상 받기", "Collect from the mines", "採掘報酬を受け取る")),
    (GOLD, 3_000, 1, True, "hub_games", Text("카드 게임 하기", "Play the card game", "カードゲームで遊ぶ")),
]

LOGIN_REWARDS = [(GOLD, 3_000), (RUBIES, 30), (GOLD, 6_000), (RUBIES, 50), (GOLD, 12_000),
                 (RUBIES, 80), (GOLD, 25_000), (RUBIES, 120), (GOLD, 50_000), (RUBIES, 300)]

LEVEL_BONUSES = {3: (BONUS_RUBIES, 50), 5: (BONUS_RUBIES, 100), 10: (GRADE_5_HERO, 1), 15: (BONUS_RUBIES, 200),
                 20: (BONUS_RUBIES, 300), 25: (GRADE_5_HERO, 1), 30: (BONUS_RUBIES, 500), 40: (GRADE_6_HERO, 1),
                 50: (BONUS_RUBIES, 800), 60: (GRADE_6_HERO, 1), 70: (BONUS_RUBIES, 1_200), 80: (GRADE_7_HERO, 1),
                 90: (BONUS_RUBIES, 2_000), 100: (GRADE_7_HERO, 1), 120: (BONUS_RUBIES, 5_000)}


@table("ACV", "index step rubies title*4")
def achievements():
    return numbered(ACHIEVEMENTS)


@table("DQT", "index reward amount count in_use icon text*4")
def daily_quests():
    return numbered(DAILY_QUESTS)


@table("DRT", "day reward amount")
def login_rewards():
    return numbered(LOGIN_REWARDS)


@table("LVB", "index level reward amount")
def level_bonuses():
    return numbered(LEVEL_BONUSES.items())
