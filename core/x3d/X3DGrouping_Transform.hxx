#ifndef X3DGrouping_Transform_HeaderFile
#define X3DGrouping_Transform_HeaderFile

#include "Base_Export.hxx"
#include "Base_Sparse.hxx"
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

  //! Center, scale and scale orientation are kept only once one is written: most
  //! transforms leave them at their defaults.
  ModelData_Point& Center() { return myScaling.Edit().Center; }
  const ModelData_Point& Center() const { return myScaling.Get().Center; }
  X3DBase_SFRotation& Rotation() { return myRotation; }
  const X3DBase_SFRotation& Rotation() const { return myRotation; }
  ModelData_Point& Scale() { return myScaling.Edit().Scale; }
  const ModelData_Point& Scale() const { return myScaling.Get().Scale; }
  X3DBase_SFRotation& ScaleOrientation() { return myScaling.Edit().ScaleOrientation; }
  const X3DBase_SFRotation& ScaleOrientation() const { return myScaling.Get().ScaleOrientation; }
  ModelData_Point& Translation() { return myTranslation; }
  const ModelData_Point& Translation() const { return myTranslation; }
  //! Whether center, scale or scale orientation were written.
  bool HasScalingStorage() const noexcept { return myScaling.IsSet(); }

private:
  struct Scaling
  {
    ModelData_Point Center{Default::Center};
    ModelData_Point Scale{Default::Scale};
    X3DBase_SFRotation ScaleOrientation{Default::ScaleOrientation};
  };
  X3DBase_SFRotation myRotation{Default::Rotation};
  ModelData_Point myTranslation{Default::Translation};
  Base_Sparse<Scaling> myScaling;
};

} // namespace tevra

#endif
