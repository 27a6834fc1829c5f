#ifndef ModelAlgo_IndexRemap_HeaderFile
#define ModelAlgo_IndexRemap_HeaderFile

#include "Base_Array.hxx"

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
  typedef Base_Vector<std::array<int32_t, 3>> CornerList;

  //! Fills theTarget with convert(value) for the values of theSource that theCorners use.
  //! Corners that use every value keep their indices and theTarget receives all values in
  //! order; otherwise the corners are renumbered to address only the values in use, in
  //! order of first use. Every corner index must be within theSource.
  template <typename Source, typename Target, typename Convert>
  void Compact(CornerList& theCorners, const Source& theSource, Target& theTarget, Convert&& theConvert)
  {
    if (theCorners.empty()) {
      return;
    }
    if (Number(theCorners, theSource.size()) == theSource.size()) {
      Reset();
      theTarget.reserve(theTarget.size() + theSource.size());
      for (const auto& aValue : theSource) {
        theTarget.push_back(theConvert(aValue));
      }
      return;
    }
    Renumber(theCorners, theSource, theTarget, theConvert);
  }

  //! As Compact, but theTarget holds theSource's block itself, without a copy, when the
  //! corners use every value of it. theTarget must be empty.
  template <typename T>
  void CompactOrShare(CornerList& theCorners, const opencascade::handle<Base_ArrayBlock<T>>& theSource, Base_Array<T>& theTarget)
  {
    if (theCorners.empty()) {
      return;
    }
    if (Number(theCorners, theSource->Size()) == theSource->Size()) {
      Reset();
      theTarget.Share(theSource);
      return;
    }
    Renumber(theCorners, theSource->Values(), theTarget.Edit(), [](const T& theValue) { return theValue; });
  }

private:
  //! Numbers the values theCorners use (of a source of theSize) in order of first use;
  //! gives how many there are.
  std::size_t Number(const CornerList& theCorners, std::size_t theSize)
  {
    if (myTable.size() < theSize) {
      myTable.resize(theSize, -1);
    }
    for (const std::array<int32_t, 3>& aCorner : theCorners) {
      for (const int32_t anIndex : aCorner) {
        int32_t& aSlot = myTable[static_cast<std::size_t>(anIndex)];
        if (aSlot < 0) {
          aSlot = static_cast<int32_t>(myWritten.size());
          myWritten.push_back(anIndex);
        }
      }
    }
    return myWritten.size();
  }

  //! Rewrites theCorners by the numbering, appends the values in use to theTarget, and
  //! resets the table.
  template <typename Source, typename Target, typename Convert>
  void Renumber(CornerList& theCorners, const Source& theSource, Target& theTarget, Convert&& theConvert)
  {
    const int32_t aFirst = static_cast<int32_t>(theTarget.size());
    for (std::array<int32_t, 3>& aCorner : theCorners) {
      for (int32_t& anIndex : aCorner) {
        anIndex = aFirst + myTable[static_cast<std::size_t>(anIndex)];
      }
    }
    theTarget.reserve(theTarget.size() + myWritten.size());
    for (const int32_t anIndex : myWritten) {
      theTarget.push_back(theConvert(theSource[static_cast<std::size_t>(anIndex)]));
    }
    Reset();
  }

  void Reset()
  {
    for (const int32_t anIndex : myWritten) {
      myTable[static_cast<std::size_t>(anIndex)] = -1;
    }
    myWritten.clear();
  }

  std::vector<int32_t> myTable;
  std::vector<int32_t> myWritten;
};

} // namespace internal
} // namespace tevra

#endif
