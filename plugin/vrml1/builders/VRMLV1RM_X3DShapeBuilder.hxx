#ifndef VRMLV1RM_X3DShapeBuilder_HeaderFile
#define VRMLV1RM_X3DShapeBuilder_HeaderFile

#include <vrml1/conversion/VRMLV1RM_AccumulatorData.hxx>

namespace tevra {
namespace internal {

//! The shape of a geometry entity: the appearance of the state and the entity's
//! geometry (which may be null).
class VRMLV1RM_X3DShapeBuilder
{
public:
  template <typename Entity>
  static opencascade::handle<X3DShape_Shape> Build(const VRMLV1RM_AccumulatorData& theState, const Entity& theEntity);
};

} // namespace internal
} // namespace tevra

#endif
