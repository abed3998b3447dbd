#pragma once

namespace crownlane::server {

struct Account;
class World;
struct Wars;

/// The other worlds and the wars that all six share, as one command sees them.
class Realm {
public:
    /// The caller's own world is the call's, with the command's changes.
    virtual const World& WorldAt(int index) = 0;
    virtual const Wars& SharedWars() = 0;
    /// Saved in the transaction of the caller's world, once the command has succeeded.
    virtual Wars& EditWars() = 0;
    /// A blank account in another world, for a player who moves there. It too is saved in the transaction of the
    /// caller's world, once the command has succeeded; a command admits one player at most.
    virtual Account& Admit(int world) = 0;

protected:
    ~Realm() = default;
};

}  // namespace crownlane::server
