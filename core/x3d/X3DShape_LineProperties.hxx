/*
 * Stores the line settings of an appearance as plain values that are changed in place, with no
 * range check.
 */
#ifndef X3DShape_LineProperties_HeaderFile
#define X3DShape_LineProperties_HeaderFile

#include "Base_Export.hxx"
#include "X3DShape_X3DAppearanceChildNode.hxx"
#include <cstdint>

namespace tevra {
//! How lines are drawn.
class TEVRA_CORE_EXPORT X3DShape_LineProperties : public X3DShape_X3DAppearanceChildNode
{
  DEFINE_STANDARD_RTTIEXT(X3DShape_LineProperties, X3DShape_X3DAppearanceChildNode)

public:
  X3DShape_LineProperties();
  ~X3DShape_LineProperties() override;

  void Accept(X3DBase_NodeVisitor& theVisitor) override;

  bool& Applied() { return myApplied; }
  bool Applied() const { return myApplied; }
  int32_t& Linetype() { return myLinetype; }
  int32_t Linetype() const { return myLinetype; }
  float& LinewidthScaleFactor() { return myLinewidthScaleFactor; }
  float LinewidthScaleFactor() const { return myLinewidthScaleFactor; }

private:
  bool myApplied{true};
  int32_t myLinetype{1};
  // The default is 0, not 1, so it is no neutral multiplier: a plain product with a width of 2
  // gives 0, and code using it must treat 0 separately.
  float myLinewidthScaleFactor{0.f};
};

} // namespace tevra

#endif
