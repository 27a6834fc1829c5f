#ifndef ModelAlgo_PolylineIndex_HeaderFile
#define ModelAlgo_PolylineIndex_HeaderFile

#include "Base_Export.hxx"
#include "X3DBase_MFColor.hxx"
#include "X3DBase_MFInt32.hxx"
#include "X3DBase_MFVec3d.hxx"

#include <cstddef>
#include <vector>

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
    std::vector<std::size_t> Positions; //!< with theWithPositions: where each of Points stands in the index
  };

  static Result Split(const X3DBase_MFInt32::container_type& theIndex, const X3DBase_MFVec3d::container_type& thePoints,
                      bool theWithPositions = false);

  //! The colours theColors of the line set of theIndex, one for each of theSplit's points
  //! (split with positions), by the face sets' rule, a polyline being a face: per vertex
  //! through theColorIndex at the point's position or the point's own index, per
  //! polyline through theColorIndex at the polyline's number or the number itself.
  //! Null without colours, or when an index points outside them (each counted in
  //! theDropped, once a polyline when the colours are per polyline).
  static opencascade::handle<X3DBase_MFColor> Colors(const X3DBase_MFInt32::container_type& theIndex, const Result& theSplit,
                                                     const opencascade::handle<X3DBase_MFColor>& theColors,
                                                     const opencascade::handle<X3DBase_MFInt32>& theColorIndex, bool thePerVertex,
                                                     std::size_t& theDropped);
};

} // namespace tevra

#endif
