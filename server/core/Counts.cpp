/*
 * Keeps a list of numbers that grows on demand; Add and Take write through Set, so its checks hold
 * for them too.
 */
#include "server/core/Counts.h"

#include "base/Numbers.h"
#include "server/core/Reply.h"

namespace crownlane::server {
namespace {

constexpr int kMostPlaces = 10000;

}  // namespace

int Counts::operator[](int place) const { return InRange(place, m_Values) ? m_Values[place] : 0; }

void Counts::Set(int place, int count) {
    Require(place >= 0 && place < kMostPlaces && count >= 0);
    // Places skipped over by the growth are filled with 0.
    if (!InRange(place, m_Values)) m_Values.resize(place + 1);
    m_Values[place] = count;
}

void Counts::Add(int place, int amount) {
    Require(amount >= 0);
    // Summed as double, since the sum of two large ints could overflow.
    Set(place, ToInt(static_cast<double>((*this)[place]) + amount));
}

void Counts::Take(int place, int amount) {
    Require(amount >= 0);
    // Taking 3 from 2 gives -1, which Set refuses.
    Set(place, (*this)[place] - amount);
}

}  // namespace crownlane::server
