#ifndef X3DNavigation_Viewpoint_HeaderFile
#define X3DNavigation_Viewpoint_HeaderFile

#include "Base_Export.hxx"
#include "Base_String.hxx"
#include "ModelData_Point.hxx"
#include "X3DBase_SFRotation.hxx"
#include "X3DBase_Vec3f.hxx"
#include "X3DCore_X3DChildNode.hxx"

namespace tevra {
// A forward declaration is enough, as the model is only taken by reference here.
class ModelData_Model;

//! A camera position.
class TEVRA_CORE_EXPORT X3DNavigation_Viewpoint : public X3DCore_X3DChildNode
{
  DEFINE_STANDARD_RTTIEXT(X3DNavigation_Viewpoint, X3DCore_X3DChildNode)

public:
  //! The values a file that leaves a field out means, which a new viewpoint starts with.
  //! (Its position starts at the origin instead, until SetDefaultSettings places it.)
  struct TEVRA_CORE_LOCAL Default
  {
    static constexpr X3DBase_SFRotation Orientation{0., 0., 1., 0.};
    static constexpr float FieldOfView = 0.7853982f; //!< radians
  };

  X3DNavigation_Viewpoint();
  ~X3DNavigation_Viewpoint() override;

  void Accept(X3DBase_NodeVisitor& theVisitor) override;

  X3DBase_Vec3f& CenterOfRotation() { return myCenterOfRotation; }
  const X3DBase_Vec3f& CenterOfRotation() const { return myCenterOfRotation; }
  Base_String& Description() { return myDescription; }
  const Base_String& Description() const { return myDescription; }
  X3DBase_SFRotation& Orientation() { return myOrientation; }
  const X3DBase_SFRotation& Orientation() const { return myOrientation; }
  ModelData_Point& Position() { return myPosition; }
  const ModelData_Point& Position() const { return myPosition; }
  //! radians
  float& FieldOfView() { return myFieldOfView; }
  float FieldOfView() const { return myFieldOfView; }

  //! Places the viewpoint so that it frames the model's bounding box.
  void SetDefaultSettings(const ModelData_Model& theModel);

private:
  X3DBase_Vec3f myCenterOfRotation{0.f, 0.f, 0.f};
  Base_String myDescription;
  X3DBase_SFRotation myOrientation{Default::Orientation};
  ModelData_Point myPosition{0., 0., 0.};
  float myFieldOfView{Default::FieldOfView};
};

} // namespace tevra

#endif
