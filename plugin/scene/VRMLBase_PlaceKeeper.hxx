#ifndef VRMLBase_PlaceKeeper_HeaderFile
#define VRMLBase_PlaceKeeper_HeaderFile

#include <scene/VRMLBase_WarningKind.hxx>

namespace tevra {
namespace internal {

//! Keeps the line and column of positions whose warnings come after the parse has passed
//! them: the text there may be given back by then (inflated text reads as zeros once
//! given back), and the warning keeps its place all the same.
class VRMLBase_PlaceKeeper
{
public:
  //! thePosition may be told of with a warning of theKind once its text is given back.
  virtual void KeepPlace(VRMLBase_WarningKind theKind, const char* thePosition) = 0;

protected:
  ~VRMLBase_PlaceKeeper() = default;
};

//! Holds positions to be warned about later without keeping them as it meets them (it
//! meets them where it may not allocate): asked before text is given back.
class VRMLBase_PlaceHolder
{
public:
  //! Keeps in theKeeper those of its positions that lie in front of thePosition.
  virtual void KeepPlacesBefore(const char* thePosition, VRMLBase_PlaceKeeper& theKeeper) = 0;

protected:
  ~VRMLBase_PlaceHolder() = default;
};

} // namespace internal
} // namespace tevra

#endif
