/*
 * Pins down the wire format from both ends: how a request becomes JSON and then enciphered Base64,
 * and how a reply is split into command, result, rows and fields. Fixed expected texts stand for
 * the other side, so a change that is merely consistent with itself still fails. The malformed
 * inputs show which layer turns them away, the cipher, the framing or the reading of a field.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "base/Parse.h"
#include "protocol/Cipher.h"
#include "protocol/LoginReply.h"
#include "protocol/ReplyPacket.h"
#include "protocol/RequestPacket.h"

namespace crownlane {
namespace {

// 32 and 16 characters, the key and block sizes of AES-256 in CBC mode.
const CipherKey kKey{"0123456789abcdefghijklmnopqrstuv", "ABCDEFGHIJKLMNOP"};

TEST(Protocol, RequestMatchesAVectorMadeWithTheOpensslCommand) {
    RequestPacket keys;
    // Numbers are written as strings, and a field added as unset becomes null. The values cover
    // each kind of escape, and a slash that needs none.
    keys.Add("select", "createnickname").Add("UserID", 7).Add("NickName", "용사👑").Add("Odd", "\"\\u\n\t\v\x7f/");
    keys.AddUnset("UserIDLoginKey").Add("LoginKey", -1);

    // Fields keep the order in which they were added. The crown lies beyond U+FFFF, so it takes
    // the surrogate pair D83D DC51.
    const std::string json = R"({"select":"createnickname","UserID":"7","NickName":"\uC6A9\uC0AC\uD83D\uDC51",)"
                             R"("Odd":"\"\\u\n\t\u000B\u007F/","UserIDLoginKey":null,"LoginKey":"-1"})";
    // printf %s "$json" | openssl enc -aes-256-cbc -K <key in hex> -iv <vector in hex> -base64 -A
    const std::string base64 =
        "Fvm8SftqdlEuy1aqnj5QyMHdG1JHi7Ow1+g9TfMRt9o3a/uCBkKq1wy/93K+bVpczXKyeIAv6JSIfLOq5JGL8298bTE204/UeEla"
        "eGN8npKjlqG/rQ5VzAf2mTrIgC0kBw5+/fwJPP25OqNGMmlNlEejI+5WF3z3cNt1COLqqEhHbu6MPpGLfWpH9WFCxDfx82frF1Cvp0T/"
        "gRQhR5cLtQ==";
    EXPECT_EQ(keys.ToJson(), json);
    EXPECT_EQ(Encipher(keys.ToJson(), kKey), base64);
    // A line break after the Base64 text must not spoil it.
    EXPECT_EQ(Decipher(base64 + "\r\n", kKey), json);
    EXPECT_EQ(*RequestPacket::FromJson(json)->Find("NickName"), "용사👑");
}

TEST(Protocol, WhatWasNotEncipheredWithTheKeyDoesNotDecipher) {
    const std::string sound = *Encipher("score?1&", kKey);
    // Dropping four Base64 characters removes three bytes, leaving 13 of the 16-byte block. The
    // last text is sound but made with another key; since all its inputs are fixed, the outcome is
    // the same on every run.
    for (const std::string& body : {std::string(), std::string("<html>502</html>"), std::string("===="),
                                    sound.substr(4), *Encipher("score?1&", {std::string(32, 'x'), kKey.m_Vector})}) {
        EXPECT_FALSE(Decipher(body, kKey)) << body;
    }
    EXPECT_FALSE(Encipher("text", {"short", kKey.m_Vector}));
}

TEST(Protocol, RepliesAreFramedAndTheirRowsChecked) {
    // In turn: nothing at all, no closing sign, no result, and one question mark too many.
    for (const char* text : {"", "score?1", "score&", "a?b?c&"}) EXPECT_FALSE(ReplyPacket::Parse(text)) << text;
    EXPECT_THROW(ReplyPacket::Parse("score?1&unended`1")->Row(), BadReply);

    std::vector<int> read;
    // Rows with a missing field, with a letter and with a number above the int range are passed
    // over without ending the walk. The last row lacks its end sign and does not count, which
    // leaves 1 and 4.
    ReplyPacket::Parse("list?1&a`1&short&b`x&c`3000000000&d`4&unended`5")->ForEachRow([&read](const ReplyRow& row) {
        read.push_back(row.Int(1));
    });
    EXPECT_EQ(read, (std::vector{1, 4}));

    const ReplyRow counts("0`-1`-2147483648`2147483647");
    EXPECT_EQ(counts.Count(0), 0);
    EXPECT_THROW(counts.Count(1), BadReply);
    EXPECT_THROW(counts.Count(2), BadReply);
    EXPECT_EQ(counts.Count(3), 2147483647);
}

// Client and server share the order of these fields, so only this test notices when one slips.
TEST(Protocol, LoginFieldsKeepTheirPlaces) {
    // Every field holds its own index, 0 to 114, so a field read from the wrong place shows which
    // place it was.
    std::vector<int> places(115);
    std::iota(places.begin(), places.end(), 0);
    const std::string row = Join(places, "`");
    const LoginReply login = LoginReply::Read(ReplyRow(row));

    EXPECT_EQ(
        (std::vector{login.m_Admin, login.m_Rubies, login.m_LoginKey, login.m_SelectedPet, login.m_SummonStoneGrade,
                     login.m_Tickets, login.m_MaterialInvenLevel, login.m_TicketMiningSeconds, login.m_LastStoryReward,
                     login.m_Weekday, login.m_ServerState, login.m_SelectedDeck, login.m_SeventhGradeGauge}),
        (std::vector{10, 15, 19, 30, 43, 57, 63, 72, 78, 92, 100, 108, 114}));
    EXPECT_EQ((std::vector{login.m_Party, login.m_AutoSettings, login.m_SecondsSincePotions, login.m_Decks}),
              (std::vector<std::string>{"39", "66", "99", "109"}));
    // Writing the reply back covers the places not named above.
    EXPECT_EQ(login.ToRow(), row);

    // Each currency total in turn, and a number that is no total.
    for (const int place : {15, 16, 17, 21, 22, 52, 57, 59}) {
        // One total at a time is spoiled and then restored, so each refusal is due to that place
        // alone.
        places[place] = -7;
        EXPECT_THROW(LoginReply::Read(ReplyRow(Join(places, "`"))), BadReply) << place;
        places[place] = place;
    }
    places[14] = -7;
    EXPECT_NO_THROW(LoginReply::Read(ReplyRow(Join(places, "`"))));
}

}  // namespace
}  // namespace crownlane
