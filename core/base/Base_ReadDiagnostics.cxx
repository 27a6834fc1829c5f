/*
 * Tallies warnings by kind with a linear search over a short list, so a repeated kind adds to its
 * existing entry.
 */
#include "Base_ReadDiagnostics.hxx"

namespace tevra {

void Base_ReadDiagnostics::Add(const std::string& theKind, std::size_t theCount)
{
  for (KindCount& aKind : myCounts) {
    if (aKind.first == theKind) {
      aKind.second += theCount;
      return;
    }
  }
  // Appending keeps the order of first appearance; a count of 0 still creates an entry, which
  // makes IsEmpty false.
  myCounts.emplace_back(theKind, theCount);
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

std::size_t Base_ReadDiagnostics::Total() const noexcept
{
  std::size_t aTotal = 0;
  for (const KindCount& aKind : myCounts) {
    aTotal += aKind.second;
  }
  return aTotal;
}

} // namespace tevra
