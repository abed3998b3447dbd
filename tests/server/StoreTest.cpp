/*
 * Changes the accounts' database between two runs of a server and checks what the next run makes
 * of it. A test drops the backend to let go of the file, edits the file through a second SQLite
 * connection and restarts the server on the result. Warnings go to stderr, which is captured
 * around the steps that may write them, either to be checked or to keep the test's output
 * readable.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "server/core/Population.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

using Json = nlohmann::json;

/// The accounts' file of a server that is not running.
class StoreFile {
public:
    // Without OPEN_CREATE a missing file throws, where otherwise an empty database would quietly
    // take its place.
    explicit StoreFile(const TempFolder& folder)
        : m_Database((folder.Path() / "store" / "accounts.sqlite").string(), SQLite::OPEN_READWRITE) {}

    // An unknown id gives an empty string, which Json::parse then rejects, so a wrong id cannot
    // pass for a damaged document.
    std::string Document(int id) {
        SQLite::Statement query(m_Database, "SELECT document FROM accounts WHERE id = ?");
        query.bind(1, id);
        return query.executeStep() ? query.getColumn(0).getString() : "";
    }
    // Only the document column changes. The sign-ins, which have a table of their own, stay as the
    // server wrote them.
    void SetDocument(int id, const std::string& document) {
        SQLite::Statement write(m_Database, "UPDATE accounts SET document = ? WHERE id = ?");
        write.bind(1, document);
        write.bind(2, id);
        write.exec();
    }
    int Count() { return m_Database.execAndGet("SELECT COUNT(*) FROM accounts").getInt(); }
    void Execute(const char* statement) { m_Database.exec(statement); }

private:
    SQLite::Database m_Database;
};

// One way to spoil an account. The function gets its own copy of the parsed document and returns
// text, because the result need not be JSON any more.
struct Damage {
    const char* m_Name;
    std::function<std::string(Json)> m_Spoil;
};

// The two shortened documents no longer parse. The others are well-formed JSON and go wrong only
// in their shape or their values, which a check of the syntax alone would let through.
const Damage kDamages[]{
    {"a JSON array", [](Json account) { return Json::array({account}).dump(); }},
    {"an array of nothing", [](Json) { return std::string("[]"); }},
    {"its last byte lost", [](Json account) { return account.dump().substr(0, account.dump().size() - 1); }},
    // The sign-in fields come after the half.
    {"cut in half", [](Json account) { return account.dump().substr(0, account.dump().size() / 2); }},
    {"a balance that is text",
     [](Json account) {
         account["Balances"][1] = "many";
         return account.dump();
     }},
    {"a hero key past int",
     [](Json account) {
         // The key 99999999999 is above the largest 32-bit int, 2147483647. Its value is copied
         // from a real hero, so nothing but the key is wrong; the account needs at least one hero
         // for this.
         account["Heroes"]["99999999999"] = account["Heroes"].begin().value();
         return account.dump();
     }},
    {"another account's id",
     [](Json account) {
         // The document now disagrees with the id of the row that holds it.
         account["Identity"]["ID"] = account["Identity"]["ID"].get<int>() - 1;
         return account.dump();
     }},
};

TEST(ServerStore, ADamagedAccountIsKeptAsideAndTheRestOfItsWorldPlays) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.m_Name);
        TestServer server;
        const std::string other = server.Login("other").m_UserID;
        // The highest id, which a count of the readable accounts would give again.
        const int damaged = std::stoi(server.Login("damaged").m_UserID);
        server.m_Backend.reset();
        std::string document;
        {
            // The inner block closes this connection before the server opens the file again.
            StoreFile store(server.m_Folder);
            document = damage.m_Spoil(Json::parse(store.Document(damaged)));
            store.SetDocument(damaged, document);
        }

        testing::internal::CaptureStderr();
        server.Restart();
        EXPECT_EQ(server.Login("other").m_UserID, other);
        EXPECT_NE(testing::internal::GetCapturedStderr().find(std::to_string(damaged)), std::string::npos);
        // A new account must get an id above the damaged one, or saving it would overwrite the row
        // that is kept aside.
        EXPECT_GT(std::stoi(server.Login("newcomer").m_UserID), damaged);

        const ReplyPacket refused = server.Send("login", {{"GoogleID", "damaged"}});
        EXPECT_EQ(refused.m_Command, "error");
        EXPECT_NE(refused.m_Payload.find(std::to_string(damaged)), std::string::npos);
        server.m_Backend.reset();
        StoreFile store(server.m_Folder);
        // The damaged text is still there byte for byte, after other accounts have signed in and a
        // new one was added.
        EXPECT_EQ(store.Document(damaged), document);
        // The four beyond the seeded players are the server's own tester, other, damaged and
        // newcomer. The refused login added none.
        EXPECT_EQ(store.Count(), kSeededPlayerCount + 4);
    }
}

TEST(ServerStore, AStoreFromBeforeTheSignInsWereKeptApartLearnsThem) {
    TestServer server;
    const int damaged = server.m_UserID;
    const std::string securityCode = server.Me().m_Identity.m_SecurityCode;
    server.m_Backend.reset();
    StoreFile(server.m_Folder).Execute("DROP TABLE sign_ins");
    // This run has to come before the damage, since it fills the missing table from documents that
    // can still be read.
    server.Restart();
    server.m_Backend.reset();
    // An empty array holds neither the name nor the security code, so a refusal that gives the id
    // must have found it in the table of sign-ins.
    StoreFile(server.m_Folder).SetDocument(damaged, "[]");

    testing::internal::CaptureStderr();
    server.Restart();
    // The security code signs in as the id does.
    for (const std::string& signInID : {std::string("tester"), securityCode}) {
        const ReplyPacket refused = server.Send("login", {{"GoogleID", signInID}});
        EXPECT_EQ(refused.m_Command, "error") << signInID;
        EXPECT_NE(refused.m_Payload.find(std::to_string(damaged)), std::string::npos) << signInID;
    }
    testing::internal::GetCapturedStderr();
}

TEST(ServerStore, AChangeThatCannotBeSavedIsRefusedAndForgotten) {
    TestServer server;
    // Granting the difference brings the rubies to exactly 10,000, so that a price kept after the
    // failed change would show.
    server.Arrange([](Call& call) { call.account.Grant(Currency::Ruby, 10'000 - call.account.Rubies()); });
    // The trigger looks for the name as compact JSON writes it, with no space after the colon.
    // Accounts with another name are still saved.
    server.m_Backend.reset();
    // As a full disk would, for one name only.
    StoreFile(server.m_Folder)
        .Execute(
            "CREATE TRIGGER full BEFORE INSERT ON accounts WHEN NEW.document LIKE '%\"NickName\":\"Lost\"%'"
            " BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    server.Restart();
    server.Login();

    testing::internal::CaptureStderr();
    const ReplyPacket refused = server.Send("changenickname", {{"NickName", "Lost"}});
    EXPECT_NE(testing::internal::GetCapturedStderr().find("the disk is full"), std::string::npos);
    EXPECT_EQ(refused.m_Command, "error");
    EXPECT_EQ(refused.m_Result, kResultFailed);

    testing::internal::CaptureStderr();
    const Account forgotten = server.Me();
    // Both the name and its price are gone from memory too, so the server does not play on with a
    // state that the file lacks.
    EXPECT_EQ(forgotten.m_NickName, "");
    EXPECT_EQ(forgotten.Rubies(), 10'000);
    testing::internal::GetCapturedStderr();
    // The refusal does not block the account: another name is accepted, and the restart shows that
    // it reached the file.
    EXPECT_TRUE(server.Send("changenickname", {{"NickName", "Kept"}}).IsOk());
    server.Restart();
    server.Login();
    EXPECT_EQ(server.Me().m_NickName, "Kept");
}

TEST(ServerStore, AnEmptyFileIsNamedInAWarning) {
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / "store" / "accounts.sqlite";
    ASSERT_TRUE(ReplaceFile(file, ""));
    const SimulatedClock clock;
    // SQLite opens a file of no bytes as an empty database without an error, so a lost store would
    // look like a new one but for the warning. The capture begins before the backend is built
    // because its constructor is what warns.
    testing::internal::CaptureStderr();
    Backend backend(folder.Path(), clock, 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find(file.string()), std::string::npos);
}

}  // namespace
}  // namespace crownlane::server
