#ifndef X3DGrouping_Billboard_HeaderFile
#define X3DGrouping_Billboard_HeaderFile

#include "Base_Export.hxx"
#include "Base_String.hxx"
#include "ModelData_Color.hxx"
#include "X3DGrouping_X3DGroupingNode.hxx"

namespace tevra {
//! A text label: the text, its size and colour read from the billboard's text shapes.
//! Its children are what else the billboard holds.
class TEVRA_CORE_EXPORT X3DGrouping_Billboard : public X3DGrouping_X3DGroupingNode
{
  DEFINE_STANDARD_RTTIEXT(X3DGrouping_Billboard, X3DGrouping_X3DGroupingNode)

public:
  X3DGrouping_Billboard();
  ~X3DGrouping_Billboard() override;

  void Accept(X3DBase_NodeVisitor& theVisitor) override;

  Base_String& Text() { return myText; }
  const Base_String& Text() const { return myText; }
  float& Size() { return mySize; }
  float Size() const { return mySize; }
  ModelData_Color& Color() { return myColor; }
  const ModelData_Color& Color() const { return myColor; }

private:
  Base_String myText;
  float mySize{0.3f};
  ModelData_Color myColor{0.5f, 0.5f, 0.5f, 1.f};
};

} // namespace tevra

#endif
