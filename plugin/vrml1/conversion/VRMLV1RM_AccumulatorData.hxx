#ifndef VRMLV1RM_AccumulatorData_HeaderFile
#define VRMLV1RM_AccumulatorData_HeaderFile

#include <vrml1/conversion/VRMLV1RM_AccumulatorTransform.hxx>

namespace tevra {
namespace internal {

//! The traversal state of one grouping level: the property node last met of each kind
//! (null until one is met) and the level's transform chain.
struct VRMLV1RM_AccumulatorData
{
  boost::intrusive_ptr<const VRMLV1Schema_Coordinate3> Coordinates;
  boost::intrusive_ptr<const VRMLV1Schema_Normal> Normals;
  boost::intrusive_ptr<const VRMLV1Schema_Material> Material;
  boost::intrusive_ptr<const VRMLV1Schema_Texture2> Texture;
  boost::intrusive_ptr<const VRMLV1Schema_Texture2Transform> TextureTransform; //!< kept, used by no builder
  boost::intrusive_ptr<const VRMLV1Schema_TextureCoordinate2> TextureCoordinates;
  boost::intrusive_ptr<const VRMLV1Schema_ShapeHints> ShapeHints;
  boost::intrusive_ptr<const VRMLV1Schema_MaterialBinding> MaterialBinding;
  boost::intrusive_ptr<const VRMLV1Schema_NormalBinding> NormalBinding;
  boost::intrusive_ptr<const VRMLV1Schema_FontStyle> FontStyle;
  VRMLV1RM_AccumulatorTransform Transform;

  //! The state a child level starts with: the same properties, no transformation.
  VRMLV1RM_AccumulatorData Inherited() const
  {
    VRMLV1RM_AccumulatorData aData(*this);
    aData.Transform = VRMLV1RM_AccumulatorTransform();
    return aData;
  }
};

} // namespace internal
} // namespace tevra

#endif
