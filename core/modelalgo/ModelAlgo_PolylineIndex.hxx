#ifndef ModelAlgo_PolylineIndex_HeaderFile
#define ModelAlgo_PolylineIndex_HeaderFile

#include "Base_Export.hxx"
#include "X3DBase_MFInt32.hxx"
#include "X3DBase_MFVec3d.hxx"

#include <cstddef>

namespace tevra {

//! The polylines an indexed line set's coordIndex makes, by one rule wherever a line set
//! is read: -1 ends a polyline; an index that names no point (outside the array, or a
//! point at infinity or NaN) breaks the polyline there, so that no segment joins the
//! points on either side of it. The part before the break and the part after it are two
//! polylines; a part without points is none.
class TEVRA_CORE_EXPORT ModelAlgo_PolylineIndex
{
public:
  struct Result
  {
    X3DBase_MFInt32::container_type Points; //!< the point indices of the polylines, one after another
    X3DBase_MFInt32::container_type Counts; //!< points per polyline; -1 twice in a row gives one of 0
    std::size_t NbBad = 0;       //!< indices that name no point
  };

  static Result Split(const X3DBase_MFInt32::container_type& theIndex, const X3DBase_MFVec3d::container_type& thePoints);
};

} // namespace tevra

#endif
