/*
 * Runs the players' commands against the worlds and answers once the results are saved. Answer
 * finds the command, takes a turn and lets AnswerLocked authenticate the caller; Run then carries
 * the command out as one transaction on the world, the wars and possibly a second world. Worlds
 * are opened on first use, and seeded with players if they are empty. The worlds and wars are
 * touched only within a turn, while the login keys have a mutex of their own so that some commands
 * can be answered without one. After a failed save, the next turn drops what is in memory and
 * reads it again from disk.
 */
#include "server/core/Backend.h"

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Parse.h"
#include "protocol/Cipher.h"
#include "protocol/RequestPacket.h"
#include "server/core/Calendar.h"
#include "server/core/Population.h"

namespace crownlane::server {
namespace {

constexpr size_t kSecurityCodeLength = 20;

/// A player signs in to an account that the store could not read.
struct DamagedAccountError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A missing key reads as empty text. The view points into the request, which must outlive it.
std::string_view ValueOf(const RequestPacket& request, std::string_view key) {
    const std::string* value = request.Find(key);
    return value ? std::string_view(*value) : std::string_view();
}

/// The store holds the players' security codes, so its folder is the owner's alone.
std::filesystem::path PrivateStoreFile(const std::filesystem::path& dataFolder) {
    const std::filesystem::path folder = dataFolder / "store";
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    return folder / "accounts.sqlite";
}

}  // namespace

// Members are initialised in the order of their declaration, so the store must be declared before
// the wars that are loaded from it.
Backend::Backend(const std::filesystem::path& dataFolder, const Clock& clock, std::uint64_t seed, Commands commands)
    : m_Clock(clock),
      m_Random(seed),
      m_Tables(ContentFolder()),
      m_Store(PrivateStoreFile(dataFolder)),
      m_Commands(std::move(commands)),
      m_Wars(m_Store.LoadWars()) {
    m_Tables.LoadGameTable();
}

ReplyPacket Backend::Answer(int address, const RequestPacket& request) {
    // What needs no account is answered at once, so that it never waits for the other players' commands.
    const CommandTable& table = address == kBattleAddress    ? m_Commands.m_Battle
                                : address == kFiveWinAddress ? m_Commands.m_FiveWin
                                                             : m_Commands.m_Game;
    const auto command = table.find(std::string(ValueOf(request, RequestKey::kCommand)));
    if (command == table.end()) return {"error", kResultFailed, "This server does not offer that."};
    const auto& [name, run] = *command;
    const bool signingIn = name == "login";
    // Reads the request alone, so a malformed claim is turned away without waiting for a turn. It
    // proves nothing yet; the login key is checked later.
    const std::optional<int> claimed = Claimed(address, request);
    if (!signingIn && !claimed) return {"keyerror", kResultFailed, ""};
    // If the key is not among the remembered ones, as after a restart, the command goes on to the
    // ordinary path, which checks the account itself.
    if (const auto unlocked = m_Commands.m_Unlocked.find(name);
        address < kWorldCount && unlocked != m_Commands.m_Unlocked.end() && KeyHolds(*claimed, request)) {
        const Reply reply = unlocked->second(ToLong(m_Clock.Now()));
        return {name, reply.m_Result, reply.m_Payload};
    }

    ReplyPacket reply;
    std::shared_ptr<const Saving> saving;
    m_Turns.Take([&] {
        Recover();
        reply = AnswerLocked(address, request, name, run);
        // The command's own save, or those that what it read came from.
        saving = m_Store.Latest();
    });
    // Only what is on disk is answered.
    if (saving && !m_Store.Await(*saving)) return {"error", kResultFailed, "The server could not do that."};
    return reply;
}

ReplyPacket Backend::AnswerLocked(int address, const RequestPacket& request, const std::string& name,
                                  const std::function<Reply(Call&)>& run) {
    try {
        const bool signingIn = name == "login";
        const Account* caller = signingIn ? nullptr : Authenticate(address, request);
        if (!signingIn && !caller) return {"keyerror", kResultFailed, ""};
        World& world = OpenWorld(caller ? World::IndexOf(caller->m_Identity.m_ID) : address);
        const bool inWorld = address < kWorldCount;
        // These hooks run in a transaction of their own, so what they change stays even if the
        // command is then refused. A refusal among them undoes the hooks' changes but does not
        // stop the command.
        if (caller && inWorld && m_Commands.m_OnArrival.contains(name)) {
            const int callerID = caller->m_Identity.m_ID;
            Run(world, caller, request, [this, &name](Call& call) {
                for (auto [hook, end] = m_Commands.m_OnArrival.equal_range(name); hook != end; ++hook)
                    hook->second(call);
                return Reply();
            });
            // Looked up again, as the pointer dates from before the hooks edited and committed the
            // account.
            caller = world.Find(callerID);
        }
        const Reply reply = Run(world, caller, request, [this, inWorld, &name, &run](Call& call) {
            if (!inWorld) return run(call);
            // Settling shares the command's transaction: if the command is refused, this is rolled
            // back with it.
            for (const auto& settle : m_Commands.m_BeforeEach) settle(call);
            Reply done = run(call);
            // The success hooks are skipped for any other result, though the changes are still
            // saved if the reply says to keep them.
            if (done.m_Result != kResultOk) return done;
            for (auto [hook, end] = m_Commands.m_OnSuccess.equal_range(name); hook != end; ++hook) hook->second(call);
            return done;
        });
        return {name, reply.m_Result, reply.m_Payload};
    } catch (const DamagedAccountError& fault) {
        LogWarning("{0}", fault.what());
        return {"error", kResultFailed, fault.what()};
    } catch (const std::exception& fault) {
        LogError("The command {0} failed: {1}", name, fault.what());
        return {"error", kResultFailed, "The server could not do that."};
    }
}

void Backend::Recover() {
    if (!m_Store.Failed()) return;
    LogWarning("The worlds are read again from disk, where the last changes could not be saved");
    m_Store.Recover();
    m_Worlds.clear();
    m_Wars = m_Store.LoadWars();
    // The keys are also read outside the turns, hence the lock. They are forgotten because a key
    // issued by a login that was not saved must no longer hold.
    const std::scoped_lock lock(m_KeysMutex);
    m_Keys.clear();
}

// Matters only when the account is first created; SignIn does not look at it for a known one.
void Backend::MakeVeteran(std::string_view signInID) {
    m_Turns.Take([this, credential = Fingerprint(signInID)] { m_Veterans.insert(credential); });
}

// Runs a change for a player without a request, under the same turn, transaction and wait for the
// disk as a command. A refusal or a failed save is thrown to the caller.
void Backend::Act(int userID, const std::function<void(Call&)>& change) {
    std::shared_ptr<const Saving> saving;
    m_Turns.Take([&] {
        Recover();
        World& world = OpenWorld(World::IndexOf(userID));
        const Reply reply = Run(world, &Found(world.Find(userID)), {}, [&change](Call& call) {
            change(call);
            return Reply();
        });
        if (!reply.m_Keep) throw std::logic_error("The change was refused");
        saving = m_Store.Latest();
    });
    if (saving && !m_Store.Await(*saving)) throw std::runtime_error("The change could not be saved");
}

// Must not be called for a world with edits in progress, since it rolls them back; WorldAt and
// Admit take care of this.
World& Backend::OpenWorld(int index) {
    World& world = m_Worlds.try_emplace(index, index, m_Store, m_Commands.m_Marks).first->second;
    // Drops what a command that ended in an exception has left behind.
    world.Rollback();
    // A seeding that broke off was never committed, so the rollback leaves the world empty and it
    // is seeded again from the start.
    if (!world.IsEmpty()) return world;

    const RequestPacket noKeys;
    Account* last = nullptr;
    for (int number = 0; number < kSeededPlayerCount; ++number) {
        last = &world.Create();
        Call call = MakeCall(world, *last, noKeys);
        SetUpSeededPlayer(call, number);
    }
    // The hooks need some account as their caller, and get the last one seeded. This needs at
    // least one seeded player.
    Call call = MakeCall(world, *last, noKeys);
    for (const auto& found : m_Commands.m_OnSeeded) found(call);
    world.Commit();
    return world;
}

std::optional<int> Backend::Claimed(int address, const RequestPacket& request) {
    const std::string_view claimed = ValueOf(request, RequestKey::kLoginUserID);
    if (const std::string* named = request.Find(RequestKey::kUserID); named && *named != claimed) return std::nullopt;
    const int userID = ParseInt(claimed).value_or(0);
    const int home = World::IndexOf(userID);
    // An address below kWorldCount serves one world, which must be the player's own. Other
    // addresses serve players of all worlds, so there the range check is enough.
    if (home < 0 || home >= kWorldCount || (address < kWorldCount && address != home)) return std::nullopt;
    return userID;
}

const Account* Backend::Authenticate(int address, const RequestPacket& request) {
    const std::optional<int> userID = Claimed(address, request);
    if (!userID) return nullptr;
    const Account* account = OpenWorld(World::IndexOf(*userID)).Find(*userID);
    const int key = ParseInt(ValueOf(request, RequestKey::kLoginKey)).value_or(0);
    // Asking for a key above 0 keeps a missing or unreadable key from matching an account that has
    // not been issued one.
    return account && key > 0 && key == account->m_Identity.m_LoginKey ? account : nullptr;
}

bool Backend::KeyHolds(int userID, const RequestPacket& request) const {
    const int key = ParseInt(ValueOf(request, RequestKey::kLoginKey)).value_or(0);
    const std::shared_lock lock(m_KeysMutex);
    const auto known = m_Keys.find(userID);
    return key > 0 && known != m_Keys.end() && known->second == key;
}

void Backend::RememberKey(const Account& account) {
    const std::scoped_lock lock(m_KeysMutex);
    m_Keys[account.m_Identity.m_ID] = account.m_Identity.m_LoginKey;
}

// Without a caller, it signs in from the request. A Refusal becomes a reply and is rolled back or
// kept as that reply says; other exceptions pass through, and what they leave behind is dropped by
// the resets here and by OpenWorld.
Reply Backend::Run(World& world, const Account* caller, const RequestPacket& request,
                   const std::function<Reply(Call&)>& command) {
    Reply reply;
    m_Running = &world;
    m_Admitting = nullptr;
    m_WarEdits.reset();
    int callerID = 0;
    try {
        Account& account = caller ? world.Edit(caller->m_Identity.m_ID) : SignIn(world, request);
        callerID = account.m_Identity.m_ID;
        Call call = MakeCall(world, account, request);
        // The day only moves forward, so a clock set back does not give a second fresh day. As
        // part of the transaction, the new day is undone if the command is rolled back.
        if (const int day = DayNumber(call.now); day > account.m_Today.m_Day) account.m_Today = {.m_Day = day};
        // To the minute, so that a player who plays on rewrites his account only now and then for it.
        if (call.now - account.m_Last.m_Seen >= kSecondsPerMinute) account.m_Last.m_Seen = call.now;
        reply = command(call);
    } catch (const Refusal& refusal) {
        reply = Refuse(refusal.m_Code);
    }
    if (reply.m_Keep) {
        // Wars that were opened for editing but came out equal are not written again.
        const bool warsChanged = m_WarEdits && *m_WarEdits != m_Wars;
        world.Commit(warsChanged ? &*m_WarEdits : nullptr, m_Admitting);
        // Taken over only after the commit, so that an exception there leaves the old wars in
        // place.
        if (warsChanged) m_Wars = std::move(*m_WarEdits);
    } else {
        world.Rollback();
        if (m_Admitting) m_Admitting->Rollback();
    }
    m_WarEdits.reset();
    m_Running = m_Admitting = nullptr;
    // Read after the commit or rollback, so that the key remembered is the one the world has kept.
    // If the sign-in was refused, the ID is still 0.
    if (const Account* account = world.Find(callerID)) RememberKey(*account);
    return reply;
}

// The worlds taking part in the command are returned as they are, with their uncommitted edits;
// opening them again would discard those.
const World& Backend::WorldAt(int index) {
    if (m_Running && m_Running->Index() == index) return *m_Running;
    if (m_Admitting && m_Admitting->Index() == index) return *m_Admitting;
    return OpenWorld(index);
}

Account& Backend::Admit(int index) {
    // One command can admit to a single other world. The running one is ruled out because
    // OpenWorld would roll back its edits.
    Require(index >= 0 && index < kWorldCount && index != m_Running->Index() && !m_Admitting);
    m_Admitting = &OpenWorld(index);
    return m_Admitting->Create();
}

Wars& Backend::EditWars() {
    // Copied at the first call; later calls in the same command get the same copy, and m_Wars
    // stays unchanged until the commit.
    if (!m_WarEdits) m_WarEdits = m_Wars;
    return *m_WarEdits;
}

Account& Backend::SignIn(World& world, const RequestPacket& request) {
    const std::string_view signInID = Trim(ValueOf(request, "GoogleID"));
    Require(!signInID.empty());
    const std::string credential = Fingerprint(signInID);
    if (const Account* known = world.FindByCredential(credential)) return world.Edit(known->m_Identity.m_ID);
    // Checked before an account is created, or the player would get a new one beside the damaged
    // one.
    if (const DamagedAccount* damaged = world.FindDamaged(credential)) {
        throw DamagedAccountError(
            Format("The account {0} is damaged; it is kept as it is until it is mended.", damaged->m_ID));
    }

    // The new account exists only in the open transaction, so a refused first login leaves none
    // behind.
    Account& account = world.Create();
    account.m_Identity.m_Credential = credential;
    account.m_Identity.m_SecurityCode = RandomSecret(kSecurityCodeLength);
    Call call = MakeCall(world, account, request);
    m_Veterans.contains(credential) ? SetUpVeteran(call) : SetUpNewcomer(call);
    return account;
}

Call Backend::MakeCall(World& world, Account& account, const RequestPacket& request) {
    return {request, account, world, m_Tables, m_Random, ToLong(m_Clock.Now()), this};
}

}  // namespace crownlane::server
