/*
 * Feeds the input to the cipher and the reply parser, and reads each parsed row as several types.
 * Malformed data may be refused with BadReply, but values that are read must be consistent.
 */
#include <cmath>

#include "protocol/Cipher.h"
#include "protocol/LoginReply.h"
#include "protocol/ReplyPacket.h"
#include "tools/fuzz/Fuzz.h"

namespace crownlane {
namespace {

// Only BadReply counts as a refusal; another exception escapes and ends the run.
template <class Read>
void ReadOrRefuse(Read read) {
    try {
        read();
    } catch (const BadReply&) {
    }
}

void ReadEveryWay(const ReplyRow& row) {
    constexpr size_t kFieldsTried = 4;
    for (size_t field = 0; field < kFieldsTried; ++field) {
        // Compared only when both reads succeed: a number too large for Int may be refused.
        ReadOrRefuse([&] { Insist(row.Int(field) == row.Long(field)); });
        ReadOrRefuse([&] { Insist(std::isfinite(row.Double(field)) && std::isfinite(row.Float(field))); });
        ReadOrRefuse([&] { row.Ints(field); });
    }
    ReadOrRefuse([&] { LoginReply::Read(row).ToRow(); });
}

}  // namespace

/// The input is both a reply as it arrives and a deciphered one.
void Fuzz(std::string_view input) {
    const CipherKey key{std::string(CipherKey::kKeyLength, 'k'), std::string(CipherKey::kVectorLength, 'v')};
    Decipher(input, key);
    // Any input, the empty one included, must survive enciphering and deciphering unchanged.
    Insist(Decipher(Encipher(input, key).value(), key).value_or("") == input);
    if (const auto reply = ReplyPacket::Parse(input)) reply->ForEachRow(ReadEveryWay);
}

}  // namespace crownlane
