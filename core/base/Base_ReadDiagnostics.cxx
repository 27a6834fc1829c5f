/*
 * Tallies warnings by kind in two parallel lists, one of counts and one of first places, that
 * share an index. Both Add overloads go through IndexOf, which extends the two lists together for
 * a new kind, so kinds stay in the order first met. The lookups scan the same list without adding
 * a kind.
 */
#include "Base_ReadDiagnostics.hxx"

namespace tevra {

std::string Base_ReadDiagnostics::Failure::Message() const
{
  const std::string aPlace = Where.IsKnown() ? ":" + std::to_string(Where.Line) + ":" + std::to_string(Where.Column) : std::string();
  return Where.File + aPlace + ": " + Reason;
}

std::size_t Base_ReadDiagnostics::IndexOf(const std::string& theKind)
{
  for (std::size_t i = 0; i < myCounts.size(); ++i) {
    if (myCounts[i].first == theKind) {
      return i;
    }
  }
  myCounts.emplace_back(theKind, 0);
  // Both lists must grow in the same step, since an index found in myCounts is used on
  // myFirstPlaces unchecked.
  myFirstPlaces.emplace_back();
  return myCounts.size() - 1;
}

void Base_ReadDiagnostics::Add(const std::string& theKind, std::size_t theCount)
{
  myCounts[IndexOf(theKind)].second += theCount;
}

void Base_ReadDiagnostics::Add(const std::string& theKind, const Place& thePlace, std::size_t theCount)
{
  const std::size_t anIndex = IndexOf(theKind);
  myCounts[anIndex].second += theCount;
  if (!myFirstPlaces[anIndex].IsKnown()) {
    myFirstPlaces[anIndex] = thePlace;
  }
}

std::size_t Base_ReadDiagnostics::Count(const std::string& theKind) const noexcept
{
  for (const KindCount& aKind : myCounts) {
    if (aKind.first == theKind) {
      return aKind.second;
    }
  }
  return 0;
}

// A found place is a reference into myFirstPlaces, so a later Add of a new kind or a Clear can
// invalidate it.
const Base_ReadDiagnostics::Place& Base_ReadDiagnostics::FirstPlace(const std::string& theKind) const noexcept
{
  static const Place THE_UNKNOWN;
  for (std::size_t i = 0; i < myCounts.size(); ++i) {
    if (myCounts[i].first == theKind) {
      return myFirstPlaces[i];
    }
  }
  return THE_UNKNOWN;
}

std::size_t Base_ReadDiagnostics::Total() const noexcept
{
  std::size_t aTotal = 0;
  for (const KindCount& aKind : myCounts) {
    aTotal += aKind.second;
  }
  return aTotal;
}

std::vector<Base_ReadDiagnostics::Warning> Base_ReadDiagnostics::Warnings() const
{
  std::vector<Warning> aWarnings;
  aWarnings.reserve(myCounts.size());
  for (std::size_t i = 0; i < myCounts.size(); ++i) {
    aWarnings.push_back(Warning{myCounts[i].first, myCounts[i].second, myFirstPlaces[i]});
  }
  return aWarnings;
}

} // namespace tevra
