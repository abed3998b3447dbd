#pragma once

namespace crownlane::server {

struct Call;

/// The most damage a second that the caller's party could deal, at its strongest: every hit critical, against the
/// element it beats, under the princess's strongest skills and the attack potion, with every skill cast at its
/// multiple each second on top of the plain attacks.
double PartyDamagePerSecond(const Call& call);

}  // namespace crownlane::server
