#ifndef X3DGrouping_Transform_HeaderFile
#define X3DGrouping_Transform_HeaderFile

#include "Base_Export.hxx"
#include "ModelData_Point.hxx"
#include "X3DBase_SFRotation.hxx"
#include "X3DGrouping_X3DGroupingNode.hxx"

namespace tevra {
//! A group placed by the VRML transform T x C x R x SR x S x SR^-1 x C^-1. Values are kept as read.
class TEVRA_CORE_EXPORT X3DGrouping_Transform : public X3DGrouping_X3DGroupingNode
{
  DEFINE_STANDARD_RTTIEXT(X3DGrouping_Transform, X3DGrouping_X3DGroupingNode)

public:
  //! The values a file that leaves a field out means, which a new transform starts with.
  struct TEVRA_CORE_LOCAL Default
  {
    static constexpr ModelData_Point Center{0., 0., 0.};
    static constexpr X3DBase_SFRotation Rotation{0., 0., 1., 0.};
    static constexpr ModelData_Point Scale{1., 1., 1.};
    static constexpr X3DBase_SFRotation ScaleOrientation{0., 0., 1., 0.};
    static constexpr ModelData_Point Translation{0., 0., 0.};
  };

  X3DGrouping_Transform();
  ~X3DGrouping_Transform() override;

  void Accept(X3DBase_NodeVisitor& theVisitor) override;

  ModelData_Point& Center() { return myCenter; }
  const ModelData_Point& Center() const { return myCenter; }
  X3DBase_SFRotation& Rotation() { return myRotation; }
  const X3DBase_SFRotation& Rotation() const { return myRotation; }
  ModelData_Point& Scale() { return myScale; }
  const ModelData_Point& Scale() const { return myScale; }
  X3DBase_SFRotation& ScaleOrientation() { return myScaleOrientation; }
  const X3DBase_SFRotation& ScaleOrientation() const { return myScaleOrientation; }
  ModelData_Point& Translation() { return myTranslation; }
  const ModelData_Point& Translation() const { return myTranslation; }

private:
  ModelData_Point myCenter{Default::Center};
  X3DBase_SFRotation myRotation{Default::Rotation};
  ModelData_Point myScale{Default::Scale};
  X3DBase_SFRotation myScaleOrientation{Default::ScaleOrientation};
  ModelData_Point myTranslation{Default::Translation};
};

} // namespace tevra

#endif
