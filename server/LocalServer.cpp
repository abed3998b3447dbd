/*
 * Runs the game's servers inside the process, behind one HTTP port with a path for each address. A
 * post's body is gathered, its form field deciphered and parsed, the request answered by the
 * `Backend`, and the reply enciphered with the same key. The constructor works in a fixed order:
 * state and cipher file, routes, port, then the listening thread; the destructor stops that thread
 * before the state goes. `FillSettings` and `SettingsText` give a client the addresses and the key
 * that match this server.
 */
#include "server/LocalServer.h"

#include <thread>

#include "base/Files.h"
#include "base/Parse.h"
#include "protocol/Cipher.h"
#include "protocol/RequestPacket.h"
#include "server/HttpServer.h"
#include "server/core/Backend.h"

namespace crownlane::server {
namespace {

constexpr const char* kCipherFile = "cipher.toml";
constexpr size_t kLargestBody = 64 * 1024;
constexpr int kBadRequest = 400;
constexpr int kPayloadTooLarge = 413;

// The two battle addresses are picked out first, and what is left counts as a world, numbered from
// 1 in its path: address 0 gives "/world1" and address 5 "/world6".
std::string PathOf(int address) {
    if (address == kBattleAddress) return "/battle";
    return address == kFiveWinAddress ? "/five-win" : Format("/world{0}", address + 1);
}

/// The cipher's section of a settings file, made at random on the first run.
std::string CipherSection(const std::filesystem::path& file) {
    // A file that is already there is used as it is, so clients keep their key from one run to the
    // next.
    if (auto text = ReadFile(file)) return *text;
    const std::string key = RandomSecret(CipherKey::kKeyLength);
    // The vector comes from a second random secret, so it is not derived from the key.
    const std::string vector = Fingerprint(RandomSecret(CipherKey::kKeyLength)).substr(0, 2 * CipherKey::kVectorLength);
    std::string text = Format("[cipher]\ngame_key = \"{0}\"\nvector = \"{1}\"\n", key, vector);
    // `KeyOf` reads the file back, so a failed write has to end the start here. Only the owner may
    // read it, since it holds the key.
    if (!ReplaceFile(file, text, FileAccess::OwnerOnly)) throw std::runtime_error("Cannot write " + file.string());
    return text;
}

CipherKey KeyOf(const std::filesystem::path& file) {
    const Settings settings = Settings::Load(file);
    CipherKey key{settings.m_GameKey, settings.m_Vector};
    if (!key.IsValid()) throw std::runtime_error(file.string() + " lacks its key or its vector");
    return key;
}

// Gives nothing when the field is missing, does not decipher or is not a valid packet; `Serve`
// answers all three alike.
std::optional<RequestPacket> ReadRequest(const std::string& form, const CipherKey& key) {
    httplib::Params fields;
    httplib::detail::parse_query_text(form, fields);
    const auto data = fields.find(kRequestField);
    const auto json = data == fields.end() ? std::nullopt : Decipher(data->second, key);
    return json ? RequestPacket::FromJson(*json) : std::nullopt;
}

}  // namespace

struct LocalServer::State {
    State(const LocalServerOptions& options, const Clock& clock)
        : m_Backend(options.m_DataFolder, clock, options.m_Seed,
                    AllCommands(options.m_EventCode, options.m_WorldBoss, options.m_Sieges, options.m_Chairs)),
          m_CipherSection(CipherSection(options.m_DataFolder / kCipherFile)),
          m_Key(KeyOf(options.m_DataFolder / kCipherFile)),
          m_Host(options.m_Host),
          m_EventCode(options.m_EventCode) {}

    // Runs on the pool's workers, several at once for different posts. It takes no lock of its
    // own, and the key that it reads does not change after construction.
    void Serve(int address, const httplib::Request& post, httplib::Response& response,
               const httplib::ContentReader& read) {
        std::string form;
        // Returning false ends the read. A body of exactly 65536 bytes still passes, and one byte
        // more does not.
        const auto append = [&form](const char* bytes, size_t count) {
            return form.append(bytes, count).size() <= kLargestBody;
        };
        const bool whole = !post.is_multipart_form_data() && read(append);
        if (const auto request = whole ? ReadRequest(form, m_Key) : std::nullopt) {
            response.set_content(Encipher(m_Backend.Answer(address, *request).ToText(), m_Key).value(), "text/plain");
        } else if (response.status != kPayloadTooLarge) {
            // Reached only when the status is not already 413, so that a body that was too large
            // keeps its own answer.
            response.status = kBadRequest;
        }
    }

    // Right only once the constructor has stored the bound port; until then `m_Port` is 0.
    std::string UrlOf(int address) const { return Format("http://{0}:{1}{2}", m_Host, m_Port, PathOf(address)); }

    Backend m_Backend;
    // Must stay declared before `m_Key`: members are initialised in the order of declaration, and
    // on a first run it is `CipherSection` that writes the file `KeyOf` then loads.
    std::string m_CipherSection;
    CipherKey m_Key;
    std::string m_Host;
    std::string m_EventCode;
    int m_Port = 0;
    HttpServer m_Http;
    std::thread m_Listener;
};

LocalServer::LocalServer(const LocalServerOptions& options, const Clock& clock)
    : m_State(std::make_unique<State>(options, clock)) {
    httplib::Server& http = m_State->m_Http;
    http.set_payload_max_length(kLargestBody);
    http.set_tcp_nodelay(true);
    // The library's default would let two servers share one port.
    http.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    // The routes are added before the listening thread starts, so no worker looks through them
    // while they change.
    for (int address = 0; address < kAddressCount; ++address) {
        http.Post(PathOf(address), [this, address](const auto& post, auto& response, const auto& read) {
            m_State->Serve(address, post, response, read);
        });
    }

    // With port 0 the system picks one, so the bound port is kept and not the one asked for. A
    // failure throws before there is a thread to join.
    m_State->m_Port = m_State->m_Http.Bind(options.m_Host, options.m_Port);
    if (Port() < 0) throw std::runtime_error(Format("Cannot listen on {0}:{1}", options.m_Host, options.m_Port));
    m_State->m_Listener = std::thread([&http] { http.listen_after_bind(); });
    // A stop that came before this would be lost.
    while (!http.is_running()) std::this_thread::yield();
}

LocalServer::~LocalServer() {
    // `stop` has to come first, since the thread returns from listening only after it and `join`
    // would otherwise wait forever. The backend is destroyed only after the join.
    m_State->m_Http.stop();
    m_State->m_Listener.join();
}

int LocalServer::Port() const { return m_State->m_Port; }

void LocalServer::FillSettings(Settings& settings) const {
    for (int world = 0; world < kWorldCount; ++world) settings.m_GameServers[world] = m_State->UrlOf(world);
    settings.m_BattleServer = m_State->UrlOf(kBattleAddress);
    settings.m_FiveWinServer = m_State->UrlOf(kFiveWinAddress);
    settings.m_GameKey = settings.m_BattleKey = settings.m_FiveWinKey = m_State->m_Key.m_Key;
    settings.m_Vector = m_State->m_Key.m_Vector;
}

std::string LocalServer::SettingsText() const {
    Settings settings;
    FillSettings(settings);
    // The join puts the quotes between the addresses and the format those at the ends, so a and b
    // become ["a", "b"]. The cipher's section brings its own heading and therefore goes last.
    return Format(
        "[servers]\ngame = [\"{0}\"]\nbattle = \"{1}\"\nfive_win = \"{2}\"\n\n"
        "[event]\ncode = \"{3}\"\n\n{4}",
        Join(settings.m_GameServers, "\", \""), settings.m_BattleServer, settings.m_FiveWinServer, m_State->m_EventCode,
        m_State->m_CipherSection);
}

void LocalServer::MakeVeteran(std::string_view signInID) { GetBackend().MakeVeteran(signInID); }

Backend& LocalServer::GetBackend() { return m_State->m_Backend; }

}  // namespace crownlane::server
