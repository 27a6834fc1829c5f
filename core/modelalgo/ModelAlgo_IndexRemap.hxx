#ifndef ModelAlgo_IndexRemap_HeaderFile
#define ModelAlgo_IndexRemap_HeaderFile

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace tevra {
namespace internal {

//! Renumbers corner indices so that they address only the values they use, in order of
//! first use. Its table is kept between calls and reset only where it was written, so a
//! large shared array costs its size once, not once per shape.
class ModelAlgo_IndexRemap
{
public:
  //! Rewrites theCorners to index theTarget, which receives convert(value) for each value
  //! of theSource in use. Every corner index must be within theSource.
  template <typename Source, typename Target, typename Convert>
  void Compact(std::vector<std::array<int32_t, 3>>& theCorners, const Source& theSource, Target& theTarget, Convert&& theConvert)
  {
    if (theCorners.empty()) {
      return;
    }
    if (myTable.size() < theSource.size()) {
      myTable.resize(theSource.size(), -1);
    }
    // At most every value once, and no more than the corners name: sized once.
    theTarget.reserve(theTarget.size() + std::min<std::size_t>(theSource.size(), 3 * theCorners.size()));
    for (std::array<int32_t, 3>& aCorner : theCorners) {
      for (int32_t& anIndex : aCorner) {
        int32_t& aSlot = myTable[static_cast<std::size_t>(anIndex)];
        if (aSlot < 0) {
          aSlot = static_cast<int32_t>(theTarget.size());
          theTarget.push_back(theConvert(theSource[static_cast<std::size_t>(anIndex)]));
          myWritten.push_back(anIndex);
        }
        anIndex = aSlot;
      }
    }
    for (const int32_t anIndex : myWritten) {
      myTable[static_cast<std::size_t>(anIndex)] = -1;
    }
    myWritten.clear();
    if (theTarget.capacity() > theTarget.size() + theTarget.size() / 8) {
      theTarget.shrink_to_fit(); // a large shared array of which few values are used
    }
  }

private:
  std::vector<int32_t> myTable;
  std::vector<int32_t> myWritten;
};

} // namespace internal
} // namespace tevra

#endif
