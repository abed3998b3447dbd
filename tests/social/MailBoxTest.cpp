/*
 * Checks the mailbox window against lists of mails and, in the last test, the text that a mail
 * shows. NextList only sets the reply, so it has to run before the tap on 6114 that opens the box
 * and asks for the list.
 */
#include <gmock/gmock.h>

#include "engine/scene/FindPart.h"
#include "engine/widgets/Sprite.h"
#include "social/mail/MailBoxData.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Wiretap.h"

namespace crownlane {
namespace {

std::string NextList(std::initializer_list<std::pair<std::string, int>> mails) {
    std::string step = "reply getmaillist getmaillist?1&";
    // The kind is the fourth field and the index by which a reward is claimed the seventh.
    for (const auto& [kind, index] : mails)
        step += "Admin`Me`today`" + kind + "`0`1200`" + std::to_string(index) + "`&";
    return step;
}

TEST(MailBox, ClaimAllLeavesLettersAndDropsOnlyWhatTheReplyNames) {
    Driver driver({.m_Veteran = true});
    driver.Run("login\n" + NextList({{"WinPvP", 5}, {"Mail", 9}, {"RaidReward", 7}}) + "\ntap 6114");
    // The letter, 9, is left out of the request, which asks for 5 and 7. The reply names 5,
    // something that is no number, and 88, which no mail has: only 5 goes, and 2 of the 3 mails
    // remain.
    driver.Run("reply getmailboxreward getmailboxreward?1&`1`2`3`4`5,x,88&\ntap 3207");
    EXPECT_THAT(driver.GetWiretap().TakeRequests(),
                testing::Contains(testing::HasSubstr(R"("MailUniqueIndexArray":"5,7")")));
    driver.Run("expect 3206/1/Message @236\ntap 3204\nexpect 3208 2");
}

TEST(MailBox, ARowOfAnUnknownKindKeepsNothingOfItsLastMail) {
    Driver driver({.m_Veteran = true});
    driver.Run("login\n" + NextList({{"WinPvP", 5}}) + "\ntap 6114\nexpect 3206/1/Message @231\ntap 3204");
    // Kinds are matched by case, so this one is unknown. Row 1 showed a WinPvP mail before, and
    // its sprites must be emptied, not left as they were.
    driver.Run(NextList({{"winpvp", 6}}) + "\ntap 6114\nexpect 3206/1/RewardCnt 1,200");
    Node& row = driver.Shown("3206/1");
    EXPECT_EQ(FindPart<Sprite>(row, "MailType").SpriteName(), "");
    EXPECT_EQ(FindPart<Sprite>(row, "RewardType").SpriteName(), "");
}

TEST(MailBox, ThePostsOwnLettersShowOnlyThePlayersLanguage) {
    Driver driver({.m_Veteran = true});
    driver.Run("login");
    // Only three lines from the admin sender are taken as one per language, and the English one is
    // the second. Two lines, or another sender, keep the text whole.
    const struct {
        std::string m_From;
        std::string m_Message;
        std::string m_Shown;
    } cases[] = {
        {kAdminSender, "안녕\nHello\nこんにちは", "Hello"},
        {kAdminSender, "Hello to all", "Hello to all"},
        {kAdminSender, "one\ntwo", "one\ntwo"},
        {"Puddle", "안녕\nHello\nこんにちは", "안녕\nHello\nこんにちは"},
    };
    for (const auto& c : cases) {
        const MailBoxData mail{.m_From = c.m_From, .m_Message = c.m_Message};
        EXPECT_EQ(mail.ShownMessage(), c.m_Shown) << c.m_From << ": " << c.m_Message;
    }
}

}  // namespace
}  // namespace crownlane
