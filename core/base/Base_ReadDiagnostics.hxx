#ifndef Base_ReadDiagnostics_HeaderFile
#define Base_ReadDiagnostics_HeaderFile

#include "Base_Export.hxx"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace tevra {

//! What the last read passed over because it could not use it: a count per kind of
//! warning ("unknown node type", "missing texture", ...), kinds in the order first met.
//! The messages themselves go to the logger; this keeps the figures a caller can show.
class TEVRA_CORE_EXPORT Base_ReadDiagnostics
{
public:
  typedef std::pair<std::string, std::size_t> KindCount;

  //! Counts one more warning of theKind.
  void Add(const std::string& theKind, std::size_t theCount = 1);

  //! The count of theKind; 0 when none was met.
  std::size_t Count(const std::string& theKind) const noexcept;
  //! The sum over every kind.
  std::size_t Total() const noexcept;
  const std::vector<KindCount>& Counts() const noexcept { return myCounts; }
  bool IsEmpty() const noexcept { return myCounts.empty(); }

  void Clear() noexcept { myCounts.clear(); }

private:
  std::vector<KindCount> myCounts; // a handful of kinds: a list beats a map
};

} // namespace tevra

#endif
