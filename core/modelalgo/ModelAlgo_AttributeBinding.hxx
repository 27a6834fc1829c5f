#ifndef ModelAlgo_AttributeBinding_HeaderFile
#define ModelAlgo_AttributeBinding_HeaderFile

#include "X3DBase_MFInt32.hxx"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tevra {
namespace internal {

//! How one attribute of indexed geometry (normals, colours or texture coordinates of a
//! face set; the colours of a line set) finds its value for a corner: per vertex through
//! its index at the corner's position in coordIndex, or the coordinate index itself; per
//! face (per polyline) through its index at the face's number, or the number itself; a
//! single value without an index serves every corner. Collects the corner indices of
//! triangles for the face sets.
class ModelAlgo_AttributeBinding
{
public:
  typedef Base_Vector<std::array<int32_t, 3>> TriangleList;

  ModelAlgo_AttributeBinding(std::size_t theNbValues, const opencascade::handle<X3DBase_MFInt32>& theIndex, bool thePerVertex)
    : myNbValues(theNbValues),
      myIndex(!theIndex.IsNull() && !theIndex->IsEmpty() ? theIndex.get() : nullptr),
      myPerVertex(thePerVertex),
      mySingle(theNbValues == 1 && myIndex == nullptr)
  {}

  bool IsActive() const { return myNbValues > 0; }
  bool IsPerVertex() const { return myPerVertex || mySingle; }
  std::size_t NbValues() const { return myNbValues; }

  //! The value index the rule gives the corner at thePosition of coordIndex (holding
  //! theCoord), in face number theFace; unchecked (-1 when the index list ends first).
  int64_t Lookup(std::size_t thePosition, std::size_t theFace, int32_t theCoord) const
  {
    if (mySingle) {
      return 0;
    }
    const std::size_t aSlot = myPerVertex ? thePosition : theFace;
    if (myIndex != nullptr) {
      return aSlot < myIndex->Size() ? (*myIndex)[aSlot] : -1;
    }
    return myPerVertex ? theCoord : static_cast<int64_t>(theFace);
  }

  //! Whether theValue (as Lookup gives it) names one of the values.
  bool IsValid(int64_t theValue) const { return theValue >= 0 && static_cast<uint64_t>(theValue) < myNbValues; }

  //! Lookup, checked: -1 when it points outside the values (counted in theDropped; the
  //! attribute then fails).
  int32_t Resolve(std::size_t thePosition, std::size_t theFace, int32_t theCoord, std::size_t& theDropped)
  {
    const int64_t aValue = Lookup(thePosition, theFace, theCoord);
    if (!IsValid(aValue)) {
      ++theDropped;
      myFailed = true;
      return -1;
    }
    return static_cast<int32_t>(aValue);
  }

  //! Whether an index pointed outside the values: the attribute is then left off whole.
  bool HasFailed() const { return myFailed; }

  TriangleList& Corners() { return myCorners; }
  //! The corner indices, or nothing when any index was out of range.
  TriangleList TakeCorners() { return myFailed || !IsActive() ? TriangleList() : std::move(myCorners); }

private:
  std::size_t myNbValues;
  const X3DBase_MFInt32* myIndex;
  bool myPerVertex;
  bool mySingle;
  bool myFailed = false;
  TriangleList myCorners;
};

} // namespace internal
} // namespace tevra

#endif
